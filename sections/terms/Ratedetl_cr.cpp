/*
 * Runs the liability rating detail screen: the load fills a grid of premium lines and a grid of
 * adjustment premiums, edits recalculate the premiums, and OK writes both grids back. The load
 * reads the issued policy in mode "QS" and the WIP otherwise, and outside "QS" adds a line for
 * each worksheet risk that has none. The grid itself holds the working state: list cells carry
 * their codes in their last four characters, and the lock on a risk code cell marks a worksheet
 * risk. Rows must exist and have been through InitGridPremBrk before they are filled, because the
 * codes are looked up in the cells' own lists. The button rules are spread over the change, click
 * and tab handlers, all going by Editable and gbConvertDispCur.
 */
#include "sections/terms/Ratedetl_cr.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/textutil.h"
#include "common/text/translate.h"
#include "common/ui/editgrid.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/named.h"
#include "platform/forms/pointer.h"
#include "sections/terms/frmLiabRatingDet.h"
#include "sections/terms/terms_calls.h"
#include "worksheet/gridadd.h"
#include "worksheet/gridrow.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <optional>

namespace koru::Ratedetl_cr {

namespace {

// The delete and cancel messages are asked as yes/no questions; the others go through critical,
// which offers OK alone.
constexpr qint32 kMsgDeleteRecord = 432;
constexpr qint32 kRatedetlMsgRowAboveEmpty = 577;
constexpr qint32 kRatedetlMsgCancel = 1752;
constexpr qint32 kMsgWorksheetRisk = 1786;
constexpr qint32 kMsgRiskCodeFirst = 1787;
constexpr qint32 kMsgInvalidDate = 46;
constexpr qint32 kMsgInvalidNumber = 602;

// The list is filled and its codes are read back with this same width, so both uses must change
// together.
constexpr qint16 kPremiumTypeWidth = 60;
// Pushes the code out of sight to the right of the description. CellCode reads the last four
// characters, so the gap also keeps a short code from picking up the end of the description.
const QString kItemGap(60, u' ');

// Units are ten-thousandths, so 9999999999999900 / 10000 gives 999,999,999,999.99.
const Currency kLargestAmount = Currency::fromUnits(9999999999999900);  // 999,999,999,999.99
const Currency kLargestRate = Currency::fromUnits(9999999999900);       // 999,999,999.99
const Currency kLargestUnitRate = Currency::fromUnits(99999999999900);  // 9,999,999,999.99
const Currency kRatedetlHundred = Currency::fromWhole(100);

// A column's width in twips: a count of a character measured in the grid's font, or fixed.
struct RatedetlColumnLayout {
    // An empty caption leaves the header cell as it is.
    const char* caption;
    int count;
    char character;  // 0: count is twips
};
// An entry's place is its grid column number, column 0 being the row header. The two entries of
// width 0 at the end keep the detail number and the worksheet flag out of sight, though their
// cells are still read and written.
const RatedetlColumnLayout kBreakdownLayout[kBreakdownColumns + 1] = {
    {"", 300, 0},
    {"Risk Code", 15, '8'},
    {"Risk Desc", 15, 'W'},
    {"Exposure Basis", 13, 'W'},
    {"Estimated Exposure", 18, '8'},
    {"Rate Type", 1400, 0},
    {"Rate Amount", 15, '8'},
    {"Calculated Premium", 18, '8'},
    {"Deposit Premium", 16, '8'},
    {"Minimum Premium", 16, '8'},
    {"Comments", 5460, 0},
    {"", 0, 0},
    {"", 0, 0},
};
const RatedetlColumnLayout kAdjustmentLayout[kAdjustmentColumns + 1] = {
    {"Adj No", 800, 0}, {"Due Date", 1400, 0}, {"Date Received", 1400, 0}, {"Comment", 5460, 0}};

forms::Grid* lines(frmLiabRatingDet& s) { return s.grdPremDet; }
forms::Grid* adjustments(frmLiabRatingDet& s) { return s.grdAdjPrem; }
QString ratedetlCell(frmLiabRatingDet& s, int row, int col) { return lines(s)->TextMatrix(row, col); }
void ratedetlSetCell(frmLiabRatingDet& s, int row, int col, const QString& t) { lines(s)->setTextMatrix(row, col, t); }

// The header row counts as filled; a risk code of blanks is filled too.
bool hasRiskCode(frmLiabRatingDet& s, int row) { return row <= 0 || !ratedetlCell(s, row, kColRiskCode).isEmpty(); }
// The lock is the mark: the load sets it from the stored flag and on the lines it adds, deleteLine
// refuses a line that has it, and lineCommand sends it back as "Y". Locking a risk code cell for
// another reason would change what is stored.
bool worksheetRiskLine(frmLiabRatingDet& s, int row) { return lines(s)->CellLocked(row, kColRiskCode); }

QString text(const QString& value) { return terms::TextArg(value); }
QString call(const char* procedure, const QStringList& values) { return terms::ProcedureCall(procedure, values); }
QString wipText() { return terms::WipArg(); }
QString iterationText() { return terms::IterationArg(); }
QStringList issuedKey() { return terms::IssuedKeyArgs(); }
// The policy in work's key as the writes take it: the WIP, its iteration and the policy's key.
QStringList workKey() { return QStringList{wipText(), iterationText()} + issuedKey(); }
// Two arguments in one string: it fills the location and the section places of a call, so the
// argument lists that use it look one entry short.
QString sectionKey() { return QString::number(gGridRow.LocNo) + QStringLiteral(", ") + QString::number(gGridRow.SectCd); }

// An amount as a cell or box shows it; none for a blank text or one that is no amount.
std::optional<Currency> amountOf(const QString& t) {
    const QString trimmed = TrimBlanks(t);
    if (trimmed.isEmpty()) return std::nullopt;
    return AmountOf(trimmed);
}
// A blank or unreadable text becomes zero. OK runs valuesHold first, so by then only blanks are
// turned to zero here. Rounding is to the cent, 12.345 becoming 12.35.
QString amountLiteral(const QString& t) { return amountOf(t).value_or(Currency()).round(2, Rounding::HalfAwayFromZero).toShortText(); }
// A text from the server that cannot be read as an amount is shown as it came, so that it is not
// mistaken for an empty value.
QString shownAmount(const QString& serverText) {
    const QString t = TrimBlanks(serverText);
    if (t.isEmpty()) return {};
    const auto v = ServerAmountOf(NormalizeNumberText(t));
    return v ? StandardText(*v) : t;
}

// First letter of every word upper case, the others lower.
QString properCase(const QString& t) {
    // A digit counts as part of a word, so "3rd" keeps its small r, while "per-unit" becomes
    // "Per-Unit".
    QString out = t.toLower();
    bool start = true;
    for (QChar& c : out) {
        if (start && c.isLetter()) c = c.toUpper();
        start = !c.isLetterOrNumber();
    }
    return out;
}

// The items of a reference list as the grid's lists hold them; none when the read failed.
std::optional<QStringList> listItems(const QString& list, bool trimLeading) {
    // A failed read gives no value and a list without entries gives an empty one; InitGridPremBrk
    // relies on the difference.
    QVector<QStringList> rows;
    if (!ReadCommandRows(QStringLiteral("Execute cl_cr_select_treftab ") +
                             QStringList{text(list), text(gstrRefGroupCd), text(QString()),
                                         QString::number(GetListLanguageId())}
                                 .join(u','),
                         &rows))
        return std::nullopt;
    QStringList items;
    for (const QStringList& r : rows) {
        // Column 1 of the result is the description and column 0 the code. Without trimLeading the
        // description keeps its leading blanks, which then take part in the sort of the exposure
        // list.
        const QString description = trimLeading ? TrimBlanks(r.value(1)) : RTrimBlanks(r.value(1));
        items << properCase(description) + kItemGap + TrimBlanks(r.value(0));
    }
    return items;
}

// The list item of a stored code, as the load chooses it; empty when none matches.
QString itemOfCode(const QString& items, const QString& code, bool padded) {
    // A padded code is compared blanks included: "12" becomes "  12" and meets the last four
    // characters of an item, two of them from the gap. The other way compares both sides trimmed.
    const QString want = padded ? code.rightJustified(4, u' ') : TrimBlanks(code);
    if (padded && code.size() > 4) return {};
    for (const QString& item : items.split(u'\t', Qt::SkipEmptyParts))
        if ((padded ? item.right(4) : CellCode(item)) == want) return item;
    return {};
}

// Type "C" is a percentage, so its rate stops at 100 and the premium cannot pass the exposure. "B"
// and "D" share the larger cap, and a line with another type or none gets the general one.
Currency rateCap(const QString& type) {
    if (type == u"C") return kRatedetlHundred;
    if (type == u"B" || type == u"D") return kLargestUnitRate;
    return kLargestRate;
}

// Rates carry four decimals where the amounts are held to cents, and cannot be negative. The cap
// depends on the line's rate type, so it is set cell by cell.
void setRateCap(frmLiabRatingDet& s, int row, Currency cap) {
    forms::Grid::FloatFormat f;
    f.decimals = 4;
    f.min = Currency();
    f.max = cap;
    lines(s)->setTypeFloat(row, kColRate, f);
}

// The premiums of a "B", "C" or "D" line: exposure times rate (per cent, per mille), to the cent
// half away from zero; deposit and minimum premium follow it. A line without both is left empty.
void applyRate(frmLiabRatingDet& s, int row, const QString& type) {
    // With an exposure of 250,000 and a rate of 1.25, type "B" gives 312,500.00, "C" gives
    // 3,125.00 and "D" gives 312.50.
    const auto exposure = amountOf(ratedetlCell(s, row, kColExposure));
    const auto rate = amountOf(ratedetlCell(s, row, kColRate));
    QString premium;
    if (exposure && rate) {
        try {
            Currency p = *exposure * *rate;
            if (type == u"C") p = p / 100;
            if (type == u"D") p = p / 1000;
            p = p.round(2, Rounding::HalfAwayFromZero);
            // A premium above the column's maximum leaves the text empty, the same outcome as an
            // overflow.
            if (p <= kLargestAmount) premium = StandardText(p);
        } catch (const CurrencyOverflow&) {
            // Past the largest premium: no figure rather than a wrong one.
        }
    }
    // Deposit and minimum are overwritten too, so figures typed there last until the exposure,
    // rate or rate type changes again.
    for (int col : {kColCalculated, kColDeposit, kColMinimum}) ratedetlSetCell(s, row, col, premium);
}

// With okCancel false, OK and Cancel keep the state they have; they are not turned off. In the
// display-currency view Cancel is the one button this can turn on.
void enableButtons(frmLiabRatingDet& s, bool insertDelete, bool okCancel) {
    s.cmdInsert->setEnabled(insertDelete && !gbConvertDispCur);
    s.cmdDelete->setEnabled(insertDelete && !gbConvertDispCur);
    if (okCancel) {
        s.cmdOK->setEnabled(!gbConvertDispCur);
        s.cmdCancel->setEnabled(true);
    }
}
void okOffWithoutFirstRisk(frmLiabRatingDet& s) {
    // This can turn OK off but never on, so it has to run after the call that enables OK.
    if (lines(s)->MaxRows() >= 1 && !hasRiskCode(s, 1)) s.cmdOK->setEnabled(false);
}
void goTo(frmLiabRatingDet& s, int row, int col) {
    // SetActiveCell takes the column first, while the cell texts and this helper take the row
    // first.
    lines(s)->SetActiveCell(col, row);
    lines(s)->setFocus();
}

void critical(qint32 message) { forms::MsgBox(GetMessageText(message), forms::vbCritical | forms::vbOKOnly, gstrAppTitle); }

// --- Load ----------------------------------------------------------------------------------------

struct Header {
    // Both values are repeated on each stored line, so each fillLine replaces them and the last
    // line read decides. When found stays false, the load leaves the future premium box alone.
    QString premiumType, futurePremium;
    bool found = false;
};

void fillLine(frmLiabRatingDet& s, int row, const QStringList& r, Header& header) {
    forms::Grid* g = lines(s);
    ratedetlSetCell(s, row, kColWorksheetRisk, TrimBlanks(r.value(11)));
    ratedetlSetCell(s, row, kColRiskCode, TrimBlanks(r.value(0)));
    ratedetlSetCell(s, row, kColRiskDesc, TrimBlanks(r.value(1)));
    // The risk code and description of a worksheet risk come from the worksheet, so they are
    // closed to entry here. InitGridPremBrk does not touch these two locks, so they outlast its
    // repeated runs.
    if (TrimBlanks(r.value(11)) == u"Y") {
        g->setCellLocked(row, kColRiskCode, true);
        g->setCellLocked(row, kColRiskDesc, true);
    }
    // The item is looked up in the cell's own list, so the row must already have its list; on a
    // row not yet initialised the stored code would find no item and the cell would stay empty.
    ratedetlSetCell(s, row, kColExposureBasis, itemOfCode(g->TypeComboBoxList(row, kColExposureBasis), r.value(2).trimmed(), true));
    ratedetlSetCell(s, row, kColExposure, shownAmount(r.value(3)));
    const QString type = TrimBlanks(r.value(4));
    ratedetlSetCell(s, row, kColRateType, itemOfCode(g->TypeComboBoxList(row, kColRateType), type, false));
    // Type "A" has no rate to calculate with: rate and calculated premium are blanked whatever was
    // stored, while deposit and minimum are still loaded below.
    if (type == u"A") {
        for (int col : {kColRate, kColCalculated}) ratedetlSetCell(s, row, col, QString());
        g->setCellLocked(row, kColRate, true);
    } else {
        const auto rate = ServerAmountOf(NormalizeNumberText(TrimBlanks(r.value(5))));
        ratedetlSetCell(s, row, kColRate, rate ? FormatNumberPattern(*rate, QStringLiteral("#0.0000")) : QString());
        ratedetlSetCell(s, row, kColCalculated, shownAmount(r.value(6)));
    }
    ratedetlSetCell(s, row, kColDeposit, shownAmount(r.value(7)));
    ratedetlSetCell(s, row, kColMinimum, shownAmount(r.value(8)));
    ratedetlSetCell(s, row, kColComments, TrimBlanks(r.value(9)));
    ratedetlSetCell(s, row, kColDetailNo, TrimBlanks(r.value(10)));
    header = {CellCode(TrimBlanks(r.value(12))), shownAmount(r.value(13)), true};
}

// An enquiry reads by the issued policy's key, the other modes by the WIP and its iteration. Flag
// "N" asks for the lines with the header values on them; flag "Y" is asked when no line came and
// brings the header values alone.
void readLines(frmLiabRatingDet& s, Header& header) {
    const bool enquiry = gstrAppMode == u"QS";
    const auto read = [&](const char* flag) {
        return enquiry ? call("cl_cr_tliabdet_prs", issuedKey() << sectionKey() << text(QLatin1String(flag)))
                       : call("cl_cr_tliabdetw_prs", {wipText(), iterationText(), sectionKey(), text(QLatin1String(flag))});
    };
    QVector<QStringList> rows;
    forms::Grid* g = lines(s);
    if (ReadCommandRows(read("N"), &rows)) {
        // The order matters: the rows are made, then given their types and lists, then filled,
        // since fillLine looks its codes up in those lists.
        g->setMaxRows(int(rows.size()));
        s.InitGridPremBrk();
        for (int i = 0; i < rows.size(); ++i) fillLine(s, i + 1, rows[i], header);
    }
    if (!rows.isEmpty()) return;
    QVector<QStringList> heads;
    // In this shorter result the premium type and the future premium are columns 0 and 1, not 12
    // and 13.
    if (ReadCommandRows(read("Y"), &heads))
        for (const QStringList& r : heads) header = {CellCode(TrimBlanks(r.value(0))), shownAmount(r.value(1)), true};
}

// Every risk of the section on the worksheet has its line: one of the stored lines whose risk
// code is its number, or a new locked line at the end.
void addWorksheetRisks(frmLiabRatingDet& s) {
    // The list is flat, four values to a risk: the name is at offset 1 and the number at offset 3.
    // The loop bound drops an incomplete group at the end.
    QVariantList items;
    GridCollectRisks(gGridRow.LocNo, gGridRow.SectNo, items);
    struct Risk {
        qint32 number;
        QString name;
    };
    QVector<Risk> risks;
    for (int i = 0; i + 3 < items.size(); i += 4) risks.push_back({items[i + 3].toInt(), items[i + 1].toString()});
    forms::Grid* g = lines(s);
    for (int row = 1; row <= g->MaxRows(); ++row) {
        bool isNumber = false;
        // Codes are compared as numbers, so a stored "00012" covers risk 12. Codes that are not
        // numbers belong to no worksheet risk and are passed over.
        const int code = TrimBlanks(ratedetlCell(s, row, kColRiskCode)).toInt(&isNumber);
        if (!isNumber) continue;
        const auto it = std::find_if(risks.begin(), risks.end(), [code](const Risk& r) { return r.number == code; });
        // What is left in the list after this loop are the risks that still need a line.
        if (it != risks.end()) risks.erase(it);
    }
    for (const Risk& r : risks) {
        const int row = g->MaxRows() + 1;
        g->setMaxRows(row);
        // The number is padded to the five characters the column allows, 12 becoming "00012",
        // which also lets the text sort keep number order. The name below is cut to the
        // description's limit of 30.
        ratedetlSetCell(s, row, kColRiskCode, QStringLiteral("%1").arg(r.number, 5, 10, QChar(u'0')));
        ratedetlSetCell(s, row, kColRiskDesc, r.name.left(30));
        // These locks make the line a worksheet risk for deleteLine and lineCommand; the flag
        // column stays empty on an added line.
        g->setCellLocked(row, kColRiskCode, true);
        g->setCellLocked(row, kColRiskDesc, true);
    }
}

// Used both as the format of the date cells and to write the default due dates, so the two agree.
// With order 2 and separator "-" it gives dd-MM-yyyy; an order other than 2 or 3 puts the month
// first.
QString dateFormat() {
    const QString sep = gstrDateSeparator.isEmpty() ? QStringLiteral("/") : gstrDateSeparator.left(1);
    switch (giDateOrder) {
        case 2: return QStringLiteral("dd%1MM%1yyyy").arg(sep);
        case 3: return QStringLiteral("yyyy%1MM%1dd").arg(sep);
        default: return QStringLiteral("MM%1dd%1yyyy").arg(sep);
    }
}

// The inception date of the general information as it shows it.
QString inceptionText() {
    // The date is read from the other screen's text box, so it is there only while that screen is
    // loaded. Otherwise the text is empty and the default schedule has rows without dates.
    QWidget* ginfo = gfrmGInfo.isNothing() ? nullptr : forms::loadedScreen(gfrmGInfo.formName());
    if (!ginfo) return {};
    auto* box = forms::NamedControl<QLineEdit>(ginfo, QStringLiteral("txtInceptDt"));
    return box ? TrimBlanks(box->text()) : QString();
}

// The audit code's schedule: how many adjustment premiums, months apart.
struct Schedule {
    int rows = 0;
    int monthsApart = 0;
};
// Code "4" gives four rows three months apart. A code not listed here gives no rows at all.
Schedule scheduleOf(const QString& auditCode) {
    const QString code = TrimBlanks(auditCode);
    if (code == u"2") return {1, 0};
    if (code == u"3") return {2, 6};
    if (code == u"4") return {4, 3};
    if (code == u"5") return {12, 1};
    return {};
}

void defaultSchedule(frmLiabRatingDet& s) {
    const Schedule plan = scheduleOf(gstrPolDetAuditFrequencyCd);
    // Under code "1" the adjustment tab is closed. This is reached only when no adjustment rows
    // were read, so stored ones stay within reach.
    if (TrimBlanks(gstrPolDetAuditFrequencyCd) == u"1") s.SSTabLiabDet->setTabEnabled(1, false);
    forms::Grid* g = adjustments(s);
    g->setMaxRows(plan.rows);
    if (plan.rows == 0) return;
    const QString inception = inceptionText();
    // The first due date is the inception text as shown, even if it is no date; the later rows
    // need a date that can be parsed and stay blank without one.
    g->setTextMatrix(1, kColDueDate, inception);
    // Each date is counted from the start and not from the row before. A start on 30 November at
    // three months apart gives the last day of February, then 30 May again.
    const auto start = ParseDateText(inception);
    if (!start) return;
    // QDate::addMonths keeps the day where the month has it, else takes the month's last day.
    for (int n = 2; n <= plan.rows; ++n)
        g->setTextMatrix(n, kColDueDate, start->date().addMonths(plan.monthsApart * (n - 1)).toString(dateFormat()));
}

void readAdjustments(frmLiabRatingDet& s) {
    // The audit code goes as a number: a code that is not digits is none.
    QString audit = TrimBlanks(gstrPolDetAuditFrequencyCd);
    // The code is placed in the call without quotes, so anything but digits would break the
    // statement; it goes as 0 instead.
    if (audit.isEmpty() || !std::all_of(audit.begin(), audit.end(), [](QChar c) { return c.isDigit(); }))
        audit = QStringLiteral("0");
    const QString read = gstrAppMode == u"QS"
                             ? call("cl_cr_tadjprem_prs", issuedKey())
                             : call("cl_cr_tadjpremw_prs", {wipText(), iterationText(), audit, text(gstrAppMode)});
    QVector<QStringList> rows;
    forms::Grid* g = adjustments(s);
    ReadCommandRows(read, &rows);
    g->setMaxRows(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        g->setTextMatrix(i + 1, kColDueDate, FormatServerDate(rows[i].value(0)));
        g->setTextMatrix(i + 1, kColReceived, FormatServerDate(rows[i].value(1)));
        g->setTextMatrix(i + 1, kColComment, TrimBlanks(rows[i].value(2)));
    }
    // The default schedule stands in when no row came back, in an enquiry too.
    if (rows.isEmpty()) defaultSchedule(s);
}

// --- Delete --------------------------------------------------------------------------------------

void deleteLine(frmLiabRatingDet& s) {
    // Works on the active row, so a caller must have made the line meant the active one. The row
    // is removed after the question and, for a stored line, after the server has accepted the
    // delete.
    forms::Grid* g = lines(s);
    const int row = g->ActiveRow();
    if (row < 1 || row > g->MaxRows()) return;
    // A line that comes from the worksheet cannot be removed on this screen; it is refused before
    // any question is asked.
    if (worksheetRiskLine(s, row)) {
        QApplication::beep();
        critical(kMsgWorksheetRisk);
        goTo(s, row, kColRiskCode);
        return;
    }
    // A detail number means the line is stored. A line added since the load has none, and its
    // delete concerns the grid alone.
    const QString detail = TrimBlanks(ratedetlCell(s, row, kColDetailNo));
    if (forms::MsgBox(GetMessageText(kMsgDeleteRecord), forms::vbExclamation | forms::vbYesNo, gstrAppTitle) !=
        forms::vbYes) {
        goTo(s, row, kColRiskCode);
        return;
    }
    // The stored line goes first: the grid only loses a line the server let go.
    if (!detail.isEmpty()) {
        forms::HourglassPointer hourglass;
        // This is sent at once and not kept for OK, so a later Cancel does not bring the line
        // back.
        if (!SendCommandAccepted(call("cl_cr_tliabdetw_prd", {wipText(), iterationText(), SqlNumber(detail), sectionKey(),
                                                              QString::number(gGridRow.RiskCd)}))) {
            goTo(s, row, kColRiskCode);
            return;
        }
    }
    g->RemoveItem(row);
    // After the last of three lines is deleted the cell moves to row 2; after the only line it
    // lands on row 0, the header.
    goTo(s, qMin(row, g->MaxRows()), kColRiskCode);
}

void deleteAdjustment(frmLiabRatingDet& s) {
    forms::Grid* g = adjustments(s);
    const int row = g->ActiveRow();
    if (row < 1 || row > g->MaxRows()) return;
    // The row goes without a question and an empty one is added at the end, so the number of rows
    // stays the same. The new row then needs InitGridAdjPrem for its date cells, and OK skips it
    // while it is empty.
    g->RemoveItem(row);
    g->AddItem(QString());
    s.InitGridAdjPrem();
    g->SetActiveCell(1, 1);
}

// --- OK ------------------------------------------------------------------------------------------

// The lines' amounts and the adjustment dates as OK sends them; false after the message of the
// first that is not one, its cell made the active one.
bool valuesHold(frmLiabRatingDet& s) {
    forms::Grid* g = lines(s);
    for (int row = 1; row <= g->MaxRows(); ++row) {
        // OK does not write a line without a risk code, so its amounts are not checked either.
        if (TrimBlanks(ratedetlCell(s, row, kColRiskCode)).isEmpty()) continue;
        for (int col : {kColExposure, kColRate, kColCalculated, kColDeposit, kColMinimum}) {
            if (TrimBlanks(ratedetlCell(s, row, col)).isEmpty() || amountOf(ratedetlCell(s, row, col))) continue;
            // The tab is brought to the front first, as a grid on a hidden tab cannot take the
            // focus.
            s.SSTabLiabDet->setCurrentIndex(0);
            critical(kMsgInvalidNumber);
            goTo(s, row, col);
            return false;
        }
    }
    if (!TrimBlanks(s.txtFutureAnnPrem->text()).isEmpty() && !amountOf(s.txtFutureAnnPrem->text())) {
        critical(kMsgInvalidNumber);
        s.txtFutureAnnPrem->setFocus();
        return false;
    }
    forms::Grid* a = adjustments(s);
    for (int row = 1; row <= a->MaxRows(); ++row)
        for (int col : {kColDueDate, kColReceived}) {
            const QString d = TrimBlanks(a->TextMatrix(row, col));
            if (d.isEmpty() || IsDate(d)) continue;
            s.SSTabLiabDet->setCurrentIndex(1);
            critical(kMsgInvalidDate);
            a->SetActiveCell(col, row);
            a->setFocus();
            return false;
        }
    return true;
}

// The arguments go by position, so their order here is part of the call. The premium type and the
// future annual premium are not values of one line, yet they are sent with each line. List cells
// are reduced to their code, and the risk code's lock is sent as "Y" or an empty text.
QString lineCommand(frmLiabRatingDet& s, int row) {
    const QString premiumType = CellCode(TrimBlanks(s.cmbPremiumType->currentText()));
    return call("cl_cr_tliabdetw_pri",
                workKey() << SqlNumber(TrimBlanks(ratedetlCell(s, row, kColDetailNo)))
                          << text(worksheetRiskLine(s, row) ? QStringLiteral("Y") : QString()) << sectionKey()
                          << QString::number(gGridRow.RiskCd) << text(ratedetlCell(s, row, kColRiskCode))
                          << text(ratedetlCell(s, row, kColRiskDesc)) << text(CellCode(ratedetlCell(s, row, kColExposureBasis)))
                          << amountLiteral(ratedetlCell(s, row, kColExposure)) << text(CellCode(ratedetlCell(s, row, kColRateType)))
                          << amountLiteral(ratedetlCell(s, row, kColRate)) << text(premiumType)
                          << amountLiteral(ratedetlCell(s, row, kColCalculated)) << amountLiteral(ratedetlCell(s, row, kColDeposit))
                          << amountLiteral(ratedetlCell(s, row, kColMinimum)) << amountLiteral(s.txtFutureAnnPrem->text())
                          << text(ratedetlCell(s, row, kColComments)) << text(gstrSrcSysID) << text(gstrLoginID));
}

}  // namespace

// Decides whether entry is possible: new and renewal-style modes "NS" and "RS" allow it, "ES"
// unless its change code is 80 or 81, and every other mode does not. The display currency is not
// part of this test, so callers check gbConvertDispCur beside it.
bool Editable() {
    const QString endt = TrimBlanks(gstrEndtTypeCd);
    if (gstrAppMode == u"ES") return endt != u"80" && endt != u"81";
    return gstrAppMode == u"NS" || gstrAppMode == u"RS";
}

bool CancelConfirmed() {
    // These views take no entry, so there is nothing to lose and no question is asked.
    if (gbConvertDispCur || gstrAppMode == u"XS" || gstrAppMode == u"QS") return true;
    return forms::MsgBox(GetMessageText(kRatedetlMsgCancel), forms::vbQuestion | forms::vbYesNo, gstrAppTitle) == forms::vbYes;
}

// The last four characters hold the code, right-aligned by the gap: an item ending in "   A" gives
// "A". It works on an empty cell too, giving an empty code.
QString CellCode(const QString& t) { return TrimBlanks(t.right(4)); }

bool frmLiabRatingDet_DisplayGridLabels_Core(frmLiabRatingDet& s) {
    const auto lay = [](forms::Grid* g, const RatedetlColumnLayout* layout, int columns, int headerTwips) {
        g->setRowHeight(0, headerTwips);
        for (int col = 0; col <= columns; ++col) {
            const RatedetlColumnLayout& c = layout[col];
            // The last column is included, hence the arrays' one extra entry. A character count is
            // turned into the width of that many such characters, 15 of '8' for a risk code, so
            // the columns follow the grid's font.
            g->setColWidth(col, c.character ? g->CellTextWidth(QString(c.count, QChar::fromLatin1(c.character))) : c.count);
            if (*c.caption) g->setTextMatrix(0, col, TranslateLabel(QString::fromLatin1(c.caption)));
        }
    };
    lay(lines(s), kBreakdownLayout, kBreakdownColumns, 300);
    lay(adjustments(s), kAdjustmentLayout, kAdjustmentColumns, 250);
    return true;
}

// Goes over all the rows and can be run again at any time; each step that adds rows must call it,
// or the new rows lack their types, limits and lists. It leaves the cell texts and the locks on
// risk code, description and rate alone.
bool frmLiabRatingDet_InitGridPremBrk_Core(frmLiabRatingDet& s) {
    forms::Grid* g = lines(s);
    // Without rows it stops here, so the two reference lists are not read for an empty grid.
    if (g->MaxRows() == 0) return true;
    forms::Grid::FloatFormat amount;
    amount.min = Currency();
    amount.max = kLargestAmount;
    for (int row = 1; row <= g->MaxRows(); ++row) {
        g->setTypeMaxEditLen(row, kColRiskCode, 5);
        g->setTypeMaxEditLen(row, kColRiskDesc, 30);
        g->setCellType(row, kColExposureBasis, forms::Grid::CellTypeComboBox);
        g->setCellType(row, kColRateType, forms::Grid::CellTypeComboBox);
        for (int col : {kColExposure, kColRate, kColCalculated, kColDeposit, kColMinimum}) {
            g->setCellType(row, col, forms::Grid::CellTypeFloat);
            g->setCellHAlign(row, col, forms::Grid::HAlignRight);
            // The rate is left out because its limit depends on the line's rate type and is set
            // just below.
            if (col != kColRate) g->setTypeFloat(row, col, amount);
        }
        // Each line keeps the cap of its rate type, also after an insert.
        setRateCap(s, row, rateCap(CellCode(ratedetlCell(s, row, kColRateType))));
        g->setTypeMaxEditLen(row, kColComments, 128);
        // The calculated premium is the product of exposure and rate and is not typed, whereas
        // deposit and minimum start from it and may be changed.
        g->setCellLocked(row, kColCalculated, true);
        g->setCellLocked(row, kColDeposit, false);
        g->setCellLocked(row, kColMinimum, false);
        g->setCellLocked(row, kColDetailNo, true);
        g->setCellLocked(row, kColWorksheetRisk, true);
    }
    g->setColWidth(kColDetailNo, 0);
    g->setColWidth(kColWorksheetRisk, 0);
    // Row -1 stands for the whole column. The exposure items are sorted by description and the
    // rate types stay in the order the server gives. A failed read empties the exposure list but
    // leaves the rate type list as it was.
    if (const auto exposure = listItems(QStringLiteral("EXPOSURE-TYPE-CODE"), false)) {
        QStringList sorted = *exposure;
        std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.localeAwareCompare(b) < 0; });
        g->setTypeComboBoxList(-1, kColExposureBasis, sorted.join(u'\t'));
    } else {
        g->setTypeComboBoxList(-1, kColExposureBasis, QString());
    }
    if (const auto rateTypes = listItems(QStringLiteral("CALC-RATE-TYPE-CODE"), true))
        g->setTypeComboBoxList(-1, kColRateType, rateTypes->join(u'\t'));
    return true;
}

