// The report selection: the group's reports and the fixed options, the chosen one's screen by its
// name, and the report file joined to [CL] ReportDirectory.
#include "tests/reports/reports_fixture.h"

#include "reports/frmCHNCReports.h"

#include <QTreeWidget>

namespace koru::test {
namespace KORU_FILE_NS {

// Checks the way from a chosen list entry to an open report screen. The list gives a name, file
// and id; OpenChosenReport picks the screen by the name and lets SetReportFileName join the file
// to the folder from the ini file. The results are left in the globals gvReportPath, gvReportTitle
// and gstrReportID, which the report screens work from. A refusal has to show a message and open
// nothing, and the tests set the globals beforehand to see that the path and the id survive it.
class ReportSelectionTest : public ReportsTest {};

TEST_F(ReportSelectionTest, SetReportFileNameJoinsTheFolderAndTheFileOnce) {
    const QString program = QCoreApplication::applicationDirPath();
    // An empty value and a missing key are separate cases with the same answer: writing a null
    // string removes the key, writing an empty one keeps it. A relative folder is taken from the
    // program's directory, so reports becomes program/reports/prodreg.xml.
    const struct {
        const char* name;
        QString value;     // written to [CL] ReportDirectory; null: the key is missing
        QString expected;  // gvReportPath; empty: refused
    } cases[] = {
        {"folder without separator", "/srv/reports", "/srv/reports/prodreg.xml"},
        {"folder with separator", "/srv/reports/", "/srv/reports/prodreg.xml"},
        {"folder with a backslash", "/srv/reports\\", "/srv/reports/prodreg.xml"},
        {"blanks around", "  /srv/reports  ", "/srv/reports/prodreg.xml"},
        {"relative folder is beside the program", "reports", program + "/reports/prodreg.xml"},
        {"NUL in the value", QStringLiteral("/srv/reports") + QChar(0) + "junk", "/srv/reports/prodreg.xml"},
        {"empty value", "", ""},
        {"key missing", QString(), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes->clear();
        // A marker value, so that a refusal can be seen to leave the path as it was. The title, in
        // contrast, is set even when the folder is refused.
        gvReportPath = QStringLiteral("untouched");
        winapi::WritePrivateProfileString("CL", "ReportDirectory", c.value, gstrIniFilename);
        // The blanks around the file name must be gone from the joined path.
        const bool ok = SetReportFileName(" prodreg.xml ", "Production Register");
        EXPECT_EQ(gvReportTitle, "Production Register");
        if (c.expected.isEmpty()) {
            EXPECT_FALSE(ok);
            EXPECT_EQ(boxes->texts(), QStringList{"<3901>"});
            EXPECT_EQ(gvReportPath, "untouched");
        } else {
            EXPECT_TRUE(ok);
            EXPECT_EQ(gvReportPath, c.expected);
            EXPECT_TRUE(boxes->texts().isEmpty());
        }
    }
    // The database name is cut at a NUL too.
    gstrDatabase = QStringLiteral("KORU") + QChar(0) + "xx";
    winapi::WritePrivateProfileString("CL", "ReportDirectory", "/srv", gstrIniFilename);
    // The cut is a side effect of this call: gstrDatabase goes in as seven characters and comes
    // out as KORU.
    EXPECT_TRUE(SetReportFileName("a.xml", "A"));
    EXPECT_EQ(gstrDatabase, "KORU");
}

TEST_F(ReportSelectionTest, TheChosenNameOpensItsScreen) {
    // A name without a screen of its own falls back to frmCriteria, so new reports need no entry.
    // Blank names and the separator line must not take that way, or choosing the separator would
    // open a screen.
    const struct {
        const char* name;
        const char* screen;  // empty: "Invalid Selection!" and nothing opens
    } cases[] = {
        {"Producer Portfolio Report", "frmPFolio"},
        {"Print Renewal Reminder Letters", "frmRenewalLetters"},
        {"Reprint Confirmation Sheets", "frmConfirm"},
        {"Retroactive Reinsurance", "frmReport"},
        {"Production Register", "frmCriteria"},
        {"Any Other Report", "frmCriteria"},
        {"", ""},
        {"   ", ""},
        {"-------- Report Options --------", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReportScreenFor(c.name), QString::fromLatin1(c.screen));
    }
    // Through the dispatch: the id kept, the screen shown, a name of no report refused.
    ASSERT_TRUE(OpenChosenReport("Producer Portfolio Report", "pfolio.xml", "CR0002"));
    EXPECT_EQ(shown, QStringList{"frmPFolio"});
    EXPECT_EQ(gstrReportID, "CR0002");
    EXPECT_TRUE(gvReportPath.endsWith("/reports/pfolio.xml"));
    shown.clear();
    gstrReportID = "CR0002";
    // The name is refused although file and id are given. The id must stay CR0002 and not become
    // CR0009.
    EXPECT_FALSE(OpenChosenReport("", "pfolio.xml", "CR0009"));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(gstrReportID, "CR0002");
    ASSERT_FALSE(boxes->boxes().isEmpty());
    EXPECT_EQ(boxes->boxes().last().text, "<3903>");
    EXPECT_EQ(boxes->boxes().last().icon(), forms::vbCritical);
    // Without the folder nothing opens.
    winapi::WritePrivateProfileString("CL", "ReportDirectory", QString(), gstrIniFilename);
    EXPECT_FALSE(OpenChosenReport("Production Register", "prodreg.xml", "CR0001"));
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(ReportSelectionTest, TheListHoldsTheGroupsReportsThenTheOptionsAndOkOpensTheChosen) {
    frmCHNCReports* s = load<frmCHNCReports>("frmCHNCReports");
    ASSERT_TRUE(s);
    QStringList names, ids;
    for (int i = 0; i < s->lstReports->topLevelItemCount(); ++i) {
        names << s->lstReports->topLevelItem(i)->text(1);
        ids << s->lstReports->topLevelItem(i)->text(0);
    }
    // The group's reports come first and the three fixed entries follow. The later steps use these
    // positions: 3 is the separator and 5 the last option.
    EXPECT_EQ(names, (QStringList{"Production Register", "Producer Portfolio Report", "Print Renewal Reminder Letters",
                                  "-------- Report Options --------", "Reprint Confirmation Sheets",
                                  "Retroactive Reinsurance"}));
    EXPECT_EQ(ids.mid(0, 4), (QStringList{"CR0001", "CR0002", "CR0003", ""}));
    // The first report is chosen at load.
    EXPECT_EQ(s->mstrChosenName, "Production Register");
    EXPECT_EQ(s->mstrChosenFile, "prodreg.xml");
    // Nothing was clicked in the list: the button runs the entry chosen at load.
    s->cmdShowRpt->click();
    EXPECT_EQ(shown, QStringList{"frmCriteria"});
    EXPECT_EQ(gstrReportID, "CR0001");

    // An option after a report row runs its own file, not the row's; the separator runs nothing.
    shown.clear();
    s->lstReports->setCurrentItem(s->lstReports->topLevelItem(5));
    EXPECT_EQ(s->mstrChosenFile, "retro_ri.xml");
    s->cmdShowRpt->click();
    EXPECT_EQ(shown, QStringList{"frmReport"});
    EXPECT_TRUE(gvReportPath.endsWith("/retro_ri.xml"));
    shown.clear();
    boxes->clear();
    s->lstReports->setCurrentItem(s->lstReports->topLevelItem(3));
    s->cmdShowRpt->click();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(boxes->texts(), QStringList{"<3903>"});

    // No entry chosen.
    boxes->clear();
    // Having no current entry is told apart from standing on the separator: <3902> here, <3903>
    // above.
    s->lstReports->setCurrentItem(nullptr);
    s->cmdShowRpt->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<3902>"});
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(ReportSelectionTest, AGroupWithoutReportsListsTheOptionsOnly) {
    gstrRefGroupCd = QStringLiteral("OTHER");
    frmCHNCReports* s = load<frmCHNCReports>("frmCHNCReports");
    ASSERT_TRUE(s);
    // The separator and the two options remain, so the entry chosen at load is the separator
    // itself.
    ASSERT_EQ(s->lstReports->topLevelItemCount(), 3);
    EXPECT_EQ(s->mstrChosenName, "-------- Report Options --------");
    // A double-click runs OK at once.
    s->lstReports->setCurrentItem(s->lstReports->topLevelItem(1));
    // Emitting the signal does not move the current entry as a real double-click would, which is
    // why the entry is set first.
    Q_EMIT s->lstReports->itemDoubleClicked(s->lstReports->topLevelItem(1), 0);
    EXPECT_EQ(shown, QStringList{"frmConfirm"});
}

TEST_F(ReportSelectionTest, EveryReportRowKeepsItsFileAndIdWhereverItStands) {
    // Seven reports: the sixth and seventh stand where only options stood once.
    for (int i = 1; i <= 7; ++i)
        server->sql(QStringLiteral("INSERT INTO treports (ref_group_cd, report_id, report_nm, report_file_nm) VALUES "
                                   "('MANY', ?, ?, ?)"),
                    {QStringLiteral("MR000%1").arg(i), QStringLiteral("Report %1").arg(i),
                     QStringLiteral("report%1.xml").arg(i)});
    gstrRefGroupCd = QStringLiteral("MANY");
    frmCHNCReports* s = load<frmCHNCReports>("frmCHNCReports");
    ASSERT_TRUE(s);
    // Seven reports and three fixed entries. Index 6 is therefore the seventh report, and its
    // name, file and id must all come from the same row.
    ASSERT_EQ(s->lstReports->topLevelItemCount(), 10);
    s->lstReports->setCurrentItem(s->lstReports->topLevelItem(6));
    EXPECT_EQ(s->mstrChosenName, "Report 7");
    EXPECT_EQ(s->mstrChosenFile, "report7.xml");
    EXPECT_EQ(s->mstrChosenId, "MR0007");
    s->cmdShowRpt->click();
    // Report 7 has no screen of its own and gets the general criteria screen.
    EXPECT_EQ(shown, QStringList{"frmCriteria"});
    EXPECT_EQ(gstrReportID, "MR0007");
    EXPECT_TRUE(gvReportPath.endsWith("/report7.xml")) << gvReportPath.toStdString();
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
