// New business on each product the demo office's product list offers a new (commercial) client,
// from the general information through its locations to Rate, with one location and with two,
// and on to an issued policy: the property product and the liability product on the property and
// casualty location screen, the comprehensive property product on the China one (its several
// locations have a road of their own). A location added brings the product's mandatory sections,
// and the first is proposed as the key location.
#include "tests/scenarios/road_fixture.h"
#include "tests/support/qt_print.h"

#include <QCheckBox>
#include <QRadioButton>

namespace koru::test {
namespace KORU_FILE_NS {

struct ProductRoad {
    const char* name;     // of the case
    const char* product;  // as the product list shows it
    const char* code;
    int locations;
    bool issued;          // on to an issued policy, or up to Rate
    const char* premium;  // of the rated policy line
    QStringList lines;    // the worksheet's lines below the policy line after the locations
};

void PrintTo(const ProductRoad& road, std::ostream* os) { *os << road.name; }

class DemoProductRoadScenario : public RoadScenario {
protected:
    // The property product keeps its locations in blocks and has property sections.
    static bool isProperty(const QString& code) { return code.trimmed() == u"PRP01"; }

    // The office lets the new underwriter write the product, and a broker's submission for it waits
    // for the new client.
    void prepareProduct(const QString& code) {
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("INSERT INTO tproduqt (ref_group_cd, userid_cd, product_cd, user_permission_cd, "
                                   "autho_limit) VALUES ('CHN001', ?, ?, 'A', 50000000)"),
                    {user, code});
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("INSERT INTO tsubmission (submission_no, client_no, product_cd) VALUES "
                                   "('S26000000302', ?, ?)"),
                    {clientNo, code});
    }

    // Next >> on the general information: the WIP is saved and its first location is asked for on
    // the property and casualty location screen.
    void nextToAddressLocation(const QString& code) {
        clickOn("frmGInfoML", "cmdGenLnOK");
        // The liability product's date rule is one of endorsements; new business is told so.
        if (code == u"LIA01") {
            EXPECT_EQ(answerBox(), "This product's date rule applies to endorsements only.");
        }
        EXPECT_EQ(answerBox("Escape"), "The producers have no commission. Do you want to check the commission?");
        EXPECT_EQ(answerBox(), "The client has no CRM details yet. Please complete them on the client information.");
        ASSERT_TRUE(waitForWindow("frmLocationSEA")) << activeWindow().toStdString() << " " << boxText().toStdString();
        wip = sqlValue("SELECT wip_no FROM tpolicyw WHERE client_no = '" + clientNo + "'").trimmed();
        ASSERT_FALSE(wip.isEmpty());
    }

    static bool keyLocationTicked() {
        return Look<bool>([] {
            auto* box = qobject_cast<QCheckBox*>(control("frmLocationSEA", "chkKeyLoc"));
            return box && box->isChecked();
        });
    }
    static int listed() {
        return Look<int>([] { return qobject_cast<QListWidget*>(control("frmLocationSEA", "lstLocation"))->count(); });
    }

