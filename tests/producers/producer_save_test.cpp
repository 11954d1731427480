// The producer detail screen's checks, and the insert and update that store a producer with its
// e-mails, remark, typed addresses and commission rates all together or not at all.
#include "producers/producer_detail.h"

#include "common/db/sqlcmd.h"
#include "common/services/clienttaxid.h"
#include "common/text/dates.h"
#include "common/ui/remarks.h"
#include "platform/winapi/profile.h"
#include "producers/producer_load.h"
#include "tests/producers/producers_fixture.h"
#include "tests/worksheet/money.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace koru::test {
namespace KORU_FILE_NS {

class ProducerSaveTest : public ProducerSession {
protected:
    void SetUp() override {
        ProducerSession::SetUp();
        // A new producer without an address fails the checks, so one address is the starting point
        // for every test here.
        addresses.count = 1;
        storeProducts();
    }
    // Fills the screen so that every check passes.
    void validScreen() {
        // Category 0 is chosen because category 1 also asks for a typed code.
        screen.plName.setText("Li");
        forms::setListIndex(&screen.category, 0);
        screen.optInd.setChecked(true);
    }
    // A producer with a distinct value in every field the writes carry.
    static ProducerRecord distinctProducer(const QString& salt) {
        // Text fields get base, salt and a running number: with salt "a" the last name is
        // "O'Lasta1" and the first name "First'a2". The numbers follow the order of the calls to
        // t, and TheWritesSendEveryValueInItsPlace spells them out, so a call added in the middle
        // shifts every later number it expects.
        ProducerRecord r;
        int n = 0;
        const auto t = [&](const char* base) {
            return QStringLiteral("%1%2%3").arg(QLatin1String(base), salt).arg(++n);
        };
        // The apostrophes in both names check the quoting: this one must go out as 'O''Lasta1'.
        r.LastName = t("O'Last");
        r.FirstName = t("First'");
        r.AltLastName = t("AltL");
        r.AltFirstName = t("AltF");
        r.Col50Text = salt + "5";
        r.Col56Text = t("c56");
        r.AddressLine1 = t("Line 1 ");
        r.AddressLine2 = t("Line 2 ");
        r.AddressLine3 = t("Line 3 ");
        r.AddressLine4 = t("Line 4 ");
        r.Col30Text = t("c30");
        r.Col53Text = t("c53");
        r.Col54Text = t("c54");
        r.Col55Text = t("c55");
        r.Col31Text = t("c31");
        r.AddressLine5 = t("City");
        r.WorkPhone = t("wp");
        r.WorkFax = t("wf");
        r.WorkBeeper = t("wb");
        r.HomePhone = t("hp");
        r.HomeFax = t("hf");
        r.HomeBeeper = t("hb");
        r.HomeMobile = t("hm");
        r.WorkMobile = t("wm");
        r.StatusCd = salt + "S";
        // Fields that are not free text have two fixed values, one for salt "a" and one for any
        // other salt, so that an update from "a" to "b" changes each of them.
        r.CreditTerm = Money(salt == "a" ? "45.5" : "60.25");
        r.OverdueDays = salt == "a" ? 17 : 23;
        r.Col9Text = t("c9");
        r.AgreementDate = shortDate(salt == "a" ? "Mar  1 2015 12:00:00:000AM" : "Nov 30 2016 12:00:00:000AM");
        r.BranchCd = salt + "B";
        r.BondAmount = salt == "a" ? "1234.50" : "99.00";
        r.RUTNo = salt == "a" ? "1234567" : "76543210-K";
        // Only salt "a" has a cancel date. Updating from "a" to "b" therefore also checks that a
        // stored date can be emptied.
        r.CancelDate = salt == "a" ? shortDate("Dec 31 2020 12:00:00:000AM") : QString();
        r.RemarkId = salt == "a" ? 77 : 78;
        r.ProducerTypeCd = salt + "T";
        r.CategoryCd = salt + "C";
        r.Col14Text = t("c14");
        r.NetGrossInd = salt == "a" ? "N" : "G";
        r.Col34Text = t("c34");
        r.CreditRejectReasonCd = salt + "R";
        r.CreditLimit = salt == "a" ? 250000 : 300000;
        r.BondTypeCd = salt + "Y";
        r.BondValidity = salt == "a" ? 12 : 24;
        r.TaxApplicable = salt == "a" ? "Y" : "N";
        r.RegisterDate = shortDate(salt == "a" ? "Feb 15 2015 12:00:00:000AM" : "Jan  2 2019 12:00:00:000AM");
        r.Col43Flag = salt == "a" ? "1" : "2";
        r.Col44Flag = salt == "a" ? "3" : "4";
        r.Col45Cd = salt + "45";
        r.AgrLicNo = t("AG");
        r.IssueCompanyCd = salt + "KC01";
        r.Col57Date = shortDate(salt == "a" ? "Jul  4 2018 12:00:00:000AM" : "Aug  9 2019 12:00:00:000AM");
        r.IndOrgInd = salt == "a" ? "I" : "O";
        r.CorpNominee = t("Nominee ");
        r.BusRegNo = t("REG");
        r.WorkEMail = t("work@");
        r.HomeEMail = t("home@");
        return r;
    }
    // Every field the writes carry, as text, for a field-by-field comparison.
    static QStringList carried(const ProducerRecord& r) {
        // Both sides of a comparison come from this function, so the order matters only for
        // reading a failure. A field missing here is not compared: the producer code and number
        // are checked apart, and Initial and Col16Number are covered by the test of the sent
        // places.
        return {r.LastName,
                r.FirstName,
                r.AltLastName,
                r.AltFirstName,
                r.Col50Text,
                r.Col56Text,
                r.AddressLine1,
                r.AddressLine2,
                r.AddressLine3,
                r.AddressLine4,
                r.Col30Text,
                r.Col53Text,
                r.Col54Text,
                r.Col55Text,
                r.Col31Text,
                r.AddressLine5,
                r.WorkPhone,
                r.WorkFax,
                r.WorkBeeper,
                r.HomePhone,
                r.HomeFax,
                r.HomeBeeper,
                r.HomeMobile,
                r.WorkMobile,
                r.StatusCd,
                r.CreditTerm.toShortText(),
                QString::number(r.OverdueDays),
                r.Col9Text,
                r.AgreementDate,
                r.BranchCd,
                r.BondAmount,
                RightAlignRUT(r.RUTNo),
                r.CancelDate,
                QString::number(r.RemarkId),
                r.ProducerTypeCd,
                r.CategoryCd,
                r.Col14Text,
                r.NetGrossInd,
                r.Col34Text,
                r.CreditRejectReasonCd,
                QString::number(r.CreditLimit),
                r.BondTypeCd,
                QString::number(r.BondValidity),
                r.TaxApplicable,
                r.RegisterDate,
                r.Col43Flag,
                r.Col44Flag,
                r.Col45Cd,
                r.AgrLicNo,
                r.IssueCompanyCd,
                r.Col57Date,
                r.IndOrgInd,
                r.CorpNominee,
                r.BusRegNo,
                r.WorkEMail,
                r.HomeEMail};
    }
    // Blanks at the ends are dropped, since record fields can come back padded to their width.
    // Joining everything into one string shows the whole record when a comparison fails.
    static std::string trimmedAll(QStringList l) {
        for (QString& s : l) s = s.trimmed();
        return l.join(" | ").toStdString();
    }
    // A date in the workstation's short form, as the load gives it back.
    static QString shortDate(const char* serverText) { return FormatServerDate(QString::fromLatin1(serverText)); }
    // The count comes back as text. Adding several of them joins the digits and does not sum them:
    // 3, 0, 1 and 2 give "3012".
    QString count(const char* table) { return value(QStringLiteral("select count(*) from %1").arg(table)); }
    // The remarks screen open on the editor with one remark added, not stored yet.
    void openRemarks(const QString& remark) {
        // Opens the editor with a blank owner and remark number 0, so there is nothing stored to
        // start from. The add button is used twice: the first click starts an entry, the second
        // takes the text and type set in between.
        screen.remarks = std::make_unique<forms::Grid>();
        RemarksOpen("          ", 0, "P", &remarksHost, screen.remarks.get(), &remarkText, &remarkTypes, &remarkAdd,
                    &remarkDelete);
        RemarkAddClick();
        remarkText.setText(remark);
        forms::setListIndex(&remarkTypes, 0);
        RemarkAddClick();
    }
    // The remarks code was handed pointers to widgets that are members here, so it is closed
    // before the base fixture is taken down and before those members are destroyed. This also runs
    // for tests that never opened it.
    void TearDown() override {
        RemarksClose();
        ProducerSession::TearDown();
    }

