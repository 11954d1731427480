/*
 * Handles the keys and texts of three line edits: one with an input mask, one for amounts and one
 * for whole numbers. The masked box has no buffer of its own: typed characters are read back out
 * of the shown text by walking the mask, so text and mask must stay aligned index by index. The
 * amount box reads its text through amountOf, which tells a number from no number and throws for
 * one too large; typing, leaving the box and Value each meet that throw in their own way.
 */
#include "platform/forms/edits.h"

#include <QKeyEvent>
#include <QRegularExpression>

#include <optional>

namespace koru::forms {

namespace {

constexpr QChar kEmpty = u'_';
constexpr QChar kPadBlank = u' ';

// An amount box's text read exactly: empty when it is no number, a CurrencyOverflow when it is
// one too large.
std::optional<Currency> amountOf(const QString& text) {
    const QString t = text.trimmed();
    if (const std::optional<Currency> value = Currency::parse(t, u'.', QChar())) return value;
    static const QRegularExpression number(QStringLiteral("^[-+]?[0-9]*\\.?[0-9]*$"));
    // A lone "-" or "." fits the pattern too, so a digit is asked for first: "-" gives nullopt,
    // while a run of digits that parse refused counts as too large and throws.
    if (t.contains(QRegularExpression(QStringLiteral("[0-9]"))) && number.match(t).hasMatch()) throw CurrencyOverflow();
    return std::nullopt;
}

// The value with exactly that many decimals.
QString amountText(Currency value, int decimals) {
    // toText is asked for 4 decimals at most; with decimals 6 the last two are filled up below as
    // "00".
    QString text = value.toText(qMin(decimals, 4));
    if (decimals > 4) text += QString(decimals - 4, u'0');
    return text;
}

bool isInputPosition(QChar c) { return c == u'%' || c == u'?'; }

// Keys that edit nothing (moving, selecting, shortcuts) go to the box as they are.
bool isTypingKey(const QKeyEvent* e) {
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString t = e->text();
    // Enter and Backspace carry a control character as their text and the arrows carry none, so
    // neither counts as typing.
    return t.size() == 1 && t[0].isPrint();
}

}  // namespace

// --- FormattedEdit ----------------------------------------------------------------------------

FormattedEdit::FormattedEdit(QWidget* parent) : QLineEdit(parent) {}

void FormattedEdit::setMask(const QString& mask) {
    // Read under the old mask, before it is replaced, and then laid into the positions of the new
    // one.
    const QString raw = RawData();
    mask_ = mask;
    setMaxLength(mask.isEmpty() ? 32767 : int(mask.size()));
    setRawData(raw);
}

int FormattedEdit::positions() const {
    int n = 0;
    for (QChar c : mask_) n += isInputPosition(c) ? 1 : 0;
    return n;
}

// With the mask "%%.%" position 2 stands at index 3; a position past the last gives -1.
int FormattedEdit::textIndexOf(int position) const {
    for (int i = 0, n = 0; i < mask_.size(); ++i) {
        if (!isInputPosition(mask_[i])) continue;
        if (n++ == position) return i;
    }
    return -1;
}

// The way back from textIndexOf, moving on over fixed characters: in "%%.%" index 2, the point,
// gives position 2 and index 4 gives -1.
int FormattedEdit::positionAtOrAfter(int textIndex) const {
    for (int i = 0, n = 0; i < mask_.size(); ++i) {
        if (!isInputPosition(mask_[i])) continue;
        if (i >= textIndex) return n;
        ++n;
    }
    return -1;
}

QString FormattedEdit::RawData() const {
    QString raw;
    const QString t = text();
    if (mask_.isEmpty()) {
        raw = t;
    } else {
        for (int i = 0; i < mask_.size(); ++i) {
            if (!isInputPosition(mask_[i])) continue;
            // An empty box holds no mask in its text, so the missing characters read as blanks.
            const QChar c = i < t.size() ? t[i] : kEmpty;
            raw += c == kEmpty ? kPadBlank : c;
        }
    }
    // leftJustified is told to truncate, so longer data is also cut to rawLength_.
    return rawLength_ > 0 ? raw.leftJustified(rawLength_, kPadBlank, true) : raw;
}

void FormattedEdit::setRawData(const QString& raw) {
    if (mask_.isEmpty()) {
        setText(raw);
        return;
    }
    QString shown = mask_;
    bool any = false;
    for (int i = 0, n = 0; i < mask_.size(); ++i) {
        if (!isInputPosition(mask_[i])) continue;
        const QChar c = n < raw.size() ? raw[n] : kPadBlank;
        ++n;
        // A refused character still uses up its place in raw, so those after it keep their
        // positions.
        const bool typed = c != kPadBlank && (accepted_.isEmpty() || accepted_.contains(c));
        shown[i] = typed ? c : kEmpty;
        any = any || typed;
    }
    // With nothing typed the box is left truly empty, not filled with a blank mask.
    setText(any ? shown : QString());
}

void FormattedEdit::keyPressEvent(QKeyEvent* event) {
    if (mask_.isEmpty() || isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    QString t = text().isEmpty() ? QString(mask_).replace(u'%', kEmpty).replace(u'?', kEmpty) : text();
    int cursor = cursorPosition();
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        // Backspace clears the input position before the cursor: in "%%.%" with the cursor at 3
        // that is position 1, so the point is stepped over. Behind the last position there is none
        // at or after the cursor, and the last one is cleared.
        int n = key == Qt::Key_Backspace ? positionAtOrAfter(cursor) - 1 : positionAtOrAfter(cursor);
        if (key == Qt::Key_Backspace && positionAtOrAfter(cursor) < 0) n = positions() - 1;
        if (n < 0 || n >= positions()) return;
        const int at = textIndexOf(n);
        t[at] = kEmpty;
        setText(t.count(kEmpty) == positions() ? QString() : t);
        setCursorPosition(at);
        return;
    }
    if (!isTypingKey(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar c = event->text()[0];
    if (!accepted_.isEmpty() && !accepted_.contains(c)) return;  // refused without a sound
    // Typing overwrites the position at or after the cursor; nothing is shifted, since the text
    // must keep the mask's length.
    const int n = positionAtOrAfter(cursor);
    if (n < 0) return;
    const int at = textIndexOf(n);
    t[at] = c;
    setText(t);
    const int next = textIndexOf(n + 1);
    setCursorPosition(next < 0 ? int(t.size()) : next);
}

// --- AmountEdit -------------------------------------------------------------------------------

AmountEdit::AmountEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // textEdited comes from the user's edits alone; setText, and so setValue, does not raise it.
    connect(this, &QLineEdit::textEdited, this, [this] { dataChanged_ = true; });
}

Currency AmountEdit::Value() const { return amountOf(text()).value_or(Currency()); }

void AmountEdit::setValue(Currency value) { setText(amountText(value, decimals_)); }

void AmountEdit::keyPressEvent(QKeyEvent* event) {
    if (isTypingKey(event)) {
        const QChar c = event->text()[0];
        const QString t = text();
        const bool replacing = hasSelectedText();
        const bool ok = c.isDigit() ||
                        (c == u'.' && decimals_ > 0 && (!t.contains(u'.') || selectedText().contains(u'.'))) ||
                        (c == u'-' && cursorPosition() == 0 && (!t.startsWith(u'-') || replacing));
        if (!ok) return;
        if (c.isDigit()) {
            // A digit that would make the amount too large to hold is refused like a letter.
            QString after = t;
            const int at = replacing ? selectionStart() : cursorPosition();
            if (replacing) after.remove(at, selectedText().size());
            after.insert(at, c);
            // Only the throw matters here; the value read is dropped.
            try {
                amountOf(after);
            } catch (const CurrencyOverflow&) {
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(event);
}

void AmountEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    try {
        const std::optional<Currency> v = amountOf(text());
        // Rewritten only when the text differs, so leaving an untouched box raises no textChanged.
        // A blank box has no value and stays blank.
        if (v && text() != amountText(*v, decimals_)) setValue(*v);
    } catch (const CurrencyOverflow&) {
        // Left as typed: whoever reads the value meets the overflow.
    }
}

// --- CountEdit --------------------------------------------------------------------------------

CountEdit::CountEdit(QWidget* parent) : QLineEdit(parent) { setAlignment(Qt::AlignRight | Qt::AlignVCenter); }

void CountEdit::keyPressEvent(QKeyEvent* event) {
    if (isTypingKey(event) && !event->text()[0].isDigit()) return;
    QLineEdit::keyPressEvent(event);
}

}  // namespace koru::forms
