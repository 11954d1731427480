/*
 * Lists WIPs with their risk status and lets the user preview the underwriting messages of one or
 * go on working on it. The load fills the grid from a stored procedure. A click stores the row,
 * its WIP number and its iteration in the screen, and the message preview and Select work from
 * what was stored. A double-click brings its own row instead. Both ways of continuing end in
 * continueWip, which sets the globals, opens the general information and closes the list.
 */
#include "policy/referrals/RiskStatus_cr.h"

#include "common/db/spcall.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "policy/referrals/frmRiskStatus.h"
#include "worksheet/grid_errors.h"

#include <functional>

namespace koru::RiskStatus_cr {

namespace {

// Text and title are separate messages: 1498 is shown under 1509, and 1506 under 1406.
constexpr qint32 kMsgNoRiskList = 1498;
constexpr qint32 kMsgNoRiskListTitle = 1509;
constexpr qint32 kMsgNoMessages = 1506;
constexpr qint32 kMsgNoMessagesTitle = 1406;
constexpr qint32 kGrey = 0xC0C0C0;
// The same for every row, not read from the list. It goes out as the first parameter of the
// message query.
const QString kRulesOffice = QStringLiteral("132001");

// Grid columns 1 to 8 with their widths in twips (0: the grid's default).
constexpr struct {
    const char* title;
    int width;
} kColumns[] = {{"WIP No.:", 1050},      {"Iteration:", 705},     {"Policy No.:", 1065}, {"Product:", 2490},
                {"Insured Name:", 1755}, {"Risk Status:", 1260}, {"Underwriter:", 1770}, {"Type:", 0}};
constexpr int kColumnCount = 8;

// Each call moves on to the next row, so call it once per row. A failed fetch ends the loop like
// the end of the rows does; otherwise a lasting failure would keep the loop running.
bool moreRows() {
    const int r = SP_NextRow();
    return r != dbclient::NO_MORE_ROWS && r != dbclient::FAIL;
}

QString cell(const frmRiskStatus& s, int row, int col) { return s.grdRiskStatus->TextMatrix(row, col).trimmed(); }

// Each column its width, and wider where a title or a text would be cut.
void fitColumns(frmRiskStatus& s) {
    // Grid columns count from 1 and the table from 0, so column 4 takes entry 3 and its 2490
    // twips. Column 8 has width 0 and is passed over.
    for (int c = 1; c <= kColumnCount; ++c)
        if (kColumns[c - 1].width > 0) s.grdRiskStatus->setColWidthToFit(c, kColumns[c - 1].width);
}

// The grid as designed: titles in row 0, no row heading, no data row.
void layOut(frmRiskStatus& s) {
    forms::Grid* g = s.grdRiskStatus;
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setMaxCols(kColumnCount);
    g->setMaxRows(0);
    g->setColWidth(0, 0);
    for (int c = 1; c <= kColumnCount; ++c) g->setTextMatrix(0, c, QString::fromLatin1(kColumns[c - 1].title));
    fitColumns(s);
}

// Comes back normally after a RuntimeError, so the caller's closing lines still run. The pointer
// is reset before the report appears. Other exception types pass through.
void runTrapped(const char* routine, const std::function<void()>& body) {
    try {
        body();
    } catch (const RuntimeError& e) {
        forms::setMousePointer(forms::vbDefault);
        ReportInternalError(QString::fromLatin1(routine), qint16(e.number()), e.description());
    }
}

}  // namespace

bool frmRiskStatus_Form_Load_Core(frmRiskStatus& s) {
    CenterForm(&s);
    try {
        TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    } catch (const RuntimeError&) {
        // No label file: the screen keeps its own captions.
    }
    forms::setMousePointer(forms::vbHourglass);
    forms::Grid* g = s.grdRiskStatus;
    layOut(s);
    g->setReDraw(false);
    runTrapped("frmRiskStatus:Form_Load", [&] {
        SP_Begin(QStringLiteral("cl_cr_GetRiskStatusWIPS"));
        // Leaves only the lambda: the column fit, the redraw and the pointer reset below still
        // happen.
        if (SP_Exec() != 1) return;
        if (SP_Results() != dbclient::SUCCEED) {
            forms::setMousePointer(forms::vbDefault);
            forms::MsgBox(GetMessageText(kMsgNoRiskList), forms::vbExclamation, GetMessageText(kMsgNoRiskListTitle));
            return;
        }
        int row = 0;
        while (moreRows()) {
            ++row;
            // The row has to exist before its cells are written. Result columns 1 to 8 go to the
            // grid columns of the same number.
            g->setMaxRows(row);
            for (int c = 1; c <= kColumnCount; ++c) g->setTextMatrix(row, c, SP_Data(qint16(c)).trimmed());
            g->setCellBackColor(row, 1, kGrey);
        }
    });
    // Fitted a second time because the widths set by layOut knew only the titles, not the texts
    // just read.
    fitColumns(s);
    g->setReDraw(true);
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool frmRiskStatus_grdRiskStatus_Click_Core(frmRiskStatus& s, int row) {
    // A click on the titles is no row.
    if (row < 1 || row > s.grdRiskStatus->MaxRows()) return true;
    s.mstrRiskOfficeCd = kRulesOffice;
    s.mlRiskRow = row;
    s.mstrRiskWipNo = cell(s, row, 1);
    s.mstrRiskWipIterNo = cell(s, row, 2);
    s.cmdSelect->setEnabled(true);
    return true;
}

bool frmRiskStatus_cmdViewMsgs_Click_Core(frmRiskStatus& s) {
    forms::setMousePointer(forms::vbHourglass);
    runTrapped("frmRiskStatus:cmdViewMsgs_Click", [&] {
        MsgListBegin(TranslateLabel(QStringLiteral("Malaysia Underwriting Rules Validation Preview")));
        // The three parameters go in order: office, WIP number, iteration. They come from the last
        // click, not from the grid's current row.
        SP_Begin(QStringLiteral("cl_cr_SelectTUWMESSG"));
        SP_AddParam(s.mstrRiskOfficeCd);
        SP_AddParam(s.mstrRiskWipNo);
        SP_AddParam(s.mstrRiskWipIterNo);
        if (SP_Exec() == 1) {
            if (SP_Results() == dbclient::SUCCEED) {
                while (moreRows()) MsgListAdd(SP_Data(5).trimmed());
            } else {
                forms::setMousePointer(forms::vbDefault);
                forms::MsgBox(GetMessageText(kMsgNoMessages), forms::vbExclamation, GetMessageText(kMsgNoMessagesTitle));
            }
        }
        forms::setMousePointer(forms::vbDefault);
        // Also reached when the query gave nothing, in which case the list opens with no message
        // added.
        MsgListShow();
    });
    forms::setMousePointer(forms::vbDefault);
    s.grdRiskStatus->setFocus();
    return true;
}

// Reads the cells of the row it is given rather than the stored WIP number, so a double-click does
// not depend on an earlier click.
bool frmRiskStatus_InitPassToContinue_Core(frmRiskStatus& s, int row) {
    gstrAppMode = QStringLiteral("NS");
    gbResumeWip = true;
    s.mstrRiskOfficeCd = kRulesOffice;
    gstrRefNo = cell(s, row, 1);
    gstrWipIterNo = cell(s, row, 2);
    return true;
}

// The WIP of the row goes on in a new general information; this list closes.
namespace {
void continueWip(frmRiskStatus& s, int row) {
    // The globals are set first so that they are in place while the general information loads. If
    // that screen does not come up or is no longer loaded, it is not shown, but this list closes
    // all the same.
    s.InitPassToContinue(row);
    QWidget* ginfo = LoadScreen(QStringLiteral("frmGInfoML"));
    if (ginfo && forms::isLoaded(ginfo)) ginfo->show();
    forms::Unload(&s);
}
}  // namespace

bool frmRiskStatus_cmdSelect_Click_Core(frmRiskStatus& s) {
    // Select goes on with the row clicked, which enabled it.
    if (s.mlRiskRow < 1 || s.mlRiskRow > s.grdRiskStatus->MaxRows()) return true;
    gfrmGInfo.set(QStringLiteral("frmGInfoML"));
    continueWip(s, s.mlRiskRow);
    return true;
}

bool frmRiskStatus_grdRiskStatus_DblClick_Core(frmRiskStatus& s, int row) {
    if (row < 1 || row > s.grdRiskStatus->MaxRows()) return true;
    continueWip(s, row);
    return true;
}

bool frmRiskStatus_cmdClose_Click_Core(frmRiskStatus& s) {
    forms::Unload(&s);
    return true;
}

}  // namespace koru::RiskStatus_cr