bool frmLiabRatingDet_InitGridAdjPrem_Core(frmLiabRatingDet& s) {
    forms::Grid* g = adjustments(s);
    forms::Grid::DateFormat date;
    date.format = dateFormat();
    for (int row = 1; row <= g->MaxRows(); ++row) {
        for (int col : {kColDueDate, kColReceived}) {
            g->setCellType(row, col, forms::Grid::CellTypeDate);
            g->setTypeDate(row, col, date);
        }
        g->setTypeMaxEditLen(row, kColComment, 128);
    }
    return true;
}

bool frmLiabRatingDet_PopulateListBoxes_Core(frmLiabRatingDet& s, const QString& premiumType) {
    // The guard keeps a second call from reading and filling the list again once it holds two
    // entries or more.
    if (s.cmbPremiumType->count() < 2)
        FillRefTableList(QStringLiteral("PREMIUM-TYPE-CODE"), s.cmbPremiumType, kPremiumTypeWidth, QStringLiteral("Y"));
    if (s.cmbPremiumType->count() == 0) return true;
    // An empty type, or one that is not in the list, ends as -1: no entry is chosen, rather than
    // the first.
    int found = -1;
    for (int i = 0; i < s.cmbPremiumType->count() && !premiumType.isEmpty(); ++i)
        if (ListEntryCode(s.cmbPremiumType->itemText(i), kPremiumTypeWidth).compare(TrimBlanks(premiumType),
                                                                                     Qt::CaseInsensitive) == 0) {
            found = i;
            break;
        }
    s.cmbPremiumType->setCurrentIndex(found);
    return true;
}

