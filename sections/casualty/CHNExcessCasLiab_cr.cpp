/*
 * Works directly on the section held in gobjCasSect, with grid row n standing for detail n, both
 * counted from 1. A new screen goes through the defaults and a stored one through the display of
 * its values; after that each cell edit is written straight into its detail, so the save has only
 * the factors and the minimum premium total left to take. A premium follows from value and rate
 * but can also be typed over. The premium total comes from the details rather than the cells, so a
 * handler updates the detail first and shows the total last.
 */
#include "sections/casualty/CHNExcessCasLiab_cr.h"

#include "common/dialogs/frmValid.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/runtime_error.h"
#include "sections/casualty/casualty_section.h"
#include "sections/casualty/frmCHNExcessCasLiab.h"
#include "sections/casualty/modCHNCasualtyDtls_cr.h"

#include <QPushButton>
#include <QRadioButton>

namespace koru::CHNExcessCasLiab_cr {

namespace {

using CHNExcessCasLiabF = frmCHNExcessCasLiab;

// The row message is put together from two texts with the row number between them: kMsgNoPremium,
// the number, then kCHNExcessCasLiabMsgOfRow.
constexpr qint32 kMsgNoRows = 12102;
constexpr qint32 kMsgNoPremium = 12112;
constexpr qint32 kCHNExcessCasLiabMsgOfRow = 12088;
// Yellow when the bytes are read as blue, green, red; the same number read as red, green, blue
// would be cyan.
constexpr qint32 kCHNExcessCasLiabYellow = 0x00FFFF;

// Amounts take up to twelve whole digits and two decimals, in either sign, so a negative premium
// can be entered.
const Currency kAmountMin = Currency::parse(QStringLiteral("-999999999999.99")).value();
const Currency kAmountMax = Currency::parse(QStringLiteral("999999999999.99")).value();
const Currency kRateMin = Currency::parse(QStringLiteral("-999.9999")).value();
const Currency kRateMax = Currency::parse(QStringLiteral("999.9999")).value();

// The rate has its own, narrower range, so a column that moves between the two kinds needs its
// format changed along with its parsing.
forms::Grid::FloatFormat amountFormat() { return {2, kAmountMin, kAmountMax, true}; }
forms::Grid::FloatFormat rateFormat() { return {2, kRateMin, kRateMax, false}; }

// The rate is left out because it takes another format; ExcessGridChange adds it by hand when it
// decides which cells to read as numbers.
bool isAmountColumn(int col) {
    return col == CHNExcessCasLiabF::kColValue || col == CHNExcessCasLiabF::kColOccurrence || col == CHNExcessCasLiabF::kColAggregate || col == CHNExcessCasLiabF::kColExcess ||
           col == CHNExcessCasLiabF::kColPremium || col == CHNExcessCasLiabF::kColDeductible;
}

// The sum is taken from the section, so an edit has to be in its detail before this runs or the
// total lags one edit behind.
void showTotal(CHNExcessCasLiabF& s) { s.txtTotalPrem->setValue(gobjCasSect->sumUpPremium(2)); }

// P = value x rate / 100, shown in the premium cell with its two decimals and read back from it.
void chnExcessCasLiabWritePremium(CHNExcessCasLiabF& s, int row, const CasDtl& d) {
    // Value 50.00 at rate 0.25 gives 12.5 / 100 = 0.125, which becomes 0.13; with value -50.00 it
    // becomes -0.13.
    const Currency premium = (d->valueAmt * d->premRtPct / 100).round(2, Rounding::HalfAwayFromZero);
    s.sprdGenLiab->setTextMatrix(row, CHNExcessCasLiabF::kColPremium, premium.toText(2));
    d->premAmt = ShownAmountOf(s.sprdGenLiab->TextMatrix(row, CHNExcessCasLiabF::kColPremium));
}

}  // namespace

// Has to run before rows are added, as it gives the grid the columns that AddExcessRow then types
// cell by cell.
bool SetupExcessGrid(CHNExcessCasLiabF& s) {
    forms::Grid* g = s.sprdGenLiab;
    // The entries must stand in the order of the kCol constants, since the cell code finds its
    // columns by those numbers and not by caption.
    modCHNCasualtyDtls_cr::CasSetupGrid(g, {{"Operations", 140018, 18.5},
                                            {"Premium Basis", 140019, 15},
                                            {"Value", 140020, 13.88},
                                            {"Limit Occurrence", 140021, 13.88},
                                            {"Limit Aggregate", 140022, 13.88},
                                            {"Rate %", 140023, 9.88},
                                            {"Excess", 140024, 13.88},
                                            {"Premium", 140025, 13.88},
                                            {"Deductible", 140026, 13.88},
                                            {"Deductible Type", 140027, 15.88}});
    // Puts the grid beneath its sibling widgets, so a control that overlaps it stays visible.
    g->lower();
    return true;
}

// Grows the grid and the section together: the new last row and the appended detail get the same
// number, which getDtlObjAt(row) relies on later. Calling it for a row whose detail already exists
// would add a second detail.
bool AddExcessRow(CHNExcessCasLiabF& s) {
    forms::Grid* g = s.sprdGenLiab;
    g->setMaxRows(g->MaxRows() + 1);
    const int row = g->MaxRows();
    g->setRow(row);
    gobjCasSect->addDtl(std::make_shared<clsCHNCasDtl>());
    g->setCellType(row, CHNExcessCasLiabF::kColOperations, forms::Grid::CellTypeEdit);
    g->setTypeMaxEditLen(row, CHNExcessCasLiabF::kColOperations, 250);
    // Both lists are built with the flag true, and ExcessGridChange and ShowExcessSavedValues pass
    // true for the same columns. The three must agree, because a code is found from its position
    // in the list.
    for (const auto& [col, pairs] : {std::pair<int, const RefTabPairs*>{CHNExcessCasLiabF::kColBasis, &gcolCasCovOrBasisCodes},
                                     std::pair<int, const RefTabPairs*>{CHNExcessCasLiabF::kColDedType, &gcolCasCovOrDedTypes}}) {
        g->setCellType(row, col, forms::Grid::CellTypeComboBox);
        g->setTypeComboBoxList(row, col, modCHNCasualtyDtls_cr::CasGridComboList(*pairs, true));
    }
    // Relies on the columns from Value to Deductible being consecutive; a text column put between
    // them would be turned into a number cell.
    for (int col = CHNExcessCasLiabF::kColValue; col <= CHNExcessCasLiabF::kColDeductible; ++col) {
        g->setCellType(row, col, forms::Grid::CellTypeFloat);
        g->setTypeFloat(row, col, col == CHNExcessCasLiabF::kColRate ? rateFormat() : amountFormat());
        g->setCellHAlign(row, col, forms::Grid::HAlignRight);
    }
    // Yellow marks the premium as the cell ValidateExcessFields insists on; on a view-only screen
    // there is nothing to fill in, so the mark is taken off.
    if (modCHNCasualtyDtls_cr::CasViewOnly()) g->clearCellBackColor(row, CHNExcessCasLiabF::kColPremium);
    else g->setCellBackColor(row, CHNExcessCasLiabF::kColPremium, kCHNExcessCasLiabYellow);
    return true;
}

// The callback removes the detail with the number of the deleted row, which keeps the later rows
// and details in step. The total is refreshed only when the helper reports a deletion.
bool DeleteExcessRow(CHNExcessCasLiabF& s) {
    if (modCHNCasualtyDtls_cr::CasDeleteActiveRow(s.sprdGenLiab, [](int row) { gobjCasSect->removeDtl(row); }))
        showTotal(s);
    return true;
}

// The row must already have its detail. Number cells are parsed once before the switch, and the
// total is shown after any column, text ones included.
bool ExcessGridChange(CHNExcessCasLiabF& s, int col, int row) {
    forms::Grid* g = s.sprdGenLiab;
    // Takes the column first, while TextMatrix and the other cell calls take the row first.
    g->SetActiveCell(col, row);
    const CasDtl d = gobjCasSect->getDtlObjAt(row);
    const QString cell = g->TextMatrix(row, col);
    // A cleared number cell is 0, a cleared text empty.
    const Currency value = isAmountColumn(col) || col == CHNExcessCasLiabF::kColRate ? ShownAmountOf(cell) : Currency();
    switch (col) {
        case CHNExcessCasLiabF::kColOperations: d->operTxt = cell; break;
        case CHNExcessCasLiabF::kColBasis: d->premBasisCd = modCHNCasualtyDtls_cr::CasGridEntryCode(gcolCasCovOrBasisCodes, g->TypeComboBoxCurSel(row, col), true); break;
        case CHNExcessCasLiabF::kColValue:
            d->valueAmt = value;
            // A value only reprices a row that has a rate.
            if (!d->premRtPct.isZero()) {
                // With a rate of zero this is skipped, so a premium typed by hand survives a
                // change of value; with a rate set, the typed premium is replaced.
                g->setTypeFloat(row, CHNExcessCasLiabF::kColPremium, amountFormat());
                chnExcessCasLiabWritePremium(s, row, d);
            }
            break;
        case CHNExcessCasLiabF::kColOccurrence: d->occLiabAmt = value; break;
        case CHNExcessCasLiabF::kColAggregate: d->aggLiabAmt = value; break;
        case CHNExcessCasLiabF::kColRate:
            d->premRtPct = value;
            // Runs for a zero rate as well: clearing the rate brings the premium to 0.00.
            chnExcessCasLiabWritePremium(s, row, d);
            break;
        case CHNExcessCasLiabF::kColExcess: d->excessAmt = value; break;
        // A typed premium leaves the rate alone, so the two need not match until the value or the
        // rate is edited again.
        case CHNExcessCasLiabF::kColPremium: d->premAmt = value; break;
        case CHNExcessCasLiabF::kColDeductible: d->dedAmt = value; break;
        case CHNExcessCasLiabF::kColDedType: d->dedTypeCd = modCHNCasualtyDtls_cr::CasGridEntryCode(gcolCasCovOrDedTypes, g->TypeComboBoxCurSel(row, col), true); break;
        default: break;
    }
    showTotal(s);
    return true;
}

// The button's index is itself the stored code, \"0\" or \"1\", and the other button is set to the
// opposite state.
bool ExcessPolTriggerClick(CHNExcessCasLiabF& s, int index, bool value) {
    gobjCasSect->polTriggerCd = QString::number(index);
    s.optPolTrigger(index)->setChecked(value);
    s.optPolTrigger(index == 0 ? 1 : 0)->setChecked(!value);
    return true;
}

// Starts with trigger 1 and both factors at 100, the top of the range SaveExcessFields accepts,
// then asks the form for a first detail row.
bool LoadExcessDefaults(CHNExcessCasLiabF& s) {
    modCHNCasualtyDtls_cr::LoadCasProdType(s);
    s.optPolTrigger(0)->setChecked(false);
    s.optPolTrigger(1)->setChecked(true);
    s.txtDepFac->setValue(Currency::fromWhole(100));
    s.txtMinFac->setValue(Currency::fromWhole(100));
    s.AddDetailRow();
    return true;
}

// Fills rows that must already be in the grid, one for each detail, since it adds none itself.
bool ShowExcessSavedValues(CHNExcessCasLiabF& s) {
    const clsCHNCasSect& sect = *gobjCasSect;
    bool isNumber = false;
    const int trigger = TrimBlanks(sect.polTriggerCd).toInt(&isNumber);
    // Checked before any control is touched. Blanks around the digit are fine, but an empty code,
    // a word or a 2 raises the error.
    if (!isNumber || (trigger != 0 && trigger != 1))
        throw RuntimeError(13, QStringLiteral("Type mismatch: \"%1\" is no policy trigger.").arg(sect.polTriggerCd));
    s.optPolTrigger(trigger)->setChecked(true);
    s.optPolTrigger(trigger == 1 ? 0 : 1)->setChecked(false);
    s.txtDepFac->setValue(sect.depPremFactorPct);
    s.txtMinFac->setValue(sect.minPremFactorPct);
    forms::Grid* g = s.sprdGenLiab;
    for (int n = 1; n <= sect.detailObjCount(); ++n) {
        const CasDtl d = sect.getDtlObjAt(n);
        g->setTextMatrix(n, CHNExcessCasLiabF::kColOperations, d->operTxt);
        modCHNCasualtyDtls_cr::CasShowGridCode(g, n, CHNExcessCasLiabF::kColBasis, gcolCasCovOrBasisCodes, d->premBasisCd, true);
        // The order must follow the columns from Value to Deductible, because the loop below picks
        // each amount by its column's distance from kColValue.
        const Currency amounts[] = {d->valueAmt, d->occLiabAmt, d->aggLiabAmt, d->premRtPct,
                                    d->excessAmt, d->premAmt,    d->dedAmt};
        for (int col = CHNExcessCasLiabF::kColValue; col <= CHNExcessCasLiabF::kColDeductible; ++col)
            g->setTextMatrix(n, col, amounts[col - CHNExcessCasLiabF::kColValue].toText(2));
        modCHNCasualtyDtls_cr::CasShowGridCode(g, n, CHNExcessCasLiabF::kColDedType, gcolCasCovOrDedTypes, d->dedTypeCd, true);
    }
    showTotal(s);
    s.txtMinAmt->setValue(sect.totMinPremAmt);
    return true;
}

// The result is the validation list, not the return value, which is true even when messages were
// added. The list is emptied first so that messages from an earlier check don't stay.
bool ValidateExcessFields(CHNExcessCasLiabF& s) {
    ClearValidationList();
    LoadValidForm()->cmdSave->setVisible(false);
    forms::Grid* g = s.sprdGenLiab;
    // With no rows the loop below does nothing, so the empty grid needs a message of its own. In
    // the loop only a blank premium counts as missing; 0.00 passes.
    if (g->MaxRows() == 0) AddValidationMessage(GetMessageText(kMsgNoRows));
    for (int n = 1; n <= g->MaxRows(); ++n)
        if (TrimBlanks(g->TextMatrix(n, CHNExcessCasLiabF::kColPremium)).isEmpty())
            AddValidationMessage(GetMessageText(kMsgNoPremium) + u' ' + QString::number(n) + u' ' +
                                 GetMessageText(kCHNExcessCasLiabMsgOfRow));
    return true;
}

// Both factors are read into locals first, so a refused one leaves the section as it was. The
// details are not handled here, as ExcessGridChange has already filled them.
bool SaveExcessFields(CHNExcessCasLiabF& s) {
    Currency factors[2];
    if (!modCHNCasualtyDtls_cr::ReadCasFactors(s.txtDepFac, s.txtMinFac, factors[0], factors[1])) return false;
    gobjCasSect->depPremFactorPct = factors[0];
    gobjCasSect->minPremFactorPct = factors[1];
    // Unlike the factors, this total cannot refuse the save: a cleared box is taken as 0.
    gobjCasSect->totMinPremAmt = ShownAmountOf(TrimBlanks(s.txtMinAmt->text()));
    return true;
}

}  // namespace koru::CHNExcessCasLiab_cr
