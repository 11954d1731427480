/*
 * Keeps a liability screen and the section in gobjCasSect in step: row n of the exposure grid is
 * detail n, and the six rows of the limits grid are fields of the section itself. Cell edits go
 * straight into the detail or the section, while factors, totals and the retroactive date wait in
 * their boxes until the save. In an exposure row either the rate drives the premium or the premium
 * is typed, and the cell types and the yellow background carry that state; the checks read the
 * colour back, so it is more than decoration. The policy trigger decides through
 * gbOneRetroDateRequired whether the checks ask for a retroactive date.
 */
#include "sections/casualty/CHNGenLiab_cr.h"

#include "common/dialogs/frmValid.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/runtime_error.h"
#include "sections/casualty/casualty_section.h"
#include "sections/casualty/frmCHNGenLiab.h"
#include "sections/casualty/modCHNCasualtyDtls_cr.h"

#include <QPushButton>
#include <QRadioButton>

namespace koru::CHNGenLiab_cr {

namespace {

using CHNGenLiabF = frmCHNGenLiab;

// A message about a row is joined from two of these texts with the row number between them;
// kCHNGenLiabMsgOfRow and kMsgOfRowRate are the closing parts.
constexpr qint32 kCHNGenLiabMsgNoJurisdiction = 12123;
constexpr qint32 kMsgNoTerritory = 12124;
constexpr qint32 kMsgNoDepAmt = 12131;
constexpr qint32 kMsgNoDepFac = 12126;
constexpr qint32 kMsgNoMinAmt = 12132;
constexpr qint32 kMsgNoMinFac = 12127;
constexpr qint32 kMsgNoRetroDate = 12106;
constexpr qint32 kCHNGenLiabMsgNoRows = 12107;
constexpr qint32 kMsgNoProduct = 12128;
constexpr qint32 kMsgNoBasis = 12129;
constexpr qint32 kMsgNoValue = 12130;
constexpr qint32 kCHNGenLiabMsgNoRateOrPremium = 12091;
constexpr qint32 kCHNGenLiabMsgOfRow = 12088;
constexpr qint32 kMsgOfRowRate = 12108;
constexpr qint32 kMsgBadTotal = 25400;
// Also the mark of a cell still open for entry: isYellow compares with this very value, so
// colouring and checking must share the constant.
constexpr qint32 kCHNGenLiabYellow = forms::kColorYellow;

// These bounds serve twice: as the range of the amount cells and as the limits SaveGenLiabFields
// puts on the two premium totals.
const Currency kCHNGenLiabAmountMin = Currency::parse(QStringLiteral("-999999999999.99")).value();
const Currency kCHNGenLiabAmountMax = Currency::parse(QStringLiteral("999999999999.99")).value();
const Currency kCHNGenLiabRateMin = Currency::parse(QStringLiteral("-999.9999")).value();
const Currency kCHNGenLiabRateMax = Currency::parse(QStringLiteral("999.9999")).value();

forms::Grid::FloatFormat chnGenLiabAmountFormat() { return {2, kCHNGenLiabAmountMin, kCHNGenLiabAmountMax, true}; }
// The rate cell of a new row takes 0 to 100 with four decimals.
forms::Grid::FloatFormat newRateFormat() { return {4, Currency(), Currency::fromWhole(100), false}; }
// Used once a zero or cleared premium has opened the rate cell again; its range is wider than a
// new row's and includes negative rates.
forms::Grid::FloatFormat reopenedRateFormat() { return {2, kCHNGenLiabRateMin, kCHNGenLiabRateMax, false}; }

// The section's limit fields in the order of the limits grid's rows.
Currency* limitField(clsCHNCasSect& sect, int row) {
    // Returns a pointer into the section, so reading and writing a limit share one mapping. The
    // cases must keep the order of the captions in SetupGenLiabGrids; a row outside 1 to 6 gives
    // null, which GenLiabLimitChange tests for.
    switch (row) {
        case 1: return &sect.genAggLmtAmt;
        case 2: return &sect.compOpAggLmtAmt;
        case 3: return &sect.personalAdvLmtAmt;
        case 4: return &sect.eachOccLmtAmt;
        case 5: return &sect.fireDmgLmtAmt;
        case 6: return &sect.medicalExpLmtAmt;
        default: return nullptr;
    }
}

bool isBlank(const QString& cell) { return TrimBlanks(cell).isEmpty(); }
// Blank or a zero amount: no value the rules work from.
bool chnGenLiabIsBlankOrZero(const QString& cell) { return isBlank(cell) || ShownAmountOf(cell).isZero(); }
// True only while the cell carries the entry colour. Rows added on a view-only screen have it
// cleared, so they start with no cell that counts as open.
bool isYellow(forms::Grid* g, int row, int col) { return g->CellBackColor(row, col) == kCHNGenLiabYellow; }

// Sums what the details hold, so a handler must store its change in the detail before calling
// this.
void chnGenLiabShowTotal(CHNGenLiabF& s) { s.txtTotalPrem->setValue(gobjCasSect->sumUpPremium(2)); }

// Gives an amount cell its type, range and alignment together; GenLiabGridChange also uses it to
// turn a locked premium cell back into an editable one.
void makeAmountCell(forms::Grid* g, int row, int col) {
    g->setCellType(row, col, forms::Grid::CellTypeFloat);
    g->setTypeFloat(row, col, chnGenLiabAmountFormat());
    g->setCellHAlign(row, col, forms::Grid::HAlignRight);
}

// P into the premium cell and the detail's premium read back from it.
void chnGenLiabWritePremium(CHNGenLiabF& s, int row, const CasDtl& d) {
    // Prices from the detail, not from the cells, so the value or rate just edited must already be
    // stored there.
    s.sprdGenLiab->setTextMatrix(row, CHNGenLiabF::kColPremium, GenLiabPremium(d->valueAmt, d->premRtPct).toText(2));
    d->premAmt = ShownAmountOf(s.sprdGenLiab->TextMatrix(row, CHNGenLiabF::kColPremium));
}

// For row 3 the line reads: message text, blank, 3, blank, suffix text.
void chnGenLiabRowLine(qint32 message, int row, qint32 suffix) {
    AddValidationMessage(GetMessageText(message) + u' ' + QString::number(row) + u' ' + GetMessageText(suffix));
}

}  // namespace

// Value 250.00 at rate 0.05 gives 0.125 and so 0.13, and -250.00 gives -0.13. Value 200,000.00 at
// 0.15 gives 300.00.
Currency GenLiabPremium(Currency value, Currency ratePct) {
    return PercentOf(value, ratePct, 2, Rounding::HalfAwayFromZero);
}

// Must run before rows are added or limits shown, as it creates the columns of the exposure grid
// and all six rows of the limits grid.
bool SetupGenLiabGrids(CHNGenLiabF& s) {
    // Looks a caption up by its label number for the current group and language, handing the
    // English text along.
    const auto caption = [](const char* text, qint32 label) {
        return TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn, QString::fromLatin1(text), label);
    };
    forms::Grid* g = s.sprdGenLiab;
    // Column numbers come from the position in this list, so it has to match the kCol constants
    // that the cell code uses.
    modCHNCasualtyDtls_cr::CasSetupGrid(g, {{"Product", 141019, 18.5},
                                            {"Operation", 141020, 18.5},
                                            {"Premium Basis", 141021, 15},
                                            {"Value", 141022, 13.88},
                                            {"Rate %", 141023, 9.88},
                                            {"MEDP", 141024, 13.88},
                                            {"Deductible", 141025, 13.88},
                                            {"Deductible Type", 141026, 15.88}});
    g->lower();

