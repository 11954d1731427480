/*
 * Lists the policies of the client whose name and code were left in the shared gstrPolicyView
 * variables. Loading sets up the headings, runs the query and fetches the first row to see whether
 * there is one. The grid filler then starts from that already fetched row, so it must be called
 * only after a successful fetch. Clicks and Ctrl keys work on the filled grid.
 */
#include "clients/POLVIEW_cr.h"

#include "clients/frmPolicyView.h"
#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"

namespace koru::POLVIEW_cr {

namespace {

// Ties a grid column to its heading, width and result column, so that headings, widths and rows
// all follow one table.
struct PolicyColumn {
    const char* heading;  // none: no heading
    int twips;            // 0: the grid's default width
    qint16 resultColumn;
};

// Grid columns 0 to 4 show result columns 1 to 5; the last, without a heading, takes result column
// 13.
constexpr PolicyColumn kClientPolicies[] = {
    {"Policy No.", 1200, 1},   {"Certificate No.", 1200, 2}, {"Dun & Bradstreet No.", 1600, 3},
    {"Product Code", 1300, 4}, {"Product Name", 1300, 5},    {nullptr, 0, 13},
};

// The Ctrl bit in the shift mask of a key event.
constexpr int kCtrl = 2;

}  // namespace

bool frmPolicyView_Form_Load_Core(frmPolicyView& s) {
    WriteTraceLine(s.windowTitle());
    CenterForm(&s);
    forms::setMousePointer(forms::vbHourglass);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    s.txtName->setText(gstrPolicyViewName);
    s.txtCode->setText(gstrPolicyViewCode);
    s.txtName->setEnabled(false);
    s.txtCode->setEnabled(false);
    s.lblName->setText(TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn, QStringLiteral("Insured Last Name"), 0));
    s.DisplayGridLabels(giPolicyViewType);
    const QString command = QStringLiteral("Execute cl_cr_clientpolicyDB_prs ") + SQL_FormatValue(gstrPolicyViewCode, 1);
    if (SQL_Select(giDBConn, command) == dbclient::SUCCEED) {
        // This fetch already holds the first policy. Fetching again before Load_Grid would lose
        // it.
        if (SqlNextRow(giDBConn) == dbclient::NO_MORE_ROWS) {
            // Takes away the blank row below the headings when there are no policies.
            s.grdPolicies->setRows(1);
            forms::MsgBox(GetMessageText(134) + u' ' + TrimBlanks(gstrPolicyViewName), forms::vbCritical, gstrAppTitle);
        } else {
            s.Load_Grid(giPolicyViewType);
        }
        SQL_FlushResults(giDBConn);
    }
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool frmPolicyView_DisplayGridLabels_Core(frmPolicyView& s, qint16 iGridType) {
    // Only type 1 has a layout; other types leave the grid as it is.
    if (iGridType != 1) return true;
    forms::Grid* g = s.grdPolicies;
    g->setFixedCols(0);
    g->setCols(int(std::size(kClientPolicies)));
    g->setRows(2);
    g->setFixedRows(1);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int c = 0; c < int(std::size(kClientPolicies)); ++c) {
        const PolicyColumn& col = kClientPolicies[c];
        g->setTextMatrix(0, c,
                         col.heading ? TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn,
                                                      QString::fromLatin1(col.heading), 0)
                                     : QString());
        if (col.twips > 0) g->setColWidthToFit(c, col.twips);
    }
    return true;
}

bool frmPolicyView_Load_Grid_Core(frmPolicyView& s, qint16 iGridType) {
    if (iGridType != 1) return true;
    forms::Grid* g = s.grdPolicies;
    // Writes the current row before fetching the next. With two policies, the first fills the
    // existing row 1, the second finds i equal to the two rows and adds a third, and the next
    // fetch ends the loop.
    for (int i = 1;; ++i) {
        if (i == g->Rows()) g->setRows(i + 1);
        for (int c = 0; c < int(std::size(kClientPolicies)); ++c)
            g->setTextMatrix(i, c, SqlData(giDBConn, kClientPolicies[c].resultColumn));
        if (SqlNextRow(giDBConn) == dbclient::NO_MORE_ROWS) break;
    }
    // Wide enough for what the rows hold: a policy number is never cut.
    for (int c = 0; c < int(std::size(kClientPolicies)); ++c)
        if (kClientPolicies[c].twips > 0) g->setColWidthToFit(c, kClientPolicies[c].twips);
    return true;
}

bool frmPolicyView_grdPolicies_Click_Core(frmPolicyView& s) {
    forms::Grid* g = s.grdPolicies;
    const int row = g->SelStartRow();
    // Clicks on the heading, or with no data row selected, change nothing.
    if (row < g->FixedRows()) return true;
    // Narrows a selection of several rows to its first, across all columns.
    g->SetSelection(row, 0, row, g->Cols() - 1);
    return true;
}

bool frmPolicyView_grdPolicies_DblClick_Core(frmPolicyView&) { return true; }

bool frmPolicyView_grdPolicies_KeyDown_Core(frmPolicyView& s, qint16& keyCode, qint16 shift) {
    // Tests the bit alone, so Ctrl with Shift (3) passes as well.
    if (!(shift & kCtrl)) return true;
    // Ctrl+S acts as a click and Ctrl+D as a double click, which does nothing here.
    if (keyCode == 83)
        forms::RunEvent({}, [&s] { return frmPolicyView_grdPolicies_Click_Core(s); });
    else if (keyCode == 68)
        forms::RunEvent({}, [&s] { return frmPolicyView_grdPolicies_DblClick_Core(s); });
    return true;
}

bool frmPolicyView_cmdCancel_Click_Core(frmPolicyView& s) {
    forms::Unload(&s);
    return true;
}

}  // namespace koru::POLVIEW_cr
