// The product list of the general information on the real engine: the command each caller
// sends, what is offered and selected, the choice stored on the WIP, the change messages and
// the list-language key.
#include "common/globals.h"
#include "common/services/addlfields.h"
#include "common/services/codelists.h"
#include "common/services/product_list.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/ui/formutil.h"
#include "database/engine/procedure.h"
#include "newbusiness/GInfoProductList_cr.h"
#include "platform/forms/controls.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/keypress.h"
#include "tests/newbusiness/ginfo_fixture.h"

#include <QListWidget>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

class ProductListTest : public GInfoTest {
public:
    void SetUp() override {
        GInfoTest::SetUp();
        const char* const products[] = {
            "'PRP01', '01', 'Property All Risks', 'Alt Property', '2020-01-01T00:00:00.000', NULL, 'Y', '12:00AM'",
            "'LIA01', '02', 'Public Liability', 'Alt Liability', '2021-07-01T00:00:00.000', NULL, 'Y', ' 9:30AM'",
            "'ENG01', '08', 'Contractors All Risks', NULL, '2020-01-01T00:00:00.000', NULL, 'N', '12:00AM'",
            "'CGO01', '05', 'Cargo Open Cover', NULL, '2020-01-01T00:00:00.000', NULL, 'Y', '12:00PM'",
        };
        for (const char* p : products)
            sql(QString("INSERT INTO tproduct (ref_group_cd, product_cd, major_line_cd, product_nm, product_alt_nm, "
                        "effective_dt, expiry_dt, product_fg, effective_tm) VALUES ('CHN001', ") +
                p + ")");
        spy("cl_chl_select_tproduct");
        spy("cl_chl_select_tproduct_alt");
        spy("cl_cr_tpolkeyw_rnlfg_pru");
    }
    void TearDown() override {
        for (const auto& [name, entry] : spied_) engine::catalogue().add(name, entry.first, entry.second);
        spied_.clear();
        GInfoTest::TearDown();
    }

    // Each call of the procedure, as "name: arg|arg|..." with the arguments as written; the
    // procedure still runs.
    void spy(const QString& name) {
        engine::Access access = engine::Access::ReadsAndWrites;
        const engine::ProcedureFn* fn = engine::catalogue().find(name, &access);
        ASSERT_TRUE(fn);
        const engine::ProcedureFn inner = *fn;
        const engine::Signature signature = *engine::catalogue().signature(name);
        spied_.push_back({name, {inner, signature}});
        engine::catalogue().add(
            name,
            [this, name, inner](engine::ProcContext& ctx) {
                QStringList args;
                for (const engine::Value& v : ctx.args()) args << (v.isNull() ? "NULL" : v.text);
                calls << name + ": " + args.join('|');
                inner(ctx);
            },
            signature, access);
    }

    // New business on the screen with the inception date typed in, shown and active.
    frmGInfoML* openWithInception(const QString& date = "01/15/2023") {
        startNewBusiness();
        frmGInfoML* s = openScreen();
        s->show();
        s->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(s));
        s->SSTab->setCurrentIndex(1);
        s->txtInceptDt->setText(date);
        calls.clear();
        boxes->clear();
        return s;
    }

    static QStringList offered(const frmGInfoML* s) {
        QStringList out;
        for (int i = 0; i < forms::ListCount(s->cmbProdList); ++i)
            out << GetListItemField(s->cmbProdList, qint16(i), 3);
        return out;
    }

    QStringList calls;

private:
    std::vector<std::pair<QString, std::pair<engine::ProcedureFn, engine::Signature>>> spied_;
};

