#include "producers/frmProducerContact.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"

#include <QScopedValueRollback>
#include <QShowEvent>
#include <QStringList>
#include <QVector>

namespace koru {

namespace {

constexpr qint16 kPositionWidth = 60;

QLineEdit* detailBox(const char* name) {
    QWidget* detail = forms::loadedScreen(QStringLiteral("frmProducerDetailA"));
    return detail ? detail->findChild<QLineEdit*>(QString::fromLatin1(name)) : nullptr;
}

constexpr qint32 kMsgChooseContact = 2;
constexpr qint32 kMsgLastName = 6;
constexpr qint32 kMsgDeleteContact = 113;
constexpr qint32 kMsgLeave = 1752;
constexpr qint32 kMsgContactNotSaved = 20560;
constexpr qint32 kMsgContactNotDeleted = 20561;

QString detailText(const char* name) {
    QLineEdit* box = detailBox(name);
    return box ? box->text().trimmed() : QString();
}

// The list item's code begins after its padded description and one blank.
QString positionCode(const QString& item) { return item.mid(kPositionWidth + 1, 1); }

const QString kSep = QStringLiteral(", ");

}  // namespace

frmProducerContact::frmProducerContact(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdModify, &QPushButton::clicked, this, [this] { cmdModify_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(grdContact, &forms::Grid::Click, this, [this] { grdContact_Click(); });

    // The mandatory field's mark.
    QPalette yellow = txtLastName->palette();
    yellow.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0x00));
    txtLastName->setPalette(yellow);

    WriteTraceLine(windowTitle());
    if (QWidget* detail = forms::loadedScreen(QStringLiteral("frmProducerDetailA")))
        PlaceFormAtBottomOf(detail, this);
    else
        CenterForm(this);
    FillRefTableList(QStringLiteral("CONTACT-TITLE"), cmbPosition, kPositionWidth, QStringLiteral("Y"));
    cmbPosition->setCurrentIndex(-1);
    lblName->hide();
    try {
        TranslateFormLabels(this, gstrRefGroupCd, gstrLanguageID, giDBConn);
    } catch (const RuntimeError&) {
        // No label file: the screen keeps its own captions.
    }
    frmProducerContact_SetupGridContacts();
    txtName->setText(detailText("txtPFName") + u' ' + detailText("txtPLName"));
    txtName->setEnabled(false);
    txtCode->setText(detailText("txtPCode"));
    txtCode->setEnabled(false);
    frmProducerContact_read_contacts(QStringLiteral("P"));

    const bool editable = giProducerAction == 2;
    if (!editable) {
        SetFormReadOnly(this);
        grdContact->setEnabled(true);
    }
    cmdOK->setEnabled(true);
    cmdAdd->setEnabled(editable);
    cmdModify->setEnabled(false);
    cmdDelete->setEnabled(false);
    // Up and Down move the cursor: the row shown follows it (not while the load fills the grid).
    connect(grdContact, &forms::Grid::RowColChange, this, [this] {
        if (!moving_) grdContact_Click();
    });
    forms::setMousePointer(forms::vbDefault);
}

void frmProducerContact::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    txtFirstName->setFocus();
    grdContact->setRow(0);
    grdContact->setCol(0);
}

void frmProducerContact::frmProducerContact_SetupGridContacts() {
    forms::Grid& g = *grdContact;
    g.setFixedCols(0);
    g.setFixedRows(1);
    g.setCols(kContactColumns);
    g.setRows(2);
    const struct {
        const char* header;
        int width;
    } shown[] = {{"First Name", 2100}, {"MI", 350}, {"Last Name", 2160}, {"Position", 1000}, {"Comments", 5000}};
    for (int c = 0; c < kContactColumns; ++c) {
        if (c < 5) {
            g.setTextMatrix(0, c, TranslateLabel(QString::fromLatin1(shown[c].header)));
            g.setColWidth(c, shown[c].width);
        } else {
            g.setTextMatrix(0, c, QString());
            g.setColWidth(c, 0);  // data only, never seen
        }
    }
    g.setRow(0);
    g.setCol(0);
}

