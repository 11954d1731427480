/*
 * Drives a renewal list from search to decision: the chosen search option fills argument strings
 * kept on the form, one stored procedure call is built from them, and its rows are written into a
 * grid. The commands then read the renewal's key back out of the highlighted grid row, so the
 * column numbers, the column table and the result order have to change together. A decision or a
 * notice ends by running the list again with the same stored arguments. The rows come over the
 * shared connection giDBConn, so pending results are flushed before the next step uses it.
 */
#include "policy/renewals/RenewalReviewOld_cr.h"

#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/fixedtext.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "platform/winapi/profile.h"
#include "policy/renewals/frmRenewalReviewList.h"
#include "policy/renewals/renewal_review_rows.h"
#include "policy/selection_globals.h"
#include "policy/user_filter.h"
#include "shell/rights.h"
#include "shell/startup_steps.h"

#include <QLocale>

namespace koru::RenewalReviewOld_cr {

namespace {

constexpr qint32 kMsgNotADate = 46;
constexpr qint32 kMsgSearchTitle = 1401;
constexpr qint32 kMsgNoValue = 1425;

constexpr int kPolicyWidth = 10;
constexpr int kDateWidth = 20;

// Grid columns used by the commands.
constexpr int kColPolicy = 1;
constexpr int kColRenewalCert = 2;
constexpr int kColPrintStatus = 8;
constexpr int kColClaim = 9;
constexpr int kColCertificate = 11;
constexpr int kColEndorsement = 12;
constexpr int kColWip = 13;
constexpr int kColIteration = 14;
constexpr int kColRecordType = 16;
constexpr int kColTermCount = 17;


// Column 17 keeps its design title; the others are translated at every load.
constexpr RenewalColumn kColumns[] = {
    {"Policy No", 11, 1, forms::Grid::HAlignCenter},         {"Renewal Cert No.", 12.83, 2, forms::Grid::HAlignCenter},
    {"Renew eff date", 13.25, 3, forms::Grid::HAlignCenter}, {"Insured Name", 30, 4, forms::Grid::HAlignLeft},
    {"Product", 7.75, 5, forms::Grid::HAlignCenter},         {"Producer", 30, 6, forms::Grid::HAlignLeft},
    {"Renewal Status", 25, 7, forms::Grid::HAlignLeft},      {"Print Status", 12, 17, forms::Grid::HAlignLeft},
    {"Claim on Policy", 11, 8, forms::Grid::HAlignLeft},     {"Total Prem. Amt", 14, 9, forms::Grid::HAlignRight},
    {"Certificate No", 11, 10, forms::Grid::HAlignCenter},   {"Endorsement No.", 13.08, 11, forms::Grid::HAlignCenter},
    {"WIP No", 10, 12, forms::Grid::HAlignCenter},           {"WIP Iteration no", 12.5, 13, forms::Grid::HAlignCenter},
    {"Reins Complete", 5, 14, forms::Grid::HAlignCenter},    {"Status", 0, 15, forms::Grid::HAlignCenter},
    {"Renewal Term Cnt", 0, 16, forms::Grid::HAlignCenter},
};
// The table's third member is the result column, counted from 1, and it does not follow the grid
// order: grid column 8 shows result 17, and grid columns 9 to 17 show results 8 to 16.
constexpr int kGridColumns = int(std::size(kColumns));
constexpr int kResultColumns = 17;

// The server's "no value" reads as empty.
QString asRead(const QString& value) { return TrimBlanks(value) == u"NULL" ? QString() : value; }

// A text that does not parse is shown as it came. Order 0 puts the month first and any other value
// the day: 5 March 2024 reads "Mar 05, 2024" or "05 Mar, 2024". The C locale keeps the month names
// English whatever the user's language.
QString effectiveDate(const QString& value, int dateOrder) {
    const auto d = ParseDateText(TrimBlanks(value));
    if (!d) return value;
    return QLocale::c().toString(d->date(),
                                 dateOrder == 0 ? QStringLiteral("MMM dd, yyyy") : QStringLiteral("dd MMM, yyyy"));
}

// The code must match exactly; "G" reads as the translated "None", and an unknown or empty code
// leaves the cell blank. Each known code asks for a translation, which is why rows are not built
// while results are pending.
QString claimText(const QString& code) {
    if (code == u"G") return TranslateLabel(QStringLiteral("None"));
    if (code == u"P") return TranslateLabel(QStringLiteral("Prior Claim"));
    if (code == u"N") return TranslateLabel(QStringLiteral("New Claim"));
    if (code == u"Q") return TranslateLabel(QStringLiteral("Claim after quote"));
    return {};
}

QString cell(const frmRenewalReviewList& s, int row, int col) { return s.SprRenew->TextMatrix(row, col); }
QString trimmedCell(const frmRenewalReviewList& s, int row, int col) { return TrimBlanks(cell(s, row, col)); }

// The search calls this before it loads the list, so an empty answer leaves the buttons off; a
// filled list sets them again from its first row.
void disableDecisions(frmRenewalReviewList& s) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{s.cmdRelease, s.cmdLapse, s.cmdIssueNotice, s.CmdAccept, s.cmdAcceptNow})
        w->setEnabled(false);
}