bool frmLiabRatingDet_Form_Load_Core(frmLiabRatingDet& s) {
    forms::HourglassPointer hourglass;
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    CenterForm(&s);
    for (forms::Grid* g : {lines(s), adjustments(s)}) {
        g->setGridStyle(forms::Grid::Spreadsheet);
        g->setMaxRows(0);
    }
    lines(s)->setMaxCols(kBreakdownColumns);
    // A list cell shows its description; the code lies beyond the column, unmarked.
    lines(s)->setTextElideMode(Qt::ElideNone);
    adjustments(s)->setMaxCols(kAdjustmentColumns);
    // Only Insert and Delete are turned off at this point; OK and Cancel keep the state they have.
    enableButtons(s, false, false);
    s.SSTabLiabDet->setTabText(0, TranslateLabel(QStringLiteral("&Premium Breakdown")));
    s.SSTabLiabDet->setTabText(1, TranslateLabel(QStringLiteral("&Adjustment Premiums")));
    s.DisplayGridLabels();
    s.InitGridPremBrk();
    s.SSTabLiabDet->setCurrentIndex(0);
    Header header;
    readLines(s, header);
    // An enquiry shows the lines as they were stored. The other modes add the worksheet's risks,
    // and the added rows then need their cell types.
    if (gstrAppMode != u"QS") {
        addWorksheetRisks(s);
        s.InitGridPremBrk();
    }
    readAdjustments(s);
    s.InitGridAdjPrem();
    // Column 0 is written after the rows are read or made by default, when their number is known.
    for (int row = 1; row <= adjustments(s)->MaxRows(); ++row)
        adjustments(s)->setTextMatrix(row, 0, QString::number(row));
    s.PopulateListBoxes(header.premiumType);
    if (header.found) s.txtFutureAnnPrem->setText(header.futurePremium);
    // Sorting waits until the worksheet risks are in, so that added lines take their place among
    // the stored ones, by risk code and then description.
    lines(s)->Sort(1, 1, kBreakdownColumns, lines(s)->MaxRows(), kColRiskCode, kColRiskDesc);
    // The amounts of another currency are for looking at: no editing either.
    if (!Editable() || gbConvertDispCur) {
        for (forms::Grid* g : {lines(s), adjustments(s)}) g->setOperationMode(forms::Grid::OperationReadOnly);
        s.txtFutureAnnPrem->setEnabled(false);
        s.cmbPremiumType->setEnabled(false);
    }
    // A section without a line has no row header to pick: Insert starts its first line.
    if (Editable() && lines(s)->MaxRows() == 0) s.cmdInsert->setEnabled(true);
    // This stands last because the line before turns Insert on without looking at the display
    // currency.
    if (gbConvertDispCur) {
        s.cmdOK->setEnabled(false);
        s.cmdInsert->setEnabled(false);
        s.cmdDelete->setEnabled(false);
    }
    s.PreviousTab = 0;
    return true;
}

