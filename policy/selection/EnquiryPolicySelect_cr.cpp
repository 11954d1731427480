/*
 * Runs the policy enquiry screen from loading its lists to paging through results. Retrieve checks
 * the criteria, resets the paging state and stores the search command; runPage then sends that
 * command with a paging tail, for the first page as for More and Back. GetPolicyRecords executes
 * it and LoadEnquiryDataInGrid filters, counts and lists the rows. The paging state lives on the
 * screen object and has to be reset by Retrieve before a new search. Client and producer picks
 * pass through global records and selection globals, which are set before the load calls that take
 * no arguments.
 */
#include "policy/selection/EnquiryPolicySelect_cr.h"

#include "clients/client_load.h"
#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/codelists.h"
#include "common/services/display_currency.h"
#include "common/services/producer_record.h"
#include "common/services/product_list.h"
#include "common/services/restrictions.h"
#include "common/services/rights.h"
#include "common/text/dates.h"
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
#include "policy/criteria_boxes.h"
#include "policy/selection/enquiry_pick.h"
#include "policy/selection/copy_policy.h"
#include "policy/selection/frmEnquiryPolicySelect.h"
#include "policy/selection/reason_column.h"
#include "policy/selection_globals.h"
#include "policy/user_filter.h"
#include "producers/producer_load.h"
#include "shell/rights.h"
#include "shell/security.h"
#include "shell/transaction.h"

#include <QApplication>
#include <QMenu>

#include <algorithm>
#include "policy/selection/selection_constants.h"

