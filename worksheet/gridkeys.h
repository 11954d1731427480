#pragma once
// The worksheet's key collection: a row is found by its key's parts (level, location, section,
// risk, coverage) rather than by the key's text, so that keying a row makes no text and holds no
// QVariant. A key text still finds what it found among the keys' texts: the same text, letters
// in either case.

#include "worksheet/gridrow.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace koru {

// The level's letter and the parts it keys by; the parts below the level are 0 (a section keys
// by location and section only).
struct GridKey {
    char level = 0;
    qint32 locNo = 0, sectCd = 0, riskCd = 0, covCd = 0;

    GridKey() = default;
    GridKey(char level, qint32 locNo, qint32 sectCd, qint32 riskCd, qint32 covCd);
    GridKey(char level, const GridRow& row) : GridKey(level, row.LocNo, row.SectCd, row.RiskCd, row.CovCd) {}

    // Every part fits its width and is not negative: the text is "L" + 4 digits, "S" + 2, "R" + 5,
    // "C" + 5, and reads back to these parts.
    bool plain() const;
    // "L0001S01": zero-filled to each width; a negative part keeps its sign, no part is cut.
    QString text() const;
    // The key whose text is this one, letter case aside; none when no key's text is.
    static std::optional<GridKey> fromText(QStringView text);

    friend bool operator==(const GridKey&, const GridKey&) = default;
};

// Key -> row index; the first row added under a key keeps it until the collection is dropped.
class GridKeyCollection {
public:
    qint32 Count() const { return qint32(entries_.size()); }
    // Adds unless the key is there already; true when it was added.
    bool tryAdd(qint16 row, const GridKey& key);
    // The row under the key, -1 for none.
    qint16 rowOf(const GridKey& key) const;
    void remove(const GridKey& key);
    // Empty, keeping its room.
    void clear();
    // Room for this many keys without growing again.
    void reserve(qint32 count);

private:
    struct Entry {
        GridKey key;
        qint16 row = 0;
    };
    size_t home(const GridKey& key) const;
    // The table slot holding the key, or the free slot where it would go.
    size_t slotOf(const GridKey& key) const;
    void rebuildTable(size_t slots);
    std::vector<Entry> entries_;  // in the order they came
    std::vector<qint32> table_;   // open addressing: index into entries_, or -1; a power of two long
    int shift_ = 64;              // 64 - log2 of the table's length
    // The last key found: rows are added under the same parent one after another. Adding keeps
    // it true, since no key changes its row but by going.
    mutable Entry found_{GridKey{}, -1};
};

}  // namespace koru
