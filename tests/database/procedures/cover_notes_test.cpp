/*
 * Drives the procedures that list, add and change cover note books and their notes, and checks
 * both what they return and what they refuse. newBook() and newNote() build the calls, run() sends
 * them as the tester, and count() reads the tables back through the owner's session. The demo
 * books are the common ground: ranges, totals and overlaps are all worked out from them. Where a
 * test expects refusals, it also checks that no row was added.
 */
#include "tests/database/procedures/procedures_fixture.h"

#include <QDate>

namespace koru::test {
namespace KORU_FILE_NS {

// The demo agent (producer 1) holds CN100 (1001-1025, open), CN200 (2001-2025, three notes
// recorded) and CN300 (3001-3010, every note recorded) in office 001, company KC0001.
class CoverNoteProcedures : public ProcedureTest {
protected:
    // Counted from the day of the run, so that day(1) is still in the future whenever the tests
    // run.
    static QString day(int fromToday) { return QDate::currentDate().addDays(fromToday).toString("MM/dd/yyyy"); }
    // The values go between quotes as they are, so a quote inside one must be doubled by the
    // caller.
    QString newBook(const QString& producer, const QString& book, const QString& start, const QString& end,
                    const QString& issued = day(0)) {
        return QStringLiteral(
                   "exec cl_cr_InsertTcovrbooks '001', 'KC0001', '%1', '%2', '%3', '%4', '%5', 'CR', "
                   "'tester'")
            .arg(producer, book, start, end, issued);
    }
    // The procedure takes the remark before the reason, the reverse of this helper's order.
    // Company KC0001 and producer 1 are fixed, and today's date is sent in two places.
    QString newNote(const QString& book, const QString& note, const QString& reason, const QString& remark) {
        return QStringLiteral(
                   "exec cl_cr_InsertTCOVRNOTES '001','KC0001','%1','%2','1','%3',' ','%4','%5',' ',' ',"
                   "' ',0,' ',0,'CR','tester','%3' ")
            .arg(note, book, day(0), remark, reason);
    }
    qint64 count(const QString& sql) { return value(ownerSession().execute(sql)).toLongLong(); }
};

TEST_P(CoverNoteProcedures, BooksAndNotesAsTheScreensListThem) {
    EXPECT_EQ(value(run("exec cl_cr_SelectTPrducer 'CHN001', '1'")), "Zhang Wei");
    EXPECT_TRUE(firstResult(run("exec cl_cr_SelectTPrducer 'CHN001', 'NOBODY'")).rows.isEmpty());

    // The last argument chooses the answer: 0 gives the number of books, 1 the books themselves.
    EXPECT_EQ(value(run("exec cl_cr_SelectTcovrbooks '001', 'KC0001', '1', '', '', 0")), "3");
    const auto books = firstResult(run("exec cl_cr_SelectTcovrbooks '001', 'KC0001', '1', '', '', 1"));
    EXPECT_EQ(column(books, 0), (QStringList{"CN100", "CN200", "CN300"}));
    EXPECT_EQ(books.rows.value(1).value(1).trimmed(), "2001");
    EXPECT_EQ(books.rows.value(1).value(2).trimmed(), "2025");
    // A one-digit day is padded with a second blank, and startsWith leaves the time of day out.
    EXPECT_TRUE(books.rows.value(1).value(3).startsWith("Mar  2 2026")) << books.rows.value(1).value(3).toStdString();
    // A blank producer: every book of the office and company; another company has none.
    ASSERT_TRUE(run(newBook("BRK001", "X1", "9001", "9010")).ok);
    // The three demo books and X1 of the other producer.
    EXPECT_EQ(value(run("exec cl_cr_SelectTcovrbooks '001', 'KC0001', '', '', '', 0")), "4");
    EXPECT_EQ(value(run("exec cl_cr_SelectTcovrbooks '001', 'OTHER', '', '', '', 0")), "0");

    const struct {
        const char* book;
        const char* count;
    } counts[] = {{"CN100", "0"}, {"CN200", "3"}, {"cn300", "10"}};
    // The lower-case cn300 must find CN300, whose ten notes 3001 to 3010 are all recorded.
    for (const auto& c : counts) {
        SCOPED_TRACE(c.book);
        EXPECT_EQ(
            value(run(QStringLiteral("exec cl_cr_SelectCovrNotes '001', 'KC0001', '1', '%1', '', 0").arg(c.book))),
            c.count);
    }
    const auto note = firstResult(run("exec cl_cr_SelectCovrNotes '001', 'KC0001', '1', 'CN200', '2002', 1"));
    ASSERT_EQ(note.rows.size(), 1);
    EXPECT_EQ(note.rows[0].value(1).trimmed(), "SP");
    EXPECT_EQ(note.rows[0].value(2).trimmed(), "Torn");
    // 2004 lies within the book's 2001 to 2025 but is not recorded, so it has no row.
    EXPECT_TRUE(firstResult(run("exec cl_cr_SelectCovrNotes '001', 'KC0001', '1', 'CN200', '2004', 1")).rows.isEmpty());

    // The status is the reason's description.
    const auto details = firstResult(run("exec cl_cr_SelectCoverDetails '001', 'CN200', 'COVERNOTE-REASON-CD'"));
    // The last argument names the code list that turns a reason into words: SP comes back as
    // Spoiled.
    ASSERT_EQ(details.rows.size(), 3);
    EXPECT_EQ(details.rows[1].value(0).trimmed(), "2002");
    EXPECT_EQ(details.rows[1].value(1).trimmed(), "Spoiled");
    EXPECT_EQ(details.rows[1].value(5).trimmed(), "Torn");
}

TEST_P(CoverNoteProcedures, ANewBookIsRefusedOnTheServerAsOnTheScreen) {
    // The tester works for the demo office.
    ASSERT_TRUE(run(QStringLiteral("update tuserid set pol_iss_off_cd = '001' where upper(userid_cd) = upper('%1')")
                        .arg(tester()))
                    .ok);
    ASSERT_TRUE(run(newBook("BRK001", "ab12", "5001", "5025")).ok);
    // A book may hold 101 notes counting both ends: 1 to 102 is refused here and 1 to 101 is
    // accepted below. Overlaps count the ends too, as 990 to 1001 shares just 1001 with CN100. The
    // range from 9999999990 has only eleven notes, so it is its eleven-digit end that is refused.
    // 6001 to 6010 is free, which leaves each case that uses it one reason to fail.
    const struct {
        QString call;
        qint32 error;
    } cases[] = {
        {newBook("1", "AB12", "6001", "6010"), 21940},  // another producer's number, any case
        {newBook("1", "ab12  ", "6001", "6010"), 21940},
        {newBook("1", "N1", "5025", "5030"), 21941},  // its last note is ab12's
        {newBook("1", "N1", "990", "1001"), 21941},   // the demo's CN100 starts at 1001
        {newBook("1", "N1", "4000", "4200"), 21943},  // more than 101 notes
        {newBook("1", "N1", "1", "102"), 21943},
        {newBook("1", "N1", "50", "50"), 21943},  // ends where it starts
        {newBook("1", "N1", "60", "40"), 21943},
        {newBook("1", "N1", "9999999990", "10000000000"), 21943},
        {newBook("1", "N-1", "6001", "6010"), 21942},
        {newBook("1", "N1", "6001", "6010", day(1)), 21944},  // tomorrow
        {newBook("NOBODY", "N1", "6001", "6010"), 21465},
        {"exec cl_cr_InsertTcovrbooks '002', 'KC0001', '1', 'N1', '6001', '6010', '" + day(0) + "', 'CR', 'x'", 21145},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call.toStdString());
        EXPECT_EQ(firstError(run(c.call)), c.error);
    }
    // The three demo books and ab12; none of the refused books was stored.
    EXPECT_EQ(count("select count(*) from tcovrbooks"), 4);

