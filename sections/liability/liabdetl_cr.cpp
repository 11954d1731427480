/*
 * Loads, edits and saves the details of one liability risk: descriptions, an exposure amount with
 * its basis, and a grid of three periods with two dates each. Form load builds the key from the
 * session globals and gGridRow, reads the stored row into TPOL3W and fills the controls; columns
 * that are not shown stay in that record. OK checks the dates, copies the controls back and sends
 * the record in one command, so the hidden columns return to the server too. The mbReadDone flag,
 * set by the read, decides whether OK may write.
 */
#include "sections/liability/liabdetl_cr.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/services/claimsmade.h"
#include "common/services/codelists.h"
#include "common/services/ratinginval.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/editgrid.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "platform/forms/controls.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "sections/liability/frmLiabDetail.h"
#include "worksheet/grid_errors.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace koru::liabdetl_cr {

namespace {

constexpr qint32 kMsgExposureAboveLimit = 2154;
constexpr qint32 kLiabdetlMsgCancel = 1752;
constexpr qint16 kKeyEnter = 13;
constexpr qint16 kKeyS = 83;
constexpr qint16 kShiftCtrl = 2;
// Width of the display text in a list entry. GetExpBasis looks for the code from position 61 on,
// one past this width.
constexpr qint16 kListWidth = 60;

const QString kExposureList = QStringLiteral("EXPOSURE-TYPE-CODE");
const Currency kExposureLimit = Currency::fromWhole(1000000000);

// The messages of each period: inception without expiry, expiry without inception, inception
// after expiry.
struct PeriodMessages {
    qint32 noExpiry, noInception, reversed;
};
// Indexed by grid row minus one, as kPeriodTitles is, so both arrays must keep the same order. For
// example, an expiry without an inception in row 2 (Maintenance) gives message 279.
constexpr PeriodMessages kPeriodMessages[3] = {{277, 278, 185}, {280, 279, 186}, {281, 282, 187}};
const char* const kPeriodTitles[3] = {"Construction", "Maintenance", "Testing"};

forms::Grid* grid(const frmLiabDetail& s) { return s.grdDates; }
QString cell(const frmLiabDetail& s, int row, int col) { return TrimBlanks(grid(s)->TextMatrix(row, col)); }
// Maps a date cell to its place among the six dates of the record, row by row: row 1 gives 0 and
// 1, and row 3, column 2 gives (3 - 1) * 2 + (2 - 1) = 5. Reading, showing and saving share this
// order.
int dateIndex(int row, int col) { return (row - 1) * 2 + (col - 1); }

QString quoted(const QString& value) {
    // A copy is needed because replace() edits in place. Inner quotes are doubled, and an empty
    // value still yields a pair of quotes, so the argument keeps its position in the command.
    QString v = value;
    return u'\'' + v.replace(u'\'', QStringLiteral("''")) + u'\'';
}
QString call(const char* procedure, const QStringList& values) {
    return QStringLiteral("exec ") + QLatin1String(procedure) + u' ' + values.join(QStringLiteral(", "));
}

// A carried number as an exact decimal text; "0" for none.
QString numberText(const QString& value) {
    QString t = NormalizeNumberText(TrimBlanks(value));
    t.remove(u',');
    // Currency serves only as a check: the text itself is returned, so no digits are lost in a
    // conversion. Empty or unparsable text becomes "0", which keeps the value usable as a number
    // when the row is sent back.
    return Currency::fromWire(t) ? t : QStringLiteral("0");
}

// Only the first letter counts, in either case, so "QS" is an enquiry as well.
bool enquiry() { return gstrAppMode.left(1).toUpper() == u"Q"; }

void plainBox(qint32 message) { forms::MsgBox(GetMessageText(message), forms::vbOKOnly); }

void hideEntry(frmLiabDetail& s) {
    // The text is dropped together with the box, so an entry that was given up cannot reappear at
    // the next cell.
    s.txtGridEntry->clear();
    s.txtGridEntry->setFocusSelect(false);
    s.txtGridEntry->setVisible(false);
    s.cmdX->setVisible(false);
    s.cmdY->setVisible(false);
}

}  // namespace

bool ReadOnlyTransaction() {
    const QString first = gstrAppMode.left(1).toUpper();
    const QString endt = TrimBlanks(gstrEndtTypeCd);
    // An endorsement needs both the mode letter E and one of the two codes; with another code it
    // can be edited. The type code is trimmed first, so padding does not defeat the comparison.
    return first == u"Q" || first == u"X" || (first == u"E" && (endt == u"80" || endt == u"81"));
}

