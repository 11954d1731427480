#include "common/text/keycollection.h"

#include "platform/forms/runtime_error.h"

#include <QDebug>
#include <QObject>

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace koru {

namespace {
// The errors of the old runtime's collection, raised again under the operation's name.
[[noreturn]] void invalidArgument(const char* source) {
    throw RuntimeError(5, QStringLiteral("Invalid procedure call or argument"), QString::fromLatin1(source));
}

constexpr char16_t asciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

constexpr quint64 kHighBits = 0xFF80FF80FF80FF80ull;  // of four UTF-16 units: none of them ASCII
constexpr quint64 kLanes = 0x0001000100010001ull;

// Four ASCII units at once with A to Z lowered: a lane's 0x80 bit is set where the unit lies
// between 'A' and 'Z', and a fourth of it is the 0x20 that lowers it.
constexpr quint64 lowerAscii4(quint64 w) {
    const quint64 upper = ((w + (0x80 - 'A') * kLanes) & ~(w + (0x80 - 'Z' - 1) * kLanes)) & 0x80 * kLanes;
    return w + (upper >> 2);
}

// One multiply a block; the slot is taken from the high bits, where every block has reached.
quint64 mix(quint64 h, quint64 w) { return (std::rotl(h, 23) ^ w) * 0xbf58476d1ce4e5b9ull; }

// The units four at a time (the last ones padded with zeros), lowered first when asked; the
// length comes last, so that padding makes no two keys alike. A text to be lowered that is not
// all ASCII answers false.
bool hashUnits(QStringView text, bool lower, quint64& hash) {
    const char16_t* units = text.utf16();
    const qsizetype n = text.size();
    quint64 h = 0x9e3779b97f4a7c15ull;
    const auto take = [&h, lower](quint64 w) {
        if (lower) {
            if (w & kHighBits) return false;
            w = lowerAscii4(w);
        }
        h = mix(h, w);
        return true;
    };
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4) {
        quint64 w;
        std::memcpy(&w, units + i, sizeof w);
        if (!take(w)) return false;
    }
    if (i < n) {
        quint64 w = 0;
        std::memcpy(&w, units + i, size_t(n - i) * sizeof(char16_t));
        if (!take(w)) return false;
    }
    h = mix(h, quint64(n));
    hash = h ^ (h >> 29);
    return true;
}

// The hash of the key's case-folded text. Folding ASCII is lowering A to Z, so only a key with
// other letters needs its folded copy.
quint64 foldedHash(QStringView key) {
    quint64 hash = 0;
    if (!hashUnits(key, true, hash)) hashUnits(key.toString().toCaseFolded(), false, hash);
    return hash;
}

// The same as comparing the case-folded texts, which is what the keys mean.
bool sameFolded(QStringView a, QStringView b) {
    if (a.size() == b.size()) {
        qsizetype i = 0;
        for (; i < a.size(); ++i) {
            const char16_t x = a[i].unicode(), y = b[i].unicode();
            if (x == y) continue;
            if (x >= 0x80 || y >= 0x80) break;
            if (asciiLower(x) != asciiLower(y)) return false;
        }
        if (i == a.size()) return true;
    }
    return a.toString().toCaseFolded() == b.toString().toCaseFolded();
}

size_t slotOf(quint64 hash, size_t slots) {
    // Fibonacci hashing spreads the high bits over a table a power of two long.
    return size_t((hash * 0x9e3779b97f4a7c15ull) >> (64 - std::countr_zero(slots)));
}

}  // namespace

QStringView KeyCollection::keyAt(int index) const {
    const Entry& e = entries_[size_t(index)];
    return QStringView(text_.data() + e.start, e.size);
}

int KeyCollection::find(QStringView key, quint64 hash) const {
    if (table_.empty()) return -1;
    const size_t mask = table_.size() - 1;
    for (size_t s = slotOf(hash, table_.size());; s = (s + 1) & mask) {
        const qint32 i = table_[s];
        if (i < 0) return -1;
        if (entries_[size_t(i)].hash == hash && sameFolded(keyAt(i), key)) return i;
    }
}

int KeyCollection::indexOfKey(QStringView key) const { return find(key, foldedHash(key)); }

