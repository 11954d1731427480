// Saving the client in work: insert and update with what hangs on the client, all or nothing,
// and the contact list.
#include "clients/client_save.h"

#include "clients/client_load.h"
#include "clients/contact_save.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/client_contacts.h"
#include "common/services/clienttaxid.h"
#include "common/text/dates.h"
#include "database/engine/engine.h"
#include "database/engine/procedure.h"
#include "platform/forms/runtime_error.h"
#include "tests/clients/clients_fixture.h"

#include <QDate>

#include <optional>

namespace koru::test {
namespace KORU_FILE_NS {

// The tests fill gClientRecord, the client in work, save it, and look at the tables, the message
// boxes and the record afterwards. What waits beside the record, the contact rows and the link
// parent, lives in globals too, so a test sets what it needs before it saves.
class ClientSaveTest : public ClientSession {
protected:
    void TearDown() override {
        // The saver is set globally, so a test that stops half-way must not leave its own for the
        // next one.
        setClientAddressListSaver({});
        ClientSession::TearDown();
    }
    // Rows as the main session sees them: what a save left uncommitted counts too.
    static int count(const QString& table) {
        QVector<QStringList> rows;
        // A failed read gives -1, which no expected count equals, so it can't pass for an empty
        // table.
        if (!ReadCommandRows("select count(*) from " + table, &rows) || rows.isEmpty()) return -1;
        return rows[0].value(0).trimmed().toInt();
    }
    static QString date(int y, int m, int d) { return DateToText(QDate(y, m, d)); }

    // What every client has, whatever its kind.
    static ClientRecord common(const QString& type) {
        // The type, "02" or "04", also goes into the last name, which gives "Chen's 02". The
        // apostrophe makes each save pass through the quoting of literals. The address lines of
        // the first address start with A and those of the second with B, so values sent to the
        // wrong address show up.
        ClientRecord r;
        r.InsuredTypeCd = type;
        r.LastName = "Chen's " + type;
        r.LocalLastName = "陈";
        r.FirstName = "Mei";
        r.MInitial = "K";
        r.RemarkId = 41;
        r.RUTNo = RightAlignRUT("12345-6");
        r.ClientExtraCd = "X1";
        // The three slots differ in each part: P1 with 10.2500, P2 with 11.2500 and P3 with
        // 12.2500. The middle one is an amount, "A", between two percentages, "P", so a kind sent
        // for the wrong slot is noticed.
        for (int i = 0; i < 3; ++i) {
            r.Producers[i].ProducerCd = QString("P%1").arg(i + 1);
            r.Producers[i].Commission = QString("%1.2500").arg(i + 10);
            r.Producers[i].CommissionKind = i == 1 ? "A" : "P";
        }
        r.HomeFax = "hfax";
        r.WorkFax = "wfax";
        r.HomePhone = "hphone";
        r.WorkPhone = "wphone";
        r.HomeBeeper = "hbeep";
        r.WorkBeeper = "wbeep";
        r.MobilePhone1 = "m1";
        r.MobilePhone2 = "m2";
        r.StreetNo = "88";
        r.AddressLine1 = "A1";
        r.AddressLine2 = "A2";
        r.AddressLine3 = "A3";
        r.City = "ACity";
        r.CityCd = "AC";
        r.District = "ADist";
        r.DistrictCd = "AD";
        r.Province = "AProv";
        r.ProvinceCd = "AP";
        r.PostalCode = "A-ZIP";
        r.CountryName = "China";
        r.Addr2StreetNo = "5";
        r.Addr2Line1 = "B1";
        r.Addr2Line2 = "B2";
        r.Addr2Line3 = "B3";
        r.Addr2City = "BCity";
        r.Addr2District = "BDist";
        r.Addr2DistrictCd = "BD";
        r.Addr2Province = "BProv";
        r.Addr2ProvinceCd = "BP";
        r.Addr2PostalCode = "B-ZIP";
        r.Addr2Country = "Hong Kong";
        // The regional layout's territories of the two addresses.
        r.RegionCd = "E";
        r.Addr2TerritoryCd = "W";
        r.TaxExemptFg = "Y";
        r.RegisteredFg = "Y";
        r.WorkEMail = "w@x";
        r.HomeEMail = "h@x";
        r.CustomerSinceDt = date(2015, 4, 1);
        r.PreferredLanguageCd = "2";
        r.CustomerLevel = "Gold";
        r.GPWActual = "1000.50";
        r.GPWBudget = "2000.00";
        r.SatisfactionScore = "sat";
        r.LoyaltyIndex = "loy";
        r.BehaviorMode = "beh";
        r.BankCode = "ICBC";
        // The trace test searches for this number, the card code, the social security number and
        // the national id by their exact text. Whoever changes one of them here must change it
        // there, or that check no longer looks for anything real.
        r.CreditCardNo = "4111222233334444";
        r.CreditCardExpDt = date(2027, 9, 30);
        r.CreditCardStatus = "OK";
        r.CreditCardCode = "CVC-4711";
        r.MethodOfPayment = "Cash";
        r.DontMailMktgLiterature = "1";
        r.CustomerSegment = "seg";
        r.RegistrationNo = "reg";
        r.BusinessScope = "scope";
        r.Website = "web";
        r.MajorShareholders = "share";
        r.PaidInCapital = "5000.00";
        r.HiredDt = date(2010, 8, 9);
        r.Occupation = "Engineer";
        r.SSNo = "SS-998877";
        return r;
    }
    // A client of type "02": the common fields plus those of a person. The national id set here is
    // one of the values the trace must hide.
    static ClientRecord individual() {
        ClientRecord r = common("02");
        r.Title = "Dr";
        // The parse result is dereferenced unchecked, so the literal has to be a valid amount.
        r.Salary = *Currency::parse("9000.00");
        r.BirthDt = date(1970, 6, 15);
        r.IndivText1 = "it1";
        r.Sex = "F";
        r.MaritalStatus = "Single";
        r.IndivText2 = "it2";
        r.RaceCd = "R1";
        r.NationalIdNo = "NID-310101";
        r.CompanyName = "Employer";
        return r;
    }
    // A client of type "04": the common fields plus those of a business, such as sales, wages and
    // industry codes.
    static ClientRecord organisation() {
        ClientRecord r = common("04");
        r.TotalSales = *Currency::parse("1234567.50");
        r.IndustryClassCd = "IND";
        r.SubSICCd = "SUB";
        r.SICCd = "SIC";
        r.InceptionDt = date(1998, 3, 1);
        r.EmployeeCount = "850";
        r.Wages = *Currency::parse("680000.00");
        r.DunsNo = "DUNS";
        r.LocationCd = "LC";
        r.MajorClientGroupCd = "MG";
        r.NatureOfBusinessCd = "NB";
        r.FormOfBusinessCd = "FB";
        r.BaseCountryCd = "CN";
        return r;
    }

