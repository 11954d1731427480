// The producer search screen and the type choice on a workstation at its main menu, with the demo
// office's producers: the searches and the criteria they fill, what a chosen row is for in each
// role, the picker's start texts and Cancel, the type choice's answers, and linking producers.
#include "common/services/codelists.h"
#include "common/services/producer_record.h"
#include "common/text/messages.h"
#include "database/engine/engine.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "producers/PROD_cr.h"
#include "producers/frmProdType.h"
#include "producers/frmProducerSearchA.h"
#include "producers/producer_context.h"
#include "producers/producers_screens.h"
#include "shell/Main_cr.h"
#include "tests/shell/menu_fixture.h"

#include <QCloseEvent>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

#include <functional>

namespace koru::test {
namespace KORU_FILE_NS {

// Columns count from 0, so the code is the fifth of the six columns; choose() marks columns 0 to 5
// for the same reason.
constexpr int kCodeCol = 4;

// What the producer detail screen saw when the search showed it.
struct DetailShown {
    // The cases below expect 1 for a creation, 2 for a change and 0 for a view.
    qint16 mode;
    QString code;
    QString lastName;
};

// Runs the real search screen against the seeded producers while a modal handler plays the user in
// the screens it opens. The handler notes what it was shown in modals, details and linkTitles, so
// a test acts through open() and the typing helpers and then compares those records, the globals
// and the procedure trace. One test may open the screen several times, but the session behind it
// starts once.
class ProducerScreenTest : public MenuTest {
public:
    // The base SetUp comes first because the seeding below sends its statements through the
    // server.
    void SetUp() override {
        MenuTest::SetUp();
        registerProducerScreens();
        // The producers of the demo office (each statement runs to a line ending in ";").
        for (const char* file : {":/database/seed/demo/producers.sql", ":/database/seed/demo/sales.sql"}) {
            QFile demo(QString::fromLatin1(file));
            ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
            QString statement;
            for (const QString& line : QString::fromUtf8(demo.readAll()).split('\n')) {
                // Comment lines are dropped even in the middle of a statement, so one that ends in
                // ";" cannot cut a statement short.
                if (line.startsWith("--")) continue;
                statement += line + '\n';
                if (!line.trimmed().endsWith(';')) continue;
                // The blank after tproducer keeps out tables whose names merely begin with it.
                // chopped(1) takes off the closing ";" before sending.
                if (statement.trimmed().startsWith("INSERT INTO tproducer ")) server->sql(statement.trimmed().chopped(1));
                statement.clear();
            }
        }
        // Stand-ins for the detail screen and the link list, which come with their own work.
        forms::registerScreen("frmProducerDetailA", [] { return named("frmProducerDetailA"); });
        forms::registerScreen("frmDisplayLink", [] {
            QWidget* w = named("frmDisplayLink");
            auto* remove = new QWidget(w);
            remove->setObjectName("cmdDelete");
            return w;
        });
    }
    // Screens still loaded are deleted here so that none reaches the next test. The menu is left
    // out because this class did not create it; the base TearDown runs last.
    void TearDown() override {
        for (QWidget* w : forms::loadedScreens())
            if (w != menu()) delete w;
        forms::unregisterScreen("frmProducerDetailA");
        forms::unregisterScreen("frmDisplayLink");
        MenuTest::TearDown();
    }

    // The widget has no parent. Marking it loaded is what lets TearDown find and delete it.
    static QWidget* named(const QString& name) {
        auto* w = new QWidget;
        w->setObjectName(name);
        forms::markLoaded(w);
        return w;
    }

