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

constexpr qint32 kMsgLastName = 6;
constexpr qint32 kMsgAltLastName = 770;
constexpr qint32 kMsgCategory = 1032;
constexpr qint32 kMsgTypedCode = 1033;
constexpr qint32 kMsgIndOrOrg = 1467;
constexpr qint32 kMsgAddress = 1666;
constexpr int kListWidth = 60;

QString text(const QString& value) { return SQL_FormatValue(value, 1); }
QString number(qint64 value) { return SQL_FormatValue(QString::number(value), 2); }
QString number(Currency value) { return SQL_FormatValue(value.toShortText(), 2); }
QString number(const QString& value) { return SQL_FormatValue(value, 2); }
QString amount(qint64 value) { return SQL_FormatValue(QString::number(value), 3); }
QString amount(Currency value) { return SQL_FormatValue(value.toShortText(), 3); }
QString amount(const QString& value) { return SQL_FormatValue(value, 3); }
QString date(const QString& value) { return SqlDateLiteral(value); }

// The code of a code-list item: its text from position 62.
QString listCode(QComboBox* list) { return forms::ListText(list).mid(kListWidth + 1).trimmed(); }

void selectCode(QComboBox* list, const QString& code) {
    forms::setListIndex(list, FindListIndexByPaddedCode(list, code, kListWidth));
}

// Removals and changed rows of the loaded limits screen; nothing when it is not loaded.
bool saveRates(ProducerDetailScreen& s, const ProducerRecord& record, bool withRemovals) {
    const ProducerCommissionRates* rates = s.loadedCommissionRates();
    if (!rates) return true;
    if (withRemovals && !DeleteProducerCommissionRates(record, *rates)) return false;
    return SaveProducerCommissionRates(record, *rates);
}

// The open remarks screen's list, written first: a new list's id then travels with the producer.
bool saveRemarks(ProducerDetailScreen& s, ProducerRecord& r) {
    const forms::Grid* remarks = s.openRemarksGrid();
    if (!remarks) return true;
    qint32 id = r.RemarkId;
    if (!RemarksStoreForOwner(remarks, id)) return false;
    r.RemarkId = id;
    return true;
}

}  // namespace

int ValidateProducerDetail(ProducerDetailScreen& s, const ProducerRecord& edited) {
    QString failures;
    const auto fail = [&failures](qint32 message) { failures += GetMessageText(message) + QStringLiteral("\r\n"); };
    const QString altLName =
        winapi::GetPrivateProfileString(QStringLiteral("KORU"), QStringLiteral("AltLName"), QStringLiteral(" "),
                                        gstrIniPath + QStringLiteral("wuq.ini"));
    if (s.txtPLName()->text().isEmpty()) fail(kMsgLastName);
    if (altLName.startsWith(u'Y') && s.txtAltLName()->text().isEmpty()) fail(kMsgAltLastName);
    if (forms::ListText(s.cmbCategory()).isEmpty()) fail(kMsgCategory);
    if (s.txtPCode()->text().trimmed().isEmpty() && listCode(s.cmbCategory()) == QLatin1String("S"))
        fail(kMsgTypedCode);
    if (!s.OptInd()->isChecked() && !s.OptOrg()->isChecked()) fail(kMsgIndOrOrg);
    // A producer that is not stored yet needs an address.
    if (CurrentAddressList().AddressCount() <= 0 && edited.ProducerNo == 0) fail(kMsgAddress);
    if (failures.isEmpty()) return 1;
    forms::MsgBox(failures, forms::vbCritical, gstrAppTitle);
    return 0;
}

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
    selectCode(s.cmbStatus(), r.StatusCd);
    selectCode(s.cmbPBranch(), r.BranchCd);
    selectCode(s.cmbCategory(), r.CategoryCd);
    selectCode(s.cmbProducerType(), r.ProducerTypeCd);
}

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
    r.CategoryCd = listCode(s.cmbCategory());
    r.ProducerTypeCd = listCode(s.cmbProducerType());
    r.StatusCd = listCode(s.cmbStatus());
    r.BranchCd = listCode(s.cmbPBranch());
    r.IndOrgInd = s.OptInd()->isChecked() ? QStringLiteral("I") : QStringLiteral("O");
}

