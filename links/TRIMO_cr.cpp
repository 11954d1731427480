/*
 * Shows a list of records in one of four column orders and carries the WIP of the chosen one into
 * the screen that gfrmGInfo names. gstrDisplaySeq holds the order: the load lays the matching
 * header first and then reads the rows, and a new order from the menu rebuilds the whole screen so
 * that both are done again. Rows from the database pass through TrimoCells into the grid, and OK
 * later reads the status and WIP number back from those cells. The choice is handed on through
 * globals.
 */
#include "links/TRIMO_cr.h"

#include "clients/client_load.h"
#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/producer_record.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "links/frmTrimo.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "shell/rights.h"

#include <QAction>
#include <QComboBox>

namespace koru::TRIMO_cr {

namespace {

constexpr qint32 kMsgReplaceList = 133;
constexpr qint32 kMsgNoWips = 290;
constexpr qint32 kMsgNotReady = 25303;
// One more than the nine titles and the nine cells of a row, so column 9 gets neither heading nor
// text.
constexpr int kCols = 10;

// The codes of gstrDisplaySeq this list accepts. For another code the header and the menu tick
// fall back to SI, while the global itself is left as it is.
const QStringList kSequences{QStringLiteral("SI"), QStringLiteral("SC"), QStringLiteral("SP"), QStringLiteral("SS")};

// Titles of grid columns 0 to 3 in a sequence's order, then the five every sequence shows.
QStringList titles(const QString& sequence) {
    // Only the first four places move. The five titles added at the end stay at columns 4 to 8 in
    // every order, which lets OK read Status at 7 and the WIP number at 8 without asking for the
    // sequence.
    QStringList lead;
    if (sequence == u"SC") lead = {"D & B Number", "Insured Name", "Producer", "Submission Number"};
    else if (sequence == u"SP") lead = {"Producer", "Insured Name", "D & B Number", "Submission Number"};
    else if (sequence == u"SS") lead = {"Submission Number", "Insured Name", "D & B Number", "Producer"};
    else lead = {"Insured Name", "D & B Number", "Producer", "Submission Number"};
    return lead + QStringList{"P/E", "Type", "Policy No.", "Status", "WIP No."};
}

// A title's width: twips, or the width of a sample text in the grid's font; P/E and Status stay hidden.
int widthOf(const forms::Grid* g, const QString& title) {
    // The titles compared here are the untranslated ones; layHeader translates only the text it
    // writes into the cell.
    if (title == u"Insured Name") return 3200;
    if (title == u"Producer") return 2350;
    if (title == u"P/E" || title == u"Status") return 0;
    if (title == u"Submission Number") return g->CellTextWidth(QStringLiteral("8888888888888"));
    if (title == u"Type") return g->CellTextWidth(QStringLiteral("888888888"));
    if (title == u"WIP No.") return g->CellTextWidth(QStringLiteral("88888888"));
    return g->CellTextWidth(QStringLiteral("888888888888"));  // D & B Number, Policy No.
}

bool layHeader(frmTrimo& s, const QString& sequence) {
    forms::Grid* g = s.grdTrimoSel;
    g->setCols(kCols);
    const QStringList t = titles(sequence);
    for (int c = 0; c < t.size(); ++c) {
        g->setTextMatrix(0, c, TranslateLabel(t[c]));
        // The widths of the texts given, yet no heading is cut; the hidden columns stay hidden.
        const int width = widthOf(g, t[c]);
        if (width > 0) g->setColWidthToFit(c, width);
        else g->setColWidth(c, 0);
    }
    return true;
}

// An empty result can mean no rows or a failed read; ran tells the two apart.
QVector<QStringList> listRows(const QString& command, bool* ran) {
    QVector<QStringList> rows;
    *ran = ReadCommandRows(command, &rows);
    return rows;
}

// Ticks one entry of the four; an unknown code ticks SI, matching the header the load lays for it.
void checkSequence(frmTrimo& s) {
    const QString seq = kSequences.contains(gstrDisplaySeq) ? gstrDisplaySeq : QStringLiteral("SI");
    s.InsNamSeq->setChecked(seq == u"SI");
    s.ClientSeq->setChecked(seq == u"SC");
    s.ProdNamSeq->setChecked(seq == u"SP");
    s.SubNoSeq->setChecked(seq == u"SS");
}

// The sequence chosen from the menu: the screen is made anew in that order.
bool chooseSequence(frmTrimo& s, const char* sequence) {
    // The new order goes into the global before the new screen is made, because the load reads
    // gstrDisplaySeq both for the header and for the rows.
    gstrDisplaySeq = QString::fromLatin1(sequence);
    checkSequence(s);
    forms::Unload(&s);
    if (QWidget* again = forms::createScreen(QStringLiteral("frmTrimo"))) again->show();
    return true;
}

}  // namespace

QStringList TrimoCells(const QStringList& row) {
    QStringList cells;
    // value() yields an empty string for a missing column, so a short row still gives nine cells
    // and the writes to 5 and 7 stay in range.
    for (int c = 0; c < 9; ++c) cells << TrimBlanks(row.value(c));
    cells[5] = cells[5] == u"Y" ? QStringLiteral("Renewal") : QStringLiteral("New");
    cells[7] = cells[7] == u"PO" ? QStringLiteral("Ready") : QStringLiteral("Error");
    return cells;
}

bool frmTrimo_Form_Load_Core(frmTrimo& s) {
    WriteTraceLine(s.windowTitle());
    forms::HourglassPointer hourglass;
    ClearClientRecord();
    ClearProducerRecord(gProducerMain);
    gstrProducerMode = QStringLiteral("M");
    if (QWidget* main = forms::loadedScreen(QStringLiteral("frmMain"))) CenterFormOver(main, &s);
    s.grdTrimoSel->setFixedCols(0);
    s.grdTrimoSel->setFixedRows(1);
    s.grdTrimoSel->setCols(kCols);
    s.grdTrimoSel->setRows(1);
    // The box gets one entry, gstrEnsureUserID, and is locked again once that entry is selected.
    s.cboUsrId->setEnabled(true);
    s.cboUsrId->addItem(gstrEnsureUserID);
    s.cboUsrId->setCurrentIndex(0);
    s.cboUsrId->setEnabled(false);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    // The header has to come before the rows: load_Trimo_grid widens only columns whose width is
    // already above zero.
    if (gstrDisplaySeq == u"SC") s.gridSC_pro();
    else if (gstrDisplaySeq == u"SP") s.gridSP_pro();
    else if (gstrDisplaySeq == u"SS") s.gridSS_pro();
    else s.gridSI_pro();
    checkSequence(s);
    // False comes only from a read that ran and returned nothing; a failed read leaves the result
    // true, so this message is not shown for it.
    if (!s.get_Trimo_grid_data())
        forms::MsgBox(GetMessageText(kMsgNoWips) + QStringLiteral(" TRIMOUSR"), forms::vbCritical | forms::vbOKOnly,
                      gstrAppTitle);
    return true;
}

bool frmTrimo_cboUsrId_Click_Core(frmTrimo& s) {
    forms::Grid* g = s.grdTrimoSel;
    // Blanks the old rows but keeps them. If the new read fails or finds nothing, empty rows
    // remain, which OK ignores because their first cell is blank.
    for (int r = 1; r < g->Rows(); ++r)
        for (int c = 0; c < g->Cols(); ++c) g->setTextMatrix(r, c, QString());
    const QString user = TrimBlanks(s.cboUsrId->currentText().left(30));
    if (!kSequences.contains(gstrDisplaySeq)) return true;
    bool ran = false;
    const QVector<QStringList> rows =
        listRows("exec cl_cr_Select_List1 " + SqlText(user) + ", '" + SQL_EscapeQuotes(gstrDisplaySeq) + u'\'', &ran);
    if (ran && !rows.isEmpty()) s.load_Trimo_grid(rows);
    return true;
}

bool frmTrimo_get_Trimo_grid_data_Core(frmTrimo& s, bool& result) {
    result = true;
    bool ran = false;
    const QVector<QStringList> rows = listRows("exec cl_cr_Select_List1 " + SqlText(gstrDisplaySeq), &ran);
    if (!ran) return true;
    if (rows.isEmpty()) result = false;
    else s.load_Trimo_grid(rows);
    return true;
}

bool frmTrimo_load_Trimo_grid_Core(frmTrimo& s, const QVector<QStringList>& rows) {
    forms::Grid* g = s.grdTrimoSel;
    g->setCols(kCols);
    // Back to the header alone, so a reload replaces the list instead of adding to it.
    g->setRows(1);
    g->setShowGrid(false);
    for (const QStringList& row : rows) {
        const QStringList cells = TrimoCells(row);
        // With the header as the one row, Rows() is 1, so the first record lands in row 1 and the
        // second in row 2.
        const int r = g->Rows();
        g->setRows(r + 1);
        for (int c = 0; c < cells.size(); ++c) g->setTextMatrix(r, c, cells[c]);
    }
    // A WIP number or a name longer than its column's sample is shown whole.
    for (int c = 0; c < 9; ++c)
        if (g->ColWidth(c) > 0) g->setColWidthToFit(c, g->ColWidth(c));
    return true;
}

bool frmTrimo_gridSI_pro_Core(frmTrimo& s) { return layHeader(s, QStringLiteral("SI")); }
bool frmTrimo_gridSC_pro_Core(frmTrimo& s) { return layHeader(s, QStringLiteral("SC")); }
bool frmTrimo_gridSP_pro_Core(frmTrimo& s) { return layHeader(s, QStringLiteral("SP")); }
bool frmTrimo_gridSS_pro_Core(frmTrimo& s) { return layHeader(s, QStringLiteral("SS")); }

bool frmTrimo_grdTrimosel_Click_Core(frmTrimo& s) {
    forms::Grid* g = s.grdTrimoSel;
    const int row = g->ActiveRow();
    // The whole row is selected because OK takes its row from the start of the selection, not from
    // the active row.
    if (row > 0 && row < g->Rows()) g->SetSelection(row, 0, row, g->Cols() - 1);
    return true;
}
bool frmTrimo_grdTrimosel_GotFocus_Core(frmTrimo& s) { return frmTrimo_grdTrimosel_Click_Core(s); }
bool frmTrimo_grdTrimosel_KeyUp_Core(frmTrimo& s) { return frmTrimo_grdTrimosel_Click_Core(s); }

bool frmTrimo_cmdOK_Click_Core(frmTrimo& s) {
    forms::HourglassPointer hourglass;
    forms::Grid* g = s.grdTrimoSel;
    const int row = g->SelStartRow();
    // The header, a row out of range or a row with a blank first cell ends the click without a
    // message.
    if (row < 1 || row >= g->Rows() || TrimBlanks(g->TextMatrix(row, 0)).isEmpty()) return true;
    // Only a record the import made ready in a WIP can be worked on.
    if (g->TextMatrix(row, 7) != u"Ready" || TrimBlanks(g->TextMatrix(row, 8)).isEmpty()) {
        forms::MsgBox(GetMessageText(kMsgNotReady), forms::vbOKOnly | forms::vbExclamation, gstrAppTitle);
        return true;
    }
    // The cells are read before Unload. The WIP number is padded or cut to 10 characters, so
    // "12345" is followed by five blanks.
    gstrRefNo = g->TextMatrix(row, 8).leftJustified(10, u' ', true);
    gstrWipIterNo = QStringLiteral("1");
    gstrAppMode = QStringLiteral("NS");
    gbResumeWip = true;
    forms::Unload(&s);
    // With a quote mode set, gfrmGInfo keeps the screen it already names.
    if (gstrQuoteMode.isEmpty()) {
        gfrmGInfo.set(QStringLiteral("frmGInfoML"));
        gfrmNext.set(QStringLiteral("frmGInfoML"));
    }
    if (QWidget* ginfo = LoadScreen(gfrmGInfo.formName())) ginfo->show();
    return true;
}

bool frmTrimo_grdTrimoSel_DblClick_Core(frmTrimo& s) { return frmTrimo_cmdOK_Click_Core(s); }

bool frmTrimo_cmdCancel_Click_Core(frmTrimo& s) {
    RefreshMainMenuRights();
    forms::Unload(&s);
    return true;
}

bool frmTrimo_InsNamSeq_Click_Core(frmTrimo& s) { return chooseSequence(s, "SI"); }
bool frmTrimo_ClientSeq_Click_Core(frmTrimo& s) { return chooseSequence(s, "SC"); }
bool frmTrimo_ProdNamSeq_Click_Core(frmTrimo& s) { return chooseSequence(s, "SP"); }
bool frmTrimo_SubNoSeq_Click_Core(frmTrimo& s) { return chooseSequence(s, "SS"); }

bool frmTrimo_check_trimo_grid_Core(frmTrimo& s, bool& result) {
    forms::Grid* g = s.grdTrimoSel;
    result = true;
    // A list counts as present only when row 1 has text in column 0; otherwise no question is
    // asked. The answer travels in result, while the return value is true either way.
    if (g->Rows() < 2 || TrimBlanks(g->TextMatrix(1, 0)).isEmpty()) return true;
    if (forms::MsgBox(GetMessageText(kMsgReplaceList), forms::vbYesNo | forms::vbQuestion, gstrAppTitle) !=
        forms::vbYes) {
        forms::setMousePointer(forms::vbDefault);
        result = false;
    }
    return true;
}

}  // namespace koru::TRIMO_cr
