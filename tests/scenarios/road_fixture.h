#pragma once
// The steps of a new underwriter's road through the real screens, for scenarios that walk it or a
// road beside it: sign-on and the client search with a new organisation, new business on the
// general information, the first location, its property section, a limit typed on the worksheet,
// Rate, a quote issued from the worksheet, the premium summary, Save/Quote/Bind and Issue, and the
// issued policy read back as the enquiry reads it.

#include "common/globals.h"
#include "database/engine/engine.h"
#include "money/currency.h"
#include "platform/forms/grid.h"
#include "tests/scenarios/scenario_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMap>
#include <QPushButton>
#include <QTableWidget>

#include <variant>

namespace koru::test {

class RoadScenario : public ScenarioTest {
protected:
    void TearDown() override {
        if (server) engine::clearFaults(server->place());
        ScenarioTest::TearDown();
    }

    static QString text(const QString& screenName, const QString& name) {
        return Look<QString>([&] {
            QWidget* c = control(screenName, name);
            return c ? c->property("text").toString() : QString();
        });
    }
    static bool enabled(const QString& screenName, const QString& name) {
        return Look<bool>([&] {
            QWidget* c = control(screenName, name);
            return c && c->isEnabled();
        });
    }
    void typeInto(const QString& screenName, const QString& name, const QString& typed) {
        ASSERT_NO_FATAL_FAILURE(clickInto(screenName, name));
        x.key("a", {"Control"});
        x.type(typed);
    }

    // The issued policy (or one of its endorsements) as the enquiry's calls give it: its record by
    // column, and its worksheet.
    struct Enquired {
        QMap<QString, QString> record;
        QStringList sheetColumns;
        QVector<QStringList> sheet;
    };
    Enquired enquire(const QString& policyNo, int endorsement = 0) {
        Enquired out;
        auto session = engine::connect(server->place(), user, password, QStringLiteral("enquiry"),
                                       QStringLiteral("ENQUIRY"))
                           .session;
        if (!session) return out;
        session->use(QStringLiteral("KORU"));
        const auto first = [](const engine::BatchOutcome& o) {
            for (const auto& item : o.items)
                if (const auto* rs = std::get_if<engine::ResultSet>(&item)) return *rs;
            return engine::ResultSet{};
        };
        const engine::ResultSet record = first(session->execute(
            QStringLiteral("Exec CL_CHN_ENQUIRY_GINFO_PRS '%1',0,'000000',%2,'001'").arg(policyNo).arg(endorsement)));
        if (!record.rows.isEmpty())
            for (qsizetype c = 0; c < record.columns.size(); ++c)
                out.record[record.columns[c].name.toLower()] = record.rows[0].value(c).trimmed();
        const engine::ResultSet sheet = first(session->execute(
            QStringLiteral("exec CL_CHN_TPOLPRM_ENQUIRY_PRS 'CHN001','001','%1',0,'000000',%2").arg(policyNo).arg(endorsement)));
        for (const auto& c : sheet.columns) out.sheetColumns << c.name.toLower();
        out.sheet = sheet.rows;
        return out;
    }

    static QString wireDate(const QDate& d) {
        return QLocale::c().toString(d, QStringLiteral("MMM")) + u' ' + QString::number(d.day()).rightJustified(2) +
               u' ' + QString::number(d.year()) + QStringLiteral(" 12:00:00:000AM");
    }

    // The centre of a cell of the worksheet, on the X screen, and its text.
    static QPoint cell(int row, int col) {
        return Look<QPoint>([=] {
            auto* spread = static_cast<forms::Grid*>(control("frmNewRate", "sprRating"));
            return spread->mapToGlobal(spread->CellRect(row, col).center());
        });
    }
    static QString worksheetText(int row, int col) {
        return Look<QString>([=] {
            return static_cast<forms::Grid*>(control("frmNewRate", "sprRating"))->TextMatrix(row, col).trimmed();
        });
    }

