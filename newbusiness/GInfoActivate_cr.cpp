/*
 * Brings a general-information screen up to date when it is activated, and writes the policy row
 * of the worksheet through a stored procedure. Both entry points take the policy in work from
 * application globals, with the mode deciding which steps run. Activation reloads the client data
 * before it sets the commission boxes, then refreshes the remarks button, the caption and, when
 * asked, the display currency. The insert reports its outcome through result, not through its
 * return value.
 */
#include "newbusiness/GInfoActivate_cr.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "newbusiness/ginfo_globals.h"
#include "newbusiness/ginfo_screen.h"
#include "platform/forms/columncombo.h"
#include "platform/forms/controls.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/edits.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "worksheet/clauses.h"
#include "worksheet/gridrow.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

#include <memory>

namespace koru::GInfoML_cr {

namespace {

// Longer modes are reduced to their first letter, so "RS" gives "R" here; the test for "RS"
// further down therefore reads gstrAppMode itself.
QString modeLetter() { return TrimBlanks(gstrAppMode).left(1).toUpper(); }

// The remark of the policy in work as the remark screen, loaded unseen, shows it; empty while
// that screen is not built. A remark screen still shown is read as it is: a second one would take
// the remarks editor from it.
QString policyRemark() {
    const QString name = QStringLiteral("frmPolicyRemark");
    // Owns only a screen created here, which is destroyed on return once its text has been copied
    // out. A screen that was already loaded is never put in it.
    std::unique_ptr<QWidget> loaded;
    QWidget* remark = forms::loadedScreen(name);
    if (remark && !remark->isVisible()) remark = nullptr;  // on its way out
    if (!remark) {
        // A policy without remarks opens the screen with an empty remark: nothing to build it for.
        if (glPolicyRemarksId == 0) return QString();
        if (!forms::isScreenRegistered(name)) return QString();
        loaded.reset(forms::createScreen(name));
        remark = loaded.get();
    }
    if (!remark) return QString();
    // findChild matches on class as well as name, so each editor class that txtRemark may have is
    // tried in turn.
    if (const auto* line = remark->findChild<QLineEdit*>(QStringLiteral("txtRemark"))) return line->text();
    if (const auto* plain = remark->findChild<QPlainTextEdit*>(QStringLiteral("txtRemark"))) return plain->toPlainText();
    if (const auto* rich = remark->findChild<QTextEdit*>(QStringLiteral("txtRemark"))) return rich->toPlainText();
    return QString();
}

void setBold(QWidget* control, bool bold) {
    QFont f = control->font();
    f.setBold(bold);
    control->setFont(f);
}

}  // namespace

bool frmGInfoML_Form_Activate_Core(GInfoScreen& s) {
    if (TrimBlanks(gstrPolicyNo).isEmpty())
        for (QAction* item : {s.mnuWithdrawal, s.mnuNCDVerification, s.mnuEntitlement}) item->setEnabled(false);
    const QString mode = modeLetter();
    // An index below 0 means that no product is selected in the list. The message names the loaded
    // product code, and activation carries on after it.
    if (mode != u"Q" && mode != u"N" && s.cmbProdList->currentIndex() < 0)
        forms::MsgBox(GetMessageText(1018) + u' ' + s.m_strLoadedProductCd + u' ' + GetMessageText(1019),
                      forms::vbCritical, gstrAppTitle);
    // The blank test comes last in the condition but before the call, so the text of an empty date
    // is not passed on.
    if (mode == u"N" && ValInt32(TrimBlanks(gClientRecord.InsuredTypeCd)) >= 3 && !IsDateControlBlank(s.txtInceptDt))
        s.SetBookEffectiveName(s.txtInceptDt->text());
    if (gbReloadClientData || s.txtInsuredName->text().isEmpty()) {
        // Clearing the flag makes one request cause one reload. An empty insured name asks for the
        // load again at each activation until it is filled.
        gbReloadClientData = false;
        s.load_client_data();
        // Set only after a load; on other activations the box keeps the state it had.
        s.txtComm[0]->setEnabled(TrimBlanks(gstrClientProdTypeCd) != u"DM");
    }
    // The sub-producer's box follows its name, whatever its producer type.
    if (TrimBlanks(s.txtSubProdNo->text()).isEmpty()) {
        // Disabling alone would leave the commission of a removed sub-producer in the box.
        s.txtComm[1]->clear();
        s.txtComm[1]->setEnabled(false);
    } else {
        s.txtComm[1]->setEnabled(true);
    }
    if (gstrAppMode == u"RS" && !s.isFullScreen())
        for (QLineEdit* box : {s.txtProdNo, s.txtProducerCd, s.txtSubProdNo, s.txtSubProducerCd}) box->setEnabled(true);
    setBold(s.cmdComments, !policyRemark().isEmpty());
    s.widget()->setWindowTitle(TrimBlanks(s.m_strScreenCaption));
    if (gbConvertDispCur) s.SubMLGINFOXQ5Conv();
    return true;
}

bool frmGInfoML_InsertPolicyDetails_Core(GInfoScreen&, bool& result) {
    TraceRoutine("frmGInfoML:InsertPolicyDetails", 0);
    // Set first, so a failed command leaves it False. The function returns true on every path, so
    // callers must look at result to learn whether the row was written.
    result = false;
    if (modeLetter() == u"Q") {
        // Mode "Q" writes nothing yet counts as success, so the caller can go on.
        result = true;
        TraceRoutine("frmGInfoML:InsertPolicyDetails", 1);
        return true;
    }
    // The default is stored in the global itself, so later readers of the iteration number see "1"
    // too.
    if (TrimBlanks(gstrWipIterNo).isEmpty()) gstrWipIterNo = QStringLiteral("1");
    GridRow policy;
    policy.Level = QStringLiteral("P");
    // Must be taken before the command runs: afterwards the row just written would count as
    // existing, and the mandatory endorsements would be left out.
    const qint16 existing = ClauseSelection_ExistingRows(policy);
    const auto text = [](const QString& v) { return SQL_FormatValue(v, 1); };
    // The procedure receives these by position, so their order must match its parameters; the
    // constant zeros and quoted blanks hold their places.
    const QStringList values = {text(TrimBlanks(gstrRefNo)), text(TrimBlanks(gstrWipIterNo)), text(gstrProductCd),
                                text(gstrAppMode),           text(gstrEnsureUserID),          QStringLiteral("0"),
                                QStringLiteral("' '"),       QStringLiteral("0"),             QStringLiteral("' '"),
                                QStringLiteral("0"),         SqlDateLiteral(gvProdEffDt)};
    QVector<QStringList> rows;
    if (!ReadCommandRows(QStringLiteral("exec cl_cra_twrkgrid_policy_pri ") + values.join(u','), &rows)) {
        forms::setMousePointer(forms::vbDefault);
    } else {
        // A command that ran is not enough: without a row, or with a blank first column, result
        // stays False and no endorsements are added.
        result = !rows.isEmpty() && !TrimBlanks(rows[0].value(0)).isEmpty();
        // Endorsements belong to a policy row that is there, and only to the first one.
        if (result && existing == 0) ClauseSelection_InsertMandatoryEndorsements(policy);
    }
    TraceRoutine("frmGInfoML:InsertPolicyDetails", 1);
    return true;
}

}  // namespace koru::GInfoML_cr
