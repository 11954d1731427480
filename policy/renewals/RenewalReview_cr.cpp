/*
 * Runs the wider renewal list: a search option with its inputs fills the argument strings on the
 * form, PolicyRenewCommand turns them into the list call, and GetPolicyRenew fills the grid with
 * the rows that pass the login's restrictions. The row commands work on the highlighted row and
 * read its key back from the cells, so the column numbers, the column table and the result order
 * belong together. The key travels to other screens through globals, which are set before such a
 * screen opens. Decisions, notices and a flagged activation run the list again with the stored
 * arguments.
 */
#include "policy/renewals/RenewalReview_cr.h"

#include "clients/client_load.h"
#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/producer_record.h"
#include "common/services/product_list.h"
#include "common/services/restrictions.h"
#include "common/services/rights.h"
#include "common/text/dates.h"
#include "common/text/fixedtext.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/editgrid.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "policy/list_export.h"
#include "policy/renewals/frmMLRenewalReviewList.h"
#include "policy/renewals/renewal_review_rows.h"
#include "policy/selection_globals.h"
#include "policy/user_filter.h"
#include "shell/rights.h"
#include "shell/startup_steps.h"

#include <QDate>

namespace koru::RenewalReview_cr {

namespace {

constexpr qint32 kRenewalReviewMsgNoValue = 1425;
constexpr qint32 kMsgNoRenewals = 1573;
constexpr qint32 kMsgNoticeNotRecorded = 1401;
constexpr qint32 kMsgRemarksNotLinked = 1534;
constexpr qint32 kMsgRemarksTitle = 1407;

// Results 5, 29 and 30 appear in no grid column: they are read for the restriction test, along
// with 27. Result 8, the claim code, is not shown either and only colours column 12, whose text is
// result 32.
constexpr int kRenewalReviewResultColumns = 33;
constexpr int kRenewalReviewPolicyWidth = 10;
constexpr int kProductCodeAt = 61;  // a product item: the name padded to 60, a blank, the code

// Grid columns used by the commands.
constexpr int kRenewalReviewColPolicy = 1;
constexpr int kRenewalReviewColRenewalCert = 2;
constexpr int kColInsured = 4;
constexpr int kColRenewalStatus = 9;
constexpr int kColClaims = 12;
constexpr int kColRegistration = 14;
constexpr int kRenewalReviewColCertificate = 16;
constexpr int kRenewalReviewColEndorsement = 17;
constexpr int kRenewalReviewColWip = 18;
constexpr int kRenewalReviewColIteration = 19;
constexpr int kRenewalReviewColRecordType = 21;
constexpr int kRenewalReviewColTermCount = 22;
constexpr int kColClient = 23;

// Column 29 keeps its design title; the others are translated at every load.
constexpr RenewalColumn kRenewalReviewColumns[] = {
    {"Policy No", 11, 1, forms::Grid::HAlignCenter},
    {"Renewal Cert No.", 13, 2, forms::Grid::HAlignCenter},
    {"Renew eff date", 13.25, 3, forms::Grid::HAlignCenter},
    {"Insured Name", 30, 4, forms::Grid::HAlignLeft},
    {"Product", 7.75, 31, forms::Grid::HAlignLeft},
    {"Producer", 30, 6, forms::Grid::HAlignLeft},
    {"Producer Group", 10.75, 27, forms::Grid::HAlignCenter},
    {"Producer Type", 11.62, 28, forms::Grid::HAlignCenter},
    {"Renewal Status", 25, 7, forms::Grid::HAlignLeft},
    {"Risk Status", 10, 18, forms::Grid::HAlignLeft},
    {"Print Status", 12, 17, forms::Grid::HAlignLeft},
    {"Claims Indicator", 11.5, 32, forms::Grid::HAlignLeft},
    {"Total Prem. Amt", 14, 9, forms::Grid::HAlignRight},
    {"Registration #", 12.37, 19, forms::Grid::HAlignLeft},
    {"Contact No.", 11, 20, forms::Grid::HAlignLeft},
    {"Certificate No", 11, 10, forms::Grid::HAlignCenter},
    {"Endorsement No.", 13.08, 11, forms::Grid::HAlignCenter},
    {"WIP No", 10, 12, forms::Grid::HAlignCenter},
    {"WIP Iteration no", 12.5, 13, forms::Grid::HAlignCenter},
    {"Reins Complete", 5.87, 14, forms::Grid::HAlignCenter},
    {"Record Type Cd ", 12, 15, forms::Grid::HAlignCenter},
    {"Renewal Term Cnt", 13.12, 16, forms::Grid::HAlignCenter},
    {"Client ID", 0, 21, forms::Grid::HAlignCenter},
    {"Total Sum Insured", 13.37, 25, forms::Grid::HAlignRight},
    {"Deductible Status", 13, 26, forms::Grid::HAlignCenter},
    {"Hazard Grade", 21.75, 22, forms::Grid::HAlignLeft},
    {"Payment Status", 11.62, 23, forms::Grid::HAlignCenter},
    {"Last Survey Date", 12.5, 24, forms::Grid::HAlignCenter},
    {"Language ID", 16.87, 33, forms::Grid::HAlignCenter},
};
constexpr int kRenewalReviewGridColumns = int(std::size(kRenewalReviewColumns));

// Amounts come as the server writes them; a text that is no amount is shown as it came.
QString standardAmount(const QString& text) {
    const QString t = TrimBlanks(text);
    if (t.isEmpty()) return t;
    // The server's own form is tried first; a text it does not fit is read again with the decimal
    // and thousands marks in use. If both fail, the trimmed text is shown instead of being lost.
    std::optional<Currency> amount = Currency::fromWire(t);
    if (!amount) amount = Currency::parse(NormalizeNumberText(t), DecimalMark(), ThousandsMark());
    return amount ? standardNumber(*amount) : t;
}

// The survey date as a date, empty for the server's "no date"; a text that is no date as it came.
QString surveyDate(const QString& text) {
    const QString t = TrimBlanks(text);
    if (t.isEmpty()) return t;
    const QString date = FormatServerDate(t);
    // 1 January 1900 stands for no date, so it must not reach the grid. This line catches it in
    // the server's raw text, where a one-digit day is padded to two places; the next test catches
    // it after formatting. Any other text that gives no date is shown trimmed.
    if (date.isEmpty()) return IsNullDate(t) || t.startsWith(QStringLiteral("Jan  1 1900")) ? QString() : t;
    const auto d = ParseDateText(date);
    return d && d->date() == QDate(1900, 1, 1) ? QString() : date;
}

QString renewalReviewCell(const frmMLRenewalReviewList& s, int row, int col) { return s.SprRenew->TextMatrix(row, col); }
QString renewalReviewTrimmedCell(const frmMLRenewalReviewList& s, int row, int col) { return TrimBlanks(renewalReviewCell(s, row, col)); }

void enableRowButtons(frmMLRenewalReviewList& s, bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{s.cmdComments, s.CmdClaims, s.cmdRelease, s.cmdLapse,
                                                      s.cmdIssueNotice, s.cmdAcceptNow, s.CmdAccept})
        w->setEnabled(on);
}

// Whatever is not named in the list is hidden, so each option has to name all the inputs it needs,
// and an empty list hides all seven.
void renewalReviewShowInputs(frmMLRenewalReviewList& s, std::initializer_list<QWidget*> shown) {
    for (QWidget* w : std::initializer_list<QWidget*>{s.lblValue, s.txtValue, s.txtProducer, s.txtEffDate,
                                                      s.txtExpDate, s.lblInceptionTo, s.cmbProduct})
        w->setVisible(std::find(shown.begin(), shown.end(), w) != shown.end());
}

// Every search option empties the value, the dates and the product list.
void emptyInputs(frmMLRenewalReviewList& s) {
    const QSignalBlocker quiet(s.txtValue);
    s.txtEffDate->setText(QString());
    s.txtExpDate->setText(QString());
    s.txtValue->setText(QString());
    s.cmbProduct->clear();
}

// The row the grid highlights; 0 when none is.
int highlightedRow(const frmMLRenewalReviewList& s) {
    const int row = s.SprRenew->ActiveRow();
    return row >= 1 && row <= s.SprRenew->MaxRows() ? row : 0;
}

// The renewal's key from a list row into the policy-in-work globals.
void takeRowKey(frmMLRenewalReviewList& s, int row) {
    gstrRefNo = renewalReviewTrimmedCell(s, row, kRenewalReviewColWip);
    gstrWipIterNo = renewalReviewTrimmedCell(s, row, kRenewalReviewColIteration);
    gstrPolicyNo = renewalReviewTrimmedCell(s, row, kRenewalReviewColPolicy);
    gstrRenewalCertNo = renewalReviewTrimmedCell(s, row, kRenewalReviewColRenewalCert);
    glCertNo = RenewalCellNumber(renewalReviewCell(s, row, kRenewalReviewColCertificate));
    glEndorNo = RenewalCellNumber(renewalReviewCell(s, row, kRenewalReviewColEndorsement));
}

void renewalReviewSetCloseCaption(frmMLRenewalReviewList& s) { s.cmdCancel->setText(TranslateLabel(QStringLiteral("&Close"))); }

// A decision: the record type of the highlighted renewal, then the list again.
bool renewalReviewDecide(frmMLRenewalReviewList& s, const QString& code) {
    const int row = highlightedRow(s);
    if (row == 0) return true;
    s.SprRenew->setRow(row);
    // The key is read from the cells before the reload clears them. A failed write leaves the list
    // and the caption untouched.
    if (!WriteRenewalDecision(renewalReviewTrimmedCell(s, row, kRenewalReviewColWip), renewalReviewTrimmedCell(s, row, kRenewalReviewColIteration), code)) return true;
    // For a release the caption changes before the reload, for the other codes after it; the
    // difference can show while the reload's message for an empty list is open.
    if (code == u"R") renewalReviewSetCloseCaption(s);
    GetPolicyRenew(s);
    if (code != u"R") renewalReviewSetCloseCaption(s);
    return true;
}

}  // namespace

