/*
 * Keeps the public liability grid and the detail list of gobjCasSect in step: grid row n and
 * detail n, both counted from 1, stand for the same line. Adding and deleting change both sides,
 * an edited cell is written straight into its detail, and the total is then summed from the
 * details, not from the grid. Showing a stored section runs the other way, from details to cells.
 * Validation reads the grid's text and reports through the shared validation list.
 */
#include "sections/casualty/CHNPublicLiab_cr.h"

#include "common/dialogs/frmValid.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "platform/forms/controls.h"
#include "sections/casualty/casualty_section.h"
#include "sections/casualty/frmCHNPublicLiab.h"
#include "sections/casualty/modCHNCasualtyDtls_cr.h"

#include <QPushButton>

namespace koru::CHNPublicLiab_cr {

namespace {

using CHNPublicLiabF = frmCHNPublicLiab;

constexpr qint32 kCHNPublicLiabMsgNoRows = 12102;
constexpr qint32 kMsgNoOperations = 12103;
constexpr qint32 kCHNPublicLiabMsgNoPremium = 12112;
constexpr qint32 kCHNPublicLiabMsgOfRow = 12088;

const Currency kCHNPublicLiabAmountMin = Currency::parse(QStringLiteral("-999999999999.99")).value();
const Currency kCHNPublicLiabAmountMax = Currency::parse(QStringLiteral("999999999999.99")).value();

// Any mode but 1 sums the details' premiums, so 2 picks them; details of 100.00 and 250.50 show
// 350.50. The call also stores the sum in the section.
void chnPublicLiabShowTotal(CHNPublicLiabF& s) { s.txtTotalPrem->setValue(gobjCasSect->sumUpPremium(2)); }

void chnPublicLiabRowLine(qint32 message, int row) {
    AddValidationMessage(GetMessageText(message) + u' ' + QString::number(row) + u' ' + GetMessageText(kCHNPublicLiabMsgOfRow));
}

}  // namespace

bool SetupPublicLiabGrid(CHNPublicLiabF& s) {
    forms::Grid* g = s.sprdGenLiab;
    modCHNCasualtyDtls_cr::CasSetupGrid(g, {{"Operations", 142013, 18.5},
                                            {"For any one accident", 142014, 13.88},
                                            {"For any one period of insurance", 142015, 15.75},
                                            {"Premium", 142016, 13.88},
                                            {"Deductible", 142017, 13.88},
                                            {"Deductible Type", 142018, 15.88}});
    g->lower();
    return true;
}

// Appends the grid row and its detail together. Editing, deleting and showing address the detail
// by row number, so adding one without the other would shift them apart.
bool AddPublicLiabRow(CHNPublicLiabF& s) {
    forms::Grid* g = s.sprdGenLiab;
    g->setMaxRows(g->MaxRows() + 1);
    const int row = g->MaxRows();
    g->setRow(row);
    gobjCasSect->addDtl(std::make_shared<clsCHNCasDtl>());
    g->setCellType(row, CHNPublicLiabF::kColOperations, forms::Grid::CellTypeEdit);
    g->setTypeMaxEditLen(row, CHNPublicLiabF::kColOperations, 250);
    // The loop reaches the amount columns only while they have consecutive numbers; a text column
    // placed between them would become a number cell.
    for (int col = CHNPublicLiabF::kColOccurrence; col <= CHNPublicLiabF::kColDeductible; ++col) {
        g->setCellType(row, col, forms::Grid::CellTypeFloat);
        g->setTypeFloat(row, col, {2, kCHNPublicLiabAmountMin, kCHNPublicLiabAmountMax, true});
        g->setCellHAlign(row, col, forms::Grid::HAlignRight);
    }
    g->setCellType(row, CHNPublicLiabF::kColDedType, forms::Grid::CellTypeComboBox);
    // The closing true must match the one used to read and to show this column, since a code is
    // found from the selected position in the list.
    g->setTypeComboBoxList(row, CHNPublicLiabF::kColDedType, modCHNCasualtyDtls_cr::CasGridComboList(gcolCasCovOrDedTypes, true));
    // Yellow marks the two columns that ValidatePublicLiabFields requires; on a view-only screen
    // there is nothing to fill in, so the colour is cleared.
    for (int col : {int(CHNPublicLiabF::kColOperations), int(CHNPublicLiabF::kColPremium)}) {
        if (modCHNCasualtyDtls_cr::CasViewOnly()) g->clearCellBackColor(row, col);
        else g->setCellBackColor(row, col, forms::kColorYellow);
    }
    return true;
}

bool DeletePublicLiabRow(CHNPublicLiabF& s) {
    if (modCHNCasualtyDtls_cr::CasDeleteActiveRow(s.sprdGenLiab, [](int row) { gobjCasSect->removeDtl(row); }))
        chnPublicLiabShowTotal(s);
    return true;
}

bool PublicLiabGridChange(CHNPublicLiabF& s, int col, int row) {
    // Details count from 1 and getDtlObjAt(0) would throw, so a change outside the data cells is
    // dropped before the active cell moves.
    if (row < 1 || col < 1) return false;
    forms::Grid* g = s.sprdGenLiab;
    g->SetActiveCell(col, row);
    // The pointer is shared with the section, so the assignments below change the section's own
    // row; a row without a detail throws here.
    const CasDtl d = gobjCasSect->getDtlObjAt(row);
    const QString cell = g->TextMatrix(row, col);
    // A cleared amount cell is 0.
    switch (col) {
        case CHNPublicLiabF::kColOperations: d->operTxt = cell; break;
        case CHNPublicLiabF::kColOccurrence: d->occLiabAmt = ShownAmountOf(cell); break;
        case CHNPublicLiabF::kColAggregate: d->aggLiabAmt = ShownAmountOf(cell); break;
        case CHNPublicLiabF::kColPremium: d->premAmt = ShownAmountOf(cell); break;
        case CHNPublicLiabF::kColDeductible: d->dedAmt = ShownAmountOf(cell); break;
        case CHNPublicLiabF::kColDedType:
            d->dedTypeCd = modCHNCasualtyDtls_cr::CasGridEntryCode(gcolCasCovOrDedTypes, g->TypeComboBoxCurSel(row, col), true);
            break;
        default: break;
    }
    chnPublicLiabShowTotal(s);
    return true;
}

bool LoadPublicLiabDefaults(CHNPublicLiabF& s) {
    modCHNCasualtyDtls_cr::LoadCasProdType(s);
    // Starts the section with one empty row; left blank, it draws both row findings from
    // validation.
    s.AddDetailRow();
    return true;
}

bool ShowPublicLiabSavedValues(CHNPublicLiabF& s) {
    const clsCHNCasSect& sect = *gobjCasSect;
    forms::Grid* g = s.sprdGenLiab;
    for (int n = 1; n <= sect.detailObjCount(); ++n) {
        const CasDtl d = sect.getDtlObjAt(n);
        g->setTextMatrix(n, CHNPublicLiabF::kColOperations, d->operTxt);
        g->setTextMatrix(n, CHNPublicLiabF::kColOccurrence, d->occLiabAmt.toText(2));
        g->setTextMatrix(n, CHNPublicLiabF::kColAggregate, d->aggLiabAmt.toText(2));
        g->setTextMatrix(n, CHNPublicLiabF::kColPremium, d->premAmt.toText(2));
        g->setTextMatrix(n, CHNPublicLiabF::kColDeductible, d->dedAmt.toText(2));
        modCHNCasualtyDtls_cr::CasShowGridCode(g, n, CHNPublicLiabF::kColDedType, gcolCasCovOrDedTypes, d->dedTypeCd, true);
    }
    chnPublicLiabShowTotal(s);
    return true;
}

// Clears the list first, so findings of an earlier check do not stay in it. It returns true
// whatever it finds; the findings are in the list.
bool ValidatePublicLiabFields(CHNPublicLiabF& s) {
    ClearValidationList();
    LoadValidForm()->cmdSave->setVisible(false);
    forms::Grid* g = s.sprdGenLiab;
    for (int n = 1; n <= g->MaxRows(); ++n) {
        // Blanks are operations typed: only an empty cell asks.
        if (g->TextMatrix(n, CHNPublicLiabF::kColOperations).isEmpty()) chnPublicLiabRowLine(kMsgNoOperations, n);
        const QString premium = TrimBlanks(g->TextMatrix(n, CHNPublicLiabF::kColPremium));
        // An empty cell, blanks alone and zero all count as no premium: "0.00" is reported, while
        // "-50.00" passes.
        if (premium.isEmpty() || ShownAmountOf(premium).isZero()) chnPublicLiabRowLine(kCHNPublicLiabMsgNoPremium, n);
    }
    if (g->MaxRows() < 1) AddValidationMessage(GetMessageText(kCHNPublicLiabMsgNoRows));
    return true;
}

}  // namespace koru::CHNPublicLiab_cr
