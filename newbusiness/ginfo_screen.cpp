/*
 * Turns calls on a general-information screen into runs of event-table entries. An entry's name
 * reaches runSteps, which fetches the entry and passes one GInfoArgs through its steps; runEvent
 * puts the error trap and the date settings around that, while runMethod lets errors through. The
 * public methods stay thin: they pack their arguments, run the entry of their own name and unpack
 * the result. bindControls has to fill the control pointers before code uses them.
 */
#include "newbusiness/ginfo_screen.h"

#include "common/globals.h"
#include "common/text/dates.h"
#include "newbusiness/ginfo_events.h"
#include "platform/forms/columncombo.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/edits.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace koru {

namespace {

// Searches by object name and type together, so a control with the right name but another class
// counts as missing too. The pointer is then null, and binding goes on with the next control.
template <typename T>
void bindOne(QWidget* form, T*& member, const QString& name, QStringList& missing) {
    member = form->findChild<T*>(name);
    // Compiled only for QAction members: a QMenu is a widget, so the search for an action does not
    // find it.
    if constexpr (std::is_same_v<T, QAction>) {
        // A menu is reached through its own action.
        if (!member)
            if (auto* menu = form->findChild<QMenu*>(name)) member = menu->menuAction();
    }
    if (!member) missing << name;
}

// The three steps of the entry; a copy, so that a step may replace the entry while it runs.
bool runSteps(GInfoScreen& s, const QString& name, GInfoArgs& a) {
    const GInfoEvent e = GInfoEvents(name);
    // An empty step becomes an empty forms::Step, because calling an empty std::function would
    // throw.
    const auto step = [&s, &a](const GInfoStep& f) -> forms::Step {
        if (!f) return {};
        return [&s, &a, f] { return f(s, a); };
    };
    return forms::RunSteps(step(e.before), step(e.core), step(e.after));
}

}  // namespace

