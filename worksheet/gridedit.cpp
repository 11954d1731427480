#include "worksheet/gridedit.h"

#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/textutil.h"
#include "platform/forms/grid.h"
#include "platform/forms/msgbox.h"
#include "worksheet/grid_errors.h"
#include "worksheet/griddelete.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridstore.h"
#include "worksheet/gridtotals.h"

#include <QRegularExpression>
#include "worksheet/worksheet_constants.h"

namespace koru {

namespace {

constexpr qint32 kMsgNotNumeric = 602;
constexpr qint32 kMsgLimitTooLarge = 660;
constexpr qint32 kMsgPremiumTooLarge = 629;
constexpr qint32 kMsgBadRate = 649;
constexpr qint32 kMsgBadDeductible = 344;
constexpr qint32 kMsgBadPercentage = 592;
constexpr qint32 kMsgNegativeReturnPremium = 1775;
constexpr qint32 kMsgNegativeLimit = 21021;

constexpr Currency whole(qint64 n) { return Currency::fromUnits(n * Currency::kScale); }
constexpr Currency kMaxLimit = whole(99999999999);
constexpr Currency kMaxPremium = whole(999999999);
constexpr Currency kMaxDeductibleAmount = whole(1000000000);

// "1.5e3" as "1500.": the point moved by the exponent, so that no digit is lost; empty when the
// exponent is no number. A text without one is returned as it is.
QString withoutExponent(const QString& fixed) {
    const qsizetype e = fixed.indexOf(u'e', 0, Qt::CaseInsensitive);
    if (e < 0) return fixed;
    bool ok = false;
    const int shift = fixed.mid(e + 1).toInt(&ok);
    QString mantissa = fixed.left(e).trimmed().remove(u',');
    QString sign;
    if (mantissa.startsWith(u'-') || mantissa.startsWith(u'+')) sign = mantissa.left(1), mantissa.remove(0, 1);
    if (!ok || qAbs(shift) > 40 || mantissa.isEmpty()) return QString();
    qsizetype point = mantissa.indexOf(u'.');
    if (point < 0) point = mantissa.size();
    else mantissa.remove(point, 1);
    point += shift;
    if (point < 0) mantissa.prepend(QString(-point, u'0')), point = 0;
    if (point > mantissa.size()) mantissa.append(QString(point - mantissa.size(), u'0'));
    return sign + mantissa.left(point) + u'.' + mantissa.mid(point);
}

// A number as the user types it, with the workstation's marks: blanks around it, thousands
// separators, a sign and an exponent allowed; read exactly (past four decimals, halves to
// even). A positive number beyond what an amount holds reads as the largest, for the range
// checks to refuse.
bool numeric(const QString& text, Currency* value) {
    const QString fixed = withoutExponent(NormalizeNumberText(text).trimmed());
    if (const std::optional<Currency> read = Currency::parse(fixed, u'.', u',')) {
        *value = *read;
        return true;
    }
    static const QRegularExpression large(QStringLiteral("^\\+?[0-9,]*\\.?[0-9]*$"));
    if (fixed.isEmpty() || !fixed.contains(QRegularExpression(QStringLiteral("[0-9]"))) || !large.match(fixed).hasMatch())
        return false;
    *value = Currency::max();
    return true;
}

void refuse(qint32 message) { forms::MsgBox(GetMessageText(message), forms::vbOKOnly); }

void raiseIfFailed(qint16 result) {
    if (result != kGridOk) RaiseGridError(result);
}

bool cancelledWithReturnPremium() { return gstrAppMode == "XS" && gstrCancelTypeCd == "011"; }

Currency round2(Currency value) { return value.round(2, Rounding::HalfToEven); }

// The deductible text as it is stored ("/" closing the last segment), or empty after the box
// of the first segment that fails.
QString checkedDeductible(const QString& typed) {
    QString text = typed.trimmed();
    if (text.size() <= 2) {
        refuse(kMsgBadDeductible);
        return QString();
    }
    if (!text.endsWith(u'/')) text += u'/';
    QStringList segments = text.split(u'/');
    segments.removeLast();
    for (const QString& segment : segments) {
        const qsizetype dash = segment.indexOf(u'-');
        const QString letter = segment.trimmed().left(1).toUpper();
        if (dash < 0) {
            refuse(kMsgBadDeductible);
            return QString();
        }
        if (letter == "T") continue;
        Currency value;
        // A kind the product does not know is not stored either.
        if (!QStringLiteral("APDH").contains(letter) || letter.isEmpty() || !numeric(segment.mid(dash + 1), &value) ||
            (letter == "A" && value > kMaxDeductibleAmount) || (letter == "D" && (value < Currency() || value > whole(365)))) {
            refuse(kMsgBadDeductible);
            return QString();
        }
        if (letter == "P" && (value < Currency() || value > whole(100))) {
            refuse(kMsgBadPercentage);
            return QString();
        }
    }
    return text;
}

// A premium column's amount: false after its box.
bool premiumAmount(const QString& text, Currency* value) {
    if (!numeric(text, value)) {
        refuse(kMsgNotNumeric);
        return false;
    }
    if (*value > kMaxPremium) {
        refuse(kMsgPremiumTooLarge);
        return false;
    }
    return true;
}

// For a CBU product's section row the amount belongs to the first coverage of its first risk:
// the work copy moves down as far as those rows exist. True when it reached the coverage.
bool moveToFirstCoverage() {
    if (!gbIsCBUProduct || gGridRow.Level != "S") return false;
    for (int depth = 0; depth < 2; ++depth) {
        qint16 count = 0;
        QVector<qint16> children;
        raiseIfFailed(GridGetChildren(gGridRow, count, children));
        if (count == 0 || children.isEmpty()) return false;
        qint16 child = children.first();
        raiseIfFailed(GridGetRow(child, gGridRow));
    }
    return true;
}

// The limits edit of a row below the policy row's locations, or of the policy row: rows below
// it that carried its old limits, or none, take the new ones.
void spreadLimits(qint16 n, Currency perOcc, Currency agg, Currency other) {
    const qint16 inUse = giGridRowsInUse;
    std::vector<bool> marked(size_t(inUse), n == 0);
    if (n > 0) marked[size_t(n)] = true;
    for (qint16 i = 1; i < inUse; ++i) {
        const GridRow& r = gaGridRows[size_t(i)];
        if (r.Level != "L" && r.Parent >= 0 && r.Parent < inUse && marked[size_t(r.Parent)]) marked[size_t(i)] = true;
    }
    if (n != 0 && gGridRow.PerOccLimit.isZero()) {
        const qint16 parent = gGridRow.Parent;
        const GridRow& source =
            gaGridRows[size_t(parent >= 0 && parent < inUse && gaGridRows[size_t(parent)].Level != "L" ? parent : 0)];
        gGridRow.PerOccLimit = source.PerOccLimit;
        gGridRow.AggLimit = source.AggLimit;
        gGridRow.OtherLimit = source.OtherLimit;
    }
    GridLimitSnapshot& s = gGridLimitSnapshot;
    const Currency oldPer = s.perOcc[size_t(n)], oldAgg = s.agg[size_t(n)], oldOther = s.other[size_t(n)];
    for (qint16 i = 0; i < inUse; ++i) {
        GridRow r = gaGridRows[size_t(i)];
        if (i != n && marked[size_t(i)] && r.Level != "L") {
            const bool none = r.PerOccLimit.isZero() && r.AggLimit.isZero() && r.OtherLimit.isZero();
            const bool same = r.PerOccLimit == oldPer && r.AggLimit == oldAgg && r.OtherLimit == oldOther;
            if (none || same) {
                r.PerOccLimit = perOcc;
                r.AggLimit = agg;
                r.OtherLimit = other;
                raiseIfFailed(GridUpdateRow(i, r, true));
            }
        }
        s.perOcc[size_t(i)] = gaGridRows[size_t(i)].PerOccLimit;
        s.agg[size_t(i)] = gaGridRows[size_t(i)].AggLimit;
        s.other[size_t(i)] = gaGridRows[size_t(i)].OtherLimit;
    }
    s.perOcc[size_t(n)] = perOcc;
    s.agg[size_t(n)] = agg;
    s.other[size_t(n)] = other;
}

// Column 6: true when the row is to be stored.
bool editLimits(forms::Grid* spread, qint32 spreadRow, const QString& text) {
    Currency perOcc, agg, other;
    if (!GridParseLimits(text, perOcc, agg, other)) {
        // A refused text changes nothing, whatever parts it had read.
        spread->setTextMatrix(spreadRow, 6, QString());
        return false;
    }
    if (perOcc == gGridRow.PerOccLimit && agg == gGridRow.AggLimit && other == gGridRow.OtherLimit) return false;
    gGridRow.PerOccLimit = perOcc;
    gGridRow.AggLimit = agg;
    gGridRow.OtherLimit = other;
    GridLimitSnapshot& s = gGridLimitSnapshot;
    const size_t size = size_t(qMax<qint16>(giGridRowsInUse, 0));
    if (s.perOcc.size() < size) {
        s.perOcc.resize(size);
        s.agg.resize(size);
        s.other.resize(size);
    }
    // A row added after the snapshot (a location's mandatory sections, a risk added) had the
    // limits it was added with: those of its parent, which its own rows below then share.
    for (qint16 i = qMax<qint16>(s.rows, 0); i < giGridRowsInUse; ++i) {
        s.perOcc[size_t(i)] = gaGridRows[size_t(i)].PerOccLimit;
        s.agg[size_t(i)] = gaGridRows[size_t(i)].AggLimit;
        s.other[size_t(i)] = gaGridRows[size_t(i)].OtherLimit;
    }
    s.rows = qMax(s.rows, giGridRowsInUse);
    if (gGridRow.Level != "L") spreadLimits(gGridRow.Row, perOcc, agg, other);
    return true;
}

// Columns 7 to 14: true when the row is to be stored; a refused entry has shown its box.
bool editAmount(qint32 col, const QString& text) {
    Currency value;
    const bool empty = text.trimmed().isEmpty();
    switch (col) {
        case 7:
            gGridRow.UserRate = Currency();
            if (empty) value = Currency();
            else if (!numeric(text, &value) || value < Currency() || value > whole(100)) return refuse(kMsgBadRate), false;
            gGridRow.Rate = gGridRow.UserRate = value;
            return true;
        case 8: {
            QString deductible;
            if (!empty && (deductible = checkedDeductible(text)).isEmpty()) return false;
            gGridRow.Deductible = deductible;
            gGridRow.DeductibleEntered = true;
            gGridRow.Changed = true;
            return true;
        }
        case 9:
            gGridRow.Premium = gGridRow.UserPremium = Currency();
            if (empty) return true;
            if (!premiumAmount(text, &value)) return false;
            value = round2(value);
            gGridRow.UserPremium = value;
            gGridRow.UserPremiumEntered = true;
            if (moveToFirstCoverage()) {
                gGridRow.UserPremium = gGridRow.Premium = value;
                gGridRow.UserPremiumEntered = true;
            }
            return true;
        case 10:
            gGridRow.EndorsePremium = Currency();
            if (empty) {
                gGridRow.EndorsePremiumZeroed = false;
                gGridRow.EndorsePremiumEntered = true;
                return true;
            }
            if (!premiumAmount(text, &value)) return false;
            if (cancelledWithReturnPremium() && value < Currency()) return refuse(kMsgNegativeReturnPremium), false;
            value = round2(value);
            if (!(gbIsCBUProduct && gGridRow.Level == "S") || moveToFirstCoverage()) gGridRow.EndorsePremium = value;
            if (gGridRow.EndorsePremium.isZero()) gGridRow.EndorsePremiumZeroed = true;
            gGridRow.EndorsePremiumEntered = true;
            return true;
        case 14: {
            if (empty) {
                gGridRow.AddlPremium = Currency();
                return true;
            }
            if (!premiumAmount(text, &value)) return false;
            if (value == gGridRow.AddlPremium) return false;
            gGridRow.AddlPremium = value;
            return true;
        }
        default:
            return true;
    }
}

}  // namespace

void GridChangeHandler(qint32 spreadRow, qint32 col) {
    forms::Grid* spread = gobjGridSpread;
    raiseIfFailed(GridGetPhysicalRow(qint16(spreadRow - 1), gGridRow));
    bool store = false;
    if (GridValidateDelete(gGridRow) == kGridAlreadyDeleted) {
        forms::MsgBox(GetMessageText(kMsgRowDeleted), forms::vbInformation, gstrAppTitle);
    } else {
        const QString text = spread ? spread->TextMatrix(spreadRow, col) : QString();
        if (col == 6) {
            store = spread && editLimits(spread, spreadRow, text);
        } else if (col == 7 || col == 9 || col == 10 || col == 14) {
            store = editAmount(col, text);
            if (!store && col != 14 && spread) spread->setTextMatrix(spreadRow, col, QString());
            // An unchanged additional premium stores nothing and shows no box.
        } else {
            store = editAmount(col, text);
        }
    }
    const bool policyInCancellation = gGridRow.Level == "P" && cancelledWithReturnPremium();
    if (store) raiseIfFailed(GridUpdateRow(gGridRow.Row, gGridRow, !policyInCancellation));
    if (!policyInCancellation) raiseIfFailed(GridUpdateTotals());
    GridEndDeferral();
    // Redrawn from the row store: a refused entry shows what is stored, not the cleared copy.
    raiseIfFailed(GridRefreshRow(gaGridRows[size_t(gGridRow.Row)]));
    if (!(col == 10 && gbIsCBUProduct)) {
        for (qint16 i = gGridRow.Row + 1; i < giGridRowsInUse; ++i)
            if (gaGridRows[size_t(i)].Level != "L") raiseIfFailed(GridRefreshRow(gaGridRows[size_t(i)]));
    }
    GridDeferUpdate(true);
}

bool GridParseLimits(const QString& text, Currency& perOcc, Currency& agg, Currency& other) {
    perOcc = agg = other = Currency();
    if (text.isEmpty()) return true;
    QStringList parts;
    const qsizetype first = text.indexOf(u'/');
    if (first < 0) {
        parts << text.trimmed();
    } else {
        parts << text.left(first).trimmed();
        const qsizetype second = text.indexOf(u'/', first + 1);
        if (second < 0) {
            parts << text.mid(first + 1).trimmed();
        } else {
            parts << text.mid(first + 1, second - first - 1).trimmed() << text.mid(second + 1).trimmed();
        }
    }
    Currency* outputs[] = {&perOcc, &agg, &other};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts[i].isEmpty()) continue;
        Currency value;
        if (!numeric(parts[i], &value)) {
            refuse(kMsgNotNumeric);
            return false;
        }
        if (value > kMaxLimit) {
            refuse(kMsgLimitTooLarge);
            return false;
        }
        // No work table takes one: refused here, once, before the row or its limit row changes.
        if (value < Currency()) {
            refuse(kMsgNegativeLimit);
            return false;
        }
        // Stored as the cell shows it: to the cent, a half up as the cell rounds it.
        *outputs[i] = value.round(2, Rounding::HalfAwayFromZero);
    }
    return true;
}

