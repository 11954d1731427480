/*
 * Paints combo items as columns while each item stays one delimited text. setColumnSetting stores
 * the widths in characters; showPopup turns them into pixels and widens them to the longest field,
 * and ColumnDelegate draws each row from those pixels. Before the first drop-down the pixel list
 * is empty, so the delegate falls back on the character widths. The closed combo paints the first
 * field alone.
 */
#include "platform/forms/columncombo.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QStylePainter>

namespace koru::forms {

namespace {

// Paints an item's fields at the column offsets of its combo.
class ColumnDelegate : public QStyledItemDelegate {
public:
    ColumnDelegate(ColumnCombo* combo) : QStyledItemDelegate(combo), combo_(combo) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QStringList fields = ColumnCombo::Fields(opt.text);
        // With the text emptied, the style draws just the background and selection; the fields are
        // then drawn over them.
        opt.text.clear();
        const QWidget* w = opt.widget;
        (w ? w->style() : combo_->style())->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);
        const QList<int> widths = combo_->ColumnWidths();
        const QList<int> pixels = combo_->ColumnPixels();
        const int charWidth = opt.fontMetrics.averageCharWidth();
        int x = opt.rect.left() + 4;
        painter->save();
        painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                            : QPalette::Text));
        for (int i = 0; i < fields.size(); ++i) {
            // Width 0 hides a column and takes no room; a field beyond the setting gets 10
            // characters.
            if (i < widths.size() && widths[i] == 0) continue;
            const int width = i < pixels.size() ? pixels[i] : (i < widths.size() ? widths[i] : 10) * charWidth;
            const QRect cell(x, opt.rect.top(), width - 4, opt.rect.height());
            painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter,
                              opt.fontMetrics.elidedText(fields[i], Qt::ElideRight, cell.width()));
            x += width;
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        int pixels = 0;
        for (int w : combo_->ColumnPixels()) pixels += w;
        s.setWidth(qMax(s.width(), pixels + 8));
        return s;
    }

private:
    ColumnCombo* combo_;
};

}  // namespace

void DropDownCombo::showPopup() {
    Q_EMIT DropDown();
    QComboBox::showPopup();
}

ColumnCombo::ColumnCombo(QWidget* parent) : DropDownCombo(parent) { setItemDelegate(new ColumnDelegate(this)); }

void ColumnCombo::setColumnSetting(const QString& setting) {
    setting_ = setting;
    widths_.clear();
    // Empty parts are skipped, so "25;;5" gives two columns; a part that is no number reads as 0
    // and hides its column.
    for (const QString& w : setting.split(u';', Qt::SkipEmptyParts)) widths_ << w.trimmed().toInt();
    update();
}

QStringList ColumnCombo::Fields(const QString& item) {
    // One Tab anywhere makes Tab the separator, so a ";" inside such an item stays part of its
    // field.
    return item.contains(u'\t') ? item.split(u'\t') : item.split(u';');
}

void ColumnCombo::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    if (currentIndex() >= 0) opt.currentText = Fields(currentText()).value(0).trimmed();
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

void ColumnCombo::showPopup() {
    // The drop-down's load may change the items: measure them after it.
    Q_EMIT DropDown();
    const QFontMetrics metrics = view()->fontMetrics();
    const int charWidth = metrics.averageCharWidth();
    pixels_.clear();
    for (int w : widths_) pixels_ << w * charWidth;
    // With an average character of 7 pixels, width 5 starts at 35; a field 40 pixels wide raises
    // it to 52. A width of 0 is not widened, so a hidden column stays hidden.
    for (int row = 0; row < count(); ++row) {
        const QStringList fields = Fields(itemText(row));
        for (int i = 0; i < fields.size() && i < pixels_.size(); ++i)
            if (widths_[i] > 0) pixels_[i] = qMax(pixels_[i], metrics.horizontalAdvance(fields[i].trimmed()) + 12);
    }
    // The drop-down is as wide as its columns, even when the closed combo is narrower.
    int total = 0;
    for (int w : pixels_) total += w;
    view()->setMinimumWidth(total + 24);
    // QComboBox is called directly because DropDownCombo::showPopup would emit DropDown a second
    // time.
    QComboBox::showPopup();
}

}  // namespace koru::forms