void showInputs(frmRenewalReviewList& s, bool value, bool producer) {
    s.lblValue->setVisible(value);
    s.txtValue->setVisible(value);
    s.txtProducer->setVisible(producer);
}

// A search option with a value box: the box empty, the option's caption above it.
bool valueOption(frmRenewalReviewList& s, const QRadioButton* option, int maxLength, bool producer) {
    showInputs(s, true, producer);
    s.txtValue->setMaxLength(maxLength);
    s.txtValue->clear();
    s.lblValue->setText(option->text());
    s.txtValue->setFocus();
    return true;
}

// The row the grid highlights; 0 when none is.
int activeRow(const frmRenewalReviewList& s) {
    // The grid's answer is checked against the rows it has now, because a reload may have emptied
    // the list while a command button is still enabled; 0 then makes the command do nothing.
    const int row = s.SprRenew->ActiveRow();
    return row >= 1 && row <= s.SprRenew->MaxRows() ? row : 0;
}

void setCloseCaption(frmRenewalReviewList& s) { s.cmdCancel->setText(TranslateLabel(QStringLiteral("&Close"))); }

void searchMessage(qint32 number) {
    forms::MsgBox(GetMessageText(number), forms::vbOKOnly, GetMessageText(kMsgSearchTitle));
}

// A decision is taken at once, without a question.
bool decide(frmRenewalReviewList& s, const QString& code) {
    const int row = activeRow(s);
    if (row == 0) return true;
    s.SprRenew->setRow(row);
    if (!WriteRenewalDecision(trimmedCell(s, row, kColWip), trimmedCell(s, row, kColIteration), code)) return true;
    // The reload repeats the last search from the arguments on the form and highlights the first
    // row, not the one just decided.
    GetPolicyRenew(s);
    setCloseCaption(s);
    return true;
}

// Writes into the grid's current row, so the caller has to grow the grid and call setRow first.
void setRowDets(frmRenewalReviewList& s, const QStringList& result) {
    forms::Grid& grid = *s.SprRenew;
    const int row = grid.Row();
    const QStringList cells = OldRenewalRowCells(result, s.iDateOrder);
    for (int col = 1; col <= kGridColumns; ++col) {
        grid.setCellType(row, col, forms::Grid::CellTypeStaticText);
        grid.setCellHAlign(row, col, kColumns[col - 1].align);
        grid.setTextMatrix(row, col, cells[col - 1]);
    }
    // The colour is chosen from the raw code in result column 8, since the cell already holds
    // translated text. Codes other than P, N and Q keep the grid's own colours.
    const QString claim = result.value(7);
    if (claim == u"P" || claim == u"N" || claim == u"Q") {
        grid.setCellForeColor(row, kColClaim, claim == u"P" ? kRenewalBlue : kRenewalRed);
        grid.setCellBackColor(row, kColClaim, kRenewalWhite);
    }
}

}  // namespace

