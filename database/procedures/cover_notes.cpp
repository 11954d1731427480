// Cover-note books of the producers and their recorded notes: the lists of the book screens, a
// new book (its number the office and company's own, its notes no other book's) and the notes'
// reasons and remarks.
#include "database/procedures/procedures.h"

#include "database/engine/arg_checks.h"
#include "database/engine/procedure.h"
#include "database/engine/rights.h"
#include "database/engine/store.h"
#include "database/engine/wire.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

#include <optional>

namespace koru::procedures {

using engine::Arg;
using engine::ColumnType;
using engine::ProcContext;

namespace {

constexpr qint32 kBookTaken = 21940;
constexpr qint32 kBookOverlaps = 21941;
constexpr qint32 kBadBookNo = 21942;
constexpr qint32 kBadNoteRange = 21943;
constexpr qint32 kBadIssueDate = 21944;
constexpr qint32 kNoBook = 21945;
constexpr qint32 kBadNoteNo = 21946;
constexpr qint32 kNoteRecorded = 21947;
constexpr qint32 kNoNote = 21948;
constexpr qint32 kUnknownOffice = 21949;

constexpr qint64 kLargestNote = 9999999999LL;
// A book holds at most 101 notes.
constexpr qint64 kMostNotesApart = 100;

// A note or book range number: 1 to 10 digits; nullopt for anything else.
std::optional<qint64> noteNumber(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,10}$"));
    if (!digits.match(text).hasMatch()) return std::nullopt;
    return text.toLongLong();
}

// The book's range as stored, under office, company and book number (any case); nullopt for none.
struct Book {
    QString producer;
    qint64 start = 0, end = 0;
};
std::optional<Book> findBook(ProcContext& ctx, const QString& office, const QString& company, const QString& book) {
    const auto r = ctx.store().query(QStringLiteral("SELECT producer_cd, start_note_no, end_note_no FROM tcovrbooks "
                                                    "WHERE policy_iss_off_cd = ? AND issue_company_cd = ? AND "
                                                    "book_no = ?"),
                                     {office, company, book.toUpper()});
    if (r.rows.isEmpty()) return std::nullopt;
    return Book{r.rows[0].value(0).toString().trimmed(), r.rows[0].value(1).toLongLong(),
                r.rows[0].value(2).toLongLong()};
}

// The note of argument i, within the book; refused (and nullopt) otherwise.
std::optional<qint64> noteOfBook(ProcContext& ctx, int i, const Book& book) {
    const auto note = noteNumber(ctx.trimmed(i));
    if (note && *note >= book.start && *note <= book.end) return note;
    refuseCall(ctx, kBadNoteNo,
               QStringLiteral("Cover note %1 is not a note of the book (%2 to %3).")
                   .arg(ctx.trimmed(i))
                   .arg(book.start)
                   .arg(book.end));
    return std::nullopt;
}

// The book of arguments office, company and book (and the producer's, where one is given);
// refused (and nullopt) otherwise.
std::optional<Book> requireBook(ProcContext& ctx, int officeArg, int companyArg, int bookArg, int producerArg) {
    auto book = findBook(ctx, ctx.trimmed(officeArg), ctx.trimmed(companyArg), ctx.trimmed(bookArg));
    const QString producer = ctx.trimmed(producerArg);
    if (book && (producer.isEmpty() || book->producer.compare(producer, Qt::CaseInsensitive) == 0)) return book;
    refuseCall(ctx, kNoBook,
               QStringLiteral("There is no cover-note book %1 of producer %2 in office %3, company %4.")
                   .arg(ctx.trimmed(bookArg), producer, ctx.trimmed(officeArg), ctx.trimmed(companyArg)));
    return std::nullopt;
}

// The producer of argument i is one of the login's reference group; refused (and false) otherwise.
bool requireProducer(ProcContext& ctx, int i) {
    const auto r =
        ctx.store().query(QStringLiteral("SELECT 1 FROM tproducer WHERE producer_cd = ? AND ref_group_cd = ?"),
                          {ctx.trimmed(i), ctx.caller().refGroup});
    if (!r.rows.isEmpty()) return true;
    refuseCall(ctx, engine::kArgUnknownProducer,
               QStringLiteral("@producer_cd: there is no producer %1.").arg(ctx.trimmed(i)));
    return false;
}

// The reason of argument i is blank or a code of the reason list; refused (and false) otherwise.
bool requireReason(ProcContext& ctx, int i) {
    const QString code = ctx.trimmed(i);
    if (code.isEmpty()) return true;
    const auto r =
        ctx.store().query(QStringLiteral("SELECT 1 FROM treftab WHERE table_name = 'COVERNOTE-REASON-CD' AND "
                                         "code = ? AND ref_group_cd = ?"),
                          {code, ctx.caller().refGroup});
    if (!r.rows.isEmpty()) return true;
    refuseCall(ctx, engine::kArgUnknownCode,
               QStringLiteral("@reason_cd: %1 is not a code of the list COVERNOTE-REASON-CD.").arg(code));
    return false;
}

// (group, producer) -> one row: the producer's name; no row for an unknown producer.
void selectProducerName(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT TRIM(COALESCE(last_name, '') || ' ' || COALESCE(first_name, '')) AS "
                                    "producer_name FROM tproducer WHERE ref_group_cd = ? AND producer_cd = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1)});
}

// (office, company, producer, '', '', mode) -> mode 0: one row, the number of books; mode 1: book,
// first note, last note and issue date of each book, by first note. A blank producer: every book
// of the office and company.
void selectBooks(ProcContext& ctx) {
    if (!requireOwnOffice(ctx, ctx.trimmed(0))) return;
    const QString producer = ctx.trimmed(2);
    const QString where = QStringLiteral(
        " FROM tcovrbooks WHERE policy_iss_off_cd = ? AND issue_company_cd = ? AND "
        "(? = '' OR producer_cd = ?)");
    const QVariantList params{ctx.trimmed(0), ctx.trimmed(1), producer, producer};
    if (ctx.integer(5).value_or(0) == 0) {
        ctx.selectResult(QStringLiteral("SELECT COUNT(*) AS book_cnt") + where, params);
        return;
    }
    ctx.selectResult(QStringLiteral("SELECT book_no, start_note_no, end_note_no, issue_dt") + where +
                         QStringLiteral(" ORDER BY start_note_no, book_no"),
                     params);
}

// (office, company, producer, book, note, mode) -> mode 0: one row, the number of the book's
// recorded notes; mode 1: the note's row (note, reason, remark), none while it is unused.
void selectNotes(ProcContext& ctx) {
    if (!requireOwnOffice(ctx, ctx.trimmed(0))) return;
    const QString producer = ctx.trimmed(2);
    QVariantList params{ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(3).toUpper(), producer, producer};
    const QString where = QStringLiteral(
        " FROM tcovrnotes WHERE policy_iss_off_cd = ? AND issue_company_cd = ? AND "
        "book_no = ? AND (? = '' OR producer_cd = ?)");
    if (ctx.integer(5).value_or(0) == 0) {
        ctx.selectResult(QStringLiteral("SELECT COUNT(*) AS note_cnt") + where, params);
        return;
    }
    params << noteNumber(ctx.trimmed(4)).value_or(-1);
    ctx.selectResult(QStringLiteral("SELECT cover_note_no, reason_cd, remark_txt") + where +
                         QStringLiteral(" AND cover_note_no = ?"),
                     params);
}

// (office, book, reason list, company) -> one row per recorded note of the book: note, status (its
// reason's description, the code where the list has none), action date, policy, batch, remark.
// A blank company: the book of that number in any company of the office.
void selectCoverDetails(ProcContext& ctx) {
    if (!requireOwnOffice(ctx, ctx.trimmed(0))) return;
    const QString company = ctx.trimmed(3);
    ctx.selectResult(
        QStringLiteral("SELECT n.cover_note_no, COALESCE((SELECT MIN(r.description) FROM treftab r WHERE "
                       "UPPER(r.table_name) = UPPER(?) AND r.ref_group_cd = ? AND r.code = n.reason_cd), "
                       "n.reason_cd, '') AS status_txt, n.action_dt, COALESCE(n.policy_no, '') AS policy_no, "
                       "COALESCE(n.batch_no, '') AS batch_no, COALESCE(n.remark_txt, '') AS remark_txt "
                       "FROM tcovrnotes n WHERE n.policy_iss_off_cd = ? AND n.book_no = ? AND "
                       "(? = '' OR n.issue_company_cd = ?) ORDER BY n.cover_note_no"),
        {ctx.trimmed(2), ctx.caller().refGroup, ctx.trimmed(0), ctx.trimmed(1).toUpper(), company, company});
}

// (office, company, producer, book, first note, last note, issue date, source, user): a new book of
// the producer. Refused: a book number other than letters and digits or already the office and
// company's (any case), a range of more than 101 notes or ending before it starts, an issue date
// after today, and notes that another book of the office and company holds.
void insertBook(ProcContext& ctx) {
    const QString office = ctx.trimmed(0), company = ctx.trimmed(1), book = ctx.trimmed(3).toUpper();
    if (!requireOwnOffice(ctx, office) || !requireProducer(ctx, 2)) return;
    static const QRegularExpression bookForm(QStringLiteral("^[A-Z0-9]+$"));
    if (!bookForm.match(book).hasMatch())
        return refuseCall(ctx, kBadBookNo,
                          QStringLiteral("A cover-note book number holds letters and digits only; '%1' was given.")
                              .arg(ctx.trimmed(3)));
    const auto start = noteNumber(ctx.trimmed(4)), end = noteNumber(ctx.trimmed(5));
    if (!start || !end || *end <= *start || *end - *start > kMostNotesApart || *end > kLargestNote)
        return refuseCall(ctx, kBadNoteRange,
                          QStringLiteral("A cover-note book runs from its first to its last note, at most 101 notes "
                                         "up to %1; %2 to %3 was given.")
                              .arg(kLargestNote)
                              .arg(ctx.trimmed(4), ctx.trimmed(5)));
    const QString issued = ctx.date(6);
    const QDate issueDay = QDate::fromString(issued.left(10), Qt::ISODate);
    if (!issueDay.isValid() || issueDay > QDate::currentDate())
        return refuseCall(
            ctx, kBadIssueDate,
            QStringLiteral("A book's issue date is a date not later than today; '%1' was given.").arg(ctx.trimmed(6)));
    // New books of one office are made one at a time: the number and range checks then see every
    // book issued before.
    if (ctx.store()
            .query(QStringLiteral("SELECT o.pol_iss_off_cd FROM toffprof o WHERE o.pol_iss_off_cd = ?") +
                       ctx.store().lockedRowsClause({QStringLiteral("o")}),
                   {office})
            .rows.isEmpty())
        return refuseCall(ctx, kUnknownOffice, QStringLiteral("%1 is not an issuing office here.").arg(office));
    // A login without an office of its own works for the office profile's, as its defaults load it.
    if (!ctx.isAdministrator() && ctx.caller().office.trimmed().isEmpty()) {
        const QString own = ctx.store()
                                .query(QStringLiteral("SELECT MIN(pol_iss_off_cd) FROM toffprof"))
                                .rows.value(0)
                                .value(0)
                                .toString()
                                .trimmed();
        if (own.compare(office, Qt::CaseInsensitive) != 0)
            return refuseCall(ctx, engine::rights::kOtherOffice,
                              QStringLiteral("The login works for office %1, not %2.").arg(own, office));
    }
    if (findBook(ctx, office, company, book))
        return refuseCall(ctx, kBookTaken,
                          QStringLiteral("Cover-note book %1 is already issued in office %2, company %3.")
                              .arg(book, office, company));
    const auto overlap = ctx.store().query(
        QStringLiteral("SELECT book_no FROM tcovrbooks WHERE policy_iss_off_cd = ? AND issue_company_cd = ? AND "
                       "start_note_no <= ? AND end_note_no >= ? ORDER BY start_note_no"),
        {office, company, *end, *start});
    if (!overlap.rows.isEmpty())
        return refuseCall(ctx, kBookOverlaps,
                          QStringLiteral("Cover notes %1 to %2 overlap book %3 of office %4, company %5.")
                              .arg(*start)
                              .arg(*end)
                              .arg(overlap.rows[0].value(0).toString().trimmed(), office, company));
    ctx.store().exec(QStringLiteral("INSERT INTO tcovrbooks (policy_iss_off_cd, issue_company_cd, book_no, "
                                    "producer_cd, start_note_no, end_note_no, issue_dt, src_sys_id, userid_cd, "
                                    "last_update_dt) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {office, company, book, ctx.trimmed(2), *start, *end, issued, ctx.trimmed(7),
                      ctx.caller().userId.trimmed(), engine::nowIsoText()});
    ctx.setReturnStatus(0);
}

// (office, company, note, book, producer, action date, batch, remark, reason, WIP, iteration,
// policy, certificate, renewal certificate, 0, source, user, time): records a note of the book,
// with the policy in work as it stood (blank from administration). Refused: a note outside the
// book, or one recorded already.
void insertNote(ProcContext& ctx) {
    if (!requireOwnOffice(ctx, ctx.trimmed(0))) return;
    const auto book = requireBook(ctx, 0, 1, 3, 4);
    if (!book || !requireReason(ctx, 8)) return;
    const auto note = noteOfBook(ctx, 2, *book);
    if (!note) return;
    const QString bookNo = ctx.trimmed(3).toUpper();
    const auto held = ctx.store().query(QStringLiteral("SELECT 1 FROM tcovrnotes WHERE policy_iss_off_cd = ? AND "
                                                       "issue_company_cd = ? AND book_no = ? AND cover_note_no = ?"),
                                        {ctx.trimmed(0), ctx.trimmed(1), bookNo, *note});
    if (!held.rows.isEmpty())
        return refuseCall(ctx, kNoteRecorded,
                          QStringLiteral("Cover note %1 of book %2 is recorded already.").arg(*note).arg(bookNo));
    const QString action = ctx.date(5);
    ctx.store().exec(
        QStringLiteral("INSERT INTO tcovrnotes (policy_iss_off_cd, issue_company_cd, book_no, cover_note_no, "
                       "producer_cd, action_dt, batch_no, remark_txt, reason_cd, wip_no, wip_iteration_no, policy_no, "
                       "certificate_no, renewal_cert_no, col15_no, src_sys_id, userid_cd, last_update_dt) VALUES "
                       "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {ctx.trimmed(0), ctx.trimmed(1), bookNo, *note, book->producer,
         action.isEmpty() ? QVariant(engine::isoText(QDateTime(QDate::currentDate(), QTime()))) : QVariant(action),
         ctx.trimmed(6), ctx.text(7).trimmed(), ctx.trimmed(8), ctx.trimmed(9), ctx.trimmed(10), ctx.trimmed(11),
         ctx.integer(12).value_or(0), ctx.trimmed(13), ctx.integer(14).value_or(0), ctx.trimmed(15),
         ctx.caller().userId.trimmed(), engine::nowIsoText()});
    ctx.setReturnStatus(0);
}

// (office, company, producer, book, note, reason, remark, source, user, time): a recorded note's
// reason and remark. Refused for a note not recorded.
void updateNote(ProcContext& ctx) {
    if (!requireOwnOffice(ctx, ctx.trimmed(0))) return;
    const auto book = requireBook(ctx, 0, 1, 3, 2);
    if (!book || !requireReason(ctx, 5)) return;
    const auto note = noteOfBook(ctx, 4, *book);
    if (!note) return;
    const QVariantList key{ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(3).toUpper(), *note};
    const qint64 changed = ctx.store().exec(
        QStringLiteral("UPDATE tcovrnotes SET reason_cd = ?, remark_txt = ?, src_sys_id = ?, userid_cd = ?, "
                       "last_update_dt = ? WHERE policy_iss_off_cd = ? AND issue_company_cd = ? AND book_no = ? AND "
                       "cover_note_no = ?"),
        QVariantList{ctx.trimmed(5), ctx.text(6).trimmed(), ctx.trimmed(7), ctx.caller().userId.trimmed(), engine::nowIsoText()} +
            key);
    if (changed == 0)
        return refuseCall(
            ctx, kNoNote,
            QStringLiteral("Cover note %1 of book %2 is not recorded.").arg(*note).arg(key[2].toString()));
    ctx.setReturnStatus(0);
}

}  // namespace

