#include "sections/cbu/modCHNCBUUNits_cr.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/grid.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "sections/cbu/frmCHNCBUUnits.h"
#include "worksheet/grid_errors.h"
#include "worksheet/gridstore.h"
#include "worksheet/ratingscreen.h"

namespace koru::modCHNCBUUNits_cr {

namespace {

constexpr qint32 kMsgCancel = 1752;

// The section row of the rating screen's active line. The line is taken by what it shows, not
// by its place in the worksheet's store, which differs once rows are added under earlier ones.
void takeSectionRow(frmCHNCBUUnits& s) {
    RatingScreen* rate = ratingScreen();
    forms::Grid* spread = rate ? rate->sprRating() : nullptr;
    if (!spread) throw RuntimeError(kGridFailed, QStringLiteral("The rating worksheet is not open."));
    if (const qint16 code = GridGetPhysicalRow(qint16(spread->ActiveRow() - 1), s.mRow); code != 0)
        throw RuntimeError(code, QStringLiteral("The worksheet line has no section row."));
}

}  // namespace

qint16 UnitsValue(const frmCHNCBUUnits& s) { return TrimBlanks(s.txtCBUUnits->text()).toShort(); }

bool CancelConfirmed() {
    if (gstrAppMode == u"QS" || gstrAppMode == u"XS") return true;
    if (forms::MsgBox(GetMessageText(kMsgCancel), forms::vbQuestion | forms::vbYesNo) == forms::vbYes) return true;
    forms::setMousePointer(forms::vbDefault);
    return false;
}

bool Form_Load_Core(frmCHNCBUUnits& s) {
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    // A cancellation only looks, as an enquiry does: its units are the policy's, not to change.
    if (gstrAppMode == u"QS" || gstrAppMode == u"XS") {
        SetFormReadOnly(&s);
        s.cmdOK->setEnabled(false);
    }
    takeSectionRow(s);
    if (gstrAppMode == u"QS") {
        SP_Begin(QStringLiteral("CL_CHN_TPCBUSECT_ENQ"));
        SP_AddParam(gstrPolicyIssOffCd);
        SP_AddParam(gstrPolicyNo);
        SP_AddParam(glCertNo);
        SP_AddParam(gstrRenewalCertNo);
        SP_AddParam(glEndorNo);
    } else {
        SP_Begin(QStringLiteral("CL_CHN_TPCBUSECT_PRS"));
        SP_AddParam(gstrRefNo);
        SP_AddParam(gstrWipIterNo);
    }
    SP_AddParam(s.mRow.LocNo);
    SP_AddParam(s.mRow.SectNo);
    if (SP_Exec() == 1 && SP_Results() == 1)
        while (SP_NextRow() != dbclient::NO_MORE_ROWS) s.txtCBUUnits->setText(TrimBlanks(SP_Data(1)));
    return true;
}

bool cmdOK_Click_Core(frmCHNCBUUnits& s) {
    takeSectionRow(s);
    SP_Begin(QStringLiteral("CL_CHN_TPCBUSECT_PRI"));
    SP_AddParam(gstrRefNo);
    SP_AddParam(gstrWipIterNo);
    SP_AddParam(s.mRow.LocNo);
    SP_AddParam(s.mRow.SectNo);
    SP_AddParam("Y");
    SP_AddParam(UnitsValue(s));
    SP_AddParam(QString());
    SP_AddParam(QString());
    SP_AddParam(0);
    for (int i = 0; i < 5; ++i) SP_AddParam(QString());
    SP_AddParam(gstrAppMode);
    SP_AddParam(gstrSrcSysID);
    SP_AddParam(gstrLoginID);
    // The pop-up closes only on units the server took; its refusal is shown by the command layer.
    if (!SendCommandAccepted(gstrSPCommand)) return false;
    forms::Unload(&s);
    return true;
}

bool cmdCancel_Click_Core(frmCHNCBUUnits& s) {
    if (CancelConfirmed()) forms::Unload(&s);
    return true;
}

}  // namespace koru::modCHNCBUUNits_cr
