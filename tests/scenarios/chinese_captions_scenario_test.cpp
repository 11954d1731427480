// A Chinese session: captions without a number of their own were translated by their English text
// and took another screen's word (the producer's number 否 "no", the address grid's Add 地址
// "address"); they carry their label numbers now.
#include "tests/scenarios/scenario_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>

namespace koru::test {
namespace KORU_FILE_NS {

class ChineseCaptionsScenario : public ScenarioTest {
protected:
    // Signs on with Chinese chosen at the language selection, to the main menu.
    void signOnInChinese() {
        startProgram();
        ASSERT_TRUE(waitForWindow(QStringLiteral("dlgSignOn"))) << activeWindow().toStdString();
        x.type(password);
        x.key("Return");
        ASSERT_TRUE(waitForWindow(QStringLiteral("frmLanguageSelect"))) << activeWindow().toStdString();
        const int chinese = Look<int>([] {
            return qobject_cast<QComboBox*>(control("frmLanguageSelect", "cmbLanguage"))->findText("Chinese", Qt::MatchContains);
        });
        ASSERT_GE(chinese, 0);
        // The keys are on the language list when the selection opens.
        ASSERT_TRUE(waitUntil([this] { return focusName() == u"cmbLanguage"; })) << focusName().toStdString();
        const int at = Look<int>([] { return qobject_cast<QComboBox*>(control("frmLanguageSelect", "cmbLanguage"))->currentIndex(); });
        for (int i = at; i < chinese; ++i) x.key("Down");
        for (int i = at; i > chinese; --i) x.key("Up");
        ASSERT_TRUE(waitUntil([chinese] {
            return Look<int>([] { return qobject_cast<QComboBox*>(control("frmLanguageSelect", "cmbLanguage"))->currentIndex(); }) ==
                   chinese;
        }));
        x.key("a", {"Alt"});
        ASSERT_TRUE(waitUntil(
            [] {
                QWidget* w = QApplication::activeWindow();
                return w && (w->objectName() == u"frmMain" || qobject_cast<QMessageBox*>(w));
            },
            30000))
            << activeWindow().toStdString();
        if (activeWindow() == u"QMessageBox") answerBox("n");
        ASSERT_TRUE(waitForWindow(QStringLiteral("frmMain"))) << activeWindow().toStdString();
    }
    static QString caption(const char* screen, const char* name) {
        return Look<QString>([=] { return control(QString::fromLatin1(screen), QString::fromLatin1(name))->property("text").toString(); });
    }
};

TEST_F(ChineseCaptionsScenario, TheProducersNumberIsANumberOnTheGeneralInformation) {
    ASSERT_NO_FATAL_FAILURE(signOnInChinese());
    clickOn("frmMain", "cmdNewBusiness");
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString() << " " << boxText().toStdString();
    shoot("general-information-chinese");
    for (const char* label : {"lblProdNo_0", "lblProdNo_1", "lblProdNo_2"}) EXPECT_EQ(caption("frmGInfoML", label), "编号") << label;
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
