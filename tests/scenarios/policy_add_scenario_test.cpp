// The underwriter adds a section to a location of the demo's package WIP (W900000043) from the
// rating screen: the location line clicked, Policy Add opened on it by the rating screen's Add,
// a section double-clicked into the chosen list, OK; the section comes with its mandatory risk and
// coverage, and the coverage's extension record is written.
#include "platform/forms/grid.h"
#include "tests/scenarios/scenario_fixture.h"

#include <QListWidget>

namespace koru::test {
namespace KORU_FILE_NS {

class PolicyAddScenario : public ScenarioTest {
protected:
    static QListWidget* list(const char* name) {
        return static_cast<QListWidget*>(control("frmPolicyAdd", QString::fromLatin1(name)));
    }
    static QStringList texts(const char* name) {
        return Look<QStringList>([name] {
            QStringList out;
            for (int i = 0; i < list(name)->count(); ++i) out << list(name)->item(i)->text();
            return out;
        });
    }
    // The worksheet as the user reads it: each shown line's name, indented by its level.
    static QStringList sheet() {
        return Look<QStringList>([] {
            auto* spread = static_cast<forms::Grid*>(control("frmNewRate", "sprRating"));
            QStringList out;
            for (int line = 1; line <= spread->MaxRows(); ++line) {
                if (spread->RowHidden(line)) continue;
                for (int col = 1; col <= 5; ++col) {
                    const QString name = spread->TextMatrix(line, col).trimmed();
                    if (name.isEmpty()) continue;
                    out << QString(col - 1, u' ') + name;
                    break;
                }
            }
            return out;
        });
    }
};

TEST_F(PolicyAddScenario, ASectionPickedOnALocationComesWithItsMandatoryRows) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    ASSERT_NO_FATAL_FAILURE(resumeWip(QStringLiteral("W900000043")));
    ASSERT_NO_FATAL_FAILURE(nextToRatingScreen());
    const QStringList before = sheet();
    ASSERT_EQ(before.value(1), " Suzhou warehouse");

    // The location's line, then the rating screen's Add.
    x.click(worksheetCell(2, 4));
    x.settle();
    clickOn("frmNewRate", "cmdAdd");
    ASSERT_TRUE(waitForWindow("frmPolicyAdd")) << activeWindow().toStdString();
    EXPECT_EQ(Look<QString>([] { return screen("frmPolicyAdd")->windowTitle(); }), "Add Section");
    EXPECT_EQ(Look<QString>([] { return control("frmPolicyAdd", "txtLocation")->property("text").toString(); }),
              "Suzhou warehouse");
    // The fire section is there already (and mandatory): the other two are offered.
    EXPECT_EQ(texts("lstSelect"), (QStringList{"Machinery Breakdown", "Money"}));

    const QPoint machinery = Look<QPoint>([] {
        QListWidget* l = list("lstSelect");
        return l->viewport()->mapToGlobal(l->visualItemRect(l->item(0)).center());
    });
    x.doubleClick(machinery);
    ASSERT_TRUE(waitUntil([] { return list("lstAdd")->count() == 1; }, 5000));
    EXPECT_EQ(texts("lstAdd"), QStringList{"Machinery Breakdown"});
    EXPECT_EQ(texts("lstSelect"), QStringList{"Money"});
    shoot("chosen");

    clickOn("frmPolicyAdd", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return screen("frmPolicyAdd") == nullptr; }, 5000)) << activeWindow().toStdString();
    // The section under the location with its risk and coverage; the one not chosen stays out.
    EXPECT_EQ(sheet(), before + (QStringList{"  Machinery Breakdown", "   Plant and Machinery", "    Breakdown"}));
    EXPECT_EQ(sqlCount("select count(*) from tcovextnw where wip_no = 'W900000043'"), 1);
    shoot("added");
}

}  // namespace
}  // namespace koru::test
