// The general information as a user fills it in beside the scripted road: the main producer chosen
// in the producer box (by its name search or by its number), the client named by typing into
// Client Name, the keyboard leaving the producer grid, and typed work given up with Cancel, Alt+C or
// the window's close button.
#include "tests/scenarios/road_fixture.h"

#include <QLineEdit>
#include <QTableWidget>

namespace koru::test {
namespace KORU_FILE_NS {

class GeneralInformationEntryScenario : public RoadScenario {
protected:
    void openNewBusiness() {
        clickOn("frmMain", "cmdNewBusiness");
        ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString();
        wip = text("frmGInfoML", "txtRefText").trimmed();
        ASSERT_FALSE(wip.isEmpty());
    }

    // The client by its number and the product from the list.
    void clientAndProduct() {
        ASSERT_NO_FATAL_FAILURE(enterClientAndProduct("8000003", "Property All Risks", "PRP01"));
    }

    // The producer grid as the user reads it: code, name and share of each row.
    static QStringList grid() {
        return Look<QStringList>([] {
            QStringList rows;
            auto* g = qobject_cast<QTableWidget*>(control("frmGInfoML", "sprProducer"));
            const auto cell = [g](int r, int c) { return g->item(r, c) ? g->item(r, c)->text().trimmed() : QString(); };
            for (int r = 0; g && r < g->rowCount(); ++r) rows << cell(r, 0) + u'|' + cell(r, 1) + u'|' + cell(r, 4);
            return rows;
        });
    }

    // The key and status rows the WIP on the screen has in the store.
    int keyRows() {
        return sqlCount("SELECT COUNT(*) FROM tpolkeyw WHERE wip_no = '" + wip + "'") +
               sqlCount("SELECT COUNT(*) FROM tpolstatw WHERE wip_no = '" + wip + "'");
    }

    // The window's own close button, on the frame the window manager drew around it.
    void closeWindow(const QString& screenName) {
        const QPoint button = Look<QPoint>([&] {
            const QRect frame = screen(screenName)->frameGeometry();
            return QPoint(frame.right() - 10, frame.top() + 9);
        });
        x.click(button);
    }

    void mainProducerThroughTheBox(const std::function<void()>& choose);