    // The locations of the policy on "Address / Location": the first at the client's mailing
    // address with its street number typed (a block chosen on the property product keeps what was
    // typed), the second at a block's address (or a typed one where there are no blocks), each with
    // its SIC; the last Add closes the screen.
    void addressLocations(int count) {
        const bool blocks = isProperty(Look<QString>([] { return gstrProductCd; }));
        if (count > 1) typeInto("frmLocationSEA", "txtNoOfLocn", QString::number(count));
        EXPECT_TRUE(keyLocationTicked()) << "the first location is proposed as the key location";
        typeInto("frmLocationSEA", "txtAddrNo", "18");
        typeInto("frmLocationSEA", "txtAddr1", "Zhujiang Road");
        if (blocks) {
            ASSERT_NO_FATAL_FAILURE(pickByKeys("frmLocationSEA", "cmbBlkNo", "61"));
            EXPECT_EQ(answerBox("n"),
                      "The block's address will replace the address typed for this location. Do you want to replace "
                      "it?");
        }
        ASSERT_NO_FATAL_FAILURE(pick("frmLocationSEA", "cmbSIC", "General"));
        ASSERT_NO_FATAL_FAILURE(pick("frmLocationSEA", "cmbSICDetails", "Bonded"));
        shoot("location-1");
        clickOn("frmLocationSEA", "cmdOK");
        if (count == 1) {
            ASSERT_TRUE(waitUntil([] { return screen("frmLocationSEA") == nullptr; }, 5000)) << boxText().toStdString();
            return;
        }
        ASSERT_TRUE(waitUntil([] { return listed() == 1; }, 5000)) << boxText().toStdString();
        clickOn("frmLocationSEA", "optAddModDel_0", QPoint(8, 10));
        ASSERT_TRUE(waitUntil([] { return enabled("frmLocationSEA", "cmdOK"); }, 5000));
        EXPECT_FALSE(keyLocationTicked()) << "the policy has its key location";
        if (blocks) {
            ASSERT_NO_FATAL_FAILURE(pickByKeys("frmLocationSEA", "cmbBlkNo", "62"));
            ASSERT_TRUE(waitUntil([] { return text("frmLocationSEA", "txtAddr1") == u"Yanggao Road"; }, 5000))
                << boxText().toStdString();
        } else {
            typeInto("frmLocationSEA", "txtAddrNo", "26");
            typeInto("frmLocationSEA", "txtAddr1", "Huanshi Road");
            clickInto("frmLocationSEA", "cmbCityVillage");
            x.type("Guangzhou");
        }
        ASSERT_NO_FATAL_FAILURE(pick("frmLocationSEA", "cmbSIC", "General"));
        ASSERT_NO_FATAL_FAILURE(pick("frmLocationSEA", "cmbSICDetails", "Bonded"));
        shoot("location-2");
        clickOn("frmLocationSEA", "cmdOK");
        ASSERT_TRUE(waitUntil([] { return screen("frmLocationSEA") == nullptr; }, 5000)) << boxText().toStdString();
    }

    // The worksheet's lines below the policy line: location, section, risk and coverage names.
    static QStringList worksheetLines() {
        return Look<QStringList>([] {
            auto* sheet = static_cast<forms::Grid*>(control("frmNewRate", "sprRating"));
            QStringList out;
            for (int line = 2; line <= sheet->MaxRows(); ++line) {
                QStringList names;
                for (int col = 2; col <= 5; ++col) names << sheet->TextMatrix(line, col).trimmed();
                out << names.join(u'|');
            }
            return out;
        });
    }

    // What the store holds of the WIP's locations: number and key location mark.
    QStringList storedKeyMarks() {
        QStringList out;
        const auto rows = server->sql(QStringLiteral("KORU"),
                                      QStringLiteral("SELECT loc_no, key_loc_fg FROM tlocatew WHERE wip_no = ? "
                                                     "ORDER BY loc_no"),
                                      {wip});
        for (const auto& row : rows.rows) out << row[0].toString() + u' ' + row[1].toString().trimmed();
        return out;
    }

    // A new client's new business on the product, up to its first location's screen.
    void roadToAddressLocation(const QString& productName, const QString& code) {
        ASSERT_NO_FATAL_FAILURE(newClient(&clientNo));
        prepareProduct(code);
        ASSERT_NO_FATAL_FAILURE(generalInformation(clientNo, productName, code, QStringLiteral("S26000000302")));
        ASSERT_NO_FATAL_FAILURE(nextToAddressLocation(code));
    }
};

class DemoProductsScenario : public DemoProductRoadScenario, public ::testing::WithParamInterface<ProductRoad> {};

const QStringList kPropertyLocation1 = {"18|||", "|Material Damage||", "||Buildings|",
                                        "|||Fire and Lightning"};
const QStringList kPropertyLocation2 = {"62|||", "|Material Damage||", "||Buildings|",
                                        "|||Fire and Lightning"};
