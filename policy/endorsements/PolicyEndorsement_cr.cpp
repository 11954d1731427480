/*
 * Lets the user move changes from an offered list to a chosen one and, on OK, checks the chosen
 * set, stores it with the premium method in one transaction and opens the next screen. Load fills
 * the offered list, selects the changes already stored and clicks cmdRight, so they pass the same
 * rules as a user's pick. OK sums up the chosen list in an Effects value before writing, and sets
 * the globals that steer later screens only after the store has succeeded. In enquiry mode the
 * stored changes are shown read-only and the storing is skipped.
 */
#include "policy/endorsements/PolicyEndorsement_cr.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/services/codelists.h"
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
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "policy/endorsements/frmPolicyEndorsement.h"
#include "policy/selection_globals.h"
#include "shell/startup_steps.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>

namespace koru::PolicyEndorsement_cr {

namespace {

// An item is 60 characters of description and 4 of code. ChangeItem writes these columns and
// ItemCode and ItemDescription cut by them, so the widths must stay shared.
constexpr qint16 kDescriptionWidth = 60;
constexpr qint16 kCodeWidth = 4;
constexpr qint16 kKeyS = 83;
constexpr qint16 kCtrlMask = 2;

constexpr qint32 kMsgMandatory = 168;
constexpr qint32 kMsgNoChange = 511;
constexpr qint32 kMsgExtendBarred = 829;
constexpr qint32 kMsgNotAlone = 1588;
constexpr qint32 kMsgNotAuditable = 1755;
constexpr qint32 kMsgClaims = 12018;
constexpr qint32 kMsgUnderlyingNeedsMastersProducer = 12184;
constexpr qint32 kMsgUnderlyingFollowsMaster = 12185;
constexpr qint32 kMsgMasterProducerChange = 12186;

const QString kChangeList = QStringLiteral("ENDORSEMENT-CHANGE-CODE");

QString number(qint32 value) { return QString::number(value); }

// The first letter decides, in either case; an empty mode is not an enquiry.
bool enquiry() { return gstrAppMode.left(1).toUpper() == u"Q"; }
// Changes that must stand alone in an endorsement; cmdRight_Click_Core enforces it.
bool exclusive(const QString& code) { return code == u"80" || code == u"81"; }

bool anySelected(const QListWidget* list) {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected()) return true;
    return false;
}

// A command sent with ExecuteSQLCommand whose first result set is ready; false when it is not.
bool sentWithRows(const QString& command) {
    // Callers flush the connection afterwards whether this succeeded or not, so that unread rows
    // do not hinder the next command.
    return ExecuteSQLCommand(command) == 1 && SqlResults(giDBConn) == dbclient::SUCCEED;
}

// The end of the rows and a failed read both give false, so a loop over this ends in either case
// and cannot tell them apart.
bool nextRow() {
    const int rc = SqlNextRow(giDBConn);
    return rc != dbclient::NO_MORE_ROWS && rc != dbclient::FAIL;
}

// The premium method the options give: "1" Pro Rate, "0" Short-Rate, " " Agreed Premium, empty
// with none set.
QString premiumMethodValue(const frmPolicyEndorsement& s) {
    // The positions match those of optPremiumCalc: option 0 gives "1", option 1 gives "0" and
    // option 2 a blank.
    static const char* const values[] = {"1", "0", " "};
    for (int i = 0; i < 3; ++i)
        if (s.optPremiumCalc[i]->isChecked()) return QLatin1String(values[i]);
    return {};
}

// The stored method picks the options, unless the server fixed it; a new choice is Pro Rate.
void LoadPremiumCalc(frmPolicyEndorsement& s, bool found) {
    // Lets waiting events, such as repaints, be handled before the query holds up the thread.
    QCoreApplication::processEvents();
    const QString command = "execute CL_CHN_CHECK_PRORATE " + SqlText(gstrPolicyNo) + ", " + number(glCertNo) + ", " +
                            SqlText(gstrRenewalCertNo) + ", " + SqlText(gstrPolicyIssOffCd) + ", " + SqlText(gstrRefNo) + ", " +
                            SqlText(gstrWipIterNo);
    if (sentWithRows(command) && SqlNextRow(giDBConn) == dbclient::REG_ROW) {
        // A fixed method keeps the stored changes: they are replaced only by OK.
        const bool locked = TrimBlanks(SqlData(giDBConn, 6)) == u"Y";
        // Disabling stops the user, not the code: the setChecked calls below still work on a
        // disabled option.
        for (QRadioButton* option : s.optPremiumCalc) option->setEnabled(!locked);
        const QString method = TrimBlanks(SqlData(giDBConn, 5));
        // "0" checks option 1, "1" checks option 0, and any other value, a blank included, checks
        // option 2. With no stored change and no lock, a method of "0" is then overridden and Pro
        // Rate ends up checked.
        s.optPremiumCalc[method == u"0" ? 1 : method == u"1" ? 0 : 2]->setChecked(true);
        if (!found && !locked) s.optPremiumCalc[0]->setChecked(true);
    }
    SQL_FlushResults(giDBConn);
}

// What the chosen changes make of the endorsement, decided before anything is written.
struct Effects {
    QString typeCd;  // "80" or "81" when chosen
    bool installment = false;
    bool oneTime = false;
    // Position of the audit in the chosen list, -1 for none; the refusal takes the description
    // from there.
    int auditIndex = -1;
    bool extend = false;
    bool producerChange = false;
};

// Several effects can be set together: "33" with "194" gives producerChange and extend, with
// typeCd empty and auditIndex at -1. A code not named here has no effect.
Effects effectsOf(const QListWidget* chosen) {
    Effects e;
    for (int i = 0; i < chosen->count(); ++i) {
        const QString code = ItemCode(chosen->item(i)->text());
        if (exclusive(code)) e.typeCd = code;
        else if (code == u"192") e.installment = true;
        else if (code == u"91" || code == u"190") e.oneTime = true;
        else if (code == u"193") e.auditIndex = i;
        else if (code == u"194" || code == u"196") e.extend = true;
        else if (code == u"33") e.producerChange = true;
    }
    return e;
}

// The claims since the endorsement's effective date are only a warning.
void warnOfClaims() {
    const QString command = "Execute CL_CHN_CHECK_CLAIMS_PRS " + SqlText(gstrPolicyNo) + ", " + number(glCertNo) + ", " +
                            SqlText(gstrRenewalCertNo) + ", " + number(glEndorNo) + ", " + SqlText(gstrPolicyIssOffCd) + ", " +
                            SQL_FormatValue(gstrPickEffDt, 4);
    // The last row decides; without a row there is no warning.
    QString last;
    if (sentWithRows(command))
        while (nextRow()) last = SqlData(giDBConn, 1);
    SQL_FlushResults(giDBConn);
    if (TrimBlanks(last) == u"Y") forms::MsgBox(GetMessageText(kMsgClaims), forms::vbCritical, gstrAppTitle);
}

// An audit goes alone, and only on a policy that is audited; false after the refusal's box.
bool auditAllowed(frmPolicyEndorsement& s, const Effects& e) {
    if (e.auditIndex < 0) return true;
    if (!s.PolicyIsAuditable()) {
        forms::MsgBox(GetMessageText(kMsgNotAuditable), forms::vbCritical, gstrAppTitle);
        return false;
    }
    // The audit is itself one of the chosen items, so a count of 2 is already refused.
    if (s.lstSelEndorsement->count() > 1) {
        forms::MsgBox(ItemDescription(s.lstSelEndorsement->item(e.auditIndex)->text()) + u' ' +
                          GetMessageText(kMsgNotAlone),
                      forms::vbCritical);
        return false;
    }
    return true;
}

// A master policy's producer rule for its underlying policies; false after the refusal's box.
bool masterProducerAllowed(const Effects& e) {
    // The rule is for mode "ES" on a policy with a master link; otherwise the server is not asked.
    if (gstrAppMode != u"ES" || gstrMasterLinkType.isEmpty()) return true;
    SP_Begin(QStringLiteral("CL_CHN_MAST_UNDER_PROD_CHK"));
    SP_AddParam(gstrMasterPolicyNo);
    SP_AddParam(glCertNo);
    SP_AddParam(gstrRefGroupCd);
    // Stays empty when the check gives no row, and then neither refusal below applies.
    QString result;
    if (SP_Exec() == 1 && SqlResults(giDBConn) == dbclient::SUCCEED)
        while (nextRow()) result = TrimBlanks(SqlData(giDBConn, 1)).toUpper();
    SQL_FlushResults(giDBConn);
    const QString link = TrimBlanks(gstrMasterLinkType);
    const auto say = [](qint32 message, int icon) {
        forms::MsgBox(GetMessageText(message), icon, TranslateLabel(QStringLiteral("Mid Term Change of Producer")));
    };
    // With a producer change, link "M" gets an information box and goes on, while link "U" is
    // refused when the server answers "Y". Without one, link "U" is refused when the answer is
    // "N".
    if (e.producerChange) {
        if (link == u"M") say(kMsgMasterProducerChange, forms::vbInformation);
        if (link == u"U" && result == u"Y") {
            say(kMsgUnderlyingFollowsMaster, forms::vbCritical);
            return false;
        }
    } else if (link == u"U" && result == u"N") {
        say(kMsgUnderlyingNeedsMastersProducer, forms::vbCritical);
        return false;
    }
    return true;
}

// The method and the chosen changes replace those stored, all or nothing; false when the server
// refused a step (its message has been shown) and nothing changed.
bool storeChanges(frmPolicyEndorsement& s) {
    // The early returns below leave this unit without its commit; the all-or-nothing rule rests on
    // that.
    SaveTransaction unit;
    if (!unit.begun()) return false;
    if (!RunSaveStep("Execute CL_CHN_UPD_TWRKGRID_PRM " + SqlText(gstrRefNo) + ", " + SqlText(premiumMethodValue(s))))
        return false;
    // Sent once, ahead of the step for each item, so that the chosen changes replace the stored
    // ones and are not added to them.
    if (!RunSaveStep("Execute cl_cr_tendchgw_prd " + SqlText(gstrRefNo) + ", " + SqlText(gstrWipIterNo))) return false;
    const int count = s.lstSelEndorsement->count();
    // Stored in list order, one command for each change. With an empty list, which OK lets through
    // only after the user's consent, nothing is sent here.
    for (int i = 0; i < count; ++i) {
        const QString command = "Execute cl_cr_tendchgw_pri " + SqlText(gstrRefNo) + ", " + SqlText(gstrWipIterNo) + ", " +
                                SqlText(gstrPolicyIssOffCd) + ", " + SqlText(ItemCode(s.lstSelEndorsement->item(i)->text())) +
                                ", " + SqlText(gstrPolicyNo) + ", " + number(glCertNo) + ", " + SqlText(gstrRenewalCertNo) +
                                ", " + number(glEndorNo) + ", " + SqlText(gstrSrcSysID) + ", " + SqlText(gstrEnsureUserID);
        if (!RunSaveStep(command)) return false;
    }
    // The commit's own result is returned, so a failed commit counts as a refusal and OK does not
    // go on.
    return unit.commit();
}

// Gives at least one digit before the point and four after it: 12.5 becomes "12.5000".
QString commission(const QString& stored) {
    return FormatNumberPattern(ValCurrency(NormalizeNumberText(TrimBlanks(stored))), QStringLiteral("#0.0000"));
}

// The producers a resumed one-time endorsement had, for the policy maintenance screen's load.
void readCarryOver() {
    const QString command = "Exec cl_chl_midterm_resume " + SqlText(gstrRefNo) + ", " + SqlText(gstrWipIterNo) + ", 0";
    if (SQL_Select(giDBConn, command) == dbclient::SUCCEED && SqlNextRow(giDBConn) == dbclient::REG_ROW) {
        const auto column = [](qint16 c) { return TrimBlanks(SqlData(giDBConn, c)); };
        // A date that cannot be parsed leaves the inception date null, not at its earlier value.
        const auto date = ParseDateText(column(1));
        gdtMaintInceptionDt = date ? date->date() : QDate();
        gstrMaintProducerNo = column(6);
        gstrMaintProducerName = column(7);
        gstrMaintProducerComm = commission(column(8));
        gstrMaintMAgtNo = column(10);
        gstrMaintMAgtName = column(11);
        gstrMaintMAgtComm = commission(column(12));
        AddlProducerValues.ProducerNo = column(14);
        AddlProducerValues.ProducerName = column(15);
        AddlProducerValues.Commission = commission(column(16));
    }
    SQL_FlushResults(giDBConn);
}

// A screen without a box of this name is left as it is; controlText below answers an empty string
// in that case.
void setControlText(QWidget* screen, const char* name, const QString& value) {
    if (auto* box = screen->findChild<QLineEdit*>(QLatin1String(name))) box->setText(value);
}

QString controlText(QWidget* screen, const char* name) {
    const auto* box = screen->findChild<QLineEdit*>(QLatin1String(name));
    return box ? box->text() : QString();
}

// The one-time path: the WIP copy goes, and the policy maintenance screen takes over. False when
// the server kept the copy (it said why): the screen stays.
bool openPolicyMaintenance(frmPolicyEndorsement& s) {
    // Must come before the undo, which removes the work copy these values are looked up by.
    if (gbResumeWip) readCarryOver();
    // A one-time endorsement from the selection has no work copy yet: nothing to undo.
    if (!TrimBlanks(gstrRefNo).isEmpty() &&
        !SendCommandAccepted("Exec cl_cr_m2w_undo " + SqlText(gstrRefNo) + ", " + SqlText(gstrWipIterNo))) {
        forms::setMousePointer(forms::vbDefault);
        return false;
    }
    // The copy is gone, so a new endorsement must not keep pointing to it. A resumed one keeps its
    // numbers.
    if (!gbResumeWip) {
        gstrRefNo.clear();
        gstrWipIterNo.clear();
    }
    // Read while the form is still there; it is unloaded further down.
    const QString first = s.lstSelEndorsement->count() > 0 ? ItemCode(s.lstSelEndorsement->item(0)->text()) : QString();
    QWidget* maintenance = LoadScreen(QStringLiteral("frmPolicyMaint"));
    // Change "190" starts where the policy ends: the expiry date shown on the maintenance screen
    // becomes its effective date.
    if (maintenance && first == u"190")
        setControlText(maintenance, "txtEffectiveDate", controlText(maintenance, "txtPolicyExpiration"));
    forms::setMousePointer(forms::vbDefault);
    // The form is not touched from here on, since unloading may end it.
    forms::Unload(&s);
    if (maintenance) maintenance->show();
    return true;
}

}  // namespace