// Builds the texts of one row without touching the grid and with no label translated, so it can
// run between two row reads on the same connection. Columns without a case are passed on
// untrimmed, so code that needs a bare key has to trim the cell it reads.
QStringList RenewalRowCells(const QStringList& result) {
    const auto r = [&](int c) { return result.value(c - 1); };
    QStringList cells;
    for (int col = 1; col <= kRenewalReviewGridColumns; ++col) {
        const QString v = r(kRenewalReviewColumns[col - 1].result);
        // The cases are grid columns, not result numbers: case 24 is Total Sum Insured, which
        // comes from result 25, while case 25 is Deductible Status from result 26.
        switch (col) {
            case 3: cells << FormatServerDate(v); break;
            case 13:
            case 24: cells << standardAmount(v); break;
            case 25:
            case 29: cells << TrimBlanks(v); break;
            // Only "Y" counts as paid; an empty or unknown code reads "Not Paid".
            case 27: cells << (TrimBlanks(v) == u"Y" ? QStringLiteral("Paid") : QStringLiteral("Not Paid")); break;
            case 28: cells << surveyDate(v); break;
            default: cells << v;
        }
    }
    return cells;
}

// Takes the raw code, not the text shown in the cell. -1 means the grid's own colour, and the
// caller sets colours only from 0 upwards.
qint32 ClaimForeColor(const QString& claimCode) {
    if (claimCode == u"P") return kRenewalBlue;
    if (claimCode == u"N" || claimCode == u"Q") return kRenewalRed;
    return -1;
}

