/*
 * Drives the real program the way a user would, with key and mouse events sent through the X
 * server, and checks its windows and database from the test's thread. The windows live on the Qt
 * application's thread, so widgets are touched there through OnScreen and Look, while the test
 * thread types, clicks and polls with waitUntil. SetUp builds a demo server, a login with its
 * rights and the context file before a scenario calls startProgram or signOn. TearDown first ends
 * any modal loops, then the screens, then the server and folder. The higher helpers chain these
 * steps into whole business paths.
 */
#include "tests/scenarios/scenario_fixture.h"

#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"

#include "app/screens.h"
#include "app/services.h"
#include "common/db/sqlcmd.h"
#include "common/globals.h"
#include "common/ui/open_screen.h"
#include "database/engine/engine.h"
#include "database/jobs/bind_worker.h"
#include "newbusiness/ginfo_globals.h"
#include "platform/context/context.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "platform/winapi/profile.h"
#include "policy/selection/frmPolicySelect.h"
#include "shell/startup.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTableWidget>
#include <QMetaObject>
#include <QThread>
#include <QUuid>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace koru::test {

// Returns only after f has run, so f may capture the caller's locals by reference. On the windows'
// thread f is called directly, because a blocking queued call from a thread to itself would wait
// for ever.
void OnScreen(const std::function<void()>& f) {
    if (QThread::currentThread() == qApp->thread()) {
        f();
        return;
    }
    QMetaObject::invokeMethod(qApp, f, Qt::BlockingQueuedConnection);
}

// ---- the keys and the mouse -------------------------------------------------------------

XUser::XUser() { display_ = XOpenDisplay(nullptr); }

XUser::~XUser() {
    if (display_) XCloseDisplay(display_);
}

// The event is only put in Xlib's output buffer here; the XSync in the callers sends it. display_
// is not tested, so a caller must have done that already.
void XUser::press(unsigned keycode, bool down) {
    XTestFakeKeyEvent(display_, keycode, down ? True : False, CurrentTime);
}

namespace {

// Any name other than Alt or Shift gives the left Control key, so a misspelt modifier is pressed
// as Control and not reported.
unsigned modifierKeycode(Display* d, const QString& name) {
    const char* sym = name == u"Alt" ? "Alt_L" : name == u"Shift" ? "Shift_L" : "Control_L";
    return XKeysymToKeycode(d, XStringToKeysym(sym));
}

}  // namespace

// The name is an X key symbol name, such as Return, Escape or a. Modifiers go down in the order
// given and come up in reverse: key("o", {"Alt"}) sends Alt down, o down, o up, Alt up. The settle
// at the end means the windows' thread has had time to handle the key when this returns.
void XUser::key(const char* name, const QStringList& modifiers) {
    if (!display_) return;
    const KeySym sym = XStringToKeysym(name);
    const KeyCode code = XKeysymToKeycode(display_, sym);
    for (const QString& m : modifiers) press(modifierKeycode(display_, m), true);
    press(code, true);
    press(code, false);
    for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it) press(modifierKeycode(display_, *it), false);
    settle();
}

// Sends the text one character at a time to whatever has the keyboard focus, so the caller has to
// place the focus first. A newline is sent as Return.
void XUser::type(const QString& text) {
    if (!display_) return;
    const KeyCode shift = XKeysymToKeycode(display_, XK_Shift_L);
    for (const QChar c : text) {
        // Latin-1 characters are their own key symbols.
        const KeySym sym = c == u'\n' ? XK_Return : KeySym(c.unicode());
        const KeyCode code = XKeysymToKeycode(display_, sym);
        // A character the keyboard layout has no key for is left out silently, and the rest of the
        // text is still typed.
        if (!code) continue;
        // The symbol the key gives without Shift decides. For A the key's plain symbol is a, which
        // differs, so Shift is held around the press; for a the two are equal and no Shift is
        // sent.
        const bool shifted = XkbKeycodeToKeysym(display_, code, 0, 0) != sym;
        if (shifted) press(shift, true);
        press(code, true);
        press(code, false);
        if (shifted) press(shift, false);
        XSync(display_, False);
    }
    settle();
}

// The pointer is moved first and given 30 ms to arrive, so that the window under it knows of the
// pointer before the button goes down. The point is in screen coordinates and the button is X's
// number, 1 being the left one.
void XUser::click(QPoint global, int button) {
    if (!display_) return;
    XTestFakeMotionEvent(display_, -1, global.x(), global.y(), CurrentTime);
    XSync(display_, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    XTestFakeButtonEvent(display_, unsigned(button), True, CurrentTime);
    XTestFakeButtonEvent(display_, unsigned(button), False, CurrentTime);
    settle();
}

// True when the X server itself finds the window under the point and agrees with the program on
// where in that window the point lies. The first half fails while another window covers it, the
// second while the server and the program still hold different positions for it.
bool XUser::windowAt(QPoint global, unsigned long window, QPoint local) {
    if (!display_ || !window) return false;
    const Window root = DefaultRootWindow(display_);
    // Down from the root through the mapped windows that hold the point, the topmost first.
    Window at = root, child = 0;
    int x = 0, y = 0;
    bool found = false;
    // Each turn asks which child of the current window holds the point and steps into it, until
    // there is none. The window is compared at each level because a window manager may have put it
    // inside a frame of its own, so it need not be a direct child of the root.
    while (XTranslateCoordinates(display_, root, at, global.x(), global.y(), &x, &y, &child) && child) {
        at = child;
        if (at == window) found = true;
    }
    if (!found) return false;
    // The loop leaves x and y relative to the last window it asked about, which may be a parent or
    // a child of the wanted one, so the point is translated once more for the window itself.
    XTranslateCoordinates(display_, root, window, global.x(), global.y(), &x, &y, &child);
    return QPoint(x, y) == local;
}

// Both presses are sent without a pause or a settle between them, so they fall within the interval
// that makes two clicks a double click.
void XUser::doubleClick(QPoint global) {
    if (!display_) return;
    XTestFakeMotionEvent(display_, -1, global.x(), global.y(), CurrentTime);
    XSync(display_, False);
    for (int i = 0; i < 2; ++i) {
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    }
    settle();
}

void XUser::settle() {
    if (!display_) return;
    XSync(display_, False);
    // The windows' thread reads the server's events on its own; two round trips through its
    // queue let it handle them and what they posted. The round trip does not handle them itself:
    // a key that opens a message box would run the box's loop inside it, and the test would wait
    // on it for ever.
    for (int i = 0; i < 2; ++i) {
        // The pause comes before the round trip so that the server's events can reach the program
        // before the empty call is queued. It makes a settle cost at least 80 ms, which a loop of
        // key() calls pays on each key.
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        OnScreen([] {});
    }
}

// ---- the program ------------------------------------------------------------------------

namespace {

// GTEST_SKIP returns from the function it stands in with a return expression, which a constructor
// may not contain, so it needs this void helper.
void skipUnlessXServer(const XUser& x) {
    if (!x.ok()) GTEST_SKIP() << "no X server (KORU_TEST_DISPLAY or DISPLAY) for the scenario tests";
}

}  // namespace

// A skip recorded while the fixture is being constructed keeps GoogleTest from running SetUp, the
// test body and TearDown, so none of them has to cope with a missing X server.
ScenarioTest::ScenarioTest() {
    skipUnlessXServer(x);
    skipUnlessSessionStore();
}

// Each step feeds the next: the login needs the server, the rights rows need the login's name, and
// the context file needs both the name and the server's place. A failed ASSERT here keeps the test
// body from running, but TearDown still runs.
void ScenarioTest::SetUp() {
    // Both set the process's environment and folder, which the windows' thread reads as it runs:
    // they are made there, never beside it.
    OnScreen([this] {
        windir = std::make_unique<TempWinDir>();
        server = std::make_unique<TestServer>(sessionStore(), TestServer::Content::Demo);
    });
    ASSERT_TRUE(server->ok()) << server->error().toStdString();
    // A new password for each test, kept for signOn to type. The first 12 characters of the UUID
    // are eight hexadecimal digits, a hyphen and three more digits, all of which type() can send
    // as plain Latin-1 keys.
    password = QUuid::createUuid().toString(QUuid::WithoutBraces).left(12);
    const engine::AdminResult added = server->addLogin(QStringLiteral("tester"), password);
    ASSERT_TRUE(added.ok) << added.error.toStdString();
    // The name the server gives the login, not the word tester, goes into the rights rows and the
    // context file, so that both speak of the same user.
    user = server->loginName(QStringLiteral("tester"));
    // The tester works in the demo office as its user does, in its rights group.
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("INSERT INTO tuserid (ref_group_cd, userid_cd, password_exp_date, user_suspend_fg, "
                               "branch_cd, user_group_cd) VALUES ('CHN001', ?, '2099-12-31T00:00:00.000', 'N', '001', "
                               "'DEMO')"),
                {user});
    // Rights are kept per program, by the name of its executable: this one holds the demo's.
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toUpper();
    // The rows of KORU are copied under this executable's own name in capitals; an executable
    // called demo-tests would get its rights as DEMO-TESTS.
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) SELECT ref_group_cd, "
                               "group_id, ?, item_name FROM taccess WHERE app_name = 'KORU'"),
                {program});
    // The program reads from this file where to connect and as whom, so it must be complete before
    // startProgram. Its group and reference group match the tuserid row above.
    QFile ctx(windir->file(context::kContextFileName));
    ASSERT_TRUE(ctx.open(QIODevice::WriteOnly));
    ctx.write(("[Context]\nServerName=" + server->place() + "\nDBName=KORU\nUSERID=" + user +
               "\nGroupID=DEMO\nRefGroup=CHN001\n")
                  .toUtf8());
    ctx.close();
    ASSERT_TRUE(ctx.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
}

