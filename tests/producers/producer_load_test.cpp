// Loading a producer into the copy of the mode: which row each mode keeps, the production
// source of a producer-change endorsement, and the number columns that may come back empty.
#include "producers/producer_load.h"

#include "common/services/clienttaxid.h"
#include "platform/forms/loaded.h"
#include "tests/producers/producers_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// Adds a way to empty what a load fills, so that a test can tell which of the three global copies
// was written. The tests pick a producer through gstrSelProducerCd and a mode through
// gstrProducerMode, call LoadProducerRecord, then look at the copies and at the globals it sets
// beside them.
class ProducerLoadTest : public ProducerSession {
protected:
    static void clearCopies() {
        // The copies and the two texts are globals: without this, what one mode loaded would still
        // be there when the next mode's case checks that the other copies are empty.
        for (ProducerRecord* copy : {&gProducerMain, &gProducerSub, &gProducerAddl}) *copy = ProducerRecord{};
        gstrCurrentRUTNo.clear();
        gstrProdCommTypeCd.clear();
    }
};

// 61 columns of a producer read: code, first name, last name in 1 to 3, the rest numbered.
QStringList readRow(const QString& code, const QString& last) {
    // Column c of the read stands at index c - 1. A column not replaced below keeps its numbered
    // text, so a value in the wrong field shows which column it came from: column 33 gives "v33".
    QStringList row;
    for (int c = 1; c <= 61; ++c) row << QStringLiteral("v%1").arg(c);
    row[0] = code;
    row[2] = last;
    for (int c : {4, 5, 42, 57}) row[c - 1] = QString();
    // These seven columns are loaded into numbers, so text such as "v11" will not do. Index 50
    // below becomes gstrProdCommTypeCd and index 60 the RUT.
    for (int c : {11, 12, 16, 17, 26, 36, 38}) row[c - 1] = QString::number(c);
    row[50] = "DM";
    row[60] = code + "-R";
    return row;
}

TEST_F(ProducerLoadTest, EachModeFillsItsCopyFromTheRowItKeeps) {
    const StandInProcedure read("cl_chn_select_producer", [](engine::ProcContext& ctx) {
        ctx.emitResult(textRows(61, {readRow("P1", "First"), readRow("P2", "Second")}));
    });
    storeProducer("P1", "First", "", "I", "01", 1);
    // The e-mails are not among the 61 columns; the load takes them from this row.
    ASSERT_TRUE(
        run("insert into tphonref (ref_group_cd, producer_cd, home_email, work_email) "
            "values ('CHN001', 'P1', 'home@p1', 'work@p1')"));
    const struct {
        const char* mode;
        ProducerRecord* copy;
        const char* code;
        const char* homeEMail;
    } cases[] = {
        {"M", &gProducerMain, "P1", "home@p1"},
        {"S", &gProducerSub, "P1", "home@p1"},
        {"A", &gProducerAddl, "P2", ""},  // the last row, and no e-mail read
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        clearCopies();
        gstrSelProducerCd = "P1";
        gstrProducerMode = c.mode;
        ASSERT_TRUE(LoadProducerRecord());
        EXPECT_EQ(c.copy->ProducerCd.trimmed(), c.code);
        EXPECT_EQ(c.copy->HomeEMail.trimmed(), c.homeEMail);
        EXPECT_EQ(c.copy->CategoryCd.trimmed(), "v3");  // two characters of "v33"
        // The RUT global follows the row kept, "P1-R" for M and S but "P2-R" for A, right-aligned
        // and then padded with blanks to 15 characters.
        EXPECT_EQ(gstrCurrentRUTNo, RightAlignRUT(QString(c.code) + "-R").leftJustified(15, u' '));
        EXPECT_EQ(gstrProdCommTypeCd, "DM");
        for (ProducerRecord* other : {&gProducerMain, &gProducerSub, &gProducerAddl}) {
            if (other != c.copy) {
                EXPECT_EQ(other->ProducerCd.trimmed(), "");
            }
        }
    }

    // Another mode fills nothing, yet a row was found.
    clearCopies();
    gstrSelProducerCd = "P1";
    gstrProducerMode = "X";
    EXPECT_TRUE(LoadProducerRecord());
    EXPECT_EQ(gProducerMain.ProducerCd.trimmed(), "");
    EXPECT_EQ(gstrCurrentRUTNo, "");
    EXPECT_EQ(gstrProdCommTypeCd, "");
}