QString PolicyRenewCommand(const frmMLRenewalReviewList& s) {
    // Entry 0 is the translated "ALL", so it is known by its position and not by its text;
    // GetUserList has to keep it first.
    const QString user = s.cmbUserID->currentIndex() == 0 ? QStringLiteral("%") : s.cmbUserID->currentText();
    QString sort = QStringLiteral("0");
    if (s.optProdPol->isChecked()) sort = QStringLiteral("1");
    else if (s.OptPol->isChecked()) sort = QStringLiteral("2");
    else if (s.optEffective->isChecked()) sort = QStringLiteral("3");
    else if (s.optRenlStatus->isChecked()) sort = QStringLiteral("4");
    // The end date is read from its box when the command is built, whereas the start date was
    // stored by the search. Without the expiry option it is an empty literal.
    const QString lastDate =
        s.optExpiry->isChecked() ? SqlDateLiteralFromControl(s.txtExpDate).trimmed() : QStringLiteral("''");
    // strFromDate and lastDate go in without QuotedText because they are finished SQL literals
    // already; a bare value stored in strFromDate would break the call.
    return "execute CL_CHN_GET_POLICY_RENEW " + QuotedText(gstrPolicyIssOffCd) + ", " + QuotedText(s.strFlag) + ", " +
           QuotedText(s.strPolicy) + ", " + QuotedText(s.strProducer) + ", " + s.strFromDate + ", " +
           QuotedText(user) + ", " + QuotedText(sort) + ", " + lastDate + ", " + SQL_FormatValue(gstrRefGroupCd, 1) +
           ", " + SQL_FormatValue(gstrLanguageID, 2) + ", " + QuotedText(s.strProduct);
}

