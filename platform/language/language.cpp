/*
 * Keeps one current language for the process and answers caption and message lookups from it.
 * English is built in; the others are read from text files in the Windows directory, which
 * InstallLanguageFiles can supply with the Chinese one. fncGSetLanguage picks the language, and
 * until it succeeds lookups give an empty buffer and 0. The font and name queries take either a
 * file name, read afresh on each call, or an empty one for the current language.
 */
#include "platform/language/language.h"

#include "platform/winapi/profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTextStream>

#include <optional>

namespace koru::language {

namespace {

// The keys of texts are either whole captions or message numbers written as text; lookup() tries
// them in that order. builtIn marks the language whose messages come from the key itself.
struct Language {
    QString code;
    QString name;
    QString fontName;
    QString fontSize;
    QHash<QString, QString> texts;
    bool builtIn = false;
};

// The screens' design-time captions of the login are Spanish; English turns them into its own.
const Language& english() {
    static const Language l = [] {
        Language e;
        e.code = QString::fromLatin1(kBuiltInCode);
        e.name = QStringLiteral("English");
        e.fontName = QStringLiteral("MS Sans Serif");
        e.fontSize = QStringLiteral("8.25");
        e.builtIn = true;
        e.texts = {
            {QStringLiteral("CL : Ingreso de Contraseña"), QStringLiteral("CL : Password Entry")},
            {QStringLiteral("&Aceptar"), QStringLiteral("&OK")},
            {QStringLiteral("&Cancelar"), QStringLiteral("&Cancel")},
            {QStringLiteral("Código Usuario"), QStringLiteral("User ID")},
            {QStringLiteral("SQL Servidor"), QStringLiteral("SQL Server")},
            {QStringLiteral("Base de Datos"), QStringLiteral("Database")},
            {QStringLiteral("Contraseña"), QStringLiteral("Password")},
            {QStringLiteral("Nueva contraseña"), QStringLiteral("New Password")},
            {QStringLiteral("Idioma"), QStringLiteral("Language")},
        };
        return e;
    }();
    return l;
}

// The Chinese language file as the program ships it.
constexpr const char* kChineseFile = R"(# Chinese texts of the language library
[language]
name=Chinese
fontname=SimSun
fontsize=9
[texts]
CL : Ingreso de Contraseña	CL : 密码登录
&Aceptar	确定(&A)
&Cancelar	取消(&C)
Código Usuario	用户代码
SQL Servidor	SQL 服务器
Base de Datos	数据库
Contraseña	密码
Nueva contraseña	新密码
Idioma	语言
- ERROR -	- 错误 -
- WARNING -	- 警告 -
Password Expiration Date not found in TUSERID table, update the table and try again | 	TUSERID 表中没有密码到期日，请更新该表后再试
Database date format for this user does not match Control Panel Settings | 	该用户的数据库日期格式与控制面板设置不符
13	- SQL 错误 -
15	- 信息 -
370	- 错误 -
1195	无法设定超时
3097	密码至少需要 5 个字符
3099	只允许使用字母
3440	无法加载语言库
3445	- 登录 -
3447	无法取得用户信息！
3448	用户已被停用！
3449	无法更新密码到期日！
3450	无法更改密码
3451	密码已过期，请提供新密码！
3452	读取 TUSERID 表记录时出错！
3455	无法取得 Windows 目录
3494	服务器不可用或不存在。
3495	用户名或密码不正确。
3496	连接失败：
3497	无法将数据库设定为
3498	找不到字体大小
3499	找不到字体名称
4791	无法确定参考组，请检查 XQ5.INI
21260	登录指定的权限组 %1（参考组 %2）不是 %3 的用户资料所有的（权限组 / 参考组 %4）。请向管理员索取此登录的 GroupID 和 RefGroup。
)";

// Empty means that no language is loaded, which differs from English being chosen.
std::optional<Language>& current() {
    static std::optional<Language> l;
    return l;
}

QString filePath(const QString& fileName) {
    return QDir(winapi::WindowsDirectory()).filePath(fileName);
}

// Skips the five fixed characters of the pattern: UZRALCHN.LNG gives CHN.
QString codeOfFile(const QString& fileName) { return fileName.mid(5, 3).toUpper(); }

std::optional<Language> readFile(const QString& fileName) {
    QFile f(filePath(fileName));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
    Language l;
    // The code is taken from the bare file name, since a directory in front would shift the
    // characters that codeOfFile counts.
    l.code = codeOfFile(QFileInfo(fileName).fileName());
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    QString section;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(u'#') || line.trimmed().isEmpty()) continue;
        if (line.startsWith(u'[') && line.trimmed().endsWith(u']')) {
            // Section names match in any case: [Texts] loses its brackets and becomes texts.
            section = line.trimmed().mid(1).chopped(1).toLower();
            continue;
        }
        if (section == u"language") {
            const qsizetype eq = line.indexOf(u'=');
            if (eq < 0) continue;
            const QString key = line.left(eq).trimmed().toLower();
            const QString value = line.mid(eq + 1).trimmed();
            if (key == u"name") l.name = value;
            else if (key == u"fontname") l.fontName = value;
            else if (key == u"fontsize") l.fontSize = value;
        } else if (section == u"texts") {
            const qsizetype tab = line.indexOf(u'\t');
            // Key and text are kept untrimmed, because lookup() compares the whole key exactly,
            // blanks included. A line without a tab or with nothing before it is skipped, and a
            // repeated key keeps its last text.
            if (tab > 0) l.texts.insert(line.left(tab), line.mid(tab + 1));
        }
    }
    // A name is required, so a loaded language always has one to report in fncGIsLanguageLoaded.
    if (l.name.isEmpty()) return std::nullopt;
    return l;
}

