/*
 * Gathers what is known of a policy, shows the request screen and records the requests created
 * there. IssueDurlRequest drives it: request rows become historic requests through
 * ReadDurlRequestRows, policy details and class perils come from numbered stored-procedure
 * queries, then the screen entry for the transaction letter is called and recordRequests writes
 * its result. The Select functions share query, which hands back cleaned rows. For a policy in
 * work the keys come from the globals gstrRefNo and gstrWipIterNo, so these must be set before the
 * call.
 */
#include "links/durl_request_issue.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/runtime_error.h"

#include <QHash>

#include <exception>

namespace koru::links {

namespace {

constexpr qint32 kLabelRecordFailed = 191800;
constexpr qint32 kLabelReadFailed = 191801;
constexpr qint32 kLabelRetryRecords = 191802;

// Columns count from 1, so column 1 is row[0]. A column past the end gives empty text, because
// QStringList::value returns a default instead of failing. The trimming and the "NULL" test are
// repeated here since ReadDurlRequestRows can be given rows that did not pass through query.
QString cell(const QStringList& row, int column) {
    const QString v = row.value(column - 1).trimmed();
    return v == u"NULL" ? QString() : v;
}

// Reads into a local list and moves it out at the end, so after a failed command the caller's rows
// keep their former content. A successful command replaces them, even with an empty list. rows may
// be null.
bool query(const QString& command, QVector<QStringList>* rows) {
    QVector<QStringList> read;
    if (!ReadCommandRows(command, &read)) return false;
    for (QStringList& row : read)
        for (QString& v : row) {
            v = v.trimmed();
            if (v == u"NULL") v.clear();
        }
    if (rows) *rows = std::move(read);
    return true;
}

// Joins finished literals into a parameter list: "0" and "5" become "0, 5". It adds no quoting, so
// text has to go through SqlText or SQL_FormatValue first.
QString values(std::initializer_list<QString> literals) { return QStringList(literals).join(QStringLiteral(", ")); }

// A date of a row (the server's long form or a short date) in the user's short-date form.
QDate dayOf(const QString& v) {
    const auto parsed = ParseDateText(v);
    return parsed ? parsed->date() : QDate();
}

QString shortDate(const QString& v) {
    const QDate d = dayOf(v);
    // Text that does not parse as a date is returned unchanged, so it is still shown as received.
    return d.isValid() ? DateToText(d) : v;
}

// A whole number of a column: 0 unless the column is one that fits 32 bits.
qint32 wholeNumber(const QString& v) {
    bool ok = false;
    // toInt takes neither fractions nor values beyond 32 bits: "120" gives 120, while "120.5" and
    // "3000000000" give 0.
    const qint32 n = v.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// Builds the tree by comparing each row only with the last minor line and its last class peril.
// The rows must therefore arrive grouped by column 3 and then column 5; a code that returns after
// another one starts a second entry. Rows A/1, A/1, A/2, B/1 give A with 1 and 2, and B with 1.
void readClassPerils(const QVector<QStringList>& rows, gateways::DURLMajorLine& major) {
    for (const QStringList& r : rows) {
        if (major.MinorLines.empty()) {
            major.Code = cell(r, 1);
            major.Name = cell(r, 2);
        }
        if (major.MinorLines.empty() || major.MinorLines.back().Code != cell(r, 3)) {
            major.Add({cell(r, 3), cell(r, 4), {}});
            // A new minor line gets its first class peril at once, so ClassPerils.back() in the
            // branch below has an element to look at.
            major.MinorLines.back().Add({cell(r, 5), cell(r, 6)});
        } else if (major.MinorLines.back().ClassPerils.back().Code != cell(r, 5)) {
            major.MinorLines.back().Add({cell(r, 5), cell(r, 6)});
        }
    }
}

// Every class peril of the requests, one row each, all or none: DURL holds the requests already,
// so a failure offers the whole save again.
void recordRequests(const HistoricRequests& created, const QString& policy, qint32 certificate,
                    const QString& renewal, qint32 endorsement, const gateways::DURLRequest& request) {
    // A request with two class perils gives two commands that differ only in the class peril code;
    // a request with none gives no command.
    QStringList commands;
    for (const HistoricRequestRef& h : created)
        for (int i = 1; i <= h->ClassPerilCount(); ++i)
            commands << "EXECUTE cl_cr_durl_insert_request " +
                            values({QStringLiteral("1"), SqlText(policy), QString::number(certificate), SqlText(renewal),
                                    QString::number(endorsement), SQL_FormatValue(request.EffectiveDate(), 4),
                                    SQL_FormatValue(request.ExpirationDate(), 4), SqlText(h->CountryCode),
                                    QString::number(h->RequestNumber), QStringLiteral("0"), SqlText(h->OfficeCode),
                                    SqlText(h->PaymentMethodCode), SqlText(h->MajorLineCode), SqlText(h->MinorLineCode),
                                    SqlText(h->ClassPerilCode(i)), SqlText(gstrLoginID)});
    if (commands.isEmpty()) return;
    // Each pass runs the whole list in a new unit. After the first failed step no further step
    // runs and commit is not tried. Any answer but Retry ends the loop with the requests left
    // unrecorded.
    for (;;) {
        {
            // The inner block ends the unit's life before the message box opens, so it is not held
            // while the user decides.
            SaveTransaction unit;
            bool ok = unit.begun();
            for (const QString& c : commands)
                if (ok && !RunSaveStep(c)) ok = false;
            if (ok && unit.commit()) return;
        }
        if (forms::MsgBox(gobjLabel.Fetch(kLabelRecordFailed) + u'\n' + gobjLabel.Fetch(kLabelRetryRecords),
                          forms::vbRetryCancel | forms::vbExclamation) !=
            forms::vbRetry)
            return;
    }
}

void readFailed() { forms::MsgBox(gobjLabel.Fetch(kLabelReadFailed), forms::vbExclamation); }

}  // namespace

DurlRequestScreenEntries& DurlRequestScreens() {
    static DurlRequestScreenEntries entries;
    return entries;
}

bool SelectDurlRequestMain(int kind, const QString& policy, qint32 certificate, const QString& renewal,
                           qint32 endorsement, QVector<QStringList>* rows) {
    // IssueDurlRequest uses kind 0 for the policy dates, 1 for the client, 2 for the producer
    // code, 3 for a request text and 4 for the producer name.
    return query("Execute cl_cr_durl_request_sel_main " +
                     values({QString::number(kind), SqlText(policy), QString::number(certificate), SqlText(renewal),
                             QString::number(endorsement)}),
                 rows);
}

bool SelectDurlClassPerils(const QString& policy, qint32 certificate, const QString& renewal, qint32 endorsement,
                           QVector<QStringList>* rows) {
    return query("Execute cl_cr_durl_sel_class_perils " +
                     values({SqlText(policy), QString::number(certificate), SqlText(renewal), QString::number(endorsement)}),
                 rows);
}

bool SelectDurlRequestWip(int kind, const QString& wip, const QString& iteration, QVector<QStringList>* rows) {
    return query("Execute cl_cr_durl_sel_req_wip " + values({QString::number(kind), SqlText(wip), SqlText(iteration)}), rows);
}

bool SelectDurlClassPerilsWip(const QString& wip, const QString& iteration, QVector<QStringList>* rows) {
    return query("Execute cl_cr_durl_sel_classperils_WIP" + values({SqlText(wip), SqlText(iteration)}), rows);
}

void ReadDurlRequestRows(const QVector<QStringList>& rows, clsDURLInformation& info, gateways::DURLRequest* request) {
    // Indexes only the requests made in this call; requests that info already holds are not looked
    // up.
    QHash<qint32, HistoricRequestRef> byNumber;
    for (const QStringList& r : rows) {
        // Goes through a double so that "12.0" still gives 12; text that is no number gives 0.
        const qint32 number = qint32(qRound64(cell(r, 2).toDouble()));
        HistoricRequestRef& h = byNumber[number];
        // operator[] inserts a null reference for a new number, so null marks a request's first
        // row. That row alone sets the descriptive fields; later rows only add a class peril.
        if (!h) {
            h = std::make_shared<clsHistoricRequest>();
            h->CountryCode = cell(r, 1);
            h->RequestNumber = number;
            h->OfficeCode = cell(r, 3);
            h->PaymentMethodCode = cell(r, 4);
            h->MajorLineCode = cell(r, 5);
            h->MajorLine = cell(r, 6);
            h->MinorLineCode = cell(r, 7);
            h->MinorLine = cell(r, 8);
            // Each new request overwrites this, so the major line of the last new number remains.
            if (request) request->MajorLineCode = cell(r, 5);
            info.AddHistoricRequest(h);
        }
        h->AddClassPeril(cell(r, 10), cell(r, 9));
    }
}

void IssueDurlRequest(const QString& policy, qint32 certificate, const QString& renewal, qint32 endorsement,
                      const QString& transaction, const QString& inception, bool fromWip) {
    try {
        gateways::DURLRequest request;
        clsDURLInformation current, prior;
        const QString letter = transaction.trimmed().left(1).toUpper();
        // Kind 0 reads the current period's requests, 2 the prior period's dates and 1 the prior
        // period's requests. A failure of any of them ends the run before a screen opens.
        const auto requestRows = [&](int kind, QVector<QStringList>* rows) {
            return query("Execute cl_cr_durl_select_request " +
                             values({QString::number(kind), SqlText(policy), QString::number(certificate), SqlText(renewal),
                                     SQL_FormatValue(inception, 4)}),
                         rows);
        };
        QVector<QStringList> rows;
        if (!requestRows(0, &rows)) return readFailed();
        ReadDurlRequestRows(rows, current, &request);
        if (letter == u"R") {
            if (!requestRows(2, &rows)) return readFailed();
            if (!rows.isEmpty()) {
                prior.EffectiveDate = shortDate(cell(rows.front(), 1));
                prior.ExpirationDate = shortDate(cell(rows.front(), 2));
            }
            if (!requestRows(1, &rows)) return readFailed();
            // Null keeps the prior period's major line from replacing the one taken from the
            // current requests.
            ReadDurlRequestRows(rows, prior, nullptr);
        }
        current.CertificateNumber = QString::number(certificate);
        request.PolicyNumber = policy;
        request.DateFormat = GetShortDatePattern();
        request.TransactionType = letter;

        // Gives the first row, or an empty one both when the query failed and when it found
        // nothing. The blocks below then leave their fields at the defaults and the run goes on.
        const auto policyRows = [&](int kind) {
            QVector<QStringList> got;
            if (fromWip) SelectDurlRequestWip(kind, gstrRefNo, gstrWipIterNo, &got);
            else SelectDurlRequestMain(kind, policy, certificate, renewal, endorsement, &got);
            return got.isEmpty() ? QStringList() : got.front();
        };
        if (const QStringList r = policyRows(0); !r.isEmpty()) {
            request.EffectiveDay = dayOf(cell(r, 1));
            request.ExpirationDay = dayOf(cell(r, 2));
            request.RequestEffectiveDay = request.EffectiveDay;
            request.RequestExpirationDay = request.ExpirationDay;
            current.EffectiveDate = request.EffectiveDate();
            current.ExpirationDate = request.ExpirationDate();
        }
        if (const QStringList r = policyRows(1); !r.isEmpty()) {
            request.ClientName = cell(r, 1);
            request.ClientDetail2 = cell(r, 2);
            request.ClientDetail3 = cell(r, 3);
            request.DnBNumber = wholeNumber(cell(r, 4));
            request.ClientDetail5 = cell(r, 5);
            // Column 5 feeds three fields, and column 6 is not read.
            request.RequestText3 = request.ClientDetail5;
            request.RequestText4 = request.ClientDetail5;
            request.ClientDetail7 = cell(r, 7);
            request.ClientDetail8 = cell(r, 8);
            request.ClientDetail9 = cell(r, 9);
        }
        if (const QStringList r = policyRows(2); !r.isEmpty()) request.ProducerCode = cell(r, 1);
        if (const QStringList r = policyRows(3); !r.isEmpty()) request.RequestText2 = cell(r, 1);

        QVector<QStringList> perils;
        if (fromWip) SelectDurlClassPerilsWip(gstrRefNo, gstrWipIterNo, &perils);
        else SelectDurlClassPerils(policy, certificate, renewal, endorsement, &perils);
        readClassPerils(perils, current.MajorLine());
        if (!fromWip) {
            QVector<QStringList> producer;
            SelectDurlRequestMain(4, policy, certificate, renewal, endorsement, &producer);
            if (!producer.isEmpty()) current.ProducerName = cell(producer.front(), 1);
        }

        // Stays empty when the letter is neither N nor R, or when the matching entry is not set;
        // recordRequests then returns without writing.
        HistoricRequests created;
        if (letter == u"N" && DurlRequestScreens().displayNewBusiness)
            created = DurlRequestScreens().displayNewBusiness(request, current);
        else if (letter == u"R" && DurlRequestScreens().displayRenewal)
            created = DurlRequestScreens().displayRenewal(request, current, prior);
        recordRequests(created, policy, certificate, renewal, endorsement, request);
    } catch (const RuntimeError& e) {
        forms::MsgBox(QString::number(e.number()) + u'\n' + e.description(), forms::vbCritical);
    } catch (const std::exception& e) {
        forms::MsgBox(QStringLiteral("51\n") + QString::fromLocal8Bit(e.what()), forms::vbCritical);
    }
}

}  // namespace koru::links