// These five start hidden, and enabling them later does not make them visible, since Qt keeps the
// two states apart. The code below still sets their enabled state.
bool Form_Load_Before(frmMLRenewalReviewList& s) {
    for (QWidget* w : std::initializer_list<QWidget*>{s.CmdAccept, s.cmdAcceptNow, s.cmdIssueNotice, s.cmdRelease,
                                                      s.cmdLapse})
        w->hide();
    return true;
}

bool Form_Load_Core(frmMLRenewalReviewList& s) {
    WriteTraceLine(s.windowTitle());
    DisableMainMenu();
    CenterFormOver(forms::loadedScreen(QStringLiteral("frmMain")), &s);
    s.strFlag = QStringLiteral("N");
    s.txtProducer->hide();
    gstrProducerMode = QStringLiteral("M");
    GetUserList(s);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    s.SprRenew->setOperationMode(forms::Grid::OperationRow);
    enableRowButtons(s, false);
    for (QWidget* w : std::initializer_list<QWidget*>{s.txtEffDate, s.txtExpDate, s.cmbProduct, s.lblInceptionTo})
        w->hide();
    s.OptPol->setChecked(true);
    s.optAll->setChecked(true);
    optAll_Click_Core(s);
    s.cmdPrint->setEnabled(false);
    s.cmdExport->setEnabled(false);
    gstrPrevRecordTypeCd.clear();
    return true;
}

bool Form_Activate_Core(frmMLRenewalReviewList& s) {
    s.fraSearch->update();
    s.fraSort->update();
    // An ordinary return to the window keeps the list as it is; only a raised blnDblClick runs the
    // query again, and it is lowered afterwards so that the next activation does not repeat it.
    if (!s.blnDblClick) return false;
    GetPolicyRenew(s);
    s.blnDblClick = false;
    gstrPrevRecordTypeCd.clear();
    DisableMainMenu();
    s.setFocus();
    return false;
}

void GetUserList(frmMLRenewalReviewList& s) {
    {
        const QSignalBlocker quiet(s.cmbUserID);
        s.cmbUserID->clear();
        AddServerUsers(*s.cmbUserID);
        // Inserted after the server's users and at the front, so every user moves down by one and
        // entry 0 is free to mean no filter on the user.
        s.cmbUserID->insertItem(0, TranslateLabel(QStringLiteral("ALL")));
        s.cmbUserID->setCurrentIndex(-1);
    }
    // Every setting below is a click of the combo, as the user's would be.
    s.cmbUserID->setCurrentIndex(0);
    // Without this right the combo is disabled and set to the user's own entry, and
    // PolicyRenewCommand then sends that id instead of "%".
    if (Ensure_IsAllowed(QStringLiteral("ViewAllPolicy"))) {
        s.cmbUserID->setEnabled(true);
    } else {
        s.cmbUserID->setEnabled(false);
        // The user's own id exactly: a prefix would take "BOBBY" for "BOB".
        s.cmbUserID->setCurrentIndex(UserListIndex(*s.cmbUserID, gstrEnsureUserID));
    }
}

bool cmbUserID_Click_Core(frmMLRenewalReviewList& s) {
    gstrUserIDCd = FixedWidth(s.cmbUserID->currentText(), 10);
    return true;
}

bool optAll_Click_Core(frmMLRenewalReviewList& s) {
    renewalReviewShowInputs(s, {});
    emptyInputs(s);
    return true;
}

bool optPolicy_Click_Core(frmMLRenewalReviewList& s) {
    renewalReviewShowInputs(s, {s.lblValue, s.txtValue});
    s.txtValue->setMaxLength(kRenewalReviewPolicyWidth);
    emptyInputs(s);
    s.lblValue->setText(s.optPolicy->text());
    s.txtValue->setFocus();
    return true;
}

bool optProducer_Click_Core(frmMLRenewalReviewList& s) {
    renewalReviewShowInputs(s, {s.lblValue, s.txtValue, s.txtProducer});
    s.txtValue->setMaxLength(kRenewalReviewPolicyWidth);
    emptyInputs(s);
    s.lblValue->setText(s.optProducer->text());
    s.txtValue->setFocus();
    return true;
}

