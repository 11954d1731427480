// The letters' merge keys on a fixture worksheet against the real server: parties and references,
// the worksheet's amounts, the selected sections' schedule and policy form, the claims experience
// with its totals, the questions (offered again, cancelled) and failing reads.
#include "documents/merge_keys.h"

#include "common/dialogs/frmDocumentDialog.h"
#include "common/services/client_record.h"
#include "common/services/producer_record.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "platform/wordproc/document.h"
#include "platform/wordproc/show.h"
#include "tests/documents/letters_fixture.h"
#include "tests/worksheet/product_fixture.h"
#include "tests/worksheet/worksheet_server_fixture.h"
#include "worksheet/gridstore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QCoreApplication>

namespace koru::test {
namespace KORU_FILE_NS {

using State = MergeKeyValue::State;

// Fixture for reading single keys without building a letter. Two things hold the worksheet: the
// row store, filled by add and change, has the amounts, and the grid has the names and the active
// cell that selects sections. A test has to fill whichever of them its keys read, and some keys go
// to the server's tables instead.
class MergeKeysTest : public ProductSessionTest {
protected:
    void SetUp() override {
        ProductSessionTest::SetUp();
        if (HasFatalFailure()) return;
        // The exposure base question and its caption have numbers beyond the letters' range, so
        // they are passed in as extra rows.
        writeLetterMessages({{25800, "Please enter a value for the Exposure Base."}, {25801, "Exposure Base"}});
        // Answers kept for re-use do not belong to one LetterMergeKeys object, so a new object in
        // each test is not enough; they are reset here so that no test is offered another's
        // answer.
        ResetLetterMergeKeys();
        gstrAppMode = "NS";
        gstrRefGroupCd = "CHN001";
        gstrPolicyIssOffCd = "001";
        gstrRefNo = "W000000161";
        gstrWipIterNo = "1";
        gstrPolicyNo = QString(10, u' ');
        gstrRenewalCertNo = "000000";
        gstrMajorlineCd = "01";
        // Takes the reference and iteration set above, so it has to come after them.
        keepInWork(gstrRefNo, gstrWipIterNo);
        // The row store is shared by the whole program. It is emptied before and after each test
        // so that rows do not carry over.
        GridClear();
        grid = rating.sprRating();
        grid->setMaxRows(3);
        grid->setMaxCols(3);
    }
    void TearDown() override {
        forms::setModalHandler({});
        GridClear();
        ProductSessionTest::TearDown();
    }

    // A worksheet row under the parent with its name; its store index.
    static qint16 add(const char* level, qint16 parent, qint32 loc, qint32 sect, const QString& name = {},
                      qint32 risk = 0, qint32 cov = 0) {
        // The index returned is the parent for the rows below it, so a location has to be added
        // before its sections, and these before their risks and covers.
        return addRow(level, parent, loc, sect, risk, cov, [&](GridRow& row) { row.Name = name; });
    }
    // Reads a stored row, lets the caller edit the copy and writes it back. The read gets its own
    // variable, so the update goes to n whatever happens to that argument. Both calls answer 0 on
    // success.
    void change(qint16 n, const std::function<void(GridRow&)>& edit) {
        GridRow row;
        qint16 at = n;
        ASSERT_EQ(GridGetRow(at, row), 0);
        edit(row);
        ASSERT_EQ(GridUpdateRowClean(n, row), 0);
    }
    // Answers the document dialog with the given texts in turn ("" cancels), noting what it offered.
    void answerQuestions(QStringList answers) {
        // The handler keeps its own copy of the answers and takes one for each dialog. Once they
        // run out it gives an empty text, which counts as a cancel, so an unexpected extra
        // question stops the key.
        forms::setModalHandler([this, answers](QWidget* screen) mutable {
            auto* dialog = qobject_cast<frmDocumentDialog*>(screen);
            if (!dialog) return 0;
            // Noted before the answer is replaced, since the dialog brings the suggested text in
            // the same field.
            offered << dialog->m_strCaption + u'=' + dialog->m_vAnswer.toString();
            dialog->m_vAnswer = answers.isEmpty() ? QString() : answers.takeFirst();
            return 1;
        });
    }
    MergeKeyValue key(const char* k) { return keys.GetMergeKeyValue(QString::fromLatin1(k)); }
    // For keys that must be answered; another state is reported under the key's name and the test
    // goes on. Tests that expect a failure or a cancel use key instead.
    QString text(const char* k) {
        const MergeKeyValue v = key(k);
        EXPECT_EQ(v.state, State::Answered) << k;
        return v.text;
    }

