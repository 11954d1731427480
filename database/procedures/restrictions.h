#pragma once
// The user data restrictions as the server applies them: which rows of a search the session's
// login may see. A search names the expressions of its own rows that the restrictions test and
// adds the one condition below to its select; the login is the session's, never a user a caller
// sends. The rule is the client's row test: the company must be the user's, the sub-office the
// user is tied to (when tied), the producer group in the user's list (or, for a user restricted by
// product, the product in that list) and, for the enquiry, its own value the user's.

#include <QString>
#include <QVariantList>

namespace koru::engine {
class ProcContext;
}

namespace koru::procedures {

// SQL expressions over the search's own tables, each giving one value of a result row.
struct RestrictedColumns {
    QString company;        // the row's company (first three characters of its reference group)
    QString subOffice;      // its issuing sub-office
    QString producerGroup;  // its producer's group
    QString product;        // its product code
    QString enquiryValue;   // the enquiry's own value; empty: not tested
};

struct SqlCondition {
    QString sql;
    QVariantList params;
};

// A condition that holds for a row the session login's restrictions let through (a login without
// restrictions sees no row), to be joined into the search's WHERE with AND.
SqlCondition loginRestrictionCondition(engine::ProcContext& ctx, const RestrictedColumns& row);

}  // namespace koru::procedures