const QStringList kLiabilityLocation1 = {"18|||", "|Public Liability||", "||Premises|",
                                         "|||Bodily Injury", "|||Property Damage"};
const QStringList kLiabilityLocation2 = {"26|||", "|Public Liability||", "||Premises|",
                                         "|||Bodily Injury", "|||Property Damage"};

TEST_P(DemoProductsScenario, NewBusinessThroughItsLocationsToRate) {
    const ProductRoad& road = GetParam();
    const bool china = QLatin1String(road.code) == u"0601";
    if (china) {
        ASSERT_NO_FATAL_FAILURE(newClient(&clientNo));
        ASSERT_NO_FATAL_FAILURE(generalInformation(clientNo));
        ASSERT_NO_FATAL_FAILURE(nextToLocation());
    } else {
        ASSERT_NO_FATAL_FAILURE(roadToAddressLocation(QString::fromLatin1(road.product), QString::fromLatin1(road.code)));
        ASSERT_NO_FATAL_FAILURE(addressLocations(road.locations));
        ASSERT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString() << " " << boxText().toStdString();
        EXPECT_EQ(storedKeyMarks(), road.locations == 1 ? QStringList{"1 Y"} : (QStringList{"1 Y", "2 N"}));
    }
    shoot("worksheet");
    EXPECT_EQ(worksheetLines(), road.lines);

    // The property sections' details: one per location.
    if (china || isProperty(QString::fromLatin1(road.code)))
        for (int location = 0; location < road.locations; ++location) {
            ASSERT_NO_FATAL_FAILURE(propertySection(3 + 4 * location));
        }
    ASSERT_NO_FATAL_FAILURE(rate(QString::fromLatin1(road.premium)));
    if (!road.issued) return;

    ASSERT_NO_FATAL_FAILURE(summaryToSaveQuoteBind());
    QString policyNo;
    ASSERT_NO_FATAL_FAILURE(issue(&policyNo));
    const Enquired policy = enquire(policyNo);
    EXPECT_EQ(policy.record.value("product_cd"), QLatin1String(road.code));
    EXPECT_EQ(policy.record.value("client_no"), clientNo);
    // The policy's premium is the exact sum of its rated coverages (columns: premium 8, coverage 12).
    ASSERT_FALSE(policy.sheet.isEmpty());
    Currency coverages;
    for (const QStringList& row : policy.sheet)
        if (row.value(11).trimmed().toInt() != 0)
            coverages += Currency::fromWire(row.value(7).trimmed()).value_or(Currency());
    EXPECT_EQ(Currency::fromWire(policy.sheet[0].value(7).trimmed()).value_or(Currency()), coverages);
    EXPECT_EQ(coverages, Currency::fromWire(QString::fromLatin1(road.premium).remove(u',')).value_or(Currency()));
}

INSTANTIATE_TEST_SUITE_P(
    EveryDemoProduct, DemoProductsScenario,
    ::testing::Values(
        ProductRoad{"PropertyAllRisksOneLocationIssued", "Property All Risks", "PRP01", 1, true, "1,500.00",
                    kPropertyLocation1},
        ProductRoad{"PropertyAllRisksTwoLocations", "Property All Risks", "PRP01", 2, false, "3,000.00",
                    kPropertyLocation1 + kPropertyLocation2},
        ProductRoad{"PublicAndProductsLiabilityOneLocationIssued", "Public and Products Liability", "LIA01", 1, true,
                    "8,500.00", kLiabilityLocation1},
        ProductRoad{"PublicAndProductsLiabilityTwoLocations", "Public and Products Liability", "LIA01", 2, false,
                    "17,000.00", kLiabilityLocation1 + kLiabilityLocation2},
        ProductRoad{"PropertyComprehensiveOneLocationIssued", "Property Comprehensive", "0601", 1, true, "1,500.00",
                    {"18 Zhujiang Road|||", "|Material Damage||", "||Buildings|", "|||Fire and Lightning"}}),
    [](const ::testing::TestParamInfo<ProductRoad>& info) { return std::string(info.param.name); });