void frmProducerContact::frmProducerContact_read_contacts(const QString&) {
    const QString code = txtCode->text().trimmed();
    if (code.isEmpty()) return;
    forms::Grid& g = *grdContact;
    QVector<QStringList> rows;
    if (!ReadCommandRows(QStringLiteral("exec lad_select_tcontref ") + SQL_FormatValue(gstrRefGroupCd, 1) +
                             QStringLiteral(", ") + SQL_FormatValue(code, 1),
                         &rows))
        return;
    if (rows.isEmpty()) return;
    for (int n = 1; n <= rows.size(); ++n) {
        const QStringList& r = rows[n - 1];
        if (g.Rows() <= n) g.setRows(n + 1);
        txtContactID->setText(QString::number(r.value(0).trimmed().toLongLong()));
        const int from[] = {4, 3, 2, 5, 1, 6, 7};
        const int to[] = {kContactFirstName, kContactMI, kContactLastName, kContactComments, kContactNumber,
                          kContactSecondKey, kContactPhoneKey};
        for (int i = 0; i < 7; ++i) g.setTextMatrix(n, to[i], r.value(from[i]).trimmed());
    }
    for (int n = 1; n < g.Rows(); ++n) {
        g.setRow(n);
        const QString positionCd = GetProducerContactPosition();
        g.setTextMatrix(n, kContactPositionCd, positionCd);
        const qint16 index = positionCd.isEmpty() ? -1 : FindListIndexByPaddedCode(cmbPosition, positionCd, kPositionWidth);
        g.setTextMatrix(n, kContactPosition, index < 0 ? QString() : cmbPosition->itemText(index).left(kPositionWidth));
    }
    // Phone columns in the order the numbers come back: home fax, work fax, home phone, ...
    const int phoneTo[] = {12, 11, 6, 5, 10, 9, 8, 7, 14, 13};
    for (int n = 1; n < g.Rows(); ++n) {
        QVector<QStringList> phones;
        if (!ReadCommandRows(QStringLiteral("exec lad_select_tcontref_Phones ") + SQL_FormatValue(gstrRefGroupCd, 1) +
                                 QStringLiteral(", ") + SQL_FormatValue(g.TextMatrix(n, kContactPhoneKey), 2),
                             &phones) ||
            phones.isEmpty())
            continue;
        for (int i = 0; i < 10; ++i) g.setTextMatrix(n, phoneTo[i], phones.first().value(i).trimmed());
    }
}

void frmProducerContact::grdContact_Click() {
    forms::Grid& g = *grdContact;
    const int row = g.Row();
    if (row < 1) return;
    bool holdsText = false;
    for (int c = 0; c <= kContactPosition; ++c) holdsText = holdsText || !g.TextMatrix(row, c).trimmed().isEmpty();
    if (holdsText && giProducerAction == 2) {
        cmdModify->setEnabled(true);
        cmdDelete->setEnabled(true);
    }
    ShowProducerContactRow();
    g.SetSelection(row, 1, row, 4);
}

void frmProducerContact::ShowProducerContactRow() {
    forms::Grid& g = *grdContact;
    const int row = g.Row();
    txtFirstName->setText(g.TextMatrix(row, kContactFirstName));
    txtMInitial->setText(g.TextMatrix(row, kContactMI));
    txtLastName->setText(g.TextMatrix(row, kContactLastName));
    const QString code = g.TextMatrix(row, kContactPositionCd);
    cmbPosition->setCurrentIndex(code.isEmpty() ? -1 : FindListIndexByPaddedCode(cmbPosition, code, kPositionWidth));
    txtComments->setText(g.TextMatrix(row, kContactComments));
    QLineEdit* const numbers[] = {txtWorkPhone, txtHomePhone, txtWorkMobile, txtHomeMobile, txtWorkBeeper,
                                  txtHomeBeeper, txtWorkFax,   txtHomeFax,    txtWorkEMail,  txtHomeEMail};
    for (int i = 0; i < 10; ++i) numbers[i]->setText(g.TextMatrix(row, kContactWorkPhone + i));
}

bool frmProducerContact::validContact() {
    ClearValidationList();
    if (txtLastName->text().trimmed().isEmpty()) AddValidationMessage(GetMessageText(kMsgLastName));
    if (!ShowValidationList()) return true;
    if (txtLastName->text().trimmed().isEmpty()) txtLastName->setFocus();
    return false;
}