bool CancelConfirmed() {
    // The whole mode text is compared here, not just its first letter as in ReadOnlyTransaction. A
    // read-only endorsement therefore still gets the question.
    if (gstrAppMode == u"QS" || gstrAppMode == u"XS") return true;
    return forms::MsgBox(GetMessageText(kLiabdetlMsgCancel), forms::vbQuestion | forms::vbYesNo, gstrAppTitle) == forms::vbYes;
}

// --- Opening --------------------------------------------------------------------------------------

bool frmLiabDetail_Form_Load_Core(frmLiabDetail& s) {
    CenterForm(&s);
    WriteTraceLine(s.windowTitle());
    forms::HourglassPointer hourglass;
    s.cmdClMade->setVisible(false);
    s.txtLocation->setEnabled(false);
    s.TPOL3W.NobCd.clear();
    s.TPOL3W.ExpBasisCd.clear();
    // The grid must get its rows and columns first, because the labels and the dates are written
    // into its cells further down.
    s.InitGrid();
    // Starts from an empty record and sets the key that the read below sends, so it has to run
    // before GetTPOL3WData.
    s.SetTPOL3WKey();
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    s.DisplayGridLabels();
    s.GetTPOL3WData();
    // Runs after the stored row is read, so the NobCd found for the location replaces the one from
    // that row and is what a later save sends.
    s.get_NOB_from_Location();
    s.SetupForm();
    // Needs the basis code from the row that was read; a blank code leaves the list without a
    // choice.
    s.GetExpBasis(s.cmbExpBasis, s.TPOL3W.ExpBasisCd);
    hideEntry(s);

    // The claims-made dates of the policy: without any the screen would offer them, but the
    // button stays hidden (the claims-made screen opens from the policy details).
    QVector<QStringList> claimsMade;
    const bool claimsMadeRead = enquiry() ? ReadIssuedPolicyClaimsMade(&claimsMade) : ReadPolicyClaimsMade(&claimsMade);
    if (claimsMadeRead && claimsMade.isEmpty()) s.cmdClMade->setVisible(true);

    if (ReadOnlyTransaction()) {
        SetFormReadOnly(&s);
        // Making the form read-only must not trap the user, so both buttons are enabled again. OK
        // only closes the form in this state.
        s.cmdCancel->setEnabled(true);
        s.cmdOK->setEnabled(true);
    }
    grid(s)->setRow(1);
    grid(s)->setCol(kColInception);
    // A row that could not be read is no new row: OK would write it empty over the stored one.
    if (gbConvertDispCur || !s.mbReadDone) s.cmdOK->setEnabled(false);
    s.cmdClMade->setVisible(false);
    return true;
}

bool frmLiabDetail_InitGrid_Core(frmLiabDetail& s) {
    forms::Grid* g = grid(s);
    // One heading row and three periods; column 0 holds the period titles and columns 1 and 2 the
    // dates.
    g->setRows(4);
    g->setCols(3);
    g->setFixedRows(1);
    g->setFixedCols(1);
    s.mControls = {nullptr, g, s.txtGridEntry, s.cmdX, s.cmdY};
    s.mGridState = EditGridState{};
    s.mColDefs.clear();
    // Column 0 is defined as not editable in place, which keeps the titles fixed; the two date
    // columns share the single text box as their editor.
    EditGridDefineColumn(s.mColDefs, 0, kEditNotInPlace, kDataNumber, 10, QString(), QString(), 0);
    for (qint16 c : {qint16(kColInception), qint16(kColExpiry)})
        EditGridDefineColumn(s.mColDefs, c, kEditInTextBox, kDataDate, 20, QString(), QString(), 0);
    // Takes the controls, state and column definitions prepared above, so it comes after them.
    EditGridInitEditors(s.mControls, s.mGridState, s.mColDefs);
    const int widths[] = {1540, 1500, 1500};
    for (int c = 0; c < 3; ++c) g->setColWidth(c, widths[c]);
    return true;
}

bool frmLiabDetail_DisplayGridLabels_Core(frmLiabDetail& s) {
    forms::Grid* g = grid(s);
    g->setTextMatrix(0, kColInception, TranslateLabel(QStringLiteral("Inception")));
    g->setTextMatrix(0, kColExpiry, TranslateLabel(QStringLiteral("Expiry")));
    for (int r = 1; r <= 3; ++r) g->setTextMatrix(r, 0, TranslateLabel(QString::fromLatin1(kPeriodTitles[r - 1])));
    return true;
}