bool SaveProducerEMails(const ProducerRecord& r) {
    const QStringList args{text(gstrRefGroupCd),     text(r.ProducerCd),     text(r.HomeEMail), text(r.WorkEMail),
                           text(gstrPolicyIssOffCd), text(gstrEnsureUserID), text(gstrSrcSysID)};
    return SendCommandAccepted(QStringLiteral("exec lad_tphonref_EMail_pru ") + args.join(QStringLiteral(", ")));
}

bool InsertProducer(ProducerDetailScreen& s, ProducerRecord& record) {
    ProducerRecord r = record;  // the caller's record changes only once all is stored
    SaveTransaction tran;
    if (!tran.begun()) return false;

    if (!saveRemarks(s, r)) return false;

    const QStringList args{text(gstrRefGroupCd),
                           text(gstrPolicyIssOffCd),
                           text(r.LastName),
                           text(r.FirstName),
                           text(r.Initial),
                           date(r.AgreementDate),
                           date(r.CancelDate),
                           text(r.StatusCd),
                           text(r.ProducerTypeCd),
                           text(r.BranchCd),
                           text(r.Col9Text),
                           number(r.BondAmount),
                           number(r.OverdueDays),
                           number(r.RemarkId),
                           number(r.CreditTerm),
                           text(QStringLiteral(" ")),
                           text(r.Col14Text),
                           text(r.NetGrossInd),
                           text(r.AddressLine1),
                           text(r.AddressLine2),
                           text(r.AddressLine3),
                           text(r.AddressLine4),
                           text(r.Col30Text),
                           text(r.Col53Text),
                           text(r.HomeFax),
                           text(r.WorkFax),
                           text(r.HomePhone),
                           text(r.WorkPhone),
                           text(r.HomeBeeper),
                           text(r.WorkBeeper),
                           text(r.HomeMobile),
                           text(r.WorkMobile),
                           text(r.CategoryCd),
                           text(r.Col34Text),
                           text(r.CreditRejectReasonCd),
                           number(r.CreditLimit),
                           text(r.BondTypeCd),
                           number(r.BondValidity),
                           text(r.TaxApplicable),
                           date(r.RegisterDate),
                           text(r.Col43Flag),
                           text(r.Col44Flag),
                           text(r.Col45Cd),
                           text(r.AgrLicNo),
                           text(r.IssueCompanyCd),
                           text(r.AltLastName),
                           text(r.AltFirstName),
                           text(r.Col50Text),
                           text(gstrEnsureUserID),
                           LanguageIdLiteral(),
                           text(gstrSrcSysID),
                           text(r.Col56Text),
                           text(r.Col54Text),
                           text(r.Col55Text),
                           text(r.AddressLine5),
                           text(r.Col31Text),
                           text(s.txtPCode()->text().trimmed()),
                           date(r.Col57Date),
                           text(r.IndOrgInd),
                           text(r.CorpNominee),
                           text(r.BusRegNo),
                           text(r.RUTNo.trimmed())};
    if (ExecuteSQLCommand(QStringLiteral("Execute cl_cra_insert_producer ") + args.join(QStringLiteral(", "))) != 1)
        return false;

    bool inserted = false;
    while (SqlResults(giDBConn) == 1) {
        while (SqlNextRow(giDBConn) != dbclient::NO_MORE_ROWS) {
            if (SqlNumCols(giDBConn) != 2) continue;
            r.ProducerCd = SqlData(giDBConn, 1);
            r.ProducerNo = qRound(SqlData(giDBConn, 2).trimmed().toDouble());
            inserted = true;
        }
    }
    SQL_FlushResults(giDBConn);
    if (!inserted) return false;

    TypedAddressList& addresses = CurrentAddressList();
    addresses.SetAddressOwnerNo(r.ProducerNo);
    if (!addresses.SaveAddressList() || !SaveProducerEMails(r) || !saveRates(s, r, false) || !tran.commit()) {
        // The producer was not stored: its addresses still wait for it.
        addresses.SetAddressOwnerNo(record.ProducerNo);
        return false;
    }

    addresses.ResetAddressList();
    if (ProducerCommissionRates* rates = s.loadedCommissionRates()) rates->markSaved();
    record = r;
    s.txtPCode()->setText(record.ProducerCd);
    return true;
}

