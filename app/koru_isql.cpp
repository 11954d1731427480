// koru-isql: sends batches from standard input to a server and prints what comes back.

#include "app/terminal.h"
#include "database/engine/engine.h"
#include "platform/dbclient/dbclient.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <QStringList>

#include <iostream>
#include <string>
#include <variant>

#include <unistd.h>

namespace {

using namespace koru::engine;

// Control runs from option parsing through resolving the server name and logging in to, with -D,
// choosing the database; a failure in any of these ends the program before a batch is read. The
// loop in main then gathers lines until isGo accepts one, and runBatch executes the text, passes
// the outcome to printOutcome and tells whether it failed. One failed batch does not stop the
// later ones, but a dead session does. Exit status is 2 for wrong usage, 1 for a failed setup, a
// failed batch or a dead session, and 0 otherwise.
const char* const kUsage =
    "usage: koru-isql -S SERVER -U USER [-D DATABASE]\n"
    "SERVER is a name of WIN.INI [SQLSERVER], sqlite:DIR, postgresql://HOST/DBNAME or\n"
    "pgservice:NAME. The password comes from\n"
    "KORU_PASSWORD or is asked on the terminal. Batches are read from standard input,\n"
    "each ended by a line \"go\".\n";

void out(const QString& s) { std::cout << s.toStdString() << "\n"; }

// The caller picks the stream: messages of a batch go to standard output among its results, those
// of a failed login or database change to standard error.
void printMessage(std::ostream& os, const ServerMessage& m) {
    os << "Msg " << m.number << ", Level " << m.severity << ", State " << m.state << ":\n"
       << m.text.toStdString() << "\n";
}

void printResultSet(const ResultSet& rs) {
    // Widths need a full pass over the rows before anything is printed. A column "id" holding "7"
    // and "1234" gets width 4, so its rule is "----". Rows may be shorter than the column list;
    // their absent cells print as blanks.
    QVector<int> width(rs.columns.size());
    for (int c = 0; c < rs.columns.size(); ++c) {
        width[c] = rs.columns[c].name.size();
        for (const QStringList& row : rs.rows)
            if (c < row.size()) width[c] = std::max(width[c], static_cast<int>(row[c].size()));
    }
    auto line = [&](auto cell) {
        QString s;
        for (int c = 0; c < rs.columns.size(); ++c) {
            if (c) s += ' ';
            s += cell(c).leftJustified(width[c]);
        }
        while (s.endsWith(' ')) s.chop(1);
        out(s);
    };
    line([&](int c) { return rs.columns[c].name; });
    line([&](int c) { return QString(width[c], '-'); });
    for (const QStringList& row : rs.rows) line([&](int c) { return c < row.size() ? row[c] : QString(); });
    out(QStringLiteral("(%1 rows affected)").arg(rs.rows.size()));
}

void printOutcome(const BatchOutcome& outcome) {
    // True only while the item just handled was a result set. A result set of 3 rows followed
    // directly by a Done of 3 prints the count once; with a message in between, the Done prints
    // its count too.
    bool afterResultSet = false;
    for (const BatchItem& item : outcome.items) {
        if (const auto* rs = std::get_if<ResultSet>(&item)) {
            printResultSet(*rs);
            afterResultSet = true;
            continue;
        }
        if (const auto* m = std::get_if<ServerMessage>(&item)) {
            printMessage(std::cout, *m);
        } else if (const auto* d = std::get_if<Done>(&item)) {
            // A result set has already told its count.
            if (d->rowCount >= 0 && !afterResultSet)
                out(QStringLiteral("(%1 rows affected)").arg(d->rowCount));
        } else if (const auto* r = std::get_if<ReturnStatus>(&item)) {
            out(QStringLiteral("(return status = %1)").arg(r->status));
        }
        afterResultSet = false;
    }
    std::cout << std::flush;
}

// Prints the batch's outcome; true when the server reported an error (severity 11 or more).
bool runBatch(koru::engine::Session& session, const QString& batch) {
    const koru::engine::BatchOutcome outcome = session.execute(batch);
    printOutcome(outcome);
    // An outcome that is not ok counts as failed even if it carries no message of severity 11.
    if (!outcome.ok) return true;
    for (const koru::engine::BatchItem& item : outcome.items)
        if (const auto* m = std::get_if<koru::engine::ServerMessage>(&item); m && m->severity >= 11) return true;
    return false;
}

QString askPassword() {
    const QByteArray env = qgetenv("KORU_PASSWORD");
    // Tests for null, not empty: a variable set to an empty value is used as the password and
    // suppresses the prompt.
    if (!env.isNull()) return QString::fromLocal8Bit(env);
    if (!isatty(STDIN_FILENO)) return QString();  // a local login needs none
    return QString::fromStdString(koru::app::askHidden("Password: ").value_or(std::string()));
}

// The server went away under the session: nothing more can be sent on it, and a script must
// not go on as if its later batches had run.
int deadSession() {
    std::cerr << "koru-isql: " << koru::engine::liberr::DeadConnection << " DBPROCESS is dead or not enabled.\n";
    return 1;
}

bool isGo(const std::string& line) {
    // Case and surrounding blanks are ignored, so "  GO " ends a batch, while "go 5" stays part of
    // its text.
    return QString::fromStdString(line).trimmed().compare(QLatin1String("go"), Qt::CaseInsensitive) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    QString server, user, database;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        QString* target = a == QLatin1String("-S") ? &server
                        : a == QLatin1String("-U") ? &user
                        : a == QLatin1String("-D") ? &database
                                                   : nullptr;
        // Options come in pairs, so "-S" as the last word is refused like an unknown word. The
        // word after an option is taken as its value whatever it looks like, and a repeated option
        // keeps the last one.
        if (!target || i + 1 >= args.size()) {
            std::cerr << kUsage;
            return 2;
        }
        *target = args[++i];
    }
    if (server.isEmpty() || user.isEmpty()) {
        std::cerr << kUsage;
        return 2;
    }