namespace {
// Declared ahead because TearDown compares the registered screens with this list, which is defined
// further down beside the code that fills it.
QStringList& programScreens();
}  // namespace

// The order matters: modal boxes end first, then modal screens, then the loaded screens are
// deleted, and the server and folder go last, when no screen can use them any more. The two loops
// run on the test's thread so that the windows' thread is free between turns to unwind the loop
// just ended.
void ScenarioTest::TearDown() {
    // A box a scenario left open (one that failed half-way) runs a loop of its own on the stack of
    // the screen under it: it ends before that screen goes, or the box would be freed twice.
    for (int i = 0; i < 100; ++i) {
        // One box is ended per turn. reject() only tells the box's loop to stop; the code that
        // opened it goes on after this call has returned, and may open another box, which the next
        // turn finds. A hundred turns with 20 ms pauses bound the wait at about two seconds plus
        // the calls themselves.
        const bool open = Look<bool>([] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // A dialog that is one of the program's loaded screens is not a box: it is left to the
            // second loop, which hides it and does not reject it.
            if (!box || forms::loadedScreens().contains(box)) return false;
            box->reject();
            return true;
        });
        if (!open) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // So does a screen left open modally (a location screen the worksheet's load opened): it is
    // hidden, which leaves its loop without the questions its Cancel asks, before the screens under
    // it go; a box the code under it then shows is answered as above.
    for (int i = 0; i < 100; ++i) {
        const bool open = Look<bool>([] {
            // The hide runs later from the queue, and the screen may have been destroyed by then.
            // The QPointer turns null in that case and the queued call does nothing.
            QPointer<QWidget> top = QApplication::activeModalWidget();
            if (!top) return false;
            if (qobject_cast<QDialog*>(top) && !forms::loadedScreens().contains(top)) {
                qobject_cast<QDialog*>(top)->reject();
                return true;
            }
            // Later, from the loop the screen runs: the code its loop returns to may ask again.
            QMetaObject::invokeMethod(qApp, [top] { if (top) top->hide(); }, Qt::QueuedConnection);
            return true;
        });
        if (!open) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    OnScreen([] {
        // A screen left loaded would come back, with what it held, in the next scenario.
        for (QWidget* w : forms::loadedScreens()) delete w;
        for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
        // Objects given to deleteLater would otherwise live until control is back in the event
        // loop. They are destroyed here, before the session state they may have used is reset.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetSessionState();
        // A stand-in a scenario registered for a screen the program lacks goes with the scenario.
        if (!programScreens().isEmpty())
            for (const QString& name : forms::registeredScreens())
                if (!programScreens().contains(name)) forms::unregisterScreen(name);
    });
    // Taken down in the reverse of the order SetUp made them in, and on the same thread.
    OnScreen([this] {
        server.reset();
        windir.reset();
    });
}

namespace {

// The screens the program registers, by name.
QStringList& programScreens() {
    static QStringList names;
    return names;
}

// As koru's main does once: the screens and services.
void registerProgramOnce() {
    // A plain flag is enough, since both callers run this on the windows' thread. It outlives the
    // single test, because the registrations stay for the whole process.
    static bool registered = false;
    if (!registered) {
        registerAllScreens();
        installProgramServices();
        // Taken straight after the registration, so that a name found later but missing here can
        // be recognised as one a scenario added.
        programScreens() = forms::registeredScreens();
        registered = true;
    }
}

}  // namespace

// Returns before the program is up. The call is queued and not waited for, because Main may stay
// in a dialog's loop until the test answers it; the caller waits for a window next. A start that
// fails is recorded as a failure but does not stop the test by itself.
void ScenarioTest::startProgram() {
    // As koru's main: the screens and services, then the start-up, which shows its dialogs on
    // the windows' thread while the test goes on.
    QMetaObject::invokeMethod(
        qApp,
        [] {
            registerProgramOnce();
            context::setOverrides({});
            if (!Main()) ADD_FAILURE() << "the program did not start";
        },
        Qt::QueuedConnection);
}

// Goes through the password and the language selection, and ends with either the main menu or the
// question in front of it as the active window; the caller must deal with both. An empty language
// accepts the entry the selection opens with.
void ScenarioTest::signOn(const QString& language) {
    startProgram();
    ASSERT_TRUE(waitForWindow(QStringLiteral("dlgSignOn"))) << activeWindow().toStdString();
    ASSERT_EQ(focusName(), u"txtPassword");
    x.type(password);
    x.key("Return");
    ASSERT_TRUE(waitForWindow(QStringLiteral("frmLanguageSelect"))) << activeWindow().toStdString();
    if (!language.isEmpty()) {
        // The lambda looks the list up afresh on each use and touches widgets, so it is called
        // only inside Look.
        const auto list = [] { return qobject_cast<QComboBox*>(control("frmLanguageSelect", "cmbLanguage")); };
        // A part of the entry's text is enough. No match gives -1, which the check below turns
        // into a failure before any key is sent.
        const int wanted = Look<int>([&] { return list()->findText(language, Qt::MatchContains); });
        ASSERT_GE(wanted, 0) << language.toStdString();
        // The keys are on the language list when the selection opens.
        ASSERT_TRUE(waitUntil([this] { return focusName() == u"cmbLanguage"; })) << focusName().toStdString();
        const int at = Look<int>([&] { return list()->currentIndex(); });
        // One key moves the list by one entry, and at most one of the two loops runs. From entry 0
        // to entry 2 it sends Down twice; from 2 to 0 it sends Up twice.
        for (int i = at; i < wanted; ++i) x.key("Down");
        for (int i = at; i > wanted; --i) x.key("Up");
        ASSERT_TRUE(waitUntil([&] { return Look<int>([&] { return list()->currentIndex(); }) == wanted; }));
    }
    shoot(QStringLiteral("language"));
    x.key("Return");
    // The main menu, or the question the start asks in front of it.
    ASSERT_TRUE(waitUntil(
        [] {
            QWidget* w = QApplication::activeWindow();
            return w && (w->objectName() == u"frmMain" || qobject_cast<QMessageBox*>(w));
        },
        30000))
        << activeWindow().toStdString();
}

// Needs the producer part of frmGInfoML in view. The producer goes into the first row of the grid
// and is given 100 percent of the production share.
void ScenarioTest::addProducerWithWholeShare(const QString& code) {
    ASSERT_NO_FATAL_FAILURE(clickOn("frmGInfoML", "cmdProdAdd"));
    const QPoint cell = cellAt("frmGInfoML", "sprProducer", 0, said("Producer Cd"));
    ASSERT_GE(cell.x(), 0);
    x.click(cell);
    x.type(code);
    x.key("Return");
    // The third column of the row gets its text after the code was entered, which shows that the
    // code has been taken up. Typing the share before that would compete with the grid still being
    // filled.
    ASSERT_TRUE(waitUntil([] {
        auto* grid = qobject_cast<QTableWidget*>(control("frmGInfoML", "sprProducer"));
        return grid && grid->item(0, 2) && !grid->item(0, 2)->text().trimmed().isEmpty();
    }, 5000)) << boxText().toStdString();
    x.click(cellAt("frmGInfoML", "sprProducer", 0, said("Share Prod %")));
    x.type("100");
    x.key("Return");
}

// Needs a name that neither the clients nor the prospects contain. The first search must give the
// no-match message and leave Create disabled; only after the second, over the prospects, is Create
// used, and frmLinkType is the active window at the end.
void ScenarioTest::searchThenCreate(const QString& name) {
    // An ASSERT inside the lambda leaves only the lambda. The ASSERT_NO_FATAL_FAILURE around each
    // call is what stops the outer function.
    const auto search = [&] {
        ASSERT_NO_FATAL_FAILURE(clickInto("frmClientLookA", "txtLName"));
        // Selects what the field holds, so the typed name replaces it. Without this the second
        // search would look for the name written twice.
        x.key("a", {"Control"});
        x.type(name);
        x.key("Return");
    };
    ASSERT_NO_FATAL_FAILURE(search());
    EXPECT_EQ(answerBox(), said("No client matches the search criteria."));
    // Create waits until the prospects were searched too.
    EXPECT_FALSE(Look<bool>([] { return control("frmClientLookA", "cmdCreate")->isEnabled(); }));
    clickOn("frmClientLookA", "optSearch_1");
    ASSERT_NO_FATAL_FAILURE(search());
    EXPECT_FALSE(answerBox().isEmpty());
    ASSERT_TRUE(waitUntil([] { return control("frmClientLookA", "cmdCreate")->isEnabled(); }));
    clickOn("frmClientLookA", "cmdCreate");
    ASSERT_TRUE(waitForWindow("frmLinkType")) << activeWindow().toStdString();
}

// An empty producer stops after the name, leaving the focus in the name field and the street
// unused. Otherwise the producer and the first address line are filled in too.
void ScenarioTest::startNewOrganisation(const QString& name, const QString& producer, const QString& street) {
    ASSERT_NO_FATAL_FAILURE(searchThenCreate(name));
    shoot("client-type");
    x.key("o", {"Alt"});  // OK: an organisation
    ASSERT_TRUE(waitForWindow("frmThClientInfo")) << activeWindow().toStdString();
    ASSERT_EQ(focusName(), "txtLastName");
    x.type(name);
    if (producer.isEmpty()) return;
    clickOn("frmThClientInfo", "txtPCode_0");
    x.type(producer);
    x.key("Tab");
    const QPoint line1 = cellAt("frmThClientInfo", "grdAddress", 0, said("Address Line 1"));
    // cellAt answers (-1, -1) when the table or the heading is not found, so a heading that was
    // not translated as expected fails here and is not clicked at a wrong place.
    ASSERT_GE(line1.x(), 0);
    x.click(line1);
    x.type(street);
    x.key("Return");
}

// The first three entries are given by the start of their English description, and listEntry turns
// them into the sign-on language. The submission number is the same in all languages and is typed
// as it is.
void ScenarioTest::pickPolicyDetails(const QString& submission) {
    ASSERT_NO_FATAL_FAILURE(pick("frmPolicyDetail", "cmbSubBranch", listEntry("POLICY-ISSUING-OFFICE-SUB-CODE", "Huangpu")));
    ASSERT_NO_FATAL_FAILURE(pick("frmPolicyDetail", "cmbDeptCd", listEntry("DEPARTMENT-CODE", "Property")));
    ASSERT_NO_FATAL_FAILURE(pick("frmPolicyDetail", "cmbServiceBureauCd", listEntry("SERVICE-BUREAU-CODE", "Bank")));
    ASSERT_NO_FATAL_FAILURE(pick("frmPolicyDetail", "cmbSubmissionNo", submission));
}

// Moves the highlight with the keys and takes the entry with Return. The search stops after ten
// steps and Return is sent even then, so the caller checks which product was taken.
void ScenarioTest::pickProductByName(const QString& name) {
    clickOn("frmGInfoML", "cmbProdList");
    ASSERT_TRUE(waitUntil([] { return QApplication::activePopupWidget() != nullptr; }, 5000));
    x.key("Home");
    // This reads the row highlighted in the open list. The combo box's own current entry does not
    // follow the highlight until Return takes it.
    const auto highlighted = [] {
        return Look<QString>([] {
            auto* list = qobject_cast<QComboBox*>(control("frmGInfoML", "cmbProdList"));
            return list->view()->currentIndex().data().toString();
        });
    };
    for (int i = 0; i < 10 && !highlighted().startsWith(name); ++i) x.key("Down");
    x.key("Return");
    ASSERT_TRUE(waitUntil([] { return QApplication::activePopupWidget() == nullptr; }, 5000));
}

// Ends in frmGInfoML with the client, the product and one producer filled in and nothing yet
// confirmed. prepareAllRisksClient stores the authority and the submission for this same client
// and product.
void ScenarioTest::newAllRisksBusinessWithProducer() {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    clickOn("frmMain", "cmdNewBusiness");
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString();
    ASSERT_NO_FATAL_FAILURE(enterClientAndProduct("8000003", "Property All Risks", "PRP01"));
    x.key("u", {"Alt"});  // Producer Information
    ASSERT_NO_FATAL_FAILURE(addProducerWithWholeShare("1"));
}

// Tab leaves the client number so that the screen can take it, and Alt+T brings up the part with
// the product list. The steps cannot be swapped, as the list is not clicked until it is visible.
void ScenarioTest::enterClientAndProduct(const QString& clientNo, const QString& productName,
                                         const QString& productCd) {
    clickInto("frmGInfoML", "txtClientID");
    x.type(clientNo);
    x.key("Tab");
    x.key("t", {"Alt"});
    ASSERT_TRUE(waitUntil([] { return control("frmGInfoML", "cmbProdList")->isVisible(); }));
    ASSERT_NO_FATAL_FAILURE(pickProductByName(productName));
    // pickProductByName may have stopped on another entry, so the code the program itself has
    // recorded is compared, and not the text in the list.
    ASSERT_EQ(Look<QString>([] { return gstrProductCd; }), productCd);
}

// Signs on in the fixture's language and declines to start with the outstanding cover notes and
// quotes. The question has to appear: its text is asserted, in that language.
void ScenarioTest::signOnToMainMenu() {
    ASSERT_NO_FATAL_FAILURE(signOn(language));
    ASSERT_EQ(answerBox("n"), said("Do you want to start with the outstanding cover notes and quotes?"));
    ASSERT_TRUE(waitForWindow(QStringLiteral("frmMain"))) << activeWindow().toStdString();
}

// Runs one pass of the worker on the test's own thread, with a session separate from the
// program's. The scenario thus decides when the bind jobs are worked on, and the pass is over when
// this returns.
void ScenarioTest::runBindWorkerPass() {
    // As koru-admin worker: the server's own role.
    auto session = engine::connectAsOwner(server->place(), QStringLiteral("WORKER")).session;
    ASSERT_TRUE(session);
    session->use(QStringLiteral("KORU"));
    jobs::BindWorker worker;
    worker.runPass(*session);
}

// Does not sign on by itself: it prepares the files, so it must be called before the program
// starts. The context file written by SetUp is replaced by one that names the server KORU and
// carries the given group and reference group.
void ScenarioTest::signOnThroughOfficeServer(const QString& group, const QString& refGroup) {
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toUpper();
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) SELECT "
                               "ref_group_cd, group_id, ?, item_name FROM taccess WHERE app_name = 'KORU'"),
                {program});
    // The context file gives only the name KORU as its server; this profile entry ties that name
    // to the place where the test server is.
    ASSERT_TRUE(winapi::WriteProfileString(QStringLiteral("SQLSERVER"), QStringLiteral("KORU"), server->place()));
    QFile ctx(windir->file(context::kContextFileName));
    ASSERT_TRUE(ctx.open(QIODevice::WriteOnly));
    ctx.write(("[Context]\nServerName=KORU\nDBName=KORU\nUSERID=" + user + "\nGroupID=" + group + "\nRefGroup=" +
               refGroup + "\n")
                  .toUtf8());
    ctx.close();
    ASSERT_TRUE(ctx.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
}

