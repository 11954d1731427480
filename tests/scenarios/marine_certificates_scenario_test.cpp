// The underwriter at the rating screen of the demo's certificate business opens each section's
// certificate screen by its double-click: on the master policy MC00000273 (W900000273) two more
// package types chosen and a rate added, saved by OK; on its certificate 1 (W900273001) the
// shipment's ports, class and bill of lading given and saved by OK. Opened again, each screen
// shows what was saved, and the store holds it.
#include "tests/scenarios/rating_rows_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace koru::test {
namespace KORU_FILE_NS {

// Drives the certificate screens from the rating worksheet and checks each save twice, in the
// tables and on the screen opened again. openSection has to come first, because the double-click
// of drillInto needs the section's row showing. The windows belong to another thread than the
// tests, so the helpers read widgets inside Look and hand back plain strings or points. list,
// entry and entries are tied to the master's screen, while shown takes the screen's name and
// serves both. Each test starts from demo values it asserts before changing anything, so it needs
// the WIP as the demo data left it.
class MarineCertificatesScenario : public RatingRowsScenario {
protected:
    // The worksheet of the WIP at its section's row, the location unrolled when it shows rolled up.
    void openSection(const QString& wip, const QString& section) {
        // A fatal failure here returns from this helper only, so the tests wrap openSection in the
        // same macro to stop as well.
        ASSERT_NO_FATAL_FAILURE(openRatingScreen(wip, section));
        const auto shown = [section] {
            return Look<bool>([section] {
                auto* spread = static_cast<forms::Grid*>(control("frmNewRate", "sprRating"));
                // Phys runs one behind the grid's own row number, hence the + 1. The row is looked
                // up by name at each poll, not kept from the first one.
                return !spread->RowHidden(gaGridRows[size_t(rowNamed(section))].Phys + 1);
            });
        };
        // A section already showing gets no double-click. Otherwise the same test is polled for up
        // to five seconds, so the caller goes on only once the row can be clicked.
        if (!shown()) {
            x.doubleClick(worksheetCell(2, 1));
            ASSERT_TRUE(waitUntil(shown, 5000)) << boxText().toStdString();
        }
    }
    static QListWidget* list(const char* name) {
        // The cast gives null for any other kind of widget and the callers use the result
        // unchecked, so the name has to be that of a list on the open screen.
        return qobject_cast<QListWidget*>(control("frmMar_carg_certif_chl", name));
    }
    // The screen point of a list entry whose text begins so, made visible first.
    static QPoint entry(const char* name, const QString& start) {
        return Look<QPoint>([=] {
            QListWidget* l = list(name);
            for (int i = 0; i < l->count(); ++i)
                if (l->item(i)->text().startsWith(start)) {
                    // Scrolling comes before measuring: visualItemRect depends on the scroll
                    // position, and an entry out of view would give a point outside the viewport.
                    l->scrollToItem(l->item(i));
                    return l->viewport()->mapToGlobal(l->visualItemRect(l->item(i)).center());
                }
            // No match gives (0, 0), which is still a point that can be clicked; the caller learns
            // of it from the wait after the click.
            return QPoint();
        });
    }
    static QStringList entries(const char* name) {
        return Look<QStringList>([=] {
            QStringList out;
            // The cut at 90 characters comes before the trim, so padding inside the first 90 goes
            // and whatever stands further right is not compared.
            for (int i = 0; i < list(name)->count(); ++i) out << list(name)->item(i)->text().left(90).trimmed();
            return out;
        });
    }
    static QString shown(const char* screenName, const char* box) {
        return Look<QString>([=] {
            // A combo box is tried first and gives its current entry; any other control is taken
            // for a line edit.
            QWidget* w = control(screenName, box);
            if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText().trimmed();
            return qobject_cast<QLineEdit*>(w)->text().trimmed();
        });
    }
};

TEST_F(MarineCertificatesScenario, PackageTypesAndARateOfTheMasterSavedAreThereOnReopening) {
    ASSERT_NO_FATAL_FAILURE(openSection("W900000273", "Master Cargo Policy"));
    drillInto("Master Cargo Policy", 3);
    ASSERT_TRUE(waitForWindow("frmMar_carg_certif_chl")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(entries("lstPkgSelect"), (QStringList{"Boxes", "Containers 20 ft"}));
    EXPECT_EQ(entries("lstRates"), (QStringList{"0.35", "0.5"}));
    EXPECT_EQ(shown("frmMar_carg_certif_chl", "txtExported"), "25");
    EXPECT_EQ(shown("frmMar_carg_certif_chl", "txtImported"), "15");
    // Both entries stay chosen after two plain clicks, so one Add moves them together: 2 selected
    // before, 4 after.
    x.click(entry("lstPkgAvail", "Drums"));
    x.click(entry("lstPkgAvail", "Pallets"));
    ASSERT_TRUE(waitUntil([] { return control("frmMar_carg_certif_chl", "cmdAdd")->isEnabled(); }, 5000));
    clickOn("frmMar_carg_certif_chl", "cmdAdd");
    ASSERT_TRUE(waitUntil([] { return entries("lstPkgSelect").size() == 4; }, 5000));
    clickInto("frmMar_carg_certif_chl", "txtRate");
    x.type("0.75");
    ASSERT_TRUE(waitUntil([] { return control("frmMar_carg_certif_chl", "cmdAddRate")->isEnabled(); }, 5000));
    clickOn("frmMar_carg_certif_chl", "cmdAddRate");
    ASSERT_TRUE(waitUntil([] { return entries("lstRates").size() == 3; }, 5000)) << boxText().toStdString();
    shoot("master");
    clickToLeave("frmMar_carg_certif_chl", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return !screen("frmMar_carg_certif_chl"); }, 10000)) << boxText().toStdString();
    // COUNT(*) counts rows, so a package type written twice would give 5 and fail, just as a lost
    // one would give 3.
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tpmarcommw WHERE wip_no = 'W900000273' AND sect_no = 1 AND risk_no = 0 "
                       "AND commodity_cd IN (1, 3, 5, 6)"),
              4);
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tpmarratew WHERE wip_no = 'W900000273'"), 3);
    // The 25 is the exported count the screen showed at the start: saving packages and rates
    // leaves it alone. A NULL in either column makes the joined text NULL and fails the
    // comparison.
    EXPECT_EQ(sqlValue("SELECT access_cd || '/' || certs_exported FROM tcertificate_chl WHERE wip_no = 'W900000273'"),
              "KX/25");

    drillInto("Master Cargo Policy", 3);
    ASSERT_TRUE(waitForWindow("frmMar_carg_certif_chl"));
    // Whole lists are compared, so order counts too: the added entries come after the earlier
    // ones.
    EXPECT_EQ(entries("lstPkgSelect"), (QStringList{"Boxes", "Containers 20 ft", "Drums", "Pallets"}));
    EXPECT_EQ(entries("lstRates"), (QStringList{"0.35", "0.5", "0.75"}));
    shoot("master-reopened");
    clickToLeave("frmMar_carg_certif_chl", "cmdCancel");
    ASSERT_TRUE(waitUntil([] { return !screen("frmMar_carg_certif_chl"); }, 10000)) << boxText().toStdString();
}

