/*
 * Connects the additional liability dialog to its cores, which fill the lists, read the stored
 * codes and save the choice. The two data methods call their cores directly and pass on the bool.
 */
#include "sections/liability/frmliabcov.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "sections/liability/liabcov_cr.h"

namespace koru {

using namespace liabcov_cr;

frmliabcov::frmliabcov(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    forms::bind(CmdOk, &QPushButton::clicked, [this] { return frmliabcov_cmdOK_Click_Core(*this); });
    forms::bind(CmdCancel, &QPushButton::clicked, [this] { return frmliabcov_cmdCancel_Click_Core(*this); });
    // While this runs, a change of tariff triggers nothing, so the load core has to fill the class
    // list itself.
    forms::RunEvent({}, [this] { return frmliabcov_Form_Load_Core(*this); });
    // After the load: the classes follow each tariff the user picks.
    connect(cbotariffcode, &QComboBox::currentIndexChanged, this, [this] {
        forms::RunEvent({}, [this] { return frmliabcov_cbotariffcode_Click_Core(*this); });
    });
}

bool frmliabcov::GetDefaultdata() { return frmliabcov_GetDefaultdata_Core(*this); }

bool frmliabcov::treftab_tcombtab_read(const QString& listName, QWidget* list, qint16 width, const QString& code,
                                       const QString& kind) {
    return frmliabcov_treftab_tcombtab_read_Core(*this, listName, list, width, code, kind);
}

}  // namespace koru