// Takes turns between waiting up to 500 ms for the window and doing one worker pass, because the
// window may depend on work that only a pass completes. After 40 passes it waits once more, so the
// last pass also gets its chance.
bool ScenarioTest::workUntilWindow(const QString& name) {
    for (int pass = 0; pass < 40; ++pass) {
        if (waitForWindow(name, 500)) return true;
        runBindWorkerPass();
    }
    return waitForWindow(name);
}

// Asks the predicate on the windows' thread about every 25 ms, so the predicate may read widgets
// directly. It is asked at least once, even with a timeout of 0. While waiting it also closes the
// two screens whose answer flags are set, which would otherwise block the way to the state
// awaited.
bool ScenarioTest::waitUntil(const std::function<bool()>& pred, int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (Look<bool>(pred)) return true;
        // A screen answered for the test while it waits: OK once it is the active window.
        const auto answered = [this](bool answer, bool& answering, const char* screenName, bool leaving) {
            // clickToLeave waits through waitUntil, which comes back here while the same screen is
            // still up. The answering flag makes that inner wait skip the screen; without it the
            // answer would start again inside itself.
            if (!answer || answering || !Look<bool>([screenName] {
                    QWidget* w = QApplication::activeWindow();
                    return w && w->objectName() == QLatin1String(screenName) && w->isVisible();
                }))
                return false;
            answering = true;
            // When leaving is set, the click is repeated if the screen is still active afterwards;
            // otherwise it is clicked once, and a later turn of the outer loop finds it again if
            // it stayed.
            if (leaving) clickToLeave(QString::fromLatin1(screenName), QStringLiteral("cmdOK"));
            else clickOn(QString::fromLatin1(screenName), QStringLiteral("cmdOK"));
            answering = false;
            return true;
        };
        // After an answer the predicate is asked again at once, before the time limit is looked
        // at, so a condition met by the answer is not reported as a timeout.
        if (answered(answerPrintSelection, answeringPrintSelection_, "frmPrintDocSelect", false)) continue;
        if (answered(answerSuccessfulBinds, answeringSuccessfulBinds_, "frmSBind", true)) continue;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
}

