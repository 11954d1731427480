// The post-issue wizard's two steps: each button's letter, the first step's choices as Next > finds
// them, the second step's issue documents, and which buttons close a step.
#include "common/globals.h"
#include "platform/forms/loaded.h"
#include "policy/referrals/frmAction1.h"
#include "policy/referrals/frmAction2.h"
#include "tests/support/fixtures.h"

#include <QCheckBox>
#include <QPointer>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

class ActionWizardTest : public SessionTest {
protected:
    // A click on the box's own square.
    static void tick(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }
    template <class Step>
    bool closed(const QPointer<Step>& s) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return s.isNull() || !forms::isLoaded(s.data());
    }
};

TEST_F(ActionWizardTest, PaymentAndCoverNoteStep) {
    const struct {
        const char* button;
        bool payment, coverNote;  // ticked
        const char* result;
        bool enterPayment, issueCoverNote;
    } cases[] = {
        {"cmdNext", false, false, "N", false, false},
        {"cmdNext", false, true, "N", false, true},
        {"cmdNext", true, true, "N", true, true},
        {"cmdFinish", true, true, "F", false, false},  // Finish reads no box
        {"cmdBack", true, false, "P", false, false},
        {"cmdCancel", false, true, "C", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.payment ? " payment" : "") + (c.coverNote ? " cover note" : ""));
        // What an earlier step left is cleared at the load.
        gbWizardEnterPayment = gbWizardIssueCoverNote = true;
        QPointer<frmAction1> s = new frmAction1;
        EXPECT_FALSE(gbWizardEnterPayment || gbWizardIssueCoverNote);
        EXPECT_FALSE(s->chkAction(0)->isChecked() || s->chkAction(1)->isChecked());
        s->show();
        if (c.payment) tick(s->chkAction(0));
        if (c.coverNote) tick(s->chkAction(1));
        QTest::mouseClick(s->findChild<QPushButton*>(QString::fromLatin1(c.button)), Qt::LeftButton);
        EXPECT_EQ(gstrWizardResult, c.result);
        EXPECT_EQ(gbWizardEnterPayment, c.enterPayment);
        EXPECT_EQ(gbWizardIssueCoverNote, c.issueCoverNote);
        EXPECT_TRUE(closed(s));
        delete s.data();
    }
}

TEST_F(ActionWizardTest, PrintDocumentsStep) {
    const struct {
        const char* kind;  // what Save/Quote/Bind last did
        const char* button;
        int boxesShown;
        const char* result;
        bool stays;
    } cases[] = {
        {"I", "cmdFinish", 5, "F", false},
        {"S", "cmdCancel", 3, "C", false},
        {"", "cmdBack", 3, "P", false},  // nothing saved or issued since the start
        {"I", "cmdNext", 5, "N", true},   // no third step
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.button);
        gstrBindActionCd = QString::fromLatin1(c.kind);
        QPointer<frmAction2> s = new frmAction2;
        s->show();
        int shown = 0;
        for (int i = 0; i < 5; ++i) {
            EXPECT_FALSE(s->chkForm(i)->isChecked());
            if (s->chkForm(i)->isVisible()) ++shown;
        }
        EXPECT_EQ(shown, c.boxesShown);
        EXPECT_EQ(s->windowTitle(), "Print Documents");
        tick(s->chkForm(0));
        QTest::mouseClick(s->findChild<QPushButton*>(QString::fromLatin1(c.button)), Qt::LeftButton);
        EXPECT_EQ(gstrWizardResult, c.result);
        EXPECT_EQ(closed(s), !c.stays);
        if (c.stays) {
            // Still open with its tick; a later button overwrites the letter.
            EXPECT_TRUE(s->chkForm(0)->isChecked());
            QTest::mouseClick(s->cmdCancel, Qt::LeftButton);
            EXPECT_EQ(gstrWizardResult, "C");
            EXPECT_TRUE(closed(s));
        }
        delete s.data();
    }
}

}  // namespace
}  // namespace koru::test
