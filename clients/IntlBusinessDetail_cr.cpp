/*
 * Keeps the international payment method, issuing office and request number of the policy in work.
 * Loading fills the lists and chooses what is stored; each show checks that policy and manager are
 * still the same and remembers the entries. OK stores them and Cancel puts the remembered ones
 * back, and both only hide the screen, so it can be shown again with its entries. The manager code
 * saved with the method list ties a method to the list it was chosen from.
 */
#include "clients/IntlBusinessDetail_cr.h"

#include "clients/additional_info.h"
#include "clients/frmIntlBusinessDetail.h"
#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/msgbox.h"

namespace koru::IntlBusinessDetail_cr {

namespace {

constexpr qint16 kListWidth = 45;
constexpr qint32 kMsgNothingEntered = 14142;

// Trimmed and in upper case, so that " b" and "B" count as the same manager.
QString managerCode() { return TrimBlanks(gstrPolDetManagerCd).toUpper(); }

// "B" has its own payment methods; "C" and "P" share theirs; other managers have none.
QString methodList(const QString& manager) {
    if (manager == u"B") return QStringLiteral("INTL-PAY-METHOD-B");
    if (manager == u"C" || manager == u"P") return QStringLiteral("INTL-PAY-METHOD-CP");
    return QString();
}

void fillList(QComboBox* list, const QString& name) {
    list->clear();
    if (!name.isEmpty()) FillRefTableList(name, list, kListWidth, QStringLiteral("Y"));
    // Qt selects the first entry when an empty list is filled; -1 keeps an untouched list from
    // counting as an entry.
    list->setCurrentIndex(-1);
}

void loadMethods(frmIntlBusinessDetail& s) {
    s.mstrMethodManagerCd = managerCode();
    fillList(s.cmbMethod, methodList(s.mstrMethodManagerCd));
}

}  // namespace

// The slash keeps the two parts apart: 12 and 3 give "12/3", while 1 and 23 give "1/23".
QString IntlBusinessWipKey() { return TrimBlanks(gstrRefNo) + u'/' + TrimBlanks(gstrWipIterNo); }

bool Form_Load_Core(frmIntlBusinessDetail& s) {
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    WriteTraceLine(s.windowTitle());
    CenterForm(&s);
    // Its entries are this policy's: a screen left loaded from another is loaded afresh.
    s.setProperty("wipKey", IntlBusinessWipKey());
    loadMethods(s);
    fillList(s.cmbProdOffCode, QStringLiteral("POLICY-ISSUING-OFFICE-CODE"));
    SP_Begin(QStringLiteral("CL_CHN_SELECT_IBI"));
    SP_AddParam(TrimBlanks(gstrRefNo));
    SP_AddParam(TrimBlanks(gstrWipIterNo));
    QVector<QStringList> rows;
    // Without a reference number nothing is read and the entries stay blank.
    if (!TrimBlanks(gstrRefNo).isEmpty() && ReadProcedureRows(&rows) && !rows.isEmpty()) {
        // If several rows come back, the last one counts. Its columns are manager, method, office
        // and request number.
        const QStringList& stored = rows.last();
        // A method entered under another manager is of another list.
        if (TrimBlanks(stored.value(0)).toUpper() == s.mstrMethodManagerCd)
            ChooseListCode(s.cmbMethod, stored.value(1), kListWidth);
        ChooseListCode(s.cmbProdOffCode, stored.value(2), kListWidth);
        s.txtRequestNo->setText(TrimBlanks(stored.value(3)));
    }
    return true;
}

bool Form_Show_Core(frmIntlBusinessDetail& s) {
    if (s.property("wipKey").toString() != IntlBusinessWipKey()) {
        // Loading sets the request number only from a stored row, so the former policy's number
        // has to be cleared here.
        s.txtRequestNo->clear();
        Form_Load_Core(s);
    }
    if (managerCode() != s.mstrMethodManagerCd) loadMethods(s);
    // Taken after any reloading, since an index only means something in the list now filled.
    s.miShownMethod = s.cmbMethod->currentIndex();
    s.miShownOffice = s.cmbProdOffCode->currentIndex();
    s.mstrShownRequestNo = s.txtRequestNo->text();
    return true;
}

bool cmdOK_Click_Core(frmIntlBusinessDetail& s) {
    const QString request = TrimBlanks(s.txtRequestNo->text());
    // One entry of the three is enough to store.
    if (s.cmbMethod->currentIndex() < 0 && s.cmbProdOffCode->currentIndex() < 0 && request.isEmpty()) {
        forms::MsgBox(GetMessageText(kMsgNothingEntered), forms::vbExclamation | forms::vbOKOnly, gstrAppTitle);
        s.cmbMethod->setFocus();
        return false;
    }
    SP_Begin(QStringLiteral("CL_CHN_UPDATE_IBI"));
    SP_AddParam(TrimBlanks(gstrRefNo));
    SP_AddParam(TrimBlanks(gstrWipIterNo));
    SP_AddParam(s.mstrMethodManagerCd);
    SP_AddParam(ChosenListCode(s.cmbMethod, kListWidth));
    SP_AddParam(ChosenListCode(s.cmbProdOffCode, kListWidth));
    SP_AddParam(request);
    // The server has told the user why it refused: the entries stay for a correction.
    if (!SendCommandAccepted(gstrSPCommand)) return false;
    s.hide();
    return true;
}

bool cmdCancel_Click_Core(frmIntlBusinessDetail& s) {
    // The remembered indexes still fit, because the lists are refilled only while loading or
    // showing.
    s.cmbMethod->setCurrentIndex(s.miShownMethod);
    s.cmbProdOffCode->setCurrentIndex(s.miShownOffice);
    s.txtRequestNo->setText(s.mstrShownRequestNo);
    s.hide();
    return true;
}

}  // namespace koru::IntlBusinessDetail_cr
