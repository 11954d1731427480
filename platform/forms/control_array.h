#pragma once
// Control arrays: one control name with numeric indexes (TextBoxes(200) is the child
// "TextBoxes_200"), whose events the screen hands to one routine with the index; a
// panel placed by code over the screen's layout; and the tabs of a tab dialog enabled one by one.

#include <QList>
#include <QString>
#include <QWidget>

class QTabWidget;

namespace koru::forms {

// The indexes of the children named base_N, in ascending order.
QList<int> ArrayIndexes(const QWidget* screen, const QString& base);

// The element base(index), or nullptr when the screen has none.
template <typename W>
W* ArrayItem(const QWidget* screen, const QString& base, int index) {
    return screen->findChild<W*>(base + u'_' + QString::number(index));
}

// Takes the panel out of its layout so that code places it: at (left, top) in twips of the
// screen's client area, shown in front of the other controls.
void DetachPanel(QWidget* panel);
void PlacePanel(QWidget* panel, int leftTwips, int topTwips);

// Tab i of the dialog can or cannot be chosen.
void setTabEnabled(QTabWidget* tabs, int index, bool enabled);

}  // namespace koru::forms
