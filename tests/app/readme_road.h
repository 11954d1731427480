#pragma once
// One policy's road in the demo office (reference group CHN001, issuing office 001) as the batches
// an underwriter's workstation sends, plain text koru-isql takes (each batch ended by a line "go"):
// new business on the comprehensive property product, an endorsement raising its buildings' limit,
// a cancellation and its reinstatement, each bound by the office's worker, and the calls of a clerk's policy enquiry.
// Only the calls that write are sent, and the reads whose answers the road needs (the numbers the
// server hands out). A step posts its request and returns; the caller lets the worker do it and
// waits, reading the request's state, before the next step.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace koru::engine {
class Session;
}

namespace koru::test {

// What came back of one batch.
struct RoadAnswer {
    bool ok = false;            // sent, and no message of severity 11 or more
    QVector<QStringList> rows;  // the first result set's rows, each value trimmed
    QString messages;           // the server's messages, "Msg N, Level S: text" a line each
};
// Sends one batch (its calls, then a line "go") as the road's login. A batch comes without the
// lines that say which screen sends it, since the server refuses comments; a step that stops puts
// them in p.why, with the batch and the server's words.
using RoadRunner = std::function<RoadAnswer(const QString& batch)>;

// Runs batches on an open session (its database chosen): what koru-isql does with them.
RoadRunner sessionRunner(engine::Session& session);
// koru-isql's output of one batch read back: its exit status (1 when a batch reported an error)
// and what it printed.
RoadAnswer isqlAnswer(int exitCode, const QString& output);

// The policy of the road: what the underwriter types, and what the server hands out on the way.
struct RoadPolicy {
    QString login;  // the underwriter, as its workstation names itself
    QString client = QStringLiteral("8000004");
    QString insured = QStringLiteral("Great Ocean Shipping Co");
    QString submission = QStringLiteral("S26000000900");
    QDate inception = QDate::currentDate();     // the general information proposes a year from today
    QString limit = QStringLiteral("2000000");  // the buildings' limit typed on the worksheet, in whole yuan

    // Handed out: the WIP in work (each transaction has its own), the policy's number, the
    // declaration text of its policy details, the endorsement number the transaction in work takes.
    QString wip, policy, textId;
    qint64 endorsement = 0;
    QDate effective;  // the date the endorsement or cancellation in work takes effect
    QString why;      // the batch a step stopped at and what the server said to it
};

// New business up to its bind posted: the WIP numbered, the general information with producer 1
// holding the whole share and the broker's submission, one location with its property details,
// the limit typed, Rate, the premium summary, Issue with the policy's number and its documents
// chosen for printing. Wait for the bind of p.wip.
bool issueNewBusiness(const RoadRunner& run, RoadPolicy& p);
// The request that the office's worker put the issued policy in work for an endorsement effective
// then: p.wip is the new WIP. Wait for the preparation of p.wip.
bool askEndorsement(const RoadRunner& run, RoadPolicy& p, const QDate& effective);
// On the prepared WIP: a change of sum insured at pro rata, the general information, the buildings'
// limit raised to limit (whole yuan), Rate, the premium summary, Issue. Wait for the bind of p.wip.
bool postEndorsement(const RoadRunner& run, RoadPolicy& p, const QString& limit);
// As askEndorsement, for a cancellation effective then.
bool askCancellation(const RoadRunner& run, RoadPolicy& p, const QDate& effective);
// On the prepared WIP: the general information, pro rata return of premium at the insured's
// request, Rate, the premium summary, Issue. Wait for the bind of p.wip.
bool postCancellation(const RoadRunner& run, RoadPolicy& p);

// The request that the office's worker put the cancelled policy in work for a reinstatement from
// then (without a gap: the cancellation's date).
bool askReinstatement(const RoadRunner& run, RoadPolicy& p, const QDate& effective);
// On the prepared WIP: the general information as prepared, Rate, the premium summary, Issue.
// Wait for the bind of p.wip.
bool postReinstatement(const RoadRunner& run, RoadPolicy& p);

// Where the latest request of a WIP (a bind or a preparation) is, as Issue's wait reads it.
enum class RequestState { None, Waiting, Done, Failed };
RequestState requestState(const RoadRunner& run, const QString& wip, QString* remarks = nullptr);

// The policy as the enquiry reads it, for a login of any rights group with the office's data
// restrictions: the search by its number, then the chosen transaction's general information and
// worksheet. False, with why said, at the first refused or empty answer.
struct Enquired {
    QVector<QStringList> listed;  // the search's transactions: policy number column 1, endorsement 5
    QVector<QStringList> record;  // the general information of the latest transaction
    QVector<QStringList> sheet;   // its worksheet rows
    QString why;
};
bool enquire(const RoadRunner& run, const QString& policy, Enquired* out);
// A clerk's endorsement, as the policy selection's OK asks for it: a new WIP's number, which any
// user of the office may take, then the preparation request, which the server refuses to a login
// whose group holds no transaction's item. The request's answer.
RoadAnswer clerkAsksForEndorsement(const RoadRunner& run, const QString& login, const QString& policy,
                                   const QDate& effective);

}  // namespace koru::test
