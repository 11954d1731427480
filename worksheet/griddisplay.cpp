/*
 * Draws the worksheet onto the spread gobjGridSpread: gaGridLines gives the display order, each
 * line points to its data in gaGridRows, and line n sits on spread row n + 1 under the headings of
 * row 0. A full refresh first lets GridSetRowCells set types and colours, then GridRefreshRow
 * write texts, and last GridRollRefresh hide rows and set the pictures of column 1. That order
 * matters, because the text pass recolours some premiums the first pass has made black. One shared
 * state holds the deferral flag, the pending cell, the headings and the pictures; while updates
 * are deferred, GridRefreshRow draws nothing. Most routines quietly do nothing when there is no
 * spread.
 */
#include "worksheet/griddisplay.h"

#include "common/globals.h"
#include "common/text/numtext.h"
#include "common/text/textutil.h"
#include "common/text/translate.h"
#include "common/ui/editgrid.h"
#include "common/ui/hourglass.h"
#include "platform/forms/grid.h"
#include "worksheet/grid_errors.h"
#include "worksheet/gridtotals.h"
#include "worksheet/product_cache.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

namespace koru {

namespace {

using forms::Grid;

struct DisplayState {
    // While set, GridRefreshRow and GridRefreshPremiums return at once, and GridRefresh draws only
    // in mode "ES".
    bool deferred = false;
    bool showDeleted = false;
    qint16 pendingRow = 0;
    qint16 pendingCol = 0;
    // Indexed by column number, hence one entry more than there are columns; entry 0 stays empty.
    QStringList headings = QStringList(kGridColumns + 1, QString());
    GridPictures pictures;
};
DisplayState& state() {
    static DisplayState s;
    return s;
}

// Widths in twips of columns 0 to 14; the deductible column is kept but not shown.
constexpr int kWidths[kGridColumns + 1] = {0, 195, 2005, 1005, 1215, 1795, 1650, 750, 0, 1380, 1380, 1650, 1380, 1380, 1380};

// The spread's redraw switched off for a scope and put back as it was, also after an error.
class RedrawOff {
public:
    // The grid must not be null. Scopes may nest: an inner one finds redraw already off and puts
    // back "off", so painting resumes only when the outermost scope ends.
    explicit RedrawOff(Grid* grid) : grid_(grid), was_(grid->ReDraw()) { grid_->setReDraw(false); }
    ~RedrawOff() { grid_->setReDraw(was_); }
    // A copy would put the redraw setting back a second time, at the wrong moment.
    RedrawOff(const RedrawOff&) = delete;
    RedrawOff& operator=(const RedrawOff&) = delete;

private:
    Grid* grid_;
    bool was_;
};

QString standard(Currency value) { return StandardText(value); }

// A rate with four decimals, or in its shortest exact form.
QString rateText(Currency rate) { return rate.toText(4, DecimalMark(), QChar(), false); }

// The company's share: a factor exact to four decimals.
Currency shareFactor() { return gdblCompanyShare; }

// The premium cell takes up to 99,999,999.99 either way.
Grid::FloatFormat premiumFormat() {
    // Units are ten-thousandths, so 999999999900 / 10000 = 99,999,999.99.
    const Currency most = Currency::fromUnits(999999999900);
    return {2, -most, most, true};
}

// A CBU product takes its premium on the section row, so the risk and coverage rows under it carry
// none of their own.
bool isCbuBelowSection(const GridRow& row) { return gbIsCBUProduct && (row.Level == "R" || row.Level == "C"); }

// The rate and premium cells of a row ("0.0000" and "0.00" for none).
QString rateCellText(const GridRow& row) { return rateText(!row.Rate.isZero() ? row.Rate : row.UserRate); }
// The calculated premium wins over the user's; only when it is zero does UserPremium show.
QString premiumCellText(const GridRow& row) {
    return isCbuBelowSection(row) ? standard(Currency()) : standard(!row.Premium.isZero() ? row.Premium : row.UserPremium);
}

// The column of the row's name: 2 for the policy and location rows, 3 section, 4 risk, 5 coverage.
int nameColumn(const GridRow& row) {
    if (row.Level == "S") return 3;
    if (row.Level == "R") return 4;
    if (row.Level == "C") return 5;
    return 2;
}

// Text passes unchanged, dates take the short form of the default locale, an invalid value gives
// an empty text, and other types are read as whole numbers.
QString deductibleText(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::QString: return value.toString();
        case QMetaType::QDate: return QLocale().toString(value.toDate(), QLocale::ShortFormat);
        case QMetaType::QDateTime: return QLocale().toString(value.toDateTime(), QLocale::ShortFormat);
        default:
            // Currency's meta type is not a constant of the QMetaType enumeration, so it is
            // compared here and not in a case label.
            if (value.metaType() == QMetaType::fromType<Currency>())
                return FormatNumberPattern(value.value<Currency>(), QString());
            return value.isValid() ? FormatNumberPattern(Currency::fromWhole(value.toLongLong()), QString())
                                   : QString();
    }
}

// Compares cache keys, which copies of one pixmap share, and not the pixels. The null test comes
// first because null pixmaps all have key 0 and would match any empty picture cell.
bool showsFailPicture(Grid* spread, int row) {
    const QPixmap& fail = state().pictures.underMinimum;
    if (fail.isNull() || spread->CellType(row, 1) != Grid::CellTypePicture) return false;
    return spread->CellPicture(row, 1).cacheKey() == fail.cacheKey();
}

void setPicture(Grid* spread, int row, const QPixmap& picture) {
    spread->setCellType(row, 1, Grid::CellTypePicture);
    spread->setCellPicture(row, 1, picture);
}

void staticCell(Grid* spread, int row, int col, int align) {
    spread->setCellType(row, col, Grid::CellTypeStaticText);
    spread->setCellHAlign(row, col, align);
}

// GridCellColor works on the current cell, so this moves the spread's current row and column and
// leaves them at the cell coloured.
void colours(Grid* spread, int row, int col, qint32 fore, qint32 back) {
    spread->setRow(row);
    spread->setCol(col);
    GridCellColor(fore, back);
}

// Places 1 to 4 of the levels in "LSRC"; the policy row 0.
int levelPlace(const QString& level) {
    // Searching for an empty text finds it at 0, which would make it a location, hence the test
    // for empty. "L" gives 0 + 1 = 1, "C" gives 3 + 1 = 4, and "P" is not found and gives 0.
    const qsizetype at = QStringLiteral("LSRC").indexOf(level);
    return level.isEmpty() || at < 0 ? 0 : int(at) + 1;
}

// Sets or clears the flags of the lines of the line's subtree, then redraws the roll-up.
qint16 markChildren(qint16 line, bool hide) {
    // The subtree is the run of lines after this one with a deeper place. From a section (2)
    // followed by 3, 4, 3, 2 it marks three lines and stops at the next section; from the policy
    // line (0) it takes in every location and all below. The line's own flags are not touched, so
    // its RolledUp is the caller's to set.
    if (line < 0 || line >= giGridRowsInUse) RaiseGridError(kGridBadRowIndex);
    const int place = levelPlace(gaGridRows[size_t(gaGridLines[size_t(line)].Row)].Level);
    for (qint32 l = line + 1; l < giGridRowsInUse; ++l) {
        GridLine& entry = gaGridLines[size_t(l)];
        if (levelPlace(gaGridRows[size_t(entry.Row)].Level) <= place) break;
        entry.Hidden = hide;
        // The whole subtree is now shown or hidden as one, so a roll-up inside it is forgotten and
        // does not come back when the parent is opened.
        entry.RolledUp = false;
    }
    GridRollRefresh();
    return kGridOk;
}

// The policy line as GridClear prepares it: static texts, black on white but the premium white
// on black, names left and amounts right.
void preparePolicyLine() {
    Grid* spread = gobjGridSpread;
    if (!spread) return;
    // The spread is only ever enlarged here, so columns and rows it already has are kept.
    if (spread->MaxCols() < kGridColumns) spread->setMaxCols(kGridColumns);
    if (spread->MaxRows() < 1) spread->setMaxRows(1);
    for (int col = 1; col <= kGridColumns; ++col) {
        staticCell(spread, 1, col, col <= 5 ? Grid::HAlignLeft : Grid::HAlignRight);
        colours(spread, 1, col, col == 9 ? kGridWhite : kGridBlack, col == 9 ? kGridBlack : kGridWhite);
    }
}

}  // namespace

