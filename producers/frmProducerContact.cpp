#include "producers/frmProducerContact.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"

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

QString detailText(const char* name) {
    QLineEdit* box = detailBox(name);
    return box ? box->text().trimmed() : QString();
}

}  // namespace

frmProducerContact::frmProducerContact(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    connect(cmdOK, &QPushButton::clicked, this, [this] { forms::Unload(this, forms::vbFormCode); });
    connect(grdContact, &forms::Grid::Click, this, [this] { grdContact_Click(); });
    // Up and Down move the cursor: the row shown follows it.
    connect(grdContact, &forms::Grid::RowColChange, this, [this] { grdContact_Click(); });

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
            g.setTextMatrix(0, c, TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn,
                                                 QString::fromLatin1(shown[c].header), -1));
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
        QVector<QStringList> pos;
        QString positionCd;
        if (ReadCommandRows(QStringLiteral("exec lad_TContref_LAD_prs ") + SQL_FormatValue(gstrRefGroupCd, 1) +
                                QStringLiteral(", ") + SQL_FormatValue(txtContactID->text(), 2) +
                                QStringLiteral(", ") + SQL_FormatValue(g.TextMatrix(n, kContactNumber), 2) +
                                QStringLiteral(", 1, 'CL-CONTACT-TITLE-CODE', '1'"),
                            &pos) &&
            !pos.isEmpty())
            positionCd = pos.last().value(6).trimmed();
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

}  // namespace koru
