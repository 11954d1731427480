// The general information screen: opened from the new-business command and left again, the
// three-step dispatch of its events and methods, the list-language key and the boxes the screen
// works itself.
#include "common/globals.h"
#include "common/services/codelists.h"
#include "newbusiness/GInfoML_cr.h"
#include "newbusiness/GInfoRecords_cr.h"
#include "platform/forms/controls.h"
#include "platform/forms/edits.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "platform/forms/runtime_error.h"
#include "tests/newbusiness/ginfo_fixture.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

namespace koru::test {
namespace KORU_FILE_NS {

// The label is changed in tlabel before the start, so finding "Client Number" on lblClientID shows
// that the caption was read from the table and is not a text fixed in the screen.
TEST_F(GInfoTest, TheScreenHasEveryControlTheCoresReachWithTranslatedCaptions) {
    sql("UPDATE tlabel SET label_text = 'Client Number' WHERE label_id = 42008 AND language_id = 1");
    startNewBusiness();
    QPointer<frmGInfoML> s = openScreen();
    EXPECT_TRUE(s->missingControls().isEmpty()) << s->missingControls().join(", ").toStdString();
    EXPECT_EQ(s->findChild<QLabel*>("lblClientID")->text(), "Client Number");
    EXPECT_EQ(s->windowTitle(), "New Business - General Information Screen");
    // In a Qt tab text "&&" stands for one printed ampersand, while the single "&" makes the
    // following t the shortcut letter. The tab therefore reads "Product & Policy Information".
    EXPECT_EQ(s->SSTab->tabText(1), "Produc&t && Policy Information");
    EXPECT_EQ(s->txtRefText->text(), "W000000001");
    EXPECT_EQ(gstrGInfoContext, "NB");
    EXPECT_TRUE(gbGInfoOpen);
    EXPECT_EQ(gfrmGInfo.formName(), "frmGInfoML");
    EXPECT_EQ(LoadedGInfoScreen(), static_cast<GInfoScreen*>(s.data()));
}

// Each way back runs the Cancel chain once and ends on the main menu with its commands on again.
TEST_F(GInfoTest, NewBusinessOpensTheScreenAndEveryWayBackLeavesToTheMainMenu) {
    startNewBusiness();
    int* cancels = countCore("cmdGenLnCancel_Click");
    const struct {
        const char* way;
        std::function<void(frmGInfoML*)> leave;
    } ways[] = {
        {"Cancel", [](frmGInfoML* s) { QTest::mouseClick(s->cmdGenLnCancel, Qt::LeftButton); }},
        {"close button", [](frmGInfoML* s) { s->close(); }},
        {"Exit menu", [](frmGInfoML* s) { s->findChild<QAction*>("mnuExit")->trigger(); }},
    };
    // Empty in the first round, where the comparison below adds nothing to the check for a blank
    // number. From the second round on it holds the WIP of the round before.
    QString lastWip;
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        *cancels = 0;
        QTest::mouseClick(button("cmdNewBusiness"), Qt::LeftButton);
        // A QPointer turns null when its widget is destroyed. The test after the leave therefore
        // proves that the screen is gone, where a visibility check would also pass for one merely
        // hidden.
        QPointer<frmGInfoML> s = loadedScreen();
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->isVisible());
        EXPECT_FALSE(button("cmdNewBusiness")->isEnabled());
        EXPECT_FALSE(s->txtRefText->text().trimmed().isEmpty());
        EXPECT_NE(s->txtRefText->text(), lastWip);  // a new WIP for each new business
        lastWip = s->txtRefText->text();
        // These globals get values unlike the ones they are left with. Without that the checks
        // after the leave would pass even if nothing had been reset.
        gbFixedMasterLink = true;
        gstrPrevInceptDt = "01/02/2026";
        gPrevLosses.pending = true;
        gPrevLosses.insurer = "Old Mutual";
        gstrPrevClaimsInd = "Y";

