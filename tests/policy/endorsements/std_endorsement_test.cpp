// The standard endorsement screen on the demo new business in work (W900000025): its fire cover
// (location 1, section 1, risk 1, coverage 1) is offered EQ01 and EQ02 (which exclude each
// other), the mandatory FR01 and SP01. Load, moves, the RI flag and the save, with the calls the
// screen sends.
#include "common/dialogs/frmValid.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "policy/endorsements/StdEndorsement_ba.h"
#include "policy/endorsements/StdEndorsement_cr.h"
#include "policy/endorsements/frmStdEndorsement.h"
#include "policy/endorsements/frmStdEndorsementView.h"
#include "tests/policy/endorsements/std_endorsement_fixture.h"
#include "tests/support/fixtures.h"
#include "tests/support/test_procedures.h"
#include "worksheet/gridrow.h"

#include <QListWidget>
#include <QPointer>
#include <QTemporaryDir>

namespace koru::test {
namespace KORU_FILE_NS {

namespace cr = StdEndorsement_cr;

class StdEndorsementTest : public SessionTest {
protected:
    StdEndorsementTest() : SessionTest(true) {}
    void SetUp() override {
        SessionTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(StartFireCoverSession({168, 203, 1078, 1079}));
        dbclient::setBatchObserver([this](const QString& batch) { sent << batch; });
    }
    void TearDown() override {
        dbclient::setBatchObserver({});
        forms::setModalHandler({});
        delete screen.data();
        // A list the test's handler answered stays loaded with its lines; the next test's list would show them.
        delete forms::loadedScreen(QStringLiteral("frmValid"));
        SessionTest::TearDown();
    }
    frmStdEndorsement& open() {
        delete screen.data();
        screen = new frmStdEndorsement;
        screen->show();
        return *screen;
    }
    void store(std::initializer_list<const char*> codes, int cov = 1) {
        for (const char* code : codes)
            server->sql(QStringLiteral("INSERT INTO tpolstenw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, "
                                       "stend_cd, stend_level_cd) VALUES ('W900000025', '1', 1, 1, 1, ?, ?, 'P')"),
                        {cov, QString::fromLatin1(code)});
    }
    // "code/clause id" of every endorsement stored on the fire cover, by code.
    QStringList stored() {
        QStringList out;
        for (const auto& r : server->sql(QStringLiteral("SELECT stend_cd, clause_txt_id FROM tpolstenw WHERE wip_no = "
                                                        "'W900000025' AND cov_no = 1 ORDER BY stend_cd"))
                                 .rows)
            out << r[0].toString() + "/" + (r[1].isNull() ? QStringLiteral("-") : r[1].toString());
        return out;
    }
    static QStringList codes(const QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << cr::ItemCode(list->item(i)->text());
        return out;
    }
    QStringList gridCodes() const {
        QStringList out;
        for (int r = 0; r < screen->grdSelEndorsement->Rows(); ++r)
            out << cr::ItemCode(screen->grdSelEndorsement->TextMatrix(r, cr::kColItem));
        return out;
    }
    QStringList sentTo(const char* procedure) const {
        QStringList out;
        for (const QString& b : sent)
            if (b.contains(QLatin1String(procedure), Qt::CaseInsensitive)) out << b;
        return out;
    }
    bool closed() const { return !screen || !forms::loadedScreen(QStringLiteral("frmStdEndorsement")); }
    void selectOnly(QListWidget* list, std::initializer_list<int> rows) {
        list->clearSelection();
        for (int i : rows) list->item(i)->setSelected(true);
    }