// Gives the object name of the active window, with the modal one preferred when it is active. Any
// message box is reported as QMessageBox whatever its own name, and no active window gives an
// empty string.
QString ScenarioTest::activeWindow() {
    return Look<QString>([] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isActiveWindow()) w = QApplication::activeWindow();
        if (!w) return QString();
        if (qobject_cast<QMessageBox*>(w)) return QStringLiteral("QMessageBox");
        return w->objectName();
    });
}

// The name QMessageBox stands for any message box; other names are compared with the object name.
// The window must be active and not merely shown, since keys sent next go to the active window.
bool ScenarioTest::waitForWindow(const QString& name, int timeoutMs) {
    return waitUntil(
        [name] {
            QWidget* w = QApplication::activeWindow();
            if (!w) return false;
            if (name == u"QMessageBox") return qobject_cast<QMessageBox*>(w) != nullptr;
            return w->objectName() == name && w->isVisible();
        },
        timeoutMs);
}

// Empty when the modal window is no message box or there is none, so callers also use it to ask
// whether a box is open.
QString ScenarioTest::boxText() {
    return Look<QString>([] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        return box ? box->text() : QString();
    });
}

// Waits for a message box, answers it with one key and returns the text it showed, or an empty
// string if none came. The text is read before the key is sent, because the box may be gone
// afterwards.
QString ScenarioTest::answerBox(const char* keyName) {
    if (!waitForWindow(QStringLiteral("QMessageBox"))) return QString();
    // A box destroyed after its answer turns this pointer null, so the wait below can tell a
    // finished box from one still closing without touching freed memory.
    const QPointer<QWidget> box = Look<QWidget*>([] { return QApplication::activeModalWidget(); });
    const QString text = boxText();
    x.key(keyName);
    // The box answered is gone before the next is looked for: a box still closing would be
    // answered twice. The window under it is active again too: a shortcut typed before the
    // focus comes back is lost, since a shortcut belongs to the active window.
    waitUntil(
        [&] {
            if (box && (QApplication::activeModalWidget() == box || box->isVisible())) return false;
            // A further box opened by the answer also ends the wait, as it is another active
            // window. With no active window at all, the wait ends only if no other window is
            // visible that could still become active.
            if (QWidget* active = QApplication::activeWindow()) return active != box;
            const auto windows = QApplication::topLevelWidgets();
            return std::none_of(windows.begin(), windows.end(),
                                [&](QWidget* w) { return w != box && w->isVisible() && w->isWindow(); });
        },
        3000);
    return text;
}

namespace {
// On the screens' thread: the focus widget's name; the edit part of a combo box answers for the
// combo.
QString focusedControlName() {
    QWidget* w = QApplication::focusWidget();
    if (w && w->objectName().isEmpty() && w->parentWidget()) w = w->parentWidget();
    return w ? w->objectName() : QString();
}
}  // namespace

QString ScenarioTest::focusName() { return Look<QString>(focusedControlName); }

// Must run on the windows' thread. Hidden windows are passed over, so a screen that is loaded but
// not shown gives null.
QWidget* ScenarioTest::screen(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
}

// Null when the screen is not visible or has no such child. Callers that use the result without a
// test rely on having waited for the screen first.
QWidget* ScenarioTest::control(const QString& screenName, const QString& controlName) {
    QWidget* s = screen(screenName);
    return s ? s->findChild<QWidget*>(controlName) : nullptr;
}

// Line and column are the grid's own numbers, and the result is the cell's centre in screen
// coordinates, ready for a click. frmNewRate must be showing, as the grid is used without a test
// for null.
QPoint ScenarioTest::worksheetCell(int line, int col) {
    return Look<QPoint>([=] {
        auto* spread = static_cast<forms::Grid*>(control(QStringLiteral("frmNewRate"), QStringLiteral("sprRating")));
        return spread->mapToGlobal(spread->CellRect(line, col).center());
    });
}

QString ScenarioTest::worksheetText(int line, int col) {
    return Look<QString>([=] {
        auto* spread = static_cast<forms::Grid*>(control(QStringLiteral("frmNewRate"), QStringLiteral("sprRating")));
        return spread->TextMatrix(line, col).trimmed();
    });
}

// OK becoming enabled is taken as the sign that the rating succeeded. The worksheet must be
// showing.
bool ScenarioTest::worksheetRated() {
    return Look<bool>([] { return control(QStringLiteral("frmNewRate"), QStringLiteral("cmdOK"))->isEnabled(); });
}

// Rating gets up to 30 seconds. On failure the picture is taken first, because FAIL leaves the
// function.
void ScenarioTest::rateWorksheet() {
    clickOn("frmNewRate", "cmdRate");
    if (!waitUntil([] { return worksheetRated(); }, 30000)) {
        shoot("rate-failed");
        FAIL() << activeWindow().toStdString() << " " << boxText().toStdString();
    }
}

// An offset with a negative x means the control's centre; otherwise it counts from the control's
// top left corner. The result is (-1, -1) when the control is not shown.
QPoint ScenarioTest::at(const QString& screenName, const QString& controlName, QPoint offset) {
    return Look<QPoint>([&] {
        QWidget* c = control(screenName, controlName);
        if (!c) return QPoint(-1, -1);
        const QPoint local = offset.x() < 0 ? c->rect().center() : offset;
        return c->mapToGlobal(local);
    });
}

