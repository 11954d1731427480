#pragma once
// A user at a real screen, for the scenario tests: the program runs on its own thread of
// windows under an X server with a window manager, as `koru` does; the test is the user. Its
// hands are the X server's test input (keys and mouse reach whatever window and widget the
// server and the window manager gave the focus), its eyes a look at the widgets taken on the
// windows' thread. No core is called: what happens, happens through the screens.

#include "tests/support/fixtures.h"
#include "tests/support/stores.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>

struct _XDisplay;

namespace koru::test {

// Runs f on the windows' thread and waits for it: the only way the test looks at a widget.
void OnScreen(const std::function<void()>& f);

template <class T>
T Look(const std::function<T()>& f) {
    T value{};
    OnScreen([&] { value = f(); });
    return value;
}

// The keys and the mouse of the X server the program shows its windows on.
class XUser {
public:
    XUser();
    ~XUser();
    XUser(const XUser&) = delete;
    XUser& operator=(const XUser&) = delete;
    bool ok() const { return display_ != nullptr; }

    // A key by its X name ("Tab", "Return", "Down", "F4", "a"), with modifiers held
    // ("Alt", "Shift", "Control").
    void key(const char* name, const QStringList& modifiers = {});
    // Types the text key by key (Latin-1 characters), shift where the keyboard needs it.
    void type(const QString& text);
    void click(QPoint global, int button = 1);
    void doubleClick(QPoint global);
    // Whether a click at the screen point would reach the X window given, at the point inside it
    // given: a window just closed or raised over it is gone from the point once the server has
    // done with it, and a window the window manager has just placed is where the program thinks
    // it is once the program has heard of the move.
    bool windowAt(QPoint global, unsigned long window, QPoint local);
    // Lets the program take what was sent: the server has it, and the windows' thread has
    // handled what reached it.
    void settle();

private:
    void press(unsigned keycode, bool down);
    ::_XDisplay* display_ = nullptr;
};

// A fresh server with the demo office and a password login, a Windows directory with the
// sign-on context naming them, and the program started on the windows' thread.
class ScenarioTest : public ::testing::Test {
protected:
    ScenarioTest();
    void SetUp() override;
    void TearDown() override;

    // Starts the program as `koru` starts: the start-up runs on the windows' thread.
    void startProgram();
    // Signs on: the password in the sign-on dialog, the language named (the choice it offers
    // first when none) taken by the keys at the language choice; waits for the main menu or the
    // question the start asks in front of it.
    void signOn(const QString& language = {});
    // Signs on in the scenario's language and answers No to the question the start asks: the main
    // menu, ready.
    void signOnToMainMenu();
    // The language the scenario signs on in (the first offered when empty), and the program's texts
    // as a user of that language reads them: a message or label by its English text, an entry of a
    // reference list (its table named) and a province, city or district by the start of their
    // English names; in English, or where
    // the program has no such text, the text itself.
    QString language;
    QString said(const QString& english);
    QString listEntry(const QString& table, const QString& start);
    QString placeName(const QString& start);
    // One pass of the office's bind worker, as koru-admin worker runs it.
    void runBindWorkerPass();
    // On the general information: Next >> and every box on the way answered (the commission
    // question No, the others OK) until the worksheet opens, or the location screen of a product
    // that takes its locations first; `said` gets the boxes, none of which may be `never`.
    void generalInformationNextToWorksheet(QStringList* said, const QString& never = QString());
    // The workstation of a shared office: the program holds the rights KORU holds (kept per
    // program, by its executable's name), WIN.INI names the office's server as KORU, and
    // XQ5CTX.INI signs the user on to it in the group and reference group given.
    void signOnThroughOfficeServer(const QString& group, const QString& refGroup);
    // Worker passes (a shared server has no worker of the program's own) until the window is up.
    bool workUntilWindow(const QString& name);
    // From the client search on the screen: the name searched among the clients and the
    // prospects, found in neither, and Create pressed, up to the Type choice.
    void searchThenCreate(const QString& name);
    // On the client search: a name that no client or prospect has, searched both ways, then
    // Create and an organisation: its name, and when given its producer's code and the first line
    // of its address, typed in the client screen, which is left open for the rest.
    void startNewOrganisation(const QString& name, const QString& producer = {}, const QString& street = {});
    // On the general information's producer tab: adds the producer by its code in the grid,
    // waits for its name, and gives it the whole production share.
    void addProducerWithWholeShare(const QString& code);
    // On the open policy details: the sub-branch, department, payment mode and submission a
    // demo new business needs, picked from their lists.
    void pickPolicyDetails(const QString& submission);
    // On the general information's product tab: opens the product list and takes the product whose
    // name starts so, with the arrow keys and Enter (the list's entries begin with the name).
    void pickProductByName(const QString& name);
    // On the general information: the client's number typed into its box, then on the product tab
    // the product whose name starts so (pickProductByName), which must be the product of that code.
    void enterClientAndProduct(const QString& clientNo, const QString& productName, const QString& productCd);
    // Signed on, New Business from the main menu for the demo client 8000003 on the property
    // product, with producer 1 holding the whole share.
    void newAllRisksBusinessWithProducer();

