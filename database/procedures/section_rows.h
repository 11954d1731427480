#pragma once
// The read of a worksheet section's own rows shared by the section screens' procedures whose
// calls take the WIP key, the policy key, the location, the section and an enquiry flag.

#include <QString>

namespace koru::engine {
class ProcContext;
}

namespace koru::procedures {

// (WIP, iteration, office, policy, certificate, renewal, endorsement, location, section, enquiry)
// -> the columns selected (the key columns first, as the caller lists them) of the section's rows
// in the work table (the table's name with "w"), or with enquiry 1 of the issued copy (the name
// itself) by the policy key. Names come from the procedure, never from the call.
void selectSectionRows(koru::engine::ProcContext& ctx, const QString& table, const QString& columns,
                       const QString& order);

}  // namespace koru::procedures
