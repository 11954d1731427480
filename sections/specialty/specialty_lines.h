#pragma once
// What the crime and engineering survey screens share: their transaction rule, the code of an item
// of their code lists, the keys of their reads.

#include <QString>

class QWidget;

namespace koru {

namespace forms {
class AmountEdit;
}

// The width the crime classifications and the survey's lists are padded to.
constexpr qint16 kSpecialtyLineListWidth = 60;

// The screen only shows: enquiry ("Q"), cancellation ("X"), and change codes 80 and 81 of an
// endorsement ("E").
bool SpecialtyLineViewOnly();
// Enquiry: the reads take the issued copy.
bool SpecialtyLineEnquiry();
// The code of a list item: its text from position width + 2, trimmed, whole.
QString SpecialtyLineCode(const QString& itemText);
// The code of the list's chosen item; empty when nothing is chosen.
QString SpecialtyLineChosenCode(const QWidget* list);
// Chooses the item of the code (case aside); none when no item carries it. The list's click runs.
void SpecialtyLineSelectCode(QWidget* list, const QString& code);

// An amount box shows a stored amount ("1.1500", or the fixed form of one) to its decimals; empty
// stays empty.
void SpecialtyLineShowAmount(forms::AmountEdit* box, const QString& amount);

}  // namespace koru