// Only stores the pictures; nothing is redrawn until the next roll-up refresh.
void GridSetPictures(const GridPictures& pictures) { state().pictures = pictures; }

void GridSetup() {
    RunGridRoutine(QStringLiteral("GridSetup"), true, 0, [&]() -> int {
        Grid* spread = gobjGridSpread;
        if (!spread) return 0;
        spread->setGridStyle(Grid::Spreadsheet);
        spread->setMaxCols(kGridColumns);
        for (int col = 0; col <= kGridColumns; ++col) spread->setColWidth(col, kWidths[col]);
        spread->setTextMatrix(0, 1, QString());
        // Must run before the headings are copied below, since it fills the list they come from.
        GridGetRatingLabels();
        const QStringList headings = state().headings;
        for (int col = 2; col <= kGridColumns; ++col) spread->setTextMatrix(0, col, headings.value(col));
        spread->setTypeMaxEditLen(-1, 8, 60);
        return 0;
    });
}

void GridGetRatingLabels() {
    RunGridRoutine(QStringLiteral("GridGetRatingLabels"), false, 0, [&]() -> int {
        clsHourGlass hourglass;
        const auto translated = [](const char* text) {
            return TranslateLabel(QString::fromLatin1(text));
        };
        QStringList& h = state().headings;
        // Starts from an empty list so that no heading of an earlier product survives.
        h = QStringList(kGridColumns + 1, QString());
        const struct {
            int col;
            qint16 label;
            const char* fallback;
        } named[] = {{2, 696, "Location"}, {3, 547, "Section"}, {4, 231, "Risk"}, {5, 232, "Coverage"}};
        for (const auto& n : named) {
            // The product's own label goes first; the translated standard word is used only where
            // the product has none.
            const QString label = ProdGetLabel(n.label);
            h[n.col] = label.isEmpty() ? translated(n.fallback) : label;
        }
        h[6] = translated("Liability Limit");
        h[7] = translated("Rate %");
        h[8] = translated("Deductible");
        h[9] = translated("Premium");
        h[10] = translated("Endorse Premium");
        h[14] = translated("Prm/Cash/Bkg.");
        // Replaces the translated "Deductible" set above, so it has to come after it.
        if (gstrCountryCd == "132") h[8] = QStringLiteral("Excess");
        // These three are built from headings 6, 9 and 10 and must follow them; an untranslated
        // heading 9 gives "QOR Premium".
        h[11] = "QOR " + h[6];
        h[12] = "QOR " + h[9];
        h[13] = "QOR " + h[10];
        return 0;
    });
}

