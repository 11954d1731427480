#include "tests/database/procedures/procedures_fixture.h"

#include <QFile>

#include <algorithm>

namespace koru::test {
namespace KORU_FILE_NS {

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
    EXPECT_EQ(columnNames(rs), (QStringList{"label_id", "label_text", "english_text", "own_text"}));
    ASSERT_EQ(rs.rows.size(), 3);
    EXPECT_EQ(rs.rows[0], (QStringList{"100", "中", "Zeta", "1"}));
    // Missing in Chinese: the English text stands in, so the download leaves no hole; the last
    // column tells the listing it is no translation.
    EXPECT_EQ(rs.rows[1], (QStringList{"101", "Alpha", "Alpha", "0"}));
    EXPECT_EQ(rs.rows[2], (QStringList{"102", "泽塔", "Mid", "1"}));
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
        {"'Chinese', 'CHN001', 2, 'b', 'm'", {"102"}},  // bounds compare as the sort does: upper-cased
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

// By id the texts come from a walk of the key, by text from the join: both give the same rows.
TEST_P(TextProcedures, ByIdTheSameRowsAsByText) {
    // 103 only in Chinese, 104 in English only, 105 in Chinese and a language not asked for.
    ASSERT_TRUE(run(QStringLiteral("insert into tlabel (label_id, language_id, label_text) values (103, 2, 'Only')\n"
                                   "insert into tlabel (label_id, language_id, label_text) values (104, 1, 'Eng')\n"
                                   "insert into tlabel (label_id, language_id, label_text) values (105, 2, 'Cin')\n"
                                   "insert into tlabel (label_id, language_id, label_text) values (105, 3, 'Tres')\n"
                                   "insert into tlabel (label_id, language_id, label_text) values (106, 3, 'Drei')\n"))
                    .ok);
    struct Case {
        const char* language;
        const char* from;
        const char* to;
        int rows;
    } cases[] = {
        {"'Chinese', 'CHN001'", "", "", 6},       {"'English', 'CHN001'", "", "", 4},
        {"'Chinese', 'CHN001'", "101", "104", 4}, {"'Chinese', 'CHN001'", "103", "", 3},
        {"'Chinese', 'CHN001'", "x", "102", 3},  // a bound that is no id bounds nothing
    };
    for (const Case& c : cases) {
        const QString bounds = QStringLiteral(", '%1', '%2'").arg(QLatin1String(c.from), QLatin1String(c.to));
        const auto byId = firstResult(
            run(QStringLiteral("exec cl_cr_get_all_labels %1, 1%2").arg(QLatin1String(c.language), bounds)));
        // By text, with no bounds (they would bound the text), cut to the id range and put in id order.
        const auto byText =
            firstResult(run(QStringLiteral("exec cl_cr_get_all_labels %1, 3, '', ''").arg(QLatin1String(c.language))));
        QVector<QStringList> expected = byText.rows;
        const qint64 lo = QByteArray(c.from).toLongLong(), hi = *c.to ? QByteArray(c.to).toLongLong() : 1LL << 40;
        expected.removeIf([&](const QStringList& r) { return r[0].toLongLong() < lo || r[0].toLongLong() > hi; });
        std::sort(expected.begin(), expected.end(),
                  [](const QStringList& a, const QStringList& b) { return a[0].toLongLong() < b[0].toLongLong(); });
        EXPECT_EQ(byId.rows, expected) << c.language << c.from << c.to;
        EXPECT_EQ(byId.rows.size(), c.rows) << c.language << c.from << c.to;
        EXPECT_EQ(columnNames(byId), columnNames(byText));
        ASSERT_EQ(byId.columns.size(), byText.columns.size());
        for (int i = 0; i < byId.columns.size(); ++i)
            EXPECT_EQ(byId.columns[i].type, byText.columns[i].type) << columnNames(byId)[i].toStdString();
    }
}

TEST_P(TextProcedures, UnknownLanguageStillGivesTheColumns) {
    const auto rs = firstResult(run(QStringLiteral("exec cl_cr_get_all_messages 'Klingon', 'CHN001'")));
    EXPECT_EQ(columnNames(rs), (QStringList{"message_id", "message_text", "english_text", "own_text"}));
    EXPECT_TRUE(rs.rows.isEmpty());
}

// By text the rows come upper-cased in character-code order on both stores: the label help's
// binary search relies on it.
TEST_P(TextProcedures, TextOrderIgnoresLetterCase) {
    ASSERT_TRUE(run(QStringLiteral("insert into tlabel (label_id, language_id, label_text) values (103, 1, 'beta')\n"
                                   "insert into tlabel (label_id, language_id, label_text) values (104, 1, 'Beta Two')\n"
                                   "insert into tlabel (label_id, language_id, label_text) values (105, 1, '_under')\n"
                                   "insert into tlabel (label_id, language_id, label_text) values (106, 1, 'apple')\n"))
                    .ok);
    QStringList texts;
    for (const QStringList& row : labels(QStringLiteral("'English', 'CHN001', 2, '', ''"))) texts << row[1];
    EXPECT_EQ(texts, (QStringList{"Alpha", "apple", "beta", "Beta Two", "Mid", "Zeta", "_under"}));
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

// A language is one with texts of its own when it has a label or a message; English stands in
// for the others, which the language choice says.
TEST_P(TextProcedures, LanguagesWithTextsOfTheirOwn) {
    ASSERT_TRUE(
        run(QStringLiteral("delete from tmessage\n"
                           "insert into tlanguage (ref_group_cd, language_id, language_name) "
                           "values ('CHN001', 3, 'Thai')\n"
                           "insert into tlanguage (ref_group_cd, language_id, language_name) "
                           "values ('CHN001', 4, 'Malay')\n"
                           "insert into tlanguage (ref_group_cd, language_id, language_name) "
                           "values ('OTHER', 5, 'Spanish')\n"
                           "insert into tmessage (message_id, language_id, message_text) values (7, 1, 'Seven')\n"
                           "insert into tmessage (message_id, language_id, message_text) values (7, 4, 'Tujuh')\n"
                           "insert into tlabel (label_id, language_id, label_text) values (100, 5, 'Cien')\n"))
            .ok);
    struct Case {
        const char* group;
        QStringList ids;
    } cases[] = {
        {"'CHN001'", {"1", "2", "4"}},  // Chinese by its labels, Malay by a message, Thai by nothing
        {"' CHN001 '", {"1", "2", "4"}},
        {"'OTHER'", {"5"}},
        {"'NOSUCH'", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        QStringList ids;
        for (const QStringList& row : firstResult(run(QStringLiteral("exec cl_cr_get_text_languages ") + c.group)).rows)
            ids << row.first();
        EXPECT_EQ(ids, c.ids);
    }
}

KORU_INSTANTIATE_STORES(TextProcedures);

}  // namespace
}  // namespace koru::test