bool frmLiabRatingDet_cmbPremiumType_Click_Core(frmLiabRatingDet& s) {
    if (Editable()) s.cmdOK->setEnabled(!gbConvertDispCur);
    return true;
}

bool frmLiabRatingDet_txtFutureAnnPrem_Change_Core(frmLiabRatingDet& s) {
    if (Editable()) s.cmdOK->setEnabled(!gbConvertDispCur);
    return true;
}

bool frmLiabRatingDet_grdPremDet_Change_Core(frmLiabRatingDet& s, int col, int row) {
    // Insert and Delete go off with an edit and come back when a line's row header is clicked.
    enableButtons(s, false, false);
    // Lines are filled from the top without gaps. For row 1 the row above is the header, which
    // counts as filled, so the first line passes.
    if (!hasRiskCode(s, row - 1)) {
        critical(kRatedetlMsgRowAboveEmpty);
        deleteLine(s);
        goTo(s, row - 1, kColRiskCode);
        return true;
    }
    if (!hasRiskCode(s, row)) {
        critical(kMsgRiskCodeFirst);
        goTo(s, row, kColRiskCode);
        return true;
    }
    forms::Grid* g = lines(s);
    // A number typed shows as the column shows its numbers.
    if (const auto typed = amountOf(ratedetlCell(s, row, col))) {
        // Only the columns open to typing are rewritten: a rate of 1.5 shows as 1.5000. A risk
        // code made of digits also reads as an amount, but its column is not touched.
        if (col == kColExposure || col == kColDeposit || col == kColMinimum) ratedetlSetCell(s, row, col, StandardText(*typed));
        if (col == kColRate) ratedetlSetCell(s, row, col, FormatNumberPattern(*typed, QStringLiteral("#0.0000")));
    }
    // Only the three inputs of the calculation lead on from here, so a deposit or minimum premium
    // typed by hand stays as typed.
    if (col == kColExposure || col == kColRateType || col == kColRate) {
        const QString type = CellCode(ratedetlCell(s, row, kColRateType));
        // Changing to "A" clears the old figures once and closes the rate. A later change of the
        // exposure on such a line does not come in here, so the deposit and minimum entered since
        // are kept.
        if (type == u"A" && col == kColRateType) {
            for (int c : {kColRate, kColCalculated, kColDeposit, kColMinimum}) ratedetlSetCell(s, row, c, QString());
            g->setCellLocked(row, kColRate, true);
        } else if (type == u"B" || type == u"C" || type == u"D") {
            // A rate means something else under each type, 5 being five per cent under "C" and
            // five per mille under "D", so it is cleared. applyRate then finds no rate and empties
            // the three premiums until a new one is typed.
            if (col == kColRateType) {
                ratedetlSetCell(s, row, kColRate, QString());
                g->setCellLocked(row, kColRate, false);
                setRateCap(s, row, rateCap(type));
            }
            applyRate(s, row, type);
        }
    }
    // OK is turned on first and then taken back if the first line has no risk code; the other
    // order would undo the check.
    s.cmdOK->setEnabled(!gbConvertDispCur);
    okOffWithoutFirstRisk(s);
    return true;
}

