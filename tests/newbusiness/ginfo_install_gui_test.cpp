// The instalment option of a new-business WIP as the user picks it on the shown screen: the
// inception typed and left with Tab proposes the expiry, then options chosen by their first
// letter in the list give their instalment dates, on the real engine.
#include "common/globals.h"
#include "common/text/dates.h"
#include "platform/forms/controls.h"
#include "platform/forms/dateedit.h"
#include "tests/newbusiness/ginfo_fixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTabWidget>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

using GInfoInstallGui = GInfoTest;

TEST_F(GInfoInstallGui, InceptionThenOptionsPickedByKeyGiveTheirDates) {
    startNewBusiness();
    loadDemo("instalments");
    QPointer<frmGInfoML> s = openScreen();
    gstrProductCd = "PRP01";  // as the product choice leaves it
    ASSERT_NO_FATAL_FAILURE(showOnProductTab(s));

    const QDate inception = QDate::currentDate().addMonths(1);
    s->txtInceptDt->setFocus();
    s->txtInceptDt->setText(DateToText(inception));
    QTest::keyClick(s->txtInceptDt, Qt::Key_Tab);
    ASSERT_EQ(s->txtExpDt->text(), DateToText(inception.addYears(1)));

    ASSERT_TRUE(s->cmbInstallOption->isEnabled());
    s->cmbInstallOption->setFocus();
    const struct {
        const char* key;
        const char* code;
        QString installDate;
    } picks[] = {
        {"S", "S ", DateToText(inception.addYears(1))},  // semi-annual: the expiry
        {"A", "A ", DateToText(inception)},
        {"V", "V ", ""},
    };
    for (const auto& p : picks) {
        SCOPED_TRACE(p.key);
        QTest::keyClicks(s->cmbInstallOption, p.key);
        // The next key starts a new type-ahead search, as after a pause.
        s->cmbInstallOption->view()->keyboardSearch(QString());
        EXPECT_EQ(gstrInstallOpt, p.code);
        if (p.installDate.isEmpty()) {
            EXPECT_TRUE(IsDateBlank(GetDateText(s->txtInstallDate)));
        } else {
            EXPECT_EQ(s->txtInstallDate->text(), p.installDate);
        }
        EXPECT_TRUE(s->txtInstallDate->isEnabled());
    }
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    delete s.data();
    settle();
}

}  // namespace
}  // namespace koru::test
