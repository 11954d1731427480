#include "platform/forms/dateedit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QStringList>
#include <QTimer>

#include <algorithm>

namespace koru::forms {

DateEdit::DateEdit(QWidget* parent) : QLineEdit(parent) {}

bool DateEdit::hasLayout() const {
    return fmtControl_ >= 1 && fmtControl_ <= 3 && !separator_.isEmpty();
}

int DateEdit::fieldWidth(int i) const {
    switch (fmtControl_) {
        case 1: return i == 0 ? monthWidth_ : i == 1 ? dayWidth_ : 4;
        case 2: return i == 0 ? dayWidth_ : i == 1 ? monthWidth_ : 4;
        case 3: return i == 0 ? 4 : i == 1 ? monthWidth_ : dayWidth_;
        default: return 2;
    }
}

QString DateEdit::BlankMask() const {
    if (!hasLayout()) return {};
    QStringList parts;
    for (int i = 0; i < 3; ++i) parts << QString(fieldWidth(i), '_');
    return parts.join(separator_);
}

QString DateEdit::RawData() const {
    const QString t = text();
    if (t.isEmpty()) return {};
    const QStringList parts = hasLayout() ? t.split(separator_) : QStringList();
    if (parts.size() != 3) {
        QString r = t;
        r.remove('/').remove('-').remove('.');
        if (!separator_.isEmpty()) r.remove(separator_);
        return r;
    }
    QString raw;
    for (int i = 0; i < 3; ++i) {
        QString p = parts[i];
        if (i != yearIndex() && p.size() == 1) p = (p == "_") ? QString("__") : "0" + p;
        raw += p;
    }
    return raw;
}

void DateEdit::setRawData(const QString& raw) {
    if (raw.isEmpty() || !hasLayout()) {
        setText(raw);
        return;
    }
    QStringList parts;
    int pos = 0;
    for (int i = 0; i < 3; ++i) {
        const int n = i == yearIndex() ? 4 : 2;
        QString p = raw.mid(pos, n).leftJustified(n, '_');
        pos += n;
        if (n == 2 && fieldWidth(i) == 1) {
            if (p == "__") p = "_";
            else if (p.startsWith('0') && p[1].isDigit()) p = p.mid(1);
        }
        parts << p;
    }
    setText(parts.join(separator_));
}

int DateEdit::SelStart() const {
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void DateEdit::setSelStart(int pos) { setCursorPosition(pos); }

void DateEdit::setSelLength(int length) {
    const int start = SelStart();
    if (length <= 0) setCursorPosition(start);
    else setSelection(start, length);
}

void DateEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (hasLayout() && !isReadOnly() && text().isEmpty()) {
        setText(BlankMask());
        setCursorPosition(0);
    }
    if (focusSelect_) QTimer::singleShot(0, this, [this] { selectAll(); });
}

void DateEdit::skipToNextField() {
    QString t = text();
    const int pos = cursorPosition();
    const QStringList parts = t.split(separator_);
    if (parts.size() == 3) {
        // "5" typed in a two-position field before the separator means "05".
        int field = 0, start = 0;
        while (field < 2 && pos > start + parts[field].size()) {
            start += int(parts[field].size() + separator_.size());
            ++field;
        }
        const QString& f = parts[field];
        // A full field has already moved the cursor on: the separator typed after it
        // ("12/05/2026") belongs to that field, not to the empty one the cursor is in.
        if (field > 0 && pos == start && std::none_of(f.begin(), f.end(), [](QChar c) { return c.isDigit(); }))
            return;
        if (field != yearIndex() && f.size() == 2 && f[0].isDigit() && f[1] == '_') {
            t.replace(start, 2, "0" + f.left(1));
            setText(t);
        }
    }
    const int at = int(t.indexOf(separator_, pos));
    if (at >= 0) setCursorPosition(at + int(separator_.size()));
}

void DateEdit::typeDigit(QChar digit) {
    QString t = text();
    if (t.isEmpty() || (hasSelectedText() && selectedText().size() == t.size())) {
        t = BlankMask();
        setText(t);
        setCursorPosition(0);
    }
    int pos = cursorPosition();
    const QStringList parts = t.split(separator_);
    if (parts.size() != 3) return;
    // Field of the cursor: its index, where it starts, and where it ends.
    int field = 0, start = 0;
    while (field < 2 && pos > start + parts[field].size()) {
        start += int(parts[field].size() + separator_.size());
        ++field;
    }
    const int end = start + int(parts[field].size());
    bool fieldDone = false;
    if (pos < end) {
        t[pos] = digit;
        ++pos;
    } else if (fieldWidth(field) == 1 && parts[field] == u"0") {
        // A field of width 1 shows no leading zero: "0" then "5" is "5", and the field is done.
        t[pos - 1] = digit;
        fieldDone = field < 2;
    } else if (fieldWidth(field) == 1 && parts[field].size() == 1 && parts[field][0].isDigit()) {
        // A field of width 1 takes a second digit ("1" becomes "12").
        t.insert(pos, digit);
        ++pos;
    } else if (field < 2) {
        pos = end + int(separator_.size());
        t[pos] = digit;
        ++pos;
    } else {
        return;
    }
    setText(t);
    // A full field moves on past its separator.
    const QStringList now = t.split(separator_);
    int s = 0;
    for (int i = 0; i < 2; ++i) {
        const int e = s + int(now[i].size());
        if (pos == e && !now[i].contains('_') && (fieldWidth(i) == 2 || now[i].size() == 2 || fieldDone))
            pos = e + int(separator_.size());
        s = e + int(separator_.size());
    }
    setCursorPosition(pos);
}

void DateEdit::backspace() {
    QString t = text();
    int pos = cursorPosition();
    if (hasSelectedText() && selectedText().size() == t.size()) {
        setText(BlankMask());
        setCursorPosition(0);
        return;
    }
    if (pos <= 0) return;
    const QStringList parts = t.split(separator_);
    if (parts.size() != 3) {
        QLineEdit::backspace();
        return;
    }
    if (t.mid(pos - int(separator_.size()), separator_.size()) == separator_) {
        setCursorPosition(pos - int(separator_.size()));
        return;
    }
    int field = 0, start = 0;
    while (field < 2 && pos > start + parts[field].size()) {
        start += int(parts[field].size() + separator_.size());
        ++field;
    }
    if (fieldWidth(field) == 1 && parts[field].size() == 2) t.remove(pos - 1, 1);
    else t[pos - 1] = '_';
    setText(t);
    setCursorPosition(pos - 1);
}

void DateEdit::keyPressEvent(QKeyEvent* event) {
    if (!hasLayout() || isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString s = event->text();
    if (event->key() == Qt::Key_Backspace) {
        backspace();
        return;
    }
    if (s.size() == 1 && s[0].isDigit()) {
        typeDigit(s[0]);
        return;
    }
    if (s == separator_ || s == "/" || s == "-" || s == ".") {
        skipToNextField();
        return;
    }
    if (s.size() == 1 && s[0].isPrint()) return;  // letters and blanks have no place in a date
    if (event->key() == Qt::Key_Delete) return;
    QLineEdit::keyPressEvent(event);
}

}  // namespace koru::forms