    RatingScreenFixture rating;
    forms::Grid* grid = nullptr;
    LetterMergeKeys keys;
    QStringList offered;
};

TEST_F(MergeKeysTest, PartiesAndPolicyReferences) {
    gProducerMain.FirstName = "Anna";
    gProducerMain.LastName = "Li";
    gProducerMain.AddressLine1 = "Room 1201";
    gProducerMain.AddressLine2 = "";
    gProducerMain.AddressLine3 = "Golden Tower";
    gProducerMain.AddressLine5 = "SHANGHAI PUDONG";
    EXPECT_EQ(text("{BROKER}"), "Anna Li");
    // Empty address lines are left out rather than leaving a gap, and the fifth line is put into
    // proper case. The lines are joined by carriage returns, with none after the last.
    EXPECT_EQ(text("{BROKERADDRESS}"), "Room 1201\rGolden Tower\rShanghai Pudong");
    EXPECT_EQ(text("{RENEWALNO}"), "000000");
    // A zero is put before the number without padding it to a width: 0 gives "00" and 12 gives
    // "012".
    const struct {
        qint32 endorsement;
        const char* want;
    } endorsements[] = {{0, "00"}, {12, "012"}};
    for (const auto& c : endorsements) {
        glEndorNo = c.endorsement;
        EXPECT_EQ(text("{ENDORSEMENTNO}"), c.want);
    }
    // A blank policy number reads TBA. With a number, NS joins its letter directly to it while RS
    // keeps a blank between: "NP000000161" but "R P000000161".
    const struct {
        const char *mode, *policy, *want;
    } referrals[] = {{"NS", "          ", "N TBA"}, {"RS", "P000000161", "R P000000161"}, {"NS", "P000000161", "NP000000161"}};
    for (const auto& c : referrals) {
        gstrAppMode = c.mode;
        gstrPolicyNo = c.policy;
        EXPECT_EQ(text("{REFERRALTYPE}"), c.want) << c.mode << c.policy;
    }
    // An empty commission counts as 0, a leading blank is accepted, and the result has two
    // decimals and a percent sign.
    const struct {
        const char *commission, *want;
    } commissions[] = {{"", "0.00%"}, {"12.5", "12.50%"}, {"7", "7.00%"}, {" 7", "7.00%"}};
    for (const auto& c : commissions) {
        gClientRecord.Producers[0].Commission = c.commission;
        EXPECT_EQ(text("{BROKERCOMMISSION}"), c.want) << c.commission;
    }
    // A commission that is no number fails the key rather than reading 0.
    gClientRecord.Producers[0].Commission = "abc";
    EXPECT_EQ(key("{BROKERCOMMISSION}").state, State::Failed);
    // Unknown keys and known keys in another case answer "".
    for (const char* k : {"{NOSUCHKEY}", "{broker}", "{BROKER", " {BROKER}"}) {
        const MergeKeyValue v = key(k);
        // An unknown key is answered and has not failed, so it would not be named among the keys
        // that could not be filled. The match is exact: a missing brace or a leading blank is
        // enough to miss.
        EXPECT_EQ(v.state, State::Answered) << k;
        EXPECT_EQ(v.text, "") << k;
    }
}

TEST_F(MergeKeysTest, PolicyDatesAndTheSecondMajorLinesYearLater) {
    // The dates are read from the policy information screen, found by its name and those of its
    // fields. A plain widget with the same names, marked as loaded, is enough; it owns both line
    // edits, so they go with it at the end of the test.
    QWidget ginfo;
    ginfo.setObjectName("frmGInfoML");
    forms::markLoaded(&ginfo);
    auto* incept = new QLineEdit("2004-01-05", &ginfo);
    incept->setObjectName("txtInceptDt");
    auto* expiry = new QLineEdit("2004-12-31", &ginfo);
    expiry->setObjectName("txtExpDt");
    EXPECT_EQ(text("{EFFDATE}"), "January 05 2004");
    EXPECT_EQ(text("{INEFFDATE}"), "December 31 2004");
    gstrMajorlineCd = "02";
    EXPECT_EQ(text("{INEFFDATE}"), "December 30 2005");
}

TEST_F(MergeKeysTest, WorksheetAmountsAndTheNotInsuredRule) {
    EXPECT_EQ(text("{TOTALPREMIUM}"), "0.00") << "no location rows";
    // Two locations, of which only the second has a section, a risk and two covers. The different
    // figures show which row each key reads.
    const qint16 loc1 = add("L", 0, 1, 0), loc2 = add("L", 0, 2, 0);
    const qint16 sect = add("S", loc2, 2, 1, "Public liability");
    const qint16 risk = add("R", sect, 2, 1, "Premises", 1);
    const qint16 cov1 = add("C", risk, 2, 1, {}, 1, 1), cov2 = add("C", risk, 2, 1, {}, 1, 2);
    change(loc1, [](GridRow& r) { r.Premium = *Currency::parse("1234.56"); });
    change(loc2, [](GridRow& r) {
        r.Premium = *Currency::parse("1234567.89");
        r.EndorsePremium = *Currency::parse("-10.05");
    });
    // The first cover has an empty limit for each occurrence but a filled aggregate, so the two
    // keys must answer differently although they read the same row.
    change(cov1, [](GridRow& r) {
        r.PerOccLimit = Currency();
        r.AggLimit = Currency::fromWhole(2000000);
        // The amount is what stands between the colon and the slash: "D:5000/AGG" reads 5,000.00.
        r.Deductible = QStringLiteral("D:5000/AGG");
    });
    change(cov2, [](GridRow& r) { r.PerOccLimit = *Currency::parse("750000.5"); });
    // The locations are not added up: the first one's 1,234.56 is left out of the result.
    EXPECT_EQ(text("{TOTALPREMIUM}"), "1,234,567.89") << "the last location's";
    EXPECT_EQ(text("{PREMIUM}"), "1,234,567.89");
    gstrAppMode = "ES";
    // In this mode the key reads the location's endorsement premium, -10.05, and keeps its sign.
    EXPECT_EQ(text("{PREMIUMTAXAMOUNT}"), "-10.05");
    EXPECT_EQ(text("{OCCURANCELIMIT}"), "Not Insured");
    EXPECT_EQ(text("{AGGREGATELIMIT}"), "2,000,000.00");
    EXPECT_EQ(text("{DEDUCTIBLE}"), "5,000.00");
    // This key reads the second cover's limit, while {OCCURANCELIMIT} stays with the first and its
    // "Not Insured".
    EXPECT_EQ(text("{UW_OCCURANCELIMIT}"), "750,000.50");
    // Without a slash the text is not taken as a deductible, even though it is a plain number.
    // {RETENTION} reads the same field as {DEDUCTIBLE}.
    change(cov1, [](GridRow& r) { r.Deductible = QStringLiteral("5000"); });
    EXPECT_EQ(text("{RETENTION}"), "Not Insured") << "no \"/\"";
}

TEST_F(MergeKeysTest, CoverTypeReadsColumnThreeAndKeepsTheActiveCell) {
    // From column 2 the names in column 3 are counted: several give "Combined Liability", one
    // gives itself, none gives "Undefined". From column 3 the active cell's own name is the
    // answer, "Premises" in the last row, although "Products" stands above it.
    const struct {
        QStringList risks;
        int col, row;
        const char* want;
    } cases[] = {
        {{"Products", "", "Premises"}, 2, 1, "Combined Liability"},
        {{"", "Products", ""}, 2, 2, "Products"},
        {{"", "", ""}, 2, 1, "Undefined"},
        {{"Products", "Premises", ""}, 3, 2, "Premises"},
    };
    for (const auto& c : cases) {
        // Grid rows count from 1 and the list from 0, hence r - 1.
        for (int r = 1; r <= 3; ++r) grid->setTextMatrix(r, 3, c.risks[r - 1]);
        grid->SetActiveCell(c.col, c.row);
        EXPECT_EQ(text("{COVERTYPE}"), c.want);
        // The key has to look through column 3, but the user's active cell must be where it was
        // when it is done.
        EXPECT_EQ(grid->ActiveCol(), c.col);
        EXPECT_EQ(grid->ActiveRow(), c.row);
    }
}

TEST_F(MergeKeysTest, TheBusinessIsAskedWithThePreviousAnswerOrReadFromTheCasualtySection) {
    answerQuestions({"Shops\nand offices", "Warehouses"});
    // The line feed is dropped without a blank in its place, so "Shops" and "and" run together.
    EXPECT_EQ(text("{INSUREDBUSINESS}"), "Shopsand offices");
    EXPECT_EQ(text("{INSUREDBUSINESS}"), "Warehouses");
    // The second question offers the answer as it was typed, line feed included, and not the text
    // that went into the letter.
    EXPECT_EQ(offered, (QStringList{"Business Description=", "Business Description=Shops\nand offices"}));
    // With the re-use flag the answer stands.
    EXPECT_EQ(keys.GetMergeKeyValue("{INSUREDBUSINESS}", true).text, "Warehouses");
    // Still two questions, so the call with the flag opened no dialog.
    EXPECT_EQ(offered.size(), 2);
    // Cancelled, the key stops the letter.
    answerQuestions({""});
    EXPECT_EQ(key("{INSUREDBUSINESS}").state, State::Cancelled);

    // A casualty line reads the first section with a description and asks nothing.
    offered.clear();
    gstrMajorlineCd = "03";
    const qint16 loc = add("L", 0, 1, 0);
    add("S", loc, 1, 1, "Premises");
    add("S", loc, 1, 2, "Products");
    EXPECT_EQ(text("{INSUREDBUSINESS}"), "Undefined") << "no section has a row yet";
    // Only the second section gets a row, so the search has to go on past the first. The line feed
    // is dropped and the blank at the end trimmed, which leaves "Food processing".
    server->sql("INSERT INTO tpcasltyw (wip_no, wip_iter_no, loc_no, sect_cd, sect_no, risk_no, bus_desc) VALUES "
                "(?, '1', 1, 2, 2, 0, ?)",
                {gstrRefNo, QStringLiteral("Food\n processing ")});
    EXPECT_EQ(text("{INSUREDBUSINESS}"), "Food processing");
    EXPECT_TRUE(offered.isEmpty());
}

TEST_F(MergeKeysTest, ScheduleKeysOfTheSelectedSections) {
    const qint16 loc = add("L", 0, 1, 0);
    add("S", loc, 1, 1, "Premises");
    add("S", loc, 1, 2, "Products");
    // Section 1 has two lines and section 2 one, so keys with an entry for each line can be told
    // from keys with one for each section. The empty minimum premium goes in as NULL.
    const char* lines[][6] = {
        // section, line, description, exposure, rate, minimum premium
        {"1", "1", "Shops", "100000", "0.5", "200"},
        {"1", "2", "Offices", "50000", "1.25", ""},
        {"2", "1", "Food", "20000", "2", "300"},
    };
    for (const auto& l : lines)
        server->sql("INSERT INTO tliabdetw (wip_no, wip_iteration_no, loc_no, sect_cd, liab_det_no, risk_desc, "
                    "est_exposure_amt, rate_amt, min_premium_amt) VALUES (?, '1', 1, ?, ?, ?, ?, ?, ?)",
                    {gstrRefNo, QString(l[0]).toInt(), QString(l[1]).toInt(), l[2], l[3], l[4],
                     QString(l[5]).isEmpty() ? QVariant() : QVariant(l[5])});
    grid->setTextMatrix(1, 2, "Premises");
    grid->setTextMatrix(2, 2, "Products");
    // With column 2 active both sections are taken, not just the one under the cell.
    grid->SetActiveCell(2, 1);
    EXPECT_EQ(text("{RISKDESCRIPTION}"), "Shops\rOffices\rFood\r");
    EXPECT_EQ(text("{ESTIMATEDEXPOSURE}"), "100,000.00\r50,000.00\r20,000.00\r");
    EXPECT_EQ(text("{RATE}"), "0.5000\r1.2500\r2.0000\r");
    // Each line is exposure times rate over 100: 100,000 at 0.5 gives 500, 50,000 at 1.25 gives
    // 625 and 20,000 at 2 gives 400.
    EXPECT_EQ(text("{EXPOSURETOTAL}"), "500.00\r625.00\r400.00\r");
    // The sum of the three lines, 500 + 625 + 400. The minimum premiums do not enter into it.
    EXPECT_EQ(text("{PREMIUMTOTAL}"), "1,525.00");
    EXPECT_EQ(text("{PREMIUMMIN}"), "200.00\r300.00\r") << "one line a section";
    // Gives one mark for each schedule line, so it has as many lines as the description beside it.
    EXPECT_EQ(text("{@}"), "@\r@\r@\r");
    // Column 3 names one section.
    grid->SetActiveCell(3, 2);
    // Written in small letters on purpose: the name in the cell finds the section "Products"
    // whatever its case.
    grid->setTextMatrix(2, 3, "products");
    EXPECT_EQ(text("{RISKDESCRIPTION}"), "Food\r");
    EXPECT_EQ(text("{PREMIUMMIN}"), "300.00\r");
    // A name that fits no section is no failure: the total reads zero and the keys with one entry
    // a line are empty.
    grid->setTextMatrix(2, 3, "Nothing");
    EXPECT_EQ(text("{PREMIUMTOTAL}"), "0.00");
    EXPECT_EQ(text("{RISKDESCRIPTION}"), "");
}

TEST_F(MergeKeysTest, PolicyFormOfASectionsLimits) {
    const qint16 loc = add("L", 0, 1, 0);
    add("S", loc, 1, 1, "Premises");
    grid->setTextMatrix(1, 2, "Premises");
    grid->SetActiveCell(2, 1);
    // A section without limit rows counts as occurring. Only the basis M, added below, turns it
    // into claims made.
    EXPECT_EQ(text("{POLICYFORM}"), "Claims Occurring\r") << "no limit rows";
    server->sql("INSERT INTO tliablimitw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, limit_basis_cd) VALUES "
                "(?, '1', 1, 1, 0, 'M')",
                {gstrRefNo});
    EXPECT_EQ(text("{POLICYFORM}"), "Claims Made\r");
}

// The keys read from the server's client, producer text, first location and office charges.
TEST_F(MergeKeysTest, PartiesAndPlacesFromTheServer) {
    gClientRecord.ClientId = "C161";
    // The client number and the remark number 0 lead to no rows yet. A missing row gives a default
    // text and not a failed key, and the default differs: empty, "Undefined" or 0.00%.
    gProducerMain.RemarkId = 0;
    EXPECT_EQ(text("{INSUREDNAME}"), "") << "no such client";
    EXPECT_EQ(text("{BROKERCONTACT}"), "Undefined") << "the producer has no texts";
    EXPECT_EQ(text("{RISKADDRESS}"), "Undefined") << "no location";
    EXPECT_EQ(text("{GOVERNTAX}"), "0.00%") << "no location";
    server->sql("INSERT INTO tclient (ref_group_cd, client_no, last_name, first_name) VALUES ('CHN001', 'C161', "
                "'Wang ', 'Mei')");
    // The first name goes first, and the blank stored after the last name is trimmed.
    EXPECT_EQ(text("{INSUREDNAME}"), "Mei Wang");
    gProducerMain.RemarkId = 16;
    server->sql("INSERT INTO ttext (text_type_cd, policy_iss_off_cd, ref_group_cd, text_id, line_no, user_id, "
                "text_desc, comment_type_cd) VALUES ('P', '001', 'CHN001', 16, 1, 'u', 'Remark', '1'), "
                "('P', '001', 'CHN001', 16, 2, 'u', ' Ms Zhou, 021 5555 0101 ', '6')");
    // Two texts share the remark number. The one of comment type 6 is the contact, trimmed at both
    // ends; the remark of type 1 is passed over.
    EXPECT_EQ(text("{BROKERCONTACT}"), "Ms Zhou, 021 5555 0101");
    // The first location has an address but no country and the second has both, so the address key
    // and the tax key end up at different locations.
    server->sql("INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, addr_line_1, addr_line_2, addr_line_3, "
                "city_nm, country_cd) VALUES (?, '1', 1, 1, '88 Century Avenue  ', '', 'Pudong', 'SHANGHAI', ''), "
                "(?, '1', 2, 1, 'Dock 4', '', '', 'TIANJIN', 'CHN')",
                {gstrRefNo, gstrRefNo});
    // The first location's address, with the empty second line left out, trailing blanks trimmed
    // and the city put into proper case.
    EXPECT_EQ(text("{RISKADDRESS}"), "88 Century Avenue\rPudong\rShanghai");
    EXPECT_EQ(text("{GOVERNTAX}"), "0.00%") << "the office levies no government tax";
    server->sql("INSERT INTO tstdchg (ref_group_cd, policy_iss_off_cd, policy_iss_off_sub_cd, charge_type_cd, "
                "charge_desc, charge_pct) VALUES ('CHN001', '001', ' ', '20', 'Government Tax', 5.5)");
    // The tax is expected only once the charge row is there and the user belongs to the office
    // that levies it.
    server->sql("update tuserid set pol_iss_off_cd = '001'");
    EXPECT_EQ(text("{GOVERNTAX}"), "5.50%") << "the first location with a country";
}

// Thirty-two sections on the server's worksheet: the first and the last carry deductibles, and
// the last is read like the first.
TEST_F(MergeKeysTest, ExcessKeysOfEverySectionOrTheSelectedOne) {
    // These sections are on the server only and not in the local row store, so the excess keys
    // have to read the server's worksheet.
    for (int sect = 1; sect <= 32; ++sect)
        server->sql("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, level_cd, "
                    "row_nm) VALUES (?, '1', 1, ?, 0, 0, ?, 'S', ?)",
                    {gstrRefNo, sect, sect, QStringLiteral("Section %1").arg(sect)});
    // The first section has a deductible and a zero aggregate, the last has NULL and an aggregate.
    // Zero and NULL must read alike, as "None Applies".
    server->sql("INSERT INTO tdeductdetw (wip_no, wip_iter_no, loc_no, sect_cd, ded_amt, ded_agg_amt) VALUES "
                "(?, '1', 1, 1, 5000, 0), (?, '1', 1, 32, NULL, 20000.5)",
                {gstrRefNo, gstrRefNo});
    grid->setTextMatrix(1, 2, "Section 1");
    grid->SetActiveCell(2, 1);
    // The grid names only the first section, yet with column 2 active section 32 is read too. The
    // thirty sections without deductibles give no line at all.
    EXPECT_EQ(text("{EXCESSEE}"), "5,000.00\rNone Applies\r");
    EXPECT_EQ(text("{EXCESSAGGREGATE}"), "None Applies\r20,000.50\r");
    // With column 3 active the cell's name picks the one section, again whatever its case.
    grid->setTextMatrix(2, 3, "SECTION 32");
    grid->SetActiveCell(3, 2);
    EXPECT_EQ(text("{EXCESSAGGREGATE}"), "20,000.50\r");
    grid->setTextMatrix(2, 3, "Section 7");
    EXPECT_EQ(text("{EXCESSEE}"), "") << "a section without deductibles";
}

// Adds a policy with three yearly terms and their claims. The years are chosen to differ: 2024 has
// a single paid claim, 2025 has a recovery and an open claim, and 2026 has a claim but no premium
// to divide by.
class MergeKeysClaimsTest : public MergeKeysTest {
protected:
    void SetUp() override {
        MergeKeysTest::SetUp();
        if (HasFatalFailure()) return;
        // Padded to ten characters like the other policy numbers held in the session, while the
        // server's rows have the number without blanks.
        gstrPolicyNo = "PX161     ";
        glCertNo = 0;
        for (const char* sql : {
                 "insert into tpolicy (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, "
                 "ref_group_cd, product_cd, trans_type_cd, inception_dt) values "
                 "('001', 'PX161', 0, '000000', 0, 'CHN001', 'PRP01', 'NS', '2024-03-01T00:00:00.000'), "
                 "('001', 'PX161', 0, '000001', 0, 'CHN001', 'PRP01', 'RS', '2025-03-01T00:00:00.000'), "
                 "('001', 'PX161', 0, '000002', 0, 'CHN001', 'PRP01', 'RS', '2026-03-01T00:00:00.000')",
                 "insert into tpolprm (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, premium_amt, "
                 "policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no) values "
                 "('WX1', '1', 0, 0, 0, 0, 'P', 1000.00, '001', 'PX161', 0, '000000', 0), "
                 "('WX2', '1', 0, 0, 0, 0, 'P', 3000.00, '001', 'PX161', 0, '000001', 0)",
                 // 2024: 100 paid; 2025: 250 paid, a recovery of 50, 0 reserved + 100 open; 2026: no premium, 300 open.
                 "insert into tclaim (policy_iss_off_cd, policy_no, certificate_no, claim_year_no, claim_no, "
                 "feature_no, paid_amt, reserve_amt) values "
                 "('001', 'PX161', 0, 2024, 'K1', 1, 100.00, 0), "
                 "('001', 'PX161', 0, 2025, 'K2', 1, 250.00, 0), "
                 "('001', 'PX161', 0, 2025, 'K2', 2, -50.00, 0), "
                 "('001', 'PX161', 0, 2025, 'K3', 1, 0, 100.00), "
                 "('001', 'PX161', 0, 2026, 'K4', 1, 0, 300.00)"})
            server->sql(QString::fromLatin1(sql));
    }
};

TEST_F(MergeKeysClaimsTest, ThePolicyYearsFillTheClaimsExperienceAndItsTotals) {
    answerQuestions({"0"});
    // This key has to come first: it asks for the exposure base, reads the years from the server
    // and fills the figures that the keys below only hand out.
    EXPECT_EQ(text("{POLICYYEAR}"), "2024\r2025\r2026\r");
    EXPECT_EQ(offered, QStringList{"Exposure Base=1"});
    // For 2025, paid is 250 less the recovery of 50, or 200; with 100 open that makes 300
    // incurred, 10 percent of the 3,000 premium. K2's two features count as one paid claim, and
    // with K3 two are incurred. 2026 has no premium, so its ratio is 0.00 instead of a division by
    // zero.
    const struct {
        const char *key, *want;
    } cases[] = {
        {"{GPW}", "1,000.00\r3,000.00\r0.00\r"},
        {"{CLAIMSPAIDAMOUNT}", "100.00\r200.00\r0.00\r"},
        {"{CLAIMSOSAMOUNT}", "0.00\r100.00\r300.00\r"},
        {"{CLAIMSINCRDAMOUNT}", "100.00\r300.00\r300.00\r"},
        {"{ZUBLOSSRATIO}", "10.00\r10.00\r0.00\r"},
        {"{BURNINGCOST}", "100.00\r300.00\r300.00\r"},  // an exposure base of 0 is taken as 1
        {"{EXPOSUREBASE}", "1\r1\r1\r"},
        {"{EXPOSUREBASETOTAL}", "1"},
        {"{CLAIMSPAIDNO}", "(1)\r(1)\r(0)\r"},
        {"{CLAIMSOSNO}", "(0)\r(1)\r(1)\r"},
        {"{CLAIMSINCRDNO}", "(1)\r(2)\r(1)\r"},
        {"{GPWTOTAL}", "4,000.00"},
        {"{CLAIMSPAIDAMOUNTTOTAL}", "300.00"},
        {"{CLAIMSOSAMOUNTTOTAL}", "400.00"},
        {"{CLAIMSINCRDAMOUNTTOTAL}", "700.00"},
        {"{ZUBLOSSRATIOTOTAL}", "17.50"},  // 700 of 4,000, not the sum of the years' ratios
        {"{BURNINGCOSTTOTAL}", "700.00"},
        {"{CLAIMSPAIDNOTOTAL}", "2"},
        {"{CLAIMSOSNOTOTAL}", "2"},
        {"{CLAIMSINCRDNOTOTAL}", "4"},
    };
    for (const auto& c : cases) EXPECT_EQ(text(c.key), c.want) << c.key;

    // Without any premium the total ratio is 0; an exposure base of 2 halves the burning cost.
    server->sql("delete from tpolprm where policy_no = 'PX161'");
    answerQuestions({"2"});
    // Called for its effect alone: the figures stay as they were until the years are read again,
    // now without premiums and with the new exposure base.
    keys.GetMergeKeyValue("{POLICYYEAR}");
    EXPECT_EQ(text("{ZUBLOSSRATIOTOTAL}"), "0.00");
    // The incurred total of 700 over the exposure base of 2.
    EXPECT_EQ(text("{BURNINGCOSTTOTAL}"), "350.00");
    // The re-use flag keeps the exposure base answered.
    offered.clear();
    keys.GetMergeKeyValue("{POLICYYEAR}", true);
    // The handler's single answer has been used up, so a question here would have been noted and
    // then cancelled.
    EXPECT_TRUE(offered.isEmpty());
}

TEST_F(MergeKeysClaimsTest, ACancelledExposureBaseAndAFailingReadAnswerSo) {
    answerQuestions({""});
    EXPECT_EQ(key("{POLICYYEAR}").state, State::Cancelled);
    // Another office's policy is refused by the server: the key fails rather than reading 0.
    server->notAdministrator();
    // The user is tied to office 001 and the policy below is set to 002. The user must also not be
    // an administrator for the server to refuse the read.
    server->sql("update tuserid set pol_iss_off_cd = '001'");
    gstrPolicyIssOffCd = "002";
    // The question is answered this time, so the Failed state can only come from the read that
    // follows it.
    answerQuestions({"1"});
    EXPECT_EQ(key("{POLICYYEAR}").state, State::Failed);
}

// The letter flow names a failing key in its box, and a cancelled question builds nothing.
TEST_F(MergeKeysClaimsTest, TheLetterNamesAFailedKeyAndStopsOnACancelledOne) {
    QTemporaryDir dir;
    gstrLetterRootPath = dir.filePath("letters/");
    gstrLetterTemplatePath = dir.filePath("templates/");
    ASSERT_TRUE(QDir().mkpath(gstrLetterTemplatePath));
    // The year key comes before a total that depends on it, so the template also runs through the
    // keys that follow a failed read.
    ASSERT_TRUE(writeLetterTemplate(gstrLetterTemplatePath + "CA_Undranal.docx",
                                    {"Years {POLICYYEAR}", "Total {CLAIMSINCRDAMOUNTTOTAL}"}));
    wordproc::setShowDocumentSeam([](const QString&, bool) { return true; });
    gstrPolicyIssOffCd = "002";
    server->notAdministrator();
    server->sql("update tuserid set pol_iss_off_cd = '001'");
    answerQuestions({"1"});
    // A failed key does not stop the letter, but a cancelled one does, as the second build shows.
    EXPECT_EQ(BuildLetter(UnderwritingAnalysisLetter(), keys), LetterResult::Built);
    ASSERT_FALSE(boxes->boxes().isEmpty());
    EXPECT_TRUE(boxes->texts().join(u'|').contains("{POLICYYEAR}")) << boxes->texts().join(u'|').toStdString();
    answerQuestions({""});
    // Removed so that the second build is not halted by the recreate question and so that the last
    // check can tell that nothing was saved.
    QFile::remove(gstrLetterRootPath + "New Business/Underwriting/Policy/NBUW-W000000161.docx");
    EXPECT_EQ(BuildLetter(UnderwritingAnalysisLetter(), keys), LetterResult::Stopped);
    EXPECT_FALSE(QFileInfo::exists(gstrLetterRootPath + "New Business/Underwriting/Policy/NBUW-W000000161.docx"));
    // The fixture's TearDown empties only the modal handler, so this hook has to be taken out
    // here.
    wordproc::setShowDocumentSeam({});
}

// The demo office's underwriting-analysis letter of policy P000000005 (WIP W900000007), its claims
// over two years, built from the installed template: every key is filled, none fails.
class DemoLetterTest : public SessionTest {
protected:
    DemoLetterTest() : SessionTest(true) {}
    void TearDown() override {
        forms::setModalHandler({});
        wordproc::setShowDocumentSeam({});
        SessionTest::TearDown();
    }
};

TEST_F(DemoLetterTest, TheDemoUnderwritingAnalysisLetterHoldsEveryValue) {
    writeLetterMessages({{25800, "Please enter a value for the Exposure Base."}, {25801, "Exposure Base"}});
    ResetLetterMergeKeys();
    QTemporaryDir dir;
    gstrLetterRootPath = dir.filePath("letters/");
    gstrLetterTemplatePath = QCoreApplication::applicationDirPath() + "/letters/";
    // The session is set by hand to the demo policy. These keys have to match the demo rows on the
    // server, from which the insured, the dates and the claims figures are read.
    gstrAppMode = "NS";
    gstrRefGroupCd = "CHN001";
    gstrPolicyIssOffCd = "001";
    gstrRefNo = "W900000007";
    gstrWipIterNo = "1";
    gstrPolicyNo = "P000000005";
    gstrRenewalCertNo = "000000";
    gstrMajorlineCd = "01";
    gClientRecord.ClientId = "8000002";
    gClientRecord.Producers[0].Commission = "15";
    gProducerMain.FirstName = "Wei";
    gProducerMain.LastName = "Zhang";
    gProducerMain.AddressLine1 = "Room 1201";
    gProducerMain.AddressLine5 = "SHANGHAI";
    wordproc::setShowDocumentSeam([](const QString&, bool) { return true; });
    forms::setModalHandler([](QWidget* screen) {
        auto* dialog = qobject_cast<frmDocumentDialog*>(screen);
        if (!dialog) return 0;
        // The two questions are told apart by their caption: the exposure base gets a number, and
        // any other dialog gets the business.
        dialog->m_vAnswer = dialog->m_strCaption == u"Exposure Base" ? QStringLiteral("2") : QStringLiteral("Logistics");
        return 1;
    });
    LetterMergeKeys keys;
    ASSERT_EQ(BuildLetter(UnderwritingAnalysisLetter(), keys), LetterResult::Built);
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(u'|').toStdString();
    // The policy number is filled, so the letter goes into the Policy folder, but for NS its name
    // still carries the reference number.
    const QString letter = gstrLetterRootPath + "New Business/Underwriting/Policy/NBUW-W900000007.docx";
    auto doc = wordproc::Document::open(letter);
    ASSERT_TRUE(doc);
    QTextDocument shown;
    doc->renderTo(&shown);
    const QString text = shown.toPlainText();
    EXPECT_FALSE(text.contains(u'{')) << text.toStdString();
    // A sample from each source: names, city and commission from the fields set above, put
    // together or formatted by the keys, and the insured, years and amounts from the demo data. A
    // change to that data has to be followed here.
    for (const char* value : {"Wei Zhang", "Great Wall Logistics", "Logistics", "15.00%", "NP000000005", "2026", "2027",
                              "45,800.00", "18,000.00", "Shanghai"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(value))) << value << "\n" << text.toStdString();
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