TEST_F(ProductListTest, EachCallerSendsItsArgumentsAndTheLoadLeavesTheSegmentBlank) {
    grant({"ProducerProductLink"});
    QPointer<frmGInfoML> s = openWithInception();
    s->optMarketSegmMajor->setEnabled(true);
    s->optMarketSegmMajor->setChecked(true);
    gstrEnsureUserID = "ANNA";
    s->m_strLoadedProductCd = "LIA01";
    s->m_strProdEffDt = "07/01/2021";

    s->InitProductList("P1", "");  // nothing found: the list stays open for a choice
    s->ReloadProdList();
    giListLangToggle = 1;
    s->ReloadProdList();
    EXPECT_EQ(calls, (QStringList{
                         "cl_chl_select_tproduct: P1|ANNA|CHN001|01/15/2023|NS|LIA01|07/01/2021|Y| ",
                         "cl_chl_select_tproduct:  |ANNA|CHN001|01/15/2023|NS|LIA01|07/01/2021|Y|MA",
                         "cl_chl_select_tproduct_alt:  |ANNA|CHN001|01/15/2023|NS|LIA01|07/01/2021|Y|MA",
                     }));
    // A bad date sends nothing.
    calls.clear();
    EXPECT_FALSE(ProductList_cr::LoadProductList(s->cmbProdList, "P1", "13/45/2023", "", "", s, "x"));
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(ProductListTest, NewBusinessSkipsCProductsAndTheLoadSelectsTheWipsProduct) {
    QPointer<frmGInfoML> s = openWithInception();
    const struct {
        const char* mode;
        const char* loaded;
        const char* selected;
        bool enabledAfter;
        QStringList offered;
    } cases[] = {
        {"NS", "", "", true, {"ENG01", "PRP01", "LIA01"}},
        {"NS", "PRP01", "PRP01", false, {"ENG01", "PRP01", "LIA01"}},  // found: the list is locked
        {"ES", "PRP01", "PRP01", false, {"CGO01", "ENG01", "PRP01", "LIA01"}},
        // A renewal keeps its product (the list stays open); one no longer offered is found by date.
        {"RS", "PRP01", "PRP01", true, {"CGO01", "ENG01", "PRP01", "LIA01"}},
        {"RS", "XYZ01", "LIA01", true, {"CGO01", "ENG01", "PRP01", "LIA01"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.loaded);
        gstrAppMode = c.mode;
        gvProdEffDt = FormatServerDate("Jul  1 2021 12:00:00:000AM");
        SetControlEditable(s->cmbProdList, true);
        s->InitProductList("P1", c.loaded);
        EXPECT_EQ(offered(s), c.offered);
        EXPECT_EQ(GetProdListCode(s->cmbProdList), c.selected);
        EXPECT_EQ(s->cmbProdList->isEnabled(), c.enabledAfter);
    }
}

TEST_F(ProductListTest, DropDownReloadsKeepsTheChoiceAndAppliesTheSubmissionsLine) {
    QPointer<frmGInfoML> s = openWithInception();
    s->cmbProdList->setFocus();
    s->ReloadProdList();
    forms::setListIndex(s->cmbProdList, FindListIndexByField(s->cmbProdList, 3, "PRP01"));
    // The user opens the list.
    const auto dropDown = [&] {
        calls.clear();
        s->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(s));
        s->cmbProdList->setFocus();
        s->cmbProdList->showPopup();
        s->cmbProdList->hidePopup();
    };
    const struct {
        const char* submission;
        const char* line;
        QStringList offered;
    } cases[] = {
        {"", "", {"ENG01", "PRP01", "LIA01"}},
        {"S0001", "PR", {"PRP01"}},
        {"S0001", "ZZ", {"ENG01", "PRP01", "LIA01"}},  // no product of that line: the whole list
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        gstrSubmissionNo = c.submission;
        gobjOrvaneSubmission = std::make_shared<clsOrvaneSubmission>();
        gobjOrvaneSubmission->MajorLine = c.line;
        dropDown();
        EXPECT_EQ(calls.filter("cl_chl_select_tproduct").size(), 1);
        EXPECT_EQ(offered(s), c.offered);
        EXPECT_EQ(GetProdListCode(s->cmbProdList), "PRP01");
    }
    gobjOrvaneSubmission.reset();

    // Without an inception date the list is not reloaded: the user clears the date, then goes to
    // the list.
    s->txtInceptDt->setFocus();
    s->txtInceptDt->clear();
    dropDown();
    EXPECT_TRUE(calls.filter("cl_chl_select_tproduct").isEmpty());
}

TEST_F(ProductListTest, OnlyLettersReachTheList) {
    QPointer<frmGInfoML> s = openWithInception();
    qint16 passed = -1;
    GInfoEvents("cmbProdList_KeyPress").after = [&passed](GInfoScreen&, GInfoArgs& a) {
        passed = a.KeyAscii;
        return true;
    };
    const struct {
        qint16 key, passed;
    } cases[] = {{'a', 'a'}, {'Z', 'Z'}, {'5', 0}, {' ', 0}, {8, 0}, {'-', 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        forms::SendKeyAscii(s->cmbProdList, c.key);
        EXPECT_EQ(passed, c.passed);
    }
}

// Leaving the list stores the product on the WIP; a change of product is said once per change.
TEST_F(ProductListTest, LeavingTheListStoresTheProductAndTellsOfAChange) {
    sql("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no) VALUES ('001', 'W000000001', '1')");
    QPointer<frmGInfoML> s = openWithInception();
    gstrWipIterNo = "1";
    s->ReloadProdList();
    const auto choose = [&](const char* code) {
        s->cmbProdList->setFocus();
        forms::setListIndex(s->cmbProdList, FindListIndexByField(s->cmbProdList, 3, code));
        s->txtEffectiveTime->setFocus();  // leaves the list
    };
    const struct {
        const char* code;
        QStringList boxes;
    } steps[] = {
        {"PRP01", {}}, {"LIA01", {"1887", "12149"}}, {"LIA01", {}}, {"PRP01", {"1887", "12149"}},
    };
    const auto texts = [](const QStringList& numbers) {
        QStringList out;
        for (const QString& n : numbers) out << GetMessageText(n.toInt());
        return out;
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.code);
        boxes->clear();
        calls.clear();
        choose(step.code);
        EXPECT_EQ(boxes->texts(), texts(step.boxes));
        ASSERT_EQ(calls.size(), 1);
        EXPECT_TRUE(calls[0].startsWith("cl_cr_tpolkeyw_rnlfg_pru: CHN001|W000000001|1|" + QString(step.code) + "|"))
            << calls[0].toStdString();
    }
    EXPECT_EQ(gstrProductCd, "PRP01");

    // An empty list sends nothing, so the product on the WIP stays.
    forms::ClearList(s->cmbProdList);
    calls.clear();
    s->cmbProdList->setFocus();
    s->txtEffectiveTime->setFocus();
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(ProductListTest, AProductTheWipDidNotKeepIsReported) {
    // A WIP the server does not know: it refuses, and the user is told.
    QPointer<frmGInfoML> s = openWithInception();
    gstrWipIterNo = "1";
    sql("DELETE FROM tpolstatw");
    s->ReloadProdList();
    boxes->clear();
    calls.clear();
    s->cmbProdList->setFocus();
    forms::setListIndex(s->cmbProdList, FindListIndexByField(s->cmbProdList, 3, "PRP01"));
    s->txtEffectiveTime->setFocus();
    ASSERT_FALSE(calls.isEmpty());
    EXPECT_TRUE(boxes->texts().join(" ").contains("does not exist")) << boxes->texts().join(" | ").toStdString();
}

TEST_F(ProductListTest, LocateAndFillFromTheHiddenProductList) {
    QPointer<frmGInfoML> s = openWithInception();
    fill_product_list(s->cmbProdList);
    EXPECT_EQ(forms::ListCount(s->cmbProdList), 0);  // no hidden list loaded yet

    QWidget holder;
    holder.setObjectName("frmProductList");
    auto* hidden = new QListWidget(&holder);
    hidden->setObjectName("lstProduct");
    hidden->setSelectionMode(QAbstractItemView::MultiSelection);
    hidden->addItems({"Property\t01/01/2020\tPRP01\tY\t12:00AM", "Liability\t07/01/2021\tLIA01\tY\t12:00AM"});
    hidden->item(1)->setSelected(true);
    forms::markLoaded(&holder);
    fill_product_list(s->cmbProdList);
    EXPECT_EQ(offered(s), QStringList{"LIA01"});

    QComboBox codes;
    forms::AddItem(&codes, "Property   PRP01 ");
    forms::AddItem(&codes, "Liability  LIA01");
    EXPECT_EQ(s->locate_rec_in_product_list(&codes, "LIA01  ", 10, 5), 1);
    EXPECT_EQ(s->locate_rec_in_product_list(&codes, "PRP01", 10, 6), 0);  // right-trimmed
    EXPECT_EQ(s->locate_rec_in_product_list(&codes, "PRP01", 9, 6), -1);
    EXPECT_EQ(s->locate_rec_in_product_list(&codes, "ENG01", 10, 5), -1);
    QComboBox none;
    EXPECT_EQ(s->locate_rec_in_product_list(&none, "", 0, 5), -1);
}

// Done: from the new-business command, an inception date typed, a product picked, the list
// language flipped with the product and product type kept, and Cancel back to the menu.
TEST_F(ProductListTest, NewBusinessPicksAProductFlipsTheLanguageAndCancels) {
    QPointer<frmGInfoML> s;
    ASSERT_NO_FATAL_FAILURE(openNewBusinessFromTheMenu(s));
    s->SSTab->setCurrentIndex(1);
    // The load proposes today; the user types over it.
    s->txtInceptDt->setFocus();
    s->txtInceptDt->clear();
    QTest::keyClicks(s->txtInceptDt, "01152023");
    EXPECT_EQ(s->txtInceptDt->text(), "01/15/2023");

    s->cmbProdList->setFocus();
    s->cmbProdList->showPopup();
    s->cmbProdList->hidePopup();
    ASSERT_EQ(offered(s), (QStringList{"ENG01", "PRP01", "LIA01"}));
    forms::setListIndex(s->cmbProdList, 0);  // engineering: line 08 takes a product type
    EXPECT_EQ(gstrProductCd, "ENG01");
    EXPECT_TRUE(s->findChild<QWidget*>("fraProductType")->isEnabled());
    s->cmbProductType->showPopup();
    s->cmbProductType->hidePopup();
    forms::setListIndex(s->cmbProductType, FindListIndexByPaddedCode(s->cmbProductType, "02ENGR", 60));
    s->txtEffectiveTime->setFocus();

    calls.clear();
    QTest::keyClick(s->txtEffectiveTime, Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(giListLangToggle, 1);
    ASSERT_FALSE(calls.isEmpty());
    EXPECT_TRUE(calls[0].startsWith("cl_chl_select_tproduct_alt: "));
    EXPECT_EQ(GetProdListCode(s->cmbProdList), "ENG01");
    EXPECT_EQ(GetProdListName(s->cmbProdList), "Contractors All Risks");  // no other name: the same
    EXPECT_EQ(forms::ListText(s->cmbProductType).mid(61), "02ENGR");

    // The typed work goes only when the user says so.
    boxes->queueAnswer(forms::vbYes);
    QTest::mouseClick(s->cmdGenLnCancel, Qt::LeftButton);
    settle();
    EXPECT_FALSE(s);
    EXPECT_TRUE(button("cmdNewBusiness")->isEnabled());
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(1752)}) << allBoxes().toStdString();
}

}  // namespace
}  // namespace koru::test
