/*
 * Turns the data rows of a remark grid into insert and update commands and sends them in one
 * transaction. SaveTextGrid collects the usable rows as RemarkLine records, checks all their
 * dates, and only then begins the transaction and writes line by line. The shorter overload does
 * the same and drops the outcome.
 */
#include "common/ui/textgrid.h"

#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/text/dates.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/grid.h"

#include <QStringList>
#include <QVector>

namespace koru {

namespace {

struct RemarkLine {
    int row = 0;
    bool stored = false;  // marker of exactly one blank
    QString date;
    QString user;
    QString remark;
    QString typeCode;
};

// The closing arguments of both commands. They are passed by position, after the keys, the id and
// the row number, so their order matters.
QString lineArguments(const RemarkLine& l) {
    return QStringList{SqlText(l.user), SqlDateLiteral(l.date), SqlText(l.remark), SqlText(l.typeCode), SqlText(gstrSrcSysID)}
        .join(QStringLiteral(", "));
}

QString keyArguments(const QString& textType) {
    return QStringList{SqlText(textType), SqlText(gstrPolicyIssOffCd), SqlText(gstrRefGroupCd)}.join(QStringLiteral(", "));
}

}  // namespace

QString SaveTextGrid(const forms::Grid* grid, qint32 textId, const QVariant& unused, const QString& textType) {
    TextGridOutcome outcome = TextGridOutcome::Saved;
    return SaveTextGrid(grid, textId, unused, textType, outcome);
}

QString SaveTextGrid(const forms::Grid* grid, qint32 textId, const QVariant& unused, const QString& textType,
                     TextGridOutcome& outcome) {
    (void)unused;
    outcome = TextGridOutcome::Saved;
    const QString unchanged = QString::number(textId);
    if (!grid) return unchanged;

    QVector<RemarkLine> lines;
    for (int row = 1; row < grid->Rows(); ++row) {
        const QString marker = grid->TextMatrix(row, 0);
        RemarkLine l;
        l.row = row;
        l.date = grid->TextMatrix(row, 1).trimmed();
        if (marker.trimmed() == QLatin1String("-1") || l.date.isEmpty()) continue;
        // Compared untrimmed, because trimming would make one blank and an empty marker alike.
        // Only the single blank means stored; an empty marker makes the line new, and it is sent
        // with row 0.
        l.stored = marker == QLatin1String(" ");
        l.user = grid->TextMatrix(row, 2).trimmed();
        l.remark = grid->TextMatrix(row, 3).trimmed();
        // A cell ending in "07" gives the code 07. A grid of four columns or fewer has no type,
        // and one blank is sent.
        l.typeCode = grid->Cols() > 4 ? grid->TextMatrix(row, 4).right(2).trimmed() : QStringLiteral(" ");
        lines.append(l);
    }
    // All dates first: a bad one leaves the stored text as it was.
    for (const RemarkLine& l : lines) {
        if (!ValidateDateText(l.date)) {
            outcome = TextGridOutcome::NotSent;
            return unchanged;
        }
    }
    if (lines.isEmpty()) return unchanged;

    if (!SQLTransaction(0)) {
        outcome = TextGridOutcome::NotSent;
        return unchanged;
    }
    outcome = TextGridOutcome::RolledBack;  // until the commit went through
    qint32 id = textId;
    for (const RemarkLine& l : lines) {
        QString command;
        // For a new text of three lines, the first is inserted and returns, say, 812; the other
        // two then take the update branch under 812.
        if (id == 0) {
            command = QStringLiteral("exec cl_cr_insert_ttext_1 ") + keyArguments(textType) + QStringLiteral(", 0, ") +
                      lineArguments(l);
        } else {
            command = QStringLiteral("exec cl_cr_update_ttext ") + keyArguments(textType) + QStringLiteral(", ") +
                      QString::number(id) + QStringLiteral(", ") + QString::number(l.stored ? l.row : 0) +
                      QStringLiteral(", ") + lineArguments(l);
        }
        if (SQL_Select(giDBConn, command) == 0) {
            // Clears the failed command's results before the rollback uses the same connection.
            SQL_FlushResults(giDBConn);
            SQLTransaction(2);
            return unchanged;
        }
        if (id == 0 && SqlNextRow(giDBConn) == dbclient::REG_ROW)
            id = qint32(SqlData(giDBConn, 1).trimmed().toDouble());
        SQL_FlushResults(giDBConn);
    }
    if (!SQLTransaction(1)) {
        SQLTransaction(2);
        return unchanged;
    }
    outcome = TextGridOutcome::Saved;
    return QString::number(id);
}

}  // namespace koru
