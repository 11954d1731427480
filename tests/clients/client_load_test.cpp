// The client in work: cleared, and loaded by number from the database with its addresses,
// e-mails and dated name.
#include "clients/client_load.h"

#include "common/globals.h"
#include "common/services/client_contacts.h"
#include "common/services/clienttaxid.h"
#include "common/text/dates.h"
#include "common/text/numtext.h"
#include "platform/forms/loaded.h"
#include "tests/clients/clients_fixture.h"

#include <QDate>
#include <QLineEdit>
#include <QVariantMap>
#include <QWidget>

#include <functional>
#include <memory>

namespace koru::test {
namespace KORU_FILE_NS {

// The helpers write rows straight into the tables, and load() then drives the code under test
// through globals: the number goes in by gstrSelProducerCd and the result is read from
// gClientRecord. The tests share both, so each one loads or sets what it checks.
class ClientLoadTest : public ClientSession {
protected:
    // A QVariantMap iterates in key order and keys() gives the same order, so column names, marks
    // and parameters line up: client_no M1 with address_id 20 becomes (address_id, client_no)
    // VALUES (?, ?) with 20 and M1. Only the values are bound; table and column names go into the
    // text as they are, so they must be literals of the tests.
    void insert(const QString& table, const QVariantMap& values) {
        QStringList marks;
        QVariantList params;
        for (auto it = values.begin(); it != values.end(); ++it) {
            marks << "?";
            params << it.value();
        }
        server->sql("INSERT INTO " + table + " (" + values.keys().join(", ") + ") VALUES (" + marks.join(", ") + ")",
                    params);
    }
    // Takes the map by value, so the caller's stays as it was. Group, number and type replace
    // entries of the same name; the last name is filled in only when the caller gave none, so R1
    // gets "Name of R1".
    void client(const QString& no, const QString& type, QVariantMap values = {}) {
        values.insert("ref_group_cd", "CHN001");
        values.insert("client_no", no);
        values.insert("client_type_cd", type);
        if (!values.contains("last_name")) values.insert("last_name", "Name of " + no);
        insert("tclient", values);
    }
    void datedName(const QString& no, const QString& isoDate, const QString& name) {
        insert("tclntname", {{"ref_group_cd", "CHN001"}, {"client_no", no}, {"effective_dt", isoDate},
                             {"client_nm", name}});
    }
    bool load(const QString& no) {
        gstrSelProducerCd = no;
        return LoadClientRecord();
    }
    static QString date(int y, int m, int d) { return DateToText(QDate(y, m, d)); }
};

// A value in every column the layout reads, each one different, and the field it lands in.
struct Landing {
    const char* column;  // c. client row, a. main address, b. second address
    QVariant value;
    // A function can reach fields of different types and globals as well: the two producer type
    // columns land outside the record, and their functions ignore the argument. Those globals are
    // read when the check runs, so it has to follow the load before another one starts.
    std::function<QString(const ClientRecord&)> field;
    QString expected;
};

// Holds the columns that are read for an individual and an organisation alike, so each entry is
// checked once per layout. The prod1 to prod3 columns land in Producers[0] to Producers[2], and
// address columns of the same name in separate fields, such as City and Addr2City.
QVector<Landing> commonLandings() {
    // The expected texts show the conversions: commissions get four decimals (2.5 becomes 2.5000),
    // amounts two (1000.5 becomes 1000.50), and dates the form of DateToText. Trimming drops the
    // blanks that pad fixed-width fields; rut_no is compared untrimmed, so its alignment and its
    // width of 15 count as well.
    return {
        {"c.last_name", "Chen Family", [](const ClientRecord& r) { return r.LastName.trimmed(); }, "Chen Family"},
        {"c.local_name", "陈", [](const ClientRecord& r) { return r.LocalLastName.trimmed(); }, "陈"},
        {"c.first_name", "Mei", [](const ClientRecord& r) { return r.FirstName.trimmed(); }, "Mei"},
        {"c.middle_initial", "K", [](const ClientRecord& r) { return r.MInitial.trimmed(); }, "K"},
        {"c.remark_id", 41, [](const ClientRecord& r) { return QString::number(r.RemarkId); }, "41"},
        {"c.rut_no", "12 345-6", [](const ClientRecord& r) { return r.RUTNo.str(); }, FixedWidth(RightAlignRUT("12 345-6"), 15)},
        {"c.contact_id", 42, [](const ClientRecord& r) { return QString::number(r.ContactId); }, "42"},
        {"c.prod2_cd", "P2", [](const ClientRecord& r) { return r.Producers[1].ProducerCd.trimmed(); }, "P2"},
        {"c.prod2_comm", 2.5, [](const ClientRecord& r) { return r.Producers[1].Commission.trimmed(); }, "2.5000"},
        {"c.prod2_comm_type", "A", [](const ClientRecord& r) { return r.Producers[1].CommissionKind.trimmed(); }, "A"},
        {"c.prod1_cd", "P1", [](const ClientRecord& r) { return r.Producers[0].ProducerCd.trimmed(); }, "P1"},
        {"c.prod1_comm", 12.25, [](const ClientRecord& r) { return r.Producers[0].Commission.trimmed(); }, "12.2500"},
        {"c.prod1_comm_type", "P", [](const ClientRecord& r) { return r.Producers[0].CommissionKind.trimmed(); }, "P"},
        {"c.prod3_cd", "P3", [](const ClientRecord& r) { return r.Producers[2].ProducerCd.trimmed(); }, "P3"},
        {"c.prod3_comm", 7, [](const ClientRecord& r) { return r.Producers[2].Commission.trimmed(); }, "7.0000"},
        {"c.prod3_comm_type", "A", [](const ClientRecord& r) { return r.Producers[2].CommissionKind.trimmed(); }, "A"},
        {"c.prod1_last_name", "Lin", [](const ClientRecord& r) { return r.Producers[0].NamePart1.trimmed(); }, "Lin"},
        {"c.prod1_first_name", "Ho", [](const ClientRecord& r) { return r.Producers[0].NamePart2.trimmed(); }, "Ho"},
        {"c.prod2_last_name", "Sun", [](const ClientRecord& r) { return r.Producers[1].NamePart1.trimmed(); }, "Sun"},
        {"c.prod2_first_name", "Yu", [](const ClientRecord& r) { return r.Producers[1].NamePart2.trimmed(); }, "Yu"},
        {"c.prod3_last_name", "Ma", [](const ClientRecord& r) { return r.Producers[2].NamePart1.trimmed(); }, "Ma"},
        {"c.prod3_first_name", "Bo", [](const ClientRecord& r) { return r.Producers[2].NamePart2.trimmed(); }, "Bo"},
        {"c.client_extra_cd", "X1", [](const ClientRecord& r) { return r.ClientExtraCd.trimmed(); }, "X1"},
        {"c.home_fax", "hfax", [](const ClientRecord& r) { return r.HomeFax.trimmed(); }, "hfax"},
        {"c.work_fax", "wfax", [](const ClientRecord& r) { return r.WorkFax.trimmed(); }, "wfax"},
        {"c.home_phone", "hphone", [](const ClientRecord& r) { return r.HomePhone.trimmed(); }, "hphone"},
        {"c.work_phone", "wphone", [](const ClientRecord& r) { return r.WorkPhone.trimmed(); }, "wphone"},
        {"c.home_beeper", "hbeep", [](const ClientRecord& r) { return r.HomeBeeper.trimmed(); }, "hbeep"},
        {"c.work_beeper", "wbeep", [](const ClientRecord& r) { return r.WorkBeeper.trimmed(); }, "wbeep"},
        {"c.mobile1", "m1", [](const ClientRecord& r) { return r.MobilePhone1.trimmed(); }, "m1"},
        {"c.mobile2", "m2", [](const ClientRecord& r) { return r.MobilePhone2.trimmed(); }, "m2"},
        {"c.prod1_type_cd", "DM", [](const ClientRecord&) { return gstrClientProdTypeCd; }, "DM"},
        {"c.prod2_type_cd", "BR", [](const ClientRecord&) { return gstrClientSubProdTypeCd; }, "BR"},
        {"c.tax_exempt_fg", "Y", [](const ClientRecord& r) { return r.TaxExemptFg.trimmed(); }, "Y"},
        {"c.effective_dt", "2021-02-03T00:00:00.000", [](const ClientRecord& r) { return r.EffectiveDt.trimmed(); },
         DateToText(QDate(2021, 2, 3))},
        {"c.registered_fg", "N", [](const ClientRecord& r) { return r.RegisteredFg; }, "N"},
        {"c.client_status_fg", "E", [](const ClientRecord& r) { return r.ClientStatusFlag.trimmed(); }, "E"},
        {"c.customer_since_dt", "2015-04-01T00:00:00.000",
         [](const ClientRecord& r) { return r.CustomerSinceDt.trimmed(); }, DateToText(QDate(2015, 4, 1))},
        {"c.preferred_language_cd", "zh", [](const ClientRecord& r) { return r.PreferredLanguageCd; }, "zh"},
        {"c.customer_level", "Gold", [](const ClientRecord& r) { return r.CustomerLevel.trimmed(); }, "Gold"},
        {"c.gpw_actual", 1000.5, [](const ClientRecord& r) { return r.GPWActual.trimmed(); }, "1000.50"},
        {"c.gpw_budget", 2000, [](const ClientRecord& r) { return r.GPWBudget.trimmed(); }, "2000.00"},
        {"c.satisfaction_score", "sat", [](const ClientRecord& r) { return r.SatisfactionScore.trimmed(); }, "sat"},
        {"c.loyalty_index", "loy", [](const ClientRecord& r) { return r.LoyaltyIndex.trimmed(); }, "loy"},
        {"c.behavior_mode", "beh", [](const ClientRecord& r) { return r.BehaviorMode.trimmed(); }, "beh"},
        {"c.bank_cd", "ICBC", [](const ClientRecord& r) { return r.BankCode.trimmed(); }, "ICBC"},
        {"c.credit_card_no", "4111", [](const ClientRecord& r) { return r.CreditCardNo.trimmed(); }, "4111"},
        {"c.credit_card_exp_dt", "2027-09-30T00:00:00.000",
         [](const ClientRecord& r) { return r.CreditCardExpDt.trimmed(); }, DateToText(QDate(2027, 9, 30))},
        {"c.credit_card_status", "OK", [](const ClientRecord& r) { return r.CreditCardStatus.trimmed(); }, "OK"},
        {"c.credit_card_cd", "VI", [](const ClientRecord& r) { return r.CreditCardCode.trimmed(); }, "VI"},
        {"c.method_of_payment", "Cash", [](const ClientRecord& r) { return r.MethodOfPayment.trimmed(); }, "Cash"},
        {"c.dont_mail_mktg_fg", "1", [](const ClientRecord& r) { return r.DontMailMktgLiterature.trimmed(); }, "1"},
        {"c.customer_segment", "seg", [](const ClientRecord& r) { return r.CustomerSegment.trimmed(); }, "seg"},
        {"c.registration_no", "reg", [](const ClientRecord& r) { return r.RegistrationNo.trimmed(); }, "reg"},
        {"c.business_scope", "scope", [](const ClientRecord& r) { return r.BusinessScope.trimmed(); }, "scope"},
        {"c.website", "web", [](const ClientRecord& r) { return r.Website.trimmed(); }, "web"},
        {"c.major_shareholders", "share", [](const ClientRecord& r) { return r.MajorShareholders.trimmed(); }, "share"},
        {"c.paid_in_capital", 5000, [](const ClientRecord& r) { return r.PaidInCapital.trimmed(); }, "5000.00"},
        {"c.hired_dt", "2010-08-09T00:00:00.000", [](const ClientRecord& r) { return r.HiredDt.trimmed(); },
         DateToText(QDate(2010, 8, 9))},
        {"c.occupation", "Engineer", [](const ClientRecord& r) { return r.Occupation.trimmed(); }, "Engineer"},
        {"c.ss_no", "SS9", [](const ClientRecord& r) { return r.SSNo.trimmed(); }, "SS9"},
        {"a.street_no", "88", [](const ClientRecord& r) { return r.StreetNo.trimmed(); }, "88"},
        {"a.address_line1", "A1", [](const ClientRecord& r) { return r.AddressLine1.trimmed(); }, "A1"},
        {"a.address_line2", "A2", [](const ClientRecord& r) { return r.AddressLine2.trimmed(); }, "A2"},
        {"a.address_line3", "A3", [](const ClientRecord& r) { return r.AddressLine3.trimmed(); }, "A3"},
        {"a.city", "ACity", [](const ClientRecord& r) { return r.City.trimmed(); }, "ACity"},
        {"a.city_cd", "AC", [](const ClientRecord& r) { return r.CityCd.trimmed(); }, "AC"},
        {"a.district", "ADist", [](const ClientRecord& r) { return r.District.trimmed(); }, "ADist"},
        {"a.district_cd", "AD", [](const ClientRecord& r) { return r.DistrictCd.trimmed(); }, "AD"},
        {"a.province", "AProv", [](const ClientRecord& r) { return r.Province.trimmed(); }, "AProv"},
        {"a.province_cd", "AP", [](const ClientRecord& r) { return r.ProvinceCd.trimmed(); }, "AP"},
        {"a.postal_cd", "A-ZIP", [](const ClientRecord& r) { return r.PostalCode.trimmed(); }, "A-ZIP"},
        {"a.country", "China", [](const ClientRecord& r) { return r.CountryName.trimmed(); }, "China"},
        {"b.street_no", "5", [](const ClientRecord& r) { return r.Addr2StreetNo.trimmed(); }, "5"},
        {"b.address_line1", "B1", [](const ClientRecord& r) { return r.Addr2Line1.trimmed(); }, "B1"},
        {"b.address_line2", "B2", [](const ClientRecord& r) { return r.Addr2Line2.trimmed(); }, "B2"},
        {"b.address_line3", "B3", [](const ClientRecord& r) { return r.Addr2Line3.trimmed(); }, "B3"},
        {"b.city", "BCity", [](const ClientRecord& r) { return r.Addr2City.trimmed(); }, "BCity"},
        {"b.district", "BDist", [](const ClientRecord& r) { return r.Addr2District.trimmed(); }, "BDist"},
        {"b.district_cd", "BD", [](const ClientRecord& r) { return r.Addr2DistrictCd.trimmed(); }, "BD"},
        {"b.province", "BProv", [](const ClientRecord& r) { return r.Addr2Province.trimmed(); }, "BProv"},
        {"b.province_cd", "BP", [](const ClientRecord& r) { return r.Addr2ProvinceCd.trimmed(); }, "BP"},
        {"b.postal_cd", "B-ZIP", [](const ClientRecord& r) { return r.Addr2PostalCode.trimmed(); }, "B-ZIP"},
        {"b.country", "Hong Kong", [](const ClientRecord& r) { return r.Addr2Country.trimmed(); }, "Hong Kong"},
    };
}

// Joined to the common columns for type 02. The last six entries fill columns that only the other
// layout reads and expect the field's cleared value, so a value leaking across would show.
QVector<Landing> individualLandings() {
    // A field that isn't read keeps its start value, which differs by kind: 0.00 for the amounts,
    // 0 for the employee count, nothing after trimming for the codes. The salary of 9000 is read
    // and gives 9000.00, as toText(2) writes two decimals.
    return {
        {"c.title", "Dr", [](const ClientRecord& r) { return r.Title.trimmed(); }, "Dr"},
        {"c.salary", 9000, [](const ClientRecord& r) { return r.Salary.toText(2); }, "9000.00"},
        {"c.birth_dt", "1970-06-15T00:00:00.000", [](const ClientRecord& r) { return r.BirthDt.trimmed(); },
         DateToText(QDate(1970, 6, 15))},
        {"c.indiv_text1", "it1", [](const ClientRecord& r) { return r.IndivText1.trimmed(); }, "it1"},
        {"c.sex", "F", [](const ClientRecord& r) { return r.Sex.trimmed(); }, "F"},
        {"c.marital_status", "Single", [](const ClientRecord& r) { return r.MaritalStatus.trimmed(); }, "Single"},
        {"c.indiv_text2", "it2", [](const ClientRecord& r) { return r.IndivText2.trimmed(); }, "it2"},
        {"c.race_cd", "R1", [](const ClientRecord& r) { return r.RaceCd.trimmed(); }, "R1"},
        {"c.national_id_no", "NID7", [](const ClientRecord& r) { return r.NationalIdNo.trimmed(); }, "NID7"},
        {"c.company_name", "Employer", [](const ClientRecord& r) { return r.CompanyName.trimmed(); }, "Employer"},
        // The organisation's columns are not read for an individual.
        {"c.total_sales", 1, [](const ClientRecord& r) { return r.TotalSales.toText(2); }, "0.00"},
        {"c.wages", 2, [](const ClientRecord& r) { return r.Wages.toText(2); }, "0.00"},
        {"c.employee_count", 3, [](const ClientRecord& r) { return r.EmployeeCount.trimmed(); }, "0"},
        {"c.sic_cd", "S", [](const ClientRecord& r) { return r.SICCd.trimmed(); }, ""},
        {"c.major_client_group_cd", "MG", [](const ClientRecord& r) { return r.MajorClientGroupCd.trimmed(); }, ""},
        {"a.location_cd", "LC", [](const ClientRecord& r) { return r.LocationCd.trimmed(); }, ""},
    };
}

// The counterpart for type 04. Columns such as sic_cd and a.location_cd stand in both lists with
// different outcomes: LC lands in LocationCd here and stays out for an individual. The last five
// entries turn this round: title, salary and the like are in the row but must not reach the
// record.
QVector<Landing> organisationLandings() {
    return {
        {"c.total_sales", 1234567.5, [](const ClientRecord& r) { return r.TotalSales.toText(2); }, "1234567.50"},
        {"c.industry_class_cd", "IND", [](const ClientRecord& r) { return r.IndustryClassCd.trimmed(); }, "IND"},
        {"c.sub_sic_cd", "SUB", [](const ClientRecord& r) { return r.SubSICCd.trimmed(); }, "SUB"},
        {"c.sic_cd", "SIC", [](const ClientRecord& r) { return r.SICCd.trimmed(); }, "SIC"},
        {"c.inception_dt", "1998-03-01T00:00:00.000", [](const ClientRecord& r) { return r.InceptionDt.trimmed(); },
         DateToText(QDate(1998, 3, 1))},
        {"c.employee_count", 850, [](const ClientRecord& r) { return r.EmployeeCount.trimmed(); }, "850"},
        {"c.wages", 680000, [](const ClientRecord& r) { return r.Wages.toText(2); }, "680000.00"},
        {"c.duns_no", "DUNS", [](const ClientRecord& r) { return r.DunsNo.trimmed(); }, "DUNS"},
        {"a.location_cd", "LC", [](const ClientRecord& r) { return r.LocationCd.trimmed(); }, "LC"},
        {"c.major_client_group_cd", "MG", [](const ClientRecord& r) { return r.MajorClientGroupCd.trimmed(); }, "MG"},
        {"c.nature_of_business_cd", "NB", [](const ClientRecord& r) { return r.NatureOfBusinessCd.trimmed(); }, "NB"},
        {"c.form_of_business_cd", "FB", [](const ClientRecord& r) { return r.FormOfBusinessCd.trimmed(); }, "FB"},
        {"c.base_country_cd", "CN", [](const ClientRecord& r) { return r.BaseCountryCd.trimmed(); }, "CN"},
        // The individual's columns are not read for an organisation.
        {"c.title", "Dr", [](const ClientRecord& r) { return r.Title.trimmed(); }, ""},
        {"c.salary", 9000, [](const ClientRecord& r) { return r.Salary.toText(2); }, "0.00"},
        {"c.birth_dt", "1970-06-15T00:00:00.000", [](const ClientRecord& r) { return r.BirthDt.trimmed(); }, ""},
        {"c.race_cd", "R1", [](const ClientRecord& r) { return r.RaceCd.trimmed(); }, ""},
        {"c.national_id_no", "NID7", [](const ClientRecord& r) { return r.NationalIdNo.trimmed(); }, ""},
    };
}

TEST_F(ClientLoadTest, EveryColumnLandsInItsFieldInBothLayouts) {
    const struct {
        const char* type;
        QVector<Landing> layout;
    } layouts[] = {{"02", individualLandings()}, {"04", organisationLandings()}};
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.type);
        const QString no = QStringLiteral("C%1").arg(l.type);
        // Both layouts stay in the same tables, so their keys must differ: type 02 gives client
        // C02 with addresses 20 and 21, type 04 gives C04 with 40 and 41.
        const int main = QString(l.type).toInt() * 10, second = main + 1;
        // The client row names its addresses by id, and the address rows carry the same ids with
        // types 1 and 2. If the loader swapped them, the B values would land in the main address
        // fields and fail the checks.
        QVariantMap row{{"address_id", main}, {"address2_id", second}, {"policy_iss_off_cd", "001"}};
        QVariantMap a{{"address_id", main}, {"client_no", no}, {"address_type_cd", "1"}};
        QVariantMap b{{"address_id", second}, {"client_no", no}, {"address_type_cd", "2"}};
        QVector<Landing> all = commonLandings() + l.layout;
        for (const Landing& f : all) {
            const QString column = QString::fromLatin1(f.column);
            // The prefix picks the row and mid(2) removes it: b.city puts BCity under city in the
            // second address, while c.last_name goes to the client row. A column listed twice
            // within one layout would keep only its last value, so the earlier entry could then
            // fail.
            QVariantMap& target = column.startsWith("a.") ? a : column.startsWith("b.") ? b : row;
            target.insert(column.mid(2), f.value);
        }
        insert("taddrs", a);
        insert("taddrs", b);
        client(no, l.type, row);
        insert("tphone", {{"policy_iss_off_cd", "001"}, {"client_no", no}, {"home_email", "h@x"}, {"work_email", "w@x"}});

