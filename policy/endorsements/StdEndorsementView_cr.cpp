/*
 * Shows the worksheet's elements as a tree in one grid, with the clauses the server lists for an
 * element on its own row and on rows below it. FetchData puts worksheet line n on grid row n + 1,
 * with its key in the Codes cell and "C" in the marker cell; ExpandStdEnd fetches the clauses and
 * turns the marker to "E", and CollapseStdEnd undoes that. The grid itself holds the state: what a
 * row is and whether it is open are read back from those two cells. InitGrid, FetchData and
 * ExpandStdEnd depend on each other in that order, which Form_Load_Core keeps.
 */
#include "policy/endorsements/StdEndorsementView_cr.h"

#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/hourglass.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/named.h"
#include "platform/forms/runtime_error.h"
#include "policy/endorsements/frmStdEndorsementView.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QLineEdit>

#include <optional>

namespace koru::StdEndorsementView_cr {

namespace {

// A starting size: FetchData raises it when a worksheet line needs a row further down, as line
// index 50 needs row 51.
constexpr int kInitialRows = 50;
// Matches kColClauseNo, the highest column constant; column 0 is the fixed one at the left.
constexpr int kCols = 9;

// An element's key: location and the object numbers of section, risk and coverage.
struct Key {
    // Location -1 means no element, which callers test as loc < 0. A 0 in one of the other numbers
    // means that the element stands above that level.
    qint32 loc = -1, sect = 0, risk = 0, cov = 0;
    bool operator==(const Key&) const = default;
};

Key keyOf(const GridRow& row) { return {row.LocNo, row.SectNo, row.RiskNo, row.CovNo}; }

// The key in a Codes cell; none (location -1) for a blank cell.
Key keyOfCodes(const QString& codes) {
    if (TrimBlanks(codes).isEmpty()) return {};
    // The offsets count from 0 and mirror CodesText: 10 characters of location, 60 blanks, then 5
    // characters each for section, risk and coverage. A change to one of the two functions needs
    // the same change in the other.
    return {ValInt32(codes.mid(0, 10)), ValInt32(codes.mid(70, 5)), ValInt32(codes.mid(75, 5)),
            ValInt32(codes.mid(80, 5))};
}

// Index 85 is the character straight after the coverage number, where CodesText puts the plus of a
// clause row.
bool isClauseRow(forms::Grid& g, int row) { return g.TextMatrix(row, kColCodes).mid(85, 1) == u"+"; }
QString marker(forms::Grid& g, int row) { return TrimBlanks(g.TextMatrix(row, kColMarker)).toUpper(); }

// One clause of an element as the server lists it.
struct Clause {
    Key key;
    QString number, description;
};

// The clauses of the element, or nothing when the command could not be sent.
std::optional<QVector<Clause>> clausesOf(const Key& key) {
    const QStringList values{SQL_FormatValue(gstrRefNo, 1),
                             SQL_FormatValue(gstrWipIterNo, 1),
                             SQL_FormatValue(gstrPolicyIssOffCd, 1),
                             SQL_FormatValue(gstrPolicyNo, 1),
                             SQL_FormatValue(QString::number(glCertNo), 2),
                             SQL_FormatValue(gstrRenewalCertNo, 1),
                             SQL_FormatValue(QString::number(glEndorNo), 2),
                             SQL_FormatValue(QString::number(key.loc), 2),
                             SQL_FormatValue(QString::number(key.sect), 2),
                             SQL_FormatValue(QString::number(key.risk), 2),
                             SQL_FormatValue(QString::number(key.cov), 2),
                             SQL_FormatValue(gstrAppMode, 1)};
    // Nothing is returned just for a command that could not be sent. An element without clauses
    // gives an empty list, which placeClauses still counts as expanded.
    if (ExecuteSQLCommand("EXEC cl_cr_get_tpolstenw_prs " + values.join(u',')) != 1) return std::nullopt;
    QVector<Clause> out;
    if (SqlResults(giDBConn) == dbclient::SUCCEED) {
        // The keys are the worksheet's 32-bit numbers, read as such.
        for (int rc = SqlNextRow(giDBConn); rc != dbclient::NO_MORE_ROWS && rc != dbclient::FAIL;
             rc = SqlNextRow(giDBConn))
            out.append({{ValInt32(SqlData(giDBConn, 1)), ValInt32(SqlData(giDBConn, 2)), ValInt32(SqlData(giDBConn, 3)),
                         ValInt32(SqlData(giDBConn, 4))},
                        TrimBlanks(SqlData(giDBConn, 5)),
                        RTrimBlanks(SqlData(giDBConn, 6))});
    }
    // Clears the rest of the result off the connection, since the next element's command goes over
    // the same one.
    SQL_FlushResults(giDBConn);
    return out;
}

void writeClause(forms::Grid& g, int row, const Clause& c) {
    g.setTextMatrix(row, kColClauseNo, c.number);
    g.setTextMatrix(row, kColDescription, c.description);
    g.setTextMatrix(row, kColMarker, QStringLiteral("E"));
}

// Places the element's clauses: the first on its own row, each further one on a row inserted
// directly below it (so the last one listed sits right under the element). False when the command
// could not be sent: the element keeps its "C".
bool placeClauses(forms::Grid& g, int row, const Key& key) {
    const auto clauses = clausesOf(key);
    if (!clauses) return false;
    bool first = true;
    for (const Clause& c : *clauses) {
        // The whole key is compared, so a clause kept against a risk does not land on the section
        // above it.
        if (!(c.key == key)) continue;  // only the element's own
        int target = row;
        if (!first) {
            // Inserting straight below the element pushes the earlier rows down: clauses 1, 2 and
            // 3 of an element on row 4 end up with 1 on row 4, 3 on row 5 and 2 on row 6.
            target = row + 1;
            g.AddItem(QString(), target);
            // The element's key and the plus are what elementRowOf and CollapseStdEnd later
            // recognise this row by.
            g.setTextMatrix(target, kColCodes, CodesText(key.loc, key.sect, key.risk, key.cov, true));
        }
        writeClause(g, target, c);
        first = false;
    }
    // Needed for an element with no clauses of its own, which writeClause never touched: it too
    // must read as expanded.
    g.setTextMatrix(row, kColMarker, QStringLiteral("E"));
    return true;
}

// The element row a row belongs to: itself, or for a clause row the element above it.
int elementRowOf(forms::Grid& g, int row) {
    while (row > 1 && isClauseRow(g, row)) --row;
    return row;
}

// Null when the rating screen is not loaded; FetchData then leaves its box as it is.
QLineEdit* ratingBox(const char* name) {
    QWidget* rating = forms::loadedScreen(QStringLiteral("frmNewRate"));
    return rating ? forms::NamedControl<QLineEdit>(rating, QString::fromLatin1(name)) : nullptr;
}

}  // namespace

// For location 1, section 2, no risk or coverage and a clause row, the "1" is at index 9, the "2"
// at 74, zeros at 79 and 84, and the plus at 85. The numbers must fit their widths, because
// justifying pads a short number but does not cut a long one.
QString CodesText(qint32 loc, qint32 sect, qint32 risk, qint32 cov, bool clauseRow) {
    return QString::number(loc).rightJustified(10, u' ') + QString(60, u' ') +
           QString::number(sect).rightJustified(5, u' ') + QString::number(risk).rightJustified(5, u' ') +
           QString::number(cov).rightJustified(5, u' ') + (clauseRow ? QStringLiteral("+") : QString());
}

bool Form_Load_Core(frmStdEndorsementView& s) {
    CenterForm(&s);
    try {
        TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    } catch (const RuntimeError&) {
        // No label file: the screen keeps its own captions.
    }
    s.sprdStdEnd->setOperationMode(forms::Grid::OperationRow);
    s.cmdExpand->hide();
    s.cmdCollapse->hide();
    // The order matters: the columns must exist before FetchData fills them, and ExpandStdEnd
    // works on the "C" markers that FetchData writes. Row 0 asks it for the whole worksheet.
    InitGrid(s);
    FetchData(s);
    qint16 row = 0;
    ExpandStdEnd(s, row);
    return true;
}

bool InitGrid(frmStdEndorsementView& s) {
    forms::Grid& g = *s.sprdStdEnd;
    g.setGridStyle(forms::Grid::Spreadsheet);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setMaxCols(kCols);
    g.setMaxRows(kInitialRows);
    const struct {
        int col;
        const char* heading;
        int twips;
    } columns[] = {{0, "", 2},
                   {kColDeleted, "", 195},
                   {kColLocation, "Location", 1500},
                   {3, "Section(s)", 1400},
                   {4, "Risk(s)", 1400},
                   {kColCoverage, "Coverage(s)/Peril(s)", 1700},
                   {kColDescription, "Standard Endorsements", 2450},
                   {kColCodes, "Codes", 1},
                   {kColMarker, "<E>xpand/<C>ollapse", 1},
                   {kColClauseNo, "Clause No", -1}};
    for (const auto& c : columns) {
        // A negative width leaves the column at the grid's own width. Codes and the marker get a
        // width of 1, so they are there for the code to read rather than for the user.
        if (c.twips >= 0) g.setColWidth(c.col, c.twips);
        if (*c.heading) g.setTextMatrix(0, c.col, TranslateLabel(QString::fromLatin1(c.heading)));
    }
    return true;
}

bool FetchData(frmStdEndorsementView& s) {
    const struct {
        QLineEdit* box;
        const char* from;
    } header[] = {{s.txtWIPNo, "txtWIP"},          {s.txtPolicyNo, "txtPolicy"},        {s.txtCertNo, "txtCertNo"},
                  {s.txtRenewalCertNo, "txtRenewal"}, {s.txtEndorsement, "txtEndorseNo"}, {s.txtClientNo, "txtClientId"},
                  {s.txtClientName, "txtLastName"}};
    for (const auto& h : header) {
        if (QLineEdit* from = ratingBox(h.from)) h.box->setText(from->text());
        SetControlEditable(h.box, false);
    }
    forms::Grid& g = *s.sprdStdEnd;
    qint16 count = 0;
    GridSize(count);
    for (qint16 n = 0; n < count; ++n) {
        GridRow row;
        // A line that cannot be read, or one of level "E", leaves its grid row blank instead of
        // closing the gap, so that row n + 1 still stands for line n.
        if (GridGetPhysicalRow(n, row) != 0) continue;
        if (row.Level == u"E") continue;
        if (g.MaxRows() < n + 1) g.setMaxRows(n + 1);
        const int r = n + 1;
        // The deepest number above 0 picks the column: section 2 with risk 0 and coverage 0 goes
        // to column 3, and the same section with risk 1 to column 4.
        const int col = row.CovNo > 0 ? kColCoverage : row.RiskNo > 0 ? 4 : row.SectNo > 0 ? 3 : kColLocation;
        g.setTextMatrix(r, col, row.Name);
        if (row.Deleted) {
            g.setCellType(r, kColDeleted, forms::Grid::CellTypePicture);
            g.setCellHAlign(r, kColDeleted, forms::Grid::HAlignCenter);
            g.setCellPicture(r, kColDeleted, s.PicDeleted->pixmap());
        }
        g.setTextMatrix(r, kColCodes, CodesText(row.LocNo, row.SectNo, row.RiskNo, row.CovNo, false));
        // Without this marker ExpandStdEnd passes the row over.
        g.setTextMatrix(r, kColMarker, QStringLiteral("C"));
    }
    return true;
}

bool ExpandStdEnd(frmStdEndorsementView& s, qint16& row) {
    forms::Grid& g = *s.sprdStdEnd;
    if (row > 0) {
        const int element = elementRowOf(g, row);
        // Blank rows and elements already expanded stop here, so clauses are not placed twice.
        if (marker(g, element) != u"C") return true;
        const Key key = keyOfCodes(g.TextMatrix(element, kColCodes));
        if (key.loc < 0) return true;
        const clsHourGlass hourglass;
        placeClauses(g, element, key);
        return true;
    }
    // From the last line up: rows are only inserted below the line in hand, so grid row n + 1
    // still shows line n when its turn comes.
    const clsHourGlass hourglass;
    qint16 count = 0;
    GridSize(count);
    for (qint16 n = qint16(count - 1); n >= 0; --n) {
        const int r = n + 1;
        const QString m = marker(g, r);
        // An empty marker is a row FetchData left blank.
        if (m == u"E" || m.isEmpty()) continue;
        GridRow line;
        if (GridGetPhysicalRow(n, line) != 0) continue;
        placeClauses(g, r, keyOf(line));
    }
    return true;
}

bool CollapseStdEnd(frmStdEndorsementView& s, qint16& row) {
    forms::Grid& g = *s.sprdStdEnd;
    if (row <= 0 || row > g.MaxRows()) return true;
    const int element = elementRowOf(g, row);
    const Key key = keyOfCodes(g.TextMatrix(element, kColCodes));
    if (key.loc < 0) return true;
    // The row after a removed one moves up, so the same position is tested again until an element,
    // another key or the end of the grid is met.
    while (element + 1 <= g.MaxRows() && isClauseRow(g, element + 1) &&
           keyOfCodes(g.TextMatrix(element + 1, kColCodes)) == key)
        g.RemoveItem(element + 1);
    g.setTextMatrix(element, kColDescription, QString());
    g.setTextMatrix(element, kColClauseNo, QString());
    g.setTextMatrix(element, kColMarker, QStringLiteral("C"));
    // Hands the element's row back, as the row passed in may have been a clause row that is now
    // gone; the double-click puts the active cell there.
    row = qint16(element);
    return true;
}

bool sprdStdEnd_DblClick_Core(frmStdEndorsementView& s, int, int) {
    forms::Grid& g = *s.sprdStdEnd;
    qint16 row = qint16(g.ActiveRow());
    if (row <= 0) return true;
    // Clause rows carry "E" as well, so a double-click on one folds its element away.
    if (marker(g, row) == u"E") CollapseStdEnd(s, row);
    else ExpandStdEnd(s, row);
    g.SetActiveCell(0, row);
    return true;
}

bool sprdStdEnd_KeyPress_Core(frmStdEndorsementView&, qint16& keyAscii) {
    // A zero key discards the keystroke, so typing does not change the grid.
    keyAscii = 0;
    return true;
}

bool cmdExpand_Click_Core(frmStdEndorsementView& s) {
    forms::Grid& g = *s.sprdStdEnd;
    qint16 row = qint16(g.ActiveRow());
    if (row > 0 && marker(g, row) == u"C") ExpandStdEnd(s, row);
    g.SetActiveCell(0, row);
    return true;
}

bool cmdCollapse_Click_Core(frmStdEndorsementView& s) {
    forms::Grid& g = *s.sprdStdEnd;
    qint16 row = qint16(g.ActiveRow());
    if (row > 0 && marker(g, row) == u"E") CollapseStdEnd(s, row);
    // Goes to the first row, unlike the double-click, which stays on the element.
    g.SetActiveCell(0, 1);
    return true;
}

bool cmdClose_Click_Core(frmStdEndorsementView& s) {
    forms::Unload(&s);
    return true;
}

bool Form_QueryUnload_Core(frmStdEndorsementView& s, bool& cancel, int unloadMode) {
    // The close box is Close.
    if (unloadMode == forms::vbFormControlMenu) {
        // Stops the unload the close box began and leaves the closing to the button; other unload
        // modes pass with cancel untouched.
        cancel = true;
        s.cmdClose->click();
    }
    return true;
}

QString get_prod_label(qint16 labelNo) {
    QVector<QStringList> rows;
    if (!ReadCommandRows("exec cl_cr_get_prod_label " + QuotedText(gstrRefGroupCd) + ", " + QuotedText(gstrProductCd) +
                             ", " + QString::number(labelNo) + ", 1",
                         &rows) ||
        rows.isEmpty())
        return {};
    // If several rows come back the last one counts; a failed command or no rows gave an empty
    // label above.
    return RTrimBlanks(rows.last().value(0));
}

}  // namespace koru::StdEndorsementView_cr