void frmProducerContact::cmdAdd_Click() {
    if (!validContact()) return;
    const QScopedValueRollback<bool> moving(moving_, true);
    forms::Grid& g = *grdContact;
    const int col = g.Col();
    int target = g.Rows() - 1;
    const bool appended = target < 1 || !g.TextMatrix(target, kContactLastName).trimmed().isEmpty();
    if (appended) {
        g.setRows(g.Rows() + 1);
        target = g.Rows() - 1;
    }
    cmdDelete->setEnabled(false);
    cmdModify->setEnabled(false);
    g.setRow(target);
    StoreProducerContactRow();
    for (int c : {kContactNumber, kContactSecondKey, kContactPhoneKey}) g.setTextMatrix(target, c, QStringLiteral("0"));
    if (!SaveProducerContact(QStringLiteral("P"))) {
        // Not stored: the row goes, the fields keep what was typed.
        forms::MsgBox(GetMessageText(kMsgContactNotSaved), forms::vbCritical, gstrAppTitle);
        if (appended) g.setRows(g.Rows() - 1);
        else
            for (int c = 0; c < kContactColumns; ++c) g.setTextMatrix(target, c, QString());
        g.setCol(col);
        return;
    }
    ClearProducerContactFields();
    g.SetSelection(target, 1, target, 4);
    g.setCol(0);
    txtFirstName->setFocus();
}

void frmProducerContact::cmdModify_Click() {
    if (!validContact()) return;
    const QScopedValueRollback<bool> moving(moving_, true);
    forms::Grid& g = *grdContact;
    const int col = g.Col();
    const int row = g.SelStartRow();
    if (row < 1 || row >= g.Rows()) return;
    g.setRow(row);
    // Kept to put back: a contact the server refused stays as stored.
    QStringList before;
    for (int c = 0; c < kContactColumns; ++c) before << g.TextMatrix(row, c);
    StoreProducerContactRow();
    if (!SaveProducerContact(QStringLiteral("P"))) {
        forms::MsgBox(GetMessageText(kMsgContactNotSaved), forms::vbCritical, gstrAppTitle);
        for (int c = 0; c < kContactColumns; ++c) g.setTextMatrix(row, c, before[c]);
        g.setCol(col);
        return;
    }
    ClearProducerContactFields();
    if (g.TextMatrix(row, kContactNumber).trimmed() == u"1")
        if (QLineEdit* nominee = detailBox("txtCorpNominee")) nominee->setText(g.TextMatrix(row, kContactLastName));
    g.setCol(col);
    txtFirstName->setFocus();
    cmdModify->setEnabled(false);
}

void frmProducerContact::cmdDelete_Click() {
    const QScopedValueRollback<bool> moving(moving_, true);
    forms::Grid& g = *grdContact;
    const int col = g.Col();
    if (g.TextMatrix(g.Row(), kContactNumber).trimmed() == u"1") {
        forms::MsgBox(QStringLiteral("Corp. Nominee contact can not be deleted."), forms::vbCritical, gstrAppTitle);
        return;
    }
    const int row = g.SelStartRow();
    if (row >= 1 && row < g.Rows()) g.setRow(row);
    const QString lastName = g.TextMatrix(g.Row(), kContactLastName).trimmed();
    if (g.Row() < 1 || lastName.isEmpty()) {
        forms::MsgBox(GetMessageText(kMsgChooseContact), forms::vbCritical, gstrAppTitle);
    } else {
        const int r = g.Row();
        QString description = g.TextMatrix(r, kContactPosition).left(15).trimmed() + u' ' +
                              g.TextMatrix(r, kContactFirstName).trimmed();
        const QString mi = g.TextMatrix(r, kContactMI).trimmed();
        if (!mi.isEmpty()) description += u' ' + mi;
        description += u' ' + lastName;
        if (forms::MsgBox(description + QChar(10) + GetMessageText(kMsgDeleteContact),
                          forms::vbYesNo | forms::vbQuestion, gstrAppTitle) != forms::vbYes) {
        } else if (!DeleteProducerContact()) {
            forms::MsgBox(GetMessageText(kMsgContactNotDeleted), forms::vbCritical, gstrAppTitle);
        } else {
            if (g.Rows() == 2) g.setRows(3);
            g.RemoveItem(r);
            cmdDelete->setEnabled(false);
            cmdModify->setEnabled(false);
            ClearProducerContactFields();
            if (g.Rows() > 1) g.SetSelection(1, 1, 1, 1);
        }
    }
    if (g.TextMatrix(g.Row(), kContactLastName).trimmed().isEmpty()) {
        cmdDelete->setEnabled(false);
        cmdModify->setEnabled(false);
    }
    g.setCol(col);
}