// Clicks a control, at its centre when the offset's x is negative, after making sure that the
// point belongs to it on both sides: in the program's layout and on the X server. A control that
// is not shown is a fatal failure.
void ScenarioTest::clickOn(const QString& screenName, const QString& controlName, QPoint offset) {
    struct Target {
        QPoint global{-1, -1}, local;
        unsigned long window = 0;
    };
    const auto target = [&] {
        return Look<Target>([&] {
            Target t;
            QWidget* c = control(screenName, controlName);
            if (!c) return t;
            t.global = c->mapToGlobal(offset.x() < 0 ? c->rect().center() : offset);
            // The same point within the top-level window. The X server is asked about that window
            // and not about the control, so this is the position windowAt compares.
            t.local = c->window()->mapFromGlobal(t.global);
            t.window = static_cast<unsigned long>(c->window()->winId());
            return t;
        });
    };
    // The point is asked again until the X server has the control's window there and the
    // program has it where it was a moment before: a screen that has just closed over it may
    // still be there, a window just shown may still be moved by the window manager, and a layout
    // redone after the screen's activation may still move the control; each would send the click
    // to another control.
    Target t = target();
    ASSERT_GE(t.global.x(), 0) << controlName.toStdString() << " is not shown on " << screenName.toStdString();
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(5000);
    for (;;) {
        // The server is asked about the point read last time, and then the program is asked for
        // the point anew. The click needs both: the server agrees and nothing moved in between.
        const bool placed = x.windowAt(t.global, t.window, t.local);
        const Target again = target();
        ASSERT_GE(again.global.x(), 0) << controlName.toStdString() << " is not shown on " << screenName.toStdString();
        const bool still = again.global == t.global && again.window == t.window;
        t = again;
        // After five seconds the click is sent to the last known point even without agreement, and
        // the checks that follow in the scenario show whether it arrived.
        if ((placed && still) || std::chrono::steady_clock::now() > end) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    x.click(t.global);
}

// Clicks a second time if no message box came within three seconds. Use it for controls where a
// repeated click does no harm, since a slow first click may still take effect.
void ScenarioTest::clickForBox(const QString& screenName, const QString& controlName) {
    ASSERT_NO_FATAL_FAILURE(clickOn(screenName, controlName));
    if (!waitForWindow(QStringLiteral("QMessageBox"), 3000)) clickOn(screenName, controlName);
}

// The screen counts as left as soon as another window is active, a message box included, so a box
// that asks something about leaving is not clicked past.
void ScenarioTest::clickToLeave(const QString& screenName, const QString& controlName) {
    ASSERT_NO_FATAL_FAILURE(clickOn(screenName, controlName));
    const auto left = [screenName] {
        QWidget* w = QApplication::activeWindow();
        return !w || w->objectName() != screenName || !w->isVisible();
    };
    if (!waitUntil(left, 3000)) clickOn(screenName, controlName);
}

void ScenarioTest::clickInto(const QString& screenName, const QString& controlName) {
    ASSERT_NO_FATAL_FAILURE(clickOn(screenName, controlName));
    const auto focused = [controlName] { return focusedControlName() == controlName; };
    if (waitUntil(focused, 2500)) return;
    // A click that reached a list box instead has opened its list, which would take the next
    // click only to close itself.
    if (Look<bool>([] { return QApplication::activePopupWidget() != nullptr; })) x.key("Escape");
    ASSERT_NO_FATAL_FAILURE(clickOn(screenName, controlName));
    ASSERT_TRUE(waitUntil(focused, 2500)) << controlName.toStdString() << " did not take the focus; it is on "
                                          << focusName().toStdString();
}

// Finds the column by its trimmed heading, so a scenario does not depend on the column order; the
// heading must be in the language shown. Rows count from 0. A missing table or heading gives (-1,
// -1).
QPoint ScenarioTest::cellAt(const QString& screenName, const QString& tableName, int row, const QString& heading) {
    return Look<QPoint>([&] {
        auto* table = qobject_cast<QTableWidget*>(control(screenName, tableName));
        if (!table) return QPoint(-1, -1);
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem* h = table->horizontalHeaderItem(c);
            if (!h || h->text().trimmed() != heading) continue;
            const QModelIndex at = table->model()->index(row, c);
            // A cell scrolled out of sight has a rectangle outside the viewport, and a click there
            // would miss the table, so it is brought into view before its place is measured.
            table->scrollTo(at);
            return table->viewport()->mapToGlobal(table->visualRect(at).center());
        }
        return QPoint(-1, -1);
    });
}

// Opens the list with the mouse, moves to the entry with the keyboard and takes it with Return,
// waiting for the popup to open and to close again. The typed text need only be a beginning or
// part of the entry.
void ScenarioTest::pick(const QString& screenName, const QString& listName, const QString& typed) {
    // A list that also takes a typed entry opens from its arrow.
    const QPoint arrow = Look<QPoint>([&] {
        auto* box = qobject_cast<QComboBox*>(control(screenName, listName));
        // For an editable box 120 wide and 24 high the click goes to (112, 12), on the arrow. For
        // any other box the (-1, -1) makes clickOn use the centre.
        return box && box->isEditable() ? QPoint(box->width() - 8, box->height() / 2) : QPoint(-1, -1);
    });
    clickOn(screenName, listName, arrow);
    // On a loaded machine the X server can drop a click that lands while the window is still
    // taking the focus; a user would click again.
    if (!waitUntil([] { return QApplication::activePopupWidget() != nullptr; }, 2500))
        clickOn(screenName, listName, arrow);
    ASSERT_TRUE(waitUntil([] { return QApplication::activePopupWidget() != nullptr; }, 5000)) << listName.toStdString();
    // type() can send Latin-1 characters only, so one character from 0x100 upwards sends the whole
    // text down the other branch.
    if (std::all_of(typed.cbegin(), typed.cend(), [](QChar c) { return c.unicode() < 0x100; })) {
        x.type(typed);
    } else {
        // The keyboard types no Chinese here: the entry is reached with the arrow keys, as a
        // user without an input method would.
        const auto highlighted = [&] {
            return Look<QString>([&] {
                auto* box = qobject_cast<QComboBox*>(control(screenName, listName));
                return box ? box->view()->currentIndex().data().toString() : QString();
            });
        };
        x.key("Home");
        // At most 60 steps, so an entry that is not there cannot keep the loop going. The miss is
        // an EXPECT, so Return still closes the list and the scenario can report more.
        for (int i = 0; i < 60 && !highlighted().contains(typed); ++i) x.key("Down");
        EXPECT_TRUE(highlighted().contains(typed)) << listName.toStdString() << ": " << typed.toStdString();
    }
    x.key("Return");
    ASSERT_TRUE(waitUntil([] { return QApplication::activePopupWidget() == nullptr; }, 5000)) << listName.toStdString();
    // In another language a text typed in English may match nothing: the entry taken is checked.
    if (!language.isEmpty()) {
        const QString taken = Look<QString>([&] {
            auto* box = qobject_cast<QComboBox*>(control(screenName, listName));
            return box ? box->currentText() : QString();
        });
        EXPECT_TRUE(taken.contains(typed, Qt::CaseInsensitive)) << listName.toStdString() << ": " << taken.toStdString();
    }
}

// Presses Tab at most limit times. The focus is looked at before each press and once after the
// last, so a control that already has it needs no key.
bool ScenarioTest::tabTo(const QString& controlName, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (focusName() == controlName) return true;
        x.key("Tab");
    }
    return focusName() == controlName;
}

// Searches by last name, moves into the result with the keyboard and opens the current row with
// Return; screenName is the window that must then appear. The name should find the wanted client
// first, as no other row is chosen.
void ScenarioTest::openClient(const QString& lastName, const QString& screenName) {
    ASSERT_TRUE(waitForWindow("frmClientLookA")) << activeWindow().toStdString();
    // A row chosen before left its names in the criteria.
    clickOn("frmClientLookA", "cmdClear");
    clickOn("frmClientLookA", "txtLName");
    x.type(lastName);
    x.key("Return");
    ASSERT_TRUE(waitUntil([] {
        return qobject_cast<QTableWidget*>(control("frmClientLookA", "grdClientResult"))->rowCount() > 0;
    })) << activeWindow().toStdString() << " " << boxText().toStdString();
    ASSERT_TRUE(tabTo("grdClientResult", 8));
    // View being enabled is taken as the sign that a row of the result is current; Return is sent
    // only then.
    ASSERT_TRUE(waitUntil([] { return control("frmClientLookA", "cmdView")->isEnabled(); }, 5000));
    x.key("Return");
    ASSERT_TRUE(waitForWindow(screenName)) << activeWindow().toStdString();
}

// The first column of the first row as text, or an empty string when the query returns no row.
QString ScenarioTest::sqlValue(const QString& text) {
    const engine::StoreResult r = server->sql(QStringLiteral("KORU"), text);
    if (r.rows.isEmpty() || r.rows[0].isEmpty()) return QString();
    return r.rows[0][0].toString();
}

// Text that is no whole number counts as 0, and so does a query without a row.
int ScenarioTest::sqlCount(const QString& text) { return sqlValue(text).toInt(); }

// Translates a text with the program's own tables. Each select has %1 for the language's id and
// one parameter for the English text, and they are tried in order until one gives a single
// distinct answer. The English text itself comes back for English, for no language, or when no
// select is clear.
QString ScenarioTest::inLanguage(const QString& english, const QStringList& selects) {
    if (language.isEmpty() || language.compare(u"English", Qt::CaseInsensitive) == 0) return english;
    const QString id = sqlValue(QStringLiteral("SELECT MIN(language_id) FROM tlanguage WHERE language_name = '%1'").arg(language));
    for (const QString& select : selects) {
        const engine::StoreResult r = server->sql(QStringLiteral("KORU"), select.arg(id), {english});
        // Rows that differ only in outer spaces count as one answer. Two rows reading "A" and "A "
        // give one text and are accepted; "A" and "B" are ambiguous, and the next select is tried.
        QSet<QString> texts;
        for (const auto& row : r.rows) texts.insert(row.value(0).toString().trimmed());
        if (texts.size() == 1) return *texts.begin();
    }
    return english;
}

