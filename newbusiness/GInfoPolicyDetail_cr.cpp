#include "newbusiness/GInfoPolicyDetail_cr.h"

#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "newbusiness/frmPolicyDetail.h"
#include "newbusiness/ginfo_screen.h"
#include "platform/forms/controls.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"

#include <QTabWidget>

namespace koru::GInfoML_cr {

namespace {

constexpr qint32 kMsgInceptionFirst = 1461;
constexpr qint32 kMsgProductFirst = 1476;
constexpr int kPolicyTab = 1;

}  // namespace

bool frmGInfoML_cmdPolicyDetail_Click_Core(GInfoScreen& s) {
    // An empty box is as blank as one showing the mask.
    if (IsDateBlank(GetDateText(s.txtInceptDt))) {
        forms::MsgBox(GetMessageText(kMsgInceptionFirst), forms::vbOKOnly);
        s.txtInceptDt->setFocus();
        return true;
    }
    if (forms::ListIndex(s.cmbProdList) != -1) {
        // The screen's load runs now, with the button's submission state.
        forms::ShowModal(LoadPolicyDetail(s.isFullScreen()));
        return true;
    }
    forms::MsgBox(GetMessageText(kMsgProductFirst), forms::vbOKOnly | forms::vbCritical, gstrAppTitle);
    s.SSTab->setCurrentIndex(kPolicyTab);
    s.cmbProdList->setFocus();
    return true;
}

}  // namespace koru::GInfoML_cr