        // Ends the test on a failed load, since the field checks below would then fail one by one
        // without telling why; the message box texts are printed as a hint to the cause.
        ASSERT_TRUE(load(no)) << boxes->texts().join(" | ").toStdString();
        const ClientRecord& r = gClientRecord;
        EXPECT_EQ(r.ClientId.trimmed(), no);
        EXPECT_EQ(r.InsuredTypeCd.trimmed(), l.type);
        EXPECT_EQ(r.AddressId, main);
        EXPECT_EQ(r.Address2Id, second);
        EXPECT_EQ(r.HomeEMail.trimmed(), "h@x");
        EXPECT_EQ(r.WorkEMail.trimmed(), "w@x");
        EXPECT_EQ(gstrCurrentRUTNo, r.RUTNo.str());
        // Compared as std::string, which the test library prints readably, and with the column
        // name added, so a failure names the column that went astray. Entries that expect an empty
        // field run through the same check.
        for (const Landing& f : all) EXPECT_EQ(f.field(r).toStdString(), f.expected.toStdString()) << f.column;
        EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    }
}

TEST_F(ClientLoadTest, LoadCases) {
    // An empty QVariant is stored as NULL, which must read as blanks. The name of 90 characters
    // must come back whole, so LastName has to hold at least that many.
    client("N1", "02", {{"first_name", QVariant()}, {"rut_no", QVariant()}, {"last_name", QString(90, u'x')}});
    client("R1", "02", {{"rut_no", "1 2 3-K"}});
    client("O'1", "02", {{"last_name", "Apostrophe"}});
    client("Q\"1", "02", {{"last_name", "Double quote"}});
    client("G1", "03", {{"last_name", "Group Now"}});
    client("I1", "02", {{"last_name", "Person Now"}});
    // The group and the individual get the same two dated names, so the client type alone explains
    // why only G1 ever shows one.
    for (const char* no : {"G1", "I1"}) {
        datedName(no, "2000-01-01T00:00:00.000", "Old name");
        datedName(no, "2022-07-01T00:00:00.000", "New name");
    }
    // Only the object names tie this plain widget to the loader, so the names of the screen and of
    // both boxes must match what it looks for. The boxes belong to the widget and are deleted with
    // it when the test ends.
    QWidget ginfo;
    ginfo.setObjectName("frmGInfoML");
    auto* endorsement = new QLineEdit(&ginfo);
    endorsement->setObjectName("txtEndorEffDt");
    auto* inception = new QLineEdit(&ginfo);
    inception->setObjectName("txtInceptDt");
    forms::markLoaded(&ginfo);

    // For a group with the flag set, the date comes from the endorsement box, or from the
    // inception box when the first holds only the mask. The name is the latest one dated before
    // it: with names from 2000-01-01 and 2022-07-01, the date 2021-06-30 gives "Old name" and
    // 2023-01-01 gives "New name". With no date, or with 1990-01-01, no dated name applies and
    // last_name from tclient stays.
    const struct {
        const char* no;
        bool ginfoOpen;
        QString endorsementBox, inceptionBox;
        QString lastName, firstName, rut;
    } cases[] = {
        {"N1", false, "", "", QString(90, u'x'), "", ""},  // NULL: blanks
        {"R1", false, "", "", "Name of R1", "", RightAlignRUT("1 2 3-K")},
        {"O'1", false, "", "", "Apostrophe", "", ""},
        {"Q\"1", false, "", "", "Double quote", "", ""},
        // A group's name at the inception date when the endorsement box is only the mask.
        {"G1", true, gstrBlankDateMask, date(2021, 6, 30), "Old name", "", ""},
        {"G1", true, date(2023, 1, 1), date(2021, 6, 30), "New name", "", ""},
        {"G1", true, gstrBlankDateMask, "", "Group Now", "", ""},
        {"G1", true, date(1990, 1, 1), "", "Group Now", "", ""},  // before its first dated name
        {"G1", false, date(2023, 1, 1), date(2021, 6, 30), "Group Now", "", ""},
        {"I1", true, date(2023, 1, 1), date(2021, 6, 30), "Person Now", "", ""},  // never for an individual
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.no) + " " + c.endorsementBox.toStdString() + " " + c.inceptionBox.toStdString());
        // Flag and boxes are set anew for each case, as they outlast the load. In the G1 case with
        // the flag off the boxes still hold usable dates, so the result there depends on the flag
        // alone.
        gbGInfoOpen = c.ginfoOpen;
        endorsement->setText(c.endorsementBox);
        inception->setText(c.inceptionBox);
        ASSERT_TRUE(load(c.no));
        EXPECT_EQ(gClientRecord.ClientId.trimmed(), c.no);
        EXPECT_EQ(RTrimBlanks(gClientRecord.LastName), c.lastName);
        // No client here is given a first name, so each case expects a blank field of 45
        // characters; the NULL in N1 and a column left out of the insert read alike.
        EXPECT_EQ(gClientRecord.FirstName.str(), QString(45, u' '));
        // FixedWidth brings the expected text to the full 15 characters, so a missing number is 15
        // blanks rather than an empty text.
        EXPECT_EQ(gClientRecord.RUTNo.str(), FixedWidth(c.rut, 15));
        EXPECT_EQ(gstrCurrentRUTNo, gClientRecord.RUTNo.str());
    }
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(ClientLoadTest, AnUnknownOrMalformedNumberLeavesTheRecordCleared) {
    // Fills fields that are blank in a cleared record, so that anything left over from K1 would be
    // seen after the failed load.
    client("K1", "02", {{"client_status_fg", "E"}, {"registered_fg", "Y"}, {"effective_dt", "2021-01-01T00:00:00.000"}});
    ASSERT_TRUE(load("K1"));
    // The contact list is a global of its own, so comparing records can't show whether it was
    // emptied; it gets an entry to lose.
    gClientContacts.append({"Ann", "", "Lee", "Ms", "", "Female", "", ""});
    EXPECT_FALSE(load("NOSUCH"));
    EXPECT_EQ(gClientRecord, ClientRecord{});
    EXPECT_TRUE(gClientContacts.isEmpty());
    EXPECT_TRUE(boxes->texts().isEmpty());  // the caller decides what to say

    ASSERT_TRUE(load("K1"));
    // Eleven characters are one more than a client number can have. This case is reported by one
    // message box, unlike the well-formed but unknown number above, yet both return false and
    // leave the record cleared.
    EXPECT_FALSE(load("12345678901"));
    EXPECT_EQ(gClientRecord, ClientRecord{});
    ASSERT_EQ(boxes->texts().size(), 1);
    EXPECT_TRUE(boxes->texts()[0].contains("is not a client number of at most 10 characters"))
        << boxes->texts()[0].toStdString();
}