// The click rules of one cell; a click on Rate Amount or Calculated Premium of a line without a
// rate type goes on to its Rate Type.
bool frmLiabRatingDet_grdPremDet_Click_Core(frmLiabRatingDet& s, int col, int row) {
    if (!Editable()) return true;
    okOffWithoutFirstRisk(s);
    if (row == 0) return true;
    if (col == 0) {
        // A click on the row header picks the line. Insert and Delete come on for a filled line,
        // and OK goes off until a cell is clicked.
        if (!hasRiskCode(s, row)) return true;
        s.cmdInsert->setEnabled(!gbConvertDispCur);
        s.cmdDelete->setEnabled(!gbConvertDispCur);
        s.cmdOK->setEnabled(false);
        return true;
    }
    enableButtons(s, false, true);
    if (hasRiskCode(s, row)) {
        // Rate and calculated premium mean nothing before the rate type is known. The call below
        // runs the click rules for the Rate Type column, which does not meet this condition, so it
        // goes one level deep.
        if ((col == kColRate || col == kColCalculated) && CellCode(ratedetlCell(s, row, kColRateType)).isEmpty()) {
            goTo(s, row, kColRateType);
            return frmLiabRatingDet_grdPremDet_Click_Core(s, kColRateType, row);
        }
        okOffWithoutFirstRisk(s);
        return true;
    }
    okOffWithoutFirstRisk(s);
    // The click is on an empty line: the line above must be filled first, and then the line's own
    // risk code comes before its other cells.
    if (!hasRiskCode(s, row - 1)) {
        critical(kRatedetlMsgRowAboveEmpty);
        goTo(s, row - 1, kColRiskCode);
    } else if (col != kColRiskCode) {
        critical(kMsgRiskCodeFirst);
        goTo(s, row, kColRiskCode);
    }
    return true;
}

