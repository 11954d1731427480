#include "sections/schedules/frmRiskSched3_cr.h"

#include "common/db/save_transaction.h"
#include "common/globals.h"
#include "common/services/ratinginval.h"
#include "common/text/messages.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "sections/schedules/frmRiskSched3.h"
#include "sections/schedules/risk_schedule.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"
#include "worksheet/statstables.h"

namespace koru::frmRiskSched3_cr {

namespace {

constexpr qint32 kMsgLeaveUnsaved = 1752;
constexpr qint16 kKeyBackspace = 8;

}  // namespace

bool frmRiskSched3_Form_Load_Core(frmRiskSched3& s) {
    forms::setMousePointer(forms::vbDefault);
    WriteTraceLine(s.windowTitle());
    if (QWidget* rating = forms::loadedScreen(QStringLiteral("frmNewRate"))) CenterFormOver(rating, &s);
    else CenterForm(&s);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    if (RiskDetailViewOnly()) {
        SetFormReadOnly(&s);
        s.cmdCancel->setEnabled(true);
        s.cmdOK->setEnabled(true);
    } else {
        s.cmdOK->setEnabled(false);
    }
    // A stored text raises the change, which enables OK outside a view-only transaction.
    const QString stored = GetRiskDescription();
    if (!stored.isEmpty()) s.txtRemarks->setPlainText(stored);
    if (gbConvertDispCur) s.cmdOK->setEnabled(false);
    return true;
}

bool frmRiskSched3_txtRemarks_Change_Core(frmRiskSched3& s) {
    // A paste past the row's width is cut there.
    if (s.txtRemarks->toPlainText().size() > kDescriptionLength) {
        s.txtRemarks->setPlainText(s.txtRemarks->toPlainText().left(kDescriptionLength));
        s.txtRemarks->moveCursor(QTextCursor::End);
    }
    if (!RiskDetailViewOnly()) s.cmdOK->setEnabled(true);
    return true;
}

bool frmRiskSched3_txtRemarks_KeyPress_Core(frmRiskSched3& s, qint16& keyAscii) {
    if (RiskDetailViewOnly()) {
        keyAscii = 0;
        return true;
    }
    const bool replacing = s.txtRemarks->textCursor().hasSelection();
    if (keyAscii != kKeyBackspace && !replacing && s.txtRemarks->toPlainText().size() >= kDescriptionLength)
        keyAscii = 0;
    return true;
}

bool frmRiskSched3_cmdOK_Click_Core(frmRiskSched3& s) {
    if (RiskDetailViewOnly()) {
        forms::Unload(&s);
        return true;
    }
    {
        forms::HourglassPointer hourglass;
        // The risk's row and its description are kept together, or neither.
        SaveTransaction unit;
        if (!unit.begun()) return false;
        if (!RunSaveStep(" exec cl_cr_sect_tpprptyw_pri " + PropertyRowArguments(gGridRow))) return false;
        if (!SaveRiskDescription(s.txtRemarks->toPlainText().trimmed())) return false;
        if (!unit.commit()) return false;
    }
    GridMarkRowDirty(gGridRow.Row);
    GridMarkRiskChanged(gGridRow.Row);
    InvalidateRatingResults();
    forms::Unload(&s);
    return true;
}

bool frmRiskSched3_cmdCancel_Click_Core(frmRiskSched3& s) {
    if (gstrAppMode != u"QS" && gstrAppMode != u"XS" &&
        forms::MsgBox(GetMessageText(kMsgLeaveUnsaved), forms::vbYesNo | forms::vbQuestion) == forms::vbNo)
        return true;
    forms::Unload(&s);
    return true;
}

}  // namespace koru::frmRiskSched3_cr
