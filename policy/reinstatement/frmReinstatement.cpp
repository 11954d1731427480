/*
 * Shapes the selection dialog's grid, ties its widgets to the Reinstatement_cr routines, and
 * implements ReinstatementScreen so that the search can work on the boxes and grid without knowing
 * the dialog. User actions go out through forms::RunEvent or forms::bind; the search comes back in
 * through the small accessors at the end. The connections are made before the load routine runs,
 * because the load may itself set boxes and start a search.
 */
#include "policy/reinstatement/frmReinstatement.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"
#include "policy/list_export.h"
#include "policy/reinstatement/Reinstatement_cr.h"

namespace koru {

frmReinstatement::frmReinstatement(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Nineteen columns match the caption table, and two rows are the caption plus one blank row:
    // the state that ConfirmReinstatementListReplace takes as nothing listed.
    grdPolicySelect->setFixedCols(0);
    grdPolicySelect->setFixedRows(1);
    grdPolicySelect->setCols(19);
    grdPolicySelect->setRows(2);
    cmbUserID->setEditable(false);
    forms::markLoaded(this);
    using namespace Reinstatement_cr;
    // currentIndexChanged also fires when code selects an entry, so the load's own choice of user
    // reaches the handler.
    forms::bind(cmbUserID, &QComboBox::currentIndexChanged, [this] { return cmbUserId_Click_Core(*this); });
    // The key goes through by reference, so a routine can replace it or set it to 0 for the box
    // that receives it.
    const auto keys = [this](QWidget* box, bool (*core)(frmReinstatement&, qint16&)) {
        forms::onKeyPress(box, [this, core](qint16& k) { forms::RunEvent({}, [&] { return core(*this, k); }); });
    };
    keys(txtPolicyNo, txtPolicyNo_KeyPress_Core);
    keys(txtCertificateNo, txtCertificateNo_KeyPress_Core);
    keys(txtClientID, txtClientID_KeyPress_Core);
    keys(txtProducerCd, txtProducerCd_KeyPress_Core);
    keys(txtClientName, txtClientName_KeyPress_Core);
    keys(txtProdName, txtProdName_KeyPress_Core);
    forms::bind(txtClientID, &QLineEdit::textChanged, [this] { return txtClientID_Change_Core(*this); });
    forms::bind(txtProducerCd, &QLineEdit::textChanged, [this] { return txtProducerCd_Change_Core(*this); });
    connect(grdPolicySelect, &forms::Grid::Click, this,
            [this](int, int) { forms::RunEvent({}, [this] { return grdPolicySelect_Click_Core(*this); }); });
    connect(grdPolicySelect, &forms::Grid::SelChange, this, [this] {
        // Selection changes made by mouse or by code are ignored; a click has its own handler.
        // Moving by keys only highlights the row: it neither fills the boxes nor enables OK.
        if (!grdPolicySelect->MovedByKeys()) return;
        forms::RunEvent({}, [this] { return grdPolicySelect_Highlight_Core(*this); });
    });
    // Goes through the button, so a double click does nothing while OK is disabled.
    connect(grdPolicySelect, &forms::Grid::DblClick, this, [this](int, int) { cmdOK->click(); });
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return cmdCancel_Click_Core(*this); });
    // The comma drops the export's result and returns true, so the event counts as handled either
    // way.
    forms::bind(cmdPrint, &QPushButton::clicked, [this] { return ExportReinstatementList(*grdPolicySelect, false), true; });
    forms::bind(cmdExport, &QPushButton::clicked, [this] { return ExportReinstatementList(*grdPolicySelect, true), true; });
    forms::RunEvent({}, [this] { return Form_Load_Core(*this); });
}

void frmReinstatement::ChangeCaptionByPolWIPFlag() {
    forms::RunEvent({}, [this] { return Reinstatement_cr::ChangeCaptionByPolWIPFlag_Core(*this); });
}
void frmReinstatement::DisplayGridLabels() {
    forms::RunEvent({}, [this] { return Reinstatement_cr::DisplayGridLabels_Core(*this); });
}

QString frmReinstatement::policyNoText() { return txtPolicyNo->text(); }
QString frmReinstatement::certificateNoText() { return txtCertificateNo->text(); }
QString frmReinstatement::userIdText() { return cmbUserID->currentText(); }
QString frmReinstatement::cellText(int row, int col) { return grdPolicySelect->TextMatrix(row, col); }
void frmReinstatement::setCellText(int row, int col, const QString& text) {
    grdPolicySelect->setTextMatrix(row, col, text);
}
int frmReinstatement::rowCount() { return grdPolicySelect->Rows(); }
void frmReinstatement::setRowCount(int rows) { grdPolicySelect->setRows(rows); }
void frmReinstatement::setFixedRows(int rows) { grdPolicySelect->setFixedRows(rows); }
int frmReinstatement::gridHeight() { return grdPolicySelect->Height(); }
void frmReinstatement::setGridHeight(int twips) { grdPolicySelect->setHeight(twips); }
int frmReinstatement::rowHeight(int row) { return grdPolicySelect->RowHeight(row); }
void frmReinstatement::setColumnRightAligned(int col) {
    // Starts at row 1, so the caption keeps its alignment; rows added later are not covered until
    // the next call.
    for (int row = 1; row < grdPolicySelect->Rows(); ++row) grdPolicySelect->setCellHAlign(row, col, 1);
}
void frmReinstatement::setScrollBars(ScrollBars bars) {
    grdPolicySelect->setScrollBars(bars == ScrollBars::None         ? forms::Grid::ScrollBarsNone
                                   : bars == ScrollBars::Horizontal ? forms::Grid::ScrollBarsHorizontal
                                                                    : forms::Grid::ScrollBarsBoth);
}
void frmReinstatement::setListButtonsEnabled(bool enabled) {
    cmdPrint->setEnabled(enabled);
    cmdExport->setEnabled(enabled);
}

// Escape and the close box leave as Cancel does.
void frmReinstatement::reject() { cmdCancel->click(); }

}  // namespace koru