bool optExpiry_Click_Core(frmMLRenewalReviewList& s) {
    renewalReviewShowInputs(s, {s.lblValue, s.txtEffDate, s.lblInceptionTo, s.txtExpDate});
    emptyInputs(s);
    s.lblValue->setText(TranslateLabel(QStringLiteral("From")));
    s.txtEffDate->setFocus();
    return true;
}

bool optProduct_Click_Core(frmMLRenewalReviewList& s) {
    renewalReviewShowInputs(s, {s.lblValue, s.cmbProduct});
    emptyInputs(s);
    // The list has to be filled after emptyInputs, which clears it.
    CopyProductList(s.cmbProduct);
    s.lblValue->setText(s.optProduct->text());
    s.cmbProduct->setFocus();
    return true;
}

bool txtValue_GotFocus_Core(frmMLRenewalReviewList& s) {
    s.txtValue->clear();
    s.txtProducer->clear();
    return true;
}

bool txtProducer_GotFocus_Core(frmMLRenewalReviewList& s) {
    s.txtProducer->selectAll();
    return true;
}

bool txtProducer_KeyPress_Core(frmMLRenewalReviewList& s, qint16& keyAscii) {
    TypedProducerSearch(s.txtValue, s.txtProducer, s.cmdSearch, keyAscii);
    return true;
}

bool cmdSearch_Click_Core(frmMLRenewalReviewList& s) {
    if (s.optExpiry->isChecked()) {
        // A blank date is let through and a filled one must be valid. The check comes before the
        // stored arguments are touched, so a refused date leaves the last search in place for
        // later reloads.
        for (forms::DateEdit* box : {s.txtEffDate, s.txtExpDate})
            if (!IsDateControlBlank(box) && !ValidateDateControl(box)) {
                box->setFocus();
                return true;
            }
    }
    // Each search starts from neutral arguments and then changes just the one its option stands
    // for. The date's neutral value is a quoted empty literal, because PolicyRenewCommand places
    // it in the command without adding quotes.
    s.strPolicy = QStringLiteral("%");
    s.strProducer = QStringLiteral("%");
    s.strFromDate = QStringLiteral("''");
    s.strProduct = QStringLiteral("%");
    const QString value = TrimBlanks(s.txtValue->text());
    // One filled input is enough, and as each option empties the inputs when chosen, it belongs to
    // the present one. For an expiry search the start date is the one that counts: an end date
    // alone is refused.
    if (!s.optAll->isChecked() && TrimBlanks(s.cmbProduct->currentText()).isEmpty() && value.isEmpty() &&
        !IsDate(s.txtEffDate->text())) {
        forms::MsgBox(GetMessageText(kRenewalReviewMsgNoValue), forms::vbCritical, gstrAppTitle);
        return true;
    }
    // Below ten characters the number becomes a prefix: "AB12" is sent as "AB12%", while ten
    // characters go without the wildcard.
    if (s.optPolicy->isChecked() && !value.isEmpty())
        s.strPolicy = value.size() < kRenewalReviewPolicyWidth ? value + u'%' : value;
    // The code starts at index 61, counted from 0: indexes 0 to 59 hold the padded name and 60 the
    // blank. Changing how the product list builds its items would shift it.
    if (s.optProduct->isChecked() && !s.cmbProduct->currentText().isEmpty())
        s.strProduct = TrimBlanks(s.cmbProduct->currentText().mid(kProductCodeAt));
    if (s.optProducer->isChecked() && !value.isEmpty()) s.strProducer = value;
    if (s.optExpiry->isChecked()) s.strFromDate = SqlDateLiteralFromControl(s.txtEffDate);
    enableRowButtons(s, false);
    GetPolicyRenew(s);
    return true;
}

void SetGridLayout(frmMLRenewalReviewList& s) {
    LayOutRenewalColumns(*s.SprRenew, kRenewalReviewColumns);
    GetHeader(s);
}

void GetHeader(frmMLRenewalReviewList& s) {
    forms::Grid& grid = *s.SprRenew;
    for (int col = 1; col < kRenewalReviewGridColumns; ++col)
        grid.setTextMatrix(0, col, TranslateLabel(QString::fromLatin1(kRenewalReviewColumns[col - 1].title)));
    grid.setTextMatrix(0, kRenewalReviewGridColumns, QString::fromLatin1(kRenewalReviewColumns[kRenewalReviewGridColumns - 1].title));
}