    const QString place = koru::dbclient::resolveServer(server);
    if (place.isEmpty()) {
        std::cerr << "koru-isql: unknown server " << server.toStdString() << "\n";
        return 1;
    }
    koru::engine::LoginOutcome login = koru::engine::connect(place, user, askPassword(), QSysInfo::machineHostName(),
                                 QStringLiteral("KORU-ISQL"));
    if (!login.session) {
        std::cerr << "koru-isql: " << login.libraryError << " " << login.libraryErrorText.toStdString() << "\n";
        for (const koru::engine::ServerMessage& m : login.messages) printMessage(std::cerr, m);
        return 1;
    }
    // The session belongs to login, which must stay alive as long as this reference is used.
    koru::engine::Session& session = *login.session;
    if (!database.isEmpty()) {
        const koru::engine::BatchOutcome used = session.use(database);
        // Success alone is not enough: the session must also report the requested database, so
        // that no batch runs in another one.
        if (!used.ok || session.currentDatabase().compare(database, Qt::CaseInsensitive) != 0) {
            for (const koru::engine::BatchItem& item : used.items)
                if (const auto* m = std::get_if<koru::engine::ServerMessage>(&item)) printMessage(std::cerr, *m);
            return 1;
        }
    }

    QString batch;
    std::string line;
    bool failed = false;  // a script must be able to tell that a batch went wrong
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!isGo(line)) {
            // getline drops the line end; putting it back keeps the lines of the batch apart.
            batch += QString::fromStdString(line) + '\n';
            continue;
        }
        // runBatch must stay on the left of ||, otherwise a batch after a failed one would be
        // skipped. A "go" with only blank text before it sends nothing.
        if (!batch.trimmed().isEmpty()) failed = runBatch(session, batch) || failed;
        batch.clear();
        if (session.isDead()) return deadSession();
    }
    // Text after the last "go" is sent too, rather than dropped without a word.
    if (!batch.trimmed().isEmpty()) failed = runBatch(session, batch) || failed;
    if (session.isDead()) return deadSession();
    session.close();
    return failed ? 1 : 0;
}
