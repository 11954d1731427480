#include "shell/rights.h"

#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/services/rights.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "shell/frmMain.h"
#include "shell/startup_steps.h"

#include <QAction>
#include <QPushButton>
#include <QStringList>

#include <vector>

namespace koru {

namespace {

enum class Effect {
    EnableButton,   // button on, its menu item follows
    DisableButton,  // button off, its menu item follows
    EnableMenu,     // menu item on, its button follows
    DisableMenu,    // menu item off, its button follows
    Gateway,        // button on exactly when the gateway is switched on
    Flag,           // a right flag
    PolMaintButton, // a button of the policy maintenance screen
    None,
};

struct ItemRule {
    const char* item;
    Effect effect;
    const char* button = nullptr;  // main-menu button, or the policy maintenance button
    const char* menu = nullptr;
    bool* flag = nullptr;
    const bool* gateway = nullptr;
};

// The item names are the ones the rights tables hold, misspellings included.
const std::vector<ItemRule>& rules() {
    static const std::vector<ItemRule> r = {
        {"DBA", Effect::EnableButton, "cmdAdmin", "mnuAdmin"},
        {"ViewProducer", Effect::DisableMenu, "cmdProducer", "mnuProducer"},
        {"ViewClient", Effect::EnableMenu, "cmdClientGrp", "mnuClient"},
        {"CashManagement", Effect::DisableMenu, "cmdReceipt", "mnuReceipt"},
        {"NewBusiness", Effect::EnableButton, "cmdNewBusiness", "mnuNewBusiness", &gbRightNewBusiness},
        {"Renewal", Effect::EnableButton, "cmdRenewal", "mnuRenewal"},
        {"Cancellation", Effect::EnableButton, "cmdCancellation", "mnuCancellation"},
        {"Endorsement", Effect::EnableButton, "cmdEndorsement", "mnuEndorsement"},
        {"CreateProducer", Effect::Flag, nullptr, nullptr, &gbRightCreateProducer},
        {"ViewProdsub", Effect::Flag, nullptr, nullptr, &gbRightViewProdsub},
        {"CreateProdsub", Effect::None},
        {"CreateClient", Effect::Flag, nullptr, nullptr, &gbRightCreateClient},
        {"Resume", Effect::EnableButton, "cmdResume", "mnuResume"},
        {"CreateProdLimit", Effect::Flag, nullptr, nullptr, &gbRightCreateProdLimit},
        {"ViewProdLimit", Effect::Flag, nullptr, nullptr, &gbRightViewProdLimit},
        {"DataProcessing", Effect::EnableButton, "cmdDataProc", "mnuDataProc"},
        {"Enquiry", Effect::EnableButton, "cmdEnquiry", "mnuEnquiry"},
        {"ViewBindSuccess", Effect::Flag, nullptr, nullptr, &gbRightViewBindSuccess},
        {"QuickQuote", Effect::EnableButton, "cmdQkQuote", "mnuQkQuote"},
        {"QueryAdhoc", Effect::DisableButton, "cmdQueryAdhoc", "mnuQueryAdhoc"},
        {"GeneralReport", Effect::EnableButton, "cmdGenRpt", "mnuGenRep"},
        {"ConvertQuote", Effect::DisableButton, "cmdConvQt", "mnuConvQt"},
        {"RenewalReview", Effect::EnableButton, "cmdRenewalReview", "mnuRenewalReview"},
        {"Reinstatement", Effect::EnableButton, "cmdReinstatement", "mnuReinstatement"},
        {"Durl", Effect::Gateway, "CmdDurl", "mnuDurl", nullptr, &gbUseDURLGateway},
        {"Trimo", Effect::Gateway, "cmdTrimo", "mnuTrimo", nullptr, &gbUseOrvaneGateway},
        {"PolicyNoOvwerride", Effect::Flag, nullptr, nullptr, &gbRightPolicyNoOverride},
        {"TransType", Effect::None},
        {"MarineCertificates", Effect::EnableButton, "cmdMarineCertificates", "mnuMarineCertificates"},
        {"CancelRewrite", Effect::PolMaintButton, "cmdCancRewrite"},
        {"MTCOP", Effect::PolMaintButton, "cmdMTCOP"},
        {"Issue Expired Policy", Effect::Flag, nullptr, nullptr, &gbRightIssueExpiredPolicy},
        {"Print/Export", Effect::Flag, nullptr, nullptr, &gbRightPrintExport},
        {"ADMIN", Effect::EnableButton, "cmdDataProc", "mnuDataProc"},
    };
    return r;
}

void setButton(frmMain* m, const char* button, const char* menu, bool enabled) {
    auto* b = m->findChild<QPushButton*>(QLatin1String(button));
    auto* a = m->findChild<QAction*>(QLatin1String(menu));
    if (b) b->setEnabled(enabled);
    if (a) a->setEnabled(b ? b->isEnabled() : enabled);
}

void setMenu(frmMain* m, const char* button, const char* menu, bool enabled) {
    auto* b = m->findChild<QPushButton*>(QLatin1String(button));
    auto* a = m->findChild<QAction*>(QLatin1String(menu));
    if (a) a->setEnabled(enabled);
    if (b) b->setEnabled(a ? a->isEnabled() : enabled);
}

void enablePolMaintButton(const char* button) {
    // Either maintenance right makes the main menu's command reach its chooser.
    setButton(MainMenu(), "cmdPolicyMaint", "mnuPolicyMaint", true);
    const QString name = QStringLiteral("frmPolMaint");
    // Not loaded: its own load reads the rights again. Made here, it would load (captions from
    // the database) at sign-on, before the main session is open.
    QWidget* polMaint = forms::loadedScreen(name);
    if (!polMaint) return;
    if (auto* b = polMaint->findChild<QWidget*>(QLatin1String(button))) b->setEnabled(true);
}

// The items of the last rights read, for the group they were read for.
struct HeldRights {
    QString group;
    QStringList items;
};
HeldRights& heldRights() {
    static HeldRights held;
    return held;
}

// The rights of the items from scratch, read now or kept from the last read alike.
void applyMenuRights(const QStringList& items) {
    ClearRightFlags();
    for (const QString& item : items) ApplyMenuRight(item);
    // "DBA" takes policy maintenance away whichever item came first.
    if (items.contains(QStringLiteral("DBA"))) setButton(MainMenu(), "cmdPolicyMaint", "mnuPolicyMaint", false);
}

}  // namespace

void ClearRightFlags() {
    for (const ItemRule& r : rules())
        if (r.flag) *r.flag = false;
}

QStringList MenuRuleItems() {
    QStringList items;
    for (const ItemRule& r : rules()) items << QString::fromLatin1(r.item);
    return items;
}

bool LoadMenuRights() {
    gstrRightsGroupID = gstrGroupID;
    if (gstrRightsGroupID.isEmpty()) {
        ClearRightFlags();
        heldRights() = {};
        return false;
    }
    // The main session once it is open (its command layer signs on again after a lost session),
    // the login's connection during the start-up: never a second sign-on with the password.
    const qint16 conn = giDBConn != 0 ? giDBConn : giSqlConn;
    // The start-up holds no rights of an earlier sign-on.
    if (giDBConn == 0) heldRights() = {};
    // A session already gone is left to the action's own command, which says so and keeps the
    // user's work; a refresh of the menu is not the step to meet it.
    const bool gone = conn != 0 && conn == MainSessionConnection() && SqlDead(conn) && !gbMainSessionLost;
    if (conn != 0 && !gone && ReadMenuRights(conn)) return true;
    // Rights that could not be read stay as last read: a lost server takes no right away.
    applyMenuRights(heldRights().group == gstrRightsGroupID ? heldRights().items : QStringList());
    return false;
}

bool ReadMenuRights(qint16 conn) {
    ClearSqlBuffer(conn);
    const QString text = QStringLiteral("Execute CL_CHN_GET_MENU_ITEMS ") + RightsArguments();
    // On the main session through its own command layer; a failure there must not sign on again
    // before the user has read why.
    const bool sent = conn == giDBConn ? ExecuteSQLCommand(text) == 1 : ExecuteSQLOnConnection(conn, text);
    QStringList items;
    bool read = sent;
    for (int r = sent ? SqlResults(conn) : dbclient::NO_MORE_RESULTS; r != dbclient::NO_MORE_RESULTS;
         r = SqlResults(conn)) {
        if (r == dbclient::FAIL) {
            read = false;
            break;
        }
        for (int row = SqlNextRow(conn); row != dbclient::NO_MORE_ROWS && row != dbclient::FAIL; row = SqlNextRow(conn))
            items << SqlData(conn, 1);
    }
    if (!read) {
        // A lost session has been told already.
        if (!(conn == MainSessionConnection() && gbMainSessionLost)) ShowSecurityDetailsFailed();
        return false;
    }
    // Applied only once all were read: a read cut short leaves the rights as they were.
    applyMenuRights(items);
    heldRights() = {gstrRightsGroupID, items};
    return true;
}

void ApplyMenuRight(const QString& item) {
    for (const ItemRule& r : rules()) {
        if (item != QLatin1String(r.item)) continue;
        switch (r.effect) {
        case Effect::EnableButton: setButton(MainMenu(), r.button, r.menu, true); break;
        case Effect::DisableButton: setButton(MainMenu(), r.button, r.menu, false); break;
        case Effect::EnableMenu: setMenu(MainMenu(), r.button, r.menu, true); break;
        case Effect::DisableMenu: setMenu(MainMenu(), r.button, r.menu, false); break;
        case Effect::Gateway: setButton(MainMenu(), r.button, r.menu, *r.gateway); break;
        case Effect::PolMaintButton: enablePolMaintButton(r.button); break;
        case Effect::Flag:
        case Effect::None: break;
        }
        if (r.flag) *r.flag = true;
        // "DBA" also takes policy maintenance away.
        if (item == QLatin1String("DBA")) setButton(MainMenu(), "cmdPolicyMaint", "mnuPolicyMaint", false);
        return;
    }
}

void RefreshMainMenuRights() {
    DisableMainMenu();
    LoadMenuRights();
}

}  // namespace koru
