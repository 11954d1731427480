/*
 * Loads a user's restrictions with three queries, one per kind, and tests result rows against
 * them. The queries share giDBConn, so each result is flushed before the next is sent. The row
 * test touches no globals or connection and works only on the values passed in.
 */
#include "common/services/restrictions.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/text/numtext.h"

namespace koru {

namespace {

// Sends the restriction data command of one kind; true with the first row read.
bool selectKind(const QString& user, const char* kind) {
    // On true the result stays open on its first row and the caller must flush it; on false there
    // is nothing left for the caller to flush.
    const QString text = "EXECUTE CL_CHN_GET_USER_RESTRICT_DATA " + SQL_FormatValue(user, 1) + "," +
                         SQL_FormatValue(QString::fromLatin1(kind), 1);
    if (SQL_Select(giDBConn, text) != dbclient::SUCCEED) return false;
    if (SqlNextRow(giDBConn) == dbclient::REG_ROW) return true;
    SQL_FlushResults(giDBConn);
    return false;
}

void readList(const QString& user, const char* kind, QStringList& list) {
    if (!selectKind(user, kind)) return;
    // The first row was already fetched by selectKind, so it is taken before the next fetch; a
    // plain while loop would lose it.
    do list << TrimBlanks(SqlData(giDBConn, 2));
    while (SqlNextRow(giDBConn) == dbclient::REG_ROW);
    SQL_FlushResults(giDBConn);
}

bool holds(const QStringList& list, const QString& value) {
    const QString wanted = TrimBlanks(value);
    for (const QString& item : list)
        if (TrimBlanks(item) == wanted) return true;
    return false;
}

}  // namespace

void LoadUserRestrictions(const QString& user, QString& value1, QString& value2, QString& value3, QStringList& list1,
                          QStringList& list2, QString& value4) {
    list1.clear();
    list2.clear();
    if (selectKind(user, "1")) {
        value1 = TrimBlanks(SqlData(giDBConn, 2));
        value2 = TrimBlanks(SqlData(giDBConn, 3));
        value3 = TrimBlanks(SqlData(giDBConn, 4));
        value4 = TrimBlanks(SqlData(giDBConn, 6));
        SQL_FlushResults(giDBConn);
    }
    readList(user, "0", list1);
    readList(user, "2", list2);
}

void LoadLoginUserRestrictions() {
    // Value 4 has no global here, so the login's copy is dropped.
    QString unused;
    LoadUserRestrictions(gstrLoginID, gstrUserRestrict1, gstrUserRestrict2, gstrUserRestrict3, gcolUserRestrictList1,
                         gcolUserRestrictList2, unused);
}

bool RowPassesUserRestrictions(const QString& value1, const QString& value2, const QString& value3,
                               const QStringList& list1, const QStringList& list2, const QString& rowValue1,
                               const QString& rowValue2, const QString& rowList1Value,
                               const QString& rowList2Value, const QString& value4, const QString& rowValue4) {
    // Value 1 is mandatory: a blank on either side rejects the row. Blanks are trimmed only for
    // the emptiness test, the comparison itself being exact.
    if (TrimBlanks(value1).isEmpty() || TrimBlanks(rowValue1).isEmpty() || value1 != rowValue1) return false;
    if (!TrimBlanks(value2).isEmpty() && rowValue2 != value2) return false;
    if (list1.isEmpty()) return false;
    bool found = holds(list1, rowList1Value);
    // Once value 3 is set, list 2 replaces the verdict of list 1: a row missing from list 1 but
    // present in list 2 passes, provided list 1 is not empty.
    if (!TrimBlanks(value3).isEmpty()) {
        if (list2.isEmpty()) return false;
        found = holds(list2, rowList2Value);
    }
    if (!TrimBlanks(value4).isEmpty() && rowValue4 != value4) return false;
    return found;
}

}  // namespace koru