// With code "33" the item has "33" at positions 60 and 61 and two blanks after it.
QString ChangeItem(const QString& description, const QString& code) {
    return PadToWidth(description, kDescriptionWidth) + PadToWidth(code, kCodeWidth);
}

// Text past position 63 is ignored, and an item of 60 characters or fewer has an empty code.
QString ItemCode(const QString& item) { return TrimBlanks(item.mid(kDescriptionWidth, kCodeWidth)); }

QString ItemDescription(const QString& item) { return TrimBlanks(item.left(kDescriptionWidth)); }

bool Form_Load_Core(frmPolicyEndorsement& s) {
    // Copied once at load; cmdRight_Click_Core tests the copy, so a later change of the global
    // does not reach this screen.
    s.m_bExtendBarred = gbExtPeriodBarred;
    WriteTraceLine(s.windowTitle());
    try {
        TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    } catch (const RuntimeError&) {
        // No label file: the screen keeps its own captions.
    }
    // The menu stays off while the screen is open; Cancel gives it back.
    if (forms::isLoaded(QStringLiteral("frmMain"))) DisableMainMenu();
    CenterForm(&s);
    s.lstEndorsement->clear();
    s.lstSelEndorsement->clear();
    // OK sets this just when "80" or "81" is chosen, so a value from an earlier endorsement has to
    // go here.
    gstrEndtTypeCd.clear();
    s.m_bExclusiveEndt = false;
    // A type "80" or "81" already on the server raises the flag that makes cmdRight_Click_Core
    // refuse additions.
    if (gstrAppMode.left(1).toUpper() == u"E") {
        const QString command = "execute cl_cra_endors_type " + SqlText(gstrRefNo) + ", " + SqlText(gstrWipIterNo) + ", " +
                                SqlText(gstrPolicyIssOffCd);
        if (sentWithRows(command))
            while (nextRow())
                if (exclusive(TrimBlanks(SqlData(giDBConn, 1)))) s.m_bExclusiveEndt = true;
        SQL_FlushResults(giDBConn);
    }
    if (!enquiry()) {
        s.GetPolicyEndor();
        // One more read when the first gave no item; after that an empty list is accepted.
        if (s.lstEndorsement->count() == 0) s.GetPolicyEndor();
        // A one-time endorsement skips the stored changes, and with them the loading of the
        // premium method.
        if (!gbOneTimeEndt) s.GetSelPolicyEnds();
    } else {
        s.DispEnqRecords();
        SetFormReadOnly(&s);
        // The read-only setting covers the whole form, so the two buttons that leave it are
        // enabled again.
        s.cmdOK->setEnabled(true);
        s.cmdCancel->setEnabled(true);
    }
    forms::setMousePointer(forms::vbDefault);
    // A click on a disabled button does nothing, so it is enabled first. With nothing selected the
    // click moves nothing and disables it again.
    s.cmdRight->setEnabled(true);
    s.cmdRight->click();
    // Comes after the click, so a resumed extension has its stored changes moved across before the
    // lists are locked.
    if (gbResumeWip && gbExtendPolPeriod)
        for (QWidget* w : std::initializer_list<QWidget*>{s.cmdRight, s.cmdLeft, s.lstEndorsement, s.lstSelEndorsement})
            w->setEnabled(false);
    return true;
}