    // The limits grid has a fixed shape: row 0 holds the headings, column 1 the names and column 2
    // the amounts. No rows are added or removed later.
    forms::Grid* l = s.sprdLimit;
    l->setGridStyle(forms::Grid::Spreadsheet);
    l->setMaxCols(2);
    l->setMaxRows(6);
    l->setColWidthInChars(0, 3);
    l->setColWidthInChars(1, 44);
    l->setColWidthInChars(2, 14);
    l->setTextMatrix(0, 1, caption("Limit of Insurance", 141030));
    l->setTextMatrix(0, 2, caption("Limit of Liability", 141031));
    // The order here is tied to limitField: swapping two captions without swapping its cases would
    // put amounts under the wrong name. The first caption is joined from two labels.
    const QString rows[] = {caption("A. General Aggregate Limit ", 141032) + u' ' +
                                caption(" (other than Products - Comp Oper)", 141043),
                            caption("B. Products - Completed Operations Aggregate Limit", 141033),
                            caption("C. Personal & Advertising Injury Limit", 141034),
                            caption("D. Each Occurence Limit", 141035),
                            caption("E. Fire Damage Limit (any one fire)", 141036),
                            caption("F. Medical Expense Limit (any one person)", 141037)};
    for (int r = 1; r <= 6; ++r) {
        // The name is static text so that only the amount beside it can be edited.
        l->setCellType(r, 1, forms::Grid::CellTypeStaticText);
        l->setTextMatrix(r, 1, rows[r - 1]);
        makeAmountCell(l, r, 2);
    }
    l->lower();
    return true;
}

