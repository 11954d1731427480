#pragma once
// A "From"/"To" pair of code lists with its ">" and "<" buttons, as the energy screens keep their
// chosen-items lists: ">" moves the selected "From" item to the end of "To", "<" moves it back, a
// double-click on either list presses its button, and a stored code is chosen again the way a user
// would choose it.

#include <QObject>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QListWidget;

namespace koru {

class PickListPair : public QObject {
    Q_OBJECT
public:
    // Wires the four controls of a screen; the pair lives as long as the "From" list.
    PickListPair(QListWidget* from, QListWidget* to, QAbstractButton* choose, QAbstractButton* back);

    // Selects the code's item in "From" and presses ">"; a code not there changes nothing.
    void chooseStored(const QString& code);
    // The codes of "To", in list order.
    QStringList chosenCodes() const;

    QListWidget* from() const { return from_; }
    QListWidget* to() const { return to_; }

private:
    QListWidget* from_;
    QListWidget* to_;
    QAbstractButton* choose_;
    QAbstractButton* back_;
};

}  // namespace koru