bool GetPolicyEndor_Core(frmPolicyEndorsement& s) {
    s.m_iLangId = GetListLanguageId();
    const QString command = "Execute cl_chn_get_policy_end " + SqlText(gstrRefGroupCd) + ", " + SqlText(kChangeList) + ", " +
                            SqlText(gbOneTimeEndt ? QStringLiteral("  ") : gstrRefNo) + ", " + SqlText(gstrWipIterNo) + ", " +
                            QString::number(s.m_iLangId);
    if (sentWithRows(command)) {
        while (nextRow()) {
            const QString code = SqlData(giDBConn, 2);
            // A one-time endorsement is offered "91" and "190" and nothing else.
            if (gbOneTimeEndt && TrimBlanks(code) != u"91" && TrimBlanks(code) != u"190") continue;
            s.lstEndorsement->addItem(ChangeItem(SqlData(giDBConn, 1), code));
        }
    }
    SQL_FlushResults(giDBConn);
    return true;
}

bool GetSelPolicyEnds_Core(frmPolicyEndorsement& s) {
    s.m_iLangId = GetListLanguageId();
    const QString command = "Execute cl_cr_tendchgw_prs  " + SqlText(gstrRefNo) + ", " + SqlText(gstrWipIterNo) + ", " +
                            SqlText(gstrRefGroupCd) + ", " + QString::number(s.m_iLangId);
    // The codes are gathered first and the connection flushed, because LoadPremiumCalc sends a
    // command of its own on it.
    QStringList stored;
    if (sentWithRows(command))
        while (nextRow()) stored << TrimBlanks(SqlData(giDBConn, 2)).toUpper();
    SQL_FlushResults(giDBConn);
    bool found = false;
    for (const QString& code : stored) {
        // Works on the offered list, which GetPolicyEndor must have filled by now. The first item
        // with the code is selected; cmdRight moves it later.
        for (int i = 0; i < s.lstEndorsement->count(); ++i) {
            if (ItemCode(s.lstEndorsement->item(i)->text()).toUpper() != code) continue;
            s.lstEndorsement->item(i)->setSelected(true);
            break;
        }
        // Set even when the code is not among those offered: a stored change of any kind keeps the
        // stored premium method.
        found = true;
    }
    LoadPremiumCalc(s, found);
    return true;
}

