#pragma once
// What the three underwriter analysis screens share: their transaction rule, the keys of the
// worksheet row they belong to, code lists that keep each entry's code as its item data, and the
// amount boxes' texts.

#include "money/currency.h"

#include <QString>
#include <Qt>
#include <QStringList>

class QComboBox;
class QLineEdit;

namespace koru {

// The width a code list's descriptions are padded to.
inline constexpr qint16 kAnalysisListWidth = 100;

// The screens only show: enquiry ("Q"), the other views of a policy ("O"), a cancellation ("X"),
// and change codes 80 and 81 of an endorsement ("E"). Fields and OK are locked, grids browse.
bool AnalysisViewOnly();
// Enquiry: the screens read the issued copy.
bool AnalysisEnquiry();

// The worksheet row in hand: its location, section and risk numbers as the procedures take them.
QString AnalysisLocation();
QString AnalysisSection();
QString AnalysisRisk();
// The client of the policy in work, trimmed.
QString AnalysisClient();

// The role of a list entry's code: the forms kit keeps the item data and the shown width below it.
inline constexpr int kAnalysisCodeRole = Qt::UserRole + 32;

// Fills the list from the code list, each entry (the description padded to the width, a blank and
// the code) carrying its whole code under kAnalysisCodeRole; nothing is chosen.
void FillAnalysisCodeList(QComboBox* list, const QString& listName);
// One entry of such a list: the description padded to the width, a blank and the code, which it
// carries under kAnalysisCodeRole.
void AddAnalysisCodeEntry(QComboBox* list, const QString& description, qint16 width, const QString& code);
// The chosen entry's code, whole; empty when nothing is chosen.
QString AnalysisChosenCode(const QComboBox* list);
// Chooses the entry of the code (trimmed, exact); none when no entry carries it.
void SelectAnalysisCode(QComboBox* list, const QString& code);

// A stored amount as a box shows it: "#####0.00" (plain) or "Standard" (grouped), two decimals;
// a text that is no number as it is. A box shows no amount stored as 0.00.
QString AnalysisPlainAmount(const QString& stored);
QString AnalysisStandardAmount(const QString& stored);
// The amount a box or cell shows; 0 for a blank or one that holds no number.
Currency AnalysisShownAmount(const QString& shown);
// The number a text starts with (0 when it starts with none): what an entry box holds while typed.
Currency AnalysisLeadingNumber(const QString& typed);
// Column n (from 1) of a read's row; the server's NULL is empty.
QString AnalysisColumn(const QStringList& row, int n);
// Shows a screen of the analysis (or the policy remarks) modally over the one in hand.
void ShowAnalysisScreen(const QString& formName);
// A box's percentage outside 0 to 100; a blank one is inside.
bool AnalysisPercentOutOfRange(const QString& shown);

}  // namespace koru
