// The product screen over the demo's request WIP W900000300 (locations 1 and 2, PRP01's map): the
// product view's checks, the translation of each location's request coverages into the lists, the
// picks, and OK: its commands in order, the whole update undone when a step fails, the hand-over to
// the general information when all went through.
#include "common/globals.h"
#include "common/services/producer_record.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "database/engine/engine.h"
#include "links/FrmDurlProd_Cr.h"
#include "links/frmDurlprod.h"
#include "links/links_screens.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "tests/support/fixtures.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

constexpr const char* kWip = "W900000300";

std::string lines(const QStringList& items) { return items.join(u'\n').toStdString(); }

class DurlProdScreenTest : public SessionTest {
protected:
    DurlProdScreenTest() : SessionTest(true) {}
    void SetUp() override {
        SessionTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        ASSERT_TRUE(LoadShortDateFormat());
        ASSERT_NO_FATAL_FAILURE(useNumberedMessages(
            {133,  625,  1149, 1310, 1311, 1312, 1313, 1314, 1319, 1320, 1321, 1324, 1325, 1326, 1327, 1328, 1329,
             1330, 1331, 1333, 1334, 1335, 1336, 1337, 1338, 1341, 1581, 2503, 2511, 2512, 2519, 2521, 2536}));
        gstrRefGroupCd = "CHN001";
        gstrPolicyIssOffCd = "001";
        gstrLanguageID = "1";
        gstrAppMode = "NS";
        gstrRefNo = kWip;
        gstrWipIterNo = "1";
        gvDurlRequestNo = QStringLiteral("260601");
        gstrDurlMajorLineCd = "06";
        gstrDurlMinorLineCd = "A";
        gstrDurlEffectiveDt = DateToText(QDate(2027, 1, 1));
        gstrDurlWipProducerCd = "BRK001";
        gstrDurlGridUpdated = "N";
        registerLinksScreens();
        // The general information as an empty stand-in: what counts is that it is opened.
        forms::registerScreen(QStringLiteral("frmGInfoML"), [] {
            auto* w = new QDialog;
            w->setObjectName(QStringLiteral("frmGInfoML"));
            forms::markLoaded(w);
            return w;
        });
        boxes->clear();
    }
    void TearDown() override {
        for (QWidget* w : forms::loadedScreens()) delete w;
        delete screen.data();
        SessionTest::TearDown();
    }
    frmDurlprod* open() {
        delete screen.data();
        boxes->clear();
        // The opener's producer (the load empties the record once it has listed the products).
        ClearProducerRecord(gProducerMain);
        gProducerMain.ProducerCd = producerCd;
        gProducerMain.LastName = producerNm;
        screen = new frmDurlprod;
        screen->show();
        return screen;
    }
    QString sql(const QString& text) {
        const auto r = server->sql(text);
        return r.rows.isEmpty() ? QStringLiteral("<none>") : r.rows[0].value(0).toString().trimmed();
    }
    // The list's items, one a line.
    static std::string texts(const QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
        return out.join(u'\n').toStdString();
    }
    // The boxes shown, one a line.
    std::string shown() const { return boxes->texts().join(u'\n').toStdString(); }

