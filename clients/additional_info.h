#pragma once
// What the two additional-information screens of a client share: the view-mode lock, and the
// amount, whole-number and date boxes read back into the client record, each refused with its
// message (the box takes the focus, nothing is written) when it holds no value of its kind.

#include "money/currency.h"

#include <QString>

class QComboBox;
class QDialog;
class QLineEdit;
class QPushButton;

namespace koru {

namespace forms {
class DateEdit;
}

inline constexpr qint32 kMsgAmountRequired = 14140;
inline constexpr qint32 kMsgWholeNumberRequired = 14141;

// Code-list entries (a description of width characters, then the code): the entry of a code
// (none for a blank one), and the code chosen (empty for none).
void ChooseListCode(QComboBox* list, const QString& code, qint16 width);
QString ChosenListCode(const QComboBox* list, qint16 width);

// The client screen is in view mode: the user may look, not change.
bool ClientAdditionalInfoViewOnly();
// View mode: every entry locked, OK off, Cancel still closes.
void LockAdditionalInfo(QDialog* screen, QPushButton* ok, QPushButton* cancel);

// The workstation's grouped form with two decimals; an empty box for 0.
void ShowAmountBox(QLineEdit* box, Currency amount);
// A blank box reads 0.
bool ReadAmountBox(QLineEdit* box, Currency* amount);
// A blank box reads "0".
bool ReadWholeNumberBox(QLineEdit* box, QString* number);
// A blank box (or its empty mask) reads the blank date; a date that is no date is refused.
bool ReadDateBox(forms::DateEdit* box, QString* date);

}  // namespace koru
