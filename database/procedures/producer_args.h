#pragma once
// The values of the producer insert and update, one row each with its place in either call: the
// client builds both calls from this table and the procedures read their arguments by it, so
// the three cannot drift apart.

namespace koru::producersave {

enum class Kind : char {
    Text,    // a text literal
    Amount,  // a number with decimals
    Whole,   // a whole number
    Date,    // a date literal; blank for none
};

// What a value is taken from: a field of the producer record, a session value, or a constant.
enum class Value : char {
    RefGroup,
    Office,
    ProducerCd,
    TypedCode,
    UserId,
    LanguageId,
    SrcSysId,
    Blank,
    Zero,
    Col16Number,
    LastName,
    FirstName,
    Initial,
    AgreementDate,
    CancelDate,
    StatusCd,
    ProducerTypeCd,
    BranchCd,
    Col9Text,
    BondAmount,
    OverdueDays,
    RemarkId,
    CreditTerm,
    Col14Text,
    NetGrossInd,
    AddressLine1,
    AddressLine2,
    AddressLine3,
    AddressLine4,
    AddressLine5,
    Col30Text,
    Col31Text,
    Col53Text,
    Col54Text,
    Col55Text,
    Col56Text,
    HomeFax,
    WorkFax,
    HomePhone,
    WorkPhone,
    HomeBeeper,
    WorkBeeper,
    HomeMobile,
    WorkMobile,
    CategoryCd,
    Col34Text,
    ProducerNo,
    CreditRejectReasonCd,
    CreditLimit,
    BondTypeCd,
    BondValidity,
    TaxApplicable,
    RegisterDate,
    Col43Flag,
    Col44Flag,
    Col45Cd,
    AgrLicNo,
    IssueCompanyCd,
    AltLastName,
    AltFirstName,
    Col50Text,
    Col57Date,
    IndOrgInd,
    CorpNominee,
    BusRegNo,
    RUTNo,
};

inline constexpr int kNotSent = -1;

// column: the tproducer column the procedures store the value in; nullptr for the keys and
// values the procedures take apart (reference group, office, codes) and those they ignore.
// insertAt, updateAt: the 0-based place in cl_cra_insert_producer and cl_cr_update_producer.
// updateAmount: the update sends the number with two decimals, the insert as it is.
struct Arg {
    Value value;
    const char* column;
    Kind kind;
    int insertAt;
    int updateAt;
    bool updateAmount = false;
};

inline constexpr int kInsertArgCount = 62;
// The update's places that no row names are sent as ''.
inline constexpr int kUpdateArgCount = 88;

// The insert alone names the new producer's office and language, and its code when its category
// keeps a typed one; the update alone names the stored producer by code, its number (the owner
// of its addresses, never changed) and col16_no, which a new producer starts at 0.
inline constexpr Arg kProducerArgs[] = {
    {Value::RefGroup, nullptr, Kind::Text, 0, 1},
    {Value::Office, nullptr, Kind::Text, 1, kNotSent},
    {Value::ProducerCd, nullptr, Kind::Text, kNotSent, 0},
    {Value::Col16Number, "col16_no", Kind::Whole, kNotSent, 2},
    {Value::LastName, "last_name", Kind::Text, 2, 3},
    {Value::FirstName, "first_name", Kind::Text, 3, 4},
    {Value::Initial, nullptr, Kind::Text, 4, 5},
    {Value::AgreementDate, "agreement_dt", Kind::Date, 5, 6},
    {Value::CancelDate, "cancel_dt", Kind::Date, 6, 7},
    {Value::StatusCd, "status_cd", Kind::Text, 7, 8},
    {Value::ProducerTypeCd, "producer_type_cd", Kind::Text, 8, 9},
    {Value::BranchCd, "branch_cd", Kind::Text, 9, 10},
    {Value::Col9Text, "col9_text", Kind::Text, 10, 11},
    {Value::BondAmount, "bond_amt", Kind::Amount, 11, 12, true},
    {Value::OverdueDays, "overdue_days", Kind::Whole, 12, 13, true},
    {Value::RemarkId, "remark_id", Kind::Whole, 13, 14},
    {Value::CreditTerm, "credit_term", Kind::Amount, 14, 15, true},
    {Value::Blank, "col13_text", Kind::Text, 15, 16},
    {Value::Col14Text, "col14_text", Kind::Text, 16, 17},
    {Value::NetGrossInd, "net_gross_ind", Kind::Text, 17, 18},
    {Value::AddressLine1, "address_line_1", Kind::Text, 18, 19},
    {Value::AddressLine2, "address_line_2", Kind::Text, 19, 20},
    {Value::AddressLine3, "address_line_3", Kind::Text, 20, 21},
    {Value::AddressLine4, "address_line_4", Kind::Text, 21, 22},
    {Value::Col30Text, "col30_text", Kind::Text, 22, 23},
    {Value::Col53Text, "col53_text", Kind::Text, 23, 24},
    {Value::HomeFax, "home_fax", Kind::Text, 24, 25},
    {Value::WorkFax, "work_fax", Kind::Text, 25, 26},
    {Value::HomePhone, "home_phone", Kind::Text, 26, 27},
    {Value::WorkPhone, "work_phone", Kind::Text, 27, 28},
    {Value::HomeBeeper, "home_beeper", Kind::Text, 28, 29},
    {Value::WorkBeeper, "work_beeper", Kind::Text, 29, 30},
    {Value::HomeMobile, "home_mobile", Kind::Text, 30, 31},
    {Value::WorkMobile, "work_mobile", Kind::Text, 31, 32},
    {Value::CategoryCd, "category_cd", Kind::Text, 32, 35},
    {Value::Col34Text, "col34_text", Kind::Text, 33, 33},
    {Value::ProducerNo, nullptr, Kind::Whole, kNotSent, 34},
    {Value::CreditRejectReasonCd, "credit_reject_cd", Kind::Text, 34, 36},
    {Value::CreditLimit, "credit_limit", Kind::Whole, 35, 37},
    {Value::BondTypeCd, "bond_type_cd", Kind::Text, 36, 38},
    {Value::BondValidity, "bond_validity", Kind::Whole, 37, 39},
    {Value::TaxApplicable, "tax_appl_ind", Kind::Text, 38, 40},
    {Value::RegisterDate, "register_dt", Kind::Date, 39, 41},
    {Value::Col43Flag, "col43_flag", Kind::Text, 40, 42},
    {Value::Col44Flag, "col44_flag", Kind::Text, 41, 43},
    {Value::Col45Cd, "col45_cd", Kind::Text, 42, 44},
    {Value::AgrLicNo, "agr_lic_no", Kind::Text, 43, 45},
    {Value::IssueCompanyCd, "issue_company_cd", Kind::Text, 44, 46},
    {Value::AltLastName, "alt_last_name", Kind::Text, 45, 47},
    {Value::AltFirstName, "alt_first_name", Kind::Text, 46, 48},
    {Value::Col50Text, "col50_text", Kind::Text, 47, 49},
    {Value::UserId, "userid_cd", Kind::Text, 48, 50},
    {Value::LanguageId, "language_id", Kind::Whole, 49, kNotSent},
    {Value::SrcSysId, "src_sys_id", Kind::Text, 50, 51},
    {Value::Col56Text, "col56_text", Kind::Text, 51, 54},
    {Value::Col54Text, "col54_text", Kind::Text, 52, 55},
    {Value::Col55Text, "col55_text", Kind::Text, 53, 56},
    {Value::AddressLine5, "address_line_5", Kind::Text, 54, 57},
    {Value::Col31Text, "col31_text", Kind::Text, 55, 58},
    {Value::TypedCode, nullptr, Kind::Text, 56, kNotSent},
    {Value::Col57Date, "col57_dt", Kind::Date, 57, 53},
    {Value::IndOrgInd, "ind_org_ind", Kind::Text, 58, 52},
    {Value::CorpNominee, "corp_nominee", Kind::Text, 59, 86},
    {Value::BusRegNo, "bus_reg_no", Kind::Text, 60, 87},
    {Value::RUTNo, "rut_no", Kind::Text, 61, 75},
    {Value::Zero, nullptr, Kind::Whole, kNotSent, 69},
};

// The row at a place of the call; nullptr where none is.
constexpr const Arg* argAt(bool update, int place) {
    for (const Arg& a : kProducerArgs)
        if ((update ? a.updateAt : a.insertAt) == place) return &a;
    return nullptr;
}

// The place of a value in the call; kNotSent where the call has none.
constexpr int placeOf(Value value, bool update) {
    for (const Arg& a : kProducerArgs)
        if (a.value == value) return update ? a.updateAt : a.insertAt;
    return kNotSent;
}

// Every place within its call, none named twice, and the insert's all named.
constexpr bool placesHold() {
    for (const Arg& a : kProducerArgs) {
        if (a.insertAt >= kInsertArgCount || a.updateAt >= kUpdateArgCount) return false;
        if (a.insertAt != kNotSent && argAt(false, a.insertAt) != &a) return false;
        if (a.updateAt != kNotSent && argAt(true, a.updateAt) != &a) return false;
    }
    for (int i = 0; i < kInsertArgCount; ++i)
        if (!argAt(false, i)) return false;
    return true;
}
static_assert(placesHold());

}  // namespace koru::producersave