    // The main menu up, and the search opened as its opener leaves it: "-1" from the menu, any
    // other start text as a picker.
    void open(const QString& start = "-1", const QString& mode = "M", bool canCreate = true) {
        QStringList rights = allRights();
        if (canCreate) rights << "CreateProducer";
        // Takes effect on the first call in a test. A later open() with other rights does not
        // change the session, which is why tests that vary the right also set
        // gbRightCreateProducer themselves.
        start_(rights);
        // lastCall() and calls() read this file, so it must be named before the screen sends
        // anything.
        gstrSqlTraceFile = "TRACE.DAT";
        // The start text and the mode reach the screen through globals, so both are set before it
        // is constructed.
        gstrSearchKey = start;
        gstrProducerMode = mode;
        // Answers for modal screens at the moment they would be shown. The globals are copied
        // then, because a later step of the same test may overwrite them.
        forms::setModalHandler([this](QWidget* w) {
            modals << w->objectName();
            if (w->objectName() == "frmProducerDetailA")
                details.append({giProducerDetailMode, gstrSelProducerCd.trimmed(), gProducerMain.LastName.trimmed()});
            // Gives texts such as "Delete Links +delete", so one string checks both the title and
            // whether the delete button shows.
            if (w->objectName() == "frmDisplayLink")
                linkTitles << w->windowTitle() + (w->findChild<QWidget*>("cmdDelete")->isHidden() ? "" : " +delete");
            // A test that sets onType drives the type choice itself; otherwise OK is clicked with
            // whatever the screen has preset.
            if (auto* type = qobject_cast<frmProdType*>(w)) {
                if (onType) onType(*type);
                else type->cmdOK->click();
            }
            return 0;
        });
        screen = new frmProducerSearchA;
        screen->show();
        // Messages raised while opening are dropped, so a test compares just those its own steps
        // cause.
        boxes->clear();
    }
    void start_(const QStringList& rights) {
        if (started) return;
        start(rights);
        BindGenericForms();
        started = true;
    }

    // Real key clicks are used so that the box's key and text handling runs as it does for a user.
    void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, text);
    }
    static void enter(QWidget* box) { QTest::keyClick(box, Qt::Key_Return); }
    // The first name is typed before the last because Return, pressed in the last name box, starts
    // the search with both. Without a first name that box is emptied, so nothing stays from an
    // earlier search.
    void searchName(const QString& last, const QString& first = QString()) {
        type(screen->txtFName, first);
        type(screen->txtLName, last);
        enter(screen->txtLName);
    }
    void searchCode(const QString& code) {
        type(screen->txtProdCd, code);
        enter(screen->txtProdCd);
    }
    // Starts at row 1 because row 0 is the heading. An emptied grid keeps one blank row and so
    // gives a list of one empty string, not an empty list.
    QStringList column(int c) const {
        QStringList out;
        for (int r = 1; r < screen->grdSearch->Rows(); ++r) out << screen->grdSearch->TextMatrix(r, c).trimmed();
        return out;
    }
    // Row r selected as a click leaves it (0 the heading row).
    void choose(int row) {
        screen->grdSearch->setRow(row);
        screen->grdSearch->SetSelection(row, 0, row, 5);
    }
    // indexOf counts from 0 and the grid's producers from 1: for the codes 3, BRK002, 5 the code
    // BRK002 is at index 1 and gives row 2. A code that is not listed gives -1 + 1 = 0, the
    // heading row.
    int rowOf(const QString& code) const { return int(column(kCodeCol).indexOf(code)) + 1; }

    // The last call of the procedure written to the trace.
    QString lastCall(const QString& procedure) const {
        return LastTracedCall(windir->file("TRACE.DAT"), procedure);
    }

    // How often the procedure was sent, by the trace.
    int calls(const QString& procedure) const {
        // Counts occurrences of the name in the whole trace, whatever its case, so a test compares
        // two counts taken before and after a step. A trace that cannot be opened counts as 0.
        QFile f(windir->file("TRACE.DAT"));
        if (!f.open(QIODevice::ReadOnly)) return 0;
        return int(QString::fromUtf8(f.readAll()).count(procedure, Qt::CaseInsensitive));
    }
    bool loaded() const { return forms::isLoaded(screen.data()); }

    static QString msg(qint32 n) { return GetMessageText(n); }
    // Null while the type choice is not loaded; a screen that is merely hidden is still returned.
    frmProdType* typeScreen() const { return qobject_cast<frmProdType*>(forms::loadedScreen("frmProdType")); }

