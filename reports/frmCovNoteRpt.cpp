/*
 * Connects the cover note selection dialog to its cores, with events and PrintCoverNote alike
 * passing through RunEvent. The chosen report is kept in the form's members between one event and
 * the next.
 */
#include "reports/frmCovNoteRpt.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "reports/CovNoteRpt_cr.h"

namespace koru {

frmCovNoteRpt::frmCovNoteRpt(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    using namespace CovNoteRpt_cr;
    // The list's Click comes for a choice made by code too, as the old list raised it.
    forms::bind(lstCovNoteRpt, &QTreeWidget::currentItemChanged,
                [this] { return frmCovNoteRpt_lstCovNoteRpt_Click_Core(*this); });
    forms::bind(lstCovNoteRpt, &QTreeWidget::itemDoubleClicked,
                [this] { return frmCovNoteRpt_lstCovNoteRpt_DblClick_Core(*this); });
    forms::bind(cmdShowRpt, &QPushButton::clicked, [this] { return frmCovNoteRpt_cmdShowRpt_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return frmCovNoteRpt_cmdCancel_Click_Core(*this); });
    // The load runs after the bindings, so a row made current while the list is being filled
    // already reaches the Click core.
    forms::RunEvent({}, [this] { return frmCovNoteRpt_Form_Load_Core(*this); });
}

// The caller gets the core's result back through RunEvent, so it can stop on False.
bool frmCovNoteRpt::PrintCoverNote(const QStringList& literals, const QString& selectionFormula) {
    return forms::RunEvent({}, [&] { return CovNoteRpt_cr::frmCovNoteRpt_PrintCoverNote_Core(*this, literals, selectionFormula); });
}

// Esc is Cancel.
void frmCovNoteRpt::reject() { cmdCancel->click(); }

}  // namespace koru