    // The two records value by value, as the update would send them; the row version moves on
    // with every save and is not a field.
    static void expectSameClient(const ClientRecord& actual, ClientRecord expected) {
        // The expected record is passed by value, so it can take over the actual row version
        // without touching the caller's copy.
        expected.RowVersion = actual.RowVersion;
        // Both records are turned into the update command and cut at the commas, so a difference
        // is reported by its place among the values. The first piece still carries the start of
        // the command, which is the same on both sides.
        const QStringList a = ClientSaveCommand(actual, false).split(", "), e = ClientSaveCommand(expected, false).split(", ");
        // A fatal failure here returns from this helper alone; the test that called it goes on.
        ASSERT_EQ(a.size(), e.size());
        for (int i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].toStdString(), e[i].toStdString()) << "value " << i + 1;
        // The e-mails are saved by a procedure of their own, so they are compared directly as
        // well.
        EXPECT_EQ(actual.HomeEMail, expected.HomeEMail);
        EXPECT_EQ(actual.WorkEMail, expected.WorkEMail);
    }

    // Replaces a procedure while it lives, then puts the real one back.
    class FailingProcedure {
    public:
        // The name must already be in the catalogue, since the results of both lookups are
        // dereferenced. The real procedure and its signature are copied before add() puts the
        // failing one in their place. The open signature lets a call through with whatever
        // arguments it has, so the failure comes from the body and not from an argument check.
        explicit FailingProcedure(const QString& name) : name_(name) {
            original_ = *engine::catalogue().find(name);
            signature_ = *engine::catalogue().signature(name);
            engine::catalogue().add(name, [](engine::ProcContext& ctx) { ctx.error(20999 + 1, "refused for the test"); },
                                    engine::Signature::any());
        }
        // This runs on each way out of the scope, a failed assertion included, so later tests find
        // the real procedure again.
        ~FailingProcedure() { engine::catalogue().add(name_, original_, signature_); }