    QPointer<frmStdEndorsement> screen;
    QStringList sent;
};

TEST(StdEndorsementItem, FlagsComeFromTheirOwnCharacters) {
    const struct {
        const char* code;
        const char* mandatory;
        const char* kind;
        bool locked;
    } cases[] = {
        {"FR01", "Y", "F", true}, {"FL01", "m", "W", true}, {"SP01", "", "", false},
        // A code ending in Y or M with no flag locks nothing.
        {"ABCY", "", "", false},  {"XM", " ", "W", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const QString item = cr::EndorsementItem(QLatin1String(c.code), QStringLiteral("Some clause"),
                                                 QLatin1String(c.mandatory), QLatin1String(c.kind));
        ASSERT_EQ(item.size(), 66);
        EXPECT_EQ(cr::ItemCode(item), QString(QLatin1String(c.code)).toUpper());
        EXPECT_EQ(cr::ItemMandatory(item), c.locked);
        EXPECT_EQ(TrimBlanks(cr::ItemKind(item)), QLatin1String(c.kind));
        EXPECT_EQ(TrimBlanks(cr::ItemDescription(item)), "Some clause");
    }
}

TEST_F(StdEndorsementTest, LoadListsTheOfferMovesTheStoredAndKeepsAnExcludedOneWithItsMessage) {
    store({"EQ01", "EQ02", "SP01", "ZZ99"});
    frmStdEndorsement& s = open();
    EXPECT_EQ(s.windowTitle(), "Standard Endorsements");
    EXPECT_EQ(codes(s.lstSTDEndorsements), (QStringList{"EQ01", "EQ02", "FR01", "SP01"}));
    // EQ02 is excluded by EQ01, moved before it; a code the product no longer offers is dropped.
    EXPECT_EQ(gridCodes(), (QStringList{"EQ01", "SP01"}));
    EXPECT_EQ(codes(s.lstEndorsement), (QStringList{"EQ02", "FR01"}));
    ASSERT_EQ(boxes->texts().size(), 1);
    EXPECT_EQ(boxes->texts()[0].simplified(), "<1078> Earthquake Extension Clause <1079> Earthquake Exclusion Clause");
    // The element's list by product codes, the coverage's and the stored ones by object numbers.
    ASSERT_EQ(sentTo("cl_ch_standard_endor_prs").size(), 1);
    EXPECT_TRUE(sentTo("cl_ch_standard_endor_prs")[0].contains("'01', '00001', '00001'"));
    EXPECT_TRUE(sentTo("cl_cr_cov_lvl_endor_prs")[0].contains("'CHN001', 1, 1, 1, 1, 'PRP01'"));
    EXPECT_TRUE(sentTo("cl_ch_tpolstenw_prs")[0].contains("'W900000025', '1', 1, 1, 1, 1"));
    EXPECT_TRUE(sentTo("cl_chn_ri_attach_prs")[0].trimmed().endsWith(", -1"));
    EXPECT_TRUE(s.cmdRight->isEnabled());
    EXPECT_FALSE(s.cmdLeft->isEnabled());
    EXPECT_FALSE(s.lstAllOtherEndor->isVisible());
}

TEST_F(StdEndorsementTest, APolicyRowSendsZerosAndAnEmptyOfferLeavesTheBlankRow) {
    gGridRow = GridRow{};
    gGridRow.Level = QStringLiteral("P");
    frmStdEndorsement& s = open();
    EXPECT_TRUE(sentTo("cl_ch_standard_endor_prs")[0].contains("'00', '00000', '00000'"));
    EXPECT_TRUE(sentTo("cl_cr_cov_lvl_endor_prs")[0].contains("'CHN001', 0, 0, 0, 0, 'PRP01'"));
    EXPECT_EQ(codes(s.lstEndorsement), (QStringList{"PA01", "PA02"}));
    EXPECT_EQ(s.grdSelEndorsement->Rows(), 1);
    EXPECT_TRUE(cr::BlankSelection(s));
    // A click on the blank row offers nothing to move back.
    cr::grdSelEndorsement_Click_Core(s);
    EXPECT_FALSE(s.cmdLeft->isEnabled());
}

TEST_F(StdEndorsementTest, TheRiFlagIsReadAndWrittenExceptInEnquiry) {
    server->sql(QStringLiteral("UPDATE tpolicyw SET ri_attach_fg = '1' WHERE wip_no = 'W900000025'"));
    gstrRIAttachFlag = "0";
    frmStdEndorsement& s = open();
    EXPECT_TRUE(s.chkRI->isChecked());
    EXPECT_EQ(gstrRIAttachFlag, "1");
    sent.clear();
    s.chkRI->click();
    EXPECT_EQ(gstrRIAttachFlag, "0");
    ASSERT_EQ(sentTo("cl_chn_ri_attach_pru").size(), 1);
    EXPECT_EQ(server->sql(QStringLiteral("SELECT ri_attach_fg FROM tpolicyw WHERE wip_no = 'W900000025'")).rows[0][0],
              "0");
    {
        // A flag the server refuses has said why: the box goes back to what the WIP holds.
        RefusedProcedure refused("cl_chn_ri_attach_pru", "The WIP is locked.");
        boxes->clear();
        s.chkRI->click();
        EXPECT_FALSE(s.chkRI->isChecked());
        EXPECT_EQ(gstrRIAttachFlag, "0");
        EXPECT_TRUE(boxes->texts().join("|").contains("The WIP is locked.")) << boxes->texts().join("|").toStdString();
        EXPECT_EQ(sentTo("cl_chn_ri_attach_pru").size(), 2);  // the box put back sends nothing
    }
    EXPECT_EQ(server->sql(QStringLiteral("SELECT ri_attach_fg FROM tpolicyw WHERE wip_no = 'W900000025'")).rows[0][0],
              "0");

    // In enquiry the issued copy is read (switch 0), and a change of the box writes nothing.
    gstrAppMode = "QS";
    gstrRefNo = "W900000115";
    server->sql(QStringLiteral("UPDATE tpolicy SET ri_attach_fg = '1' WHERE wip_no = 'W900000115'"));
    sent.clear();
    frmStdEndorsement& q = open();
    EXPECT_TRUE(sentTo("cl_chn_ri_attach_prs")[0].trimmed().endsWith(", 0"));
    EXPECT_TRUE(q.chkRI->isChecked());
    EXPECT_TRUE(sentTo("cl_chn_ri_attach_pru").isEmpty());
}

TEST_F(StdEndorsementTest, SelectAllMovesAllButTheExcludedOneWithOneMessage) {
    frmStdEndorsement& s = open();
    s.lstEndorsement->clear();
    for (const char* code : {"EQ01", "AA01", "EQ02", "BB01", "CC01"})
        s.lstEndorsement->addItem(cr::EndorsementItem(QLatin1String(code), QLatin1String(code), "", ""));
    boxes->clear();
    s.cmdSelectAll->click();
    EXPECT_EQ(gridCodes(), (QStringList{"EQ01", "AA01", "BB01", "CC01"}));  // the blank row is gone
    EXPECT_EQ(codes(s.lstEndorsement), QStringList{"EQ02"});
    EXPECT_EQ(boxes->texts().size(), 1);
    EXPECT_FALSE(s.cmdRight->isEnabled());
}

TEST_F(StdEndorsementTest, MovingBackRefusesMandatoryRowsAndReturnsOthersToTheirList) {
    store({"FR01", "SP01"});
    frmStdEndorsement& s = open();
    forms::Grid* g = s.grdSelEndorsement;
    ASSERT_EQ(gridCodes(), (QStringList{"FR01", "SP01"}));
    // A click on a "Y" row does not offer the move; the move itself refuses it with 168.
    g->setRow(0);
    cr::grdSelEndorsement_Click_Core(s);
    EXPECT_FALSE(s.cmdLeft->isEnabled());
    boxes->clear();
    cr::cmdLeft_Click_Core(s);
    EXPECT_EQ(boxes->texts(), QStringList{"<168> Fire Brigade Charges Clause"});
    EXPECT_EQ(gridCodes(), (QStringList{"FR01", "SP01"}));
    // An "M" row: a click enables the button, the move refuses it all the same.
    g->setTextMatrix(0, cr::kColItem, cr::EndorsementItem("FR01", "Fire Brigade Charges Clause", "M", "F"));
    cr::grdSelEndorsement_Click_Core(s);
    EXPECT_TRUE(s.cmdLeft->isEnabled());
    s.cmdLeft->click();
    EXPECT_EQ(gridCodes(), (QStringList{"FR01", "SP01"}));
    // A plain row goes back to the list of the row's offer; one not offered to the hidden list.
    g->setRow(1);
    cr::grdSelEndorsement_Click_Core(s);
    s.cmdLeft->click();
    EXPECT_EQ(gridCodes(), QStringList{"FR01"});
    EXPECT_EQ(codes(s.lstEndorsement).last(), "SP01");
    g->setTextMatrix(0, cr::kColItem, cr::EndorsementItem("ZZ99", "Gone", "", ""));
    g->setRow(0);
    cr::cmdLeft_Click_Core(s);
    EXPECT_EQ(codes(s.lstAllOtherEndor), QStringList{"ZZ99"});
    EXPECT_TRUE(cr::BlankSelection(s));  // the last row leaves the blank one
    // In enquiry a click changes no button.
    gstrAppMode = "QS";
    cr::SetLeftEnabled(s, false);
    cr::grdSelEndorsement_Click_Core(s);
    EXPECT_FALSE(s.cmdLeft->isEnabled());
}

TEST_F(StdEndorsementTest, OkReplacesTheRowsStoredSelectionWithTheClauseIds) {
    store({"EQ02", "FR01"});
    server->sql(QStringLiteral("INSERT INTO tpolstenw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, stend_cd) "
                               "VALUES ('W900000025', '1', 1, 1, 1, 2, 'FL01')"));
    const int otherCover =
        server->sql(QStringLiteral("SELECT COUNT(*) FROM tpolstenw WHERE cov_no = 2 AND stend_cd = 'FL01'")).rows[0][0].toInt();
    frmStdEndorsement& s = open();
    ASSERT_EQ(gridCodes(), (QStringList{"EQ02", "FR01"}));
    forms::Grid* g = s.grdSelEndorsement;
    // EQ02 goes back; SP01 comes with an id and kind "W", FR01 keeps an id with kind "F", a row
    // with an id and no kind sends 0.
    g->setRow(0);
    cr::cmdLeft_Click_Core(s);
    g->AddItem("W\t\t\t\t501\t" + cr::EndorsementItem("SP01", "Sprinkler Warranty", "", "W"));
    g->setTextMatrix(0, cr::kColClauseId, "77");
    g->AddItem("\t\t\t\t9\t" + cr::EndorsementItem("EQ01", "Earthquake Exclusion Clause", "", ""));
    sent.clear();
    s.cmdOK->click();
    EXPECT_TRUE(closed());
    EXPECT_EQ(stored(), (QStringList{"EQ01/0", "FR01/77", "SP01/501"}));
    ASSERT_EQ(sentTo("cl_cr_tpolstenw_del").size(), 1);
    EXPECT_TRUE(sentTo("cl_cr_tpolstenw_del")[0].trimmed().endsWith("'000000', 0, 1, 1, 1, 1"))
        << sentTo("cl_cr_tpolstenw_del")[0].toStdString();
    // The other cover's clauses stay.
    EXPECT_EQ(server->sql(QStringLiteral("SELECT COUNT(*) FROM tpolstenw WHERE cov_no = 2 AND stend_cd = 'FL01'"))
                  .rows[0][0]
                  .toInt(),
              otherCover);

    // Opened again, the rows hold the stored ids: twenty values with one, nineteen without.
    sent.clear();
    frmStdEndorsement& again = open();
    again.grdSelEndorsement->setTextMatrix(0, cr::kColClauseId, "");
    again.cmdOK->click();
    const QStringList inserts = sentTo("cl_ch_tpolstenw_pri");
    ASSERT_EQ(inserts.size(), 3);
    EXPECT_EQ(inserts[0].count(','), 18) << inserts[0].toStdString();
    EXPECT_TRUE(inserts[1].trimmed().endsWith("'', 77")) << inserts[1].toStdString();
}

TEST_F(StdEndorsementTest, OkInReadOnlyModesClosesWithoutACall) {
    const struct {
        const char* mode;
        const char* kind;
    } cases[] = {{"QS", ""}, {"XS", ""}, {"ES", "80"}, {"ES", "81"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + c.kind);
        gstrAppMode = QLatin1String(c.mode);
        gstrEndtTypeCd = QLatin1String(c.kind);
        frmStdEndorsement& s = open();
        sent.clear();
        s.pressOK();
        EXPECT_TRUE(closed());
        EXPECT_TRUE(sent.isEmpty()) << sent.join(" | ").toStdString();
        QCoreApplication::processEvents();
    }
}

TEST_F(StdEndorsementTest, TheBlankRowDeletesOnlyAndAnEmptyGridAsksFirst) {
    store({"SP01"});
    frmStdEndorsement& s = open();
    s.grdSelEndorsement->setRow(0);
    cr::cmdLeft_Click_Core(s);
    ASSERT_TRUE(cr::BlankSelection(s));
    sent.clear();
    s.cmdOK->click();
    EXPECT_TRUE(closed());
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_TRUE(sentTo("cl_ch_tpolstenw_pri").isEmpty());
    EXPECT_TRUE(boxes->texts().isEmpty());

    // No rows at all: message 203; Close keeps everything, Save deletes.
    store({"SP01"});
    for (bool save : {false, true}) {
        SCOPED_TRACE(save);
        frmStdEndorsement& e = open();
        e.grdSelEndorsement->setRows(0);
        QStringList shown;
        forms::setModalHandler([&](QWidget* w) {
            auto* valid = qobject_cast<frmValid*>(w);
            if (valid && valid->lstValid->count() > 0) shown << valid->lstValid->item(0)->text();
            gbSaveAnyway = save;
            return 0;
        });
        e.cmdOK->click();
        EXPECT_EQ(shown.size(), 1);
        EXPECT_EQ(shown.value(0), "<203>");
        EXPECT_EQ(closed(), save);
        EXPECT_EQ(stored(), save ? QStringList{} : QStringList{"SP01/-"});
        if (!save) {
            EXPECT_TRUE(e.cmdOK->isEnabled());
        }
    }
}

TEST_F(StdEndorsementTest, AFailedInsertLeavesTheStoredSelectionAndTheScreenUsable) {
    store({"SP01"});
    frmStdEndorsement& s = open();
    s.grdSelEndorsement->AddItem("\t\t\t\t\t" + cr::EndorsementItem("EQ01", "Earthquake Exclusion Clause", "", ""));
    // A row without a code: the server refuses the second insert.
    s.grdSelEndorsement->AddItem("\t\t\t\t\t" + cr::EndorsementItem("", "No code", "", ""));
    s.grdSelEndorsement->AddItem("\t\t\t\t\t" + cr::EndorsementItem("FR01", "Fire", "Y", ""));
    s.cmdOK->click();
    EXPECT_FALSE(closed());
    EXPECT_EQ(stored(), QStringList{"SP01/-"});
    EXPECT_TRUE(s.cmdOK->isEnabled());
    EXPECT_TRUE(s.cmdCancel->isEnabled());
}

TEST_F(StdEndorsementTest, CancelAndTheCloseBoxStoreNothingAndRemoveLocalFiles) {
    QTemporaryDir dir;
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox);
        frmStdEndorsement& s = open();
        s.lstEndorsement->item(0)->setSelected(true);
        s.cmdRight->click();
        const QString gone = dir.filePath("gone.doc"), kept = dir.filePath("kept.doc");
        QFile f(kept);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        f.setPermissions(QFileDevice::ReadOwner);
        s.grdSelEndorsement->AddItem("\t" + gone + "\t\t\t\t" + cr::EndorsementItem("AA01", "A", "", ""));
        s.grdSelEndorsement->AddItem("\t" + kept + "\t\t\t\t" + cr::EndorsementItem("BB01", "B", "", ""));
        sent.clear();
        if (closeBox) forms::Unload(&s, forms::vbFormControlMenu);
        else s.cmdCancel->click();
        EXPECT_TRUE(closed());
        // A file already gone does not stop the removal of the next one, read-only or not.
        EXPECT_FALSE(QFile::exists(kept));
        EXPECT_TRUE(sentTo("tpolstenw").isEmpty());
        EXPECT_TRUE(stored().isEmpty());
        QCoreApplication::processEvents();
    }
}

TEST_F(StdEndorsementTest, TheSpecialMoveTakesEachRowsOwnClauseId) {
    store({"EQ01", "FR01"});
    server->sql(QStringLiteral("UPDATE tpolstenw SET clause_txt_id = CASE stend_cd WHEN 'EQ01' THEN 41 ELSE 43 END "
                               "WHERE wip_no = 'W900000025'"));
    frmStdEndorsement& s = open();
    // A fresh selection and a list of three adjacent items, the middle one with no stored id.
    s.grdSelEndorsement->setRows(1);
    for (int c = 0; c < 6; ++c) s.grdSelEndorsement->setTextMatrix(0, c, QString());
    s.lstEndorsement->clear();
    s.lstEndorsement->addItem(cr::EndorsementItem("EQ01", "Earthquake Exclusion Clause", "", "W"));
    s.lstEndorsement->addItem(cr::EndorsementItem("EQ02", "Earthquake Extension Clause", "", ""));
    s.lstEndorsement->addItem(cr::EndorsementItem("FR01", "Fire Brigade Charges Clause", "Y", "F"));
    s.lstEndorsement->addItem(cr::EndorsementItem("SP01", "Sprinkler Warranty", "", ""));
    selectOnly(s.lstEndorsement, {0, 1, 2});
    boxes->clear();
    sent.clear();
    s.cmdRight_click_spl();
    // No exclusion check, list order kept, each row its own id (none for EQ02, not EQ01's).
    EXPECT_TRUE(boxes->texts().isEmpty());
    EXPECT_EQ(gridCodes(), (QStringList{"EQ01", "EQ02", "FR01"}));
    EXPECT_EQ(codes(s.lstEndorsement), QStringList{"SP01"});
    QStringList cells;
    for (int r = 0; r < 3; ++r)
        cells << s.grdSelEndorsement->TextMatrix(r, cr::kColKind) + "/" +
                     s.grdSelEndorsement->TextMatrix(r, cr::kColSize) + "/" +
                     s.grdSelEndorsement->TextMatrix(r, cr::kColClauseId);
    EXPECT_EQ(cells, (QStringList{"W/0/41", " /0/", "F/0/43"}));
    ASSERT_EQ(sentTo("cl_ch_tpolstenw_doc_id_prs").size(), 3);
    EXPECT_TRUE(sentTo("cl_ch_tpolstenw_doc_id_prs")[0].contains("'W900000025', '1', 1, 'EQ01', 1, 1, 1"));
    EXPECT_FALSE(s.cmdRight->isEnabled());

    // In enquiry the issued policy is asked, the code last.
    gstrAppMode = "QS";
    gstrPolicyNo = "P000000116";
    selectOnly(s.lstEndorsement, {0});
    sent.clear();
    s.cmdRight_click_spl();
    ASSERT_EQ(sentTo("cl_ch_enq_tpolsten_doc_id_prs").size(), 1);
    EXPECT_TRUE(sentTo("cl_ch_enq_tpolsten_doc_id_prs")[0].trimmed().endsWith(", 1, 1, 1, 1, 0, 'SP01'"))
        << sentTo("cl_ch_enq_tpolsten_doc_id_prs")[0].toStdString();
}

TEST_F(StdEndorsementTest, TheFirstClauseChosenStaysTheCurrentRowOnceTheBlankRowIsGone) {
    frmStdEndorsement& s = open();
    ASSERT_TRUE(cr::BlankSelection(s));
    selectOnly(s.lstEndorsement, {0});
    s.cmdRight->setEnabled(true);
    s.cmdRight->click();
    forms::Grid* g = s.grdSelEndorsement;
    ASSERT_EQ(g->Rows(), 1);
    // What a click on that row (which moves no cursor) and the double-click read.
    EXPECT_EQ(g->Row(), 0);
    EXPECT_EQ(cr::ItemCode(g->Text()), gridCodes().value(0));
}

TEST_F(StdEndorsementTest, SummaryViewSavesFirstAndInEnquiryOnlyShows) {
    forms::registerScreen(QStringLiteral("frmStdEndorsementView"), [] { return new frmStdEndorsementView; });
    for (const char* mode : {"NS", "QS"}) {
        SCOPED_TRACE(mode);
        gstrAppMode = QLatin1String(mode);
        frmStdEndorsement& s = open();
        selectOnly(s.lstEndorsement, {3});
        s.cmdRight->setEnabled(true);
        s.cmdRight->click();
        QStringList shown;
        forms::setModalHandler([&](QWidget* w) {
            shown << w->objectName();
            return 0;
        });
        s.cmdView->click();
        EXPECT_EQ(shown, QStringList{"frmStdEndorsementView"});
        EXPECT_TRUE(closed());
        EXPECT_EQ(stored(), gstrAppMode == u"NS" ? QStringList{"SP01/-"} : QStringList{});
        forms::setModalHandler({});
        QCoreApplication::processEvents();
        if (gstrAppMode == u"NS") server->sql(QStringLiteral("DELETE FROM tpolstenw WHERE wip_no = 'W900000025'"));
    }
}

TEST_F(StdEndorsementTest, TheLabelsAreTranslatedByName) {
    frmStdEndorsement& s = open();
    s.cmdView->setText(QString());
    s.setWindowTitle(QString());
    s.GetStdEndLabels();
    EXPECT_EQ(s.cmdView->text(), "View");
    EXPECT_EQ(s.windowTitle(), "Standard Endorsements");
}

TEST_F(StdEndorsementTest, OkKeepsTheClauseIdsTheStoredRowsHad) {
    store({"FR01", "SP01"});
    server->sql(QStringLiteral("UPDATE tpolstenw SET clause_txt_id = 9002 WHERE wip_no = 'W900000025' AND "
                               "stend_cd = 'FR01'"));
    frmStdEndorsement& s = open();
    EXPECT_EQ(s.grdSelEndorsement->TextMatrix(0, cr::kColClauseId), "9002");
    s.cmdOK->click();
    EXPECT_TRUE(closed());
    EXPECT_EQ(stored(), (QStringList{"FR01/9002", "SP01/-"}));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