// Reloads the grid in one pass: each row is read, tested and written before the next is fetched.
// Header translation and the restriction lists therefore come before the query, because nothing
// else may use the connection while rows are waiting.
void GetPolicyRenew(frmMLRenewalReviewList& s) {
    const forms::HourglassPointer pointer;
    forms::Grid& grid = *s.SprRenew;
    grid.setMaxRows(0);
    GetHeader(s);
    const QString command = PolicyRenewCommand(s);
    grid.setReDraw(false);
    QString v1, v2, v3, v4;
    QStringList list1, list2;
    LoadUserRestrictions(gstrLoginID, v1, v2, v3, list1, list2, v4);
    // If either step fails, no row is written and the user gets the same message as for an empty
    // list.
    if (ExecuteSQLCommand(command) == dbclient::SUCCEED && SqlResults(giDBConn) == dbclient::SUCCEED) {
        int kept = 0;  // no 16-bit limit: a long list is listed whole
        while (SqlNextRow(giDBConn) != dbclient::NO_MORE_ROWS) {
            QStringList result;
            for (int c = 1; c <= kRenewalReviewResultColumns; ++c) result << SqlData(giDBConn, qint16(c));
            const auto r = [&](int c) { return TrimBlanks(result.value(c - 1)); };
            // The server held the list to the login's restrictions; the row test stays as a second guard.
            if (!RowPassesUserRestrictions(v1, v2, v3, list1, list2, r(29), r(30), r(27), r(5), QString(), QString()))
                continue;
            // Only kept rows are numbered, so the grid has no gaps: if the second of three rows is
            // refused, the third becomes grid row 2.
            ++kept;
            if (kept > grid.MaxRows()) grid.setMaxRows(kept);
            grid.setRow(kept);
            SetRowDets(s, result);
        }
    }
    SQL_FlushResults(giDBConn);
    grid.setReDraw(true);
    if (grid.MaxRows() > 0) {
        // The cell is made active before the click handler runs, because that handler enables
        // Claims only when a row is highlighted.
        grid.SetActiveCell(1, 1);
        SprRenew_Click_Core(s, 1, 1);
        // These settings follow the click handler and override what it chose for the notice
        // button. Lapse is turned off here after each load that lists rows.
        s.cmdComments->setEnabled(true);
        s.cmdIssueNotice->setEnabled(true);
        s.cmdLapse->setEnabled(false);
        s.cmdPrint->setEnabled(gbRightPrintExport);
        s.cmdExport->setEnabled(gbRightPrintExport);
    } else {
        enableRowButtons(s, false);
        forms::MsgBox(GetMessageText(kMsgNoRenewals), forms::vbOKOnly);
        s.cmdPrint->setEnabled(false);
        s.cmdExport->setEnabled(false);
    }
}

void SetRowDets(frmMLRenewalReviewList& s, const QStringList& result) {
    forms::Grid& grid = *s.SprRenew;
    // The row comes from the grid, so the caller has to grow the grid and call setRow before this.
    const int row = grid.Row();
    const QStringList cells = RenewalRowCells(result);
    for (int col = 1; col <= kRenewalReviewGridColumns; ++col) {
        grid.setCellType(row, col, forms::Grid::CellTypeStaticText);
        grid.setCellHAlign(row, col, kRenewalReviewColumns[col - 1].align);
        grid.setTextMatrix(row, col, cells[col - 1]);
        // The registration cell is filled but its column is kept at width 0, overriding the 12.37
        // in the table.
        if (col == kColRegistration) grid.setColWidth(kColRegistration, 0);
    }
    if (const qint32 fore = ClaimForeColor(result.value(7)); fore >= 0) {
        grid.setCellForeColor(row, kColClaims, fore);
        grid.setCellBackColor(row, kColClaims, kRenewalWhite);
    }
}

bool SprRenew_Click_Core(frmMLRenewalReviewList& s, int col, int row) {
    (void)col;
    if (row < 1 || row > s.SprRenew->MaxRows()) return true;
    s.SprRenew->setRow(row);
    SetRenewalDecisionButtons(renewalReviewCell(s, row, kRenewalReviewColRecordType), renewalReviewCell(s, row, kRenewalReviewColTermCount), s.cmdIssueNotice,
                              s.CmdAccept, s.cmdAcceptNow, s.cmdRelease);
    // Claims stays on for any text but "NO CLAIM", an empty cell included; case and outer blanks
    // do not matter.
    s.CmdClaims->setEnabled(highlightedRow(s) > 0 && renewalReviewTrimmedCell(s, row, kColClaims).toUpper() != u"NO CLAIM");
    return true;
}