QStringList GridHeadings() { return state().headings; }

// Uses the heading of the level's column, so menus and headings agree, and the English word while
// the headings are not loaded. The policy level and unknown levels give an empty text.
QString GridLevelLabel(const QString& level) {
    static const struct {
        const char* level;
        int column;
        const char* fallback;
    } labels[] = {{"L", 2, "Location"}, {"S", 3, "Section"}, {"R", 4, "Risk"}, {"C", 5, "Coverage"}};
    for (const auto& l : labels) {
        if (level != QLatin1String(l.level)) continue;
        const QString heading = GridHeadings().value(l.column);
        return heading.isEmpty() ? QString::fromLatin1(l.fallback) : heading;
    }
    return QString();
}

QString GridLevelCommand(const QString& command, const QString& level) {
    const QString label = GridLevelLabel(level);
    const QString word = TranslateLabel(command);
    // An unchanged text means there is no translation, and the two words are joined with a space:
    // "Delete" and "Section" give "Delete Section". A translated word is joined to the label
    // without one.
    if (word == command) return command + u' ' + label;
    return KeepAccessKey(command, WithoutAccessKey(word) + label);
}

// A user premium of 500 counts as typed when the calculated premium is 0 or also 500, but not when
// it is 480, since the cell then shows the calculated amount. An empty RateModifyAllowed gives
// false.
bool GridPremiumTyped(const GridRow& row) {
    const QString m = row.RateModifyAllowed.trimmed();
    const bool takesPremium = m == "A" || m.contains(u'P');
    return row.Level == "C" && takesPremium && !row.UserPremium.isZero() &&
           (row.Premium.isZero() || row.Premium == row.UserPremium);
}

