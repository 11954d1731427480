#pragma once
// Control arrays: one control name with numeric indexes (TextBoxes(200) is the child
// "TextBoxes_200"), each event of the array handled by one routine that receives the index; a
// panel placed by code over the screen's layout; and the tabs of a tab dialog enabled one by one.

#include <QList>
#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>

class QTabWidget;

namespace koru::forms {

// The indexes of the children named base_N, in ascending order.
QList<int> ArrayIndexes(const QWidget* screen, const QString& base);

// The element base(index), or nullptr when the screen has none.
template <typename W>
W* ArrayItem(const QWidget* screen, const QString& base, int index) {
    return screen->findChild<W*>(base + u'_' + QString::number(index));
}

// Connects the signal of every element of the array (of type W) to one handler of the index.
template <typename W, typename Signal>
void BindArray(QWidget* screen, const QString& base, Signal signal, const std::function<void(int)>& handler) {
    for (const int index : ArrayIndexes(screen, base))
        if (W* w = ArrayItem<W>(screen, base, index))
            QObject::connect(w, signal, screen, [handler, index] { handler(index); });
}

// Takes the panel out of its layout so that code places it: at (left, top) in twips of the
// screen's client area, shown in front of the other controls.
void DetachPanel(QWidget* panel);
void PlacePanel(QWidget* panel, int leftTwips, int topTwips);

// Tab i of the dialog can or cannot be chosen.
void setTabEnabled(QTabWidget* tabs, int index, bool enabled);

}  // namespace koru::forms