#define KORU_GINFO_BIND_ONE(type, name) bindOne(form, name, QStringLiteral(#name), missing);
// The index becomes part of the object name: optAdmin with a count of 3 looks for optAdmin_0,
// optAdmin_1 and optAdmin_2, and each one not found is listed by itself.
#define KORU_GINFO_BIND_ARRAY(type, name, n) \
    for (int i = 0; i < n; ++i) bindOne(form, name[i], QStringLiteral(#name "_%1").arg(i), missing);

QStringList GInfoControls::bindControls(QWidget* form) {
    QStringList missing;
    KORU_GINFO_CONTROLS(KORU_GINFO_BIND_ONE, KORU_GINFO_BIND_ARRAY)
    return missing;
}

bool GInfoScreen::runEvent(const QString& name, GInfoArgs& args) {
    // Lives until the steps are done, so methods called from within an event run while it is in
    // force; runMethod sets up none of its own.
    const DateSettingsScope dateSettings;
    // The table lookup happens inside the trap as well, so an unknown name ends in the error box
    // here but reaches the caller through runMethod.
    return forms::RunEvent({}, [&] { return runSteps(*this, name, args); });
}

bool GInfoScreen::runEvent(const QString& name) {
    GInfoArgs args;
    return runEvent(name, args);
}

bool GInfoScreen::runMethod(const QString& name, GInfoArgs& args) { return runSteps(*this, name, args); }

bool GInfoScreen::runMethod(const QString& name) {
    GInfoArgs args;
    return runMethod(name, args);
}

namespace {

// The start value is what the caller gets when no step writes a result.
GInfoArgs withResult(QVariant start, QStringList texts = {}) {
    GInfoArgs a;
    a.result = std::move(start);
    a.texts = std::move(texts);
    return a;
}

}  // namespace

void GInfoScreen::Load_UnderWriterID(const QString& strFetchAllFg) {
    GInfoArgs a = withResult({}, {strFetchAllFg});
    runMethod(QStringLiteral("Load_UnderWriterID"), a);
}

void GInfoScreen::AdminIndicator() {
    runMethod(QStringLiteral("AdminIndicator"));
}

void GInfoScreen::ChangeListLang() {
    runMethod(QStringLiteral("ChangeListLang"));
}

qint16 GInfoScreen::Endorsement_Count() {
    GInfoArgs a = withResult(qint16(0));
    runMethod(QStringLiteral("Endorsement_Count"), a);
    return qint16(a.result.toInt());
}

void GInfoScreen::Fin_Clmade() {
    runMethod(QStringLiteral("Fin_Clmade"));
}

QString GInfoScreen::GetDateRuleCode() {
    GInfoArgs a = withResult(QString());
    runMethod(QStringLiteral("GetDateRuleCode"), a);
    return a.result.toString();
}

// Arguments carry no names in the table's steps: texts[0] is the producer code, texts[1] the
// product code.
void GInfoScreen::InitProductList(const QString& strProducerCode, const QString& strProductCode) {
    GInfoArgs a = withResult({}, {strProducerCode, strProductCode});
    runMethod(QStringLiteral("InitProductList"), a);
}

void GInfoScreen::ReloadProdList() {
    runMethod(QStringLiteral("ReloadProdList"));
}

void GInfoScreen::ProcessProdList() {
    runMethod(QStringLiteral("ProcessProdList"));
}

bool GInfoScreen::IsProductListEnabledForNewBusiness() {
    GInfoArgs a = withResult(false);
    runMethod(QStringLiteral("IsProductListEnabledForNewBusiness"), a);
    return a.result.toBool();
}

void GInfoScreen::ProcessInceptionDate() {
    runMethod(QStringLiteral("ProcessInceptionDate"));
}

void GInfoScreen::ProcessEndorEffectDate() {
    runMethod(QStringLiteral("ProcessEndorEffectDate"));
}

void GInfoScreen::GetBookName(const QString& EffectiveDate) {
    GInfoArgs a = withResult({}, {EffectiveDate});
    runMethod(QStringLiteral("GetBookName"), a);
}

void GInfoScreen::SetBookEffectiveName(const QString& EffectiveDate) {
    GInfoArgs a = withResult({}, {EffectiveDate});
    runMethod(QStringLiteral("SetBookEffectiveName"), a);
}

void GInfoScreen::load_client_data() {
    runMethod(QStringLiteral("load_client_data"));
}

void GInfoScreen::load_commis() {
    runMethod(QStringLiteral("load_commis"));
}

bool GInfoScreen::InsertPolicyDetails() {
    GInfoArgs a = withResult(false);
    runMethod(QStringLiteral("InsertPolicyDetails"), a);
    return a.result.toBool();
}

bool GInfoScreen::WipExists() {
    GInfoArgs a = withResult(false);
    runMethod(QStringLiteral("WipExists"), a);
    return a.result.toBool();
}

void GInfoScreen::MasterPolicyM2W() {
    runMethod(QStringLiteral("MasterPolicyM2W"));
}

bool GInfoScreen::SubMLGINFOXQ5Conv() {
    // The hooks and the core hand back a variant read as a Boolean.
    GInfoArgs a = withResult(false);
    // Answers with the outcome of the steps themselves; unlike in the other Boolean methods,
    // a.result is not read.
    return runMethod(QStringLiteral("SubMLGINFOXQ5Conv"), a);
}

// Input counts as valid only once a step writes True into the result; steps that merely return
// True leave it False.
bool GInfoScreen::ValidateInput() {
    GInfoArgs a = withResult(false);
    runMethod(QStringLiteral("ValidateInput"), a);
    return a.result.toBool();
}

QString GInfoScreen::PrepareGenScreenBuf(qint16 duplicate_check) {
    GInfoArgs a = withResult(QString());
    a.numbers = {duplicate_check};
    runMethod(QStringLiteral("PrepareGenScreenBuf"), a);
    return a.result.toString();
}

void GInfoScreen::ShowRatingScreen() {
    runMethod(QStringLiteral("ShowRatingScreen"));
}

bool GInfoScreen::GetCharge() {
    // Catches its own errors, as the screen's events do.
    GInfoArgs a = withResult(false);
    // After a trapped error the caller still gets an answer: False, unless a step had already
    // written True.
    runEvent(QStringLiteral("GetCharge"), a);
    return a.result.toBool();
}

bool GInfoScreen::PolicyRow() {
    GInfoArgs a = withResult(false);
    runMethod(QStringLiteral("PolicyRow"), a);
    return a.result.toBool();
}

bool GInfoScreen::Chkuwriproducts(const QString& prod) {
    GInfoArgs a = withResult(false, {prod});
    runMethod(QStringLiteral("Chkuwriproducts"), a);
    return a.result.toBool();
}

// The combo travels in list; numbers[0] is concat_length and numbers[1] is max_length.
qint16 GInfoScreen::locate_rec_in_product_list(QWidget* comb, const QString& match_code, qint16 concat_length,
                                               qint16 max_length) {
    GInfoArgs a = withResult(qint16(0), {match_code});
    a.list = comb;
    a.numbers = {concat_length, max_length};
    runMethod(QStringLiteral("locate_rec_in_product_list"), a);
    return qint16(a.result.toInt());
}

void GInfoScreen::ProcessInstallDate() {
    // The screen's own instalment flag, as the load left it.
    qint16 flag = widget()->property("koruInstallmentFlag").toBool() ? -1 : 0;
    ProcessInstallDate(flag);
    // Any number but 0 is stored as True: a step's 1 is kept as True and comes in as -1 next time.
    widget()->setProperty("koruInstallmentFlag", flag != 0);
}

void GInfoScreen::ProcessInstallDate(qint16& installmentFlag) {
    GInfoArgs a;
    a.numbers = {installmentFlag};
    runMethod(QStringLiteral("ProcessInstallDate"), a);
    // A step changes the caller's flag by writing numbers[0]; value(0) gives 0 if a step emptied
    // the list.
    installmentFlag = a.numbers.value(0);
}

// The cast also gives nullptr when the loaded screen is not a general-information screen, so
// callers have to check the result.
GInfoScreen* LoadedGInfoScreen() {
    if (gfrmGInfo.isNothing()) return nullptr;
    return dynamic_cast<GInfoScreen*>(forms::loadedScreen(gfrmGInfo.formName()));
}

}  // namespace koru
