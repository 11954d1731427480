/*
 * Adds steps before or after the general-information screen's main event work, reading and writing
 * shared globals and the screen's controls. The load step resets flags and colours the fields.
 * Each activation then keeps the inception date in gstrPrevInceptDt, and the unload clears it
 * together with the fixed master link. Producer, OK and save-text steps hand over to helpers in
 * GInfoML_cr.
 */
#include "newbusiness/GInfoML_ba.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "newbusiness/GInfoClient_cr.h"
#include "newbusiness/GInfoProducerBoxes_cr.h"
#include "newbusiness/GInfoProducers_cr.h"
#include "newbusiness/GInfoSave_cr.h"
#include "newbusiness/frmGInfoML.h"
#include "newbusiness/ginfo_globals.h"
#include "platform/forms/edits.h"
#include "newbusiness/ginfo_screen.h"
#include "platform/forms/columncombo.h"
#include "platform/forms/controls.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/msgbox.h"
#include "platform/dbclient/dbclient.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>

namespace koru::GInfoML_ba {

namespace {

// Blue is the high byte: blue 0, green 255 and red 255 give yellow, where an RGB reading would
// give cyan.
constexpr qint32 kYellow = 0x00FFFF;  // BGR

qint32 windowBackground() { return GInfoML_cr::WindowBackgroundColor(); }

}  // namespace

bool frmGInfoML_Form_Load_Before(GInfoScreen& s) {
    // The load shows the commissions in the policy currency again (a copy-policy reload too).
    s.m_astrPolCurComm.clear();
    gstrStdEndtWithRIFg = QStringLiteral("0");
    s.chkMailLocn1->setEnabled(false);
    s.optMarketSegmMajor->setEnabled(false);
    gbQuickQuoteConverted = false;
    for (QWidget* required : std::initializer_list<QWidget*>{s.txtInsuredName, s.txtClientID})
        forms::setBackColor(required, kYellow);
    // The other modes set the window colour explicitly, so a yellow left by an earlier load does
    // not stay.
    forms::setBackColor(s.txtProposalDt, gstrAppMode == u"NS" || gstrAppMode == u"RS" ? kYellow : windowBackground());
    const qint32 period = s.isFullScreen() ? kYellow : windowBackground();
    forms::setBackColor(s.txtInceptDt, period);
    forms::setBackColor(s.txtExpDt, period);
    if (s.isFullScreen()) forms::setBackColor(s.txtMasterPolicy, kYellow);
    forms::setBackColor(s.txtEndorExpDt, kYellow);
    forms::setBackColor(s.cmbProdList, kYellow);
    const QString wip = gstrRefNo.trimmed();
    // The size test must come first, because at(9) needs a tenth character: "ABCDEFGHI7" passes, a
    // nine-character number stops before the access. The trimmed copy serves this test only; the
    // procedure gets gstrRefNo as it stands.
    if (gstrAppMode == u"RS" && wip.size() >= 10 && wip.at(9).isDigit()) {
        SP_Begin(QStringLiteral("CL_CHN_UPD_RENL_PROP_CLOSE_DTS"));
        SP_AddParam(gstrRefNo);
        SP_AddParam(gstrWipIterNo);
        // A refusal is shown by the command layer; the renewal still opens.
        RunSaveStep(gstrSPCommand);
    }
    return true;
}

bool frmGInfoML_Form_Unload_After(GInfoScreen&, bool&) {
    gbFixedMasterLink = false;
    gstrPrevInceptDt.clear();
    return true;
}

bool frmGInfoML_load_client_data_After(GInfoScreen& s, QString&, QString&) {
    // Set before the early return, so a record without a client number also replaces the tax
    // number shown.
    s.txtRUTNo->setRawData(gClientRecord.RUTNo.str());
    if (TrimBlanks(gClientRecord.ClientId).isEmpty() || !s.cmbProdList->isEnabled()) return true;
    GInfoML_cr::TakeClientAdditionalProducer(s);
    return true;
}

bool frmGInfoML_txtClientID_Change_After(GInfoScreen& s) {
    // Without the focus test, a client number changed while the user types a tax number would wipe
    // that typing.
    if (QApplication::focusWidget() != s.txtRUTNo) s.txtRUTNo->setRawData(QString());
    return true;
}

bool frmGInfoML_txtAddlProducer_KeyPress_Hook(GInfoScreen& s, qint16& KeyAscii) {
    return GInfoML_cr::ProducerName_KeyPress_Core(s, 2, KeyAscii);
}

bool frmGInfoML_txtAddlProducer_Change_Hook(GInfoScreen& s) { return GInfoML_cr::ProducerName_Change_Core(s, 2); }

bool frmGInfoML_cmdGenLnOK_click_Before(GInfoScreen& s) { return GInfoML_cr::OkBeforeChecks(s); }

bool frmGInfoML_cmdGenLnOK_click_After(GInfoScreen&) { return GInfoML_cr::OkAfterEndorsementReset(); }

bool frmGInfoML_PrepareGenScreenBuf_After(GInfoScreen& s, QString& saveText) {
    saveText += GInfoML_cr::SaveTextTail(s);
    return true;
}

bool frmGInfoML_cmdPolicyDetail_Click_After(GInfoScreen& s) {
    constexpr qint32 kMsgTakePriorExpiry = 12093;
    if (gstrAppMode != u"NS" || gstrPriorPolicyNo.isEmpty()) return true;
    SP_Begin(QStringLiteral("CL_CHN_GET_XQ5BPOLICY"));
    SP_AddParam(gstrPriorPolicyNo);
    QString priorDate;
    // With several rows the last one's date wins; with none, or a refused call, priorDate stays
    // empty and nothing is asked.
    if (SP_Exec() == dbclient::SUCCEED && SP_Results() == dbclient::SUCCEED)
        while (SP_NextRow() == dbclient::REG_ROW) priorDate = FormatServerDate(SP_Data(3));
    // Runs after a failed call too, so that no pending rows are left on the shared connection.
    SQL_FlushResults(giDBConn);
    if (priorDate.isEmpty() || priorDate == s.txtInceptDt->text()) return true;
    s.SSTab->setCurrentIndex(1);
    if (forms::MsgBox(GetMessageText(kMsgTakePriorExpiry), forms::vbYesNo, gstrAppTitle) == forms::vbYes) {
        s.txtInceptDt->setFocus();
        SetDateText(s.txtInceptDt, priorDate);
        // The old expiry was entered for the old inception date, so it goes when the inception
        // moves.
        ClearDateText(s.txtExpDt);
    }
    return true;
}

bool frmGInfoML_Form_Activate_After(GInfoScreen& s) {
    const bool open = gstrAppMode != u"XS" && gstrAppMode != u"QS";
    s.fraAddlProducer->setEnabled(open);
    if (frmGInfoML* full = s.fullScreen()) full->fraProducer->setEnabled(open);
    s.txtRUTNo->setRawData(gClientRecord.RUTNo.str());
    // This only disables: the button's other states are set elsewhere, and the flag lasts until
    // the unload clears it.
    if (gbFixedMasterLink) s.cmdMasterPolicy->setEnabled(false);
    gstrPrevInceptDt = s.txtInceptDt->text();
    return true;
}

}  // namespace koru::GInfoML_ba
