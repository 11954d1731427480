/*
 * Fills the global client record from one row of the client query, then adds the e-mails and, for
 * a group or organisation, the name valid at the transaction date. The row is read by column
 * position: one block is common to both client kinds, a second depends on the Layout chosen from
 * the client type. The queries share one connection, giDBConn, and the column helpers read its
 * current row, so the client columns must be read before the next command runs.
 */
#include "clients/client_load.h"

#include "common/services/client_contacts.h"
#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/clienttaxid.h"
#include "common/services/codelists.h"
#include "common/text/dates.h"
#include "common/text/numtext.h"
#include "platform/forms/loaded.h"

#include <QLineEdit>
#include <QWidget>

namespace koru {

namespace {

// Column n of the current row without its trailing blanks ("NULL" reads empty).
QString col(int n) { return RTrimBlanks(SqlData(giDBConn, qint16(n))); }
// Cuts blanks on both sides, where col keeps the leading ones.
QString trimmedCol(int n) { return TrimBlanks(SqlData(giDBConn, qint16(n))); }
QString dateCol(int n) { return FormatServerDate(SqlData(giDBConn, qint16(n))); }
QString numberCol(int n) { return NormalizeNumberText(col(n)); }
// A money column; NULL or no amount reads 0.
Currency amountCol(int n) { return ServerAmountOf(trimmedCol(n)).value_or(Currency()); }

// Moves to the next row of the current result set; false at its end or on a failure.
bool nextRow() {
    const int rc = SqlNextRow(giDBConn);
    return rc != dbclient::NO_MORE_ROWS && rc != dbclient::FAIL;
}

// The parameters are column numbers, not values: the name parts lie far from the code and
// commission, as in slot 0 with 13 to 15 and 34 to 35.
void readProducer(ClientProducerSlot& slot, int code, int comm, int kind, int name1, int name2) {
    slot.ProducerCd = col(code);
    slot.Commission = numberCol(comm);
    slot.CommissionKind = col(kind);
    slot.NamePart1 = col(name1);
    slot.NamePart2 = col(name2);
}

void readCommonColumns(ClientRecord& r) {
    r.ClientId = col(1);
    r.LastName = col(2);
    r.LocalLastName = col(3);
    r.FirstName = col(4);
    r.MInitial = col(5);
    r.InsuredTypeCd = col(6);
    r.RemarkId = ValInt32(col(7));
    r.RUTNo = RightAlignRUT(col(8));
    // Keeps the loaded number outside the record too, in the right-aligned form that the record
    // holds.
    gstrCurrentRUTNo = r.RUTNo.str();
    r.ContactId = ValInt32(col(9));
    // The column order is not the slot order: 10 to 12 fill slot 1, and 13 to 15 fill slot 0,
    // which the save sends as the first producer.
    readProducer(r.Producers[1], 10, 11, 12, 32, 33);
    readProducer(r.Producers[0], 13, 14, 15, 34, 35);
    readProducer(r.Producers[2], 79, 80, 81, 77, 78);
    r.ClientExtraCd = col(16);
    r.Address2Id = ValInt32(col(17));
    r.HomeFax = col(18);
    r.WorkFax = col(19);
    r.WorkPhone = col(21);
    r.HomePhone = col(20);
    r.HomeBeeper = col(22);
    r.WorkBeeper = col(23);
    r.AddressId = ValInt32(col(24));
    r.AddressLine1 = col(25);
    r.AddressLine2 = col(26);
    r.AddressLine3 = col(27);
    r.City = col(28);
    r.District = col(29);
    r.Province = col(30);
    r.CountryName = col(31);
    r.EffectiveDt = dateCol(69);
    r.RegisteredFg = trimmedCol(82);
    r.ClientStatusFlag = trimmedCol(83);
    r.CustomerSinceDt = FormatServerDate(trimmedCol(89));
    r.PreferredLanguageCd = trimmedCol(90);
    r.CustomerLevel = trimmedCol(91);
    r.GPWActual = trimmedCol(92);
    r.GPWBudget = trimmedCol(93);
    r.SatisfactionScore = trimmedCol(94);
    r.LoyaltyIndex = trimmedCol(95);
    r.BehaviorMode = trimmedCol(96);
    r.BankCode = trimmedCol(97);
    r.CreditCardNo = trimmedCol(98);
    r.CreditCardExpDt = FormatServerDate(trimmedCol(99));
    r.CreditCardStatus = trimmedCol(100);
    r.CreditCardCode = trimmedCol(101);
    r.MethodOfPayment = trimmedCol(102);
    r.DontMailMktgLiterature = trimmedCol(103);
    r.CustomerSegment = trimmedCol(104);
    r.RegistrationNo = trimmedCol(105);
    r.BusinessScope = trimmedCol(106);
    r.Website = trimmedCol(107);
    r.MajorShareholders = trimmedCol(108);
    r.PaidInCapital = trimmedCol(109);
    r.HiredDt = FormatServerDate(trimmedCol(110));
    r.Occupation = trimmedCol(111);
    r.SSNo = trimmedCol(112);
}

// Where the two layouts put the same field: individual column, group or organisation column.
struct Layout {
    bool individual;
    int at(int individualCol, int groupCol) const { return individual ? individualCol : groupCol; }
};

// The same position means different things by layout: column 36 is the title of an individual but
// the total sales of a group. Fields of the other kind are not touched and keep the values that
// ClearClientRecord gave them.
void readLayoutColumns(ClientRecord& r, const Layout& l) {
    if (l.individual) {
        r.Title = col(36);
        r.Salary = amountCol(37);
        r.BirthDt = dateCol(38);
        r.IndivText1 = col(39);
        r.Sex = col(40);
        r.MaritalStatus = col(41);
        r.IndivText2 = col(42);
        r.RaceCd = col(65);
        r.NationalIdNo = col(87);
        r.CompanyName = col(88);
    } else {
        r.TotalSales = amountCol(36);
        r.IndustryClassCd = col(37);
        r.SubSICCd = trimmedCol(38);
        r.SICCd = col(39);
        r.InceptionDt = dateCol(40);
        r.EmployeeCount = col(41);
        r.Wages = amountCol(42);
        r.DunsNo = col(43);
        r.LocationCd = col(74);
        r.MajorClientGroupCd = col(87);  // 83 is the status flag; the server sends the group in 87
        r.NatureOfBusinessCd = col(84);
        r.FormOfBusinessCd = col(85);
        r.BaseCountryCd = col(86);
    }
    // The group layout runs one column later from here, because 43 already holds DunsNo:
    // Addr2Line1 is 43 for an individual and 44 for a group. The shift of one lasts up to
    // Addr2StreetNo (63 or 64); the tax flag does not follow it, with 72 and 66.
    r.Addr2Line1 = col(l.at(43, 44));
    r.Addr2Line2 = col(l.at(44, 45));
    r.Addr2Line3 = col(l.at(45, 46));
    r.Addr2City = col(l.at(46, 47));
    r.Addr2District = col(l.at(47, 48));
    r.Addr2Province = col(l.at(48, 49));
    r.MobilePhone1 = col(l.at(49, 50));
    r.MobilePhone2 = col(l.at(50, 51));
    r.StreetNo = col(l.at(51, 52));
    // These two codes go to globals, not into the record, as texts of width 2.
    gstrClientProdTypeCd = FixedWidth(col(l.at(54, 55)), 2);
    gstrClientSubProdTypeCd = FixedWidth(col(l.at(55, 56)), 2);
    r.PostalCode = col(l.at(56, 57));
    r.CityCd = col(l.at(57, 58));
    r.ProvinceCd = col(l.at(58, 59));
    r.Addr2Country = col(l.at(59, 60));
    r.Addr2PostalCode = col(l.at(60, 61));
    r.Addr2DistrictCd = col(l.at(61, 62));
    r.Addr2ProvinceCd = col(l.at(62, 63));
    r.Addr2StreetNo = col(l.at(63, 64));
    r.TaxExemptFg = col(l.at(72, 66));
}

// The text of a date box of the loaded general information screen; empty without one.
QString generalInfoDate(const char* control) {
    QWidget* screen = nullptr;
    // The screen named by gfrmGInfo is tried first, and frmGInfoML when that one is not set or not
    // loaded.
    if (!gfrmGInfo.isNothing()) screen = forms::loadedScreen(gfrmGInfo.formName());
    if (!screen) screen = forms::loadedScreen(QStringLiteral("frmGInfoML"));
    if (!screen) return {};
    const QLineEdit* box = screen->findChild<QLineEdit*>(QString::fromLatin1(control));
    return box ? box->text() : QString();
}

// The transaction date on the general information: the endorsement date, else the inception
// date; empty when neither box holds one.
QString transactionDate() {
    // The order of the names is the precedence: with an empty mask in txtEndorEffDt and a date in
    // txtInceptDt, the second is returned.
    for (const char* box : {"txtEndorEffDt", "txtInceptDt"}) {
        const QString text = generalInfoDate(box);
        if (!text.isEmpty() && !IsBlankDateMask(text)) return text;
    }
    return {};
}

// A group's or organisation's name at the transaction date, when it had one then.
void readDatedName(ClientRecord& r) {
    const QString date = transactionDate();
    if (date.isEmpty()) return;
    QString text = QStringLiteral("Execute cl_cr_enq_book_name ");
    for (const QString& v : {gstrRefGroupCd, gstrPolicyIssOffCd, r.ClientId.str(), gstrPolicyNo})
        text += u' ' + QuotedText(TrimBlanks(v)) + QStringLiteral(", ");
    text += QString::number(glCertNo) + QStringLiteral(", ") + SqlDateLiteral(date);
    // A refused query or an empty result leaves the name from the client row; with several rows
    // the last one stands.
    if (SQL_Select(giDBConn, text) != dbclient::SUCCEED) return;
    while (nextRow()) r.LastName = trimmedCol(1);
}

}  // namespace

void ClearClientRecord() {
    gClientRecord = ClientRecord{};
    gClientContacts.clear();
}

bool LoadClientRecord() {
    // Clearing comes before the query, so a failed load cannot leave the previous client's data in
    // the record.
    ClearClientRecord();
    gstrClientProdTypeCd.clear();
    gstrClientSubProdTypeCd.clear();
    const QString text = QStringLiteral("EXECUTE CL_CHN_SELECT_CLIENT ") + QuotedText(gstrRefGroupCd) +
                         QStringLiteral(", ") + QuotedText(gstrPolicyIssOffCd) + QStringLiteral(",  ") +
                         QuotedText(TrimBlanks(gstrSelProducerCd)) + QStringLiteral(", ") + LanguageIdLiteral();
    // Moves to the first row, which the column readers below rely on. The flush on failure leaves
    // no unread results on the shared connection.
    if (SQL_Select(giDBConn, text) != dbclient::SUCCEED || !nextRow()) {
        SQL_FlushResults(giDBConn);
        return false;
    }
    ClientRecord& r = gClientRecord;
    readCommonColumns(r);
    // Type 2 gives the individual layout, type 3 the group one.
    const Layout layout{ValInt32(col(6)) < 3};
    readLayoutColumns(r, layout);
    // These positions are the same in both layouts. They must be read by now, since the e-mail
    // command takes away the current row.
    r.DistrictCd = col(113);
    r.RegionCd = col(67);
    r.Addr2TerritoryCd = col(68);
    r.RowVersion = TrimBlanks(col(114));
    // The e-mail command ends the reading of the client rows: only the first one counts.
    LoadClientEMails(r);
    if (!layout.individual && gbGInfoOpen) readDatedName(r);
    SQL_FlushResults(giDBConn);
    return true;
}

bool LoadClientEMails(ClientRecord& record) {
    const QString text = QStringLiteral("exec lad_tphone_EMail_prs ") + SQL_FormatValue(gstrPolicyIssOffCd, 1) +
                         u',' + SQL_FormatValue(record.ClientId, 1);
    if (ExecuteSQLCommand(text) == 1 && SqlResults(giDBConn) == dbclient::SUCCEED) {
        while (nextRow()) {
            record.HomeEMail = SqlData(giDBConn, 3);
            record.WorkEMail = SqlData(giDBConn, 4);
        }
    }
    // Runs after a failed command too, so that LoadClientRecord can send its next query on the
    // same connection.
    SQL_FlushResults(giDBConn);
    return true;
}

}  // namespace koru
