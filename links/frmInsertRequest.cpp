/*
 * Runs one modal dialog in which a loss-history request is completed and sent. The static entry
 * points share one routine that checks the caller's objects, creates the dialog, fills its lists,
 * shows it and takes the result out before unloading it. The dialog borrows the caller's
 * collections and records by pointer, so they must stay alive until the modal show ends.
 * Submitting writes the choices into the caller's own request object, and a result exists only
 * once the submit call has returned without throwing; cancelling or a failed check gives null.
 */
#include "links/frmInsertRequest.h"

#include "common/text/keycollection.h"
#include "common/text/messages.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "platform/forms/runtime_error.h"

#include <QPalette>
#include <QPointer>

#include <exception>

namespace koru {

namespace {

// 1903 to 1906 tell the user which choice is lacking, 1907 to 1909 tell that the caller passed no
// connection, request or major line, and 1910 is the text put before the new request number.
constexpr qint32 kMsgNoOffice = 1903;
constexpr qint32 kMsgNoPaymentMethod = 1904;
constexpr qint32 kMsgNoMajorMinor = 1905;
constexpr qint32 kMsgNoPeril = 1906;
constexpr qint32 kMsgNoConnection = 1907;
constexpr qint32 kMsgNoRequest = 1908;
constexpr qint32 kFrmInsertRequestMsgNoMajorLine = 1909;
constexpr qint32 kMsgSubmitted = 1910;
const QString kFrmInsertRequestSource = QStringLiteral("Insert DURL Request");

QString codeEntry(const QString& name, const QString& code) { return name + " (" + code + ")"; }

// Collection positions start at 1 and combo rows at 0, so key i stands in row i - 1. A null chosen
// selects nothing here, yet Qt makes the first row added to an empty combo current by itself,
// which entry undoes afterwards.
void fillCodes(QComboBox* list, const KeyCollection& codes, const QString& chosen) {
    for (int i = 1; i <= codes.Count(); ++i) {
        list->addItem(codes.Key(i) + " - " + codes.Item(i).toString());
        if (!chosen.isNull() && codes.Key(i) == chosen) list->setCurrentIndex(i - 1);
    }
}

}  // namespace

frmInsertRequest::frmInsertRequest(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    forms::markLoaded(this);
    // Connected before any list is filled, because entry relies on a change of this combo to fill
    // the peril list.
    connect(cmbMajorMinor, &QComboBox::currentIndexChanged, this, [this] { cmbMajorMinor_Click(); });
    connect(cmdSubmitRequest, &QPushButton::clicked, this, [this] { cmdSubmitRequest_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    Form_Load();
}

void frmInsertRequest::setUsable(bool usable) {
    for (QWidget* w : std::initializer_list<QWidget*>{cmdSubmitRequest, cmbIssuingOffice, cmbMethodOfPayment,
                                                       cmbMajorMinor, lstCoverages}) {
        w->setEnabled(usable);
        QPalette p = w->palette();
        // Base is the background of the entry fields; while locked they take the dialog's button
        // colour instead of white.
        p.setColor(QPalette::Base, usable ? QColor(Qt::white) : palette().color(QPalette::Button));
        w->setPalette(p);
    }
    // Cancel stays enabled in both states, so the user can leave even a locked dialog.
    cmdCancel->setEnabled(true);
}

// The dialog starts locked; entry unlocks it as its last step before showing, when lists and
// pointers are set.
void frmInsertRequest::Form_Load() { setUsable(false); }

links::HistoricRequestRef frmInsertRequest::InsertNewRequest(
    const clsMessageSource* objMessage, const clsLabelSource* objLabel, gateways::LossHistoryGateway* objConnection,
    gateways::DURLRequest* objRequest, const gateways::DURLMajorLine* objMajorLine, const KeyCollection& kcolOffices,
    const KeyCollection& kcolPaymentMethods) {
    return entry("InsertNewRequest", objMessage, objLabel, objConnection, objRequest, objMajorLine, kcolOffices,
                 kcolPaymentMethods, nullptr);
}

links::HistoricRequestRef frmInsertRequest::RenewExistingRequest(
    const clsMessageSource* objMessage, const clsLabelSource* objLabel, gateways::LossHistoryGateway* objConnection,
    gateways::DURLRequest* objRequest, const gateways::DURLMajorLine* objMajorLine, const KeyCollection& kcolOffices,
    const KeyCollection& kcolPaymentMethods, const links::clsHistoricRequest& objOldRequest) {
    return entry("RenewExistingRequest", objMessage, objLabel, objConnection, objRequest, objMajorLine, kcolOffices,
                 kcolPaymentMethods, &objOldRequest);
}

links::HistoricRequestRef frmInsertRequest::entry(const char* operation, const clsMessageSource* objMessage,
                                                  const clsLabelSource* objLabel,
                                                  gateways::LossHistoryGateway* objConnection,
                                                  gateways::DURLRequest* objRequest,
                                                  const gateways::DURLMajorLine* objMajorLine,
                                                  const KeyCollection& kcolOffices,
                                                  const KeyCollection& kcolPaymentMethods,
                                                  const links::clsHistoricRequest* old) {
    // The operation goes into the title of the boxes shown for a bad call, for example "Insert
    // DURL Request::InsertNewRequest".
    const QString source = kFrmInsertRequestSource + "::" + QLatin1String(operation);
    // Without a message source no numbered message can be shown, so this one check uses a fixed
    // text and has to come first.
    if (!objMessage) {
        forms::MsgBox(QStringLiteral("The Message Source object passed into this screen is invalid."), forms::vbOKOnly,
                      source);
        return nullptr;
    }
    // Only the first lacking object is reported, in the order connection, request, major line.
    const qint32 missing = !objConnection ? kMsgNoConnection
                           : !objRequest  ? kMsgNoRequest
                           : !objMajorLine ? kFrmInsertRequestMsgNoMajorLine
                                           : 0;
    if (missing) {
        objMessage->DisplayOK(missing, nullptr, source);
        return nullptr;
    }
    // A QPointer turns null if the dialog is destroyed while it is shown, which the test after
    // ShowModal depends on.
    QPointer<frmInsertRequest> s;
    {
        forms::HourglassPointer busy;
        s = new frmInsertRequest;
        s->mkcolOffices = &kcolOffices;
        s->mkcolPaymentMethods = &kcolPaymentMethods;
        s->mobjMessage = objMessage;
        s->mobjConnection = objConnection;
        s->mobjRequest = objRequest;
        s->mobjMajorLine = objMajorLine;
        s->mobjResult = nullptr;
        s->miLastMajorMinorIndex = -1;
        {
            // Adding the first row makes it current, which would run the handler during the fill.
            // With signals held back and the index put to -1 at the end, a later choice of row 0
            // is a real change and does reach the handler.
            const QSignalBlocker quiet(s->cmbMajorMinor);
            for (int k = 1; k <= objMajorLine->Count(); ++k) {
                const gateways::DURLMinorLine& minor = objMajorLine->Item(k);
                s->cmbMajorMinor->addItem(codeEntry(objMajorLine->Name, objMajorLine->Code) + " / " +
                                          codeEntry(minor.Name, minor.Code));
            }
            s->cmbMajorMinor->setCurrentIndex(-1);
        }
        if (!old) {
            // With a single minor line there is nothing to choose; setting the index runs
            // cmbMajorMinor_Click, which lists the perils.
            if (s->cmbMajorMinor->count() == 1) s->cmbMajorMinor->setCurrentIndex(0);
        } else {
            for (int k = 1; k <= objMajorLine->Count(); ++k) {
                if (objMajorLine->Item(k).Code != old->MinorLineCode) continue;
                // The handler runs inside this call and fills lstCoverages, so the rows selected
                // below exist by then. If the prior minor line is no longer among those offered,
                // the loop ends with no line and no perils chosen.
                s->cmbMajorMinor->setCurrentIndex(k - 1);
                const gateways::DURLMinorLine& minor = objMajorLine->Item(k);
                for (int p = 1; p <= old->ClassPerilCount(); ++p)
                    for (int i = 1; i <= minor.Count(); ++i)
                        if (minor.Item(i).Code == old->ClassPerilCode(p)) {
                            // Peril i of the minor line stands in row i - 1. A prior peril that
                            // the line no longer has is passed over.
                            s->lstCoverages->item(i - 1)->setSelected(true);
                            break;
                        }
                break;
            }
        }
        const QSignalBlocker quietOffices(s->cmbIssuingOffice), quietPayments(s->cmbMethodOfPayment);
        fillCodes(s->cmbIssuingOffice, kcolOffices, old ? old->OfficeCode : QString());
        fillCodes(s->cmbMethodOfPayment, kcolPaymentMethods, old ? old->PaymentMethodCode : QString());
        if (!old) {
            // Takes back the first row that Qt made current, so that a new request makes the user
            // choose and the check on submit can find an omission.
            s->cmbIssuingOffice->setCurrentIndex(-1);
            s->cmbMethodOfPayment->setCurrentIndex(-1);
        } else {
            // An office or method the prior request had and the lists lack is not chosen.
            if (kcolOffices.positionOf(old->OfficeCode) == 0) s->cmbIssuingOffice->setCurrentIndex(-1);
            if (kcolPaymentMethods.positionOf(old->PaymentMethodCode) == 0) s->cmbMethodOfPayment->setCurrentIndex(-1);
        }
        if (objLabel) s->AssignLabels(*objLabel);
        // Must follow AssignLabels, which replaces the whole title; the country name is appended
        // to the translated one.
        s->setWindowTitle(s->windowTitle().trimmed() + " " +
                          (objRequest->Countries.empty() ? QString() : objRequest->Countries.front().Name));
        s->setUsable(true);
    }
    forms::ShowModal(s);
    if (!s) return nullptr;
    links::HistoricRequestRef result;
    {
        forms::HourglassPointer busy;
        // The result is moved out before Unload, since the dialog may not be used after it.
        result = std::move(s->mobjResult);
        // The borrowed pointers are dropped before unloading, so nothing that runs during the
        // unload can reach the caller's objects through them.
        s->mkcolOffices = s->mkcolPaymentMethods = nullptr;
        s->mobjMessage = nullptr;
        s->mobjConnection = nullptr;
        s->mobjRequest = nullptr;
        s->mobjMajorLine = nullptr;
    }
    forms::Unload(s);
    return result;
}

void frmInsertRequest::AssignLabels(const clsLabelSource& objLabel) {
    setWindowTitle(objLabel.Fetch(3498));
    fraRequestInformation->setTitle(objLabel.Fetch(3499));
    fraProductInformation->setTitle(objLabel.Fetch(2364));
    lblIssuingOffice->setText(objLabel.Fetch(520));
    lblMethodOfPayment->setText(objLabel.Fetch(3500));
    lblMajorMinor->setText(objLabel.Fetch(2873));
    lblPerilsCoverages->setText(objLabel.Fetch(3501));
    cmdSubmitRequest->setText(objLabel.Fetch(3502));
    cmdCancel->setText(objLabel.Fetch(19));
}

void frmInsertRequest::cmbMajorMinor_Click() {
    const int index = cmbMajorMinor->currentIndex();
    // Choosing the same row again must not rebuild the list, because that would lose the perils
    // already selected.
    if (index == miLastMajorMinorIndex) return;
    miLastMajorMinorIndex = index;
    lstCoverages->clear();
    if (index < 0 || !mobjMajorLine) return;
    const gateways::DURLMinorLine& minor = mobjMajorLine->Item(index + 1);
    // Rows follow the order of the minor line's perils; submitting finds a peril by its row alone,
    // so this list must not be sorted or filtered.
    for (const gateways::DURLClassPeril& peril : minor.ClassPerils)
        lstCoverages->addItem(codeEntry(peril.Name, peril.Code));
    if (lstCoverages->count() == 1) lstCoverages->item(0)->setSelected(true);
}

void frmInsertRequest::cmdSubmitRequest_Click() {
    // Only the first omission is reported, and the dialog stays open with the choices made so far.
    const qint32 missing = !mobjRequest                             ? kMsgNoRequest
                           : cmbIssuingOffice->currentIndex() < 0   ? kMsgNoOffice
                           : cmbMethodOfPayment->currentIndex() < 0 ? kMsgNoPaymentMethod
                           : cmbMajorMinor->currentIndex() < 0      ? kMsgNoMajorMinor
                           : lstCoverages->selectedItems().isEmpty() ? kMsgNoPeril
                                                                     : 0;
    if (missing) {
        if (mobjMessage) mobjMessage->DisplayOK(missing, nullptr, kFrmInsertRequestSource);
        return;
    }
    forms::HourglassPointer busy;
    // A new record for each try, so perils gathered by a failed submit do not pile up in the
    // result.
    auto historic = std::make_shared<links::clsHistoricRequest>();
    gateways::DURLRequest& request = *mobjRequest;
    request.OfficeCode = mkcolOffices->Key(cmbIssuingOffice->currentIndex() + 1);
    request.PaymentMethodCode = mkcolPaymentMethods->Key(cmbMethodOfPayment->currentIndex() + 1);
    request.MajorLineCode = mobjMajorLine->Code;
    historic->PaymentMethodCode = request.PaymentMethodCode;
    historic->OfficeCode = request.OfficeCode;
    historic->MajorLineCode = mobjMajorLine->Code;
    historic->MajorLine = mobjMajorLine->Name;
    const gateways::DURLMinorLine& minor = mobjMajorLine->Item(cmbMajorMinor->currentIndex() + 1);
    historic->MinorLineCode = minor.Code;
    historic->MinorLine = minor.Name;
    try {
        gateways::DURLCountry& country = request.Countries.at(0);
        // Built afresh on every submit, so that a retry after a refusal sends each peril once.
        country.Coverages.clear();
        qint32 sequence = 0;
        for (int i = 0; i < lstCoverages->count(); ++i) {
            if (!lstCoverages->item(i)->isSelected()) continue;
            const gateways::DURLClassPeril& peril = minor.Item(i + 1);
            gateways::DURLCoverage coverage;
            coverage.MinorLineCode = minor.Code;
            coverage.ClassPerilCode = peril.Code;
            // Numbers run over the selected rows only: with rows 0 and 2 selected, perils 1 and 3
            // of the minor line get sequence numbers 1 and 2.
            coverage.SequenceNo = ++sequence;
            country.AddCoverage(coverage);
            historic->AddClassPeril(peril.Name, peril.Code);
        }
        // For these two major lines the country's name and texts are sent along with the flag; for
        // others they are blanked. The major line is fixed for the life of the dialog, so a retry
        // takes the same branch.
        if (mobjMajorLine->Code == u"26" || mobjMajorLine->Code == u"06") {
            country.CountryFlag = 1;
        } else {
            country.Name.clear();
            country.CountryText1.clear();
            country.CountryText2.clear();
        }
        request.Submit(mobjConnection);
    } catch (const RuntimeError& e) {
        forms::MsgBox("Error Number: " + QString::number(e.number()) + u'\r' + e.description(), forms::vbOKOnly,
                      kFrmInsertRequestSource + " (" + e.source() + ")");
        return;
    } catch (const std::exception& e) {
        // A standard exception carries no number or source of its own, so the box shows a fixed 51
        // and empty brackets.
        forms::MsgBox("Error Number: 51\r" + QString::fromLocal8Bit(e.what()), forms::vbOKOnly, kFrmInsertRequestSource + " ()");
        return;
    }
    forms::MsgBox(GetMessageText(kMsgSubmitted) + QString::number(request.RequestNumber), forms::vbOKOnly, kFrmInsertRequestSource);
    // The number is read after Submit because it is the call that obtains it.
    historic->RequestNumber = request.RequestNumber;
    // Set only on this path: after an error the dialog stays open with a null result, and a cancel
    // then returns nothing.
    mobjResult = historic;
    hide();
}

void frmInsertRequest::cmdCancel_Click() { hide(); }

}  // namespace koru