// Adds the grid row and its detail in one go so their numbers stay equal, then gives each cell its
// type. Rate and premium both start open; the first one filled in closes the other.
bool AddGenLiabRow(CHNGenLiabF& s) {
    forms::Grid* g = s.sprdGenLiab;
    g->setMaxRows(g->MaxRows() + 1);
    const int row = g->MaxRows();
    g->setRow(row);
    gobjCasSect->addDtl(std::make_shared<clsCHNCasDtl>());
    for (int col : {int(CHNGenLiabF::kColProduct), int(CHNGenLiabF::kColOperation)}) {
        g->setCellType(row, col, forms::Grid::CellTypeEdit);
        g->setTypeMaxEditLen(row, col, 250);
    }
    g->setCellType(row, CHNGenLiabF::kColBasis, forms::Grid::CellTypeComboBox);
    // The basis list is built with the flag false and the deductible types with true. Decoding in
    // GenLiabGridChange and display in ShowGenLiabSavedValues pass the same flag for the same
    // column, and must go on doing so for positions to match codes.
    g->setTypeComboBoxList(row, CHNGenLiabF::kColBasis, modCHNCasualtyDtls_cr::CasGridComboList(gcolCasCovOrBasisCodes, false));
    g->setCellType(row, CHNGenLiabF::kColDedType, forms::Grid::CellTypeComboBox);
    g->setTypeComboBoxList(row, CHNGenLiabF::kColDedType, modCHNCasualtyDtls_cr::CasGridComboList(gcolCasCovOrDedTypes, true));
    for (int col : {int(CHNGenLiabF::kColValue), int(CHNGenLiabF::kColPremium), int(CHNGenLiabF::kColDeductible)}) makeAmountCell(g, row, col);
    g->setCellType(row, CHNGenLiabF::kColRate, forms::Grid::CellTypeFloat);
    g->setTypeFloat(row, CHNGenLiabF::kColRate, newRateFormat());
    g->setCellHAlign(row, CHNGenLiabF::kColRate, forms::Grid::HAlignRight);
    // These are the columns ValidateGenLiabFields looks at: product, basis and value are each
    // required, and of rate and premium one is enough. Operation and the deductible columns are
    // optional and stay uncoloured.
    for (int col : {int(CHNGenLiabF::kColProduct), int(CHNGenLiabF::kColBasis), int(CHNGenLiabF::kColValue), int(CHNGenLiabF::kColRate), int(CHNGenLiabF::kColPremium)}) {
        if (modCHNCasualtyDtls_cr::CasViewOnly()) g->clearCellBackColor(row, col);
        else g->setCellBackColor(row, col, kCHNGenLiabYellow);
    }
    return true;
}

