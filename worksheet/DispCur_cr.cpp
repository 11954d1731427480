/*
 * Lets the user choose the currency the worksheet is shown in. The load fills the list, selects
 * the policy currency and keeps its code and description as the previous ones. OK reads the chosen
 * entry into the display currency globals and raises gbConvertDispCur when the codes differ, while
 * Cancel just unloads the form.
 */
#include "worksheet/DispCur_cr.h"

#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "worksheet/frmDispCur.h"

namespace koru::DispCur_cr {

namespace {

// An entry is the description padded to 60, a blank and the code.
constexpr qint16 kDescWidth = 60;

// The cut at 60 still includes the separating blank, which the trim removes. An empty entry gives
// an empty code.
QString entryCode(const QString& entry) { return TrimBlanks(entry.mid(kDescWidth)); }
QString entryDesc(const QString& entry) { return TrimBlanks(entry.left(kDescWidth)); }

}  // namespace

bool frmDispCur_Form_Load_Core(frmDispCur& s) {
    CenterForm(&s);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    FillRefTableList(QStringLiteral("CURRENCY-CODE"), s.cmbDispCurCd, kDescWidth, QStringLiteral("Y"));
    // Nothing is selected unless the policy currency is found; without a match the previous code
    // and description keep their old values.
    forms::setListIndex(s.cmbDispCurCd, -1);
    const QString policyCurrency = TrimBlanks(gstrPolCurCd);
    for (int i = 0; i < forms::ListCount(s.cmbDispCurCd); ++i) {
        const QString entry = forms::List(s.cmbDispCurCd, i);
        if (entryCode(entry) != policyCurrency) continue;
        forms::setListIndex(s.cmbDispCurCd, i);
        gstrPrevDispCurCd = entryCode(entry);
        gstrPrevDispCurDesc = entryDesc(entry);
    }
    return true;
}

bool frmDispCur_cmdOk_Click_Core(frmDispCur& s) {
    const QString entry = forms::ListIndex(s.cmbDispCurCd) < 0 ? QString() : forms::ListText(s.cmbDispCurCd);
    gstrDispCurCd = entryCode(entry);
    gstrDispCurDesc = entryDesc(entry);
    // The flag is only raised here. SubNewRateXQ5Conv2 lowers it once the policy amounts are back
    // on the sheet.
    if (TrimBlanks(gstrPrevDispCurCd) != gstrDispCurCd) gbConvertDispCur = true;
    forms::Unload(&s);
    return true;
}

bool frmDispCur_cmdCancel_Click_Core(frmDispCur& s) {
    forms::Unload(&s);
    return true;
}

}  // namespace koru::DispCur_cr
