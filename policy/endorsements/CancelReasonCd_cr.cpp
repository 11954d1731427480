/*
 * Fills the type and reason lists from the server, selects the choice stored for the WIP and
 * records a new one through a stored procedure. The choice travels in gstrCancelTypeCd,
 * gstrCancelTypeDesc and gstrCancelReasonCd: load sets them and keeps a copy in the form's
 * mstrLoaded fields, OK overwrites them, and a refused save puts the copy back. List items hold
 * description and code in fixed columns, so the codes are cut out of the item text by position.
 * The type list must be filled before the stored type is looked up in it, so load calls
 * PopulateResnCodes first.
 */
#include "policy/endorsements/CancelReasonCd_cr.h"

#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/named.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "policy/endorsements/frmCancelReasonCd.h"

#include <QLineEdit>

namespace koru::CancelReasonCd_cr {

namespace {

// The loading of the reason list and the search in it both take this width, so one value has to
// serve both.
constexpr qint16 kReasonWidth = 80;
// Together a type item is 85 + 15 = 100 characters; typeCodeOf relies on the code filling exactly
// the last 15.
constexpr int kTypeDescWidth = 85;
constexpr int kTypeCodeWidth = 15;

constexpr qint32 kMsgNoReason = 206;
constexpr qint32 kMsgBlankTypeDesc = 309;
constexpr qint32 kMsgReasonNeedsType = 1758;
constexpr qint32 kMsgNoType = 2518;
constexpr qint32 kMsgNotFromInception = 2520;

// Reasons that go only with the insurer's own cancellation type.
const QStringList kInsurerReasons{"06", "07", "08", "09", "10"};

void critical(qint32 message) { forms::MsgBox(GetMessageText(message), forms::vbCritical, gstrAppTitle); }

// The code is the item's last two characters: an item ending in "07" gives "07", an empty item
// gives an empty code.
QString reasonCodeOf(const QString& item) { return TrimBlanks(item.right(2)); }
QString typeCodeOf(const QString& item) { return TrimBlanks(item.right(kTypeCodeWidth)); }

// Reads every row and every further result set of the command just sent; false when a read failed.
bool drainResults() {
    // The rows are dropped unread by the caller. The connection is shared, and results left
    // pending would stand in the way of the next command.
    for (;;) {
        int row = SqlNextRow(giDBConn);
        while (row != dbclient::NO_MORE_ROWS && row != dbclient::FAIL) row = SqlNextRow(giDBConn);
        const int next = SqlResults(giDBConn);
        if (next == dbclient::NO_MORE_RESULTS) return true;
        if (next != dbclient::SUCCEED) return false;
    }
}

// The general information's date box, as the screen holding the policy in work shows it.
QString ginfoDate(const char* name) {
    // A screen already loaded comes first, since it shows the dates as they stand now; otherwise
    // it is loaded by name. Without a screen or without the box the date is empty.
    QWidget* ginfo = gfrmGInfo.isNothing() ? nullptr : forms::loadedScreen(gfrmGInfo.formName());
    if (!ginfo && !gfrmGInfo.isNothing()) ginfo = LoadScreen(gfrmGInfo.formName());
    if (!ginfo) return {};
    auto* box = forms::NamedControl<QLineEdit>(ginfo, QString::fromLatin1(name));
    return box ? GetDateText(box) : QString();
}

bool effectiveAtInception() {
    try {
        return DatesEqual(ginfoDate("txtEndorEffDt"), ginfoDate("txtInceptDt"));
    } catch (const RuntimeError&) {
        return false;  // a date that is not one is not the inception date
    }
}

}  // namespace

// A longer description is cut at 85 so that the code still starts in its column. Code "013" is
// followed by 12 blanks, which typeCodeOf trims off again.
QString CancelTypeItem(const QString& code, const QString& description) {
    return RTrimBlanks(description).leftJustified(kTypeDescWidth, u' ', true) +
           RTrimBlanks(code).leftJustified(kTypeCodeWidth, u' ', true);
}

bool Form_Load_Core(frmCancelReasonCd& s) {
    WriteTraceLine(s.windowTitle());
    CenterForm(&s);
    s.PopulateResnCodes();
    // A single blank stands for no stored choice and stays when the query below gives no row.
    gstrCancelTypeDesc = QStringLiteral(" ");
    gstrCancelReasonCd = QStringLiteral(" ");
    LoadRefTableCombo(QStringLiteral("CANCEL-REASON-CD"), s.cmbReasonCode, kReasonWidth, QString());
    // Nothing is preselected: unless the stored row below selects an entry, OK finds an empty item
    // and refuses.
    forms::setListIndex(s.cmbReasonCode, -1);
    forms::setListIndex(s.cmbTypeCode, -1);

    const QString command = "exec cl_cr_select_cancel_reason " + QuotedText(gstrRefNo) + ", " +
                            QuotedText(gstrWipIterNo) + ", " + QuotedText(gstrRefGroupCd) + ", " +
                            QuotedText(gstrAppMode) + ", ' ', ' ', " + QString::number(GetListLanguageId());
    if (SQL_Select(giDBConn, command) == dbclient::SUCCEED) {
        for (int rc = SqlNextRow(giDBConn); rc != dbclient::NO_MORE_ROWS && rc != dbclient::FAIL;
             rc = SqlNextRow(giDBConn)) {
            // The row is put into the same columns as the list items, then both sides lose
            // trailing blanks and case, so neither padding nor capitals can spoil the match.
            const QString wanted = RTrimBlanks(CancelTypeItem(TrimBlanks(SqlData(giDBConn, 1)), SqlData(giDBConn, 2)))
                                       .toUpper();
            for (int i = 0; i < forms::ListCount(s.cmbTypeCode); ++i) {
                if (RTrimBlanks(forms::List(s.cmbTypeCode, i)).toUpper() != wanted) continue;
                forms::setListIndex(s.cmbTypeCode, i);
                gstrCancelTypeDesc = forms::ListText(s.cmbTypeCode).left(kTypeDescWidth);
                // The worksheet rates by the type code: it must be this WIP's, not one kept from before.
                gstrCancelTypeCd = typeCodeOf(forms::ListText(s.cmbTypeCode));
                break;
            }
            forms::setListIndex(s.cmbReasonCode,
                                FindListIndexByPaddedCode(s.cmbReasonCode, TrimBlanks(SqlData(giDBConn, 3)), kReasonWidth));
            // Read back from the list and not from the row, so that the global agrees with what
            // the screen shows.
            gstrCancelReasonCd = reasonCodeOf(forms::ListText(s.cmbReasonCode));
        }
        SQL_FlushResults(giDBConn);
    }
    // Taken after the stored row has been applied, so a refused save in cmdOK_Click_Core goes back
    // to the state at load.
    s.mstrLoadedTypeCd = gstrCancelTypeCd;
    s.mstrLoadedTypeDesc = gstrCancelTypeDesc;
    s.mstrLoadedReasonCd = gstrCancelReasonCd;
    try {
        TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    } catch (const RuntimeError&) {
        // No label file: the screen keeps its own captions.
    }
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool PopulateResnCodes_Core(frmCancelReasonCd& s) {
    const QString language = QString::number(GetListLanguageId());
    const QString check = "exec cl_cr_chk_prod_change " + QuotedText(gstrPolicyIssOffCd) + ", " +
                          QuotedText(gstrPolicyNo) + ", " + QString::number(glCertNo) + ", " +
                          QuotedText(gstrRenewalCertNo);
    // The rows of this procedure are read through and not used; the type list is filled whether it
    // succeeds or not.
    if (ExecuteSQLCommand(check) == 1 && SqlResults(giDBConn) == dbclient::SUCCEED) drainResults();

    forms::ClearList(s.cmbTypeCode);
    const QString types = "exec cl_cr_select_cancel_resn_cd " + QuotedText(gstrEnsureUserID) + ", " +
                          QuotedText(gstrRefGroupCd) + ", " + QuotedText(gstrProductCd) + ", " +
                          SqlDateLiteral(gvProdEffDt) + ", " + language;
    if (ExecuteSQLCommand(types) == 1 && SqlResults(giDBConn) == dbclient::SUCCEED) {
        // The types may come in several result sets; the loop goes on until no further set is
        // ready.
        for (;;) {
            for (int rc = SqlNextRow(giDBConn); rc != dbclient::NO_MORE_ROWS && rc != dbclient::FAIL;
                 rc = SqlNextRow(giDBConn))
                forms::AddItem(s.cmbTypeCode, CancelTypeItem(SqlData(giDBConn, 1), SqlData(giDBConn, 2)));
            if (SqlResults(giDBConn) != dbclient::SUCCEED) break;
        }
    }
    // Without a type OK could not get past its first check, so it is disabled and Cancel is the
    // way out.
    if (forms::ListCount(s.cmbTypeCode) == 0) {
        s.cmbTypeCode->setEnabled(false);
        s.cmdOK->setEnabled(false);
    }
    return true;
}

bool cmdOK_Click_Core(frmCancelReasonCd& s) {
    // Emptied before the checks, so a refusal for a missing type or reason leaves no earlier type
    // code behind.
    gstrCancelTypeCd.clear();
    const QString typeItem = forms::ListText(s.cmbTypeCode);
    const QString reasonItem = forms::ListText(s.cmbReasonCode);
    if (typeItem.isEmpty()) {
        critical(kMsgNoType);
        return true;
    }
    if (reasonItem.isEmpty()) {
        critical(kMsgNoReason);
        return true;
    }
    gstrCancelTypeCd = typeCodeOf(typeItem);
    gstrCancelTypeDesc = typeItem.left(kTypeDescWidth);
    gstrCancelReasonCd = reasonCodeOf(reasonItem);
    // Reason "07" passes with type "016" and is refused with "013"; reasons outside the list pass
    // here with either.
    if (kInsurerReasons.contains(gstrCancelReasonCd) && gstrCancelTypeCd != u"016") {
        critical(kMsgReasonNeedsType);
        gstrCancelTypeDesc.clear();
        gstrCancelReasonCd.clear();
        return true;
    }
    // Type "013" needs the endorsement to take effect on the inception date. A date that cannot be
    // read counts as not equal, so it is refused too.
    if (gstrCancelTypeCd == u"013" && !effectiveAtInception()) {
        critical(kMsgNotFromInception);
        gstrCancelTypeDesc.clear();
        return true;
    }
    // An item can have a code and still 85 blanks for its description; such a choice is not saved.
    if (TrimBlanks(gstrCancelTypeDesc).isEmpty()) {
        critical(kMsgBlankTypeDesc);
        return true;
    }
    const QString save = "exec cl_cr_twrkgrid_cancel_upd " + QuotedText(gstrRefNo) + ", " + QuotedText(gstrWipIterNo) +
                         ", " + QuotedText(gstrCancelTypeDesc) + ", " + QuotedText(gstrCancelReasonCd) + ", " +
                         QuotedText(gstrCancelTypeCd) + ", " + QString::number(GetListLanguageId()) + ", " +
                         QuotedText(gstrRefGroupCd);
    if (!SendCommandAccepted(save)) {
        // The choice is not recorded: the worksheet must not open on it. The server's message has
        // been shown by the command layer; the screen stays for another choice or Cancel.
        gstrCancelTypeCd = s.mstrLoadedTypeCd;
        gstrCancelTypeDesc = s.mstrLoadedTypeDesc;
        gstrCancelReasonCd = s.mstrLoadedReasonCd;
        return true;
    }
    // Reached only once the server has accepted the choice; the three globals keep it for the
    // screens that follow.
    forms::Unload(&s);
    return true;
}

// Closes the screen and sends nothing to the server.
bool cmdCancel_Click_Core(frmCancelReasonCd& s) {
    forms::Unload(&s);
    return true;
}

}  // namespace koru::CancelReasonCd_cr