bool DispEnqRecords_Core(frmPolicyEndorsement& s) {
    s.m_iLangId = GetListLanguageId();
    const QString command = "Execute cl_cr_tendchgw_enquiry " + SqlText(gstrPolicyIssOffCd) + ", " + SqlText(gstrPolicyNo) +
                            ", " + number(glCertNo) + ", " + SqlText(gstrRenewalCertNo) + ", " + number(glEndorNo) + ", " +
                            SqlText(gstrRefGroupCd) + ", " + QString::number(s.m_iLangId);
    bool found = false;
    if (sentWithRows(command)) {
        while (nextRow()) {
            // The server's text is shown as it comes, without ChangeItem's columns.
            s.lstSelEndorsement->addItem(SqlData(giDBConn, 1));
            found = true;
        }
    }
    SQL_FlushResults(giDBConn);
    LoadPremiumCalc(s, found);
    return true;
}

bool cmdRight_Click_Core(frmPolicyEndorsement& s) {
    QListWidget* offered = s.lstEndorsement;
    QListWidget* chosen = s.lstSelEndorsement;
    // The index moves on only past items that stay. When items 0 and 1 are both selected, taking
    // out 0 brings the other to position 0, where the next round finds it.
    for (int i = 0; i < offered->count();) {
        if (!offered->item(i)->isSelected()) {
            ++i;
            continue;
        }
        const QString item = offered->item(i)->text();
        const QString code = ItemCode(item).toUpper();
        // The flag may come from load or from an item moved a moment ago: with "80" and then "33"
        // selected, "80" goes across and "33" is refused here. Items not yet reached stay offered.
        if (s.m_bExclusiveEndt) {
            const QString first = chosen->count() > 0 ? ItemDescription(chosen->item(0)->text()) : QString();
            forms::MsgBox(first + u' ' + GetMessageText(kMsgNotAlone), forms::vbCritical);
            return true;
        }
        // The extension has its own bar and skips the checks of the other branch.
        if (code == u"194") {
            if (s.m_bExtendBarred) {
                forms::MsgBox(GetMessageText(kMsgExtendBarred), forms::vbCritical);
                s.cmdRight->setEnabled(false);
                return true;
            }
        } else {
            if (s.CheckListSelectred4()) {
                s.cmdRight->setEnabled(false);
                return true;
            }
            if (exclusive(code)) {
                // The reverse order of the case above: with "33" already across, "80" is refused
                // and the flag stays down.
                if (chosen->count() > 0) {
                    forms::MsgBox(ItemDescription(item) + u' ' + GetMessageText(kMsgNotAlone), forms::vbCritical);
                    return true;
                }
                s.m_bExclusiveEndt = true;
            }
        }
        chosen->addItem(item);
        // takeItem hands the item over to the caller, so it has to be deleted here; its text was
        // copied before.
        delete offered->takeItem(i);
    }
    // All selected items have been moved, so there is nothing left to move until the next
    // selection.
    s.cmdRight->setEnabled(false);
    return true;
}