    // Sign-on, the client search: a demo client by name, then a new organisation with its China
    // address, kept; back on the main menu. Gives the new client's number. With submissionWaiting
    // the submission gateway has the broker's submission for the client and product by then.
    void newClient(QString* clientNo, bool submissionWaiting = true) {
        // The office gives its new underwriter the product's authority the demo user has.
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("INSERT INTO tproduqt (ref_group_cd, userid_cd, product_cd, user_permission_cd, "
                                   "autho_limit) SELECT ref_group_cd, ?, product_cd, user_permission_cd, autho_limit "
                                   "FROM tproduqt WHERE userid_cd = 'DEMO' AND product_cd = '0601'"),
                    {user});
        ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
        shoot("main-menu");
        clickOn("frmMain", "cmdClientGrp");
        ASSERT_TRUE(waitForWindow("frmClientLookA")) << activeWindow().toStdString();
        ASSERT_EQ(focusName(), "txtLName");
        x.type("Zhou");
        x.key("Return");
        ASSERT_TRUE(waitUntil([] {
            auto* grid = qobject_cast<QTableWidget*>(control("frmClientLookA", "grdClientResult"));
            return grid && grid->rowCount() > 0;
        })) << boxText().toStdString();
        shoot("demo-client-found");

        clickOn("frmClientLookA", "cmdClear");
        ASSERT_NO_FATAL_FAILURE(startNewOrganisation("Pearl River Trading", "1", "18 Zhujiang Road"));
        ASSERT_NO_FATAL_FAILURE(pick("frmThClientInfo", "cmbProvince", placeName("Guang")));
        ASSERT_NO_FATAL_FAILURE(pick("frmThClientInfo", "cmbCity", placeName("Guangz")));
        ASSERT_NO_FATAL_FAILURE(pick("frmThClientInfo", "cmbDistrict", placeName("Yue")));
        ASSERT_NO_FATAL_FAILURE(pick("frmThClientInfo", "cmbZip", "510030"));
        shoot("new-client");
        clickOn("frmThClientInfo", "cmdOK");
        ASSERT_TRUE(waitForWindow("frmClientLookA")) << activeWindow().toStdString() << " " << boxText().toStdString();
        *clientNo = sqlValue("SELECT client_no FROM tclient WHERE last_name = 'Pearl River Trading'").trimmed();
        ASSERT_FALSE(clientNo->isEmpty());
        // Meanwhile the submission gateway has received the broker's submission for the client.
        if (submissionWaiting)
            server->sql(QStringLiteral("KORU"),
                        QStringLiteral("INSERT INTO tsubmission (submission_no, client_no, product_cd) VALUES "
                                       "('S26000000301', ?, '0601')"),
                        {*clientNo});
        clickOn("frmClientLookA", "cmdCancel");
        ASSERT_TRUE(waitForWindow("frmMain")) << activeWindow().toStdString();
    }

    // New business for the client: the comprehensive property product (or the one named), the demo
    // agent with the whole share, the period the screen proposes, the policy details with the
    // submission; Next >> is left to the caller.
    void generalInformation(const QString& clientNo, const QString& productName = QStringLiteral("Property Comprehensive"),
                            const QString& productCd = QStringLiteral("0601"),
                            const QString& submission = QStringLiteral("S26000000301")) {
        ASSERT_NO_FATAL_FAILURE(productAndProducer(clientNo, productName, productCd));
        // The sub-branch, department and payment mode: on the policy details.
        clickOn("frmGInfoML", "cmdPolicyDetail");
        ASSERT_TRUE(waitForWindow("frmPolicyDetail")) << activeWindow().toStdString() << " " << boxText().toStdString();
        ASSERT_NO_FATAL_FAILURE(pickPolicyDetails(submission));
        EXPECT_TRUE(boxText().isEmpty()) << boxText().toStdString();
        shoot("policy-details");
        clickOn("frmPolicyDetail", "cmdOK");
        ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString() << " " << boxText().toStdString();
    }

