// The main road of a new underwriter in a Chinese session: Chinese chosen at the language
// selection, then the same real screens as the English road, each read in Chinese, to an issued
// policy.
#include "tests/scenarios/road_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

class ChineseRoadScenario : public RoadScenario {
protected:
    ChineseRoadScenario() { language = QStringLiteral("Chinese"); }
    static QString title(const char* screenName) {
        return Look<QString>([=] {
            QWidget* s = screen(QString::fromLatin1(screenName));
            return s ? s->windowTitle() : QString();
        });
    }
};

TEST_F(ChineseRoadScenario, FromSignOnToAnIssuedPolicy) {
    ASSERT_NO_FATAL_FAILURE(roadToSaveQuoteBind(true));
    QString policyNo;
    ASSERT_NO_FATAL_FAILURE(issue(&policyNo, true));
    EXPECT_EQ(sqlValue("SELECT pol_status_cd FROM tpolkey WHERE policy_no = '" + policyNo + "'"), "BD");
    const Enquired issued = enquire(policyNo);
    EXPECT_EQ(issued.record.value("client_no"), clientNo);
    EXPECT_EQ(issued.record.value("product_cd"), "0601");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
