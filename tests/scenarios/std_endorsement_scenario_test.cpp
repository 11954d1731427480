// The underwriter on the rating screen of the demo's new business W900000025 chooses clauses for
// the fire cover: Endorsements opens them for the line clicked, a double-click on the Sprinkler
// Warranty moves it across, OK stores it, and the screen opened again shows it chosen; the
// manuscript clause opens its screen, where a new manuscript is written, a demo one printed, edited
// and viewed.
#include "common/ui/open_screen.h"
#include "platform/forms/grid.h"
#include "platform/wordproc/session.h"
#include "platform/wordproc/show.h"
#include "policy/endorsements/StdEndorsement_cr.h"
#include "tests/scenarios/scenario_fixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QTextDocument>

namespace koru::test {
namespace KORU_FILE_NS {

// Drives the endorsement screens with mouse and key input and checks the outcome on the widgets
// and in the database. Widgets belong to the windows' thread, so the static helpers fetch texts
// and screen positions there through Look, and the test body then clicks the returned point with
// x. Both tests reach the clauses through openForFireCover; the first ends with a stored row, the
// second leaves its clause unstored. For the manuscript part, watch puts recorders in place of
// printing and showing documents, and TearDown takes them out again.
class StdEndorsementScenario : public ScenarioTest {
protected:
    void TearDown() override {
        // Emptied on the thread that set them and before the base teardown; left in place, the
        // recorders would also catch the printing of tests run later in the same program.
        OnScreen([] {
            wordproc::setPrintOutSeam({});
            wordproc::setShowDocumentSeam({});
        });
        ScenarioTest::TearDown();
    }
    // What the word processor printed and showed, as the windows' thread saw it.
    struct WordProcessor {
        QStringList printed, shown;
    };
    // Each hook holds its own share of the record, so the record stays valid for as long as a hook
    // is installed, even after the test body has returned. Both hooks return true, so the screens
    // take the job as done and no document really goes out. Read the lists through Look, since
    // they are filled on the windows' thread.
    static void watch(const std::shared_ptr<WordProcessor>& seen) {
        OnScreen([seen] {
            wordproc::setPrintOutSeam([seen](const wordproc::Document& doc, QString*) {
                QTextDocument text;
                doc.renderTo(&text);
                seen->printed << text.toPlainText();
                return true;
            });
            wordproc::setShowDocumentSeam([seen](const QString& path, bool readOnly) {
                // The file name alone keeps the expected text independent of the directory, and
                // the suffix tells View from Edit: "CL11.doc read-only" against "CL11.doc".
                seen->shown << QFileInfo(path).fileName() + (readOnly ? " read-only" : "");
                return true;
            });
        });
    }
    static QPoint manuscriptAt(int row, int col) {
        return Look<QPoint>([=] {
            auto* grid = static_cast<forms::Grid*>(control("FrmMansendt", "spmansedt"));
            // CellRect answers in the grid's own coordinates, so the centre is carried into the
            // viewport first and from there to the screen.
            return grid->viewport()->mapToGlobal(grid->viewport()->mapFrom(grid, grid->CellRect(row, col).center()));
        });
    }
    static QPoint cell(int row, int col) {
        return Look<QPoint>([=] {
            auto* spread = static_cast<forms::Grid*>(control("frmNewRate", "sprRating"));
            return spread->mapToGlobal(spread->CellRect(row, col).center());
        });
    }
    // Where the list shows the item whose code it is.
    static QPoint listItem(const QString& code) {
        // The null point means that no item has the code. Callers rely on this both ways: to stop
        // before clicking nowhere, and to prove that a clause has left the list.
        return Look<QPoint>([=] {
            auto* list = static_cast<QListWidget*>(control("frmStdEndorsement", "lstEndorsement"));
            for (int i = 0; i < list->count(); ++i)
                if (StdEndorsement_cr::ItemCode(list->item(i)->text()) == code)
                    return list->viewport()->mapToGlobal(list->visualItemRect(list->item(i)).center());
            return QPoint();
        });
    }
    static QStringList chosen() {
        return Look<QStringList>([] {
            QStringList out;
            auto* grid = static_cast<forms::Grid*>(control("frmStdEndorsement", "grdSelEndorsement"));
            // Rows() counts fixed rows as well, so a header's text gets into the result too. Ask
            // the result whether it contains a code; don't compare its size.
            for (int r = 0; r < grid->Rows(); ++r)
                out << StdEndorsement_cr::ItemCode(grid->TextMatrix(r, StdEndorsement_cr::kColItem));
            return out;
        });
    }
    // Where the grid shows the clause of that code (its item column).
    static QPoint chosenItem(const QString& code) {
        return Look<QPoint>([=] {
            auto* grid = static_cast<forms::Grid*>(control("frmStdEndorsement", "grdSelEndorsement"));
            for (int r = 0; r < grid->Rows(); ++r)
                if (StdEndorsement_cr::ItemCode(grid->TextMatrix(r, StdEndorsement_cr::kColItem)) == code) {
                    // Near the start of the text: the item column runs past the visible part.
                    const int fixed = grid->Rows() - grid->rowCount();
                    // The model numbers rows without the fixed ones: with one fixed row, grid row
                    // 2 is model row 1. Without the shift the point would lie below the clause
                    // looked for.
                    const QRect cell = grid->visualRect(grid->model()->index(r - fixed, StdEndorsement_cr::kColItem));
                    return grid->viewport()->mapToGlobal(QPoint(cell.left() + 20, cell.center().y()));
                }
            return QPoint();
        });
    }
    static QString manuscriptCell(int row, int col) {
        return Look<QString>([=] {
            auto* grid = static_cast<forms::Grid*>(control("FrmMansendt", "spmansedt"));
            // Empty while the screen isn't open, so that waitUntil can poll a cell without
            // touching a missing grid.
            return grid ? grid->TextMatrix(row, col) : QString();
        });
    }
    // The click makes the fire cover the current line and must be settled before Endorse, which
    // works on that line. A failed ASSERT here only leaves this helper, so call it inside
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void openForFireCover() {
        x.click(cell(5, 5));
        x.settle();
        clickOn("frmNewRate", "cmdEndorse");
        ASSERT_TRUE(waitForWindow("frmStdEndorsement", 30000)) << activeWindow().toStdString() << boxText().toStdString();
    }
};

TEST_F(StdEndorsementScenario, AClauseMovedAcrossIsStoredByOkAndShownAgain) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    ASSERT_NO_FATAL_FAILURE(resumeWip(QStringLiteral("W900000025")));
    ASSERT_NO_FATAL_FAILURE(nextToRatingScreen());
    ASSERT_NO_FATAL_FAILURE(openForFireCover());
    const QPoint sprinkler = listItem(QStringLiteral("SP01"));
    ASSERT_FALSE(sprinkler.isNull()) << "no Sprinkler Warranty on offer";
    shoot("offered");
    x.doubleClick(sprinkler);
    x.settle();
    ASSERT_TRUE(waitUntil([] { return chosen().contains(QStringLiteral("SP01")); })) << chosen().join(",").toStdString();
    // Moved, not copied: a clause that is chosen is no longer on offer.
    EXPECT_TRUE(listItem(QStringLiteral("SP01")).isNull());
    shoot("chosen");
    clickToLeave("frmStdEndorsement", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmNewRate", 30000)) << activeWindow().toStdString() << boxText().toStdString();
    // The four numbers pin the row to the fire cover, and the count of exactly 1 also fails if OK
    // stores the clause twice.
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tpolstenw WHERE wip_no = 'W900000025' AND stend_cd = 'SP01' AND "
                       "loc_no = 1 AND sect_no = 1 AND risk_no = 1 AND cov_no = 1"),
              1);