// The detail removed has the number of the deleted row, so the rows after it still meet their own
// details. The total changes only if the helper reports that a row went.
bool DeleteGenLiabRow(CHNGenLiabF& s) {
    if (modCHNCasualtyDtls_cr::CasDeleteActiveRow(s.sprdGenLiab, [](int row) { gobjCasSect->removeDtl(row); }))
        chnGenLiabShowTotal(s);
    return true;
}

// Stores the edited cell in its detail and keeps rate and premium exclusive. A rate that isn't
// zero computes the premium and locks its cell; a typed premium locks the rate; clearing either
// one sets both to 0 and opens the other again.
bool GenLiabGridChange(CHNGenLiabF& s, int col, int row) {
    forms::Grid* g = s.sprdGenLiab;
    // Row 0 and column 0 are headings with no detail behind them.
    if (row < 1 || col < 1) return true;
    g->SetActiveCell(col, row);
    const CasDtl d = gobjCasSect->getDtlObjAt(row);
    const QString cell = g->TextMatrix(row, col);
    // A cleared number cell is 0, a cleared text empty.
    switch (col) {
        case CHNGenLiabF::kColProduct: d->prodTxt = cell; break;
        case CHNGenLiabF::kColOperation: d->operTxt = cell; break;
        case CHNGenLiabF::kColBasis:
            // A negative position means nothing is selected; the detail then keeps the basis it
            // had.
            if (const int sel = g->TypeComboBoxCurSel(row, col); sel >= 0)
                d->premBasisCd = modCHNCasualtyDtls_cr::CasGridEntryCode(gcolCasCovOrBasisCodes, sel, false);
            break;
        case CHNGenLiabF::kColValue:
            // Stored before the repricing below, which reads the value from the detail.
            d->valueAmt = ShownAmountOf(cell);
            // A value only reprices a row whose rate drives it.
            if (!chnGenLiabIsBlankOrZero(g->TextMatrix(row, CHNGenLiabF::kColRate))) {
                g->setCellType(row, CHNGenLiabF::kColPremium, forms::Grid::CellTypeFloat);
                g->setTypeFloat(row, CHNGenLiabF::kColPremium, chnGenLiabAmountFormat());
                chnGenLiabWritePremium(s, row, d);
            }
            break;
        case CHNGenLiabF::kColRate:
            // With value 200,000.00, a rate of 0.15 writes 300.00 into the premium, and the cell
            // then turns into static text without the yellow mark, so the computed amount can't be
            // typed over.
            if (!chnGenLiabIsBlankOrZero(cell)) {
                d->premRtPct = ShownAmountOf(cell);
                g->clearCellBackColor(row, CHNGenLiabF::kColPremium);
                chnGenLiabWritePremium(s, row, d);
                g->setCellType(row, CHNGenLiabF::kColPremium, forms::Grid::CellTypeStaticText);
                g->setCellHAlign(row, CHNGenLiabF::kColPremium, forms::Grid::HAlignRight);
            } else {
                // Without a rate the old computed premium has no basis any more: it goes to 0 in
                // cell and detail, and the cell is opened and marked for a typed amount.
                d->premRtPct = Currency();
                makeAmountCell(g, row, CHNGenLiabF::kColPremium);
                g->setCellBackColor(row, CHNGenLiabF::kColPremium, kCHNGenLiabYellow);
                g->setTextMatrix(row, CHNGenLiabF::kColPremium, QStringLiteral("0"));
                d->premAmt = Currency();
            }
            break;
        case CHNGenLiabF::kColPremium:
            // A flat premium takes the rate out of play: its cell becomes static text and loses
            // the mark, so the checks no longer see it as open.
            if (!chnGenLiabIsBlankOrZero(cell)) {
                d->premAmt = ShownAmountOf(cell);
                g->setCellType(row, CHNGenLiabF::kColRate, forms::Grid::CellTypeStaticText);
                g->setCellHAlign(row, CHNGenLiabF::kColRate, forms::Grid::HAlignRight);
                g->clearCellBackColor(row, CHNGenLiabF::kColRate);
            } else {
                // The mirror of clearing a rate: the rate cell opens again in its wider format,
                // marked and set to 0, and the user can choose afresh which of the two to fill.
                d->premAmt = Currency();
                g->setCellType(row, CHNGenLiabF::kColRate, forms::Grid::CellTypeFloat);
                g->setTypeFloat(row, CHNGenLiabF::kColRate, reopenedRateFormat());
                g->setCellHAlign(row, CHNGenLiabF::kColRate, forms::Grid::HAlignRight);
                g->setCellBackColor(row, CHNGenLiabF::kColRate, kCHNGenLiabYellow);
                g->setTextMatrix(row, CHNGenLiabF::kColRate, QStringLiteral("0"));
                d->premRtPct = Currency();
            }
            break;
        case CHNGenLiabF::kColDeductible: d->dedAmt = ShownAmountOf(cell); break;
        case CHNGenLiabF::kColDedType:
            d->dedTypeCd = modCHNCasualtyDtls_cr::CasGridEntryCode(gcolCasCovOrDedTypes, g->TypeComboBoxCurSel(row, col), true);
            break;
        default: break;
    }
    // Runs after each column's case, since a value, a rate or a premium can all move the sum.
    chnGenLiabShowTotal(s);
    return true;
}

