#pragma once
// What the vessel screens share: the vessel name list as the server gives it, the literals their
// calls take, and the checks of a vessel's entries before anything is sent.

#include <QString>

class QComboBox;
class QLineEdit;

namespace koru::VesselEntries {

// Message numbers of the vessel screens.
inline constexpr qint32 kMsgNameRequired = 24700;
inline constexpr qint32 kMsgChooseVessel = 24702;
inline constexpr qint32 kMsgYearBuilt = 24703;
inline constexpr qint32 kMsgNotSaved = 24706;

// Empties the combo and adds the name of each vessel in the order they come, none chosen (a
// choice is the user's, and raises the combo's Click).
void FillVesselNames(QComboBox* combo);
// A text as the vessel calls take it: trimmed, in apostrophes, inner apostrophes doubled; an empty
// one as '' (the server keeps no value for it).
QString Literal(const QString& text);
// The date box's text as a literal; a box showing its blank mask as ''.
QString DateLiteral(const QLineEdit* date);
// True when the year box is blank or holds a year the server keeps, and the date box is blank or
// holds a date; otherwise the message that says which, the box given the focus, and false.
bool EntriesHold(QLineEdit* year, QLineEdit* date);

}  // namespace koru::VesselEntries
