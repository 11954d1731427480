// The underwriter adds the first entity of a new WIP of the financial-lines demo product
// (W900000090) from the rating screen: Add Location opens "Koru - Entity" with the first entity
// chosen; another is picked, a description typed and OK pressed; the worksheet shows the entity
// with its mandatory section, risk and coverage, and the entity is stored under location 1.
#include "common/globals.h"
#include "tests/scenarios/rating_rows_fixture.h"

#include <QComboBox>
#include <QPushButton>

namespace koru::test {
namespace KORU_FILE_NS {

class EntityScenario : public RatingRowsScenario {
protected:
    static QStringList liveRows() {
        return Look<QStringList>([] {
            QStringList out;
            for (qint16 i = 1; i < giGridRowsInUse; ++i) {
                const GridRow& r = gaGridRows[size_t(i)];
                if (!r.Deleted && r.Level != u"E") out << r.Level + u' ' + r.Name.simplified();
            }
            return out;
        });
    }
};

TEST_F(EntityScenario, AnEntityAddedFromTheRatingScreenBringsItsSectionsAndIsStored) {
    ASSERT_NO_FATAL_FAILURE(openNewWipRatingScreen(QStringLiteral("W900000090"), QStringLiteral("frmEntity")));

    ASSERT_NO_FATAL_FAILURE(addLocationOnPolicyLine());
    ASSERT_TRUE(waitForWindow("frmEntity")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(Look<QString>([] { return screen("frmEntity")->windowTitle(); }), "Koru - Entity");
    EXPECT_EQ(Look<QString>([] { return control("frmEntity", "cboEntity")->property("currentText").toString(); })
                  .simplified(),
              "BRANCH 03");

    ASSERT_NO_FATAL_FAILURE(pick("frmEntity", "cboEntity", "SUB"));
    clickOn("frmEntity", "txtDescription");
    x.type("Shenzhen plant");
    shoot("entity");
    x.key("Return");
    ASSERT_TRUE(waitUntil([] { return screen("frmEntity") == nullptr; }, 5000)) << boxText().toStdString();
    EXPECT_EQ(liveRows(), (QStringList{"L SUBSIDIARY 02", "S Crime", "R Employee Dishonesty", "C Fidelity"}))
        << boxText().toStdString();
    EXPECT_EQ(sqlValue("SELECT entity_tx FROM tlocatew WHERE wip_no = 'W900000090' AND loc_no = 1").trimmed(),
              "SUBSIDIARY");
    EXPECT_EQ(sqlValue("SELECT entity_desc FROM tlocatew WHERE wip_no = 'W900000090' AND loc_no = 1"), "Shenzhen plant");
    shoot("added");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