TEST_F(ProducerLoadTest, EmptyNumberColumnsReadAsZero) {
    QStringList row = readRow("P1", "Empty");
    for (int c : {11, 12, 16, 17, 26, 36, 38}) row[c - 1] = QString();
    const StandInProcedure read("cl_chn_select_producer",
                                [row](engine::ProcContext& ctx) { ctx.emitResult(textRows(61, {row})); });
    for (const char* mode : {"M", "S", "A"}) {
        SCOPED_TRACE(mode);
        gstrSelProducerCd = "P1";
        gstrProducerMode = mode;
        ProducerRecord* copy = ProducerRecordOfMode(mode);
        // Starting two fields at 9 proves that an empty column is written as zero and not skipped,
        // which would leave the 9 in place.
        copy->CreditTerm = Currency::fromWhole(9);
        copy->ProducerNo = 9;
        ASSERT_TRUE(LoadProducerRecord());
        EXPECT_EQ(copy->OverdueDays, 0);
        EXPECT_EQ(copy->CreditTerm, Currency());
        EXPECT_EQ(copy->Col16Number, 0);
        EXPECT_EQ(copy->RemarkId, 0);
        EXPECT_EQ(copy->ProducerNo, 0);
        EXPECT_EQ(copy->CreditLimit, 0);
        EXPECT_EQ(copy->BondValidity, 0);
    }
}

TEST_F(ProducerLoadTest, UnknownCodeOrFailedReadKeepsTheCopy) {
    storeProducer("P1", "Kept", "", "I", "01", 1);
    ASSERT_TRUE(run("insert into tproducer (ref_group_cd, producer_cd, last_name, ind_org_ind, producer_no) "
                    "values ('CHN001', 'O''K', 'Quoted', 'O', 2)"));
    gstrProducerMode = "M";
    gstrSelProducerCd = " O'K ";  // one argument, apostrophe and all
    ASSERT_TRUE(LoadProducerRecord());
    EXPECT_EQ(gProducerMain.LastName.trimmed(), "Quoted");
    // Loads a known producer first, so that the copy holds "Kept" when the two failing reads
    // begin.
    gstrSelProducerCd = "P1";
    ASSERT_TRUE(LoadProducerRecord());
    // NOSUCH has no row; P1 has one, but the injected fault makes its statement fail. Both must
    // return false and leave the earlier name in the copy.
    for (const char* code : {"NOSUCH", "P1"}) {
        SCOPED_TRACE(code);
        gstrSelProducerCd = code;
        if (QString(code) == "P1") engine::injectFault(server->place(), engine::Fault::FailStatement);
        EXPECT_FALSE(LoadProducerRecord());
        EXPECT_EQ(gProducerMain.LastName.trimmed(), "Kept");
        boxes->clear();
    }
}

TEST_F(ProducerLoadTest, ProducerChangeEndorsementAddsTheProductionSource) {
    // The producer's type serves production source 01; the policy's is 02, so the read with the
    // source finds nothing.
    ASSERT_TRUE(
        run("insert into tprodsrc (producer_type_cd, prodn_src_cd, language_id, description, effective_dt) "
            "values ('01', '01', 1, 'Agency', '2000-01-01T00:00:00.000')"));
    ASSERT_TRUE(
        run("insert into tprodsrc (producer_type_cd, prodn_src_cd, language_id, description, effective_dt) "
            "values ('02', '02', 1, 'Broker', '2000-01-01T00:00:00.000')"));
    storeProducer("P1", "Agent", "", "I", "01", 1);
    gstrPolDetProdSourceCd = "02";
    // A plain widget serves as the general-information screen: the object name, the loaded mark
    // and the m_bMainProd property set in the loop are all it is given.
    auto ginfo = std::make_unique<QWidget>();
    ginfo->setObjectName("frmGInfoML");
    forms::markLoaded(ginfo.get());
    // The source is added only when the mode is exactly ES, the change flag is set and the main
    // producer is in hand. One case drops each condition in turn, and ESX shows that a mode merely
    // beginning with ES does not count.
    const struct {
        const char* appMode;
        bool changeEndt;
        bool mainProd;
        bool found;  // false: the source went with the read
    } cases[] = {
        {"ES", true, true, false}, {"ES", true, false, true}, {"ES", false, true, true},
        {"NS", true, true, true},  {"ESX", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.appMode) + (c.changeEndt ? " 33" : "") + (c.mainProd ? " main" : ""));
        gstrAppMode = c.appMode;
        gbProducerChangeEndt = c.changeEndt;
        ginfo->setProperty("m_bMainProd", c.mainProd);
        gstrProducerMode = "M";
        gstrSelProducerCd = "P1";
        // When the source 02 goes with the read, P1 is not found, because its type 01 serves only
        // source 01. In the other cases the same producer loads.
        EXPECT_EQ(LoadProducerRecord(), c.found);
    }
    // Without the general-information screen there is no main producer in hand.
    ginfo.reset();
    // The last case left the mode at ESX. Setting the other conditions again makes the missing
    // screen the one reason for the empty source.
    gstrAppMode = "ES";
    gbProducerChangeEndt = true;
    EXPECT_EQ(ProducerChangeSourceCd(), "");
}

}  // namespace
}  // namespace koru::test
