#pragma once
// The README's section "A shared office" as its reader follows it: the lines of its code blocks.

#include <QFile>
#include <QString>
#include <QStringList>

namespace koru::test {

inline QString readmeSection() {
    QFile f(QStringLiteral(KORU_SOURCE_DIR "/README.md"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromUtf8(f.readAll());
    const qsizetype start = text.indexOf(QStringLiteral("\n## A shared office\n"));
    const qsizetype end = text.indexOf(QStringLiteral("\n## "), start + 1);
    return start < 0 ? QString() : text.mid(start, end - start);
}

// The lines of its code blocks whose text starts with one of the beginnings.
inline QStringList readmeLines(const QStringList& beginnings) {
    QStringList lines;
    for (const QString& line : readmeSection().split(u'\n')) {
        if (!line.startsWith(QStringLiteral("    "))) continue;
        const QString command = line.trimmed();
        for (const QString& b : beginnings)
            if (command.startsWith(b)) {
                lines << command;
                break;
            }
    }
    return lines;
}

// The commands, in order: every line that runs createdb or a program of build/bin.
inline QStringList readmeCommands() { return readmeLines({QStringLiteral("createdb "), QStringLiteral("build/bin/")}); }

}  // namespace koru::test