bool frmLiabRatingDet_grdPremDet_DblClick_Core(frmLiabRatingDet& s, int col, int row) {
    if (!Editable() || row < 1) return true;
    if (col == 0 && hasRiskCode(s, row)) {
        s.cmdDelete->setEnabled(!gbConvertDispCur);
        return true;
    }
    // The first line's risk code has no line above it to check.
    if (col == kColRiskCode && row == 1) return true;
    if (!hasRiskCode(s, row - 1)) {
        critical(kRatedetlMsgRowAboveEmpty);
        // Unlike the single click, which goes to the row above, this goes back to the first line.
        goTo(s, 1, kColRiskCode);
        return true;
    }
    if ((col == kColRate || col == kColCalculated) && CellCode(ratedetlCell(s, row, kColRateType)).isEmpty()) {
        goTo(s, row, kColRateType);
        frmLiabRatingDet_grdPremDet_Click_Core(s, kColRateType, row);
        okOffWithoutFirstRisk(s);
    }
    return true;
}

bool frmLiabRatingDet_grdPremDet_ColWidthChange_Core(frmLiabRatingDet& s, int, int) {
    // In an enquiry the active cell returns to the risk code column; the minimum of 1 keeps it off
    // the header row.
    if (gstrAppMode == u"QS") lines(s)->SetActiveCell(kColRiskCode, qMax(1, lines(s)->ActiveRow()));
    return true;
}