bool UpdateProducer(ProducerDetailScreen& s, ProducerRecord& record) {
    ProducerRecord r = record;  // the caller's record changes only once all is stored
    SaveTransaction tran;
    if (!tran.begun()) return false;
    if (!saveRemarks(s, r)) return false;

    QStringList args{text(r.ProducerCd),
                     text(gstrRefGroupCd),
                     number(r.Col16Number),
                     text(r.LastName),
                     text(r.FirstName),
                     text(r.Initial),
                     date(r.AgreementDate),
                     date(r.CancelDate),
                     text(r.StatusCd),
                     text(r.ProducerTypeCd),
                     text(r.BranchCd),
                     text(r.Col9Text),
                     amount(r.BondAmount),
                     amount(r.OverdueDays),
                     number(r.RemarkId),
                     amount(r.CreditTerm),
                     text(QStringLiteral(" ")),
                     text(r.Col14Text),
                     text(r.NetGrossInd),
                     text(r.AddressLine1),
                     text(r.AddressLine2),
                     text(r.AddressLine3),
                     text(r.AddressLine4),
                     text(r.Col30Text),
                     text(r.Col53Text),
                     text(r.HomeFax),
                     text(r.WorkFax),
                     text(r.HomePhone),
                     text(r.WorkPhone),
                     text(r.HomeBeeper),
                     text(r.WorkBeeper),
                     text(r.HomeMobile),
                     text(r.WorkMobile),
                     text(r.Col34Text),
                     number(r.ProducerNo),
                     text(r.CategoryCd),
                     text(r.CreditRejectReasonCd),
                     number(r.CreditLimit),
                     text(r.BondTypeCd),
                     number(r.BondValidity),
                     text(r.TaxApplicable),
                     date(r.RegisterDate),
                     text(r.Col43Flag),
                     text(r.Col44Flag),
                     text(r.Col45Cd),
                     text(r.AgrLicNo),
                     text(r.IssueCompanyCd),
                     text(r.AltLastName),
                     text(r.AltFirstName),
                     text(r.Col50Text),
                     text(gstrEnsureUserID),
                     text(gstrSrcSysID),
                     text(r.IndOrgInd),
                     date(r.Col57Date),
                     text(r.Col56Text),
                     text(r.Col54Text),
                     text(r.Col55Text),
                     text(r.AddressLine5),
                     text(r.Col31Text)};
    const QString empty = QStringLiteral("''");
    for (int i = 60; i <= 69; ++i) args << empty;
    args << QStringLiteral("0");
    for (int i = 71; i <= 75; ++i) args << empty;
    args << text(r.RUTNo.trimmed());
    for (int i = 77; i <= 86; ++i) args << empty;
    args << text(r.CorpNominee) << text(r.BusRegNo);
    if (!SendProducerWrite(QStringLiteral("Execute cl_cr_update_producer ") + args.join(QStringLiteral(", "))))
        return false;

    TypedAddressList& addresses = CurrentAddressList();
    if (!SaveProducerEMails(r)) return false;
    if (!addresses.SaveAddressList()) return false;
    if (!saveRates(s, r, true)) return false;
    if (!tran.commit()) return false;

    addresses.ResetAddressList();
    if (ProducerCommissionRates* rates = s.loadedCommissionRates()) rates->markSaved();
    record = r;
    return true;
}

}  // namespace koru