    static QPoint centre(QListWidget* list, int row) { return list->visualItemRect(list->item(row)).center(); }
    static void click(QListWidget* list, int row) {
        list->setCurrentRow(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre(list, row));
    }
    static void doubleClick(QListWidget* list, int row) {
        list->setCurrentRow(row);
        // A double click begins with a click, as the view wants to see it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre(list, row));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre(list, row));
    }
    // The product row current, OK: the location view.
    void toLocations(int productRow = 1) {
        screen->grddurlsel->setRow(productRow);
        QTest::mouseClick(screen->cmdOK, Qt::LeftButton);
        ASSERT_FALSE(screen->productView()) << boxes->texts().join(" | ").toStdString();
    }
    // The location's section and risk at these positions of their lists.
    void pick(int location, int section, int risk) {
        click(screen->lstLocation, location);
        ASSERT_LT(section, screen->lstSection->count());
        click(screen->lstSection, section);
        ASSERT_LT(risk, screen->lstRisk->count()) << texts(screen->lstRisk);
        doubleClick(screen->lstRisk, risk);
    }
    // OK in the location view with the confirmation answered.
    QStringList ok(int answer) {
        boxes->clear();
        boxes->queueAnswer(answer);
        return TracedDuring(windir->file(QStringLiteral("TRACE.DAT")),
                            [this] { QTest::mouseClick(screen->cmdOK, Qt::LeftButton); });
    }
    // Nothing of an OK reached the store.
    void expectWipUntouched() {
        EXPECT_EQ(sql(QStringLiteral("select userid_cd from tpolicyw where wip_no = '%1'").arg(kWip)), "DEMO");
        EXPECT_EQ(sql(QStringLiteral("select count(*) from tpolicyw where wip_no = '%1' and product_cd is not null")
                          .arg(kWip)),
                  "0");
        EXPECT_EQ(sql(QStringLiteral("select count(*) from twrkgrid where wip_no = '%1' and (sect_cd <> 0 or risk_cd "
                                     "<> 0)")
                          .arg(kWip)),
                  "0");
        EXPECT_EQ(sql(QStringLiteral("select count(*) from tlocatew where wip_no = '%1' and key_loc_fg = 'Y'").arg(kWip)),
                  "0");
        EXPECT_EQ(sql(QStringLiteral("select count(*) from trilayerw where wip_no = '%1' and layer_premium_amt <> 0")
                          .arg(kWip)),
                  "0");
        EXPECT_EQ(sql(QStringLiteral("select count(*) from tcovextnw where wip_no = '%1'").arg(kWip)), "0");
    }

    QPointer<frmDurlprod> screen;
    QString producerCd = QStringLiteral("BRK001"), producerNm = QStringLiteral("Eastern Harbour Brokers Ltd");
};

// The item texts the lists hold and the location's selection read back out of them.
TEST(DurlProdTexts, RiskItemsLocationSelectionsAndTheirCodes) {
    using namespace FrmDurlProd_Cr;
    const QString withCoverage = RiskItem("00001", "Buildings", "00002", "Flood");
    EXPECT_EQ(withCoverage.toStdString(), ("00001\t  Buildings" + QString(18, u' ') + "  \t00002  Flood").toStdString());
    // A long risk name is cut so that the coverage stands where it stands in every item.
    const QString cut = RiskItem("00002", QString(40, u'x'), "00001", "Fire");
    EXPECT_EQ(cut.indexOf(u'\t', 35), 37);
    EXPECT_EQ(cut.left(35).toStdString(), ("00002\t  " + QString(27, u'x')).toStdString());
    const QString noCoverage = RiskItem("00001", "Gross Profit", "", "");

    const QString location = LocationItem(" 2 ", "Kowloon store ");
    EXPECT_EQ(location.toStdString(), "2\t  Kowloon store\t-> ");
    EXPECT_FALSE(LocationChosen(location));
    const struct {
        QString section, risk, expected;
    } picks[] = {
        {"01\t  Material Damage", withCoverage, "2\t  Kowloon store\t-> 01/00001/00002"},
        {"02\t  Business Interruption", noCoverage, "2\t  Kowloon store\t-> 02/00001"},
    };
    for (const auto& p : picks) {
        SCOPED_TRACE(p.expected.toStdString());
        const QString picked = PickedLocationItem(location, p.section, p.risk);
        EXPECT_EQ(picked.toStdString(), p.expected.toStdString());
        EXPECT_TRUE(LocationChosen(picked));
        // A second pick replaces the first.
        EXPECT_EQ(PickedLocationItem(PickedLocationItem(location, picks[0].section, picks[0].risk), p.section, p.risk)
                      .toStdString(),
                  p.expected.toStdString());
    }
    const Selection s = SplitSelection(PickedLocationItem(location, picks[0].section, withCoverage));
    EXPECT_EQ(lines({s.SectionCd, s.RiskCd, s.CoverageCd}), lines({"01", "00001", "00002"}));
    EXPECT_TRUE(SplitSelection(PickedLocationItem(location, picks[1].section, noCoverage)).CoverageCd.isEmpty());
}

