// The cover notes' report selection: every report row chosen as itself wherever it stands, OK
// opening the chosen report's screen in the report group only, and PrintCoverNote running the
// chosen report on the rows its caller selects.
#include "tests/reports/reports_fixture.h"

#include "reports/CovNoteRpt_cr.h"
#include "reports/frmCovNoteRpt.h"
#include "tests/support/pdf_text.h"

#include <QFile>
#include <QTreeWidget>

namespace koru::test {
namespace KORU_FILE_NS {

// Runs the real selection screen. The tests read the inherited record of what happened: shown
// lists the screens OK opened, opened the PDF files a print run produced, and boxes the messages.
// These keep growing until cleared, so a test clears them just before the step it checks.
class CoverNoteReportTest : public ReportsTest {
protected:
    void TearDown() override {
        for (const QString& pdf : opened) QFile::remove(pdf);
        ReportsTest::TearDown();
    }
    // The report group with reports 1..count, the first the cover-note report.
    frmCovNoteRpt* openWithReports(int count) {
        // The id is CN000 followed by the number, so the four-digit form holds only for counts up
        // to 9.
        for (int i = 1; i <= count; ++i)
            server->sql(QStringLiteral("INSERT INTO treports (ref_group_cd, report_id, report_nm, report_file_nm) "
                                       "VALUES (?, ?, ?, ?)"),
                        {QString::fromLatin1(CovNoteRpt_cr::kReportGroup), QStringLiteral("CN000%1").arg(i),
                         i == 1 ? QStringLiteral("Cover Note Report") : QStringLiteral("Report %1").arg(i),
                         i == 1 ? QStringLiteral("covnote.xml") : QStringLiteral("report%1.xml").arg(i)});
        // Has to be set before the load, since the screen fills its list by the current group.
        gstrRefGroupCd = QString::fromLatin1(CovNoteRpt_cr::kReportGroup);
        return load<frmCovNoteRpt>("frmCovNoteRpt");
    }
};

TEST_F(CoverNoteReportTest, EveryEntryIsChosenAsWhatItIsAroundTheFifthPosition) {
    // The list holds the reports followed by three fixed entries, so what stands at position 4
    // depends on the count. With 4 reports it is the first fixed entry, a heading that cannot be
    // opened; with 3 it is the second, the confirmation sheets; with 5 or 6 it is report 5 itself.
    const struct {
        int reports;
        const char* name;    // chosen at position 4 (the fifth entry)
        const char* screen;  // what OK opens there; empty: "Invalid Selection!"
        const char* id;
    } cases[] = {
        {4, "-------- Report Options --------", "", ""},
        {5, "Report 5", "frmCriteria", "CN0005"},
        {6, "Report 5", "frmCriteria", "CN0005"},
        {3, "Reprint Confirmation Sheets", "frmConfirm", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reports);
        // The rounds insert the same ids again, so the rows of the round before are removed first.
        server->sql(QStringLiteral("DELETE FROM treports WHERE ref_group_cd = ?"),
                    {QString::fromLatin1(CovNoteRpt_cr::kReportGroup)});
        frmCovNoteRpt* s = openWithReports(c.reports);
        ASSERT_TRUE(s);
        ASSERT_EQ(s->lstCovNoteRpt->topLevelItemCount(), c.reports + 3);
        // The first report is chosen at load, without a click.
        EXPECT_EQ(s->mstrChosenName, "Cover Note Report");
        EXPECT_EQ(s->mstrChosenFile, "covnote.xml");
        shown.clear();
        boxes->clear();
        // Emptied so that the confirmation case, which expects no id, cannot pass or fail on a
        // value left by the round before.
        gstrReportID.clear();
        s->lstCovNoteRpt->setCurrentItem(s->lstCovNoteRpt->topLevelItem(4));
        EXPECT_EQ(s->mstrChosenName, c.name);
        s->cmdShowRpt->click();
        if (*c.screen) {
            EXPECT_EQ(shown, QStringList{c.screen});
            EXPECT_EQ(gstrReportID, c.id);
        } else {
            EXPECT_TRUE(shown.isEmpty());
            EXPECT_EQ(boxes->texts(), QStringList{"<3903>"});
        }
        forms::Unload(s);
    }
}

TEST_F(CoverNoteReportTest, OkOpensTheChosenReportInTheReportGroupOnly) {
    frmCovNoteRpt* s = openWithReports(2);
    ASSERT_TRUE(s);
    // A double-click runs OK at once.
    s->lstCovNoteRpt->setCurrentItem(s->lstCovNoteRpt->topLevelItem(1));
    // Selecting a line is not enough to open its report.
    EXPECT_TRUE(shown.isEmpty());
    Q_EMIT s->lstCovNoteRpt->itemDoubleClicked(s->lstCovNoteRpt->topLevelItem(1), 0);
    EXPECT_EQ(shown, QStringList{"frmCriteria"});
    EXPECT_EQ(gstrReportID, "CN0002");
    boxes->clear();
    s->lstCovNoteRpt->setCurrentItem(nullptr);
    s->cmdShowRpt->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<3902>"});
    forms::Unload(s);

    // Elsewhere OK opens nothing, and asks for a cover note when nothing is chosen.
    gstrRefGroupCd = QStringLiteral("CHN001");
    s = load<frmCovNoteRpt>("frmCovNoteRpt");
    ASSERT_TRUE(s);
    shown.clear();
    boxes->clear();
    // The load has already chosen an entry, so OK has no reason to ask for one; outside the report
    // group it then simply does nothing.
    s->cmdShowRpt->click();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(boxes->texts().isEmpty());
    s->lstCovNoteRpt->setCurrentItem(nullptr);
    s->cmdShowRpt->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<3909>"});
}

TEST_F(CoverNoteReportTest, PrintCoverNoteRunsTheChosenReportOnTheCallersSelection) {
    // The print run needs a data source name; the second failure case below takes it away again
    // and gets message 3901.
    winapi::WritePrivateProfileString("COMMON", "DataSourceName", "KORU", gstrIniFilename);
    frmCovNoteRpt* s = openWithReports(1);
    ASSERT_TRUE(s);
    // The demo book CN200 holds notes 2001 to 2003.
    ASSERT_TRUE(s->PrintCoverNote({"'001'", "'CN200'"}, "{cover_note_no} = '2002'"))
        << boxes->texts().join(" | ").toStdString();
    ASSERT_EQ(opened.size(), 1);
    const QString pdf = PdfText(opened.first());
    EXPECT_TRUE(pdf.contains("2002")) << pdf.toStdString();
    EXPECT_FALSE(pdf.contains("2001")) << pdf.toStdString();
    // A finished run clears the choice and disables OK, so a second run needs a new choice. The
    // first failure case builds on this and prepares nothing.
    EXPECT_TRUE(s->mstrChosenFile.isEmpty());
    EXPECT_FALSE(s->cmdShowRpt->isEnabled());

    // Each failure stops the run where it happens: nothing more is shown.
    const struct {
        const char* name;
        std::function<void()> prepare;
        QStringList literals;
        QString formula;
        const char* box;  // the first box shown
    } cases[] = {
        {"no report chosen", [] {}, {"'001'", "'CN200'"}, "", "<3902>"},
        {"no data source",
         [&] {
             s->lstCovNoteRpt->setCurrentItem(s->lstCovNoteRpt->topLevelItem(1));
             s->lstCovNoteRpt->setCurrentItem(s->lstCovNoteRpt->topLevelItem(0));
             winapi::WritePrivateProfileString("COMMON", "DataSourceName", QString(), gstrIniFilename);
         },
         {"'001'", "'CN200'"}, "", "<3901>"},
        {"no report folder",
         [&] {
             winapi::WritePrivateProfileString("COMMON", "DataSourceName", "KORU", gstrIniFilename);
             winapi::WritePrivateProfileString("CL", "ReportDirectory", QString(), gstrIniFilename);
         },
         {"'001'", "'CN200'"}, "", "<3901>"},
        {"a selection the report cannot read",
         [&] { winapi::WritePrivateProfileString("CL", "ReportDirectory", "reports", gstrIniFilename); },
         {"'001'", "'CN200'"}, "{no_such_field} = '1'", "<3904>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        // Cleared after the preparation, so that only boxes from the print run are counted.
        boxes->clear();
        opened.clear();
        EXPECT_FALSE(s->PrintCoverNote(c.literals, c.formula));
        EXPECT_TRUE(opened.isEmpty());
        ASSERT_FALSE(boxes->texts().isEmpty());
        // Only the start is compared, because a message may go on with details after its number.
        EXPECT_TRUE(boxes->texts().first().startsWith(c.box)) << boxes->texts().join(" | ").toStdString();
        EXPECT_EQ(boxes->texts().size(), 1) << boxes->texts().join(" | ").toStdString();
    }
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
