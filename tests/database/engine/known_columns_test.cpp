// A plain statement takes its tables' columns as the session last read them: a column another
// connection made since must still be read as what it is, a date beside a date literal, a text
// column with its text pointers.
#include "tests/database/engine/engine_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

class KnownColumns : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        sql("CREATE TABLE tknown (id INT PRIMARY KEY, code VARCHAR(5))");
        sql("INSERT INTO tknown (id, code) VALUES (1, 'A')");
        s = login();
        ASSERT_TRUE(s);
        // The session reads the table's columns once, before the other connection changes it.
        ASSERT_EQ(ids("select id from tknown where code = 'A'"), QStringList{"1"});
    }

    QStringList ids(const QString& text) {
        const engine::BatchOutcome out = s->execute(text);
        EXPECT_TRUE(out.ok) << text.toStdString() << ": " << messages(out).value(0).text.toStdString();
        QStringList got;
        for (const engine::ResultSet& rs : resultSets(out))
            for (const QStringList& row : rs.rows) got << row.value(0);
        return got;
    }

    std::unique_ptr<engine::Session> s;
};

TEST_P(KnownColumns, ADateColumnAddedElsewhereTakesADateLiteral) {
    sql("ALTER TABLE tknown ADD COLUMN d DATETIME");
    sql("UPDATE tknown SET d = '2026-12-31T00:00:00.000' WHERE id = 1");
    const struct {
        const char* text;
        QStringList ids;
    } cases[] = {
        {"select id from tknown where d = '12/31/2026'", {"1"}},
        {"select id from tknown where '12/31/2026' = d", {"1"}},
        {"select id from tknown where d between '12/30/2026' and '1/1/2027'", {"1"}},
        {"select id from tknown where d < '12/31/2026'", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ids(QString::fromLatin1(c.text)), c.ids);
    }
    ASSERT_TRUE(s->execute("insert into tknown (id, code, d) values (2, 'B', '1/15/2027')").ok);
    EXPECT_EQ(sql("SELECT d FROM tknown WHERE id = 2").rows.value(0).value(0).toString().left(10),
              QStringLiteral("2027-01-15"));
}

TEST_P(KnownColumns, ATextColumnMadeElsewhereHandsOutItsPointer) {
    // Made anew with a text column (a text column of a table made so locates its rows).
    sql("DROP TABLE tknown");
    sql("CREATE TABLE tknown (id INT PRIMARY KEY, code VARCHAR(5), memo TEXT)");
    sql("INSERT INTO tknown (id, code, memo) VALUES (1, 'A', 'kept')");
    const engine::BatchOutcome out = s->execute("select memo from tknown where id = 1");
    ASSERT_TRUE(out.ok);
    const auto rs = resultSets(out);
    ASSERT_EQ(rs.size(), 1);
    ASSERT_EQ(rs[0].rows, (QVector<QStringList>{{"kept"}}));
    ASSERT_EQ(rs[0].textPointers.size(), 1);
    EXPECT_FALSE(rs[0].textPointers[0].value(0).isEmpty());
}

TEST_P(KnownColumns, AKeptTranslationTakesTheColumnsReadSince) {
    const QString convert = QStringLiteral("select convert(varchar(30), code) from tknown where id = %1");
    ASSERT_EQ(ids(convert.arg(1)), QStringList{"A"});
    // Made anew elsewhere: code is a date now, and e a column the session has not seen.
    sql("DROP TABLE tknown");
    sql("CREATE TABLE tknown (id INT PRIMARY KEY, code DATETIME, e VARCHAR(5))");
    sql("INSERT INTO tknown (id, code, e) VALUES (1, '2026-12-31T00:00:00.000', 'x')");
    sql("INSERT INTO tknown (id, code, e) VALUES (2, '2027-01-02T00:00:00.000', 'y')");
    // A name the session does not know makes it read the table's columns anew.
    ASSERT_EQ(ids("select id from tknown where e = 'x'"), QStringList{"1"});
    // The statement the session ran before the change, with its literal and another: code is
    // written as the date it is now.
    EXPECT_EQ(ids(convert.arg(1)), QStringList{"Dec 31 2026 12:00AM"});
    EXPECT_EQ(ids(convert.arg(2)), QStringList{"Jan  2 2027 12:00AM"});
}

KORU_INSTANTIATE_STORES(KnownColumns);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
