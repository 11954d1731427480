#include "platform/winapi/profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>

namespace koru::winapi {

namespace {

// The lines of each file read, kept while the file is as it was. Dates, numbers and settings
// are read from the profiles many times a second; the old system's profiles were cached too.
// What a file or folder was when it was read.
struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{}, changed{};
    // Read when its last change was longer ago than the times' granularity: a later change
    // stamps a later time. What was read just after a change is read again, since a change within
    // the same tick would leave the times as they were.
    bool settled = false;
};

// How long after a change its times may still be those of the next one. Times in whole seconds
// (an old filesystem's) may be two seconds coarse; finer ones follow the kernel's clock tick,
// which is a few milliseconds at most.
constexpr qint64 kCoarseSettleNs = 2'000'000'000;
constexpr qint64 kFineSettleNs = 100'000'000;

bool sameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }
qint64 nanoseconds(const timespec& t) { return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

// The clock before the stat that the stamp is made from: a change after the stat is stamped no
// earlier than a tick before it.
timespec clockNow() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now;
}

Stamp stampOf(const struct stat& st, const timespec& before) {
    Stamp s;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.size = st.st_size;
    s.modified = st.st_mtim;
    s.changed = st.st_ctim;
    // Every change sets the change time in the filesystem's own granularity.
    const qint64 settle = st.st_ctim.tv_nsec != 0 ? kFineSettleNs : kCoarseSettleNs;
    s.settled = nanoseconds(before) - std::max(nanoseconds(st.st_mtim), nanoseconds(st.st_ctim)) > settle;
    return s;
}

// Still what was read: the same file, untouched since, and read after it had settled.
bool unchanged(const Stamp& kept, const struct stat& st) {
    return kept.settled && kept.device == st.st_dev && kept.inode == st.st_ino && kept.size == st.st_size &&
           sameTime(kept.modified, st.st_mtim) && sameTime(kept.changed, st.st_ctim);
}

// A profile's lines and what a read looks up in them: the first section of each name and in it
// the first value of each key, by case-folded name, as the line-by-line search finds them.
struct Profile {
    QStringList lines;
    QHash<QString, QHash<QString, QString>> values;
    QHash<QString, QStringList> keys;  // every key line of the section, in order
};
using ProfilePtr = std::shared_ptr<const Profile>;

struct CachedFile {
    QStringList lines;
    Stamp stamp;
    ProfilePtr profile;  // files only, made on their first read
};

std::mutex cacheMutex;
QHash<QString, CachedFile>& cachedFiles() {
    static QHash<QString, CachedFile> files;
    return files;
}
QHash<QString, CachedFile>& cachedFolders() {  // the file names of a folder
    static QHash<QString, CachedFile> folders;
    return folders;
}
// A name the folder did not hold: the folder as it was then. WIN.INI is asked for at every read
// of a date or number and is seldom there.
struct Miss {
    QByteArray folder;
    Stamp stamp;
};
QHash<QString, Miss>& misses() {  // by folder and name
    static QHash<QString, Miss> names;
    return names;
}

QStringList readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QStringList lines;
    QTextStream in(&f);
    while (!in.atEnd()) lines << in.readLine();
    return lines;
}

ProfilePtr parseProfile(QStringList lines);

// The file as it is now: read again only when it changed. Null when there is no such file.
ProfilePtr readProfile(const QString& path, bool* exists = nullptr) {
    struct stat st {};
    const QByteArray native = QFile::encodeName(path);
    std::lock_guard lock(cacheMutex);
    const timespec before = clockNow();
    const bool there = ::stat(native.constData(), &st) == 0;
    if (exists) *exists = there;
    if (!there) {
        cachedFiles().remove(path);
        return nullptr;
    }
    const auto it = cachedFiles().constFind(path);
    if (it != cachedFiles().constEnd() && unchanged(it->stamp, st)) return it->profile;
    CachedFile c{QStringList(), stampOf(st, before), parseProfile(readFile(path))};
    cachedFiles().insert(path, c);
    return c.profile;
}

QStringList readLines(const QString& path, bool* exists = nullptr) {
    const ProfilePtr p = readProfile(path, exists);
    return p ? p->lines : QStringList();
}