bool frmLiabDetail_InitVars_Core(frmLiabDetail& s) {
    s.TPOL3W = LiabDetailRecord{};
    return true;
}

bool frmLiabDetail_SetTPOL3WKey_Core(frmLiabDetail& s) {
    // Replaces the whole record, so it must come before the key fields are set; afterwards it
    // would wipe them.
    s.InitVars();
    LiabDetailRecord& r = s.TPOL3W;
    r.WipNo = gstrRefNo;
    r.WipIterNo = gstrWipIterNo;
    r.PolicyNo = gstrPolicyNo;
    r.CertNo = glCertNo;
    r.RenewalCertNo = gstrRenewalCertNo;
    r.EndorNo = QString::number(glEndorNo);
    r.LocNo = TrimBlanks(gstrCurLocNo);
    // Padded with zeros to two digits: section 5 becomes "05", and 12 stays "12". InsertTPOL3W
    // sends the code in the same form.
    r.SectCode = QStringLiteral("%1").arg(gGridRow.SectCd, 2, 10, QLatin1Char('0'));
    r.RiskCode = QString::number(gGridRow.RiskCd);
    return true;
}

bool frmLiabDetail_GetTPOL3WData_Core(frmLiabDetail& s) {
    LiabDetailRecord& r = s.TPOL3W;
    const QString command =
        enquiry()
            ? call("cl_cr_select_enq_tpcastly",
                   {SqlText(gstrPolicyIssOffCd), SqlText(r.PolicyNo), QString::number(r.CertNo), SqlText(r.RenewalCertNo),
                    r.EndorNo, SqlText(r.LocNo), QString::number(gGridRow.SectNo), SqlText(r.RiskCode),
                    QString::number(gGridRow.RiskNo)})
            : call("cl_cr_select_tpcasltyw",
                   {SqlText(r.WipNo), SqlText(r.WipIterNo), SqlText(r.PolicyNo), SqlText(QString::number(r.CertNo)),
                    SqlText(r.RenewalCertNo), SqlText(r.EndorNo), QString::number(gGridRow.SectNo),
                    QString::number(gGridRow.RiskNo)});
    QVector<QStringList> rows;
    // Records whether the command succeeded, not whether it found a row. With no row the record
    // keeps its key and empty fields, and OK may then save it as a new one.
    s.mbReadDone = ReadCommandRows(command, &rows);
    for (const QStringList& row : rows) {
        // Counts columns from 1. A column the row lacks comes back as an empty string instead of
        // failing.
        const auto col = [&row](int n) { return row.value(n - 1); };
        r.ChangeFlag = col(1);
        r.TextA = col(2);
        r.TextB = col(3);
        r.TextC = TrimBlanks(col(4));
        r.BusDesc = TrimBlanks(col(5));
        r.ExpBasisCd = col(6);
        r.NumberA = numberText(col(7));
        r.TextD = col(8);
        r.TextE = col(9);
        r.NumberB = numberText(col(10));
        // The exposure amount goes straight into its box and not into the record; InsertTPOL3W
        // reads it back from there.
        s.txtExpAmt->setText(NormalizeNumberText(TrimBlanks(col(11))));
        r.NumberC = numberText(col(12));
        r.NumberD = numberText(col(13));
        r.NumberE = numberText(col(14));
        r.TextF = col(15);
        r.NobCd = col(16);
        // Columns 18 to 23 fill the six dates in the order of dateIndex, so column 21 (i = 3) is
        // the expiry of the second period.
        for (int i = 0; i < 6; ++i) r.Dates[size_t(i)] = FormatServerDate(col(18 + i));
        r.NoDate = FormatServerDate(col(24));
        r.DescOfOper = TrimBlanks(col(25));
    }
    // Column 24 names the date by which the server expresses "no date". Dates equal to it are
    // emptied; otherwise they would appear in the grid and be checked as real ones. Without such a
    // value there is nothing to compare.
    if (!TrimBlanks(r.NoDate).isEmpty())
        for (QString& d : r.Dates)
            if (TrimBlanks(d) == TrimBlanks(r.NoDate)) d.clear();
    return true;
}

