#include "clients/LinkDelete_cr.h"

#include "clients/frmLinkDelete.h"
#include "clients/link_entry.h"
#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/runtime_error.h"

#include <QRegularExpression>

namespace koru::LinkDelete_cr {

namespace {

constexpr qint32 kMsgSelectFirst = 1;
constexpr qint16 kUpLinks = 1, kSubLinks = 4;

// A client number as the tree shows it: up to ten characters, no blanks inside.
bool wellFormed(const QString& clientNo) {
    static const QRegularExpression number(QStringLiteral("^\\S{1,10}$"));
    return number.match(clientNo).hasMatch();
}

// Deletes with one call (a blank stands for any client); the number of links the server deleted,
// or -1 when the call was refused (the command layer has shown why).
int deleteLinks(const QString& parent, const QString& child) {
    QVector<QStringList> rows;
    if (!RunSaveStep(QStringLiteral("exec cl_cr_tlink_prd ") + SQL_FormatValue(parent.isEmpty() ? QStringLiteral(" ") : parent, 1) +
                         QStringLiteral(", ") + SQL_FormatValue(child.isEmpty() ? QStringLiteral(" ") : child, 1),
                     &rows))
        return -1;
    return int(ValText(rows.value(0).value(0)));
}

}  // namespace

bool Form_Load_Core(frmLinkDelete& s) {
    WriteTraceLine(s.windowTitle());
    try {
        TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    } catch (const RuntimeError&) {
        // No label file: the screen keeps its own captions.
    }
    s.cmdOK->setEnabled(false);
    CenterForm(&s, false);
    return true;
}

bool Form_Activate_Core(frmLinkDelete& s) {
    for (QLineEdit* box : {s.txtCurrSel, s.txtCurrParent}) {
        box->setEnabled(false);
        box->setCursorPosition(0);  // the entry from its kind on
    }
    return true;
}

bool chk_Click_Core(frmLinkDelete& s) {
    s.cmdOK->setEnabled(s.chkCurrLink->isChecked() || s.chkDeleteWnLink->isChecked() || s.chkUpLink->isChecked());
    return true;
}

bool cmdOK_Click_Core(frmLinkDelete& s) {
    const QString clientNo = LinkEntryClientNo(s.txtCurrSel->text());
    const bool current = s.chkCurrLink->isChecked() && !s.chkUpLink->isChecked();
    const QString parentNo = LinkEntryClientNo(s.txtCurrParent->text());
    // A blank number would stand for every client.
    if (!wellFormed(clientNo) || (current && !wellFormed(parentNo))) {
        forms::MsgBox(GetMessageText(kMsgSelectFirst), forms::vbCritical, gstrAppTitle);
        return true;
    }
    giLinkDeleteResult = 0;
    struct Step {
        bool chosen;
        QString parent, child;
        qint16 result;
    } steps[] = {
        {s.chkUpLink->isChecked(), QString(), clientNo, kUpLinks},
        {s.chkDeleteWnLink->isChecked(), clientNo, QString(), kSubLinks},
        {current, parentNo, clientNo, kUpLinks},
    };
    for (const Step& step : steps) {
        if (!step.chosen) continue;
        const int deleted = deleteLinks(step.parent, step.child);
        // The rest waits for the user: what went before stands and is reported.
        if (deleted < 0) break;
        if (deleted > 0) giLinkDeleteResult = qint16(giLinkDeleteResult | step.result);
    }
    forms::Unload(&s, forms::vbFormCode);
    return true;
}

bool cmdCancel_Click_Core(frmLinkDelete& s) {
    forms::Unload(&s, forms::vbFormCode);
    return true;
}

}  // namespace koru::LinkDelete_cr