    QString wip;
};

// Chosen in the producer box, the producer is the policy's main producer: the grid shows it with
// its supervisors and the whole share, and Next >> saves it as the leading producer.
void GeneralInformationEntryScenario::mainProducerThroughTheBox(const std::function<void()>& choose) {
    prepareAllRisksClient();
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    ASSERT_NO_FATAL_FAILURE(openNewBusiness());
    ASSERT_NO_FATAL_FAILURE(clientAndProduct());
    x.key("u", {"Alt"});  // Producer Information
    ASSERT_NO_FATAL_FAILURE(choose());
    ASSERT_TRUE(waitUntil([] { return text("frmGInfoML", "txtProdNo") == "Zhang, Wei"; }, 5000))
        << text("frmGInfoML", "txtProdNo").toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(text("frmGInfoML", "txtProducerCd"), "1");
    ASSERT_TRUE(waitUntil([] { return !grid().isEmpty(); }, 5000)) << boxText().toStdString();
    // The policy's only producer takes the whole share, and its supervisors with it.
    EXPECT_EQ(grid(),
              (QStringList{"1|Zhang, Wei|100.00", "SV01|Liu Yang|100.00", "SV02|Zhao Min|100.00", "RP01|Ma Jun|0.00"}))
        << grid().join(" / ").toStdString();

    x.click(cellAt("frmGInfoML", "sprProducer", 0, "Share Prod %"));
    x.type("100");
    x.key("Return");
    ASSERT_TRUE(waitUntil([] { return grid().value(0).endsWith("|100.00"); }, 5000)) << grid().join(" / ").toStdString();
    shoot("producer-chosen");

    clickOn("frmGInfoML", "cmdPolicyDetail");
    ASSERT_TRUE(waitForWindow("frmPolicyDetail")) << activeWindow().toStdString() << " " << boxText().toStdString();
    ASSERT_NO_FATAL_FAILURE(pickPolicyDetails("S26000000311"));
    clickOn("frmPolicyDetail", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString() << " " << boxText().toStdString();

    clickOn("frmGInfoML", "cmdGenLnOK");
    EXPECT_EQ(answerBox("Escape"), "The producers have no commission. Do you want to check the commission?");
    ASSERT_TRUE(waitForWindow("frmLocationSEA")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(sqlValue("SELECT producer_cd FROM tpolicyw WHERE wip_no = '" + wip + "'").trimmed(), "1");
    EXPECT_EQ(sqlValue("SELECT producer_cd FROM tpolcommw WHERE wip_no = '" + wip +
                       "' AND producer_role_cd = 'L' AND location_no = 0")
                  .trimmed(),
              "1");
    clickOn("frmLocationSEA", "cmdCancel");
    ASSERT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString() << " " << boxText().toStdString();
}

TEST_F(GeneralInformationEntryScenario, TheProducerPickedByNameInTheProducerBoxIsTheMainProducer) {
    mainProducerThroughTheBox([this] {
        clickInto("frmGInfoML", "txtProdNo");
        x.type("Z");
        ASSERT_NO_FATAL_FAILURE(pickProducerZhang());
        ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString() << " " << boxText().toStdString();
    });
}

TEST_F(GeneralInformationEntryScenario, TheProducerTypedByNumberInTheProducerBoxIsTheMainProducer) {
    mainProducerThroughTheBox([this] {
        clickInto("frmGInfoML", "txtProducerCd");
        x.type("1");
        x.key("Tab");
    });
}

// The producer boxes and the grid are one entry: a producer typed by number into the box is line 1
// of the grid, as the policy's only producer with the whole share, and the commission typed into
// the box beside it is its Comm % there; Next >> takes it without a word.
TEST_F(GeneralInformationEntryScenario, TheProducerBoxesAreLineOneOfTheGrid) {
    prepareAllRisksClient();
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    ASSERT_NO_FATAL_FAILURE(openNewBusiness());
    ASSERT_NO_FATAL_FAILURE(clientAndProduct());
    x.key("u", {"Alt"});  // Producer Information
    // Producer 5 brings no supervisors: the grid has its one line.
    clickInto("frmGInfoML", "txtProducerCd");
    x.type("5");
    x.key("Tab");
    ASSERT_TRUE(waitUntil([] { return grid() == QStringList{"5|Peng, Fei|100.00"}; }, 5000))
        << grid().join(" / ").toStdString() << " " << boxText().toStdString();
    const auto typeInto = [this](const char* box, const char* value) {
        clickInto("frmGInfoML", box);
        x.key("a", {"Ctrl"});
        x.type(value);
    };
    typeInto("txtComm_0", "10");
    typeInto("txtParticipation_0", "100");
    const auto commission = [] {
        return Look<QString>([] {
            auto* g = qobject_cast<QTableWidget*>(control("frmGInfoML", "sprProducer"));
            return g && g->item(0, 3) ? g->item(0, 3)->text().trimmed() : QString();
        });
    };
    ASSERT_TRUE(waitUntil([&] { return commission() == "10.00"; }, 5000)) << commission().toStdString();
    EXPECT_EQ(grid(), QStringList{"5|Peng, Fei|100.00"});
    EXPECT_EQ(text("frmGInfoML", "lblTotalShare"), "100.00");
    EXPECT_EQ(text("frmGInfoML", "lblTotalComm"), "10.00");
    shoot("boxes-in-the-grid");

    // A commission typed in the grid is the box's too.
    x.click(cellAt("frmGInfoML", "sprProducer", 0, "Comm %"));
    x.type("12");
    x.key("Return");
    ASSERT_TRUE(waitUntil([] { return text("frmGInfoML", "txtComm_0") == "12.00"; }, 5000))
        << text("frmGInfoML", "txtComm_0").toStdString();

    clickOn("frmGInfoML", "cmdPolicyDetail");
    ASSERT_TRUE(waitForWindow("frmPolicyDetail")) << activeWindow().toStdString() << " " << boxText().toStdString();
    ASSERT_NO_FATAL_FAILURE(pickPolicyDetails("S26000000311"));
    clickOn("frmPolicyDetail", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString() << " " << boxText().toStdString();
    clickOn("frmGInfoML", "cmdGenLnOK");
    ASSERT_TRUE(waitForWindow("frmLocationSEA")) << activeWindow().toStdString() << " " << boxText().toStdString();
    const QString row = "FROM tpolcommw WHERE wip_no = '" + wip + "' AND producer_role_cd = 'L' AND location_no = 0";
    EXPECT_EQ(sqlValue("SELECT producer_cd " + row).trimmed(), "5");
    EXPECT_EQ(sqlValue("SELECT CAST(comm_pct * 100 AS INTEGER) " + row).trimmed(), "1200");
    EXPECT_EQ(sqlValue("SELECT CAST(share_pct * 100 AS INTEGER) " + row).trimmed(), "10000");
    clickOn("frmLocationSEA", "cmdCancel");
    ASSERT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString() << " " << boxText().toStdString();
}

// Typing a client's name into Client Name opens the client search with every letter typed, the
// first one too, whether the user waits for the search or types straight on; the client picked
// there is the policy's client.
TEST_F(GeneralInformationEntryScenario, TypingIntoClientNameSearchesForEveryLetterTyped) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    ASSERT_NO_FATAL_FAILURE(openNewBusiness());
    const auto searchName = [] {
        return Look<QString>([] {
            auto* box = qobject_cast<QLineEdit*>(control("frmClientLookA", "txtLName"));
            return box->selectedText().isEmpty() ? box->text() : QStringLiteral("[%1]").arg(box->text());
        });
    };
    // Waiting for the search after the first letter.
    clickInto("frmGInfoML", "txtInsuredName");
    x.type("Z");
    ASSERT_TRUE(waitForWindow("frmClientLookA")) << activeWindow().toStdString();
    x.type("hou");
    EXPECT_EQ(searchName(), "Zhou");
    clickOn("frmClientLookA", "cmdCancel");
    EXPECT_EQ(answerBox("y"), "Do you want to leave this screen? Changes not saved will be lost.");
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString();

    // Typing straight on: the letters that come while the search opens go into it.
    clickInto("frmGInfoML", "txtInsuredName");
    x.type("Zhou");
    ASSERT_TRUE(waitForWindow("frmClientLookA")) << activeWindow().toStdString();
    EXPECT_TRUE(waitUntil([&] { return searchName() == "Zhou"; }, 3000)) << searchName().toStdString();
    shoot("client-search");
    x.key("Return");
    ASSERT_TRUE(waitUntil([] {
        auto* grid = qobject_cast<QTableWidget*>(control("frmClientLookA", "grdClientResult"));
        return grid && grid->rowCount() > 0 && grid->item(0, 1) && grid->item(0, 1)->text().trimmed() == "8000006";
    })) << boxText().toStdString();
    x.click(cellAt("frmClientLookA", "grdClientResult", 0, "Client No"));
    clickOn("frmClientLookA", "cmdSelect");
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_TRUE(waitUntil([] { return text("frmGInfoML", "txtClientID") == "8000006"; }, 5000))
        << text("frmGInfoML", "txtClientID").toStdString();
    EXPECT_TRUE(text("frmGInfoML", "txtInsuredName").contains("Zhou")) << text("frmGInfoML", "txtInsuredName").toStdString();
}

// Giving up the general information: an untouched screen closes at once; with a client and a
// product typed, Cancel, Alt+C and the window's close button each ask first, No keeps the screen
// with what was typed, and Yes closes it. A WIP given up before its first save leaves nothing of
// itself in the store.
TEST_F(GeneralInformationEntryScenario, GivingUpTypedWorkAsksFirstAndLeavesNoEmptyWip) {
    prepareAllRisksClient();
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());

    ASSERT_NO_FATAL_FAILURE(openNewBusiness());
    EXPECT_GT(keyRows(), 0);
    clickOn("frmGInfoML", "cmdGenLnCancel");
    ASSERT_TRUE(waitForWindow("frmMain")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_TRUE(boxText().isEmpty()) << boxText().toStdString();
    EXPECT_EQ(keyRows(), 0);

    const struct {
        const char* way;
        std::function<void()> leave;
    } ways[] = {
        {"Cancel", [this] { clickOn("frmGInfoML", "cmdGenLnCancel"); }},
        {"Alt+C", [this] { x.key("c", {"Alt"}); }},
        {"close button", [this] { closeWindow("frmGInfoML"); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        ASSERT_NO_FATAL_FAILURE(openNewBusiness());
        ASSERT_NO_FATAL_FAILURE(clientAndProduct());
        w.leave();
        EXPECT_EQ(answerBox("n"), "Do you want to leave this screen? Changes not saved will be lost.");
        ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString() << " " << boxText().toStdString();
        EXPECT_EQ(text("frmGInfoML", "txtClientID"), "8000003");
        EXPECT_EQ(Look<QString>([] { return gstrProductCd; }), "PRP01");
        EXPECT_GT(keyRows(), 0);
        shoot(QStringLiteral("stayed-after-") + QString::fromLatin1(w.way).replace(u' ', u'-'));

        w.leave();
        EXPECT_EQ(answerBox("y"), "Do you want to leave this screen? Changes not saved will be lost.");
        ASSERT_TRUE(waitForWindow("frmMain")) << activeWindow().toStdString() << " " << boxText().toStdString();
        EXPECT_EQ(screen("frmGInfoML"), nullptr);
        EXPECT_EQ(keyRows(), 0);
    }
}

// The producer grid takes Tab from cell to cell, and Tab from its last cell (also while typing
// into it) and Shift+Tab from its first go on to the controls beside it.
TEST_F(GeneralInformationEntryScenario, TabLeavesTheProducerGridFromItsLastCell) {
    prepareAllRisksClient();
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    ASSERT_NO_FATAL_FAILURE(openNewBusiness());
    ASSERT_NO_FATAL_FAILURE(clientAndProduct());
    x.key("u", {"Alt"});  // Producer Information
    // Producer 5 brings no supervisors: the grid has one row, its share the last cell.
    ASSERT_NO_FATAL_FAILURE(addProducerWithWholeShare("5"));
    ASSERT_TRUE(waitUntil([] { return grid() == QStringList{"5|Fei Peng|100.00"}; }, 5000))
        << grid().join(" / ").toStdString();
    const auto inGrid = [] {
        return Look<bool>([] {
            QWidget* f = QApplication::focusWidget();
            QWidget* g = control("frmGInfoML", "sprProducer");
            return f && (f == g || g->isAncestorOf(f));
        });
    };

    x.click(cellAt("frmGInfoML", "sprProducer", 0, "Comm %"));
    x.key("Tab");
    EXPECT_TRUE(inGrid()) << focusName().toStdString();  // on to the next cell
    x.key("Tab");
    ASSERT_TRUE(waitUntil([] { return !Look<bool>([] { return control("frmGInfoML", "sprProducer")->hasFocus(); }); },
                          3000));
    EXPECT_EQ(focusName(), "cmdProdAdd");

    // Typing a new share into the last cell: Tab keeps it and leaves.
    x.click(cellAt("frmGInfoML", "sprProducer", 0, "Share Prod %"));
    x.type("90");
    x.key("Tab");
    ASSERT_TRUE(waitUntil([&] { return !inGrid(); }, 3000)) << focusName().toStdString();
    EXPECT_EQ(focusName(), "cmdProdAdd");
    EXPECT_EQ(grid(), QStringList{"5|Fei Peng|90.00"});

    x.click(cellAt("frmGInfoML", "sprProducer", 0, "Producer Cd"));
    x.key("Tab", {"Shift"});
    EXPECT_TRUE(waitUntil([&] { return !inGrid(); }, 3000)) << focusName().toStdString();
    shoot("left-the-grid");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
