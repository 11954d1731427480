/*
 * Shows the successful binds in a queue grid that is read once, at load. The load sets up the
 * grid, lays out its titles, turns the user's right into the view flag and passes the finished
 * command to BuildGrid, which clears the grid before it reads. Clicks and Ctrl keys only select a
 * row or do nothing.
 */
#include "policy/referrals/SBind_cr.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/queue_grid.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "policy/referrals/frmSBind.h"

namespace koru::SBind_cr {

namespace {

constexpr qint16 kKeyD = 68;
constexpr qint16 kKeyS = 83;
// Tested as a bit, so Ctrl held with another modifier counts too: 3 & 2 is 2.
constexpr qint16 kCtrl = 2;

// The right becomes -1 and not 1, because SBindCommand tells the two cases apart by the sign.
void refreshViewAll(frmSBind& s) { s.m_iViewAll = gbRightViewBindSuccess ? -1 : 0; }

}  // namespace

// For -1 the command ends in ",-1" and for 0 in ", 0", so both have the same length.
QString SBindCommand(qint16 viewAll) {
    // The flag keeps the place of a sign: "-1" or " 0".
    return "Exec cl_cr_sbind_prs ' ', ' ', ' ', ' ', " + SQL_FormatValue(gstrEnsureUserID, 1) + "," +
           (viewAll < 0 ? QString::number(viewAll) : " " + QString::number(viewAll));
}

bool frmSBind_Form_Load_Core(frmSBind& s) {
    TraceRoutine(QStringLiteral("frmSBind:Form_Load"), 0);
    CenterForm(&s);
    s.grdClntSrvr->setFixedCols(0);
    s.grdClntSrvr->setFixedRows(1);
    s.grdClntSrvr->setCols(kQueueGridColumns);
    try {
        TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    } catch (const RuntimeError&) {
        // No label file: the screen keeps its own captions.
    }
    s.SBindLabel();
    refreshViewAll(s);
    s.BuildGrid(SBindCommand(s.m_iViewAll));
    forms::setMousePointer(forms::vbDefault);
    TraceRoutine(QStringLiteral("frmSBind:Form_Load"), 1);
    return true;
}

bool frmSBind_cmdOK_Click_Core(frmSBind& s) {
    forms::Unload(&s);
    return true;
}

bool frmSBind_Form_QueryUnload_Core(frmSBind& s, bool& cancel, int unloadMode) {
    // The close box is OK, which unloads the screen by code.
    if (unloadMode == forms::vbFormControlMenu) {
        // Cancelling first stops the close box's own unload, and the click then closes the screen.
        // click() does nothing on a disabled button, so cmdOK has to stay enabled or the close box
        // would have no effect.
        cancel = true;
        s.cmdOK->click();
    }
    return true;
}

bool frmSBind_grdClntSrvr_click_Core(frmSBind& s) {
    forms::Grid* g = s.grdClntSrvr;
    if (g->Row() > 0) g->SetSelection(g->Row(), 0, g->Row(), g->Cols() - 1);
    return true;
}

bool frmSBind_grdClntSrvr_dblclick_Core(frmSBind&) { return true; }

bool frmSBind_grdClntSrvr_KeyDown_Core(frmSBind& s, qint16& keyCode, qint16 shift) {
    if (!(shift & kCtrl)) return true;
    if (keyCode == kKeyD) forms::RunEvent({}, [&] { return frmSBind_grdClntSrvr_dblclick_Core(s); });
    else if (keyCode == kKeyS) forms::RunEvent({}, [&] { return frmSBind_grdClntSrvr_click_Core(s); });
    return true;
}

bool frmSBind_SBindLabel_Core(frmSBind& s) {
    s.grdClntSrvr->setRow(0);
    LayOutQueueGrid(s.grdClntSrvr);
    return true;
}

bool frmSBind_BuildGrid_Core(frmSBind& s, const QString& commandText) {
    forms::Grid* g = s.grdClntSrvr;
    // Cleared before the command is looked at: an empty command or a failed read leaves the titles
    // and one blank row.
    s.ClearGrid(g);
    refreshViewAll(s);
    if (commandText.isEmpty()) return true;
    QVector<QStringList> rows;
    if (!ReadCommandRows(commandText, &rows)) return true;
    g->setUpdatesEnabled(false);
    int counter = 0;
    for (const QStringList& row : rows) {
        ++counter;
        // Row 0 holds the titles, so entry n needs n + 1 rows. Entry 1 uses the blank row that
        // ClearGrid left; entry 2 makes it 3 rows, entry 3 makes it 4.
        if (g->Rows() <= counter + 1) g->setRows(counter + 1);
        FillQueueGridRow(g, counter, row);
        g->setRow(counter);
    }
    g->setCol(kQueueGridColumns - 1);
    FitQueueGridColumns(g);
    // Pairs with the call before the loop. A return added between them would leave the grid
    // unpainted.
    g->setUpdatesEnabled(true);
    return true;
}

bool frmSBind_ClearGrid_Core(frmSBind&, forms::Grid* g) {
    // From the bottom up, since removing a row moves the later ones. With 4 rows, rows 3 and 2 go,
    // and the titles and row 1 stay.
    for (int n = g->Rows() - 1; n > 1; --n) g->RemoveItem(n);
    if (g->Rows() < 2) g->setRows(2);
    g->setRow(1);
    for (int c = 0; c < g->Cols(); ++c) g->setTextMatrix(1, c, QString());
    return true;
}

}  // namespace koru::SBind_cr