    // 101 notes, in capitals, issued today or before.
    ASSERT_EQ(firstError(run(newBook("1", "cd34", "1", "101"))), 0);
    // The highest range that fits in ten digits, 25 notes, issued thirty days ago.
    ASSERT_EQ(firstError(run(newBook("1", "EF56", "9999999975", "9999999999", day(-30)))), 0);
    EXPECT_EQ(count("select count(*) from tcovrbooks where book_no = 'CD34' and producer_cd = '1' and "
                    "start_note_no = 1 and end_note_no = 101"),
              1);
}

// A book goes under an issuing office of this server that is the login's: its own, or for a login
// without one the office its defaults come from (the demo's only office, 001).
TEST_P(CoverNoteProcedures, ABookOfAnOfficeNotTheLoginsIsRefused) {
    // The second character of the number picks the range, 6001 to 6010 for X1 and 6101 to 6110
    // otherwise, so X1 and X2 cannot be refused for overlapping. The number needs at least two
    // characters.
    const auto book = [](const char* office, const char* number) {
        return QStringLiteral("exec cl_cr_InsertTcovrbooks '%1', 'KC0001', '1', '%2', '%3', '%4', '%5', 'CR', 'x'")
            .arg(QLatin1String(office), QLatin1String(number), QLatin1String(number[1] == '1' ? "6001" : "6101"),
                 QLatin1String(number[1] == '1' ? "6010" : "6110"), day(0));
    };
    // Office 002 has to exist, so that its refusal is about the login and not about an unknown
    // office.
    ASSERT_TRUE(run(QStringLiteral("insert into toffprof (pol_iss_off_cd, pol_iss_off_name) values ('002', 'Other')")).ok);
    // The unknown office ZZZ gives 21949 only to a login without an office. A login of 001 gets
    // 21145 for it, so for that login the mismatch with its own office is reported first.
    const struct {
        const char* office;  // the login's, blank for none
        const char* bookOffice;
        qint32 error;
    } cases[] = {
        {"", "ZZZ", 21949},  // no such office here
        {"", "002", 21145},  // not the office the login works for
        {"001", "ZZZ", 21145},
        {"001", "002", 21145},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.office) + " " + c.bookOffice);
        ASSERT_TRUE(run(QStringLiteral("update tuserid set pol_iss_off_cd = '%1' where upper(userid_cd) = upper('%2')")
                            .arg(QLatin1String(c.office), tester()))
                        .ok);
        // X1 can be used in every case because no refusal stores it.
        const auto o = run(book(c.bookOffice, "X1"));
        EXPECT_EQ(firstError(o), c.error);
        EXPECT_EQ(returnStatus(o), 1);
    }
    EXPECT_EQ(count("select count(*) from tcovrbooks where book_no = 'X1'"), 0);
    // A login without an office of its own keeps the default office's books.
    ASSERT_TRUE(run(QStringLiteral("update tuserid set pol_iss_off_cd = NULL where upper(userid_cd) = upper('%1')")
                        .arg(tester()))
                    .ok);
    // NULL counts as no office, like the blank in the cases above, and 001 is then accepted.
    EXPECT_EQ(firstError(run(book("001", "X2"))), 0);
    EXPECT_EQ(count("select count(*) from tcovrbooks where book_no = 'X2' and policy_iss_off_cd = '001'"), 1);
}

