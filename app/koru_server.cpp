// koru-server: the office's server. It serves one office's PostgreSQL database to the workstations
// over TLS, with the engine and its procedures, and runs the workers that do the office's binds,
// preparations and printing. It connects to PostgreSQL with its own role; the users have none.

#include "database/engine/engine.h"
#include "database/engine/pg_store.h"
#include "database/engine/server.h"
#include "database/jobs/bind_worker.h"
#include "database/remote/certificate.h"
#include "database/remote/office_server.h"
#include "database/remote/protocol.h"
#include "documents/print_worker.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QHostAddress>
#include <QStringList>

#include <chrono>
#include <csignal>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

namespace {

const char* const kUsage =
    "usage: koru-server --server PLACE --cert FILE --key FILE [--listen [ADDRESS:]PORT] [--database NAME]\n"
    "                   [--no-binds] [--no-preparations] [--no-printing] [--instance N] [--spool DIR]\n"
    "                   [--sign-on-timeout SECONDS]\n"
    "PLACE is the office's PostgreSQL database (postgresql://HOST[:PORT]/DBNAME or pgservice:NAME), which\n"
    "koru-server reaches with the role of its operating-system user (or PGUSER, the service). It listens on\n"
    "port 7433 of every address unless --listen says otherwise; workstations name it koru://HOST:PORT.\n"
    "The certificate and key are the server's own (koru-admin server cert DIR --host NAME makes them).\n"
    "The workers do the binds, the preparations of the request queue and the queued documents, unless\n"
    "--no-binds, --no-preparations or --no-printing turn one off (then run koru-admin worker for it).\n"
    "It stops on SIGINT or SIGTERM.\n";

// Returns 2 so that main can hand it straight back as the exit status for a bad command line.
int usage(const QString& why = QString()) {
    if (!why.isEmpty()) std::cerr << "koru-server: " << why.toStdString() << "\n";
    std::cerr << kUsage;
    return 2;
}

void say(const QString& line) {
    std::cerr << QDateTime::currentDateTime().toString(Qt::ISODate).toStdString() << " koru-server: "
              << line.toStdString() << std::endl;
}

// Set by the signal handler and polled by main's waiting loop. A volatile sig_atomic_t is what the
// language lets a handler write; logging or stopping the server inside the handler would not be
// signal-safe, so that work stays in main.
volatile std::sig_atomic_t stopRequested = 0;
void requestStop(int) { stopRequested = 1; }

// What the command line gave. An empty string means the option was absent: main then finds the
// database and the spool folder itself, while an empty instance goes to the worker thread as it
// is.
struct Options {
    koru::remote::ServerSettings server;
    QString database, instance, spool;
    bool binds = true, preparations = true, printing = true;
};

// Expects the arguments without the program name, and an empty why, since text found in why after
// the loop counts as a failure. On failure it returns nothing and why holds the message for usage.
std::optional<Options> parse(const QStringList& args, QString* why) {
    Options o;
    o.server.port = koru::remote::kDefaultPort;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // Moves i on to the option's value, so the loop's own ++i then steps past it; a, bound
        // before the move, still names the option for the message. An empty value is refused like
        // a missing one.
        const auto value = [&]() -> std::optional<QString> {
            if (++i >= args.size() || args[i].isEmpty()) {
                *why = QStringLiteral("%1 needs a value").arg(a);
                return std::nullopt;
            }
            return args[i];
        };
        if (a == QLatin1String("--no-binds")) o.binds = false;
        else if (a == QLatin1String("--no-preparations")) o.preparations = false;
        else if (a == QLatin1String("--no-printing")) o.printing = false;
        else if (a == QLatin1String("--server") || a == QLatin1String("--cert") || a == QLatin1String("--key") ||
                 a == QLatin1String("--database") || a == QLatin1String("--instance") || a == QLatin1String("--spool") ||
                 a == QLatin1String("--listen") || a == QLatin1String("--sign-on-timeout")) {
            const std::optional<QString> v = value();
            if (!v) return std::nullopt;
            if (a == QLatin1String("--server")) o.server.place = *v;
            else if (a == QLatin1String("--cert")) o.server.certificateFile = *v;
            else if (a == QLatin1String("--key")) o.server.keyFile = *v;
            else if (a == QLatin1String("--database")) o.database = *v;
            else if (a == QLatin1String("--instance")) o.instance = *v;
            else if (a == QLatin1String("--spool")) o.spool = *v;
            else if (a == QLatin1String("--sign-on-timeout")) {
                bool ok = false;
                const int s = v->toInt(&ok);
                if (!ok || s < 1 || s > 3600) {
                    *why = QStringLiteral("--sign-on-timeout takes seconds from 1 to 3600");
                    return std::nullopt;
                }
                o.server.signOnTimeout = std::chrono::seconds(s);
            } else {
                // [ADDRESS:]PORT
                const qsizetype colon = v->lastIndexOf(u':');
                bool ok = false;
                // Only the last colon splits, so an IPv6 address keeps its own: "[::1]:8000" gives
                // host "[::1]" and port 8000. With no colon, lastIndexOf is -1 and mid(0) takes
                // the whole text as the port. Both "8000" and ":8000" leave the address at its
                // default.
                const int port = v->mid(colon + 1).toInt(&ok);
                if (!ok || port < 0 || port > 65535) {
                    *why = QStringLiteral("--listen takes [ADDRESS:]PORT, not %1").arg(*v);
                    return std::nullopt;
                }
                o.server.port = quint16(port);
                if (colon > 0) {
                    QString host = v->left(colon);
                    // QHostAddress takes the bare address, so "[::1]" becomes "::1". It resolves
                    // no names: "localhost" yields a null address and the error below.
                    if (host.startsWith(u'[') && host.endsWith(u']')) host = host.mid(1, host.size() - 2);
                    o.server.address = QHostAddress(host);
                    if (o.server.address.isNull()) {
                        *why = QStringLiteral("--listen names no address: %1").arg(host);
                        return std::nullopt;
                    }
                }
            }
        } else {
            *why = QStringLiteral("unknown option %1").arg(a);
            return std::nullopt;
        }
    }
    // These two checks only fill why; the test after them turns it into the failure. A missing
    // place is reported before a missing certificate or key.
    if (o.server.place.isEmpty()) *why = QStringLiteral("koru-server needs --server PLACE");
    else if (o.server.certificateFile.isEmpty() || o.server.keyFile.isEmpty())
        *why = QStringLiteral("koru-server needs --cert FILE and --key FILE");
    if (!why->isEmpty()) return std::nullopt;
    bool number = false;
    const int n = o.instance.toInt(&number);
    if (!o.instance.isEmpty() && (!number || n < 1 || n > 99)) {
        *why = QStringLiteral("--instance takes a number from 1 to 99");
        return std::nullopt;
    }
    // Rewrites the number in its plain form, so "07" and "7" give the same instance.
    if (!o.instance.isEmpty()) o.instance = QString::number(n);
    return o;
}

