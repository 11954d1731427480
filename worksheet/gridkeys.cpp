#include "worksheet/gridkeys.h"

#include <algorithm>
#include <bit>

namespace koru {

namespace {

// Four parts of letter, sign and ten digits at most.
constexpr int kMostKeyChars = 4 * 12;

constexpr char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }

// A key's text built in place, so that neither keying nor a look-up needs a text of its own.
struct KeyChars {
    char text[kMostKeyChars];
    int size = 0;

    explicit KeyChars(const GridKey& key) {
        part('L', key.locNo, 4);
        if (key.level != 'L') part('S', key.sectCd, 2);
        if (key.level == 'R' || key.level == 'C') part('R', key.riskCd, 5);
        if (key.level == 'C') part('C', key.covCd, 5);
    }

private:
    // Zero-filled to the width; a negative number keeps its sign in front, and no number is cut.
    void part(char letter, qint32 value, int width) {
        text[size++] = letter;
        if (value < 0) text[size++] = '-';
        quint32 magnitude = value < 0 ? quint32(-qint64(value)) : quint32(value);
        char digits[10];
        int count = 0;
        do {
            digits[count++] = char('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        for (int i = count; i < width; ++i) text[size++] = '0';
        while (count > 0) text[size++] = digits[--count];
    }
};

}  // namespace

GridKey::GridKey(char level, qint32 locNo, qint32 sectCd, qint32 riskCd, qint32 covCd)
    : level(level),
      locNo(locNo),
      sectCd(level != 'L' ? sectCd : 0),
      riskCd(level == 'R' || level == 'C' ? riskCd : 0),
      covCd(level == 'C' ? covCd : 0) {}

bool GridKey::plain() const {
    return locNo >= 0 && locNo <= 9999 && sectCd >= 0 && sectCd <= 99 && riskCd >= 0 && riskCd <= 99999 &&
           covCd >= 0 && covCd <= 99999;
}

QString GridKey::text() const {
    const KeyChars chars(*this);
    return QString::fromLatin1(chars.text, chars.size);
}

std::optional<GridKey> GridKey::fromText(QStringView text) {
    // Every key's text is ASCII: a text with other letters can match one only once case-folded.
    QString folded;
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x80; })) {
        folded = text.toString().toCaseFolded();
        text = folded;
    }
    const qsizetype n = text.size();
    if (n == 0 || n > kMostKeyChars) return std::nullopt;
    char lower[kMostKeyChars];
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x80) return std::nullopt;
        lower[i] = asciiLower(char(c));
    }
    // The parts in their order, each a letter and a number; which is last says the level.
    static constexpr char kLetters[] = {'l', 's', 'r', 'c'};
    qint32 parts[4] = {};
    int count = 0;
    qsizetype i = 0;
    while (i < n && count < 4) {
        if (lower[i++] != kLetters[count]) return std::nullopt;
        const bool negative = i < n && lower[i] == '-';
        if (negative) ++i;
        qint64 magnitude = 0;
        const qsizetype digitsFrom = i;
        for (; i < n && lower[i] >= '0' && lower[i] <= '9'; ++i) {
            magnitude = magnitude * 10 + (lower[i] - '0');
            if (magnitude > qint64(1) << 31) return std::nullopt;
        }
        if (i == digitsFrom || (!negative && magnitude > 0x7fffffff)) return std::nullopt;
        parts[count++] = qint32(negative ? -magnitude : magnitude);
    }
    if (i != n) return std::nullopt;
    const GridKey key("LSRC"[count - 1], parts[0], parts[1], parts[2], parts[3]);
    // Only the text the key writes is its text ("L1" and "L-0000" are no key's).
    const KeyChars again(key);
    if (again.size != n) return std::nullopt;
    for (int k = 0; k < again.size; ++k)
        if (asciiLower(again.text[k]) != lower[k]) return std::nullopt;
    return key;
}

size_t GridKeyCollection::home(const GridKey& key) const {
    const quint64 a = quint64(quint32(key.locNo)) << 32 | quint32(key.sectCd);
    const quint64 b = quint64(quint32(key.riskCd)) << 32 | quint32(key.covCd);
    quint64 h = (a ^ quint64(quint8(key.level)) << 24) * 0x9e3779b97f4a7c15ull;
    h = (std::rotl(h, 29) ^ b) * 0xbf58476d1ce4e5b9ull;
    // The slot is taken from the high bits, where every part has reached.
    return size_t((h ^ (h >> 32)) >> shift_);
}

size_t GridKeyCollection::slotOf(const GridKey& key) const {
    const size_t mask = table_.size() - 1;
    size_t s = home(key);
    while (table_[s] >= 0 && !(entries_[size_t(table_[s])].key == key)) s = (s + 1) & mask;
    return s;
}

void GridKeyCollection::rebuildTable(size_t slots) {
    table_.assign(slots, -1);
    shift_ = 64 - std::countr_zero(slots);
    const size_t mask = slots - 1;
    for (size_t i = 0; i < entries_.size(); ++i) {
        size_t s = home(entries_[i].key);
        while (table_[s] >= 0) s = (s + 1) & mask;
        table_[s] = qint32(i);
    }
}

// At most half full, so that a probe ends soon.
void GridKeyCollection::reserve(qint32 count) {
    entries_.reserve(size_t(std::max(count, 0)));
    const size_t wanted = std::bit_ceil(size_t(std::max(count, 8)) * 2);
    if (table_.size() < wanted) rebuildTable(wanted);
}

bool GridKeyCollection::tryAdd(qint16 row, const GridKey& key) {
    if ((entries_.size() + 1) * 2 > table_.size()) rebuildTable(std::max<size_t>(16, table_.size() * 2));
    const size_t s = slotOf(key);
    if (table_[s] >= 0) return false;
    table_[s] = qint32(entries_.size());
    entries_.push_back(Entry{key, row});
    return true;
}

qint16 GridKeyCollection::rowOf(const GridKey& key) const {
    if (found_.row >= 0 && found_.key == key) return found_.row;
    if (table_.empty()) return -1;
    const qint32 i = table_[slotOf(key)];
    if (i < 0) return -1;
    found_ = entries_[size_t(i)];
    return found_.row;
}

void GridKeyCollection::remove(const GridKey& key) {
    if (table_.empty()) return;
    const size_t mask = table_.size() - 1;
    size_t hole = slotOf(key);
    const qint32 gone = table_[hole];
    if (gone < 0) return;
    found_.row = -1;
    // The keys probed past the slot move back into it, so that no probe stops short of them.
    for (size_t j = (hole + 1) & mask; table_[j] >= 0; j = (j + 1) & mask) {
        const size_t h = home(entries_[size_t(table_[j])].key);
        if (((j - h) & mask) >= ((j - hole) & mask)) {
            table_[hole] = table_[j];
            hole = j;
        }
    }
    table_[hole] = -1;
    // The last entry takes the place of the one gone.
    const qint32 last = qint32(entries_.size()) - 1;
    if (gone != last) {
        table_[slotOf(entries_[size_t(last)].key)] = gone;
        entries_[size_t(gone)] = entries_[size_t(last)];
    }
    entries_.pop_back();
}

void GridKeyCollection::clear() {
    found_.row = -1;
    entries_.clear();
    std::fill(table_.begin(), table_.end(), -1);
}

}  // namespace koru
