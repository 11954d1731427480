/*
 * Draws Tab-separated list items in columns by giving the list a delegate that splits each text at
 * paint time. The items keep their full text, which is also what the list sorts by.
 */
#include "platform/forms/tablist.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace koru::forms {

namespace {

class TabColumnDelegate : public QStyledItemDelegate {
public:
    TabColumnDelegate(QList<int> stops, QObject* parent) : QStyledItemDelegate(parent), stops_(std::move(stops)) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem plain(option);
        initStyleOption(&plain, index);
        const QStringList fields = plain.text.split(u'\t');
        // The style draws the item with its text removed, which leaves the background, selection
        // and focus; the fields are then painted over that. The text must be split before it is
        // cleared.
        plain.text.clear();
        QStyle* style = plain.widget ? plain.widget->style() : nullptr;
        if (style) style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, plain.widget);
        painter->save();
        painter->setPen(plain.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                  : QPalette::Text));
        const QRect r = option.rect.adjusted(3, 0, -3, 0);
        for (int i = 0; i < fields.size(); ++i) {
            const int left = r.left() + (i < stops_.size() ? stops_[i] : stops_.value(stops_.size() - 1));
            // A field ends four pixels before the next stop, and the last one runs to the item's
            // edge. With stops 0, 60 and 200 the first field gets 56 pixels.
            const int right = i + 1 < stops_.size() ? r.left() + stops_[i + 1] - 4 : r.right();
            if (right <= left) continue;
            const QRect cell(left, r.top(), right - left, r.height());
            // A field padded to its width shows its words, not its blanks.
            painter->drawText(cell, Qt::AlignVCenter | Qt::AlignLeft,
                              painter->fontMetrics().elidedText(fields[i].trimmed(), Qt::ElideRight, cell.width()));
        }
        painter->restore();
    }

private:
    QList<int> stops_;
};

}  // namespace

void showTabColumns(QListWidget* list, const QList<int>& stops) {
    // A list does not own its delegate, so the list is made its parent and deletes it.
    list->setItemDelegate(new TabColumnDelegate(stops.isEmpty() ? QList<int>{0} : stops, list));
    list->setSortingEnabled(true);
    list->sortItems();
}

}  // namespace koru::forms
