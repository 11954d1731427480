/*
 * Builds the one table that maps event and method names of the general information screens to
 * three steps: before-hook, core and after-hook. The full and quick-quote screens share it; each
 * step gets the screen as GInfoScreen and the call's data in GInfoArgs. A step returns true to let
 * the next one run, while a method's own answer travels separately in a.result. Entries start as
 * steps that do nothing and are then overwritten by name. The table is built at first use and
 * rebuilt by ResetGInfoEvents.
 */
#include "newbusiness/ginfo_events.h"

#include "common/db/sqlcmd.h"
#include "common/globals.h"
#include "common/services/policy_wip.h"
#include "common/text/numtext.h"
#include "common/ui/open_screen.h"
#include "newbusiness/GInfoML_ba.h"
#include "newbusiness/GInfoActivate_cr.h"
#include "newbusiness/GInfoCancel_cr.h"
#include "newbusiness/GInfoClient_cr.h"
#include "newbusiness/GInfoCommission_cr.h"
#include "newbusiness/GInfoCommit_cr.h"
#include "newbusiness/GInfoDates_cr.h"
#include "newbusiness/GInfoHandOff_cr.h"
#include "newbusiness/GInfoCurrency_cr.h"
#include "newbusiness/GInfoInstall_cr.h"
#include "newbusiness/GInfoLoad_cr.h"
#include "newbusiness/GInfoMaster_cr.h"
#include "newbusiness/GInfoMenus_cr.h"
#include "newbusiness/GInfoProducerBoxes_cr.h"
#include "newbusiness/GInfoProductList_cr.h"
#include "newbusiness/GInfoProducers_cr.h"
#include "newbusiness/GInfoSaveRecord_cr.h"
#include "newbusiness/GInfoML_cr.h"
#include "newbusiness/GInfoPolicyDetail_cr.h"
#include "newbusiness/GInfoRecords_cr.h"
#include "newbusiness/GInfoState_cr.h"
#include "newbusiness/GInfoValidate_cr.h"
#include "newbusiness/QQInfo_cr.h"
#include "newbusiness/frmGInfoML.h"
#include "newbusiness/frmQQInfo.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "platform/forms/runtime_error.h"
#include "common/services/rights.h"

#include <QHash>
#include <QTabWidget>

#include <utility>

