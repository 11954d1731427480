// The folders stand in layers: a file may include a header of its own folder or of a folder its
// library reaches through the DEPENDS of the koru_library lines in the folders' CMakeLists.txt,
// never one of a folder above it, and never a header of the tests or the benchmarks. A folder with
// two libraries is judged per library where a library lists its files (SOURCES or EXCLUDE).
//
// A screen frmX (frmX.ui) keeps its logic in cores, files *_cr.h/.cpp, and a core includes only
// cores of its own screen. A core belongs to the screen whose name (X) is the longest prefix of the
// core's base name (PolicyDetailRules_cr is frmPolicyDetail's); a core whose name carries no
// screen's is the core of the screens whose form files (frmX.h, frmX.cpp) include its header (the
// program's own names: POLVIEW_cr of frmPolicyView). Cores that serve twin screens through one
// interface name the family (kCoreFamilies). A core of several screens may be included by a core
// of any of them. A *_cr file no screen claims is a shared module under a core's name: it takes a
// plain name, or its pieces go where their users are.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <string>
#include <utility>

namespace koru::test {
namespace KORU_FILE_NS {

const QStringList kTreeFolders = {
    "money",   "database", "platform",    "common",  "labels", "worksheet",          "producers",
    "clients", "shell",    "newbusiness", "premium", "policy", "policy/selection", "policy/endorsements",
    "policy/renewals", "policy/reinstatement", "policy/covernotes", "policy/maintenance", "documents",
    "sections/locations", "sections/property", "sections/schedules", "sections/terms", "sections/auto", "sections/liability", "sections/specialty", "sections/marine", "sections/analysis", "sections/cbu", "sections/casualty", "sections/energy", "policy/referrals", "claims", "links", "app",
};

struct Library {
    QString name;
    QString folder;
    QStringList depends;
    QSet<QString> sources;   // files of the folder, from its top; empty when not listed
    QSet<QString> excluded;  // files of the folder left to another library
};

// The CMake text without its comments.
QString withoutCMakeComments(const QString& text) {
    QString out;
    bool quoted = false;
    bool comment = false;
    for (const QChar c : text) {
        if (c == u'\n') comment = false;
        else if (comment) continue;
        else if (c == u'"') quoted = !quoted;
        else if (c == u'#' && !quoted) {
            comment = true;
            continue;
        }
        out += c;
    }
    return out;
}

// The koru_library calls of one folder's CMakeLists.txt, their lists with ${NAME} of set() expanded.
QList<Library> librariesOf(const QString& root, const QString& folder, QStringList& faults) {
    QFile f(root + u'/' + folder + QStringLiteral("/CMakeLists.txt"));
    if (!f.open(QIODevice::ReadOnly)) {
        faults << folder + QStringLiteral(": no CMakeLists.txt");
        return {};
    }
    const QString text = withoutCMakeComments(QString::fromUtf8(f.readAll()));
    static const QRegularExpression command(QStringLiteral("\\b([A-Za-z_][A-Za-z0-9_]*)\\s*\\("));
    static const QRegularExpression variable(QStringLiteral("^\\$\\{([A-Za-z_][A-Za-z0-9_]*)\\}$"));
    static const QRegularExpression space(QStringLiteral("\\s+"));
    QHash<QString, QStringList> variables;
    QList<Library> libraries;
    for (qsizetype at = 0;;) {
        const QRegularExpressionMatch m = command.match(text, at);
        if (!m.hasMatch()) break;
        qsizetype end = m.capturedEnd();
        for (int depth = 1; end < text.size() && depth > 0; ++end) {
            if (text.at(end) == u'(') ++depth;
            else if (text.at(end) == u')') --depth;
        }
        at = end;
        QStringList args;
        for (const QString& word :
             text.mid(m.capturedEnd(), end - 1 - m.capturedEnd()).split(space, Qt::SkipEmptyParts)) {
            const QRegularExpressionMatch v = variable.match(word);
            if (v.hasMatch()) args << variables.value(v.captured(1));
            else args << QString(word).remove(u'"');
        }
        if (args.isEmpty()) continue;
        if (m.captured(1) == QLatin1String("set")) {
            variables.insert(args.first(), args.mid(1));
        } else if (m.captured(1) == QLatin1String("koru_library")) {
            Library lib{args.first(), folder, {}, {}, {}};
            QString keyword;
            for (const QString& arg : args.mid(1)) {
                if (arg == QLatin1String("SOURCES") || arg == QLatin1String("EXCLUDE") ||
                    arg == QLatin1String("DEPENDS"))
                    keyword = arg;
                else if (keyword == QLatin1String("SOURCES")) lib.sources.insert(folder + u'/' + arg);
                else if (keyword == QLatin1String("EXCLUDE")) lib.excluded.insert(folder + u'/' + arg);
                else if (keyword == QLatin1String("DEPENDS")) lib.depends << arg;
            }
            libraries << lib;
        }
    }
    if (libraries.isEmpty()) faults << folder + QStringLiteral("/CMakeLists.txt: no koru_library");
    return libraries;
}

// The folder of `path` among `folders`, the deepest that holds it; empty when none does.
QString folderOf(const QString& path, const QStringList& folders) {
    QString found;
    for (const QString& folder : folders)
        if (path.startsWith(folder + u'/') && folder.size() > found.size()) found = folder;
    return found;
}

// The .h and .cpp files (or those ending in one of `endings`) of the folders, from the top of the
// tree: the tracked ones in a checkout.
QStringList sourcesOf(const QString& root, const QStringList& folders,
                      const QStringList& endings = {QStringLiteral(".h"), QStringLiteral(".cpp")}) {
    QStringList files;
    if (QFileInfo::exists(root + QStringLiteral("/.git"))) {
        QProcess git;
        git.start(QStringLiteral("git"), QStringList{"-C", root, "ls-files", "--"} + folders);
        if (git.waitForFinished(60000) && git.exitStatus() == QProcess::NormalExit && git.exitCode() == 0)
            files = QString::fromUtf8(git.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    } else {
        for (const QString& folder : folders) {
            QDirIterator it(root + u'/' + folder, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) files << QDir(root).relativeFilePath(it.next());
        }
    }
    files.removeIf([&endings](const QString& f) {
        return std::none_of(endings.begin(), endings.end(), [&f](const QString& e) { return f.endsWith(e); });
    });
    files.removeDuplicates();
    files.sort();
    return files;
}

struct Layering {
    QStringList faults;
    QHash<QString, int> filesPerFolder;
};

Layering checkLayering(const QString& root, const QStringList& folders) {
    Layering result;
    QHash<QString, Library> byName;
    QHash<QString, QList<Library>> byFolder;
    for (const QString& folder : folders) {
        for (const Library& lib : librariesOf(root, folder, result.faults)) {
            byName.insert(lib.name, lib);
            byFolder[folder] << lib;
        }
    }
    // The folders a library may include: its own and those of every library its DEPENDS reach.
    QHash<QString, QSet<QString>> reach;
    for (const Library& lib : std::as_const(byName)) {
        QSet<QString> seen{lib.name};
        QStringList todo{lib.name};
        QSet<QString>& folderSet = reach[lib.name];
        while (!todo.isEmpty()) {
            const Library at = byName.value(todo.takeLast());
            folderSet.insert(at.folder);
            for (const QString& dep : at.depends) {
                if (dep.contains(QLatin1String("::"))) continue;  // Qt, pkg-config
                if (!byName.contains(dep)) {
                    result.faults << at.folder + QStringLiteral("/CMakeLists.txt: ") + at.name +
                                         QStringLiteral(" depends on ") + dep + QStringLiteral(", no library here");
                    continue;
                }
                if (!seen.contains(dep)) {
                    seen.insert(dep);
                    todo << dep;
                }
            }
        }
    }

    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""));
    for (const QString& file : sourcesOf(root, folders)) {
        const QString folder = folderOf(file, folders);
        if (folder.isEmpty()) continue;
        ++result.filesPerFolder[folder];
        // The libraries the file is built in; where none lists it, every library of its folder.
        QStringList judges;
        for (const Library& lib : byFolder.value(folder)) {
            const bool listed = lib.sources.isEmpty() ? !lib.excluded.contains(file) : lib.sources.contains(file);
            if (listed) judges << lib.name;
        }
        if (judges.isEmpty())
            for (const Library& lib : byFolder.value(folder)) judges << lib.name;
        QSet<QString> allowed;
        for (const QString& name : judges) allowed.unite(reach.value(name));

        QFile f(root + u'/' + file);
        if (!f.open(QIODevice::ReadOnly)) {
            result.faults << file + QStringLiteral(": cannot be read");
            continue;
        }
        const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QRegularExpressionMatch m = include.match(lines.at(i));
            if (!m.hasMatch()) continue;
            const QString target = m.captured(1);
            const QString where = file + u':' + QString::number(i + 1) + QStringLiteral(" includes ") + target;
            if (target.startsWith(QLatin1String("tests/")) || target.startsWith(QLatin1String("bench/"))) {
                result.faults << where + QStringLiteral(", a header of the tests or benchmarks");
                continue;
            }
            const QString reached = folderOf(target, folders);
            if (!reached.isEmpty() && !allowed.contains(reached))
                result.faults << where + QStringLiteral(": ") + judges.join(QStringLiteral(", ")) +
                                     QStringLiteral(" does not depend on ") + reached;
        }
    }
    return result;
}

