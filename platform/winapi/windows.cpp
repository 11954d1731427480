/*
 * Builds window records afresh from the word processor's open documents at each call, looks titles
 * up in them by handle, and matches text against patterns with "*" and "?".
 */
#include "platform/winapi/windows.h"

#include "platform/wordproc/session.h"

namespace koru::winapi {

QVector<WindowInfo> TopLevelWindows() {
    QVector<WindowInfo> out;
    for (const wordproc::OpenWindow& w : wordproc::OpenWindows())
        out.push_back({w.handle, w.title, QString::fromLatin1(wordproc::kWindowClass)});
    return out;
}

QString WindowText(qint64 handle) {
    for (const WindowInfo& w : TopLevelWindows())
        if (w.handle == handle) return w.title;
    return {};
}

bool TextLike(const QString& text, const QString& pattern) {
    const QString t = text.toUpper(), p = pattern.toUpper();
    // Greedy with one backtrack point: the last "*" seen.
    qsizetype i = 0, j = 0, star = -1, mark = 0;
    while (i < t.size()) {
        if (j < p.size() && (p[j] == u'?' || (p[j] != u'*' && p[j] == t[i]))) {
            ++i;
            ++j;
        } else if (j < p.size() && p[j] == u'*') {
            star = j++;
            mark = i;
        } else if (star >= 0) {
            // The last "*" takes one more character and matching resumes behind it. "aab" against
            // "*ab": the second "a" fails on "b", so i goes back to 1, where "ab" fits.
            j = star + 1;
            i = ++mark;
        } else {
            return false;
        }
    }
    while (j < p.size() && p[j] == u'*') ++j;
    return j == p.size();
}

}  // namespace koru::winapi