    // Waits (polling the windows) until pred holds; false after timeoutMs.
    bool waitUntil(const std::function<bool()>& pred, int timeoutMs = 15000);
    // The active window's object name; a message box reads "QMessageBox".
    QString activeWindow();
    bool waitForWindow(const QString& name, int timeoutMs = 15000);
    // The text of the message box now shown, or empty.
    QString boxText();
    // Waits for a message box, returns its text and answers it with the key given.
    QString answerBox(const char* keyName = "Return");
    // The widget that has the keyboard focus, its object name.
    QString focusName();
    // A visible top-level screen by name, and a control on it.
    static QWidget* screen(const QString& name);
    static QWidget* control(const QString& screenName, const QString& controlName);
    // The rating screen's worksheet: the screen point of a line's cell, its text (trimmed), and
    // whether Next >> is on (it comes on once the worksheet is rated).
    static QPoint worksheetCell(int line, int col);
    static QString worksheetText(int line, int col);
    static bool worksheetRated();
    // Rate on the rating screen; waits until Next >> comes on, else fails saying what is in front.
    void rateWorksheet();
    // Where a user clicks on the control (its centre, or an offset from its top left).
    QPoint at(const QString& screenName, const QString& controlName, QPoint offset = {-1, -1});
    void clickOn(const QString& screenName, const QString& controlName, QPoint offset = {-1, -1});
    // Clicks a button that closes its screen, and clicks once more when the screen is still the
    // active window after a few seconds (the X server dropped the click). Only for buttons whose
    // second press does no harm, as a dialog's OK that hands its entries back.
    void clickToLeave(const QString& screenName, const QString& controlName);
    // Clicks a button that answers with a message box, and clicks once more when no box is up
    // after a few seconds (a dropped click). Only for buttons whose box comes before any change.
    void clickForBox(const QString& screenName, const QString& controlName);
    // Clicks into an entry box and waits for the keyboard focus there before the caller types,
    // clicking once more when the first click was dropped.
    void clickInto(const QString& screenName, const QString& controlName);
    // Where a user clicks on a cell of a table control: its row (from 0) and the column whose
    // heading reads heading.
    QPoint cellAt(const QString& screenName, const QString& tableName, int row, const QString& heading);
    // Picks an entry of a list box as a user does: opens it with a click, types the start of the
    // entry and takes it with Enter.
    void pick(const QString& screenName, const QString& listName, const QString& typed);
    // Presses Tab until the focus is on the named control (at most limit times).
    bool tabTo(const QString& controlName, int limit = 60);
    // From the client search on the screen: a client found by its name and opened with the
    // keyboard (the first row found), up to its client information screen (of that name).
    void openClient(const QString& lastName, const QString& screenName = QStringLiteral("frmThClientInfo"));
    // Plain SQL on the server's business database, behind the program.
    QString sqlValue(const QString& text);
    int sqlCount(const QString& text);
    // A worksheet row's stored limit and premium in cents, "limit/premium", by the row's level.
    QString storedLimitAndPremium(const QString& wip, const char* level);
    // With KORU_TEST_SHOTS naming a directory, saves the X screen as the user sees it there
    // (<test>-<name>.png), so a scenario's screens can be looked at afterwards.
    void shoot(const QString& name);
    // Called at each step a scenario shoots, pictures or not, with the step's name: a scenario
    // that checks what every step shows does it here.
    virtual void looked(const QString& step) { (void)step; }
    // An editable list dropped down from the keyboard (F4) in its box: the start of an entry
    // typed, taken with Enter.
    void pickByKeys(const QString& screenName, const QString& listName, const QString& typed);

