/*
 * Lists a producer's withholding tax by month and, when a display currency is on, replaces the
 * amounts with converted ones. The load reads the rows into the grid, records how many there are,
 * settles the code and name shown, and locks the screen. Conversion comes last because it takes
 * its amounts from the grid cells and relies on that row count.
 */
#include "producers/frmDisplayProducerWithHold.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/services/display_currency.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/grid.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/runtime_error.h"
#include "platform/gateways/gateways.h"
#include "producers/producer_context.h"
#include "producers/frmProducerDetailA.h"
#include "producers/frmProducerLimitDetail.h"

#include <vector>

namespace koru {

namespace {

// Grouped, two decimals, in the workstation's marks.

QString detailCode() {
    // The open detail screen takes precedence; the stored context is asked only without one.
    frmProducerDetailA* detail = ProducerDetailForm();
    return detail ? detail->txtPCode->text() : GetProducerContext(QStringLiteral("PRODCODE"));
}

}  // namespace

// Padding on the left restores lost leading zeros: "405" becomes "0000405", its last four "0405",
// so month 05 and year 04 give "May '04". Empty input ends as "0000", whose month 0 gives an empty
// text.
QString WithholdingMonthText(const QString& yymm) {
    static const char* const months[] = {"January '", "February '", "March '",     "April '",   "May '",      "June '",
                                         "July '",    "August '",   "September '", "October '", "November '", "December '"};
    const QString s = (QStringLiteral("0000") + yymm.trimmed()).right(4);
    bool ok = false;
    const int month = s.right(2).toInt(&ok);
    if (!ok || month < 1 || month > 12) return {};
    return QString::fromLatin1(months[month - 1]) + s.left(2);
}

namespace withhold_cr {

bool Form_Load_Core(frmDisplayProducerWithHold& s) {
    CenterForm(&s);
    const QString code = detailCode();
    try {
        TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    } catch (const RuntimeError&) {
        // No label file: the screen keeps its own captions.
    }
    forms::Grid* g = s.grdDetail;
    g->setCols(2);
    g->setFixedRows(1);
    // The month column is a plain one: a fixed first column would hide its heading in the corner.
    g->setFixedCols(0);
    // Drops everything but the heading row; data rows are added one by one as they are read, from
    // row 1.
    g->setRows(1);
    g->setTextMatrix(0, 0, TranslateLabel(QStringLiteral("Month")));
    g->setColWidth(0, 1500);
    g->setTextMatrix(0, 1,
                     TranslateLabel(QStringLiteral("Withholding Tax")));
    g->setColWidth(1, 2000);

    const QString command = QStringLiteral("Exec cl_cr_producer_seltax ") + SQL_FormatValue(gstrRefGroupCd, 1) +
                            QStringLiteral(", ") + SQL_FormatValue(code, 1);
    // A refused command is reported by the command layer; the screen still opens.
    if (SQL_Select(giDBConn, command) != 0) {
        int n = 0;
        while (SqlNextRow(giDBConn) != dbclient::NO_MORE_ROWS) {
            ++n;
            // Code and name are written again for each row, so the last row's values remain. The
            // code is replaced below in any case; the name stays unless the context has one.
            s.txtCode->setText(SqlData(giDBConn, 1).trimmed());
            s.txtLastName->setText(SqlData(giDBConn, 3).trimmed());
            g->setRows(n + 1);
            g->setTextMatrix(n, 0, WithholdingMonthText(SqlData(giDBConn, 4)));
            const QString amount = NormalizeNumberText(SqlData(giDBConn, 5).trimmed());
            // An empty amount stays an empty cell and does not become a zero; the conversion
            // relies on this to leave such cells alone.
            g->setTextMatrix(n, 1, amount.isEmpty() ? QString() : StandardText(ValCurrency(amount)));
        }
        // Stays 0 when the command is refused, and the conversion then has no cells to visit.
        s.rowCount = n;
    }
    SQL_FlushResults(giDBConn);
    // Shows the code the query was made with, even when no row came back. A code in the context
    // then replaces it on screen, without a new query.
    s.txtCode->setText(code);
    const QString contextCode = GetProducerContext(QStringLiteral("PRODCODE"));
    if (!contextCode.trimmed().isEmpty()) s.txtCode->setText(contextCode);
    const QString contextName = GetProducerContext(QStringLiteral("PRODNAME"));
    if (!contextName.trimmed().isEmpty()) s.txtLastName->setText(contextName);
    // Locks everything first; the button and grid are enabled afterwards because the lock would
    // otherwise cover them too.
    SetFormReadOnly(&s);
    s.cmdOK->setEnabled(true);
    s.grdDetail->setEnabled(true);  // scrolled, not changed
    if (gbConvertDispCur) s.SubDispProdWithHoldXQ5Conv();
    return true;
}

// Works in two passes so that cells change only after the whole conversion succeeded. Grid row r
// belongs to index r - 1 in both vectors. Here a result other than 0 means failure, while for
// SQL_Select it means success.
bool SubDispProdWithHoldXQ5Conv_Core(frmDisplayProducerWithHold& s) {
    std::vector<Currency> amounts(size_t(s.rowCount), Currency()), converted(size_t(s.rowCount), Currency());
    // Empty or unreadable cells go in as zero, which keeps the positions of amounts and rows in
    // step.
    for (int r = 1; r <= s.rowCount; ++r)
        amounts[size_t(r - 1)] =
            Currency::parse(s.grdDetail->TextMatrix(r, 1), DecimalMark(), ThousandsMark()).value_or(Currency());
    // A failed conversion is reported whichever batch failed; no cell changes.
    if (ConvertToDisplayInBatches(amounts, converted) != 0) {
        forms::MsgBox(QStringLiteral("Error Converting to the Display Currency"), forms::vbOKOnly);
        return true;
    }
    ShowDisplayCurrencyCaption(&s);
    // Tests the old cell text, not the converted value: an empty cell stays empty, while a real
    // zero is written.
    for (int r = 1; r <= s.rowCount; ++r)
        if (!s.grdDetail->TextMatrix(r, 1).isEmpty()) s.grdDetail->setTextMatrix(r, 1, converted[size_t(r - 1)].toShortText());
    // Set only after a successful conversion; the failure path returns earlier and leaves it
    // false.
    s.isConverted = true;
    return true;
}

}  // namespace withhold_cr

frmDisplayProducerWithHold::frmDisplayProducerWithHold(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    forms::bind(cmdOK, &QPushButton::clicked, [this] {
        forms::Unload(this, forms::vbFormCode);
        return true;
    });
    forms::RunEvent({}, [this] { return withhold_cr::Form_Load_Core(*this); });
}

void frmDisplayProducerWithHold::SubDispProdWithHoldXQ5Conv() {
    forms::RunSteps({}, [this] { return withhold_cr::SubDispProdWithHoldXQ5Conv_Core(*this); });
}

}  // namespace koru
