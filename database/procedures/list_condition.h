#pragma once
// The condition of a list search, built up clause by clause with the values it binds; the
// selection's and the enquiry's searches share it.

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace koru::procedures {

// The user value that asks for the rows of every user.
inline const QString kAllUsers = QStringLiteral("ALL USER");

struct ListCondition {
    QStringList clauses;
    QVariantList params;
    void add(const QString& clause, const QVariantList& values = {}) {
        clauses << clause;
        params << values;
    }
    // A criterion left blank does not filter.
    void equal(const QString& column, const QString& value) {
        if (!value.isEmpty()) add(column + QStringLiteral(" = ?"), {value});
    }
    // The user of the row, unless the caller asks for every user.
    void user(const QString& column, const QString& user) {
        if (user.compare(kAllUsers, Qt::CaseInsensitive) != 0) add(column + QStringLiteral(" = ?"), {user});
    }
    QString sql() const { return clauses.isEmpty() ? QStringLiteral("1 = 1") : clauses.join(QStringLiteral(" AND ")); }
};

}  // namespace koru::procedures