bool frmLiabRatingDet_grdAdjPrem_Click_Core(frmLiabRatingDet& s, int, int row) {
    if (Editable() && row >= 1) enableButtons(s, false, true);
    return true;
}

bool frmLiabRatingDet_SSTabLiabDet_Click_Core(frmLiabRatingDet& s, int previousTab) {
    const int shown = s.SSTabLiabDet->currentIndex();
    // A click on the tab already shown leaves the buttons alone, so a line picked by its row
    // header keeps Insert and Delete.
    if (shown != previousTab) enableButtons(s, false, true);
    s.cmdInsert->setVisible(shown == 0);
    s.cmdDelete->setVisible(shown == 0);
    if (gstrAppMode == u"QS") lines(s)->SetActiveCell(kColRiskCode, qMax(1, lines(s)->ActiveRow()));
    return true;
}

bool frmLiabRatingDet_cmdInsert_Click_Core(frmLiabRatingDet& s) {
    forms::Grid* g = lines(s);
    // The new line goes below the active one: row 3 of 5 gives 4, and the header or an empty grid
    // gives 1. The bound keeps a stale active row from pointing past the end.
    const int at = qBound(0, g->ActiveRow(), g->MaxRows()) + 1;
    g->AddItem(QString(), at);
    s.InitGridPremBrk();
    goTo(s, at, kColRiskCode);
    // Runs the click rules as if the user had clicked the new line: Insert goes off again, and OK
    // goes off if the new line is the first.
    return frmLiabRatingDet_grdPremDet_Click_Core(s, kColRiskCode, at);
}

