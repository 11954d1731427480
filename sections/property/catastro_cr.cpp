#include "sections/property/catastro_cr.h"

#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/messages.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/named.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "sections/property/frmCatastropheDetail.h"
#include "worksheet/grid_errors.h"

#include <QLineEdit>

#include <exception>
#include <initializer_list>

namespace koru::catastro_cr {

namespace {

constexpr qint32 kMsgNoCrestaZone = 532;
const QString kPropertyTag = QStringLiteral("Property");

// Enquiry, cancellation, the "O" transactions and the endorsements that only look (80, 81).
bool catastroViewOnly() {
    const QString letter = gstrAppMode.left(1).toUpper();
    return letter == u"Q" || letter == u"O" || letter == u"X" ||
           (letter == u"E" && (gstrEndtTypeCd == u"80" || gstrEndtTypeCd == u"81"));
}

// The whole code of a list's chosen item; empty when none is chosen.
QString catastroChosenCode(const QWidget* list) { return ListEntryCode(forms::ListText(list), kCodeWidth); }

// A list with its held code chosen; none when the code is not in it.
void catastroChoose(QWidget* list, const QString& code) {
    forms::setListIndex(list, FindListIndexByPaddedCode(list, code, kCodeWidth));
}

qint16 errorNumber(const std::exception& e) {
    if (const auto* raised = dynamic_cast<const RuntimeError*>(&e)) return qint16(raised->number());
    return 5;  // the old runtime's "invalid procedure call"
}

}  // namespace

bool frmCatastropheDetail_Form_Load_Core(frmCatastropheDetail& s) {
    WriteTraceLine(s.windowTitle());
    // Centred at the size its layout gives it, not the size a window starts with.
    s.adjustSize();
    CenterForm(&s);
    s.lblAddress1->setEnabled(true);
    if (gbConvertDispCur) s.cmdOK->setEnabled(false);
    return true;
}

bool frmCatastropheDetail_Form_Activate_Core(frmCatastropheDetail& s) {
    forms::HourglassPointer hourglass;
    try {
        // The location screen's first address line; nothing while that screen is not loaded.
        const auto* line1 =
            forms::NamedControl<QLineEdit>(forms::loadedScreen(QStringLiteral("frmLocationPVN")), "txtAddr1");
        s.txtAddress1->setText(line1 ? line1->text() : QString());
        FillRefTableList(QStringLiteral("CL-CRESTA-ZONE-CODE"), s.cmbCrestaCd, kCodeWidth, QStringLiteral("Y"));
        s.cmbCrestaCd->setEnabled(true);
        s.txtCrestaSubCd->setText(gstrCrestaSubZoneCd);
        for (QWidget* hidden : std::initializer_list<QWidget*>{s.fraFlood, s.fraWindStorm, s.lblSusceptEQ,
                                                                s.cmbSusceptEQ})
            hidden->hide();
        const std::pair<QWidget*, const char*> lists[] = {
            {s.cmbWindZone, "WIND ZONE"},           {s.cmbFloodZone, "FLOOD-ZONE"},
            {s.cmbSubZone, "FLOOD SUB-ZONE"},       {s.cmbSusceptEQ, "EQ-SUSCEPTIBILITY"},
            {s.cmbSusceptFD, "FD-SUSCEPTIBILITY"}, {s.cmbSusceptWS, "WZ-SUSCEPTIBILITY"}};
        for (const auto& [list, name] : lists)
            FillRefTableList(QString::fromLatin1(name), list, kCodeWidth, QStringLiteral("Y"));
        if (forms::Tag(&s) == kPropertyTag) {
            catastroChoose(s.cmbCrestaCd, gstrCrestaCd);
            catastroChoose(s.cmbSusceptEQ, gstrEQSusceptCd);
            catastroChoose(s.cmbWindZone, gstrWindZoneCd);
            catastroChoose(s.cmbSusceptWS, gstrWSSusceptCd);
            catastroChoose(s.cmbFloodZone, gstrFloodZoneCd);
            catastroChoose(s.cmbSubZone, gstrFloodSubZoneCd);
            catastroChoose(s.cmbSusceptFD, gstrFDSusceptCd);
        }
        if (catastroViewOnly()) {
            SetFormReadOnly(&s);
            s.cmdOK->setEnabled(true);
            s.cmdCancel->setEnabled(true);
        }
        TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    } catch (const std::exception& e) {
        ReportInternalError(QStringLiteral("frmCatastropheDetail_Form_Activate_Core"), errorNumber(e));
    }
    return true;
}

bool frmCatastropheDetail_cmdOK_Click_Core(frmCatastropheDetail& s) {
    if (catastroViewOnly()) {
        forms::Unload(&s);
        return true;
    }
    try {
        bool zoneMissing = false;
        {
            forms::HourglassPointer hourglass;
            zoneMissing = s.cmbCrestaCd->count() > 0 && forms::ListText(s.cmbCrestaCd).isEmpty();
        }
        if (zoneMissing) {
            // The screen stays as the user left it: it is not filled again on the way back.
            ClearValidationList();
            AddValidationMessage(GetMessageText(kMsgNoCrestaZone));
            ShowValidationList();
            return true;
        }
        // Whole codes: a zone of up to 4 characters is held as it is.
        gstrCrestaCd = catastroChosenCode(s.cmbCrestaCd);
        gstrCrestaSubZoneCd = s.txtCrestaSubCd->text().trimmed();
        gstrEQSusceptCd = catastroChosenCode(s.cmbSusceptEQ);
        gstrWindZoneCd = catastroChosenCode(s.cmbWindZone);
        gstrWSSusceptCd = catastroChosenCode(s.cmbSusceptWS);
        gstrFloodZoneCd = catastroChosenCode(s.cmbFloodZone);
        gstrFloodSubZoneCd = catastroChosenCode(s.cmbSubZone);
        gstrFDSusceptCd = catastroChosenCode(s.cmbSusceptFD);
        forms::Unload(&s);
    } catch (const std::exception& e) {
        ReportInternalError(QStringLiteral("frmCatastrophe:cmdOk_Click"), errorNumber(e));
    }
    return true;
}

bool frmCatastropheDetail_cmdCancel_Click_Core(frmCatastropheDetail& s) {
    forms::HourglassPointer hourglass;
    forms::Unload(&s);
    return true;
}

bool frmCatastropheDetail_List_GotFocus_Core(frmCatastropheDetail& s, QWidget* list, int limit) {
    try {
        if (!catastroViewOnly()) s.TextLimit(limit, list);
    } catch (const std::exception&) {
        // A limit that cannot be set leaves the list as it was.
    }
    return true;
}

bool frmCatastropheDetail_TextLimit_Core(frmCatastropheDetail&, int length, QWidget* control) {
    forms::TextLimit(length, control);
    return true;
}

}  // namespace koru::catastro_cr
