/*
 * Fills two columns of the policy list by asking the server about one row at a time over the
 * shared connection giDBConn. The record type goes into column 2 first, and the reason column then
 * reads it there to choose between a fixed label, a text from the server and a drop-down list of
 * changes. Each answer is flushed or read to its end before the next command goes out.
 */
#include "policy/selection/reason_column.h"

#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/grid.h"
#include "policy/selection/selection_screen.h"

#include <QRegularExpression>
#include <QStringList>

namespace koru {

namespace {

// A key number read from a cell. A cell that holds no number counts 0, so no typed or stray
// text ever reaches a command in place of a number.
qint32 cellNumber(const QString& cell) {
    // The whole text must be a number: "12", "-3" and "12." match, while "12A", ".5" and an empty
    // cell do not and give 0.
    static const QRegularExpression number(QStringLiteral("^[-+]?[0-9]+(\\.[0-9]*)?$"));
    const QString t = TrimBlanks(cell);
    return number.match(t).hasMatch() ? ValInt32(t) : 0;
}

// Only white space starts a word: "NEW CAR" becomes "New Car", but "CO-INSURANCE" becomes
// "Co-insurance".
QString properCase(const QString& value) {
    QString out = value.toLower();
    bool wordStart = true;
    for (QChar& c : out) {
        if (wordStart) c = c.toUpper();
        wordStart = c.isSpace();
    }
    return out;
}

// The key of one listed row, read afresh for each row.
struct RowKey {
    QString policyNo;
    qint32 certNo = 0;
    qint32 endorNo = 0;
    QString renewalCertNo;
};

// Where the two screens keep the key and the reason.
struct ReasonColumns {
    int endorsement, renewalCert, reason;
};

// The reason positions given here hold for mode QS and are one lower in other modes. In the policy
// list Premium takes column 12 only in QS, so Reason moves between 13 and 12.
ReasonColumns columnsOf(SelectionGridScreen& screen) {
    const bool enquiryScreen = screen.isEnquiryScreen();
    ReasonColumns c = enquiryScreen ? ReasonColumns{8, 9, 6} : ReasonColumns{4, 5, 13};
    if (TrimBlanks(gstrAppMode) != u"QS") --c.reason;
    return c;
}

// The command's first result set is ready with a row; false with nothing left pending.
bool firstRowOf(const QString& command) {
    // On true the row is still open, so the caller must read its columns and then flush the
    // connection itself.
    if (ExecuteSQLCommand(command) == dbclient::SUCCEED && SqlResults(giDBConn) == dbclient::SUCCEED &&
        SqlNextRow(giDBConn) != dbclient::NO_MORE_ROWS)
        return true;
    SQL_FlushResults(giDBConn);
    return false;
}

QString premiumTypePrefix(const RowKey& key) {
    const QString command = "Execute cl_cr_select_prem_type " + SqlText(gstrPolicyIssOffCd) + ", " + SqlText(key.policyNo) +
                            ", " + QString::number(key.certNo) + ", " + SqlText(key.renewalCertNo) + ", " +
                            QString::number(key.endorNo) + ", " + SqlText(gstrRefGroupCd) + ", " + LanguageIdLiteral();
    // Without a row the prefix is empty and the caller's label stands alone; an answer "ANNUAL"
    // gives "Annual - New Business".
    if (!firstRowOf(command)) return QString();
    const QString prefix = properCase(TrimBlanks(SqlData(giDBConn, 1))) + " - ";
    SQL_FlushResults(giDBConn);
    return prefix;
}

QString cancellationReason(const RowKey& key) {
    // Mode ES is sent as QS, so both get the same answer; other modes go unchanged.
    const QString mode = gstrAppMode == u"ES" ? QStringLiteral("QS") : gstrAppMode;
    const QStringList args{SqlText(key.policyNo),  SqlText(gstrWipIterNo),         SqlText(gstrRefGroupCd),
                           SqlText(mode),          SqlText(QStringLiteral("X")),   SqlText(gstrPolicyIssOffCd),
                           QStringLiteral("1"), QString::number(key.endorNo)};
    if (!firstRowOf("Execute cl_chn_select_cancel_reason " + args.join(QStringLiteral(" , ")))) return QString();
    const QString reason = TrimBlanks(SqlData(giDBConn, 2)) + " - " + TrimBlanks(SqlData(giDBConn, 4));
    SQL_FlushResults(giDBConn);
    return reason;
}

// The endorsement's changes as a list, newest first, showing the last row's.
void writeEndorsementChanges(forms::Grid& grid, int row, int col, const RowKey& key) {
    // The endorsement's effective date is still asked, every result set of it read; the key globals
    // it went to stay the user's, so nothing of the answer is kept.
    if (ExecuteSQLOnConnection(giDBConn, "exec cl_cr_select_eff_date " + SqlText(key.policyNo))) {
        while (SqlResults(giDBConn) == dbclient::SUCCEED)
            while (SqlNextRow(giDBConn) != dbclient::NO_MORE_ROWS) continue;
    }

    QString list;
    QString shown;
    const QString command = "Execute cl_cr_tendchgw_enquiry " + SqlText(gstrPolicyIssOffCd) + ", " + SqlText(key.policyNo) +
                            ", " + QString::number(key.certNo) + ", " + SqlText(key.renewalCertNo) + ", " +
                            QString::number(key.endorNo) + ", " + SqlText(gstrRefGroupCd) + ", " +
                            QString::number(GetListLanguageId());
    if (ExecuteSQLCommand(command) == dbclient::SUCCEED && SqlResults(giDBConn) == dbclient::SUCCEED) {
        // Each change is put in front, so rows A, B, C give the list C, B, A and shown is C. Entry
        // 0, selected below, is therefore the text written into the cell. Without rows both stay
        // empty.
        while (SqlNextRow(giDBConn) != dbclient::NO_MORE_ROWS) {
            const QString change = SqlData(giDBConn, 1);
            list = list.isEmpty() ? change : change + u'\t' + list;
            shown = change;
        }
    }
    SQL_FlushResults(giDBConn);
    grid.setCellType(row, col, forms::Grid::CellTypeComboBox);
    grid.setTypeComboBoxList(row, col, list);
    grid.setTypeComboBoxEditable(row, col, false);
    grid.setTypeComboBoxCurSel(row, col, 0);
    grid.setTextMatrix(row, col, shown);
}

bool isOneOf(const QString& type, const char* types) {
    // The length test comes first: it keeps at(0) off an empty text and stops "ES" from matching
    // by its first letter.
    return type.size() == 1 && QLatin1String(types).contains(type.at(0));
}

}  // namespace

void FillRecordTypeColumn(PolicySelectScreen& screen) {
    forms::Grid& grid = screen.grdPolicySelect();
    for (int row = 1; row <= grid.MaxRows(); ++row) {
        const QString policyNo = RTrimBlanks(grid.TextMatrix(row, 0));
        if (policyNo.isEmpty()) continue;
        // Columns 4, 1 and 5 are the endorsement, certificate and renewal certificate numbers of
        // the policy list; columnsOf is not used, so only that layout fits.
        const QString command = "exec cl_cr_fet_record_type " + SqlText(policyNo) + ", " + SqlText(gstrPolicyIssOffCd) +
                                ", " + QString::number(cellNumber(grid.TextMatrix(row, 4))) + ", " +
                                QString::number(cellNumber(grid.TextMatrix(row, 1))) + ", " +
                                SqlText(RTrimBlanks(grid.TextMatrix(row, 5)));
        if (SQL_Select(giDBConn, command) == dbclient::SUCCEED && SqlNextRow(giDBConn) != dbclient::NO_MORE_ROWS)
            grid.setTextMatrix(row, 2, TrimBlanks(SqlData(giDBConn, 1)));
        // Flushed whether or not a row came, so the next row's command finds the connection free.
        SQL_FlushResults(giDBConn);
    }
}

void FillPolicyReasonColumn(SelectionGridScreen& screen) {
    // The WIP list has its policy number in column 2, where the code below expects the record
    // type.
    if (!gbSelectPolicyMode) return;
    forms::Grid& grid = screen.grdPolicySelect();
    const ReasonColumns cols = columnsOf(screen);
    for (int row = 1; row <= grid.MaxRows(); ++row) {
        RowKey key;
        key.policyNo = TrimBlanks(grid.TextMatrix(row, 0));
        key.certNo = cellNumber(grid.TextMatrix(row, 1));
        key.endorNo = cellNumber(grid.TextMatrix(row, cols.endorsement));
        key.renewalCertNo = TrimBlanks(grid.TextMatrix(row, cols.renewalCert));
        const QString type = TrimBlanks(grid.TextMatrix(row, 2));
        const int col = cols.reason;

        // Unset means the cell is not written below, as for an unlisted type or a drop-down list
        // already in place. An empty cancellation reason counts as set and clears the cell.
        std::optional<QString> reason;
        if (isOneOf(type, "ESK")) {
            writeEndorsementChanges(grid, row, col, key);
        } else if (type == u"N" || type == u"R") {
            reason = premiumTypePrefix(key) +
                     TranslateLabel(type == u"N" ? QStringLiteral("New Business") : QStringLiteral("Renewal"));
        } else if (type == u"X") {
            reason = cancellationReason(key);
        } else if (type == u"O") {
            reason = TranslateLabel(QStringLiteral("Out of Sequence"));
        } else if (type == u"Q") {
            reason = TranslateLabel(QStringLiteral("Enquiry/Quote"));
        } else if (type == u"L") {
            reason = TranslateLabel(QStringLiteral("Lapse"));
        } else if (type == u"I") {
            reason = TranslateLabel(QStringLiteral("Reinstatement"));
        } else if (isOneOf(type, "JBWCPUM")) {
            // The cell's present text tells the two apart, so it must be read before the new label
            // overwrites it.
            const bool reversal = TrimBlanks(grid.TextMatrix(row, col)) == u"OS";
            reason = TranslateLabel(reversal ? QStringLiteral("OSP Reversal") : QStringLiteral("Cancel/Rewrite"));
        }
        if (reason) {
            grid.setTextMatrix(row, col, *reason);
            grid.setCellLocked(row, col, true);
        }
        // An endorsement without changes has an empty drop-down list, which is turned into static
        // text here. The cell is unlocked just for this write.
        if (isOneOf(type, "ESK") && TrimBlanks(grid.TextMatrix(row, col)).isEmpty()) {
            grid.setCellType(row, col, forms::Grid::CellTypeStaticText);
            grid.setCellLocked(row, col, false);
            grid.setTextMatrix(row, col, TranslateLabel(QStringLiteral("Endorsement")));
            grid.setCellLocked(row, col, true);
        }
    }
}

}  // namespace koru