bool cmdLeft_Click_Core(frmPolicyEndorsement& s) {
    QListWidget* offered = s.lstEndorsement;
    QListWidget* chosen = s.lstSelEndorsement;
    for (int i = 0; i < chosen->count();) {
        QListWidgetItem* entry = chosen->item(i);
        if (!entry->isSelected()) {
            ++i;
            continue;
        }
        const QString item = entry->text();
        // A "Y" as the last character that is not blank marks a mandatory change, which may not be
        // taken back. An item ending in "33" and two blanks has "3" there and may go.
        if (TrimBlanks(item).right(1).toUpper() == u"Y") {
            // The item stays in the list, so its selection is dropped and the index moves past it.
            entry->setSelected(false);
            forms::MsgBox(GetMessageText(kMsgMandatory) + ItemDescription(item), forms::vbCritical, gstrAppTitle);
            ++i;
            continue;
        }
        // Once the exclusive change is taken back, other changes can be chosen again.
        if (exclusive(ItemCode(item).toUpper())) s.m_bExclusiveEndt = false;
        offered->addItem(item);
        delete chosen->takeItem(i);
    }
    s.cmdLeft->setEnabled(false);
    return true;
}

bool lstEndorsement_click_Core(frmPolicyEndorsement& s) {
    // A one-time endorsement takes one change.
    if (s.lstSelEndorsement->count() > 0 && gbOneTimeEndt) s.cmdRight->setEnabled(false);
    else s.cmdRight->setEnabled(anySelected(s.lstEndorsement));
    return true;
}

