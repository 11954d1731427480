/*
 * Shows a producer's three reserve amounts with the reserve they leave, and writes the amounts
 * back on OK. Loading reads one result row and computes the reserve from it; leaving the cash box
 * after a change computes it again from the boxes. Saving sends the three amounts but not the
 * reserve, and a successful save closes the dialog through the Cancel button.
 */
#include "producers/frmCashReserve.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/services/producer_record.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "platform/forms/pointer.h"
#include "producers/frmProducerDetailA.h"
#include "producers/producer_calls.h"

namespace koru {

namespace {

constexpr int kTwipsPerPixel = 15;

// A box's amount as shown or typed; an empty box is 0.
Currency amountIn(const QLineEdit* box) {
    // Text that cannot be parsed also counts as 0, so the sum can always be formed.
    return Currency::parse(box->text(), DecimalMark(), ThousandsMark()).value_or(Currency());
}

// Money received plus cash less net premium: 500 + 1000 - 300 shows 1200. The result may be
// negative.
void showReserve(frmCashReserve& s) {
    const Currency reserve = amountIn(s.dblTotalMoneyReceived) + amountIn(s.dblCash) - amountIn(s.dblTotalNetPremium);
    s.dblReserveAvailable->setText(NormalizeNumberText(reserve));
}

}  // namespace

namespace cashreserve_cr {

bool Form_Load_Core(frmCashReserve& s) {
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    if (QWidget* detail = ProducerDetailForm()) {
        // The size is settled first because the centring below uses the dialog's width. With the
        // detail screen at x 100 and 800 wide, a 400 wide dialog lands at 100 + 400 - 200 = 300;
        // the vertical offset is 2600 / 15 = 173 pixels.
        s.adjustSize();
        s.move(detail->x() + detail->width() / 2 - s.width() / 2, detail->y() + 2600 / kTwipsPerPixel);
    }
    const forms::HourglassPointer pointer;
    const QString command = QStringLiteral("exec cl_cr_SelectProducerRes ") + SqlText(gstrRefGroupCd) +
                            QStringLiteral(", ") + SqlText(gProducerMain.ProducerCd);
    // Only the first row is used. When the command fails or returns no row, the boxes keep what
    // they had.
    if (SQL_Select(giDBConn, command) != 0 && SqlNextRow(giDBConn) != dbclient::NO_MORE_ROWS) {
        const auto col = [](int n) { return NormalizeNumberText(SqlData(giDBConn, qint16(n)).trimmed()); };
        s.dblCash->setText(col(1));
        s.dblTotalNetPremium->setText(col(2));
        s.dblTotalMoneyReceived->setText(col(3));
        const Currency reserve = ValCurrency(col(3)) + ValCurrency(col(1)) - ValCurrency(col(2));
        s.dblReserveAvailable->setText(NormalizeNumberText(reserve));
    }
    // Runs on every path, since the connection is shared and unread results would stand in the way
    // of the next command.
    SQL_FlushResults(giDBConn);
    // Has to follow the setText calls above: the flag then stands for the user's typing only, and
    // leaving an untouched box computes nothing.
    s.dblCash->setDataChanged(false);
    return true;
}

bool dblCash_LostFocus_Core(frmCashReserve& s) {
    if (s.dblCash->DataChanged()) showReserve(s);
    return true;
}

bool cmdOk_Click_Core(frmCashReserve& s) {
    forms::setMousePointer(forms::vbHourglass);
    // The arguments are positional: cash, net premium, money received, in the same order as the
    // columns the load reads.
    const QStringList args{SqlText(gstrRefGroupCd),
                           SqlText(gProducerMain.ProducerCd),
                           SQL_FormatValue(s.dblCash->text(), 2),
                           SQL_FormatValue(s.dblTotalNetPremium->text(), 2),
                           SQL_FormatValue(s.dblTotalMoneyReceived->text(), 2),
                           SqlText(gstrSrcSysID),
                           SqlText(gstrLoginID)};
    const bool saved = SendProducerWrite(QStringLiteral("exec cl_cr_UpdateProducerRes ") + args.join(QStringLiteral(", ")));
    // Restored before the result is looked at, so the hourglass goes away after a refused save as
    // well.
    forms::setMousePointer(forms::vbDefault);
    // A refused save keeps the amounts as typed, for another try.
    if (saved) s.cmdCancel->click();
    return true;
}

}  // namespace cashreserve_cr

frmCashReserve::frmCashReserve(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    using namespace cashreserve_cr;
    forms::onLostFocus(dblCash, [this] { forms::RunEvent({}, [this] { return dblCash_LostFocus_Core(*this); }); });
    forms::bind(cmdOk, &QPushButton::clicked, [this] { return cmdOk_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] {
        forms::Unload(this, forms::vbFormCode);
        return true;
    });
    forms::RunEvent({}, [this] { return Form_Load_Core(*this); });
}

}  // namespace koru
