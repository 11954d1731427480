#pragma once
// What a user does with the mouse on a shown screen, for the GUI tests.

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QTest>

namespace koru::test {

// Opens the list and clicks its entry at index, as a user picks one.
inline void ClickListEntry(QComboBox* list, int index) {
    list->showPopup();
    QAbstractItemView* view = list->view();
    const QModelIndex at = view->model()->index(index, 0);
    view->scrollTo(at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(at).center());
    QCoreApplication::processEvents();
}

}  // namespace koru::test
