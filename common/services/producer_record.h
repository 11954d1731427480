#pragma once
// A producer in memory: one fixed-layout record, in three process-wide copies (main producer,
// second or sub-producer, additional producer). Date fields hold the short-date text or blanks.

#include "common/text/fixedtext.h"
#include "money/currency.h"

namespace koru {

struct ProducerRecord {
    FixedText<45> LastName;
    FixedText<45> FirstName;
    FixedText<2> Initial;
    FixedText<45> AltLastName;
    FixedText<45> AltFirstName;
    FixedText<2> Col50Text;
    FixedText<10> ProducerCd;
    FixedText<10> Col56Text;
    FixedText<45> AddressLine1;
    FixedText<45> AddressLine2;
    FixedText<45> AddressLine3;
    FixedText<45> AddressLine4;
    FixedText<45> Col30Text;
    FixedText<10> Col53Text;
    FixedText<45> Col54Text;
    FixedText<10> Col55Text;
    FixedText<15> Col31Text;
    FixedText<45> AddressLine5;
    FixedText<25> WorkPhone;
    FixedText<25> WorkFax;
    FixedText<25> WorkBeeper;
    FixedText<25> HomePhone;
    FixedText<25> HomeFax;
    FixedText<25> HomeBeeper;
    FixedText<25> HomeMobile;
    FixedText<25> WorkMobile;
    FixedText<3> StatusCd;
    Currency CreditTerm;  // days, decimals kept exactly
    qint32 OverdueDays = 0;
    FixedText<45> Col9Text;
    FixedText<10> AgreementDate;
    FixedText<3> BranchCd;
    FixedText<12> BondAmount;
    FixedText<15> RUTNo;
    FixedText<10> CancelDate;
    qint32 ProducerNo = 0;
    qint32 RemarkId = 0;
    qint32 Col16Number = 0;
    FixedText<2> ProducerTypeCd;
    FixedText<2> CategoryCd;
    FixedText<10> Col14Text;
    FixedText<1> NetGrossInd;
    FixedText<20> Col34Text;
    FixedText<2> CreditRejectReasonCd;
    FixedText<1> Col40Flag;
    qint32 CreditLimit = 0;
    FixedText<1> CreditFlag;
    FixedText<2> BondTypeCd;
    qint16 BondValidity = 0;
    FixedText<1> TaxApplicable;
    FixedText<10> RegisterDate;
    FixedText<1> Col43Flag;
    FixedText<1> Col44Flag;
    FixedText<3> Col45Cd;
    FixedText<10> AgrLicNo;
    FixedText<6> IssueCompanyCd;
    FixedText<10> Col57Date;
    FixedText<1> IndOrgInd;
    FixedText<45> CorpNominee;
    FixedText<45> BusRegNo;
    FixedText<45> WorkEMail;
    FixedText<45> HomeEMail;
};

inline ProducerRecord gProducerMain;
inline ProducerRecord gProducerSub;
inline ProducerRecord gProducerAddl;

// Empties every field of the copy: texts and dates blank over their width, numbers 0.
void ClearProducerRecord(ProducerRecord& record);

}  // namespace koru