namespace koru {

namespace {

constexpr qint32 kMsgNothingFound = 2604;
constexpr qint32 kMsgBadYear = 2605;

constexpr int kPageStartsChunk = 11;  // indices 0 to 10, and 10 more each time they run out
// Rows one to eleven each make the grid taller; from the twelfth on the height stays and both
// scroll bars show.
constexpr int kRowsShownInFull = 12;
constexpr int kEmptyGridTwips = 595;
constexpr int kRowGapTwips = 10;
constexpr int kProductDescriptionWidth = 50;
constexpr int kUserIdWidth = 10;
// An index into kColumns and into the cells built for a row, so moving the premium means changing
// all three.
constexpr int kColPremium = 5;
constexpr int kMaxCol = 27;

const QString kAllUser = QStringLiteral("ALL USER");
const QString kViewAllPolicy = QStringLiteral("ViewAllPolicy");
// Compared with the server's access kind after that is trimmed and put in upper case.
const QString kProducerOnly = QStringLiteral("PRDA");
const QString kClientOnly = QStringLiteral("CLIENTA");

struct Column {
    const char* caption;
    const char* sample;  // the width is this text's in the screen's font
    int twips;
};
// The order is that of the cells list in LoadEnquiryDataInGrid: entry n is the heading of cell n.
// An entry without a sample takes its width from twips.
constexpr Column kColumns[] = {
    {"Policy No.", "888888888888", 0},  {"Cert No.", "8888888", 0},
    {"Type", "#####", 0},               {"Policy Inception", nullptr, 1455},
    {"Expiry", "22/22/1992", 0},        {"Premium", "#######.##", 0},
    {"Reason", nullptr, 2575},          {"Proc. Date", "22/22/1992", 0},
    {"Endorsement No.", "888888888888888", 0}, {"Renewal Cert No.", nullptr, 1455},
    {"Product", nullptr, 1725},         {"Producer", nullptr, 1455},
    {"Insured Name", nullptr, 1575},    {"Source Doc No", nullptr, 1575},
    {"Department", nullptr, 1455},      {"Branch", nullptr, 1455},
    {"Underwriter", nullptr, 1455},     {"D&B Number", nullptr, 1455},
    {"Manager", nullptr, 1455},         {"Manual Endt No", nullptr, 1455},
    {"Renewal Cnt", nullptr, 1455},     {"Limit of Liability/TSI", nullptr, 1910},
    {"Currency", nullptr, 1655},        {"Sub Branch", nullptr, 1455},
    {"Payment Status", nullptr, 1455},  {"Last Survey Date", nullptr, 1655},
    {"Producer Grp", nullptr, 1455},    {"Producer Type", nullptr, 1455},
};
// SetEnquiryGridLayout indexes the table up to kMaxCol, so a missing entry has to stop the build.
static_assert(std::size(kColumns) == kMaxCol + 1);

// A column of the current result row, counted from 1, trimmed.
QString field(int column) { return TrimBlanks(SqlData(giDBConn, qint16(column))); }
QString dateField(int column) { return FormatServerDate(field(column)); }
std::optional<Currency> amountOf(const QString& text) { return ServerAmountOf(NormalizeNumberText(text)); }
// Text that is no amount is shown as it came rather than dropped. The trimmed flag matters to the
// result mainly for such text, since a readable amount is formatted anew.
QString amountField(int column, bool trimmed) {
    const QString value = trimmed ? field(column) : SqlData(giDBConn, qint16(column));
    const std::optional<Currency> amount = amountOf(value);
    return amount ? StandardText(*amount) : value;
}

// The whole item of the list whose code is the value; empty when none is.
QString listItemWithCode(const QComboBox* list, const QString& code) {
    const qint16 index = FindListIndexByPaddedCode(list, code, kListWidth);
    return index >= 0 ? list->itemText(index) : QString();
}

// Calls the click step directly, so gstrUserIDCd follows the list even when the index doesn't
// change. An index of -1 leaves ten blanks there.
void positionUser(frmEnquiryPolicySelect& s, int index) {
    s.cmbUserID->setCurrentIndex(index);
    EnquiryPolicySelect_cr::cmbUserId_Click_Core(s);
}

void loadUserList(frmEnquiryPolicySelect& s) {
    // The first item added to an empty list can become its current one; with signals held, filling
    // fires no change. The list is left without a choice for the caller to position.
    const QSignalBlocker quiet(s.cmbUserID);
    s.cmbUserID->clear();
    s.cmbUserID->addItem(kAllUser);
    AddServerUsers(*s.cmbUserID, kAllUser);
    s.cmbUserID->setCurrentIndex(-1);
}

// The signed-on user's access kind: a fixed producer or client, or none.
void loadAccessKind(frmEnquiryPolicySelect& s, const QString& userId) {
    QVector<QStringList> rows;
    ReadCommandRows("execute cl_chl_tuserid_prs " + SQL_FormatValue(gstrRefGroupCd, 1) + ", " +
                        SQL_FormatValue(userId, 1),
                    &rows);
    for (const QStringList& row : rows) {
        // Column 1 carries the access kind and column 2 the code it is bound to; rows with a blank
        // kind are passed over.
        const QString kind = TrimBlanks(row.value(0)).toUpper();
        if (kind.isEmpty()) continue;
        const QString value = TrimBlanks(row.value(1));
        if (kind == kProducerOnly) {
            const QSignalBlocker quiet(s.txtProducerCd);
            s.txtProducerCd->setText(value);
            // A producer-bound user has the client boxes locked as well, while a client-bound user
            // has only the client boxes locked.
            for (QWidget* w : std::initializer_list<QWidget*>{s.txtProducerCd, s.txtProdName, s.txtClientID, s.txtClientName})
                w->setEnabled(false);
            gstrSelProducerCd = value;
            gstrProducerMode = QStringLiteral("M");
            if (LoadProducerRecord()) s.txtProdName->setText(ProducerNameShown());
        } else if (kind == kClientOnly) {
            const QSignalBlocker quiet(s.txtClientID);
            s.txtClientID->setText(value);
            s.txtClientID->setEnabled(false);
            s.txtClientName->setEnabled(false);
            // The client number goes into gstrSelProducerCd too, as in txtClientId_KeyPress_Core:
            // LoadClientRecord takes no argument, so the global must be set first.
            gstrSelProducerCd = value;
            if (LoadClientRecord()) s.txtClientName->setText(ClientNameShown());
        }
        // Both bound kinds lose the choice of user, the copy and the request button. This has to
        // run after the form load has enabled the user list by right, or that step would undo it.
        if (kind == kProducerOnly || kind == kClientOnly) {
            SetControlEditable(s.cmbUserID, false);
            s.cmdCopyPolicy->setEnabled(false);
            s.cmdIssueDURLRequest->setEnabled(false);
            gstrUserAccessKind = kind;
        } else {
            gstrUserAccessKind.clear();
        }
    }
}

// Single-row pick: the only row listed is taken as a click on it would take it.
void pickSingleRow(frmEnquiryPolicySelect& s) {
    forms::Grid& grid = s.grdPolicySelect();
    if (grid.MaxRows() != 1) return;
    grid.setRow(1);
    grid.setCol(1);
    grid.SetActiveCell(1, 1);
    EnquiryPolicySelect_cr::grdPolicySelect_Click_Core(s, 1, 1);
}

// Both conditions are needed: rows in the list and the user's print and export right.
void setListButtons(frmEnquiryPolicySelect& s, bool listed) {
    const bool on = listed && gbRightPrintExport;
    s.cmdPrint->setEnabled(on);
    s.cmdExport->setEnabled(on);
}

// The last row of the first result set of the command, column 1 trimmed; empty when none.
QString lastFirstColumn(const QString& command) {
    QVector<QStringList> rows;
    // A failed read and an empty result look the same to the caller.
    if (!ReadCommandRows(command, &rows) || rows.isEmpty()) return QString();
    return TrimBlanks(rows.last().value(0));
}

// The client- and producer-name keys: a key opens the search (the key its first character) and
// the picked client or producer fills the two boxes. A step that fails ends the key: the error
// reaches the user, the pointer comes back and the key is dropped.
struct NameKey {
    // True works on the client boxes and record, false on the producer's. The two boxes are
    // borrowed from the screen, not owned.
    bool client;
    QLineEdit* number;
    QLineEdit* name;
};

void nameKeyPick(const NameKey& k, qint16& keyAscii) {
    const auto end = [&] {
        keyAscii = 0;
        forms::setMousePointer(forms::vbDefault);
    };
    if (k.client) gbClientPickMode = true;
    forms::setMousePointer(forms::vbHourglass);
    try {
        // With "SMITH" in the name box, Enter searches for "S"; typing T searches for "T" whatever
        // the box holds.
        gstrSearchKey = keyAscii == kKeyEnter ? k.name->text().left(1) : QString(QChar(keyAscii));
        if (!ShowNameSearch(k.client)) return end();
        const QString picked = k.client ? gClientRecord.ClientId.trimmed() : gProducerMain.ProducerCd.trimmed();
        // A search that ends without a number in the record leaves both boxes as they were.
        if (picked.isEmpty()) {
            gstrSearchKey.clear();
            return end();
        }
        // Holds the number box's change signal, so filling in the pick doesn't set off the
        // handling for a changed number.
        const QSignalBlocker quiet(k.number);
        if (k.client) {
            k.name->setText(ClientNameShown());
            k.number->setText(gClientRecord.ClientId.str());  // all ten characters, as the record holds it
        } else {
            k.number->setText(picked);
            k.name->setText(ProducerNameShown());
        }
    } catch (...) {
        // Pick mode and search key are global, so they are undone before the error goes on;
        // otherwise the next search would start with them.
        gbClientPickMode = false;
        gstrSearchKey.clear();
        end();
        throw;
    }
    end();
}

// Digits and Backspace only, up to ten; Enter looks the number up.
void numberBoxKey(QLineEdit* box, QWidget* next, qint16& keyAscii, const std::function<void(qint16&)>& lookUp) {
    // Tested before the digit check, which would drop Enter. The key is zeroed only after lookUp,
    // because the lookup hands it on to the name handler as Enter.
    if (keyAscii == kKeyEnter) {
        if (!TrimBlanks(box->text()).isEmpty()) lookUp(keyAscii);
        keyAscii = 0;
        return;
    }
    if (keyAscii != kKeyBackspace && (keyAscii < '0' || keyAscii > '9')) {
        keyAscii = 0;
        return;
    }
    // Only digits and Backspace get this far; the limit of ten and the next control are left to
    // AutoTabOnMaxLength.
    keyAscii = AutoTabOnMaxLength(box, keyAscii, 10, next);
}

// The criteria stay as they were at Retrieve, held in strSearchSQL. Request number, date option
// and the latest-only box are read from the screen again for every page.
void runPage(frmEnquiryPolicySelect& s) {
    const QString command =
        s.strSearchSQL + EnquiryPagingTail(s.lPageStartRow, s.txtDurlRequestNo->text(),
                                           s.cmbDateOption->currentText(), s.chkShowLatest->isChecked());
    EnquiryPolicySelect_cr::GetPolicyRecords(s, command);
    forms::setMousePointer(forms::vbDefault);
}

}  // namespace

namespace EnquiryPolicySelect_cr {

bool Form_Load_Core(frmEnquiryPolicySelect& s) {
    s.optChk_1->setEnabled(gbRightNewBusiness);
    WriteTraceLine(s.windowTitle());
    gstrRefNo = QString(10, u' ');
    // QueryUnload_Steps refuses to close the screen while bCopyWaiting is set, so both copy flags
    // must start false.
    s.bCopyWaiting = false;
    s.bCopyCancelled = false;
    s.cmdCopyPolicy->hide();
    s.cmdMarCert->hide();
    s.mnuEnquire->setEnabled(false);
    s.cmdOK->hide();
    s.cmdIssueDURLRequest->hide();
    // The records are global and can still hold what another screen picked, which would otherwise
    // pass for a choice made here.
    ClearClientRecord();
    ClearProducerRecord(gProducerMain);
    gstrProducerMode = QStringLiteral("M");
    if (gstrEndtStyleCd == u"S") gstrEndtStyleCd.clear();
    CenterFormOver(forms::loadedScreen(QStringLiteral("frmMain")), &s);
    gstrPickRecTypeCd = QStringLiteral(" ");
    gstrPickCancelDt.clear();
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    s.setWindowTitle(TranslateLabel(QStringLiteral("Policy Selection")));
    s.lblPolicyNo->setText(TranslateLabel(QStringLiteral("Policy No.")));
    // Kept on the screen because StatusLineText builds the line anew for a page and again after a
    // currency conversion.
    s.strTotalPremiumLabel = TranslateLabel(QStringLiteral("Total Premium"));
    loadUserList(s);
    const QString userId = GetUserID();
    // Decides two things: whether the user list can be changed, and whether it starts on all users
    // or on the signed-on one.
    const bool viewAll = Ensure_IsAllowed(kViewAllPolicy);
    s.cmbUserID->setEnabled(viewAll);
    SetEnquiryGridLayout(s);
    gstrUserIDCd = QString(kUserIdWidth, u' ');
    LoadEnquiryCodeLists(s);
    ResetMasterPolicyState();
    forms::setMousePointer(forms::vbDefault);
    // Cleared before the lookup, since a user without access rows leaves the global untouched and
    // would inherit the previous value.
    gstrUserAccessKind.clear();
    loadAccessKind(s, userId);
    s.cmdPrint->setEnabled(false);
    s.cmdExport->setEnabled(false);
    s.lblDash->setText(QStringLiteral("-"));
    // The login id is matched on a copy, whole and case-blind.
    positionUser(s, viewAll ? s.cmbUserID->findText(kAllUser) : UserListIndex(*s.cmbUserID, gstrLoginID));
    return true;
}

// Serves both the form load and Clear, so it empties the lists before filling them and ends with
// no choice made in the code lists.
void LoadEnquiryCodeLists(frmEnquiryPolicySelect& s) {
    for (QComboBox* list : {s.cmbBranch, s.cmbDept, s.cmbProduct, s.cmbUnderwriterId, s.cmbTransactions, s.cmbManagerCd})
        list->clear();
    s.pnlStatus->clear();
    const QString noBlank = QStringLiteral("Y");
    FillRefTableList(QStringLiteral("DEPARTMENT-CODE"), s.cmbDept, kListWidth, noBlank);
    FillRefTableList(QStringLiteral("POLICY-ISSUING-OFFICE-CODE"), s.cmbBranch, kListWidth, noBlank);
    FillRefTableList(QStringLiteral("RECORD-TYPE-CODE"), s.cmbTransactions, kListWidth, noBlank);
    FillRefTableList(QStringLiteral("MANAGER-CODE"), s.cmbManagerCd, kListWidth, noBlank);
    {
        // Held while the list fills, because a change of date option is what empties both
        // inception dates.
        const QSignalBlocker quiet(s.cmbDateOption);
        s.cmbDateOption->clear();
        FillRefTableList(QStringLiteral("DATE-OPTION-CODE"), s.cmbDateOption, kListWidth, noBlank);
    }
    static const QStringList kOffered = {"N", "E", "I", "K", "R", "S", "X", ""};
    // Runs from the end, as removing an entry moves the later ones down and a forward loop would
    // skip one.
    for (int i = s.cmbTransactions->count() - 1; i >= 0; --i)
        if (!kOffered.contains(ListEntryCode(s.cmbTransactions->itemText(i), kListWidth)))
            s.cmbTransactions->removeItem(i);
    // Added after the pruning, which would remove it because ALL is not among the offered codes.
    // It is padded to kListWidth to line up with the code part of the other entries.
    s.cmbTransactions->addItem(QStringLiteral("ALL").leftJustified(kListWidth) + QStringLiteral(" Y"));
    // An index of -1 makes the current text empty, which is how ScreenCriteria passes on that
    // nothing was chosen.
    for (QComboBox* list : {s.cmbDept, s.cmbBranch, s.cmbTransactions, s.cmbManagerCd, s.cmbDateOption})
        list->setCurrentIndex(-1);
    CopyProductList(s.cmbProduct);
    s.cmbProduct->setCurrentIndex(-1);
    QVector<QStringList> rows;
    // A failed read leaves the underwriter list empty and the rest of the screen usable; rows with
    // a blank id are skipped.
    if (ReadCommandRows("execute cl_cr_select_uw_user " + SQL_FormatValue(QStringLiteral("Y"), 1), &rows)) {
        for (const QStringList& row : rows)
            if (const QString id = TrimBlanks(row.value(0)); !id.isEmpty()) s.cmbUnderwriterId->addItem(id);
    }
    s.cmbUnderwriterId->setCurrentIndex(-1);
    // In mode QS, Clear also puts the user back to all users, given the right. In other modes it
    // leaves the user chosen before.
    if (TrimBlanks(gstrAppMode) == u"QS" && Ensure_IsAllowed(kViewAllPolicy))
        positionUser(s, s.cmbUserID->findText(kAllUser));
}

bool cmdClear_Click_Core(frmEnquiryPolicySelect& s) {
    LoadEnquiryCodeLists(s);
    s.txtCertificateNo->clear();
    // The number a bound user is tied to must survive Clear, since its boxes are locked and the
    // user could not enter it again. The other party's boxes are emptied.
    if (gstrUserAccessKind != kClientOnly) {
        s.txtClientID->clear();
        s.txtClientName->clear();
    }
    if (gstrUserAccessKind != kProducerOnly) {
        s.txtProdName->clear();
        s.txtProducerCd->clear();
    }
    // The casts give the list one element type, as the date boxes are of a class of their own.
    for (QLineEdit* box : {static_cast<QLineEdit*>(s.txtDBNumber), static_cast<QLineEdit*>(s.txtPolicyNo),
                           static_cast<QLineEdit*>(s.txtUnderwritingYear), static_cast<QLineEdit*>(s.txtInceptFromDate),
                           static_cast<QLineEdit*>(s.txtInceptToDate), static_cast<QLineEdit*>(s.txtDurlRequestNo)})
        box->clear();
    ClearEnquiryGrid(s);
    // Back and More go as well, so the old search can't be paged once its criteria are gone.
    for (QWidget* w : std::initializer_list<QWidget*>{s.cmdIssueDURLRequest, s.cmdBack, s.cmdMore, s.cmdCopyPolicy})
        w->hide();
    s.pnlStatus->clear();
    return true;
}

bool cmdExit_Click_Core(frmEnquiryPolicySelect& s) {
    forms::Unload(&s);
    return true;
}

bool QueryUnload_Steps(frmEnquiryPolicySelect& s) {
    // While a copy waits, closing only marks it as cancelled and returns false, before any other
    // screen is unloaded or any right refreshed.
    if (s.bCopyWaiting) {
        s.bCopyCancelled = true;
        return false;
    }
    // With bCopyOpenedGInfo set, the two screens stay open; otherwise whichever of them is loaded
    // goes along with this one.
    if (!s.bCopyOpenedGInfo) {
        for (const char* name : {"frmNewRate", "frmGInfoML"})
            if (QWidget* screen = forms::loadedScreen(QString::fromLatin1(name))) forms::Unload(screen);
    }
    RefreshMainMenuRights();
    if (gstrEndtStyleCd == u"S") gstrEndtStyleCd.clear();
    return true;
}

// Dates typed for the earlier option don't carry over to the new one.
bool cmbDateOption_Click_Core(frmEnquiryPolicySelect& s) {
    s.txtInceptFromDate->clear();
    s.txtInceptToDate->clear();
    return true;
}

bool cmbUserId_Click_Core(frmEnquiryPolicySelect& s) {
    // Makes the text exactly ten characters: "ALL USER" gets two blanks behind it, and a longer
    // name is cut.
    gstrUserIDCd = s.cmbUserID->currentText().leftJustified(kUserIdWidth, u' ', true);
    return true;
}

// Asks and clears nothing itself: true lets Retrieve go on. A blank policy number in row 1 means
// nothing is listed, so no question is put.
bool ClearGrid(frmEnquiryPolicySelect& s) {
    if (TrimBlanks(s.grdPolicySelect().TextMatrix(1, 0)).isEmpty()) return true;
    return forms::MsgBox(GetMessageText(kMsgReplaceList), forms::vbQuestion | forms::vbYesNo, gstrAppTitle) ==
           forms::vbYes;
}

// Blanks the cells but keeps the number of rows. Row 0 is left out because it holds the captions.
void ClearEnquiryGrid(frmEnquiryPolicySelect& s) {
    s.bRowClicked = false;
    forms::Grid& grid = s.grdPolicySelect();
    for (int row = 1; row <= grid.MaxRows(); ++row)
        for (int col = 0; col <= grid.MaxCols(); ++col) grid.setTextMatrix(row, col, QString());
}

// Values go by position into EnquiryCriteria. They are all strings, so two swapped ones would
// still compile and search by the wrong field.
EnquiryCriteria ScreenCriteria(frmEnquiryPolicySelect& s) {
    return {s.cmbUserID->currentText(),       s.txtPolicyNo->text(),          s.txtCertificateNo->text(),
            s.txtClientID->text(),            s.txtDBNumber->text(),          s.txtProducerCd->text(),
            s.cmbDept->currentText(),         s.cmbBranch->currentText(),     s.cmbUnderwriterId->currentText(),
            s.cmbProduct->currentText(),      s.cmbTransactions->currentText(), s.txtUnderwritingYear->text(),
            s.txtInceptFromDate->text(),      s.txtInceptToDate->text(),      s.cmbManagerCd->currentText()};
}

bool ValidateSearchCriteria(frmEnquiryPolicySelect& s) {
    if (IsValidUnderwritingYear(s.txtUnderwritingYear->text())) return true;
    ShowCriticalBox(GetMessageText(kMsgBadYear));
    return false;
}

// Goes from policy to product and from product to its major line code. A second lookup that fails
// or finds nothing gives empty text and therefore false.
bool IsMarinePolicy(const QString& policyNo) {
    const QString product = lastFirstColumn("exec cl_chl_selectprod_tpolicy " + QuotedText(policyNo));
    const QString majorLine = lastFirstColumn("exec cl_chl_selectMLC_tproduct " + QuotedText(product));
    return majorLine == u"08";
}

bool cmdRetrieve_Click_Core(frmEnquiryPolicySelect& s) {
    // All starts are zero, so the first page begins at row 0 of the result.
    s.iPageStarts = QVector<qint32>(kPageStartsChunk, 0);
    // Checked before the question about the old list, so a policy of another kind ends here with
    // the listed rows untouched.
    if (gbMarineCertEnquiry) {
        s.cmdOK->hide();
        s.mnuEnquire->menuAction()->setVisible(false);
        s.cmdIssueDURLRequest->hide();
        if (!IsMarinePolicy(s.txtPolicyNo->text())) {
            forms::MsgBox(QStringLiteral("Not a Marine Policy"), forms::vbOKOnly);
            return true;
        }
    }
    if (!ClearGrid(s)) return true;
    forms::setMousePointer(forms::vbHourglass);
    s.lPageStartRow = 0;
    giPolSelectRowCount = 0;
    s.cmdBack->hide();
    s.cmdMore->hide();
    s.strPageDirection = QStringLiteral("FORWARD");
    s.bPageForward = true;
    // Zero means no page yet; LoadEnquiryDataInGrid raises it to 1 when it lists the first.
    s.iPageNo = 0;
    // With a bad year nothing is sent, and the rows already listed stay, as GetPolicyRecords is
    // what blanks them.
    if (ValidateSearchCriteria(s)) {
        s.strSearchSQL = CreateEnquirySearchSQL(ScreenCriteria(s));
        forms::Grid& grid = s.grdPolicySelect();
        // The Type column is hidden when only the latest are asked for. The hiding call counts
        // without the fixed columns, hence the subtraction.
        grid.setColumnHidden(kColType - grid.FixedCols(), s.chkShowLatest->isChecked());
        runPage(s);
    }
    QApplication::processEvents();
    forms::setMousePointer(forms::vbDefault);
    return true;
}

void SetEnquiryGridLayout(frmEnquiryPolicySelect& s) {
    forms::Grid& grid = s.grdPolicySelect();
    grid.setMaxRows(0);
    grid.setMaxCols(kMaxCol);
    for (int col = 0; col <= kMaxCol; ++col) {
        const Column& c = kColumns[col];
        const QString sample = QString::fromLatin1(c.sample);
        // A sample is measured in both the screen's and the cell's font and the wider result is
        // taken, so neither cuts it. Policy No., for example, gets room for twelve digits.
        grid.setColWidth(col, c.sample ? std::max(s.TextWidth(sample), grid.CellTextWidth(sample)) : c.twips);
        grid.setTextMatrix(0, col, TranslateLabel(QString::fromLatin1(c.caption)));
    }
}

void GetPolicyRecords(frmEnquiryPolicySelect& s, const QString& command) {
    forms::setMousePointer(forms::vbHourglass);
    ClearEnquiryGrid(s);
    giPolSelectRowCount = 0;
    // Has to come before the rows are read, as they are tested against these restrictions one by
    // one.
    LoadUserRestrictions(gstrLoginID, s.strRestrict1, s.strRestrict2, s.strRestrict3, s.colRestrictList1,
                         s.colRestrictList2, s.strRestrict4);
    // Zeroed before sending, so a value other than zero afterwards belongs to this command. It
    // tells an error already reported from a search that simply found nothing.
    glLastSqlMessageNo = 0;
    forms::Grid& grid = s.grdPolicySelect();
    const bool sent = SQL_Select(giDBConn, command) == dbclient::SUCCEED;
    bool listed = false;
    if (sent) {
        // This fetches the first row. LoadEnquiryDataInGrid starts on it and fetches the next at
        // the foot of its loop, so another fetch in between would lose a row.
        if (SqlNextRow(giDBConn) != dbclient::NO_MORE_ROWS) {
            LoadEnquiryDataInGrid(s);
            listed = grid.MaxRows() > 0;
        }
        // The loader can stop before the last row, and what is unread must be off the connection
        // before another command uses it.
        SQL_FlushResults(giDBConn);
    }
    if (listed) {
        FillPolicyReasonColumn(s);
    } else if (glLastSqlMessageNo == 0) {
        ShowCriticalBox(GetMessageText(kMsgNothingFound));
        forms::setMousePointer(forms::vbDefault);
        setListButtons(s, false);
        if (sent) grid.setMaxRows(0);
        return;
    }
    // Only the Reason cells stay open to the user.
    if (grid.MaxRows() > 0) {
        grid.LockBlock(1, 0, grid.MaxRows(), grid.MaxCols(), true);
        grid.LockBlock(1, kColReason, grid.MaxRows(), kColReason, false);
    }
    grid.setProtect(true);
    // Comes last, when rows, reasons and locks are in place, as the click step works on the
    // finished list.
    pickSingleRow(s);
    forms::setMousePointer(forms::vbDefault);
    // A list emptied after a reported error offers nothing to print or export.
    setListButtons(s, listed);
}

void LoadEnquiryDataInGrid(frmEnquiryPolicySelect& s) {
    if (field(1).isEmpty()) return;
    forms::Grid& grid = s.grdPolicySelect();
    s.lRowCounter = 0;
    // GetPolicyRecords has set the count to 0, so the grid starts without rows and its height at
    // kEmptyGridTwips; rows are then added one at a time.
    grid.setMaxRows(giPolSelectRowCount);
    grid.setHeight((grid.RowHeight(1) + kRowGapTwips) * grid.MaxRows() + kEmptyGridTwips);
    grid.setScrollBars(forms::Grid::ScrollBarsNone);
    qint32 onPage = 0;
    qint32 total = 0;
    Currency premium;
    if (s.iPageStarts.isEmpty()) s.iPageStarts = QVector<qint32>(kPageStartsChunk, 0);
    // Makes room before the end of this page is noted at iPageNo + 1. With 11 entries and iPageNo
    // 10, the list grows to 21 and index 11 can be written.
    if (s.iPageNo >= s.iPageStarts.size() - 1) s.iPageStarts.resize(s.iPageStarts.size() + kPageStartsChunk - 1);
    // Entry n holds the first row of page n + 1. Going forward from page 2 reads entry 2 and makes
    // iPageNo 3; going back from page 3 makes it 2 and reads entry 1.
    if (s.bPageForward) {
        s.lPageStartRow = s.iPageStarts[s.iPageNo];
        ++s.iPageNo;
    } else {
        --s.iPageNo;
        s.lPageStartRow = s.iPageStarts[std::max(0, s.iPageNo - 1)];
    }
    qint32 lastInPage = 0;
    bool more = true;
    while (more) {
        bool inPage = false;
        // In the page are rows from its start on until kPageSize of them are listed. The loop
        // still reads to the end of the result for the totals.
        if (onPage < kPageSize && s.lRowCounter >= s.lPageStartRow) {
            inPage = true;
            lastInPage = s.lRowCounter;
        } else if (onPage >= kPageSize) {
            // Once the page is full the counter is pinned, so it ends one past the page's last
            // row. If kPageSize were 3 and row 1 restricted, rows 0, 2 and 3 would be listed and
            // the next page would start at 4, not 3.
            s.lRowCounter = lastInPage;
        }
        // A restricted row is neither listed nor counted in total or premium, yet it moves
        // lRowCounter, which numbers the rows of the result.
        if (RowPassesUserRestrictions(s.strRestrict1, s.strRestrict2, s.strRestrict3, s.colRestrictList1,
                                      s.colRestrictList2, field(39), field(40), field(36), field(9), s.strRestrict4,
                                      field(11))) {
            if (inPage) {
                if (gbMarineCertEnquiry) {
                    // Once the last listed row has certificate number 0, a marine enquiry lists
                    // nothing more and leaves the rest unread.
                    if (grid.MaxRows() > 0 && TrimBlanks(grid.TextMatrix(grid.MaxRows(), 1)) == u"0") break;
                    bool rowsLeft = true;
                    // Passes over rows until column 25 is Y. Those skipped here move neither the
                    // counter nor the total.
                    while (field(25) != u"Y")
                        if (SqlNextRow(giDBConn) == dbclient::NO_MORE_ROWS) {
                            rowsLeft = false;
                            break;
                        }
                    if (!rowsLeft) break;
                }
                const int row = grid.MaxRows() + 1;
                grid.setMaxRows(row);
                giPolSelectRowCount = row;
                const QString type = field(4);
                // These three types take their expiry date from column 26, the others from column
                // 14.
                const bool endorsement = type == u"E" || type == u"S" || type == u"K";
                // The length test is needed because contains also finds longer pieces such as
                // "BW", and finds empty text in any string.
                const bool reversal = QStringLiteral("JBWCPUM").contains(type) && type.size() == 1;
                // One cell per entry of kColumns, in the same order; inserting one shifts all
                // later columns, including those addressed by constants.
                const QStringList cells{
                    field(2),
                    field(3),
                    type,
                    dateField(21),
                    dateField(endorsement ? 26 : 14),
                    TrimBlanks(amountField(15, true)),
                    reversal && field(27) == u"OS" ? QStringLiteral("OS") : QString(),
                    dateField(16),
                    field(6),
                    field(5),
                    field(10).leftJustified(kProductDescriptionWidth, u' ', true) + field(9),
                    field(12) + u' ' + field(13),
                    field(7) + u' ' + field(8),
                    field(17),
                    listItemWithCode(s.cmbDept, field(18)),
                    listItemWithCode(s.cmbBranch, field(19)),
                    field(20),
                    field(22),
                    listItemWithCode(s.cmbManagerCd, field(23)),
                    field(29),
                    field(30),
                    amountField(31, false),
                    field(32),
                    field(33),
                    field(34),
                    dateField(35),
                    field(36),
                    field(37)};
                for (int col = 0; col < cells.size(); ++col) grid.setTextMatrix(row, col, cells[col]);
                // Renewal count and limit of liability.
                for (int col : {20, 21}) grid.setCellHAlign(row, col, forms::Grid::HAlignRight);
                if (grid.MaxRows() < kRowsShownInFull) grid.setHeight(grid.Height() + grid.RowHeight(1) + kRowGapTwips);
                ++onPage;
            }
            // Counts beyond the page, as the status line and the More button need the size of the
            // whole list.
            ++total;
            // Sums the whole list too, not the page; an amount that can't be read counts as zero.
            premium += amountOf(field(15)).value_or(Currency());
        }
        ++s.lRowCounter;
        more = SqlNextRow(giDBConn) != dbclient::NO_MORE_ROWS;
    }
    grid.setScrollBars(grid.MaxRows() < kRowsShownInFull ? forms::Grid::ScrollBarsHorizontal
                                                         : forms::Grid::ScrollBarsBoth);
    s.lListedTotal = total;
    s.curTotalPremium = premium;
    s.pnlStatus->setText(StatusLineText(s));
    // Noted going forward only: it is the start of the next page. Going back, the entries needed
    // are already there.
    if (s.strPageDirection == u"FORWARD") s.iPageStarts[s.iPageNo] = s.lRowCounter;
    if (!gbMarineCertEnquiry) {
        s.cmdBack->setVisible(s.iPageNo > 1);
        // If kPageSize were 3, page 2 of 7 rows would offer More (6 < 7), and page 2 of 6 would
        // not. The product is taken in 64 bits so it can't overflow.
        s.cmdMore->setVisible(qint64(s.iPageNo) * kPageSize < total);
    }
    if (gbConvertDispCur) s.SubEnqPolSelXQ5Conv();
}

// If kPageSize were 3, page 2 of 5 rows would read "4-5 of 5", followed by the label and the total
// premium.
QString StatusLineText(const frmEnquiryPolicySelect& s) {
    const qint64 from = qint64(s.iPageNo - 1) * kPageSize + 1;
    const qint64 to = std::min<qint64>(qint64(s.iPageNo) * kPageSize, s.lListedTotal);
    return QString::number(from) + u'-' + QString::number(to) + QStringLiteral(" of ") +
           QString::number(s.lListedTotal) + QStringLiteral("  ") + s.strTotalPremiumLabel + u':' +
           StandardText(s.curTotalPremium);
}

bool cmdMore_Click_Core(frmEnquiryPolicySelect& s) {
    s.strPageDirection = QStringLiteral("FORWARD");
    // Only a change of direction alters the start row here. It goes into the paging tail; the
    // loader then takes the page's real start from iPageStarts.
    if (!s.bPageForward) {
        s.bPageForward = true;
        s.lPageStartRow = s.lRowCounter + s.lPageStartRow + kPageSize;
    }
    runPage(s);
    return true;
}

bool cmdBack_Click_Core(frmEnquiryPolicySelect& s) {
    s.strPageDirection = QStringLiteral("BACKWARD");
    if (s.bPageForward) {
        s.bPageForward = false;
        s.lPageStartRow = s.lPageStartRow - s.lRowCounter - kPageSize;
    }
    runPage(s);
    return true;
}

bool cmdCopyPolicy_Click_Core(frmEnquiryPolicySelect& s) {
    CopyPolicyFromEnquiry(s);
    return true;
}

// Works on the amounts the grid shows, so it needs a freshly loaded page: a second run would
// convert amounts already converted.
void ConvertPremiumsToDisplayCurrency(frmEnquiryPolicySelect& s) {
    forms::Grid& grid = s.grdPolicySelect();
    const int n = grid.MaxRows();
    std::vector<Currency> amounts;
    amounts.reserve(size_t(n));
    // Blank cells go in as zero to keep row r at index r - 1. Amounts are sent without their sign,
    // which is put back from the grid's text afterwards.
    for (int row = 1; row <= n; ++row) {
        const Currency value = AmountOf(grid.TextMatrix(row, kColPremium)).value_or(Currency());
        amounts.push_back(value < Currency() ? -value : value);
    }
    const auto failed = [] { forms::MsgBox(QStringLiteral("Error Converting to the Display Currency"), forms::vbOKOnly); };
    std::vector<Currency> converted;
    if (ConvertToDisplayCurrencyInBlocks(amounts, converted) != 0) return failed();
    // The status line's total goes the same way, so that line and grid show one currency.
    const Currency total = s.curTotalPremium;
    std::vector<Currency> totalFrom(kDisplayCurrencyBlock + 1), convertedTotal(kDisplayCurrencyBlock + 1);
    totalFrom.front() = total < Currency() ? -total : total;
    // The total is converted before the first cell is written, so a failure in either conversion
    // leaves grid and status line as they were, both in the old currency.
    if (ConvertToDisplayCurrency(1, totalFrom, convertedTotal) != 0) return failed();
    ShowDisplayCurrencyCaption(&s);
    for (int row = 1; row <= n; ++row) {
        const QString text = grid.TextMatrix(row, kColPremium);
        // A blank premium stays blank instead of turning into the zero sent in its place.
        if (TrimBlanks(text).isEmpty()) continue;
        // A premium of -120.50 goes out as 120.50; if 90.00 comes back, the cell shows the
        // negative of that.
        const bool negative = AmountOf(text).value_or(Currency()) < Currency();
        const Currency value = converted[size_t(row - 1)];
        grid.setTextMatrix(row, kColPremium, (negative ? -value : value).toShortText());
    }
    s.curTotalPremium = total < Currency() ? -convertedTotal.front() : convertedTotal.front();
    s.pnlStatus->setText(StatusLineText(s));
}

bool txtPolicyNo_KeyPress_Core(frmEnquiryPolicySelect& s, qint16& keyAscii) {
    if (keyAscii != kKeyEnter) return true;
    // Enter is used up here even when the box is blank and no search starts.
    keyAscii = 0;
    if (!TrimBlanks(s.txtPolicyNo->text()).isEmpty()) cmdRetrieve_Click_Core(s);
    return true;
}

bool txtCertificateNo_KeyPress_Core(frmEnquiryPolicySelect& s, qint16& keyAscii) {
    if (keyAscii != kKeyEnter) return true;
    keyAscii = 0;
    // A certificate number can't be searched alone: without a policy number the user gets a
    // message and is put in that box.
    if (!TrimBlanks(s.txtPolicyNo->text()).isEmpty()) return cmdRetrieve_Click_Core(s);
    forms::MsgBox(GetMessageText(kMsgCertificateNeedsPolicy), forms::vbCritical, gstrAppTitle);
    s.txtPolicyNo->setFocus();
    return true;
}

bool txtClientId_KeyPress_Core(frmEnquiryPolicySelect& s, qint16& keyAscii) {
    numberBoxKey(s.txtClientID, s.cmdOK, keyAscii, [&s](qint16& key) {
        gstrSelProducerCd = TrimBlanks(s.txtClientID->text());
        // A number that is found opens the name search with the key still Enter, so it starts from
        // the first character in the name box. One that isn't found is wiped.
        if (LoadClientRecord()) txtClientName_KeyPress_Core(s, key);
        else s.txtClientID->clear();
    });
    return true;
}

bool txtClientName_KeyPress_Core(frmEnquiryPolicySelect& s, qint16& keyAscii) {
    nameKeyPick({true, s.txtClientID, s.txtClientName}, keyAscii);
    return true;
}

bool txtProducerCd_KeyPress_Core(frmEnquiryPolicySelect& s, qint16& keyAscii) {
    numberBoxKey(s.txtProducerCd, s.txtClientID, keyAscii, [&s](qint16& key) {
        gstrSelProducerCd = TrimBlanks(s.txtProducerCd->text());
        // Set again before the load, as in the form load, because LoadProducerRecord takes its
        // input from globals.
        gstrProducerMode = QStringLiteral("M");
        if (LoadProducerRecord()) txtProdName_KeyPress_Core(s, key);
        else s.txtProducerCd->clear();
    });
    return true;
}

bool txtProdName_KeyPress_Core(frmEnquiryPolicySelect& s, qint16& keyAscii) {
    nameKeyPick({false, s.txtProducerCd, s.txtProdName}, keyAscii);
    return true;
}

bool txtUnderwritingYear_KeyPress_Core(frmEnquiryPolicySelect& s, qint16& keyAscii) {
    QLineEdit* box = s.txtUnderwritingYear;
    // Typing over a selection empties the whole box first, so a full year can be replaced;
    // otherwise the length test below would drop the new digit.
    if (box->hasSelectedText()) box->clear();
    if (keyAscii == kKeyBackspace) return true;
    // With three digits in the box a fourth still goes in and a fifth is dropped, as is any key
    // that isn't a digit.
    if (box->text().size() > 3 || keyAscii < '0' || keyAscii > '9') keyAscii = 0;
    return true;
}

// Acts when the number is blanked; code that fills the box itself holds its signals to stay out of
// this.
bool txtClientID_Change_Core(frmEnquiryPolicySelect& s) {
    ForgetClientOnBlankNumber(*s.txtClientID, *s.txtClientName);
    return true;
}

bool txtProducerCd_Change_Core(frmEnquiryPolicySelect& s) {
    ForgetProducerOnBlankCode(*s.txtProducerCd, *s.txtProdName);
    return true;
}

bool txtInceptDate_LostFocus_Core(frmEnquiryPolicySelect& s, bool fromDate) {
    forms::DateEdit* box = fromDate ? s.txtInceptFromDate : s.txtInceptToDate;
    // A date that fails the check puts the user back in the box it was typed in.
    if (!ValidateDateControl(box)) box->setFocus();
    return true;
}

}  // namespace EnquiryPolicySelect_cr
}  // namespace koru
