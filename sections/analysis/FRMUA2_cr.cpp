/*
 * Fills, edits and saves one underwriter analysis: share figures, a list of major shareholders and
 * a list of recent offerings. Loading sets up both grids, reads either the enquiry data or the
 * working data, then selects the exchange and converts amounts if that is switched on. Typing goes
 * into entry boxes and reaches a grid cell on Enter; mShareControls, mShareState and mShareColumns
 * serve one grid, the matching mOffer fields the other. The grids hold the lists until OK, which
 * checks the fields, then the rows, and writes everything in one transaction before the screen
 * closes.
 */
#include "sections/analysis/FRMUA2_cr.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/services/display_currency.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "sections/analysis/analysis_rules.h"
#include "sections/analysis/frmAnalTwo.h"

#include <QVector>

namespace koru::FRMUA2_cr {

namespace {

constexpr qint16 kKeyBackspace = 8;
constexpr qint16 kKeyEnter = 13;
constexpr qint16 kKeyEscape = 27;
// The heading row and five blank ones, which is what a grid shows when its list has nothing to
// load.
constexpr int kStartRows = 6;
constexpr qint16 kExchangeWidth = 50;

constexpr qint32 kMsgShareholders = 406, kMsgShares = 407, kMsgExchange = 408, kMsgHigh = 409, kMsgLow = 410,
                 kMsgRatio = 411, kMsgLowAboveHigh = 1688;
// rowProblem returns these numbers directly and uses 0 for no problem, so none of them may be 0.
constexpr qint32 kMsgPercentNoName = 1684, kMsgNameNoPercent = 1685, kMsgOfferingNoDate = 1686,
                 kMsgDateNoOffering = 1687;
constexpr qint32 kMsgRowAboveEmpty = 566, kMsgPercentRange = 66, kMsgNotANumber = 602, kMsgAbove100 = 592;

QString amount(const QString& v) { return SQL_FormatValue(v, 3); }
QString number(qint64 v) { return QString::number(v); }

// Grids lock with the screen.
bool gridsLocked() { return AnalysisViewOnly(); }

void addRow(forms::Grid* grid) { grid->setRows(grid->Rows() + 1); }

// Key of the three enquiry reads. The values are passed by position, so a change of order here
// affects the header and both lists at once.
QString issuedKey() {
    return SqlText(gstrPolicyIssOffCd) + "," + SqlText(gstrPolicyNo) + "," + number(glCertNo) + "," +
           SqlText(gstrRenewalCertNo) + "," + number(glEndorNo) + "," + SqlNumber(AnalysisLocation()) + "," +
           SqlNumber(AnalysisSection());
}

// Key of the two working list reads. The working header read builds its own shorter key, without
// gstrSrcSysID and gstrEnsureUserID.
QString listWorkKey() {
    return SqlText(gstrPolicyIssOffCd) + "," + SqlText(gstrRefNo) + "," + SqlText(gstrWipIterNo) + "," + SqlText(gstrSrcSysID) +
           "," + SqlText(gstrEnsureUserID) + "," + SqlNumber(AnalysisLocation()) + "," + SqlNumber(AnalysisSection());
}

// The rows of a list read into the grid from row 1: heading, the rows and three blank ones.
void loadList(forms::Grid* grid, const QString& command, bool dates) {
    QVector<QStringList> rows;
    // A failed or empty read returns before the grid is resized, so the blank rows set up at load
    // remain.
    if (!ReadCommandRows(command, &rows) || rows.isEmpty()) return;
    // Five rows read give 9 grid rows: the heading in 0, data in 1 to 5 and blanks in 6 to 8.
    grid->setRows(int(rows.size()) + 4);
    int at = 0;
    for (const QStringList& r : rows) {
        ++at;
        if (dates) {
            grid->setTextMatrix(at, 0, FormatServerDate(AnalysisColumn(r, 1).trimmed()));
            grid->setTextMatrix(at, 1, AnalysisColumn(r, 2).trimmed());
        } else {
            grid->setTextMatrix(at, 0, AnalysisColumn(r, 1).trimmed());
            grid->setTextMatrix(at, 1, AnalysisStandardAmount(AnalysisColumn(r, 2)));
        }
    }
}

// Clears the list first, so a repeated call adds no duplicates. The code is selected last because
// its entry has to be in the list by then. A failed read leaves the list empty.
void fillExchanges(frmAnalTwo& s, const QString& code) {
    s.cboExchange->clear();
    QVector<QStringList> rows;
    if (ReadCommandRows("Execute cl_cr_select_treftab 'Exchange', " + SqlText(gstrRefGroupCd), &rows))
        for (const QStringList& r : rows)
            AddAnalysisCodeEntry(s.cboExchange, RTrimBlanks(AnalysisColumn(r, 2)), kExchangeWidth, AnalysisColumn(r, 1));
    ShowCodesAligned(s.cboExchange);
    SelectAnalysisCode(s.cboExchange, code);
}

QString chosenExchange(const frmAnalTwo& s) { return AnalysisChosenCode(s.cboExchange); }

bool cellsEmpty(const forms::Grid* grid, int row) {
    return grid->TextMatrix(row, 0).trimmed().isEmpty() && grid->TextMatrix(row, 1).trimmed().isEmpty();
}

// Warns but refuses nothing: the click handlers go on to open the entry afterwards. Row 1 is
// exempt because only the heading lies above it. Row and column are noted before the message and
// set again after it, so the entry still opens on the cell that was clicked.
void warnRowAboveEmpty(forms::Grid* grid) {
    const int row = grid->Row(), col = grid->Col();
    if (row <= 1 || !cellsEmpty(grid, row - 1)) return;
    forms::MsgBox(GetMessageText(kMsgRowAboveEmpty), forms::vbOKOnly, gstrAppTitle);
    grid->setRow(row);
    grid->setCol(col);
}

// Opens the entry box on the current cell with the cell's text, kept for Esc.
void openEntry(forms::Grid* grid, QLineEdit* box) {
    const QString cell = grid->Text().trimmed();
    // On a closed box the text is set before the box shows, so the percentage check in
    // txtEntryBAr_Change, which ignores a hidden box, does not question a stored value.
    box->setText(cell);
    forms::setTag(box, cell);
    box->setEnabled(true);
    box->show();
    box->setFocus(Qt::OtherFocusReason);
}

// Chooses the box the edit grid works with: 5 for the date column, 2 for the text column. These
// are the zero-based places of txtDateEntry and txtEntryBar1 in the control list built by
// InitGrid, so that list and these numbers must change together.
void pointOfferBox(frmAnalTwo& s) {
    s.mOfferState.TextBoxIndex = s.grdRecntOffr->Col() == 0 ? 5 : 2;
}

// Collects every message instead of stopping at the first, so the user sees all gaps in one list.
// The low amount and the ratio count as missing when they are zero, the high amount only when its
// box is blank. A low of 12 against a high of 10 adds message 1688 and moves the focus to the low
// box; equal amounts pass.
QStringList fieldProblems(frmAnalTwo& s) {
    QStringList lines;
    if (s.txtSharehold->text().trimmed().isEmpty()) lines << GetMessageText(kMsgShareholders);
    if (s.txtShares->text().trimmed().isEmpty()) lines << GetMessageText(kMsgShares);
    if (chosenExchange(s).isEmpty()) lines << GetMessageText(kMsgExchange);
    if (s.txtHigh->text().trimmed().isEmpty()) lines << GetMessageText(kMsgHigh);
    const Currency low = AnalysisShownAmount(s.txtLow->text()), high = AnalysisShownAmount(s.txtHigh->text());
    if (low.isZero()) lines << GetMessageText(kMsgLow);
    if (AnalysisShownAmount(s.txtRatio->text()).isZero()) lines << GetMessageText(kMsgRatio);
    if (low > high) {
        lines << GetMessageText(kMsgLowAboveHigh);
        s.txtLow->setFocus();
    }
    return lines;
}

// The first half-filled row's message; 0 when every row is whole or empty.
qint32 rowProblem(const frmAnalTwo& s) {
    const forms::Grid* share = s.grdMajorShare;
    // Starts at 1 because row 0 is the heading. Shareholders come before offerings, so with a
    // half-filled row in both lists only the shareholder message is returned.
    for (int r = 1; r < share->Rows(); ++r) {
        const bool name = !share->TextMatrix(r, 0).trimmed().isEmpty(), pct = !share->TextMatrix(r, 1).trimmed().isEmpty();
        if (pct && !name) return kMsgPercentNoName;
        if (name && !pct) return kMsgNameNoPercent;
    }
    const forms::Grid* offer = s.grdRecntOffr;
    for (int r = 1; r < offer->Rows(); ++r) {
        const bool date = !offer->TextMatrix(r, 0).trimmed().isEmpty(), what = !offer->TextMatrix(r, 1).trimmed().isEmpty();
        if (what && !date) return kMsgOfferingNoDate;
        if (date && !what) return kMsgDateNoOffering;
    }
    return 0;
}

// The 21 values go to the procedure by position, so a value added or moved here needs the same
// change in its parameters.
QString headerCommand(const frmAnalTwo& s) {
    const QStringList values{SqlText(gstrPolicyNo),
                             number(glCertNo),
                             SqlText(gstrRenewalCertNo),
                             number(glEndorNo),
                             SqlText(gstrPolicyIssOffCd),
                             SqlText(AnalysisClient()),
                             SqlNumber(s.txtSharehold->text()),
                             SqlNumber(s.txtShares->text()),
                             SqlText(chosenExchange(s)),
                             amount(s.txtHigh->text()),
                             amount(s.txtLow->text()),
                             amount(s.txtRatio->text()),
                             SqlText(gstrRefNo),
                             SqlText(gstrWipIterNo),
                             SqlNumber(AnalysisLocation()),
                             SqlNumber(AnalysisSection()),
                             SqlText(gstrRefGroupCd),
                             SqlText(gstrSrcSysID),
                             SqlText(gstrEnsureUserID),
                             number(glPolicyRemarksId),
                             SqlText(gstrAppMode)};
    return "Execute cl_cr_tcliento_ua2_pri " + values.join(u',');
}

QString shareholderCommand(int seq, const QString& name, const QString& pct) {
    const QStringList values{SqlText(gstrRefNo), SqlText(gstrWipIterNo), SqlText(gstrPolicyNo), SqlText(gstrPolicyIssOffCd),
                             number(glCertNo), SqlText(gstrRenewalCertNo), number(glEndorNo), SqlText(AnalysisClient()),
                             SqlNumber(AnalysisLocation()), SqlNumber(AnalysisSection()), number(seq), SqlText(name),
                             amount(pct), SqlText(gstrSrcSysID), SqlText(gstrEnsureUserID), SqlText(gstrAppMode)};
    return "Execute cl_cr_torgshar_ua2_pri " + values.join(u',');
}

// Here the issuing office comes before the policy number, the reverse of shareholderCommand, so
// the two value lists cannot be copied from one another.
QString offeringCommand(int seq, const QString& date, const QString& what) {
    const QStringList values{SqlText(gstrRefNo), SqlText(gstrWipIterNo), SqlText(gstrPolicyIssOffCd), SqlText(gstrPolicyNo),
                             number(glCertNo), SqlText(gstrRenewalCertNo), number(glEndorNo), SqlText(AnalysisClient()),
                             SqlNumber(AnalysisLocation()), SqlNumber(AnalysisSection()), number(seq), SqlText(date),
                             SqlText(what), SqlText(gstrSrcSysID), SqlText(gstrEnsureUserID), SqlText(gstrAppMode)};
    return "Execute cl_cr_torgoffr_ua2_pri " + values.join(u',');
}

// Header, the lists' removal and every filled row, all or nothing: false leaves the stored analysis
// as it was (the server has said why).
bool save(const frmAnalTwo& s) {
    // Every early return below leaves before commit, and that is what makes the save all or
    // nothing. Only commit itself may report success.
    SaveTransaction unit;
    if (!unit.begun()) return false;
    if (!RunSaveStep(headerCommand(s))) return false;
    // Both lists are replaced whole, so a row blanked on the screen also goes from storage. This
    // has to run before the rows are written, or it would take out the new ones.
    if (!RunSaveStep("Execute cl_cr_torgsharoffr_prd " + SqlText(gstrPolicyIssOffCd) + "," + SqlText(gstrRefNo) + "," +
                     SqlText(gstrWipIterNo) + "," + SqlText(gstrSrcSysID) + "," + SqlNumber(AnalysisLocation()) + "," +
                     SqlNumber(AnalysisSection())))
        return false;
    // Numbers count the stored rows, not the grid rows: with rows 1 and 3 filled and row 2 blank,
    // the two are stored as 1 and 2. Offerings start again from 1.
    int seq = 0;
    const forms::Grid* share = s.grdMajorShare;
    for (int r = 1; r < share->Rows(); ++r) {
        const QString name = share->TextMatrix(r, 0).trimmed(), pct = share->TextMatrix(r, 1).trimmed();
        // rowProblem has already turned away half-filled rows when OK is clicked, so the rows
        // skipped here are wholly empty.
        if (name.isEmpty() || pct.isEmpty()) continue;
        if (!RunSaveStep(shareholderCommand(++seq, name, NormalizeNumberText(pct)))) return false;
    }
    seq = 0;
    const forms::Grid* offer = s.grdRecntOffr;
    for (int r = 1; r < offer->Rows(); ++r) {
        const QString date = offer->TextMatrix(r, 0).trimmed(), what = offer->TextMatrix(r, 1).trimmed();
        if (date.isEmpty() || what.isEmpty()) continue;
        if (!RunSaveStep(offeringCommand(++seq, date, what))) return false;
    }
    return unit.commit();
}

// Enter in an entry box: the cell stored, the entry moves on and the list grows by a row.
void enterInBox(forms::Grid* grid, const EditGridControls& controls, EditGridState& state,
                const EditGridColumns& columns, QLineEdit* box, qint16& keyAscii) {
    // Kept aside because EditGridEditorKeyPress takes keyAscii by reference and could change it
    // before the tests below.
    const qint16 key = keyAscii;
    const bool stored = EditGridEditorKeyPress(controls, state, columns, keyAscii);
    // When the cell is not stored, the box stays open and no row is added. A stored Enter adds a
    // row at the end whichever row was edited; save skips the rows left unused.
    if (key == kKeyEnter && stored) {
        addRow(grid);
        box->hide();
    } else if (key == kKeyEscape) {
        box->hide();
    }
}

}  // namespace

bool frmAnalTwo_Form_Load_Core(frmAnalTwo& s) {
    WriteTraceLine(s.windowTitle());
    const bool viewOnly = AnalysisViewOnly();
    if (viewOnly) {
        // The whole form is made read-only first, then the controls needed for looking around are
        // enabled again; the other order would undo them. The grids stay enabled, so it is
        // gridsLocked in their handlers that stops editing.
        SetFormReadOnly(&s);
        for (QWidget* w : std::initializer_list<QWidget*>{s.cmdUa3, s.cmdCancel, s.cmdPolicyCmts, s.Frame1,
                                                         s.grdMajorShare, s.grdRecntOffr})
            w->setEnabled(true);
        s.cmdOK->setEnabled(false);
    }
    {
        forms::HourglassPointer hourglass;
        CenterForm(&s);
        // Has to come before the sizing below, since it gives the grids their two columns and the
        // alignments and widths address column 1.
        s.InitGrid();
        for (forms::Grid* g : {s.grdMajorShare, s.grdRecntOffr}) {
            g->setRows(kStartRows);
            g->setCellHAlign(0, 0, 2);
            g->setCellHAlign(0, 1, 2);
        }
        s.grdMajorShare->setColWidth(0, 2500);
        s.grdMajorShare->setColWidth(1, 630);
        s.grdRecntOffr->setColWidth(0, 1000);
        s.grdRecntOffr->setColWidth(1, 2190);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{s.cmdX, s.cmdY, s.cmdX1, s.cmdY1, s.txtEntryBar, s.txtEntryBar1,
                                                     s.txtDateEntry})
        w->hide();
    // Two separate questions: enquiry decides which procedures are read, view-only decides what
    // can be edited.
    const bool enquiry = AnalysisEnquiry();
    QString exchange;
    QVector<QStringList> rows;
    const QString header = enquiry ? "Execute cl_cr_tpolua_enq_ua2 " + issuedKey()
                                   : "Execute cl_cr_tcliento_ua2_prs " + SqlText(gstrPolicyIssOffCd) + "," +
                                         SqlText(gstrRefNo) + "," + SqlText(gstrWipIterNo) + "," +
                                         SqlNumber(AnalysisLocation()) + "," + SqlNumber(AnalysisSection());
    // If several rows come back, the last one stays in the boxes. The exchange code is only noted
    // here, because its list is not filled until fillExchanges.
    if (ReadCommandRows(header, &rows))
        for (const QStringList& r : rows) {
            s.txtSharehold->setText(AnalysisColumn(r, 1).trimmed());
            s.txtShares->setText(AnalysisColumn(r, 2).trimmed());
            exchange = AnalysisColumn(r, 3).trimmed();
            s.txtHigh->setText(AnalysisStandardAmount(AnalysisColumn(r, 4)));
            s.txtLow->setText(AnalysisStandardAmount(AnalysisColumn(r, 5)));
            s.txtRatio->setText(AnalysisStandardAmount(AnalysisColumn(r, 6)));
        }
    loadList(s.grdMajorShare,
             enquiry ? "Execute cl_cr_torgshar_enq_ua2 " + issuedKey() : "Execute cl_cr_torgshar_ua2_prs " + listWorkKey(),
             false);
    loadList(s.grdRecntOffr,
             enquiry ? "Execute cl_cr_torgoffr_ua2_enq " + issuedKey() : "Execute cl_cr_torgoffr_ua2_prs " + listWorkKey(),
             true);
    fillExchanges(s, exchange);
    if (viewOnly) s.cboExchange->setEnabled(false);
    // Follows the reads because it converts whatever the high and low boxes show at that moment.
    if (gbConvertDispCur) s.SubFrmUA2XQ5Conv();
    s.DisplayLabels();
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    s.adjustSize();
    return true;
}

bool frmAnalTwo_InitGrid_Core(frmAnalTwo& s) {
    // Positions matter in these lists: the offering grid has a sixth control, txtDateEntry, which
    // the edit state selects by number.
    s.mShareControls = {nullptr, s.grdMajorShare, s.txtEntryBar, s.cmdX, s.cmdY};
    s.mOfferControls = {nullptr, s.grdRecntOffr, s.txtEntryBar1, s.cmdX1, s.cmdY1, s.txtDateEntry};
    for (EditGridState* state : {&s.mShareState, &s.mOfferState}) {
        *state = EditGridState{};
        state->MoveMode = 1;
    }
    // Emptied before the columns are defined, so running this again starts from nothing.
    s.mShareColumns.clear();
    s.mOfferColumns.clear();
    // The widths 45 and 5 are also the lengths that txtEntryBar_GotFocus sets on the box, so they
    // need to be changed in both places.
    EditGridDefineColumn(s.mShareColumns, 0, kEditInTextBox, kDataText, 45, {}, {}, 0);
    EditGridDefineColumn(s.mShareColumns, 1, kEditInTextBox, kDataNumber, 5, QStringLiteral("0.00"),
                         QStringLiteral("0.00"), 0);
    EditGridDefineColumn(s.mOfferColumns, 0, kEditInTextBox, kDataDate, 18, {}, {}, 0);
    EditGridDefineColumn(s.mOfferColumns, 1, kEditInTextBox, kDataText, 45, {}, {}, 0);
    for (forms::Grid* g : {s.grdMajorShare, s.grdRecntOffr}) {
        g->setCols(2);
        g->setFixedRows(1);
        g->setFixedCols(0);
    }
    return true;
}

// Writes only row 0, while loadList starts at row 1, so the headings can be set after the lists
// are loaded without touching the data.
bool frmAnalTwo_DisplayLabels_Core(frmAnalTwo& s) {
    const struct {
        forms::Grid* grid;
        const char* first;
        const char* second;
    } headings[] = {{s.grdMajorShare, "Major Shareholder", "Pct"}, {s.grdRecntOffr, "Date", "Recent Offering"}};
    for (const auto& h : headings) {
        h.grid->setRowHeight(0, 230);
        h.grid->setTextMatrix(0, 0, TranslateLabel(QString::fromLatin1(h.first)));
        h.grid->setTextMatrix(0, 1, TranslateLabel(QString::fromLatin1(h.second)));
    }
    return true;
}

// Goes through three stages, each reached only if the one before passed: fields, rows, save. A
// false result means the screen is still open with its entries. In view-only mode the screen
// closes with no check and no save.
bool frmAnalTwo_cmdOK_Click_Core(frmAnalTwo& s) {
    if (AnalysisViewOnly()) {
        forms::Unload(&s);
        return true;
    }
    const QStringList lines = fieldProblems(s);
    if (!lines.isEmpty()) {
        // Removes messages of an earlier attempt, which would otherwise show again beside the new
        // ones.
        ClearValidationList();
        for (const QString& line : lines) AddValidationMessage(line);
        ShowValidationList();
        return false;
    }
    // Unlike the field messages, only one row problem is shown at a time; the next one appears on
    // the next OK.
    if (const qint32 problem = rowProblem(s)) {
        forms::MsgBox(GetMessageText(problem), forms::vbOKOnly);
        return false;
    }
    {
        forms::HourglassPointer hourglass;
        // Refused, nothing of it is kept: the screen stays with the entries.
        if (!save(s)) return false;
    }
    forms::Unload(&s);
    return true;
}

bool frmAnalTwo_cmdCancel_Click_Core(frmAnalTwo& s) {
    forms::Unload(&s);
    return true;
}

bool frmAnalTwo_cmdPolicyCmts_Click_Core(frmAnalTwo&) {
    ShowAnalysisScreen(QStringLiteral("frmPolicyRemark"));
    return true;
}

bool frmAnalTwo_cmdUa3_Click_Core(frmAnalTwo&) {
    ShowAnalysisScreen(QStringLiteral("frmua3"));
    return true;
}

// Ignores clicks on the heading row and on a locked screen. The other grid's box is hidden first,
// so text entries for both lists are not open together. openEntry runs last, so the text, the kept
// copy and the focus belong to the clicked cell.
bool frmAnalTwo_grdMajorShare_Click_Core(frmAnalTwo& s) {
    if (gridsLocked() || s.grdMajorShare->Row() < 1) return true;
    warnRowAboveEmpty(s.grdMajorShare);
    s.txtEntryBar1->hide();
    EditGridClick(s.mShareControls, s.mShareState, s.mShareColumns);
    openEntry(s.grdMajorShare, s.txtEntryBar);
    return true;
}

// The date column is typed in txtDateEntry and the other in txtEntryBar1. The box that does not
// fit the column is hidden, and pointOfferBox must run before EditGridClick so that the edit grid
// works with the right one.
bool frmAnalTwo_grdRecntOffr_Click_Core(frmAnalTwo& s) {
    if (gridsLocked() || s.grdRecntOffr->Row() < 1) return true;
    warnRowAboveEmpty(s.grdRecntOffr);
    s.txtEntryBar->hide();
    pointOfferBox(s);
    const bool date = s.grdRecntOffr->Col() == 0;
    (date ? static_cast<QLineEdit*>(s.txtEntryBar1) : s.txtDateEntry)->hide();
    EditGridClick(s.mOfferControls, s.mOfferState, s.mOfferColumns);
    openEntry(s.grdRecntOffr, date ? static_cast<QLineEdit*>(s.txtDateEntry) : s.txtEntryBar1);
    return true;
}

// Enter on the grid itself adds a blank row and stores nothing; setting the key to 0 swallows it.
// Other keys are handed to the edit grid.
bool frmAnalTwo_grdMajorShare_KeyPress_Core(frmAnalTwo& s, qint16& keyAscii) {
    if (gridsLocked() || s.grdMajorShare->Row() < 1) return true;
    if (keyAscii == kKeyEnter) {
        keyAscii = 0;
        addRow(s.grdMajorShare);
        return true;
    }
    s.txtEntryBar1->hide();
    EditGridKeyPress(s.mShareControls, s.mShareState, s.mShareColumns, keyAscii);
    return true;
}

// Works like the shareholder grid, except that the box for the current column has to be chosen
// before the key is passed on.
bool frmAnalTwo_grdRecntOffr_KeyPress_Core(frmAnalTwo& s, qint16& keyAscii) {
    if (gridsLocked() || s.grdRecntOffr->Row() < 1) return true;
    if (keyAscii == kKeyEnter) {
        keyAscii = 0;
        addRow(s.grdRecntOffr);
        return true;
    }
    s.txtEntryBar->hide();
    pointOfferBox(s);
    (s.grdRecntOffr->Col() == 0 ? static_cast<QLineEdit*>(s.txtEntryBar1) : s.txtDateEntry)->hide();
    EditGridKeyPress(s.mOfferControls, s.mOfferState, s.mOfferColumns, keyAscii);
    return true;
}

bool frmAnalTwo_txtEntryBar_GotFocus_Core(frmAnalTwo& s) {
    s.txtEntryBar->setMaxLength(s.grdMajorShare->Col() == 0 ? 45 : 5);
    s.cmdX->show();
    s.cmdY->show();
    return true;
}

bool frmAnalTwo_txtEntryBar1_GotFocus_Core(frmAnalTwo& s) {
    s.txtEntryBar1->setMaxLength(s.grdRecntOffr->Col() == 1 ? 45 : 30);
    s.cmdX1->show();
    s.cmdY1->show();
    return true;
}

bool frmAnalTwo_txtDateEntry_GotFocus_Core(frmAnalTwo& s) {
    s.cmdX1->show();
    s.cmdY1->show();
    return true;
}

bool frmAnalTwo_txtEntryBar_KeyPress_Core(frmAnalTwo& s, qint16& keyAscii) {
    enterInBox(s.grdMajorShare, s.mShareControls, s.mShareState, s.mShareColumns, s.txtEntryBar, keyAscii);
    return true;
}

// Chooses by the box that received the key rather than by the grid column, so the cell is stored
// from the box the user typed in.
bool frmAnalTwo_offerEntry_KeyPress_Core(frmAnalTwo& s, QLineEdit* box, qint16& keyAscii) {
    s.mOfferState.TextBoxIndex = box == s.txtDateEntry ? 5 : 2;
    enterInBox(s.grdRecntOffr, s.mOfferControls, s.mOfferState, s.mOfferColumns, box, keyAscii);
    return true;
}

// Checks the percentage while it is being typed, and only in column 1 of a visible box. Both ends
// are allowed: 0 and 100 pass, 101 brings the message and empties the box.
bool frmAnalTwo_txtEntryBAr_Change_Core(frmAnalTwo& s) {
    if (!s.txtEntryBar->isVisible() || s.grdMajorShare->Col() != 1) return true;
    const Currency v = AnalysisLeadingNumber(s.txtEntryBar->text());
    if (v >= Currency() && v <= Currency::fromWhole(100)) return true;
    forms::MsgBox(GetMessageText(kMsgPercentRange), forms::vbCritical, gstrAppTitle);
    s.txtEntryBar->setFocus();
    s.txtEntryBar->clear();
    return true;
}

// A hidden box is not checked, so cancelling a half-typed date with cmdX1 raises no complaint. A
// date that fails is cleared and the focus returns to the box.
bool frmAnalTwo_txtDateEntry_LostFocus_Core(frmAnalTwo& s) {
    if (!s.txtDateEntry->isVisible()) return true;
    if (!ValidateDateControl(s.txtDateEntry)) {
        ClearDateText(s.txtDateEntry);
        s.txtDateEntry->setFocus();
        return true;
    }
    s.cmdX1->show();
    s.cmdY1->show();
    return true;
}

// Drops the entry: the box is hidden without storing, so the cell keeps its earlier text.
bool frmAnalTwo_cmdX_Click_Core(frmAnalTwo& s) {
    for (QWidget* w : std::initializer_list<QWidget*>{s.txtEntryBar, s.cmdX, s.cmdY}) w->hide();
    return true;
}

// Accepts the entry as if Enter had been pressed. For the percentage, text that is not a number or
// is above 100 stops here with the box still open: 100 goes through, 100.5 does not. Blank text
// gets no not-a-number message.
bool frmAnalTwo_cmdY_Click_Core(frmAnalTwo& s) {
    if (s.grdMajorShare->Col() == 1) {
        const QString typed = s.txtEntryBar->text().trimmed();
        const std::optional<Currency> v = AmountOf(typed);
        if (!typed.isEmpty() && !v) {
            forms::MsgBox(GetMessageText(kMsgNotANumber), forms::vbInformation, gstrAppTitle);
            s.txtEntryBar->setFocus();
            return true;
        }
        if (v && *v > Currency::fromWhole(100)) {
            forms::MsgBox(GetMessageText(kMsgAbove100), forms::vbCritical, gstrAppTitle);
            s.txtEntryBar->setFocus();
            return true;
        }
    }
    // The key handler takes its key by reference, so it needs a variable and not the constant.
    qint16 enter = kKeyEnter;
    frmAnalTwo_txtEntryBar_KeyPress_Core(s, enter);
    s.cmdX->hide();
    s.cmdY->hide();
    return true;
}

// Hides both offering boxes, so it need not know which one was open.
bool frmAnalTwo_cmdX1_Click_Core(frmAnalTwo& s) {
    for (QWidget* w : std::initializer_list<QWidget*>{s.cmdX1, s.cmdY1, s.txtEntryBar1, s.txtDateEntry}) w->hide();
    return true;
}

// Sends Enter to whichever offering box is showing, looking at the date box first. With neither
// open, only the buttons are hidden.
bool frmAnalTwo_cmdY1_Click_Core(frmAnalTwo& s) {
    qint16 enter = kKeyEnter;
    if (s.txtDateEntry->isVisible()) frmAnalTwo_offerEntry_KeyPress_Core(s, s.txtDateEntry, enter);
    else if (s.txtEntryBar1->isVisible()) frmAnalTwo_offerEntry_KeyPress_Core(s, s.txtEntryBar1, enter);
    s.cmdX1->hide();
    s.cmdY1->hide();
    return true;
}

// Lets digits and backspace through and turns every other key into 0: '7' stays, while '-', '.'
// and Enter are dropped.
bool frmAnalTwo_countBox_KeyPress_Core(frmAnalTwo&, qint16& keyAscii) {
    if (keyAscii != kKeyBackspace && !(keyAscii >= '0' && keyAscii <= '9')) keyAscii = 0;
    return true;
}

// Converts the high and low amounts for display, with the high at index 0 and the low at 1 in both
// arrays. If the conversion fails, its message is shown and the boxes and the OK button stay as
// they were.
bool frmAnalTwo_SubFrmUA2XQ5Conv_Core(frmAnalTwo& s) {
    s.mcurAmounts = {AnalysisShownAmount(s.txtHigh->text()), AnalysisShownAmount(s.txtLow->text())};
    s.mcurConvAmounts.assign(2, Currency());
    const qint32 rc = ConvertToDisplayCurrency(2, s.mcurAmounts, s.mcurConvAmounts);
    if (rc != 0) {
        forms::MsgBox(GetConversionReturnMessage(rc), forms::vbOKOnly);
        return true;
    }
    ShowDisplayCurrencyCaption(&s);
    // A blank box stays blank instead of showing a converted zero.
    if (!s.txtHigh->text().trimmed().isEmpty()) s.txtHigh->setText(standardNumber(s.mcurConvAmounts[0]));
    if (!s.txtLow->text().trimmed().isEmpty()) s.txtLow->setText(standardNumber(s.mcurConvAmounts[1]));
    // The boxes now hold display-currency figures, and save would send exactly what they show, so
    // OK is switched off.
    s.cmdOK->setEnabled(false);
    return true;
}

}  // namespace koru::FRMUA2_cr
