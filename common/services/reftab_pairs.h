#pragma once
// Reference-table code pairs: a drop-down of plain descriptions kept in step with an ordered
// list of (code, description) pairs, item k of the drop-down being pair k + 1 of the list, so
// the code of a choice is found by position rather than read back out of the item's text.

#include <QString>
#include <QVector>

class QComboBox;

namespace koru {

// One entry of a reference-table code list: a plain value holder.
class clsCHNReftab {
public:
    clsCHNReftab() = default;
    clsCHNReftab(QString code, QString description)
        : dataElementCode(std::move(code)), eleValueDescText(std::move(description)) {}
    QString dataElementCode;
    QString eleValueDescText;
    bool operator==(const clsCHNReftab&) const = default;
};

using RefTabPairs = QVector<clsCHNReftab>;

// Appends the list's entries to the drop-down and the pairs, in the order the server gives
// them; a row without a description is left out. A failed command leaves both as they were.
void FillRefTabPairs(const QString& listName, QComboBox* combo, RefTabPairs& pairs);
// The CBU screens' reading: a row without a code is left out (one without a description is
// kept); the pairs only, the caller fills its controls from them.
void ReadRefTabPairsByCode(const QString& listName, RefTabPairs& pairs);
// Adds each pair's description to the drop-down, in list order.
void AddRefTabDescriptions(QComboBox* combo, const RefTabPairs& pairs);

// 1-based position of the first pair of exactly that code (letter case counts); 0 for none.
int FindRefTabPosition(const RefTabPairs& pairs, const QString& code);
// Selects the pair of that code in the drop-down; no choice (-1) when the code is not listed.
void SelectRefTabCode(QComboBox* combo, const RefTabPairs& pairs, const QString& code);
// The pair of the drop-down's choice, or null while it has none.
const clsCHNReftab* ChosenRefTab(const QComboBox* combo, const RefTabPairs& pairs);

}  // namespace koru