void registerCoverNoteProcedures(engine::Catalogue& catalogue) {
    using engine::Access;
    catalogue.add("cl_cr_SelectTPrducer", selectProducerName, {"@ref_group_cd", "@producer_cd"}, Access::ReadsOnly);
    catalogue.add("cl_cr_SelectTcovrbooks", selectBooks,
                  {"@policy_iss_off_cd",
                   "@issue_company_cd",
                   {"@producer_cd", Arg::Text, ""},
                   {"@book_no", Arg::Text, ""},
                   {"@cover_note_no", Arg::Text, ""},
                   {"@mode", Arg::Integer, 1}},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_SelectCovrNotes", selectNotes,
                  {"@policy_iss_off_cd",
                   "@issue_company_cd",
                   "@producer_cd",
                   "@book_no",
                   {"@cover_note_no", Arg::Text, ""},
                   {"@mode", Arg::Integer, 0}},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_SelectCoverDetails", selectCoverDetails,
                  {"@policy_iss_off_cd",
                   "@book_no",
                   {"@table_name", Arg::Text, "COVERNOTE-REASON-CD"},
                   {"@issue_company_cd", Arg::Text, ""}},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_InsertTcovrbooks", insertBook,
                  {"@policy_iss_off_cd",
                   "@issue_company_cd",
                   "@producer_cd",
                   "@book_no",
                   "@start_note_no",
                   "@end_note_no",
                   {"@issue_dt", Arg::Date},
                   {"@src_sys_id", Arg::Text, ""},
                   {"@userid_cd", Arg::Text, ""}});
    catalogue.add("cl_cr_InsertTCOVRNOTES", insertNote,
                  {"@policy_iss_off_cd",
                   "@issue_company_cd",
                   "@cover_note_no",
                   "@book_no",
                   "@producer_cd",
                   {"@action_dt", Arg::Date, nullptr},
                   {"@batch_no", Arg::Text, ""},
                   {"@remark_txt", Arg::Text, ""},
                   {"@reason_cd", Arg::Text, ""},
                   {"@wip_no", Arg::Text, ""},
                   {"@wip_iteration_no", Arg::Text, ""},
                   {"@policy_no", Arg::Text, ""},
                   {"@certificate_no", Arg::Integer, 0},
                   {"@renewal_cert_no", Arg::Text, ""},
                   {"@col15_no", Arg::Integer, 0},
                   {"@src_sys_id", Arg::Text, ""},
                   {"@userid_cd", Arg::Text, ""},
                   {"@last_update_dt", Arg::Text, ""}});
    catalogue.add("cl_cr_UpdateTcovrnotes", updateNote,
                  {"@policy_iss_off_cd",
                   "@issue_company_cd",
                   "@producer_cd",
                   "@book_no",
                   "@cover_note_no",
                   "@reason_cd",
                   {"@remark_txt", Arg::Text, ""},
                   {"@src_sys_id", Arg::Text, ""},
                   {"@userid_cd", Arg::Text, ""},
                   {"@last_update_dt", Arg::Text, ""}});
}

}  // namespace koru::procedures