    DetailScreen screen;
    // Must stay declared before its child widgets. Members are destroyed in reverse order, so the
    // children go first and leave their parent; the other way round, the host would delete widgets
    // that are not on the heap.
    QWidget remarksHost;
    QLineEdit remarkText{&remarksHost};
    QComboBox remarkTypes{&remarksHost};
    QPushButton remarkAdd{&remarksHost}, remarkDelete{&remarksHost};
};

TEST_F(ProducerSaveTest, ChecksFailInOrderInOneBox) {
    // A producer number other than zero marks a record as already stored, and such a record passes
    // without an address. The unstored one has number 0 and needs one.
    ProducerRecord stored;
    stored.ProducerNo = 5;
    const ProducerRecord unstored;
    // Each case starts from a valid screen and spoils it in one way, except the last, which fails
    // two checks and expects both numbers in the same box, in the order of the checks. The case
    // without a kind first turns off auto-exclusion, because Qt does not let the checked button of
    // an exclusive group be unchecked.
    const struct {
        const char* name;
        std::function<void(DetailScreen&)> change;
        const ProducerRecord* edited;
        int addressCount;
        QString text;
    } cases[] = {
        {"valid", [](DetailScreen&) {}, &unstored, 1, ""},
        {"no last name", [](DetailScreen& s) { s.plName.clear(); }, &unstored, 1, "<6>\r\n"},
        {"no category", [](DetailScreen& s) { forms::setListIndex(&s.category, -1); }, &unstored, 1, "<1032>\r\n"},
        {"typed code missing", [](DetailScreen& s) { forms::setListIndex(&s.category, 1); }, &unstored, 1,
         "<1033>\r\n"},
        {"typed code given", [](DetailScreen& s) { forms::setListIndex(&s.category, 1), s.pCode.setText(" X1 "); },
         &unstored, 1, ""},
        {"no kind", [](DetailScreen& s) { s.optInd.setAutoExclusive(false), s.optInd.setChecked(false); }, &unstored, 1,
         "<1467>\r\n"},
        {"new without address", [](DetailScreen&) {}, &unstored, 0, "<1666>\r\n"},
        {"stored without address", [](DetailScreen&) {}, &stored, 0, ""},
        {"two failures", [](DetailScreen& s) { s.plName.clear(); }, &unstored, 0, "<6>\r\n<1666>\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new screen for each case keeps one case's change out of the next.
        DetailScreen s;
        s.plName.setText("Li");
        forms::setListIndex(&s.category, 0);
        s.optInd.setChecked(true);
        c.change(s);
        addresses.count = c.addressCount;
        boxes->clear();
        // The check returns 1 when the screen passes and 0 when it does not; a passing screen
        // shows no box at all.
        EXPECT_EQ(ValidateProducerDetail(s, *c.edited), c.text.isEmpty() ? 1 : 0);
        EXPECT_EQ(boxes->texts(), c.text.isEmpty() ? QStringList{} : QStringList{c.text});
    }
}

TEST_F(ProducerSaveTest, AlternateLastNameIsRequiredOnlyByAnUpperCaseY) {
    validScreen();
    // "Yes" counts as well as "Y", so the setting need not be that one letter, but a lower-case
    // "y" does not count. A missing key means not required.
    const struct {
        const char* setting;  // nullptr: no wuq.ini key
        bool required;
    } cases[] = {{"Y", true}, {"Yes", true}, {"y", false}, {"N", false}, {nullptr, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : "absent");
        // The file is deleted before each case; otherwise the last case, which writes no key,
        // would still read the "N" of the one before.
        QFile::remove(windir->file("wuq.ini"));
        if (c.setting) winapi::WritePrivateProfileString("KORU", "AltLName", c.setting, windir->file("wuq.ini"));
        boxes->clear();
        EXPECT_EQ(ValidateProducerDetail(screen, ProducerRecord{}), c.required ? 0 : 1);
        EXPECT_EQ(boxes->texts(), c.required ? QStringList{"<770>\r\n"} : QStringList{});
    }
}

TEST_F(ProducerSaveTest, EveryFieldSurvivesInsertLoadUpdateAndLoad) {
    // The route is insert, load in each mode, update with other values, and load again. A field
    // that is dropped or swapped on the way shows up, because nearly every value differs from its
    // neighbours.
    ProducerRecord inserted = distinctProducer("a");
    ASSERT_TRUE(InsertProducer(screen, inserted)) << boxes->texts().join(" | ").toStdString();
    ASSERT_FALSE(inserted.ProducerCd.trimmed().isEmpty());
    ASSERT_GT(inserted.ProducerNo, 0);
    // The server chooses the code here, and the insert puts it into both the record and the
    // screen.
    EXPECT_EQ(screen.pCode.text(), inserted.ProducerCd.str());

    for (const char* mode : {"M", "S", "A"}) {
        SCOPED_TRACE(mode);
        gstrProducerMode = mode;
        gstrSelProducerCd = inserted.ProducerCd;
        ProducerRecord* copy = ProducerRecordOfMode(mode);
        ASSERT_TRUE(LoadProducerRecord());
        // The expected record is a fresh copy for each mode, so that emptying the e-mails for "A"
        // does not touch the inserted one.
        ProducerRecord expected = inserted;
        if (QString(mode) == "A")
            expected.WorkEMail = expected.HomeEMail = QString();  // the read of "A" has no e-mails
        EXPECT_EQ(trimmedAll(carried(*copy)), trimmedAll(carried(expected)));
        EXPECT_EQ(copy->ProducerCd, inserted.ProducerCd);
        EXPECT_EQ(copy->ProducerNo, inserted.ProducerNo);
        // The RUT was given as plain "1234567" and comes back right-aligned and padded to 15
        // characters, in the copy and in the global alike.
        EXPECT_EQ(copy->RUTNo.str(), RightAlignRUT("1234567").leftJustified(15, u' '));
        EXPECT_EQ(gstrCurrentRUTNo, copy->RUTNo.str());
    }

    ProducerRecord updated = distinctProducer("b");
    // distinctProducer sets neither code nor number. Both are carried over so that the update
    // reaches the row just inserted.
    updated.ProducerCd = inserted.ProducerCd;
    updated.ProducerNo = inserted.ProducerNo;
    ASSERT_TRUE(UpdateProducer(screen, updated)) << boxes->texts().join(" | ").toStdString();
    gstrProducerMode = "M";
    gstrSelProducerCd = inserted.ProducerCd;
    ASSERT_TRUE(LoadProducerRecord());
    // The stored values of "a" must all have given way to those of "b", including the cancel date,
    // which is now empty.
    EXPECT_EQ(trimmedAll(carried(gProducerMain)), trimmedAll(carried(updated)));
    EXPECT_EQ(gProducerMain.ProducerNo, inserted.ProducerNo);
    EXPECT_TRUE(boxes->texts().isEmpty());
}

TEST_F(ProducerSaveTest, InsertTakesCodeAndNumberFromTheTwoColumnRowOnly) {
    ProducerRecord r = distinctProducer("a");
    // With category S the code is the one typed on the screen. " AGT7 " loses its outer blanks and
    // is then padded to ten characters, in the record and on the screen.
    r.CategoryCd = "S";
    screen.pCode.setText(" AGT7 ");
    ASSERT_TRUE(InsertProducer(screen, r));
    EXPECT_EQ(r.ProducerCd.str(), "AGT7      ");
    EXPECT_EQ(screen.pCode.text(), "AGT7      ");
    // The addresses are saved under the new producer number, so the insert has to know it before
    // it saves them. One successful insert saves them once and resets the list once.
    EXPECT_EQ(addresses.owner, r.ProducerNo);
    EXPECT_EQ(addresses.savedCalls, 1);
    EXPECT_EQ(addresses.resets, 1);
    EXPECT_EQ(value("select work_email from tphonref where producer_cd = 'AGT7'"), r.WorkEMail.trimmed());

    // A server that answers without the row: nothing is stored and the record keeps its values.
    const StandInProcedure insert("cl_cra_insert_producer",
                                  [](engine::ProcContext& ctx) { ctx.emitResult(textRows(1, {{"1"}})); });
    ProducerRecord other = distinctProducer("b");
    const QString producers = count("tproducer"), emails = count("tphonref");
    EXPECT_FALSE(InsertProducer(screen, other));
    EXPECT_EQ(other.ProducerCd.trimmed(), "");
    EXPECT_EQ(other.ProducerNo, 0);
    // Still the one save of the first insert: the second stopped before the addresses.
    EXPECT_EQ(addresses.savedCalls, 1);
    EXPECT_EQ(count("tproducer"), producers);
    EXPECT_EQ(count("tphonref"), emails);
}

// The servers read both calls by place and the update's amounts with their decimals: every value
// of a producer with distinct fields stands in its place, in its form, in either call.
TEST_F(ProducerSaveTest, TheWritesSendEveryValueInItsPlace) {
    // Naming a trace file makes the calls readable as text, which is how the test sees what was
    // sent.
    gstrSqlTraceFile = "TRACE.DAT";
    // Takes the last traced call of a procedure, cuts off "Execute" and the name, and splits the
    // rest at comma and blank. This works only while no value contains a comma followed by a
    // blank, so keep such text out of distinctProducer.
    const auto sent = [&](const char* procedure) {
        const QString call = LastTracedCall(windir->file("TRACE.DAT"), procedure);
        const QString prefix = QStringLiteral("Execute %1 ").arg(QLatin1String(procedure));
        EXPECT_TRUE(call.startsWith(prefix)) << call.toStdString();
        return call.mid(prefix.size()).split(QStringLiteral(", "));
    };
    ProducerRecord r = distinctProducer("a");
    r.Initial = "Q";
    r.BondAmount = "5000";  // whole amounts: the update alone adds the decimals
    r.CreditTerm = Money("45");
    // Category S again, so that the code is the known AGT7 and can be written into the expected
    // lists.
    r.CategoryCd = "S";
    screen.pCode.setText(" AGT7 ");
    ASSERT_TRUE(InsertProducer(screen, r)) << boxes->texts().join(" | ").toStdString();
    const QStringList inserted = sent("cl_cra_insert_producer");
    // Only the update sends this value, as its third place, so it is set after the insert.
    r.Col16Number = 6;
    ASSERT_TRUE(UpdateProducer(screen, r)) << boxes->texts().join(" | ").toStdString();
    const QStringList updated = sent("cl_cr_update_producer");
    // The user and the producer number are not known in advance, so they are put into the expected
    // lists from the session and from the record.
    const QString user = "'" + gstrEnsureUserID + "'", number = QString::number(r.ProducerNo);
    const QStringList insertWanted{
        "'CHN001'", "'001'", "'O''Lasta1'", "'First''a2'", "'Q'", "'03/01/2015'", "'12/31/2020'", "'aS'", "'aT'",
        "'aB'", "'c9a24'", "5000", "17", "77", "45", "' '", "'c14a25'", "'N'", "'Line 1 a6'", "'Line 2 a7'",
        "'Line 3 a8'", "'Line 4 a9'", "'c30a10'", "'c53a11'", "'hfa20'", "'wfa17'", "'hpa19'", "'wpa16'", "'hba21'",
        "'wba18'", "'hma22'", "'wma23'", "'S'", "'c34a26'", "'aR'", "250000", "'aY'", "12", "'Y'", "'02/15/2015'",
        "'1'", "'3'", "'a45'", "'AGa27'", "'aKC01'", "'AltLa3'", "'AltFa4'", "'a5'", user, "1", "'CL'", "'c56a5'",
        "'c54a12'", "'c55a13'", "'Citya15'", "'c31a14'", "'AGT7'", "'07/04/2018'", "'I'", "'Nominee a28'", "'REGa29'",
        "'1234567'"};
    // The update: the code first, its amounts with decimals, the producer number, and placeholders.
    QStringList updateWanted{
        "'AGT7'", "'CHN001'", "6", "'O''Lasta1'", "'First''a2'", "'Q'", "'03/01/2015'", "'12/31/2020'", "'aS'",
        "'aT'", "'aB'", "'c9a24'", "5000.00", "17.00", "77", "45.00", "' '", "'c14a25'", "'N'", "'Line 1 a6'",
        "'Line 2 a7'", "'Line 3 a8'", "'Line 4 a9'", "'c30a10'", "'c53a11'", "'hfa20'", "'wfa17'", "'hpa19'",
        "'wpa16'", "'hba21'", "'wba18'", "'hma22'", "'wma23'", "'c34a26'", number, "'S'", "'aR'", "250000", "'aY'",
        "12", "'Y'", "'02/15/2015'", "'1'", "'3'", "'a45'", "'AGa27'", "'aKC01'", "'AltLa3'", "'AltFa4'", "'a5'",
        user, "'CL'", "'I'", "'07/04/2018'", "'c56a5'", "'c54a12'", "'c55a13'", "'Citya15'", "'c31a14'"};
    for (int place = 60; place <= 86; ++place)
        updateWanted << (place == 70 ? "0" : place == 76 ? "'1234567'" : "''");
    // The list above has 59 places and the loop fills 60 to 86: zero at 70, the RUT at 76, empty
    // text elsewhere. These two values are places 87 and 88, the last of the call.
    updateWanted << "'Nominee a28'" << "'REGa29'";
    for (const auto& [sentList, wanted] : {std::pair{inserted, insertWanted}, std::pair{updated, updateWanted}}) {
        // The sizes must agree before the places are compared, or a shorter call would be read
        // past its end.
        ASSERT_EQ(sentList.size(), wanted.size());
        for (qsizetype i = 0; i < wanted.size(); ++i) EXPECT_EQ(sentList[i], wanted[i]) << "place " << i + 1;
    }
}

TEST_F(ProducerSaveTest, InsertStoresRemarkAndRatesWithTheProducerOrNothing) {
    openRemarks("Met at the branch");
    screen.rates = std::make_unique<ProducerCommissionRates>();
    // One new rate. The changed mark is what tells a save that a row has to be written.
    ProducerCommissionRow row;
    row.productCd = "PRP01";
    row.productText = "Property All Risks";
    row.workingAs = "M";
    row.commType = "P";
    row.commission = "15";
    row.authLimit = "1234567.00";
    row.changed = true;
    screen.rates->rows = {row};

    // The address save fails last: the remark, the producer and its rates are all undone.
    addresses.saves = false;
    // The counts are joined as text, not summed, which is enough here because they are only
    // compared with the same expression after the failure.
    const QString before = count("tproducer") + count("ttext") + count("tprodcom") + count("tphonref");
    ProducerRecord failing = distinctProducer("a");
    // distinctProducer gives a remark number; zero makes the producer one without a remark, so
    // that the insert has to obtain a number for the list in hand.
    failing.RemarkId = 0;
    EXPECT_FALSE(InsertProducer(screen, failing));
    EXPECT_EQ(count("tproducer") + count("ttext") + count("tprodcom") + count("tphonref"), before);
    // The record must be as it was too. A remark number or code kept from an undone insert would
    // point to rows that do not exist.
    EXPECT_EQ(failing.RemarkId, 0);
    EXPECT_EQ(failing.ProducerCd.trimmed(), "");

    // The same screen is used again, so this also shows that the failed try lost neither the
    // remark nor the rate.
    addresses.saves = true;
    ProducerRecord r = distinctProducer("a");
    r.RemarkId = 0;
    ASSERT_TRUE(InsertProducer(screen, r)) << boxes->texts().join(" | ").toStdString();
    // The new remark number has to reach three places: the record, the text row and the producer
    // row.
    EXPECT_GT(r.RemarkId, 0);
    EXPECT_EQ(
        value(QStringLiteral("select text_desc from ttext where text_type_cd = 'P' and text_id = %1").arg(r.RemarkId)),
        "Met at the branch");
    EXPECT_EQ(value("select remark_id from tproducer where producer_cd = '" + r.ProducerCd.trimmed() + "'"),
              QString::number(r.RemarkId));
    EXPECT_EQ(value("select auth_limit from tprodcom where producer_cd = '" + r.ProducerCd.trimmed() + "'").toDouble(),
              1234567.0);
    // After the save the row counts as stored and unchanged, so a later update has no reason to
    // write it again.
    EXPECT_TRUE(screen.rates->rows[0].stored);
    EXPECT_FALSE(screen.rates->rows[0].changed);
}

TEST_F(ProducerSaveTest, ARemarkTheServerRefusesStopsTheInsert) {
    openRemarks("Met at the branch");
    const QString before = count("tproducer") + count("ttext") + count("tphonref");
    ProducerRecord r = distinctProducer("a");
    r.RemarkId = 0;
    {
        const StandInProcedure refuse("cl_cr_save_remark",
                                      [](engine::ProcContext& ctx) { ctx.error(50000, "the remark was refused"); });
        EXPECT_FALSE(InsertProducer(screen, r));
    }
    EXPECT_EQ(count("tproducer") + count("ttext") + count("tphonref"), before);
    EXPECT_EQ(r.ProducerCd.trimmed(), "");
    EXPECT_EQ(r.RemarkId, 0);
    // The remark is stored before the addresses, so its refusal means they are never reached.
    EXPECT_EQ(addresses.savedCalls, 0);
    EXPECT_EQ(ExecuteSQLCommand("rollback transaction"), 0);  // none left open

    // The list is still in hand: the next try stores it with the producer.
    boxes->clear();
    ASSERT_TRUE(InsertProducer(screen, r)) << boxes->texts().join(" | ").toStdString();
    EXPECT_GT(r.RemarkId, 0);
    EXPECT_EQ(value(QStringLiteral("select count(*) from ttext where text_type_cd = 'P' and text_id = %1").arg(r.RemarkId)),
              "1");
}

TEST_F(ProducerSaveTest, UpdateStoresTheRemarkListInItsTransaction) {
    ProducerRecord r = distinctProducer("a");
    // The insert runs without a remarks screen and with number 0, so the producer is stored
    // without a remark and the update below has to create the first one.
    r.RemarkId = 0;
    ASSERT_TRUE(InsertProducer(screen, r));
    openRemarks("Renewed the agency");
    ASSERT_TRUE(UpdateProducer(screen, r)) << boxes->texts().join(" | ").toStdString();
    // The update sets the number in the record as well as in the producer row, so the caller can
    // go on with the same record.
    ASSERT_GT(r.RemarkId, 0);
    EXPECT_EQ(value("select remark_id from tproducer where producer_cd = '" + r.ProducerCd.trimmed() + "'"),
              QString::number(r.RemarkId));
    EXPECT_EQ(
        value(QStringLiteral("select text_desc from ttext where text_type_cd = 'P' and text_id = %1").arg(r.RemarkId)),
        "Renewed the agency");
}

TEST_F(ProducerSaveTest, UpdateFailingHalfWayStoresNothing) {
    ProducerRecord r = distinctProducer("a");
    ASSERT_TRUE(InsertProducer(screen, r));
    const QString code = r.ProducerCd.trimmed();
    // Different values under the same code and number: if the update were only partly undone, the
    // stored name or e-mail would be the "b" one.
    ProducerRecord changed = distinctProducer("b");
    changed.ProducerCd = r.ProducerCd;
    changed.ProducerNo = r.ProducerNo;

    // The rates go last; one the server refuses undoes the producer and its e-mails.
    screen.rates = std::make_unique<ProducerCommissionRates>();
    ProducerCommissionRow bad;
    bad.productCd = "PRP01";
    bad.productText = "Property All Risks";
    bad.commType = "X";
    bad.changed = true;
    screen.rates->rows = {bad};
    EXPECT_FALSE(UpdateProducer(screen, changed));
    // The producer and e-mail writes come before the rates, so the old values prove that they were
    // rolled back, not that they never ran.
    EXPECT_EQ(value("select last_name from tproducer where producer_cd = '" + code + "'"), r.LastName.trimmed());
    EXPECT_EQ(value("select work_email from tphonref where producer_cd = '" + code + "'"), r.WorkEMail.trimmed());
    EXPECT_FALSE(boxes->texts().isEmpty());  // the server's reason was shown
    EXPECT_EQ(addresses.resets, 1);          // from the insert only: the list is kept for another try

    // An unknown producer: the server says so and nothing changes.
    boxes->clear();
    // Without the bad rate, the unknown code is the only thing left that can make the update fail.
    screen.rates.reset();
    changed.ProducerCd = "NOSUCH";
    const QString producers = count("tproducer");
    EXPECT_FALSE(UpdateProducer(screen, changed));
    EXPECT_FALSE(boxes->texts().isEmpty());
    EXPECT_EQ(count("tproducer"), producers);
    // No e-mail row may be left behind for a code that has no producer.
    EXPECT_EQ(value("select count(*) from tphonref where producer_cd = 'NOSUCH'"), "0");
}

TEST_F(ProducerSaveTest, UpdateWritesOnlyRemovedAndChangedRatesOfALoadedLimitsScreen) {
    ProducerRecord r = distinctProducer("a");
    ASSERT_TRUE(InsertProducer(screen, r));
    const QString code = r.ProducerCd.trimmed();
    // The rates are stored directly with user OLD. A rate that the update rewrites gets the
    // session's user, so this column tells which rows were touched.
    for (const char* product : {"PRP01", "LIA01", "ENG01"})
        ASSERT_TRUE(run(QStringLiteral("insert into tprodcom (ref_group_cd, producer_cd, product_cd, working_as_cd, "
                                       "comm_type_cd, commission, renewal_comm, auth_limit, quota, userid_cd) values "
                                       "('CHN001', '%1', '%2', 'M', 'P', 10, 5, 100, 200, 'OLD')")
                            .arg(code, QLatin1String(product))));
    // Reads the rates in product order, so rows can be addressed by position: ENG01, LIA01, PRP01.
    const auto stamp = [&] {
        return rows("select product_cd, userid_cd, commission from tprodcom where producer_cd = '" + code +
                    "' order by product_cd");
    };

    // The limits screen not loaded: the rates are left alone.
    ASSERT_TRUE(UpdateProducer(screen, r));
    const auto untouched = stamp();
    ASSERT_EQ(untouched.size(), 3);
    for (const auto& row : untouched) EXPECT_EQ(row.value(1).trimmed(), "OLD");

    screen.rates = std::make_unique<ProducerCommissionRates>();
    ASSERT_TRUE(LoadProducerCommissionRates(r, *screen.rates));
    ASSERT_EQ(screen.rates->rowCount(), 3);  // ENG01, LIA01, PRP01
    // Rows are numbered from 1 here, unlike the rows list, which starts at 0: row 3 is PRP01 and
    // row 1 is ENG01. Both numbers refer to the list as loaded, so the edit is made before the
    // deletion.
    screen.rates->row(3).commission = "12.5";
    screen.rates->row(3).changed = true;
    DeleteProducerLimitGridRow(*screen.rates, 1);
    ASSERT_TRUE(UpdateProducer(screen, r));
    const auto after = stamp();
    // ENG01 is gone, LIA01 still carries OLD, and only PRP01 has the session's user and the new
    // 12.5.
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(after[0].value(0).trimmed(), "LIA01");
    EXPECT_EQ(after[0].value(1).trimmed(), "OLD");  // unchanged: not rewritten
    EXPECT_EQ(after[1].value(0).trimmed(), "PRP01");
    EXPECT_EQ(after[1].value(1).trimmed(), gstrEnsureUserID);
    EXPECT_EQ(after[1].value(2).toDouble(), 12.5);
    // The list of removed rates is emptied by the save, so the next update does not delete them
    // again.
    EXPECT_TRUE(screen.rates->removed.isEmpty());
}

TEST_F(ProducerSaveTest, ScreenAndRecordCopyEachOther) {
    ProducerRecord r = distinctProducer("a");
    // These four codes are each the second entry of their list. Index 1 cannot be mistaken for a
    // list left at its first entry or with nothing chosen.
    r.StatusCd = "I";
    r.BranchCd = "002";
    r.CategoryCd = "S";
    r.ProducerTypeCd = "02";
    r.ProducerCd = "AGT7";
    ShowProducerRecord(screen, r);
    EXPECT_EQ(screen.plName.text(), r.LastName.trimmed());
    EXPECT_EQ(screen.pCode.text(), "AGT7");
    EXPECT_EQ(screen.indivId.text(), "1234567");
    EXPECT_EQ(forms::ListIndex(&screen.status), 1);
    EXPECT_EQ(forms::ListIndex(&screen.branch), 1);
    EXPECT_EQ(forms::ListIndex(&screen.category), 1);
    EXPECT_EQ(forms::ListIndex(&screen.type), 1);
    // A code that the list does not have clears the choice; it must not leave the former entry
    // selected.
    r.StatusCd = "ZZ";
    ShowProducerRecord(screen, r);
    EXPECT_EQ(forms::ListIndex(&screen.status), -1);

    screen.optOrg.setChecked(true);
    screen.pfName.setText("  Changed  ");
    screen.pCode.setText("TYPED");
    // Starts as a copy of the record, so what the screen does not supply keeps its value. The
    // status does not: it was "ZZ", the list shows nothing, and it is read back as empty.
    ProducerRecord back = r;
    ReadProducerScreen(screen, back);
    EXPECT_EQ(back.FirstName.trimmed(), "Changed");
    EXPECT_EQ(back.CategoryCd.trimmed(), "S");
    EXPECT_EQ(back.StatusCd.trimmed(), "");
    EXPECT_EQ(back.IndOrgInd.trimmed(), "O");
    EXPECT_EQ(back.ProducerCd.trimmed(), "AGT7");  // the code is not taken from the screen
    EXPECT_EQ(back.RUTNo.trimmed(), "1234567");
}

}  // namespace
}  // namespace koru::test
