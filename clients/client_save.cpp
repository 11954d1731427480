/*
 * Builds the insert or update command for a client from its record and runs the whole client save
 * as one transaction. The argument tables in client_args.h fix the order of the values;
 * recordFields supplies the value behind a name and literal turns it into SQL text. saveClient
 * opens the transaction and saveSteps runs the parts in order: contacts, client row, link to a
 * parent, e-mails, address list. The keys returned by the server go into gClientRecord on the way
 * and are taken back when the save fails.
 */
#include "clients/client_save.h"

#include "clients/Contact_cr.h"
#include "clients/contact_save.h"
#include "clients/frmContact.h"
#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/globals.h"
#include "common/services/client_contacts.h"
#include "common/services/codelists.h"
#include "common/text/dates.h"
#include "common/text/numtext.h"
#include "database/procedures/client_args.h"
#include "platform/forms/loaded.h"
#include "platform/forms/runtime_error.h"

#include <QHash>

namespace koru {

namespace {

using Field = QString (*)(const ClientRecord&);

// The record's field behind each stored value of the client calls (client_args.h).
const QHash<QString, Field>& recordFields() {
    // Built once, on first use, and searched by argument name. The functions capture nothing, so
    // they fit the plain function pointer Field, and session values such as gstrEnsureUserID are
    // read at each call rather than when the table is made. Ids and money become text here; the
    // SQL form is left to literal. A new named argument in client_args.h needs an entry here,
    // unless literal answers it itself.
    static const QHash<QString, Field> fields = {
        {"c.last_name", [](const ClientRecord& r) { return r.LastName.str(); }},
        {"c.local_name", [](const ClientRecord& r) { return r.LocalLastName.str(); }},
        {"c.first_name", [](const ClientRecord& r) { return r.FirstName.str(); }},
        {"c.middle_initial", [](const ClientRecord& r) { return r.MInitial.str(); }},
        {"c.client_type_cd", [](const ClientRecord& r) { return r.InsuredTypeCd.str(); }},
        {"c.remark_id", [](const ClientRecord& r) { return QString::number(r.RemarkId); }},
        {"c.rut_no", [](const ClientRecord& r) { return r.RUTNo.str(); }},
        {"c.client_extra_no", [](const ClientRecord& r) { return r.ClientExtraNo.str(); }},
        {"c.contact_id", [](const ClientRecord& r) { return QString::number(r.ContactId); }},
        {"c.client_extra_cd", [](const ClientRecord& r) { return r.ClientExtraCd.str(); }},
        {"c.userid_cd", [](const ClientRecord&) { return gstrEnsureUserID; }},
        {"c.policy_iss_off_cd", [](const ClientRecord&) { return gstrPolicyIssOffCd; }},
        {"ref_group_cd", [](const ClientRecord&) { return gstrRefGroupCd; }},
        {"src_sys_id", [](const ClientRecord&) { return gstrSrcSysID; }},
        {"client_no", [](const ClientRecord& r) { return r.ClientId.str(); }},
        {"address_id", [](const ClientRecord& r) { return QString::number(r.AddressId); }},
        {"address2_id", [](const ClientRecord& r) { return QString::number(r.Address2Id); }},
        {"a.address_line1", [](const ClientRecord& r) { return r.AddressLine1.str(); }},
        {"a.address_line2", [](const ClientRecord& r) { return r.AddressLine2.str(); }},
        {"a.address_line3", [](const ClientRecord& r) { return r.AddressLine3.str(); }},
        {"a.city", [](const ClientRecord& r) { return r.City.str(); }},
        {"a.district", [](const ClientRecord& r) { return r.District.str(); }},
        {"a.city_cd", [](const ClientRecord& r) { return r.CityCd.str(); }},
        {"a.district_cd", [](const ClientRecord& r) { return r.DistrictCd.str(); }},
        {"a.street_no", [](const ClientRecord& r) { return r.StreetNo.str(); }},
        {"a.province", [](const ClientRecord& r) { return r.Province.str(); }},
        {"a.province_cd", [](const ClientRecord& r) { return r.ProvinceCd.str(); }},
        {"a.country", [](const ClientRecord& r) { return r.CountryName.str(); }},
        {"a.postal_cd", [](const ClientRecord& r) { return r.PostalCode.str(); }},
        {"a.region_cd", [](const ClientRecord& r) { return r.RegionCd.str(); }},
        {"a.location_cd", [](const ClientRecord& r) { return r.LocationCd.str(); }},
        {"c.home_fax", [](const ClientRecord& r) { return r.HomeFax.str(); }},
        {"c.work_fax", [](const ClientRecord& r) { return r.WorkFax.str(); }},
        {"c.home_phone", [](const ClientRecord& r) { return r.HomePhone.str(); }},
        {"c.work_phone", [](const ClientRecord& r) { return r.WorkPhone.str(); }},
        {"c.home_beeper", [](const ClientRecord& r) { return r.HomeBeeper.str(); }},
        {"c.work_beeper", [](const ClientRecord& r) { return r.WorkBeeper.str(); }},
        {"c.title", [](const ClientRecord& r) { return r.Title.str(); }},
        {"c.salary", [](const ClientRecord& r) { return r.Salary.toWire(); }},
        {"c.birth_dt", [](const ClientRecord& r) { return r.BirthDt.str(); }},
        {"c.indiv_text1", [](const ClientRecord& r) { return r.IndivText1.str(); }},
        {"c.sex", [](const ClientRecord& r) { return r.Sex.str(); }},
        {"c.marital_status", [](const ClientRecord& r) { return r.MaritalStatus.str(); }},
        {"c.indiv_text2", [](const ClientRecord& r) { return r.IndivText2.str(); }},
        {"c.total_sales", [](const ClientRecord& r) { return r.TotalSales.toWire(); }},
        {"c.industry_class_cd", [](const ClientRecord& r) { return r.IndustryClassCd.str(); }},
        {"c.sub_sic_cd", [](const ClientRecord& r) { return r.SubSICCd.str(); }},
        {"c.sic_cd", [](const ClientRecord& r) { return r.SICCd.str(); }},
        {"c.inception_dt", [](const ClientRecord& r) { return r.InceptionDt.str(); }},
        {"c.employee_count", [](const ClientRecord& r) { return r.EmployeeCount.str(); }},
        {"c.wages", [](const ClientRecord& r) { return r.Wages.toWire(); }},
        {"c.duns_no", [](const ClientRecord& r) { return r.DunsNo.str(); }},
        {"c.prod1_cd", [](const ClientRecord& r) { return r.Producers[0].ProducerCd.str(); }},
        {"c.prod1_comm", [](const ClientRecord& r) { return r.Producers[0].Commission.str(); }},
        {"c.prod1_comm_type", [](const ClientRecord& r) { return r.Producers[0].CommissionKind.str(); }},
        {"c.prod2_cd", [](const ClientRecord& r) { return r.Producers[1].ProducerCd.str(); }},
        {"c.prod2_comm", [](const ClientRecord& r) { return r.Producers[1].Commission.str(); }},
        {"c.prod2_comm_type", [](const ClientRecord& r) { return r.Producers[1].CommissionKind.str(); }},
        {"c.prod3_cd", [](const ClientRecord& r) { return r.Producers[2].ProducerCd.str(); }},
        {"c.prod3_comm", [](const ClientRecord& r) { return r.Producers[2].Commission.str(); }},
        {"c.prod3_comm_type", [](const ClientRecord& r) { return r.Producers[2].CommissionKind.str(); }},
        {"b.address_line1", [](const ClientRecord& r) { return r.Addr2Line1.str(); }},
        {"b.address_line2", [](const ClientRecord& r) { return r.Addr2Line2.str(); }},
        {"b.address_line3", [](const ClientRecord& r) { return r.Addr2Line3.str(); }},
        {"b.city", [](const ClientRecord& r) { return r.Addr2City.str(); }},
        {"b.district", [](const ClientRecord& r) { return r.Addr2District.str(); }},
        {"b.district_cd", [](const ClientRecord& r) { return r.Addr2DistrictCd.str(); }},
        {"b.street_no", [](const ClientRecord& r) { return r.Addr2StreetNo.str(); }},
        {"b.province", [](const ClientRecord& r) { return r.Addr2Province.str(); }},
        {"b.province_cd", [](const ClientRecord& r) { return r.Addr2ProvinceCd.str(); }},
        {"b.country", [](const ClientRecord& r) { return r.Addr2Country.str(); }},
        {"b.postal_cd", [](const ClientRecord& r) { return r.Addr2PostalCode.str(); }},
        {"b.region_cd", [](const ClientRecord& r) { return r.Addr2TerritoryCd.str(); }},
        {"c.mobile1", [](const ClientRecord& r) { return r.MobilePhone1.str(); }},
        {"c.mobile2", [](const ClientRecord& r) { return r.MobilePhone2.str(); }},
        {"c.tax_exempt_fg", [](const ClientRecord& r) { return r.TaxExemptFg.str(); }},
        {"c.indiv_text3", [](const ClientRecord& r) { return r.IndivText3.str(); }},
        {"c.race_cd", [](const ClientRecord& r) { return r.RaceCd.str(); }},
        {"c.indiv_number", [](const ClientRecord& r) { return r.IndivNumber.str(); }},
        {"c.indiv_code1", [](const ClientRecord& r) { return r.IndivCode1.str(); }},
        {"c.indiv_code2", [](const ClientRecord& r) { return r.IndivCode2.str(); }},
        {"c.indiv_code3", [](const ClientRecord& r) { return r.IndivCode3.str(); }},
        {"c.indiv_code4", [](const ClientRecord& r) { return r.IndivCode4.str(); }},
        {"c.occupation_cd", [](const ClientRecord& r) { return r.OccupationCd.str(); }},
        {"c.effective_dt", [](const ClientRecord& r) { return r.EffectiveDt.str(); }},
        {"c.registered_fg", [](const ClientRecord& r) { return r.RegisteredFg; }},
        {"c.major_client_group_cd", [](const ClientRecord& r) { return r.MajorClientGroupCd.str(); }},
        {"c.nature_of_business_cd", [](const ClientRecord& r) { return r.NatureOfBusinessCd.str(); }},
        {"c.form_of_business_cd", [](const ClientRecord& r) { return r.FormOfBusinessCd.str(); }},
        {"c.base_country_cd", [](const ClientRecord& r) { return r.BaseCountryCd.str(); }},
        {"c.national_id_no", [](const ClientRecord& r) { return r.NationalIdNo.str(); }},
        {"c.company_name", [](const ClientRecord& r) { return r.CompanyName.str(); }},
        {"c.customer_since_dt", [](const ClientRecord& r) { return r.CustomerSinceDt.str(); }},
        {"c.preferred_language_cd", [](const ClientRecord& r) { return r.PreferredLanguageCd; }},
        {"c.customer_level", [](const ClientRecord& r) { return r.CustomerLevel.str(); }},
        {"c.gpw_actual", [](const ClientRecord& r) { return r.GPWActual.str(); }},
        {"c.gpw_budget", [](const ClientRecord& r) { return r.GPWBudget.str(); }},
        {"c.satisfaction_score", [](const ClientRecord& r) { return r.SatisfactionScore.str(); }},
        {"c.loyalty_index", [](const ClientRecord& r) { return r.LoyaltyIndex.str(); }},
        {"c.behavior_mode", [](const ClientRecord& r) { return r.BehaviorMode.str(); }},
        {"c.bank_cd", [](const ClientRecord& r) { return r.BankCode.str(); }},
        {"c.credit_card_no", [](const ClientRecord& r) { return r.CreditCardNo.str(); }},
        {"c.credit_card_exp_dt", [](const ClientRecord& r) { return r.CreditCardExpDt.str(); }},
        {"c.credit_card_status", [](const ClientRecord& r) { return r.CreditCardStatus.str(); }},
        {"c.credit_card_cd", [](const ClientRecord& r) { return r.CreditCardCode.str(); }},
        {"c.method_of_payment", [](const ClientRecord& r) { return r.MethodOfPayment.str(); }},
        {"c.dont_mail_mktg_fg", [](const ClientRecord& r) { return r.DontMailMktgLiterature.str(); }},
        {"c.customer_segment", [](const ClientRecord& r) { return r.CustomerSegment.str(); }},
        {"c.registration_no", [](const ClientRecord& r) { return r.RegistrationNo.str(); }},
        {"c.business_scope", [](const ClientRecord& r) { return r.BusinessScope.str(); }},
        {"c.website", [](const ClientRecord& r) { return r.Website.str(); }},
        {"c.major_shareholders", [](const ClientRecord& r) { return r.MajorShareholders.str(); }},
        {"c.paid_in_capital", [](const ClientRecord& r) { return r.PaidInCapital.str(); }},
        {"c.hired_dt", [](const ClientRecord& r) { return r.HiredDt.str(); }},
        {"c.occupation", [](const ClientRecord& r) { return r.Occupation.str(); }},
        {"c.ss_no", [](const ClientRecord& r) { return r.SSNo.str(); }},
    };
    return fields;
}

// Kept out of the trace file.
bool isPrivate(const QString& name) {
    // The names must match those of the argument table exactly, since literal compares them as
    // they are. A name listed here shows as '*****' in the masked command only; the command that
    // is run carries the value.
    return name == u"c.credit_card_no" || name == u"c.credit_card_cd" || name == u"c.ss_no" ||
           name == u"c.national_id_no";
}

// Dates that go as date texts rather than checked dates.
bool isDateText(const QString& name) {
    // These three go through SQL_FormatValue with kind 4; an argument of kind Date that is not
    // listed here is trimmed and goes through SqlDateLiteral.
    return name == u"c.customer_since_dt" || name == u"c.credit_card_exp_dt" || name == u"c.hired_dt";
}

// "PH" when the second address or the location code holds something.
bool hasSecondAddress(const ClientRecord& r) {
    // LocationCd counts although it is saved with the first address, as a.location_cd: a record
    // with nothing but a location code still gives 'PH'. Fields holding only blanks do not count.
    for (const QString& v : {r.Addr2Line1.str(), r.Addr2Line2.str(), r.Addr2Line3.str(), r.Addr2City.str(),
                             r.Addr2District.str(), r.Addr2DistrictCd.str(), r.Addr2StreetNo.str(),
                             r.Addr2Province.str(), r.Addr2ProvinceCd.str(), r.Addr2Country.str(),
                             r.Addr2PostalCode.str(), r.LocationCd.str()})
        if (!TrimBlanks(v).isEmpty()) return true;
    return false;
}

// Turns one argument into SQL text. The order of the tests matters: constants and the three
// computed names return before the lookup, so they need no entry in recordFields, and masking
// comes before the value is fetched.
QString literal(const ClientRecord& r, const clientsave::Arg& a, bool masked) {
    if (a.kind == clientsave::Kind::Const) return QString::fromLatin1(a.constant);
    const QString name = QString::fromLatin1(a.name);
    if (name == u"addr2_fg") return hasSecondAddress(r) ? QStringLiteral("'PH'") : QStringLiteral("''");
    // The flag follows the country of the first address alone: with a CountryName it is '1', with
    // a blank one an empty text, whatever the address lines hold.
    if (name == u"mailing_fg") return TrimBlanks(r.CountryName).isEmpty() ? QStringLiteral("''") : QStringLiteral("'1'");
    // One default for insert and update; the session's language itself is left alone.
    if (name == u"language_id") return TrimBlanks(gstrLanguageID).isEmpty() ? QStringLiteral("1") : LanguageIdLiteral();
    if (masked && isPrivate(name)) return QStringLiteral("'*****'");
    const Field field = recordFields().value(name);
    // An unknown name stops the save with an error. The values are sent by position, so leaving
    // one out would move those behind it into the wrong parameters.
    if (!field) throw RuntimeError(5, "No record field for " + name);
    const QString value = field(r);
    switch (a.kind) {
        case clientsave::Kind::Text: return SQL_FormatValue(value, 1);
        case clientsave::Kind::Number: return SQL_FormatValue(value, 2);
        case clientsave::Kind::Integer: return SQL_FormatValue(value, 2);
        case clientsave::Kind::Date: return isDateText(name) ? SQL_FormatValue(value, 4) : SqlDateLiteral(TrimBlanks(value));
        case clientsave::Kind::Const: break;
    }
    return SQL_FormatValue(value, 1);
}

ClientAddressListSaver& addressListSaver() {
    // A local static exists from the first call on, so a saver can be set however early the
    // program does it. Until one is set it is empty, and saveSteps skips the address list.
    static ClientAddressListSaver saver;
    return saver;
}

// The client row and what hangs on it, inside the caller's transaction.
bool saveSteps(bool insert) {
    ClientRecord& r = gClientRecord;
    // The contact list goes first, so that a new list's key goes into the client row: the one an
    // open contact screen shows, or the contacts entered before the client had a list.
    const auto* open = qobject_cast<const frmContact*>(forms::loadedScreen(QStringLiteral("frmContact")));
    // The grid of an open contact screen wins over the waiting rows in gClientContacts; those are
    // taken only when the screen is not loaded.
    const QVector<ContactRow> contacts = open ? Contact_cr::GridContacts(*open) : gClientContacts.savedRows();
    // A client without a list (ContactId 0) gets one only when there are rows. With an existing
    // list, say ContactId 12, the open screen decides: its rows are passed on even when the grid
    // is empty, and nothing is written when the screen is closed.
    const bool writeContacts = r.ContactId == 0 ? !contacts.isEmpty() : open != nullptr;
    if (writeContacts && !SaveClientContacts(contacts, QStringLiteral("C"))) return false;

    QVector<QStringList> back;
    // The command is built twice from the same record: the real one is run, and the masked one is
    // handed over for the trace. A call that succeeds but returns no row counts as failed, since
    // the keys would be missing.
    if (!RunSaveStep(ClientSaveCommand(r, insert), &back, CommandTrace::As(ClientSaveCommand(r, insert, true))) ||
        back.isEmpty())
        return false;
    // The values are client number, address id, second address id and row version. A value the row
    // does not have reads as empty text, so without a version the next update sends NULL.
    const QStringList& keys = back.last();
    r.ClientId = TrimBlanks(keys.value(0));
    r.AddressId = ValInt32(keys.value(1));
    r.Address2Id = ValInt32(keys.value(2));
    r.RowVersion = TrimBlanks(keys.value(3));  // a second save from the same screen goes on from here

    // The link and the e-mails below need the client number, which a new client has only since the
    // lines above. A blank gstrLinkParentNo means that there is no parent to link.
    if (!TrimBlanks(gstrLinkParentNo).isEmpty() && !InsertClientLink(gstrLinkParentNo, r.ClientId)) return false;
    if (!SaveClientEMails(r)) return false;
    const ClientAddressListSaver& saver = addressListSaver();
    // The address list comes last, and its result is the result of the steps: false here keeps
    // saveClient from committing the client row as well.
    return !saver || saver(TrimBlanks(r.ClientId));
}

bool saveClient(bool insert) {
    ClientRecord& r = gClientRecord;
    // Taken before anything is written. Putting the old keys back matters for a retry: a new
    // client returns to its former number and a ContactId of 0, so that the next attempt writes
    // the contacts again instead of relying on a list that was never committed.
    const ClientRecord kept = r;
    // What a save writes into the record goes back when the save does not stand.
    const auto restore = [&] {
        r.ClientId = kept.ClientId;
        r.ContactId = kept.ContactId;
        r.AddressId = kept.AddressId;
        r.Address2Id = kept.Address2Id;
        r.RowVersion = kept.RowVersion;
    };
    bool saved = false;
    {
        SaveTransaction unit;
        try {
            // The chain stops at the first false: no step runs unless the transaction began, and
            // commit is reached only after the steps succeeded.
            saved = unit.begun() && saveSteps(insert) && unit.commit();
        } catch (...) {
            // An error, such as the one literal throws for an unknown name, goes on to the caller,
            // but the record is put back first.
            restore();
            throw;
        }
    }
    if (!saved) {
        restore();
        return false;
    }
    // Emptied only after the commit, so that after a failure the parent link and the entered
    // contacts are still there for the next try. After a success they must go, or the next client
    // saved would get them too.
    gstrLinkParentNo.clear();
    gClientContacts.clear();
    return true;
}

}  // namespace

QString ClientSaveCommand(const ClientRecord& record, bool insert, bool masked) {
    // The order of the table is the parameter order of the stored procedure, since the values
    // carry no names. The row version is not taken from the tables: for an update it goes behind
    // their last value, and is NULL when the record has none.
    const auto& args = insert ? clientsave::kInsertArgs : clientsave::kUpdateArgs;
    QStringList values;
    for (const clientsave::Arg& a : args) values << literal(record, a, masked);
    // The version the screen loaded: the server refuses the save when another user's came first.
    if (!insert) values << (record.RowVersion.isEmpty() ? QStringLiteral("NULL") : SQL_FormatValue(record.RowVersion, 2));
    return (insert ? QStringLiteral("EXECUTE CL_CHN_INSERT_CLIENT ") : QStringLiteral("EXECUTE CL_CHN_UPDATE_CLIENT ")) +
           values.join(QStringLiteral(", "));
}

bool InsertClientRecord() { return saveClient(true); }
bool UpdateClientRecord() { return saveClient(false); }

// The parent goes first: for parent 1001 and client 1002 the call starts with 1001. saveSteps
// calls it with the transaction open, and a false ends the save there.
bool InsertClientLink(const QString& parentClientNo, const QString& clientNo) {
    const QString text = "Execute cl_cr_tlink_pri " + SQL_FormatValue(parentClientNo, 1) + ", " +
                         SQL_FormatValue(clientNo, 1) + ", " + SQL_FormatValue(gstrPolicyIssOffCd, 1) + ", " +
                         SQL_FormatValue(gstrEnsureUserID, 1);
    return RunSaveStep(text);
}

// Sends the home and work e-mail in one call, empty ones included, with seven text values in a
// fixed order. The record must already hold its client number, which is why saveSteps calls this
// after the client row.
bool SaveClientEMails(const ClientRecord& record) {
    QStringList values;
    for (const QString& v : {gstrRefGroupCd, record.ClientId.str(), record.HomeEMail.str(), record.WorkEMail.str(),
                             gstrPolicyIssOffCd, gstrEnsureUserID, gstrSrcSysID})
        values << SQL_FormatValue(v, 1);
    return RunSaveStep("exec lad_tphone_EMail_pru " + values.join(u','));
}

// Hands in the step that saveSteps runs last; a later call replaces the earlier saver, and an
// empty one turns the step off. The saver gets the trimmed client number and runs inside the open
// transaction, so its false fails the whole save.
void setClientAddressListSaver(ClientAddressListSaver saver) { addressListSaver() = std::move(saver); }

}  // namespace koru
