/*
 * Parses a tab-separated text file into numbered texts that remember their line. A path starting
 * with ":/" is parsed once per process and later calls get the kept result under a mutex; any
 * other path is parsed again on each call.
 */
#include "database/engine/seed_texts.h"

#include "database/engine/store.h"

#include <QFile>
#include <QHash>
#include <QStringList>

#include <mutex>

namespace koru::engine {

namespace {

QVector<SeedText> parseSeedTexts(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw StoreError(StoreError::Kind::Failed, QStringLiteral("cannot read %1").arg(path).toStdString());
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    QVector<SeedText> out;
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith('\r')) line.chop(1);
        if (line.isEmpty() || line.startsWith('#')) continue;
        const int tab1 = line.indexOf('\t');
        // Just the first two tabs separate fields: in 7<TAB>1<TAB>Save<TAB>as they stand at 1 and
        // 3, and the text is Save<TAB>as. With a tab missing, its number stays unread and the line
        // is refused below.
        const int tab2 = tab1 < 0 ? -1 : line.indexOf('\t', tab1 + 1);
        bool okNumber = false, okLanguage = false;
        SeedText t;
        t.line = i + 1;
        t.number = tab1 < 0 ? 0 : line.left(tab1).trimmed().toInt(&okNumber);
        t.languageId = tab2 < 0 ? 0 : line.mid(tab1 + 1, tab2 - tab1 - 1).trimmed().toInt(&okLanguage);
        if (!okNumber || !okLanguage)
            throw StoreError(StoreError::Kind::Failed,
                             QStringLiteral("%1 line %2: expected number<TAB>language_id<TAB>text")
                                 .arg(path)
                                 .arg(t.line)
                                 .toStdString());
        t.text = line.mid(tab2 + 1);
        out.push_back(std::move(t));
    }
    return out;
}

}  // namespace

QVector<SeedText> readSeedTexts(const QString& path) {
    // The program's own files are compiled in and never change: an upgrade that seeds a hundred
    // ranges of them reads each once.
    if (!path.startsWith(QLatin1String(":/"))) return parseSeedTexts(path);
    static std::mutex mu;
    static QHash<QString, QVector<SeedText>> read;
    std::lock_guard lock(mu);
    if (auto it = read.constFind(path); it != read.constEnd()) return *it;
    // The parse runs before the insert, so a file that throws leaves nothing kept and the next
    // call tries again.
    return *read.insert(path, parseSeedTexts(path));
}

}  // namespace koru::engine