// The names of the files in a folder.
QStringList folderFiles(const QDir& dir) {
    const QString path = dir.absolutePath();
    struct stat st {};
    std::lock_guard lock(cacheMutex);
    const timespec before = clockNow();
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        cachedFolders().remove(path);
        return {};
    }
    const auto it = cachedFolders().constFind(path);
    if (it != cachedFolders().constEnd() && unchanged(it->stamp, st)) return it->lines;
    const CachedFile c{dir.entryList(QDir::Files), stampOf(st, before), nullptr};
    cachedFolders().insert(path, c);
    return c.lines;
}

bool writeLines(const QString& path, const QStringList& lines) {
    {
        std::lock_guard lock(cacheMutex);
        cachedFiles().remove(path);
        misses().clear();
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    QTextStream out(&f);
    for (const QString& l : lines) out << l << '\n';
    out.flush();
    return f.commit();
}

bool isSectionLine(const QString& line, QString* name) {
    const QString t = line.trimmed();
    if (!t.startsWith('[')) return false;
    const int close = t.indexOf(']');
    if (close < 0) return false;
    if (name) *name = t.mid(1, close - 1).trimmed();
    return true;
}

bool isKeyLine(const QString& line, QString* key, QString* value) {
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(';')) return false;
    const int eq = t.indexOf('=');
    if (eq < 0) return false;
    if (key) *key = t.left(eq).trimmed();
    if (value) *value = t.mid(eq + 1).trimmed();
    return true;
}

// Index range [first, end) of the lines after a section header; first = -1 when missing.
std::pair<int, int> findSection(const QStringList& lines, const QString& section) {
    int first = -1;
    for (int i = 0; i < lines.size(); ++i) {
        QString name;
        if (!isSectionLine(lines[i], &name)) continue;
        if (first >= 0) return {first, i};
        if (name.compare(section, Qt::CaseInsensitive) == 0) first = i + 1;
    }
    return {first, int(lines.size())};
}

QString unquote(const QString& v) {
    if (v.size() >= 2 && ((v.startsWith('"') && v.endsWith('"')) ||
                          (v.startsWith('\'') && v.endsWith('\''))))
        return v.mid(1, v.size() - 2);
    return v;
}

ProfilePtr parseProfile(QStringList lines) {
    auto p = std::make_shared<Profile>();
    QHash<QString, QString>* values = nullptr;  // of the section being read, when it is the first of its name
    QStringList* keys = nullptr;
    for (const QString& line : lines) {
        QString name, key, value;
        if (isSectionLine(line, &name)) {
            const QString folded = name.toCaseFolded();
            const bool first = !p->values.contains(folded);
            values = first ? &p->values[folded] : nullptr;
            keys = first ? &p->keys[folded] : nullptr;
        } else if (values && isKeyLine(line, &key, &value)) {
            *keys << key;
            const QString folded = key.toCaseFolded();
            if (!values->contains(folded)) values->insert(folded, unquote(value));
        }
    }
    p->lines = std::move(lines);
    return p;
}

}  // namespace

QString WindowsDirectory() {
    // Asked by every profile read: worked out again only when the variables it comes from change.
    const char* windir = std::getenv("KORU_WINDIR");
    const char* home = std::getenv("HOME");
    const std::string from = std::string(windir && *windir ? windir : "") + '\n' + (home ? home : "");
    static std::mutex madeMutex;
    static std::string madeFrom;
    static QString made;
    std::lock_guard lock(madeMutex);
    if (made.isEmpty() || from != madeFrom) {
        QString dir = qEnvironmentVariable("KORU_WINDIR");
        if (dir.isEmpty()) dir = QDir::homePath() + "/.config/koru";
        dir = QDir::cleanPath(dir);
        // Made once per folder; a write makes it again if it went meanwhile.
        if (dir != made) QDir().mkpath(dir);
        made = dir;
        madeFrom = from;
    }
    return made;
}

QString ProfilePath(const QString& fileName) {
    if (fileName.contains('/')) return fileName;
    QDir dir(WindowsDirectory());
    // The old system found files case-insensitively; match an existing file of any case, the
    // name as written first. The folder's listing is kept while the folder is as it was.
    const QStringList files = folderFiles(dir);
    if (files.contains(fileName)) return dir.filePath(fileName);
    for (const QString& e : files)
        if (e.compare(fileName, Qt::CaseInsensitive) == 0) return dir.filePath(e);
    return dir.filePath(fileName);
}