// The very text there is the one key that folds like it.
qint32 KeyCollection::positionOf(QStringView key, qint32 likely) const {
    if (likely >= 1 && likely <= Count() && keyAt(likely - 1) == key) return likely;
    return positionOf(key);
}

void KeyCollection::place(int index) {
    const size_t mask = table_.size() - 1;
    size_t s = slotOf(entries_[size_t(index)].hash, table_.size());
    while (table_[s] >= 0) s = (s + 1) & mask;
    table_[s] = index;
}

void KeyCollection::rebuildTable(size_t slots) {
    table_.assign(slots, -1);
    for (size_t i = 0; i < entries_.size(); ++i) place(int(i));
}

// At most half full, so that a probe ends soon.
void KeyCollection::reserve(qint32 count) {
    data_.reserve(size_t(count));
    entries_.reserve(size_t(count));
    const size_t wanted = std::bit_ceil(size_t(std::max(count, 8)) * 2);
    if (table_.size() < wanted) rebuildTable(wanted);
}

void KeyCollection::removeAt(int index) {
    const Entry gone = entries_[size_t(index)];
    text_.erase(text_.begin() + gone.start, text_.begin() + gone.start + gone.size);
    entries_.erase(entries_.begin() + index);
    for (size_t i = size_t(index); i < entries_.size(); ++i) entries_[i].start -= gone.size;
    data_.erase(data_.begin() + index);
    // The positions after it move up one.
    rebuildTable(table_.size());
}

void KeyCollection::append(QVariant data, QStringView key, quint64 hash) {
    const size_t start = text_.size();
    entries_.push_back(Entry{hash, qint32(start), qint32(key.size())});
    text_.resize(start + size_t(key.size()));
    std::copy_n(key.utf16(), key.size(), text_.data() + start);
    data_.push_back(std::move(data));
    if (entries_.size() * 2 > table_.size())
        rebuildTable(std::max<size_t>(16, table_.size() * 2));
    else
        place(int(entries_.size()) - 1);
}

void KeyCollection::Add(const QVariant& data, const QString& szKey, const QVariant&, const QVariant&) {
    const quint64 hash = foldedHash(szKey);
    if (find(szKey, hash) >= 0)
        throw RuntimeError(457, QStringLiteral("This key is already associated with an element of this collection"),
                           QStringLiteral("KeyCollection::Add"));
    append(data, szKey, hash);
}

bool KeyCollection::tryAdd(QVariant data, QStringView key) {
    const quint64 hash = foldedHash(key);
    if (find(key, hash) >= 0) return false;
    append(std::move(data), key, hash);
    return true;
}

QVariant KeyCollection::Item(qint32 position) const {
    if (position < 1 || position > Count()) invalidArgument("KeyCollection::Item");
    return data_[size_t(position - 1)];
}

QVariant KeyCollection::Item(const QString& key) const {
    const int i = indexOfKey(key);
    if (i < 0) invalidArgument("KeyCollection::Item");
    return data_[size_t(i)];
}

QString KeyCollection::Key(qint32 position) const {
    if (position < 1 || position > Count()) invalidArgument("KeyCollection::Key (Collection.Item)");
    return keyAt(position - 1).toString();
}

QString KeyCollection::Key(const QString& key) const {
    const int i = indexOfKey(key);
    if (i < 0) invalidArgument("KeyCollection::Key (Collection.Item)");
    return keyAt(i).toString();
}

void KeyCollection::Remove(qint32 position) {
    if (position < 1 || position > Count()) invalidArgument("KeyCollection::Remove");
    removeAt(position - 1);
}

void KeyCollection::Remove(const QString& key) {
    const int i = indexOfKey(key);
    if (i < 0) invalidArgument("KeyCollection::Remove");
    removeAt(i);
}

void KeyCollection::DebugPrint() const {
    for (int i = 0; i < Count(); ++i) {
        const QVariant& v = data_[size_t(i)];
        qDebug().noquote() << keyAt(i).toString() << (v.canConvert<QObject*>() && v.value<QObject*>()
                                               ? QStringLiteral("Object")
                                               : v.toString());
    }
}

}  // namespace koru
