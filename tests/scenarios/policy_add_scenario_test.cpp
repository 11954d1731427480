// The underwriter adds a section to a location of the demo's package WIP (W900000043) from the
// rating screen: the location line clicked, Policy Add opened on it by the rating screen's Add,
// a section double-clicked into the chosen list, OK; the section comes with its mandatory risk and
// coverage, and the coverage's extension record is written.
#include "common/globals.h"
#include "platform/forms/grid.h"
#include "tests/scenarios/scenario_fixture.h"
#include "worksheet/gridstore.h"

#include <QListWidget>

namespace koru::test {
namespace {

class PolicyAddScenario : public ScenarioTest {
protected:
    static QPoint cell(int row, int col) {
        return Look<QPoint>([=] {
            auto* spread = static_cast<forms::Grid*>(control("frmNewRate", "sprRating"));
            return spread->mapToGlobal(spread->CellRect(row, col).center());
        });
    }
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
    static bool hasRow(const char* key) {
        return Look<bool>([key] {
            qint16 n = 0;
            return GridFindRowUndel(QString::fromLatin1(key), n) == 0;
        });
    }
};

TEST_F(PolicyAddScenario, ASectionPickedOnALocationComesWithItsMandatoryRows) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    ASSERT_NO_FATAL_FAILURE(resumeWip(QStringLiteral("W900000043")));
    ASSERT_NO_FATAL_FAILURE(nextToRatingScreen());

    // The location's line, then the rating screen's Add.
    x.click(cell(2, 4));
    x.settle();
    clickOn("frmNewRate", "cmdAdd");
    ASSERT_TRUE(waitForWindow("frmPolicyAdd")) << activeWindow().toStdString();
    EXPECT_EQ(Look<QString>([] { return screen("frmPolicyAdd")->windowTitle(); }), "Add Section");
    EXPECT_EQ(Look<QString>([] { return gGridRow.Name; }), "Suzhou warehouse");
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
    EXPECT_TRUE(hasRow("L0001S02"));
    EXPECT_TRUE(hasRow("L0001S02R00001"));
    EXPECT_TRUE(hasRow("L0001S02R00001C00001"));
    EXPECT_FALSE(hasRow("L0001S03"));
    EXPECT_EQ(sqlCount("select count(*) from tcovextnw where wip_no = 'W900000043'"), 1);
    shoot("added");
}

}  // namespace
}  // namespace koru::test