    std::unique_ptr<TestServer> server;
    std::unique_ptr<TempWinDir> windir;
    QString user;
    QString password;
    XUser x;

    // The demo client 8000003 (no producers of its own) made ready for new business on the
    // property all-risks product: its CRM details on file, the user's authority for the product and
    // the broker's submission S26000000311 for it.
    void prepareAllRisksClient();
    // On the producer search opened by typing "Z" into a producer name box: types on to "Zhang",
    // searches, and picks producer 1 (Zhang, Wei) from the results with Enter.
    void pickProducerZhang();
    // The program's screens as the window manager stacks them on the X screen, the lowest first:
    // the object names of its mapped top-level windows.
    QStringList stackedScreens();
    // Starts the program as startProgram does, for a start-up that is to be refused: the flag
    // turns true once the start-up has given up or would end the program.
    std::shared_ptr<std::atomic<bool>> startRefusedProgram();
    // The user's authority for the product in the demo office, which a bind of its WIPs needs;
    // kept when the user holds it already.
    void grantProductAuthority(const QString& product);
    // Resumes a new-business WIP of the office as the user does, from the main menu: Resume, the
    // WIP's row taken on the policy selection and its OK; waits for the general information, which
    // loads the WIP. A demo WIP is first given, by SQL, the policy details, submission and producer
    // share its general information's save keeps.
    void resumeWip(const QString& wip);
    // Resume on the main menu, the WIP found by its number on the WIP selection and its row clicked.
    void pickWipOnSelection(const QString& wip);
    // An endorsement WIP without change codes from Resume: its first change code taken on
    // "Policy Endorsements" and OK, onto its general information.
    void resumeEndorsementWithFirstChange(const QString& wip);
    // The tester sees the office's policies and WIPs of every product on the selection (its
    // restrictions kept when it has some already).
    void seeAsDemoUser();
    // The tester's data restrictions are the demo user's own: the company and the producer groups of
    // its office.
    void restrictAsDemoUser();
    // Opens a menu of the general information's menu bar with the mouse and clicks one of its items.
    void clickGInfoMenu(const char* menuName, const char* itemName);
    // Signed on, the main menu's Enquiry with the client's number typed and Retrieve, until the
    // first transaction listed is of the policy.
    void enquireClient(const char* clientNo, const char* firstPolicyNo);
    // Next >> on the general information of a resumed WIP, answering the questions the demo WIPs
    // bring on the way, until one of the screens named is the active window.
    void nextFromGeneralInformation(const QStringList& screens);
    // From the general information of a resumed WIP to its rating worksheet by Next >>, answering
    // the questions the demo WIPs bring on the way; waits for the rating screen. A worksheet without
    // locations opens the product's location screen first (opensFirst): it is left by its Cancel.
    void nextToRatingScreen(const QString& opensFirst = {});

    // The document print selection an issue or a quote opens is answered with OK during a wait,
    // as a user who takes the proposed copies would; a test that answers it itself sets this false.
    bool answerPrintSelection = true;
    // The successful binds that the process status shows first at the start of every transaction
    // but new business are closed with OK during a wait, as a user who has read them would; a test
    // that looks at them sets this false.
    bool answerSuccessfulBinds = true;

private:
    // The one text in the scenario's language the first of the queries (language id as %1, the
    // English text as the parameter) with a single answer gives.
    QString inLanguage(const QString& english, const QStringList& selects);
    bool answeringPrintSelection_ = false;
    bool answeringSuccessfulBinds_ = false;
};

}  // namespace koru::test