// The workers' session: the server's own role, in the office's database.
std::unique_ptr<koru::engine::Session> workerSession(const QString& place, const QString& database) {
    koru::engine::LoginOutcome login = koru::engine::connectAsOwner(place, QStringLiteral("KORU-WORKER"));
    if (!login.session) {
        say(QStringLiteral("the workers cannot sign on to the database: %1").arg(login.libraryErrorText));
        return nullptr;
    }
    login.session->use(database);
    // The result of use() is not looked at, so the session is asked which database it ended up in.
    // The comparison ignores case: "koru" matches "KORU".
    if (login.session->currentDatabase().compare(database, Qt::CaseInsensitive) != 0) {
        say(QStringLiteral("the workers find no database %1").arg(database));
        return nullptr;
    }
    return std::move(login.session);
}

}  // namespace

// Exits with 0 after a stop or help, 1 when the server cannot start and 2 for a bad command line.
// The main thread does not enter Qt's event loop but waits in a polling loop, so code added here
// cannot count on timers or queued signals being delivered to it.
int main(int argc, char** argv) {
    // The print worker lays documents out with fonts: the GUI application, offscreen without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // arguments() needs the application object made above. The program name is dropped because
    // parse would refuse it as an unknown option.
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    if (args.value(0) == QLatin1String("--help") || args.value(0) == QLatin1String("-h")) {
        std::cout << kUsage;
        return 0;
    }
    QString why;
    std::optional<Options> o = parse(args, &why);
    if (!o) return usage(why);
    // An embedded directory trusts its owner's local login, which a server would hand to anyone.
    if (!koru::engine::pg::isPlace(o->server.place))
        return usage(QStringLiteral("%1 is not a PostgreSQL place: koru-server serves an office's PostgreSQL database")
                         .arg(o->server.place));
    // Without --database, a place holding one database besides master gets that one; with none or
    // several, the name falls back to KORU. So master and OFFICE give OFFICE, while master, NORTH
    // and SOUTH give KORU.
    if (o->database.isEmpty()) {
        QStringList offices = koru::engine::databases(o->server.place);
        offices.removeIf([](const QString& d) { return d.compare(QLatin1String("master"), Qt::CaseInsensitive) == 0; });
        o->database = offices.size() == 1 ? offices.first() : QStringLiteral("KORU");
    }
    o->server.log = say;

    koru::remote::OfficeServer server(o->server);
    if (!server.start(&why)) {
        say(QStringLiteral("cannot start: %1").arg(why));
        return 1;
    }
    // The port is asked of the started server, not taken from the options, which may hold 0.
    say(QStringLiteral("serves %1 on port %2 (certificate %3)")
            .arg(o->database)
            .arg(server.port())
            .arg(koru::remote::certificateFingerprint(o->server.certificateFile)));

    // Stays null when all three kinds of work are off. It is declared outside the block so that
    // the workers last until the shutdown below.
    std::unique_ptr<koru::jobs::BindWorkerThread> workers;
    if (o->binds || o->preparations || o->printing) {
        const auto logRequest = [](const koru::jobs::BindOutcome& r) {
            say(r.bound ? QStringLiteral("request %1 %2").arg(r.request).arg(r.preparation ? "prepared" : "bound")
                        : QStringLiteral("request %1 failed: %2").arg(r.request).arg(r.remarks));
        };
        koru::jobs::AfterPass printing;
        if (o->printing) {
            const QString spool = o->spool.isEmpty() ? koru::DefaultSpoolFolder(o->server.place) : o->spool;
            printing = koru::MakePrintWorkerPass(spool, [](const koru::PrintOutcome& p) {
                say(p.done ? (p.deferred ? QStringLiteral("print job %1 archived (printing deferred)").arg(p.job)
                                         : QStringLiteral("print job %1 printed on %2").arg(p.job).arg(p.printer))
                           : QStringLiteral("print job %1 failed: %2").arg(p.job).arg(p.remarks));
            });
        }
        const QString place = o->server.place, database = o->database;
        // The printing pass is handed to this thread, so the thread is created even if only
        // printing is on. The last two flags are both bool: swapped, they would still compile.
        workers = std::make_unique<koru::jobs::BindWorkerThread>(
            [place, database] { return workerSession(place, database); }, o->instance, std::chrono::seconds(1),
            logRequest, printing, o->binds, o->preparations);
        say(QStringLiteral("the workers run:%1%2%3")
                .arg(o->binds ? " binds" : "", o->preparations ? " preparations" : "", o->printing ? " printing" : ""));
    }

    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    // A write to a connection that the other end has closed would otherwise end the whole process
    // through SIGPIPE; ignored, the write fails with an error instead.
    std::signal(SIGPIPE, SIG_IGN);
    while (!stopRequested) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    say(QStringLiteral("stopping"));
    // The workers go first, before the server is told to stop; resetting a null pointer does
    // nothing.
    workers.reset();
    server.stop();
    say(QStringLiteral("stopped"));
    return 0;
}
