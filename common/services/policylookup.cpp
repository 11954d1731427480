/*
 * Answers small questions about the policy in work, mostly by running a stored procedure and
 * reducing its rows to one text, flag or list. Look-ups likely to repeat go through remembered(),
 * which keeps rows by call text in a per-thread memo while a PolicyLookupScope lives; the others
 * ask the server each time. SP_Begin and SP_AddParam build one shared command, so a call must be
 * run through builtCallRows before the next one is begun.
 */
#include "common/services/policylookup.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/services/producer_record.h"
#include "common/text/dates.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "platform/winapi/profile.h"

#include <QDir>
#include <QHash>

#include <exception>

namespace koru {

namespace {

// Column 1 of the first row, trimmed and upper-cased; "" when anything fails.
QString firstColumnUpper(const QString& traceName, const QString& command) {
    // The trace calls with 0 and 1 bracket the read. Catching the exception between them lets the
    // closing one run after a failure too.
    TraceRoutine(traceName, 0);
    QString result;
    try {
        if (ExecuteSQLCommand(command) == 1 && SqlResults(giDBConn) == dbclient::SUCCEED &&
            SqlNextRow(giDBConn) == dbclient::REG_ROW)
            result = TrimBlanks(SqlData(giDBConn, 1)).toUpper();
        SQL_FlushResults(giDBConn);
    } catch (const std::exception&) {
        result.clear();
    }
    TraceRoutine(traceName, 1);
    return result;
}

// The rows each call text gave while a PolicyLookupScope lives.
struct LookupMemo {
    // Counts the live scopes of this thread, so nested scopes share one memo and only the last to
    // end empties it.
    int holders = 0;
    // The key is the whole command text with its parameters, so the same look-up for another
    // product is a separate entry.
    QHash<QString, QVector<QStringList>> answers;
};

LookupMemo& lookupMemo() {
    // Each thread has its own memo, which needs no lock; a scope on one thread has no effect on
    // another.
    thread_local LookupMemo memo;
    return memo;
}

// The rows read for a call, or its repeat's rows from the scope; nothing when the read failed (a
// failure is never kept).
template <class Read>
std::optional<QVector<QStringList>> remembered(const QString& call, Read read) {
    LookupMemo& memo = lookupMemo();
    // Without a scope nothing is looked up or stored, and each call reads afresh.
    if (memo.holders > 0)
        if (const auto kept = memo.answers.constFind(call); kept != memo.answers.constEnd()) return *kept;
    std::optional<QVector<QStringList>> rows = read();
    // A read that succeeded with no rows is an answer too and is kept; only nullopt is left out.
    if (memo.holders > 0 && rows) memo.answers.insert(call, *rows);
    return rows;
}

// The first columns of every row of the call the builder holds.
std::optional<QVector<QStringList>> builtCallRows(int columns) {
    // The column count is not part of the key. A given call must therefore be asked with the same
    // count everywhere, or a repeat would get rows of the first caller's width.
    return remembered(gstrSPCommand, [columns] {
        std::optional<QVector<QStringList>> rows;
        if (SP_Exec() == dbclient::SUCCEED && SP_Results() == dbclient::SUCCEED) {
            // Set before the first row is fetched, so that an empty answer comes back as an empty
            // list and not as a failure.
            rows.emplace();
            for (int rc = SP_NextRow(); rc == dbclient::REG_ROW; rc = SP_NextRow()) {
                QStringList row;
                for (int c = 1; c <= columns; ++c) row << SP_Data(qint16(c));
                rows->append(row);
            }
        }
        SQL_FlushResults(giDBConn);
        return rows;
    });
}

}  // namespace

PolicyLookupScope::PolicyLookupScope() { ++lookupMemo().holders; }

PolicyLookupScope::~PolicyLookupScope() {
    if (--lookupMemo().holders == 0) lookupMemo().answers.clear();
}

bool ReadLookupRows(const QString& command, QVector<QStringList>* rows) {
    const auto read = remembered(command, [&command] {
        QVector<QStringList> got;
        return ReadCommandRows(command, &got) ? std::optional(got) : std::nullopt;
    });
    // A failed read empties the caller's list, so no older rows remain in it. The pointer may be
    // null when only success matters.
    if (rows) *rows = read.value_or(QVector<QStringList>());
    return read.has_value();
}

std::optional<QVector<QStringList>> ProductionSourceRows(const QString& producerType, qint64 languageId) {
    SP_Begin("CL_CHN_GET_PRODSRC");
    SP_AddParam(producerType);
    SP_AddParam(IsDate(gstrPrevInceptDt) ? gstrPrevInceptDt : QStringLiteral("01/01/1990"));
    SP_AddParam(languageId);
    return builtCallRows(2);
}

void GetDefaultProdSrc() {
    gstrProdnSrcCd.clear();
    const QString type = gProducerMain.ProducerTypeCd.str();
    // A type that begins with a NUL character is sent as empty text instead of being trimmed.
    const auto rows = ProductionSourceRows(type.startsWith(QChar(0)) ? QString() : TrimBlanks(type),
                                           qint64(LanguageIdLiteral().toLongLong()));
    if (!rows) return;
    for (const QStringList& row : *rows) {
        const QString code = TrimBlanks(row.value(1));
        // Blank codes are passed over: rows with "A", "B" and "" leave "B".
        if (!code.isEmpty()) gstrProdnSrcCd = code;
    }
}

QString GetProductType() {
    QString type;
    SP_Begin(QStringLiteral("CL_CHN_GET_PRODUCT_TYPE"));
    SP_AddParam(gstrProductCd);
    SP_AddParam(gstrRefGroupCd);
    SP_AddParam(qint64(ValInt32(gstrLanguageID)));
    if (const auto rows = builtCallRows(1))
        for (const QStringList& row : *rows) type = TrimBlanks(row.value(0)).toUpper();
    return type;
}

bool HasKeyLocation() {
    TraceRoutine("HasKeyLocation", 0);
    QString answer;
    try {
        QVector<QStringList> rows;
        if (ReadCommandRows("Execute CL_CHN_KEY_LOC_ENQ " + SQL_FormatValue(gstrRefNo, 1) + ", " +
                                SQL_FormatValue(gstrWipIterNo, 1),
                            &rows) &&
            !rows.isEmpty())
            answer = TrimBlanks(rows.last().value(0));
    } catch (const std::exception&) {
        answer.clear();
    }
    TraceRoutine("HasKeyLocation", 1);
    // The comparison is exact, so a lower-case "y" counts as no key location.
    return answer == u"Y";
}

QString GetLineOfBusiness() {
    return firstColumnUpper("GetLineOfBusiness", "exec cl_cr_get_line_of_business " + SQL_FormatValue(gstrRefNo, 1) +
                                                     ", " + SQL_FormatValue(gstrWipIterNo, 1) + ", " +
                                                     SQL_FormatValue(gstrPolicyIssOffCd, 1));
}

QString GetStatsTable(QString& code) {
    // The effective date is put between quotes by hand here, so quotes inside it have to be
    // escaped first. The section code is only read, although it comes by non-const reference.
    return firstColumnUpper("GetStatsTable", "exec cl_cr_get_lnofbusi_tbl " + SQL_FormatValue(gstrRefNo, 1) + ", " +
                                                 SQL_FormatValue(gstrWipIterNo, 1) + ", " +
                                                 SQL_FormatValue(gstrProductCd, 1) + ", " + SQL_FormatValue(code, 1) +
                                                 ", " + SQL_FormatValue(gstrRefGroupCd, 1) + ", '" +
                                                 SQL_EscapeQuotes(gvProdEffDt) + "'");
}

QString GetPolicyLocFormName(QString& command) {
    QVector<QStringList> rows;
    QString result;
    if (!ReadCommandRows(command, &rows)) return result;
    for (const QStringList& r : rows) {
        QString name = r.value(2);
        while (name.endsWith(u' ')) name.chop(1);
        if (name.isEmpty()) continue;
        QString extra = r.value(1);
        while (extra.endsWith(u' ')) extra.chop(1);
        // The last row with a name wins. A name "frmA" and a column 2 of "12 " give "frmA", seven
        // blanks and "12", so a reader can split the text after 11 characters.
        result = PadToWidth(TrimBlanks(name), 11) + extra;
    }
    return result;
}

QString GetTempDirectory() {
    QString folder;
    try {
        folder = TrimBlanks(TrimAtNull(winapi::WindowsDirectory()));
    } catch (const std::exception&) {
        folder.clear();
    }
    // Stops here because joining TEMP to an empty folder would give a relative path, and the
    // folder would be made under the current directory.
    if (folder.isEmpty()) return {};
    const QString temp = QDir(folder).filePath(QStringLiteral("TEMP"));
    if (!QDir(temp).exists()) QDir().mkpath(temp);
    return temp;
}

}  // namespace koru
