/*
 * Builds the stock declaration screen with its floating deposit-factor editor and passes events on
 * to the cores. A click or Enter on the risk grid goes to the click core, while Enter, Escape and
 * loss of focus in the editor go to the functions that handle or hide it. Every way of closing
 * runs the unload core.
 */
#include "sections/cbu/frmCHNstockdec.h"

#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "sections/cbu/modCHNStockDec_cr.h"

#include <QKeyEvent>

namespace koru {

using namespace modCHNStockDec_cr;

frmCHNstockdec::frmCHNstockdec(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The caption is the screen's own, never translated.
    setWindowTitle(QStringLiteral("Stock Declaration Policy Data"));
    // As a child of GrdRisk the editor is placed in the grid's coordinates and is destroyed with
    // it. The event filter lets this screen see the editor's keys first.
    sidbdepositfac = new forms::AmountEdit(GrdRisk);
    sidbdepositfac->setObjectName(QStringLiteral("sidbdepositfac"));
    sidbdepositfac->setDecimals(2);
    sidbdepositfac->setText(QStringLiteral(" 0.00"));
    sidbdepositfac->hide();
    sidbdepositfac->installEventFilter(this);
    forms::markLoaded(this);
    connect(GrdRisk, &forms::Grid::Click, this,
            [this](int col, int row) { forms::RunEvent({}, [=, this] { return GrdRisk_Click_Core(*this, col, row); }); });
    // Enter on a deposit-factor cell opens the editor as a click does.
    connect(GrdRisk, &forms::Grid::KeyDown, this, [this](qint16& keyCode, qint16) {
        if (keyCode != kKeyEnter) return;
        // KeyDown brings no cell, so the active one stands for the clicked one.
        forms::RunEvent({}, [this] { return GrdRisk_Click_Core(*this, GrdRisk->ActiveCol(), GrdRisk->ActiveRow()); });
    });
    forms::onGotFocus(sidbdepositfac, [this] {
        sidbdepositfac->setSelection(sidbdepositfac->cursorPosition(), int(sidbdepositfac->text().size()));
    });
    forms::onLostFocus(sidbdepositfac, [this] { HideDepositEditor(*this); });
    // The button only starts the unload; the work is done by the core that QueryUnload runs.
    connect(cmdSave, &QPushButton::clicked, this, [this] { forms::Unload(this); });
    connect(Command1, &QPushButton::clicked, this, [this] { grdstockdec->setVisible(false); });
    connect(Command2, &QPushButton::clicked, this, [this] { grdstockdec->setVisible(true); });
    forms::RunEvent({}, [this] { return Form_Load_Core(*this); });
}

void frmCHNstockdec::grdStockDecINI() { grdStockDecINI_Core(*this); }
void frmCHNstockdec::grdStockDecFill() { grdStockDecFill_Core(*this); }
void frmCHNstockdec::GrdRiskINI() { GrdRiskINI_Core(*this); }
void frmCHNstockdec::GrdRiskFill() { GrdRiskFill_Core(*this); }
QString frmCHNstockdec::StockDecI(int row) const { return StockDecI_Core(*this, row); }
int frmCHNstockdec::CheckDeposit() const { return CheckDeposit_Core(*this); }

// The mode is ignored, so the button, Escape and the close box are treated alike; if the event
// does not succeed, the screen stays open.
void frmCHNstockdec::QueryUnload(bool& cancel, int) {
    if (!forms::RunEvent({}, [this] { return Form_Unload_Core(*this); })) cancel = true;
}

bool frmCHNstockdec::eventFilter(QObject* watched, QEvent* event) {
    if (watched == sidbdepositfac && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        qint16 code = key == Qt::Key_Return || key == Qt::Key_Enter ? kKeyEnter : key == Qt::Key_Escape ? kKeyEscape : 0;
        if (code != 0) {
            forms::RunEvent({}, [this, &code] { return sidbdepositfac_KeyDown_Core(*this, code); });
            // The key stops here whatever the core did: passed on, Escape could reach reject(),
            // which closes the whole screen instead of just the editor.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace koru
