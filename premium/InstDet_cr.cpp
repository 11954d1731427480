/*
 * Lays out, recalculates, checks and saves the instalment plan that spreads a gross premium and
 * its taxes over dated rows. Loading picks the source of the rows by gstrAppMode: NS and RS give
 * an editable plan, while ES, XS and QS show a locked one. In an editable plan either the
 * percentage or the premium is entered, the other is derived from it, and the total boxes are
 * rewritten from the figures shown. OK relies on those boxes: the row check compares them with the
 * gross premium and the taxes before the plan is written in one transaction.
 */
#include "premium/InstDet_cr.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/display_currency.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "premium/frmInstalmentDetail.h"

#include <QApplication>
#include <QScopedValueRollback>

#include <algorithm>
#include <vector>

namespace koru::InstDet_cr {

namespace {

constexpr qint32 kMsgTotalsOff = 810;
constexpr qint32 kMsgFirstNotInception = 811;
constexpr qint32 kMsgSameDueDate = 813;
constexpr qint32 kMsgNoDueDate = 814;
constexpr qint32 kMsgDueDateEarlier = 815;
constexpr qint32 kMsgNoAmount = 816;
constexpr qint32 kMsgNoPercentage = 817;
constexpr qint32 kMsgCloseUnsaved = 819;
constexpr qint32 kMsgSavePlan = 820;
constexpr qint32 kMsgMoveDifferences = 824;
constexpr qint32 kMsgNoInstalments = 830;
constexpr qint32 kMsgManyInstalments = 831;
constexpr qint32 kMsgZeroGrossPremium = 832;
constexpr qint32 kMsgTaxesNotANumber = 833;
constexpr qint32 kMsgCountEmpty = 834;
constexpr qint32 kMsgPlanNotSaved = 835;

// Column 0 is the row heading, so the data columns start at 1 and the server's field for a column
// sits at column minus 1.
constexpr int kColNo = 1, kColDue = 2, kColPct = 3, kColPrem = 4, kColTax = 5, kColRef = 6, kCols = 6;
// From this count on the user is asked first: 17 rebuilds the grid straight away, 18 does not.
constexpr int kManyInstalments = 18;
// Red is the low byte of a colour: 255 is red alone, 65535 is red and green together, which shows
// as yellow.
constexpr qint32 kWhite = 16777215, kYellow = 65535, kBlack = 0, kRed = 255;

const Currency kHundred = Currency::fromWhole(100);

// Trimmed and in upper case, so that the comparisons with the two-letter literals hold however the
// global is padded or written.
QString instDetMode() { return gstrAppMode.trimmed().toUpper(); }
// The modes in which OK validates and saves; in the others it just closes the form.
bool editableMode() { return instDetMode() == u"NS" || instDetMode() == u"RS"; }

void beepAndShow(qint32 n) {
    QApplication::beep();
    forms::MsgBox(GetMessageText(n), forms::vbExclamation | forms::vbOKOnly, gstrAppTitle);
}

// A cell as a number; empty or no number reads as 0.
Currency cell(const forms::Grid* g, int row, int col) { return NumberOf(g->TextMatrix(row, col)).value_or(Currency()); }
bool blank(const forms::Grid* g, int row, int col) { return g->TextMatrix(row, col).trimmed().isEmpty(); }

// Writes a number into a cell as its column shows it; gives the number now shown.
Currency put(forms::Grid* g, int row, int col, Currency value) {
    // The value is read back from the text just written, so callers add up what the user sees.
    // Three shares of 33.3333 therefore total 99.9999, not 100, and the row check finds the
    // difference.
    const QString text = col == kColPct ? PercentText(value) : StandardText(value);
    g->setTextMatrix(row, col, text);
    g->setCellHAlign(row, col, forms::Grid::HAlignRight);
    return NumberOf(text).value_or(Currency());
}

// The grid resized to n rows: each numbered in its heading, its numbers on the right.
void setRowCount(forms::Grid* g, int n) {
    g->setMaxRows(n);
    // This heading is the plain row count; kColNo is a column of its own and may hold a marker
    // instead of a number.
    for (int r = 1; r <= n; ++r) g->setTextMatrix(r, 0, QString::number(r));
    for (int c : {kColPct, kColPrem, kColTax}) g->setCellHAlign(-1, c, forms::Grid::HAlignRight);
}

// Tells instalment rows from marker rows: "12" is a number, while an empty cell, "12.5" or a word
// is not.
bool isNumber(const QString& text) {
    bool ok = false;
    text.trimmed().toLongLong(&ok);
    return ok;
}

// The taxes, charges and fees to split: a blank is none; nullopt when it is no number.
std::optional<Currency> premTax(const frmInstalmentDetail& s) {
    // Blank gives zero, which is a usable amount; only text that neither reader accepts gives
    // nullopt.
    if (s.strPremTax.trimmed().isEmpty()) return Currency();
    if (const auto n = NumberOf(s.strPremTax)) return n;
    return AmountOf(s.strPremTax);
}

// The inputs a recalculation divides by and spreads: refused with a message, nothing changed.
bool inputsUsable(const frmInstalmentDetail& s, bool dividesByGross) {
    // Only callers that divide by the gross premium ask for this test; working from percentages
    // just multiplies and accepts a zero premium.
    if (dividesByGross && s.cGrossPrem == Currency()) {
        beepAndShow(kMsgZeroGrossPremium);
        return false;
    }
    // Callers dereference premTax without a check once this function has returned true, so this
    // test has to stay in front of them.
    if (!premTax(s)) {
        beepAndShow(kMsgTaxesNotANumber);
        return false;
    }
    return true;
}

void showTotals(frmInstalmentDetail& s, Currency pct, Currency premium, Currency tax) {
    s.txtTotPct->setText(PercentText(pct));
    s.txtTotGP->setText(StandardText(premium));
    s.txtTotTax->setText(StandardText(tax));
}

// Empties the boxes instead of writing zeros, which matters later: the currency conversion leaves
// blank boxes blank.
void clearTotals(frmInstalmentDetail& s) {
    s.txtTotPct->clear();
    s.txtTotGP->clear();
    s.txtTotTax->clear();
}

int count(const frmInstalmentDetail& s) { return ValInt32(s.txtNumInst->text().trimmed()); }

// The entry column is yellow and open; the column that follows is white and locked.
void lockByEntryMode(frmInstalmentDetail& s) {
    forms::Grid* g = s.sprInstDet;
    const bool percentage = s.optPercentage->isChecked();
    const int open = percentage ? kColPct : kColPrem, shut = percentage ? kColPrem : kColPct;
    // Reaches only the rows that exist now, so it has to run again whenever the grid has been
    // resized or filled.
    for (int r = 1; r <= g->MaxRows(); ++r) {
        g->setCellLocked(r, shut, true);
        g->setCellBackColor(r, shut, kWhite);
        g->setCellForeColor(r, shut, kBlack);
        g->setCellLocked(r, open, false);
        g->setCellBackColor(r, open, kYellow);
        g->setCellForeColor(r, open, kBlack);
    }
}

// Up front: every tax in the first instalment, none in the others; gives what is shown there.
Currency chargeUpFront(forms::Grid* g, Currency tax) {
    // The whole column is emptied first, or shares from an earlier spread over all rows would
    // remain beside the full amount.
    for (int r = 1; r <= g->MaxRows(); ++r) g->setTextMatrix(r, kColTax, QString());
    return put(g, 1, kColTax, tax);
}

// The entry column is the source and the other one is overwritten, so the direction must match the
// column lockByEntryMode has opened.
void recalculate(frmInstalmentDetail& s) {
    if (s.optPercentage->isChecked())
        s.CalcPremPer();
    else
        s.CalcPremAmt();
}

void lockWholeGrid(frmInstalmentDetail& s) {
    for (int c = 1; c <= kCols; ++c) s.sprInstDet->setCellLocked(-1, c, true);
    s.sprInstDet->setProtect(true);
}

// Cancel is left out of the list, so a read-only plan can still be closed.
void disableEditing(frmInstalmentDetail& s) {
    for (QWidget* w : std::initializer_list<QWidget*>{s.txtNumInst, s.fraTSF, s.fraType, s.cmdDivide, s.cmdOk})
        w->setEnabled(false);
}

// Ends in a comma and a space: the caller must append one last argument.
QString wipKeyArgs() {
    return QuotedText(gstrPolicyIssOffCd) + ", " + QuotedText(gstrRefNo) + ", " + QuotedText(gstrWipIterNo) + ", ";
}

void readChargeMode(frmInstalmentDetail& s) {
    QVector<QStringList> rows;
    ReadCommandRows("execute cl_cr_get_inst_charge_mode " + QuotedText(gstrRefNo) + ", " + QuotedText(gstrWipIterNo) +
                        ", " + QuotedText(gstrPolicyIssOffCd) + ", " + QuotedText(gstrPolicyNo) + ", " +
                        QString::number(glCertNo) + ", " + QuotedText(gstrRenewalCertNo) + ", " + QuotedText(gstrAppMode),
                    &rows);
    // With no row, from an empty answer or a failed read, the option buttons keep their present
    // choice.
    if (rows.isEmpty()) return;
    // "U" selects taxes in the first instalment and anything else spreads them; saving writes "U"
    // or "D" by the same rule. During load m_bLoading keeps the option's click handler from
    // recalculating.
    forms::setValue(rows[0].value(0).trimmed() == u"U" ? s.optExclude : s.optInclude, 1);
}

// The saved rows of the WIP's plan; false when the select failed.
bool readWorkPlan(QVector<QStringList>* rows) {
    return ReadCommandRows("execute cl_cr_pol_install_prs " + QuotedText(gstrPolicyIssOffCd) + ", " + QuotedText(gstrRefNo) +
                               ", " + QuotedText(gstrWipIterNo) + ", " + QuotedText(gstrPolicyNo) + ", " +
                               QuotedText(gstrRenewalCertNo),
                           rows);
}

// The totals are summed from the cells, so the grid must be filled first. An empty plan leaves
// grid and totals as they were.
void showPlan(frmInstalmentDetail& s, const QVector<QStringList>& rows) {
    if (rows.isEmpty()) return;
    forms::DoEvents();
    s.Load_Grid(rows);
    s.AddInstAmt();
}

// Fifteen twips make one pixel at 96 dpi, the scale used for the grid's column widths.
int twipsOf(const QWidget* w, const QString& text) { return w->fontMetrics().horizontalAdvance(text) * 15; }

// A server NULL becomes an empty text, so its cell stays blank instead of showing 0.
QString serverNumber(const QString& text) {
    const QString t = text.trimmed();
    return t.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0 ? QString() : t;
}

}  // namespace

QString PercentText(Currency value) { return value.toText(4, DecimalMark()); }

// Blank and unreadable both give nullopt, leaving the choice to the caller: a grid cell takes it
// as 0, while premTax first tries another reading.
std::optional<Currency> NumberOf(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    return Currency::parse(t, DecimalMark(), ThousandsMark());
}

bool frmInstalmentDetail_Form_Load_Core(frmInstalmentDetail& s) {
    // The flag returns to its earlier value on each way out, and until then the tax option
    // handlers do not recalculate.
    const QScopedValueRollback<bool> loading(s.m_bLoading, true);
    CenterForm(&s);
    s.txtGrossPrem->setText(StandardText(s.cGrossPrem));
    s.txtNetPrem->setText(StandardText(s.cNetPrem));
    const std::optional<Currency> tax = premTax(s);
    // Taxes that cannot be read are shown as they came; the recalculations then refuse them with a
    // message.
    s.txtTaxes->setText(tax ? StandardText(*tax) : s.strPremTax);
    s.txtCcy->setText(gstrPolCurDesc.trimmed());
    // Dividing by 15 turns the twips back into the pixels that the widget's width needs.
    s.txtCcy->setMinimumWidth(twipsOf(s.txtCcy, gstrPolCurDesc.left(50).trimmed() + "##") / 15);
    s.Load_labels();
    // The header sets the number of columns and must come before SpreadProps, which gives those
    // columns their cell types.
    s.load_Grid_Header();
    s.SpreadProps();
    const QString m = instDetMode();
    if (m == u"NS" || m == u"RS") {
        s.InstPlanNS();
        s.txtNumInst->setEnabled(true);
        s.txtNumInst->selectAll();
        // Loading the plan writes the count box itself. Clearing the flag afterwards keeps that
        // from passing for typed input, which would rebuild the grid when the box is left.
        s.m_bCountEdited = false;
    } else if (m == u"ES" || m == u"XS") {
        s.InstPlanES();
        s.ChangeForeColor();
        // Has to follow InstPlanES, which fills these boxes from the loaded rows.
        if (m == u"XS") clearTotals(s);
    } else if (m == u"QS") {
        s.InstPlanQS();
        s.ChangeForeColor();
        s.txtNumInst->setEnabled(false);
    }
    const QString record = gstrRecordTypeCd.trimmed().toUpper();
    // Blanks the totals for these record types in whatever mode the form was opened.
    if (record == u"X" || record == u"I") clearTotals(s);
    // Comes last because it converts the figures already on the form, and blank totals must be
    // blank by then.
    if (gbConvertDispCur) s.SubInstDetXQ5Conv();
    return true;
}

bool frmInstalmentDetail_Load_labels_Core(frmInstalmentDetail& s) {
    s.setWindowTitle(TranslateLabel(s.windowTitle()));
    for (QObject* c : std::initializer_list<QObject*>{s.cmdCancel, s.cmdDivide, s.cmdOk, s.fraTSF, s.fraType, s.lblCurrency,
                                                      s.lblGrossPrem, s.lblNetPrem, s.lblNoOfInst, s.lblTaxes, s.lblTotals,
                                                      s.optAmount, s.optExclude, s.optInclude, s.optPercentage})
        forms::setCaption(c, TranslateLabel(forms::Caption(c)));
    return true;
}

bool frmInstalmentDetail_load_Grid_Header_Core(frmInstalmentDetail& s) {
    forms::Grid* g = s.sprInstDet;
    g->setMaxCols(kCols);
    setRowCount(g, 1);
    g->setColWidth(0, 250);
    static const char* const headers[kCols] = {"Inst #",        "Due Date",           "Inst. Percentage",
                                               "Inst. Premium", "Taxes/Charges/Fees", "Payment Reference"};
    for (int k = 1; k <= kCols; ++k) {
        const QString english = QString::fromLatin1(headers[k - 1]);
        g->setTextMatrix(0, k, TranslateLabel(english));
        int w = twipsOf(g, english.trimmed()) + 250;
        // The due date column is given room for a full date even where its translated heading is
        // shorter.
        if (k == kColDue && g->ColWidth(k) < twipsOf(g, QStringLiteral("##/##/#####"))) w = twipsOf(g, "##/##/#####");
        // Columns are only widened here, never narrowed.
        if (g->ColWidth(k) < w) g->setColWidth(k, w + 250);
    }
    // The total boxes stand under their columns, so they are placed again after the widths have
    // changed.
    s.placeTotals();
    return true;
}

bool frmInstalmentDetail_SpreadProps_Core(frmInstalmentDetail& s) {
    forms::Grid* g = s.sprInstDet;
    // Row -1 addresses the whole column, so rows added later need no separate setup.
    g->setCellType(-1, kColNo, forms::Grid::CellTypeEdit);
    g->setCellType(-1, kColRef, forms::Grid::CellTypeEdit);
    g->setCellType(-1, kColDue, forms::Grid::CellTypeEdit);
    // Ten characters hold a date with a four-digit year and two separators.
    g->setTypeMaxEditLen(-1, kColDue, 10);
    // Units are ten-thousandths: 99,999,999,900 divided by 10,000 is 9,999,999.99, the limit of
    // both amount columns.
    const Currency most = Currency::fromUnits(99999999900);  // 9,999,999.99
    g->setCellType(-1, kColPct, forms::Grid::CellTypeFloat);
    g->setTypeFloat(-1, kColPct, {4, Currency::fromWhole(1), kHundred, false});
    for (int c : {kColPrem, kColTax}) {
        g->setCellType(-1, c, forms::Grid::CellTypeFloat);
        g->setTypeFloat(-1, c, {2, Currency::fromWhole(1), most, true});
    }
    for (int c : {kColPct, kColPrem, kColTax}) g->setCellHAlign(-1, c, forms::Grid::HAlignRight);
    return true;
}

bool frmInstalmentDetail_Load_Grid_Core(frmInstalmentDetail& s, const QVector<QStringList>& rows) {
    forms::Grid* g = s.sprInstDet;
    // Every row of the plan is shown, however many.
    setRowCount(g, std::max(1, int(rows.size())));
    for (int r = 1; r <= rows.size(); ++r) {
        const QStringList& row = rows[r - 1];
        const QString number = row.value(0).trimmed();
        // Sized so that the index equals the column number; slot 0 stays unused.
        QString texts[kColTax + 1];
        texts[kColNo] = number;
        // The last numeric row wins, so the count box ends on the highest number of a plan sorted
        // by instalment; marker rows leave it alone.
        if (isNumber(number)) s.txtNumInst->setText(number);
        texts[kColDue] = FormatServerDate(row.value(1));
        const QString pct = serverNumber(row.value(2));
        // Blank stays blank, but a filled field that cannot be read is shown as zero.
        texts[kColPct] = pct.isEmpty() ? QString() : PercentText(ServerAmountOf(pct).value_or(Currency()));
        for (int c : {kColPrem, kColTax}) {
            // Fields 3 and 4 of the row hold the premium and the tax for columns 4 and 5.
            const QString amount = serverNumber(row.value(c - 1));
            texts[c] = amount.isEmpty() ? QString() : StandardText(ServerAmountOf(amount).value_or(Currency()));
        }
        for (int c = kColNo; c <= kColTax; ++c) {
            g->setTextMatrix(r, c, texts[c]);
            const int w = twipsOf(g, texts[c]) + 280;
            if (g->ColWidth(c) < w) g->setColWidth(c, w);
        }
    }
    s.placeTotals();
    return true;
}

bool frmInstalmentDetail_InstPlanNS_Core(frmInstalmentDetail& s) {
    // Read before the rows, because a new plan is calculated at once and needs to know whether
    // taxes are spread or charged up front.
    readChargeMode(s);
    QVector<QStringList> rows;
    if (readWorkPlan(&rows)) {
        // No saved rows means the work has no plan yet: a renewal looks at the expiring policy,
        // other work starts from the count box. A failed select does neither.
        if (rows.isEmpty()) {
            if (instDetMode() == u"RS")
                s.InstPlanRS();
            else
                s.VariableInst();
        } else {
            showPlan(s, rows);
        }
    }
    // Runs after every source of rows, as each of them may have changed the number of rows.
    lockByEntryMode(s);
    forms::Grid* g = s.sprInstDet;
    // Instalment numbers and taxes are derived, so they stay locked in both entry modes; due dates
    // remain open.
    g->setCellLocked(-1, kColNo, true);
    g->setCellLocked(-1, kColTax, true);
    // With a policy number the rows are numbered afresh from 1, and the count box ends on the
    // number of rows. The percentage total then takes in each row, since none is a marker any
    // more.
    if (!gstrPolicyNo.trimmed().isEmpty()) {
        Currency total = NumberOf(NormalizeNumberText(QStringLiteral("0"))).value_or(Currency());
        for (int i = 1; i <= g->MaxRows(); ++i) {
            g->setTextMatrix(i, kColNo, QString::number(i));
            s.txtNumInst->setText(QString::number(i));
            if (const auto p = NumberOf(g->TextMatrix(i, kColPct))) total += *p;
        }
        s.txtTotPct->setText(PercentText(total));
    }
    return true;
}

// Shows the plan saved for the work as read-only. The charge mode can be read last here, because
// nothing is calculated from it.
bool frmInstalmentDetail_InstPlanES_Core(frmInstalmentDetail& s) {
    QVector<QStringList> rows;
    if (readWorkPlan(&rows)) showPlan(s, rows);
    readChargeMode(s);
    lockWholeGrid(s);
    disableEditing(s);
    return true;
}

// Reads the plan of an issued policy by certificate and endorsement, not by work reference, and
// shows it locked.
bool frmInstalmentDetail_InstPlanQS_Core(frmInstalmentDetail& s) {
    QVector<QStringList> rows;
    if (ReadCommandRows("execute cl_cr_enquiry_pol_install " + QuotedText(gstrPolicyIssOffCd) + ", " +
                            QuotedText(gstrPolicyNo) + ", " + QString::number(glCertNo) + ", " +
                            QuotedText(gstrRenewalCertNo) + ", " + QString::number(glEndorNo),
                        &rows))
        showPlan(s, rows);
    readChargeMode(s);
    lockWholeGrid(s);
    disableEditing(s);
    return true;
}

// Applies the shares of the expiring plan to this renewal's own premium and taxes. Due dates are
// not filled in, so the row check refuses the plan until they have been entered.
bool frmInstalmentDetail_InstPlanRS_Core(frmInstalmentDetail& s) {
    QVector<QStringList> rows;
    ReadCommandRows("execute cl_cr_pol_install_renew " + QuotedText(gstrPolicyIssOffCd) + ", " + QuotedText(gstrPolicyNo) +
                        ", " + QString::number(glCertNo),
                    &rows);
    // An expiring policy without a plan starts a new one, as new business does.
    if (rows.isEmpty()) {
        s.VariableInst();
        return true;
    }
    forms::Grid* g = s.sprInstDet;
    // Taxes that cannot be read count as zero here, without a message.
    const Currency tax = premTax(s).value_or(Currency());
    const auto fraction = [](const QString& text) {
        return ServerAmountOf(serverNumber(text)).value_or(Currency()).round(4, Rounding::HalfToEven);
    };
    setRowCount(g, int(rows.size()));
    for (int r = 1; r <= rows.size(); ++r) {
        const QStringList& row = rows[r - 1];
        const QString number = QString::number(ValInt32(row.value(0)));
        g->setTextMatrix(r, kColNo, number);
        s.txtNumInst->setText(number);
        // Premium and taxes have separate fractions, since taxes may have been charged up front.
        // With a gross premium of 1,200.00 and taxes of 60.00, fractions 0.25 and 1 give 25.0000,
        // 300.00 and 60.00.
        const Currency f = fraction(row.value(1)), t = fraction(row.value(2));
        put(g, r, kColPct, f * 100);
        put(g, r, kColPrem, s.cGrossPrem * f);
        put(g, r, kColTax, tax * t);
    }
    s.AddInstAmt();
    return true;
}

// Marks rows whose number cell holds a marker, so the plan must already be in the grid.
bool frmInstalmentDetail_ChangeForeColor_Core(frmInstalmentDetail& s) {
    forms::Grid* g = s.sprInstDet;
    for (int r = 1; r <= g->MaxRows(); ++r)
        if (!isNumber(g->TextMatrix(r, kColNo))) g->setCellForeColor(r, kColNo, kRed);
    return true;
}

bool frmInstalmentDetail_VariableInst_Core(frmInstalmentDetail& s) {
    forms::Grid* g = s.sprInstDet;
    const int n = count(s);
    // A count below 1 leaves the grid as it is, without a message.
    if (n < 1) return true;
    // Resize, lock and recalculate must keep this order: the locks reach only existing rows, and
    // the totals must cover the new set of rows.
    setRowCount(g, n);
    for (int i = 1; i <= n; ++i) g->setTextMatrix(i, kColNo, QString::number(i));
    lockByEntryMode(s);
    recalculate(s);
    return true;
}

bool frmInstalmentDetail_CalcPremPer_Core(frmInstalmentDetail& s) {
    if (!inputsUsable(s, false)) return true;
    forms::Grid* g = s.sprInstDet;
    const Currency tax = *premTax(s);
    const bool include = s.optInclude->isChecked();
    // Up front, the full tax is the starting total and the loop adds nothing to it; spread, the
    // total is built row by row.
    Currency totPct, totGP, totTax = include ? Currency() : chargeUpFront(g, tax);
    for (int r = 1; r <= g->MaxRows(); ++r) {
        // Rows without a percentage are neither filled nor counted, so a half-entered plan shows
        // partial totals.
        if (blank(g, r, kColPct)) continue;
        const Currency p = put(g, r, kColPct, cell(g, r, kColPct));
        // With a gross premium of 1,200.00 and taxes of 60.00, 25 percent gives a premium of
        // 300.00 and, when spread, a tax of 15.00.
        totGP += put(g, r, kColPrem, s.cGrossPrem * p / 100);
        totPct += p;
        if (include) totTax += put(g, r, kColTax, p / 100 * tax);
    }
    showTotals(s, totPct, totGP, totTax);
    return true;
}

bool frmInstalmentDetail_CalcPremAmt_Core(frmInstalmentDetail& s) {
    forms::Grid* g = s.sprInstDet;
    bool any = false;
    // A zero gross premium is refused only if some row holds an amount, as only then is there a
    // division.
    for (int r = 1; r <= g->MaxRows() && !any; ++r) any = !blank(g, r, kColPrem);
    if (!inputsUsable(s, any)) return true;
    const Currency tax = *premTax(s);
    const bool include = s.optInclude->isChecked();
    Currency totPct, totGP, totTax = include ? Currency() : chargeUpFront(g, tax);
    for (int r = 1; r <= g->MaxRows(); ++r) {
        if (blank(g, r, kColPrem)) continue;
        const Currency a = put(g, r, kColPrem, cell(g, r, kColPrem));
        // An amount of 600.00 out of 1,200.00 gives 50.0000. The tax below is taken from this
        // shown percentage, so both columns agree with each other.
        const Currency q = put(g, r, kColPct, a * 100 / s.cGrossPrem);
        totGP += a;
        totPct += q;
        if (include) totTax += put(g, r, kColTax, tax * q / 100);
    }
    showTotals(s, totPct, totGP, totTax);
    return true;
}

// Sums the cells as they stand and derives nothing, so a loaded plan keeps its stored figures.
bool frmInstalmentDetail_AddInstAmt_Core(frmInstalmentDetail& s) {
    forms::Grid* g = s.sprInstDet;
    Currency totPct, totGP, totTax;
    for (int r = 1; r <= g->MaxRows(); ++r) {
        // Marker rows count in the amounts, not in the percentage.
        if (isNumber(g->TextMatrix(r, kColNo))) totPct += cell(g, r, kColPct);
        totGP += cell(g, r, kColPrem);
        if (!blank(g, r, kColTax)) totTax += cell(g, r, kColTax);
    }
    showTotals(s, totPct, totGP, totTax);
    return true;
}

// The verdict is in valid; the return value is true on every path. valid stays false until the
// totals agree or the user accepts the correction.
bool frmInstalmentDetail_ValidateRows_Core(frmInstalmentDetail& s, bool& valid) {
    valid = false;
    forms::Grid* g = s.sprInstDet;
    const int last = g->MaxRows();
    for (int r = 1; r <= last; ++r) {
        const QString due = g->TextMatrix(r, kColDue).trimmed();
        if (due.isEmpty() || due == u"0" || !ParseDateText(due)) {
            beepAndShow(kMsgNoDueDate);
            return true;
        }
        if (cell(g, r, kColPct) == Currency()) {
            beepAndShow(kMsgNoPercentage);
            return true;
        }
        if (cell(g, r, kColPrem) == Currency()) {
            beepAndShow(kMsgNoAmount);
            return true;
        }
    }
    // A second pass, entered only once every row is known to have a readable date, which is what
    // allows the direct dereference below.
    QDate previous;
    for (int r = 1; r <= last; ++r) {
        const QDate due = ParseDateText(g->TextMatrix(r, kColDue).trimmed())->date();
        // The first instalment must fall on the inception date, and each later one must be
        // strictly after the one before it.
        if (r == 1 && due != s.dInceptDt) {
            beepAndShow(kMsgFirstNotInception);
            return true;
        }
        if (r > 1 && due < previous) {
            beepAndShow(kMsgDueDateEarlier);
            return true;
        }
        if (r > 1 && due == previous) {
            beepAndShow(kMsgSameDueDate);
            return true;
        }
        previous = due;
    }
    const Currency tax = premTax(s).value_or(Currency());
    // The totals are taken from the boxes, not summed again, so whatever changes the cells must
    // also refresh the boxes.
    const Currency totPct = NumberOf(s.txtTotPct->text()).value_or(Currency());
    const Currency totGP = NumberOf(s.txtTotGP->text()).value_or(Currency());
    const Currency totTax = NumberOf(s.txtTotTax->text()).value_or(Currency());
    // The comparison is exact: a percentage total of 99.9999 already leads to the question below.
    if (totPct == kHundred && totTax == tax && totGP == s.cGrossPrem) {
        valid = true;
        return true;
    }
    QApplication::beep();
    if (forms::MsgBox(GetMessageText(kMsgTotalsOff) + ", \r\n" + GetMessageText(kMsgMoveDifferences),
                      forms::vbQuestion | forms::vbOKCancel, gstrAppTitle) != forms::vbOK)
        return true;
    // The last row absorbs the difference. For 100.00 in thirds, three rows of 33.33 total 99.99,
    // so the last becomes 33.34 and its percentage goes from 33.3333 to 33.3334.
    put(g, last, kColPrem, cell(g, last, kColPrem) + (s.cGrossPrem - totGP));
    // Taxes charged up front stand only in the first row, so their difference belongs there too.
    const int taxRow = s.optExclude->isChecked() ? 1 : last;
    put(g, taxRow, kColTax, cell(g, taxRow, kColTax) + (tax - totTax));
    put(g, last, kColPct, cell(g, last, kColPct) + (kHundred - totPct));
    // Brings the boxes into line with the corrected cells.
    s.AddInstAmt();
    valid = true;
    return true;
}

bool frmInstalmentDetail_cmdOK_Click_Core(frmInstalmentDetail& s) {
    if (!editableMode()) {
        forms::Unload(&s);
        return true;
    }
    if (!s.ValidateRows()) return true;
    QApplication::beep();
    if (forms::MsgBox(GetMessageText(kMsgSavePlan), forms::vbQuestion | forms::vbOKCancel, gstrAppTitle) != forms::vbOK)
        return true;
    forms::Grid* g = s.sprInstDet;
    const bool upfront = s.optExclude->isChecked();
    // The statements are all built before the transaction begins, so only their execution happens
    // inside it.
    QStringList inserts;
    for (int i = 1; i <= g->MaxRows(); ++i) {
        // Each instalment runs to the next due date, and the last one to a year after inception.
        const QString next = i < g->MaxRows() ? g->TextMatrix(i + 1, kColDue) : DateToText(s.dInceptDt.addYears(1));
        // Percentages are stored as fractions: 25.0000 is written as 0.2500. The tax share repeats
        // it when taxes are spread; up front it is 1 for the first row and 0 for the others.
        const QString share = (cell(g, i, kColPct) / 100).toText(4);
        inserts << "Execute cl_cr_pol_install_pri " + SQL_FormatValue(gstrRefNo, 1) + ", " + SQL_FormatValue(gstrWipIterNo, 1) +
                       ", " + SQL_FormatValue(gstrPolicyIssOffCd, 1) + ", " + SQL_FormatValue(gstrPolicyNo, 1) + ", " +
                       SQL_FormatValue(QString::number(glCertNo), 2) + ", " + SQL_FormatValue(gstrRenewalCertNo, 1) + ", " +
                       SQL_FormatValue(g->TextMatrix(i, kColDue), 4) + ", " + SQL_FormatValue(next, 4) + ", " +
                       SQL_FormatValue(cell(g, i, kColPrem).toText(2), 3) + ", " +
                       SQL_FormatValue(cell(g, i, kColTax).toText(2), 3) + ", " + SQL_FormatValue(share, 3) + ", " +
                       (upfront ? SQL_FormatValue(i == 1 ? QStringLiteral("1") : QStringLiteral("0"), 2)
                                : SQL_FormatValue(share, 3)) +
                       ", " + SQL_FormatValue(gstrSrcSysID, 1) + ", " + SQL_FormatValue(gstrLoginID, 1);
    }
    // The charge mode and the plan are replaced together or not at all.
    bool written = false;
    {
        // The inner block ends the unit before any message box opens.
        SaveTransaction unit;
        // The chain stops at the first step that fails, so commit is reached only after the charge
        // mode, cl_cr_pol_install_prd and every row insert have succeeded, in that order.
        written = unit.begun() &&
                  RunSaveStep("Execute cl_cr_inst_charge_mode_pru " + wipKeyArgs() +
                              QuotedText(s.optInclude->isChecked() ? QStringLiteral("D") : QStringLiteral("U"))) &&
                  RunSaveStep("Execute cl_cr_pol_install_prd " + wipKeyArgs() + "0") &&
                  std::all_of(inserts.cbegin(), inserts.cend(), [](const QString& t) { return RunSaveStep(t); }) &&
                  unit.commit();
    }
    // After a failure the form stays open with the plan still in the grid, so the user can try
    // again.
    if (!written) {
        forms::MsgBox(GetMessageText(kMsgPlanNotSaved), forms::vbExclamation | forms::vbOKOnly, gstrAppTitle);
        return true;
    }
    forms::Unload(&s);
    return true;
}

bool frmInstalmentDetail_cmdCancel_Click_Core(frmInstalmentDetail& s) {
    // Asks only where entries could be lost: a read-only plan, or one shown in the display
    // currency, closes at once.
    if (!gbConvertDispCur && editableMode() &&
        forms::MsgBox(GetMessageText(kMsgCloseUnsaved), forms::vbQuestion | forms::vbOKCancel, gstrAppTitle) != forms::vbOK)
        return true;
    forms::Unload(&s);
    return true;
}

bool frmInstalmentDetail_cmdDivide_Click_Core(frmInstalmentDetail& s) {
    // A count typed and not yet left (Alt+D keeps the focus in the box) is checked first.
    if (s.m_bCountEdited) frmInstalmentDetail_txtNumInst_LostFocus_Core(s);
    forms::Grid* g = s.sprInstDet;
    // The split never goes beyond the rows the grid has, even if the box names more.
    const int n = std::min(count(s), g->MaxRows());
    if (n <= 0) return true;
    if (!inputsUsable(s, true)) return true;
    const Currency tax = *premTax(s);
    const bool include = s.optInclude->isChecked();
    // Equal shares may fall short once rounded: 1,000.00 over 3 gives 333.33 and 33.3333 per row,
    // totalling 999.99 and 99.9999. OK then offers to put the rest in the last row.
    const Currency each = s.cGrossPrem / n;
    const Currency eachTax = tax / n;
    Currency totPct, totGP, totTax;
    for (int i = 1; i <= n; ++i) {
        totPct += put(g, i, kColPct, each * 100 / s.cGrossPrem);
        totGP += put(g, i, kColPrem, each);
        if (include)
            totTax += put(g, i, kColTax, eachTax);
        else
            totTax = tax;
    }
    showTotals(s, totPct, totGP, totTax);
    return true;
}

// Only changes which column is open; the figures stay until the next recalculation.
bool frmInstalmentDetail_optPercentage_Click_Core(frmInstalmentDetail& s) {
    lockByEntryMode(s);
    return true;
}

bool frmInstalmentDetail_optAmount_Click_Core(frmInstalmentDetail& s) {
    lockByEntryMode(s);
    return true;
}

bool frmInstalmentDetail_optExclude_Click_Core(frmInstalmentDetail& s) {
    // Skipped while the form loads or is hidden, so that setting the option from saved data does
    // not overwrite a loaded plan.
    if (!s.m_bLoading && s.isVisible()) recalculate(s);
    return true;
}

// Both options share one handler, because the recalculation reads for itself which of them is
// checked.
bool frmInstalmentDetail_optInclude_Click_Core(frmInstalmentDetail& s) { return frmInstalmentDetail_optExclude_Click_Core(s); }

bool frmInstalmentDetail_sprInstDet_Click_Core(frmInstalmentDetail& s, int col, int row) {
    // Clicks on the heading row are ignored, so the remembered column is one clicked in a data
    // row.
    if (row >= 1) s.m_iClickedCol = col;
    return true;
}

bool frmInstalmentDetail_sprInstDet_Change_Core(frmInstalmentDetail& s, int col, int row) {
    // A due date cell takes a date from the inception to the same day a year later, as the office
    // writes it; anything else is refused as a date cell refuses it, and the cell is left empty.
    if (col == kColDue) {
        forms::Grid* g = s.sprInstDet;
        const QString typed = g->TextMatrix(row, kColDue).trimmed();
        if (typed.isEmpty()) return true;
        const auto due = ParseDateText(typed);
        // Both ends are allowed: for an inception on 1 March, dates from that day through 1 March
        // of the next year are accepted.
        if (due && due->date() >= s.dInceptDt && due->date() <= s.dInceptDt.addYears(1)) {
            g->setTextMatrix(row, kColDue, DateToText(due->date()));
        } else {
            QApplication::beep();
            g->setTextMatrix(row, kColDue, QString());
        }
        return true;
    }
    // The column last clicked decides which way the figures are derived; with any other column
    // they are left alone.
    if (s.m_iClickedCol == kColPct)
        s.CalcPremPer();
    else if (s.m_iClickedCol == kColPrem)
        s.CalcPremAmt();
    return true;
}

bool frmInstalmentDetail_txtNumInst_KeyPress_Core(frmInstalmentDetail&, qint16& keyAscii) {
    // Lets digits and Backspace (8) through; setting the key to 0 drops it.
    if (!((keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8)) keyAscii = 0;
    return true;
}

bool frmInstalmentDetail_txtNumInst_Change_Core(frmInstalmentDetail& s) {
    s.m_bCountEdited = true;
    return true;
}

bool frmInstalmentDetail_txtNumInst_LostFocus_Core(frmInstalmentDetail& s) {
    // Leaving the box without a change must not rebuild the grid or repeat a question already
    // answered.
    if (!s.m_bCountEdited) return true;
    const QString text = s.txtNumInst->text().trimmed();
    const int n = count(s);
    if (text.isEmpty()) {
        beepAndShow(kMsgCountEmpty);
        s.txtNumInst->selectAll();
    } else if (n == 0) {
        beepAndShow(kMsgNoInstalments);
        s.txtNumInst->selectAll();
    } else if (n >= kManyInstalments) {
        QApplication::beep();
        if (forms::MsgBox(GetMessageText(kMsgManyInstalments), forms::vbQuestion | forms::vbYesNo, gstrAppTitle) ==
            forms::vbYes)
            s.VariableInst();
        else
            // The box says what the grid holds, so that the equal split stays inside it.
            s.txtNumInst->setText(QString::number(s.sprInstDet->MaxRows()));
    } else {
        s.VariableInst();
    }
    // Cleared last, because putting the row count back into the box above is itself a change of
    // its text.
    s.m_bCountEdited = false;
    return true;
}

// Shows the plan in the display currency and locks it. Nothing is written to the form until both
// conversions have succeeded, so a failed one leaves the figures in the policy currency.
bool frmInstalmentDetail_SubInstDetXQ5Conv_Core(frmInstalmentDetail& s) {
    forms::Grid* g = s.sprInstDet;
    const auto lock = [&s] {
        disableEditing(s);
        lockWholeGrid(s);
    };
    // A renewal plan is only locked and given the caption; its figures are not converted here.
    if (instDetMode() == u"RS") {
        lock();
        ShowDisplayCurrencyCaption(&s);
        return true;
    }
    // A blank amount (a cancellation's totals, an empty cell) goes as 0 and stays blank.
    const auto amount = [](const QString& text) { return NumberOf(text).value_or(Currency()); };
    std::vector<Currency> totals{amount(s.txtTotGP->text()), amount(s.txtTotTax->text())}, totalsOut;
    if (const qint32 rc = ConvertToDisplayCurrency(2, totals, totalsOut); rc != 0) {
        forms::MsgBox(GetConversionReturnMessage(rc), forms::vbOKOnly);
        return true;
    }
    std::vector<Currency> cells, cellsOut;
    // Premium and tax are laid out in turn, row by row: the tax of row 2 has index 3. The loop
    // that writes them back must follow the same order.
    for (int r = 1; r <= g->MaxRows(); ++r)
        for (int c : {kColPrem, kColTax}) cells.push_back(amount(g->TextMatrix(r, c)));
    if (const qint32 rc = ConvertToDisplayCurrencyInBlocks(cells, cellsOut); rc != 0) {
        forms::MsgBox(GetConversionReturnMessage(rc), forms::vbOKOnly);
        return true;
    }
    QLineEdit* boxes[] = {s.txtTotGP, s.txtTotTax};
    for (int i = 0; i < 2; ++i)
        if (!boxes[i]->text().trimmed().isEmpty()) boxes[i]->setText(StandardText(totalsOut[size_t(i)]));
    ShowDisplayCurrencyCaption(&s);
    size_t i = 0;
    for (int r = 1; r <= g->MaxRows(); ++r)
        for (int c : {kColPrem, kColTax}) {
            if (!blank(g, r, c)) g->setTextMatrix(r, c, StandardText(cellsOut[i]));
            // Moves on for blank cells too, since they were sent as 0 and hold a place in the
            // result.
            ++i;
        }
    lock();
    return true;
}

bool frmInstalmentDetail_placeTotals_Core(frmInstalmentDetail& s) {
    forms::Grid* g = s.sprInstDet;
    // Leaves the boxes where they are while the grid lacks the columns they are aligned to.
    if (g->columnCount() < kColTax) return true;
    // The view does not count the fixed columns, so they are subtracted: with one fixed column,
    // grid column 3 is view column 2.
    const int first = g->FixedCols();
    const auto left = [&](int col) {
        // The column position is mapped from the grid to the form and then made relative to
        // boxTotals, in whose coordinates the boxes are placed.
        return g->viewport()->mapTo(&s, QPoint(g->columnViewportPosition(col - first), 0)).x() - s.boxTotals->x();
    };
    const auto width = [&](int col) { return g->columnWidth(col - first); };
    const int x = left(kColPct);
    // The label ends 4 pixels to the left of the percentage box.
    s.lblTotals->move(x - s.lblTotals->width() - 4, s.lblTotals->y());
    s.txtTotPct->setGeometry(x, s.txtTotPct->y(), width(kColPct), s.txtTotPct->height());
    s.txtTotGP->setGeometry(left(kColPrem), s.txtTotGP->y(), width(kColPrem), s.txtTotGP->height());
    s.txtTotTax->setGeometry(left(kColTax), s.txtTotTax->y(), width(kColTax), s.txtTotTax->height());
    return true;
}

}  // namespace koru::InstDet_cr