// Sets types, alignments and colours only; GridRefreshRow must follow for the texts. It does not
// look at the deferral flag.
qint16 GridSetRowCells(const GridRow& row) {
    Grid* spread = gobjGridSpread;
    if (!spread) return kGridOk;
    const int r = row.Phys + 1;
    // Grows straight to all the rows in use, so that a full refresh enlarges the spread once and
    // not line by line.
    if (spread->MaxRows() < r) spread->setMaxRows(giGridRowsInUse);
    spread->setRow(r);

    for (int col = 1; col <= 5; ++col) {
        colours(spread, r, col, kGridBlack, kGridWhite);
        // Turning the cell into static text would wipe the under-minimum picture.
        if (col == 1 && showsFailPicture(spread, r)) continue;
        staticCell(spread, r, col, Grid::HAlignLeft);
    }
    // The policy row has its FormMode colour in column 5, although its name stands in column 2.
    const int levelCol = row.Level == "P" ? 5 : nameColumn(row);
    colours(spread, r, levelCol, row.FormMode == 2 ? kGridRed : row.FormMode == 3 ? kGridBlue : kGridBlack, kGridWhite);

    staticCell(spread, r, 6, Grid::HAlignLeft);
    colours(spread, r, 6, kGridBlack, kGridWhite);

    // The rate: open to a coverage whose user premium may come from a user rate.
    const auto rateMayChange = [&row](const char* a, const char* b) {
        // "R" opens the rate, "P" the premium, and "A" or an empty value both. UserPremiumAllowed
        // must agree as well, and a CBU product opens neither.
        const QString m = row.RateModifyAllowed.trimmed();
        return m.isEmpty() || m == a || m == b;
    };
    spread->setCellHAlign(r, 7, Grid::HAlignRight);
    const bool byRate = row.Level == "C" && rateMayChange("A", "R") && !gbIsCBUProduct &&
                        (row.UserPremiumAllowed == "A" || row.UserPremiumAllowed == "R");
    spread->setCellType(r, 7, byRate ? Grid::CellTypeEdit : Grid::CellTypeStaticText);
    colours(spread, r, 7, kGridBlack, byRate ? kGridYellow : kGridWhite);

    staticCell(spread, r, 8, Grid::HAlignLeft);
    colours(spread, r, 8, kGridBlack, kGridWhite);

    spread->setCellHAlign(r, 9, Grid::HAlignRight);
    if (row.Level == "L") {
        colours(spread, r, 9, kGridWhite, kGridRed);
    } else if (row.Level == "S") {
        // The one place where a CBU product's premium is entered, so the section gets a number
        // cell with limits in place of the coloured total.
        if (gbIsCBUProduct) {
            colours(spread, r, 9, kGridBlack, kGridYellow);
            spread->setCellType(r, 9, Grid::CellTypeFloat);
            spread->setTypeFloat(r, 9, premiumFormat());
            spread->setCellHAlign(r, 9, Grid::HAlignRight);
        } else {
            colours(spread, r, 9, kGridWhite, kGridBlue);
        }
    } else if (row.Level == "R") {
        colours(spread, r, 9, kGridWhite, kGridGreen);
    } else if (row.Level == "C") {
        const bool byPremium = rateMayChange("P", "A") && !gbIsCBUProduct &&
                               (row.UserPremiumAllowed == "P" || row.UserPremiumAllowed == "A");
        colours(spread, r, 9, kGridBlack, byPremium ? kGridYellow : kGridWhite);
        spread->setCellType(r, 9, byPremium ? Grid::CellTypeEdit : Grid::CellTypeStaticText);
    }

    // The endorsement premium: yellow in an endorsement; a return premium of a cancellation
    // of type 011 is typed on the policy row.
    staticCell(spread, r, 10, Grid::HAlignRight);
    qint32 back = kGridWhite;
    if (gstrAppMode == "ES") {
        back = kGridYellow;
    } else if (gstrAppMode == "XS" && gstrCancelTypeCd == "011" && row.Row == 0) {
        spread->setCellType(r, 10, Grid::CellTypeEdit);
        back = kGridYellow;
    }
    colours(spread, r, 10, kGridBlack, back);

    // Company share amounts, worked out by GridRefreshRow and never typed.
    for (int col = 11; col <= 13; ++col) {
        staticCell(spread, r, col, Grid::HAlignRight);
        colours(spread, r, col, kGridBlack, kGridLightGrey);
    }
    staticCell(spread, r, 14, Grid::HAlignRight);
    colours(spread, r, 14, kGridBlack, kGridYellow);
    return kGridOk;
}

