/*
 * Runs a grid form on which the transit lines of one worksheet risk are read, edited and saved.
 * Loading sets up the grid, fills it from the worksheet or enquiry read, then fetches each line's
 * description by its text id. The ids found at load stay in mStoredTextIds, and the save compares
 * them with the ids still in the grid to tell which lines were removed. Grid and entry box events
 * go to the shared EditGrid functions, which work on m_Controls, Gridfloat and m_Columns, so the
 * grid setup must run before them. The save reports through mSaveFailed, which decides whether OK
 * closes the form.
 */
#include "sections/schedules/FrmFloatRiskDetail_Cr.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/editgrid.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "sections/schedules/frmFloatRiskDetail.h"
#include "sections/schedules/risk_schedule.h"
#include "worksheet/grid_errors.h"
#include "worksheet/gridrow.h"

#include <QScopedValueRollback>

#include <cmath>

namespace koru::FrmFloatRiskDetail_Cr {

namespace {

constexpr qint32 kMsgRowAboveFirst = 577;
constexpr qint32 kMsgDescriptionRequired = 678;
constexpr qint32 kMsgDetailRequired = 679;
constexpr qint16 kKeyEnter = 13;
constexpr qint16 kKeyD = 68;
constexpr qint16 kKeyS = 83;
// Compared for equality with the whole shift state, so Ctrl together with Shift (3) does not
// match.
constexpr qint16 kShiftCtrl = 2;

forms::Grid* gridOf(const frmFloatRiskDetail& s) { return s.grdFloat; }
QString cell(const frmFloatRiskDetail& s, int row, int col) { return gridOf(s)->TextMatrix(row, col); }

// A text id cell as a whole number; 0 for an empty one.
qint64 textIdOf(const QString& cellText) {
    // Text id 0 stands for a line not stored yet: the save writes such a line with action N, and
    // fillLines does not record it as stored.
    const QString t = cellText.trimmed();
    return t.isEmpty() ? 0 : qint64(std::llround(ValText(t)));
}

// The rows of lines: from row 1 to the last before the first with an empty column 1.
int lastLine(const frmFloatRiskDetail& s) {
    // With rows 1 and 2 filled, row 3 blank and row 4 filled, the scan stops at 3 and the result
    // is 2, so row 4 is not counted. A blank row 1 gives 0, and loops from 1 to the result then do
    // nothing.
    int row = 1;
    while (row < gridOf(s)->Rows() && !cell(s, row, kFloatText).trimmed().isEmpty()) ++row;
    return row - 1;
}

void hideEntryButtons(frmFloatRiskDetail& s) {
    s.cmdX->setVisible(false);
    s.cmdY->setVisible(false);
}

// Fills the grid with the lines a transit read gives; more than the grid holds grow it.
void fillLines(frmFloatRiskDetail& s, const QVector<QStringList>& rows) {
    forms::Grid* g = gridOf(s);
    // Row 0 is the heading, so n lines need n + 1 rows. A grid of 11 rows takes 10 lines; with 11
    // lines the test 11 <= 11 holds and it grows to 12.
    if (g->Rows() <= rows.size()) g->setRows(int(rows.size()) + 1);
    int row = 1;
    for (const QStringList& r : rows) {
        // value() gives an empty string for a column the read did not return, so a short row
        // leaves blank cells instead of failing.
        g->setTextMatrix(row, kFloatText, r.value(0).trimmed());
        g->setTextMatrix(row, kFloatTextId, r.value(1).trimmed());
        g->setTextMatrix(row, kFloatDetail, r.value(2).trimmed());
        // Remembered as the stored state; an id listed here that is gone from the grid at save
        // time becomes a delete.
        if (const qint64 id = textIdOf(r.value(1)); id > 0) s.mStoredTextIds << id;
        ++row;
    }
}

}  // namespace

// Builds the write for one line: action N adds, C changes, D removes. For D the row is ignored,
// its cells go out empty and the id comes from removedTextId, since the line is no longer in the
// grid. The arguments are positional, so their order must stay that of the procedure.
QString TransitUpdateCommand(const frmFloatRiskDetail& s, int row, const QString& action, qint64 removedTextId) {
    const bool removed = action == u"D";
    const auto at = [&](int col) { return removed ? QString() : cell(s, row, col); };
    const qint64 id = removed ? removedTextId : textIdOf(cell(s, row, kFloatTextId));
    return "exec cl_cr_tptrnsitw_pru " +
           QStringList{SqlText(gstrRefNo),
                       SqlText(gstrWipIterNo),
                       SqlText(gstrPolicyIssOffCd),
                       SqlText(gstrPolicyNo),
                       SqlNumber(QString::number(glCertNo)),
                       SqlText(gstrRenewalCertNo),
                       SqlNumber(QString::number(glEndorNo)),
                       SqlNumber(at(0)),
                       QString::number(id),
                       SqlText(at(kFloatText)),
                       SqlText(at(kFloatDetail)),
                       SqlNumber(s.mLocation),
                       SqlNumber(s.mSection),
                       SqlNumber(s.mRisk),
                       SqlText(action),
                       SqlText(gstrEnsureUserID),
                       SqlText(gstrSrcSysID),
                       SqlText(gstrAppMode),
                       SqlText(QStringLiteral("C")),
                       SqlText(gstrRefGroupCd),
                       SqlNumber(QStringLiteral("1")),
                       SqlText(at(kFloatDescription)),
                       SqlText(QString())}
               .join(QStringLiteral(", "));
}

bool FrmFloatRiskDetail_Form_Load_Core(frmFloatRiskDetail& s) {
    try {
        WriteTraceLine(s.windowTitle());
        CenterForm(&s);
        s.txtEntry->setVisible(false);
        hideEntryButtons(s);
        // The grid needs its rows and columns before a read fills it, and SelectText needs the ids
        // that read puts there, so these steps keep this order.
        s.FrmFloatRiskDetail_InitGrid();
        TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
        // The transit rows are keyed by the worksheet row's object numbers, as its delete takes them.
        s.mSection = QString::number(gGridRow.SectNo);
        s.mRisk = QString::number(gGridRow.RiskNo);
        s.mLocation = QString::number(gGridRow.LocNo);
        if (RiskDetailInEnquiry()) s.FrmFloatRiskDetail_Get_FloatEnq();
        else s.FrmFloatRiskDetail_Get_FloatDtls();
        s.FrmFloatRiskDetail_SelectText();
        if (RiskDetailViewOnly()) {
            // The whole form is locked first and the two buttons are then enabled again, so that a
            // view-only form can still be closed.
            SetFormReadOnly(&s);
            s.cmdOK->setEnabled(true);
            s.cmdCancel->setEnabled(true);
        }
        // Stands after the view-only step so that it also overrides the OK button enabled there.
        if (gbConvertDispCur) s.cmdOK->setEnabled(false);
    } catch (const RuntimeError& e) {
        // The error is reported and the load still returns true, with the form left as far as it
        // was filled.
        ReportInternalError(QStringLiteral("FrmFloatRiskDetail_Form_Load_Core"), qint16(e.number()), e.description());
    }
    return true;
}

bool FrmFloatRiskDetail_InitGrid_Core(frmFloatRiskDetail& s) {
    forms::Grid* g = gridOf(s);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setCols(kFloatColumns);
    g->setRows(kFloatLines + 1);
    // One entry per column here and in the two arrays below; a new column needs a value in each,
    // or it gets 0.
    const int widths[kFloatColumns] = {400, 2700, 2700, 2700, 1, 1};
    for (int col = 0; col < kFloatColumns; ++col) g->setColWidth(col, widths[col]);
    // The EditGrid functions take the controls by position, with index 0 left empty, so the order
    // matters.
    s.m_Controls = {nullptr, g, s.txtEntry, s.cmdX, s.cmdY};
    s.Gridfloat = EditGridState{};
    s.Gridfloat.InsertAllowed = -1;
    s.Gridfloat.DeleteAllowed = -1;
    s.Gridfloat.MoveMode = 0;
    s.m_Columns.clear();
    const qint16 kinds[kFloatColumns] = {kEditNotInPlace, kEditInTextBox, kEditInTextBox,
                                         kEditInTextBox,  kEditNotInPlace, kEditNotInPlace};
    // The 45 of the text columns is repeated as the entry box's maximum length in the grid click;
    // change both together.
    const qint16 lengths[kFloatColumns] = {6, 45, 45, 45, 10, 10};
    for (qint16 c = 0; c < kFloatColumns; ++c)
        EditGridDefineColumn(s.m_Columns, c, kinds[c], kDataText, lengths[c], QString(), QString(), 0);
    EditGridInitEditors(s.m_Controls, s.Gridfloat, s.m_Columns);
    return true;
}

bool FrmFloatRiskDetail_Get_FloatDtls_Core(frmFloatRiskDetail& s) {
    QVector<QStringList> rows;
    // Section, risk and location go in this order here, while the update command takes location
    // first.
    if (ReadCommandRows("exec cl_cr_tptrnsitw_prs " + QStringList{SqlText(gstrRefNo), SqlText(gstrWipIterNo),
                                                                  SqlNumber(s.mSection), SqlNumber(s.mRisk),
                                                                  SqlNumber(s.mLocation)}
                                                          .join(QStringLiteral(", ")),
                        &rows))
        fillLines(s, rows);
    else forms::setMousePointer(forms::vbDefault);
    return true;
}

bool FrmFloatRiskDetail_Get_FloatEnq_Core(frmFloatRiskDetail& s) {
    QVector<QStringList> rows;
    // Enquiry reads by policy, certificate and endorsement instead of by reference and iteration
    // number.
    if (ReadCommandRows("exec cl_cr_tptrnsitw_enq_prs " +
                            QStringList{SqlText(gstrPolicyIssOffCd), SqlText(gstrPolicyNo), SqlText(QString::number(glCertNo)),
                                        SqlText(gstrRenewalCertNo), SqlText(QString::number(glEndorNo)), SqlNumber(s.mSection),
                                        SqlNumber(s.mRisk)}
                                .join(QStringLiteral(", ")),
                        &rows))
        fillLines(s, rows);
    else forms::setMousePointer(forms::vbDefault);
    return true;
}

bool FrmFloatRiskDetail_SelectText_Core(frmFloatRiskDetail& s) {
    forms::Grid* g = gridOf(s);
    // One read per line. Should a read return several rows, the last one's values stay in the
    // cells.
    for (int row = 1; row <= lastLine(s); ++row) {
        s.mTextId = qint32(textIdOf(cell(s, row, kFloatTextId)));
        QVector<QStringList> rows;
        if (!ReadCommandRows("exec cl_cr_select_ttext " +
                                 QStringList{SqlText(QStringLiteral("C")), SqlText(gstrPolicyIssOffCd), SqlText(gstrRefGroupCd),
                                             SqlNumber(QString::number(s.mTextId)), SqlNumber(QStringLiteral("1"))}
                                     .join(QStringLiteral(", ")),
                             &rows)) {
            forms::setMousePointer(forms::vbDefault);
            // A failed read does not stop the other lines. This line's description stays blank,
            // and the save refuses it until one is entered.
            continue;
        }
        for (const QStringList& r : rows) {
            g->setTextMatrix(row, kFloatTextLine, r.value(1).trimmed());
            g->setTextMatrix(row, kFloatDescription, r.value(4).trimmed());
        }
    }
    return true;
}

bool FrmFloatRiskDetail_InsertRec_Core(frmFloatRiskDetail& s) {
    // Cleared first, because OK judges this run by the flag and an earlier refusal would otherwise
    // keep the form open.
    s.mSaveFailed = 0;
    const int last = lastLine(s);
    // Every line is checked before any is written.
    ClearValidationList();
    bool refused = false;
    for (int row = 1; row <= last; ++row) {
        if (cell(s, row, kFloatDescription).trimmed().isEmpty()) {
            AddValidationMessage(GetMessageText(kMsgDescriptionRequired));
            refused = true;
        }
        if (cell(s, row, kFloatDetail).trimmed().isEmpty()) {
            AddValidationMessage(GetMessageText(kMsgDetailRequired));
            refused = true;
        }
    }
    if (refused) {
        ShowValidationList();
        s.mSaveFailed = 1;
        // The return value is true for a refused save too; callers must look at mSaveFailed.
        return true;
    }
    QList<qint64> kept;
    forms::Grid* g = gridOf(s);
    // Goes through all rows, not just to the last line, so a stored line below a blank row counts
    // as kept and is not deleted.
    for (int row = 1; row < g->Rows(); ++row)
        if (const qint64 id = textIdOf(cell(s, row, kFloatTextId)); id > 0) kept << id;
    QStringList commands;
    // Deletes come first, then the lines in grid order. With 11, 12 and 13 stored and the grid
    // holding 11, 13 and a line without id, the commands are D 12, C 11, C 13 and N.
    for (qint64 id : s.mStoredTextIds)
        if (!kept.contains(id)) commands << TransitUpdateCommand(s, 0, QStringLiteral("D"), id);
    for (int row = 1; row <= last; ++row)
        commands << TransitUpdateCommand(s, row,
                                         textIdOf(cell(s, row, kFloatTextId)) > 0 ? QStringLiteral("C")
                                                                                 : QStringLiteral("N"));
    // With no lines and nothing removed, no transaction is opened and the save counts as done.
    if (commands.isEmpty()) return true;
    forms::HourglassPointer hourglass;
    // The lines of one OK are kept together, or none of them.
    SaveTransaction unit;
    bool saved = unit.begun();
    // Stops at the first failing step, so commit is not reached; if the transaction did not begin,
    // no command runs.
    for (int i = 0; saved && i < commands.size(); ++i) saved = RunSaveStep(commands[i]);
    if (saved) saved = unit.commit();
    if (!saved) s.mSaveFailed = 1;
    return true;
}

bool FrmFloatRiskDetail_cmdOK_Click_Core(frmFloatRiskDetail& s) {
    if (RiskDetailViewOnly()) {
        forms::Unload(&s);
        return true;
    }
    s.FrmFloatRiskDetail_InsertRec();
    // The form stays open with its grid contents, so the user can correct the lines and press OK
    // again.
    if (s.mSaveFailed) return false;
    forms::Unload(&s);
    return true;
}

bool FrmFloatRiskDetail_cmdCancel_Click_Core(frmFloatRiskDetail& s) {
    forms::Unload(&s);
    return true;
}

bool FrmFloatRiskDetail_cmdX_Click_Core(frmFloatRiskDetail& s) {
    gridOf(s)->setFocus();
    hideEntryButtons(s);
    // The tag holds the cell's text from before the edit. It is taken before the entry is cleared
    // and the selection step runs, and put back for the cancel that follows.
    const QString kept = forms::Tag(s.txtEntry);
    s.txtEntry->clear();
    EditGridSelChange(s.m_Controls, s.Gridfloat, s.m_Columns);
    forms::setTag(s.txtEntry, kept);
    EditGridCancelEdit(s.m_Controls, s.Gridfloat, s.m_Columns);
    return true;
}

bool FrmFloatRiskDetail_cmdY_Click_Core(frmFloatRiskDetail& s) {
    // Accepts the entry exactly as Enter in the box would. The key is a variable because the
    // handler takes it by reference and may change it.
    qint16 key = kKeyEnter;
    FrmFloatRiskDetail_txtEntry_KeyPress_Core(s, key);
    hideEntryButtons(s);
    return true;
}

bool FrmFloatRiskDetail_grdFloat_Click_Core(frmFloatRiskDetail& s) {
    if (RiskDetailViewOnly()) return true;
    forms::Grid* g = gridOf(s);
    // Noted before the editor takes the focus, so that the selection can be set back to the
    // clicked cell afterwards.
    const int row = g->Row(), col = g->Col();
    if (col >= kFloatText && col <= kFloatDetail) {
        s.txtEntry->setMaxLength(45);
        s.txtEntry->setVisible(true);
        s.txtEntry->setEnabled(true);
        s.txtEntry->setText(g->Text());
        forms::setTag(s.txtEntry, g->Text());
        s.txtEntry->setFocus();
    }
    // A line follows the one above it; the first line has none above.
    if (row > 1 && cell(s, row - 1, col).trimmed().isEmpty()) {
        // The test looks at the same column one row up: a click in row 4, column 2 is refused when
        // row 3, column 2 is blank. The editor was already shown above, so it is withdrawn here.
        s.txtEntry->setVisible(false);
        s.txtEntry->setEnabled(false);
        forms::MsgBox(GetMessageText(kMsgRowAboveFirst), forms::vbCritical, gstrAppTitle);
        g->setRow(row);
        g->setCol(col);
        return true;
    }
    g->setRow(row);
    g->setCol(col);
    EditGridClick(s.m_Controls, s.Gridfloat, s.m_Columns);
    return true;
}

bool FrmFloatRiskDetail_grdFloat_KeyDown_Core(frmFloatRiskDetail& s, qint16& keyCode, qint16 shift) {
    if (RiskDetailViewOnly()) return true;
    // Copied because EditGridKeyDown receives keyCode by reference; the Ctrl+D and Ctrl+S test
    // below needs the key as pressed.
    const qint16 key = keyCode;
    if (gridOf(s)->Col() != 0) EditGridKeyDown(s.m_Controls, s.Gridfloat, s.m_Columns, keyCode);
    // After either key the current cell is treated as if clicked, with the same check of the row
    // above.
    if (shift == kShiftCtrl && (key == kKeyD || key == kKeyS)) FrmFloatRiskDetail_grdFloat_Click_Core(s);
    return true;
}

bool FrmFloatRiskDetail_grdFloat_SelChange_Core(frmFloatRiskDetail& s) {
    EditGridSelChange(s.m_Controls, s.Gridfloat, s.m_Columns);
    // X puts back what the cell held when the edit began, also one begun with the mouse.
    forms::setTag(s.txtEntry, gridOf(s)->Text());
    return true;
}

bool FrmFloatRiskDetail_txtEntry_Change_Core(frmFloatRiskDetail& s) {
    // Runs on a change of the entry text, which is why accepting an entry hides the buttons after
    // the key is handled, not before.
    s.cmdX->setVisible(true);
    s.cmdY->setVisible(true);
    return true;
}

bool FrmFloatRiskDetail_txtEntry_KeyPress_Core(frmFloatRiskDetail& s, qint16& keyAscii) {
    if (RiskDetailViewOnly()) {
        // Zero discards the key, so nothing is typed on a view-only form.
        keyAscii = 0;
        return true;
    }
    EditGridEditorKeyPress(s.m_Controls, s.Gridfloat, s.m_Columns, keyAscii);
    return true;
}

}  // namespace koru::FrmFloatRiskDetail_Cr