bool lstSelEndorsement_click_Core(frmPolicyEndorsement& s) {
    s.cmdLeft->setEnabled(anySelected(s.lstSelEndorsement));
    return true;
}

bool lstEndorsement_KeyDown_Core(frmPolicyEndorsement& s, qint16 keyCode, qint16 shift) {
    // Ctrl+S sets the button as a click in the list would. The mask picks out the Ctrl bit, so a
    // shift of 2 or 3 passes and 1 does not.
    if (keyCode == kKeyS && (shift & kCtrlMask)) forms::RunEvent({}, [&s] { return lstEndorsement_click_Core(s); });
    return true;
}

bool lstSelEndorsement_KeyDown_Core(frmPolicyEndorsement& s, qint16 keyCode, qint16 shift) {
    if (keyCode == kKeyS && (shift & kCtrlMask)) forms::RunEvent({}, [&s] { return lstSelEndorsement_click_Core(s); });
    return true;
}

// The answer here is false, which lets cmdRight_Click_Core go on to its check for exclusive
// changes.
bool CheckListSelectred4_Core(frmPolicyEndorsement&, bool& answer) {
    answer = false;
    return true;
}

bool PolicyIsAuditable_Core(frmPolicyEndorsement&, bool& answer) {
    QString kept;
    if (SQL_Select(giDBConn, "exec CL_CR_get_polaudit_freq " + SqlText(gstrRefNo) + ", " + SqlText(gstrWipIterNo)) ==
            dbclient::SUCCEED &&
        SqlNextRow(giDBConn) == dbclient::REG_ROW)
        kept = SqlData(giDBConn, 1);
    SQL_FlushResults(giDBConn);
    // Exactly "1" means not auditable. When the query fails or gives no row, kept is empty and the
    // answer is true.
    answer = kept != u"1";
    return true;
}