    // The QPointer turns null when the screen is destroyed, so tests may delete it after it has
    // closed itself, and delete it again.
    QPointer<frmProducerSearchA> screen;
    bool started = false;
    QStringList modals, linkTitles;
    QVector<DetailShown> details;
    // Stays set until a test assigns another, so it also serves later creations in the same test.
    std::function<void(frmProdType&)> onType;
};

// Follows one screen through a code search, a name search over both kinds, one over individuals,
// and the emptied criteria. The steps build on each other: a search changes the kind option and
// the boxes that the next one starts from.
TEST_F(ProducerScreenTest, SearchesFillTheGridAndTheCriteriaFromTheFirstRow) {
    open();
    // BRK is the beginning of two codes, which shows that the code is matched as a prefix.
    searchCode("BRK");
    EXPECT_EQ(column(kCodeCol), (QStringList{"BRK001", "BRK002"}));
    EXPECT_EQ(screen->txtLName->text(), "Eastern Harbour Brokers Ltd");

    // Both kinds share the prefix: the first row is an organisation, so no first name is asked.
    EXPECT_TRUE(screen->optSearch_1->isChecked());  // the broker's kind, shown
    // The code search left the organisations option checked, so both kinds must be asked for again
    // or Peng, an individual, would be missing from the next result.
    screen->optSearch_2->click();
    searchName("Pe");
    // The rows do not come in code order: Pearl Delta Agency, code 3, stands first and Peng, code
    // 5, last. The criteria checked below are therefore those of producer 3.
    EXPECT_EQ(column(kCodeCol), (QStringList{"3", "BRK002", "5"}));
    EXPECT_EQ(screen->txtLName->text(), "Pearl Delta Agency");
    EXPECT_EQ(screen->txtProdCd->text(), "3");
    EXPECT_TRUE(screen->optSearch_1->isChecked());
    EXPECT_TRUE(screen->txtFName->isHidden());
    EXPECT_EQ(screen->lblLName->text(), "Name");
    EXPECT_TRUE(forms::ListText(screen->cmbCategory).endsWith(" A"));
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join('|').toStdString();

    // Individuals only: the first name comes back with its caption.
    screen->optSearch_0->click();
    searchName("Pe");
    EXPECT_EQ(column(kCodeCol), (QStringList{"5"}));
    EXPECT_FALSE(screen->txtFName->isHidden());
    EXPECT_EQ(screen->txtFName->text(), "Fei");
    EXPECT_EQ(screen->lblLName->text(), "Last Name");

    // Emptying both names leaves one blank row.
    screen->txtFName->clear();
    screen->txtLName->clear();
    EXPECT_EQ(column(kCodeCol), QStringList{""});
    // The heading and the one blank row.
    EXPECT_EQ(screen->grdSearch->Rows(), 2);

    // Both names blank: message 572 and no search.
    boxes->clear();
    // Searches made earlier in this test are already in the trace, so the count is taken now and
    // must be unchanged after Return.
    const int searches = calls("cl_chn_gr_producer_name_search");
    enter(screen->txtLName);
    EXPECT_EQ(boxes->texts(), QStringList{msg(572)});
    EXPECT_EQ(calls("cl_chn_gr_producer_name_search"), searches);
}

// The question is expected just where creation is possible: opened from the menu and with the
// right. Without the right, or as a picker, the text stands alone and the create button is
// disabled.
TEST_F(ProducerScreenTest, NotFoundOffersOnlyACreationCreateWouldMake) {
    const struct {
        const char* start;
        bool right;
        bool question;
    } cases[] = {{"-1", true, true}, {"-1", false, false}, {"", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + (c.right ? " right" : " no right"));
        gbRightCreateProducer = c.right;
        open(c.start, "M", c.right);
        gbRightCreateProducer = c.right;  // the screen reads it at load; a second open reuses the menu
        // In the second and third cases the menu is already up with the rights of the first, so
        // the screen is built again to load with the right set above.
        delete screen;
        screen = new frmProducerSearchA;
        screen->show();
        // Yes to the question creates, through the type choice.
        boxes->queueAnswer(forms::vbYes);
        modals.clear();
        details.clear();
        searchName("Nobody");
        // The message quotes the last name and then the first, which is empty here, hence the
        // closing pair of quotes with nothing between them.
        const QString text = msg(4) + " 'Nobody' " + msg(114) + " ''.";
        ASSERT_EQ(boxes->texts().size(), 1);
        EXPECT_EQ(boxes->texts()[0], c.question ? text + "\r\n\r\n" + msg(5) : text);
        // A picker reports the failed search to its opener by putting "Error" in the key; opened
        // from the menu, the key keeps its "-1".
        EXPECT_EQ(gstrSearchKey, QString(c.start).isEmpty() ? "Error" : c.start);
        EXPECT_EQ(screen->cmdCreate->isEnabled(), c.question);
        EXPECT_EQ(modals.contains("frmProdType"), c.question);
        EXPECT_EQ(details.size(), c.question ? 1 : 0);
        if (c.question) {
            EXPECT_EQ(details[0].mode, 1);
            // The name that was not found is carried over as the last name of the producer being
            // created.
            EXPECT_EQ(details[0].lastName, "Nobody");
        }
        delete screen;
        boxes->clear();
    }
}