// Writes the texts of one row, found by its Phys. It reads the parent row and the product cache,
// so both must be in place before it runs.
qint16 GridRefreshRow(const GridRow& row) {
    Grid* spread = gobjGridSpread;
    if (!spread) return kGridOk;
    // Deferred: drawn by the refresh that ends the deferral. The spread keeps painting what it
    // shows, since a cell edit leaves the deferral on with no such refresh to come.
    if (state().deferred) return kGridOk;
    return RunGridRoutine(QStringLiteral("GridRefreshRow"), false, kGridFailed, [&]() -> qint16 {
        const RedrawOff redraw(spread);
        const int r = row.Phys + 1;
        if (spread->MaxRows() < r) spread->setMaxRows(giGridRowsInUse);
        spread->setRow(r);
        // A deleted row stays in view only if its coverage exists. Other rows are hidden by their
        // line's flag in GridRollRefresh.
        if (row.Deleted) spread->setRowHidden(r, !row.CoverageExists);

        // The spread row may have held a row of another level before, whose name would remain in
        // its own column.
        for (int col = 2; col <= 5; ++col) spread->setTextMatrix(r, col, QString());
        spread->setTextMatrix(r, nameColumn(row), row.Name);

        // Limits show where they differ from those above: the parent's, or the policy's for a
        // row directly under a location.
        staticCell(spread, r, 6, Grid::HAlignLeft);
        QString limits;
        if (!row.PerOccLimit.isZero() || !row.AggLimit.isZero() || !row.OtherLimit.isZero()) {
            limits = GridLimitsText(row);
            // The policy row has nothing above it and shows its limits whenever one is not zero.
            if (row.Row != 0) {
                const GridRow& parent = gaGridRows[size_t(row.Parent)];
                const GridRow& above = parent.Level == "L" ? gaGridRows[0] : parent;
                // Compares the finished texts, so all limits must agree: 100/300 under a parent
                // with 100/300 stays blank, while 100/200 is shown.
                if (GridLimitsText(above) == limits) limits.clear();
            }
        }
        spread->setTextMatrix(r, 6, limits);

        spread->setTextMatrix(r, 7, rateCellText(row));

        staticCell(spread, r, 8, Grid::HAlignLeft);
        const QString deductible = deductibleText(row.Deductible);
        if (row.Level == "S" || row.Level == "R" || row.Level == "C") {
            QString key;
            ProdCacheEntry element;
            // The codes make the key of the product element; a row whose element the product lacks
            // stops the draw with an error.
            ProdKeyBuild(0, row.SectCd, row.RiskCd, row.CovCd, 0, key);
            if (ProdGetProd(key, 0, 0, 0, 0, element) != kGridOk)
                RaiseGridError(kProdBadIndexOrDatabase,
                               QStringLiteral("The product has no element %1.").arg(key));
            // A cell with nothing to show is cleared: a refused entry must not stay in view.
            spread->setTextMatrix(r, 8, !key.isEmpty() && deductible.trimmed() != "0" ? deductible : QString());
        } else if (row.Row == 0) {
            spread->setTextMatrix(r, 8, deductible.trimmed() != "0" ? deductible : QString());
        }

        staticCell(spread, r, 9, Grid::HAlignRight);
        spread->setTextMatrix(r, 9, premiumCellText(row));
        // A coverage's premium the user typed shows in blue, a rated one in black.
        if (row.Level == "C") spread->setCellForeColor(r, 9, GridPremiumTyped(row) ? kGridBlue : kGridBlack);
        // Rows below a CBU section carry no premium, so their endorsement and share premium cells
        // are not written.
        if (!isCbuBelowSection(row))
            spread->setTextMatrix(r, 10, !row.EndorsePremium.isZero() ? standard(row.EndorsePremium) : QString());
        const Currency factor = shareFactor();
        spread->setTextMatrix(r, 11, GridLimitsText(row, factor));
        if (!isCbuBelowSection(row)) {
            const auto share = [factor](Currency amount) {
                // Ties go to the even cent: 100.50 at a share of 0.25 is 25.125 and shows 25.12.
                // The zero test follows the rounding, so 0.01 at the same share becomes 0.00 and
                // leaves the cell blank.
                const Currency v = (amount * factor).round(2, Rounding::HalfToEven);
                return !v.isZero() ? standard(v) : QString();
            };
            spread->setTextMatrix(r, 12, share(row.Premium));
            spread->setTextMatrix(r, 13, share(row.EndorsePremium));
        }
        spread->setTextMatrix(r, 14, !row.AddlPremium.isZero() ? standard(row.AddlPremium) : QString());
        return kGridOk;
    });
}