bool frmLiabDetail_get_NOB_from_Location_Core(frmLiabDetail& s) {
    // In this mode a quoted blank takes the place of the work-in-progress number and iteration, so
    // the later arguments keep their positions.
    const bool blankWip = gstrAppMode == u"QS";
    QVector<QStringList> rows;
    const QString command = call(
        "CL_CR_NOB_is_location_SIC",
        {blankWip ? QStringLiteral("' '") : SqlText(gstrRefNo), blankWip ? QStringLiteral("' '") : SqlText(gstrWipIterNo),
         SqlText(gstrPolicyNo), SqlNumber(QString::number(glCertNo)), SqlText(gstrRenewalCertNo),
         SqlNumber(QString::number(glEndorNo)), SqlText(gstrPolicyIssOffCd), SqlNumber(QString::number(gGridRow.LocNo))});
    // A failed lookup does not stop the form from loading: the NobCd read from the stored row
    // stays, and the two boxes are not touched.
    if (!ReadCommandRows(command, &rows)) return true;
    for (const QStringList& row : rows) {
        s.TPOL3W.NobCd = row.value(0);
        s.txtNOB->setText(row.value(1));
        s.txtLocation->setText(row.value(2));
    }
    return true;
}

bool frmLiabDetail_SetupForm_Core(frmLiabDetail& s) {
    s.txtBusDesc->setText(TrimBlanks(s.TPOL3W.BusDesc));
    s.txtDescOfOper->setText(TrimBlanks(s.TPOL3W.DescOfOper));
    for (int row = 1; row <= 3; ++row)
        for (int col = kColInception; col <= kColExpiry; ++col) {
            const QString& d = s.TPOL3W.Dates[size_t(dateIndex(row, col))];
            // A blank date mask is not written, so the cell stays empty and ValidateDates sees it
            // as left out.
            if (!IsBlankDateMask(d)) grid(s)->setTextMatrix(row, col, d);
        }
    return true;
}

bool frmLiabDetail_GetExpBasis_Core(frmLiabDetail&, QComboBox* list, const QString& code) {
    // Neither filling the list nor choosing the stored code is an action of the user, so the
    // list's signals are held back until this function returns.
    const QSignalBlocker quiet(list);
    FillRefTableList(kExposureList + u' ', list, kListWidth, QStringLiteral("Y"));
    const QString wanted = code.trimmed();
    int found = -1;
    for (int i = 0; i < list->count() && !wanted.isEmpty(); ++i)
        if (list->itemText(i).mid(kListWidth + 1).trimmed().left(4) == wanted) {
            found = i;
            break;
        }
    // Stays at -1, no choice, for a blank code or one the list lacks.
    list->setCurrentIndex(found);
    return true;
}

QString frmLiabDetail_GetExpCd_Core(frmLiabDetail& s) {
    QVector<QStringList> rows;
    // Sends the text of the chosen entry together with the list's language, and the server answers
    // with the code.
    const QString command = call("cl_cr_treftab_prs", {QuotedText(kExposureList), SqlText(forms::ListText(s.cmbExpBasis)),
                                                       QString::number(GetListLanguageId())});
    // A failed read and an empty answer both give a single blank; with several rows, the last one
    // counts.
    if (!ReadCommandRows(command, &rows) || rows.isEmpty()) return QStringLiteral(" ");
    return rows.last().value(0);
}

// --- Date grid --------------------------------------------------------------------------------

bool frmLiabDetail_grdDates_click_Core(frmLiabDetail& s) {
    // Row 0 and column 0 hold headings and titles, so a click there opens no editor.
    if (ReadOnlyTransaction() || grid(s)->Col() == 0 || grid(s)->Row() == 0) return true;
    s.txtGridEntry->clear();
    s.txtGridEntry->setVisible(true);
    EditGridClick(s.mControls, s.mGridState, s.mColDefs);
    s.txtGridEntry->setFocus(Qt::OtherFocusReason);
    return true;
}

bool frmLiabDetail_grdDates_KeyDown_Core(frmLiabDetail& s, qint16& keyCode, qint16 shift) {
    if (ReadOnlyTransaction()) return true;
    EditGridKeyDown(s.mControls, s.mGridState, s.mColDefs, keyCode);
    // Ctrl+S opens the editor just as a click does. The bit test also accepts Ctrl held with
    // another modifier, and the key is zeroed so that it is not handled further as an S.
    if (keyCode == kKeyS && (shift & kShiftCtrl)) {
        keyCode = 0;
        forms::RunSteps({}, [&s] { return frmLiabDetail_grdDates_click_Core(s); });
    }
    return true;
}

