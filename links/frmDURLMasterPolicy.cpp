/*
 * Shows a policy's requests and product structure and lets the user add countries, add requests
 * and, for a renewal, renew prior requests. Both public entries go through display, which builds
 * the form, fills its trees, runs it modally and returns the requests collected in
 * mcolNewRequests. The tree's node keys carry the state: handlers read country codes and request
 * numbers back out of them, so the prefixes used when filling and when reading must agree.
 * mkcolCountriesLeft holds the countries that can still be added.
 */
#include "links/frmDURLMasterPolicy.h"

#include "common/text/messages.h"
#include "links/frmAddCountries.h"
#include "links/frmInsertRequest.h"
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

// Roots and prefixes of the history tree's keys. For country code US the current node is "CUS" and
// the prior one "PriorCUS", so one country can stand under both periods. Request 12 has the key
// "R12". The handlers cut these prefixes off by their length.
const QString kPrior = QStringLiteral("Prior");
const QString kCurrent = QStringLiteral("Current");
const QString kCountry = QStringLiteral("C");
const QString kRequest = QStringLiteral("R");

// A twip is 1/1440 inch, which makes 15 to a pixel at 96 dots per inch.
constexpr int kTwipsPerPixel = 15;

QString codeText(const QString& name, const QString& code) { return name + " (" + code + ")"; }

void errorBox(const RuntimeError& e, const QString& title) {
    forms::MsgBox("Error Number: " + QString::number(e.number()) + "\rDescription: " + e.description(),
                  forms::vbOKOnly, title + " (" + e.source() + ")");
}

// Only the width takes effect here, as a minimum: 1335 twips become 89 pixels. The left position
// is merely stored as a property, still in twips.
void place(QPushButton* button, int leftTwips, int widthTwips) {
    button->setMinimumWidth(widthTwips / kTwipsPerPixel);
    button->setProperty("leftTwips", leftTwips);
}

}  // namespace