TEST_F(ProducerScreenTest, FailedNameSearchShowsNothingAndKeepsTheCriteria) {
    open("");
    type(screen->txtFName, "X");
    type(screen->txtLName, "Pe");
    // Injected after the typing and just before Return, so that the statement that fails is the
    // search.
    engine::injectFault(server->place(), engine::Fault::FailStatement);
    enter(screen->txtLName);
    EXPECT_FALSE(boxes->texts().join('|').contains(msg(4)));
    EXPECT_EQ(screen->txtLName->text(), "Pe");
    EXPECT_EQ(screen->txtFName->text(), "X");
    // The key stays empty. It would read "Error" had the failure been taken for a search that
    // found nobody.
    EXPECT_EQ(gstrSearchKey, "");
}

// The role comes first: a picker picks whether or not the right is held. Opened from the menu, the
// right decides between change and view. A blank row gives message 3 in either role.
TEST_F(ProducerScreenTest, ChosenRowIsPickedChangedOrViewedByRoleAndRight) {
    enum class Row { Heading, Producer, Blank };
    enum class Outcome { Pick, Change, View, NoRow };
    const struct {
        bool picker;
        bool right;
        Row row;
        Outcome outcome;
    } cases[] = {
        {true, true, Row::Producer, Outcome::Pick},   {true, false, Row::Heading, Outcome::Pick},
        {false, true, Row::Producer, Outcome::Change}, {false, true, Row::Heading, Outcome::Change},
        {false, false, Row::Producer, Outcome::View},  {false, true, Row::Blank, Outcome::NoRow},
        {true, true, Row::Blank, Outcome::NoRow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("picker %1 right %2 row %3").arg(c.picker).arg(c.right).arg(int(c.row)).toStdString());
        // "P" is a start text other than "-1", which makes the screen a picker.
        open(c.picker ? "P" : "-1", "M", c.right);
        gbRightCreateProducer = c.right;
        delete screen;
        screen = new frmProducerSearchA;
        screen->show();
        details.clear();
        boxes->clear();
        if (c.row == Row::Blank) {
            // Emptying the names leaves row 1 as the blank row, which is then chosen.
            screen->txtLName->clear();
            choose(1);
        } else {
            searchName("Pe");
            choose(c.row == Row::Heading ? 0 : rowOf("BRK002"));
        }
        // The heading row stands for the first producer, so choosing row 0 after the search for
        // "Pe" gives code 3.
        const QString expected = c.row == Row::Heading ? "3" : "BRK002";
        screen->cmdSelect->click();
        switch (c.outcome) {
        case Outcome::Pick:
            EXPECT_FALSE(loaded());
            EXPECT_EQ(gProducerMain.ProducerCd.trimmed(), expected);
            // An emptied key is the sign of a successful pick, in contrast to "Error" after a
            // search that found nobody.
            EXPECT_EQ(gstrSearchKey, "");
            EXPECT_TRUE(gbProducerPicked);
            EXPECT_EQ(gstrCurrentProducerCd.trimmed(), expected);
            EXPECT_TRUE(details.isEmpty());
            break;
        case Outcome::Change:
        case Outcome::View:
            ASSERT_EQ(details.size(), 1);
            EXPECT_EQ(details[0].mode, c.outcome == Outcome::Change ? 2 : 0);
            EXPECT_EQ(details[0].code, expected);
            EXPECT_TRUE(loaded());
            break;
        case Outcome::NoRow:
            EXPECT_EQ(boxes->texts(), QStringList{msg(3)});
            EXPECT_TRUE(details.isEmpty());
            EXPECT_TRUE(loaded());
            break;
        }
        // View is view whatever the role; the right is never withdrawn by opening for change.
        if (loaded() && c.row != Row::Blank) {
            details.clear();
            // Tried where the screen is still up, that is after a change or a view; a pick has
            // closed it.
            screen->cmdView->click();
            ASSERT_EQ(details.size(), 1);
            EXPECT_EQ(details[0].mode, 0);
            EXPECT_EQ(gbRightCreateProducer, c.right);
        }
        // If the pick has already destroyed the screen, the QPointer is null and this does
        // nothing.
        delete screen;
    }
}