        w.leave(s);
        settle();
        EXPECT_FALSE(s);
        EXPECT_EQ(*cancels, 1);
        EXPECT_TRUE(button("cmdNewBusiness")->isEnabled());
        EXPECT_FALSE(gbGInfoOpen);
        EXPECT_FALSE(gbFixedMasterLink);
        EXPECT_TRUE(gstrPrevInceptDt.isEmpty());
        EXPECT_FALSE(gPrevLosses.pending);
        EXPECT_TRUE(gPrevLosses.insurer.isEmpty());
        EXPECT_TRUE(gstrPrevClaimsInd.isEmpty());
        // The currency is the one member checked here that is not blanked: it goes back to
        // gstrCurrencyCd, so the next business starts with a usable currency.
        EXPECT_EQ(gPrevLosses.currencyCd, gstrCurrencyCd);
        EXPECT_TRUE(gstrGInfoContext.isEmpty());
        EXPECT_TRUE(boxes->texts().isEmpty()) << allBoxes().toStdString();
    }
}

// The close button counts as the user leaving and runs the Cancel chain once. Unload called from
// code destroys the same screen but must leave the count at 0.
TEST_F(GInfoTest, UnloadByCodeRunsNoCancelChain) {
    startNewBusiness();
    int* cancels = countCore("cmdGenLnCancel_Click");
    QPointer<frmGInfoML> s = openScreen();
    forms::Unload(s);
    settle();
    EXPECT_FALSE(s);
    EXPECT_EQ(*cancels, 0);
}

TEST_F(GInfoTest, OkOnAnEmptyScreenStopsAtTheFirstCheck) {
    startNewBusiness();
    gstrWipIterNo = "1";
    gstrPolicyIssOffCd = "001";
    QPointer<frmGInfoML> s = openScreen();
    gstrRefGroupCd = "CHN001";
    gstrProductCd = "PRP01";  // as a product choice leaves it
    gstrCurrencyCd = "CNY";   // the office's, as the sign-on reads it
    s->show();
    QTest::mouseClick(s->cmdGenLnOK, Qt::LeftButton);
    // The checks stop it at the first thing missing: said, nothing saved, screen kept.
    EXPECT_EQ(boxes->texts(), QStringList{"Please choose the client first."});
    EXPECT_EQ(server->sql("SELECT COUNT(*) FROM tpolicyw").rows[0][0].toInt(), 0);
    // The pointer is tested first, so isLoaded is not asked about a screen that has already been
    // destroyed.
    EXPECT_TRUE(s && forms::isLoaded(s));
}