// Gives a message or label as the program shows it in the sign-on language. Messages are tried
// before labels, and the English text must match the stored one exactly.
QString ScenarioTest::said(const QString& english) {
    return inLanguage(english,
                      {QStringLiteral("SELECT t.message_text FROM tmessage e JOIN tmessage t ON t.message_id = e.message_id "
                                      "AND t.language_id = %1 WHERE e.language_id = 1 AND e.message_text = ?"),
                       QStringLiteral("SELECT t.label_text FROM tlabel e JOIN tlabel t ON t.label_id = e.label_id AND "
                                      "t.language_id = %1 WHERE e.language_id = 1 AND e.label_text = ?")});
}

// Finds a reference list's entry by the beginning of its English description and returns the whole
// translated description. In English the beginning itself comes back, which is enough for pick().
// The table name is put into the statement here, while %1 stays in it for inLanguage to fill.
QString ScenarioTest::listEntry(const QString& table, const QString& start) {
    const QString select = QStringLiteral(
        "SELECT t.description FROM treftab e JOIN treftab t ON t.ref_group_cd = e.ref_group_cd AND t.table_name = "
        "e.table_name AND t.code = e.code AND t.language_id = %1 WHERE e.language_id = 1 AND e.table_name = '") +
        QString(table).replace(u'\'', QStringLiteral("''")) + QStringLiteral("' AND e.description LIKE ? || '%'");
    return inLanguage(start, {select});
}

// Tries states, then cities, then districts, by the beginning of the English name. A name that has
// one clear match as a state is therefore never looked up as a city.
QString ScenarioTest::placeName(const QString& start) {
    return inLanguage(
        start,
        {QStringLiteral("SELECT t.state_name FROM tstate e JOIN tstate t ON t.country_cd = e.country_cd AND t.state_cd = "
                        "e.state_cd AND t.language_id = %1 WHERE e.language_id = 1 AND e.state_name LIKE ? || '%'"),
         QStringLiteral("SELECT t.city_name FROM tcity e JOIN tcity t ON t.country_cd = e.country_cd AND t.city_cd = "
                        "e.city_cd AND t.language_id = %1 WHERE e.language_id = 1 AND e.city_name LIKE ? || '%'"),
         QStringLiteral("SELECT t.district_name FROM tdistrict e JOIN tdistrict t ON t.country_cd = e.country_cd AND "
                        "t.city_cd = e.city_cd AND t.district_cd = e.district_cd AND t.language_id = %1 "
                        "WHERE e.language_id = 1 AND e.district_name LIKE ? || '%'")});
}

// looked() is called whether or not pictures are wanted; the picture itself is taken only when
// KORU_TEST_SHOTS names a folder. A test Suite.Case and the name language give
// Suite.Case-language.png.
void ScenarioTest::shoot(const QString& name) {
    looked(name);
    const QString dir = qEnvironmentVariable("KORU_TEST_SHOTS");
    if (dir.isEmpty()) return;
    x.settle();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    QString test = info ? QString::fromLatin1(info->test_suite_name()) + '.' + QString::fromLatin1(info->name())
                        : QStringLiteral("scenario");
    // Parameterised tests carry a slash in their names, which would otherwise be read as a folder.
    test.replace('/', '_');
    const QString file = QDir(dir).filePath(test + '-' + name + ".png");
    // KORU_TEST_SHOTS_WINDOW keeps only the active window, frame and all, as the README shows it.
    const bool window = qEnvironmentVariableIsSet("KORU_TEST_SHOTS_WINDOW");
    OnScreen([file, window] {
        QScreen* s = QGuiApplication::primaryScreen();
        if (!s) return;
        const QWidget* active = window ? QApplication::activeWindow() : nullptr;
        // Without an active window, or when only the whole picture was asked for, the entire
        // screen is saved.
        if (!active) {
            s->grabWindow(0).save(file);
            return;
        }
        const QRect r = active->frameGeometry();
        s->grabWindow(0, r.x(), r.y(), r.width(), r.height()).save(file);
    });
}

// Gives the limit in whole units and the premium in hundredths, so a limit of 50000 with a premium
// of 12.50 reads 50000/1250. A premium not yet stored reads as 0. Scenarios can compare both
// values as one text, free of decimal formatting.
QString ScenarioTest::storedLimitAndPremium(const QString& wip, const char* level) {
    return sqlValue(QStringLiteral("SELECT CAST(per_occ_limit_amt AS INTEGER) || '/' || "
                                   "COALESCE(CAST(premium_amt * 100 AS INTEGER), 0) FROM twrkgrid "
                                   "WHERE wip_no = '%1' AND level_cd = '%2'")
                        .arg(wip, QLatin1String(level)))
        .trimmed();
}

// Stores what the new business path needs for client 8000003 and product PRP01: the client's
// level, the tester's authority and a submission. The rows are inserted without a test for
// existing ones, so call it once per scenario.
void ScenarioTest::prepareAllRisksClient() {
    server->sql(QStringLiteral("KORU"), QStringLiteral("UPDATE tclient SET customer_level = 'A' WHERE client_no = '8000003'"));
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("INSERT INTO tproduqt (ref_group_cd, userid_cd, product_cd, user_permission_cd, "
                               "autho_limit) VALUES ('CHN001', ?, 'PRP01', 'A', 50000000)"),
                {user});
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("INSERT INTO tsubmission (submission_no, client_no, product_cd) VALUES "
                               "('S26000000311', '8000003', 'PRP01')"));
}

// Needs the producer search to have been opened with Z already in the name field, which is
// checked; typing hang completes it to Zhang. The row is clicked only after the search has filled
// in producer code 1.
void ScenarioTest::pickProducerZhang() {
    ASSERT_TRUE(waitForWindow("frmProducerSearchA")) << activeWindow().toStdString();
    EXPECT_EQ(Look<QString>([] { return control("frmProducerSearchA", "txtLName")->property("text").toString(); }), "Z");
    x.type("hang");
    x.key("Return");
    ASSERT_TRUE(waitUntil([] {
        return control("frmProducerSearchA", "txtProdCd")->property("text").toString() == "1";
    })) << boxText().toStdString();
    x.click(cellAt("frmProducerSearchA", "grdSearch", 0, "Producer Code"));
    x.key("Return");
}

// The names of the program's visible windows from the bottom of the stack to the top, as the
// window manager has them. It is empty without an X server or when no window manager publishes the
// list.
QStringList ScenarioTest::stackedScreens() {
    x.settle();
    QStringList out;
    Display* d = XOpenDisplay(nullptr);
    if (!d) return out;
    // The window manager's list of the windows it manages, in stacking order.
    const Atom stacking = XInternAtom(d, "_NET_CLIENT_LIST_STACKING", True);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    QVector<quint64> ids;
    if (stacking != None && XGetWindowProperty(d, DefaultRootWindow(d), stacking, 0, 4096, False, XA_WINDOW, &type,
                                               &format, &count, &after, &data) == Success && data) {
        // Xlib hands over 32-bit property items as an array of unsigned long, whatever the size of
        // a long, so they are read as Window values and not as 32-bit numbers.
        const auto* windows = reinterpret_cast<const Window*>(data);
        for (unsigned long i = 0; i < count; ++i) ids << quint64(windows[i]);
    }
    if (data) XFree(data);
    XCloseDisplay(d);
    // Going through the ids in the outer loop keeps the stacking order. Windows of other programs
    // match no widget and drop out. internalWinId is used because winId would create a native
    // window for a widget that has none.
    OnScreen([&] {
        for (quint64 id : ids)
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->internalWinId() && quint64(w->internalWinId()) == id)
                    out << (qobject_cast<QMessageBox*>(w) ? QStringLiteral("QMessageBox") : w->objectName());
    });
    return out;
}

// Like pick(), but the list is opened with F4, so that the path works without a click on the
// arrow. The text has to be one type() can send, and the entry taken is not compared afterwards.
void ScenarioTest::pickByKeys(const QString& screenName, const QString& listName, const QString& typed) {
    clickInto(screenName, listName);
    x.key("F4");
    ASSERT_TRUE(waitUntil([] { return QApplication::activePopupWidget() != nullptr; }, 5000)) << listName.toStdString();
    x.type(typed);
    x.key("Return");
    ASSERT_TRUE(waitUntil([] { return QApplication::activePopupWidget() == nullptr; }, 5000)) << listName.toStdString();
}

