/*
 * Checks, shows, reads and stores the producer of the detail screen. ShowProducerRecord and
 * ReadProducerScreen carry values between the controls and a ProducerRecord, and
 * ValidateProducerDetail looks at the controls themselves. InsertProducer and UpdateProducer write
 * the remarks, producer, addresses, e-mails and commission rates within one SaveTransaction. They
 * work on a copy of the record, and the caller's record, the address list and the rates screen are
 * marked as stored only after the commit.
 */
#include "producers/producer_detail.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/ui/remarks.h"
#include "database/procedures/producer_args.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/controls.h"
#include "platform/forms/msgbox.h"
#include "platform/winapi/profile.h"
#include "producers/address_list.h"
#include "producers/commission_rates.h"
#include "producers/producer_calls.h"
#include "producers/producer_screens.h"

#include <QStringList>

namespace koru {

namespace {

// Message numbers for GetMessageText, one for each check in ValidateProducerDetail.
constexpr qint32 kMsgLastName = 6;
constexpr qint32 kMsgAltLastName = 770;
constexpr qint32 kMsgCategory = 1032;
constexpr qint32 kMsgTypedCode = 1033;
constexpr qint32 kMsgIndOrOrg = 1467;
constexpr qint32 kMsgAddress = 1666;
// Width of the description part of a list item. The code starts at index 61, after one separating
// column: a description padded to 60, a blank and "S" yields "S". Reading and selecting codes both
// depend on this width.
constexpr int kProducerDetailListWidth = 60;

// A value of the producer insert or update as the record, the session or the call holds it.
QString producerValue(producersave::Value value, const ProducerRecord& r, const QString& typedCode) {
    using V = producersave::Value;
    // There is no default branch, so a compiler that warns about unhandled enum values can point
    // out a new Value without a case here. Such a value would travel as an empty string.
    switch (value) {
        case V::RefGroup: return gstrRefGroupCd;
        case V::Office: return gstrPolicyIssOffCd;
        case V::ProducerCd: return r.ProducerCd;
        // Comes from the call and not from the record: the insert passes the text of the code box,
        // the update an empty string.
        case V::TypedCode: return typedCode;
        case V::UserId: return gstrEnsureUserID;
        case V::LanguageId: return LanguageIdLiteral();
        case V::SrcSysId: return gstrSrcSysID;
        case V::Blank: return QStringLiteral(" ");
        case V::Zero: return QStringLiteral("0");
        case V::Col16Number: return QString::number(r.Col16Number);
        case V::LastName: return r.LastName;
        case V::FirstName: return r.FirstName;
        case V::Initial: return r.Initial;
        case V::AgreementDate: return r.AgreementDate;
        case V::CancelDate: return r.CancelDate;
        case V::StatusCd: return r.StatusCd;
        case V::ProducerTypeCd: return r.ProducerTypeCd;
        case V::BranchCd: return r.BranchCd;
        case V::Col9Text: return r.Col9Text;
        case V::BondAmount: return r.BondAmount;
        case V::OverdueDays: return QString::number(r.OverdueDays);
        case V::RemarkId: return QString::number(r.RemarkId);
        case V::CreditTerm: return r.CreditTerm.toShortText();
        case V::Col14Text: return r.Col14Text;
        case V::NetGrossInd: return r.NetGrossInd;
        case V::AddressLine1: return r.AddressLine1;
        case V::AddressLine2: return r.AddressLine2;
        case V::AddressLine3: return r.AddressLine3;
        case V::AddressLine4: return r.AddressLine4;
        case V::AddressLine5: return r.AddressLine5;
        case V::Col30Text: return r.Col30Text;
        case V::Col31Text: return r.Col31Text;
        case V::Col53Text: return r.Col53Text;
        case V::Col54Text: return r.Col54Text;
        case V::Col55Text: return r.Col55Text;
        case V::Col56Text: return r.Col56Text;
        case V::HomeFax: return r.HomeFax;
        case V::WorkFax: return r.WorkFax;
        case V::HomePhone: return r.HomePhone;
        case V::WorkPhone: return r.WorkPhone;
        case V::HomeBeeper: return r.HomeBeeper;
        case V::WorkBeeper: return r.WorkBeeper;
        case V::HomeMobile: return r.HomeMobile;
        case V::WorkMobile: return r.WorkMobile;
        case V::CategoryCd: return r.CategoryCd;
        case V::Col34Text: return r.Col34Text;
        case V::ProducerNo: return QString::number(r.ProducerNo);
        case V::CreditRejectReasonCd: return r.CreditRejectReasonCd;
        case V::CreditLimit: return QString::number(r.CreditLimit);
        case V::BondTypeCd: return r.BondTypeCd;
        case V::BondValidity: return QString::number(r.BondValidity);
        case V::TaxApplicable: return r.TaxApplicable;
        case V::RegisterDate: return r.RegisterDate;
        case V::Col43Flag: return r.Col43Flag;
        case V::Col44Flag: return r.Col44Flag;
        case V::Col45Cd: return r.Col45Cd;
        case V::AgrLicNo: return r.AgrLicNo;
        case V::IssueCompanyCd: return r.IssueCompanyCd;
        case V::AltLastName: return r.AltLastName;
        case V::AltFirstName: return r.AltFirstName;
        case V::Col50Text: return r.Col50Text;
        case V::Col57Date: return r.Col57Date;
        case V::IndOrgInd: return r.IndOrgInd;
        case V::CorpNominee: return r.CorpNominee;
        case V::BusRegNo: return r.BusRegNo;
        case V::RUTNo: return r.RUTNo.trimmed();
    }
    return QString();
}

// The literals of the insert (with the typed code) or the update, place by place.
QStringList producerArgs(bool update, const ProducerRecord& r, const QString& typedCode) {
    using producersave::Kind;
    // The procedures take their arguments by position, so the list must have exactly this many
    // entries in this order.
    const int count = update ? producersave::kUpdateArgCount : producersave::kInsertArgCount;
    QStringList args;
    for (int i = 0; i < count; ++i) {
        const producersave::Arg* a = producersave::argAt(update, i);
        if (!a) {
            // A place without a defined argument still gets an empty literal; leaving it out would
            // shift the later values one parameter to the left.
            args << QStringLiteral("''");
            continue;
        }
        const QString value = producerValue(a->value, r, typedCode);
        // The kind picks the formatter, since the values end up as text inside one command string.
        switch (a->kind) {
            case Kind::Text: args << SqlText(value); break;
            case Kind::Date: args << SqlDateLiteral(value); break;
            case Kind::Amount:
            // Mode 3 applies when an update meets an argument flagged updateAmount; the insert
            // formats its numbers with mode 2 throughout.
            case Kind::Whole: args << SQL_FormatValue(value, update && a->updateAmount ? 3 : 2); break;
        }
    }
    return args;
}

// The code of a code-list item: its text from position 62.
QString listCode(QComboBox* list) { return forms::ListText(list).mid(kProducerDetailListWidth + 1).trimmed(); }

// The counterpart of listCode: it finds the item by the code behind the padded description, using
// the same width.
void producerDetailSelectCode(QComboBox* list, const QString& code) {
    forms::setListIndex(list, FindListIndexByPaddedCode(list, code, kProducerDetailListWidth));
}

// Removals and changed rows of the loaded limits screen; nothing when it is not loaded.
bool saveRates(ProducerDetailScreen& s, const ProducerRecord& record, bool withRemovals) {
    // A limits screen that is not loaded counts as success, so a save goes on without it. Removals
    // are sent before the changed rows, and a failed removal stops the work there. The insert
    // passes withRemovals as false, the update as true.
    const ProducerCommissionRates* rates = s.loadedCommissionRates();
    if (!rates) return true;
    if (withRemovals && !DeleteProducerCommissionRates(record, *rates)) return false;
    return SaveProducerCommissionRates(record, *rates);
}

// The open remarks screen's list, written first: a new list's id then travels with the producer.
bool saveRemarks(ProducerDetailScreen& s, ProducerRecord& r) {
    // With no remarks screen open the record keeps its RemarkId and the save goes on.
    const forms::Grid* remarks = s.openRemarksGrid();
    if (!remarks) return true;
    // The store call works on a local id, so r changes only when the list was stored. This must
    // run before producerArgs, which puts RemarkId among the arguments.
    qint32 id = r.RemarkId;
    if (!RemarksStoreForOwner(remarks, id)) return false;
    r.RemarkId = id;
    return true;
}

}  // namespace

// Collects the failed checks into one message, a line for each, so the user sees them together.
// Returns 1 when the screen can be saved and 0 after the message was shown; it changes neither the
// controls nor the record.
int ValidateProducerDetail(ProducerDetailScreen& s, const ProducerRecord& edited) {
    QString failures;
    const auto fail = [&failures](qint32 message) { failures += GetMessageText(message) + QStringLiteral("\r\n"); };
    // The file name is appended directly, so gstrIniPath has to end with a separator. A missing
    // setting gives a blank, which leaves the alternate last name optional; just a value starting
    // with a capital Y makes it required.
    const QString altLName =
        winapi::GetPrivateProfileString(QStringLiteral("KORU"), QStringLiteral("AltLName"), QStringLiteral(" "),
                                        gstrIniPath + QStringLiteral("wuq.ini"));
    if (s.txtPLName()->text().isEmpty()) fail(kMsgLastName);
    if (altLName.startsWith(u'Y') && s.txtAltLName()->text().isEmpty()) fail(kMsgAltLastName);
    if (forms::ListText(s.cmbCategory()).isEmpty()) fail(kMsgCategory);
    // Category "S" needs a code typed by the user; with another category the code box may stay
    // empty.
    if (s.txtPCode()->text().trimmed().isEmpty() && listCode(s.cmbCategory()) == QLatin1String("S"))
        fail(kMsgTypedCode);
    if (!s.OptInd()->isChecked() && !s.OptOrg()->isChecked()) fail(kMsgIndOrOrg);
    // A producer that is not stored yet needs an address.
    if (CurrentAddressList().AddressCount() <= 0 && edited.ProducerNo == 0) fail(kMsgAddress);
    if (failures.isEmpty()) return 1;
    forms::MsgBox(failures, forms::vbCritical, gstrAppTitle);
    return 0;
}

// Texts are trimmed for display, and the four lists are set by code, not by description. The
// individual and organization buttons are not touched here.
void ShowProducerRecord(ProducerDetailScreen& s, const ProducerRecord& r) {
    s.txtPLName()->setText(r.LastName.trimmed());
    s.txtAltLName()->setText(r.AltLastName.trimmed());
    s.txtPFName()->setText(r.FirstName.trimmed());
    s.txtAltFName()->setText(r.AltFirstName.trimmed());
    s.txtCorpNominee()->setText(r.CorpNominee.trimmed());
    s.txtBusRegNo()->setText(r.BusRegNo.trimmed());
    s.txtPCode()->setText(r.ProducerCd.trimmed());
    s.txtHomePhone()->setText(r.HomePhone.trimmed());
    s.txtHBeeper()->setText(r.HomeBeeper.trimmed());
    s.txtHFax()->setText(r.HomeFax.trimmed());
    s.txtWorkPhone()->setText(r.WorkPhone.trimmed());
    s.txtWorkBeeper()->setText(r.WorkBeeper.trimmed());
    s.txtWorkFax()->setText(r.WorkFax.trimmed());
    s.txtIndivID()->setText(r.RUTNo.trimmed());
    s.txtWorkMobile()->setText(r.WorkMobile.trimmed());
    s.txtHomeMobile()->setText(r.HomeMobile.trimmed());
    s.txtWorkEMail()->setText(r.WorkEMail.trimmed());
    s.txtHomeEMail()->setText(r.HomeEMail.trimmed());
    producerDetailSelectCode(s.cmbStatus(), r.StatusCd);
    producerDetailSelectCode(s.cmbPBranch(), r.BranchCd);
    producerDetailSelectCode(s.cmbCategory(), r.CategoryCd);
    producerDetailSelectCode(s.cmbProducerType(), r.ProducerTypeCd);
}

// Overwrites just the fields that have a control below. The others, such as RemarkId, ProducerNo
// or CreditLimit, keep what r already holds, so r should start as the loaded record and not as an
// empty one. The producer code is not read here either; a typed one goes to InsertProducer
// straight from its box.
void ReadProducerScreen(ProducerDetailScreen& s, ProducerRecord& r) {
    r.LastName = s.txtPLName()->text().trimmed();
    r.FirstName = s.txtPFName()->text().trimmed();
    r.AltFirstName = s.txtAltFName()->text().trimmed();
    r.AltLastName = s.txtAltLName()->text().trimmed();
    r.HomePhone = s.txtHomePhone()->text().trimmed();
    r.HomeBeeper = s.txtHBeeper()->text().trimmed();
    r.HomeFax = s.txtHFax()->text().trimmed();
    r.WorkPhone = s.txtWorkPhone()->text().trimmed();
    r.WorkBeeper = s.txtWorkBeeper()->text().trimmed();
    r.WorkFax = s.txtWorkFax()->text().trimmed();
    r.HomeMobile = s.txtHomeMobile()->text().trimmed();
    r.WorkMobile = s.txtWorkMobile()->text().trimmed();
    r.CorpNominee = s.txtCorpNominee()->text().trimmed();
    r.BusRegNo = s.txtBusRegNo()->text().trimmed();
    r.WorkEMail = s.txtWorkEMail()->text().trimmed();
    r.HomeEMail = s.txtHomeEMail()->text().trimmed();
    // The lists give their code part and not the description; an item with no text behind the
    // padding gives an empty code.
    r.CategoryCd = listCode(s.cmbCategory());
    r.ProducerTypeCd = listCode(s.cmbProducerType());
    r.StatusCd = listCode(s.cmbStatus());
    r.BranchCd = listCode(s.cmbPBranch());
    // Neither button checked would give "O" as well; ValidateProducerDetail refuses that state.
    r.IndOrgInd = s.OptInd()->isChecked() ? QStringLiteral("I") : QStringLiteral("O");
}

// Uses the record's ProducerCd as key, so for a new producer it must run after the server has
// returned the code. The arguments are positional, with the home address before the work address.
bool SaveProducerEMails(const ProducerRecord& r) {
    const QStringList args{SqlText(gstrRefGroupCd),     SqlText(r.ProducerCd),     SqlText(r.HomeEMail), SqlText(r.WorkEMail),
                           SqlText(gstrPolicyIssOffCd), SqlText(gstrEnsureUserID), SqlText(gstrSrcSysID)};
    return SendCommandAccepted(QStringLiteral("exec lad_tphonref_EMail_pru ") + args.join(QStringLiteral(", ")));
}

// Stores a new producer and takes its code and number from the server. The order matters: remarks
// first for their id, then the producer, then what needs the new code or number. A return before
// the commit leaves the caller's record as it was.
bool InsertProducer(ProducerDetailScreen& s, ProducerRecord& record) {
    ProducerRecord r = record;  // the caller's record changes only once all is stored
    SaveTransaction tran;
    if (!tran.begun()) return false;

    if (!saveRemarks(s, r)) return false;

    // The typed code is sent as an argument of its own and may be empty; the code that counts
    // afterwards is the one the server returns.
    const QStringList args = producerArgs(false, r, s.txtPCode()->text().trimmed());
    if (ExecuteSQLCommand(QStringLiteral("Execute cl_cra_insert_producer ") + args.join(QStringLiteral(", "))) != 1)
        return false;

    bool inserted = false;
    // Results are read to the end, as the connection cannot take the next command while some are
    // pending.
    while (SqlResults(giDBConn) == 1) {
        while (SqlNextRow(giDBConn) != dbclient::NO_MORE_ROWS) {
            // The wanted row has two columns, code and number; rows of another shape are passed
            // over. Should several fit, the last one counts.
            if (SqlNumCols(giDBConn) != 2) continue;
            r.ProducerCd = SqlData(giDBConn, 1);
            // The number arrives as text and is read through a double, so "1234" and "1234.0" both
            // give 1234. Text that is no number gives 0.
            r.ProducerNo = qRound(SqlData(giDBConn, 2).trimmed().toDouble());
            inserted = true;
        }
    }
    SQL_FlushResults(giDBConn);
    // A command that was accepted but returned no code and number still counts as failed. The
    // address owner has not been changed yet, so nothing needs putting back here.
    if (!inserted) return false;

    TypedAddressList& addresses = CurrentAddressList();
    // Must come before SaveAddressList, so that the addresses are stored under the number just
    // assigned.
    addresses.SetAddressOwnerNo(r.ProducerNo);
    // The chain stops at the first failure, so the commit is reached only when addresses, e-mails
    // and rates have all been stored.
    if (!addresses.SaveAddressList() || !SaveProducerEMails(r) || !saveRates(s, r, false) || !tran.commit()) {
        // The producer was not stored: its addresses still wait for it.
        addresses.SetAddressOwnerNo(record.ProducerNo);
        return false;
    }

    // Comes after the commit on purpose: clearing the pending changes earlier would lose them if a
    // later step failed.
    addresses.ResetAddressList();
    if (ProducerCommissionRates* rates = s.loadedCommissionRates()) rates->markSaved();
    record = r;
    // Shows the code the server returned, which may replace an empty or typed one.
    s.txtPCode()->setText(record.ProducerCd);
    return true;
}

// Stores changes to an existing producer in one transaction. Its code and number are already
// known, so no rows are read back and the address owner stays as it is. False means that a step or
// the commit failed and the caller's record is unchanged.
bool UpdateProducer(ProducerDetailScreen& s, ProducerRecord& record) {
    ProducerRecord r = record;  // the caller's record changes only once all is stored
    SaveTransaction tran;
    if (!tran.begun()) return false;
    if (!saveRemarks(s, r)) return false;

    const QStringList args = producerArgs(true, r, QString());
    // SendProducerWrite also reports failure when the server sends a message with status 0, so
    // such a refusal ends the save here.
    if (!SendProducerWrite(QStringLiteral("Execute cl_cr_update_producer ") + args.join(QStringLiteral(", "))))
        return false;

    TypedAddressList& addresses = CurrentAddressList();
    if (!SaveProducerEMails(r)) return false;
    if (!addresses.SaveAddressList()) return false;
    // Unlike the insert, an update also sends the removed rates, since rows may already be stored
    // for this producer.
    if (!saveRates(s, r, true)) return false;
    if (!tran.commit()) return false;

    // From here on the data is committed. A failure above skips these lines, so the address list
    // is not reset and the rates are not marked as saved.
    addresses.ResetAddressList();
    if (ProducerCommissionRates* rates = s.loadedCommissionRates()) rates->markSaved();
    record = r;
    return true;
}

}  // namespace koru
