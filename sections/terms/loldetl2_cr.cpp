/*
 * Fills, edits and saves a grid whose rows form a chain, in which the attachment point of a row is
 * the limit plus the attachment point of the row above. The load reads the rows and locks the
 * layer and attachment columns, so attachment points move through Add Layer and through leaving a
 * limit cell. OK checks the whole chain first, then deletes the stored rows and inserts those of
 * the grid in one transaction, and closes the screen after the commit. In an enquiry another read
 * is used and OK merely closes. The grid is the working state; no second copy of the layers is
 * kept.
 */
#include "sections/terms/loldetl2_cr.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/textutil.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "sections/terms/frmLiabilityLimitLayers.h"
#include "sections/terms/terms_calls.h"

#include <QPushButton>

#include <optional>

namespace koru::loldetl2_cr {

namespace {

constexpr qint32 kMsgAttachment = 1783;
constexpr qint32 kMsgLimit = 1784;
constexpr qint32 kMsgInvolvement = 1785;
constexpr qint32 kMsgCancel = 1752;

// The units are ten-thousandths: 9,999,999,999,900 / 10,000 = 999,999,999.99.
const Currency kLargestAmount = Currency::fromUnits(9999999999900);  // 999,999,999.99

struct ColumnLayout {
    const char* heading;
    int characters;
};
// Entry 0 is a filler, so that a grid column number, which starts at 1, finds its own entry; the
// order must follow LayerGridColumn. A character count becomes a width by measuring a text of that
// many zeros.
const ColumnLayout kLayout[kLayerColumns + 1] = {
    {"", 0},
    {"Layer", 12},
    {"100%  Limit", 12},
    {"Attachment  Point", 14},
    {"ZUB  Involvement", 14},
    {"Lead  Insurer", 12},
    {"Policy  Reference", 14},
};

forms::Grid* loldetl2GridOf(frmLiabilityLimitLayers& s) { return s.sprDetails; }
QString loldetl2Cell(frmLiabilityLimitLayers& s, int row, int col) { return loldetl2GridOf(s)->TextMatrix(row, col); }

// A layer amount as the cell shows it ("1,000,000.00"); none when the text is no number.
std::optional<Currency> amountOf(const QString& text) {
    // Blank text gives no amount rather than zero, so that the layer rules can tell an empty limit
    // from a typed 0.
    const QString t = TrimBlanks(text);
    if (t.isEmpty()) return std::nullopt;
    return AmountOf(t);
}
// Used for sums and for the insert, where a cell without a number counts as zero; the layer rules
// call amountOf instead and refuse such a cell.
Currency amountOrZero(const QString& text) { return amountOf(text).value_or(Currency()); }

// The limit and the attachment point of the row above a new one.
Currency nextAttachment(frmLiabilityLimitLayers& s, int row) {
    // A row with limit 4,000,000 and attachment point 1,000,000 gives 5,000,000 for the row below
    // it.
    return amountOrZero(loldetl2Cell(s, row, kColLimit)) + amountOrZero(loldetl2Cell(s, row, kColAttachment));
}

QString text(const QString& value) { return terms::TextArg(value); }
QString call(const char* procedure, const QStringList& values) { return terms::ProcedureCall(procedure, values); }
QString wipText() { return terms::WipArg(); }
QString iterationText() { return terms::IterationArg(); }

// The name of layer n in the list "EXCESS-LAYER-NAME"; empty when the list has none.
QString layerName(int layer) {
    QVector<QStringList> rows;
    // A failed read, an empty answer and a row without a second value all end as an empty name,
    // which Add Layer takes as the end of the list.
    if (!ReadCommandRows(call("cl_cr_select_treftab", {text(QStringLiteral("EXCESS-LAYER-NAME")), text(gstrRefGroupCd),
                                                       text(QString::number(layer)), QStringLiteral("1")}),
                         &rows) ||
        rows.isEmpty())
        return {};
    return TrimBlanks(rows.first().value(1));
}

// The cell formats of one row: amounts to two decimals up to 999,999,999.99, the flag one letter.
void formatRow(frmLiabilityLimitLayers& s, int row) {
    forms::Grid* g = loldetl2GridOf(s);
    forms::Grid::FloatFormat amount;
    amount.decimals = 2;
    amount.min = Currency();
    amount.max = kLargestAmount;
    for (int col : {kColLimit, kColAttachment}) {
        g->setCellType(row, col, forms::Grid::CellTypeFloat);
        g->setTypeFloat(row, col, amount);
        g->setCellHAlign(row, col, forms::Grid::HAlignRight);
    }
    g->setTypeMaxEditLen(row, kColInvolvement, 1);
    g->setTypeMaxEditLen(row, kColLeadInsurer, 60);
    g->setTypeMaxEditLen(row, kColPolicyRef, 30);
    // Neither cell can be typed in: the name comes from the list and the attachment point from the
    // row above, and the layer rules compare it with that sum.
    g->setCellLocked(row, kColLayer, true);
    g->setCellLocked(row, kColAttachment, true);
}

// Removing a row above the last would shift the layer numbers and break the carried sums below it,
// hence the last row alone. An enquiry returns at once, so that the button hidden by the load does
// not come back.
void showDeleteOnLastRow(frmLiabilityLimitLayers& s) {
    if (InEnquiry()) return;
    forms::Grid* g = loldetl2GridOf(s);
    s.cmdDeleteLayer->setVisible(g->MaxRows() > 0 && g->ActiveRow() == g->MaxRows());
}

void readLayers(frmLiabilityLimitLayers& s) {
    // Issued layers are read by the policy's key and the last four characters of the location
    // number, layers in work by WIP and iteration.
    const QString read =
        InEnquiry()
            ? call("cl_cr_tliablayer_enq_prs",
                   terms::IssuedKeyArgs() << SQL_FormatValue(TrimBlanks(gstrCurLocNo.right(4)), 2))
            : call("cl_cr_tliablayerw_prs", {wipText(), iterationText()});
    QVector<QStringList> rows;
    if (!ReadCommandRows(read, &rows)) return;
    forms::Grid* g = loldetl2GridOf(s);
    // The rows must exist before the loop gives their cells a format and a text.
    g->setMaxRows(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const int row = i + 1;
        const QStringList& r = rows[i];
        formatRow(s, row);
        // A stored amount that is blank or no number shows as zero, not as an empty cell.
        for (const auto& [col, at] : {std::pair{kColLimit, 1}, std::pair{kColAttachment, 2}})
            g->setTextMatrix(row, col, StandardText(ServerAmountOf(NormalizeNumberText(TrimBlanks(r.value(at))))
                                                        .value_or(Currency())));
        g->setTextMatrix(row, kColLeadInsurer, TrimBlanks(r.value(3)));
        g->setTextMatrix(row, kColPolicyRef, TrimBlanks(r.value(4)));
        g->setTextMatrix(row, kColInvolvement, TrimBlanks(r.value(5)).toUpper());
    }
    // The name follows from the row's position and not from the values read: three rows look up
    // layers 0, 1 and 2, with one read each. The order in which the rows arrive therefore decides
    // which one is shown as the primary.
    for (int row = 1; row <= g->MaxRows(); ++row) g->setTextMatrix(row, kColLayer, layerName(row - 1));
}

// Where a rule fails: its message, the row's cell made the active one.
bool refuse(frmLiabilityLimitLayers& s, qint32 message, int row, int col) {
    forms::MsgBox(GetMessageText(message), forms::vbOKOnly | forms::vbExclamation, gstrAppTitle);
    // SetActiveCell takes the column first, while TextMatrix takes the row first.
    loldetl2GridOf(s)->SetActiveCell(col, row);
    return false;
}

}  // namespace

bool InEnquiry() { return gstrAppMode.left(1).toUpper() == u"Q"; }

bool CancelConfirmed() {
    // With gbConvertDispCur set the load has made the grid read-only and disabled OK, so there is
    // no edit to ask about.
    if (gbConvertDispCur || gstrAppMode == u"QS" || gstrAppMode == u"XS" || gstrAppMode == u"PS") return true;
    return forms::MsgBox(GetMessageText(kMsgCancel), forms::vbQuestion | forms::vbYesNo, gstrAppTitle) == forms::vbYes;
}

bool frmLiabilityLimitLayers_Form_Load_Core(frmLiabilityLimitLayers& s) {
    forms::HourglassPointer hourglass;
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    CenterForm(&s);
    forms::Grid* g = loldetl2GridOf(s);
    g->setGridStyle(forms::Grid::Spreadsheet);
    g->setMaxCols(kLayerColumns);
    // Emptied before the read, because readLayers returns without touching the grid when its read
    // fails.
    g->setMaxRows(0);
    readLayers(s);
    if (InEnquiry()) {
        g->setOperationMode(forms::Grid::OperationReadOnly);
        s.cmdCancel->hide();
        s.cmdAddLayer->hide();
        s.cmdDeleteLayer->hide();
    }
    g->setColWidth(0, g->CellTextWidth(QStringLiteral("00")));
    for (int col = 1; col <= kLayerColumns; ++col) {
        g->setTextMatrix(0, col, TranslateLabel(QString::fromLatin1(kLayout[col].heading)));
        g->setColWidth(col, g->CellTextWidth(QString(kLayout[col].characters, u'0')));
        g->setColWidthToFit(col, g->ColWidth(col));
    }
    // Hidden in work as well, until Add Layer or a key press or mouse button on the last row shows
    // it.
    s.cmdDeleteLayer->hide();
    if (InEnquiry()) SetFormControlsEditable(&s, false);
    if (gbConvertDispCur) {
        g->setOperationMode(forms::Grid::OperationReadOnly);
        s.cmdOK->setEnabled(false);
        s.cmdDeleteLayer->setEnabled(false);
        s.cmdAddLayer->setEnabled(false);
    }
    return true;
}

bool frmLiabilityLimitLayers_cmdAddLayer_Click_Core(frmLiabilityLimitLayers& s) {
    forms::Grid* g = loldetl2GridOf(s);
    // The row count is also the number of the new layer: with two rows, holding layers 0 and 1,
    // the name of layer 2 is asked for and its row is 3.
    const int last = g->MaxRows();
    // A layer number the list has no name for is no layer: no row is added for it.
    const QString name = layerName(last);
    if (name.isEmpty()) return true;
    // The primary attaches at zero. If the limit of the last row is still blank, the new row gets
    // that row's own attachment point, and leaving the limit later puts it right.
    const Currency attachment = last > 0 ? nextAttachment(s, last) : Currency();
    g->setMaxRows(last + 1);
    const int row = last + 1;
    formatRow(s, row);
    g->setTextMatrix(row, kColLayer, name);
    g->setTextMatrix(row, kColAttachment, StandardText(attachment));
    g->SetActiveCell(kColLimit, row);
    g->setFocus();
    s.cmdDeleteLayer->show();
    return true;
}

bool frmLiabilityLimitLayers_cmdDeleteLayer_Click_Core(frmLiabilityLimitLayers& s) {
    forms::Grid* g = loldetl2GridOf(s);
    // Tested here as well as for the button's visibility, so that a click removes nothing while
    // another row is active.
    if (g->MaxRows() == 0 || g->ActiveRow() != g->MaxRows()) return true;
    g->RemoveItem(g->MaxRows());
    // The removal changes the last row, so the button is judged again against the active one.
    showDeleteOnLastRow(s);
    return true;
}

bool frmLiabilityLimitLayers_sprDetails_LeaveCell_Core(frmLiabilityLimitLayers& s, int col, int row, int, int,
                                                       bool&) {
    // The other columns need no work here. The target cell and the cancel flag are ignored, so the
    // user is not held in the cell.
    if (col != kColLimit && col != kColAttachment) return true;
    forms::Grid* g = loldetl2GridOf(s);
    if (row < 1 || row > g->MaxRows()) return true;
    // "1000000" becomes "1,000,000.00"; a text that is no number stays as typed, for the layer
    // rules to refuse.
    if (const auto value = amountOf(loldetl2Cell(s, row, col))) g->setTextMatrix(row, col, StandardText(*value));
    // Only the next row follows; the rows below it follow as their own limits are left.
    if (col == kColLimit && row < g->MaxRows())
        g->setTextMatrix(row + 1, kColAttachment, StandardText(nextAttachment(s, row)));
    return true;
}

bool frmLiabilityLimitLayers_sprDetails_KeyDown_Core(frmLiabilityLimitLayers& s) {
    showDeleteOnLastRow(s);
    return true;
}

bool frmLiabilityLimitLayers_sprDetails_MouseDown_Core(frmLiabilityLimitLayers& s) {
    showDeleteOnLastRow(s);
    return true;
}

// Goes from the top row down and stops at the first broken rule. A grid without rows passes, and
// OK then just clears the stored layers.
bool frmLiabilityLimitLayers_LayerValidations_Core(frmLiabilityLimitLayers& s) {
    forms::Grid* g = loldetl2GridOf(s);
    for (int row = 1; row <= g->MaxRows(); ++row) {
        const std::optional<Currency> limit = amountOf(loldetl2Cell(s, row, kColLimit));
        if (!limit) return refuse(s, kMsgLimit, row, kColLimit);
        const std::optional<Currency> attachment = amountOf(loldetl2Cell(s, row, kColAttachment));
        if (!attachment) return refuse(s, kMsgAttachment, row, kColAttachment);
        if (row == 1 && !attachment->isZero()) return refuse(s, kMsgLimit, row, kColLimit);
        // The active cell becomes the limit above, because leaving it carries the sum down again.
        // With limits 1, 4 and 5 million the points are 0, 1 and 5 million; raising the first
        // limit to 2 million moves row 2 to 2 million, but row 3 still says 5 where 6 is due. OK
        // stops there, and leaving the limit of row 2 writes the 6.
        if (row > 1 && *attachment != nextAttachment(s, row - 1)) return refuse(s, kMsgAttachment, row - 1, kColLimit);
        const QString flag = TrimBlanks(loldetl2Cell(s, row, kColInvolvement)).toUpper();
        if (flag != u"Y" && flag != u"N") return refuse(s, kMsgInvolvement, row, kColInvolvement);
    }
    return true;
}

bool frmLiabilityLimitLayers_cmdOK_Click_Core(frmLiabilityLimitLayers& s) {
    if (InEnquiry()) {
        forms::Unload(&s);
        return true;
    }
    if (!s.LayerValidations()) return false;
    // Set only after the rules have passed, so that their messages appear under the normal
    // pointer.
    forms::HourglassPointer hourglass;
    forms::Grid* g = loldetl2GridOf(s);
    {
        // The stored layers are replaced whole or not at all; a refusal leaves the screen as it was.
        SaveTransaction unit;
        if (!unit.begun()) return false;
        // The delete has to come before the inserts, or it would take the new rows away too.
        if (!RunSaveStep(call("cl_cr_tliablayerw_prd", {wipText(), iterationText(), QStringLiteral("0"),
                                                        QStringLiteral("0")})))
            return false;
        for (int row = 1; row <= g->MaxRows(); ++row) {
            if (TrimBlanks(loldetl2Cell(s, row, kColLayer)).isEmpty()) continue;
            // The layer number written is the row less one, in step with the names given by the
            // load and Add Layer.
            const QString insert = call(
                "cl_cr_tliablayerw_pri",
                {wipText(), iterationText(), QStringLiteral("0"), QStringLiteral("0"), QString::number(row - 1),
                 amountOrZero(loldetl2Cell(s, row, kColLimit)).toShortText(),
                 amountOrZero(loldetl2Cell(s, row, kColAttachment)).toShortText(), text(loldetl2Cell(s, row, kColLeadInsurer)),
                 text(loldetl2Cell(s, row, kColPolicyRef)), text(TrimBlanks(loldetl2Cell(s, row, kColInvolvement)).toUpper()),
                 text(gstrEnsureUserID)});
            if (!RunSaveStep(insert)) {
                // Points the user at the row whose insert failed; the return skips the commit.
                g->SetActiveCell(kColLimit, row);
                return false;
            }
        }
        if (!unit.commit()) return false;
    }
    // Reached after the commit alone, so a failed save keeps the screen open with its entries.
    forms::Unload(&s);
    return true;
}

bool frmLiabilityLimitLayers_cmdCancel_Click_Core(frmLiabilityLimitLayers& s) {
    if (!CancelConfirmed()) return false;
    forms::Unload(&s);
    return true;
}

}  // namespace koru::loldetl2_cr
