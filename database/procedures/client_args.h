#pragma once
// The values of the client insert and update in call order: the client side builds the command
// text from these lists and the procedures read their arguments by them, so the two cannot
// drift apart.

namespace koru::clientsave {

enum class Kind : char {
    Text,     // a text literal of at most width characters
    Number,   // a number literal
    Integer,  // a whole number
    Date,     // a date literal; blank for none
    Const,    // the literal given, the same in every call; not stored
};

// name: "c.<column>" of tclient, "a.<column>" of the main and "b.<column>" of the second address
// row; the others are the key (ref_group_cd, client_no, address_id, address2_id) and the flags.
// echo: the value is sent a second time; its first place stores it.
struct Arg {
    const char* name;
    Kind kind;
    int width;
    const char* constant;
    bool echo = false;
};

inline constexpr int kClientArgCount = 155;

// CL_CHN_INSERT_CLIENT. addr2_fg is "PH" when the second address or the location code holds
// something; mailing_fg "1" when the main address has a country.
inline constexpr Arg kInsertArgs[kClientArgCount] = {
    {"ref_group_cd", Kind::Text, 10, nullptr},  // 1 gstrRefGroupCd
    {"c.policy_iss_off_cd", Kind::Text, 10, nullptr},  // 2 gstrPolicyIssOffCd
    {"c.last_name", Kind::Text, 90, nullptr},  // 3 LastName
    {"c.local_name", Kind::Text, 90, nullptr},  // 4 LocalName
    {"c.first_name", Kind::Text, 45, nullptr},  // 5 FirstName
    {"c.middle_initial", Kind::Text, 2, nullptr},  // 6 MiddleInitial
    {"c.client_type_cd", Kind::Text, 3, nullptr},  // 7 ClientTypeCd
    {"c.remark_id", Kind::Integer, 0, nullptr},  // 8 RemarkId
    {"c.rut_no", Kind::Text, 15, nullptr},  // 9 RUTNo
    {"c.client_extra_no", Kind::Text, 15, nullptr},  // 10 ClientExtraNo
    {"c.contact_id", Kind::Integer, 0, nullptr},  // 11 ContactId
    {"c.client_extra_cd", Kind::Text, 3, nullptr},  // 12 ClientExtraCd
    {"c.userid_cd", Kind::Text, 30, nullptr},  // 13 GetUserID
    {"a.address_line1", Kind::Text, 45, nullptr},  // 14 AddressLine1
    {"a.address_line2", Kind::Text, 45, nullptr},  // 15 AddressLine2
    {"a.address_line3", Kind::Text, 45, nullptr},  // 16 AddressLine3
    {"a.city", Kind::Text, 45, nullptr},  // 17 City
    {"a.district", Kind::Text, 45, nullptr},  // 18 District
    {"a.city_cd", Kind::Text, 10, nullptr},  // 19 CityCd
    {"c.home_fax", Kind::Text, 25, nullptr},  // 20 HomeFax
    {"c.work_fax", Kind::Text, 25, nullptr},  // 21 WorkFax
    {"c.home_phone", Kind::Text, 25, nullptr},  // 22 HomePhone
    {"c.work_phone", Kind::Text, 25, nullptr},  // 23 WorkPhone
    {"c.home_beeper", Kind::Text, 25, nullptr},  // 24 HomeBeeper
    {"c.work_beeper", Kind::Text, 25, nullptr},  // 25 WorkBeeper
    {"c.title", Kind::Text, 45, nullptr},  // 26 Title
    {"c.salary", Kind::Number, 0, nullptr},  // 27 Salary
    {"c.birth_dt", Kind::Date, 0, nullptr},  // 28 BirthDt
    {"c.indiv_text1", Kind::Text, 45, nullptr},  // 29 IndivText1
    {"c.sex", Kind::Text, 1, nullptr},  // 30 Sex
    {"c.marital_status", Kind::Text, 25, nullptr},  // 31 MaritalStatus
    {"c.indiv_text2", Kind::Text, 45, nullptr},  // 32 IndivText2
    {"c.title", Kind::Text, 45, nullptr, true},  // 33 Title
    {"a.address_line1", Kind::Text, 45, nullptr, true},  // 34 AddressLine1
    {"a.city", Kind::Text, 45, nullptr, true},  // 35 City
    {"c.total_sales", Kind::Number, 0, nullptr},  // 36 TotalSales
    {"c.industry_class_cd", Kind::Text, 45, nullptr},  // 37 IndustryClassCd
    {"c.sub_sic_cd", Kind::Text, 45, nullptr},  // 38 SubSICCd
    {"c.sic_cd", Kind::Text, 45, nullptr},  // 39 SICCd
    {"c.inception_dt", Kind::Date, 0, nullptr},  // 40 InceptionDt
    {"c.employee_count", Kind::Integer, 0, nullptr},  // 41 EmployeeCount
    {"c.wages", Kind::Number, 0, nullptr},  // 42 Wages
    {"c.duns_no", Kind::Text, 45, nullptr},  // 43 DunsNo
    {nullptr, Kind::Const, 0, "'  '"},  // 44
    {nullptr, Kind::Const, 0, "'  '"},  // 45
    {"c.last_name", Kind::Text, 90, nullptr, true},  // 46 LastName
    {"c.local_name", Kind::Text, 90, nullptr, true},  // 47 LocalName
    {"c.prod1_cd", Kind::Text, 10, nullptr},  // 48 Prod1Cd
    {"c.prod1_comm", Kind::Number, 0, nullptr},  // 49 Prod1Comm
    {"c.prod1_comm_type", Kind::Text, 1, nullptr},  // 50 Prod1CommType
    {"c.prod2_cd", Kind::Text, 10, nullptr},  // 51 Prod2Cd
    {"c.prod2_comm", Kind::Number, 0, nullptr},  // 52 Prod2Comm
    {"c.prod2_comm_type", Kind::Text, 1, nullptr},  // 53 Prod2CommType
    {nullptr, Kind::Const, 0, "'  '"},  // 54
    {nullptr, Kind::Const, 0, "'  '"},  // 55
    {nullptr, Kind::Const, 0, "'  '"},  // 56
    {"language_id", Kind::Integer, 0, nullptr},  // 57 gstrLanguageID
    {nullptr, Kind::Const, 0, "'  '"},  // 58
    {"src_sys_id", Kind::Text, 2, nullptr},  // 59 gstrSrcSysID
    {"b.address_line1", Kind::Text, 45, nullptr},  // 60 Addr2Line1
    {"b.address_line2", Kind::Text, 45, nullptr},  // 61 Addr2Line2
    {"b.address_line3", Kind::Text, 45, nullptr},  // 62 Addr2Line3
    {"b.city", Kind::Text, 45, nullptr},  // 63 Addr2City
    {"b.district", Kind::Text, 45, nullptr},  // 64 Addr2District
    {"b.district_cd", Kind::Text, 10, nullptr},  // 65 Addr2DistrictCd
    {"c.mobile1", Kind::Text, 25, nullptr},  // 66 Mobile1
    {"c.mobile2", Kind::Text, 25, nullptr},  // 67 Mobile2
    {"a.street_no", Kind::Text, 10, nullptr},  // 68 StreetNo
    {nullptr, Kind::Const, 0, "'PH'"},  // 69
    {"addr2_fg", Kind::Text, 2, nullptr},  // 70 Addr2Flag
    {"a.province", Kind::Text, 45, nullptr},  // 71 Province
    {"a.province_cd", Kind::Text, 10, nullptr},  // 72 ProvinceCd
    {"a.country", Kind::Text, 45, nullptr},  // 73 Country
    {"a.postal_cd", Kind::Text, 15, nullptr},  // 74 PostalCode
    {"b.street_no", Kind::Text, 10, nullptr},  // 75 Addr2StreetNo
    {"b.province", Kind::Text, 45, nullptr},  // 76 Addr2Province
    {"b.province_cd", Kind::Text, 10, nullptr},  // 77 Addr2ProvinceCd
    {"b.country", Kind::Text, 45, nullptr},  // 78 Addr2Country
    {"b.postal_cd", Kind::Text, 15, nullptr},  // 79 Addr2PostalCode
    {"c.tax_exempt_fg", Kind::Text, 1, nullptr},  // 80 TaxExemptFlag
    {"c.indiv_text3", Kind::Text, 30, nullptr},  // 81 IndivText3
    {"c.race_cd", Kind::Text, 30, nullptr},  // 82 RaceCd
    {"c.indiv_number", Kind::Integer, 0, nullptr},  // 83 IndivNumber
    {"c.indiv_code1", Kind::Text, 20, nullptr},  // 84 IndivCode1
    {"c.indiv_code2", Kind::Text, 20, nullptr},  // 85 IndivCode2
    {"c.indiv_code3", Kind::Text, 20, nullptr},  // 86 IndivCode3
    {"c.indiv_code4", Kind::Text, 20, nullptr},  // 87 IndivCode4
    {"a.region_cd", Kind::Text, 3, nullptr},  // 88 RegionCd
    {"a.location_cd", Kind::Text, 3, nullptr},  // 89 LocationCd
    {"c.occupation_cd", Kind::Text, 45, nullptr},  // 90 OccupationCd
    {"mailing_fg", Kind::Text, 1, nullptr},  // 91 MailingFlag
    {nullptr, Kind::Const, 0, "''"},  // 92
    {nullptr, Kind::Const, 0, "''"},  // 93
    {nullptr, Kind::Const, 0, "''"},  // 94
    {nullptr, Kind::Const, 0, "0.0"},  // 95
    {nullptr, Kind::Const, 0, "0.0"},  // 96
    {nullptr, Kind::Const, 0, "0.0"},  // 97
    {nullptr, Kind::Const, 0, "''"},  // 98
    {nullptr, Kind::Const, 0, "''"},  // 99
    {nullptr, Kind::Const, 0, "''"},  // 100
    {nullptr, Kind::Const, 0, "0.0"},  // 101
    {nullptr, Kind::Const, 0, "''"},  // 102
    {nullptr, Kind::Const, 0, "0"},  // 103
    {nullptr, Kind::Const, 0, "''"},  // 104
    {nullptr, Kind::Const, 0, "0"},  // 105
    {nullptr, Kind::Const, 0, "0"},  // 106
    {nullptr, Kind::Const, 0, "''"},  // 107
    {nullptr, Kind::Const, 0, "0.0"},  // 108
    {nullptr, Kind::Const, 0, "0.0"},  // 109
    {nullptr, Kind::Const, 0, "0.0"},  // 110
    {nullptr, Kind::Const, 0, "''"},  // 111
    {nullptr, Kind::Const, 0, "''"},  // 112
    {nullptr, Kind::Const, 0, "''"},  // 113
    {nullptr, Kind::Const, 0, "''"},  // 114
    {nullptr, Kind::Const, 0, "''"},  // 115
    {nullptr, Kind::Const, 0, "''"},  // 116
    {nullptr, Kind::Const, 0, "0"},  // 117
    {nullptr, Kind::Const, 0, "0"},  // 118
    {"c.prod3_cd", Kind::Text, 10, nullptr},  // 119 Prod3Cd
    {"c.prod3_comm", Kind::Number, 0, nullptr},  // 120 Prod3Comm
    {"c.prod3_comm_type", Kind::Text, 1, nullptr},  // 121 Prod3CommType
    {"c.registered_fg", Kind::Text, 1, nullptr},  // 122 RegisteredFlag
    {"c.major_client_group_cd", Kind::Text, 10, nullptr},  // 123 MajorClientGroupCd
    {"c.nature_of_business_cd", Kind::Text, 4, nullptr},  // 124 NatureOfBusinessCd
    {"c.form_of_business_cd", Kind::Text, 3, nullptr},  // 125 FormOfBusinessCd
    {"c.base_country_cd", Kind::Text, 3, nullptr},  // 126 BaseCountryCd
    {"c.national_id_no", Kind::Text, 45, nullptr},  // 127 NationalIdNo
    {"c.company_name", Kind::Text, 90, nullptr},  // 128 CompanyName
    {"client_no", Kind::Text, 10, nullptr},  // 129 ClientNo
    {"c.customer_since_dt", Kind::Date, 0, nullptr},  // 130 CustomerSinceDt
    {"c.preferred_language_cd", Kind::Number, 10, nullptr},  // 131 PreferredLanguageCd
    {"c.customer_level", Kind::Text, 25, nullptr},  // 132 CustomerLevel
    {"c.gpw_actual", Kind::Number, 0, nullptr},  // 133 GPWActual
    {"c.gpw_budget", Kind::Number, 0, nullptr},  // 134 GPWBudget
    {"c.satisfaction_score", Kind::Text, 25, nullptr},  // 135 SatisfactionScore
    {"c.loyalty_index", Kind::Text, 25, nullptr},  // 136 LoyaltyIndex
    {"c.behavior_mode", Kind::Text, 25, nullptr},  // 137 BehaviorMode
    {"c.bank_cd", Kind::Text, 25, nullptr},  // 138 BankCode
    {"c.credit_card_no", Kind::Text, 25, nullptr},  // 139 CreditCardNo
    {"c.credit_card_exp_dt", Kind::Date, 0, nullptr},  // 140 CreditCardExpDt
    {"c.credit_card_status", Kind::Text, 25, nullptr},  // 141 CreditCardStatus
    {"c.credit_card_cd", Kind::Text, 25, nullptr},  // 142 CreditCardCode
    {"c.method_of_payment", Kind::Text, 25, nullptr},  // 143 MethodOfPayment
    {"c.dont_mail_mktg_fg", Kind::Number, 1, nullptr},  // 144 DontMailMktgLiterature
    {"c.customer_segment", Kind::Text, 25, nullptr},  // 145 CustomerSegment
    {"c.registration_no", Kind::Text, 25, nullptr},  // 146 RegistrationNo
    {"c.business_scope", Kind::Text, 25, nullptr},  // 147 BusinessScope
    {"c.website", Kind::Text, 25, nullptr},  // 148 Website
    {"c.major_shareholders", Kind::Text, 25, nullptr},  // 149 MajorShareholders
    {"c.paid_in_capital", Kind::Number, 0, nullptr},  // 150 PaidInCapital
    {"c.hired_dt", Kind::Date, 0, nullptr},  // 151 HiredDt
    {"c.occupation", Kind::Text, 50, nullptr},  // 152 Occupation
    {"c.ss_no", Kind::Text, 25, nullptr},  // 153 SSNo
    {"a.district_cd", Kind::Text, 10, nullptr},  // 154 DistrictCd
    {"b.region_cd", Kind::Text, 3, nullptr},  // 155 Addr2TerritoryCd
};

// CL_CHN_UPDATE_CLIENT.
inline constexpr Arg kUpdateArgs[kClientArgCount] = {
    {"ref_group_cd", Kind::Text, 10, nullptr},  // 1 gstrRefGroupCd
    {"c.policy_iss_off_cd", Kind::Text, 10, nullptr},  // 2 gstrPolicyIssOffCd
    {"client_no", Kind::Text, 10, nullptr},  // 3 ClientNo
    {"address2_id", Kind::Integer, 0, nullptr},  // 4 Address2Id
    {"address_id", Kind::Integer, 0, nullptr},  // 5 AddressId
    {"c.last_name", Kind::Text, 90, nullptr},  // 6 LastName
    {"c.local_name", Kind::Text, 90, nullptr},  // 7 LocalName
    {"c.first_name", Kind::Text, 45, nullptr},  // 8 FirstName
    {"c.middle_initial", Kind::Text, 2, nullptr},  // 9 MiddleInitial
    {"c.client_type_cd", Kind::Text, 3, nullptr},  // 10 ClientTypeCd
    {"c.last_name", Kind::Text, 90, nullptr, true},  // 11 LastName
    {"c.local_name", Kind::Text, 90, nullptr, true},  // 12 LocalName
    {"c.remark_id", Kind::Integer, 0, nullptr},  // 13 RemarkId
    {"c.rut_no", Kind::Text, 15, nullptr},  // 14 RUTNo
    {"c.client_extra_no", Kind::Text, 15, nullptr},  // 15 ClientExtraNo
    {"c.contact_id", Kind::Integer, 0, nullptr},  // 16 ContactId
    {"c.prod1_cd", Kind::Text, 10, nullptr},  // 17 Prod1Cd
    {"c.prod1_comm", Kind::Number, 0, nullptr},  // 18 Prod1Comm
    {"c.prod1_comm_type", Kind::Text, 1, nullptr},  // 19 Prod1CommType
    {"c.prod2_cd", Kind::Text, 10, nullptr},  // 20 Prod2Cd
    {"c.prod2_comm", Kind::Number, 0, nullptr},  // 21 Prod2Comm
    {"c.prod2_comm_type", Kind::Text, 1, nullptr},  // 22 Prod2CommType
    {"c.client_extra_cd", Kind::Text, 3, nullptr},  // 23 ClientExtraCd
    {"c.userid_cd", Kind::Text, 30, nullptr},  // 24 GetUserID
    {"a.address_line1", Kind::Text, 45, nullptr},  // 25 AddressLine1
    {"a.address_line2", Kind::Text, 45, nullptr},  // 26 AddressLine2
    {"a.address_line3", Kind::Text, 45, nullptr},  // 27 AddressLine3
    {"a.city", Kind::Text, 45, nullptr},  // 28 City
    {"a.district", Kind::Text, 45, nullptr},  // 29 District
    {"a.district_cd", Kind::Text, 10, nullptr},  // 30 DistrictCd
    {nullptr, Kind::Const, 0, "'  '"},  // 31
    {nullptr, Kind::Const, 0, "'  '"},  // 32
    {"c.home_fax", Kind::Text, 25, nullptr},  // 33 HomeFax
    {"c.work_fax", Kind::Text, 25, nullptr},  // 34 WorkFax
    {"c.home_phone", Kind::Text, 25, nullptr},  // 35 HomePhone
    {"c.work_phone", Kind::Text, 25, nullptr},  // 36 WorkPhone
    {"c.home_beeper", Kind::Text, 25, nullptr},  // 37 HomeBeeper
    {"c.work_beeper", Kind::Text, 25, nullptr},  // 38 WorkBeeper
    {"c.title", Kind::Text, 45, nullptr},  // 39 Title
    {"c.salary", Kind::Number, 0, nullptr},  // 40 Salary
    {"c.birth_dt", Kind::Date, 0, nullptr},  // 41 BirthDt
    {"c.indiv_text1", Kind::Text, 45, nullptr},  // 42 IndivText1
    {"c.sex", Kind::Text, 1, nullptr},  // 43 Sex
    {"c.marital_status", Kind::Text, 25, nullptr},  // 44 MaritalStatus
    {"c.indiv_text2", Kind::Text, 45, nullptr},  // 45 IndivText2
    {"c.title", Kind::Text, 45, nullptr, true},  // 46 Title
    {"a.address_line1", Kind::Text, 45, nullptr, true},  // 47 AddressLine1
    {"a.city", Kind::Text, 45, nullptr, true},  // 48 City
    {"c.total_sales", Kind::Number, 0, nullptr},  // 49 TotalSales
    {"c.industry_class_cd", Kind::Text, 45, nullptr},  // 50 IndustryClassCd
    {"c.sub_sic_cd", Kind::Text, 45, nullptr},  // 51 SubSICCd
    {"c.sic_cd", Kind::Text, 45, nullptr},  // 52 SICCd
    {"c.inception_dt", Kind::Date, 0, nullptr},  // 53 InceptionDt
    {"c.employee_count", Kind::Integer, 0, nullptr},  // 54 EmployeeCount
    {"c.wages", Kind::Number, 0, nullptr},  // 55 Wages
    {"c.duns_no", Kind::Text, 45, nullptr},  // 56 DunsNo
    {nullptr, Kind::Const, 0, "' '"},  // 57
    {nullptr, Kind::Const, 0, "' '"},  // 58
    {nullptr, Kind::Const, 0, "' '"},  // 59
    {"language_id", Kind::Integer, 0, nullptr},  // 60 gstrLanguageID
    {nullptr, Kind::Const, 0, "'  '"},  // 61
    {"src_sys_id", Kind::Text, 2, nullptr},  // 62 gstrSrcSysID
    {"b.address_line1", Kind::Text, 45, nullptr},  // 63 Addr2Line1
    {"b.address_line2", Kind::Text, 45, nullptr},  // 64 Addr2Line2
    {"b.address_line3", Kind::Text, 45, nullptr},  // 65 Addr2Line3
    {"b.city", Kind::Text, 45, nullptr},  // 66 Addr2City
    {"b.district", Kind::Text, 45, nullptr},  // 67 Addr2District
    {"b.district_cd", Kind::Text, 10, nullptr},  // 68 Addr2DistrictCd
    {"c.mobile1", Kind::Text, 25, nullptr},  // 69 Mobile1
    {"c.mobile2", Kind::Text, 25, nullptr},  // 70 Mobile2
    {"a.street_no", Kind::Text, 10, nullptr},  // 71 StreetNo
    {"a.province", Kind::Text, 45, nullptr},  // 72 Province
    {"a.province_cd", Kind::Text, 10, nullptr},  // 73 ProvinceCd
    {"a.country", Kind::Text, 45, nullptr},  // 74 Country
    {"a.postal_cd", Kind::Text, 15, nullptr},  // 75 PostalCode
    {"b.street_no", Kind::Text, 10, nullptr},  // 76 Addr2StreetNo
    {"b.province", Kind::Text, 45, nullptr},  // 77 Addr2Province
    {"b.province_cd", Kind::Text, 10, nullptr},  // 78 Addr2ProvinceCd
    {"b.country", Kind::Text, 45, nullptr},  // 79 Addr2Country
    {"b.postal_cd", Kind::Text, 15, nullptr},  // 80 Addr2PostalCode
    {"c.tax_exempt_fg", Kind::Text, 1, nullptr},  // 81 TaxExemptFlag
    {"c.indiv_text3", Kind::Text, 30, nullptr},  // 82 IndivText3
    {"c.race_cd", Kind::Text, 30, nullptr},  // 83 RaceCd
    {"c.indiv_number", Kind::Integer, 0, nullptr},  // 84 IndivNumber
    {"c.indiv_code1", Kind::Text, 20, nullptr},  // 85 IndivCode1
    {"c.indiv_code2", Kind::Text, 20, nullptr},  // 86 IndivCode2
    {"c.indiv_code3", Kind::Text, 20, nullptr},  // 87 IndivCode3
    {"c.indiv_code4", Kind::Text, 20, nullptr},  // 88 IndivCode4
    {"a.region_cd", Kind::Text, 3, nullptr},  // 89 RegionCd
    {"a.location_cd", Kind::Text, 3, nullptr},  // 90 LocationCd
    {"c.occupation_cd", Kind::Text, 45, nullptr},  // 91 OccupationCd
    {"c.effective_dt", Kind::Date, 0, nullptr},  // 92 EffectiveDt
    {nullptr, Kind::Const, 0, "''"},  // 93
    {nullptr, Kind::Const, 0, "''"},  // 94
    {nullptr, Kind::Const, 0, "''"},  // 95
    {nullptr, Kind::Const, 0, "0.0"},  // 96
    {nullptr, Kind::Const, 0, "0.0"},  // 97
    {nullptr, Kind::Const, 0, "0.0"},  // 98
    {nullptr, Kind::Const, 0, "''"},  // 99
    {nullptr, Kind::Const, 0, "''"},  // 100
    {nullptr, Kind::Const, 0, "''"},  // 101
    {nullptr, Kind::Const, 0, "0.0"},  // 102
    {nullptr, Kind::Const, 0, "''"},  // 103
    {nullptr, Kind::Const, 0, "''"},  // 104
    {nullptr, Kind::Const, 0, "0"},  // 105
    {nullptr, Kind::Const, 0, "''"},  // 106
    {nullptr, Kind::Const, 0, "0"},  // 107
    {nullptr, Kind::Const, 0, "0"},  // 108
    {nullptr, Kind::Const, 0, "''"},  // 109
    {nullptr, Kind::Const, 0, "0.0"},  // 110
    {nullptr, Kind::Const, 0, "0.0"},  // 111
    {nullptr, Kind::Const, 0, "0.0"},  // 112
    {nullptr, Kind::Const, 0, "''"},  // 113
    {nullptr, Kind::Const, 0, "''"},  // 114
    {nullptr, Kind::Const, 0, "''"},  // 115
    {nullptr, Kind::Const, 0, "''"},  // 116
    {nullptr, Kind::Const, 0, "''"},  // 117
    {nullptr, Kind::Const, 0, "''"},  // 118
    {nullptr, Kind::Const, 0, "''"},  // 119
    {nullptr, Kind::Const, 0, "''"},  // 120
    {"c.prod3_cd", Kind::Text, 10, nullptr},  // 121 Prod3Cd
    {"c.prod3_comm", Kind::Number, 0, nullptr},  // 122 Prod3Comm
    {"c.prod3_comm_type", Kind::Text, 1, nullptr},  // 123 Prod3CommType
    {"c.registered_fg", Kind::Text, 1, nullptr},  // 124 RegisteredFlag
    {"c.major_client_group_cd", Kind::Text, 10, nullptr},  // 125 MajorClientGroupCd
    {"c.nature_of_business_cd", Kind::Text, 4, nullptr},  // 126 NatureOfBusinessCd
    {"c.form_of_business_cd", Kind::Text, 3, nullptr},  // 127 FormOfBusinessCd
    {"c.base_country_cd", Kind::Text, 3, nullptr},  // 128 BaseCountryCd
    {"c.national_id_no", Kind::Text, 45, nullptr},  // 129 NationalIdNo
    {"c.company_name", Kind::Text, 90, nullptr},  // 130 CompanyName
    {"c.customer_since_dt", Kind::Date, 0, nullptr},  // 131 CustomerSinceDt
    {"c.preferred_language_cd", Kind::Number, 10, nullptr},  // 132 PreferredLanguageCd
    {"c.customer_level", Kind::Text, 25, nullptr},  // 133 CustomerLevel
    {"c.gpw_actual", Kind::Number, 0, nullptr},  // 134 GPWActual
    {"c.gpw_budget", Kind::Number, 0, nullptr},  // 135 GPWBudget
    {"c.satisfaction_score", Kind::Text, 25, nullptr},  // 136 SatisfactionScore
    {"c.loyalty_index", Kind::Text, 25, nullptr},  // 137 LoyaltyIndex
    {"c.behavior_mode", Kind::Text, 25, nullptr},  // 138 BehaviorMode
    {"c.bank_cd", Kind::Text, 25, nullptr},  // 139 BankCode
    {"c.credit_card_no", Kind::Text, 25, nullptr},  // 140 CreditCardNo
    {"c.credit_card_exp_dt", Kind::Date, 0, nullptr},  // 141 CreditCardExpDt
    {"c.credit_card_status", Kind::Text, 25, nullptr},  // 142 CreditCardStatus
    {"c.credit_card_cd", Kind::Text, 25, nullptr},  // 143 CreditCardCode
    {"c.method_of_payment", Kind::Text, 25, nullptr},  // 144 MethodOfPayment
    {"c.dont_mail_mktg_fg", Kind::Number, 1, nullptr},  // 145 DontMailMktgLiterature
    {"c.customer_segment", Kind::Text, 25, nullptr},  // 146 CustomerSegment
    {"c.registration_no", Kind::Text, 25, nullptr},  // 147 RegistrationNo
    {"c.business_scope", Kind::Text, 25, nullptr},  // 148 BusinessScope
    {"c.website", Kind::Text, 25, nullptr},  // 149 Website
    {"c.major_shareholders", Kind::Text, 25, nullptr},  // 150 MajorShareholders
    {"c.paid_in_capital", Kind::Number, 0, nullptr},  // 151 PaidInCapital
    {"c.hired_dt", Kind::Date, 0, nullptr},  // 152 HiredDt
    {"c.occupation", Kind::Text, 50, nullptr},  // 153 Occupation
    {"c.ss_no", Kind::Text, 25, nullptr},  // 154 SSNo
    {"b.region_cd", Kind::Text, 3, nullptr},  // 155 Addr2TerritoryCd
};

}  // namespace koru::clientsave