    // Next >> saves the WIP; its rating screen asks for the first location at once, which is added.
    // A producer given a commission is not asked about; a client's second policy of the product
    // for the year is saved as the user means it.
    void nextToLocation(bool commissioned = false, bool secondOfTheYear = false) {
        clickOn("frmGInfoML", "cmdGenLnOK");
        // The producer earns no commission on it, and the user says that is so.
        if (!commissioned) {
            EXPECT_EQ(answerBox("Escape"), said("The producers have no commission. Do you want to check the commission?"));
        }
        EXPECT_EQ(answerBox(), said("The client has no CRM details yet. Please complete them on the client information."));
        if (secondOfTheYear) {
            EXPECT_EQ(answerBox("y"), said("This client already has a policy in work or a policy of this product over part "
                                      "of this period. Do you want to save it anyway?"));
        }
        // The new WIP's rating screen asks for its first location at once.
        ASSERT_TRUE(waitForWindow("frmLocationPVN")) << activeWindow().toStdString() << " " << boxText().toStdString();
        wip = sqlValue("SELECT wip_no FROM tpolicyw WHERE client_no = '" + clientNo + "'").trimmed();
        ASSERT_FALSE(wip.isEmpty());
        EXPECT_EQ(sqlValue("SELECT product_cd FROM tpolicyw WHERE wip_no = '" + wip + "'").trimmed(), "0601");
        // The client's address is offered; the occupancy by its codes.
        EXPECT_EQ(text("frmLocationPVN", "txtAddr1"), "18 Zhujiang Road");
        ASSERT_NO_FATAL_FAILURE(keepKeyLocation(1));
        shoot("worksheet");

    }

    // The property section of the location: its details filled and kept (the section on the
    // worksheet line given).
    void propertySection(int line = 3) {
        // The property section: its details opened from its line, filled and kept.
        x.click(cell(line, 3));
        x.settle();
        x.doubleClick(cell(line, 3));
        ASSERT_TRUE(waitForWindow("frmPropertyDetailPVN")) << activeWindow().toStdString() << " " << boxText().toStdString();
        ASSERT_NO_FATAL_FAILURE(pick("frmPropertyDetailPVN", "cmbConstr", listEntry("BUILDING-CONSTRUCTION-CODE", "Steel")));
        ASSERT_NO_FATAL_FAILURE(pick("frmPropertyDetailPVN", "cmbQualGrade", listEntry("RISK-QUAL-GRD-CD", "Grade B")));
        ASSERT_NO_FATAL_FAILURE(pick("frmPropertyDetailPVN", "cmbLocnRisk", listEntry("LOCAL-RISK-CODE", "Medium")));
        clickOn("frmPropertyDetailPVN", "lstProtectionFr", {20, 8});
        clickOn("frmPropertyDetailPVN", "cmdCopy");
        clickInto("frmPropertyDetailPVN", "txtYearBuilt");
        x.type("2012");
        clickInto("frmPropertyDetailPVN", "txtNoStories");
        x.type("3");
        clickInto("frmPropertyDetailPVN", "txtDescription");
        x.type("Trading warehouse, sprinklered");
        ASSERT_NO_FATAL_FAILURE(pick("frmPropertyDetailPVN", "cmbHGrade", listEntry("HAZARD-GRADE-CODE", "Low")));
        // Its exposure: the largest losses as shares of the sum insured.
        typeInto("frmPropertyDetailPVN", "txtMAS", "100");
        typeInto("frmPropertyDetailPVN", "txtMFL", "80");
        typeInto("frmPropertyDetailPVN", "txtPML", "50");
        x.key("Tab");
        EXPECT_TRUE(waitUntil([] { return control("frmPropertyDetailPVN", "txtPMLAmtVal")->property("text").toString() ==
                                          "500000.00"; }, 5000))
            << text("frmPropertyDetailPVN", "txtPMLAmtVal").toStdString();
        shoot("property-section");
        clickOn("frmPropertyDetailPVN", "cmdOK");
        if (!waitUntil([] { return !screen("frmPropertyDetailPVN"); }, 10000)) {
            shoot("property-section-refused");
            FAIL() << activeWindow().toStdString() << " " << boxText().toStdString();
        }
        ASSERT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString();

    }