QStringList OldRenewalRowCells(const QStringList& result, int dateOrder) {
    QStringList cells;
    for (int col = 1; col <= kGridColumns; ++col) {
        // Result numbers count from 1 and the list from 0: grid column 8 has result 17, so it
        // reads index 16.
        const QString v = asRead(result.value(kColumns[col - 1].result - 1));
        if (col == 3) cells << effectiveDate(v, dateOrder);
        else if (col == kColClaim) cells << claimText(result.value(7));
        else cells << v;
    }
    return cells;
}

// The filter arguments are those the last search stored, while the sort option is read now; a new
// sort order therefore takes effect at the next reload even without a new search.
QString OldPolicyRenewCommand(const frmRenewalReviewList& s) {
    QString sort = QStringLiteral("0");
    if (s.optProdPol->isChecked()) sort = QStringLiteral("1");
    else if (s.OptPol->isChecked()) sort = QStringLiteral("2");
    else if (s.optEffective->isChecked()) sort = QStringLiteral("3");
    else if (s.optRenlStatus->isChecked()) sort = QStringLiteral("4");
    return "execute cl_cr_get_policy_renew " + QuotedText(gstrPolicyIssOffCd) + ", " + QuotedText(s.strFlag) + ", " +
           QuotedText(s.strPolicy) + ", " + QuotedText(s.strProducer) + ", " + QuotedText(s.strEffDate) + ", " +
           QuotedText(sort);
}

bool Form_Load_Core(frmRenewalReviewList& s) {
    WriteTraceLine(s.windowTitle());
    DisableMainMenu();
    CenterFormOver(forms::loadedScreen(QStringLiteral("frmMain")), &s);
    s.strFlag = QStringLiteral("N");
    s.txtProducer->hide();
    // The Windows international setting iDate gives the order of day and month; "0", month first,
    // is the fallback when it is not set.
    s.iDateOrder = RenewalCellNumber(
        winapi::GetProfileString(QStringLiteral("intl"), QStringLiteral("iDate"), QStringLiteral("0")));
    gstrProducerMode = QStringLiteral("M");
    GetUserList(s);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    s.SprRenew->setOperationMode(forms::Grid::OperationRow);
    disableDecisions(s);
    s.optAll->setChecked(true);
    optAll_Click_Core(s);
    s.OptPol->setChecked(true);
    return true;
}

void GetUserList(frmRenewalReviewList& s) {
    {
        // Emptying and filling the combo moves its index; unblocked, such a move would run the
        // click handler and put a passing user id into the global.
        const QSignalBlocker quiet(s.cmbUserID);
        s.cmbUserID->clear();
        AddServerUsers(*s.cmbUserID);
        // Leaving no entry selected makes the setting below a real change, even to entry 0, and Qt
        // signals the index only when it changes.
        s.cmbUserID->setCurrentIndex(-1);
    }
    // The user's own id exactly: a prefix would take "BOBBY" for "BOB". Setting it is a click.
    s.cmbUserID->setCurrentIndex(UserListIndex(*s.cmbUserID, gstrEnsureUserID));
}

bool cmbUserID_Click_Core(frmRenewalReviewList& s) {
    gstrUserIDCd = FixedWidth(s.cmbUserID->currentText(), 10);
    return true;
}

bool optAll_Click_Core(frmRenewalReviewList& s) {
    showInputs(s, false, false);
    return true;
}

bool optPolicy_Click_Core(frmRenewalReviewList& s) { return valueOption(s, s.optPolicy, kPolicyWidth, false); }
bool optProducer_Click_Core(frmRenewalReviewList& s) { return valueOption(s, s.optProducer, kPolicyWidth, true); }
bool optExpiry_Click_Core(frmRenewalReviewList& s) { return valueOption(s, s.optExpiry, kDateWidth, false); }

