/*
 * Shows the stock declaration of one quotation or policy in two grids, lets the user type deposit
 * factors, and stores the lines when the screen closes. Loading sets the product type first, then
 * sets up and fills each grid from its own stored procedure. A factor typed in the risk grid is
 * copied to the matching lines of the declaration grid, and only that grid, together with the
 * carried columns beside it, is written back. The line count in mnLines bounds the checking,
 * copying and storing.
 */
#include "sections/cbu/modCHNStockDec_cr.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/policylookup.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/named.h"
#include "platform/forms/pointer.h"
#include "sections/cbu/frmCHNstockdec.h"
#include "worksheet/rating_header.h"

#include <QVector>

namespace koru::modCHNStockDec_cr {

namespace {

constexpr int kGridCols = 6;
constexpr int kCarriedCols = 12;
constexpr int kHeadingHeight = 250;
const QString kFullDeposit = QStringLiteral("100.00");

struct GridColumn {
    const char* heading;
    int width;  // twips
    int align;
};

// The carried columns' kinds in the store's call: n number, t text, a amount.
constexpr char kCarriedKinds[] = "ntnnntttnnaa";
// The array size counts the closing zero byte, so twelve letters give 13. Adding a carried column
// without its letter stops the build here instead of shifting the kinds in StockDecI_Core.
static_assert(sizeof(kCarriedKinds) == kCarriedCols + 1);

// The premium audit code is 1: a blank or non-numeric code is not.
bool auditCodeIsOne() {
    const auto v = Currency::parse(gstrPolDetAuditFrequencyCd.trimmed());
    return v && *v == Currency::fromWhole(1);
}

// True for modes starting with Q or X, and for E modes only with endorsement type 80 or 81. This
// governs typing only: Form_Unload_Core makes its own test, for Q alone.
bool viewOnly() {
    const QString letter = gstrAppMode.left(1).toUpper();
    return letter == u"Q" || letter == u"X" || (letter == u"E" && (gstrEndtTypeCd == u"80" || gstrEndtTypeCd == u"81"));
}

// Counts columns from 1, as the fills do: column 13 is index 12. A column the row does not have
// gives an empty string, as does the word NULL.
QString column(const QStringList& row, int n) {
    const QString v = row.value(n - 1);
    return v.trimmed() == u"NULL" ? QString() : v;
}

// "###,###,##0.####": grouped, up to four decimals, none of them trailing zeros.
QString rateText(const QString& stored) {
    const auto v = Currency::fromWire(stored.trimmed());
    if (!v) return stored.trimmed();
    // Four decimals are asked for first so that a point is there to stop at: 100 becomes
    // "100.0000", then "100." and "100", while 1250.5 ends as "1,250.5". Without the decimals the
    // loop would eat the zeros of 100 itself.
    QString t = v->toText(4, u'.', u',', true);
    while (t.endsWith(u'0')) t.chop(1);
    if (t.endsWith(u'.')) t.chop(1);
    return t;
}

// Rows added after the set-up take the columns' alignment here.
void alignRow(forms::Grid* g, int row) {
    for (int c = 4; c < kGridCols; ++c) g->setCellHAlign(row, c, forms::Grid::HAlignRight);
}

// Leaves one heading row and one blank data row, so a list with no rows still shows an empty line.
// The array reference makes the compiler insist on exactly kGridCols columns.
void setUpGrid(forms::Grid* g, const GridColumn (&columns)[kGridCols]) {
    g->setFixedCols(0);
    g->setFixedRows(1);
    g->setCols(kGridCols);
    g->setRows(2);
    g->setRowHeight(0, kHeadingHeight);
    for (int c = 0; c < kGridCols; ++c) {
        g->setTextMatrix(0, c, QString::fromLatin1(columns[c].heading));
        g->setColWidth(c, columns[c].width);
        g->setCellHAlign(-1, c, columns[c].align);
    }
    g->setRow(1);
    g->setCol(0);
}

// A failed read looks the same as an empty list. For the declaration lines that leaves mnLines at
// 0, so closing the screen does not delete what is stored.
void fillRows(const char* procedure, QVector<QStringList>* rows) {
    if (!ReadCommandRows(QStringLiteral("exec %1 ").arg(QLatin1String(procedure)) + SQL_FormatValue(gstrRefNo, 1) +
                             ", " + SQL_FormatValue(gstrWipIterNo, 1),
                         rows))
        rows->clear();
}

}  // namespace

QString DepositFactorText(const QString& stored, const QString& productType) {
    // These two cases win over any stored factor. With audit code 1 outside mode NS the stored
    // factor is shown, though DepositFactorEditable still refuses typing.
    if (productType == u"CBU" || (gstrAppMode == u"NS" && auditCodeIsOne())) return kFullDeposit;
    // A stored "37.5" shows as "37.50"; "0", blank or unreadable text shows as "100.00".
    const auto v = Currency::fromWire(stored.trimmed());
    if (!v || v->isZero()) return kFullDeposit;
    return v->toText(2, u'.', u',', true);
}

bool DepositFactorEditable(const QString& productType) {
    return !viewOnly() && productType != u"CBU" && !auditCodeIsOne();
}

bool Form_Load_Core(frmCHNstockdec& s) {
    CenterForm(&s);
    forms::setMousePointer(forms::vbDefault);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    ShowPolicyHeader(&s);
    for (QLineEdit* box : {s.txtClientId, s.txtLastName, s.txtProduct, s.txtWIP, s.txtPolicy, s.txtCertNo,
                           s.txtEndorseNo, s.txtRenewal})
        SetControlEditable(box, false);
    // Must come before the fills, which pass the product type to DepositFactorText. Each set-up
    // must likewise precede its fill, since it cuts the grid back to two rows.
    s.pstrProductType = GetProductType();
    s.grdStockDecINI();
    s.grdStockDecFill();
    s.GrdRiskINI();
    s.GrdRiskFill();
    return true;
}

void grdStockDecINI_Core(frmCHNstockdec& s) {
    using G = forms::Grid;
    static const GridColumn columns[kGridCols] = {
        {"Location Name", 1600, G::HAlignLeft}, {"Section", 1600, G::HAlignLeft}, {"Risk", 1600, G::HAlignLeft},
        {"Coverage", 1600, G::HAlignLeft},      {"Rate", 1300, G::HAlignRight},   {"Deposit Factor", 1500, G::HAlignRight}};
    setUpGrid(s.grdstockdec, columns);
    // Cells are not edited in place; a factor changes only through the editor box over the risk
    // grid.
    s.grdstockdec->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// Splits each result row over two grids at the same row number: columns 1 to 12 go unseen to
// grdtemp, 13 to 18 to the shown grid. StockDecI_Core later joins them by that number, so neither
// grid may be sorted or have rows removed on its own.
void grdStockDecFill_Core(frmCHNstockdec& s) {
    forms::Grid* g = s.grdstockdec;
    forms::Grid* carried = s.grdtemp;
    carried->setFixedCols(0);
    carried->setFixedRows(1);
    carried->setCols(kCarriedCols);
    // The carried grid only grows, so it may have more rows than lines; mnLines tells how many
    // count.
    carried->setRows(std::max(carried->Rows(), 2));
    QVector<QStringList> rows;
    fillRows("cl_chn_kul_stock_dec_tgrid_prs", &rows);
    s.mnLines = int(rows.size());
    for (int n = 1; n <= s.mnLines; ++n) {
        const QStringList& r = rows[n - 1];
        if (g->Rows() < n + 1) g->setRows(n + 1);
        if (carried->Rows() < n + 1) carried->setRows(n + 1);
        for (int c = 0; c < 4; ++c) g->setTextMatrix(n, c, column(r, 13 + c).trimmed());
        g->setTextMatrix(n, 4, rateText(column(r, 17)));
        g->setTextMatrix(n, 5, DepositFactorText(column(r, 18), s.pstrProductType));
        alignRow(g, n);
        for (int c = 0; c < kCarriedCols; ++c) carried->setTextMatrix(n, c, column(r, c + 1).trimmed());
    }
}

void GrdRiskINI_Core(frmCHNstockdec& s) {
    using G = forms::Grid;
    // Coverage and Rate are one twip wide rather than left out, which keeps the deposit factor at
    // column 5 in both grids, where kDepositCol expects it.
    static const GridColumn columns[kGridCols] = {
        {"Location Name", 3000, G::HAlignLeft}, {"Section", 2020, G::HAlignLeft}, {"Risk", 2500, G::HAlignLeft},
        {"Coverage", 1, G::HAlignLeft},         {"Rate", 1, G::HAlignRight},      {"Deposit Factor", 1700, G::HAlignRight}};
    setUpGrid(s.GrdRisk, columns);
    s.GrdRisk->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void GrdRiskFill_Core(frmCHNstockdec& s) {
    forms::Grid* g = s.GrdRisk;
    QVector<QStringList> rows;
    fillRows("cl_chn_kul_stock_dec_risk_prs", &rows);
    for (int n = 1; n <= int(rows.size()); ++n) {
        const QStringList& r = rows[n - 1];
        if (g->Rows() < n + 1) g->setRows(n + 1);
        // Result columns 1 to 3 fill the first three cells, and 4 and 5 go to Rate and Deposit
        // Factor. Coverage stays blank because a row here stands for a whole risk.
        for (int c = 0; c < 3; ++c) g->setTextMatrix(n, c, column(r, c + 1).trimmed());
        g->setTextMatrix(n, 4, column(r, 4));
        g->setTextMatrix(n, 5, DepositFactorText(column(r, 5), s.pstrProductType));
        alignRow(g, n);
    }
}

// Arguments go by position: two keys, the row number, five texts, the deposit factor as an amount,
// then the twelve carried values, 21 in all. The order must match the stored procedure's
// parameters.
QString StockDecI_Core(const frmCHNstockdec& s, int row) {
    const forms::Grid* g = s.grdstockdec;
    const forms::Grid* carried = s.grdtemp;
    QStringList values{SQL_FormatValue(gstrRefNo, 1), SQL_FormatValue(gstrWipIterNo, 1), QString::number(row)};
    for (int c = 0; c < 5; ++c) values << SQL_FormatValue(g->TextMatrix(row, c), 1);
    values << SQL_FormatValue(g->TextMatrix(row, 5), 3);
    for (int c = 0; c < kCarriedCols; ++c) {
        const QString v = carried->TextMatrix(row, c);
        const char kind = kCarriedKinds[c];
        // The letter picks the format: 't' gives 1, 'n' gives 2 and 'a' gives 3.
        values << SQL_FormatValue(v, kind == 't' ? 1 : kind == 'n' ? 2 : 3);
    }
    return "exec cl_chn_kul_stock_dec_pri " + values.join(QStringLiteral(", "));
}

// Answers 1 as soon as one line has a blank factor, which keeps the screen open in
// Form_Unload_Core, and 0 otherwise.
int CheckDeposit_Core(const frmCHNstockdec& s) {
    for (int r = 1; r <= s.mnLines; ++r)
        if (s.grdstockdec->TextMatrix(r, 5).trimmed().isEmpty()) return 1;
    return 0;
}

bool GrdRisk_Click_Core(frmCHNstockdec& s, int col, int row) {
    // The heading, other columns and the blank row of an empty list are ignored; a row without a
    // location name counts as blank.
    if (!DepositFactorEditable(s.pstrProductType) || col != kDepositCol || row < 1 ||
        s.GrdRisk->TextMatrix(row, 0).trimmed().isEmpty())
        return true;
    // Remembered for the key handler, which has no row of its own to go by.
    s.mnEditRow = row;
    s.sidbdepositfac->setText(s.GrdRisk->TextMatrix(row, kDepositCol));
    s.sidbdepositfac->setGeometry(s.GrdRisk->CellRect(row, kDepositCol));
    s.sidbdepositfac->show();
    s.sidbdepositfac->raise();
    s.sidbdepositfac->setFocus();
    return true;
}

bool sidbdepositfac_KeyDown_Core(frmCHNstockdec& s, qint16& keyCode) {
    if (keyCode == kKeyEnter) {
        // Read before hiding, because HideDepositEditor sets the box back to zero.
        const Currency factor = s.sidbdepositfac->Value();
        HideDepositEditor(s);
        const int row = s.mnEditRow;
        // Only a factor above 0 and at most 100 is taken; any other is dropped.
        if (row >= 1 && factor > Currency() && factor <= Currency::fromWhole(100)) {
            const QString shown = factor.toText(2, u'.', u',', true);
            const QString key[3] = {s.GrdRisk->TextMatrix(row, 0).trimmed(), s.GrdRisk->TextMatrix(row, 1).trimmed(),
                                    s.GrdRisk->TextMatrix(row, 2).trimmed()};
            // Every line with the same location, section and risk takes the factor, whatever its
            // coverage. Typing 37.5 on a risk with three coverages sets "37.50" on three lines; 0
            // or 100.01 sets nothing.
            for (int r = 1; r <= s.mnLines; ++r)
                if (s.grdstockdec->TextMatrix(r, 0).trimmed() == key[0] &&
                    s.grdstockdec->TextMatrix(r, 1).trimmed() == key[1] &&
                    s.grdstockdec->TextMatrix(r, 2).trimmed() == key[2])
                    s.grdstockdec->setTextMatrix(r, kDepositCol, shown);
            s.GrdRisk->setTextMatrix(row, kDepositCol, shown);
        }
        s.GrdRisk->setFocus();
    } else if (keyCode == kKeyEscape) {
        HideDepositEditor(s);
        s.GrdRisk->setFocus();
    }
    return true;
}

void HideDepositEditor(frmCHNstockdec& s) {
    if (!s.sidbdepositfac->isVisible()) return;
    s.sidbdepositfac->hide();
    s.sidbdepositfac->setValue(Currency());
}

bool Form_Unload_Core(frmCHNstockdec& s) {
    // An enquiry only looks; an empty list has nothing to store.
    if (gstrAppMode.left(1).toUpper() == u"Q" || s.mnLines == 0) return true;
    if (s.CheckDeposit() == 1) return false;
    // The old lines are deleted and all current ones inserted afresh, numbered from 1. Both belong
    // to one transaction, so a refused insert does not lose the old lines.
    QStringList calls{"execute cl_chn_del_tstockdecw " + QuotedText(gstrRefNo.trimmed()) + ", " +
                      QuotedText(gstrWipIterNo.trimmed())};
    for (int r = 1; r <= s.mnLines; ++r) calls << s.StockDecI(r);
    bool stored = false;
    {
        forms::HourglassPointer hourglass;
        SQL_FlushResults(giDBConn);
        SaveTransaction unit;
        // Evaluated left to right: nothing is sent unless the transaction began, and commit is
        // reached only when the calls were accepted, which -1 reports.
        stored = unit.begun() && SendCommandsAccepted(calls) == -1 && unit.commit();
    }
    // Refused, the server's message has been shown and the old lines stay: the screen stays open
    // for another try, unless it was loaded unseen after the rating, which cannot wait on it.
    return stored || !s.isVisible();
}

}  // namespace koru::modCHNStockDec_cr
