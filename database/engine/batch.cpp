/*
 * Turns the text of a command batch into statements, and rewrites a plain select, insert, update
 * or delete as SQL with placeholders for its literals. parseBatch first tries a one-pass reader
 * made for procedure calls; when that declines, the text is cut into tokens, the tokens into
 * statements, and each statement is classified and checked. translate merges a statement's tokens
 * into items, and a Builder writes them out again while it collects parameters and notes which
 * literals stand against date columns. A finished translation is kept per thread under the
 * statement's shape, so the same search with another key only binds new values. The rewriting
 * counts on balanced parentheses, which classify checks, so a statement must be parsed before it
 * is translated.
 */
#include "database/engine/batch.h"

#include "database/engine/case_blind.h"
#include "database/engine/decimal.h"
#include "database/engine/wire.h"

#include <QSet>

#include <algorithm>
#include <iterator>
#include <span>
#include <string_view>
#include <unordered_map>

namespace koru::engine::batch {

namespace {

using K = Token::Kind;

// Only a bare word can match: the text 'select' in quotes or the name [select] in brackets has
// another kind, so neither is taken for a keyword.
bool isWord(const Token& t, const char* w) {
    return t.kind == K::Word && t.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
}

bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// The quoted text opened by the quote at s[i], without its quotes; inside, a quote only comes
// doubled. end is the index after the closing quote; false when none closes it.
bool readQuoted(const QString& s, qsizetype i, QString* text, qsizetype* end) {
    // The opening character decides which quote closes the text, so the other kind is plain
    // content: 'a"b' holds a"b.
    const QChar q = s[i];
    const qsizetype n = s.size();
    qsizetype j = i + 1;
    bool doubled = false;
    // For 'it''s' the quote at 3 is followed by another, so j jumps to 5; the quote at 6 stands
    // alone and closes. The raw text it''s then becomes it's, and end is 7.
    while (j < n) {
        if (s[j] == q) {
            if (j + 1 < n && s[j + 1] == q) {
                doubled = true;
                j += 2;
                continue;
            }
            *text = s.mid(i + 1, j - i - 1);
            // Inside the text the quotes come only in pairs, so replacing each pair by one gives
            // the value. A text without a doubled quote skips the search.
            if (doubled) text->replace(QString(2, q), QString(q));
            *end = j + 1;
            return true;
        }
        ++j;
    }
    return false;
}

// On a refusal ok is false and near holds the text for the error message; tokens then has only
// what was read before it and is not to be used.
struct Lexed {
    bool ok = true;
    QString near;
    QVector<Token> tokens;
};

// Reads from left to right with no backtracking, each branch leaving i just past its token. The
// first character that fits no branch refuses the whole text, so "@" or "#" outside quotes ends
// the batch with a syntax error.
Lexed tokenize(const QString& s) {
    Lexed out;
    const int n = int(s.size());
    out.tokens.reserve(n / 4 + 4);  // a call's arguments are a few characters each
    int i = 0;
    auto failAt = [&](const QString& near) {
        out.ok = false;
        out.near = near;
        return out;
    };
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        Token t;
        t.pos = i;
        // Tested before the operators, so "5--3" is refused while "5 - -3" passes as two separate
        // minus signs. Within quotes the same characters are plain text, because readQuoted takes
        // the whole literal in one step.
        if ((c == QLatin1Char('-') && i + 1 < n && s[i + 1] == QLatin1Char('-')) ||
            (c == QLatin1Char('/') && i + 1 < n && s[i + 1] == QLatin1Char('*'))) {
            // Comments are refused: they are how a pasted text cuts off the rest of a statement.
            return failAt(s.mid(i, 2));
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            qsizetype end = 0;
            if (!readQuoted(s, i, &t.text, &end)) return failAt(s.mid(i, 20));
            t.kind = K::String;
            i = int(end);
        } else if (c == QLatin1Char('[')) {
            // The name ends at the first closing bracket; there is no doubled form as there is for
            // quotes.
            const int j = int(s.indexOf(QLatin1Char(']'), i + 1));
            if (j < 0) return failAt(s.mid(i, 20));
            t.kind = K::QuotedName;
            t.text = s.mid(i + 1, j - i - 1);
            // Only word characters and spaces may stand in brackets, so [order no] passes and
            // [dbo.p] is refused: a dot in there would otherwise slip past the prefix handling,
            // which looks at dot tokens.
            for (QChar ch : t.text)
                if (!isWordChar(ch) && ch != QLatin1Char(' ')) return failAt(s.mid(i, j - i + 1));
            if (t.text.trimmed().isEmpty()) return failAt(s.mid(i, j - i + 1));
            i = j + 1;
        } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < n && s[i + 1].isDigit())) {
            // Digits, then at most one point with optional digits, so "12", "5." and ".5" are
            // numbers. The sign is never part of the token; those who read values join it on.
            int j = i;
            while (j < n && s[j].isDigit()) ++j;
            if (j < n && s[j] == QLatin1Char('.')) {
                ++j;
                while (j < n && s[j].isDigit()) ++j;
            }
            // The exponent is taken only when a digit follows. In "1e+" j stays on the "e", and
            // the test after this block then refuses the text.
            if (j < n && (s[j] == QLatin1Char('e') || s[j] == QLatin1Char('E'))) {
                int k = j + 1;
                if (k < n && (s[k] == QLatin1Char('+') || s[k] == QLatin1Char('-'))) ++k;
                if (k < n && s[k].isDigit()) {
                    while (k < n && s[k].isDigit()) ++k;
                    j = k;
                }
            }
            // A number must end cleanly: "12abc" and "1.2.3" are refused here instead of falling
            // apart into two tokens that might pass as something else.
            if (j < n && (isWordChar(s[j]) || s[j] == QLatin1Char('.'))) return failAt(s.mid(i, j - i + 1));
            t.kind = K::Number;
            t.text = s.mid(i, j - i);
            i = j;
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            int j = i;
            while (j < n && isWordChar(s[j])) ++j;
            t.kind = K::Word;
            t.text = s.mid(i, j - i);
            i = j;
        } else {
            // Punctuation and operators take shared texts: a call has a comma between every two
            // arguments, and none of them needs a string of its own.
            static const QString kLParen = QStringLiteral("("), kRParen = QStringLiteral(")"),
                                 kComma = QStringLiteral(","), kDot = QStringLiteral("."), kSemicolon = QStringLiteral(";");
            // The two-character operators come first because the search stops at the first match;
            // with "<" ahead of "<=", the text "<=" would be read as two operators.
            static const QString ops[] = {QStringLiteral("<>"), QStringLiteral("!="), QStringLiteral("<="),
                                          QStringLiteral(">="), QStringLiteral("="),  QStringLiteral("<"),
                                          QStringLiteral(">"),  QStringLiteral("+"),  QStringLiteral("-"),
                                          QStringLiteral("*"),  QStringLiteral("/"),  QStringLiteral("%")};
            switch (c.unicode()) {
                case '(': t.kind = K::LParen, t.text = kLParen; break;
                case ')': t.kind = K::RParen, t.text = kRParen; break;
                case ',': t.kind = K::Comma, t.text = kComma; break;
                case '.': t.kind = K::Dot, t.text = kDot; break;
                case ';': t.kind = K::Semicolon, t.text = kSemicolon; break;
                default: {
                    const QStringView rest = QStringView(s).mid(i);
                    const QString* op = std::find_if(std::begin(ops), std::end(ops),
                                                     [&](const QString& o) { return rest.startsWith(o); });
                    if (op == std::end(ops)) return failAt(QString(c));
                    t.kind = K::Op;
                    t.text = *op;
                    // Moves past all but the last character of the operator; the common step after
                    // the switch takes that one, so "<>" advances by two in total.
                    i += int(op->size()) - 1;
                }
            }
            ++i;
        }
        out.tokens.push_back(std::move(t));
    }
    return out;
}

