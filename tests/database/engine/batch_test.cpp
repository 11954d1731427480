// Command texts through the batch parser: which shapes are procedure calls with which
// arguments, and which are refused before anything runs.
#include "database/engine/batch.h"

#include "database/engine/engine.h"
#include "database/engine/procedure.h"
#include "database/engine/store.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace koru::test {
namespace KORU_FILE_NS {

using engine::ColumnType;
using engine::DateOrder;
using engine::StoreColumn;
using engine::Value;
using engine::batch::ColumnsOf;
using engine::batch::parseBatch;
using engine::batch::Parsed;
using engine::batch::Statement;
using engine::batch::StmtKind;
using engine::batch::translate;
using engine::batch::Translated;
using engine::batch::detail::translateAnew;

// Feeds command texts to parseBatch and holds the statements it returns against tables of expected
// kinds and arguments, then passes parsed statements to translate and compares the SQL and the
// bound values. Two tests set a quicker way against a plainer one on the same input: parseBatch
// against parseBatchByTokens, and translate against translateAnew. No store is opened: the columns
// of a table come from small lambdas, so a translation rests on the statement, those columns and
// the date order passed in. translate keeps work between calls, so an earlier call can affect how
// a later one is served.
struct CallCase {
    const char* text;
    // The bare name, as the parser should leave it: the owner or database in front is gone, so
    // dbo.cl_cr_x is expected as cl_cr_x and koru..p as p.
    const char* procedure;
    // Kind and text of each argument in call order. A number stays the text that was typed: 12.50
    // keeps its last zero and .5 gains none in front.
    std::vector<std::pair<Value::Kind, const char*>> args;
};

constexpr auto T = Value::Kind::Text;
constexpr auto N = Value::Kind::Number;
// A null argument is expected with an empty text, so only its kind tells it from the empty literal
// in "exec p ''".
constexpr auto Z = Value::Kind::Null;

// Every row must come to exactly one Exec statement. The rows vary what a client may write: exec,
// execute or no keyword, mixed case, no blank before a quote, either quote mark, a line break
// inside a literal.
TEST(EngineBatch, ProcedureCallShapes) {
    // A doubled quote mark stands for one and does not end the literal. In 'a''; drop table
    // tuserid --' the text therefore runs on to the last quote, and the whole of a'; drop table
    // tuserid -- is one argument.
    const CallCase cases[] = {
        {"exec p 'a', 1", "p", {{T, "a"}, {N, "1"}}},
        {"Exec p'a',-2.5,NULL", "p", {{T, "a"}, {N, "-2.5"}, {Z, ""}}},
        {"EXECUTE p \"say \"\"hi\"\"\"", "p", {{T, "say \"hi\""}}},
        {"p 'x'", "p", {{T, "x"}}},
        {"exec p ''", "p", {{T, ""}}},
        {"exec p", "p", {}},
        {"exec dbo.cl_cr_x 'it''s',5", "cl_cr_x", {{T, "it's"}, {N, "5"}}},
        {"exec koru..p null , 'b'", "p", {{Z, ""}, {T, "b"}}},
        {"exec p 'a''; drop table tuserid --'", "p", {{T, "a'; drop table tuserid --"}}},
        {"exec p '\nline two'", "p", {{T, "\nline two"}}},
        {"exec p .5, 12.50", "p", {{N, ".5"}, {N, "12.50"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Parsed p = parseBatch(QString::fromUtf8(c.text));
        // ASSERT leaves the whole test and not just this row. It is used where going on would
        // index an empty or shorter list; the EXPECT checks below let the remaining rows run.
        ASSERT_TRUE(p.ok) << p.near.toStdString();
        ASSERT_EQ(p.statements.size(), 1);
        const Statement& st = p.statements[0];
        EXPECT_EQ(st.kind, StmtKind::Exec);
        EXPECT_EQ(st.procedure, QString::fromUtf8(c.procedure));
        ASSERT_EQ(st.args.size(), qsizetype(c.args.size()));
        for (size_t i = 0; i < c.args.size(); ++i) {
            EXPECT_EQ(st.args[int(i)].kind, c.args[i].first) << i;
            EXPECT_EQ(st.args[int(i)].text, QString::fromUtf8(c.args[i].second)) << i;
        }
    }
}

// A refusal has two halves: ok is false and the statement list is empty. In "exec p 'a'; drop
// table tuserid" the call before the semicolon would parse by itself, yet it must not be handed
// back, or a caller that runs the list would run half a batch.
TEST(EngineBatch, RefusedTextsRunNothing) {
    const char* cases[] = {
        "exec p abc",                              // identifier as an argument
        "exec p 'a', b",                           //
        "exec p 'unterminated",                    //
        "exec p 'a' 'b'",                          // missing separator
        "exec p 'a',",                             // trailing comma
        "exec p 'a') ",                            // trailing garbage
        "exec p 'a' -- comment",                   //
        "exec p 'a' /* c */",                      //
        "exec p 'a'; drop table tuserid",          // second statement of an unknown kind
        "exec p 'a'\ndrop table tuserid",          //
        "select * from t where a = 'x' ; drop table t",
        "select * from t where a = 'x' --",        //
        "select * from t where a = @x",            // variables are not ours to bind
        "select (a from t",                        // unbalanced
        "exec p 12abc",                            //
        "set dateformat xyz",                      //
        "begin",                                   //
        "commit tran t extra",                     //
        "use ../etc",                              //
        "exec @rc = p",                            //
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        const Parsed p = parseBatch(QString::fromUtf8(text));
        EXPECT_FALSE(p.ok);
        EXPECT_TRUE(p.statements.isEmpty());
    }
}

// Calls (and set options between them) are read in one pass; whatever it is given, that reading
// must come to what the tokens come to: the same refusal and its text, or the same statements
// with the same arguments and options.
TEST(EngineBatch, QuickCallReadingAgreesWithTheTokens) {
    const char* cases[] = {
        "exec p 'a', 1",
        "Exec p'a',-2.5,NULL",
        "EXECUTE p \"say \"\"hi\"\"\"",
        "p 'x'",
        "exec p ''",
        "exec p",
        "  exec   p  ",
        "exec p 'it''s', 'a''''b'",
        "exec p .5, 12.50, 5., -.5, +7, - 3, -\n4",
        "exec p 1e5, 2E-3, 1e+4",
        "exec p 1e, 2",
        "exec p 1e5x",
        "exec p 12abc",
        "exec p 1.2.3",
        "exec p ., 1",
        "exec p - -5",
        "exec p --5",
        "exec p 5-3",
        "exec p +",
        "exec p 'a',",
        "exec p 'a' 'b'",
        "exec p 'a';",
        "exec p 'a'; exec q",
        "exec p 'a' exec q 1",
        "exec p NULL, null, Null",
        "exec p nullx",
        "exec p abc",
        "exec p @x",
        "exec @rc = p",
        "exec exec",
        "exec select",
        "select",
        "exec",
        "execute 'a'",
        "exec'a'",
        "exec dbo.p 1",
        "exec koru..p null",
        "exec [p] 1",
        "exec p.5",
        "exec p (1)",
        "exec p 'unterminated",
        "exec p \"x",
        "exec p '\nline'",
        "exec p 'a' -- c",
        "exec p 'a' /* c */",
        "exec p_2 1",
        "exec _p 1",
        "exec 2p 1",
        "exec p 'a',\t'b'",
        "",
        "   ",
        "exec p \u0663",
        "exec p 1\u0663",
        "exec p 1e\u0663",
        "exec \u00e9t\u00e9 1",
        "begin tran",
        "set nocount on exec p",
        // Batches of calls, as a save sends them.
        "set batchabort on\nexec p 'a', 1\n exec q\nEXECUTE r NULL, -2",
        "exec p exec q 1 exec r",
        "p 1 exec q 2",
        "exec p 1 q 2",
        "exec p 1, exec q",
        "exec p 'a'exec q",
        "exec p 1\nselect 1",
        "exec p select",
        "exec p 1 begin tran",
        "SET BatchAbort ON exec p",
        "set nocount exec p",
        "set exec p",
        "set",
        "set 1",
        "exec p set nocount on",
        "set dateformat dmy exec p '1/2/2000'",
        "set dateformat xyz exec p",
        "set dateformat exec p",
        "set a b c exec p",
        "set rowcount 10 exec p",
        "set nocount on; exec p",
        "exec p 1 -- c\nexec q",
        "exec p 1,\n2 exec q 3,\n4",
    };
    std::vector<QString> texts;
    for (const char* text : cases) texts.push_back(QString::fromUtf8(text));
    // QString::fromUtf8 on a char pointer stops at the first NUL, so texts that hold one cannot
    // stand in the table above and are put together from a QChar.
    texts.push_back(QStringLiteral("exec p 'a") + QChar(0) + QStringLiteral("b'"));
    texts.push_back(QStringLiteral("exec p ") + QChar(0));
    for (const QString& t : texts) {
        SCOPED_TRACE(t.toStdString());
        const Parsed quick = parseBatch(t), tokens = engine::batch::detail::parseBatchByTokens(t);
        ASSERT_EQ(quick.ok, tokens.ok);
        // Compared for accepted texts too, so both readings must leave the same near even when
        // nothing was refused.
        EXPECT_EQ(quick.near, tokens.near);
        ASSERT_EQ(quick.statements.size(), tokens.statements.size());
        for (qsizetype i = 0; i < quick.statements.size(); ++i) {
            const Statement &a = quick.statements[i], &b = tokens.statements[i];
            EXPECT_EQ(a.kind, b.kind);
            EXPECT_EQ(a.procedure, b.procedure);
            // Checked on calls as well as on set statements: a reading that leaves an option
            // behind on an Exec statement, where the other leaves none, fails here.
            EXPECT_EQ(a.option, b.option);
            EXPECT_EQ(a.optionValue, b.optionValue);
            ASSERT_EQ(a.args.size(), b.args.size());
            for (qsizetype k = 0; k < a.args.size(); ++k) {
                EXPECT_EQ(a.args[k].kind, b.args[k].kind) << k;
                EXPECT_EQ(a.args[k].text, b.args[k].text) << k;
            }
        }
    }
}

// No separator is needed between statements; a keyword opens the next one unless it still belongs
// to the one before. After "values (1)" a select stands alone, giving Insert and Select, while a
// select straight after an insert's column list, inside parentheses or after union stays part of
// its statement. A keyword inside a literal, as in a = 'select', opens nothing.
TEST(EngineBatch, SplitsStatementsTheOldWay) {
    struct Case {
        const char* text;
        // The expected statements in order; the length of this list is also the number of
        // statements the text must split into.
        std::vector<StmtKind> kinds;
    };
    const Case cases[] = {
        {"begin tran\nexec p 'a'\ncommit tran", {StmtKind::Begin, StmtKind::Exec, StmtKind::Commit}},
        {"begin transaction; rollback transaction", {StmtKind::Begin, StmtKind::Rollback}},
        {"insert into t (a) select a from u where b in (select b from v)", {StmtKind::Insert}},
        {"insert into t values (1) select * from t", {StmtKind::Insert, StmtKind::Select}},
        {"update t set a = 1 where b = 2", {StmtKind::Update}},
        {"set nocount on exec p", {StmtKind::Set, StmtKind::Exec}},
        {"set dateformat dmy select 1", {StmtKind::Set, StmtKind::Select}},
        {"select a from t union select a from u", {StmtKind::Select}},
        {"use koru exec p 1", {StmtKind::Use, StmtKind::Exec}},
        {"delete from t where a = 'select'", {StmtKind::Delete}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Parsed p = parseBatch(QString::fromUtf8(c.text));
        ASSERT_TRUE(p.ok) << p.near.toStdString();
        ASSERT_EQ(p.statements.size(), qsizetype(c.kinds.size()));
        for (size_t i = 0; i < c.kinds.size(); ++i) EXPECT_EQ(p.statements[int(i)].kind, c.kinds[i]) << i;
    }
}

// Each value literal leaves the SQL as a question mark and comes back in params, in the order
// written. The 1 in "order by 1" stays in the text: it names a column by position, and a bound
// value there would be a mere constant.
TEST(EngineBatch, PlainStatementsBindEveryLiteral) {
    // Stands in for the store's catalogue. It knows one table, t, and answers any other name with
    // no columns. The type of d is what turns '12/15/2026' into 2026-12-15T00:00:00.000, while the
    // text 'k' for the Char column a is bound as it is.
    const ColumnsOf cols = [](const QString& table) {
        QVector<StoreColumn> c;
        if (table == "t") c = {{"a", ColumnType::Char}, {"d", ColumnType::DateTime}, {"n", ColumnType::Int}};
        return c;
    };
    struct Case {
        const char* text;
        // Compared blank for blank. The expected SQL has single blanks between tokens, as in
        // "coalesce ( a , ? )", has lost the dbo. prefix, and shows the words put in by the
        // translation, INTO and FROM, in capitals.
        const char* sql;
        QVariantList params;
    };
    // Take "select n - 1, n-2, -n from t where n = -3 or n > - 4": after the operand n the minus
    // is an operator, so 1 and 2 are bound; after = and > it belongs to the number, so -3 and -4
    // are bound, blank or not; before the column n it stays in the SQL.
    const Case cases[] = {
        {"select * from dbo.t where a = 'x'' or ''1''=''1'", "select * from t where a = ?", {"x' or '1'='1"}},
        {"select a from t where n > 5 order by 1", "select a from t where n > ? order by 1", {5}},
        {"select isnull(a, 'none') from t", "select coalesce ( a , ? ) from t", {"none"}},
        {"update t set d = '12/15/2026' where a = \"k\"", "update t set d = ? where a = ?",
         {"2026-12-15T00:00:00.000", "k"}},
        {"insert t (a, d) values ('q', 'Jan 15 2027 12:00AM')", "insert INTO t ( a , d ) values ( ? , ? )",
         {"q", "2027-01-15T00:00:00.000"}},
        {"delete t where d between '1/1/2026' and '2026-02-01'", "delete FROM t where d between ? and ?",
         {"2026-01-01T00:00:00.000", "2026-02-01T00:00:00.000"}},
        // A sign is part of its number; a minus between operands stays an operator.
        {"insert t (n, a) values (-1, -2.5)", "insert INTO t ( n , a ) values ( ? , ? )", {-1, -2.5}},
        {"select n - 1, n-2, -n from t where n = -3 or n > - 4", "select n - ? , n - ? , - n from t where n = ? or n > ?",
         {1, 2, -3, -4}},
        {"select case when n < 0 then -1 else 1 end from t", "select case when n < ? then ? else ? end from t",
         {0, -1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Parsed p = parseBatch(QString::fromUtf8(c.text));
        ASSERT_TRUE(p.ok) << p.near.toStdString();
        const Translated tr = translate(p.statements[0], cols, DateOrder::MDY);
        ASSERT_TRUE(tr.ok) << tr.errorText.toStdString();
        EXPECT_EQ(tr.sql, QString::fromUtf8(c.sql));
        ASSERT_EQ(tr.params.size(), c.params.size());
        // Values are compared as text, so this table does not fix the type a number is bound with.
        // Types are compared in the next test.
        for (int i = 0; i < c.params.size(); ++i) EXPECT_EQ(tr.params[i].toString(), c.params[i].toString()) << i;
    }
}

// A statement of a shape translated before must come out as its own translation would: its own
// literals bound (each read as the rebuild reads it), literals written into the SQL kept apart,
// and nothing kept across a change of the identifiers or of the tables' columns.
TEST(EngineBatch, ATranslationKeptForItsShapeBindsTheNextStatementsLiterals) {
    const QVector<StoreColumn> withDate = {{"a", ColumnType::Char}, {"d", ColumnType::DateTime},
                                           {"n", ColumnType::Int}, {"m", ColumnType::Money}};
    const QVector<StoreColumn> dateAsText = {{"a", ColumnType::Char}, {"d", ColumnType::Char},
                                             {"n", ColumnType::Int}, {"m", ColumnType::Money}};
    // The lambda below captures this pointer by reference, so pointing it elsewhere changes what
    // the same cols answers, as if the table had been altered between two statements.
    const QVector<StoreColumn>* current = &withDate;
    const ColumnsOf cols = [&](const QString& table) { return table == "t" ? *current : QVector<StoreColumn>(); };
    struct Case {
        // Translated only to leave something behind for next; its own result is not looked at.
        const char* first;
        const char* next;
        bool textDate = false;  // the next statement sees d as a text column
    };
    // The first pairs differ in their literals alone, which is when a kept translation may serve.
    // Some literals still shape the SQL: with "order by 1" followed by "order by 2", reusing the
    // first SQL would sort by a instead of n. The lengths and styles of convert are tried in the
    // same way.
    const Case cases[] = {
        {"select a from t where a = 'x'", "select a from t where a = 'it''s ''quoted'''"},
        {"select a from t where a = \"k\"", "select a from t where a = ''"},
        {"select a from t where n = 1 and a is null", "select a from t where n = 2 and a is null"},
        {"update t set a = null where n = 1", "update t set a = 'null' where n = 1"},
        {"select a from t where d = '12/15/2026'", "select a from t where d = '1/2/2027 8:30PM'"},
        {"select a from t where d = '12/15/2026'", "select a from t where d = ''"},
        {"select a from t where d = '12/15/2026'", "select a from t where d = 'soon'"},
        {"select a from t where d = 'soon'", "select a from t where d = '12/15/2026'"},
        {"select a from t where d between '1/1/2026' and '2/1/2026'",
         "select a from t where d between '3/1/2026' and 'x'"},
        {"insert t (a, d) values ('q', '1/2/2026')", "insert t (a, d) values ('r''s', '2026-03-04T05:06:07.089')"},
        {"select a from t where n > 5", "select a from t where n > 2.5"},
        {"select a from t where m = 1", "select a from t where m = 100000000000000.0001"},
        {"select a from t where n = -3", "select a from t where n = -4.25"},
        {"select n - 1 from t", "select n - 12 from t"},
        {"select a, n from t order by 1", "select a, n from t order by 2"},
        {"select convert(varchar(10), d, 103) from t", "select convert(varchar(5), d, 101) from t"},
        {"select convert(datetime, '1/2/2026') from t", "select convert(datetime, '2026-05-06') from t"},
        // the same text but for one name
        {"select a from t where n = 1", "select n from t where n = 1"},
        {"select a from t where d = '12/15/2026'", "select a from t where a = '12/15/2026'"},
        {"select a from t where [d] = '12/15/2026'", "select a from t where [a] = '12/15/2026'"},
        // the same text, the table's columns changed since
        {"select a from t where d = '12/15/2026'", "select a from t where d = '12/16/2026'", true},
        {"select a from t where d = '12/15/2026'", "select a from t where d = '12/15/2026'", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " | " + c.next);
        // Set back for each row, since the row before may have left the text columns in place and
        // first must be translated with d as a date.
        current = &withDate;
        const Parsed first = parseBatch(QString::fromUtf8(c.first));
        ASSERT_TRUE(first.ok);
        // Its success is not asserted: a first text such as d = 'soon' may be refused, and the
        // next statement must come out right after that too.
        translate(first.statements[0], cols, DateOrder::MDY, "rowid");
        // The switch falls between the two translations. Done earlier, both would see the same
        // columns and the change would go untested.
        if (c.textDate) current = &dateAsText;
        const Parsed next = parseBatch(QString::fromUtf8(c.next));
        ASSERT_TRUE(next.ok);
        // Twice: the second is served from what the first kept.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            const Translated got = translate(next.statements[0], cols, DateOrder::MDY, "rowid");
            // The measure: the same statement, columns, date order and row id name, translated
            // without help from what was kept.
            const Translated want = translateAnew(next.statements[0], cols, DateOrder::MDY, "rowid");
            ASSERT_EQ(got.ok, want.ok);
            EXPECT_EQ(got.errorNumber, want.errorNumber);
            EXPECT_EQ(got.errorText, want.errorText);
            // For a refused statement the error number and text are the whole result, so the
            // fields below are not compared.
            if (!want.ok) continue;
            EXPECT_EQ(got.sql, want.sql);
            EXPECT_EQ(got.sqlWithRowid, want.sqlWithRowid);
            EXPECT_EQ(got.table, want.table);
            EXPECT_EQ(got.unknownName, want.unknownName);
            ASSERT_EQ(got.params.size(), want.params.size());
            for (int i = 0; i < want.params.size(); ++i) {
                // The text alone would not tell a number 5 from the text '5'. After "n > 5" the
                // literal 2.5 has to be bound with its own type, not with that of the literal
                // before it.
                EXPECT_EQ(got.params[i].typeId(), want.params[i].typeId()) << i;
                EXPECT_EQ(got.params[i].toString(), want.params[i].toString()) << i;
            }
        }
    }
}

// A kept translation reads its dates in the order of the statement that uses it.
TEST(EngineBatch, AKeptTranslationReadsDatesInTheCallersOrder) {
    const ColumnsOf cols = [](const QString&) { return QVector<StoreColumn>{{"d", ColumnType::DateTime}}; };
    // Parsed once and translated twice, so the date order is the only thing that differs between
    // the two calls.
    const Parsed p = parseBatch("select d from t where d = '12/01/2026'");
    ASSERT_TRUE(p.ok);
    // Month first, 12/01 is the first of December; day first, on the next line, it is the twelfth
    // of January. Had the converted date been kept with the translation, the second call would
    // give December again. value(0) yields an invalid QVariant when nothing was bound, so a miss
    // fails the comparison and does not index past the end.
    EXPECT_EQ(translate(p.statements[0], cols, DateOrder::MDY).params.value(0).toString(), "2026-12-01T00:00:00.000");
    EXPECT_EQ(translate(p.statements[0], cols, DateOrder::DMY).params.value(0).toString(), "2026-01-12T00:00:00.000");
}

}  // namespace
}  // namespace koru::test
