#include "newbusiness/GInfoHandOff_cr.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/producer_record.h"
#include "common/text/fixedtext.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "newbusiness/frmGInfoML.h"
#include "newbusiness/ginfo_globals.h"
#include "newbusiness/ginfo_screen.h"
#include "newbusiness/policy_producers.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridstore.h"

#include <QLineEdit>
#include <QPushButton>

namespace koru::GInfoML_cr {

namespace {

constexpr const char* kGInfoHandOffTraceName = "frmGInfoML:ShowRatingScreen";
constexpr qint32 kMsgNoPolicyRow = 173;

// A mid-term transaction's worksheet rows are rated again against the saved general information;
// false when the server did not (it has said why).
bool refreshWorksheetElements() {
    return SendCommandAccepted(QStringLiteral("exec cl_cr_upd_twrk_elements ") + QuotedText(FixedWidth(gstrRefNo, 10)) +
                               u',' + QuotedText(FixedWidth(gstrWipIterNo, 2)));
}

void showModeless(QWidget* screen) {
    screen->show();
    screen->raise();
    screen->activateWindow();
}

void openRatingScreen() {
    QWidget* rating = LoadScreen(QStringLiteral("frmNewRate"));
    if (!rating) return;
    // A cancellation whose reason screen was left without a type has nothing to rate.
    if (gstrAppMode == u"XS" && TrimBlanks(gstrCancelTypeDesc).isEmpty()) {
        forms::Unload(rating);
        return;
    }
    // The automatic proposal runs in the rating screen's load; the screen stays out of sight.
    if (gstrAutoAppForm == u"frmAutoAppML") return;
    showModeless(rating);
    if (auto* grid = rating->findChild<forms::Grid*>(QStringLiteral("sprRating"))) {
        // As the grid engine leaves the spread after a redraw: the first line active.
        grid->setRow(1);
        grid->setAction(forms::Grid::ActionActiveCell);
    }
    if (auto* add = rating->findChild<QPushButton*>(QStringLiteral("cmdAdd")))
        add->setText(GridLevelCommand(QStringLiteral("&Add"), QStringLiteral("L")));
}

}  // namespace

QString PolicyProducerCode(GInfoScreen& s) {
    const QString clientProducer = gClientRecord.Producers[0].ProducerCd.str();
    if (TrimBlanks(clientProducer).isEmpty()) return gProducerMain.ProducerCd.str();
    if (gstrAppMode != u"NS") return clientProducer;
    if (frmGInfoML* full = s.fullScreen()) {
        const ProducerPtr main = full->m_cProducers ? full->m_cProducers->GetProducerByType(1) : nullptr;
        return main ? main->ProducerCode() : QString();
    }
    return s.txtProducerCd->text();
}

bool frmGInfoML_ShowRatingScreen_Core(GInfoScreen& s) {
    TraceRoutine(kGInfoHandOffTraceName, 0);
    // The worksheet load builds its own key collection.
    DropGridKeys();
    if (!s.InsertPolicyDetails()) {
        forms::MsgBox(GetMessageText(kMsgNoPolicyRow), forms::vbOKOnly | forms::vbExclamation, gstrAppTitle);
        TraceRoutine(kGInfoHandOffTraceName, 1);
        return true;
    }
    // Worksheet rows not brought up to the saved general information are not shown as if they were.
    if ((gstrAppMode == u"XS" || gstrAppMode == u"ES" || gstrAppMode == u"RS" || gstrAppMode == u"OS") &&
        !refreshWorksheetElements()) {
        TraceRoutine(kGInfoHandOffTraceName, 1);
        return true;
    }
    SetControlEditable(s.cmbProdList, false);
    gstrPolProducerCd = PolicyProducerCode(s);

    if (gstrAppMode == u"NB" || gstrAppMode == u"N") {
        // No next screen is defined for these: the user stays on the general information.
        s.cmdGenLnCancel->setEnabled(true);
    } else if (gbIsQuickQuote) {
        if (QWidget* menu = LoadScreen(QStringLiteral("frmQQMenu"))) showModeless(menu);
    } else {
        openRatingScreen();
    }
    TraceRoutine(kGInfoHandOffTraceName, 1);
    return true;
}

}  // namespace koru::GInfoML_cr