bool cmdOK_Click_Core(frmPolicyEndorsement& s) {
    // In an enquiry this stays at its defaults: no effect is set and auditIndex is -1, so
    // auditAllowed passes at once.
    Effects e;
    if (!enquiry()) {
        if (s.lstSelEndorsement->count() == 0) {
            // Lowered before the list is shown, so that consent given on an earlier occasion does
            // not count for this one.
            gbSaveAnyway = false;
            ClearValidationList();
            AddValidationMessage(GetMessageText(kMsgNoChange));
            ShowValidationList();
            if (!gbSaveAnyway) return true;
        }
        warnOfClaims();
        e = effectsOf(s.lstSelEndorsement);
    }
    SQL_FlushResults(giDBConn);
    // The audit check comes first and a refusal ends the test, so the user does not get the
    // producer's refusal on top. The screen stays open with the choice unchanged.
    if (!auditAllowed(s, e) || !masterProducerAllowed(e)) return true;
    if (!enquiry() && !storeChanges(s)) return true;

    // Stored: the changes now steer the screens that follow.
    gbEndtInstallment = e.installment;
    s.m_bOneTimeChosen = e.oneTime;
    s.m_iAuditIndex = qint16(e.auditIndex);
    gbAuditEndtAccepted = e.auditIndex >= 0;
    gbProducerChangeEndt = e.producerChange;
    // This and the next two are only set, not cleared, by OK; the installment, audit and producer
    // flags above take a new value each time.
    if (!e.typeCd.isEmpty()) gstrEndtTypeCd = e.typeCd;
    if (e.extend) gbExtendPolPeriod = true;
    if (s.m_bOneTimeChosen) gbOneTimeEndt = true;

    // Named ahead of both ways out, so the general information screen is known on the one-time
    // path too.
    gfrmGInfo.set(QStringLiteral("frmGInfoML"));
    // The global is tested and not the choice just made, so an endorsement that began as one-time
    // comes this way as well.
    if (gbOneTimeEndt) return openPolicyMaintenance(s);
    forms::setMousePointer(forms::vbDefault);
    forms::Unload(&s);
    // Lets the closing of this screen be handled before the next one is loaded.
    QCoreApplication::processEvents();
    if (QWidget* next = LoadScreen(gfrmGInfo.formName())) next->show();
    return true;
}

bool cmdCancel_Click_Core(frmPolicyEndorsement& s) {
    forms::setMousePointer(forms::vbDefault);
    // Dropped so that the next endorsement does not start as a one-time one with its shortened
    // list.
    gbOneTimeEndt = false;
    GiveMainMenuRightsBack();
    forms::Unload(&s);
    return true;
}

}  // namespace koru::PolicyEndorsement_cr
