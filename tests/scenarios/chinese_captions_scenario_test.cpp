// A Chinese session: captions without a number of their own were translated by their English text
// and took another screen's word (the producer's number 否 "no", the address grid's Add 地址
// "address"), or stayed English where no label had their text; they carry their label numbers now,
// and the links list keeps its own words beside a producer's "Master".
#include "tests/scenarios/scenario_fixture.h"

#include <QComboBox>

namespace koru::test {
namespace KORU_FILE_NS {

class ChineseCaptionsScenario : public ScenarioTest {
protected:
    // Signed on in Chinese, to the main menu.
    void signOnInChinese() {
        ASSERT_NO_FATAL_FAILURE(signOn(QStringLiteral("Chinese")));
        if (activeWindow() == u"QMessageBox") answerBox("n");
        ASSERT_TRUE(waitForWindow(QStringLiteral("frmMain"))) << activeWindow().toStdString();
    }
    static QString caption(const char* screen, const char* name) {
        return Look<QString>([=] { return control(QString::fromLatin1(screen), QString::fromLatin1(name))->property("text").toString(); });
    }
};

TEST_F(ChineseCaptionsScenario, TheGeneralInformationsCaptionsAndLinksReadInTheirOwnSense) {
    ASSERT_NO_FATAL_FAILURE(signOnInChinese());
    clickOn("frmMain", "cmdNewBusiness");
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString() << " " << boxText().toStdString();
    shoot("general-information-chinese");
    for (const char* label : {"lblProdNo_0", "lblProdNo_1", "lblProdNo_2"}) EXPECT_EQ(caption("frmGInfoML", label), "编号") << label;
    EXPECT_EQ(caption("frmGInfoML", "lblParticipation_0"), "参与比例 %");
    EXPECT_EQ(caption("frmGInfoML", "chkBorderaux3"), "业务清单");
    const QStringList links = Look<QStringList>([] {
        QStringList items;
        if (auto* list = qobject_cast<QComboBox*>(control(QStringLiteral("frmGInfoML"), QStringLiteral("cmbLinks"))))
            for (int i = 1; i < list->count(); ++i) items << list->itemText(i);
        return items;
    });
    EXPECT_EQ(links, (QStringList{"主保单", "基础层", "超额层", "关联保单", "主层", "损失记录"}));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