// Redraws all lines, then makes the given line active; 0 leaves the active cell alone. In mode
// "ES" it runs even while deferred, but then renews only cell types, colours and the roll-up, as
// GridRefreshRow still returns early.
qint16 GridRefresh(qint16 line) {
    TraceRoutine("GridRefresh", 0);
    Grid* spread = gobjGridSpread;
    if (spread) {
        if (!state().deferred || gstrAppMode == "ES") {
            spread->setReDraw(false);
            for (qint32 l = 0; l < giGridRowsInUse; ++l) {
                spread->setRow(l + 1);
                const GridRow& row = gaGridRows[size_t(gaGridLines[size_t(l)].Row)];
                if (GridSetRowCells(row) != kGridOk || GridRefreshRow(row) != kGridOk) {
                    // Redraw is switched by hand here, without the scope class, so it must be
                    // turned on before the error leaves the routine.
                    spread->setReDraw(true);
                    RaiseGridError(kGridFailed);
                }
            }
            // Comes after the loop because hiding and pictures depend on the flags of the lines,
            // which the row draws do not read.
            GridRollRefresh();
            if (line != 0) {
                spread->setRow(line + 1);
                spread->setAction(Grid::ActionActiveCell);
            }
        }
        spread->setReDraw(true);
    }
    TraceRoutine("GridRefresh", 1);
    return kGridOk;
}