bool txtValue_GotFocus_Core(frmRenewalReviewList& s) {
    s.txtValue->clear();
    s.txtProducer->clear();
    return true;
}

bool txtValue_LostFocus_Core(frmRenewalReviewList& s) {
    if (!s.optExpiry->isChecked()) return true;
    if (const auto d = ParseDateText(s.txtValue->text())) s.txtValue->setText(DateToText(d->date()));
    return true;
}

bool txtProducer_GotFocus_Core(frmRenewalReviewList& s) {
    s.txtProducer->selectAll();
    return true;
}

bool txtProducer_KeyPress_Core(frmRenewalReviewList& s, qint16& keyAscii) {
    TypedProducerSearch(s.txtValue, s.txtProducer, s.cmdSearch, keyAscii);
    return true;
}

bool cmdSearch_Click_Core(frmRenewalReviewList& s) {
    s.strPolicy = QStringLiteral("%");
    s.strProducer = QStringLiteral("%");
    s.strEffDate = QStringLiteral("%");
    const QString value = TrimBlanks(s.txtValue->text());
    if (!s.optAll->isChecked() && value.isEmpty()) return searchMessage(kMsgNoValue), true;
    const auto date = ParseDateText(value);
    // A missing date ends the search only for the expiry option; this is what allows date to be
    // dereferenced further down under the same option.
    if (s.optExpiry->isChecked() && !date) return searchMessage(kMsgNotADate), true;
    // A number shorter than ten characters is searched as a prefix: "AB12" becomes "AB12%", while
    // a full ten characters are sent as they are.
    if (s.optPolicy->isChecked()) s.strPolicy = value.size() < kPolicyWidth ? value + u'%' : value;
    if (s.optProducer->isChecked()) s.strProducer = value;
    // Four-digit years: a two-digit one would put 2031 in 1931 or the other way round.
    if (s.optExpiry->isChecked()) s.strEffDate = date->date().toString(Qt::ISODate);
    disableDecisions(s);
    GetPolicyRenew(s);
    return true;
}

void SetGridLayout(frmRenewalReviewList& s) {
    forms::Grid& grid = *s.SprRenew;
    LayOutRenewalColumns(grid, kColumns);
    // GetHeader leaves out the last column, so its title is written here once.
    grid.setTextMatrix(0, kGridColumns, QString::fromLatin1(kColumns[kGridColumns - 1].title));
    GetHeader(s);
}

void GetHeader(frmRenewalReviewList& s) {
    forms::Grid& grid = *s.SprRenew;
    grid.setRow(0);
    for (int col = 1; col < kGridColumns; ++col)
        grid.setTextMatrix(0, col, TranslateLabel(QString::fromLatin1(kColumns[col - 1].title)));
}

// Rebuilds the grid from the stored search: clear, query, collect, flush, then write the rows and
// select the first. A failed query shows as an empty list, with no message from here.
void GetPolicyRenew(frmRenewalReviewList& s) {
    const forms::HourglassPointer pointer;
    forms::Grid& grid = *s.SprRenew;
    grid.setMaxRows(0);
    // The titles are translated before the query is sent, while the connection has no rows
    // waiting.
    GetHeader(s);
    const QString command = OldPolicyRenewCommand(s);
    grid.setReDraw(false);
    // Every row is read before a cell's text is translated: a translation uses the connection.
    QVector<QStringList> results;
    if (ExecuteSQLCommand(command) == dbclient::SUCCEED && SqlResults(giDBConn) == dbclient::SUCCEED) {
        while (SqlNextRow(giDBConn) != dbclient::NO_MORE_ROWS) {
            QStringList result;
            for (int c = 1; c <= kResultColumns; ++c) result << SqlData(giDBConn, qint16(c));
            results << result;
        }
    }
    // Flushed after a failure too; the claim texts written below are translated over this
    // connection.
    SQL_FlushResults(giDBConn);
    int count = 1;  // no 16-bit limit: a long list is listed whole
    for (const QStringList& result : results) {
        if (count > grid.MaxRows()) grid.setMaxRows(count);
        grid.setRow(count);
        setRowDets(s, result);
        ++count;
    }
    grid.setReDraw(true);
    if (grid.MaxRows() > 0) {
        grid.SetActiveCell(1, 1);
        SprRenew_Click_Core(s, 1, 1);
        // These come after the click handler, which sets the notice button by the row's codes;
        // placed earlier, this setting could be overwritten.
        s.cmdIssueNotice->setEnabled(true);
        s.cmdLapse->setEnabled(true);
    }
}

