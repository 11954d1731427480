// A translation saved on the label entry is what the session's screens show next, though the
// session has asked for that label before.
#include "labels/frmLabelEntry.h"

#include "common/text/translate.h"
#include "platform/forms/controls.h"
#include "tests/labels/labels_fixture.h"

#include <QPointer>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

class LabelEntryTranslation : public LabelsTest {
protected:
    void TearDown() override {
        delete screen;
        LabelsTest::TearDown();
    }
    QString chinese(qint32 n) { return TranslateLabel(gstrRefGroupCd, QStringLiteral("2"), giDBConn, "x", n); }
    QPointer<frmLabelEntry> screen;
};

TEST_F(LabelEntryTranslation, ASavedTranslationIsShownNext) {
    EXPECT_EQ(chinese(101), "x");  // none yet
    screen = new frmLabelEntry;
    screen->show();
    for (int i = 0; i < screen->cmbLanguage->count(); ++i)
        if (screen->cmbLanguage->itemText(i).startsWith("Chinese")) forms::setListIndex(screen->cmbLanguage, i);
    QTest::keyClicks(screen->txtLabelID, "101");
    QTest::keyClick(screen->txtLabelID, Qt::Key_Return);
    screen->txtTranslation->setText("Dizhi");
    QTest::mouseClick(screen->cmdApply, Qt::LeftButton);
    EXPECT_EQ(chinese(101), "Dizhi") << boxes->texts().join(" | ").toStdString();
}

}  // namespace
}  // namespace koru::test
