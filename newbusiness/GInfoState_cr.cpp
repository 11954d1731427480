/*
 * Arranges the general-information screens for the transaction in gstrAppMode by locking, greying,
 * hiding and recaptioning their controls. Table A sets a first state, table B hands the screen to
 * one row function for the transaction, the link functions settle the master-policy controls, and
 * table D finishes with the producer boxes, the endorsement count and the underwriter. Global
 * record, endorsement and link codes refine the choices. The functions write to the same controls
 * and the last write stands, so the calling order is part of the result. Each entry point returns
 * true on every path.
 */
#include "newbusiness/GInfoState_cr.h"

#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/services/rights.h"
#include "common/text/dates.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "newbusiness/GInfoLoad_cr.h"
#include "newbusiness/frmGInfoML.h"
#include "newbusiness/ginfo_globals.h"
#include "newbusiness/ginfo_screen.h"
#include "platform/forms/columncombo.h"
#include "platform/forms/controls.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/edits.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace koru::GInfoML_cr {

namespace {

QString label(const char* english) {
    return TranslateLabel(QString::fromLatin1(english));
}

void lock(std::initializer_list<QWidget*> controls) {
    for (QWidget* c : controls) SetControlEditable(c, false);
}
void show(std::initializer_list<QWidget*> controls, bool visible) {
    for (QWidget* c : controls) c->setVisible(visible);
}
// Switches Qt's enabled state, while lock() goes through SetControlEditable. The two are not
// interchangeable here: ScreenState_TableD_Core applies both to open a producer box.
void enable(std::initializer_list<QWidget*> controls, bool on) {
    for (QWidget* c : controls) c->setEnabled(on);
}
// QAction is not a QWidget, so menu entries need this overload and cannot share one list with
// controls.
void enable(std::initializer_list<QAction*> actions, bool on) {
    for (QAction* a : actions) a->setEnabled(on);
}

void rowNS(GInfoScreen& s) {
    lock({s.txtPolicy, s.txtCertNo, s.txtEndorsement, s.txtRenewalCertNo});
    show({s.txtEndorEffDt, s.txtEndorExpDt, s.txtEndAppDt, s.lblEndAppDt, s.lblEndorEffDt, s.lblEndorExpDt}, false);
    s.mnuCopyPolicy->setEnabled(true);
}

// Everything is switched off first and the few usable controls are switched back on. A control
// added to the screen therefore stays read-only in an enquiry until it is listed here.
void rowQS(GInfoScreen& s) {
    SetFormControlsEditable(s.widget(), false);
    s.PaymentHistory->setEnabled(false);
    enable({s.cmdInsData, s.cmdGenLnCancel, s.cmdGenLnOK, s.cmdPolicyDetail, s.cmdComments}, true);
    enable({s.mnuPolicyRemarks, s.mnuPolicyDetails, s.mnuInsuredData}, true);
    enable({s.mnuFile, s.mnuProposal, s.mnuScreen, s.mnuPrint}, false);
    s.fraClaimind->setEnabled(true);
    const QString type = gstrRecordTypeCd.trimmed().toUpper();
    QList<QWidget*> dates{s.txtEndAppDt, s.lblEndAppDt, s.lblEndorEffDt, s.lblEndorExpDt, s.txtEndorEffDt,
                          s.txtEndorExpDt};
    if (type == u"E" || type == u"S") {
        for (QWidget* c : dates) c->show();
        s.lblEndAppDt->setText(label("End App"));
    } else if (type == u"X") {
        show({s.txtEndAppDt, s.lblEndAppDt, s.lblEndorEffDt, s.txtEndorEffDt}, true);
        show({s.lblEndorExpDt, s.txtEndorExpDt}, false);
        s.txtEndorEffDt->setText(gvEndorEffDt);
        s.lblEndorEffDt->setText(label("Cancellation dt"));
        s.lblEndAppDt->setText(label("Canc App"));
    } else if (type == u"I") {
        show({s.lblEndorEffDt, s.txtEndorEffDt}, true);
        show({s.txtEndAppDt, s.lblEndAppDt, s.lblEndorExpDt, s.txtEndorExpDt}, false);
        s.lblEndorEffDt->setText(label("Reinstatement"));
    } else {
        for (QWidget* c : dates) c->hide();
    }
}

// Starts from the ordinary endorsement and then lets the period extension, the endorsement type
// and the instalment flag override it. The later blocks must stay below the earlier ones, because
// they reopen or close the same boxes.
void rowE(GInfoScreen& s) {
    lock({s.txtPolicy, s.txtCertNo, s.txtEndorsement, s.txtRenewalCertNo});
    SetControlEditable(s.txtEndorExpDt, !gbOSPStyle && !gbExtendPolPeriod);
    SetControlEditable(s.txtEndorEffDt, false);
    // A product code starting with C and a renewal certificate number of zero leave the inception
    // date unlocked at this point. Endorsement types 80 and 81 still lock it further down.
    const bool cargo = s.m_strLoadedProductCd.left(1) == u"C" && ValText(gstrRenewalCertNo) == 0;
    if (!cargo) SetControlEditable(s.txtInceptDt, false);
    if (!gbExtendPolPeriod) {
        SetControlEditable(s.txtExpDt, false);
    } else {
        // A period extension turns the usual arrangement round: the policy expiry becomes the box
        // to edit and both endorsement dates are closed.
        SetControlEditable(s.txtExpDt, true);
        s.txtExpDt->setEnabled(true);
        forms::setBackColor(s.txtExpDt, 0xFFFFFF);
        lock({s.txtEndorEffDt, s.txtEndorExpDt});
    }
    lock({s.txtClientID, s.txtInsuredName});
    s.lblEndAppDt->setText(label("End App"));
    s.cmbInstallOption->setEnabled(false);
    if (gstrEndtTypeCd == u"80") lock({s.txtInceptDt, s.txtInstallDate});
    else if (gstrEndtTypeCd == u"81")
        lock({s.txtInceptDt, s.txtInstallDate, s.txtEndorEffDt, s.txtEndorExpDt, s.txtEndAppDt, s.txtEffectiveTime});
    // Has to follow the disabling above, otherwise an instalment endorsement could not reach its
    // option list.
    if (gbEndtInstallment) s.cmbInstallOption->setEnabled(true);
    // When the earlier change was a cancellation and no WIP is being resumed, the endorsement
    // expiry starts at gstrChangeRecDt. ValidateInput later refuses an endorsement expiry beyond
    // that same date.
    if (gstrChangeRecTypeCd == u"X" && !gbResumeWip) s.txtEndorExpDt->setText(gstrChangeRecDt);
}

// Closes the whole form and then reopens the endorsement effective date, the buttons and two menu
// entries. The closing call must come first or it would undo them.
void rowO(GInfoScreen& s) {
    SetFormControlsEditable(s.widget(), false);
    if (frmGInfoML* full = s.fullScreen()) full->fraDtBox->setEnabled(true);
    enable({s.cmdGenLnCancel, s.cmdGenLnOK, s.cmdPolicyDetail, s.cmdComments, s.lblEndorEffDt}, true);
    SetControlEditable(s.txtEndorEffDt, true);
    enable({s.mnuFile, s.mnuProposal, s.mnuScreen, s.mnuPrint, s.mnuUtil}, false);
    enable({s.mnuPolicyRemarks, s.mnuPolicyDetails}, true);
    s.lblEndAppDt->setText(label("End App"));
}

// Shows the endorsement effective date as the cancellation date and locks it, along with the
// policy's key, period, product and client.
void rowXS(GInfoScreen& s) {
    s.lblEndorEffDt->setText(label("Cancellation dt"));
    show({s.lblEndorExpDt, s.txtEndorExpDt}, false);
    lock({s.txtPolicy, s.txtCertNo, s.txtEndorsement, s.txtRenewalCertNo, s.txtInceptDt, s.txtExpDt, s.txtProposalDt,
          s.cmbProdList});
    enable({s.optPct[0], s.optAmount[0], s.chkMailLocn1, s.chkQuilvanto}, false);
    lock({s.txtComm[0], s.txtClientID, s.txtEndorEffDt});
    s.lblEndAppDt->setText(label("Canc App"));
    // A date already in the box is kept; the blank mask is replaced by today, because the box is
    // locked and the user could not fill it.
    if (IsDateBlank(s.txtEndorEffDt->text())) s.txtEndorEffDt->setText(DateToText(QDate::currentDate()));
}

// The endorsement dates are cleared as well as hidden, so that no old value stays behind in a box
// the user cannot see.
void rowRS(GInfoScreen& s) {
    lock({s.txtInsuredName, s.txtClientID, s.txtPolicy, s.txtCertNo, s.txtEndorsement, s.txtRenewalCertNo});
    for (QLineEdit* d : {static_cast<QLineEdit*>(s.txtEndorEffDt), static_cast<QLineEdit*>(s.txtEndorExpDt),
                         static_cast<QLineEdit*>(s.txtEndAppDt)})
        ClearDateText(d);
    show({s.txtEndorEffDt, s.txtEndorExpDt, s.txtEndAppDt, s.lblEndorEffDt, s.lblEndorExpDt, s.lblEndAppDt}, false);
    SetControlEditable(s.cmbProdList, false);
    if (!s.isFullScreen()) {
        // Table A disabled these two frames for a renewal. Qt keeps the children of a disabled
        // parent disabled, so the frames must be enabled before the producer boxes inside can be
        // used.
        enable({s.fraProdInfo, s.fraMagtInfo}, true);
        for (QWidget* c : std::initializer_list<QWidget*>{s.txtProdNo, s.txtSubProdNo, s.txtProducerCd,
                                                          s.txtSubProducerCd, s.txtComm[0], s.txtComm[1]})
            SetControlEditable(c, true);
    }
}

}  // namespace