    // The buildings' limit: the product's, typed over with the sum the client insures (the risk on
    // the worksheet line given).
    void limits(int line = 4, const QString& typed = QStringLiteral("2000000"),
                const QString& shown = QStringLiteral("2,000,000.00")) {
        EXPECT_EQ(worksheetText(line, 6), "1,000,000.00");
        x.click(cell(line, 6));
        x.settle();
        x.type(typed);
        x.key("Tab");
        ASSERT_TRUE(waitUntil([=] { return worksheetText(line, 6) == shown; }, 5000))
            << worksheetText(line, 6).toStdString() << " " << boxText().toStdString();
        shoot("limits");
    }

    // Rate prices the worksheet.
    void rate(const QString& expected = QStringLiteral("1,500.00")) {
        clickOn("frmNewRate", "cmdRate");
        if (!waitUntil([] { return enabled("frmNewRate", "cmdOK"); }, 30000)) {
            shoot("rate-failed");
            FAIL() << activeWindow().toStdString() << " " << boxText().toStdString();
        }
        shoot("rated");
        premium = worksheetText(1, 9);
        EXPECT_EQ(premium, expected);

    }

    // The rated worksheet quoted from its Quote menu: the WIP goes on in its next iteration, and
    // the quote's history line takes the remarks for the broker.
    void quote() {
        x.key("i", {"Control"});
        EXPECT_EQ(answerBox(), said("The quote has been issued. The WIP now continues in iteration") + " 2");
        EXPECT_EQ(Look<QString>([] { return gstrWipIterNo; }), "2");
        EXPECT_EQ(text("frmNewRate", "txtWIPIterationNo"), "2");
        x.key("q", {"Control"});
        ASSERT_TRUE(waitForWindow("frmQuote")) << activeWindow().toStdString() << " " << boxText().toStdString();
        EXPECT_EQ(Look<QString>([] {
                      return static_cast<forms::Grid*>(control("frmQuote", "grdQuoteGrid"))->TextMatrix(1, 3).trimmed();
                  }),
                  "3000.00");
        clickInto("frmQuote", "txtQuote");
        x.type("Quoted to the broker");
        clickOn("frmQuote", "cmdUpdate");
        ASSERT_TRUE(waitUntil([] {
            return static_cast<forms::Grid*>(control("frmQuote", "grdQuoteGrid"))->TextMatrix(1, 1).trimmed() ==
                   "Quoted to the broker";
        })) << boxText().toStdString();
        shoot("quote-history");
        clickOn("frmQuote", "cmdClose");
        ASSERT_TRUE(waitUntil([] { return screen("frmQuote") == nullptr; })) << boxText().toStdString();
        ASSERT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString();
        EXPECT_EQ(sqlValue("SELECT remarks_txt FROM tquotehis WHERE wip_no = '" + wip + "'").trimmed(), "Quoted to the broker");
        EXPECT_TRUE(enabled("frmNewRate", "cmdOK"));
    }

    // The premium summary, then Save/Quote/Bind.
    void summaryToSaveQuoteBind() {
        // The premium summary, then Save/Quote/Bind.
        clickOn("frmNewRate", "cmdOK");
        ASSERT_TRUE(waitForWindow("frmPremiumSummary", 30000)) << activeWindow().toStdString() << " " << boxText().toStdString();
        EXPECT_EQ(text("frmPremiumSummary", "txtPremium_1"), premium);
        shoot("premium-summary");
        clickOn("frmPremiumSummary", "cmdOK");
        EXPECT_EQ(answerBox("y"), said("No tax row has been saved for this policy. Do you want to continue?"));
        ASSERT_TRUE(waitForWindow("frmMLSaveQuoteBind", 30000)) << activeWindow().toStdString() << " " << boxText().toStdString();
        shoot("save-quote-bind");

    }