TEST_F(GInfoTest, BeforeHookFalseStopsTheEventAndMethodsGiveTheirStartResult) {
    startNewBusiness();
    QPointer<frmGInfoML> s = openScreen();
    s->show();

    int* cancels = countCore("cmdGenLnCancel_Click");
    // A before-hook that returns false ends the event there. The click arrives, but the core's
    // count stays at 0 and the screen survives it.
    GInfoEvents("cmdGenLnCancel_Click").before = [](GInfoScreen&, GInfoArgs&) { return false; };
    QTest::mouseClick(s->cmdGenLnCancel, Qt::LeftButton);
    settle();
    EXPECT_TRUE(s);
    EXPECT_EQ(*cancels, 0);

    // Each method with the result its core gives and one a before-hook gives.
    const struct {
        const char* method;
        std::function<QVariant(frmGInfoML*)> call;
        // start is what the method returns when no step has set a result. Endorsement_Count, for
        // instance, gives 0 when stopped, 7 from its core and 3 from its hook. For the two boolean
        // methods the core and the hook both give true, which still differs from the start value
        // false.
        QVariant start, fromCore, fromHook;
    } methods[] = {
        {"Endorsement_Count", [](frmGInfoML* f) { return QVariant(f->Endorsement_Count()); }, 0, 7, 3},
        {"fManual_Endorsement_Count", [](frmGInfoML* f) { return QVariant(f->fManual_Endorsement_Count()); }, 0, 7, 3},
        {"GetDateRuleCode", [](frmGInfoML* f) { return QVariant(f->GetDateRuleCode()); }, QString(), "Y", "N"},
        {"InsertPolicyDetails", [](frmGInfoML* f) { return QVariant(f->InsertPolicyDetails()); }, false, true, true},
        {"PrepareGenScreenBuf", [](frmGInfoML* f) { return QVariant(f->PrepareGenScreenBuf(1)); }, QString(),
         "exec x", "exec y"},
        {"Chkuwriproducts", [](frmGInfoML* f) { return QVariant(f->Chkuwriproducts("P01")); }, false, true, true},
    };
    for (const auto& m : methods) {
        SCOPED_TRACE(m.method);
        // The entry is taken by reference, so hooks set on it take effect at the next call. They
        // hold m and afterRan by reference as well, so the method may be called with them only
        // within this round.
        GInfoEvent& e = GInfoEvents(m.method);
        bool afterRan = false;
        e.core = [&m](GInfoScreen&, GInfoArgs& a) {
            a.result = m.fromCore;
            return true;
        };
        e.after = [&afterRan](GInfoScreen&, GInfoArgs&) { return afterRan = true; };
        EXPECT_EQ(m.call(s), m.fromCore);  // the steps run: the core's result comes back
        EXPECT_TRUE(afterRan);

        // The core set above is still in place. Getting the start value and not the core's one
        // therefore shows that the core was skipped, and the flag shows the same for the
        // after-hook.
        afterRan = false;
        e.before = [](GInfoScreen&, GInfoArgs&) { return false; };
        EXPECT_EQ(m.call(s), m.start);
        EXPECT_FALSE(afterRan);

        // A before-hook may answer for the method.
        e.before = [&m](GInfoScreen&, GInfoArgs& a) {
            // Returning false stops the later steps but keeps a result already written to the
            // arguments. The caller gets 3 for Endorsement_Count here, neither the start value 0
            // nor the core's 7.
            a.result = m.fromHook;
            return false;
        };
        EXPECT_EQ(m.call(s), m.fromHook);
    }
}

TEST_F(GInfoTest, CoreFalseSkipsTheAfterHookAndKeepsTheWorkKindAtUnload) {
    startNewBusiness();
    for (const bool coreResult : {true, false}) {
        SCOPED_TRACE(coreResult);
        QPointer<frmGInfoML> s = openScreen();
        // Set after the opening, because the opening itself writes the context. With a core result
        // of true, the context and date end up empty and giQuoteOption goes from 2 to 0; with
        // false all three keep these values.
        gstrGInfoContext = "NB";
        giQuoteOption = 2;
        gstrPrevInceptDt = "01/02/2026";
        GInfoEvents("Form_Unload").core = [coreResult](GInfoScreen&, GInfoArgs&) { return coreResult; };
        forms::Unload(s);
        settle();
        EXPECT_EQ(gstrGInfoContext.isEmpty(), coreResult);
        EXPECT_EQ(giQuoteOption, coreResult ? 0 : 2);
        EXPECT_EQ(gstrPrevInceptDt.isEmpty(), coreResult);  // the after-hook's work
    }
}