// A light pass for after an edit: it rewrites every rate but only the premiums that are zero, and
// skips deleted lines.
QVariant GridRefreshPremiums() {
    Grid* spread = gobjGridSpread;
    if (!spread || state().deferred) return QVariant(0);
    const QString name = QStringLiteral("GRIDAPI:GridRefreshPremiums");
    const qint16 result = RunGridRoutine(name, false, kGridFailed, [&]() -> qint16 {
        const RedrawOff redraw(spread);
        for (qint32 l = 0; l < giGridRowsInUse; ++l) {
            const GridLine& entry = gaGridLines[size_t(l)];
            if (entry.Deleted) continue;
            const GridRow& row = gaGridRows[size_t(entry.Row)];
            const int r = l + 1;
            // Drawn as the row's own draw has them: a line above an edit never goes blank.
            spread->setCellHAlign(r, 9, Grid::HAlignRight);
            if (row.UserPremium.isZero() && row.Premium.isZero()) spread->setTextMatrix(r, 9, premiumCellText(row));
            spread->setCellHAlign(r, 7, Grid::HAlignRight);
            spread->setTextMatrix(r, 7, rateCellText(row));
        }
        return kGridOk;
    });
    TraceRoutine(name, 1);
    return QVariant(result);
}

void GridRollRefresh() {
    Grid* spread = gobjGridSpread;
    if (!spread) return;
    RunGridRoutine(QStringLiteral("GridRollRefresh"), true, 0, [&]() -> int {
        const RedrawOff redraw(spread);
        spread->setCol(1);
        const GridPictures& pictures = state().pictures;
        for (qint32 l = 0; l < giGridRowsInUse; ++l) {
            const GridLine& entry = gaGridLines[size_t(l)];
            const GridRow& row = gaGridRows[size_t(entry.Row)];
            const int r = l + 1;
            // For a deleted line the existing coverage alone decides; its Hidden flag is not
            // consulted.
            spread->setRowHidden(r, entry.Deleted ? !row.CoverageExists : entry.Hidden);
            // Column 1 holds one picture, and the roll-up sign comes first. With deleted rows
            // shown, the deletion picture or a plain cell follows; otherwise old pictures are
            // cleared and only the under-minimum one is kept.
            if (entry.RolledUp) {
                setPicture(spread, r, pictures.collapsed);
            } else if (state().showDeleted) {
                if (entry.Deleted) setPicture(spread, r, pictures.deleted);
                else spread->setCellType(r, 1, Grid::CellTypeStaticText);
            } else if (spread->CellType(r, 1) == Grid::CellTypePicture && !showsFailPicture(spread, r)) {
                spread->setCellType(r, 1, Grid::CellTypeStaticText);
            }
        }
        return 0;
    });
}

// The line itself keeps its RolledUp flag, so a caller who wants the collapsed picture sets it
// before the call.
QVariant GridHideChildren(qint16 line) {
    return RunGridRoutine(QStringLiteral("GridHideChildren"), true, kGridFailed, [&] { return markChildren(line, true); });
}

// Opens the whole subtree, including parts that were rolled up on their own before.
QVariant GridUnhideChildren(qint16 line) {
    return RunGridRoutine(QStringLiteral("GridUnhideChildren"), true, kGridFailed,
                          [&] { return markChildren(line, false); });
}

qint16 GridRollLocations() {
    return RunGridRoutine(QStringLiteral("GridRollLocations"), true, kGridOk, [&]() -> qint16 {
        for (qint16 l = 0; l < giGridRowsInUse; ++l) {
            GridLine& entry = gaGridLines[size_t(l)];
            const GridRow& row = gaGridRows[size_t(entry.Row)];
            // A location line has a location number but no section code; one already rolled up is
            // left as it is.
            if (row.LocNo == 0 || row.SectCd != 0 || entry.RolledUp) continue;
            // Set before the call, because GridHideChildren redraws the roll-up and must find the
            // flag to show the collapsed picture.
            entry.RolledUp = true;
            GridHideChildren(l);
        }
        return kGridOk;
    });
}

// Colours the spread's current cell, so the caller sets row and column first.
void GridCellColor(qint32 fore, qint32 back) {
    RunGridRoutine(QStringLiteral("GridCellColor"), false, 0, [&]() -> int {
        Grid* spread = gobjGridSpread;
        if (!spread) return 0;
        spread->setCellForeColor(spread->Row(), spread->Col(), fore);
        spread->setCellBackColor(spread->Row(), spread->Col(), back);
        return 0;
    });
}