    // Issue: bind and issue; the policy number it was given.
    void issue(QString* policyNo, bool quoted = false) {
        // Issue: bind and issue, under the number the number screen proposes.
        clickOn("frmMLSaveQuoteBind", "cmdIssue");
        EXPECT_EQ(answerBox("y"), said("Do you want to bind and issue this policy?"));
        // The quote given to the broker ends with the policy.
        if (quoted) {
            EXPECT_EQ(answerBox("y"), said("This WIP has been quoted. Do you want to undo the quote before the policy is issued?"));
        }
        if (!waitForWindow("frmGetPolNo", 30000)) {
            shoot("no-number-screen");
            FAIL() << activeWindow().toStdString() << " " << boxText().toStdString();
        }
        *policyNo = Look<QString>([] {
            auto* box = qobject_cast<QComboBox*>(control("frmGetPolNo", "cbopolicyno"));
            return box ? box->currentText().trimmed() : QString();
        });
        EXPECT_FALSE(policyNo->isEmpty());
        shoot("policy-number");
        clickOn("frmGetPolNo", "cmdOK");
        ASSERT_TRUE(waitUntil([] { return screen("frmGetPolNo") == nullptr; }, 30000)) << boxText().toStdString();
        // A shared office's binds are its worker's.
        if (onPostgreSQL(server->store())) {
            ASSERT_NO_FATAL_FAILURE(runBindWorkerPass());
        }
        ASSERT_TRUE(waitUntil([&] { return boxText().startsWith(said("Policy No:")); }, 30000)) << boxText().toStdString();
        shoot("issued");
        const QString summary = answerBox("Return");
        EXPECT_TRUE(summary.startsWith(said("Policy No:")) && summary.contains(*policyNo)) << summary.toStdString();
        EXPECT_TRUE(waitUntil([] { return screen("frmMLSaveQuoteBind") == nullptr; }));
        shoot("after-issue");
    }

    // The road up to the rated worksheet of a new client's new business.
    void roadToRatedWorksheet() {
        ASSERT_NO_FATAL_FAILURE(newClient(&clientNo));
        ASSERT_NO_FATAL_FAILURE(generalInformation(clientNo));
        ASSERT_NO_FATAL_FAILURE(nextToLocation());
        ASSERT_NO_FATAL_FAILURE(propertySection());
        ASSERT_NO_FATAL_FAILURE(limits());
        ASSERT_NO_FATAL_FAILURE(rate(QStringLiteral("3,000.00")));
    }

    // From the worksheet with its first location: the property section, the buildings' limit,
    // Rate, the premium summary and Issue; the policy number it was given.
    void sectionToIssue(QString* policyNo) {
        ASSERT_NO_FATAL_FAILURE(propertySection());
        ASSERT_NO_FATAL_FAILURE(limits());
        ASSERT_NO_FATAL_FAILURE(rate(QStringLiteral("3,000.00")));
        ASSERT_NO_FATAL_FAILURE(summaryToSaveQuoteBind());
        ASSERT_NO_FATAL_FAILURE(issue(policyNo));
    }

    // The road up to Save/Quote/Bind of the rated new business.
    void roadToSaveQuoteBind(bool quoted = false) {
        ASSERT_NO_FATAL_FAILURE(roadToRatedWorksheet());
        if (quoted) {
            ASSERT_NO_FATAL_FAILURE(quote());
        }
        ASSERT_NO_FATAL_FAILURE(summaryToSaveQuoteBind());
    }