TEST_P(CoverNoteProcedures, NotesAreRecordedAndChangedWithinTheirBook) {
    // 1001 is the first number of CN100, so the lower end belongs to the book. The doubled quote
    // reaches the table as one.
    ASSERT_EQ(firstError(run(newNote("CN100", "1001", "SP", "Client''s copy torn"))), 0);
    const auto stored = ownerSession().execute(
        "select reason_cd, remark_txt, wip_no, userid_cd from tcovrnotes where book_no = 'CN100'");
    ASSERT_EQ(firstResult(stored).rows.size(), 1);
    EXPECT_EQ(firstResult(stored).rows[0].value(0).trimmed(), "SP");  // a code of two characters whole
    EXPECT_EQ(firstResult(stored).rows[0].value(1).trimmed(), "Client's copy torn");
    EXPECT_EQ(firstResult(stored).rows[0].value(2).trimmed(), "");
    EXPECT_EQ(firstResult(stored).rows[0].value(3).trimmed(), tester());  // the login's, not the sent one

    // 21945 is given both for a book that does not exist and for CN100 under a producer who does
    // not hold it. 21946 covers a number outside the book and one that is not a number, such as
    // 10x. 21948 is an update of a note that was never recorded: updating does not add it.
    const struct {
        QString call;
        qint32 error;
    } refused[] = {
        {newNote("CN100", "1001", "L", ""), 21947},  // recorded already
        {newNote("CN100", "1026", "L", ""), 21946},  // past the book's end
        {newNote("CN100", "10x", "L", ""), 21946},
        {newNote("NOBOOK", "1002", "L", ""), 21945},
        {newNote("CN100", "1002", "ZZ", ""), 21467},  // no such reason
        {"exec cl_cr_UpdateTcovrnotes '001', 'KC0001', '1', 'CN100', '1002', 'L', 'x', 'CR', 't', ' '", 21948},
        {"exec cl_cr_UpdateTcovrnotes '001', 'KC0001', 'BRK001', 'CN100', '1001', 'L', 'x', 'CR', 't', ' '", 21945},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.call.toStdString());
        EXPECT_EQ(firstError(run(c.call)), c.error);
    }
    // Only the note 1001 recorded at the start.
    EXPECT_EQ(count("select count(*) from tcovrnotes where book_no = 'CN100'"), 1);

    // Replaces the reason SP and the remark of note 1001 in place; the select below reads both
    // back.
    ASSERT_EQ(firstError(run("exec cl_cr_UpdateTcovrnotes '001', 'KC0001', '1', 'CN100', '1001', 'L', 'It''s lost', "
                             "'CR', 'x', ' '")),
              0);
    const auto note = firstResult(run("exec cl_cr_SelectCovrNotes '001', 'KC0001', '1', 'CN100', '1001', 1"));
    EXPECT_EQ(note.rows.value(0).value(1).trimmed(), "L");
    EXPECT_EQ(note.rows.value(0).value(2).trimmed(), "It's lost");
}

