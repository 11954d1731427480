/*
 * Loads two free texts of one certificate into edit boxes and writes them back through stored
 * procedures. ViewOnly decides at load which procedure is read and whether OK can be pressed; OK
 * then sends both texts under the same policy key and closes the screen only once the server has
 * accepted them. The key is taken from the globals at each call, so they must be set before
 * construction and stay unchanged while the screen is open.
 */
#include "sections/marine/frmMerchPartCond.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"

namespace koru {

namespace {

// The policy-in-work key and the rights group.
QString policyKey() {
    // The procedures take these eight values by position, so their order is fixed.
    // frmTotalLiab::Arguments writes out the same eight, and a change to the key has to be made
    // there too.
    return SqlText(gstrRefNo) + "," + SqlText(gstrWipIterNo) + "," + SqlText(gstrPolicyIssOffCd) + "," + SqlText(gstrPolicyNo) +
           "," + SqlNumber(glCertNo) + "," + SqlText(gstrRenewalCertNo) + "," + SqlNumber(glEndorNo) + "," +
           SqlText(gstrRightsRefGroup);
}

}  // namespace

frmMerchPartCond::frmMerchPartCond(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    Form_Load();
}

bool frmMerchPartCond::ViewOnly() {
    // Only the first letter counts: "QS" looks just as "Q" does. Mode "E" with change code " 80 "
    // looks only, since the code is trimmed, while "E" with "10" may edit.
    const QString first = gstrAppMode.left(1).toUpper();
    return first == u"Q" || first == u"X" ||
           (first == u"E" && (gstrEndtTypeCd.trimmed() == u"80" || gstrEndtTypeCd.trimmed() == u"81"));
}

QString frmMerchPartCond::KeyArguments() {
    return policyKey() + "," + SqlText(QStringLiteral("CL")) + "," + SqlText(gstrEnsureUserID);
}

void frmMerchPartCond::Form_Load() {
    CenterForm(this);
    WriteTraceLine(windowTitle());
    TranslateFormLabels(this, gstrRefGroupCd, gstrLanguageID, giDBConn);
    const bool view = ViewOnly();
    if (view) {
        SetFormReadOnly(this);
        // Set after SetFormReadOnly so that these states are the ones that stay: the user can
        // leave but not save.
        cmdCancel->setEnabled(true);
        cmdOK->setEnabled(false);
    }
    QVector<QStringList> rows;
    if (ReadCommandRows((view ? "exec cl_chl_select_tcertificate_chl " : "exec cl_chl_selectrec_tcertificate ") +
                            KeyArguments(),
                        &rows))
        for (const QStringList& r : rows) {  // the last row wins
            // Both procedures must deliver the texts as the 34th and 35th columns. A shorter row
            // yields empty text here, not an error.
            txtMerchandise->setPlainText(r.value(33));
            txtPartCond->setPlainText(r.value(34));
        }
}

void frmMerchPartCond::cmdOK_Click() {
    if (gstrAppMode != u"QS") {
        bool saved = false;
        {
            // The scope restores the pointer before the message box below can appear.
            forms::HourglassPointer hourglass;
            saved = SendCommandAccepted("exec cl_chl_updMPC_tcertificate_chl" + policyKey() + "," +
                                        SqlText(txtMerchandise->toPlainText()) + "," + SqlText(txtPartCond->toPlainText()) +
                                        "," + SqlText(QStringLiteral("CL")) + "," + SqlText(gstrEnsureUserID));
            SQL_FlushResults(giDBConn);
        }
        if (!saved) {
            // Nothing was written: the texts stay for another try.
            forms::MsgBox(QStringLiteral("Error Updating tcertificate_chl"), forms::vbOKOnly);
            return;
        }
    }
    forms::Unload(this);
}

void frmMerchPartCond::cmdCancel_Click() {
    forms::setMousePointer(forms::vbDefault);
    forms::Unload(this);
}

}  // namespace koru
