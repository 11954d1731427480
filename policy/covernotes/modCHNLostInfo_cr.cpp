/*
 * Records a picked policy or quote as lost to a company, with a reason and an expiry date. Loading
 * takes the expiry date from the selection screen's current grid row and fills two lists whose
 * code pairs are kept on the form. OK checks all three entries, turns the choices back into codes
 * and sends one update command. The number is read from frmPolicySelect only at that moment, so
 * that screen has to be still loaded then.
 */
#include "policy/covernotes/modCHNLostInfo_cr.h"

#include "common/db/svcquery.h"
#include "common/dialogs/frmValid.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "policy/covernotes/frmCHNLostInfo.h"

#include <QLineEdit>

namespace koru::modCHNLostInfo_cr {

namespace {

constexpr qint32 kMsgNoCompany = 12035;
constexpr qint32 kMsgNoReason = 12036;
constexpr qint32 kMsgNoExpiry = 12037;
constexpr qint32 kYellow = 0x0000FFFF;
// The Expiry column of the selection's WIP list.
constexpr int kExpiryColumn = 4;

QWidget* selection() { return forms::loadedScreen(QStringLiteral("frmPolicySelect")); }

// The number picked on the selection: the row's number, without its blanks.
QString pickedNumber() {
    // Without the selection screen or its number box the result is an empty string, and OK sends
    // the command with that.
    QWidget* s = selection();
    const QLineEdit* box = s ? s->findChild<QLineEdit*>(QStringLiteral("txtPolicyNo")) : nullptr;
    return box ? TrimBlanks(box->text()) : QString();
}

// The pairs filled here are the ones code() later looks the choice up in, so a combo and its pairs
// must stay together. Index -1 leaves nothing chosen, which is what OK tests for.
void fill(frmCHNLostInfo& s, const QString& list, QComboBox* combo, RefTabPairs& pairs) {
    WriteTraceLine(s.windowTitle());
    FillRefTabPairs(list, combo, pairs);
    combo->setCurrentIndex(-1);
}

QString code(const QComboBox* combo, const RefTabPairs& pairs) {
    const clsCHNReftab* chosen = ChosenRefTab(combo, pairs);
    return chosen ? chosen->dataElementCode : QString();
}

}  // namespace

QString LostCommandText(const frmCHNLostInfo& s, const QString& number) {
    // The arguments go by position: company code, reason code, expiry date, the fixed "L", then
    // the number.
    return "execute CL_CHN_LOSTSUBMISSIONDTL_PRU " + QuotedText(code(s.cmbLostTo, s.m_cLostToCompanies)) + ", " +
           QuotedText(code(s.cmbReason, s.m_cLostReasons)) + ", " + SqlDateLiteral(s.txtExpiryDt->text()) + ", " +
           QuotedText(QStringLiteral("L")) + ", " + QuotedText(number);
}

bool Form_Load_Core(frmCHNLostInfo& s) {
    WriteTraceLine(s.windowTitle());
    CenterForm(&s);
    // When the selection or its grid is not found, the date box keeps what it had.
    if (QWidget* screen = selection())
        if (const auto* grid = screen->findChild<forms::Grid*>(QStringLiteral("grdPolicySelect")))
            s.txtExpiryDt->setText(grid->TextMatrix(grid->Row(), kExpiryColumn));
    for (QWidget* w : std::initializer_list<QWidget*>{s.cmbLostTo, s.cmbReason, s.txtExpiryDt})
        forms::setBackColor(w, kYellow);
    s.LoadCompanies();
    s.LoadReasons();
    return true;
}

bool LoadCompanies_Core(frmCHNLostInfo& s) {
    fill(s, kCompanyList, s.cmbLostTo, s.m_cLostToCompanies);
    return true;
}

bool LoadReasons_Core(frmCHNLostInfo& s) {
    fill(s, kReasonList, s.cmbReason, s.m_cLostReasons);
    return true;
}

bool cmdOk_Click_Core(frmCHNLostInfo& s) {
    WriteTraceLine(s.windowTitle());
    // The old messages go first, then all the checks run before the list is shown, so several
    // missing entries are told together.
    ClearValidationList();
    if (s.cmbLostTo->currentIndex() < 0) AddValidationMessage(GetMessageText(kMsgNoCompany));
    if (s.cmbReason->currentIndex() < 0) AddValidationMessage(GetMessageText(kMsgNoReason));
    // A quoted single blank is the literal taken here as no date.
    if (SqlDateLiteralFromControl(s.txtExpiryDt) == u"' '") AddValidationMessage(GetMessageText(kMsgNoExpiry));
    if (LoadValidForm()->lstValid->count() > 0) {
        LoadValidForm()->cmdSave->setVisible(false);
        ShowValidationList();
        return false;
    }
    // A refused or failed update was told by the server's message: the entries stay for another try.
    if (!SendCommandAccepted(LostCommandText(s, pickedNumber()))) return false;
    forms::Unload(&s);
    return true;
}

bool cmdCancel_Click_Core(frmCHNLostInfo& s) {
    WriteTraceLine(s.windowTitle());
    forms::Unload(&s);
    return true;
}

bool txtExpiryDt_LostFocus_Core(frmCHNLostInfo& s) {
    if (!ValidateDateControl(s.txtExpiryDt)) s.txtExpiryDt->setFocus();
    return true;
}

}  // namespace koru::modCHNLostInfo_cr