bool SprRenew_DblClick_Core(frmMLRenewalReviewList& s, int col, int row) {
    (void)col;
    if (row < 1 || row > s.SprRenew->MaxRows()) return true;
    s.SprRenew->setRow(row);
    // The key has to be in the globals first, since the query for the previous transaction is
    // built from them.
    takeRowKey(s, row);
    const QString recordType = renewalReviewCell(s, row, kRenewalReviewColRecordType);
    // If several rows come back the last one wins; if none does, the global keeps its value.
    if (ExecuteSQLCommand("execute CL_CHN_GET_PREVTRANS " + SQL_FormatValue(gstrRefNo, 1) + ", " +
                          SQL_FormatValue(gstrWipIterNo, 1)) != 0 &&
        SqlResults(giDBConn) == dbclient::SUCCEED)
        while (SqlNextRow(giDBConn) != dbclient::NO_MORE_ROWS) gstrPrevRecordTypeCd = TrimBlanks(SqlData(giDBConn, 1));
    SQL_FlushResults(giDBConn);
    gstrAppMode = QStringLiteral("RS");
    gstrRenewalReviewCd = recordType;
    // The buttons go off while the renewal is open; a later row click or reload sets them by the
    // row again.
    enableRowButtons(s, false);
    if (QWidget* info = LoadScreen(QStringLiteral("frmGInfoML"))) info->show();
    return true;
}

bool CmdAccept_Click_Core(frmMLRenewalReviewList& s) { return renewalReviewDecide(s, QStringLiteral("A")); }
bool cmdAcceptNow_Click_Core(frmMLRenewalReviewList& s) { return renewalReviewDecide(s, QStringLiteral("G")); }
bool cmdLapse_Click_Core(frmMLRenewalReviewList& s) { return renewalReviewDecide(s, QStringLiteral("L")); }
bool cmdRelease_Click_Core(frmMLRenewalReviewList& s) { return renewalReviewDecide(s, QStringLiteral("R")); }

bool cmdIssueNotice_Click_Core(frmMLRenewalReviewList& s) {
    const int row = highlightedRow(s);
    if (row == 0) return true;
    s.SprRenew->setRow(row);
    // The test uses the Renewal Status cell, column 9; when it holds, nothing is sent and the list
    // stays.
    if (RenewalNoticePending(renewalReviewCell(s, row, kColRenewalStatus))) return true;
    const QString wip = renewalReviewTrimmedCell(s, row, kRenewalReviewColWip);
    const QString iteration = renewalReviewTrimmedCell(s, row, kRenewalReviewColIteration);
    const QString policy = renewalReviewTrimmedCell(s, row, kRenewalReviewColPolicy);
    const QString renewalCert = renewalReviewTrimmedCell(s, row, kRenewalReviewColRenewalCert);
    const QString certificate = renewalReviewTrimmedCell(s, row, kRenewalReviewColCertificate);
    const QString endorsement = renewalReviewTrimmedCell(s, row, kRenewalReviewColEndorsement);
    const QString control = "execute cl_cr_trptcntl_pri " + QuotedText(wip) + ", " + QuotedText(iteration) + ", " +
                            QuotedText(gstrPolicyIssOffCd) + ", " + QuotedText(policy) + ", " +
                            QString::number(RenewalCellNumber(certificate)) + ", " + QuotedText(renewalCert) + ", " +
                            QString::number(RenewalCellNumber(endorsement));
    const QString print = "execute cl_chn_doc_all_tprint_priu " + SQL_FormatValue(wip, 1) + "," +
                          SQL_FormatValue(iteration, 1) + "," + SQL_FormatValue(gstrPolicyIssOffCd, 1) + "," +
                          SQL_FormatValue(policy, 1) + "," + SQL_FormatValue(certificate, 2) + "," +
                          SQL_FormatValue(renewalCert, 1) + "," + SQL_FormatValue(endorsement, 2) + "," +
                          SQL_FormatValue(QStringLiteral("0"), 2) + "," + SQL_FormatValue(QString(), 1) + "," +
                          SQL_FormatValue(QString(), 1) + "," + SQL_FormatValue(QString(), 1) + "," +
                          SQL_FormatValue(QStringLiteral("S"), 1) + "," + SQL_FormatValue(QString(), 1) + "," +
                          SQL_FormatValue(gstrEnsureUserID, 1) + ",0";
    // The control row and the print request are one request: both are written or neither.
    bool recorded = false;
    {
        // The inner block ends the unit before any message box opens, so no transaction waits for
        // the user's answer.
        SaveTransaction unit;
        // The conditions run left to right, so the print request is sent only after the control
        // row succeeded, and the commit comes last. An empty answer list fails as well, because
        // value(0) on it gives an empty row, whose text is not "0".
        QVector<QStringList> answer;
        // The queue answers with a status row: "0" took the request.
        recorded = unit.begun() && RunSaveStep(control) && RunSaveStep(print, &answer) &&
                   TrimBlanks(answer.value(0).value(0)) == u"0" && unit.commit();
    }
    if (!recorded) {
        forms::MsgBox(GetMessageText(kMsgNoticeNotRecorded), forms::vbExclamation, gstrAppTitle);
        return true;
    }
    ShowValidationList();
    renewalReviewSetCloseCaption(s);
    GetPolicyRenew(s);
    return true;
}