TEST_F(MarineCertificatesScenario, TheCertificatesShipmentSavedIsThereOnReopening) {
    ASSERT_NO_FATAL_FAILURE(openSection("W900273001", "Cargo Certificate"));
    drillInto("Cargo Certificate", 3);
    ASSERT_TRUE(waitForWindow("frmMar_carg_certif")) << activeWindow().toStdString() << " " << boxText().toStdString();
    // A new certificate ships over the policy's period.
    EXPECT_EQ(shown("frmMar_carg_certif", "txtSailDate"), shown("frmMar_carg_certif", "txtEffDate"));
    EXPECT_EQ(shown("frmMar_carg_certif", "txtArrvDate"), shown("frmMar_carg_certif", "txtExpDate"));
    EXPECT_EQ(shown("frmMar_carg_certif", "txtInsured"), "Great Ocean Shipping Co");
    // The starts of the names are enough to pick by; the reopened screen confirms that they landed
    // on Shanghai and Valparaiso.
    ASSERT_NO_FATAL_FAILURE(pick("frmMar_carg_certif", "cboFrom", "Shang"));
    ASSERT_NO_FATAL_FAILURE(pick("frmMar_carg_certif", "cboTo", "Valp"));
    ASSERT_NO_FATAL_FAILURE(pick("frmMar_carg_certif", "cboClass", "Class A"));
    clickInto("frmMar_carg_certif", "txtBL");
    x.type("SHVAP-0415");
    shoot("certificate");
    clickToLeave("frmMar_carg_certif", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return !screen("frmMar_carg_certif"); }, 10000)) << boxText().toStdString();
    // The table holds codes where the screen shows names, so Shanghai is read back as SHA. The
    // insured was never typed: the name the screen proposed is saved with the rest.
    EXPECT_EQ(sqlValue("SELECT from_cd || '/' || to_cd || '/' || class_cd || '/' || bl_no || '/' || insured_nm FROM "
                       "tcertificate_chl WHERE wip_no = 'W900273001' AND sect_no = 2"),
              "SHA/VAP/A/SHVAP-0415/Great Ocean Shipping Co");
    // The sail date was not typed either, so this checks that the proposed date is stored and not
    // just displayed.
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tcertificate_chl WHERE wip_no = 'W900273001' AND sail_dt IS NOT NULL"), 1);

    drillInto("Cargo Certificate", 3);
    ASSERT_TRUE(waitForWindow("frmMar_carg_certif"));
    EXPECT_TRUE(shown("frmMar_carg_certif", "cboFrom").startsWith("Shanghai"));
    EXPECT_TRUE(shown("frmMar_carg_certif", "cboTo").startsWith("Valparaiso"));
    EXPECT_TRUE(shown("frmMar_carg_certif", "cboClass").startsWith("Class A"));
    EXPECT_EQ(shown("frmMar_carg_certif", "txtBL"), "SHVAP-0415");
    shoot("certificate-reopened");
    clickToLeave("frmMar_carg_certif", "cmdCancel");
    ASSERT_TRUE(waitUntil([] { return !screen("frmMar_carg_certif"); }, 10000)) << boxText().toStdString();
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
