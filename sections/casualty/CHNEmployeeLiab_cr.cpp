/*
 * Keeps the employee liability screen's two grids in step with the current casualty section,
 * gobjCasSect: grid row n stands for detail or occupation object n, counted from 1. Setup and the
 * coverage types come first, then either the defaults or the stored section fill the rows. Cell
 * changes are copied into the objects at once, and the totals and the save work from those
 * objects. In an occupation row the rate and the premium exclude each other as entries, and a
 * yellow background marks the one still open.
 */
#include "sections/casualty/CHNEmployeeLiab_cr.h"

#include "common/dialogs/frmValid.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "platform/forms/controls.h"
#include "sections/casualty/casualty_section.h"
#include "sections/casualty/frmCHNEmployeeLiab.h"
#include "sections/casualty/modCHNCasualtyDtls_cr.h"

#include <QPushButton>


namespace koru::CHNEmployeeLiab_cr {

namespace {

using F = frmCHNEmployeeLiab;

constexpr qint32 kMsgNoCoverageType = 12086;
constexpr qint32 kMsgNoCoverage = 12087;
constexpr qint32 kMsgOfRow = 12088;
constexpr qint32 kMsgNoOccupation = 12089;
constexpr qint32 kMsgOfOccupationRow = 12090;
constexpr qint32 kMsgNoRateOrPremium = 12091;
constexpr qint32 kMsgOfRateRow = 12092;
constexpr qint32 kMsgNoCoverageRows = 12100;
constexpr qint32 kMsgNoOccupationRows = 12101;
constexpr qint32 kMsgNoBusinessText = 12122;
constexpr qint32 kMsgNoJurisdiction = 12123;
constexpr qint32 kYellow = forms::kColorYellow;
const QString kDefaultCoverageType = QStringLiteral("003");
const QString kDefaultNationality = QStringLiteral("Chinese");

Currency bound(const char* text) { return Currency::parse(QString::fromLatin1(text)).value(); }
forms::Grid::FloatFormat moneyFormat() { return {2, bound("-999999999999.99"), bound("999999999999.99"), true}; }
forms::Grid::FloatFormat plainFormat(int decimals, const char* low, const char* high) {
    return {decimals, bound(low), bound(high), false};
}

// Sets type, format and alignment but neither text nor background, so a caller that opens or
// closes a cell has to handle those itself.
void numberCell(forms::Grid* g, int row, int col, const forms::Grid::FloatFormat& format) {
    g->setCellType(row, col, forms::Grid::CellTypeFloat);
    g->setTypeFloat(row, col, format);
    g->setCellHAlign(row, col, forms::Grid::HAlignRight);
}
// The colour is also state: ValidateEmpLiabFields reads yellow on the rate and premium cells as
// still open. Rows added in view-only mode stay uncoloured, so that check does not match them.
void openColour(forms::Grid* g, int row, int col) {
    if (modCHNCasualtyDtls_cr::CasViewOnly()) g->clearCellBackColor(row, col);
    else g->setCellBackColor(row, col, kYellow);
}

// An empty cell, one with blanks and one showing 0.00 all count as nothing entered.
bool isBlankOrZero(const QString& cell) { return TrimBlanks(cell).isEmpty() || ShownAmountOf(cell).isZero(); }

// Sums the section's objects, not the cells, so a changed cell must be copied into its object
// before this is called.
void showTotals(F& s) {
    s.txtTotalEmp->setText(QString::number(gobjCasSect->sumUpEmployees(), 'f', 0));
    s.txtTotalPayroll->setValue(gobjCasSect->sumUpPayroll());
    s.txtTotalPrem->setValue(gobjCasSect->sumUpPremium(1));
}

// P into the premium cell and the row's premium read back from it.
void writePremium(F& s, int row, const CasOcc& o) {
    // The payroll and the rate must already be in the object. Reading the premium back from the
    // cell keeps the stored amount equal to the one shown.
    s.sprdGenLiab->setTextMatrix(row, F::kOccPremium, EmpLiabPremium(o->payrollAmt, o->premRatePct).toText(2));
    o->premAmt = ShownAmountOf(s.sprdGenLiab->TextMatrix(row, F::kOccPremium));
}

// Puts the row number between two message texts: a missing coverage in row 3 gives the text of
// 12087, then 3, then the text of 12088.
void rowLine(qint32 message, int row, qint32 suffix) {
    AddValidationMessage(GetMessageText(message) + u' ' + QString::number(row) + u' ' + GetMessageText(suffix));
}

}  // namespace

// Rounds to cents with halves away from zero: a payroll of 125,050.00 at 1.25 % is 1,563.125 and
// gives 1,563.13. A negative payroll of the same size gives -1,563.13.
Currency EmpLiabPremium(Currency payroll, Currency ratePct) {
    return PercentOf(payroll, ratePct, 2, Rounding::HalfAwayFromZero);
}

// The headings stand in column order, and the kCov and kOcc constants address the cells by that
// order. Moving a heading means changing its constant too.
bool SetupEmpLiabGrids(F& s) {
    WriteTraceLine(s.windowTitle());
    modCHNCasualtyDtls_cr::CasSetupGrid(s.sprdCoverage, {{"Coverage", 139013, 24.5},
                                                         {"Period", 139014, 10.13},
                                                         {"No. Of Periods", 139015, 9.88},
                                                         {"Limit", 139016, 13.88},
                                                         {"% of Wage", 139017, 10},
                                                         {"Period Limit", 139018, 13.88},
                                                         {"Max. No. of Periods", 139019, 10}});
    modCHNCasualtyDtls_cr::CasSetupGrid(s.sprdGenLiab, {{"Occupation", 139020, 24.38},
                                                        {"Nationality", 139021, 17.63},
                                                        {"No. Of Emp.", 139022, 11},
                                                        {"Payroll", 139023, 13.88},
                                                        {"Rate %", 139024, 10.75},
                                                        {"Premium", 139025, 13.88},
                                                        {"Hospital Income Premium", 139038, 13.88},
                                                        {"Hospital Income Rate", 139026, 12.5}});
    return true;
}

bool LoadEmpLiabCoverageTypes(F& s) {
    WriteTraceLine(s.windowTitle());
    // Items are added in the order of gcolCasCovOrDedTypes, so a combo index is also an index into
    // that list; the defaults and the save rely on it. Nothing is cleared first, so a second call
    // would list the types twice.
    for (const clsCHNReftab& p : gcolCasCovOrDedTypes) s.cmbCoverage->addItem(p.eleValueDescText);
    // Qt selects the first item added to an empty combo box. This undoes that, so a missing choice
    // can be noticed by the validation.
    s.cmbCoverage->setCurrentIndex(-1);
    return true;
}

// Appends the grid row and its detail object together. Doing one without the other would make
// later changes and deletions hit the wrong object.
bool AddCoverageRow(F& s) {
    WriteTraceLine(s.windowTitle());
    forms::Grid* g = s.sprdCoverage;
    g->setMaxRows(g->MaxRows() + 1);
    const int row = g->MaxRows();
    g->setRow(row);
    gobjCasSect->addDtl(std::make_shared<clsCHNCasDtl>());
    g->setCellType(row, F::kCovCoverage, forms::Grid::CellTypeComboBox);
    // The last argument, false for coverage and true for period, must match the one used for the
    // same column in CoverageGridChange and LoadEmpLiabGrids, where entries are translated to
    // codes and back.
    g->setTypeComboBoxList(row, F::kCovCoverage, modCHNCasualtyDtls_cr::CasGridComboList(gcolCasCovOrBasisCodes, false));
    openColour(g, row, F::kCovCoverage);
    g->setCellType(row, F::kCovPeriod, forms::Grid::CellTypeComboBox);
    g->setTypeComboBoxList(row, F::kCovPeriod, modCHNCasualtyDtls_cr::CasGridComboList(gcolCasPeriodCodes, true));
    numberCell(g, row, F::kCovPeriods, plainFormat(2, "-999.99", "999.99"));
    numberCell(g, row, F::kCovLimit, moneyFormat());
    numberCell(g, row, F::kCovWagePct, plainFormat(2, "-999.9999", "999.9999"));
    numberCell(g, row, F::kCovPeriodLimit, moneyFormat());
    // The upper limit of 9999 keeps the number within the qint16 that CoverageGridChange stores.
    numberCell(g, row, F::kCovMaxPeriods, plainFormat(0, "0", "9999"));
    return true;
}

// A new row starts with both rate and premium open, since either may be typed.
// OccupationGridChange closes the other one once a value is entered.
bool AddOccupationGridRow(F& s) {
    WriteTraceLine(s.windowTitle());
    forms::Grid* g = s.sprdGenLiab;
    g->setMaxRows(g->MaxRows() + 1);
    const int row = g->MaxRows();
    g->setRow(row);
    auto o = std::make_shared<clsCHNCasOcc>();
    gobjCasSect->addOcc(o);
    for (int col : {int(F::kOccOccupation), int(F::kOccNationality)}) {
        g->setCellType(row, col, forms::Grid::CellTypeEdit);
        g->setTypeMaxEditLen(row, col, 20);
    }
    openColour(g, row, F::kOccOccupation);
    g->setTextMatrix(row, F::kOccNationality, kDefaultNationality);
    // The default goes into the object as well as the cell, so it is kept even if the user never
    // touches the cell.
    o->nationality = kDefaultNationality;
    numberCell(g, row, F::kOccEmployees, plainFormat(0, "0", "99999999999"));
    numberCell(g, row, F::kOccPayroll, moneyFormat());
    numberCell(g, row, F::kOccRate, plainFormat(4, "-999.9999", "999.9999"));
    openColour(g, row, F::kOccRate);
    numberCell(g, row, F::kOccPremium, moneyFormat());
    openColour(g, row, F::kOccPremium);
    numberCell(g, row, F::kOccHospPremium, moneyFormat());
    numberCell(g, row, F::kOccHospRate, plainFormat(2, "-999.9999", "999.9999"));
    return true;
}

bool DeleteCoverageRow(F& s) {
    WriteTraceLine(s.windowTitle());
    // The callback removes the detail object of the deleted row, so the rows below still match
    // their objects. The totals need no refresh because they come from the occupations.
    modCHNCasualtyDtls_cr::CasDeleteActiveRow(s.sprdCoverage, [](int row) { gobjCasSect->removeDtl(row); });
    return true;
}

bool DeleteOccupationRow(F& s) {
    WriteTraceLine(s.windowTitle());
    // The totals are refreshed only when the helper reports that a row went.
    if (modCHNCasualtyDtls_cr::CasDeleteActiveRow(s.sprdGenLiab, [](int row) { gobjCasSect->removeOcc(row); })) showTotals(s);
    return true;
}

// Copies one changed cell into the row's detail object. Rows and columns below 1 hold no data and
// are ignored.
bool CoverageGridChange(F& s, int col, int row) {
    if (row < 1 || col < 1) return true;
    forms::Grid* g = s.sprdCoverage;
    g->SetActiveCell(col, row);
    const CasDtl d = gobjCasSect->getDtlObjAt(row);
    const QString cell = g->TextMatrix(row, col);
    // A cleared number cell is 0.
    switch (col) {
        case F::kCovCoverage:
            // Without a selection the detail keeps its previous coverage code.
            if (const int sel = g->TypeComboBoxCurSel(row, col); sel >= 0)
                d->coverageCd = modCHNCasualtyDtls_cr::CasGridEntryCode(gcolCasCovOrBasisCodes, sel, false);
            break;
        case F::kCovPeriod:
            d->periodCd = modCHNCasualtyDtls_cr::CasGridEntryCode(gcolCasPeriodCodes, g->TypeComboBoxCurSel(row, col), true);
            break;
        case F::kCovPeriods: d->periodNo = ShownAmountOf(cell); break;
        case F::kCovLimit: d->occLiabAmt = ShownAmountOf(cell); break;
        case F::kCovWagePct: d->wagePct = ShownAmountOf(cell); break;
        case F::kCovPeriodLimit: d->pdLmtAmt = ShownAmountOf(cell); break;
        case F::kCovMaxPeriods:
            // Rounds to a whole number before the text conversion, because toShort gives 0 for
            // text with decimals: 12 stays 12, and 12.5 would become 13.
            d->pdMaxNo = qint16(ShownAmountOf(cell).round(0, Rounding::HalfAwayFromZero).toShortText().toShort());
            break;
        default: break;
    }
    return true;
}

// Copies one changed cell into the occupation and settles which of rate and premium drives the
// row. A rate computes the premium and closes its cell; a typed premium sets the rate to 0 and
// closes that cell; clearing the driving value opens the other again.
bool OccupationGridChange(F& s, int col, int row) {
    if (row < 1 || col < 1) return true;
    forms::Grid* g = s.sprdGenLiab;
    g->SetActiveCell(col, row);
    const CasOcc o = gobjCasSect->getOccObjAt(row);
    const QString cell = g->TextMatrix(row, col);
    // A cleared number cell is 0, a cleared text empty.
    switch (col) {
        case F::kOccOccupation: o->Occupation = cell; break;
        case F::kOccNationality: o->nationality = cell; break;
        // The cell accepts eleven digits, more than a 32-bit integer holds; a double keeps such
        // whole numbers exactly.
        case F::kOccEmployees: o->empCnt = ShownAmountOf(cell).toShortText().toDouble(); break;
        case F::kOccPayroll:
            o->payrollAmt = ShownAmountOf(cell);
            // A payroll only reprices a row whose rate drives it.
            if (!isBlankOrZero(g->TextMatrix(row, F::kOccRate))) {
                g->setCellType(row, F::kOccPremium, forms::Grid::CellTypeFloat);
                g->setTypeFloat(row, F::kOccPremium, moneyFormat());
                g->setCellHAlign(row, F::kOccPremium, forms::Grid::HAlignRight);
                writePremium(s, row, o);
            }
            break;
        case F::kOccRate:
            if (!isBlankOrZero(cell)) {
                // Must precede writePremium, which multiplies by the object's rate: a payroll of
                // 200,000.00 at 0.5 gives a premium of 1,000.00.
                o->premRatePct = ShownAmountOf(cell);
                g->clearCellBackColor(row, F::kOccPremium);
                // The cell may be static text from an earlier rate, so it becomes a money cell
                // again before the premium is written and read back. Only then is it turned into
                // static text, which closes it to typing.
                numberCell(g, row, F::kOccPremium, moneyFormat());
                writePremium(s, row, o);
                g->setCellType(row, F::kOccPremium, forms::Grid::CellTypeStaticText);
                g->setCellHAlign(row, F::kOccPremium, forms::Grid::HAlignRight);
            } else {
                // With the rate gone, the premium it produced goes too. The premium cell opens at
                // 0, so the user can type one instead.
                o->premRatePct = Currency();
                numberCell(g, row, F::kOccPremium, moneyFormat());
                g->setCellBackColor(row, F::kOccPremium, kYellow);
                g->setTextMatrix(row, F::kOccPremium, QStringLiteral("0"));
                o->premAmt = Currency();
            }
            break;
        case F::kOccPremium:
            if (!isBlankOrZero(cell)) {
                o->premAmt = ShownAmountOf(cell);
                // The typed premium now stands by itself, so the rate cell is closed, set to 0 and
                // loses its colour. A later payroll change finds no rate and leaves the premium
                // alone.
                g->setCellType(row, F::kOccRate, forms::Grid::CellTypeStaticText);
                g->setTextMatrix(row, F::kOccRate, QStringLiteral("0"));
                g->setCellHAlign(row, F::kOccRate, forms::Grid::HAlignRight);
                g->clearCellBackColor(row, F::kOccRate);
                // The row keeps the rate it shows: a typed premium has none.
                o->premRatePct = Currency();
            } else {
                o->premAmt = Currency();
                numberCell(g, row, F::kOccRate, plainFormat(2, "-999.9999", "999.9999"));
                g->setCellBackColor(row, F::kOccRate, kYellow);
                g->setTextMatrix(row, F::kOccRate, QStringLiteral("0"));
                o->premRatePct = Currency();
            }
            break;
        // The hospital premium and rate are stored as typed; neither is computed from the other.
        case F::kOccHospPremium: o->hospIncomePremAmt = ShownAmountOf(cell); break;
        case F::kOccHospRate: o->hospIncomePremRt = ShownAmountOf(cell); break;
        default: break;
    }
    showTotals(s);
    return true;
}

// Prepares a new section with one empty row in each grid. The coverage types must already be in
// the combo, or the default cannot be selected.
bool LoadEmpLiabDefaults(F& s) {
    modCHNCasualtyDtls_cr::LoadCasProdType(s);
    // Codes are compared trimmed and in upper case. If no type has the default code, the selection
    // stays as it was.
    for (int i = 0; i < gcolCasCovOrDedTypes.size(); ++i)
        if (TrimBlanks(gcolCasCovOrDedTypes[i].dataElementCode).toUpper() == kDefaultCoverageType)
            s.cmbCoverage->setCurrentIndex(i);
    s.AddDetailRow();
    s.AddOccupationRow();
    showTotals(s);
    return true;
}

// Shows a stored section. The coverage details are taken from the section as already loaded, and
// their grid rows must exist because that loop adds none. The occupations are read here and get
// their rows one by one.
bool LoadEmpLiabGrids(F& s) {
    const clsCHNCasSect& sect = *gobjCasSect;
    // A section without a type gets the first one, or no selection if the list is empty. Otherwise
    // the position found counts from 1 and the combo from 0: position 3 selects index 2, and
    // position 0 would select nothing.
    if (TrimBlanks(sect.covTypeCd).isEmpty()) s.cmbCoverage->setCurrentIndex(s.cmbCoverage->count() > 0 ? 0 : -1);
    else s.cmbCoverage->setCurrentIndex(FindRefTabPosition(gcolCasCovOrDedTypes, sect.covTypeCd) - 1);
    forms::Grid* c = s.sprdCoverage;
    for (int n = 1; n <= sect.detailObjCount(); ++n) {
        const CasDtl d = sect.getDtlObjAt(n);
        modCHNCasualtyDtls_cr::CasShowGridCode(c, n, F::kCovCoverage, gcolCasCovOrBasisCodes, d->coverageCd, false);
        modCHNCasualtyDtls_cr::CasShowGridCode(c, n, F::kCovPeriod, gcolCasPeriodCodes, d->periodCd, true);
        c->setTextMatrix(n, F::kCovPeriods, d->periodNo.toText(2));
        c->setTextMatrix(n, F::kCovLimit, d->occLiabAmt.toText(2));
        c->setTextMatrix(n, F::kCovWagePct, d->wagePct.toText(2));
        c->setTextMatrix(n, F::kCovPeriodLimit, d->pdLmtAmt.toText(2));
        c->setTextMatrix(n, F::kCovMaxPeriods, QString::number(d->pdMaxNo));
    }
    forms::Grid* g = s.sprdGenLiab;
    for (const clsCHNCasOcc& stored : modCHNCasualtyDtls_cr::ReadCasOccupations(s)) {
        const int before = gobjCasSect->occupationObjCount();
        s.AddOccupationRow();
        // If no row was added, the last object belongs to the occupation before. Going on would
        // overwrite it with this one, so the stored occupation is skipped.
        if (gobjCasSect->occupationObjCount() == before) continue;
        const int n = gobjCasSect->occupationObjCount();
        // The stored values are copied into the object the new row already owns, replacing its
        // defaults, including the nationality.
        const CasOcc o = gobjCasSect->getOccObjAt(n);
        *o = stored;
        g->setTextMatrix(n, F::kOccOccupation, o->Occupation);
        g->setTextMatrix(n, F::kOccNationality, o->nationality);
        g->setTextMatrix(n, F::kOccEmployees, QString::number(o->empCnt, 'f', 0));
        g->setTextMatrix(n, F::kOccPayroll, o->payrollAmt.toText(2));
        g->setTextMatrix(n, F::kOccRate, o->premRatePct.toText(4));
        g->setTextMatrix(n, F::kOccPremium, o->premAmt.toText(2));
        g->setTextMatrix(n, F::kOccHospPremium, o->hospIncomePremAmt.toText(2));
        g->setTextMatrix(n, F::kOccHospRate, o->hospIncomePremRt.toText(2));
    }
    showTotals(s);
    return true;
}

// Collects the messages for the whole screen instead of stopping at the first. The result is true
// even when something is missing, so the caller has to look at the validation list.
bool ValidateEmpLiabFields(F& s) {
    ClearValidationList();
    LoadValidForm()->cmdSave->setVisible(false);
    if (s.cmbCoverage->currentIndex() < 0) AddValidationMessage(GetMessageText(kMsgNoCoverageType));
    if (TrimBlanks(s.txtbusdesc->text()).isEmpty()) AddValidationMessage(GetMessageText(kMsgNoBusinessText));
    if (s.cmbJurisdiction->currentIndex() < 0) AddValidationMessage(GetMessageText(kMsgNoJurisdiction));
    forms::Grid* g = s.sprdGenLiab;
    if (g->MaxRows() == 0) AddValidationMessage(GetMessageText(kMsgNoOccupationRows));
    // Checks the combo selection, not the text, because the coverage code is derived from the
    // selection.
    for (int n = 1; n <= s.sprdCoverage->MaxRows(); ++n)
        if (s.sprdCoverage->TypeComboBoxCurSel(n, F::kCovCoverage) < 0) rowLine(kMsgNoCoverage, n, kMsgOfRow);
    for (int n = 1; n <= g->MaxRows(); ++n) {
        if (g->TextMatrix(n, F::kOccOccupation).isEmpty()) rowLine(kMsgNoOccupation, n, kMsgOfOccupationRow);
        // Neither a rate nor a premium: both cells still open with nothing in them.
        if (g->CellBackColor(n, F::kOccRate) == kYellow && isBlankOrZero(g->TextMatrix(n, F::kOccRate)) &&
            g->CellBackColor(n, F::kOccPremium) == kYellow && isBlankOrZero(g->TextMatrix(n, F::kOccPremium))) {
            rowLine(kMsgNoRateOrPremium, n, kMsgOfRateRow);
            g->setEnabled(true);
        }
    }
    if (s.sprdCoverage->MaxRows() == 0) AddValidationMessage(GetMessageText(kMsgNoCoverageRows));
    return true;
}

// Hands SaveCasualtyUnit a callback that removes deleted occupations, saves the present ones and
// then sets the section's coverage type. The first failure ends the callback with false, leaving
// the later steps undone.
bool SaveEmpLiabSection(F& s) {
    return modCHNCasualtyDtls_cr::SaveCasualtyUnit(s, [&s] {
        clsCHNCasSect& sect = *gobjCasSect;
        // Deleted occupations are kept in a list of their own, since their grid rows are gone; the
        // stored row is found by location, section and occupation ID.
        for (int n = 1; n <= sect.deletedOccObjCount(); ++n)
            if (!modCHNCasualtyDtls_cr::DeleteCasOccRow(s, s.mRow.LocNo, s.mRow.SectNo,
                                                        sect.getDeletedOccObjAt(n)->occupationID))
                return false;
        for (int n = 1; n <= sect.occupationObjCount(); ++n)
            if (!modCHNCasualtyDtls_cr::SaveCasOccupation(s, sect.getOccObjAt(n))) return false;
        // With nothing selected the section keeps the coverage type it had.
        if (const int sel = s.cmbCoverage->currentIndex(); sel >= 0 && sel < gcolCasCovOrDedTypes.size())
            sect.covTypeCd = gcolCasCovOrDedTypes[sel].dataElementCode;
        return true;
    });
}

}  // namespace koru::CHNEmployeeLiab_cr