// Only column 2 holds amounts. An edit goes into the section at once, with a cleared cell stored
// as 0, and a row that limitField doesn't know is ignored.
bool GenLiabLimitChange(CHNGenLiabF& s, int col, int row) {
    s.sprdLimit->SetActiveCell(col, row);
    // A limit is the section's own, kept whether or not the grid has exposures yet.
    if (col == 2)
        if (Currency* field = limitField(*gobjCasSect, row)) *field = ShownAmountOf(s.sprdLimit->TextMatrix(row, col));
    return true;
}

// Stores the index as the trigger code and sets the other button to the opposite state. Index 0
// makes the retroactive date required, shown by the yellow box and recorded in
// gbOneRetroDateRequired for ValidateGenLiabFields; index 1 lifts both.
bool GenLiabPolTriggerClick(CHNGenLiabF& s, int index, bool value) {
    gobjCasSect->polTriggerCd = QString::number(index);
    s.optPolTrigger(index)->setChecked(value);
    const bool claimsMade = index == 0;
    forms::setBackColor(s.txtOneRetroDate, claimsMade ? kCHNGenLiabYellow : forms::kColorWhite);
    gbOneRetroDateRequired = claimsMade;
    s.optPolTrigger(claimsMade ? 1 : 0)->setChecked(!value);
    return true;
}

// A date that fails the check brings the focus back to its box; the return value is true either
// way, so a caller can't tell the outcome from it.
bool GenLiabRetroDateCheck(CHNGenLiabF& s) {
    if (!ValidateDateControl(s.txtOneRetroDate)) s.txtOneRetroDate->setFocus();
    return true;
}

// Chooses trigger 1, which needs no retroactive date, and asks the form for a first exposure row
// once the other fields are set.
bool LoadGenLiabDefaults(CHNGenLiabF& s) {
    modCHNCasualtyDtls_cr::LoadCasProdType(s);
    // The inception date is found through the names of the screen and its text box. If the screen
    // isn't loaded or has no such box, the retroactive date is simply left alone, so renaming
    // either would end the copying without an error.
    QWidget* ginfo = forms::loadedScreen(QStringLiteral("frmGInfoML"));
    if (auto* incept = ginfo ? ginfo->findChild<QLineEdit*>(QStringLiteral("txtInceptDt")) : nullptr)
        s.txtOneRetroDate->setText(incept->text());
    s.optPolTrigger(1)->setChecked(true);
    s.optPolTrigger(0)->setChecked(false);
    s.AddDetailRow();
    return true;
}

