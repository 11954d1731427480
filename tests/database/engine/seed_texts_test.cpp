// The seed's text files as the seed loader and the built-in texts read them: comments and blank
// lines skipped, the text kept to the end of its line, a malformed line named by its number.
#include "database/engine/seed_texts.h"

#include "database/engine/store.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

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

}  // namespace
}  // namespace koru::test