// Gives the state that holds until the record is loaded. Table B and table D may reopen what is
// closed here, as the quick screen's producer frames are for RS.
bool ScreenState_TableA_Core(GInfoScreen& s) {
    if (gstrAppMode != u"NS" && gstrAppMode != u"RS") SetControlEditable(s.txtExpDt, false);
    if (gstrAppMode == u"ES" || gstrAppMode == u"RS") {
        enable({s.fraProdInfo, s.fraMagtInfo}, false);
        SetControlEditable(s.txtDBNumber, false);
    }
    if (gstrAppMode == u"XS") enable({s.fraProdInfo, s.fraMagtInfo, s.cmbInstallOption}, false);
    return true;
}

bool ScreenState_TableB_Core(GInfoScreen& s) {
    // The letters I, E and O are matched on the first character in either case, the other modes on
    // their whole code. Both "E" and "ES" thus reach rowE, while a mode matching no branch leaves
    // the screen as table A set it.
    const QString first = gstrAppMode.left(1).toUpper();
    if (gstrAppMode == u"NS") rowNS(s);
    // A reinstatement gets no row of its own, but its key is the policy's and stays locked.
    else if (first == u"I") lock({s.txtPolicy, s.txtCertNo, s.txtEndorsement, s.txtRenewalCertNo});
    else if (gstrAppMode == u"QS") rowQS(s);
    else if (first == u"E") rowE(s);
    else if (first == u"O") rowO(s);
    else if (gstrAppMode == u"XS") rowXS(s);
    else if (gstrAppMode == u"RS") rowRS(s);
    return true;
}

