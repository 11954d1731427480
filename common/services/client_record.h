#pragma once
// The client in work: one fixed-layout record that the client screens show and the client
// search fills.

#include "common/text/fixedtext.h"

namespace koru {

struct ClientProducerSlot {
    FixedText<45> NamePart1;
    FixedText<45> NamePart2;
    FixedText<10> ProducerCd;
    FixedText<10> Commission;
    FixedText<1> CommissionKind;  // "P" percent, "A" amount
};

struct ClientRecord {
    FixedText<90> LastName;
    FixedText<90> LocalLastName;
    FixedText<45> FirstName;
    FixedText<2> MInitial;
    ClientProducerSlot Producers[3];
    FixedText<10> ClientId;
    FixedText<45> CountryName;  // also the main address's country
    // The main address.
    FixedText<10> StreetNo;
    FixedText<45> AddressLine1;
    FixedText<45> AddressLine2;
    FixedText<45> AddressLine3;
    FixedText<45> City;
    FixedText<45> District;
    FixedText<3> RegionCd;  // the address's territory letter, kept after the district
    FixedText<45> Province;
    FixedText<15> PostalCode;
    FixedText<25> HomePhone;
    FixedText<25> HomeBeeper;
    FixedText<25> HomeFax;
    FixedText<25> WorkFax;
    FixedText<25> WorkPhone;
    FixedText<25> WorkBeeper;
    FixedText<3> InsuredTypeCd;
    FixedText<25> MobilePhone1;
    FixedText<25> MobilePhone2;
    FixedText<45> WorkEMail;
    FixedText<45> HomeEMail;
    FixedText<1> TaxExemptFg;  // "Y" when exempt
    FixedText<1> RegisteredFg; // "Y" when registered
};

inline ClientRecord gClientRecord;

}  // namespace koru
