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

using F = frmCHNExcessCasLiab;

constexpr qint32 kMsgNoRows = 12102;
constexpr qint32 kMsgNoPremium = 12112;
constexpr qint32 kMsgOfRow = 12088;
constexpr qint32 kYellow = 0x00FFFF;

const Currency kAmountMin = Currency::parse(QStringLiteral("-999999999999.99")).value();
const Currency kAmountMax = Currency::parse(QStringLiteral("999999999999.99")).value();
const Currency kRateMin = Currency::parse(QStringLiteral("-999.9999")).value();
const Currency kRateMax = Currency::parse(QStringLiteral("999.9999")).value();

forms::Grid::FloatFormat amountFormat() { return {2, kAmountMin, kAmountMax, true}; }
forms::Grid::FloatFormat rateFormat() { return {2, kRateMin, kRateMax, false}; }

bool isAmountColumn(int col) {
    return col == F::kColValue || col == F::kColOccurrence || col == F::kColAggregate || col == F::kColExcess ||
           col == F::kColPremium || col == F::kColDeductible;
}


void showTotal(F& s) { s.txtTotalPrem->setValue(gobjCasSect->sumUpPremium(2)); }

// P = value x rate / 100, shown in the premium cell with its two decimals and read back from it.
void writePremium(F& s, int row, const CasDtl& d) {
    const Currency premium = (d->valueAmt * d->premRtPct / 100).round(2, Rounding::HalfAwayFromZero);
    s.sprdGenLiab->setTextMatrix(row, F::kColPremium, premium.toText(2));
    d->premAmt = ShownAmountOf(s.sprdGenLiab->TextMatrix(row, F::kColPremium));
}

}  // namespace

bool SetupExcessGrid(F& s) {
    forms::Grid* g = s.sprdGenLiab;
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
    g->lower();
    return true;
}

bool AddExcessRow(F& s) {
    forms::Grid* g = s.sprdGenLiab;
    g->setMaxRows(g->MaxRows() + 1);
    const int row = g->MaxRows();
    g->setRow(row);
    gobjCasSect->addDtl(std::make_shared<clsCHNCasDtl>());
    g->setCellType(row, F::kColOperations, forms::Grid::CellTypeEdit);
    g->setTypeMaxEditLen(row, F::kColOperations, 250);
    for (const auto& [col, pairs] : {std::pair<int, const RefTabPairs*>{F::kColBasis, &gcolCasCovOrBasisCodes},
                                     std::pair<int, const RefTabPairs*>{F::kColDedType, &gcolCasCovOrDedTypes}}) {
        g->setCellType(row, col, forms::Grid::CellTypeComboBox);
        g->setTypeComboBoxList(row, col, modCHNCasualtyDtls_cr::CasGridComboList(*pairs, true));
    }
    for (int col = F::kColValue; col <= F::kColDeductible; ++col) {
        g->setCellType(row, col, forms::Grid::CellTypeFloat);
        g->setTypeFloat(row, col, col == F::kColRate ? rateFormat() : amountFormat());
        g->setCellHAlign(row, col, forms::Grid::HAlignRight);
    }
    if (modCHNCasualtyDtls_cr::CasViewOnly()) g->clearCellBackColor(row, F::kColPremium);
    else g->setCellBackColor(row, F::kColPremium, kYellow);
    return true;
}

bool DeleteExcessRow(F& s) {
    if (modCHNCasualtyDtls_cr::CasDeleteActiveRow(s.sprdGenLiab, [](int row) { gobjCasSect->removeDtl(row); }))
        showTotal(s);
    return true;
}

bool ExcessGridChange(F& s, int col, int row) {
    forms::Grid* g = s.sprdGenLiab;
    g->SetActiveCell(col, row);
    const CasDtl d = gobjCasSect->getDtlObjAt(row);
    const QString cell = g->TextMatrix(row, col);
    // A cleared number cell is 0, a cleared text empty.
    const Currency value = isAmountColumn(col) || col == F::kColRate ? ShownAmountOf(cell) : Currency();
    switch (col) {
        case F::kColOperations: d->operTxt = cell; break;
        case F::kColBasis: d->premBasisCd = modCHNCasualtyDtls_cr::CasGridEntryCode(gcolCasCovOrBasisCodes, g->TypeComboBoxCurSel(row, col), true); break;
        case F::kColValue:
            d->valueAmt = value;
            // A value only reprices a row that has a rate.
            if (!d->premRtPct.isZero()) {
                g->setTypeFloat(row, F::kColPremium, amountFormat());
                writePremium(s, row, d);
            }
            break;
        case F::kColOccurrence: d->occLiabAmt = value; break;
        case F::kColAggregate: d->aggLiabAmt = value; break;
        case F::kColRate:
            d->premRtPct = value;
            writePremium(s, row, d);
            break;
        case F::kColExcess: d->excessAmt = value; break;
        case F::kColPremium: d->premAmt = value; break;
        case F::kColDeductible: d->dedAmt = value; break;
        case F::kColDedType: d->dedTypeCd = modCHNCasualtyDtls_cr::CasGridEntryCode(gcolCasCovOrDedTypes, g->TypeComboBoxCurSel(row, col), true); break;
        default: break;
    }
    showTotal(s);
    return true;
}