// Expects the exposure grid to have a row for each detail already, as it fills cells but adds no
// rows.
bool ShowGenLiabSavedValues(CHNGenLiabF& s) {
    const clsCHNCasSect& sect = *gobjCasSect;
    bool isNumber = false;
    const int trigger = TrimBlanks(sect.polTriggerCd).toInt(&isNumber);
    // An empty code, text, or a number other than 0 and 1 stops the display here, before any
    // control has changed.
    if (!isNumber || (trigger != 0 && trigger != 1))
        throw RuntimeError(13, QStringLiteral("Type mismatch: \"%1\" is no policy trigger.").arg(sect.polTriggerCd));
    s.optPolTrigger(trigger)->setChecked(true);
    s.optPolTrigger(trigger == 1 ? 0 : 1)->setChecked(false);
    // The click runs only on a change: the trigger shown is what the rule goes by.
    GenLiabPolTriggerClick(s, trigger, true);
    // Without a valid date the box is cleared, so that it can't go on showing an earlier one.
    if (sect.oneRetroDt.isValid()) ShowServerDate(s.txtOneRetroDate, DateToText(sect.oneRetroDt));
    else s.txtOneRetroDate->clear();
    s.txtDepFac->setValue(sect.depPremFactorPct);
    s.txtMinFac->setValue(sect.minPremFactorPct);
    s.txtDepAmt->setValue(sect.totDepPremAmt);
    s.txtMinAmt->setValue(sect.totMinPremAmt);
    forms::Grid* g = s.sprdGenLiab;
    for (int n = 1; n <= sect.detailObjCount(); ++n) {
        const CasDtl d = sect.getDtlObjAt(n);
        g->setTextMatrix(n, CHNGenLiabF::kColProduct, d->prodTxt);
        g->setTextMatrix(n, CHNGenLiabF::kColOperation, d->operTxt);
        modCHNCasualtyDtls_cr::CasShowGridCode(g, n, CHNGenLiabF::kColBasis, gcolCasCovOrBasisCodes, d->premBasisCd, false);
        g->setTextMatrix(n, CHNGenLiabF::kColValue, d->valueAmt.toText(2));
        // Rates are shown with four decimals where amounts have two: 0.1525 would lose its last
        // digits otherwise.
        g->setTextMatrix(n, CHNGenLiabF::kColRate, d->premRtPct.toText(4));
        g->setTextMatrix(n, CHNGenLiabF::kColPremium, d->premAmt.toText(2));
        g->setTextMatrix(n, CHNGenLiabF::kColDeductible, d->dedAmt.toText(2));
        modCHNCasualtyDtls_cr::CasShowGridCode(g, n, CHNGenLiabF::kColDedType, gcolCasCovOrDedTypes, d->dedTypeCd, true);
    }
    // The limits are the section's, shown with or without exposures.
    clsCHNCasSect& held = *gobjCasSect;
    // The pointer needs no null test because r stays within the six rows limitField knows. The
    // second reference to the section is there because limitField takes one that isn't const.
    for (int r = 1; r <= 6; ++r) s.sprdLimit->setTextMatrix(r, 2, limitField(held, r)->toText(2));
    // The total is summed afresh from the details shown.
    chnGenLiabShowTotal(s);
    return true;
}