frmDURLMasterPolicy::frmDURLMasterPolicy(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    forms::markLoaded(this);
    connect(tvRequestHistory, &forms::TreeView::NodeClick, this,
            [this](QTreeWidgetItem* node) { tvRequestHistory_NodeClick(node); });
    connect(cmdAddCountry, &QPushButton::clicked, this, [this] { cmdAddCountry_Click(); });
    connect(cmdAddRequest, &QPushButton::clicked, this, [this] { cmdAddRequest_Click(); });
    connect(cmdRenewRequest, &QPushButton::clicked, this, [this] { cmdRenewRequest_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    Form_Load();
}

void frmDURLMasterPolicy::Form_Load() {
    // In mode 0 the node and add or renew handlers do nothing; display sets 1 for new business or
    // 2 for a renewal.
    mlDisplayMode = 0;
    for (QLineEdit* box : {txtPolicyNumber, txtCertificateNumber, txtClientName, txtProducerName}) {
        QPalette p = box->palette();
        // Gives the read-only boxes the button colour, so that they do not look editable.
        p.setColor(QPalette::Base, palette().color(QPalette::Button));
        box->setPalette(p);
        box->setReadOnly(true);
    }
    tvRequestHistory->setEnabled(false);
    tvProductStructure->setEnabled(false);
    cmdAddRequest->setEnabled(false);
    cmdAddCountry->setEnabled(false);
    cmdRenewRequest->setEnabled(false);
    cmdExit->setEnabled(true);
}

links::HistoricRequests frmDURLMasterPolicy::DisplayNewBusiness(
    const clsMessageSource* objMessage, const clsLabelSource* objLabel, gateways::LossHistoryGateway* objDURLConnection,
    const gateways::DURLRequest& objDURLRequest, const KeyCollection& kcolCountries, const KeyCollection& kcolOffices,
    const KeyCollection& kcolPaymentMethods, const links::clsDURLInformation& objOtherInfo) {
    return display(false, objMessage, objLabel, objDURLConnection, objDURLRequest, kcolCountries, kcolOffices,
                   kcolPaymentMethods, objOtherInfo, nullptr);
}

links::HistoricRequests frmDURLMasterPolicy::DisplayRenewal(
    const clsMessageSource* objMessage, const clsLabelSource* objLabel, gateways::LossHistoryGateway* objDURLConnection,
    const gateways::DURLRequest& objDURLRequest, const KeyCollection& kcolCountries, const KeyCollection& kcolOffices,
    const KeyCollection& kcolPaymentMethods, const links::clsDURLInformation& objOtherInfo,
    const links::clsDURLInformation& objPriorInfo) {
    return display(true, objMessage, objLabel, objDURLConnection, objDURLRequest, kcolCountries, kcolOffices,
                   kcolPaymentMethods, objOtherInfo, &objPriorInfo);
}

// Does the work of both entries; objPriorInfo may be null only when renewal is false, since the
// renewal branch dereferences it. Filling the form happens inside the try, and the modal run and
// the collecting of the result come after it.
links::HistoricRequests frmDURLMasterPolicy::display(bool renewal, const clsMessageSource* objMessage,
                                                     const clsLabelSource* objLabel,
                                                     gateways::LossHistoryGateway* objDURLConnection,
                                                     const gateways::DURLRequest& objDURLRequest,
                                                     const KeyCollection& kcolCountries,
                                                     const KeyCollection& kcolOffices,
                                                     const KeyCollection& kcolPaymentMethods,
                                                     const links::clsDURLInformation& objOtherInfo,
                                                     const links::clsDURLInformation* objPriorInfo) {
    QPointer<frmDURLMasterPolicy> s;
    try {
        forms::HourglassPointer busy;
        s = new frmDURLMasterPolicy;
        // Must follow the construction, because Form_Load resets the mode to 0.
        s->mlDisplayMode = renewal ? 2 : 1;
        s->mcolNewRequests.clear();
        s->mobjMessage = objMessage;
        s->mobjLabel = objLabel;
        s->mobjDURLConnection = objDURLConnection;
        // These pointers are borrowed from the caller, whose objects have to live until the modal
        // run ends. They are cleared before the form is unloaded.
        s->mobjDURLRequest = &objDURLRequest;
        s->mkcolOffices = &kcolOffices;
        s->mkcolPaymentMethods = &kcolPaymentMethods;
        s->mobjMajorLine = &objOtherInfo.MajorLine();
        s->mobjPriorInfo = objPriorInfo;
        // Works on a copy, because the form removes each country it places under the current
        // period and the caller's collection must stay whole.
        for (int i = 1; i <= kcolCountries.Count(); ++i) s->mkcolCountriesLeft.Add(kcolCountries.Item(i), kcolCountries.Key(i));
        if (renewal) {
            s->tvRequestHistory->AddRoot(kPrior, objPriorInfo->EffectiveDate + " - " + objPriorInfo->ExpirationDate);
            // The prior period has to be filled first. It looks up country names in
            // mkcolCountriesLeft, and fillRequests removes the countries it places from there.
            s->fillPriorRequests(*objPriorInfo);
            s->tvRequestHistory->AddRoot(kCurrent, objOtherInfo.EffectiveDate + " - " + objOtherInfo.ExpirationDate);
            s->fillRequests(objOtherInfo, kCurrent);
        } else {
            // With an empty root the countries stand at the top level, which is why the node
            // handler expects them at level 1 in this mode and at level 2 in a renewal.
            s->fillRequests(objOtherInfo, QString());
        }
        s->fillProductStructure();
        s->txtPolicyNumber->setText(objDURLRequest.PolicyNumber);
        s->txtCertificateNumber->setText(objOtherInfo.CertificateNumber);
        s->txtClientName->setText(objDURLRequest.ClientName);
        s->txtProducerName->setText(objOtherInfo.ProducerName);
        if (objLabel) s->AssignLabels(*objLabel);
        s->cmdAddRequest->setEnabled(false);
        s->cmdAddCountry->setEnabled(true);
        s->tvRequestHistory->setEnabled(true);
        s->tvProductStructure->setEnabled(true);
        if (renewal) {
            s->cmdRenewRequest->setEnabled(false);
            s->cmdRenewRequest->setVisible(true);
            // With Renew visible the two add buttons are narrower, 1335 twips (89 pixels) instead
            // of 1815 (121 pixels).
            place(s->cmdAddRequest, 1740, 1335);
            place(s->cmdAddCountry, 3240, 1335);
        } else {
            s->cmdRenewRequest->setVisible(false);
            place(s->cmdAddRequest, 480, 1815);
            place(s->cmdAddCountry, 2520, 1815);
        }
    } catch (const RuntimeError& e) {
        errorBox(e, renewal ? QStringLiteral("frmDURLMasterPolicy.DisplayRenewal")
                            : QStringLiteral("frmDURLMasterPolicy.DisplayNewBusiness"));
        // A form that failed while being filled is never shown; the caller gets an empty list, the
        // same as when the user created nothing.
        if (s) forms::Unload(s);
        return {};
    }
    forms::ShowModal(s);
    // If the form was destroyed while open, its new requests are gone with it.
    if (!s) return {};
    links::HistoricRequests result;
    {
        forms::HourglassPointer busy;
        // The requests have to be taken out before Unload ends the form.
        result = std::move(s->mcolNewRequests);
        s->mobjMessage = nullptr;
        s->mobjLabel = nullptr;
        s->mobjDURLConnection = nullptr;
        s->mobjDURLRequest = nullptr;
        s->mkcolOffices = s->mkcolPaymentMethods = nullptr;
        s->mobjMajorLine = nullptr;
        s->mobjPriorInfo = nullptr;
        s->mkcolCountriesLeft = KeyCollection();
    }
    forms::Unload(s);
    return result;
}

// Finding a country in mkcolCountriesLeft means it has no current node yet. With two requests for
// US, the first adds "CUS" and removes US from the collection; the second finds no US there and
// goes under the existing node. The removal also keeps Add Country from offering the country
// again.
void frmDURLMasterPolicy::fillRequests(const links::clsDURLInformation& info, const QString& root) {
    for (int i = 1; i <= info.HistoricRequestCount(); ++i) {
        const links::HistoricRequestRef request = info.HistoricRequest(i);
        const QString key = kCountry + request->CountryCode;
        if (mkcolCountriesLeft.Contains(request->CountryCode)) {
            tvRequestHistory->Add(root, key, mkcolCountriesLeft.Item(request->CountryCode).toString());
            mkcolCountriesLeft.Remove(request->CountryCode);
        }
        addRequestNodes(key, *request);
    }
}

// Tests the tree for the country node instead of using up mkcolCountriesLeft, so a country known
// only from the prior period can still be added to the current one.
void frmDURLMasterPolicy::fillPriorRequests(const links::clsDURLInformation& prior) {
    for (int i = 1; i <= prior.HistoricRequestCount(); ++i) {
        const links::HistoricRequestRef request = prior.HistoricRequest(i);
        const QString key = kPrior + kCountry + request->CountryCode;
        if (!tvRequestHistory->Contains(key))
            tvRequestHistory->Add(kPrior, key, mkcolCountriesLeft.Item(request->CountryCode).toString());
        addRequestNodes(key, *request);
    }
}

// Hangs a request under a country node that must already exist: number, major line, minor line,
// then class perils. Each lower key is made from its parent's key and its own code, so that the
// same product codes can appear under several requests. Filling the form and adding or renewing a
// request all use this one layout.
void frmDURLMasterPolicy::addRequestNodes(const QString& countryKey, const links::clsHistoricRequest& request) {
    const QString number = QString::number(request.RequestNumber);
    const QString requestKey = kRequest + number;
    tvRequestHistory->Add(countryKey, requestKey, number);
    const QString majorKey = childKey(requestKey, request.MajorLineCode);
    tvRequestHistory->Add(requestKey, majorKey, codeText(request.MajorLine, request.MajorLineCode));
    const QString minorKey = childKey(majorKey, request.MinorLineCode);
    tvRequestHistory->Add(majorKey, minorKey, codeText(request.MinorLine, request.MinorLineCode));
    for (int p = 1; p <= request.ClassPerilCount(); ++p)
        tvRequestHistory->Add(minorKey, childKey(minorKey, request.ClassPerilCode(p)),
                              codeText(request.ClassPeril(p), request.ClassPerilCode(p)));
}

// Needs mobjMajorLine to be set. The tree is for display only; no handler in this form reads its
// keys.
void frmDURLMasterPolicy::fillProductStructure() {
    const gateways::DURLMajorLine& major = *mobjMajorLine;
    const QString majorKey = QStringLiteral("M") + major.Code;
    tvProductStructure->AddRoot(majorKey, codeText(major.Name, major.Code));
    for (const gateways::DURLMinorLine& minor : major.MinorLines) {
        const QString minorKey = childKey(majorKey, minor.Code);
        tvProductStructure->Add(majorKey, minorKey, codeText(minor.Name, minor.Code));
        for (const gateways::DURLClassPeril& peril : minor.ClassPerils)
            tvProductStructure->Add(minorKey, childKey(minorKey, peril.Code), codeText(peril.Name, peril.Code));
    }
}

void frmDURLMasterPolicy::AssignLabels(const clsLabelSource& objLabel) {
    setWindowTitle(objLabel.Fetch(3496));
    fraPolicyInformation->setTitle(objLabel.Fetch(3493));
    fraRequestHistory->setTitle(objLabel.Fetch(3494));
    fraProductStructure->setTitle(objLabel.Fetch(3495));
    lblPolicyNumber->setText(objLabel.Fetch(365));
    lblCertificateNumber->setText(objLabel.Fetch(3497));
    lblClientName->setText(objLabel.Fetch(502));
    lblProducerName->setText(objLabel.Fetch(71));
    cmdAddCountry->setText(objLabel.Fetch(3492));
    cmdAddRequest->setText(objLabel.Fetch(3490));
    cmdExit->setText(objLabel.Fetch(69));
    cmdRenewRequest->setText(objLabel.Fetch(3491));
}

// Decides from the node's place which button makes sense. In new business that is a country at
// level 1. In a renewal level 1 is a period, level 2 a country and level 3 a request: clicking
// "CUS" under Current enables Add Request, and clicking "R12" under "PriorCUS" enables Renew. Any
// other node disables both.
void frmDURLMasterPolicy::tvRequestHistory_NodeClick(QTreeWidgetItem* node) {
    if (mlDisplayMode == 0 || !node) return;
    const int level = forms::TreeView::Level(node);
    if (mlDisplayMode == 1) {
        cmdAddRequest->setEnabled(level == 1);
        return;
    }
    const QString parent = forms::TreeView::KeyOf(node->parent());
    // A root node has no parent, so the grandparent is looked up only when there is one.
    const QString grandparent = node->parent() ? forms::TreeView::KeyOf(node->parent()->parent()) : QString();
    cmdAddRequest->setEnabled(level == 2 && parent == kCurrent);
    cmdRenewRequest->setEnabled(level == 3 && grandparent == kPrior);
}

// Copies the policy's request field by field into a new one for a single country, leaving the
// original unchanged for the next request. A field of DURLRequest that is not named here keeps its
// default, so a newly added field that should reach the insert screen needs a line here too.
gateways::DURLRequest frmDURLMasterPolicy::prepareRequest(const QString& description) const {
    const gateways::DURLRequest& from = *mobjDURLRequest;
    gateways::DURLRequest r;
    r.DateFormat = from.DateFormat;
    r.ClientName = from.ClientName;
    r.ClientDetail2 = from.ClientDetail2;
    r.ClientDetail3 = from.ClientDetail3;
    r.DnBNumber = from.DnBNumber;
    r.EffectiveDay = from.EffectiveDay;
    r.ExpirationDay = from.ExpirationDay;
    r.RequestText2 = from.RequestText2;
    r.RiskText1 = from.RiskText1;
    r.RiskText2 = from.RiskText2;
    r.AddressText1 = from.AddressText1;
    r.AddressText2 = from.AddressText2;
    r.AddressText3 = from.AddressText3;
    r.AddressText6 = from.AddressText6;
    r.AddressText5 = from.AddressText5;
    r.MajorLineCode = from.MajorLineCode;
    r.RequestText3 = from.RequestText3;
    r.PolicyNumber = from.PolicyNumber;
    r.ClientDetail7 = from.ClientDetail7;
    r.RequestEffectiveDay = from.RequestEffectiveDay;
    r.RequestExpirationDay = from.RequestExpirationDay;
    r.ProducerCode = from.ProducerCode;
    r.RequestAmount3 = from.RequestAmount3;
    r.ClientDetail5 = from.ClientDetail5;
    r.ClientDetail8 = from.ClientDetail8;
    r.ClientDetail9 = from.ClientDetail9;
    r.RequestText4 = from.RequestText4;
    r.TransactionType = from.TransactionType;
    r.RequestFlag = from.RequestFlag;
    r.CountryText = description;
    gateways::DURLCountry country;
    // Only the name is known at this point, so the number is 0. The original's own Countries are
    // not copied; the new request starts with just this entry.
    country.Name = description;
    country.CountryNumber = 0;
    r.Countries.push_back(country);
    return r;
}

void frmDURLMasterPolicy::cmdAddCountry_Click() {
    if (mlDisplayMode == 0) return;
    // Picks are removed from mkcolCountriesLeft itself, as it goes in by reference. The prefix
    // gives picked countries the same keys as fillRequests does, so requests can be added under
    // them in the same way.
    frmAddCountries::Display(mobjLabel, mkcolCountriesLeft, *tvRequestHistory, kCountry,
                             mlDisplayMode == 2 ? std::optional<QString>(kCurrent) : std::nullopt);
}

// Relies on the node handler having enabled the button only for a country node: the node's text is
// taken as the country name and its key, less the prefix, as the code. "CUS" gives US.
void frmDURLMasterPolicy::cmdAddRequest_Click() {
    QTreeWidgetItem* node = tvRequestHistory->currentItem();
    if (!node || mlDisplayMode == 0) return;
    try {
        const QString description = node->text(0);
        const QString code = forms::TreeView::KeyOf(node).mid(kCountry.size());
        gateways::DURLRequest request = prepareRequest(description);
        const links::HistoricRequestRef made = frmInsertRequest::InsertNewRequest(
            mobjMessage, mobjLabel, mobjDURLConnection, &request, mobjMajorLine, *mkcolOffices, *mkcolPaymentMethods);
        // No request was made, so neither the tree nor the result list changes.
        if (!made) return;
        // The request handed to the insert screen carries only the country's name, so the code is
        // filled in here from the node key.
        made->CountryCode = code;
        addRequestNodes(forms::TreeView::KeyOf(node), *made);
        // Appending keeps the order of creation, which is the order display returns.
        mcolNewRequests.push_back(made);
    } catch (const RuntimeError& e) {
        errorBox(e, QStringLiteral("frmDURLMasterPolicy.cmdAddRequest:Click"));
    }
}

// Takes the current node as a prior request and its parent as the country. The renewed request
// goes under the current period, while the prior one keeps its place in the tree.
void frmDURLMasterPolicy::cmdRenewRequest_Click() {
    QTreeWidgetItem* node = tvRequestHistory->currentItem();
    if (!node || mlDisplayMode != 2 || !node->parent()) return;
    try {
        const QString description = node->parent()->text(0);
        // "PriorCUS" less its first six characters gives US.
        const QString code = forms::TreeView::KeyOf(node->parent()).mid(kPrior.size() + kCountry.size());
        // "R12" gives 12; a key without a number gives 0.
        const qint32 number = forms::TreeView::KeyOf(node).mid(kRequest.size()).toInt();
        links::HistoricRequestRef old;
        for (int i = 1; mobjPriorInfo && i <= mobjPriorInfo->HistoricRequestCount() && !old; ++i)
            if (mobjPriorInfo->HistoricRequest(i)->RequestNumber == number) old = mobjPriorInfo->HistoricRequest(i);
        // A number that matches no prior request raises an error that the catch below shows, so
        // *old is never read through a null reference.
        if (!old) throw RuntimeError(91, QStringLiteral("Object variable not set"), QStringLiteral("cmdRenewRequest"));
        gateways::DURLRequest request = prepareRequest(description);
        const links::HistoricRequestRef made =
            frmInsertRequest::RenewExistingRequest(mobjMessage, mobjLabel, mobjDURLConnection, &request, mobjMajorLine,
                                                   *mkcolOffices, *mkcolPaymentMethods, *old);
        if (!made) return;
        made->CountryCode = code;
        const QString countryKey = kCountry + code;
        // The country may exist only under the prior period so far. It then gets its current node
        // here and leaves mkcolCountriesLeft, or Add Country would offer it a second time and
        // repeat the key.
        if (!tvRequestHistory->Contains(countryKey)) {
            tvRequestHistory->Add(kCurrent, countryKey, description);
            if (mkcolCountriesLeft.Contains(code)) mkcolCountriesLeft.Remove(code);
        }
        addRequestNodes(countryKey, *made);
        mcolNewRequests.push_back(made);
    } catch (const RuntimeError& e) {
        errorBox(e, QStringLiteral("frmDURLMasterPolicy.cmdRenewRequest:Click"));
    }
}

// Only hides the form; display then collects the new requests and unloads it.
void frmDURLMasterPolicy::cmdExit_Click() { hide(); }

}  // namespace koru