// The general-information cores serve the full screen and its quick-quote twin alike
// (newbusiness/ginfo_screen.h).
const QHash<QString, QStringList> kCoreFamilies = {
    {"GInfo", {"GInfoML", "QQInfo"}},
    {"SpecialtySchedule", {"SpecialSvcsDetails", "KidNapRansomDetails"}},
    {"SpecialtyCodes", {"PropertySabotageTerrorismDetail", "MaliciousProductTamperingDetail"}},
};

// The quoted includes of a file, line number (from 1) to target.
QList<std::pair<int, QString>> includesOf(const QString& path) {
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""));
    QList<std::pair<int, QString>> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return out;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = include.match(lines.at(i));
        if (m.hasMatch()) out.append({int(i + 1), m.captured(1)});
    }
    return out;
}

bool isCore(const QString& file) {
    return file.endsWith(QLatin1String("_cr.h")) || file.endsWith(QLatin1String("_cr.cpp"));
}

// The base name of a file without its folder and its ending ("a/GInfoLoad_cr.cpp" -> "GInfoLoad_cr").
QString baseOf(const QString& file) {
    const QString name = file.section(u'/', -1);
    return name.left(name.lastIndexOf(u'.'));
}

// The screens as the faults name them: {"QQInfo", "GInfoML"} -> "frmGInfoML, frmQQInfo".
QString screenList(const QSet<QString>& screens) {
    QStringList names(screens.begin(), screens.end());
    names.sort();
    for (QString& name : names) name.prepend(QStringLiteral("frm"));
    return names.join(QStringLiteral(", "));
}

