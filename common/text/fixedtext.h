#pragma once
// A fixed-width text field of a record: padded with blanks and cut to its width on store, read
// back at its full width, as the old fixed-length strings were.

#include <QString>

namespace koru {

// The text cut to width and padded with blanks to it, as a fixed-length string stored it.
inline QString FixedWidth(const QString& text, int width) { return text.left(width).leftJustified(width, u' '); }

template <int Width>
class FixedText {
    static_assert(Width > 0);

public:
    static constexpr int width = Width;

    FixedText() : text_(Width, u' ') {}
    FixedText(const QString& text) { assign(text); }  // NOLINT: stores like the old assignment
    FixedText& operator=(const QString& text) {
        assign(text);
        return *this;
    }

    const QString& str() const { return text_; }
    operator QString() const { return text_; }  // NOLINT
    QString trimmed() const { return text_.trimmed(); }
    bool operator==(const FixedText& other) const { return text_ == other.text_; }

private:
    void assign(const QString& text) { text_ = FixedWidth(text, Width); }
    QString text_;
};

}  // namespace koru
