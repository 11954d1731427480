#include "sections/schedules/frmRiskSched1_cr.h"

#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/services/ratinginval.h"
#include "common/text/messages.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/editgrid.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "sections/schedules/frmRiskSched1.h"
#include "sections/schedules/risk_schedule.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QScopedValueRollback>

namespace koru::frmRiskSched1_cr {

namespace {

constexpr qint32 kMsgMarkedForDeletion = 568;
constexpr qint32 kMsgLeaveUnsaved = 1752;
constexpr qint16 kFrmRiskSched1KeyEnter = 13;
constexpr qint16 kKeyEsc = 27;
constexpr qint16 kKeyDelete = 46;

forms::Grid* frmRiskSched1GridOf(const frmRiskSched1& s) { return s.grdRskSched; }
QString frmRiskSched1Cell(const frmRiskSched1& s, int row, int col) { return frmRiskSched1GridOf(s)->TextMatrix(row, col); }
QString statusOf(const frmRiskSched1& s, int row) { return frmRiskSched1Cell(s, row, kSchedStatus).trimmed().toUpper(); }

// The row heading carries the mark in place of its number.
void markDeleted(frmRiskSched1& s, int row) {
    frmRiskSched1GridOf(s)->setTextMatrix(row, 0, QString());
    SetRowHeadingPicture(frmRiskSched1GridOf(s), row, s.imgDelFlag->pixmap());
}

void numberRows(frmRiskSched1& s) {
    forms::Grid* g = frmRiskSched1GridOf(s);
    for (int row = 1; row < g->Rows(); ++row) g->setTextMatrix(row, 0, u' ' + QString::number(row));
}

void frmRiskSched1HideEntryButtons(frmRiskSched1& s) {
    s.cmdX->setVisible(false);
    s.cmdY->setVisible(false);
}

void restoreCell(frmRiskSched1& s) {
    forms::Grid* g = frmRiskSched1GridOf(s);
    const QScopedValueRollback<bool> placing(s.mPlacingCell, true);
    g->setRow(s.mCurrentRow);
    g->setCol(s.mCurrentCol);
}

}  // namespace

bool frmRiskSched1_Form_Load_Core(frmRiskSched1& s) {
    WriteTraceLine(s.windowTitle());
    CenterForm(&s);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    s.imgDelFlag->setPixmap(DeletionMarkPicture(14));
    s.DisplayGridLabels();
    s.mLastItemNo = QStringLiteral("0");
    s.InitGrid();
    forms::Grid* g = frmRiskSched1GridOf(s);
    s.mLoadFailed = !LoadRiskScheduleGrid(g);
    numberRows(s);
    for (int row = 1; row < g->Rows(); ++row) {
        if (statusOf(s, row) == u"E") markDeleted(s, row);
        else if (statusOf(s, row) == u"D") g->setTextMatrix(row, 0, QStringLiteral("***"));
        if (!frmRiskSched1Cell(s, row, kSchedItemNo).trimmed().isEmpty()) s.mLastItemNo = frmRiskSched1Cell(s, row, kSchedItemNo).trimmed();
    }
    s.txtGridEntry->clear();
    s.txtGridEntry->setEnabled(false);
    if (RiskDetailViewOnly()) {
        SetFormReadOnly(&s);
        for (QWidget* w : std::initializer_list<QWidget*>{s.cmdCancel, s.cmdOK, s.cmdDesc, g}) w->setEnabled(true);
    }
    // An empty grid that is not the stored schedule must never replace it.
    if (gbConvertDispCur || s.mLoadFailed) s.cmdOK->setEnabled(false);
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool frmRiskSched1_DisplayGridLabels_Core(frmRiskSched1& s) {
    forms::Grid* g = frmRiskSched1GridOf(s);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setCols(kGridColumns);
    g->setRows(kItemRows + 1);
    // The item number and status are hidden by their widths (one twip each).
    const int widths[kGridColumns] = {350, 1605, 1200, 1200, 1, 1};
    for (int col = 0; col < kGridColumns; ++col) g->setColWidth(col, widths[col]);
    g->setTextMatrix(0, kSchedItem, TranslateLabel(QStringLiteral("Item")));
    g->setTextMatrix(0, kSchedValue, TranslateLabel(QStringLiteral("Value")));
    g->setTextMatrix(0, kSchedDeductible, TranslateLabel(QStringLiteral("Deductible")));
    for (int col : {kSchedValue, kSchedDeductible}) g->setCellHAlign(-1, col, forms::Grid::HAlignRight);
    numberRows(s);
    return true;
}

bool frmRiskSched1_InitGrid_Core(frmRiskSched1& s) {
    s.m_Controls = {nullptr, frmRiskSched1GridOf(s), s.txtGridEntry, s.cmdX, s.cmdY};
    s.m_GridState = EditGridState{};
    s.m_GridState.InsertAllowed = -1;
    s.m_GridState.DeleteAllowed = -1;
    s.m_GridState.MoveMode = 0;
    s.m_Columns.clear();
    const struct {
        qint16 kind, type, length;
        const char *editFormat, *cellFormat;
    } columns[kGridColumns] = {{kEditNotInPlace, kDataNumber, 3, "", ""},
                               {kEditInTextBox, kDataText, 60, "", ""},
                               {kEditInTextBox, kDataNumber, 18, "0.00", "##,##0.00"},
                               {kEditInTextBox, kDataNumber, 18, "0.00", "##,##0.00"},
                               {kEditNotInPlace, kDataText, 1, "", ""},
                               {kEditNotInPlace, kDataText, 1, "", ""}};
    for (qint16 c = 0; c < kGridColumns; ++c)
        EditGridDefineColumn(s.m_Columns, c, columns[c].kind, columns[c].type, columns[c].length,
                             QString::fromLatin1(columns[c].editFormat), QString::fromLatin1(columns[c].cellFormat), 0);
    EditGridInitEditors(s.m_Controls, s.m_GridState, s.m_Columns);
    return true;
}

bool frmRiskSched1_RemEmptyRow_Core(frmRiskSched1& s) {
    forms::Grid* g = frmRiskSched1GridOf(s);
    if (!g->Text().trimmed().isEmpty()) return true;
    int target = 1;
    for (int row = qMin<int>(s.mCurrentRow, g->Rows() - 1); row >= 1; --row) {
        int filled = 0;
        for (int col = kSchedItem; col <= kSchedDeductible; ++col)
            if (!frmRiskSched1Cell(s, row, col).trimmed().isEmpty()) ++filled;
        if (filled == 0) continue;
        target = filled == 3 ? qMin(row + 1, g->Rows() - 1) : row;
        break;
    }
    const QScopedValueRollback<bool> placing(s.mPlacingCell, true);
    g->setRow(target);
    g->setCol(qMax<int>(s.mCurrentCol, kSchedItem));
    s.mCurrentRow = qint16(target);
    return true;
}

bool frmRiskSched1_cmdOK_Click_Core(frmRiskSched1& s) {
    if (RiskDetailViewOnly()) {
        forms::Unload(&s);
        return true;
    }
    if (s.mLoadFailed) return false;
    forms::HourglassPointer hourglass;
    forms::Grid* g = frmRiskSched1GridOf(s);
    if (ValidateRiskScheduleGrid(g)) {
        ShowValidationList();
        s.cmdOK->setFocus();
        return false;
    }
    if (!SaveRiskScheduleGrid(g)) return false;
    // Only a schedule that was kept makes the row to be rated again.
    GridMarkRowDirty(gGridRow.Row);
    GridMarkRiskChanged(gGridRow.Row);
    s.cmdCancel->setEnabled(false);
    s.cmdOK->setEnabled(false);
    InvalidateRatingResults();
    forms::Unload(&s);
    return true;
}

bool frmRiskSched1_cmdCancel_Click_Core(frmRiskSched1& s) {
    if (gstrAppMode != u"QS" && gstrAppMode != u"XS" &&
        forms::MsgBox(GetMessageText(kMsgLeaveUnsaved), forms::vbYesNo | forms::vbQuestion) == forms::vbNo)
        return true;
    forms::Unload(&s);
    return true;
}

bool frmRiskSched1_cmdDesc_Click_Core(frmRiskSched1&) {
    QWidget* description = nullptr;
    {
        forms::HourglassPointer hourglass;
        description = LoadScreen(QStringLiteral("frmRiskSched3"));
    }
    if (description) forms::ShowModal(description);
    return true;
}

bool frmRiskSched1_cmdX_Click_Core(frmRiskSched1& s) {
    EditGridCancelEdit(s.m_Controls, s.m_GridState, s.m_Columns);
    frmRiskSched1HideEntryButtons(s);
    frmRiskSched1GridOf(s)->setFocus();
    return true;
}

bool frmRiskSched1_cmdY_Click_Core(frmRiskSched1& s) {
    qint16 key = kFrmRiskSched1KeyEnter;
    return frmRiskSched1_txtGridEntry_KeyPress_Core(s, key);
}

bool frmRiskSched1_grdRskSched_Click_Core(frmRiskSched1& s) {
    if (RiskDetailViewOnly()) return true;
    if (frmRiskSched1GridOf(s)->Row() != 1) s.RemEmptyRow();
    EditGridClick(s.m_Controls, s.m_GridState, s.m_Columns);
    return true;
}

bool frmRiskSched1_grdRskSched_KeyDown_Core(frmRiskSched1& s, qint16& keyCode, qint16) {
    if (RiskDetailViewOnly()) return true;
    forms::Grid* g = frmRiskSched1GridOf(s);
    s.mCurrentCol = qint16(g->Col());
    s.mCurrentRow = qint16(g->Row());
    const int row = s.mCurrentRow;
    if (keyCode != kKeyDelete || row < 1 || frmRiskSched1Cell(s, row, kSchedItem).trimmed().isEmpty()) return true;
    const QString status = statusOf(s, row);
    // A changed stored item is a stored item all the same: marked, it is deleted.
    if (status == u"Y" || status == u"C") {
        markDeleted(s, row);
        g->setTextMatrix(row, kSchedStatus, QStringLiteral("E"));
    } else if (status == u"N") {
        g->setTextMatrix(row, 0, QStringLiteral("***"));
        g->setTextMatrix(row, kSchedStatus, QStringLiteral("D"));
    }
    keyCode = 0;
    return true;
}

bool frmRiskSched1_grdRskSched_KeyPress_Core(frmRiskSched1& s, qint16& keyAscii) {
    if (RiskDetailViewOnly()) return true;
    EditGridKeyPress(s.m_Controls, s.m_GridState, s.m_Columns, keyAscii);
    return true;
}

bool frmRiskSched1_grdRskSched_SelChange_Core(frmRiskSched1& s) {
    if (RiskDetailViewOnly() || s.mPlacingCell) return true;
    forms::Grid* g = frmRiskSched1GridOf(s);
    s.mCurrentCol = qint16(g->Col());
    s.mCurrentRow = qint16(g->Row());
    s.RemEmptyRow();
    EditGridSelChange(s.m_Controls, s.m_GridState, s.m_Columns);
    // X puts back what the cell held when the edit began, also one begun with the mouse.
    forms::setTag(s.txtGridEntry, g->Text());
    return true;
}

bool frmRiskSched1_txtGridEntry_GotFocus_Core(frmRiskSched1& s) {
    s.txtGridEntry->setMaxLength(s.mCurrentCol == kSchedItem ? 60 : 8);
    s.cmdX->setVisible(true);
    s.cmdY->setVisible(true);
    return true;
}

bool frmRiskSched1_txtGridEntry_KeyPress_Core(frmRiskSched1& s, qint16& keyAscii) {
    forms::Grid* g = frmRiskSched1GridOf(s);
    if (statusOf(s, s.mCurrentRow) == u"E") {
        keyAscii = 0;
        forms::MsgBox(GetMessageText(kMsgMarkedForDeletion), forms::vbOKOnly);
        s.txtGridEntry->setVisible(false);
        frmRiskSched1HideEntryButtons(s);
        return true;
    }
    const qint16 key = keyAscii;
    if (key != kFrmRiskSched1KeyEnter && key != kKeyEsc) return true;
    restoreCell(s);
    const bool stored = EditGridEditorKeyPress(s.m_Controls, s.m_GridState, s.m_Columns, keyAscii);
    if (key != kFrmRiskSched1KeyEnter || !stored) return true;
    restoreCell(s);
    const int row = s.mCurrentRow;
    if (s.mCurrentCol == kSchedItem && !frmRiskSched1Cell(s, row, kSchedItem).trimmed().isEmpty() &&
        frmRiskSched1Cell(s, row, kSchedItemNo).trimmed().isEmpty()) {
        s.mLastItemNo = QString::number(s.mLastItemNo.toLongLong() + 1);
        g->setTextMatrix(row, kSchedItemNo, s.mLastItemNo);
    }
    const QString status = statusOf(s, row);
    if (status.isEmpty()) g->setTextMatrix(row, kSchedStatus, QStringLiteral("N"));
    else if (status == u"Y") g->setTextMatrix(row, kSchedStatus, QStringLiteral("C"));
    restoreCell(s);
    return true;
}

}  // namespace koru::frmRiskSched1_cr