namespace {

// A profile named the old way; the name is resolved again only when its file went. Null when
// there is no such file.
ProfilePtr profileOf(const QString& fileName) {
    if (fileName.contains('/')) return readProfile(fileName);
    static QHash<QString, QString> resolved;  // folder and name -> the file found for them
    const QString key = WindowsDirectory() + u'\n' + fileName;
    QString path;
    {
        std::lock_guard lock(cacheMutex);
        // Still not there while the folder is as it was: a file made in it changes the folder.
        if (const auto m = misses().constFind(key); m != misses().constEnd()) {
            struct stat st {};
            if (::stat(m->folder.constData(), &st) == 0 && unchanged(m->stamp, st)) return nullptr;
            misses().erase(m);
        }
        path = resolved.value(key);
    }
    bool exists = false;
    if (!path.isEmpty()) {
        ProfilePtr p = readProfile(path, &exists);
        if (exists) return p;
    }
    path = ProfilePath(fileName);
    ProfilePtr p = readProfile(path, &exists);
    std::lock_guard lock(cacheMutex);
    if (exists) {
        resolved.insert(key, path);
        return p;
    }
    resolved.remove(key);
    // The folder as ProfilePath listed it, before the file was looked for.
    const QString folder = QFileInfo(path).absolutePath();
    if (const auto f = cachedFolders().constFind(folder); f != cachedFolders().constEnd())
        misses().insert(key, Miss{QFile::encodeName(folder), f->stamp});
    return p;
}

}  // namespace

QString GetPrivateProfileString(const QString& section, const QString& key, const QString& def,
                                const QString& fileName, int size) {
    QString result = def;
    if (const ProfilePtr p = profileOf(fileName)) {
        const auto s = p->values.constFind(section.toCaseFolded());
        if (s != p->values.constEnd()) {
            const auto v = s->constFind(key.toCaseFolded());
            if (v != s->constEnd()) result = *v;
        }
    }
    if (size > 0 && result.size() > size - 1) result.truncate(size - 1);
    return result;
}

int GetPrivateProfileInt(const QString& section, const QString& key, int def,
                         const QString& fileName) {
    const QString v = GetPrivateProfileString(section, key, QString(), fileName).trimmed();
    if (v.isEmpty()) return def;
    // Leading digits count, as the old call read them ("12abc" is 12, "abc" is 0).
    int i = 0;
    bool neg = false;
    if (i < v.size() && (v[i] == '-' || v[i] == '+')) neg = v[i++] == '-';
    qint64 n = 0;
    while (i < v.size() && v[i].isDigit() && n < 0x7fffffff) n = n * 10 + v[i++].digitValue();
    return int(neg ? -n : n);
}

QStringList GetPrivateProfileKeys(const QString& section, const QString& fileName) {
    const ProfilePtr p = profileOf(fileName);
    return p ? p->keys.value(section.toCaseFolded()) : QStringList();
}

bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& fileName) {
    const QString path = ProfilePath(fileName);
    QStringList lines = readLines(path);
    auto [first, end] = findSection(lines, section);
    if (key.isNull()) {
        if (first < 0) return true;
        lines.erase(lines.begin() + (first - 1), lines.begin() + end);
        return writeLines(path, lines);
    }
    if (first < 0) {
        if (value.isNull()) return true;
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty()) lines << QString();
        lines << "[" + section + "]" << key + "=" + value;
        return writeLines(path, lines);
    }
    int lastKey = first - 1;
    for (int i = first; i < end; ++i) {
        QString k;
        if (!isKeyLine(lines[i], &k, nullptr)) continue;
        lastKey = i;
        if (k.compare(key, Qt::CaseInsensitive) == 0) {
            if (value.isNull())
                lines.removeAt(i);
            else
                lines[i] = k + "=" + value;
            return writeLines(path, lines);
        }
    }
    if (value.isNull()) return true;
    lines.insert(lastKey + 1, key + "=" + value);
    return writeLines(path, lines);
}

QString GetProfileString(const QString& section, const QString& key, const QString& def, int size) {
    return GetPrivateProfileString(section, key, def, "WIN.INI", size);
}

bool WriteProfileString(const QString& section, const QString& key, const QString& value) {
    return WritePrivateProfileString(section, key, value, "WIN.INI");
}

}  // namespace koru::winapi