// On the property product's first location the user has typed the street number and address,
// then chooses a block: the block's address would replace them, so the screen asks first; No keeps
// what was typed (the block stays chosen), Yes takes the block's address. Close leaves for the
// worksheet.
TEST_F(DemoProductRoadScenario, ABlocksAddressReplacesATypedAddressOnlyWhenTheUserSaysSo) {
    ASSERT_NO_FATAL_FAILURE(roadToAddressLocation(QStringLiteral("Property All Risks"), QStringLiteral("PRP01")));
    typeInto("frmLocationSEA", "txtAddrNo", "18");
    typeInto("frmLocationSEA", "txtAddr1", "Zhujiang Road");
    ASSERT_NO_FATAL_FAILURE(pickByKeys("frmLocationSEA", "cmbBlkNo", "61"));
    shoot("asked");
    EXPECT_EQ(answerBox("n"),
              "The block's address will replace the address typed for this location. Do you want to replace it?");
    EXPECT_EQ(text("frmLocationSEA", "txtAddrNo"), "18");
    EXPECT_EQ(text("frmLocationSEA", "txtAddr1"), "Zhujiang Road");
    EXPECT_EQ(Look<QString>([] { return qobject_cast<QComboBox*>(control("frmLocationSEA", "cmbBlkNo"))->currentText(); }),
              "61");

    ASSERT_NO_FATAL_FAILURE(pickByKeys("frmLocationSEA", "cmbBlkNo", "62"));
    EXPECT_EQ(answerBox("y"),
              "The block's address will replace the address typed for this location. Do you want to replace it?");
    EXPECT_EQ(text("frmLocationSEA", "txtAddrNo"), "62");
    EXPECT_EQ(text("frmLocationSEA", "txtAddr1"), "Yanggao Road");
    shoot("replaced");
    clickOn("frmLocationSEA", "cmdCancel");
    ASSERT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString() << " " << boxText().toStdString();
}

// Nothing the location screen shows is replaced by a block's address without a Yes: not the
// client's address offered for the first location, and not a second location's typed address,
// whose No leaves the screen adding it as it was.
TEST_F(DemoProductRoadScenario, ABlocksAddressAsksBeforeItReplacesAnOfferedOrASecondTypedAddress) {
    ASSERT_NO_FATAL_FAILURE(roadToAddressLocation(QStringLiteral("Property All Risks"), QStringLiteral("PRP01")));
    typeInto("frmLocationSEA", "txtNoOfLocn", "2");
    const QString offered = text("frmLocationSEA", "txtAddr1");
    ASSERT_FALSE(offered.isEmpty()) << "the client's address is offered";
    ASSERT_NO_FATAL_FAILURE(pickByKeys("frmLocationSEA", "cmbBlkNo", "61"));
    EXPECT_EQ(answerBox("n"),
              "The block's address will replace the address typed for this location. Do you want to replace it?");
    EXPECT_EQ(text("frmLocationSEA", "txtAddr1"), offered);
    typeInto("frmLocationSEA", "txtAddrNo", "18");
    ASSERT_NO_FATAL_FAILURE(pick("frmLocationSEA", "cmbSIC", "General"));
    ASSERT_NO_FATAL_FAILURE(pick("frmLocationSEA", "cmbSICDetails", "Bonded"));
    clickOn("frmLocationSEA", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return listed() == 1; }, 5000)) << boxText().toStdString();

    clickOn("frmLocationSEA", "optAddModDel_0", QPoint(8, 10));
    ASSERT_TRUE(waitUntil([] { return enabled("frmLocationSEA", "cmdOK"); }, 5000));
    typeInto("frmLocationSEA", "txtAddrNo", "26");
    typeInto("frmLocationSEA", "txtAddr1", "Huanshi Road");
    ASSERT_NO_FATAL_FAILURE(pickByKeys("frmLocationSEA", "cmbBlkNo", "62"));
    shoot("second-asked");
    EXPECT_EQ(answerBox("n"),
              "The block's address will replace the address typed for this location. Do you want to replace it?");
    x.settle();
    shoot("second-kept");
    EXPECT_TRUE(Look<bool>([] { return qobject_cast<QRadioButton*>(control("frmLocationSEA", "optAddModDel_0"))->isChecked(); }))
        << "still adding the second location";
    EXPECT_EQ(text("frmLocationSEA", "txtAddrNo"), "26");
    EXPECT_EQ(text("frmLocationSEA", "txtAddr1"), "Huanshi Road");
    ASSERT_NO_FATAL_FAILURE(pick("frmLocationSEA", "cmbSIC", "General"));
    ASSERT_NO_FATAL_FAILURE(pick("frmLocationSEA", "cmbSICDetails", "Bonded"));
    clickOn("frmLocationSEA", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return screen("frmLocationSEA") == nullptr; }, 5000)) << boxText().toStdString();
    EXPECT_EQ(sqlValue("SELECT addr_line_1 FROM tlocatew WHERE wip_no = '" + wip + "' AND loc_no = 2").trimmed(),
              "Huanshi Road");
    EXPECT_EQ(sqlValue("SELECT addr_line_1 FROM tlocatew WHERE wip_no = '" + wip + "' AND loc_no = 1").trimmed(),
              offered);
}