// For scenarios in which the start must fail. Returns at once with a flag that turns true when
// Main gives up, whether it returns false or asks to end the program. The flag is shared because
// the queued call and the seam may use it after this function has returned, and atomic because two
// threads use it.
std::shared_ptr<std::atomic<bool>> ScenarioTest::startRefusedProgram() {
    auto gaveUp = std::make_shared<std::atomic<bool>>(false);
    QMetaObject::invokeMethod(
        qApp,
        [gaveUp] {
            registerProgramOnce();
            context::setOverrides({});
            // A refused start may end the program: here it only says so.
            setEndProgramSeam([gaveUp] { *gaveUp = true; });
            if (Main()) ADD_FAILURE() << "the program started";
            else *gaveUp = true;
        },
        Qt::QueuedConnection);
    return gaveUp;
}

// Adds the authority only when the user has no row for the product, so it can be repeated. A row
// already there is kept as it is, even with another limit.
void ScenarioTest::grantProductAuthority(const QString& product) {
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("INSERT INTO tproduqt (ref_group_cd, userid_cd, product_cd, user_permission_cd, "
                               "autho_limit) SELECT 'CHN001', ?, ?, 'A', 50000000 WHERE NOT EXISTS (SELECT 1 FROM "
                               "tproduqt WHERE ref_group_cd = 'CHN001' AND userid_cd = ? AND product_cd = ?)"),
                {user, product, user, product});
}

// Opens a stored new business WIP from the main menu and ends in frmGInfoML. The missing details
// are stored before the selection is opened, so that the screen finds them when it loads the WIP.
void ScenarioTest::resumeWip(const QString& wip) {
    ASSERT_TRUE(waitForWindow(QStringLiteral("frmMain"))) << activeWindow().toStdString();
    // The WIP's row as the WIP list shows it: its latest iteration and its status.
    const QString key = "FROM tpolkeyw WHERE wip_no = '" + wip + "'";
    // With an unknown WIP number both queries give an empty text, and the status check below fails
    // before anything is changed.
    const QString iteration = sqlValue("SELECT MAX(wip_iteration_no) " + key).trimmed();
    const QString status = sqlValue("SELECT trans_type_cd " + key + " AND wip_iteration_no = '" + iteration + "'");
    ASSERT_EQ(status.trimmed(), "NS") << wip.toStdString() << ": only new business is resumed here";
    // The demo WIPs were stored without the policy details their general information's save keeps,
    // the broker's submission among them.
    const QString submission = "S" + wip.mid(1);
    // COALESCE fills only what is missing and keeps a value already stored. The submission number
    // is the WIP number with its first character replaced by S, so a WIP X123 would get S123.
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("UPDATE tpolicyw SET branch_cd = COALESCE(branch_cd, issue_office_cd), sub_branch_cd = "
                               "COALESCE(sub_branch_cd, '02'), issue_sub_office_cd = COALESCE(issue_sub_office_cd, '02'), "
                               "dept_cd = COALESCE(dept_cd, '10'), payment_mode_cd = COALESCE(payment_mode_cd, '3'), "
                               "submission_no = COALESCE(submission_no, ?) WHERE wip_no = ? AND wip_iteration_no = ?"),
                {submission, wip, iteration});
    // Selecting on the submission number means that a policy which already had another one gets no
    // new submission row. The NOT EXISTS keeps a repeated call from adding a second.
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("INSERT INTO tsubmission (submission_no, client_no, product_cd, wip_no) SELECT ?, "
                               "client_no, product_cd, wip_no FROM tpolicyw WHERE wip_no = ? AND wip_iteration_no = ? "
                               "AND submission_no = ? AND NOT EXISTS (SELECT 1 FROM tsubmission WHERE submission_no = ?)"),
                {submission, wip, iteration, submission, submission});
    // Its producer with the whole production share, as the commission split of that save.
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("INSERT INTO tpolcommw (wip_no, wip_iteration_no, policy_iss_off_cd, certificate_no, "
                               "renewal_cert_no, endorsement_no, producer_cd, producer_role_cd, comm_pct, comm_type_cd, "
                               "share_pct, comm_level_cd, trans_type_cd) SELECT wip_no, wip_iteration_no, "
                               "policy_iss_off_cd, 0, renewal_cert_no, 0, producer_cd, 'L', COALESCE(prod_comm_pct, 0), "
                               "COALESCE(prod_comm_type_cd, 'P'), 100, 'P', trans_type_cd FROM tpolicyw WHERE wip_no = ? "
                               "AND wip_iteration_no = ? AND producer_cd IS NOT NULL AND NOT EXISTS (SELECT 1 FROM "
                               "tpolcommw WHERE wip_no = ? AND wip_iteration_no = ? AND producer_role_cd = 'L')"),
                {wip, iteration, wip, iteration});
    ASSERT_NO_FATAL_FAILURE(pickWipOnSelection(wip));
    clickOn("frmPolicySelect", "cmdOK");
    ASSERT_TRUE(waitForWindow(QStringLiteral("frmGInfoML"))) << activeWindow().toStdString() << " "
                                                             << boxText().toStdString();
}

// Opens a menu of frmGInfoML by a click on its title and then clicks the item, both by object
// name, so it does not depend on the language. The screen must be showing and the menu must exist.
void ScenarioTest::clickGInfoMenu(const char* menuName, const char* itemName) {
    const QPoint title = Look<QPoint>([menuName] {
        auto* bar = screen(QStringLiteral("frmGInfoML"))->findChild<QMenuBar*>();
        auto* menu = bar->findChild<QMenu*>(QString::fromLatin1(menuName));
        return bar->mapToGlobal(bar->actionGeometry(menu->menuAction()).center());
    });
    x.click(title);
    ASSERT_TRUE(waitUntil([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }, 5000))
        << menuName;
    const QPoint item = Look<QPoint>([itemName] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QAction* action = menu->findChild<QAction*>(QString::fromLatin1(itemName));
        // findChild sees only actions that the menu owns. An action owned by another object but
        // shown in this menu is found through the menu's own list.
        if (!action)
            for (QAction* a : menu->actions())
                if (a->objectName() == QLatin1String(itemName)) action = a;
        return action ? menu->mapToGlobal(menu->actionGeometry(action).center()) : QPoint();
    });
    ASSERT_FALSE(item.isNull()) << itemName;
    shoot(QStringLiteral("menu-") + QLatin1String(menuName));
    x.click(item);
}

// Goes from the sign-on to the enquiry's result and waits until the first policy listed is the
// expected one. Comparing the number, and not just counting rows, also checks the order of the
// list.
void ScenarioTest::enquireClient(const char* clientNo, const char* firstPolicyNo) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    seeAsDemoUser();
    clickOn("frmMain", "cmdEnquiry");
    ASSERT_TRUE(waitForWindow("frmEnquiryPolicySelect")) << activeWindow().toStdString() << " " << boxText().toStdString();
    clickInto("frmEnquiryPolicySelect", "txtClientID");
    x.type(clientNo);
    clickOn("frmEnquiryPolicySelect", "cmdRetrieve");
    const QString policy = QString::fromLatin1(firstPolicyNo);
    ASSERT_TRUE(waitUntil([&policy] {
        return Look<QString>([] {
            auto* g = qobject_cast<forms::Grid*>(control("frmEnquiryPolicySelect", "grdPolicySelect"));
            return g && g->MaxRows() >= 1 ? g->TextMatrix(1, 0).trimmed() : QString();
        }) == policy;
    })) << boxText().toStdString();
}

void ScenarioTest::seeAsDemoUser() {
    // Restricted by product (every product of the office), so that also a WIP without a producer
    // yet is listed; kept when the tester has restrictions already.
    if (sqlCount("SELECT COUNT(*) FROM tuserrestrict WHERE userid_cd = '" + user + "'") > 0) return;
    // The user row switches the product restriction on, and the list rows after it say what may be
    // seen: first the values DEMO has, then the product codes. UNION takes a code found in several
    // of the three tables once.
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("INSERT INTO tuserrestrict (userid_cd, restrict_kind_cd, company_cd, product_restrict_fg) "
                               "VALUES (?, '1', 'CHN', 'Y')"),
                {user});
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("INSERT INTO tuserrestrlist (userid_cd, restrict_kind_cd, restrict_value) SELECT ?, "
                               "restrict_kind_cd, restrict_value FROM tuserrestrlist WHERE userid_cd = 'DEMO'"),
                {user});
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("INSERT INTO tuserrestrlist (userid_cd, restrict_kind_cd, restrict_value) SELECT ?, '2', "
                               "product_cd FROM (SELECT product_cd FROM tproduct UNION SELECT product_cd FROM tpolicyw "
                               "UNION SELECT product_cd FROM tpolicy) p WHERE product_cd IS NOT NULL AND product_cd <> ''"),
                {user});
}

