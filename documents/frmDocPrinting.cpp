/*
 * Wires the widgets of the document printing dialog to core functions from DocPrinting_cr, which
 * receive the dialog itself and do the work. Form_Load_Core runs last in the constructor, with the
 * widgets and handlers already in place, so a user index that it sets in the combo already reaches
 * cmbUserId_Click_Core.
 */
#include "documents/frmDocPrinting.h"

#include "documents/DocPrinting_cr.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"

namespace koru {

frmDocPrinting::frmDocPrinting(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    using namespace DocPrinting_cr;
    connect(cmbUserID, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Qt reports index -1 when the combo has no current item, as after a clear; there is no
        // user to load then.
        if (index >= 0) forms::RunEvent({}, [this] { return cmbUserId_Click_Core(*this); });
    });
    connect(sprDocPrinting, &forms::Grid::Change, this, [this](int col, int row) {
        forms::RunEvent({}, [this, col, row] { return sprDocPrinting_Change_Core(*this, col, row); });
    });
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return cmdCancel_Click_Core(*this); });
    forms::RunEvent({}, [this] { return Form_Load_Core(*this); });
}

}  // namespace koru
