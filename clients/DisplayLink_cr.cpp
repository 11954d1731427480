/*
 * Runs two link lists, one for a producer and one for clients. Loading the producer screen sets
 * the headings and then takes the producer from the row chosen on the loaded producer search,
 * whose code drives both the list and the deletes. A delete sends one command for each chosen row
 * and then reads the list again, so that reading still depends on the search screen and its chosen
 * row. The client screen shares the heading and row-choosing helpers. Both go through the shared
 * connection giDBConn, one command at a time.
 */
#include "clients/DisplayLink_cr.h"

#include "clients/frmDisplayClntLinks.h"
#include "clients/frmDisplayLink.h"
#include "clients/link_lists.h"
#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"

namespace koru {

namespace {

constexpr qint32 kMsgNoRowChosen = 3;
constexpr qint32 kMsgLinkNotDeleted = 21427;
constexpr int kNameWidth = 30;
// The producer search's grid: first name, last name, ..., producer code.
constexpr int kSearchFirstName = 0, kSearchLastName = 1, kSearchCode = 4;

void translate(QWidget* s) {
    try {
        TranslateFormLabels(s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    } catch (const RuntimeError&) {
        // No label file: the screen keeps its own captions.
    }
}

// Empties the grid down to its heading row and one empty row.
void emptyGrid(forms::Grid* g) {
    // Going down to one row first drops the old data rows; setting two rows directly would keep
    // the text of row 1.
    g->setRows(1);
    g->setRows(2);
}

}  // namespace

namespace DisplayLink_cr {

bool Form_Load_Core(frmDisplayLink& s) {
    CenterForm(&s, false);
    translate(&s);
    s.DisplayLinkGridLabels();
    s.LoadLinkProd();
    return true;
}

void DisplayLinkGridLabels(frmDisplayLink& s) {
    static const LinkListHeading headings[4] = {
        {"Last Name", 14203}, {"First Name", 14204}, {"Producer Code", 14233}, {"Link Type Code", 13092}};
    SetUpLinkGrid(s.grdDisp, headings);
}

// Fills the name and code boxes and then the grid. Without a chosen code it shows a message and
// returns before touching any of them, so what the screen held stays.
void LoadLinkProd(frmDisplayLink& s) {
    QWidget* search = forms::loadedScreen(gfrmProducerSearch.formName());
    forms::Grid* found = search ? search->findChild<forms::Grid*>(QStringLiteral("grdSearch")) : nullptr;
    QString name, code;
    if (found) {
        // A search grid still standing on its heading counts as its first data row being chosen.
        if (found->Row() == 0 && found->Rows() > 1) found->setRow(1);
        const int row = found->SelStartRow();
        if (row > 0) {
            const QString first = found->TextMatrix(row, kSearchFirstName).trimmed();
            const QString last = found->TextMatrix(row, kSearchLastName).trimmed();
            // "Ann" and "Lee" give "Ann  Lee", cut at 30 characters; without a first name the last
            // name stands alone, with no leading blanks.
            name = (first.isEmpty() ? last : first + QStringLiteral("  ") + last).left(kNameWidth);
            code = found->TextMatrix(row, kSearchCode).trimmed();
        }
    }
    if (code.isEmpty()) {
        forms::MsgBox(GetMessageText(kMsgNoRowChosen), forms::vbCritical, gstrAppTitle);
        forms::setMousePointer(forms::vbDefault);
        return;
    }
    s.txtProdName->setText(name);
    s.txtProducerCd->setText(code);
    forms::Grid* g = s.grdDisp;
    emptyGrid(g);
    const QString text = QStringLiteral("exec cl_cr_tprdrlnk_prs ") + SQL_FormatValue(gstrRefGroupCd, 1) + u',' +
                         SQL_FormatValue(code, 1) + u',' + SQL_FormatValue(QString::number(GetListLanguageId()), 2);
    // A refused command leaves the producer's name and code shown over an already emptied grid.
    if (SQL_Select(giDBConn, text) != 1) {
        SQL_FlushResults(giDBConn);
        return;
    }
    int row = 0;
    // The result -2 ends the rows. The first record goes into the empty row 1, and each later one
    // adds a row: three links make four rows with the heading.
    while (SqlNextRow(giDBConn) != -2) {
        ++row;
        if (row >= g->Rows()) g->setRows(row + 1);
        // Result columns count from 1 and grid columns from 0, so grid column 2, the linked
        // producer's code, comes from result column 3.
        for (int c = 0; c < 4; ++c) g->setTextMatrix(row, c, RTrimBlanks(SqlData(giDBConn, qint16(c + 1))));
    }
    SQL_FlushResults(giDBConn);
    FitLinkColumns(g);
}

bool grdDisp_Click_Core(frmDisplayLink& s) {
    ChooseLinkRows(s.grdDisp);
    return true;
}

// Deletes the links of the selected rows for the producer in the code box, stopping at the first
// refusal; links deleted before it stay deleted.
bool cmdDelete_Click_Core(frmDisplayLink& s) {
    const QString producer = s.txtProducerCd->text();
    forms::Grid* g = s.grdDisp;
    // A selection that starts on the heading begins at row 1 instead.
    const int first = qMax(1, g->SelStartRow()), last = g->SelEndRow();
    for (int row = first; row <= last && row < g->Rows(); ++row) {
        const QString linked = g->TextMatrix(row, 2);
        // The empty row of a list without links has no code to send.
        if (linked.trimmed().isEmpty()) continue;
        if (!SendCommandAccepted(QStringLiteral("exec cl_cr_tprdrlnk_prd ") + SQL_FormatValue(gstrRefGroupCd, 1) +
                                 u',' + SQL_FormatValue(producer, 1) + u',' + SQL_FormatValue(linked, 1))) {
            // The rest stay; the list read again shows what the server holds.
            forms::setMousePointer(forms::vbDefault);
            forms::MsgBox(GetMessageText(kMsgLinkNotDeleted), forms::vbCritical, gstrAppTitle);
            break;
        }
    }
    s.LoadLinkProd();
    return true;
}

bool cmdOK_Click_Core(frmDisplayLink& s) {
    forms::Unload(&s, forms::vbFormCode);
    return true;
}

}  // namespace DisplayLink_cr

namespace DisplayClntLinks_cr {

bool Form_Load_Core(frmDisplayClntLinks& s) {
    CenterForm(&s, false);
    translate(&s);
    s.DisplayClntGridLabels();
    s.LoadClntLinkProd();
    return true;
}

void DisplayClntGridLabels(frmDisplayClntLinks& s) {
    static const LinkListHeading headings[4] = {
        {"Last Name", 14203}, {"First Name", 14204}, {"Client Code", 13093}, {"Link Type Code", 13092}};
    SetUpLinkGrid(s.grdDisp, headings);
}

bool grdDisp_Click_Core(frmDisplayClntLinks& s) {
    ChooseLinkRows(s.grdDisp);
    return true;
}

bool cmdOK_Click_Core(frmDisplayClntLinks& s) {
    forms::Unload(&s, forms::vbFormCode);
    return true;
}

}  // namespace DisplayClntLinks_cr
}  // namespace koru