// Gives the tester exactly DEMO's restrictions. Call it before a helper that uses seeAsDemoUser:
// that one finds a restriction already there and adds nothing, so the narrower view is kept.
void ScenarioTest::restrictAsDemoUser() {
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("INSERT INTO tuserrestrict (userid_cd, restrict_kind_cd, company_cd) "
                               "SELECT ?, restrict_kind_cd, company_cd FROM tuserrestrict WHERE userid_cd = 'DEMO'"),
                {user});
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("INSERT INTO tuserrestrlist (userid_cd, restrict_kind_cd, restrict_value) "
                               "SELECT ?, restrict_kind_cd, restrict_value FROM tuserrestrlist WHERE userid_cd = 'DEMO'"),
                {user});
}

// Resumes an endorsement, moves the first change offered to the chosen side and goes on to
// frmGInfoML. The main menu must be showing.
void ScenarioTest::resumeEndorsementWithFirstChange(const QString& wip) {
    ASSERT_NO_FATAL_FAILURE(pickWipOnSelection(wip));
    clickOn("frmPolicySelect", "cmdOK");
    ASSERT_TRUE(waitForWindow(QStringLiteral("frmPolicyEndorsement"))) << activeWindow().toStdString() << " "
                                                                       << boxText().toStdString();
    // The point lies near the top of the list, on its first line; the centre of the list could hit
    // a later entry or none.
    clickOn("frmPolicyEndorsement", "lstEndorsement", QPoint(30, 8));
    // cmdRight becomes enabled once an entry is selected and disabled again once it has been
    // moved. Waiting for each change keeps the next click from overtaking the screen.
    ASSERT_TRUE(waitUntil([] { return Look<bool>([] { return control("frmPolicyEndorsement", "cmdRight")->isEnabled(); }); }));
    clickOn("frmPolicyEndorsement", "cmdRight");
    ASSERT_TRUE(waitUntil([] { return Look<bool>([] { return !control("frmPolicyEndorsement", "cmdRight")->isEnabled(); }); }));
    ASSERT_NO_FATAL_FAILURE(clickToLeave("frmPolicyEndorsement", "cmdOK"));
    ASSERT_TRUE(waitForWindow(QStringLiteral("frmGInfoML"))) << activeWindow().toStdString() << " "
                                                             << boxText().toStdString();
}

// Leaves frmPolicySelect open with the WIP's row chosen; the caller presses OK and waits for the
// screen it expects. The tester's restrictions are set first, since they decide which WIPs are
// listed.
void ScenarioTest::pickWipOnSelection(const QString& wip) {
    seeAsDemoUser();
    clickOn("frmMain", "cmdResume");
    // The successful binds in front of the selection are closed with OK while waiting.
    ASSERT_TRUE(waitUntil([this] { return activeWindow() == u"frmPolicySelect" || !boxText().isEmpty(); }))
        << activeWindow().toStdString();
    // The wait above also ends on a message box. In that case this one fails and prints the box's
    // text as the reason.
    ASSERT_TRUE(waitForWindow(QStringLiteral("frmPolicySelect"))) << activeWindow().toStdString() << " "
                                                                  << boxText().toStdString();
    // The WIP by its number and Enter; a click on its row takes it.
    EXPECT_TRUE(waitUntil([this] { return focusName() == u"txtPolicyNo"; })) << focusName().toStdString();
    x.type(wip);
    x.key("Return");
    const auto listedFirst = [] {
        return Look<QString>([] {
            auto* g = qobject_cast<forms::Grid*>(control("frmPolicySelect", "grdPolicySelect"));
            return g && g->MaxRows() >= 1 ? g->TextMatrix(1, 0).trimmed() : QString();
        });
    };
    ASSERT_TRUE(waitUntil([&] { return listedFirst() == wip; })) << listedFirst().toStdString() << " "
                                                                 << boxText().toStdString();
    x.click(cellAt("frmPolicySelect", "grdPolicySelect", 0, "Iteration No."));
    // The selection screen sets this member when a row has been clicked. Waiting for it means that
    // OK is not pressed before the row counts as chosen.
    ASSERT_TRUE(waitUntil([] {
        return Look<bool>([] { return qobject_cast<frmPolicySelect*>(screen("frmPolicySelect"))->bRowClicked; });
    }));
}

// Confirms the general information and answers the questions on the way until one of the given
// screens is active. The questions are compared with their English texts, so this is for an
// English session.
void ScenarioTest::nextFromGeneralInformation(const QStringList& screens) {
    ASSERT_TRUE(waitForWindow(QStringLiteral("frmGInfoML"))) << activeWindow().toStdString();
    clickOn("frmGInfoML", "cmdGenLnOK");
    // The demo WIPs' producers may have no commission, their clients no CRM details and other
    // WIPs over the period: the user goes on past each.
    const auto there = [screens] {
        QWidget* w = QApplication::activeWindow();
        return w && w->isVisible() && (qobject_cast<QMessageBox*>(w) || screens.contains(w->objectName()));
    };
    // At most six boxes are answered. The loop also ends when a wanted screen is active or nothing
    // expected comes in time, and the check after it tells the two apart. An unknown box fails at
    // once with its text.
    for (int boxes = 0; boxes < 6 && waitUntil(there) && activeWindow() == u"QMessageBox"; ++boxes) {
        const QString text = boxText();
        if (text == u"The producers have no commission. Do you want to check the commission?") answerBox("Escape");
        else if (text == u"The client has no CRM details yet. Please complete them on the client information.") answerBox();
        else if (text.startsWith(u"This client already has a policy in work or a policy of this product over part of "
                                 "this period."))
            answerBox("y");
        else FAIL() << "on the way from the general information: " << text.toStdString();
    }
    ASSERT_TRUE(screens.contains(activeWindow())) << activeWindow().toStdString() << " " << boxText().toStdString();
}

// Some products open another screen before the worksheet; opensFirst names it, and it is left with
// Cancel if it comes. It may also stay away, in which case the worksheet is reached directly.
void ScenarioTest::nextToRatingScreen(const QString& opensFirst) {
    ASSERT_NO_FATAL_FAILURE(nextFromGeneralInformation({QStringLiteral("frmNewRate"), opensFirst}));
    if (!opensFirst.isEmpty() && activeWindow() == opensFirst) {
        ASSERT_NO_FATAL_FAILURE(clickToLeave(opensFirst, "cmdCancel"));
    }
    ASSERT_TRUE(waitForWindow(QStringLiteral("frmNewRate"))) << activeWindow().toStdString() << " "
                                                             << boxText().toStdString();
}

// Answers whatever boxes come and adds their texts to the caller's list in the order shown, so the
// scenario can check them afterwards. The list must not be null. A text given as never fails the
// test as soon as it appears.
void ScenarioTest::generalInformationNextToWorksheet(QStringList* said, const QString& never) {
    clickOn("frmGInfoML", "cmdGenLnOK");
    // A product that takes its locations first opens the location screen before the worksheet.
    const auto reached = [this] {
        return waitUntil([this] { return activeWindow() == u"frmNewRate" || activeWindow() == u"frmLocationSEA"; }, 3000);
    };
    // Each turn allows three seconds for the worksheet or the location screen. If neither came, a
    // box must be in the way, and an empty text means the program is stuck elsewhere. Up to six
    // boxes are answered.
    for (int i = 0; i < 6 && !reached(); ++i) {
        const QString box = boxText();
        ASSERT_FALSE(box.isEmpty()) << activeWindow().toStdString() << " " << said->join(" | ").toStdString();
        *said << box;
        if (!never.isEmpty()) {
            ASSERT_NE(box, never);
        }
        // The commission question is dismissed with Escape, as going on to check the commission
        // would lead away from the worksheet; the others are confirmed with Return.
        answerBox(box.startsWith(u"The producers have no commission") ? "Escape" : "Return");
    }
    // Here it is enough that one of the screens is shown, while the loop above asks for the active
    // window.
    ASSERT_TRUE(waitUntil([] { return screen("frmNewRate") != nullptr || screen("frmLocationSEA") != nullptr; }))
        << activeWindow().toStdString() << " " << boxText().toStdString() << " " << said->join(" | ").toStdString();
}

}  // namespace koru::test