TEST_F(ClientLoadTest, ClearEmptiesEveryFieldAndTheWaitingContacts) {
    client("E1", "02", {{"client_status_fg", "E"}, {"registered_fg", "Y"}, {"effective_dt", "2021-01-01T00:00:00.000"},
                        {"prod1_comm", 5}, {"salary", 10}});
    ASSERT_TRUE(load("E1"));
    // Proves that the record was filled; otherwise clearing an already empty one would pass.
    ASSERT_EQ(gClientRecord.ClientStatusFlag.trimmed(), "E");
    gClientContacts.append({"Ann", "", "Lee", "Ms", "", "Female", "", ""});
    ClearClientRecord();
    const ClientRecord& r = gClientRecord;
    // Equality with a new ClientRecord says nothing about what its start values are, since a
    // changed default would alter both sides alike. The checks below pin those values down.
    EXPECT_EQ(r, ClientRecord{});
    // A new client inherits neither the status nor the registration nor the date.
    EXPECT_EQ(r.ClientStatusFlag.str(), " ");
    // RegisteredFg clears to an empty text, whereas the fixed-width fields clear to blanks of
    // their full width: one for the status, ten for the date and the client number.
    EXPECT_EQ(r.RegisteredFg, "");
    EXPECT_EQ(r.EffectiveDt.str(), QString(10, u' '));
    // Cleared to a bare 0, without the four decimals that a loaded commission shows, such as
    // 7.0000 for 7.
    EXPECT_EQ(r.Producers[0].Commission.trimmed(), "0");
    EXPECT_TRUE(r.Salary.isZero());
    EXPECT_EQ(r.ClientId.str(), QString(10, u' '));
    EXPECT_TRUE(gClientContacts.isEmpty());
}

TEST_F(ClientLoadTest, EMailsKeepTheRecordsWhenTheClientHasNone) {
    client("M1", "02");
    // Set by hand with no load before it: LoadClientEMails takes the client's number from the
    // record passed to it, and M1 has no tphone row yet.
    gClientRecord.ClientId = "M1";
    gClientRecord.HomeEMail = "kept@home";
    // A missing row is not a failure: the result is true and the e-mail already in the record
    // stays.
    EXPECT_TRUE(LoadClientEMails(gClientRecord));
    EXPECT_EQ(gClientRecord.HomeEMail.trimmed(), "kept@home");
    insert("tphone", {{"policy_iss_off_cd", "001"}, {"client_no", "M1"}, {"home_email", QString(45, u'h')},
                      {"work_email", "w@x"}});
    EXPECT_TRUE(LoadClientEMails(gClientRecord));
    // The 45 letters fill the field exactly, and str() leaves any padding in, so a wider or a
    // narrower field would fail here.
    EXPECT_EQ(gClientRecord.HomeEMail.str(), QString(45, u'h'));
    EXPECT_EQ(gClientRecord.WorkEMail.trimmed(), "w@x");
}

}  // namespace
}  // namespace koru::test
