#pragma once

#include "money/currency.h"

#include <QMap>
#include <QVariant>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

namespace koru::engine {
class Catalogue;
class ProcContext;
struct Param;
enum class ColumnType;
}  // namespace koru::engine

namespace koru::procedures {

// Registers every stored procedure of every area; the engine calls it once.
void registerAllProcedures(koru::engine::Catalogue& catalogue);

// One registration per area (database/procedures/<area>.cpp).
void registerTextProcedures(koru::engine::Catalogue& catalogue);
void registerShellProcedures(koru::engine::Catalogue& catalogue);
void registerPolicyProcedures(koru::engine::Catalogue& catalogue);
void registerReferenceProcedures(koru::engine::Catalogue& catalogue);
void registerNumberingProcedures(koru::engine::Catalogue& catalogue);
void registerRequestQueueProcedures(koru::engine::Catalogue& catalogue);
void registerPolicyServiceProcedures(koru::engine::Catalogue& catalogue);
void registerLabelProcedures(koru::engine::Catalogue& catalogue);
void registerRemarkProcedures(koru::engine::Catalogue& catalogue);
void registerClientProcedures(koru::engine::Catalogue& catalogue);
void registerQuickQuoteWipProcedures(koru::engine::Catalogue& catalogue);
// The policy and WIP searches of the policy selection, and the record type, premium type and
// product date its policy list completes each row with.
void registerPolicySearchProcedures(koru::engine::Catalogue& catalogue);
// The WIP list's one select (policy_search.cpp) over alias w (tpolicyw), with joins for the
// condition, held to the session login's data restrictions.
void selectWipList(koru::engine::ProcContext& ctx, const QString& joins, const QString& where,
                   const QVariantList& params);
// The checks of a list's search code (blank only), source system and language (argument -1: the
// form has none); false when the call was refused.
bool checkListArgs(koru::engine::ProcContext& ctx, int searchCodeArg, int sourceArg, int languageArg,
                   const QString& group);
void registerPolicyLookupProcedures(koru::engine::Catalogue& catalogue);
// The FROM of a list of issued transactions (policy_search.cpp): tpolkey k, tpolicy p and the
// LEFT JOINs of its client c, product pr, producer pd, premium m, endorsement count e and first
// instalment i.
QString issuedTransactionJoins();
// The LEFT JOIN of the latest survey s of the WIP w's locations, one at most (policy_search.cpp).
QString latestWipSurveyJoin();
// The enquiry selection's search, a user's access kind and a product's major line.
void registerEnquirySearchProcedures(koru::engine::Catalogue& catalogue);
// The policy selection OK's status mark, claims history, term dates and WIP record type.
void registerPolicySelectProcedures(koru::engine::Catalogue& catalogue);
// The WIP that issued a transaction of a policy (the enquiry's OK).
void registerWipOfPolicyProcedures(koru::engine::Catalogue& catalogue);
void registerProductProcedures(koru::engine::Catalogue& catalogue);
void registerWorksheetProcedures(koru::engine::Catalogue& catalogue);
void registerProducerProcedures(koru::engine::Catalogue& catalogue);
void registerProductListProcedures(koru::engine::Catalogue& catalogue);
void registerWorksheetRowProcedures(koru::engine::Catalogue& catalogue);
void registerWorksheetSaveProcedures(koru::engine::Catalogue& catalogue);
void registerGenInfoProcedures(koru::engine::Catalogue& catalogue);
void registerWorksheetDrillProcedures(koru::engine::Catalogue& catalogue);
// Sales supervisors and campaigns of the general information's producers.
void registerGenInfoProducerProcedures(koru::engine::Catalogue& catalogue);
void registerGenInfoDateProcedures(koru::engine::Catalogue& catalogue);
// The instalment date proposal and the save of the WIP's renewal-date rules.
void registerGenInfoRenewalProcedures(koru::engine::Catalogue& catalogue);
// Quote issue and undo, and the quote history of a policy in work.
void registerQuoteProcedures(koru::engine::Catalogue& catalogue);
// The Save/Quote/Bind screen's reads, the checks before an issue, the record type, the new
// business's policy number and the master loop of the worksheet's Next.
void registerSaveQuoteBindProcedures(koru::engine::Catalogue& catalogue);
// Why a number cannot be a new business's policy number (at most ten letters and digits, not all
// digits: the form of a WIP number); empty when it can.
QString policyNoFault(const QString& policy);
// Another WIP, in work or bound, that holds the policy number (not wip); empty when none does.
QString policyNoHolder(koru::engine::ProcContext& ctx, const QString& policy, const QString& wip);
// The policy number given to the WIP (where: WIP, both iteration spellings) at its issue: the one
// its key row holds that no issued policy has; empty when it holds none.
QString wipGivenPolicyNo(koru::engine::ProcContext& ctx, const QVariantList& where);
// Refuses (message 21240) a policy number other than the one given to the WIP: a WIP takes one.
bool refuseSecondPolicyNo(koru::engine::ProcContext& ctx, const QVariantList& where, const QString& policy);
// True when the WIP (where: WIP, both iteration spellings; under office when one is given) may be
// numbered and bound as the Save/Quote/Bind screen lets it: in work, neither bound nor deleted, with
// its general information, and every live coverage of its worksheet rated since it last changed;
// otherwise the call is refused (21495, 21496) and false.
bool requireRatedForIssue(koru::engine::ProcContext& ctx, const QVariantList& where, const QString& office);
// One result set of one row.
void emitOneRow(koru::engine::ProcContext& ctx,
                const QVector<std::pair<const char*, koru::engine::ColumnType>>& columns, const QStringList& values);
// The policy number screen's prefixes, range numbers, checks and the number recorded on the WIP.
void registerPolicyNumberProcedures(koru::engine::Catalogue& catalogue);
void registerQuoteCommandProcedures(koru::engine::Catalogue& catalogue);
// The worksheet read back for the rating screen, its total sum insured, and the commission,
// minimum-premium and base-rate checks after rating.
void registerWorksheetResumeProcedures(koru::engine::Catalogue& catalogue);
// The names the worksheet shows for a WIP's section, risk and coverage rows, by object numbers
// (location, section, risk, coverage): the product element's in the version of the WIP's product
// date, else the row's own (worksheet_resume.cpp).
std::map<std::tuple<qint64, qint64, qint64, qint64>, QString> worksheetElementNames(koru::engine::ProcContext& ctx,
                                                                                  const QString& wip,
                                                                                  const QVariantList& iterations);
// The Rate command's data checks and its steps before and after the rating routine.
void registerRatingPipelineProcedures(koru::engine::Catalogue& catalogue);
// Exchange rates of the currency conversion.
void registerCurrencyProcedures(koru::engine::Catalogue& catalogue);
// The stored local occupancy of a location and a location's additional details.
void registerLocationProcedures(koru::engine::Catalogue& catalogue);
// The fleets of an automobile policy in work: list, insert, rename.
void registerFleetProcedures(koru::engine::Catalogue& catalogue);
// The entity of a financial-lines location, in work and as issued.
void registerEntityProcedures(koru::engine::Catalogue& catalogue);
// The SIC, sub-SIC, block and post-code lists of the property and casualty location screen.
void registerLocationLookupProcedures(koru::engine::Catalogue& catalogue);
// The cancellation types of a product and the reason and type chosen for a cancellation in work.
void registerCancellationProcedures(koru::engine::Catalogue& catalogue);
void registerPropertyProcedures(koru::engine::Catalogue& catalogue);
// The property and casualty locations: list, detail row, insert and update (from registerPropertyProcedures).
void registerPropertyLocationProcedures(koru::engine::Catalogue& catalogue);
// The locations of a policy in work (WIP, iteration, policy, certificate, endorsement, renewal) or
// issued (office, policy, certificate, renewal, endorsement), then an optional location number: the
// list, or that location's row, in the select list columns(details) gives over alias l. A missing
// key is refused under keyRefusal, a negative location under locationRefusal.
void selectPolicyLocations(koru::engine::ProcContext& ctx, bool issued,
                           const std::function<QString(bool details)>& columns, qint32 keyRefusal,
                           qint32 locationRefusal);
// The number a new location of the WIP takes: one past its highest.
qint64 nextLocationNumber(koru::engine::ProcContext& ctx, const QString& wip, const QString& iteration);
// A column of a location's record and the (0-based) value it takes, counted from the record's first.
struct LocationRecordColumn {
    const char* column;
    int at;
};
// The places both location records fill alike: the 54 values of the general location screens and
// the 31 of the property and casualty ones.
inline constexpr LocationRecordColumn kLocationRecordAddress[] = {
    {"policy_no", 2},    {"renewal_cert_no", 4}, {"addr_line_1", 8},   {"addr_line_2", 9},        {"addr_line_3", 10},
    {"city_nm", 11},     {"province_nm", 12},    {"country_nm", 13},   {"postal_cd", 14},         {"floor_no", 15},
    {"room_no", 16},     {"userid_cd", 18},      {"ref_group_cd", 19}, {"policy_iss_off_cd", 20}, {"country_cd", 23},
    {"province_cd", 24}, {"district_cd", 25},    {"city_cd", 26},      {"src_sys_id", 29}};
// The parameters of a location record of count values: a column's place named after it, the
// places of others (1-based) as given, the rest as spare(place) gives them.
std::vector<koru::engine::Param> locationRecordParams(int count, std::span<const LocationRecordColumn> own,
                                                      const std::map<int, koru::engine::Param>& others,
                                                      const std::function<koru::engine::Param(int place)>& spare);
// The address columns of a location's detail row that both location reads give alike, at places
// 3 to 10 over alias l; the description of the location at place 2.
void addLocationAddressColumns(QMap<int, QString>* columns);
// Appends the record's columns and their values (trimmed), the record starting at value first.
void takeRecordColumns(koru::engine::ProcContext& ctx, int first, std::span<const LocationRecordColumn> record,
                       QStringList* columns, QVariantList* values);
// A new location of the WIP of values 0 and 1 with the record's columns, numbered after the WIP's
// highest, sub-number 1, new in this transaction (status N); its number.
qint64 insertLocationRecord(koru::engine::ProcContext& ctx, const QStringList& columns, const QVariantList& values);
// The record's columns of the location (value 0, sub-number value 1) of the WIP of values 2 and 3;
// the rows changed.
qint64 updateLocationRecord(koru::engine::ProcContext& ctx, const QStringList& columns, const QVariantList& values);
// The premium summary's figures, charges, instalment rebuild and transaction history.
void registerPremiumProcedures(koru::engine::Catalogue& catalogue);
// The premium of one worksheet level of a WIP in work as its charges are worked out on it (an
// endorsement's difference, else the whole); nullopt without that row.
std::optional<Currency> levelPremium(koru::engine::ProcContext& ctx, const QString& wip, const QString& iteration,
                                     qint64 location, qint64 section, qint64 risk, qint64 coverage);
// What the instalments of a WIP in work lay out: its transaction premium with the billed charges;
// nullopt without a policy row on its worksheet.
std::optional<Currency> installablePremium(koru::engine::ProcContext& ctx, const QString& wip, const QString& iteration);
// A stored text without its blanks beyond the value (NULL as empty).
inline QString trimmedText(const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }
// A stored amount (NULL as 0), and an amount as the old server's money text.
Currency storedMoney(const QVariant& v);
QString moneyWireText(Currency c);
// A stored date-time as the old server's long text; NULL as "NULL".
QString dateWireText(const QVariant& v);
// One result set of the rows given, its columns named and typed.
void emitRows(koru::engine::ProcContext& ctx, const QVector<std::pair<const char*, koru::engine::ColumnType>>& columns,
              const QVector<QStringList>& rows);
// The tax lines, instalment distribution and fees of a policy in work.
void registerChargeProcedures(koru::engine::Catalogue& catalogue);
// The instalment detail's plan of a policy in work, its charge mode, and the issued and renewal plans.
void registerInstalmentPlanProcedures(koru::engine::Catalogue& catalogue);
// The rating screen's property deductible check, tax codes after rating and indemnity period.
void registerRatingTermProcedures(koru::engine::Catalogue& catalogue);
// The coinsurance of a policy: its terms, its coinsurers and the insurers offered.
void registerTermsProcedures(koru::engine::Catalogue& catalogue);
// The liability details of a section or risk, the claims-made dates of a risk or a policy, a
// location's nature of business, an exposure basis's code and a money and guard risk's contract value.
void registerLiabilityProcedures(koru::engine::Catalogue& catalogue);
// The adjustment factors of a worksheet element with the package discount, and the inflation
// guard percentages of a policy's elements.
void registerRatingAdjustmentProcedures(koru::engine::Catalogue& catalogue);
// The marine details of a section, its voyages, a marine coverage's tax code and a risk's commodities.
void registerMarineProcedures(koru::engine::Catalogue& catalogue);
void registerMarineCertificateProcedures(koru::engine::Catalogue& catalogue);
// The rows of a master marine policy's certificate export files and the record of its last export.
void registerMarineExportProcedures(koru::engine::Catalogue& catalogue);
// The vessels of the certificates, their sail dates and each sail date's certificates and total liability.
void registerMarineVesselProcedures(koru::engine::Catalogue& catalogue);
// The line-of-business rows of a policy in work and the risk tables kept in step with them.
void registerLineOfBusinessProcedures(koru::engine::Catalogue& catalogue);
// The additional interests of a location: its list, an interest's detail and its save.
void registerAdditionalInterestProcedures(koru::engine::Catalogue& catalogue);
// The submission gateway's submissions and the submission import's client lookup and update.
void registerSubmissionProcedures(koru::engine::Catalogue& catalogue);
// The documents a policy in work prints, its manuscript endorsements, the document queue with
// its recipients and the confirmation sheet.
void registerDocumentProcedures(koru::engine::Catalogue& catalogue);
// The print engine's store: document templates and the archive of printed documents (tpoldoc).
void registerPrintDocProcedures(koru::engine::Catalogue& catalogue);
// The print worker's claims and marks of the document queue, the engine's job rows and the users'
// printer settings.
void registerPrintWorkerProcedures(koru::engine::Catalogue& catalogue);
// The standard endorsement screen: a worksheet row's stored endorsements, exclusive pairs, clause
// ids, the removal of a row's selection and the RI-attachment flag.
void registerStdEndorsementProcedures(koru::engine::Catalogue& catalogue);
// The copy menu's lists and copies of worksheet elements and whole locations of a policy in work.
void registerCopyLocationProcedures(koru::engine::Catalogue& catalogue);
// The endorsement change-code screen: the codes offered and stored, the premium method, the audit,
// claims and master-producer checks and the carry-over of a resumed one-time endorsement.
void registerEndorsementChangeProcedures(koru::engine::Catalogue& catalogue);

// Number argument i as a statement binds an amount, a rate or a percentage: its exact text to
// four decimals; NULL stays NULL (amountArg) or is 0 (amountOrZero), and a blank is 0.
QVariant amountArg(const koru::engine::ProcContext& ctx, int i);
QVariant amountOrZero(const koru::engine::ProcContext& ctx, int i);
// Text argument i trimmed, or NULL when it is blank.
QVariant textOrNull(const koru::engine::ProcContext& ctx, int i);

// A call that cannot do its work says why under the number and answers with return status 1,
// before it has written anything.
void refuseCall(koru::engine::ProcContext& ctx, qint32 number, const QString& why);
// True when arguments i and i + 1 (a WIP number and its iteration) are both given; otherwise the
// call is refused with that number and text.
bool requireWipKey(koru::engine::ProcContext& ctx, int i, qint32 number, const QString& why);
// The WIP of argument wipArg (with its iteration at iterationArg, or any iteration when that is
// -1) has its key row in work; else the call is refused with that number.
bool requireWipInWork(koru::engine::ProcContext& ctx, int wipArg, int iterationArg, qint32 number);
// True when the office is the login's own (a login without an office, and an administrator, keep
// every office); otherwise the call is refused with the number (21145 when none is given) and false.
// The import status of a bank certificate that the request worker made a WIP of (timpcert_chl).
inline const QString kImportedIntoWipStatus = QStringLiteral("Importado con éxito a un WIP");
bool requireOwnOffice(koru::engine::ProcContext& ctx, const QString& office, qint32 number);
bool requireOwnOffice(koru::engine::ProcContext& ctx, const QString& office);
// True when the issued policy (every term of it) is of the login's office (requireOwnOffice) and
// of the reference group the login works in (else refused with 21201, as a WIP of another group
// is); an administrator, and a policy not issued, pass.
bool requireOwnIssuedPolicy(koru::engine::ProcContext& ctx, const QString& policy, qint64 certificate);
// Date arguments from and to as a period (their stored texts in start and end); a missing date,
// or from after to, is refused with the number and why, and false.
bool requirePeriod(koru::engine::ProcContext& ctx, int from, int to, qint32 number, const QString& why, QString* start,
                   QString* end);
// Argument i as a renewal certificate as the policy keys hold it: "000000" for a blank one.
QString renewalCertArg(const koru::engine::ProcContext& ctx, int i);

// True when the session's login may use a right: an administrator, or a login whose own profile
// row (tuserid) names a rights group that holds the item. A login without a profile has none.
bool loginHoldsRight(koru::engine::ProcContext& ctx, const QString& item);
// True when the session may release or discard the WIP: it is free, held by the session's own
// login, or the login holds "DBA"; otherwise the call is refused (and false).
bool mayTouchWip(koru::engine::ProcContext& ctx, const QString& wip, const QString& iteration);
// The hold of the WIP in work (wip_hold.cpp): every write on a WIP takes or renews it for the
// session, and another login's write is refused while the holder's session is there.
void registerWipHold(koru::engine::Catalogue& catalogue);
// For a read that opens the WIP (any iteration when blank) for work: false, the call refused,
// when it is of another reference group or held by another login's live session.
bool mayOpenWip(koru::engine::ProcContext& ctx, const QString& wip, const QString& iteration);

// The id of a language by its name (letter case aside) in the reference group; a blank group
// matches the language in any group.
std::optional<qint64> languageIdByName(koru::engine::ProcContext& ctx, const QString& name, const QString& refGroup);

// A row that would break a constraint of its table: the old server's number for it.
inline constexpr qint32 kConstraintConflict = 547;

// One column of a parent row's key and the value the child row holds in it.
struct KeyValue {
    const char* column;
    QVariant value;
};
// A key that counts (a certificate, an endorsement): true from 0 up (0 is none); a negative one is
// refused under kConstraintConflict, as the CHECK constraint of table's column.
bool counterKey(koru::engine::ProcContext& ctx, const char* table, const char* column, qint64 value);
// True when the parent table has the row the child row of table child refers to by key; otherwise
// the call is refused under kConstraintConflict, as the FOREIGN KEY constraint FK_<child>_<parent>
// on the key's last column.
bool parentRow(koru::engine::ProcContext& ctx, const char* child, const char* parent,
               std::initializer_list<KeyValue> key);

// The bounds of the percentages, shares and amounts a procedure stores.
inline constexpr Currency kHundredPercent = Currency::fromUnits(100 * Currency::kScale);
inline constexpr Currency kLargestAmount = Currency::fromUnits(10'000'000'000'000 * Currency::kScale);
// Argument i (a text or a number parameter) as a number from lo to hi, a blank or NULL as 0, kept
// to four decimals (the columns' scale on both stores) rounded halves away from zero as the columns
// round; false after the refusal under number, naming what it is.
bool decimalArg(koru::engine::ProcContext& ctx, int i, const QString& what, Currency lo, Currency hi,
                Currency* value, qint32 number);

// The next endorsement of a linked policy and the worksheet row count of a policy in work.
void registerGenInfoMasterProcedures(koru::engine::Catalogue& catalogue);
// The previous-claims indicator and the producers' end action of the general information's save.
void registerGenInfoSaveProcedures(koru::engine::Catalogue& catalogue);

// The commission rows, shares, participations and default rates of a policy in work.
void registerGenInfoCommissionProcedures(koru::engine::Catalogue& catalogue);
// The policy details: code descriptions, banks and accounts, reinsurers, submission links,
// international business, the user's sub-office restriction and the declaration-page texts.
void registerPolicyDetailProcedures(koru::engine::Catalogue& catalogue);
// additional_info.cpp: the additional insureds of a policy in work.
void registerAdditionalInsuredProcedures(koru::engine::Catalogue& catalogue);
// The general-information record's save and the product type it and its checks read.
void registerGenInfoRecordProcedures(koru::engine::Catalogue& catalogue);
// What the general information's commit writes besides its record: related producers, the
// commission split and the removed producers' commissions, the underwriter, the last steps' updates.
void registerGenInfoCommitProcedures(koru::engine::Catalogue& catalogue);
// The worksheet's object numbers the workstation's out-of-sequence broker hands out.
void registerOSPBrokerProcedures(koru::engine::Catalogue& catalogue);
// The multinational rows, the master policy and the prior policy the general information's checks
// before its save ask about.
void registerGenInfoValidateProcedures(koru::engine::Catalogue& catalogue);
// The source of a copy from an issued policy, the multinational row the copy carries over, and
// the issued policy a new one is linked to.
void registerMasterLinkProcedures(koru::engine::Catalogue& catalogue);
// The underwriters, endorsements, NCD locations, commission rows and tax row the general
// information's lists, menus and methods read and write.
void registerGenInfoMenuProcedures(koru::engine::Catalogue& catalogue);
// renewal_review.cpp: the renewal review list.
void registerRenewalReviewProcedures(koru::engine::Catalogue& catalogue);
// The report selection's reports, the rows of each report and the confirmation sheets to reprint.
void registerReportProcedures(koru::engine::Catalogue& catalogue);
// Mid-term policy maintenance: the load, the change of producers, the participations and the
// maintenance record.
void registerMidtermProcedures(koru::engine::Catalogue& catalogue);
// The participation column (tprdrpart, tprdrpartw) of the role letter (L, F, D) of argument i;
// empty after refusing another letter.
inline constexpr qint32 kBadParticipationRole = 20191;
QString participationColumn(koru::engine::ProcContext& ctx, int i);

// The select list of a result whose readers take columns by position: the given expressions
// at their (1-based) places, NULL in the places nobody reads.
QString positionalColumns(int count, const QMap<int, QString>& columns);

// The next number of a table's key column, taken in one statement from the table's counter row
// in tnextnum; the counter starts, and catches up, past the highest number in the table.
qint64 takeNextId(koru::engine::ProcContext& ctx, const QString& table, const QString& column);
// Advances the counter of (kind, office) in tnextnum and gives the new value, in one statement:
// two sessions never read the same counter.
qint64 takeNextNumber(koru::engine::ProcContext& ctx, const QString& kind, const QString& office);

// Product elements (tprodsect, tprodrisk, tprodcvrg) by version: the condition that keeps the
// latest version of each element (alias e) effective on a date bound after it, and that date
// (a blank one reads as the end of time).
QString latestVersion(const QString& table, const QString& keyColumns);
QString dateOrLatest(const QString& date);
// The rows of alias (a row of table) in the language bound twice for it, and for each key the
// language has no row of, the English one: a list with no row in the language still fills.
QString inLanguage(const char* table, const char* alias, std::initializer_list<const char*> keys);
// The two stored spellings of an iteration, "1" and "01" (for "1", " 1" or "01"); a text that is
// no number twice as it is. Tables of one WIP may spell it either way.
QVariantList iterationSpellings(const QString& iteration);
// The WIP argument first and its iteration after it as a key: the WIP, then both spellings.
QVariantList wipAndIterations(koru::engine::ProcContext& ctx, int first = 0);
// True when location loc is one of the WIP's (wipKey as wipAndIterations gives it); else the call
// is refused under that number.
bool requireWipLocation(koru::engine::ProcContext& ctx, const QVariantList& wipKey, qint64 loc, qint32 number);

// Removes location key[3] of the WIP (key: WIP and both spellings of its iteration, then the
// location) with its additional details, surveys and additional interests; the locations removed.
qint64 removeLocationRecord(koru::engine::ProcContext& ctx, const QVariantList& key);

// Section argument i as its two digits ('1' and ' 01 ' read as '01'); false after a refusal
// under the message number given.
bool sectionCode(koru::engine::ProcContext& ctx, int i, QString* code, qint32 errorNumber);

// Stores one row under its key whether or not one is there, in one statement (an insert that
// turns into an update of the same columns on the key), so that two sessions writing it at once
// both succeed in turn. cleared: columns the write does not carry, back to NULL as on a new row.
// No key columns: a plain insert, refused when the key is taken (a row meant to be new).
// Table and column names come from the procedure, never from the call.
void replaceRow(koru::engine::ProcContext& ctx, const QString& table, const QStringList& keyColumns,
                const QStringList& columns, const QVariantList& values, const QStringList& cleared = {});

// The cover-note books of the producers and their recorded notes.
void registerCoverNoteProcedures(koru::engine::Catalogue& catalogue);
// Reprints recorded against print jobs and the users' printer and deferral settings.
void registerDocPrintingProcedures(koru::engine::Catalogue& catalogue);
// The users of a reference group in user id order: id and name, one result set.
void selectUsersOfGroup(koru::engine::ProcContext& ctx, const QString& refGroup);

// Renewal reminder letters: the request, its queue rows and their printer.
void registerRenewalLetterProcedures(koru::engine::Catalogue& catalogue);
// The liability terms of a policy: the excess layers, a liability section's premium breakdown and
// the adjustment premiums.
void registerLiabilityTermsProcedures(koru::engine::Catalogue& catalogue);
// The specialty-lines rows of a section by kind, and the country schedule of two of its kinds.
void registerSpecialtyProcedures(koru::engine::Catalogue& catalogue);
// The deductible details of a worksheet row and their remarks (tdeductdetw, tdeductremw).
void registerDeductibleProcedures(koru::engine::Catalogue& catalogue);
// The vehicle schedule of an automobile section or risk, and the reads of a non-fleet section's
// one vehicle.
void registerVehicleProcedures(koru::engine::Catalogue& catalogue);
// The loss information of an issued policy: claims, their features and payments, and the rate
// their amounts are shown at.
void registerLossInformationProcedures(koru::engine::Catalogue& catalogue);
// The claims experience of an issued policy: its years, header, claims, experience by year and claim numbers.
void registerClaimsProcedures(koru::engine::Catalogue& catalogue);
// The TRIMO records of an underwriter.
void registerLinkProcedures(koru::engine::Catalogue& catalogue);
// The aviation schedule, the environmental survey and the entertainment detail of a section.
void registerSpecialtyDetailProcedures(koru::engine::Catalogue& catalogue);
// The risk-level details of a worksheet row: a risk's schedule of items, its description and an
// inland float risk's transit lines.
void registerRiskScheduleProcedures(koru::engine::Catalogue& catalogue);
// (reference group, list name, ... the language at argument languageArg) -> description, code of the
// policy's list in that language, entry by entry English where it has none, in code order.
void selectPolicyList(koru::engine::ProcContext& ctx, int languageArg);
// The crime details of a crime section: its reads and the crime screen's write of the row.
void registerCrimeProcedures(koru::engine::Catalogue& catalogue);
// A location's engineering survey, its risks' liability amounts and the policy's survey lists.
void registerEngineeringSurveyProcedures(koru::engine::Catalogue& catalogue);
// The underwriter analysis of a management liability section: its three screens' reads and writes.
void registerAnalysisProcedures(koru::engine::Catalogue& catalogue);
// The CBU further details of a section (packages, section values, insured persons) and the limits
// of a product's CBU sections.
void registerCbuProcedures(koru::engine::Catalogue& catalogue);
// The risk status of the policies in work, a WIP's underwriting messages and its payment history.
void registerPolicyStatusProcedures(koru::engine::Catalogue& catalogue);
// The engineering survey request of a location (tchnengrsurvw): its read, enquiry and write.
void registerEnergyProcedures(koru::engine::Catalogue& catalogue);
// The stock declaration of a WIP: its coverage and risk lists, and the store of its lines.
void registerStockDeclarationProcedures(koru::engine::Catalogue& catalogue);
// The follow-up of quotations and hold covers: products, the outstanding list, lost business and
// the expiry batch's submissions.
void registerQuoteFollowUpProcedures(koru::engine::Catalogue& catalogue);

// The China casualty sections: section, detail and occupation rows, and a product's preset product
// type and nature of business.
void registerCasualtyProcedures(koru::engine::Catalogue& catalogue);
// The loss-history link: the local gateway's requests and the writers of a WIP made from one.
void registerLossHistoryProcedures(koru::engine::Catalogue& catalogue);
void registerDurlProductProcedures(koru::engine::Catalogue& catalogue);

}  // namespace koru::procedures
