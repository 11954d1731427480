#pragma once
// Words and names compared without regard to the case of their ASCII letters, found without a
// lower-case copy: procedure names and SQL keywords are asked for with every statement.

#include <QString>
#include <QStringView>

#include <initializer_list>
#include <unordered_set>

namespace koru::engine {

inline char16_t asciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c; }

struct CaseBlindHash {
    using is_transparent = void;
    size_t operator()(QStringView s) const {
        size_t h = 14695981039346656037ull;  // FNV-1a
        for (QChar c : s) {
            h ^= asciiLower(c.unicode());
            h *= 1099511628211ull;
        }
        return h;
    }
};

struct CaseBlindEqual {
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const {
        if (a.size() != b.size()) return false;
        for (qsizetype i = 0; i < a.size(); ++i)
            if (asciiLower(a[i].unicode()) != asciiLower(b[i].unicode())) return false;
        return true;
    }
};

// A fixed set of words.
class WordSet {
public:
    WordSet(std::initializer_list<const char*> words) {
        for (const char* w : words) words_.insert(QString::fromLatin1(w));
    }
    bool contains(QStringView word) const { return words_.find(word) != words_.end(); }

private:
    std::unordered_set<QString, CaseBlindHash, CaseBlindEqual> words_;
};

}  // namespace koru::engine