// A location of the property product comes with its Material Damage; Add on the location line
// offers the Business Interruption section, which comes with its gross profit and that risk's
// cover, and Rate prices them with the buildings.
TEST_F(DemoProductRoadScenario, ABusinessInterruptionSectionComesWithItsGrossProfitAndIsRated) {
    ASSERT_NO_FATAL_FAILURE(roadToAddressLocation(QStringLiteral("Property All Risks"), QStringLiteral("PRP01")));
    ASSERT_NO_FATAL_FAILURE(addressLocations(1));
    ASSERT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString() << " " << boxText().toStdString();

    const auto pickList = [] {
        return Look<QStringList>([] {
            auto* list = qobject_cast<QListWidget*>(control("frmPolicyAdd", "lstSelect"));
            QStringList out;
            for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
            return out;
        });
    };
    x.click(cell(2, 4));
    x.settle();
    clickOn("frmNewRate", "cmdAdd");
    ASSERT_TRUE(waitForWindow("frmPolicyAdd")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(pickList(), QStringList{"Business Interruption"}) << "Material Damage is there already";
    x.doubleClick(Look<QPoint>([] {
        auto* list = qobject_cast<QListWidget*>(control("frmPolicyAdd", "lstSelect"));
        return list->viewport()->mapToGlobal(list->visualItemRect(list->item(0)).center());
    }));
    ASSERT_TRUE(waitUntil([] { return enabled("frmPolicyAdd", "cmdOK"); }, 5000));
    clickOn("frmPolicyAdd", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return screen("frmPolicyAdd") == nullptr; }, 5000)) << boxText().toStdString();
    shoot("business-interruption");
    const QStringList withInterruption =
        kPropertyLocation1 + QStringList{"|Business Interruption||", "||Gross Profit|", "|||Loss of Gross Profit"};
    EXPECT_EQ(worksheetLines(), withInterruption);

    // Nothing more is offered under the section: its mandatory risk is there.
    x.click(cell(6, 4));
    x.settle();
    clickOn("frmNewRate", "cmdAdd");
    ASSERT_TRUE(waitForWindow("frmPolicyAdd")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(pickList(), QStringList{});
    clickOn("frmPolicyAdd", "cmdCancel");
    ASSERT_TRUE(waitUntil([] { return screen("frmPolicyAdd") == nullptr; }, 5000)) << boxText().toStdString();

    ASSERT_NO_FATAL_FAILURE(propertySection(3));
    // Buildings 1,000,000 at 0.15 %, gross profit 500,000 at 0.1 %.
    ASSERT_NO_FATAL_FAILURE(rate(QStringLiteral("2,000.00")));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