void frmProducerContact::cmdOK_Click() {
    if (gstrAppMode != u"XS" && gstrAppMode != u"QS") {
        for (QLineEdit* box : findChildren<QLineEdit*>()) {
            if (!box->isEnabled() || box->text().isEmpty()) continue;
            if (forms::MsgBox(GetMessageText(kMsgLeave), forms::vbYesNo | forms::vbQuestion) == forms::vbNo) return;
            break;
        }
    }
    forms::Unload(this, forms::vbFormCode);
}

bool frmProducerContact::SaveProducerContact(const QString& ownerType) {
    forms::Grid& g = *grdContact;
    const int r = g.Row();
    const QString code = txtCode->text().trimmed();
    if (code.isEmpty() || code == u"0" || g.TextMatrix(r, kContactLastName).trimmed().isEmpty()) return false;
    const QString id = txtContactID->text().trimmed();
    QString command = QStringLiteral("exec lad_update_tcontref ") + SqlText(ownerType) + kSep +
                      SqlText(gstrPolicyIssOffCd) + kSep + SqlText(gstrRefGroupCd) + kSep +
                      SqlNumber(id.isEmpty() ? QStringLiteral("0") : id) + kSep + SqlNumber(g.TextMatrix(r, kContactNumber));
    for (int c : {kContactLastName, kContactMI, kContactFirstName, kContactComments})
        command += kSep + SqlText(g.TextMatrix(r, c));
    command += kSep + SqlText(gstrSrcSysID) + kSep + SqlText(gstrEnsureUserID) + kSep +
               SqlNumber(g.TextMatrix(r, kContactSecondKey)) + kSep + SqlNumber(g.TextMatrix(r, kContactPhoneKey)) +
               QStringLiteral(", 0, ") + SqlText(g.TextMatrix(r, kContactPositionCd));
    // Home fax, work fax, home phone, work phone, ... in the grid's columns.
    for (int c : {12, 11, 6, 5, 10, 9, 8, 7, 14, 13}) command += kSep + SqlText(g.TextMatrix(r, c));
    // The producer starts its contact list with its first contact.
    command += kSep + SqlText(code);
    // The contact and its position are stored together or not at all; a list id taken in a unit
    // that rolled back is not kept.
    SaveTransaction unit;
    QVector<QStringList> rows;
    if (!unit.begun() || !RunSaveStep(command, &rows) || rows.isEmpty()) return false;
    const QStringList& keys = rows.first();
    const QString keptId = txtContactID->text();
    QStringList keptKeys;
    for (int c : {kContactNumber, kContactSecondKey, kContactPhoneKey}) keptKeys << g.TextMatrix(r, c);
    g.setTextMatrix(r, kContactNumber, keys.value(0).trimmed());
    g.setTextMatrix(r, kContactSecondKey, keys.value(1).trimmed());
    g.setTextMatrix(r, kContactPhoneKey, keys.value(2).trimmed());
    if (!keys.value(3).trimmed().isEmpty()) txtContactID->setText(keys.value(3).trimmed());
    if (SaveProducerContactPosition() && unit.commit()) return true;
    txtContactID->setText(keptId);
    g.setTextMatrix(r, kContactNumber, keptKeys[0]);
    g.setTextMatrix(r, kContactSecondKey, keptKeys[1]);
    g.setTextMatrix(r, kContactPhoneKey, keptKeys[2]);
    return false;
}

