#include "common/services/rateprem.h"

#include "common/text/numtext.h"
#include "platform/forms/grid.h"

#include <QRegularExpression>

namespace koru {

namespace {

// The number the trimmed text begins with (0 when none) is above 0.
bool holdsAmount(const forms::Grid* grid, int row, int column) {
    const QString text = TrimBlanks(grid->GetText(column, row));
    static const QRegularExpression leading(QStringLiteral("^([+-]?)(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    // Exactly: any digit but 0 without a minus; the exponent changes no sign.
    const auto m = leading.match(text);
    return m.hasMatch() && m.captured(1) != u"-" && m.captured(2).contains(QRegularExpression(QStringLiteral("[1-9]")));
}

// Colours as the spread takes them (blue, green, red).
void paint(forms::Grid* grid, int row, int column, bool yellow) {
    grid->setCellForeColor(row, column, 0x000000);
    grid->setCellBackColor(row, column, yellow ? 0x00FFFF : 0xFFFFFF);
}

}  // namespace

bool ToggleAmountColumnHighlight(qint16 rowIndex, qint16 amountColumn, const QString& ratePermissionCd,
                                 forms::Grid* grid, bool callerVerdict, const QString& levelLetter) {
    // Spread coordinates: the worksheet's cells sit below the heading row, right of column 0.
    const int row = rowIndex + 1;
    grid->SetActiveCell(grid->ActiveCol() < 1 ? 1 : grid->ActiveCol(), row);
    if (levelLetter.toUpper() != u"C" || !TrimBlanks(ratePermissionCd).isEmpty()) return callerVerdict;

    const bool rate = holdsAmount(grid, row, kRateColumn);
    const bool premium = holdsAmount(grid, row, kPremiumColumn);
    const bool answer = amountColumn == kRateColumn ? (rate || !premium) : !rate;

    const int other = amountColumn == kRateColumn ? kPremiumColumn : kRateColumn;
    paint(grid, row, other, !answer);
    paint(grid, row, amountColumn, answer);
    grid->SetActiveCell(amountColumn, row);
    return answer;
}

}  // namespace koru