bool frmLiabDetail_grdDates_KeyPress_Core(frmLiabDetail& s, qint16& keyAscii) {
    if (ReadOnlyTransaction() || grid(s)->Col() == 0) return true;
    s.txtGridEntry->setVisible(true);
    EditGridKeyPress(s.mControls, s.mGridState, s.mColDefs, keyAscii);
    return true;
}

bool frmLiabDetail_grdDates_SelChange_Core(frmLiabDetail& s) {
    EditGridSelChange(s.mControls, s.mGridState, s.mColDefs);
    return true;
}

bool frmLiabDetail_txtGridEntry_GotFocus_Core(frmLiabDetail& s) {
    s.cmdX->setVisible(true);
    s.cmdY->setVisible(true);
    return true;
}

bool frmLiabDetail_txtGridEntry_KeyPress_Core(frmLiabDetail& s, qint16& keyAscii) {
    // A bad date is stopped before it reaches the grid: the key is swallowed, the box is emptied
    // and keeps the focus, and the cell keeps its old value.
    if (keyAscii == kKeyEnter && !ValidateDateControl(s.txtGridEntry)) {
        keyAscii = 0;
        s.txtGridEntry->setFocus(Qt::OtherFocusReason);
        s.txtGridEntry->clear();
        return true;
    }
    // Noted before the call below, which is handed the key itself.
    const bool enter = keyAscii == kKeyEnter;
    const bool stored = EditGridEditorKeyPress(s.mControls, s.mGridState, s.mColDefs, keyAscii);
    // The editor closes only when Enter really stored the value; after any other key, or a refused
    // value, it stays open.
    if (enter && stored) {
        hideEntry(s);
        grid(s)->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

bool frmLiabDetail_cmdY_Click_Core(frmLiabDetail& s) {
    if (!s.txtGridEntry->isVisible()) return true;
    const forms::QuietFocus quiet;
    // Acts as if Enter had been pressed in the box, so the button and the key go through the same
    // date check and the same storing.
    qint16 key = kKeyEnter;
    return frmLiabDetail_txtGridEntry_KeyPress_Core(s, key);
}

bool frmLiabDetail_cmdX_Click_Core(frmLiabDetail& s) {
    const forms::QuietFocus quiet;
    hideEntry(s);
    grid(s)->setFocus(Qt::OtherFocusReason);
    // Empties the current cell as well as dropping the entry: this button removes a stored date
    // and does not restore it. The test protects the headings.
    if (grid(s)->Row() > 0 && grid(s)->Col() > 0) grid(s)->setText(QString());
    return true;
}

bool frmLiabDetail_txtExpAmt_LostFocus_Core(frmLiabDetail& s) {
    if (TrimBlanks(s.txtExpAmt->text()).isEmpty()) return true;
    // The limit itself is allowed: 1,000,000,000 passes, 1,000,000,001 is refused and the box
    // emptied. An empty box is saved as 0.
    if (s.txtExpAmt->Value() > kExposureLimit) {
        plainBox(kMsgExposureAboveLimit);
        s.txtExpAmt->clear();
    }
    return true;
}

// --- Checking and saving ------------------------------------------------------------------------

bool frmLiabDetail_ValidateDates_Core(frmLiabDetail& s) {
    // The list is shared, so messages from an earlier check are removed first. The loop then
    // gathers the problems of the three periods instead of stopping at the first.
    ClearValidationList();
    int messages = 0;
    const auto add = [&messages](qint32 number) {
        AddValidationMessage(GetMessageText(number));
        ++messages;
    };
    for (int row = 1; row <= 3; ++row) {
        grid(s)->setRow(row);
        const QString from = cell(s, row, kColInception), to = cell(s, row, kColExpiry);
        const PeriodMessages& m = kPeriodMessages[row - 1];
        // A period with both dates empty is valid and matches no branch. The last branch is
        // reached with an inception only when the expiry is filled too, so the comparison has two
        // dates. An expiry alone in row 3 gives 282.
        if (!from.isEmpty() && to.isEmpty()) add(m.noExpiry);
        else if (from.isEmpty() && !to.isEmpty()) add(m.noInception);
        else if (!from.isEmpty() && DateIsAfter(from, to)) add(m.reversed);
    }
    return messages == 0;
}

bool frmLiabDetail_SetupColVals_Core(frmLiabDetail& s) {
    try {
        gstrNewChangeInd = QStringLiteral("N");
        LiabDetailRecord& r = s.TPOL3W;
        r.BusDesc = s.txtBusDesc->text();
        r.DescOfOper = s.txtDescOfOper->text();
        // Asks the server for the code of the chosen entry, so this step can involve a read before
        // the save itself.
        r.ExpBasisCd = s.GetExpCd();
        for (int row = 1; row <= 3; ++row)
            for (int col = kColInception; col <= kColExpiry; ++col)
                r.Dates[size_t(dateIndex(row, col))] = cell(s, row, col);
        return true;
    } catch (const RuntimeError& e) {
        ReportInternalError(QStringLiteral("frmLiabDetl:SetupColVals"), qint16(e.number()), e.description());
        // Stops cmdOK_Click before the save, so a half-copied record is not sent.
        return false;
    }
}

bool frmLiabDetail_InsertTPOL3W_Core(frmLiabDetail& s) {
    LiabDetailRecord& r = s.TPOL3W;
    r.ChangeFlag = QStringLiteral("N");
    // The server expects a number, so an empty box is sent as "0".
    const QString amount = TrimBlanks(s.txtExpAmt->text()).isEmpty() ? QStringLiteral("0") : s.txtExpAmt->text();
    // The values go by position, so their order must match the parameters of the procedure. The
    // key is taken partly from the record and partly from the session globals and gGridRow.
    QStringList values{SqlText(r.WipNo),
                       SqlText(gvProdEffDt),
                       SqlText(gstrPolicyNo),
                       QString::number(glCertNo),
                       SqlText(gstrRenewalCertNo),
                       SqlText(QString::number(gGridRow.LocNo)),
                       SqlText(gstrPolicyIssOffCd),
                       QString::number(glEndorNo),
                       SqlText(gstrEnsureUserID),
                       QString::number(gGridRow.SectNo),
                       QString::number(gGridRow.RiskNo),
                       SqlText(QStringLiteral("%1").arg(gGridRow.SectCd, 2, 10, QLatin1Char('0'))),
                       SqlText(QString::number(gGridRow.RiskCd)),
                       SqlText(r.ChangeFlag),
                       SqlText(r.TextA),
                       SqlText(r.TextB),
                       SqlText(r.TextC),
                       SqlText(r.BusDesc),
                       SqlText(r.ExpBasisCd),
                       SqlNumber(r.NumberA),
                       SqlText(r.TextD),
                       SqlText(r.TextE),
                       SqlNumber(r.NumberB),
                       SQL_FormatValue(amount, 3),
                       SqlNumber(r.NumberC),
                       SqlNumber(r.NumberD),
                       SqlNumber(r.NumberE),
                       quoted(r.TextF),
                       quoted(QString()),
                       SqlText(r.WipIterNo),
                       SqlNumber(QStringLiteral("0")),
                       SqlNumber(QStringLiteral("0")),
                       SqlNumber(QStringLiteral("0")),
                       SqlText(r.NobCd),
                       SqlText(QString())};
    // The six dates follow in the order of dateIndex, inception before expiry for each period; the
    // description and a final constant close the list.
    for (const QString& d : r.Dates) values << ServerDateLiteral(d);
    values << SqlText(r.DescOfOper) << QStringLiteral("'0'");
    return RunSaveStep(call("cl_cr_update_tpcasltyw_priu", values));
}

bool frmLiabDetail_cmdOK_Click_Core(frmLiabDetail& s) {
    // Closes without writing when nothing may be changed or when the stored row could not be read,
    // even if OK is reached in that state.
    if (ReadOnlyTransaction() || !s.mbReadDone) {
        forms::Unload(&s);
        return true;
    }
    if (!s.ValidateDates()) {
        ShowValidationList();
        return false;
    }
    forms::HourglassPointer hourglass;
    // The save runs only if the controls were copied. If either step fails the form stays open
    // with its entries, and nothing is marked for rating.
    if (!s.SetupColVals() || !s.InsertTPOL3W()) return false;
    // The row is rated again only for what the server took.
    GridMarkRiskChanged(gGridRow.Row);  // a failure is reported there
    forms::Unload(&s);
    InvalidateRatingResults();
    return true;
}

bool frmLiabDetail_cmdCancel_Click_Core(frmLiabDetail& s) {
    // Returning false without unloading leaves the form and its entries as they are.
    if (!CancelConfirmed()) return false;
    forms::Unload(&s);
    return true;
}

bool frmLiabDetail_cmdClMade_Click_Core(frmLiabDetail&) {
    ShowModalScreen(QStringLiteral("frmCl_Made"));
    return true;
}

}  // namespace koru::liabdetl_cr