bool frmLiabRatingDet_cmdDelete_Click_Core(frmLiabRatingDet& s) {
    // The tab in front decides which grid loses its active row.
    if (s.SSTabLiabDet->currentIndex() == 0) deleteLine(s);
    else deleteAdjustment(s);
    enableButtons(s, false, true);
    return true;
}

bool frmLiabRatingDet_cmdOK_Click_Core(frmLiabRatingDet& s) {
    // Where entry is not possible, OK just closes the screen and writes nothing.
    if (!Editable()) {
        forms::Unload(&s);
        return true;
    }
    // All texts are checked before the transaction starts, so a wrong entry costs no server call
    // and the screen stays open on it.
    if (!valuesHold(s)) return false;
    forms::HourglassPointer hourglass;
    forms::Grid* g = lines(s);
    forms::Grid* a = adjustments(s);
    {
        // The lines and the adjustment premiums are written together or not at all.
        SaveTransaction unit;
        if (!unit.begun()) return false;
        for (int row = 1; row <= g->MaxRows(); ++row) {
            if (TrimBlanks(ratedetlCell(s, row, kColRiskCode)).isEmpty()) continue;
            // A refused line ends the save before the commit and is made the active one, so the
            // user sees which line it was.
            if (!RunSaveStep(lineCommand(s, row))) {
                s.SSTabLiabDet->setCurrentIndex(0);
                goTo(s, row, kColRiskCode);
                return false;
            }
        }
        // The adjustment premiums are cleared and written anew, which is what allows them to be
        // numbered afresh below; the lines above are written one by one by their detail number
        // instead.
        if (!RunSaveStep(call("cl_cr_tadjpremw_prd", {wipText(), iterationText()}))) return false;
        int number = 0;
        for (int row = 1; row <= a->MaxRows(); ++row) {
            const QString due = a->TextMatrix(row, kColDueDate), received = a->TextMatrix(row, kColReceived);
            const QString comment = a->TextMatrix(row, kColComment);
            // A row left empty (as a delete leaves one at the end) is no adjustment premium.
            if (TrimBlanks(due).isEmpty() && TrimBlanks(received).isEmpty() && TrimBlanks(comment).isEmpty()) continue;
            // Counts the rows written, not the grid's rows: with rows 1, 3 and 4 filled they are
            // stored as 1, 2 and 3.
            ++number;
            if (!RunSaveStep(call("cl_cr_tadjpremw_pri",
                                  workKey() << QString::number(number) << QString::number(number)
                                            << SqlDateLiteral(due) << SqlDateLiteral(received) << text(comment)
                                            << text(gstrSrcSysID) << text(gstrLoginID))))
                return false;
        }
        // A failed commit returns false like a failed step, and the screen stays open with its
        // entries.
        if (!unit.commit()) return false;
    }
    // The screen is closed after the block above has ended, so the transaction object is already
    // gone by then.
    forms::Unload(&s);
    return true;
}

bool frmLiabRatingDet_cmdCancel_Click_Core(frmLiabRatingDet& s) {
    // False tells the caller that the screen stays open.
    if (!CancelConfirmed()) return false;
    forms::Unload(&s);
    return true;
}

}  // namespace koru::Ratedetl_cr