// A word that begins a statement, in any case. Asked of every word of every batch: compared in
// place, without a lower-case copy.
bool statementWord(QStringView text) {
    static const QLatin1String words[] = {
        QLatin1String("exec"),   QLatin1String("execute"), QLatin1String("begin"),  QLatin1String("commit"),
        QLatin1String("rollback"), QLatin1String("select"), QLatin1String("insert"), QLatin1String("update"),
        QLatin1String("delete"), QLatin1String("set"),     QLatin1String("use")};
    // The shortest words of the list have three letters (set, use) and the longest eight
    // (rollback). A new word outside these lengths needs the bounds changed too, or it is never
    // found.
    if (text.size() < 3 || text.size() > 8) return false;
    for (const QLatin1String& w : words)
        if (w.size() == text.size() && text.compare(w, Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool startsStatement(const Token& t) { return t.kind == K::Word && statementWord(t.text); }

// Past the end the last token is named, so that "exec p 1," is reported near the comma; an empty
// list gives an empty text.
QString nearText(const QVector<Token>& toks, int i) {
    if (i >= toks.size()) return toks.isEmpty() ? QString() : toks.back().text;
    return toks[i].text;
}

// A select or set that continues the statement being collected instead of starting one.
bool continues(std::span<const Token> cur, const Token& t) {
    // cur holds the tokens of the statement so far, without t. Called only for statement words
    // outside parentheses, so a subselect in parentheses never gets here.
    if (cur.empty()) return false;
    const Token& prev = cur.back();
    if (isWord(t, "select")) {
        if (isWord(prev, "union") || isWord(prev, "all") || isWord(prev, "except") ||
            isWord(prev, "intersect"))
            return true;
        if (isWord(cur.front(), "insert")) {
            // An insert takes one select as its source of rows. In "insert t (a) select b from c"
            // the select goes on with the insert; in "insert t values (1) select 2" the values are
            // already there, so the select begins a new statement.
            for (const Token& x : cur)
                if (isWord(x, "values") || isWord(x, "select")) return false;
            return true;
        }
    }
    if (isWord(t, "set") && isWord(cur.front(), "update")) {
        // An update owns its first set only. In "update t set a = 1 set dateformat dmy" the second
        // set starts a statement of its own.
        for (const Token& x : cur)
            if (isWord(x, "set")) return false;
        return true;
    }
    return false;
}

// Reads a call from token i on: a name, then literals separated by commas up to the end of the
// statement. Each false return has filled near first, since the caller builds the error text from
// it.
bool parseProcCall(const QVector<Token>& toks, int i, Statement& st, QString* near) {
    // Name, with an owner or database prefix that is ignored: dbo.p, db..p, db.dbo.p.
    if (i >= toks.size() || (toks[i].kind != K::Word && toks[i].kind != K::QuotedName)) {
        *near = nearText(toks, i);
        return false;
    }
    // Each further part of the name overwrites the one before, so the last part is what remains.
    // For db..p the first dot is followed by another, which is skipped, and then p replaces db; a
    // third dot is refused.
    st.procedure = toks[i++].text;
    int dots = 0;
    while (i < toks.size() && toks[i].kind == K::Dot) {
        ++i;
        if (++dots > 2) {
            *near = QStringLiteral(".");
            return false;
        }
        if (i < toks.size() && toks[i].kind == K::Dot) continue;
        if (i >= toks.size() || (toks[i].kind != K::Word && toks[i].kind != K::QuotedName)) {
            *near = nearText(toks, i);
            return false;
        }
        st.procedure = toks[i++].text;
    }
    // A call without arguments is complete after its name.
    if (i >= toks.size()) return true;
    st.args.reserve((toks.size() - i + 1) / 2);  // a value and a comma each
    while (true) {
        // Reached only after a comma, since the end of the list after a value returns true below;
        // so this refuses a trailing comma.
        if (i >= toks.size()) {
            *near = nearText(toks, i);
            return false;
        }
        const Token& t = toks[i];
        Value v;
        if (t.kind == K::String) {
            v.kind = Value::Kind::Text;
            v.text = t.text;
            ++i;
        } else if (t.kind == K::Number) {
            v.kind = Value::Kind::Number;
            v.text = t.text;
            ++i;
        } else if (t.kind == K::Op && (t.text == QLatin1String("-") || t.text == QLatin1String("+")) &&
                   i + 1 < toks.size() && toks[i + 1].kind == K::Number) {
            // The sign and the number are two tokens and become one value: "-" and "5" give "-5",
            // while a plus is dropped. A sign before anything but a number falls through to the
            // refusal.
            v.kind = Value::Kind::Number;
            v.text = (t.text == QLatin1String("-") ? QStringLiteral("-") : QString()) + toks[i + 1].text;
            i += 2;
        } else if (isWord(t, "null")) {
            // The value is left as it was constructed, which is how NULL is passed on.
            ++i;
        } else {
            *near = t.text;
            return false;
        }
        st.args.push_back(std::move(v));
        if (i >= toks.size()) return true;
        if (toks[i].kind != K::Comma) {
            *near = toks[i].text;
            return false;
        }
        ++i;
    }
}

// Sets the statement's kind and checks what can be checked without the tables. The token list is
// never empty, because the splitter drops empty groups; bare means the first statement has no
// leading keyword and is read as a call.
bool classify(Statement& st, bool bare, QString* near) {
    const QVector<Token>& t = st.tokens;
    if (bare) {
        st.kind = StmtKind::Exec;
        return parseProcCall(t, 0, st, near);
    }
    const QString w = t[0].text.toLower();
    // A closing parenthesis before its opening one is refused at once, an opening one left over
    // after the loop. Builder::matching and the loops that jump over nested parentheses rely on
    // this: with an unmatched one, the jump would get -1 and start over.
    int depth = 0;
    for (const Token& x : t) {
        if (x.kind == K::LParen) ++depth;
        if (x.kind == K::RParen && --depth < 0) {
            *near = x.text;
            return false;
        }
    }
    if (depth != 0) {
        *near = t.back().text;
        return false;
    }
    if (w == QLatin1String("exec") || w == QLatin1String("execute")) {
        st.kind = StmtKind::Exec;
        return parseProcCall(t, 1, st, near);
    }
    if (w == QLatin1String("begin") || w == QLatin1String("commit") || w == QLatin1String("rollback")) {
        st.kind = w == QLatin1String("begin")    ? StmtKind::Begin
                  : w == QLatin1String("commit") ? StmtKind::Commit
                                                 : StmtKind::Rollback;
        // "commit", "commit work" and "rollback tran t1" pass. A begin must have tran or
        // transaction after it, and a name is accepted only after such a word, so "commit t1" is
        // refused near t1.
        int i = 1;
        const bool hasTran = i < t.size() && (isWord(t[i], "tran") || isWord(t[i], "transaction") ||
                                              (st.kind != StmtKind::Begin && isWord(t[i], "work")));
        if (hasTran) ++i;
        if (st.kind == StmtKind::Begin && !hasTran) {
            *near = t[0].text;
            return false;
        }
        if (hasTran && i < t.size() && t[i].kind == K::Word) ++i;  // transaction name
        if (i < t.size()) {
            *near = t[i].text;
            return false;
        }
        return true;
    }
    if (w == QLatin1String("select")) st.kind = StmtKind::Select;
    else if (w == QLatin1String("insert")) st.kind = StmtKind::Insert;
    else if (w == QLatin1String("update")) st.kind = StmtKind::Update;
    else if (w == QLatin1String("delete")) st.kind = StmtKind::Delete;
    if (w == QLatin1String("select") || w == QLatin1String("insert") || w == QLatin1String("update") ||
        w == QLatin1String("delete")) {
        // Only a lone keyword is refused here; the rest of the statement is judged when it is
        // translated.
        if (t.size() < 2) {
            *near = t[0].text;
            return false;
        }
        return true;
    }
    if (w == QLatin1String("set")) {
        st.kind = StmtKind::Set;
        if (t.size() < 2 || t[1].kind != K::Word) {
            *near = nearText(t, 1);
            return false;
        }
        // The option and its value are lower-cased so that later comparisons can be exact. Only
        // dateformat has its value checked; for other options it is passed on as found, and may be
        // empty.
        st.option = t[1].text.toLower();
        if (t.size() > 2) st.optionValue = t[2].text.toLower();
        if (st.option == QLatin1String("dateformat")) {
            if (t.size() != 3 || (st.optionValue != QLatin1String("dmy") &&
                                  st.optionValue != QLatin1String("mdy") &&
                                  st.optionValue != QLatin1String("ymd"))) {
                *near = nearText(t, 2);
                return false;
            }
        }
        return true;
    }
    if (w == QLatin1String("use")) {
        st.kind = StmtKind::Use;
        // Exactly one name may follow. The error names the first token too many, or else the one
        // that stands where the name belongs; the name itself keeps its case.
        if (t.size() != 2 || (t[1].kind != K::Word && t[1].kind != K::QuotedName)) {
            *near = nearText(t, t.size() > 2 ? 2 : 1);
            return false;
        }
        st.option = t[1].text;
        return true;
    }
    *near = t[0].text;
    return false;
}

}  // namespace

QString syntaxErrorText(const QString& near) {
    return QStringLiteral("Incorrect syntax near '%1'.").arg(near);
}

QString dateConversionErrorText() { return QStringLiteral("Syntax error converting datetime from character string."); }

namespace {

// Narrower than QChar::isDigit, which also takes the digits of other scripts. A number written
// with those makes the quick reader decline and goes to the tokenizer.
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// A batch of procedure calls with literal arguments, and "set" options between them, the form
// nearly every command takes ("exec name 'a', 12, NULL", "set batchabort on" and the calls of a
// save), read in one pass without tokens. Anything else (owner prefixes, brackets, comments,
// semicolons, another kind of statement, a literal the tokenizer would refuse) is left to the
// general reading, which also gives every refusal its text: false then.
bool parseCalls(const QString& s, QVector<Statement>& out) {
    const qsizetype n = s.size();
    qsizetype i = 0;
    const auto skipSpaces = [&] {
        while (i < n && s[i].isSpace()) ++i;
    };
    // Gives an empty view when no letter or underscore stands at the position, which callers use
    // as the sign to decline. The view points into s and is valid only as long as s is.
    const auto wordAt = [&](qsizetype from) -> QStringView {
        qsizetype j = from;
        if (j < n && (s[j].isLetter() || s[j] == u'_'))
            while (j < n && isWordChar(s[j])) ++j;
        return QStringView(s).sliced(from, j - from);
    };
    const auto word = [&]() -> QStringView {
        const QStringView w = wordAt(i);
        i += w.size();
        return w;
    };
    // Where the next statement begins, the one before it ends.
    const auto statementAhead = [&] { return i < n && statementWord(wordAt(i)); };
    const auto is = [](QStringView w, const char* what) {
        return w.compare(QLatin1String(what), Qt::CaseInsensitive) == 0;
    };
    // A text of nothing but spaces never enters the loop, and the empty result counts as declined;
    // the general reading then returns a batch without statements.
    skipSpaces();
    while (i < n) {
        Statement st;
        QStringView name = word();
        if (name.isEmpty()) return false;
        if (is(name, "set")) {
            skipSpaces();
            const QStringView option = word();
            // In "set exec p" the word after set begins another statement and the set has no
            // option; the general reading is left to refuse it.
            if (option.isEmpty() || statementWord(option)) return false;
            st.kind = StmtKind::Set;
            st.option = option.toString().toLower();
            skipSpaces();
            // The value may be missing, as when the next statement follows directly. A value that
            // is no word, such as the 10 in "set rowcount 10", is left to the general reading.
            if (i < n && !statementAhead()) {
                const QStringView value = word();
                if (value.isEmpty()) return false;
                st.optionValue = value.toString().toLower();
                skipSpaces();
            }
            // A missing value is empty and matches none of the three, so "set dateformat" alone is
            // declined as well.
            if (st.option == QLatin1String("dateformat") && st.optionValue != QLatin1String("dmy") &&
                st.optionValue != QLatin1String("mdy") && st.optionValue != QLatin1String("ymd"))
                return false;
            if (i < n && !statementAhead()) return false;
            out.push_back(std::move(st));
            continue;
        }
        if (is(name, "exec") || is(name, "execute")) {
            skipSpaces();
            name = word();
            if (name.isEmpty()) return false;
        } else if (!out.isEmpty()) {
            return false;  // only the first statement may be a call without exec
        }
        // Catches a batch that opens with select or begin, which would otherwise pass for a call
        // of a procedure by that name, and also "exec" followed directly by another statement.
        if (statementWord(name)) return false;
        st.kind = StmtKind::Exec;
        st.procedure = name.toString();
        skipSpaces();
        if (i < n && !statementAhead()) {
            // Only a guess at the number of arguments, to allocate once. Commas within quotes are
            // counted too and the count stops at the end of the line; neither affects the result.
            qsizetype commas = 0;
            for (qsizetype k = i; k < n && s[k] != u'\n'; ++k) commas += s[k] == u',';
            st.args.reserve(commas + 1);
            while (true) {
                Value v;
                // i is below n here: on the first round by the test before the loop, later by the
                // one after the comma.
                const QChar c = s[i];
                if (c == u'\'' || c == u'"') {
                    if (!readQuoted(s, i, &v.text, &i)) return false;
                    v.kind = Value::Kind::Text;
                } else if (isAsciiDigit(c) || c == u'-' || c == u'+' || c == u'.') {
                    // A sign, then digits with at most one point, then an exponent only when digits follow.
                    const qsizetype signAt = i;
                    if (c == u'-' || c == u'+') {
                        // Spaces after the sign are allowed, as they are between two tokens, so "-
                        // 5" becomes "-5". With "--5" no digit follows the first sign, the reader
                        // declines, and the tokenizer refuses the text as a comment.
                        ++i;
                        skipSpaces();
                    }
                    const qsizetype from = i;
                    while (i < n && isAsciiDigit(s[i])) ++i;
                    const qsizetype whole = i - from;
                    qsizetype fraction = 0;
                    if (i < n && s[i] == u'.') {
                        const qsizetype point = ++i;
                        while (i < n && isAsciiDigit(s[i])) ++i;
                        fraction = i - point;
                    }
                    // A lone sign or point is no number. This also sends "exec dbo.p" to the
                    // general reading: after the name dbo the point is tried as a number and has
                    // no digit behind it.
                    if (whole == 0 && fraction == 0) return false;
                    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
                        qsizetype k = i + 1;
                        if (k < n && (s[k] == u'+' || s[k] == u'-')) ++k;
                        // Without a digit i stays on the "e", and the next test declines the text,
                        // matching the tokenizer, which refuses "1e".
                        if (k < n && isAsciiDigit(s[k])) {
                            while (k < n && isAsciiDigit(s[k])) ++k;
                            i = k;
                        }
                    }
                    if (i < n && (isWordChar(s[i]) || s[i] == u'.')) return false;
                    v.kind = Value::Kind::Number;
                    // The text is put together from the sign and the digits without the spaces
                    // between them. Without a sign signAt is the first digit or the point, so
                    // nothing is put in front.
                    v.text = (s[signAt] == u'-' ? QStringLiteral("-") : QString()) + s.mid(from, i - from);
                } else if (!is(word(), "null")) {
                    return false;
                }
                st.args.push_back(std::move(v));
                skipSpaces();
                if (i == n) break;
                if (s[i] != u',') {
                    // Without a comma the arguments are over only if a statement word follows, as
                    // in "exec p 1 exec q 2"; anything else is not this simple form.
                    if (statementAhead()) break;
                    return false;
                }
                ++i;
                skipSpaces();
                if (i == n) return false;  // a comma with nothing after it
            }
        }
        out.push_back(std::move(st));
    }
    return !out.isEmpty();
}

}  // namespace

// A syntax error never comes from the quick reader: where it declines, the second reading starts
// afresh on the whole text and decides.
Parsed parseBatch(const QString& text) {
    Parsed out;
    if (parseCalls(text, out.statements)) return out;
    return detail::parseBatchByTokens(text);
}

// Works in three steps: tokens, bounds of the statements, then one classification per statement. A
// batch is accepted whole or not at all.
Parsed detail::parseBatchByTokens(const QString& text) {
    Parsed out;
    Lexed lx = tokenize(text);
    if (!lx.ok) {
        out.ok = false;
        out.near = lx.near;
        return out;
    }
    // The statements' bounds first, then each one's tokens moved into a list of its own size:
    // a call is parsed for every command the client sends, a batch of many calls at once.
    struct Bounds {
        // Half open: end is the index of the first token after the statement.
        qsizetype begin, end;
    };
    QVector<Bounds> bounds;
    const std::span<const Token> all(lx.tokens.constData(), size_t(lx.tokens.size()));
    qsizetype start = 0;
    const auto endGroup = [&](qsizetype end) {
        // Empty groups are dropped, so ";;" or a semicolon at the end makes no statement, and each
        // group has a first token for classify to look at.
        if (end > start) bounds.push_back({start, end});
    };
    int depth = 0;
    for (qsizetype i = 0; i < lx.tokens.size(); ++i) {
        const Token& t = all[size_t(i)];
        if (t.kind == K::LParen) ++depth;
        if (t.kind == K::RParen) --depth;
        // A semicolon within parentheses does not cut. The depth may drop below zero at a stray
        // closing parenthesis; splitting then goes on, and classify refuses the group.
        if (t.kind == K::Semicolon && depth <= 0) {
            endGroup(i);
            start = i + 1;
            continue;
        }
        // In "insert t select a from b exec p" the select at token 2 continues the insert, while
        // exec at token 6 does not: the bounds become 0 to 6 and 6 to 8. With i equal to start the
        // word opens the current group and must not cut it again.
        if (depth <= 0 && startsStatement(t) && i > start &&
            !continues(all.subspan(size_t(start), size_t(i - start)), t)) {
            endGroup(i);
            start = i;
        }
    }
    endGroup(lx.tokens.size());
    out.statements.reserve(bounds.size());
    for (qsizetype g = 0; g < bounds.size(); ++g) {
        Statement st;
        st.tokens.reserve(bounds[g].end - bounds[g].begin);
        for (qsizetype i = bounds[g].begin; i < bounds[g].end; ++i) st.tokens.push_back(std::move(lx.tokens[i]));
        // Only the first statement may leave out exec. In "exec p; q 1" the second group starts
        // with q, which classify refuses.
        const bool bare = g == 0 && !startsStatement(st.tokens[0]);
        QString near;
        if (!classify(st, bare, &near)) {
            out.ok = false;
            out.near = near;
            // One faulty statement empties the list, so that the caller cannot run the ones before
            // it.
            out.statements.clear();
            return out;
        }
        out.statements.push_back(std::move(st));
    }
    return out;
}

// ---- plain statements ----------------------------------------------------------------------

namespace {

// A number literal with decimals as a parameter: a double where the double reads back as the
// literal's value digit for digit (2.675 does), else its exact text, so that an amount past a
// double's digits (100000000000000.0001) reaches a money or numeric column unchanged.
QVariant decimalLiteral(const QString& text, bool negative) {
    const double d = text.toDouble();
    const auto exact = Decimal::parse(text);
    const auto back = Decimal::fromDouble(d);
    // The text form is used only when both values could be made and differ. The test for zero
    // keeps a minus off a zero amount; the literal itself comes without a sign, which is passed in
    // negative.
    if (exact && back && !(*exact == *back))
        return negative && !exact->isZero() ? QStringLiteral("-") + exact->toPlain() : exact->toPlain();
    return negative ? -d : d;
}

// Where a bound parameter's value comes from: a literal of the statement (by its place among
// the statement's literals) read one way, or the server's clock.
struct ParamSource {
    // A kind says how to read the literal again, not what it held, so a kept translation can apply
    // it to the literal of another statement.
    enum class Kind { Text, Date, Number, NegativeNumber, Now };
    Kind kind = Kind::Text;
    // Counts literals only, not tokens: in "where a = 5 and b = 'x'" the 5 is 0 and 'x' is 1. It
    // stays -1 for the clock, which has no literal.
    int literal = -1;
};

// The parameter a literal's text binds as; false for a text that is no date where a date goes.
bool literalParam(ParamSource::Kind kind, const QString& text, DateOrder order, QVariant* param) {
    using PK = ParamSource::Kind;
    switch (kind) {
        case PK::Text: *param = text; return true;
        case PK::Date: {
            // A blank text counts as 1 January 1900, as Transact-SQL converts it, rather than as a
            // faulty date.
            if (text.trimmed().isEmpty()) {
                *param = isoText(QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
                return true;
            }
            const auto dt = parseDateText(text, order);
            if (!dt) return false;
            *param = isoText(*dt);
            return true;
        }
        case PK::Number:
        case PK::NegativeNumber: {
            const bool negative = kind == PK::NegativeNumber;
            bool ok = false;
            // Whole numbers that fit 64 bits are bound as integers. The text has no sign, so n is
            // never negative and -n cannot overflow. "1e5" or a longer row of digits does not
            // parse here and goes to decimalLiteral.
            const qlonglong n = text.toLongLong(&ok);
            if (ok) *param = negative ? -n : n;
            else *param = decimalLiteral(text, negative);
            return true;
        }
        // Read at the moment of binding, so a reused translation gets the current time and not
        // that of its first use.
        case PK::Now: *param = nowIsoText(); return true;
    }
    return true;
}


// Either a name, with its parts, or any other token with no parts. A keyword is therefore a word
// without parts, and this is how the Builder tells "from" from a column.
struct Item {
    Token tok;
    QStringList parts;  // a name: its dotted parts ("t", "col"); empty otherwise
    bool isName() const { return !parts.isEmpty(); }
    QString last() const { return parts.isEmpty() ? QString() : parts.back().toLower(); }
};

bool isComparison(const Item& it) {
    static const WordSet ops = {"=", "<>", "!=", "<", ">", "<=", ">="};
    return it.tok.kind == K::Op && ops.contains(it.tok.text);
}

bool isLiteral(const Item& it) { return it.tok.kind == K::String || it.tok.kind == K::Number; }

// Finds only words listed in sqlKeywords, since every other word has become a name. A keyword the
// Builder is to look for must be in that list first.
bool itemIs(const Item& it, const char* w) { return !it.isName() && isWord(it.tok, w); }

const WordSet& sqlKeywords() {
    static const WordSet k = {"select", "from",    "where", "and",    "or",       "not",    "order",     "by",
                              "group",  "having",  "insert", "into",  "values",   "update", "set",       "delete",
                              "null",   "is",      "in",    "like",   "between",  "join",   "inner",     "left",
                              "right",  "outer",   "on",    "as",     "distinct", "all",    "union",     "asc",
                              "desc",   "exists",  "case",  "when",   "then",     "else",   "end",       "cross",
                              "except", "intersect", "escape", "any", "some"};
    return k;
}

// Merges dotted names into one item and drops owner prefixes (dbo.t, db..t, db.dbo.t).
QVector<Item> items(const QVector<Token>& toks, QString* near) {
    QVector<Item> out;
    for (int i = 0; i < toks.size(); ++i) {
        const Token& t = toks[i];
        const bool nameStart = (t.kind == K::Word && !sqlKeywords().contains(t.text)) ||
                               t.kind == K::QuotedName;
        if (!nameStart) {
            // Dots after a name are consumed by the loop below, so one met here has no name before
            // it.
            if (t.kind == K::Dot) {
                *near = t.text;
                return {};
            }
            out.push_back(Item{t, {}});
            continue;
        }
        Item it{t, {t.text}};
        // For db..t the parts become db, an empty one and t. "t.*" keeps the star as its last
        // part, and after a dot any word counts as a name, even one from the keyword list.
        while (i + 1 < toks.size() && toks[i + 1].kind == K::Dot) {
            ++i;
            if (i + 1 < toks.size() && toks[i + 1].kind == K::Dot) {
                it.parts << QString();
                continue;
            }
            if (i + 1 < toks.size() && (toks[i + 1].kind == K::Word || toks[i + 1].kind == K::QuotedName ||
                                        (toks[i + 1].kind == K::Op && toks[i + 1].text == QLatin1String("*")))) {
                it.parts << toks[++i].text;
                continue;
            }
            *near = QStringLiteral(".");
            return {};
        }
        if (it.parts.size() > 3) {
            *near = it.parts.join(QLatin1Char('.'));
            return {};
        }
        // Three parts come down to the last one, and so does a pair that starts with dbo in any
        // case. Other pairs, such as t.col, stay as they are.
        if (it.parts.size() == 3 ||
            (it.parts.size() == 2 && it.parts[0].compare(QLatin1String("dbo"), Qt::CaseInsensitive) == 0))
            it.parts = QStringList{it.parts.back()};
        for (const QString& p : it.parts)
            if (p.isEmpty()) {
                *near = QStringLiteral(".");
                return {};
            }
        out.push_back(std::move(it));
    }
    return out;
}

// A plain name goes out without quotes, so PostgreSQL still folds its case. A name with a space or
// a leading digit, as brackets allow, is put in double quotes.
QString quoteName(const QString& part) {
    if (part == QLatin1String("*")) return part;
    bool plain = !part.isEmpty() && (part[0].isLetter() || part[0] == QLatin1Char('_'));
    for (QChar c : part) plain = plain && isWordChar(c);
    if (plain) return part;
    return QLatin1Char('"') + QString(part).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// Rewrites one statement. An object is good for a single run, because the chunks, tables and
// sources are only ever added to. It holds a reference to columnsOf, which must outlive it.
class Builder {
public:
    Builder(QVector<Item> its, const ColumnsOf& columnsOf, DateOrder order, StmtKind kind, QString rowId)
        : it_(std::move(its)), columnsOf_(columnsOf), order_(order), kind_(kind), rowId_(std::move(rowId)) {
        // Literals are numbered in the order of the items. That is also their order among the
        // tokens, as merging names neither drops nor moves a literal, so the numbers fit the list
        // that shapeOf makes.
        literalAt_.reserve(it_.size());
        int n = 0;
        for (const Item& x : it_) literalAt_.push_back(isLiteral(x) ? n++ : -1);
    }

    Translated run();
    // Where each of the translation's parameters came from, in their order.
    const QVector<ParamSource>& sources() const { return sources_; }

private:
    int matching(int open) const;
    void collectTables();
    void markInsertDates();
    bool dateContext(int k);
    // Whether the name is a date column of the statement's tables; notes a name that is none of
    // their columns.
    bool isDateColumn(const QString& name) {
        // The name comes without its table, so all tables of the statement are searched. One that
        // none of them has sets unknownName, which also stops translate from keeping the result.
        bool known = false;
        for (const QVector<StoreColumn>& cols : tableCols_)
            for (const StoreColumn& c : cols)
                if (c.name.compare(name, Qt::CaseInsensitive) == 0) {
                    if (c.type == ColumnType::DateTime) return true;  // a date in any of the tables
                    known = true;
                }
        if (!known) tr_.unknownName = true;
        return false;
    }
    bool emit(int b, int e);
    bool emitConvert(int nameIdx, int close);
    bool literal(int k, bool asDate);
    // Always returns false, so that a caller can report the error and leave in one statement.
    bool fail(int number, const QString& text) {
        tr_.ok = false;
        tr_.errorNumber = number;
        tr_.errorText = text;
        return false;
    }
    bool syntax(const QString& near) { return fail(102, syntaxErrorText(near)); }
    void out(const QString& s) { chunks_ << s; }
    // Binds item k's literal (none for the clock) read as kind, and writes its placeholder.
    bool bind(ParamSource::Kind kind, int k = -1) {
        // Parameters, sources and placeholders grow together, one of each per call, so the nth "?"
        // belongs to the nth source. reuse depends on this order when it fills in new values.
        QVariant v;
        if (!literalParam(kind, k < 0 ? QString() : it_[k].tok.text, order_, &v))
            return fail(241, dateConversionErrorText());
        tr_.params << std::move(v);
        sources_.push_back({kind, k < 0 ? -1 : literalAt_[k]});
        out(QStringLiteral("?"));
        return true;
    }
    // A "-" before a number where no operand precedes it (first, or after an operator, a comma,
    // an opening parenthesis or a keyword) is the number's sign.
    bool signOfNumber(int k, int e) const {
        // In "a - 1" the minus follows a name and stays an operator; in "a = -1" or "between -5
        // and -1" it belongs to the number.
        const Item& x = it_[k];
        if (x.tok.kind != K::Op || x.tok.text != QLatin1String("-") || orderBy_) return false;
        if (k + 1 >= e || it_[k + 1].tok.kind != K::Number) return false;
        if (k == 0) return true;
        const Item& before = it_[k - 1];
        return before.tok.kind == K::Op || before.tok.kind == K::LParen || before.tok.kind == K::Comma ||
               (before.tok.kind == K::Word && !before.isName());
    }

    QVector<Item> it_;
    QVector<int> literalAt_;  // per item: its place among the literals, -1 for no literal
    QVector<ParamSource> sources_;
    const ColumnsOf& columnsOf_;
    DateOrder order_;
    StmtKind kind_;
    QString rowId_;
    Translated tr_;
    // The pieces of the SQL in order, joined with spaces at the end. They are kept apart so that
    // the row id can be put in before "from".
    QStringList chunks_;
    QStringList tables_;
    QVector<QVector<StoreColumn>> tableCols_;  // the columns of each of the statement's tables
    // Item indexes of the literals that an insert puts into date columns; filled before the first
    // item is written, since a value in the list does not stand next to its column.
    QSet<int> dateLiterals_;
    // True while the list of an order by or group by is written: a number there is a column
    // position, which a bound parameter could not express.
    bool orderBy_ = false;
    // Index in chunks_ of the outermost "from" of a select; -1 until it is reached.
    int fromChunk_ = -1;
};

int Builder::matching(int open) const {
    int depth = 0;
    for (int i = open; i < it_.size(); ++i) {
        if (it_[i].tok.kind == K::LParen) ++depth;
        if (it_[i].tok.kind == K::RParen && --depth == 0) return i;
    }
    return -1;
}

void Builder::collectTables() {
    // No depth is kept, so tables of subselects are found as well. Update, insert and delete may
    // be followed directly by their table, hence the test on the first item; with "insert into t"
    // it is the word into that leads to the name.
    for (int i = 0; i + 1 < it_.size(); ++i) {
        if (itemIs(it_[i], "from") || itemIs(it_[i], "join") || itemIs(it_[i], "into") ||
            (i == 0 && (kind_ == StmtKind::Update || kind_ == StmtKind::Insert || kind_ == StmtKind::Delete))) {
            int j = i + 1;
            while (j < it_.size() && it_[j].isName()) {
                tables_ << it_[j].last();
                // "from a x, b y": skip an alias, go on after a comma
                int k = j + 1;
                if (k < it_.size() && itemIs(it_[k], "as")) ++k;
                if (k < it_.size() && it_[k].isName()) ++k;
                // In "from a x, b y" k passes the alias x, meets the comma and j goes on to b.
                // Commas are followed only after from, as those after an insert's table or a join
                // mean something else.
                if (k < it_.size() && it_[k].tok.kind == K::Comma && itemIs(it_[i], "from")) j = k + 1;
                else break;
            }
        }
    }
    tables_.removeDuplicates();
    // Duplicates are gone by now, so this asks once for each table, and tableCols_ runs parallel
    // to tables_.
    for (const QString& t : tables_) tableCols_.push_back(columnsOf_(t));
}

// Pairs the values of an insert with its columns by position, and marks the texts that go into
// date columns.
void Builder::markInsertDates() {
    if (kind_ != StmtKind::Insert) return;
    int i = 1;
    if (i < it_.size() && itemIs(it_[i], "into")) ++i;
    if (i >= it_.size() || !it_[i].isName()) return;
    const QVector<StoreColumn> cols = columnsOf_(it_[i].last());
    ++i;
    QStringList names;
    if (i < it_.size() && it_[i].tok.kind == K::LParen) {
        const int close = matching(i);
        if (close < 0) return;
        for (int j = i + 1; j < close; ++j)
            if (it_[j].isName()) names << it_[j].last();
        i = close + 1;
    } else {
        for (const StoreColumn& c : cols) names << c.name.toLower();
        tr_.unknownName = true;  // every column in its order: only a fresh read of them tells
    }
    QSet<QString> dates, known;
    for (const StoreColumn& c : cols) {
        known.insert(c.name.toLower());
        if (c.type == ColumnType::DateTime) dates.insert(c.name.toLower());
    }
    for (const QString& n : names)
        if (!known.contains(n)) tr_.unknownName = true;
    // An insert that takes its rows from a select has no list to pair, so there is nothing to
    // mark.
    if (i >= it_.size() || !itemIs(it_[i], "values")) return;
    ++i;
    if (i >= it_.size() || it_[i].tok.kind != K::LParen) return;
    const int close = matching(i);
    int pos = 0, start = i + 1;
    for (int j = i + 1; j <= close; ++j) {
        if (it_[j].tok.kind == K::LParen) {
            // Jumps over a nested call, so that the comma in "isnull(1, 2)" does not count as the
            // start of the next value.
            j = matching(j);
            continue;
        }
        if (it_[j].tok.kind == K::Comma || j == close) {
            // With "insert t (a, d) values (1, '2020-01-31')" and d a date column, the second
            // value is a single item at position 1, so it is marked. A value of several items is
            // an expression and is left alone.
            if (j - start == 1 && isLiteral(it_[start]) && pos < names.size() && dates.contains(names[pos]))
                dateLiterals_.insert(start);
            if (pos >= names.size()) tr_.unknownName = true;
            ++pos;
            start = j + 1;
        }
    }
}

// Looks at the neighbours of literal k to see whether it is set against a date column, on either
// side of a comparison, as a bound of between or in an in list. literal then reads a text there as
// a date instead of binding it as it is.
bool Builder::dateContext(int k) {
    if (dateLiterals_.contains(k)) return true;
    auto dateCol = [&](int i) { return i >= 0 && i < it_.size() && it_[i].isName() && isDateColumn(it_[i].last()); };
    if (k >= 2 && isComparison(it_[k - 1]) && dateCol(k - 2)) return true;
    if (k + 2 < it_.size() && isComparison(it_[k + 1]) && dateCol(k + 2)) return true;
    if (k >= 2 && itemIs(it_[k - 1], "between") && dateCol(k - 2)) return true;
    // The upper bound: in "d between 'a' and 'b'" the text 'b' has "and", 'a', "between" and d
    // before it, so the column is four items back.
    if (k >= 4 && itemIs(it_[k - 1], "and") && isLiteral(it_[k - 2]) && itemIs(it_[k - 3], "between") &&
        dateCol(k - 4))
        return true;
    // col in ('a', 'b')
    int j = k - 1;
    while (j >= 0 && (isLiteral(it_[j]) || it_[j].tok.kind == K::Comma)) --j;
    // The walk back over literals and commas has stopped. For 'b' in "d in ('a', 'b')" it stands
    // on the parenthesis, with "in" one item before it and the column two.
    if (j >= 2 && it_[j].tok.kind == K::LParen && itemIs(it_[j - 1], "in") && dateCol(j - 2)) return true;
    return false;
}

bool Builder::literal(int k, bool asDate) {
    const Token& t = it_[k].tok;
    if (t.kind == K::String) return bind(asDate ? ParamSource::Kind::Date : ParamSource::Kind::Text, k);
    // Written into the SQL as it is, with no source recorded. translate notices this and keeps the
    // number along with the translation, so "order by 2" is not reused for "order by 3".
    if (orderBy_) {
        out(t.text);  // a column position; the tokeniser let only digits through
        return true;
    }
    return bind(ParamSource::Kind::Number, k);
}

bool Builder::emitConvert(int nameIdx, int close) {
    // convert(type[(n[,s])], expr[, style])
    QVector<std::pair<int, int>> args;
    int start = nameIdx + 2;
    // Cuts the arguments at the outer commas into half-open ranges. For convert(varchar(10), d,
    // 104), with convert at 0, the jump over "(10)" gives 2 to 6, 7 to 8 and 9 to 10.
    for (int j = nameIdx + 2; j <= close; ++j) {
        if (it_[j].tok.kind == K::LParen) {
            j = matching(j);
            continue;
        }
        if (it_[j].tok.kind == K::Comma || j == close) {
            args.push_back({start, j});
            start = j + 1;
        }
    }
    if (args.size() < 2 || args.size() > 3) return syntax(it_[nameIdx].tok.text);
    const auto [tb, te] = args[0];
    if (te <= tb || !it_[tb].isName()) return syntax(it_[tb < close ? tb : nameIdx].tok.text);
    const QString type = it_[tb].last();
    int length = 0;
    // More than one item means a size in parentheses, whose first number is the length; only the
    // text types below use it.
    if (te - tb > 1) {
        if (it_[tb + 1].tok.kind != K::LParen || it_[tb + 2].tok.kind != K::Number)
            return syntax(it_[tb + 1].tok.text);
        length = it_[tb + 2].tok.text.toInt();
    }
    // -1 stands for no style given; a written style has to be a single unsigned number.
    int style = -1;
    if (args.size() == 3) {
        const auto [sb, se] = args[2];
        if (se - sb != 1 || it_[sb].tok.kind != K::Number) return syntax(it_[sb].tok.text);
        style = it_[sb].tok.text.toInt();
    }
    const auto [eb, ee] = args[1];
    if (ee <= eb) return syntax(QStringLiteral(","));
    static const WordSet texts = {"char", "varchar", "nchar", "nvarchar", "text"};
    static const WordSet ints = {"int", "integer", "smallint", "tinyint", "bigint", "bit"};
    static const WordSet decimals = {"numeric", "decimal", "money", "smallmoney"};
    static const WordSet reals = {"float", "real"};
    static const WordSet dates = {"datetime", "smalldatetime", "date"};
    if (texts.contains(type)) {
        // A date column without a style gets 0, the default in Transact-SQL. Any other expression
        // keeps -1, so koru_convert can tell the two apart.
        if (style < 0 && ee - eb == 1 && it_[eb].isName() && isDateColumn(it_[eb].last())) style = 0;
        // Transact-SQL's default length for a convert to a character type: convert(varchar, d) on
        // a date column comes out with style 0 and length 30. The type text stays at 0.
        if (length == 0 && type != QLatin1String("text")) length = 30;
        out(QStringLiteral("koru_convert("));
        if (!emit(eb, ee)) return false;
        // Style and length go into the SQL as digits rather than parameters, so a kept translation
        // serves only calls with the same ones.
        out(QStringLiteral(", %1, %2)").arg(style).arg(length));
        return true;
    }
    if (ints.contains(type) || decimals.contains(type) || reals.contains(type)) {
        out(QStringLiteral("CAST("));
        if (!emit(eb, ee)) return false;
        // Money and decimals stay exact numbers (NUMERIC); DOUBLE PRECISION is a double in both
        // stores (PostgreSQL's REAL has only 24 bits).
        out(ints.contains(type)       ? QStringLiteral("AS INTEGER)")
            : decimals.contains(type) ? QStringLiteral("AS NUMERIC)")
                                      : QStringLiteral("AS DOUBLE PRECISION)"));
        return true;
    }
    if (dates.contains(type)) {
        // A lone text is read as a date whatever stands around it. Any other expression goes out
        // as it is, without a cast.
        if (ee - eb == 1 && it_[eb].tok.kind == K::String) return literal(eb, true);
        return emit(eb, ee);
    }
    return syntax(it_[tb].tok.text);
}

// What a plain select may call: the functions the old server's command text used that the stores
// share. A select is anybody's, and the store's own functions would reach past the office's rows
// (another session ended, a file read): none of them is taken.
bool plainFunction(const QString& fn) {
    // Compared with the lower-case name. Keywords followed by a parenthesis, such as "in" or
    // "exists", are not names and need no entry here.
    static const WordSet allowed = {"count",  "sum",   "min",      "max",        "avg",   "coalesce", "isnull",
                                    "nullif", "cast",  "convert",  "getdate",    "upper", "lower",    "ltrim",
                                    "rtrim",  "trim",  "substring", "len",       "datalength", "abs", "round",
                                    "floor",  "ceiling", "replace",
                                    // the sized types a cast names
                                    "char", "varchar", "nchar", "nvarchar", "numeric", "decimal"};
    return allowed.contains(fn);
}

// The stores' own catalogues and schemas, which no command text reads.
bool systemName(const QStringList& parts) {
    // Both parts of a pair are tested, so information_schema.tables is caught by its first part
    // and a table pg_class by its own name.
    for (const QString& p : parts)
        if (p.startsWith(QLatin1String("pg_"), Qt::CaseInsensitive) ||
            p.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive) ||
            p.compare(QLatin1String("information_schema"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Writes the items from b up to but not including e; emitConvert calls it again for the inner
// expression. Each branch that consumes more than one item moves k to the last one it used.
bool Builder::emit(int b, int e) {
    for (int k = b; k < e; ++k) {
        const Item& x = it_[k];
        // The table in "insert t (a, b)" looks like a call too. It passes because the list of
        // functions is applied to selects only, and because a name that is not renamed is written
        // as it stands.
        const bool call = k + 1 < e && it_[k + 1].tok.kind == K::LParen && x.isName() && x.parts.size() == 1;
        if (kind_ == StmtKind::Select && x.isName()) {
            if (call && !plainFunction(x.last()))
                return fail(195, QStringLiteral("'%1' is not a recognized built-in function name.").arg(x.parts[0]));
            if (systemName(x.parts)) return fail(208, QStringLiteral("Invalid object name '%1'.").arg(x.parts.join(u'.')));
        }
        if (call) {
            const QString fn = x.last();
            const int close = matching(k + 1);
            if (close < 0 || close >= e) return syntax(x.tok.text);
            if (fn == QLatin1String("getdate")) {
                // getdate takes no arguments, so the closing parenthesis must follow the opening
                // one directly. The clock then becomes a parameter like any literal.
                if (close != k + 2) return syntax(it_[k + 2].tok.text);
                if (!bind(ParamSource::Kind::Now)) return false;
                k = close;
                continue;
            }
            if (fn == QLatin1String("convert")) {
                if (!emitConvert(k, close)) return false;
                k = close;
                continue;
            }
            // Transact-SQL names that the stores know under another one. Only the name is written
            // here; the parentheses and arguments follow as ordinary items, so isnull(a, 0)
            // becomes coalesce ( a , ? ).
            static const QHash<QString, QString> renamed = {
                {QStringLiteral("isnull"), QStringLiteral("coalesce")},
                {QStringLiteral("substring"), QStringLiteral("substr")},
                {QStringLiteral("len"), QStringLiteral("length")},
                {QStringLiteral("datalength"), QStringLiteral("length")}};
            out(renamed.value(fn, quoteName(x.parts[0])));
            continue;
        }
        if (x.isName()) {
            if (x.parts.size() == 1) {
                out(quoteName(x.parts[0]));
                continue;
            }
            QStringList q;
            for (const QString& p : x.parts) q << quoteName(p);
            out(q.join(QLatin1Char('.')));
            continue;
        }
        if (isLiteral(x)) {
            if (!literal(k, dateContext(k))) return false;
            continue;
        }
        if (signOfNumber(k, e)) {
            // One negative parameter: PostgreSQL cannot apply "-" to an untyped one.
            if (!bind(ParamSource::Kind::NegativeNumber, k + 1)) return false;
            ++k;
            continue;
        }
        if (x.tok.kind == K::Word) {
            const auto is = [&](const char* word) { return isWord(x.tok, word); };
            // "by", "asc" and "desc" leave the state alone, so both numbers in "order by 1 desc,
            // 2" are positions; any other keyword ends the list.
            if (is("order") || is("group")) orderBy_ = true;
            else if (!is("by") && !is("asc") && !is("desc"))
                orderBy_ = false;
            if (is("from") && fromChunk_ < 0 && kind_ == StmtKind::Select) {
                // Only a "from" outside parentheses counts, so that of a subselect in the column
                // list is passed over. The index is taken before the word is written and so points
                // at the word itself.
                int depth = 0;
                for (int j = 0; j < k; ++j) {
                    if (it_[j].tok.kind == K::LParen) ++depth;
                    if (it_[j].tok.kind == K::RParen) --depth;
                }
                if (depth == 0) fromChunk_ = int(chunks_.size());
            }
            out(x.tok.text);
            // Transact-SQL lets "insert t" and "delete t" go without into and from; the missing
            // word is added here.
            if (k == 0 && kind_ == StmtKind::Insert && !(k + 1 < e && itemIs(it_[k + 1], "into")))
                out(QStringLiteral("INTO"));
            if (k == 0 && kind_ == StmtKind::Delete && !(k + 1 < e && itemIs(it_[k + 1], "from")))
                out(QStringLiteral("FROM"));
            continue;
        }
        // A comma keeps the list of positions going, while an operator or parenthesis ends it. In
        // "order by isnull(a, 0)" the 0 is therefore bound as a value.
        if (x.tok.kind != K::Comma) orderBy_ = orderBy_ && x.tok.kind == K::Number;
        out(x.tok.text);
    }
    return true;
}

// The order matters: writing the items asks for the tables' columns and the marked dates, so both
// must be gathered first. After an error the SQL stays empty.
Translated Builder::run() {
    collectTables();
    markInsertDates();
    if (!emit(0, int(it_.size()))) return tr_;
    tr_.sql = chunks_.join(QLatin1Char(' '));

    // A plain select from one table can hand out text pointers: fetch the row id beside it.
    if (kind_ == StmtKind::Select && fromChunk_ > 0 && !rowId_.isEmpty()) {
        // Set to false by whatever makes a result row stand for something other than one row of
        // the table: distinct, group, a join, a set operation, an outer aggregate or a nested
        // select.
        bool single = tables_.size() == 1;
        int depth = 0;
        for (qsizetype i = 0; i < it_.size(); ++i) {
            const Item& x = it_[i];
            if (x.tok.kind == K::LParen) ++depth;
            if (x.tok.kind == K::RParen) --depth;
            if (depth == 0 && (itemIs(x, "distinct") || itemIs(x, "union") || itemIs(x, "group") ||
                               itemIs(x, "join") || itemIs(x, "except") || itemIs(x, "intersect")))
                single = false;
            // An aggregate folds the rows into one: there is no row id to hand out beside it, and
            // PostgreSQL refuses a bare column next to it.
            const bool call = i + 1 < it_.size() && it_[i + 1].tok.kind == K::LParen;
            static const WordSet aggregates = {"count", "sum", "min", "max", "avg"};
            if (depth == 0 && call && x.parts.size() == 1 && aggregates.contains(x.last())) single = false;
            if (depth > 0 && itemIs(x, "select")) single = false;
        }
        if (single) {
            QStringList p = chunks_;
            // Goes in just before "from", so "select a from t" becomes "select a , id AS
            // koru_rowid from t" when the row id is called id. No placeholder is added, so the
            // same parameters serve both texts.
            p.insert(fromChunk_, QStringLiteral(", %1 AS koru_rowid").arg(rowId_));
            tr_.sqlWithRowid = p.join(QLatin1Char(' '));
            tr_.table = tables_.front();
        }
    }
    return tr_;
}

// The rebuild itself; sources gets where each parameter came from.
Translated build(const Statement& st, const ColumnsOf& columnsOf, DateOrder order, const QString& rowIdColumn,
                 QVector<ParamSource>* sources) {
    QString near;
    QVector<Item> its = items(st.tokens, &near);
    if (its.isEmpty()) {
        Translated t;
        t.ok = false;
        t.errorNumber = 102;
        t.errorText = syntaxErrorText(near);
        return t;
    }
    Builder b(std::move(its), columnsOf, order, st.kind, rowIdColumn);
    Translated tr = b.run();
    if (sources) *sources = b.sources();
    return tr;
}

// A statement without its literals: every other token with its kind, the literals' kinds only,
// and the store's row id column. The same search with another key has the same shape.
struct Shape {
    // Two statements have the same key only if their words are spelled alike, case included:
    // "SELECT a" and "select a" are kept apart.
    QString key;
    // Points into the statement's own tokens, so a shape must not outlive the statement or see its
    // tokens changed.
    QVector<const QString*> literals;  // the literals' texts, in order
};

Shape shapeOf(const Statement& st, const QString& rowIdColumn) {
    Shape shape;
    qsizetype length = rowIdColumn.size() + 2;
    for (const Token& t : st.tokens) length += t.text.size() + 2;
    shape.key.reserve(length);
    shape.key += QChar(u'a' + int(st.kind));
    shape.key += rowIdColumn;
    for (const Token& t : st.tokens) {
        // A control character opens each token: no token's text has one, so no two shapes meet.
        shape.key += QChar(1);
        shape.key += QChar(u'a' + int(t.kind));
        // A literal leaves only its kind in the key: "b = 5" and "b = 6" share a shape, "b = '5'"
        // has another. The kind must stay in, as it decides how the literal is bound.
        if (t.kind == K::String || t.kind == K::Number) shape.literals.push_back(&t.text);
        else shape.key += t.text;
    }
    return shape;
}

// The order of the columns counts as well, as an insert without a column list goes by it.
bool sameColumns(const QVector<StoreColumn>& a, const QVector<StoreColumn>& b) {
    if (a.size() != b.size()) return false;
    if (a.constData() == b.constData()) return true;  // the same list the store keeps
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].name != b[i].name || a[i].type != b[i].type || a[i].scale != b[i].scale) return false;
    return true;
}

// A translation kept for its shape: valid while its tables have the columns it was made with
// and the literals it wrote into the SQL are the same.
struct KeptTranslation {
    Translated tr;  // without its parameters
    QVector<ParamSource> sources;
    QVector<std::pair<int, QString>> written;  // literals the SQL holds as they are (a position, a length)
    QVector<std::pair<QString, QVector<StoreColumn>>> columns;  // each table asked, as it was then
};

struct ShapeHash {
    // Views the QString's UTF-16 units in place, so that hashing a key copies nothing.
    size_t operator()(const QString& key) const {
        return std::hash<std::u16string_view>()(
            std::u16string_view(reinterpret_cast<const char16_t*>(key.constData()), size_t(key.size())));
    }
};

// Per thread, so sessions need no lock; a session's columns decide whether an entry holds.
constexpr size_t kMaxKeptTranslations = 256;
// The date order is not part of the key: it affects only how a date is read, and reuse reads the
// dates anew in the order of the call.
std::unordered_map<QString, KeptTranslation, ShapeHash>& keptTranslations() {
    thread_local std::unordered_map<QString, KeptTranslation, ShapeHash> kept;
    return kept;
}

// The kept translation with this statement's literals bound; false when it no longer holds.
bool reuse(const KeptTranslation& k, const Shape& shape, const ColumnsOf& columnsOf, DateOrder order,
           Translated* tr) {
    // Checked before the columns, as it needs no call to the store. A false makes translate build
    // the statement again and replace the entry.
    for (const auto& [at, text] : k.written)
        if (*shape.literals[at] != text) return false;
    for (const auto& [table, cols] : k.columns)
        if (!sameColumns(columnsOf(table), cols)) return false;
    *tr = k.tr;
    tr->params.reserve(k.sources.size());
    for (const ParamSource& src : k.sources) {
        QVariant v;
        // An unreadable date is the fault of this literal, not of the kept entry. Hence the answer
        // is true, with the same error 241 a new build would give, and the entry stays.
        if (!literalParam(src.kind, src.literal < 0 ? QString() : *shape.literals[src.literal], order, &v)) {
            *tr = Translated();
            tr->ok = false;
            tr->errorNumber = 241;
            tr->errorText = dateConversionErrorText();
            return true;
        }
        tr->params << std::move(v);
    }
    return true;
}

}  // namespace

// Looks for a kept translation first, and builds and keeps a new one when there is none or it no
// longer holds. Failed translations are not kept, so a faulty statement is judged anew each time.
Translated translate(const Statement& st, const ColumnsOf& columnsOf, DateOrder order, const QString& rowIdColumn) {
    Shape shape = shapeOf(st, rowIdColumn);
    auto& kept = keptTranslations();
    if (auto it = kept.find(shape.key); it != kept.end()) {
        Translated tr;
        if (reuse(it->second, shape, columnsOf, order, &tr)) return tr;
    }
    KeptTranslation k;
    // Passes each question on and notes the answer, so that the entry knows which columns it was
    // built on. It must live until build returns, since the Builder holds it by reference.
    const ColumnsOf asking = [&](const QString& table) {
        QVector<StoreColumn> cols = columnsOf(table);
        k.columns.push_back({table, cols});
        return cols;
    };
    Translated tr = build(st, asking, order, rowIdColumn, &k.sources);
    // A name the columns did not have makes the caller read them anew: nothing to keep.
    if (!tr.ok || tr.unknownName) return tr;
    // A literal that no source points to was not bound. In "select a from t order by 2" this is
    // the 2 with number 0, which is noted with its text for reuse to compare.
    QVector<bool> bound(shape.literals.size());
    for (const ParamSource& src : k.sources)
        if (src.literal >= 0) bound[src.literal] = true;
    for (int i = 0; i < shape.literals.size(); ++i)
        if (!bound[i]) k.written.push_back({i, *shape.literals[i]});
    k.tr = tr;
    // Only the kept copy loses its parameters; tr still has them for the caller.
    k.tr.params.clear();
    // A full table is emptied instead of dropping single entries; the statements in use fill it
    // again at the cost of one build each.
    if (kept.size() >= kMaxKeptTranslations) kept.clear();
    // The key is moved away here, so the shape must not be used after this.
    kept.insert_or_assign(std::move(shape.key), std::move(k));
    return tr;
}

// Neither reads nor fills the kept translations, so the result depends on its arguments alone.
Translated detail::translateAnew(const Statement& st, const ColumnsOf& columnsOf, DateOrder order,
                                 const QString& rowIdColumn) {
    return build(st, columnsOf, order, rowIdColumn, nullptr);
}

}  // namespace koru::engine::batch