    private:
        QString name_;
        engine::ProcedureFn original_;
        engine::Signature signature_;
    };
};

TEST_F(ClientSaveTest, InsertThenLoadThenUpdateKeepEveryField) {
    // Both kinds go through the same database one after the other, which is why the counts at the
    // end cover two clients.
    for (const ClientRecord& start : {individual(), organisation()}) {
        SCOPED_TRACE(start.InsuredTypeCd.trimmed().toStdString());
        gClientRecord = start;
        ASSERT_TRUE(InsertClientRecord()) << boxes->texts().join(" | ").toStdString() << trace().right(3000).toStdString();
        // The expected record is what was typed plus what the insert itself assigns: the client
        // number and the two address ids. These are taken from gClientRecord, so the insert has to
        // write them back there.
        ClientRecord expected = start;
        expected.ClientId = gClientRecord.ClientId;
        expected.AddressId = gClientRecord.AddressId;
        expected.Address2Id = gClientRecord.Address2Id;
        // The insert carries no status and no date: the new client is active from today.
        expected.EffectiveDt = DateToText(QDate::currentDate());
        EXPECT_FALSE(expected.ClientId.trimmed().isEmpty());
        EXPECT_GT(expected.AddressId, 0);
        // The ids rise in the order the addresses are written, the first address before the
        // second.
        EXPECT_GT(expected.Address2Id, expected.AddressId);

        // LoadClientRecord takes the number of the client to load from this global, whatever its
        // name says. It stays set for the second load below.
        gstrSelProducerCd = expected.ClientId;
        ASSERT_TRUE(LoadClientRecord());
        expectSameClient(gClientRecord, expected);
        EXPECT_EQ(gClientRecord.ClientStatusFlag.trimmed(), "A");

        gClientRecord.LastName = "Renamed";
        // The changes touch the client row, the second address, the effective date and an identity
        // number. For the organisation the last one is set to an empty string.
        gClientRecord.Addr2Line1 = "New second line";
        gClientRecord.EffectiveDt = date(2024, 1, 2);
        gClientRecord.NationalIdNo = gClientRecord.InsuredTypeCd.trimmed() == "02" ? QString("NID-2") : QString();
        // The copy is taken before the update, so a value lost or altered by the save or by the
        // load after it shows up against what was typed.
        expected = gClientRecord;
        ASSERT_TRUE(UpdateClientRecord()) << boxes->texts().join(" | ").toStdString();
        ASSERT_TRUE(LoadClientRecord());
        expectSameClient(gClientRecord, expected);
        EXPECT_EQ(gClientRecord.EffectiveDt.trimmed(), date(2024, 1, 2));
    }
    EXPECT_EQ(count("tclient"), 2);
    // Two clients with two addresses each make 4 rows; updates that added new rows instead would
    // have made 8.
    EXPECT_EQ(count("taddrs"), 4);  // an update rewrites the address rows it has
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

// Checks single values of the command text without saving anything. Each case starts from a full
// individual, changes the record or a session global, and names the place and the exact literal
// expected there.
TEST_F(ClientSaveTest, ConditionalValuesOfTheCommand) {
    const struct {
        const char* what;
        // A change may replace the whole record with an empty one, to show what is sent when
        // nothing is filled in.
        std::function<void(ClientRecord&)> change;
        bool insert;
        // The places differ between the two commands: the language is value 57 of the insert but
        // value 60 of the update.
        int value;  // 1-based
        // The literal is compared with its quotes, so O'1 must appear as 'O''1', while the
        // language is a bare number.
        const char* literal;
    } cases[] = {
        {"second address set", [](ClientRecord&) {}, true, 70, "'PH'"},
        {"only the location code", [](ClientRecord& r) { r = ClientRecord{}; r.LocationCd = "LC"; }, true, 70, "'PH'"},
        {"no second address", [](ClientRecord& r) { r = ClientRecord{}; }, true, 70, "''"},
        {"always PH", [](ClientRecord& r) { r = ClientRecord{}; }, true, 69, "'PH'"},
        {"a country", [](ClientRecord&) {}, true, 91, "'1'"},
        {"no country", [](ClientRecord& r) { r.CountryName = ""; }, true, 91, "''"},
        {"language", [](ClientRecord&) { gstrLanguageID = "2"; }, true, 57, "2"},
        {"no language, insert", [](ClientRecord&) { gstrLanguageID = ""; }, true, 57, "1"},
        {"no language, update", [](ClientRecord&) { gstrLanguageID = " "; }, false, 60, "1"},
        {"blank client number", [](ClientRecord&) {}, true, 129, "' '"},
        {"apostrophe in the tax id", [](ClientRecord& r) { r.RUTNo = "O'1"; }, true, 9, "'O''1'"},
        {"group", [](ClientRecord&) { gstrRefGroupCd = "A'B"; }, true, 1, "'A''B'"},
        {"effective date", [](ClientRecord& r) { r.EffectiveDt = "not a date"; }, false, 92, "' '"},
        {"territory, insert", [](ClientRecord& r) { r.RegionCd = "E"; }, true, 88, "'E'"},
        {"second territory, insert", [](ClientRecord& r) { r.Addr2TerritoryCd = "W"; }, true, 155, "'W'"},
        {"second territory, update", [](ClientRecord& r) { r.Addr2TerritoryCd = "W"; }, false, 155, "'W'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Some cases change these two globals, so they are put back before each case; otherwise
        // the empty language of one would carry over into the next.
        gstrLanguageID = "1";
        gstrRefGroupCd = "CHN001";
        ClientRecord r = individual();
        c.change(r);
        // Noted after the change, since that is the state the command must not disturb.
        const QString language = gstrLanguageID;
        // Leaves out the first two words of the command and cuts the rest at the commas. This
        // works because no value in these records contains a comma followed by a space; one that
        // did would move all the places after it.
        const QStringList values = ClientSaveCommand(r, c.insert).section(' ', 2).split(", ");
        ASSERT_EQ(values.size(), c.insert ? 155 : 156);  // the update ends with the row version
        EXPECT_EQ(values[c.value - 1].toStdString(), c.literal);
        // For an empty or blank language the command sends 1, but that default must not be written
        // back to the global.
        EXPECT_EQ(gstrLanguageID, language);  // the session's language is left alone
    }
}

TEST_F(ClientSaveTest, TheTraceHidesCardNumberAndCodeSocialSecurityAndNationalIds) {
    gClientRecord = individual();
    ASSERT_TRUE(InsertClientRecord());
    ASSERT_TRUE(UpdateClientRecord());
    const QString t = trace();
    // The trace must first be shown to hold both commands; an empty trace would pass the checks
    // for hidden values without proving anything.
    EXPECT_TRUE(t.contains("CL_CHN_INSERT_CLIENT")) << t.toStdString();
    EXPECT_TRUE(t.contains("CL_CHN_UPDATE_CLIENT"));
    // These are the values that common() and individual() put into the record, so they did go
    // through both saves.
    for (const char* secret : {"4111222233334444", "CVC-4711", "SS-998877", "NID-310101"})
        EXPECT_FALSE(t.contains(secret)) << secret;
    EXPECT_TRUE(t.contains("'*****'"));
}

// The search finds a saved client under its names as they are now, whatever their case.
TEST_F(ClientSaveTest, TheSaveKeepsTheSearchNameKeys) {
    gClientRecord = individual();
    ASSERT_TRUE(InsertClientRecord()) << boxes->texts().join(" | ").toStdString();
    const QString clientNo = gClientRecord.ClientId.trimmed();
    // Runs the name search with a pattern and returns the client numbers it finds, read from the
    // second column. The pattern is placed inside a quoted literal, so an apostrophe in it must be
    // doubled by the caller.
    auto found = [](const char* pattern) {
        QVector<QStringList> rows;
        ReadCommandRows(QStringLiteral("exec CL_CHN_CLIENT_NAME_SEARCH '001', '%1', '%', ''").arg(pattern), &rows);
        QStringList numbers;
        for (const QStringList& r : rows) numbers << r.value(1).trimmed();
        return numbers;
    };
    // The name was saved as "Chen's 02", and the pattern is in small letters; further down
    // "Renamed" is found in capitals.
    EXPECT_EQ(found("chen''s%"), QStringList{clientNo});
    gClientRecord.LastName = "Renamed";
    ASSERT_TRUE(UpdateClientRecord()) << boxes->texts().join(" | ").toStdString();
    // The old key has to go when the name changes; adding the new one alone would leave the client
    // to be found under both names.
    EXPECT_TRUE(found("chen''s%").isEmpty());
    EXPECT_EQ(found("RENAMED%"), QStringList{clientNo});
    // Still two rows after the update: the rename replaced the key and did not add a third.
    EXPECT_EQ(count("tclntkey"), 2);  // the English and the local name
}

// Makes the insert fail at three different points and expects the same outcome each time: no new
// rows, and nothing the user entered or set waiting is lost, so the save can be tried again.
TEST_F(ClientSaveTest, ARefusedSaveWritesNothingAndKeepsTheRecord) {
    // This client has two uses: its number collides in the first case, and it is the parent for
    // the link in all three.
    server->sql("INSERT INTO tclient (ref_group_cd, client_no, last_name) VALUES ('CHN001', '77', 'Taken')");
    const struct {
        const char* what;
        std::function<void()> arrange;
    } cases[] = {
        {"the client row", [] { gClientRecord.ClientId = "77"; }},  // the number is taken
        {"the e-mails", [] {}},
        {"the other addresses", [] { setClientAddressListSaver([](const QString&) { return false; }); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The record, the contacts and the link parent are set anew for each case, before
        // arrange() adds what makes that case fail.
        gClientRecord = organisation();
        gClientContacts.setRows({{"Ann", "", "Lee", "Mrs", "", "Female", "", ""}});
        gstrLinkParentNo = "77";
        c.arrange();
        // Taken after arrange(), because the first case puts a client number into the record
        // itself.
        const ClientRecord before = gClientRecord;
        // The optional lets one case alone replace the e-mail procedure. It is destroyed at the
        // end of the pass, which puts the real procedure back.
        std::optional<FailingProcedure> failing;
        if (std::string(c.what) == "the e-mails") failing.emplace("lad_tphone_EMail_pru");
        boxes->clear();
        EXPECT_FALSE(InsertClientRecord());
        EXPECT_EQ(gClientRecord, before);
        EXPECT_EQ(gstrLinkParentNo, "77");
        // The contacts are dropped after a save that succeeds, not when the save starts.
        EXPECT_EQ(gClientContacts.rows().size(), 1);  // still waiting
        // The one row is the client inserted at the top of the test.
        EXPECT_EQ(count("tclient"), 1);
        EXPECT_EQ(count("taddrs"), 0);
        EXPECT_EQ(count("tcontact"), 0);
        EXPECT_EQ(count("tlink"), 0);
        EXPECT_EQ(count("tphone"), 0);
        setClientAddressListSaver({});
    }
}

// Another user saves the client while this screen has it open: this save is refused with who
// saved, writes nothing and keeps the edits; once the client is opened again the save goes on.
TEST_F(ClientSaveTest, ASaveOverAnotherUsersSaveSinceTheLoadIsRefusedAndKeepsTheEdits) {
    gClientRecord = organisation();
    ASSERT_TRUE(InsertClientRecord()) << boxes->texts().join(" | ").toStdString();
    // The load is needed before the edit: it puts the stored row version into the record, and the
    // save is judged by that version.
    gstrSelProducerCd = gClientRecord.ClientId;
    ASSERT_TRUE(LoadClientRecord());
    const QString clientNo = gClientRecord.ClientId.trimmed();
    // Plays the other user's save: the row version moves on by one and the row names alice, which
    // is where the refusal gets the name it reports.
    server->sql("UPDATE tclient SET row_version = row_version + 1, last_upd_user = 'alice', work_phone = 'alice''s' "
                "WHERE client_no = '" + clientNo + "'");
    gClientRecord.WorkPhone = "mine";
    const ClientRecord edited = gClientRecord;
    boxes->clear();
    EXPECT_FALSE(UpdateClientRecord());
    EXPECT_TRUE(boxes->texts().join(" | ").contains("Client " + clientNo + " was changed by alice"))
        << boxes->texts().join(" | ").toStdString();
    // The whole record is compared, so the refused save must not take over the newer row version
    // either; a second try would then overwrite alice's change.
    EXPECT_EQ(gClientRecord, edited);
    QVector<QStringList> rows;
    ASSERT_TRUE(ReadCommandRows("select work_phone from tclient where client_no = '" + clientNo + "'", &rows));
    EXPECT_EQ(rows.value(0).value(0).trimmed(), "alice's");

    // The new load brings the current row version but also alice's phone, so the edit has to be
    // made once more.
    ASSERT_TRUE(LoadClientRecord());
    gClientRecord.WorkPhone = "mine";
    boxes->clear();
    EXPECT_TRUE(UpdateClientRecord()) << boxes->texts().join(" | ").toStdString();
    // This passes because the first save leaves the new row version in the record; with the old
    // one the second save would be refused as a change by another user.
    EXPECT_TRUE(UpdateClientRecord()) << "a second save from the same screen";
}

// The server goes away between the load and the save: the save fails with one word about it and
// keeps the edits, the program goes on, and the same save works once the server answers again.
TEST_F(ClientSaveTest, ASaveAfterTheServerWentAwayFailsKeepsTheEditsAndWorksOnTheNextTry) {
    gClientRecord = organisation();
    ASSERT_TRUE(InsertClientRecord()) << boxes->texts().join(" | ").toStdString();
    gstrSelProducerCd = gClientRecord.ClientId;
    ASSERT_TRUE(LoadClientRecord());
    gClientRecord.WorkPhone = "after the restart";
    const ClientRecord edited = gClientRecord;
    // The fault is set after the load, so the save is the first to meet the lost connection.
    engine::injectFault(server->place(), engine::Fault::DropConnection);
    boxes->clear();
    EXPECT_FALSE(UpdateClientRecord());
    EXPECT_EQ(gClientRecord, edited);
    // One failure gives one box, however many steps of the save could not be carried out.
    EXPECT_EQ(boxes->boxes().size(), 1) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(programEnds, 0);

    boxes->clear();
    // The same record is saved again without a load or any reconnecting by the test, so the save
    // itself has to find its way back to the server.
    EXPECT_TRUE(UpdateClientRecord()) << boxes->texts().join(" | ").toStdString();
    QVector<QStringList> rows;
    ASSERT_TRUE(ReadCommandRows("select work_phone from tclient where client_no = '" + gClientRecord.ClientId.trimmed() +
                                    "'",
                                &rows));
    EXPECT_EQ(rows.value(0).value(0).trimmed(), "after the restart");
}

TEST_F(ClientSaveTest, ANumberFieldThatIsNoNumberStopsTheSaveBeforeAnythingStays) {
    gClientRecord = individual();
    // This field is sent as a number, so "zh" can't be turned into a value for the command.
    gClientRecord.PreferredLanguageCd = "zh";
    gClientContacts.setRows({{"Ann", "", "Lee", "Mrs", "", "Female", "", ""}});
    const ClientRecord before = gClientRecord;
    // Unlike a refusal by the server, which makes the insert return false, this comes out as an
    // exception. The record and the tables must be as untouched as after a refusal.
    EXPECT_THROW(InsertClientRecord(), RuntimeError);
    EXPECT_EQ(gClientRecord, before);
    EXPECT_EQ(count("tcontact"), 0);
    EXPECT_EQ(count("tclient"), 0);
}

TEST_F(ClientSaveTest, WaitingContactsAndTheLinkGoWithTheNewClient) {
    gClientRecord = individual();
    gClientContacts.setRows({{"Ann", "", "Lee", "Mrs", "", "Female", "", ""}, {"Bo", "", "Wu", "Doctor", "", "", "", ""}});
    gstrLinkParentNo = "G9";
    // The parent is a real client on the server, so the link joins two rows that exist.
    server->sql("INSERT INTO tclient (ref_group_cd, client_no, policy_iss_off_cd, last_name) "
                "VALUES ('CHN001', 'G9', '001', 'Parent Group')");
    ASSERT_TRUE(InsertClientRecord()) << boxes->texts().join(" | ").toStdString();
    const QString no = gClientRecord.ClientId.trimmed();
    // The contact list gets its key during the insert, and the record takes it over.
    EXPECT_GT(gClientRecord.ContactId, 0);
    // What was waiting is emptied once it is saved; otherwise the next new client would get the
    // same link and contacts.
    EXPECT_TRUE(gstrLinkParentNo.isEmpty());
    EXPECT_TRUE(gClientContacts.isEmpty());
    const auto link = server->sql("SELECT parent_client_no, client_no FROM tlink").rows;
    ASSERT_EQ(link.size(), 1);
    EXPECT_EQ(link[0][0].toString(), "G9");
    EXPECT_EQ(link[0][1].toString(), no);
    const auto stored = server->sql("SELECT contact_id FROM tclient WHERE client_no = ?", {no}).rows;
    // The key must be in the stored client row as well as in the record, or a later load would not
    // find the contacts.
    EXPECT_EQ(stored[0][0].toInt(), gClientRecord.ContactId);
    EXPECT_EQ(count("tcontact"), 2);
}

// These tests save contact lists on their own, without a client row: gClientRecord.ContactId alone
// says which list is meant. The class builds on ClientSaveTest for its row counts.
class ContactSaveTest : public ClientSaveTest {
protected:
    // The stored list as the main session sees it: row number (in FirstName), last name, title
    // code and gender (empty for none).
    static QVector<ContactRow> list() {
        QVector<QStringList> rows;
        ReadCommandRows("select row_no, last_name, title_cd, gender_cd from tcontact where contact_id = " +
                            QString::number(gClientRecord.ContactId) + " order by row_no",
                        &rows);
        QVector<ContactRow> out;
        for (const QStringList& r : rows) out.append({r[0].trimmed(), "", r[1].trimmed(), r[2].trimmed(), "", r[3].trimmed(), "", ""});
        return out;
    }
    // The defaults make an ordinary row, so a test spells out just the last name, title or gender
    // that matters to it.
    static ContactRow person(const QString& last, const QString& title = "Mr", const QString& gender = "Male") {
        return {"First", "M", last, title, "note", gender, "Sales", "Final"};
    }
};

TEST_F(ContactSaveTest, ANewListThenRewritesNumberedInOrder) {
    // The record has no list key yet, so this save creates the list and puts its key into the
    // record.
    ASSERT_TRUE(SaveClientContacts({person("Lee", "Mr")}, "C"));
    const qint32 key = gClientRecord.ContactId;
    EXPECT_GT(key, 0);
    ASSERT_EQ(list().size(), 1);
    // The title is stored as its code, "Mr" as "M" and further down "Doctor" as "D"; the gender
    // "Female" becomes "1".
    EXPECT_EQ(list()[0].Title, "M");

    // The list is rewritten under the key it has: three rows afterwards, not the old one plus
    // three.
    ASSERT_TRUE(SaveClientContacts({person("Lee"), person("Wu", "Doctor", "Female"), person("Ma", "No such title", "")}, "C"));
    EXPECT_EQ(gClientRecord.ContactId, key);
    auto rows = list();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[1].LastName, "Wu");
    EXPECT_EQ(rows[1].Title, "D");
    EXPECT_EQ(rows[1].Gender, "1");
    EXPECT_TRUE(rows[2].Title.isEmpty());  // a title the list does not have goes blank
    EXPECT_TRUE(rows[2].Gender.isEmpty());  // and the row survives without a gender (NULL)

    // Deleting the second of three: the third becomes number 2.
    ASSERT_TRUE(SaveClientContacts({person("Lee"), person("Ma")}, "C"));
    rows = list();
    ASSERT_EQ(rows.size(), 2);
    // list() puts the row number into FirstName, so this checks the numbering and not a name.
    EXPECT_EQ(rows[1].FirstName, "2");
    EXPECT_EQ(rows[1].LastName, "Ma");

    // A row the server refuses half-way keeps the old list.
    boxes->clear();
    // The second name has 46 characters, one more than fits. The first row is fine by itself, so a
    // save that kept the rows before the refusal would leave a list of one.
    EXPECT_FALSE(SaveClientContacts({person("Lee"), person(QString(46, u'x')), person("Zhou")}, "C"));
    EXPECT_EQ(gClientRecord.ContactId, key);
    rows = list();
    // Lee and Ma are still there from the save before, so the old rows were not lost to the failed
    // rewrite.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].LastName, "Ma");
    ASSERT_EQ(boxes->texts().size(), 1);
    EXPECT_TRUE(boxes->texts()[0].contains("longer than 45 characters")) << boxes->texts()[0].toStdString();
}

TEST_F(ContactSaveTest, AnUnknownListKeyIsRefused) {
    gClientRecord.ContactId = 999;
    // A key that is set must belong to a stored list. The save does not create a list under 999,
    // nor does it give the record a new key.
    EXPECT_FALSE(SaveClientContacts({person("Lee")}, "C"));
    EXPECT_EQ(gClientRecord.ContactId, 999);
    EXPECT_EQ(count("tcontact"), 0);
    // The assertion on the size guards the access to the first text on the next line.
    ASSERT_EQ(boxes->texts().size(), 1);
    EXPECT_TRUE(boxes->texts()[0].contains("There is no contact list 999")) << boxes->texts()[0].toStdString();
}

}  // namespace
}  // namespace koru::test