bool ScreenState_LinkRowRest_Core(GInfoScreen& s) {
    if (gstrMasterLinkType == u"U") {
        forms::setListIndex(s.cmbLinks, LinkTypeIndex(QStringLiteral("U")));
        s.cmdMasterPolicy->setText(label("Underlyers"));
    }
    // A master run overrides the block above and freezes the list. For example, link type E with
    // gstrPrimaryExcess P selects the E entry and sets the excess option; link type E with another
    // value there selects the U entry.
    if (gstrMasterRunFg == u"1") {
        if (gstrMasterLinkType != u"E" || gstrPrimaryExcess != u"P") {
            s.cmdMasterPolicy->setText(label("Underlyer"));
            forms::setListIndex(s.cmbLinks, LinkTypeIndex(QStringLiteral("U")));
        } else {
            s.cmdMasterPolicy->setText(label("Links"));
            forms::setListIndex(s.cmbLinks, LinkTypeIndex(QStringLiteral("E")));
            forms::setValue(s.optExcess, 1);
        }
        s.cmbLinks->setEnabled(false);
    }
    return true;
}

// Sets the button caption again, so a caption given by ScreenState_LinkRowRest_Core lasts until
// this runs.
bool ScreenState_Links_Core(GInfoScreen& s) {
    const bool enquiry = gstrAppMode == u"QS";
    const QString& link = gstrMasterLinkType;
    if (enquiry) s.cmdMasterPolicy->setText(label("Policy Summary"));
    else if (gstrPrimaryExcess != u"E" && link != u"P" && link != u"E") s.cmdMasterPolicy->setText(label("Underlyers"));
    else s.cmdMasterPolicy->setText(label("Links"));
    if (link == u"U" || link == u"E") s.txtMasterPolicy->setText(gstrMasterPolicyNo);
    // All three controls are hidden first, and the branches below show what the link type calls
    // for. A link type named in no branch leaves them hidden.
    show({s.lblMasterPolicy, s.txtMasterPolicy, s.cmdMasterPolicy}, false);
    s.framasterPolicy->setEnabled(true);
    const bool underlying = link == u"U" || link == u"E";
    // Outside an enquiry, link M or P shows the button alone, while U or E also shows the policy
    // number and its label. New business in a master run gets all three whatever its link type. An
    // enquiry shows the button for S as well.
    if (!enquiry) {
        if (gstrAppMode.left(1).toUpper() == u"N" && gstrMasterRunFg == u"1") {
            s.txtMasterPolicy->setText(gstrMasterPolicyNo);
            show({s.cmdMasterPolicy, s.txtMasterPolicy, s.lblMasterPolicy}, true);
        }
        if (link == u"M" || link == u"P") s.cmdMasterPolicy->show();
        if (underlying) show({s.cmdMasterPolicy, s.txtMasterPolicy, s.lblMasterPolicy}, true);
    } else {
        if (link == u"S" || link == u"M" || underlying || link == u"P") s.cmdMasterPolicy->show();
        if (underlying) show({s.txtMasterPolicy, s.lblMasterPolicy}, true);
    }
    return true;
}