QStringList checkScreenCores(const QString& root, const QStringList& folders,
                             const QHash<QString, QStringList>& families) {
    QStringList faults;
    // The screens by name (frmX.ui -> X) with the files of their forms.
    QHash<QString, QStringList> forms;
    for (const QString& ui : sourcesOf(root, folders, {QStringLiteral(".ui")})) {
        const QString base = baseOf(ui);
        // A few screens keep their capital: FrmLossInfo.
        if (!base.startsWith(QLatin1String("frm"), Qt::CaseInsensitive)) continue;
        const QString stem = ui.left(ui.size() - 3);
        forms.insert(base.mid(3), {stem + QStringLiteral(".h"), stem + QStringLiteral(".cpp")});
    }
    QHash<QString, QStringList> names;
    for (auto it = forms.cbegin(); it != forms.cend(); ++it) names.insert(it.key(), {it.key()});
    for (auto it = families.cbegin(); it != families.cend(); ++it) names.insert(it.key(), it.value());

    const QStringList files = sourcesOf(root, folders);
    QHash<QString, QList<std::pair<int, QString>>> includes;
    for (const QString& file : files) includes.insert(file, includesOf(root + u'/' + file));

    QHash<QString, QSet<QString>> screensOfHeader;  // "a/X_cr.h" -> its screens
    for (const QString& file : files) {
        if (!isCore(file)) continue;
        const QString header = file.left(file.lastIndexOf(u'.')) + QStringLiteral(".h");
        if (screensOfHeader.contains(header)) continue;
        const QString base = baseOf(file).chopped(3);
        QString named;
        for (auto it = names.cbegin(); it != names.cend(); ++it)
            if (base.startsWith(it.key()) && it.key().size() > named.size()) named = it.key();
        QSet<QString> screens;
        if (!named.isEmpty()) {
            const QStringList family = names.value(named);
            screens = QSet<QString>(family.begin(), family.end());
        } else {
            for (auto it = forms.cbegin(); it != forms.cend(); ++it)
                for (const QString& form : it.value())
                    for (const auto& include : includes.value(form))
                        if (include.second == header) screens.insert(it.key());
        }
        screensOfHeader.insert(header, screens);
    }

    for (const QString& file : files) {
        if (!isCore(file)) continue;
        const QString own = file.left(file.lastIndexOf(u'.')) + QStringLiteral(".h");
        const QSet<QString> screens = screensOfHeader.value(own);
        if (screens.isEmpty()) {
            if (file == own || !files.contains(own))
                faults << file + QStringLiteral(" is the core of no screen: a shared module takes a plain name");
            continue;
        }
        for (const auto& [line, target] : includes.value(file)) {
            if (target == own || !screensOfHeader.contains(target)) continue;
            const QSet<QString> theirs = screensOfHeader.value(target);
            if (theirs.contains(screens)) continue;
            faults << file + u':' + QString::number(line) + QStringLiteral(" includes ") + target +
                          QStringLiteral(": a core of ") + screenList(screens) +
                          QStringLiteral(" includes a core of ") + screenList(theirs);
        }
    }
    return faults;
}

