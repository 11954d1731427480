/*
 * Runs a modal dialog that yields one loaded loss-history request, or nothing. Display builds the
 * form, lets SetUp hand it its sources, shows it, and afterwards moves mobjResult out. Two radio
 * buttons switch between typing a number and searching; a search fills mobjRequestList and the
 * list widget in the same order, and a picked row is traced back by its position. OK and
 * double-click both go through loadChosen and then statusRefused, and the form hides only when
 * both succeed. On failure mobjResult is emptied and the form stays open.
 */
#include "links/frmDURLRequestSelection.h"

#include "common/text/keycollection.h"
#include "common/text/messages.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "platform/forms/runtime_error.h"

#include <QHeaderView>
#include <QPalette>
#include <QPointer>
#include <QTreeWidgetItem>

#include <limits>

namespace koru {

namespace {

// Message numbers. The two status texts are joined into one box by statusRefused; the others go to
// DisplayOK.
constexpr qint32 kMsgNotNumeric = 1892;
constexpr qint32 kMsgNotPositive = 1893;
constexpr qint32 kMsgLoadFailed = 1894;
constexpr qint32 kMsgSearchFailed = 1895;
constexpr qint32 kMsgStatusIs = 1901;
constexpr qint32 kMsgStatusTaken = 1902;
const QString kSource = QStringLiteral("DURL Request Selection");

// Twips of the list's columns.
constexpr int kColumnTwips[] = {800, 700, 1600, 900, 1080, 800};

}  // namespace

// Leaves the form in the locked state of Form_Load; SetUp must follow before the user can enter a
// request number.
frmDURLRequestSelection::frmDURLRequestSelection(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    forms::markLoaded(this);
    connect(optRequestNumber, &QRadioButton::clicked, this, [this] { optRequestNumber_Click(); });
    connect(optSelectionCriteria, &QRadioButton::clicked, this, [this] { optSelectionCriteria_Click(); });
    connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(lvRequestList, &QTreeWidget::itemClicked, this, [this] { lvRequestList_Click(); });
    // Moving through the list by keyboard counts as picking a row too. Clearing the list or its
    // current item reports a null item, which must not enable OK.
    connect(lvRequestList, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* now) {
        if (now) lvRequestList_Click();
    });
    connect(lvRequestList, &QTreeWidget::itemDoubleClicked, this, [this] { lvRequestList_DblClick(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    Form_Load();
}

// The grey is the dialog's own button colour, so a locked field blends into the form. Only the
// colour changes here; callers enable or disable the widget themselves.
void frmDURLRequestSelection::paint(QWidget* w, bool white) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, white ? QColor(Qt::white) : palette().color(QPalette::Button));
    w->setPalette(p);
}

void frmDURLRequestSelection::Form_Load() {
    cmdOK->setEnabled(false);
    CriteriaFrame->setEnabled(false);
    txtRequestNumber->setEnabled(false);
    optRequestNumber->setEnabled(false);
    optSelectionCriteria->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(txtRequestNumber), static_cast<QWidget*>(txtOfficeCode),
                       static_cast<QWidget*>(txtDnBNumber), static_cast<QWidget*>(txtClientName),
                       static_cast<QWidget*>(lvRequestList)})
        paint(w, false);
    cmdCancel->setEnabled(true);
}

std::optional<gateways::DURLRequest> frmDURLRequestSelection::Display(const clsMessageSource& objMessage,
                                                                      const clsLabelSource& objLabel,
                                                                      gateways::LossHistoryGateway* objDURLConnection,
                                                                      const KeyCollection& colOffices) {
    // The guarded pointer turns null if the form is deleted while it is shown, which the test
    // after ShowModal relies on.
    QPointer<frmDURLRequestSelection> s = new frmDURLRequestSelection;
    s->SetUp(objMessage, objLabel, objDURLConnection, colOffices);
    forms::ShowModal(s);
    if (!s) return std::nullopt;
    // Taken out before Unload, because the result must not depend on the form once that is
    // unloaded.
    std::optional<gateways::DURLRequest> result = std::move(s->mobjResult);
    s->mcolOffices = nullptr;
    s->mobjMessage = nullptr;
    s->mobjConnection = nullptr;
    s->mobjRequestList = {};
    forms::Unload(s);
    return result;
}

