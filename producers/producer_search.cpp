/*
 * Runs the two producer searches through one shared routine and positions the result grid on a
 * typed prefix. Each search supplies its arguments, procedure and column order; runSearch adds the
 * producer-change source when there is one, empties the grid, reads all rows and fills the grid
 * only if the server accepted the search and found something. The grid therefore holds either the
 * new rows or one empty row, never the previous result.
 */
#include "producers/producer_search.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/ui/hourglass.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/grid.h"
#include "platform/forms/msgbox.h"
#include "producers/producer_load.h"

#include <QStringList>
#include <QVector>

namespace koru {

namespace {

constexpr qint32 kMsgNoProducerWithCode = 1247;
constexpr int kSearchColumns = 6;

// Down to the heading row and one empty row.
void emptyGrid(forms::Grid& grid) {
    // Shrinking to the heading rows first discards the old data; going straight to one extra row
    // would keep the first old row's text.
    grid.setRows(grid.FixedRows());
    grid.setRows(grid.FixedRows() + 1);
}

// Sends the search and fills the grid from the result columns in the order given (1-based).
ProducerSearchResult runSearch(forms::Grid& grid, QStringList args, const int (&order)[kSearchColumns],
                               const char* procedure) {
    const QString source = ProducerChangeSourceCd();
    if (!source.isEmpty()) args << SQL_FormatValue(source, 1);
    emptyGrid(grid);
    const QString command = QStringLiteral("exec ") + QLatin1String(procedure) + u' ' + args.join(QStringLiteral(", "));
    if (SQL_Select(giDBConn, command) != 1) {
        SQL_FlushResults(giDBConn);
        return ProducerSearchResult::Failed;
    }
    QVector<QStringList> rows;
    while (SqlNextRow(giDBConn) != dbclient::NO_MORE_ROWS) {
        QStringList row;
        // order[i] names the result column for grid column i. Both orders have 1 at index 4, which
        // is why the code is always found at row.value(4).
        for (int c : order) row << SqlData(giDBConn, qint16(c));
        rows << row;
    }
    SQL_FlushResults(giDBConn);
    if (rows.isEmpty()) return ProducerSearchResult::NoneFound;
    // The code comes from result column 1, wherever the order puts it.
    if (RTrimBlanks(rows.first().value(4)) == QLatin1String("-100")) return ProducerSearchResult::Refused;

    // With one heading row and three producers, the items go in at 1, 2 and 3 and push the empty
    // row to 4; cutting the row count from 5 to 4 then removes it.
    int at = grid.FixedRows();
    for (QStringList row : rows) {
        for (int i = 0; i < kSearchColumns - 1; ++i) row[i] = RTrimBlanks(row[i]);
        row[kSearchColumns - 1] = TrimBlanks(row[kSearchColumns - 1]);
        grid.AddItem(row.join(u'\t'), at++);
    }
    grid.setRows(grid.Rows() - 1);  // the empty row, pushed to the end
    return ProducerSearchResult::RowsShown;
}

}  // namespace

ProducerSearchResult SearchProducerByCode(forms::Grid& grdSearch, const QString& code) {
    const clsHourGlass hourglass;
    static const int order[kSearchColumns] = {3, 2, 4, 5, 1, 6};
    // The typed code is not trimmed, and an empty one sends a bare "%".
    const auto result = runSearch(grdSearch, {SQL_FormatValue(gstrRefGroupCd, 1), SQL_FormatValue(code + u'%', 1)},
                                  order, "cl_chn_producer_code_search");
    if (result == ProducerSearchResult::NoneFound)
        forms::MsgBox(GetMessageText(kMsgNoProducerWithCode), forms::vbOKOnly, gstrDBAppName);
    return result;
}

ProducerSearchResult SearchProducerByName(forms::Grid& grdSearch, const QString& lastName, const QString& firstName,
                                          const QString& type, int altNameFlag) {
    const clsHourGlass hourglass;
    // The test is case-sensitive: "Individual" sends "I%", while "individual" or an empty type
    // sends "%".
    const QString letter = type.left(1);
    const QString kind =
        letter == QLatin1String("I") || letter == QLatin1String("O") ? letter + u'%' : QStringLiteral("%");
    static const int order[kSearchColumns] = {2, 3, 4, 5, 1, 6};
    return runSearch(grdSearch,
                     {SQL_FormatValue(gstrRefGroupCd, 1), SQL_FormatValue((lastName + u'%').trimmed(), 1),
                      SQL_FormatValue((firstName + u'%').trimmed(), 1), SQL_FormatValue(kind, 1),
                      SQL_FormatValue(QString::number(altNameFlag), 1)},
                     order, "cl_chn_gr_producer_name_search");
}

bool SelectProducerGridRow(forms::Grid& grdSearch, const QString& prefix, const QString& unused) {
    (void)unused;
    grdSearch.setCol(0);
    int row = grdSearch.FixedRows();
    const auto starts = [&](int r) { return grdSearch.TextMatrix(r, 0).left(prefix.size()) == prefix; };
    while (row < grdSearch.Rows() - 1 && !starts(row)) ++row;
    // The loop stops on the last row without testing it, so the test is repeated here. The row
    // count check covers a grid with headings only. An empty prefix matches the first data row.
    if (row >= grdSearch.Rows() || !starts(row)) return false;
    grdSearch.SetSelection(row, 0, row, kSearchColumns - 1);
    grdSearch.setCol(kSearchColumns - 1);
    return true;
}

}  // namespace koru