namespace koru {

namespace {

using namespace GInfoML_cr;

// A hook or a core that does nothing and lets the next step run.
bool pass(GInfoScreen&, GInfoArgs&) { return true; }

// Works in two passes: every known name first gets a default entry, then single steps are
// replaced. Replacing one step leaves the other two alone, so the order of the blocks below
// matters only if the same step of the same name is set twice; the later one then wins.
QHash<QString, GInfoEvent> programSteps() {
    // Events and methods with a before-hook and an after-hook; the core returns True until built.
    const char* const hooked[] = {
        "Form_Initialize", "Form_Load", "Form_Activate", "Form_GotFocus", "Form_KeyDown", "Form_Resize",
        "Form_QueryUnload", "Form_Unload",
        "cmdGenLnOK_click", "cmdGenLnCancel_Click", "mnuExit_Click", "cmdInsData_Click", "mnuInsuredData_Click",
        "cmdMalAutoApp_Click", "cmdPolicyDetail_Click", "mnuPolicyDetails_Click", "cmdComments_Click",
        "mnuPolicyRemarks_Click", "cmdpolexperience_Click", "mnuCopyPolicy_Click", "mnuEntitlement_Click",
        "mnuNCDVerification_Click", "mnuWithdrawal_Click", "PaymentHistory_Click", "PolicyArchive_Click",
        "cmdMasterPolicy_Click", "cmdProdAdd_Click", "cmdProdDel_Click",
        "txtClientID_Change", "txtClientId_KeyPress", "txtClientID_LostFocus", "txtInsuredName_KeyDown",
        "txtInsuredName_KeyPress", "chkMailLocn1_KeyPress",
        "cmbProdList_Click", "cmbProdList_DropDown", "cmbProdList_GotFocus", "cmbProdList_KeyPress",
        "cmbProdList_LostFocus", "cmbLinks_Change", "optPrimary_Click", "optExcess_Click", "optUF_Click",
        "optUDP_Click", "optUS_Click", "optPct_Click",
        "txtInceptDt_Change", "txtInceptDt_GotFocus", "txtInceptDt_LostFocus", "txtExpDt_GotFocus",
        "txtExpDt_LostFocus", "txtEndorEffDt_LostFocus", "txtEndorExpDt_LostFocus", "txtEndAppDt_lostfocus",
        "txtEffectiveTime_LostFocus", "txtInstallDate_LostFocus", "txtProposalDt_GotFocus",
        "txtProposalDt_LostFocus", "cmbInstallOption_Click",
        "txtProdNo_GotFocus", "txtProdNo_KeyPress", "txtProdNo_LostFocus", "txtProducerCd_Change",
        "txtProducerCd_KeyPress", "txtProducerCd_LostFocus", "txtSubProdNo_Change", "txtSubProdNo_GotFocus",
        "txtSubProdNo_KeyPress", "txtSubProdNo_LostFocus", "txtSubProducerCd_Change", "txtSubProducerCd_KeyPress",
        "txtComm_Change", "txtComm_Click", "txtComm_GotFocus", "txtComm_LostFocus",
        "Load_UnderWriterID", "AdminIndicator", "ChangeListLang", "Endorsement_Count", "fManual_Endorsement_Count",
        "Fin_Clmade", "Chkuwriproducts", "GetCharge", "GetDateRuleCode", "InitProductList", "ReloadProdList",
        "ProcessProdList", "IsProductListEnabledForNewBusiness", "locate_rec_in_product_list",
        "InsertPolicyDetails", "load_client_data", "load_commis", "GetBookName", "SetBookEffectiveName",
        "PolicyRow", "PrepareGenScreenBuf", "ValidateInput", "ShowRatingScreen", "ProcessInceptionDate",
        "ProcessEndorEffectDate", "ProcessInstallDate", "WipExists", "MasterPolicyM2W", "SubMLGINFOXQ5Conv",
        "ProcessNBIQuoteDate",
    };
    // Events of the full screen whose handler calls the core directly, without hooks.
    const char* const direct[] = {
        "sprProducer_Change", "sprProducer_DblClick", "sprProducer_KeyPress", "cmbProductType_DropDown",
        "load_commis_TrigRef", "sLoadProducerData", "sRelatedProducer", "sRemoveRelatedProducer",
        "txtAddlProducer_Change", "txtAddlProducer_KeyPress", "txtComm_GridLine", "ScreenState_TableA",
        "ScreenState_LinkRow",
        "ScreenState_TableB", "ScreenState_Links", "ScreenState_TableD", "CheckMasterPolicyStatus",
    };
    QHash<QString, GInfoEvent> t;
    // All three steps are filled, so a name that gets nothing further down, such as
    // txtInceptDt_Change, still has steps that return true.
    for (const char* name : hooked) t.insert(QString::fromLatin1(name), {pass, pass, pass});
    // Before and after stay empty here, which sets these entries apart from the hooked ones, whose
    // unused hooks are callable.
    for (const char* name : direct) t.insert(QString::fromLatin1(name), {{}, pass, {}});

    // Replaces only the core and keeps the hooks. operator[] adds an entry for a name that is not
    // in the lists above, so a misspelt name raises no error: it makes a new entry with empty
    // hooks and leaves the intended one with its default core. Names must match the lists letter
    // for letter, case included.
    const auto core = [&t](const char* name, GInfoStep step) { t[QString::fromLatin1(name)].core = std::move(step); };
    core("Form_Initialize", [](GInfoScreen& s, GInfoArgs&) { return frmGInfoML_Form_Initialize_Core(s); });
    core("Form_Load", [](GInfoScreen& s, GInfoArgs&) { return frmGInfoML_Form_Load_Core(s); });
    t[QStringLiteral("Form_Load")].before = [](GInfoScreen& s, GInfoArgs&) {
        return GInfoML_ba::frmGInfoML_Form_Load_Before(s);
    };
    // The screen's arrangement by transaction, in the load's order (table A at the start, the link
    // of each record row, table B after the record, the link controls, table D at the end).
    core("ScreenState_TableA", [](GInfoScreen& s, GInfoArgs&) { return ScreenState_TableA_Core(s); });
    // The two parts run as one step: && skips the second when the first returns false, and that
    // false becomes the step's answer.
    core("ScreenState_LinkRow", [](GInfoScreen& s, GInfoArgs&) {
        return ScreenState_LinkRow_Core(s) && ScreenState_LinkRowRest_Core(s);
    });
    core("ScreenState_TableB", [](GInfoScreen& s, GInfoArgs&) { return ScreenState_TableB_Core(s); });
    core("ScreenState_Links", [](GInfoScreen& s, GInfoArgs&) { return ScreenState_Links_Core(s); });
    core("ScreenState_TableD", [](GInfoScreen& s, GInfoArgs&) { return ScreenState_TableD_Core(s); });
    // The check takes no screen and gives no answer to pass on, so the step itself reports true.
    core("CheckMasterPolicyStatus", [](GInfoScreen&, GInfoArgs&) {
        CheckMasterPolicyStatus();
        return true;
    });
    core("ShowRatingScreen", [](GInfoScreen& s, GInfoArgs&) { return frmGInfoML_ShowRatingScreen_Core(s); });
    core("Form_GotFocus", [](GInfoScreen& s, GInfoArgs&) { return frmGInfoML_Form_GotFocus_Core(s); });
    core("Form_KeyDown", [](GInfoScreen& s, GInfoArgs& a) { return frmGInfoML_Form_KeyDown_Core(s, a.KeyCode, a.Shift); });
    // m_strMasterPolicyNo is also given to the exit, Cancel, OK and cmdMasterPolicy_Click cores,
    // so all five ways work on the same field of the screen.
    core("Form_QueryUnload", [](GInfoScreen& s, GInfoArgs& a) {
        return frmGInfoML_Form_QueryUnload_Core(s, a.Cancel, a.UnloadMode, s.m_strMasterPolicyNo);
    });
    core("mnuExit_Click", [](GInfoScreen& s, GInfoArgs&) { return frmGInfoML_mnuExit_Click_Core(s, s.m_strMasterPolicyNo); });
    core("Form_Unload", [](GInfoScreen& s, GInfoArgs& a) { return frmGInfoML_Form_Unload_Core(s, a.Cancel); });
    // The after-hook gets the same a.Cancel as the core, so it sees the flag as the core left it.
    t[QStringLiteral("Form_Unload")].after = [](GInfoScreen& s, GInfoArgs& a) {
        return GInfoML_ba::frmGInfoML_Form_Unload_After(s, a.Cancel);
    };
    core("cmdGenLnCancel_Click",
         [](GInfoScreen& s, GInfoArgs&) { return GInfoML_cr::cmdGenLnCancel_Click(s, s.m_strMasterPolicyNo); });
    // The only core here taken from QQInfo_cr; it is in the shared table because frmQQInfo runs
    // its methods by the same names.
    core("ProcessNBIQuoteDate", [](GInfoScreen& s, GInfoArgs&) { return QQInfo_cr::frmQQInfo_ProcessNBIQuoteDate_Core(s); });
    core("cmdPolicyDetail_Click", [](GInfoScreen& s, GInfoArgs&) { return frmGInfoML_cmdPolicyDetail_Click_Core(s); });
    t[QStringLiteral("cmdPolicyDetail_Click")].after = [](GInfoScreen& s, GInfoArgs&) {
        return GInfoML_ba::frmGInfoML_cmdPolicyDetail_Click_After(s);
    };
    // Runs the button's whole event, not just its core, so that the after-hook of
    // cmdPolicyDetail_Click takes part as well. What that event answers is not passed on: this
    // step returns true in any case.
    core("mnuPolicyDetails_Click", [](GInfoScreen& s, GInfoArgs&) {
        s.runEvent(QStringLiteral("cmdPolicyDetail_Click"));
        return true;
    });
    // The removed-producer flags and the master-policy fields live on the screen, because they are
    // set by earlier events and have to last until OK.
    core("cmdGenLnOK_click", [](GInfoScreen& s, GInfoArgs&) {
        return frmGInfoML_cmdGenLnOK_click_Core(s, s.m_bProdRemoved, s.m_bSubProdRemoved, s.m_strMasterPolicyFg,
                                                s.m_strMasterPolicyNo);
    });
    core("cmdMalAutoApp_Click", [](GInfoScreen& s, GInfoArgs&) { return frmQQInfo_cmdMalAutoApp_Click_Core(s); });
    core("cmdInsData_Click", [](GInfoScreen& s, GInfoArgs&) { return frmQQInfo_cmdInsData_Click_Core(s); });
    // Calls the same core as cmdInsData_Click but not its event, so a hook placed on the button's
    // entry does not run for the menu.
    core("mnuInsuredData_Click", [](GInfoScreen& s, GInfoArgs&) { return frmQQInfo_cmdInsData_Click_Core(s); });
    // Builds the save text in a local string that starts empty, whatever a.result held before.
    // numbers.value(0) gives 0 when the caller passed no number, where an index would be out of
    // range.
    core("PrepareGenScreenBuf", [](GInfoScreen& s, GInfoArgs& a) {
        QString text;
        const bool go = frmGInfoML_PrepareGenScreenBuf_Core(s, a.numbers.value(0), text, s.m_strProdCommSrc,
                                                            s.m_strSubProdCommSrc);
        // Stored even when the core returns false, so the caller finds whatever text was made up
        // to then.
        a.result = text;
        return go;
    });
    // The checks before the save; the screen keeps the endorsement expiry as its load left it.
    core("ValidateInput", [](GInfoScreen& s, GInfoArgs& a) {
        // The answer starts from what a.result already holds, and an unset result reads as false.
        // The check's verdict goes back in a.result, while go only says whether the following
        // steps may run; a caller that needs the verdict must not take one for the other.
        bool result = a.result.toBool();
        // Tells the two screens apart: the cast gives null for the full screen, which then gets
        // the general check. The quick-quote check takes one more value, the expiry text shown at
        // load, which only frmQQInfo has.
        auto* quick = qobject_cast<frmQQInfo*>(s.widget());
        const bool go = quick ? frmQQInfo_ValidateInput_Core(s, result, s.m_dtEndorExpDt, s.m_strEndorExpDt,
                                                             quick->m_strExpDtLoaded)
                              : frmGInfoML_ValidateInput_Core(s, result, s.m_dtEndorExpDt, s.m_strEndorExpDt);
        a.result = result;
        return go;
    });

    // Around the save: the OK's checks and reset, the save text's closing values.
    t[QStringLiteral("cmdGenLnOK_click")].before = [](GInfoScreen& s, GInfoArgs&) {
        return GInfoML_ba::frmGInfoML_cmdGenLnOK_click_Before(s);
    };
    t[QStringLiteral("cmdGenLnOK_click")].after = [](GInfoScreen& s, GInfoArgs&) {
        return GInfoML_ba::frmGInfoML_cmdGenLnOK_click_After(s);
    };
    // Picks up the text the core left in a.result, lets the hook work on it and stores it again.
    // The hook thus depends on the core having run first; without it the text would be empty.
    t[QStringLiteral("PrepareGenScreenBuf")].after = [](GInfoScreen& s, GInfoArgs& a) {
        QString text = a.result.toString();
        const bool go = GInfoML_ba::frmGInfoML_PrepareGenScreenBuf_After(s, text);
        a.result = text;
        return go;
    };
    // Each return to the screen, and the worksheet's policy row of the hand-over.
    core("Form_Activate", [](GInfoScreen& s, GInfoArgs&) { return frmGInfoML_Form_Activate_Core(s); });
    t[QStringLiteral("Form_Activate")].after = [](GInfoScreen& s, GInfoArgs&) {
        return GInfoML_ba::frmGInfoML_Form_Activate_After(s);
    };
    // Same pattern as ValidateInput: the method's own answer goes through a.result and the
    // permission to go on is the return value.
    core("InsertPolicyDetails", [](GInfoScreen& s, GInfoArgs& a) {
        bool result = a.result.toBool();
        const bool go = frmGInfoML_InsertPolicyDetails_Core(s, result);
        a.result = result;
        return go;
    });

    // The admin options stay as the load set them only for a mid-term transaction of a user who
    // may change the transaction type; elsewhere they are shown and cannot be changed.
    core("AdminIndicator", [](GInfoScreen& s, GInfoArgs&) {
        // The tests stop at the first that fails: with transaction type N or application mode QS
        // the right is not asked for at all. With another type and mode, the TransType right alone
        // decides.
        const bool changeable = TrimBlanks(gstrTranType) != u"N" && gstrAppMode != u"QS" &&
                                Ensure_IsAllowed(QStringLiteral("TransType"));
        // Only ever disables the frame. When the options may be changed it is left as it was, so a
        // frame the load disabled is not opened here.
        if (!changeable) s.fraAdmin->setEnabled(false);
        return true;
    });

    // A count that was never set reads as 0, so a plain call starts counting from 0; a caller that
    // puts a number in a.result first has the core start from that number.
    core("Endorsement_Count", [](GInfoScreen& s, GInfoArgs& a) {
        qint16 count = qint16(a.result.toInt());
        const bool go = frmGInfoML_Endorsement_Count_Core(s, count);
        a.result = count;
        return go;
    });
    // value(0) yields an empty string when no text was passed, so the core is called even then.
    core("Load_UnderWriterID",
         [](GInfoScreen& s, GInfoArgs& a) { return frmGInfoML_Load_UnderWriterID_Core(s, a.texts.value(0)); });
    // The tax row and the policy commission row: the result says whether the server took them.
    const auto checked = [&core](const char* name, bool (*fn)(GInfoScreen&, bool&)) {
        // fn is captured by value: the stored step outlives this helper and may not refer to
        // anything local to programSteps.
        core(name, [fn](GInfoScreen& s, GInfoArgs& a) {
            bool result = a.result.toBool();
            const bool go = fn(s, result);
            a.result = result;
            return go;
        });
    };
    checked("GetCharge", frmGInfoML_GetCharge_Core);
    checked("PolicyRow", frmGInfoML_PolicyRow_Core);
    // Needs a text besides the answer, which the signature taken by the checked helper has no room
    // for, so the same steps are written out here.
    core("Chkuwriproducts", [](GInfoScreen& s, GInfoArgs& a) {
        bool result = a.result.toBool();
        const bool go = frmGInfoML_Chkuwriproducts_Core(s, a.texts.value(0), result);
        a.result = result;
        return go;
    });
    core("chkMailLocn1_KeyPress",
         [](GInfoScreen& s, GInfoArgs& a) { return frmGInfoML_chkMailLocn1_KeyPress_Core(s, a.KeyAscii); });
    // The resize core is also given the inception-date flag and reference text kept on the screen,
    // so changes to those two fields must take this event into account.
    core("Form_Resize", [](GInfoScreen& s, GInfoArgs&) {
        return frmGInfoML_Form_Resize_Core(s, s.m_bCheckInceptDt, s.m_strInceptDtRef);
    });

    // Side screens: each reads the policy in work from the globals; one not built yet says so.
    const auto sideScreen = [&core](const char* event, const char* form, bool modal) {
        // form is kept as a bare pointer, which holds because the callers pass string literals; a
        // temporary buffer would be gone when the event runs. The name becomes a QString only at
        // that time.
        core(event, [form, modal](GInfoScreen&, GInfoArgs&) {
            if (QWidget* screen = LoadScreen(QString::fromLatin1(form))) {
                if (modal) {
                    forms::ShowModal(screen);
                } else {
                    // One already open only comes to the front.
                    screen->show();
                    // show() changes nothing for a window that is already visible, so these two
                    // calls are what brings it forward and gives it the focus.
                    screen->raise();
                    screen->activateWindow();
                }
            }
            // Returns true even when LoadScreen gave no screen, so a side screen that did not open
            // does not stop the steps after it.
            return true;
        });
    };
    sideScreen("cmdComments_Click", "frmPolicyRemark", true);
    // The menu entry runs the button's event, so hooks on cmdComments_Click serve both ways in.
    core("mnuPolicyRemarks_Click", [](GInfoScreen& s, GInfoArgs&) {
        s.runEvent(QStringLiteral("cmdComments_Click"));
        return true;
    });
    sideScreen("cmdpolexperience_Click", "frmClmHistoryAndMovments", true);
    sideScreen("mnuCopyPolicy_Click", "frmGetPolicy", true);
    // The only side screen of the five opened without ShowModal, so the general screen stays
    // usable beside it and the same window may be asked for again while open.
    sideScreen("PaymentHistory_Click", "frmPaymentHistory", false);
    sideScreen("PolicyArchive_Click", "frmPrintedJobs", true);
    // The NCD prints of the policy go to the print queue.
    core("mnuEntitlement_Click", [](GInfoScreen& s, GInfoArgs&) { return frmGInfoML_mnuEntitlement_Click_Core(s); });
    core("mnuWithdrawal_Click", [](GInfoScreen& s, GInfoArgs&) { return frmGInfoML_mnuWithdrawal_Click_Core(s); });
    core("mnuNCDVerification_Click",
         [](GInfoScreen& s, GInfoArgs&) { return frmGInfoML_mnuNCDVerification_Click_Core(s); });

    using namespace ProductList_cr;
    // The list is brought to exactly two texts because both are indexed: missing ones become empty
    // strings and any beyond the second are dropped from the caller's arguments.
    core("InitProductList", [](GInfoScreen& s, GInfoArgs& a) {
        a.texts.resize(2);
        return frmGInfoML_InitProductList_Core(s, a.texts[0], a.texts[1], s.m_strLoadedProductCd, s.m_strProdEffDt);
    });
    // Gets the same loaded product code and effective date as InitProductList, so the reload
    // starts from what the first fill left on the screen.
    core("ReloadProdList", [](GInfoScreen& s, GInfoArgs&) {
        return frmGInfoML_ReloadProdList_Core(s, s.m_strLoadedProductCd, s.m_strProdEffDt);
    });
    core("ProcessProdList", [](GInfoScreen& s, GInfoArgs&) { return frmGInfoML_ProcessProdList_Core(s); });
    core("ChangeListLang", [](GInfoScreen& s, GInfoArgs&) { return frmGInfoML_ChangeListLang_Core(s); });
    core("IsProductListEnabledForNewBusiness", [](GInfoScreen& s, GInfoArgs& a) {
        bool result = a.result.toBool();
        const bool go = frmGInfoML_IsProductListEnabledForNewBusiness_Core(s, result);
        a.result = result;
        return go;
    });
    // Looks for texts.value(0) in a.list. The two numbers are indexed, so the list is first made
    // two long, with 0 for a missing one; called with {5} it works on 5 and 0. The answer itself
    // goes back in a.result as a 16-bit number.
    core("locate_rec_in_product_list", [](GInfoScreen& s, GInfoArgs& a) {
        a.numbers.resize(2);
        qint16 result = qint16(a.result.toInt());
        const bool go = frmGInfoML_locate_rec_in_product_list_Core(s, a.list, a.texts.value(0), a.numbers[0],
                                                                   a.numbers[1], result);
        a.result = result;
        return go;
    });
    core("cmbProdList_Click", [](GInfoScreen& s, GInfoArgs&) { return frmGInfoML_cmbProdList_Click_Core(s); });
    core("cmbProdList_DropDown", [](GInfoScreen& s, GInfoArgs&) { return frmGInfoML_cmbProdList_DropDown_Core(s); });
    core("cmbProdList_GotFocus", [](GInfoScreen& s, GInfoArgs&) { return frmGInfoML_cmbProdList_GotFocus_Core(s); });
    core("cmbProdList_KeyPress",
         [](GInfoScreen& s, GInfoArgs& a) { return frmGInfoML_cmbProdList_KeyPress_Core(s, a.KeyAscii); });
    core("cmbProdList_LostFocus",
         [](GInfoScreen& s, GInfoArgs&) { return frmGInfoML_cmbProdList_LostFocus_Core(s); });
    core("cmbProductType_DropDown",
         [](GInfoScreen& s, GInfoArgs&) { return frmGInfoML_cmbProductType_DropDown_Core(s); });

    // The producers of the policy: the grid, the producer boxes, the client and its producers.
    core("sLoadProducerData", [](GInfoScreen& s, GInfoArgs&) { return frmGInfoML_sLoadProducerData_Core(s); });
    // a.producer names the producer and a.formLoad tells a call made during the load from a later
    // one; the removal below needs only the producer.
    core("sRelatedProducer",
         [](GInfoScreen& s, GInfoArgs& a) { return frmGInfoML_sRelatedProducer_Core(s, a.producer, a.formLoad); });
    core("sRemoveRelatedProducer",
         [](GInfoScreen& s, GInfoArgs& a) { return frmGInfoML_sRemoveRelatedProducer_Core(s, a.producer); });
    core("cmdProdAdd_Click", [](GInfoScreen& s, GInfoArgs&) { return frmGInfoML_cmdProdAdd_Click_Core(s); });
    core("cmdProdDel_Click", [](GInfoScreen& s, GInfoArgs&) { return frmGInfoML_cmdProdDel_Click_Core(s); });
    core("sprProducer_DblClick", [](GInfoScreen& s, GInfoArgs&) { return frmGInfoML_sprProducer_DblClick_Core(s); });
    core("sprProducer_Change",
         [](GInfoScreen& s, GInfoArgs& a) { return frmGInfoML_sprProducer_Change_Core(s, a.Col, a.Row); });
    core("sprProducer_KeyPress",
         [](GInfoScreen& s, GInfoArgs& a) { return frmGInfoML_sprProducer_KeyPress_Core(s, a.KeyAscii); });
    // Lets one core serve two boxes: slot 0 is the txtProd... box and slot 1 the txtSubProd...
    // box. For example, txtSubProdNo_KeyPress ends up as ProducerName_KeyPress_Core(s, 1,
    // a.KeyAscii). The slot is fixed when the table is built, so a swapped number here would make
    // one box act on the other.
    const auto slotCore = [&core](const char* name, int slot, auto fn) {
        core(name, [slot, fn](GInfoScreen& s, GInfoArgs& a) { return fn(s, slot, a); });
    };
    const auto gotFocus = [](GInfoScreen& s, int k, GInfoArgs&) { return ProducerName_GotFocus_Core(s, k); };
    const auto nameKey = [](GInfoScreen& s, int k, GInfoArgs& a) { return ProducerName_KeyPress_Core(s, k, a.KeyAscii); };
    const auto nameLeft = [](GInfoScreen& s, int k, GInfoArgs&) { return ProducerName_LostFocus_Core(s, k); };
    const auto codeChange = [](GInfoScreen& s, int k, GInfoArgs&) { return ProducerCode_Change_Core(s, k); };
    const auto codeKey = [](GInfoScreen& s, int k, GInfoArgs& a) { return ProducerCode_KeyPress_Core(s, k, a.KeyAscii); };
    slotCore("txtProdNo_GotFocus", 0, gotFocus);
    slotCore("txtSubProdNo_GotFocus", 1, gotFocus);
    slotCore("txtProdNo_KeyPress", 0, nameKey);
    slotCore("txtSubProdNo_KeyPress", 1, nameKey);
    slotCore("txtProdNo_LostFocus", 0, nameLeft);
    slotCore("txtSubProdNo_LostFocus", 1, nameLeft);
    slotCore("txtProducerCd_Change", 0, codeChange);
    slotCore("txtSubProducerCd_Change", 1, codeChange);
    slotCore("txtProducerCd_KeyPress", 0, codeKey);
    slotCore("txtSubProducerCd_KeyPress", 1, codeKey);
    // Slot 1 only: the table has no txtProdNo_Change, and asking GInfoEvents for that name throws.
    core("txtSubProdNo_Change", [](GInfoScreen& s, GInfoArgs&) { return ProducerName_Change_Core(s, 1); });
    // Takes no slot, as only txtProducerCd has a LostFocus entry; there is none for
    // txtSubProducerCd.
    core("txtProducerCd_LostFocus", [](GInfoScreen& s, GInfoArgs&) { return ProducerCode_LostFocus_Core(s); });
    // a.Index carries which commission entry changed, as it does for the txtComm events further
    // down.
    core("txtComm_GridLine", [](GInfoScreen& s, GInfoArgs& a) { return ProducerCommission_Change_Core(s, a.Index); });
    // The two functions named Hook sit in the core place here, since these entries have no before
    // or after step.
    core("txtAddlProducer_KeyPress",
         [](GInfoScreen& s, GInfoArgs& a) { return GInfoML_ba::frmGInfoML_txtAddlProducer_KeyPress_Hook(s, a.KeyAscii); });
    core("txtAddlProducer_Change",
         [](GInfoScreen& s, GInfoArgs&) { return GInfoML_ba::frmGInfoML_txtAddlProducer_Change_Hook(s); });
    core("txtClientId_KeyPress",
         [](GInfoScreen& s, GInfoArgs& a) { return frmGInfoML_txtClientId_KeyPress_Core(s, a.KeyAscii); });
    core("txtClientID_LostFocus", [](GInfoScreen& s, GInfoArgs&) { return frmGInfoML_txtClientID_LostFocus_Core(s); });
    // The core stays the one that does nothing, so this after-hook does all the work of the event.
    t[QStringLiteral("txtClientID_Change")].after = [](GInfoScreen& s, GInfoArgs&) {
        return GInfoML_ba::frmGInfoML_txtClientID_Change_After(s);
    };
    core("txtInsuredName_KeyPress",
         [](GInfoScreen& s, GInfoArgs& a) { return frmGInfoML_txtInsuredName_KeyPress_Core(s, a.KeyAscii); });
    core("txtInsuredName_KeyDown", [](GInfoScreen& s, GInfoArgs& a) {
        return frmGInfoML_txtInsuredName_KeyDown_Core(s, a.KeyCode, a.Shift);
    });
    // Core and after-hook share m_strProdCommSrc and m_strSubProdCommSrc on the screen. The
    // commission load, the txtComm change and lost-focus cores and PrepareGenScreenBuf are given
    // the same two fields, so a change to how they are filled here reaches the commissions and the
    // save text.
    core("load_client_data", [](GInfoScreen& s, GInfoArgs&) {
        return frmGInfoML_load_client_data_Core(s, s.m_strProdCommSrc, s.m_strSubProdCommSrc);
    });
    t[QStringLiteral("load_client_data")].after = [](GInfoScreen& s, GInfoArgs&) {
        return GInfoML_ba::frmGInfoML_load_client_data_After(s, s.m_strProdCommSrc, s.m_strSubProdCommSrc);
    };
    core("GetBookName",
         [](GInfoScreen& s, GInfoArgs& a) { return frmGInfoML_GetBookName_Core(s, a.texts.value(0)); });
    core("SetBookEffectiveName",
         [](GInfoScreen& s, GInfoArgs& a) { return frmGInfoML_SetBookEffectiveName_Core(s, a.texts.value(0)); });

    // The date and time boxes and the product's date rule.
    const auto plain = [&core](const char* name, bool (*fn)(GInfoScreen&)) {
        // For cores that need nothing but the screen. Those that take an argument or keep a value
        // between events are set through core instead.
        core(name, [fn](GInfoScreen& s, GInfoArgs&) { return fn(s); });
    };
    plain("txtInceptDt_LostFocus", frmGInfoML_txtInceptDt_LostFocus_Core);
    t[QStringLiteral("txtInceptDt_LostFocus")].after = [](GInfoScreen& s, GInfoArgs&) {
        return frmGInfoML_txtInceptDt_LostFocus_After(s);
    };
    plain("txtInceptDt_GotFocus", frmGInfoML_txtInceptDt_GotFocus_Core);
    plain("ProcessInceptionDate", frmGInfoML_ProcessInceptionDate_Core);
    plain("txtExpDt_GotFocus", frmGInfoML_txtExpDt_GotFocus_Core);
    plain("txtExpDt_LostFocus", frmGInfoML_txtExpDt_LostFocus_Core);
    plain("txtEndorEffDt_LostFocus", frmGInfoML_txtEndorEffDt_LostFocus_Core);
    plain("ProcessEndorEffectDate", frmGInfoML_ProcessEndorEffectDate_Core);
    // Given m_dtEndorExpDt, the same field ValidateInput gets, so the check before the save sees
    // the date as this event left it.
    core("txtEndorExpDt_LostFocus",
         [](GInfoScreen& s, GInfoArgs&) { return frmGInfoML_txtEndorExpDt_LostFocus_Core(s, s.m_dtEndorExpDt); });
    plain("txtEndAppDt_lostfocus", frmGInfoML_txtEndAppDt_lostfocus_Core);
    plain("txtInstallDate_LostFocus", frmGInfoML_txtInstallDate_LostFocus_Core);
    plain("txtEffectiveTime_LostFocus", frmGInfoML_txtEffectiveTime_LostFocus_Core);
    plain("txtProposalDt_GotFocus", frmGInfoML_txtProposalDt_GotFocus_Core);
    plain("txtProposalDt_LostFocus", frmGInfoML_txtProposalDt_LostFocus_Core);
    // Starts from an empty code and overwrites a.result, so an earlier value there has no
    // influence.
    core("GetDateRuleCode", [](GInfoScreen& s, GInfoArgs& a) {
        QString result;
        const bool go = frmGInfoML_GetDateRuleCode_Core(s, result);
        a.result = result;
        return go;
    });

    // The instalment option and the display currency.
    plain("cmbInstallOption_Click", frmGInfoML_cmbInstallOption_Click_Core);
    core("ProcessInstallDate", [](GInfoScreen& s, GInfoArgs& a) {
        // The core works on numbers[0], so an empty list is given a single 0 first. A list that
        // has numbers is left as it is, with none cut off.
        if (a.numbers.isEmpty()) a.numbers = {0};
        return frmGInfoML_ProcessInstallDate_Core(s, a.numbers[0]);
    });
    plain("SubMLGINFOXQ5Conv", frmGInfoML_SubMLGINFOXQ5Conv_Core);
    plain("optUF_Click", frmGInfoML_optUF_Click_Core);
    plain("optUS_Click", frmGInfoML_optUS_Click_Core);
    plain("optUDP_Click", frmGInfoML_optUDP_Click_Core);

    // The master-policy link and the master run.
    plain("cmbLinks_Change", frmGInfoML_cmbLinks_Change_Core);
    core("cmdMasterPolicy_Click", [](GInfoScreen& s, GInfoArgs&) {
        return frmGInfoML_cmdMasterPolicy_Click_Core(s, s.m_strMasterPolicyFg, s.m_strMasterPolicyNo);
    });
    // Both options run the same core, which is not told which one was clicked and has only the
    // screen to go by.
    plain("optPrimary_Click", frmGInfoML_optPrimaryExcess_Click_Core);
    plain("optExcess_Click", frmGInfoML_optPrimaryExcess_Click_Core);
    plain("MasterPolicyM2W", frmGInfoML_MasterPolicyM2W_Core);
    // The endorsement counts of the policy; the count goes back as the method's result.
    core("fManual_Endorsement_Count", [](GInfoScreen& s, GInfoArgs& a) {
        qint16 count = qint16(a.result.toInt());
        const bool go = frmGInfoML_fManual_Endorsement_Count_Core(s, count);
        a.result = count;
        return go;
    });
    // Starts from false and not from a.result, unlike the count above, so a leftover true from the
    // caller cannot pass as a found WIP.
    core("WipExists", [](GInfoScreen& s, GInfoArgs& a) {
        bool result = false;
        const bool go = frmGInfoML_WipExists_Core(s, result);
        a.result = result;
        return go;
    });

    // Commissions, shares and participations.
    t[QStringLiteral("Form_Load")].after = [](GInfoScreen& s, GInfoArgs&) { return frmGInfoML_Form_Load_After(s); };
    core("load_commis", [](GInfoScreen& s, GInfoArgs&) {
        return frmGInfoML_load_commis_Core(s, s.m_strProdCommSrc, s.m_strSubProdCommSrc);
    });
    plain("load_commis_TrigRef", frmGInfoML_load_commis_TrigRef_Core);
    // The index tells which commission box changed; the core also gets the two source fields that
    // load_commis was given.
    core("txtComm_Change", [](GInfoScreen& s, GInfoArgs& a) {
        return frmGInfoML_txtComm_Change_Core(s, a.Index, s.m_strProdCommSrc, s.m_strSubProdCommSrc);
    });
    core("txtComm_LostFocus", [](GInfoScreen& s, GInfoArgs& a) {
        return frmGInfoML_txtComm_LostFocus_Core(s, a.Index, s.m_strProdCommSrc, s.m_strSubProdCommSrc);
    });
    core("txtComm_Click", [](GInfoScreen& s, GInfoArgs& a) { return frmGInfoML_txtComm_Click_Core(s, a.Index); });
    return t;
}

// The static is filled at the first call and lives until the program ends. It is returned by
// reference, so a step replaced through it stays replaced for every screen until the reset.
QHash<QString, GInfoEvent>& table() {
    static QHash<QString, GInfoEvent> t = programSteps();
    return t;
}

}  // namespace

// Hands out the table's own entry, so a caller can replace a step in place. The reference must not
// be kept across ResetGInfoEvents, which replaces the whole table.
GInfoEvent& GInfoEvents(const QString& name) {
    auto it = table().find(name);
    // find() adds nothing, unlike operator[], so an unknown name ends in the error instead of
    // leaving an empty entry behind. The match is case-sensitive: cmdGenLnOK_click is found,
    // cmdGenLnOK_Click is not.
    if (it == table().end())
        throw RuntimeError(438, "Object doesn't support this property or method: " + name);
    return *it;
}

// The names come in the hash's order, which is arbitrary; a caller that needs a fixed order has to
// sort them.
QStringList GInfoEventNames() { return table().keys(); }

// Drops every step replaced since the table was built, for all names at once, and puts the
// program's own steps back.
void ResetGInfoEvents() { table() = programSteps(); }

}  // namespace koru