// Keeps only the addresses of the messages, offices and connection, so they must outlive the shown
// form; Display sets them back to null afterwards.
void frmDURLRequestSelection::SetUp(const clsMessageSource& objMessage, const clsLabelSource& objLabel,
                                    gateways::LossHistoryGateway* objDURLConnection, const KeyCollection& colOffices) {
    optRequestNumber->setEnabled(true);
    optSelectionCriteria->setEnabled(true);
    txtRequestNumber->setEnabled(true);
    paint(txtRequestNumber, true);
    cmdOK->setEnabled(true);
    AssignLabels(objLabel);
    // AssignLabels has just given the list its six columns, so the widths can be applied now. At
    // 15 twips to a pixel, 800 becomes 53 and 1600 becomes 106.
    for (int i = 0; i < 6; ++i) lvRequestList->setColumnWidth(i, kColumnTwips[i] / 15);
    mcolOffices = &colOffices;
    mobjMessage = &objMessage;
    mobjConnection = objDURLConnection;
    mobjRequestList = {};
    mobjResult.reset();
    txtRequestNumber->setFocus();
}

void frmDURLRequestSelection::AssignLabels(const clsLabelSource& objLabel) {
    setWindowTitle(objLabel.Fetch(3489));
    optSelectionCriteria->setText(objLabel.Fetch(3475));
    optRequestNumber->setText(objLabel.Fetch(3474));
    lblRequestNumber->setText(objLabel.Fetch(3476));
    lblClientName->setText(objLabel.Fetch(502));
    lblDnBNumber->setText(objLabel.Fetch(10787));
    lblOfficeCode->setText(objLabel.Fetch(3479));
    cmdCancel->setText(objLabel.Fetch(19));
    cmdClear->setText(objLabel.Fetch(2683));
    cmdOK->setText(objLabel.Fetch(86));
    cmdSelect->setText(objLabel.Fetch(1030));
    QStringList headers;
    // The order of the captions must match the columns filled in cmdSelect_Click and the widths in
    // kColumnTwips.
    for (qint32 n : {3484, 3485, 502, 10697, 3486, 3487}) headers << objLabel.Fetch(n);
    lvRequestList->setColumnCount(6);
    lvRequestList->setHeaderLabels(headers);
}

// Drops the criteria and the hits, so nothing from an earlier search remains. OK is enabled at
// once because the typed number is checked only when OK is pressed.
void frmDURLRequestSelection::optRequestNumber_Click() {
    CriteriaFrame->setEnabled(false);
    for (QLineEdit* e : {txtOfficeCode, txtDnBNumber, txtClientName}) {
        e->clear();
        paint(e, false);
    }
    lvRequestList->clear();
    paint(lvRequestList, false);
    mobjRequestList.Clear();
    txtRequestNumber->setEnabled(true);
    paint(txtRequestNumber, true);
    cmdOK->setEnabled(true);
}

void frmDURLRequestSelection::optSelectionCriteria_Click() {
    // In this mode OK waits until a row is picked.
    cmdOK->setEnabled(false);
    txtRequestNumber->clear();
    txtRequestNumber->setEnabled(false);
    paint(txtRequestNumber, false);
    for (QWidget* w : {static_cast<QWidget*>(txtOfficeCode), static_cast<QWidget*>(txtDnBNumber),
                       static_cast<QWidget*>(txtClientName), static_cast<QWidget*>(lvRequestList)})
        paint(w, true);
    CriteriaFrame->setEnabled(true);
    // The frame has to be enabled first, since a field inside a disabled frame cannot take the
    // focus.
    txtOfficeCode->setFocus();
}

void frmDURLRequestSelection::cmdSelect_Click() {
    forms::HourglassPointer hourglass;
    cmdOK->setEnabled(false);
    lvRequestList->clear();
    mobjRequestList.Clear();
    try {
        mobjRequestList.ClientName = txtClientName->text();
        mobjRequestList.OfficeCode = txtOfficeCode->text();
        const QString dnb = txtDnBNumber->text().trimmed();
        // Blank or non-numeric text leaves dnbNumber at 0, and the search runs with that.
        bool numeric = false;
        const double value = dnb.toDouble(&numeric);
        qint32 dnbNumber = 0;
        if (numeric) {
            // A number past 32 bits fails the conversion, as the search's error.
            if (value > std::numeric_limits<qint32>::max() || value < std::numeric_limits<qint32>::min())
                throw RuntimeError(6, QStringLiteral("Overflow"), kSource);
            dnbNumber = qint32(dnb.toLongLong());
        }
        mobjRequestList.DnBNumber = dnbNumber;
        mobjRequestList.Search(mobjConnection, dnbNumber);
    } catch (const RuntimeError& e) {
        mobjMessage->DisplayOK(kMsgSearchFailed, &e, kSource);
        // Drops partial hits, so the stored list is as empty as the widget.
        mobjRequestList.Clear();
        return;
    }
    lvRequestList->clear();
    for (const gateways::DURLRequestSummary& hit : mobjRequestList.items()) {
        auto* item = new QTreeWidgetItem(lvRequestList);
        item->setText(0, QString::number(hit.RequestNumber));
        item->setText(1, hit.SummaryText1);
        item->setText(2, hit.ClientName);
        item->setText(3, QString::number(hit.SummaryNumber));
        // Shows the office's text from the collection, or the bare code when the collection does
        // not hold it.
        const bool known = mcolOffices && mcolOffices->Contains(hit.OfficeCode);
        item->setText(4, known ? mcolOffices->Item(hit.OfficeCode).toString() : hit.OfficeCode);
        item->setText(5, hit.SummaryText2);
    }
    // No row may count as picked after a search, so the current item is dropped and OK is switched
    // off again, whatever filling the list did.
    lvRequestList->setCurrentItem(nullptr);
    cmdOK->setEnabled(false);
}