bool cmdComments_Click_Core(frmMLRenewalReviewList& s) {
    const int row = highlightedRow(s);
    if (row == 0) return true;
    s.SprRenew->setRow(row);
    // Only the row's client number and name reach the remarks screen: no other client's fields.
    ClearClientRecord();
    gClientRecord.ClientId = renewalReviewCell(s, row, kColClient);
    gClientRecord.FirstName = renewalReviewCell(s, row, kColInsured);
    gstrPolicyNo = renewalReviewCell(s, row, kRenewalReviewColPolicy);
    gstrRefNo = renewalReviewCell(s, row, kRenewalReviewColWip);
    gstrWipIterNo = renewalReviewCell(s, row, kRenewalReviewColIteration);
    // Zero stands if the query fails or returns no row, so an id from the renewal handled before
    // cannot be carried over.
    glPolicyRemarksId = 0;
    if (SQL_Select(giDBConn, "execute CL_CHN_GENINFO_PRS " + SQL_FormatValue(gstrRefNo, 1) + "," +
                                 SQL_FormatValue(gstrWipIterNo, 1) + "," + SQL_FormatValue(gstrEnsureUserID, 1)) != 0 &&
        SqlNextRow(giDBConn) == dbclient::REG_ROW)
        glPolicyRemarksId = RenewalCellNumber(SqlData(giDBConn, 30));
    SQL_FlushResults(giDBConn);
    // Reset before the modal screen, so a positive value afterwards means that a remark was saved
    // in this visit; otherwise the renewal is left as it is.
    glSavedRemarksId = 0;
    ShowModalScreen(QStringLiteral("frmPolicyRemark"));
    if (glSavedRemarksId <= 0) return true;
    SP_Begin(QStringLiteral("cl_cr_Up_remarks_id"));
    SP_AddParam(TrimBlanks(gstrRefNo));
    SP_AddParam(TrimBlanks(gstrWipIterNo));
    SP_AddParam(TrimBlanks(gstrPolicyNo));
    SP_AddParam(glPolicyRemarksId);
    if (SP_Exec() == dbclient::SUCCEED && SP_Results() != dbclient::SUCCEED)
        forms::MsgBox(GetMessageText(kMsgRemarksNotLinked), forms::vbExclamation, GetMessageText(kMsgRemarksTitle));
    SQL_FlushResults(giDBConn);
    return true;
}

bool CmdClaims_Click_Core(frmMLRenewalReviewList& s) {
    const int row = highlightedRow(s);
    if (row == 0) return true;
    s.SprRenew->setRow(row);
    takeRowKey(s, row);
    gstrAppMode = QStringLiteral("RS");
    ShowModalScreen(QStringLiteral("frmClmHistoryAndMovments"));
    return true;
}

bool cmdCancel_Click_Core(frmMLRenewalReviewList& s) {
    CloseRenewalReview(s);
    return true;
}

// Export and print share one routine, told apart by the flag. The comma keeps the handler's answer
// true whatever the routine does.
bool cmdExport_Click_Core(frmMLRenewalReviewList& s) { return ExportRenewalReviewList(*s.SprRenew, true), true; }
bool cmdPrint_Click_Core(frmMLRenewalReviewList& s) { return ExportRenewalReviewList(*s.SprRenew, false), true; }

}  // namespace koru::RenewalReview_cr