TEST(Layering, NoFileOfTheTreeIncludesAFolderAboveItsOwn) {
    const Layering layering = checkLayering(QStringLiteral(KORU_SOURCE_DIR), kTreeFolders);
    for (const QString& folder : kTreeFolders)
        EXPECT_GT(layering.filesPerFolder.value(folder), 0) << "no sources seen in " << folder.toStdString();
    EXPECT_TRUE(layering.faults.isEmpty()) << layering.faults.join(u'\n').toStdString();
}

// A small tree of its own, one include in one file per case, so that each rule is seen to fail.
TEST(Layering, EachRuleFailsOnAFixtureTree) {
    const QHash<QString, QString> cmake = {
        {"low", "koru_library(koru_low DEPENDS Qt6::Core)\n"},
        {"mid", "# reaches koru_top only in this comment\nkoru_library(koru_mid DEPENDS koru_low)\n"},
        {"top", "koru_library(koru_top\n  DEPENDS koru_mid Qt6::Widgets)\n"},
        {"two",
         "set(SCREENS a.cpp\n  a.h)\nkoru_library(koru_two EXCLUDE ${SCREENS} DEPENDS koru_low)\n"
         "koru_library(koru_two_screens SOURCES ${SCREENS} DEPENDS koru_top koru_two)\n"},
        {"nest/lo", "koru_library(koru_lo DEPENDS koru_low)\n"},
        {"nest/hi", "koru_library(koru_hi DEPENDS koru_lo)\n"},
    };
    const QStringList folders = {"low", "mid", "top", "two", "nest/lo", "nest/hi"};
    const struct {
        const char* file;
        const char* include;
        const char* fault;  // what the one fault says; null when the include is sound
    } cases[] = {
        {"top/t.cpp", "#include \"low/l.h\"", nullptr},  // reached through mid
        {"top/t.cpp", "#include \"top/other.h\"", nullptr},
        {"mid/m.cpp", "#include \"top/t.h\"", "mid/m.cpp:2 includes top/t.h: koru_mid does not depend on top"},
        {"low/l.h", "  #  include \"mid/m.h\"", "low/l.h:2 includes mid/m.h: koru_low does not depend on mid"},
        {"mid/sub/deep.cpp", "#include \"top/t.h\"", "mid/sub/deep.cpp:2 includes top/t.h"},
        {"mid/m.cpp", "// #include \"top/t.h\"", nullptr},
        {"mid/m.cpp", "#include \"ui_frmM.h\"", nullptr},
        {"two/a.cpp", "#include \"top/t.h\"", nullptr},  // the screens' library depends on top
        {"two/b.cpp", "#include \"top/t.h\"", "two/b.cpp:2 includes top/t.h: koru_two does not depend on top"},
        {"two/b.cpp", "#include \"two/a.h\"", nullptr},
        {"nest/hi/h.cpp", "#include \"nest/lo/x.h\"", nullptr},
        {"nest/lo/x.cpp", "#include \"nest/hi/h.h\"",
         "nest/lo/x.cpp:2 includes nest/hi/h.h: koru_lo does not depend on nest/hi"},
        {"mid/m.cpp", "#include \"tests/support/fixtures.h\"",
         "mid/m.cpp:2 includes tests/support/fixtures.h, a header of the tests"},
        {"low/l.cpp", "#include \"bench/bench_util.h\"",
         "low/l.cpp:2 includes bench/bench_util.h, a header of the tests"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.include);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        for (auto it = cmake.begin(); it != cmake.end(); ++it) {
            ASSERT_TRUE(QDir(dir.path()).mkpath(it.key()));
            QFile f(dir.filePath(it.key() + QStringLiteral("/CMakeLists.txt")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(it.value().toUtf8());
        }
        const QString path = dir.filePath(QLatin1String(c.file));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("// one include\n") + c.include + "\nint x;\n");
        f.close();

        const Layering layering = checkLayering(dir.path(), folders);
        if (!c.fault) {
            EXPECT_TRUE(layering.faults.isEmpty()) << layering.faults.join(u'\n').toStdString();
        } else {
            ASSERT_EQ(layering.faults.size(), 1) << layering.faults.join(u'\n').toStdString();
            EXPECT_TRUE(layering.faults.first().startsWith(QLatin1String(c.fault)))
                << layering.faults.first().toStdString();
        }
    }
}

// The tree's own CMakeLists.txt files with one planted file: a policy room reaches policy/ and
// what lies below it, never a sibling room; policy/ itself reaches no room but for the screens'
// registration.
TEST(Layering, APolicyRoomIncludingASiblingRoomFails) {
    const struct {
        const char* file;
        const char* include;
        const char* fault;  // what the one fault says; null when the include is sound
    } cases[] = {
        {"policy/renewals/planted.cpp", "policy/selection/PolicySelect_cr.h",
         "policy/renewals/planted.cpp:2 includes policy/selection/PolicySelect_cr.h: koru_policy_renewals does not "
         "depend on policy/selection"},
        {"policy/selection/planted.cpp", "policy/maintenance/frmOSPStyleSelect.h",
         "policy/selection/planted.cpp:2 includes policy/maintenance/frmOSPStyleSelect.h: koru_policy_selection does "
         "not depend on policy/maintenance"},
        {"policy/reinstatement/planted.cpp", "policy/endorsements/StdEndorsement_cr.h",
         "policy/reinstatement/planted.cpp:2 includes policy/endorsements/StdEndorsement_cr.h"},
        {"policy/planted.cpp", "policy/covernotes/cover_note_books.h",
         "policy/planted.cpp:2 includes policy/covernotes/cover_note_books.h: koru_policy does not depend on "
         "policy/covernotes"},
        {"policy/covernotes/planted.cpp", "policy/selection_globals.h", nullptr},
        {"policy/selection/planted.cpp", "clients/client_load.h", nullptr},
        {"policy/policy_screens.cpp", "policy/renewals/frmRenewalReviewList.h", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.include);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        for (const QString& folder : kTreeFolders) {
            ASSERT_TRUE(QDir(dir.path()).mkpath(folder));
            const QString cmake = folder + QStringLiteral("/CMakeLists.txt");
            ASSERT_TRUE(QFile::copy(QStringLiteral(KORU_SOURCE_DIR) + u'/' + cmake, dir.filePath(cmake)));
        }
        QFile f(dir.filePath(QLatin1String(c.file)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("// one include\n#include \"") + c.include + "\"\nint x;\n");
        f.close();

        const Layering layering = checkLayering(dir.path(), kTreeFolders);
        if (!c.fault) {
            EXPECT_TRUE(layering.faults.isEmpty()) << layering.faults.join(u'\n').toStdString();
        } else {
            ASSERT_EQ(layering.faults.size(), 1) << layering.faults.join(u'\n').toStdString();
            EXPECT_TRUE(layering.faults.first().startsWith(QLatin1String(c.fault)))
                << layering.faults.first().toStdString();
        }
    }
}

TEST(Layering, NoScreenCoreIncludesACoreOfAnotherScreen) {
    const QStringList faults = checkScreenCores(QStringLiteral(KORU_SOURCE_DIR), kTreeFolders, kCoreFamilies);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// One small tree: screens frmA, frmAB, frmOne and frmTwo (twins whose cores are named Pair), frmB
// in another folder; one include per case.
TEST(Layering, ScreenCoreRuleFailsOnAFixtureTree) {
    const QStringList fixture = {
        "a/frmA.ui",      "a/frmA.cpp",  "a/frmAB.ui",  "a/frmAB.cpp",     "a/frmOne.ui", "a/frmTwo.ui",
        "a/A_cr.h",       "a/ASave_cr.h", "a/AB_cr.h",  "a/Odd_cr.h",      "a/One_cr.h",  "a/PairLoad_cr.h",
        "a/helper.h",     "b/frmB.ui",   "b/B_cr.h",
    };
    const struct {
        const char* file;
        const char* include;
        const char* fault;  // what the one fault says; null when the include is sound
    } cases[] = {
        {"a/A_cr.cpp", "a/ASave_cr.h", nullptr},  // both frmA's by their names
        {"a/ASave_cr.cpp", "a/A_cr.h", nullptr},
        {"a/AB_cr.cpp", "a/AB_cr.h", nullptr},
        {"a/AB_cr.cpp", "a/A_cr.h", "a/AB_cr.cpp:2 includes a/A_cr.h: a core of frmAB includes a core of frmA"},
        {"a/A_cr.cpp", "a/AB_cr.h", "a/A_cr.cpp:2 includes a/AB_cr.h: a core of frmA includes a core of frmAB"},
        {"a/Odd_cr.cpp", "a/A_cr.h", nullptr},  // frmA.cpp includes Odd_cr.h
        {"a/AB_cr.cpp", "a/Odd_cr.h", "a/AB_cr.cpp:2 includes a/Odd_cr.h: a core of frmAB includes a core of frmA"},
        {"a/One_cr.cpp", "a/PairLoad_cr.h", nullptr},  // the twin's own core includes the family's
        {"a/PairLoad_cr.cpp", "a/One_cr.h",
         "a/PairLoad_cr.cpp:2 includes a/One_cr.h: a core of frmOne, frmTwo includes a core of frmOne"},
        {"b/B_cr.cpp", "a/A_cr.h", "b/B_cr.cpp:2 includes a/A_cr.h: a core of frmB includes a core of frmA"},
        {"a/helper.cpp", "a/AB_cr.h", nullptr},  // a plain module may call a core
        {"a/A_cr.cpp", "a/helper.h", nullptr},
        {"a/A_cr.cpp", "ui_frmA.h", nullptr},
        {"a/A_cr.cpp", "// #include \"a/AB_cr.h\"", nullptr},
        {"a/Lost_cr.cpp", "a/A_cr.h", "a/Lost_cr.cpp is the core of no screen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.include);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const auto write = [&dir](const QString& file, const QByteArray& text) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(dir.filePath(file)).path()));
            QFile f(dir.filePath(file));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(text);
        };
        for (const QString& file : fixture) write(file, "// empty\n");
        write(QStringLiteral("a/frmA.cpp"), "#include \"a/frmA.h\"\n#include \"a/A_cr.h\"\n#include \"a/Odd_cr.h\"\n");
        const QByteArray include = QByteArray(c.include).startsWith("//")
                                       ? QByteArray(c.include)
                                       : "#include \"" + QByteArray(c.include) + '"';
        write(QLatin1String(c.file), "// one include\n" + include + "\nint x;\n");

        const QStringList faults = checkScreenCores(dir.path(), {QStringLiteral("a"), QStringLiteral("b")},
                                                    {{QStringLiteral("Pair"), {QStringLiteral("One"), QStringLiteral("Two")}}});
        if (!c.fault) {
            EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        } else {
            ASSERT_EQ(faults.size(), 1) << faults.join(u'\n').toStdString();
            EXPECT_TRUE(faults.first().startsWith(QLatin1String(c.fault))) << faults.first().toStdString();
        }
    }
}

TEST(Layering, ADependencyOnNoLibraryIsAFault) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("low")));
    QFile f(dir.filePath(QStringLiteral("low/CMakeLists.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("koru_library(koru_low DEPENDS koru_lwo)\n");
    f.close();
    const Layering layering = checkLayering(dir.path(), {QStringLiteral("low")});
    ASSERT_EQ(layering.faults.size(), 1);
    EXPECT_EQ(layering.faults.first(),
              QStringLiteral("low/CMakeLists.txt: koru_low depends on koru_lwo, no library here"));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