QStringList languageFiles() {
    // Sorted by name, so when two files carry the same language name, fncGSetLanguage takes the
    // first.
    QStringList files = QDir(winapi::WindowsDirectory())
                            .entryList({LanguageFilePattern()}, QDir::Files, QDir::Name);
    files.removeIf([](const QString& f) { return codeOfFile(f).size() != 3; });
    return files;
}

int answer(const QString& text, QString& buffer) {
    // Longer texts are cut to kBufferSize - 1 characters, and the returned count is that of the
    // cut text.
    buffer = text.left(kBufferSize - 1);
    return int(buffer.size());
}

// Tries the whole key, then the number after the last bar, then, for English only, the text before
// that bar. "Password expired | 3451" finds entry 3451 in the Chinese file; English has no such
// entry and gives "Password expired". A key without a bar that matches nothing has no answer.
std::optional<QString> lookup(const Language& l, QString key) {
    while (key.endsWith(QChar(0))) key.chop(1);
    if (auto it = l.texts.constFind(key); it != l.texts.constEnd()) return *it;
    const qsizetype bar = key.lastIndexOf(u'|');
    if (bar < 0) return std::nullopt;
    const QString number = key.mid(bar + 1).trimmed();
    if (!number.isEmpty())
        if (auto it = l.texts.constFind(number); it != l.texts.constEnd()) return *it;
    // English answers a key with its own default text.
    if (l.builtIn) {
        // The blanks before the bar only separate text and number, so they are dropped. A key with
        // nothing before the bar gives no answer.
        QString text = key.left(bar);
        while (text.endsWith(u' ')) text.chop(1);
        if (!text.isEmpty()) return text;
    }
    return std::nullopt;
}

std::optional<Language> languageByFileName(const QString& fileName) {
    if (fileName.isEmpty()) return current();
    return readFile(fileName);
}

}  // namespace

QString LanguageFilePattern() { return QStringLiteral("UZRAL???.LNG"); }

int fncGIsLanguageLoaded(QString& buffer) {
    if (!current()) {
        buffer.clear();
        return 0;
    }
    return answer(current()->name, buffer);
}

// Returns 0 when the language was set and 1 when not; on failure the current language stays as it
// was.
int fncGSetLanguage(const QString& language) {
    QString wanted = language.trimmed();
    // Of a pair such as "Chinese;CHN" only the part after the first semicolon counts.
    if (const qsizetype semi = wanted.indexOf(u';'); semi >= 0) wanted = wanted.mid(semi + 1).trimmed();
    if (wanted.isEmpty()) return 1;
    // English is checked before the files, so it needs no disk and wins over a file with the same
    // code or name.
    if (wanted.compare(english().code, Qt::CaseInsensitive) == 0 ||
        wanted.compare(english().name, Qt::CaseInsensitive) == 0) {
        current() = english();
        return 0;
    }
    for (const QString& f : languageFiles()) {
        if (codeOfFile(f).compare(wanted, Qt::CaseInsensitive) != 0) {
            // A name given in place of a code needs the file read.
            if (wanted.size() == 3) continue;
        }
        std::optional<Language> l = readFile(f);
        if (!l) continue;
        if (l->code.compare(wanted, Qt::CaseInsensitive) == 0 ||
            l->name.compare(wanted, Qt::CaseInsensitive) == 0) {
            current() = std::move(l);
            return 0;
        }
    }
    return 1;
}

int fncGGetLanguage(const QString& fileName, QString& buffer) {
    const std::optional<Language> l = languageByFileName(fileName);
    return answer(l ? l->name : QString(), buffer);
}

int fncGLoadString(const QString& key, QString& buffer) {
    // A missing language and a missing text look alike to the caller: empty buffer and 0.
    const std::optional<QString> t = current() ? lookup(*current(), key) : std::nullopt;
    if (!t) {
        buffer.clear();
        return 0;
    }
    return answer(*t, buffer);
}

int fncGGetLanguageFontName(const QString& fileName, QString& buffer) {
    const std::optional<Language> l = languageByFileName(fileName);
    return answer(l ? l->fontName : QString(), buffer);
}

int fncGGetLanguageFontSize(const QString& fileName, QString& buffer) {
    const std::optional<Language> l = languageByFileName(fileName);
    return answer(l ? l->fontSize : QString(), buffer);
}

void InstallLanguageFiles() {
    const QString path = filePath(QStringLiteral("UZRALCHN.LNG"));
    // An existing file is left alone, so local changes to its texts survive.
    if (QFile::exists(path)) return;
    QFile f(path);
    // The bytes go out as they are, and readFile decodes them as UTF-8, so this source must stay
    // in UTF-8 too. A failed open is not reported; Chinese is then simply not found.
    if (f.open(QIODevice::WriteOnly)) f.write(kChineseFile);
}

void ResetLanguageLibrary() { current().reset(); }

}  // namespace koru::language
