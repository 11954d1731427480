#pragma once
// Small text routines that list displays and worksheet amounts share.

#include <QString>
#include <QVariant>
#include <QVector>

class QWidget;

namespace koru {

// Rounds to that many decimals when both are numeric (a half goes to the even neighbour);
// otherwise the value comes back as it was. Amounts of any size keep their integer part.
QVariant RoundToDecimals(const QVariant& value, const QVariant& digits);

// Position (from 1) of the n-th occurrence of the character; 0 when there are fewer than n.
qint16 FindNthChar(const QString& text, qint16 n, qint16 charCode);

// The text before its first NUL character (a buffer filled by the old runtime, a fixed-width
// global never set); all of it when it has none.
QString CutAtNul(const QString& text);

// The n-th field (from 1) of text split by delimiter; past the last delimiter, the last field;
// below 1, an empty text. Nothing is trimmed.
QString GetDelimitedField(const QString& text, int field, const QString& delimiter);

struct SortItem {
    QString Text;
    qint16 Index = 0;  // position before sorting, carried along
};

void SwapSortItems(SortItem& a, SortItem& b);
// Sorts elements first..last in place by the user locale's case-sensitive collation.
void SortItemArray(qint16 first, qint16 last, QVector<SortItem>& items);

// True when the text (trailing blanks removed) starts with a single-byte character above the
// 7-bit range; a character of a double-byte code page (CJK) gives False.
bool StartsWithHighChar(const QString& text);

// Pads the columns of the items (0 to size - 2: the last element is a spare) with blanks,
// measured in the list's font, so that the c-th separators of all items line up. Items with
// different separator counts: message 1377, nothing changed.
void AlignListColumns(const QWidget* list, QVector<SortItem>& items, qint16 separatorCode);

}  // namespace koru