// Collects its findings in the validation list and returns true whatever it found, so the caller
// has to look at the list. Clearing comes first to drop messages of an earlier run.
bool ValidateGenLiabFields(CHNGenLiabF& s) {
    ClearValidationList();
    LoadValidForm()->cmdSave->setVisible(false);
    // An index below 0 is a combo box with nothing selected.
    if (s.cmbJurisdiction->currentIndex() < 0) AddValidationMessage(GetMessageText(kCHNGenLiabMsgNoJurisdiction));
    if (s.cmbTerritory->currentIndex() < 0) AddValidationMessage(GetMessageText(kMsgNoTerritory));
    // Only an empty box is reported among these four; a 0 counts as filled in.
    if (isBlank(s.txtDepAmt->text())) AddValidationMessage(GetMessageText(kMsgNoDepAmt));
    if (isBlank(s.txtDepFac->text())) AddValidationMessage(GetMessageText(kMsgNoDepFac));
    if (isBlank(s.txtMinAmt->text())) AddValidationMessage(GetMessageText(kMsgNoMinAmt));
    if (isBlank(s.txtMinFac->text())) AddValidationMessage(GetMessageText(kMsgNoMinFac));
    // The flag follows the last trigger click or display, so the date is asked for only while
    // trigger 0 is in force.
    if (gbOneRetroDateRequired && IsDateControlBlank(s.txtOneRetroDate))
        AddValidationMessage(GetMessageText(kMsgNoRetroDate));
    forms::Grid* g = s.sprdGenLiab;
    if (g->MaxRows() == 0) AddValidationMessage(GetMessageText(kCHNGenLiabMsgNoRows));
    // One row can add several lines, one for each thing it lacks.
    for (int n = 1; n <= g->MaxRows(); ++n) {
        if (isBlank(g->TextMatrix(n, CHNGenLiabF::kColProduct))) chnGenLiabRowLine(kMsgNoProduct, n, kCHNGenLiabMsgOfRow);
        if (g->TypeComboBoxCurSel(n, CHNGenLiabF::kColBasis) < 0) chnGenLiabRowLine(kMsgNoBasis, n, kCHNGenLiabMsgOfRow);
        if (isBlank(g->TextMatrix(n, CHNGenLiabF::kColValue))) chnGenLiabRowLine(kMsgNoValue, n, kCHNGenLiabMsgOfRow);
        // Neither a rate nor a premium: both cells still open with nothing in them.
        if (isYellow(g, n, CHNGenLiabF::kColRate) && chnGenLiabIsBlankOrZero(g->TextMatrix(n, CHNGenLiabF::kColRate)) &&
            isYellow(g, n, CHNGenLiabF::kColPremium) && chnGenLiabIsBlankOrZero(g->TextMatrix(n, CHNGenLiabF::kColPremium))) {
            // A row with rate 0 and premium 500.00 passes, as does one whose rate cell was closed
            // by a typed premium. Only a row with both cells yellow and both blank or 0 gets here,
            // and the grid is enabled so that one of them can be filled in.
            chnGenLiabRowLine(kCHNGenLiabMsgNoRateOrPremium, n, kMsgOfRowRate);
            g->setEnabled(true);
        }
    }
    return true;
}

// Takes over what the cell edits haven't stored already; details and limits are in the section by
// then. A false return means a message was given.
bool SaveGenLiabFields(CHNGenLiabF& s) {
    Currency factors[2];
    if (!modCHNCasualtyDtls_cr::ReadCasFactors(s.txtDepFac, s.txtMinFac, factors[0], factors[1])) return false;
    Currency totals[2];
    QLineEdit* totalBoxes[2] = {s.txtDepAmt, s.txtMinAmt};
    // Both totals are read into locals before the factors are stored, so a refused total leaves
    // the section untouched.
    for (int i = 0; i < 2; ++i) {
        const auto t = AmountOf(TrimBlanks(totalBoxes[i]->text()));
        // Here the text must be a real amount and isn't just read as 0 when it can't be parsed.
        // The bounds themselves are allowed: 999999999999.99 passes, one cent more does not.
        if (!t || *t < kCHNGenLiabAmountMin || *t > kCHNGenLiabAmountMax) {
            forms::MsgBox(GetMessageText(kMsgBadTotal), forms::vbExclamation, gstrDBAppName);
            // Puts the focus on the box that failed, so the user sees which of the two totals the
            // shared message is about.
            totalBoxes[i]->setFocus();
            return false;
        }
        totals[i] = *t;
    }
    gobjCasSect->depPremFactorPct = factors[0];
    gobjCasSect->minPremFactorPct = factors[1];
    if (!IsDateControlBlank(s.txtOneRetroDate)) {
        // The text is parsed again at the save, because GenLiabRetroDateCheck only moves the focus
        // and doesn't keep a bad date out of the box.
        const auto date = ParseDateText(s.txtOneRetroDate->text());
        if (!date) {
            forms::MsgBox(GetMessageText(46), forms::vbExclamation, gstrDBAppName);
            s.txtOneRetroDate->setFocus();
            return false;
        }
        gobjCasSect->oneRetroDt = *date;
    }
    gobjCasSect->totDepPremAmt = totals[0];
    gobjCasSect->totMinPremAmt = totals[1];
    return true;
}

}  // namespace koru::CHNGenLiab_cr
