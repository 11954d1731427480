// The seed's text files as the seed loader and the built-in texts read them: comments and blank
// lines skipped, the text kept to the end of its line, a malformed line named by its number. Every
// text is seeded in English and in Chinese, and every message number the program shows is seeded.
#include "database/engine/seed_texts.h"

#include "database/engine/store.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>

namespace koru::test {
namespace KORU_FILE_NS {

class SeedTextsTest : public ::testing::Test {
protected:
    QString write(const QByteArray& content) {
        const QString path = dir.filePath("texts.tsv");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(SeedTextsTest, TextsRunToTheEndOfTheLine) {
    const QString path = write("# number\tlanguage\ttext\n"
                               "\n"
                               "12020\t1\tDo you \"start\"?\tstill the text \r\n"
                               " 7 \t 2 \t\xe4\xb8\xad\xe6\x96\x87\n"
                               "8\t1\t\n");
    const QVector<engine::SeedText> texts = engine::readSeedTexts(path);
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0].line, 3);
    EXPECT_EQ(texts[0].number, 12020);
    EXPECT_EQ(texts[0].languageId, 1);
    EXPECT_EQ(texts[0].text, "Do you \"start\"?\tstill the text ") << "only the line's CR is cut";
    EXPECT_EQ(texts[1].number, 7);
    EXPECT_EQ(texts[1].languageId, 2);
    EXPECT_EQ(texts[1].text, QString::fromUtf8("中文"));
    EXPECT_EQ(texts[2].text, "");
}

TEST_F(SeedTextsTest, MalformedLinesAndMissingFilesFail) {
    const struct {
        const char* content;
        const char* message;
    } cases[] = {
        {"1\t1\tok\nx\t1\tbad number\n", "line 2: expected number<TAB>language_id<TAB>text"},
        {"1\tEnglish\ttext\n", "line 1: expected"},
        {"no tabs at all\n", "line 1: expected"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        try {
            engine::readSeedTexts(write(c.content));
            ADD_FAILURE() << "no error";
        } catch (const engine::StoreError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(engine::readSeedTexts(dir.filePath("missing.tsv")), engine::StoreError);
}

// The languages each number of a seed file has.
QMap<qint32, QSet<qint32>> languagesByNumber(const QString& path) {
    QMap<qint32, QSet<qint32>> out;
    for (const engine::SeedText& t : engine::readSeedTexts(path)) out[t.number].insert(t.languageId);
    return out;
}

// The numbers of the messages the program's sources show: GetMessageText with a number or a
// constant of the file, every kMsg constant, and the file's helpers that hand their qint32
// parameter to GetMessageText, called with a number or a constant.
QSet<qint32> messageNumbersRaised(const QString& root) {
    static const QRegularExpression constant(QStringLiteral("\\b(k\\w+)\\s*=\\s*(\\d+)\\s*[;,]"));
    static const QRegularExpression direct(QStringLiteral("GetMessageText\\(\\s*(\\d+|k\\w+)\\s*\\)"));
    static const QRegularExpression helper(QStringLiteral(
        "(\\w+)\\s*(?:=\\s*\\[[^\\]]*\\]\\s*)?\\(\\s*(?:const\\s+)?qint32\\s+(\\w+)[^)]*\\)[^{;]*\\{[^{}]*?"
        "GetMessageText\\(\\s*\\2\\s*\\)"));
    const QStringList skipped = {QStringLiteral("build"), QStringLiteral("tests"), QStringLiteral("bench"),
                                 QStringLiteral("database"), QStringLiteral("scripts"), QStringLiteral(".git")};
    QSet<qint32> out;
    QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString top = path.mid(root.size() + 1).section(u'/', 0, 0);
        if (skipped.contains(top) || top.startsWith(QLatin1String("build"))) continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(f.readAll());
        QMap<QString, qint32> constants;
        for (auto m = constant.globalMatch(text); m.hasNext();) {
            const auto c = m.next();
            constants.insert(c.captured(1), c.captured(2).toInt());
            if (c.captured(1).startsWith(QLatin1String("kMsg"))) out.insert(c.captured(2).toInt());
        }
        const auto number = [&](const QString& arg) -> std::optional<qint32> {
            bool ok = false;
            const qint32 n = arg.toInt(&ok);
            if (ok) return n;
            if (constants.contains(arg)) return constants.value(arg);
            return std::nullopt;
        };
        for (auto m = direct.globalMatch(text); m.hasNext();)
            if (const auto n = number(m.next().captured(1))) out.insert(*n);
        for (auto h = helper.globalMatch(text); h.hasNext();) {
            const QRegularExpression call(QStringLiteral("\\b%1\\(\\s*(\\d+|k\\w+)\\s*[,)]")
                                              .arg(QRegularExpression::escape(h.next().captured(1))));
            for (auto m = call.globalMatch(text); m.hasNext();)
                if (const auto n = number(m.next().captured(1))) out.insert(*n);
        }
    }
    return out;
}

TEST(SeedTextFiles, EveryTextIsSeededInEnglishAndChinese) {
    for (const QString& path : {engine::kSeedMessagesPath, engine::kSeedLabelsPath}) {
        SCOPED_TRACE(path.toStdString());
        const auto languages = languagesByNumber(path);
        EXPECT_GT(languages.size(), 700);
        QStringList oneLanguage;
        for (auto it = languages.cbegin(); it != languages.cend(); ++it)
            if (it.value() != QSet<qint32>{1, 2}) oneLanguage << QString::number(it.key());
        EXPECT_TRUE(oneLanguage.isEmpty()) << oneLanguage.join(u' ').toStdString();
    }
}

TEST(SeedTextFiles, EveryMessageTheProgramShowsIsSeeded) {
    const QSet<qint32> raised = messageNumbersRaised(QStringLiteral(KORU_SOURCE_DIR));
    // The worksheet cells' refusals and the delete of the last location, so the scan sees them.
    for (qint32 n : {649, 660, 629, 344, 592, 1775, 1753, 601, 1567}) EXPECT_TRUE(raised.contains(n)) << n;
    ASSERT_GT(raised.size(), 500);
    const auto languages = languagesByNumber(engine::kSeedMessagesPath);
    QList<qint32> missing;
    for (qint32 n : raised)
        if (!languages.value(n).contains(1) || !languages.value(n).contains(2)) missing << n;
    std::sort(missing.begin(), missing.end());
    QStringList names;
    for (qint32 n : missing) names << QString::number(n);
    EXPECT_TRUE(missing.isEmpty()) << "not seeded in both languages: " << names.join(u' ').toStdString();
}

}  // namespace
}  // namespace koru::test