TEST_F(GInfoTest, StateWrittenByOneEventIsSeenByTheNext) {
    startNewBusiness();
    QPointer<frmGInfoML> s = openScreen();
    s->show();
    s->activateWindow();
    // Qt gives keyboard focus only within the active window. Without this wait the got-focus and
    // lost-focus events might not run, and the test would compare values that were never set.
    ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    s->SSTab->setCurrentIndex(2);
    s->txtProdNo->setText("Anna Ltd");

    // The value travels from one event to the next in a member of the screen, not in the
    // arguments, which belong to a single event. Text typed after the entry must not change it.
    GInfoEvents("txtProdNo_GotFocus").core = [](GInfoScreen& g, GInfoArgs&) {
        g.m_strProdNameOnEntry = g.txtProdNo->text();
        return true;
    };
    QString seenOnEntry;
    QWidget* focusWhileLeaving = nullptr;
    GInfoEvents("txtProdNo_LostFocus").core = [&](GInfoScreen& g, GInfoArgs&) {
        seenOnEntry = g.m_strProdNameOnEntry;
        focusWhileLeaving = forms::ActiveControl();
        return true;
    };
    s->txtProdNo->setFocus();
    QTest::keyClicks(s->txtProdNo, " Co");
    // The mouse press moves the focus from the text box to Cancel, so the lost-focus core runs
    // first and already finds the button as the active control.
    QTest::mouseClick(s->cmdGenLnCancel, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(seenOnEntry, "Anna Ltd");
    // A leave core sees the button that takes the focus, so it can let Cancel through.
    EXPECT_EQ(focusWhileLeaving, s ? static_cast<QWidget*>(s->cmdGenLnCancel) : nullptr);
}

// The error trap covers every event, the resize too; a public method passes its error on.
TEST_F(GInfoTest, AnErrorInACoreShowsItsBoxAndTheScreenStaysOpen) {
    startNewBusiness();
    QPointer<frmGInfoML> s = openScreen();
    s->show();
    // The return type has to be written out: a body that only throws would be deduced as void,
    // which does not fit a core returning bool.
    const auto raise = [](GInfoScreen&, GInfoArgs&) -> bool { throw RuntimeError(13, "Type mismatch"); };
    const struct {
        const char* event;
        std::function<void(frmGInfoML*)> fire;
    } events[] = {
        {"Form_Resize", [](frmGInfoML* f) { f->resize(f->width() + 10, f->height()); }},
        {"cmdComments_Click", [](frmGInfoML* f) { QTest::mouseClick(f->cmdComments, Qt::LeftButton); }},
        {"Form_KeyDown",
         [](frmGInfoML* f) {
             // The key goes to a text box and not to the form. The form's key event must still see
             // it, and its error must be trapped there too.
             f->txtInsuredName->setFocus();
             QTest::keyClick(f->txtInsuredName, Qt::Key_F2);
         }},
        {"cmdGenLnCancel_Click", [](frmGInfoML* f) { QTest::mouseClick(f->cmdGenLnCancel, Qt::LeftButton); }},
    };
    for (const auto& e : events) {
        SCOPED_TRACE(e.event);
        // Emptied for each event, so that the single box expected below belongs to this event and
        // not to the round before.
        boxes->clear();
        GInfoEvents(e.event).core = raise;
        e.fire(s);
        settle();
        ASSERT_TRUE(s);
        EXPECT_TRUE(forms::isLoaded(s));
        EXPECT_EQ(boxes->texts(), QStringList{"Error Number 13. Type mismatch"});
    }
    GInfoEvents("Endorsement_Count").core = raise;
    EXPECT_THROW(s->Endorsement_Count(), RuntimeError);
}

// The side commands whose screens are not built yet say so in words instead of doing nothing.
// Policy Experience shows the claims experience modally, by its name, for the policy in work.
TEST_F(GInfoTest, PolicyExperienceOpensTheClaimsExperienceModally) {
    const QString name = QStringLiteral("frmClmHistoryAndMovments");
    forms::registerScreen(name, [name] {
        auto* w = new QWidget;
        w->setObjectName(name);
        forms::markLoaded(w);
        return w;
    });
    startNewBusiness();
    QPointer<frmGInfoML> s = openScreen();
    s->show();
    QStringList shown;
    // The handler takes the place of the modal loop: it notes the screen's name and returns at
    // once, so the click does not wait for a user.
    forms::setModalHandler([&shown](QWidget* w) {
        shown << w->objectName();
        return 0;
    });
    boxes->clear();
    // A disabled button ignores mouse clicks, so it is enabled here whatever state the opening
    // left it in.
    s->cmdpolexperience->setEnabled(true);
    QTest::mouseClick(s->cmdpolexperience, Qt::LeftButton);
    settle();
    // The handler refers to the local list shown, so it has to be removed before the test returns
    // and the list is gone.
    forms::setModalHandler({});
    forms::unregisterScreen(name);
    EXPECT_EQ(shown, QStringList{name});
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join("|").toStdString();
}

// Inquiry > Payment History opens its screen beside the general information; pressed again while
// it is open, it brings that one to the front.
TEST_F(GInfoTest, PaymentHistoryOpensWithoutModalityAndOnce) {
    startNewBusiness();
    QPointer<frmGInfoML> s = openScreen();
    s->show();
    int made = 0;
    forms::registerScreen(QStringLiteral("frmPaymentHistory"), [&made] {
        ++made;
        auto* w = new QDialog;
        w->setObjectName(QStringLiteral("frmPaymentHistory"));
        forms::markLoaded(w);
        return w;
    });
    int modal = 0;
    // The comma expression counts the call and then returns 0. A count still at 0 at the end
    // proves that the screen was opened without modality.
    forms::setModalHandler([&modal](QWidget*) { return ++modal, 0; });
    auto* item = s->findChild<QAction*>("PaymentHistory");
    ASSERT_TRUE(item);
    item->setEnabled(true);
    item->trigger();
    // Lets the first opening finish before the second press, which then has to find the loaded
    // screen. A second run of the factory would raise made to 2.
    settle();
    item->trigger();
    settle();
    QPointer<QWidget> history = forms::loadedScreen(QStringLiteral("frmPaymentHistory"));
    ASSERT_TRUE(history);
    EXPECT_TRUE(history->isVisible());
    EXPECT_EQ(made, 1);
    EXPECT_EQ(modal, 0);
    EXPECT_TRUE(boxes->texts().isEmpty());
    forms::setModalHandler({});
    // Nothing in the test has closed the history screen, so it is deleted here before its name is
    // unregistered.
    delete history.data();
    forms::unregisterScreen(QStringLiteral("frmPaymentHistory"));
}

// Comments and the Policy Remarks menu both show the policy's remarks, modally.
TEST_F(GInfoTest, CommentsAndPolicyRemarksShowTheRemarksScreen) {
    startNewBusiness();
    QPointer<frmGInfoML> s = openScreen();
    s->show();
    QStringList modal;
    forms::setModalHandler([&modal](QWidget* w) {
        modal << w->objectName();
        // Unloading the remarks screen inside the handler leaves none open, so the menu command
        // has to bring it up again and the name is listed twice.
        forms::Unload(w);
        return 0;
    });
    s->cmdComments->setEnabled(true);
    QTest::mouseClick(s->cmdComments, Qt::LeftButton);
    settle();
    auto* item = s->findChild<QAction*>("mnuPolicyRemarks");
    ASSERT_TRUE(item);
    item->setEnabled(true);
    item->trigger();
    settle();
    forms::setModalHandler({});
    EXPECT_EQ(modal, (QStringList{"frmPolicyRemark", "frmPolicyRemark"}));
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(GInfoTest, ListLanguageKeyFlipsTheFlagAndTakesTheKey) {
    startNewBusiness();
    QPointer<frmGInfoML> s = openScreen();
    int* langChanges = countCore("ChangeListLang");
    // A taken key is seen as a KeyCode of 0 once the core has run. Starting at -1 keeps the first
    // case from passing if the after-hook did not run.
    qint16 keyCodeAfter = -1;
    GInfoEvents("Form_KeyDown").after = [&keyCodeAfter](GInfoScreen&, GInfoArgs& a) {
        keyCodeAfter = a.KeyCode;
        return true;
    };
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        // The flag swaps 0 and 1. With 5 it stays 5, yet the key is still taken and ChangeListLang
        // still runs once. A plain Backspace is not taken and reaches the text box, which turns
        // "abc" into "ab".
        qint16 flagBefore, flagAfter;
        bool taken;
        const char* text;  // the text box after the key
    } cases[] = {
        {Qt::Key_Backspace, Qt::ControlModifier, 0, 1, true, "abc"},
        {Qt::Key_Backspace, Qt::ControlModifier, 1, 0, true, "abc"},
        {Qt::Key_QuoteLeft, Qt::ControlModifier, 0, 1, true, "abc"},
        {Qt::Key_Backspace, Qt::ControlModifier | Qt::ShiftModifier, 1, 0, true, "abc"},
        {Qt::Key_Backspace, Qt::ControlModifier, 5, 5, true, "abc"},  // another value stays
        {Qt::Key_Backspace, Qt::NoModifier, 0, 0, false, "ab"},
        {Qt::Key_B, Qt::ControlModifier, 0, 0, false, "abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.mods).toString().toStdString());
        s->txtDBNumber->setText("abc");
        s->txtDBNumber->setFocus();
        giListLangToggle = c.flagBefore;
        *langChanges = 0;
        QTest::keyClick(s->txtDBNumber, c.key, c.mods);
        EXPECT_EQ(giListLangToggle, c.flagAfter);
        EXPECT_EQ(*langChanges, c.taken ? 1 : 0);
        EXPECT_EQ(keyCodeAfter == 0, c.taken);
        EXPECT_EQ(s->txtDBNumber->text(), c.text);
    }
}

TEST_F(GInfoTest, ManualEndorsementCountTypedAfterTheLoadTurnsRedAndCounts) {
    startNewBusiness();
    GInfoEvents("Form_Load").core = [](GInfoScreen& g, GInfoArgs&) {
        // Text written during the load sets the count to 3 but does not mark it as changed or turn
        // it red. That is kept for changes made after the load.
        g.fullScreen()->txtManEndCnt->setText("3");
        return true;
    };
    QPointer<frmGInfoML> s = openScreen();
    constexpr qint32 kRed = 0x0000FF;
    EXPECT_EQ(s->m_nManual_Endt_Count, 3);
    EXPECT_FALSE(s->m_bManCntModFg);
    EXPECT_NE(forms::ForeColor(s->txtManEndCnt), kRed);

    // The cursor is put behind the 3, so the accepted 5 makes "35". At the start of the box it
    // would make "53".
    s->txtManEndCnt->setCursorPosition(1);
    QTest::keyClicks(s->txtManEndCnt, "a- 5");  // letters, signs and blanks are refused
    EXPECT_EQ(s->txtManEndCnt->text(), "35");
    EXPECT_EQ(s->m_nManual_Endt_Count, 35);
    EXPECT_TRUE(s->m_bManCntModFg);
    EXPECT_EQ(forms::ForeColor(s->txtManEndCnt), kRed);

    QTest::keyClick(s->txtManEndCnt, Qt::Key_Backspace);
    // The first Backspace leaves "3", which sets the count from 35 back to 3. This second one
    // empties the box, and the count stays at that 3 instead of falling to 0.
    QTest::keyClick(s->txtManEndCnt, Qt::Key_Backspace);
    EXPECT_TRUE(s->txtManEndCnt->text().isEmpty());
    EXPECT_EQ(s->m_nManual_Endt_Count, 3);  // an empty box keeps the last count
}

TEST_F(GInfoTest, MarketSegmentClearsTheProductChoiceOnlyWhileTheListIsEnabled) {
    startNewBusiness();
    QPointer<frmGInfoML> s = openScreen();
    s->show();
    s->SSTab->setCurrentIndex(0);
    forms::AddItem(s->cmbProdList, "Property\t01/01/2026\tP01\tY\t12:00AM");
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        forms::setListIndex(s->cmbProdList, 0);
        s->cmbProdList->setEnabled(enabled);
        s->optMarketSegmMajor->setEnabled(true);
        // Each round clicks a different segment, because clicking a radio button that is already
        // checked changes nothing and would not test the clearing.
        QRadioButton* segment = enabled ? s->optMarketSegmCommercial : s->optMarketSegmCaptive;
        // The click lands near the left edge at half height, on the round mark. A radio button
        // reacts only on its mark and label, so the centre of a wide one can miss.
        QTest::mouseClick(segment, Qt::LeftButton, {}, QPoint(6, segment->height() / 2));
        EXPECT_TRUE(segment->isChecked());
        EXPECT_EQ(forms::ListIndex(s->cmbProdList), enabled ? -1 : 0);
    }
}

}  // namespace
}  // namespace koru::test