bool GridDeferUpdate(bool on) {
    TraceRoutine("GridDeferUpdate", 0);
    if (state().deferred && !on) {
        // Cleared before the totals are worked out, or GridRefreshRow would skip any row drawn on
        // the way. Should the totals fail, the deferral is already over.
        state().deferred = false;
        if (GridUpdateTotals() != kGridOk) RaiseGridError(kGridFailed);
    }
    state().deferred = on;
    return on;
}

bool GridUpdateDeferred() { return state().deferred; }

// Drops the flag without totals or redraw, unlike GridDeferUpdate(false).
void GridEndDeferral() { state().deferred = false; }

qint16 GridShowDeleted(bool show) {
    return RunGridRoutine(QStringLiteral("GridShowDeleted"), true, kGridFailed, [&]() -> qint16 {
        if (show == state().showDeleted) return kGridOk;
        // Set before the refresh, since GridRollRefresh reads it to choose the pictures.
        state().showDeleted = show;
        return GridRefresh(0);
    });
}

bool GridDeletedShown() { return state().showDeleted; }

void GridSetPendingCell(qint16 row, qint16 col) {
    state().pendingRow = row;
    state().pendingCol = col;
}

void GridGetPendingCell(qint16& row, qint16& col) {
    row = state().pendingRow;
    col = state().pendingCol;
}

void GridRefreshEditedCell() {
    DisplayState& s = state();
    if (s.pendingRow == 0 && s.pendingCol == 0) return;
    Grid* spread = gobjGridSpread;
    const qint16 r = s.pendingRow, col = s.pendingCol;
    // Forgotten before anything is drawn, so each pending cell is handled once.
    s.pendingRow = s.pendingCol = 0;
    if (!spread) return;
    spread->setRow(r);
    spread->setCol(col);
    // Makes the edited cell static again even while updates are deferred, when the row draw below
    // does nothing.
    staticCell(spread, r, col, col == 6 || col == 8 ? Grid::HAlignLeft : Grid::HAlignRight);
    const qint32 line = r - 1;
    if (line >= 0 && line < giGridRowsInUse) GridRefreshRow(gaGridRows[size_t(gaGridLines[size_t(line)].Row)]);
}

// The first limit is always written, even as zero; the others only when not zero before the
// factor. Limits of 100 and 300 at a factor of 0.25 give "25.00/75.00".
QString GridLimitsText(const GridRow& row, Currency factor) {
    QString text = standard(row.PerOccLimit * factor);
    if (!row.AggLimit.isZero()) text += "/" + standard(row.AggLimit * factor);
    if (!row.OtherLimit.isZero()) text += "/" + standard(row.OtherLimit * factor);
    return text;
}


GridDisplayHooks GridStandardHooks() {
    GridDisplayHooks hooks;
    hooks.preparePolicyLine = preparePolicyLine;
    hooks.setup = GridSetup;
    // Takes an index into gaGridRows, while setRowCells below takes a line and looks its row up;
    // the two numbers differ once the display order does.
    hooks.refreshRow = [](qint16 n) { return GridRefreshRow(gaGridRows[size_t(n)]); };
    hooks.setRowCells = [](qint16 line) { return GridSetRowCells(gaGridRows[size_t(gaGridLines[size_t(line)].Row)]); };
    hooks.refresh = [] {
        const bool deferred = state().deferred;
        // This refresh has to draw even during a deferral, so the flag is lifted for the call and
        // put back afterwards, also when an error passes through.
        state().deferred = false;
        qint16 result = kGridOk;
        try {
            result = GridRefresh(0);
        } catch (...) {
            state().deferred = deferred;
            throw;
        }
        state().deferred = deferred;
        return result;
    };
    hooks.updateTotals = GridUpdateTotals;
    return hooks;
}

// Also drops the pictures and headings, so GridSetPictures and GridSetup have to run again before
// the next draw.
void GridResetDisplay() { state() = DisplayState{}; }

}  // namespace koru