qint16 GridSnapshotLimits() {
    GridLimitSnapshot& s = gGridLimitSnapshot;
    const size_t n = size_t(qMax<qint16>(giGridCapacity, 0));
    s.perOcc.assign(n, Currency());
    s.agg.assign(n, Currency());
    s.other.assign(n, Currency());
    for (size_t i = 0; i < n && i < gaGridRows.size(); ++i) {
        if (i > 0) gaGridRows[i].Changed = false;
        s.perOcc[i] = gaGridRows[i].PerOccLimit;
        s.agg[i] = gaGridRows[i].AggLimit;
        s.other[i] = gaGridRows[i].OtherLimit;
    }
    s.rows = giGridRowsInUse;
    return 0;
}

Currency GridSumLiabilityLimits() {
    Currency sum;
    for (qint16 l = 0; l < giGridRowsInUse; ++l) {
        const GridLine& line = gaGridLines[size_t(l)];
        if (line.Deleted) continue;
        const GridRow& row = gaGridRows[size_t(line.Row)];
        // A limit taken over from the row above is that row's sum, already counted.
        if (row.Row != 0 && row.Parent >= 0 && row.Parent < giGridRowsInUse) {
            const GridRow& parent = gaGridRows[size_t(row.Parent)];
            const GridRow& source = row.Level == "L" || parent.Level == "L" ? gaGridRows[0] : parent;
            if (source.PerOccLimit == row.PerOccLimit) continue;
        }
        sum += row.PerOccLimit;
    }
    return sum;
}

}  // namespace koru