bool frmProducerContact::SaveProducerContactPosition() {
    forms::Grid& g = *grdContact;
    const int r = g.Row();
    return RunSaveStep(QStringLiteral("exec lad_TContref_LAD_pru ") + SqlText(gstrRefGroupCd) + kSep +
                       SqlNumber(txtContactID->text()) + kSep + SqlNumber(g.TextMatrix(r, kContactNumber)) +
                       QStringLiteral(", 1, 'CL-CONTACT-TITLE-CODE', '1', ") +
                       SqlText(g.TextMatrix(r, kContactPositionCd)) + QStringLiteral(", 'CL', ") + SqlText(gstrEnsureUserID));
}

QString frmProducerContact::GetProducerContactPosition() {
    forms::Grid& g = *grdContact;
    QVector<QStringList> pos;
    if (!ReadCommandRows(QStringLiteral("exec lad_TContref_LAD_prs ") + SqlText(gstrRefGroupCd) + kSep +
                             SqlNumber(txtContactID->text()) + kSep + SqlNumber(g.TextMatrix(g.Row(), kContactNumber)) +
                             QStringLiteral(", 1, 'CL-CONTACT-TITLE-CODE', '1'"),
                         &pos) ||
        pos.isEmpty())
        return QString();
    return pos.last().value(6).trimmed();
}

bool frmProducerContact::DeleteProducerContact() {
    forms::Grid& g = *grdContact;
    const int r = g.Row();
    const QString contactNo = g.TextMatrix(r, kContactNumber).trimmed();
    // A row never stored is only taken out of the grid.
    if (contactNo.isEmpty() || contactNo == u"0" || txtCode->text().trimmed().isEmpty()) return true;
    const QString id = SqlNumber(txtContactID->text());
    // One unit: the position (kept on the contact's row) and the numbers go before the contact
    // itself, each step must find its row, and a refused one leaves the contact whole.
    SaveTransaction unit;
    return unit.begun() &&
           RunSaveStep(QStringLiteral("exec lad_TContref_LAD_prd ") + SqlText(gstrRefGroupCd) + kSep + id + kSep +
                       SqlNumber(contactNo)) &&
           RunSaveStep(QStringLiteral("exec lad_delete_tcontref_Phones ") + SqlText(gstrRefGroupCd) + kSep +
                       SqlNumber(g.TextMatrix(r, kContactPhoneKey))) &&
           RunSaveStep(QStringLiteral("exec cl_cr_delete_tcontact 'P', ") + SqlText(gstrPolicyIssOffCd) + kSep +
                       SqlText(gstrRefGroupCd) + kSep + id + kSep + SqlNumber(contactNo)) &&
           unit.commit();
}

void frmProducerContact::StoreProducerContactRow() {
    forms::Grid& g = *grdContact;
    const int r = g.Row();
    g.setTextMatrix(r, kContactFirstName, txtFirstName->text().trimmed());
    g.setTextMatrix(r, kContactMI, txtMInitial->text().trimmed());
    g.setTextMatrix(r, kContactLastName, txtLastName->text().trimmed());
    const QString item = cmbPosition->currentIndex() < 0 ? QString() : cmbPosition->currentText();
    g.setTextMatrix(r, kContactPosition, item.left(kPositionWidth));
    g.setTextMatrix(r, kContactPositionCd, positionCode(item));
    g.setTextMatrix(r, kContactComments, txtComments->text().trimmed());
    QLineEdit* const numbers[] = {txtWorkPhone, txtHomePhone, txtWorkMobile, txtHomeMobile, txtWorkBeeper,
                                  txtHomeBeeper, txtWorkFax,   txtHomeFax,    txtWorkEMail,  txtHomeEMail};
    for (int i = 0; i < 10; ++i) g.setTextMatrix(r, kContactWorkPhone + i, numbers[i]->text().trimmed());
}

void frmProducerContact::ClearProducerContactFields() {
    for (QLineEdit* box : {txtFirstName, txtMInitial, txtLastName, txtComments, txtWorkPhone, txtHomePhone,
                           txtWorkMobile, txtHomeMobile, txtWorkBeeper, txtHomeBeeper, txtWorkFax, txtHomeFax,
                           txtWorkEMail, txtHomeEMail})
        box->clear();
    cmbPosition->setCurrentIndex(-1);
}

}  // namespace koru