    // On the location screen: the road's industry class and local occupancy by their codes, and
    // the SIC they bring.
    void locationOccupancy() {
        typeInto("frmLocationPVN", "txtICC", "TRN");
        x.key("Tab");
        typeInto("frmLocationPVN", "txtLocalOccupancy", "L101");
        x.key("Tab");
        ASSERT_TRUE(waitUntil([] { return !control("frmLocationPVN", "txtSIC")->property("text").toString().isEmpty(); },
                              5000))
            << boxText().toStdString();
    }

    // On the location screen, its address typed: the occupancy by its codes, Key Location ticked,
    // the location added (the list then holds that many), and the screen closed for the worksheet.
    void keepKeyLocation(int listed, const QString& shot = QStringLiteral("location")) {
        ASSERT_NO_FATAL_FAILURE(locationOccupancy());
        clickOn("frmLocationPVN", "chkKeyLoc", {6, 8});
        shoot(shot);
        ASSERT_NO_FATAL_FAILURE(saveLocationAndLeave(listed));
    }

    // From the rating screen: the policy line, Add Location, and on the location screen a new
    // location's address at the street given, in Guangzhou.
    void openNewLocation(const QString& street) {
        x.click(cell(1, 5));
        ASSERT_TRUE(waitUntil([] {
            QWidget* add = control("frmNewRate", "cmdAdd");
            return add && add->isEnabled() && add->property("text").toString().remove(u'&').startsWith("Add ");
        }, 5000));
        clickOn("frmNewRate", "cmdAdd");
        ASSERT_TRUE(waitForWindow("frmLocationPVN")) << activeWindow().toStdString() << " " << boxText().toStdString();
        typeInto("frmLocationPVN", "txtAddr1", street);
        ASSERT_NO_FATAL_FAILURE(pick("frmLocationPVN", "cmbProvince", placeName("Guang")));
        ASSERT_NO_FATAL_FAILURE(pick("frmLocationPVN", "cmbCity", placeName("Guangz")));
        ASSERT_NO_FATAL_FAILURE(pick("frmLocationPVN", "cmbDistrict", placeName("Yue")));
        ASSERT_NO_FATAL_FAILURE(pick("frmLocationPVN", "cmbZip", "510030"));
    }

    // A new location at the street given with the road's occupancy, saved as the location
    // numbered so, and the screen left. Back on the worksheet.
    void addLocation(const QString& street, int number) {
        ASSERT_NO_FATAL_FAILURE(openNewLocation(street));
        ASSERT_NO_FATAL_FAILURE(locationOccupancy());
        shoot(QStringLiteral("location-%1").arg(number));
        ASSERT_NO_FATAL_FAILURE(saveLocationAndLeave(number));
    }

    // On the location screen: OK adds the location (the list then holds that many), Cancel closes
    // the screen for the worksheet.
    void saveLocationAndLeave(int listed) {
        clickOn("frmLocationPVN", "cmdOK");
        ASSERT_TRUE(waitUntil([listed] {
            return qobject_cast<QListWidget*>(control("frmLocationPVN", "lstLocation"))->count() == listed;
        }, 5000)) << boxText().toStdString();
        clickOn("frmLocationPVN", "cmdCancel");
        ASSERT_TRUE(waitUntil([] { return screen("frmLocationPVN") == nullptr; }, 5000)) << boxText().toStdString();
        ASSERT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString() << " " << boxText().toStdString();
    }

    QString clientNo, wip, premium;

    // From the main menu, new business for the client: the comprehensive property product (or the one
    // named) and the demo agent with the whole share; the general information is left on its producer tab.
    void productAndProducer(const QString& clientNo, const QString& productName = QStringLiteral("Property Comprehensive"),
                            const QString& productCd = QStringLiteral("0601")) {
        clickOn("frmMain", "cmdNewBusiness");
        ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString();
        ASSERT_NO_FATAL_FAILURE(enterClientAndProduct(clientNo, productName, productCd));
        shoot("product");
        x.key("u", {"Alt"});  // Producer Information
        ASSERT_NO_FATAL_FAILURE(addProducerWithWholeShare("1"));
        shoot("general-information");
    }
};

}  // namespace koru::test