// The mode decides which record a pick fills: with "S" it is gProducerSub, and the code placed in
// gProducerMain beforehand must still be there at the end.
TEST_F(ProducerScreenTest, PickerInModeSFillsOnlyTheSecondProducer) {
    ClearProducerRecord(gProducerMain);
    gProducerMain.ProducerCd = "KEEP-M";
    open("P", "S");
    EXPECT_EQ(screen->txtLName->text(), "P");
    // The start text "P" is already in the box with the cursor behind it, so one more key makes
    // "Pe".
    QTest::keyClicks(screen->txtLName, "e");
    enter(screen->txtLName);
    choose(rowOf("5"));
    // Return in the grid picks the selected row, as the select button does.
    enter(screen->grdSearch);
    EXPECT_FALSE(loaded());
    EXPECT_EQ(gProducerSub.ProducerCd.trimmed(), "5");
    EXPECT_EQ(gProducerSub.LastName.trimmed(), "Peng");
    EXPECT_EQ(gProducerMain.ProducerCd.trimmed(), "KEEP-M");
    EXPECT_EQ(gstrCurrentProducerName.trimmed(), "Fei");
}

// The key doubles as a result, so not all of it is a name: a digit, or the "Error" of an earlier
// search, leaves the box empty, and trailing blanks are cut, "Zh  " becoming "Zh".
TEST_F(ProducerScreenTest, PickerStartTextsSeedTheLastName) {
    const struct {
        const char* start;
        const char* seeded;
    } cases[] = {{"S", "S"}, {"7", ""}, {"Error", ""}, {"Zh  ", "Zh"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        open(c.start);
        EXPECT_EQ(screen->txtLName->text(), c.seeded);
        // The cursor stands behind the seeded text so that typing continues it.
        EXPECT_EQ(screen->txtLName->cursorPosition(), int(strlen(c.seeded)));
        EXPECT_FALSE(screen->cmdCreate->isEnabled());
        EXPECT_TRUE(gbProducerPickMode);
        EXPECT_TRUE(screen->txtCurrSel->isHidden());
        for (QWidget* unused : {screen->cmdAudit, screen->cmdPrintLabel, screen->cmdUPC})
            EXPECT_FALSE(unused->isEnabled());
        delete screen;
    }
}

TEST_F(ProducerScreenTest, CancelAndClosingGiveBackTheMainAndSecondCopiesButNotTheAdditional) {
    open();
    // Clears the whole record before setting the code, so that nothing but the code is left from
    // the round before.
    const auto kept = [](ProducerRecord& r, const char* code) {
        ClearProducerRecord(r);
        r.ProducerCd = QString::fromLatin1(code);
    };
    for (const char* mode : {"M", "S", "A"}) {
        for (bool byClosing : {false, true}) {
            SCOPED_TRACE(std::string(mode) + (byClosing ? " closed" : " cancelled"));
            kept(gProducerMain, "KEEP-M");
            kept(gProducerSub, "KEEP-S");
            kept(gProducerAddl, "KEEP-A");
            // The records are filled before the new screen is built, since what it must give back
            // is what they held when it opened.
            delete screen;
            gstrSearchKey = "";
            gstrProducerMode = mode;
            screen = new frmProducerSearchA;
            screen->show();
            searchName("Pe");
            // Set by hand, so that finding it false afterwards shows that leaving the screen
            // resets it.
            gbProducerPicked = true;
            if (byClosing) screen->close();
            else screen->cmdCancel->click();
            EXPECT_FALSE(loaded());
            EXPECT_EQ(gProducerMain.ProducerCd.trimmed(), "KEEP-M");
            EXPECT_EQ(gProducerSub.ProducerCd.trimmed(), "KEEP-S");
            // In mode "A" the additional record comes back empty, not with its former code. In the
            // other two modes it is not touched.
            EXPECT_EQ(gProducerAddl.ProducerCd.trimmed(), QString(mode) == "A" ? "" : "KEEP-A");
            EXPECT_FALSE(gbProducerPicked);
        }
    }
    // Closing from the menu gives the main menu its commands back. (No rights item enables the
    // Producer command itself, so its core is run as its click would run it.)
    Main_cr::frmMain_cmdProducer_Click_Core(*menu());
    auto* search = qobject_cast<frmProducerSearchA*>(forms::loadedScreen("frmProducerSearchA"));
    ASSERT_TRUE(search) << boxes->texts().join('|').toStdString();
    // While the search is up the menu's commands are withheld, which gives the check after close()
    // its meaning.
    EXPECT_FALSE(enabledCommands().contains("cmdNewBusiness"));
    search->close();
    EXPECT_TRUE(enabledCommands().contains("cmdNewBusiness"));
}

// The onType handlers run inside the click on cmdCreate, so their checks are finished when that
// click returns.
TEST_F(ProducerScreenTest, TypeChoiceAnswersAndIsRememberedUntilClear) {
    open();
    searchName("Pe");
    // OK with nothing chosen: message 1, and the answer stays what it was.
    onType = [this](frmProdType& t) {
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusiveness
        // is lifted for the moment it takes to reach the state with nothing chosen.
        t.optIndividual->setAutoExclusive(false);
        t.optIndividual->setChecked(false);
        t.optIndividual->setAutoExclusive(true);
        // A known value, so that the check after OK can tell that the refused answer wrote
        // nothing.
        giNewProducerType = 0;
        t.cmdOK->click();
        EXPECT_EQ(giNewProducerType, 0);
        EXPECT_EQ(boxes->texts(), QStringList{msg(1)});
        t.optIndividual->click();
        EXPECT_EQ(t.txtSelection->text(), "Individual");
        // The first OK was refused and left the screen up, so the handler must answer again for
        // the creation to go on.
        t.cmdOK->click();
    };
    screen->cmdCreate->click();
    // The answers are 1 for an individual, 2 for an organisation and -1 for Cancel.
    EXPECT_EQ(giNewProducerType, 1);
    ASSERT_EQ(details.size(), 1);
    EXPECT_EQ(details[0].mode, 1);
    EXPECT_EQ(details[0].lastName, "Pearl Delta Agency");  // the typed name starts the new producer
    EXPECT_TRUE(gProducerMain.ProducerCd.trimmed().isEmpty());
    EXPECT_TRUE(screen->cmdCreate->isEnabled());

    // Organization stays chosen for the next creation.
    onType = [](frmProdType& t) {
        t.optOrganization->click();
        EXPECT_EQ(t.txtSelection->text(), "Organization");
        t.cmdOK->click();
    };
    screen->cmdCreate->click();
    EXPECT_EQ(giNewProducerType, 2);
    ASSERT_TRUE(typeScreen());
    // After OK the type screen is hidden but stays loaded, and with it the chosen option; Cancel
    // below unloads it.
    EXPECT_TRUE(typeScreen()->isHidden());
    bool organisationShown = false;
    onType = [&](frmProdType& t) {
        organisationShown = t.optOrganization->isChecked();
        t.cmdOK->click();
    };
    screen->cmdCreate->click();
    EXPECT_TRUE(organisationShown);

    // Clear presets Individual.
    screen->cmdClear->click();
    bool individualShown = false;
    onType = [&](frmProdType& t) {
        individualShown = t.optIndividual->isChecked();
        t.cmdCancel->click();
    };
    // Earlier creations are recorded here too; without clearing them the check for no creation
    // would fail.
    details.clear();
    screen->cmdCreate->click();
    EXPECT_TRUE(individualShown);
    // Cancel: -1, unloaded, and no creation.
    EXPECT_EQ(giNewProducerType, -1);
    EXPECT_FALSE(typeScreen());
    EXPECT_TRUE(details.isEmpty());

    // Picking still works after a cancelled choice.
    delete screen;
    open("P");
    // The value a cancelled choice leaves behind, set again here to show that a pick does not
    // depend on it.
    giNewProducerType = -1;
    searchName("Pe");
    choose(rowOf("5"));
    screen->cmdSelect->click();
    EXPECT_FALSE(loaded());
    EXPECT_EQ(gProducerMain.ProducerCd.trimmed(), "5");
}

// Goes through one linking session: state 1 is idle, state 2 has the parent producer fixed in
// txtCurrSel, and the link button adds the row chosen in the grid to that parent. Refusals are
// checked before the first valid link, while the trace still holds no call to the link procedure.
TEST_F(ProducerScreenTest, LinkingSendsOneLinkPerAddAndRefusesWithoutSending) {
    // A description that fills the list's whole width: the code still reads whole after it.
    server->sql("INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', "
                "'PRODUCER-LINK-TYPE-CODE', 'AFF', 1, 'Affiliated offices of the same group sharing its commissions')");
    open();
    searchName("Pe");
    // Start Linking on a blank row stays in state 1.
    screen->txtLName->clear();
    screen->cmdGroup->click();
    EXPECT_EQ(boxes->texts(), QStringList{msg(3)});
    EXPECT_EQ(screen->linkState, 1);
    EXPECT_FALSE(screen->cmdAddlLink->isEnabled());

    // The first search set the kind to that of its first row, an organisation. Both kinds are
    // needed for Peng, code 5, to be in the grid as the producer to link.
    screen->optSearch_2->click();
    searchName("Pe");
    choose(rowOf("BRK002"));
    boxes->clear();
    gstrLinkParentNo = "8000002";  // a client link parent left from the client search
    screen->cmdGroup->click();
    EXPECT_TRUE(gstrLinkParentNo.isEmpty());
    EXPECT_EQ(screen->linkState, 2);
    EXPECT_EQ(screen->cmdGroup->text(), "End Linking");
    EXPECT_EQ(screen->txtCurrSel->text(), "BRK002");
    EXPECT_FALSE(screen->txtCurrSel->isHidden());
    EXPECT_FALSE(screen->txtCurrSel->isEnabled());
    EXPECT_TRUE(screen->cmdAddlLink->isEnabled());
    EXPECT_TRUE(screen->cmbLinkType->isEnabled());

    // No link type, the selection itself, a blank row: refused and nothing sent.
    forms::setListIndex(screen->cmbLinkType, -1);
    screen->cmdAddlLink->click();
    // 60 is the width of the padded description that stands before the code in a list item. The
    // AFF description is exactly 60 characters long, so its code follows with no padding to spare.
    forms::setListIndex(screen->cmbLinkType, FindListIndexByPaddedCode(screen->cmbLinkType, "SUB", 60));
    screen->cmdAddlLink->click();
    // 745 answers the missing link type. 122 answers the second click, where SUB is chosen but the
    // grid still stands on BRK002, the parent itself.
    EXPECT_EQ(boxes->texts(), (QStringList{msg(745), msg(122)}));
    EXPECT_EQ(lastCall("cl_cr_tprdrlnk_pri"), "");

    // Choosing another row does not move the parent: the call below still names BRK002 first and 5
    // as the linked producer.
    choose(rowOf("5"));
    screen->cmdAddlLink->click();
    EXPECT_EQ(lastCall("cl_cr_tprdrlnk_pri").toStdString(),
              ("EXEC cl_cr_tprdrlnk_pri 'CHN001' , 'BRK002','5','SUB','" + gstrEnsureUserID + "'").toStdString());
    screen->cmdAddlLink->click();  // sent again, still one row
    // The table is read through a session of its own, so the result does not rest on what the
    // screen reports.
    auto s = engine::connect(server->place(), server->user(), server->password(), "test", "TEST").session;
    s->use("KORU");
    const auto o = s->execute("select producer_cd, linked_producer_cd, link_type_cd from tprdrlnk");
    ASSERT_FALSE(o.items.isEmpty());
    const auto* rs = std::get_if<engine::ResultSet>(&o.items[0]);
    ASSERT_TRUE(rs);
    // Two clicks sent the same link twice and left a single row.
    ASSERT_EQ(rs->rows.size(), 1);
    EXPECT_EQ(rs->rows[0].join('|').toStdString(), "BRK002|5|SUB");
    forms::setListIndex(screen->cmbLinkType, FindListIndexByPaddedCode(screen->cmbLinkType, "AFF", 60));
    ASSERT_GE(forms::ListIndex(screen->cmbLinkType), 0);
    screen->cmdAddlLink->click();
    EXPECT_TRUE(lastCall("cl_cr_tprdrlnk_pri").endsWith("'5','AFF','" + gstrEnsureUserID + "'"))
        << lastCall("cl_cr_tprdrlnk_pri").toStdString();

    screen->cmdGroup->click();
    EXPECT_EQ(screen->linkState, 1);
    EXPECT_EQ(screen->cmdGroup->text(), "Start Linking");
    EXPECT_TRUE(screen->txtCurrSel->isHidden());
    EXPECT_FALSE(screen->cmdAddlLink->isEnabled());
    EXPECT_FALSE(screen->cmbLinkType->isEnabled());

    screen->cmdDelete->click();
    screen->cmdViewLnk->click();
    // Both buttons open the same link list; the title and the visible delete button are what
    // differ.
    EXPECT_EQ(linkTitles, (QStringList{"Delete Links +delete", "View Links"}));
}

// The toggle goes from 0 to 1 and back to 0, and a value outside that pair is left alone.
TEST_F(ProducerScreenTest, ControlBackspaceFlipsTheListLanguageFromAnyBox) {
    open();
    const auto flip = [](QLineEdit* box) {
        box->setText("Pe");
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Backspace, Qt::ControlModifier);
        // A line edit would itself delete the word before the cursor on Control+Backspace, so the
        // unchanged text shows that the screen handled the key.
        EXPECT_EQ(box->text(), "Pe");  // the key is taken
    };
    giListLangToggle = 0;
    flip(screen->txtLName);
    EXPECT_EQ(giListLangToggle, 1);
    flip(screen->txtProdCd);
    EXPECT_EQ(giListLangToggle, 0);
    giListLangToggle = 2;  // another value stays
    flip(screen->txtLName);
    EXPECT_EQ(giListLangToggle, 2);
}

TEST_F(ProducerScreenTest, UnusedButtonsSayNotAvailableAndProducerDetailOpensForChange) {
    open();
    EXPECT_TRUE(screen->cmdOK->isHidden());
    for (QWidget* unused : {screen->cmdAudit, screen->cmdPrintLabel, screen->cmdUPC}) EXPECT_FALSE(unused->isEnabled());
    // The buttons are disabled, so a click would do nothing; their handlers are called directly
    // instead.
    PROD_cr::cmdAudit_Click_Core(*screen);
    PROD_cr::cmdPrintLabel_Click_Core(*screen);
    PROD_cr::cmdUPC_Click_Core(*screen);
    EXPECT_EQ(boxes->texts(), (QStringList{msg(1526), msg(1526), msg(1526)}));
    searchName("Pe");
    PROD_cr::cmdOK_Click_Core(*screen);
    EXPECT_EQ(giProducerAction, 2);
    ASSERT_EQ(details.size(), 1);
    // Mode 2 is the change mode, reached here without choosing a row after the search.
    EXPECT_EQ(details[0].mode, 2);
}

}  // namespace
}  // namespace koru::test
