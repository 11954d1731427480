#pragma once
// An ordered collection of values under unique text keys (letter case does not matter) that
// also gives back the key of the item at a position. Positions are 1-based. Objects are kept as
// QObject pointers inside the QVariant, so Item hands back the same object.
// Keys are found through a table of their case-folded hashes: adding or finding a key builds no
// folded copy of it, unless it holds letters beyond ASCII, and their texts share one buffer.

#include <QString>
#include <QStringView>
#include <QVariant>

#include <vector>

namespace koru {

class KeyCollection {
public:
    // Always at the end; vBefore and vAfter are accepted and not used.
    void Add(const QVariant& data, const QString& szKey, const QVariant& vBefore = {},
             const QVariant& vAfter = {});
    // Adds at the end unless the key is there already (no error then); true when it was added.
    bool tryAdd(QVariant data, QStringView key);
    qint32 Count() const { return qint32(entries_.size()); }
    bool Contains(const QString& key) const { return indexOfKey(key) >= 0; }
    // The position of a key, 0 when there is none; the key may be text in a caller's buffer.
    qint32 positionOf(QStringView key) const { return indexOfKey(key) + 1; }
    // The same, looking first at the position a caller remembers for the key.
    qint32 positionOf(QStringView key, qint32 likely) const;
    QVariant Item(qint32 position) const;
    QVariant Item(const QString& key) const;
    QString Key(qint32 position) const;
    QString Key(const QString& key) const;
    void Remove(qint32 position);
    void Remove(const QString& key);
    // Room for this many items without growing again.
    void reserve(qint32 count);
    // Development listing of the items (key and value); goes to the debug output only.
    void DebugPrint() const;

private:
    // Where a key's text lies in text_, and the hash of its case-folded text.
    struct Entry {
        quint64 hash = 0;
        qint32 start = 0;
        qint32 size = 0;
    };
    QStringView keyAt(int index) const;
    int indexOfKey(QStringView key) const;
    int find(QStringView key, quint64 hash) const;
    void append(QVariant data, QStringView key, quint64 hash);
    void place(int index);
    void rebuildTable(size_t slots);
    void removeAt(int index);
    std::vector<QVariant> data_;  // by position - 1
    std::vector<Entry> entries_;  // by position - 1
    std::vector<char16_t> text_;  // the keys' texts one after another: no text of its own per key
    std::vector<qint32> table_;   // open addressing: position - 1, or -1; a power of two long
};

inline KeyCollection gkcolCountries;
inline KeyCollection gkcolOffices;
inline KeyCollection gkcolPaymentMethods;

}  // namespace koru