bool SprRenew_Click_Core(frmRenewalReviewList& s, int col, int row) {
    (void)col;
    if (row < 1 || row > s.SprRenew->MaxRows()) return true;
    s.SprRenew->setRow(row);
    // The record type and the term count of the row decide which of the four buttons are on; the
    // lapse button is not among them.
    SetRenewalDecisionButtons(cell(s, row, kColRecordType), cell(s, row, kColTermCount), s.cmdIssueNotice, s.CmdAccept,
                              s.cmdAcceptNow, s.cmdRelease);
    return true;
}

bool SprRenew_DblClick_Core(frmRenewalReviewList& s, int col, int row) {
    (void)col;
    if (row < 1 || row > s.SprRenew->MaxRows()) return true;
    s.SprRenew->setRow(row);
    // The key is put into the shared globals before the screen is loaded, so nothing read during
    // loading belongs to the row opened before.
    gstrRefNo = trimmedCell(s, row, kColWip);
    gstrWipIterNo = trimmedCell(s, row, kColIteration);
    gstrPolicyNo = trimmedCell(s, row, kColPolicy);
    gstrRenewalCertNo = trimmedCell(s, row, kColRenewalCert);
    glCertNo = RenewalCellNumber(cell(s, row, kColCertificate));
    glEndorNo = RenewalCellNumber(cell(s, row, kColEndorsement));
    gstrAppMode = QStringLiteral("RS");
    gstrRenewalReviewCd = cell(s, row, kColRecordType);
    if (QWidget* info = LoadScreen(QStringLiteral("frmGInfoML"))) info->show();
    return true;
}

bool CmdAccept_Click_Core(frmRenewalReviewList& s) { return decide(s, QStringLiteral("A")); }
bool cmdAcceptNow_Click_Core(frmRenewalReviewList& s) { return decide(s, QStringLiteral("G")); }
bool cmdLapse_Click_Core(frmRenewalReviewList& s) { return decide(s, QStringLiteral("L")); }
bool cmdRelease_Click_Core(frmRenewalReviewList& s) { return decide(s, QStringLiteral("R")); }

bool cmdIssueNotice_Click_Core(frmRenewalReviewList& s) {
    const int row = activeRow(s);
    if (row == 0) return true;
    s.SprRenew->setRow(row);
    // When the print status passes this test, the command ends without sending anything.
    if (RenewalNoticePending(cell(s, row, kColPrintStatus))) return true;
    const QString text = "execute cl_cr_trptcntl_pri " + QuotedText(trimmedCell(s, row, kColWip)) + ", " +
                         QuotedText(trimmedCell(s, row, kColIteration)) + ", " + QuotedText(gstrPolicyIssOffCd) + ", " +
                         QuotedText(trimmedCell(s, row, kColPolicy)) + ", " +
                         QString::number(RenewalCellNumber(cell(s, row, kColCertificate))) + ", " +
                         QuotedText(trimmedCell(s, row, kColRenewalCert)) + ", " +
                         QString::number(RenewalCellNumber(cell(s, row, kColEndorsement)));
    if (ExecuteSQLCommand(text) == dbclient::SUCCEED) SqlResults(giDBConn);
    SQL_FlushResults(giDBConn);
    ShowValidationList();
    setCloseCaption(s);
    GetPolicyRenew(s);
    return true;
}

bool cmdCancel_Click_Core(frmRenewalReviewList& s) {
    CloseRenewalReview(s);
    return true;
}

}  // namespace koru::RenewalReviewOld_cr