TEST_F(DurlProdScreenTest, TheProductViewChecksTheMajorLineTheMinorLineAndTheDate) {
    // No major line: nothing to list, and OK stays off.
    gstrDurlMajorLineCd.clear();
    open();
    EXPECT_EQ(shown(), "<1320>");
    EXPECT_FALSE(screen->cmdOK->isEnabled());

    // A major line no product of the producer takes on.
    gstrDurlMajorLineCd = "03";
    open();
    EXPECT_EQ(shown(), "<1319> 03 &Producer Eastern Harbour Brokers Ltd, ");
    EXPECT_FALSE(screen->cmdOK->isEnabled());

    // Producer 1 works with PRP01 (any minor line) and LIA01, which this map keeps for minor line B.
    server->sql("INSERT INTO tdurlprod (ref_group_cd, product_cd, major_line_cd, minor_line_cd) VALUES ('CHN001', "
                "'LIA01', '06', 'B')");
    gstrDurlMajorLineCd = "06";
    producerCd = "1";
    producerNm = "Zhang";
    open();
    ASSERT_EQ(screen->grddurlsel->Rows(), 3);
    EXPECT_EQ(screen->grddurlsel->TextMatrix(1, 0), "LIA01");
    EXPECT_EQ(screen->txtProduct->text(), "LIA01");
    EXPECT_EQ(screen->txtmajor->text(), "06");

    // Another major line asks before the list goes; No keeps it, and one without products keeps it too.
    boxes->clear();
    boxes->queueAnswer(forms::vbNo);
    QTest::keyClick(screen->txtmajor, Qt::Key_Return);
    EXPECT_EQ(shown(), "<133>");
    EXPECT_EQ(screen->grddurlsel->Rows(), 3);
    boxes->clear();
    screen->txtmajor->setText("07");
    QTest::keyClick(screen->txtmajor, Qt::Key_Return);
    EXPECT_EQ(shown(), "<1319> 07 &Producer Zhang, ");
    EXPECT_EQ(screen->grddurlsel->TextMatrix(2, 0), "PRP01");
    screen->txtmajor->setText("06");

    // The product code box takes letters and digits, upper case; Enter looks from the current row down.
    screen->grddurlsel->setRow(2);
    screen->txtProduct->clear();
    boxes->clear();
    QTest::keyClicks(screen->txtProduct, "lia-01");
    EXPECT_EQ(screen->txtProduct->text(), "LIA01");
    QTest::keyClick(screen->txtProduct, Qt::Key_Return);
    EXPECT_EQ(shown(), "Product Cd:LIA01 <1321>!");
    EXPECT_EQ(screen->grddurlsel->Row(), 2);
    screen->grddurlsel->setRow(1);
    screen->txtProduct->setText("PRP01");
    boxes->clear();
    QTest::keyClick(screen->txtProduct, Qt::Key_Return);
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(screen->grddurlsel->Row(), 2);

    // LIA01 is kept for another minor line than the request's.
    screen->grddurlsel->setRow(1);
    boxes->clear();
    QTest::mouseClick(screen->cmdOK, Qt::LeftButton);
    EXPECT_EQ(shown(), "<2519>");
    EXPECT_TRUE(screen->productView());

    // PRP01 is in force from 1 January 2020: a request starting that day may take it, one a day
    // before may not.
    const struct {
        QDate inception;
        bool taken;
    } dates[] = {{QDate(2019, 12, 31), false}, {QDate(2020, 1, 1), true}};
    for (const auto& d : dates) {
        SCOPED_TRACE(d.inception.toString(Qt::ISODate).toStdString());
        gstrDurlEffectiveDt = DateToText(d.inception);
        open();
        screen->grddurlsel->setRow(2);
        boxes->clear();
        QTest::mouseClick(screen->cmdOK, Qt::LeftButton);
        EXPECT_EQ(shown(), d.taken ? "" : "<2503>");
        EXPECT_EQ(screen->productView(), !d.taken);
        EXPECT_EQ(gstrProductCd, "PRP01");
        EXPECT_FALSE(screen->txtProduct->isEnabled());
    }
}

