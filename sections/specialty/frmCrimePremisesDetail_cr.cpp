/*
 * Carries the premises values between the gstrPrem globals and the dialog: load shows them, OK
 * writes them back, and Cancel unloads without touching them. When a display currency is in use,
 * load also converts the stock value and closes the figures to editing. Nothing is saved to the
 * database here.
 */
#include "sections/specialty/frmCrimePremisesDetail_cr.h"

#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/services/display_currency.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "sections/specialty/frmCrimePremisesDetail.h"
#include "sections/specialty/specialty_lines.h"

namespace koru::frmCrimePremisesDetail_cr {

bool frmCrimePremisesDetail_Form_Load_Core(frmCrimePremisesDetail& s) {
    WriteTraceLine(s.windowTitle());
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    s.adjustSize();
    CenterForm(&s);
    // The crime screen's list: one classification code rule for both screens.
    FillRefTableList(QStringLiteral("CRIME_CLASSIFICATION"), s.cmbClassification, kSpecialtyLineListWidth,
                     QStringLiteral("Y"));
    ShowCodesAligned(s.cmbClassification);
    s.Display_data();
    // The conversion has to follow Display_data, since it reads the stock value back from the text
    // box.
    if (gbConvertDispCur) s.SubCrimePremXQ5Conv();
    return true;
}

bool frmCrimePremisesDetail_Display_data_Core(frmCrimePremisesDetail& s) {
    SpecialtyLineShowAmount(s.txtRate, gstrPremRate);
    SpecialtyLineShowAmount(s.txtFactor, gstrPremRateFactor);
    SpecialtyLineShowAmount(s.txtStock, gstrPremStockValue);
    SpecialtyLineSelectCode(s.cmbClassification, gstrPremClassCd);
    if (SpecialtyLineViewOnly()) {
        SetFormReadOnly(&s);
        // Making the form read-only comes first, then both buttons are enabled again so that a
        // view-only user can still leave the screen.
        s.cmdCancel->setEnabled(true);
        s.cmdOK->setEnabled(true);
    }
    return true;
}

bool frmCrimePremisesDetail_cmdOK_Click_Core(frmCrimePremisesDetail& s) {
    // The globals take the figures as typed text, with no check here, and are set before the form
    // is unloaded.
    gstrPremRate = s.txtRate->text();
    gstrPremRateFactor = s.txtFactor->text();
    gstrPremStockValue = s.txtStock->text();
    gstrPremClassCd = SpecialtyLineChosenCode(s.cmbClassification);
    forms::Unload(&s);
    return true;
}

bool frmCrimePremisesDetail_cmdCancel_Click_Core(frmCrimePremisesDetail& s) {
    forms::Unload(&s);
    return true;
}

bool frmCrimePremisesDetail_SubCrimePremXQ5Conv_Core(frmCrimePremisesDetail& s) {
    // One amount goes in and one comes out, so both vectors are sized to a single element before
    // the call.
    s.mcurAmounts.assign(1, ShownAmountOf(s.txtStock->text()));
    s.mcurConvAmounts.assign(1, Currency());
    const qint32 rc = ConvertToDisplayCurrency(1, s.mcurAmounts, s.mcurConvAmounts);
    // On a nonzero code the user sees its message, and the stock value and the controls stay as
    // they were.
    if (rc != 0) {
        forms::MsgBox(GetConversionReturnMessage(rc), forms::vbOKOnly);
        return true;
    }
    ShowDisplayCurrencyCaption(&s);
    // A blank stock box shows 0 instead of the converted amount.
    if (s.txtStock->text().trimmed().isEmpty()) s.txtStock->setText(QStringLiteral("0"));
    else s.txtStock->setValue(s.mcurConvAmounts.front());
    // The box now holds a converted figure, so OK is disabled as well: otherwise it would write
    // the display-currency amount over gstrPremStockValue.
    for (QWidget* w : {static_cast<QWidget*>(s.txtStock), static_cast<QWidget*>(s.txtRate),
                       static_cast<QWidget*>(s.txtFactor), static_cast<QWidget*>(s.cmdOK)})
        w->setEnabled(false);
    return true;
}

}  // namespace koru::frmCrimePremisesDetail_cr
