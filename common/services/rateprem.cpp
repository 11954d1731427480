#include "common/services/rateprem.h"

#include "common/text/numtext.h"

#include <QColor>
#include <QRegularExpression>
#include <QTableWidget>

namespace koru {

namespace {

// The number the trimmed text begins with (0 when none) is above 0.
bool holdsAmount(const QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    const QString text = item ? TrimBlanks(item->text()) : QString();
    static const QRegularExpression leading(QStringLiteral("^([+-]?)(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    // Exactly: any digit but 0 without a minus; the exponent changes no sign.
    const auto m = leading.match(text);
    return m.hasMatch() && m.captured(1) != u"-" && m.captured(2).contains(QRegularExpression(QStringLiteral("[1-9]")));
}

void paint(QTableWidget* grid, int row, int column, bool yellow) {
    QTableWidgetItem* item = grid->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        grid->setItem(row, column, item);
    }
    item->setForeground(QColor(0, 0, 0));
    item->setBackground(yellow ? QColor(255, 255, 0) : QColor(255, 255, 255));
}

}  // namespace

bool ToggleAmountColumnHighlight(qint16 rowIndex, qint16 amountColumn, const QString& ratePermissionCd,
                                 QTableWidget* grid, bool callerVerdict, const QString& levelLetter) {
    const int row = rowIndex + 1;
    grid->setCurrentCell(row, grid->currentColumn() < 0 ? 0 : grid->currentColumn());
    if (levelLetter.toUpper() != u"C" || !TrimBlanks(ratePermissionCd).isEmpty()) return callerVerdict;

    const bool rate = holdsAmount(grid, row, kRateColumn);
    const bool premium = holdsAmount(grid, row, kPremiumColumn);
    const bool answer = amountColumn == kRateColumn ? (rate || !premium) : !rate;

    const int other = amountColumn == kRateColumn ? kPremiumColumn : kRateColumn;
    paint(grid, row, other, !answer);
    paint(grid, row, amountColumn, answer);
    grid->setCurrentCell(row, amountColumn);
    return answer;
}

}  // namespace koru