    ASSERT_NO_FATAL_FAILURE(openForFireCover());
    EXPECT_TRUE(chosen().contains(QStringLiteral("SP01"))) << chosen().join(",").toStdString();
    clickToLeave("frmStdEndorsement", "cmdCancel");
    ASSERT_TRUE(waitForWindow("frmNewRate", 30000)) << activeWindow().toStdString();
    // Cancel neither removes the stored row nor adds one. The cover isn't named this time, so a
    // stray row on another cover would be noticed too.
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tpolstenw WHERE wip_no = 'W900000025' AND stend_cd = 'SP01'"), 1);
}

TEST_F(StdEndorsementScenario, DoubleClickingTheManuscriptClauseOpensItsScreen) {
    // The product offers its manuscript endorsement on the fire cover.
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("INSERT INTO tprodstend (ref_group_cd, product_cd, section_cd, risk_no, coverage_no, "
                               "attach_level_cd, stend_cd, stend_desc, mandatory_fg, doc_kind_cd, effective_dt, "
                               "expiry_dt) VALUES ('CHN001', 'PRP01', '01', 1, 1, 'C', 'M000', 'Manuscript "
                               "Endorsement', '', 'M', '2000-01-01T00:00:00.000', NULL)"));
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    ASSERT_NO_FATAL_FAILURE(resumeWip(QStringLiteral("W900000025")));
    ASSERT_NO_FATAL_FAILURE(nextToRatingScreen());
    ASSERT_NO_FATAL_FAILURE(openForFireCover());
    const QPoint offered = listItem(QStringLiteral("M000"));
    ASSERT_FALSE(offered.isNull()) << "no manuscript endorsement on offer";
    x.doubleClick(offered);
    x.settle();
    // The wait ends only when the clause has a place in the grid, because the next double-click
    // needs that point. In the list of offers a double-click moves the clause; here, among the
    // chosen, it opens the manuscript screen.
    ASSERT_TRUE(waitUntil([] { return !chosenItem(QStringLiteral("M000")).isNull(); }))
        << chosen().join(",").toStdString();
    shoot("manuscript-chosen");
    x.doubleClick(chosenItem(QStringLiteral("M000")));
    ASSERT_TRUE(waitForWindow("FrmMansendt", 30000)) << activeWindow().toStdString() << boxText().toStdString();
    // Column 1 holds the title and column 5 the file name. Two rows are taken, so the new
    // manuscript is expected in row 3.
    EXPECT_EQ(manuscriptCell(1, 1), "Contractors on site");  // the demo's two
    EXPECT_EQ(manuscriptCell(2, 5), "CL12");
    // A new manuscript from the first type's demo template: its row, its record and its file.
    // The type: the list opened, its first entry taken.
    clickOn("FrmMansendt", "cmbManuscriptType");
    x.settle();
    x.key("Return");
    x.settle();
    // New works from the chosen type, so the choice must have arrived in the box before the click.
    ASSERT_TRUE(waitUntil([] {
        return Look<QString>([] {
                   return static_cast<QComboBox*>(control("FrmMansendt", "cmbManuscriptType"))->currentText();
               }).endsWith("CLM000");
    }));
    clickOn("FrmMansendt", "CmdNew");
    clickInto("FrmMansendt", "txttitle");
    x.key("BackSpace");
    x.type("Special terms");
    clickOn("FrmMansendt", "cmdOk");
    x.settle();
    // The file name isn't known beforehand: its appearance in row 3 shows that the manuscript was
    // made, and the record and the file are then looked up by it.
    ASSERT_TRUE(waitUntil([] { return !manuscriptCell(3, 5).isEmpty(); })) << boxText().toStdString();
    EXPECT_EQ(manuscriptCell(3, 1), "Special terms");
    const QString file = manuscriptCell(3, 5);
    const QString path = QCoreApplication::applicationDirPath() + "/manuscripts/" + file + ".doc";
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tmansendtw WHERE wip_no = 'W900000025' AND mans_file_nm = '" + file + "'"), 1);
    // The file lies beside the test program, outside the database, and would otherwise stay there
    // for later runs.
    QFile::remove(path);

    // The demo's first document marked (a click unlocks the mark beside a file, the space bar
    // ticks it) and printed; Edit and View hand it to the word processor.
    auto seen = std::make_shared<WordProcessor>();
    // Installed only now, so both lists start empty and the counts waited for below, one print and
    // two showings, belong to the steps that follow.
    watch(seen);
    x.click(manuscriptAt(1, 6));
    x.settle();
    x.key("space");
    x.settle();
    ASSERT_TRUE(waitUntil([] { return manuscriptCell(1, 6) == "1"; }));
    clickOn("FrmMansendt", "cmdprint");
    ASSERT_TRUE(waitUntil([&] { return Look<qsizetype>([&] { return seen->printed.size(); }) == 1; }))
        << boxText().toStdString();
    const QString printed = Look<QString>([&] { return seen->printed.value(0); });
    EXPECT_TRUE(printed.startsWith("MANUSCRIPT ENDORSEMENT")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("Contractors on site"));
    EXPECT_FALSE(printed.contains("Stock declaration")) << "only the marked one";
    // Edit and View take the current row, so the click goes to the title and leaves the print mark
    // alone.
    x.click(manuscriptAt(1, 1));
    x.settle();
    clickOn("FrmMansendt", "cmdedit");
    clickOn("FrmMansendt", "CmdView");
    ASSERT_TRUE(waitUntil([&] { return Look<qsizetype>([&] { return seen->shown.size(); }) == 2; }))
        << boxText().toStdString();
    // The order counts as well: Edit opens the document for writing first, then View opens the
    // same one read-only.
    EXPECT_EQ(Look<QStringList>([&] { return seen->shown; }), QStringList({"CL11.doc", "CL11.doc read-only"}));
    clickToLeave("FrmMansendt", "cmdreturn");
    ASSERT_TRUE(waitForWindow("frmStdEndorsement", 30000)) << activeWindow().toStdString();
    EXPECT_TRUE(chosen().contains(QStringLiteral("M000")));
    clickToLeave("frmStdEndorsement", "cmdCancel");
    ASSERT_TRUE(waitForWindow("frmNewRate", 30000)) << activeWindow().toStdString();
    // The choice lived on the screen only; without OK no row is written for it.
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tpolstenw WHERE wip_no = 'W900000025' AND stend_cd = 'M000'"), 0);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