bool ScreenState_TableD_Core(GInfoScreen& s) {
    if (frmGInfoML* full = s.fullScreen()) {
        // Without this right the count box is locked and its text left alone. With it, both
        // counters restart from 0 before the count is worked out again.
        if (Ensure_IsAllowed(QStringLiteral("ManualEndtCnt"))) {
            full->m_nManual_Endt_Count = 0;
            full->m_nTmpEndorCnt = 0;
            if (gstrAppMode != u"NS" && gstrAppMode != u"RS" && gstrAppMode != u"IS") {
                SetControlEditable(full->txtManEndCnt, true);
                full->m_nManual_Endt_Count = full->fManual_Endorsement_Count();
            } else {
                SetControlEditable(full->txtManEndCnt, false);
                if (gstrAppMode == u"RS") full->m_nManual_Endt_Count = 0;
            }
            full->txtManEndCnt->setText(QString::number(full->m_nManual_Endt_Count));
        } else {
            SetControlEditable(full->txtManEndCnt, false);
        }
        // Comes after the block above because an enquiry passes its mode test and would otherwise
        // be left with an editable count.
        if (gstrAppMode == u"QS") SetControlEditable(full->txtManEndCnt, false);
    }
    const bool quick = !s.isFullScreen();
    const QList<QWidget*> producerBoxes{s.txtProdNo,         s.txtSubProdNo, s.txtProducerCd,
                                        s.txtSubProducerCd, s.txtComm[0],   s.txtComm[1]};
    // Reopens on the quick screen the frames that table A closed for ES and RS. Cancellation and
    // enquiry are left out so that their locks survive.
    if (quick && gstrAppMode != u"XS" && gstrAppMode != u"QS") {
        enable({s.fraProdInfo, s.fraMagtInfo}, true);
        for (QWidget* c : producerBoxes) {
            c->setEnabled(true);
            SetControlEditable(c, true);
        }
    }
    if (gstrAppMode != u"QS") {
        forms::setValue(s.chkBordereaux, 1);
        forms::setValue(s.chkBordereaux2, 1);
    }
    // Runs after the two bordereaux boxes have been ticked, so a cancellation on the quick screen
    // shows them ticked but locked.
    if (gstrAppMode == u"XS") {
        lock({s.txtInsuredName, s.txtClientID});
        if (quick) {
            for (QWidget* c : producerBoxes) SetControlEditable(c, false);
            lock({s.optPct[0], s.optPct[1], s.optAmount[0], s.optAmount[1], s.chkBordereaux, s.chkBordereaux2,
                  s.optPrimary, s.optExcess});
        }
    }
    QString underwriter = s.widget()->property("koruUnderwriterId").toString().trimmed();
    // Outside NS and RS the underwriter is shown but cannot be changed. In NS and RS the list
    // stays open, and a blank id leaves the selection as the load made it.
    if (gstrAppMode != u"NS" && gstrAppMode != u"RS") {
        s.Load_UnderWriterID(QStringLiteral("Y"));
        enable({s.fraUnderWriterID, s.cmbUnderWriterID}, false);
        forms::setListIndex(s.cmbUnderWriterID, FindListIndexByPrefix(s.cmbUnderWriterID, underwriter));
    } else {
        s.Load_UnderWriterID(QStringLiteral("N"));
        s.fraUnderWriterID->setEnabled(true);
        if (!underwriter.isEmpty())
            forms::setListIndex(s.cmbUnderWriterID, FindListIndexByPrefix(s.cmbUnderWriterID, underwriter));
    }
    return true;
}

}  // namespace koru::GInfoML_cr
