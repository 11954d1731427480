#pragma once
// The client in work: one fixed-layout record that the client screens, the client search, the
// general information and the documents read and write. A value-initialised record is the
// cleared one (blanks, "0" in the number fields).

#include "common/text/fixedtext.h"
#include "money/currency.h"

#include <QString>

namespace koru {

struct ClientProducerSlot {
    FixedText<45> NamePart1;  // shown first
    FixedText<45> NamePart2;
    FixedText<10> ProducerCd;
    FixedText<10> Commission{QStringLiteral("0")};
    FixedText<1> CommissionKind;  // "P" percent, "A" amount

    bool operator==(const ClientProducerSlot&) const = default;
};

struct ClientRecord {
    FixedText<90> LastName;  // an individual's last name; a group's or organisation's whole name
    FixedText<90> LocalLastName;
    FixedText<45> FirstName;
    // [0] the default producer, [1] the second, [2] the additional one
    ClientProducerSlot Producers[3];
    FixedText<2> MInitial;
    FixedText<10> ClientId;
    qint32 RemarkId = 0;
    qint32 Address2Id = 0;
    qint32 AddressId = 0;
    qint32 ContactId = 0;  // key of the contact list; 0 while the client has none

    // Main address
    FixedText<10> StreetNo;
    FixedText<45> AddressLine1;
    FixedText<45> AddressLine2;
    FixedText<45> AddressLine3;
    FixedText<45> City;
    FixedText<10> CityCd;
    FixedText<45> District;
    FixedText<10> DistrictCd;
    FixedText<3> RegionCd;  // territory of the address: "E" East, "W" West Malaysia on that layout
    FixedText<3> LocationCd;
    FixedText<45> Province;
    FixedText<10> ProvinceCd;
    FixedText<15> PostalCode;
    FixedText<45> CountryName;

    FixedText<25> WorkPhone;
    FixedText<25> WorkFax;
    FixedText<25> WorkBeeper;
    FixedText<25> HomePhone;
    FixedText<25> HomeFax;
    FixedText<25> HomeBeeper;
    FixedText<3> InsuredTypeCd;  // "02" individual, "03" group, "04" organisation
    FixedText<3> ClientExtraCd;
    FixedText<15> RUTNo;  // right-aligned in ten characters

    // Organisations
    FixedText<45> IndustryClassCd;
    FixedText<45> SICCd;
    FixedText<45> SubSICCd;
    FixedText<45> DunsNo;
    FixedText<45> EmployeeCount{QStringLiteral("0")};
    Currency Wages;
    Currency TotalSales;
    FixedText<10> InceptionDt;

    // Individuals
    FixedText<45> Title;
    FixedText<45> IndivText1;
    FixedText<45> IndivText2;
    FixedText<10> BirthDt;
    Currency Salary;
    FixedText<25> MaritalStatus;
    FixedText<1> Sex;

    // Second address
    FixedText<10> Addr2StreetNo;
    FixedText<45> Addr2Line1;
    FixedText<45> Addr2Line2;
    FixedText<45> Addr2Line3;
    FixedText<45> Addr2City;
    FixedText<45> Addr2District;
    FixedText<10> Addr2DistrictCd;
    FixedText<45> Addr2Province;
    FixedText<10> Addr2ProvinceCd;
    FixedText<15> Addr2PostalCode;
    FixedText<45> Addr2Country;
    FixedText<3> Addr2TerritoryCd;  // the second address's RegionCd

    FixedText<25> MobilePhone1;
    FixedText<25> MobilePhone2;
    FixedText<30> IndivText3;
    FixedText<30> RaceCd;
    FixedText<2> IndivNumber;
    FixedText<20> IndivCode1;
    FixedText<20> IndivCode2;
    FixedText<20> IndivCode3;
    FixedText<20> IndivCode4;
    FixedText<15> ClientExtraNo;
    FixedText<1> TaxExemptFg;  // "Y" when exempt
    FixedText<45> OccupationCd;
    FixedText<10> EffectiveDt;
    FixedText<45> WorkEMail;
    FixedText<45> HomeEMail;
    FixedText<1> ClientStatusFlag;  // "E" stops new business for the client (message 2667)
    QString RegisteredFg;           // "Y" when registered
    FixedText<10> MajorClientGroupCd;
    FixedText<4> NatureOfBusinessCd;
    FixedText<3> FormOfBusinessCd;
    FixedText<3> BaseCountryCd;
    FixedText<45> NationalIdNo;
    FixedText<90> CompanyName;

    // Customer relationship
    FixedText<10> CustomerSinceDt;
    QString PreferredLanguageCd;
    FixedText<25> CustomerLevel;
    FixedText<12> GPWActual{QStringLiteral("0")};
    FixedText<12> GPWBudget{QStringLiteral("0")};
    FixedText<25> SatisfactionScore;
    FixedText<25> LoyaltyIndex;
    FixedText<25> BehaviorMode;
    FixedText<25> BankCode;
    FixedText<25> CreditCardNo;
    FixedText<10> CreditCardExpDt;
    FixedText<25> CreditCardStatus;
    FixedText<25> CreditCardCode;
    FixedText<25> MethodOfPayment;
    FixedText<1> DontMailMktgLiterature;  // "1": send no marketing literature
    FixedText<25> CustomerSegment;
    FixedText<25> RegistrationNo;
    FixedText<25> BusinessScope;
    FixedText<25> Website;
    FixedText<25> MajorShareholders;
    FixedText<12> PaidInCapital;
    FixedText<10> HiredDt;
    FixedText<50> Occupation;
    FixedText<25> SSNo;
    // The version of the client row the record was loaded with (blank for a new client): its save
    // is refused when another user has saved the client since.
    QString RowVersion;

    bool operator==(const ClientRecord&) const = default;
};

inline ClientRecord gClientRecord;

// Producer types of the client's default and second producer, set by the client load; "DM" locks
// that producer's commission on the general information.
inline QString gstrClientProdTypeCd;     // 2 characters
inline QString gstrClientSubProdTypeCd;  // 2 characters

}  // namespace koru