bool ExcessPolTriggerClick(F& s, int index, bool value) {
    gobjCasSect->polTriggerCd = QString::number(index);
    s.optPolTrigger(index)->setChecked(value);
    s.optPolTrigger(index == 0 ? 1 : 0)->setChecked(!value);
    return true;
}

bool LoadExcessDefaults(F& s) {
    modCHNCasualtyDtls_cr::LoadCasProdType(s);
    s.optPolTrigger(0)->setChecked(false);
    s.optPolTrigger(1)->setChecked(true);
    s.txtDepFac->setValue(Currency::fromWhole(100));
    s.txtMinFac->setValue(Currency::fromWhole(100));
    s.AddDetailRow();
    return true;
}

bool ShowExcessSavedValues(F& s) {
    const clsCHNCasSect& sect = *gobjCasSect;
    bool isNumber = false;
    const int trigger = TrimBlanks(sect.polTriggerCd).toInt(&isNumber);
    if (!isNumber || (trigger != 0 && trigger != 1))
        throw RuntimeError(13, QStringLiteral("Type mismatch: \"%1\" is no policy trigger.").arg(sect.polTriggerCd));
    s.optPolTrigger(trigger)->setChecked(true);
    s.optPolTrigger(trigger == 1 ? 0 : 1)->setChecked(false);
    s.txtDepFac->setValue(sect.depPremFactorPct);
    s.txtMinFac->setValue(sect.minPremFactorPct);
    forms::Grid* g = s.sprdGenLiab;
    for (int n = 1; n <= sect.detailObjCount(); ++n) {
        const CasDtl d = sect.getDtlObjAt(n);
        g->setTextMatrix(n, F::kColOperations, d->operTxt);
        modCHNCasualtyDtls_cr::CasShowGridCode(g, n, F::kColBasis, gcolCasCovOrBasisCodes, d->premBasisCd, true);
        const Currency amounts[] = {d->valueAmt, d->occLiabAmt, d->aggLiabAmt, d->premRtPct,
                                    d->excessAmt, d->premAmt,    d->dedAmt};
        for (int col = F::kColValue; col <= F::kColDeductible; ++col)
            g->setTextMatrix(n, col, amounts[col - F::kColValue].toText(2));
        modCHNCasualtyDtls_cr::CasShowGridCode(g, n, F::kColDedType, gcolCasCovOrDedTypes, d->dedTypeCd, true);
    }
    showTotal(s);
    s.txtMinAmt->setValue(sect.totMinPremAmt);
    return true;
}

bool ValidateExcessFields(F& s) {
    ClearValidationList();
    LoadValidForm()->cmdSave->setVisible(false);
    forms::Grid* g = s.sprdGenLiab;
    if (g->MaxRows() == 0) AddValidationMessage(GetMessageText(kMsgNoRows));
    for (int n = 1; n <= g->MaxRows(); ++n)
        if (TrimBlanks(g->TextMatrix(n, F::kColPremium)).isEmpty())
            AddValidationMessage(GetMessageText(kMsgNoPremium) + u' ' + QString::number(n) + u' ' +
                                 GetMessageText(kMsgOfRow));
    return true;
}

bool SaveExcessFields(F& s) {
    Currency factors[2];
    if (!modCHNCasualtyDtls_cr::ReadCasFactors(s.txtDepFac, s.txtMinFac, factors[0], factors[1])) return false;
    gobjCasSect->depPremFactorPct = factors[0];
    gobjCasSect->minPremFactorPct = factors[1];
    gobjCasSect->totMinPremAmt = ShownAmountOf(TrimBlanks(s.txtMinAmt->text()));
    return true;
}

}  // namespace koru::CHNExcessCasLiab_cr