void frmDURLRequestSelection::lvRequestList_Click() { cmdOK->setEnabled(true); }

void frmDURLRequestSelection::cmdClear_Click() {
    cmdOK->setEnabled(false);
    for (QLineEdit* e : {txtOfficeCode, txtDnBNumber, txtClientName}) e->clear();
    lvRequestList->clear();
    mobjRequestList.Clear();
}

// Fills mobjResult from the typed number or the current row. With byNumber false, number is
// ignored.
bool frmDURLRequestSelection::loadChosen(bool byNumber, const QString& number) {
    qint32 requestNumber = 0;
    const gateways::DURLRequestSummary* hit = nullptr;
    // Load needs an object to fill; the catch empties it again, so a failed load cannot be handed
    // back.
    mobjResult.emplace();
    try {
        if (byNumber) {
            requestNumber = number.toInt();
        } else {
            const int row = lvRequestList->currentItem() ? lvRequestList->indexOfTopLevelItem(lvRequestList->currentItem())
                                                          : -1;
            // Items are counted from 1 and rows from 0, so the first row asks for Item(1). This
            // holds only while the widget keeps the order of mobjRequestList; sorting the rows
            // would load a different request.
            hit = &mobjRequestList.Item(row + 1);
            requestNumber = hit->RequestNumber;
        }
        mobjResult->Load(requestNumber, mobjConnection, hit);
    } catch (const RuntimeError& e) {
        mobjMessage->DisplayOK(kMsgLoadFailed, &e, kSource);
        mobjResult.reset();
        return false;
    }
    return true;
}

// Needs a loaded mobjResult, so it may be called only after loadChosen returned true. Case and
// outer blanks do not matter: " accepted " passes.
bool frmDURLRequestSelection::statusRefused() {
    const QString status = mobjResult->Status.trimmed().toUpper();
    if (status == u"ACCEPTED" || status == u"CLEARED") return false;
    // Built before the reset below, because it quotes the status from mobjResult.
    const QString text = GetMessageText(kMsgStatusIs) + " \"" + mobjResult->Status + "\".\r" +
                         GetMessageText(kMsgStatusTaken) + " \"CLEARED\", \"ACCEPTED\".";
    mobjResult.reset();
    forms::MsgBox(text, forms::vbOKOnly, kSource);
    return true;
}

void frmDURLRequestSelection::cmdOK_Click() {
    forms::HourglassPointer hourglass;
    const bool byNumber = optRequestNumber->isChecked();
    QString number;
    if (byNumber) {
        number = txtRequestNumber->text().trimmed();
        bool numeric = false;
        const double value = number.toDouble(&numeric);
        // Text such as "abc" gets the first message; "0", "12.5" and "3000000000" get the second.
        // The upper limit is tested before the cast to qint64, which keeps that cast in range.
        const qint32 message = !numeric ? kMsgNotNumeric
                               : (value <= 0 || value > std::numeric_limits<qint32>::max() || value != qint64(value))
                                   ? kMsgNotPositive
                                   : 0;
        if (message) {
            mobjMessage->DisplayOK(message, nullptr, kSource);
            txtRequestNumber->setFocus();
            return;
        }
    }
    if (!loadChosen(byNumber, number)) return;
    if (statusRefused()) return;
    // Hiding keeps the form and its mobjResult alive for Display to collect.
    hide();
}

void frmDURLRequestSelection::lvRequestList_DblClick() {
    {
        // The inner block ends the hourglass before a status message can open; in cmdOK_Click it
        // lasts until the method returns.
        forms::HourglassPointer hourglass;
        if (!loadChosen(false, QString())) return;
    }
    // The double-click takes the request as OK does: a status other than accepted or cleared is refused.
    if (statusRefused()) return;
    hide();
}

void frmDURLRequestSelection::cmdCancel_Click() {
    // An empty result is what Display passes on as a cancelled selection.
    mobjResult.reset();
    hide();
}

}  // namespace koru