TEST_F(DurlProdScreenTest, EachLocationsCoveragesBecomeTheProductsSectionsAndRisks) {
    // Location 2 also holds peril 102, mapped to sections 01 and 02: its query repeats section 01
    // first and still gives 02.
    server->sql(QStringLiteral("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, "
                               "durl_sect_cd, durl_risk_cd, durl_cov_cd) VALUES ('%1', '1', 2, 2, 1, 2, 'C', '06', "
                               "'A', '102')")
                    .arg(kWip));
    server->sql("INSERT INTO tdurlprodmap (ref_group_cd, product_cd, minor_line_cd, class_peril_cd, section_cd, risk_no, "
                "coverage_no) VALUES ('CHN001', 'PRP01', 'A', '102', '02', 1, 0)");
    // Peril 101 also maps to a risk the product does not have and to a coverage it does not have:
    // neither is offered.
    server->sql("INSERT INTO tdurlprodmap (ref_group_cd, product_cd, minor_line_cd, class_peril_cd, section_cd, risk_no, "
                "coverage_no) VALUES ('CHN001', 'PRP01', 'A', '101', '01', 9, 1), ('CHN001', 'PRP01', 'A', '101', "
                "'01', 3, 9)");
    // A location without request coverages.
    server->sql(QStringLiteral("INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, loc_nm, ref_group_cd) "
                               "VALUES ('%1', '1', 3, 0, 'Empty yard', 'CHN001')")
                    .arg(kWip));
    open();
    ASSERT_NO_FATAL_FAILURE(toLocations(1));
    EXPECT_EQ(texts(screen->lstLocation),
              lines({"1\t  Suzhou mills\t-> ", "2\t  Kowloon store\t-> ", "3\t  Empty yard\t-> "}));
    EXPECT_EQ(screen->lstLocation->currentRow(), 0);
    const std::string both = lines({"01\t  Material Damage", "02\t  Business Interruption"});
    EXPECT_EQ(texts(screen->lstSection), both);
    EXPECT_EQ(screen->lstSection->currentRow(), -1);
    EXPECT_EQ(screen->lblsel->text(), "<1314>");

    click(screen->lstSection, 0);
    EXPECT_EQ(texts(screen->lstRisk),
              lines({FrmDurlProd_Cr::RiskItem("00001", "Buildings", "00001", "Fire and Lightning"),
                           FrmDurlProd_Cr::RiskItem("00001", "Buildings", "00002", "Flood"),
                           FrmDurlProd_Cr::RiskItem("00002", "Contents", "00001", "Fire and Lightning")}));
    EXPECT_EQ(screen->lstRisk->currentRow(), 0);

    // Location 2: 101 gives section 01, 102 repeats it and adds 02.
    click(screen->lstLocation, 1);
    EXPECT_EQ(texts(screen->lstSection), both);
    EXPECT_TRUE(screen->lstRisk->count() == 0);

    // Location 3 has nothing to translate: the lists stay as they are, without a box.
    boxes->clear();
    click(screen->lstLocation, 2);
    EXPECT_EQ(texts(screen->lstSection), both);
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(DurlProdScreenTest, ATranslationThatFindsNothingSaysWhatAndLetsAnotherProductBeChosen) {
    // In this order: each case takes away more of the map than the one before.
    const struct {
        const char* what;
        std::function<void()> make;  // in the location view, the failure made
        QString text, title;
    } cases[] = {
        {"sections unread",
         [this] {
             engine::injectFaultAt(server->place(), engine::Fault::FailStatement, "cl_cr_Select_Sections");
             click(screen->lstLocation, 0);
         },
         "<1312>\r<1311>", "Durl-Request Selection"},
        {"risks unread",
         [this] {
             engine::injectFaultAt(server->place(), engine::Fault::FailStatement, "cl_cr_Select_prodCov");
             click(screen->lstSection, 0);
         },
         "<1313>\r<1149>", "Risk selection"},
        {"no risk mapped in the section",
         [this] {
             server->sql("DELETE FROM tdurlprodmap WHERE section_cd = '02'");
             click(screen->lstSection, 1);
         },
         "<1310>\r<1149>", "Risk selection"},
        {"no mapped risk the product has",
         [this] {
             server->sql("DELETE FROM tprodrisk WHERE product_cd = 'PRP01' AND section_cd = '01'");
             click(screen->lstSection, 0);
         },
         "<1310>\r<1149>", "Risk selection"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        ASSERT_NO_FATAL_FAILURE(toLocations(1));
        boxes->clear();
        c.make();
        engine::clearFaults(server->place());
        const auto& shown = boxes->boxes();
        const auto box = std::find_if(shown.begin(), shown.end(), [&](const auto& b) { return b.text == c.text; });
        ASSERT_NE(box, shown.end()) << boxes->texts().join(" | ").toStdString();
        EXPECT_EQ(box->title, c.title);
        EXPECT_EQ(box->icon(), forms::vbExclamation);
        EXPECT_TRUE(screen->txtProduct->isEnabled());
        EXPECT_TRUE(screen->cmdOK->isEnabled());
        EXPECT_TRUE(screen->cmdCancel->isEnabled());
    }
    // A product without any section for the request's coverages keeps the product view.
    server->sql("DELETE FROM tdurlprodmap WHERE product_cd = 'PRP01'");
    open();
    screen->grddurlsel->setRow(1);
    QTest::mouseClick(screen->cmdOK, Qt::LeftButton);
    EXPECT_TRUE(screen->productView());
    EXPECT_TRUE(boxes->texts().contains("<1312>\r<1311>")) << boxes->texts().join(" | ").toStdString();
    EXPECT_TRUE(screen->txtProduct->isEnabled());
}

TEST_F(DurlProdScreenTest, PicksNameEachLocationsRiskAndOkWantsThemAllAndTheConfirmation) {
    open();
    ASSERT_NO_FATAL_FAILURE(toLocations(1));
    ASSERT_NO_FATAL_FAILURE(pick(0, 0, 0));
    EXPECT_EQ(screen->lstLocation->item(0)->text().toStdString(), "1\t  Suzhou mills\t-> 01/00001/00001");
    // A second pick replaces the first and the location keeps its place.
    ASSERT_NO_FATAL_FAILURE(pick(0, 0, 2));
    EXPECT_EQ(screen->lstLocation->item(0)->text().toStdString(), "1\t  Suzhou mills\t-> 01/00002/00001");
    EXPECT_EQ(screen->lstLocation->currentRow(), 0);
    EXPECT_EQ(screen->LocationChoices.value(0).RiskIndex, 2);
    // Business interruption's risk carries no coverage of its own.
    ASSERT_NO_FATAL_FAILURE(pick(0, 1, 0));
    EXPECT_EQ(screen->lstLocation->item(0)->text().toStdString(), "1\t  Suzhou mills\t-> 02/00001");

    // A risk picked with no section current changes nothing.
    click(screen->lstLocation, 1);
    boxes->clear();
    screen->lstSection->setCurrentRow(-1);
    screen->lstRisk_DblClick();
    EXPECT_EQ(shown(), "<1341>");
    EXPECT_EQ(boxes->boxes().value(0).title, "KORU");
    EXPECT_EQ(screen->lstLocation->item(1)->text().toStdString(), "2\t  Kowloon store\t-> ");

    // Location 2 has no risk yet: OK names it and writes nothing.
    screen->lstLocation->setCurrentRow(0);
    QStringList sent = ok(forms::vbOK);
    EXPECT_EQ(shown(), "<1336> '2'.");
    EXPECT_EQ(screen->lstLocation->currentRow(), 1);
    EXPECT_TRUE(sent.filter("Update", Qt::CaseInsensitive).isEmpty()) << lines(sent);

    // Cancel to the confirmation writes nothing either.
    ASSERT_NO_FATAL_FAILURE(pick(1, 0, 0));
    sent = ok(forms::vbCancel);
    EXPECT_EQ(shown(), "<1333>");
    EXPECT_TRUE(sent.filter("Update", Qt::CaseInsensitive).isEmpty()) << lines(sent);
    expectWipUntouched();
    EXPECT_FALSE(screen->productView());

    // Cancel goes back to the products; there Cancel asks whether to free the WIP.
    QTest::mouseClick(screen->cmdCancel, Qt::LeftButton);
    EXPECT_TRUE(screen->productView());
    for (const int answer : {int(forms::vbNo), int(forms::vbYes)}) {
        SCOPED_TRACE(answer);
        if (!screen) open();
        boxes->clear();
        boxes->queueAnswer(answer);
        sent = TracedDuring(windir->file(QStringLiteral("TRACE.DAT")),
                            [this] { QTest::mouseClick(screen->cmdCancel, Qt::LeftButton); });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(boxes->boxes().size(), 1);
        EXPECT_EQ(sent.filter("cl_cr_free_wip 'W900000300'").size(), answer == forms::vbYes ? 1 : 0) << lines(sent);
        EXPECT_TRUE(!screen || !forms::isLoaded(screen.data()));
        delete screen.data();
    }
}

TEST_F(DurlProdScreenTest, OkSendsEachStepOnceInOrderAndHandsTheWipToItsGeneralInformation) {
    // The producer the mapping gave the WIP, not the request's.
    gstrDurlWipProducerCd = "2";
    open();
    ASSERT_NO_FATAL_FAILURE(toLocations(1));
    ASSERT_NO_FATAL_FAILURE(pick(0, 1, 0));  // 02/00001: no coverage
    ASSERT_NO_FATAL_FAILURE(pick(1, 0, 0));  // 01/00001/00001
    const QStringList sent = ok(forms::vbOK);
    ASSERT_TRUE(boxes->texts() == QStringList{"<1333>"}) << shown();

    static const QRegularExpression call(QStringLiteral("^(?:exec|execute) (\\w+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    QStringList writes, names;
    for (const QString& line : sent) {
        const auto m = call.match(line.trimmed());
        if (!m.hasMatch() || m.captured(1).startsWith(QStringLiteral("cl_cr_Select_"), Qt::CaseInsensitive)) continue;
        writes << line.trimmed();
        names << m.captured(1);
    }
    const QStringList perCoverage{"cl_cr_Upd_twrkgrd_Risk", "cl_cr_durl_update_cov_wrk", "cl_cr_Upd_twrkgrd_Covrage"};
    QStringList expected{"cl_cr_Update_UserId", "cl_cr_Update_Product", "cl_cr_durl_update_producer",
                         "cl_cr_set_default_comm", "cl_cr_Update_KeyLoc", "cl_cr_Upd_twrkgrd_Section"};
    expected << perCoverage << perCoverage << perCoverage << "cl_cr_Upd_twrkgrd_Section"
             << "cl_cr_Upd_twrkgrd_Risk" << "cl_cr_durl_update_cov_wrk" << "cl_cr_tcovextnw_pru"
             << "cl_cr_Upd_twrkgrd_Covrage" << "koru_cr_summ_riprem" << "koru_cr_reinobjno_pru" << "koru_cr_calc_liab_sa";
    EXPECT_EQ(lines(names), lines(expected));
    const auto sentAs = [&](const QString& start) { return writes.filter(start).size(); };
    EXPECT_EQ(sentAs("EXECUTE cl_cr_durl_update_producer 2, 'W900000300', '2', 'CHN001'"), 1) << lines(writes);
    EXPECT_EQ(sentAs("Execute cl_cr_Update_KeyLoc 'W900000300', '1', 1, 'Y'"), 1) << lines(writes);
    // The coverage code goes only with the location whose risk carries one.
    EXPECT_EQ(writes.filter(QRegularExpression("^Execute cl_cr_Upd_twrkgrd_Covrage 'W900000300', 'PRP01', 1, '02', "
                                               "1, '\\d+', 1, 'CHN001'$"))
                  .size(),
              3)
        << lines(writes);
    EXPECT_EQ(writes.filter(QRegularExpression("^Execute cl_cr_Upd_twrkgrd_Covrage 'W900000300', 'PRP01', 2, '01', "
                                               "1, '101', 2, 'CHN001', 1$"))
                  .size(),
              1)
        << lines(writes);
    const QStringList extension = writes.filter("cl_cr_tcovextnw_pru");
    ASSERT_EQ(extension.size(), 1);
    EXPECT_EQ(extension[0].section(u' ', 2).split(QStringLiteral(", ")).size(), 37) << extension[0].toStdString();
    EXPECT_TRUE(extension[0].startsWith("Execute cl_cr_tcovextnw_pru 'W900000300', '1', '001', ' ', 0, '000000', 0, 2, "
                                        "1, 1, 1, "))
        << extension[0].toStdString();

    // The hand-over: the worksheet is to be rewritten and the WIP's general information is open.
    EXPECT_EQ(gstrDurlGridUpdated, "Y");
    EXPECT_EQ(gstrWipIterNo, "1");
    EXPECT_EQ(gstrRefNo, kWip);
    EXPECT_EQ(gfrmGInfo.formName(), "frmGInfoML");
    EXPECT_NE(forms::loadedScreen(QStringLiteral("frmGInfoML")), nullptr);
    EXPECT_TRUE(!screen || !forms::isLoaded(screen.data()));

    EXPECT_EQ(sql(QStringLiteral("select product_cd from tpolicyw where wip_no = '%1'").arg(kWip)), "PRP01");
    EXPECT_EQ(sql(QStringLiteral("select count(*) from tlocatew where wip_no = '%1' and key_loc_fg = 'Y' and loc_no = 1")
                      .arg(kWip)),
              "1");
    EXPECT_EQ(sql(QStringLiteral("select count(*) from twrkgrid where wip_no = '%1' and level_cd = 'C' and sect_cd = 1 "
                                 "and risk_cd = 1 and cov_cd = 1 and loc_no = 2")
                      .arg(kWip)),
              "1");
    EXPECT_EQ(sql(QStringLiteral("select count(*) from trilayerw where wip_no = '%1' and layer_premium_amt = 1999.75")
                      .arg(kWip)),
              "1");
}

TEST_F(DurlProdScreenTest, AStepThatFailsUndoesTheWholeUpdateAndKeepsThePicks) {
    // In this order: the later cases take rows away.
    const struct {
        const char* what;
        std::function<void()> make;
        QStringList says;  // the boxes after the confirmation
    } cases[] = {
        {"the reinsurance sums refused",
         [this] { engine::injectFaultAt(server->place(), engine::Fault::FailStatement, "koru_cr_calc_liab_sa"); },
         {"<2511>", "<1581>"}},
        {"location 2 without its section row",
         [this] {
             server->sql(QStringLiteral("DELETE FROM twrkgrid WHERE wip_no = '%1' AND loc_no = 2 AND level_cd = 'S'")
                             .arg(kWip));
         },
         {"<1581> '2'."}},
        // Refused before the work grid: the section row taken away above plays no part.
        {"the product refused",
         [this] { server->sql("DELETE FROM tprodcom WHERE producer_cd = 'BRK001' AND product_cd = 'PRP01'"); },
         {"<1334>PRP01'.", "<1581>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        ASSERT_NO_FATAL_FAILURE(toLocations(1));
        ASSERT_NO_FATAL_FAILURE(pick(0, 0, 0));
        ASSERT_NO_FATAL_FAILURE(pick(1, 0, 0));
        c.make();
        ok(forms::vbOK);
        engine::clearFaults(server->place());
        // The screen's own boxes after the confirmation (the command layer may have given the
        // server's words first).
        static const QRegularExpression own(QStringLiteral("^<(1[0-9]{3}|2[0-9]{3})>"));
        QStringList said = boxes->texts().filter(own);
        said.removeAll(QStringLiteral("<1333>"));
        EXPECT_EQ(lines(said), lines(c.says));
        expectWipUntouched();
        ASSERT_TRUE(screen);
        EXPECT_FALSE(screen->productView());
        EXPECT_EQ(screen->lblsel->text(), "<1314>");
        EXPECT_TRUE(FrmDurlProd_Cr::LocationChosen(screen->lstLocation->item(1)->text()));
        EXPECT_EQ(gstrDurlGridUpdated, "N");
    }
}

}  // namespace
}  // namespace koru::test
