#include "tests/database/procedures/procedures_fixture.h"

#include <QFile>

namespace koru::test {
namespace {

class TextProcedures : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // 100 in both languages, 101 only in English, 102 in both.
        // Only the fixture's labels, whatever the seed holds.
        const auto o = run(QStringLiteral(
            "delete from tlabel\n"
            "insert into tlabel (label_id, language_id, label_text) values (100, 1, 'Zeta')\n"
            "insert into tlabel (label_id, language_id, label_text) values (100, 2, '中')\n"
            "insert into tlabel (label_id, language_id, label_text) values (101, 1, 'Alpha')\n"
            "insert into tlabel (label_id, language_id, label_text) values (102, 1, 'Mid')\n"
            "insert into tlabel (label_id, language_id, label_text) values (102, 2, '泽塔')\n"));
        ASSERT_TRUE(o.ok);
    }

    QVector<QStringList> labels(const QString& args) {
        const auto rs = firstResult(run(QStringLiteral("exec cl_cr_get_all_labels ") + args));
        return rs.rows;
    }
};

TEST_P(TextProcedures, ColumnsAreIdTextInLanguageThenEnglish) {
    const auto rs = firstResult(run(QStringLiteral("exec cl_cr_get_all_labels 'Chinese', 'CHN001'")));
    EXPECT_EQ(columnNames(rs), (QStringList{"label_id", "label_text", "english_text"}));
    ASSERT_EQ(rs.rows.size(), 3);
    EXPECT_EQ(rs.rows[0], (QStringList{"100", "中", "Zeta"}));
    // Missing in Chinese: the English text stands in, so the download leaves no hole.
    EXPECT_EQ(rs.rows[1], (QStringList{"101", "Alpha", "Alpha"}));
    EXPECT_EQ(rs.rows[2], (QStringList{"102", "泽塔", "Mid"}));
}

TEST_P(TextProcedures, SortKindsAndRanges) {
    struct Case {
        const char* args;
        QStringList ids;
    } cases[] = {
        {"'Chinese', 'CHN001', 1, '', ''", {"100", "101", "102"}},
        {"'Chinese', 'CHN001', 2, '', ''", {"101", "102", "100"}},  // by English text
        {"'Chinese', 'CHN001', 3, '', ''", {"101", "100", "102"}},  // by Chinese text (code order)
        {"'Chinese', 'CHN001', 1, '101', '102'", {"101", "102"}},
        {"'Chinese', 'CHN001', 1, '', '100'", {"100"}},
        {"'Chinese', 'CHN001', 2, 'B', 'M'", {"102"}},  // the to-bound takes "Mid"
        {"'english', '', 1, '', ''", {"100", "101", "102"}},  // blank group: any group's language
        {"'Klingon', 'CHN001'", {}},
        {"'Chinese', 'NOSUCH'", {}},
    };
    for (const Case& c : cases) {
        QStringList ids;
        for (const QStringList& row : labels(QString::fromUtf8(c.args)))
            if (row.first().toInt() >= 100 && row.first().toInt() <= 102) ids << row.first();
        EXPECT_EQ(ids, c.ids) << c.args;
    }
}

TEST_P(TextProcedures, UnknownLanguageStillGivesTheColumns) {
    const auto rs = firstResult(run(QStringLiteral("exec cl_cr_get_all_messages 'Klingon', 'CHN001'")));
    EXPECT_EQ(columnNames(rs), (QStringList{"message_id", "message_text", "english_text"}));
    EXPECT_TRUE(rs.rows.isEmpty());
}

// Every seeded text comes back exactly as the seed file holds it.
TEST_P(TextProcedures, SeededMessagesComeBackExactly) {
    QFile f(QStringLiteral(":/database/seed/messages.tsv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QMap<QString, QString> expected;
    for (const QString& line : QString::fromUtf8(f.readAll()).split('\n')) {
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QStringList parts = line.split('\t');
        ASSERT_GE(parts.size(), 3) << line.toStdString();
        if (parts[1] == QLatin1String("1")) expected[parts[0]] = line.section('\t', 2);
    }
    ASSERT_TRUE(expected.contains(QStringLiteral("317")));

    const auto rs = firstResult(run(QStringLiteral("exec cl_cr_get_all_messages 'English', 'CHN001'")));
    QMap<QString, QString> got;
    for (const QStringList& row : rs.rows) got[row[0]] = row[1];
    EXPECT_EQ(got, expected);
}

TEST_P(TextProcedures, LanguageNameById) {
    struct Case {
        const char* args;
        QVector<QStringList> rows;
    } cases[] = {
        {"1, 'CHN001'", {{"English"}}},
        {"2, 'CHN001'", {{"Chinese"}}},
        {"3, 'CHN001'", {}},
        {"1, 'NOSUCH'", {}},
    };
    for (const Case& c : cases) {
        const auto rs = firstResult(run(QStringLiteral("exec cl_cr_tlanguage_prs ") + c.args));
        EXPECT_EQ(rs.rows, c.rows) << c.args;
    }
}

KORU_INSTANTIATE_STORES(TextProcedures);

}  // namespace
}  // namespace koru::test