TEST_P(CoverNoteProcedures, WritesNeedTheRightAndABookItsPrint) {
    // Only the book right: the book and its print request are accepted.
    ASSERT_TRUE(run("delete from taccess where group_id = 'TESTER' and item_name <> 'CoverNoteMaintenance'").ok);
    EXPECT_EQ(firstError(run(newBook("1", "R1", "7001", "7025"))), 0);
    EXPECT_EQ(firstError(run("exec cl_cr_InsertTprintQueue 'R1', ' ', '001', 0, 'CVRB', ' ', '" + day(0) + "'")), 0);
    // A print request for a book carries the book's number in wip_no.
    EXPECT_EQ(count("select count(*) from tpolprtq where wip_no = 'R1' and document_cd = 'CVRB'"), 1);

    // Now the last right goes too. The calls below use a free range and books that exist, so 21140
    // is about the right and not the data.
    ASSERT_TRUE(run("delete from taccess where group_id = 'TESTER'").ok);
    for (const QString& call : {newBook("1", "R2", "7101", "7125"), newNote("CN100", "1001", "L", ""),
                                QString("exec cl_cr_UpdateTcovrnotes '001', 'KC0001', '1', 'CN200', '2001', 'L', "
                                        "'x', 'CR', 't', ' '")}) {
        SCOPED_TRACE(call.toStdString());
        EXPECT_EQ(firstError(run(call)), 21140);
    }
    EXPECT_EQ(count("select count(*) from tcovrbooks where book_no = 'R2'"), 0);
}

KORU_INSTANTIATE_STORES(CoverNoteProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
