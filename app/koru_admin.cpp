// koru-admin: creates servers (a directory, or a schema of a PostgreSQL database), keeps their
// logins and runs the worker that does the request queue's binds.

#include "app/terminal.h"
#include "database/engine/engine.h"
#include "database/engine/server.h"
#include "database/jobs/bind_worker.h"

#include <QCoreApplication>
#include <QStringList>

#include <chrono>
#include <csignal>
#include <iostream>
#include <optional>
#include <thread>
#include <string>
#include <utility>

#include <unistd.h>

namespace {

const char* const kUsage =
    "usage: koru-admin init PLACE [--database NAME] [--demo]\n"
    "       koru-admin user add NAME --server PLACE [--group G] [--ref-group R] [--branch B]\n"
    "                                [--database NAME]\n"
    "       koru-admin user password NAME --server PLACE\n"
    "       koru-admin user suspend NAME --server PLACE\n"
    "       koru-admin worker --server PLACE [--database NAME] [--instance N] [--once]\n"
    "PLACE is a directory (or sqlite:DIR), postgresql://HOST[:PORT]/DBNAME or pgservice:NAME;\n"
    "on PostgreSQL koru-admin connects as the operating-system user (or as the service says).\n"
    "Passwords are read from the terminal, or from the first line of standard input.\n"
    "user add makes the login and its row of the office's users; a blank group, reference group\n"
    "or branch takes the office's own when it has only one.\n"
    "worker does the binds posted to the request queue (of instance N, else of any) until it is\n"
    "stopped (SIGINT, SIGTERM), or those waiting now with --once; one worker per instance.\n";

int usage(const QString& why = QString()) {
    if (!why.isEmpty()) std::cerr << "koru-admin: " << why.toStdString() << "\n";
    std::cerr << kUsage;
    return 2;
}

int failed(const koru::engine::AdminResult& r) {
    std::cerr << "koru-admin: " << r.error.toStdString() << "\n";
    return 1;
}

// The new password: asked twice on a terminal, else the first line of standard input.
std::optional<QString> readNewPassword(QString* why) {
    std::string password;
    if (isatty(STDIN_FILENO)) {
        const auto first = koru::app::askHidden("New password: ");
        const auto second = first ? koru::app::askHidden("Repeat the password: ") : std::nullopt;
        if (!first || !second) { *why = QStringLiteral("no password given"); return std::nullopt; }
        if (*first != *second) { *why = QStringLiteral("the passwords do not match"); return std::nullopt; }
        password = *first;
    } else {
        if (!std::getline(std::cin, password)) { *why = QStringLiteral("no password on standard input"); return std::nullopt; }
        if (!password.empty() && password.back() == '\r') password.pop_back();
    }
    if (password.empty()) { *why = QStringLiteral("the password must not be empty"); return std::nullopt; }
    return QString::fromStdString(password);
}

int runInit(const QStringList& args) {
    QString dir, database = QStringLiteral("KORU");
    bool demo = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--demo")) demo = true;
        else if (a == QLatin1String("--database")) {
            if (++i >= args.size() || args[i].isEmpty()) return usage(QStringLiteral("--database needs a name"));
            database = args[i];
        } else if (a.startsWith(QLatin1String("--"))) return usage(QStringLiteral("unknown option %1").arg(a));
        else if (dir.isEmpty()) dir = a;
        else return usage(QStringLiteral("one place only"));
    }
    if (dir.isEmpty()) return usage(QStringLiteral("init needs a directory or a PostgreSQL place"));
    const auto r = koru::engine::initServer(dir, database, demo);
    if (!r.ok) return failed(r);
    std::cout << "koru-admin: database " << database.toStdString() << " is ready at " << dir.toStdString()
              << (demo ? " with the demo office" : "") << ".\n";
    return 0;
}

int runUser(const QStringList& args) {
    if (args.isEmpty()) return usage(QStringLiteral("user needs add, password or suspend"));
    const QString action = args[0];
    QString name, dir;
    koru::engine::OfficeLogin office;
    const std::pair<const char*, QString*> valued[] = {{"--group", &office.group},
                                                       {"--ref-group", &office.refGroup},
                                                       {"--branch", &office.branch},
                                                       {"--database", &office.database}};
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        QString* value = nullptr;
        for (const auto& [option, target] : valued)
            if (a == QLatin1String(option)) value = target;
        if (value && action != QLatin1String("add")) return usage(QStringLiteral("%1 is for user add").arg(a));
        if (value) {
            if (++i >= args.size() || args[i].isEmpty()) return usage(QStringLiteral("%1 needs a value").arg(a));
            *value = args[i];
        } else if (a == QLatin1String("--server")) {
            if (++i >= args.size() || args[i].isEmpty()) return usage(QStringLiteral("--server needs a place"));
            dir = args[i];
        } else if (a.startsWith(QLatin1String("--"))) return usage(QStringLiteral("unknown option %1").arg(a));
        else if (name.isEmpty()) name = a;
        else return usage(QStringLiteral("one user name only"));
    }
    if (action != QLatin1String("add") && action != QLatin1String("password") &&
        action != QLatin1String("suspend"))
        return usage(QStringLiteral("unknown user command %1").arg(action));
    if (name.isEmpty()) return usage(QStringLiteral("user %1 needs a user name").arg(action));
    if (dir.isEmpty()) return usage(QStringLiteral("user %1 needs --server PLACE").arg(action));

    if (action == QLatin1String("suspend")) {
        const auto r = koru::engine::suspendUser(dir, name);
        if (!r.ok) return failed(r);
        std::cout << "koru-admin: " << name.toStdString() << " is suspended.\n";
        return 0;
    }
    QString why;
    const std::optional<QString> password = readNewPassword(&why);
    if (!password) {
        std::cerr << "koru-admin: " << why.toStdString() << "\n";
        return 1;
    }
    if (action == QLatin1String("add")) {
        const auto r = koru::engine::addOfficeUser(dir, name, *password, office);
        if (!r.ok) return failed(r);
        if (!office.rowAdded) {
            std::cout << "koru-admin: added the login " << name.toStdString()
                      << "; the office has no rights groups or issuing offices yet, so it cannot sign on until "
                         "they exist and it is added to the office's users.\n";
            return 0;
        }
        // What the workstation's sign-on context must name for this login.
        std::cout << "koru-admin: added " << name.toStdString() << " (branch " << office.branch.toStdString()
                  << "); its workstation signs on with GroupID=" << office.group.toStdString()
                  << " RefGroup=" << office.refGroup.toStdString() << ".\n";
        return 0;
    }
    const auto r = koru::engine::setPassword(dir, name, *password);
    if (!r.ok) return failed(r);
    std::cout << "koru-admin: the password of " << name.toStdString() << " is changed.\n";
    return 0;
}

volatile std::sig_atomic_t stopRequested = 0;
void requestStop(int) { stopRequested = 1; }

// A pause that ends early when the worker is asked to stop.
void pause(std::chrono::milliseconds length) {
    const auto until = std::chrono::steady_clock::now() + length;
    while (!stopRequested && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

// The worker's session, in the business database; empty after saying why.
std::unique_ptr<koru::engine::Session> workerSession(const QString& place, const QString& database) {
    koru::engine::LoginOutcome login = koru::engine::connectAsOwner(place, QStringLiteral("KORU-WORKER"));
    if (!login.session) {
        std::cerr << "koru-admin: cannot sign on to " << place.toStdString() << ": "
                  << login.libraryErrorText.toStdString() << "\n";
        return nullptr;
    }
    const koru::engine::BatchOutcome used = login.session->use(database);
    if (login.session->currentDatabase().compare(database, Qt::CaseInsensitive) != 0) {
        std::cerr << "koru-admin: there is no database " << database.toStdString() << " at " << place.toStdString()
                  << "\n";
        return nullptr;
    }
    return std::move(login.session);
}

int runWorker(const QStringList& args) {
    QString place, database, instance;
    bool once = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        QString* value = a == QLatin1String("--server")     ? &place
                         : a == QLatin1String("--database") ? &database
                         : a == QLatin1String("--instance") ? &instance
                                                            : nullptr;
        if (value) {
            if (++i >= args.size() || args[i].isEmpty()) return usage(QStringLiteral("%1 needs a value").arg(a));
            *value = args[i];
        } else if (a == QLatin1String("--once")) once = true;
        else return usage(QStringLiteral("unknown worker option %1").arg(a));
    }
    if (place.isEmpty()) return usage(QStringLiteral("worker needs --server PLACE"));
    bool number = false;
    const int n = instance.toInt(&number);
    if (!instance.isEmpty() && (!number || n < 1 || n > 99))
        return usage(QStringLiteral("--instance takes a number from 1 to 99"));
    if (!instance.isEmpty()) instance = QString::number(n);
    if (database.isEmpty()) {
        QStringList offices = koru::engine::databases(place);
        offices.removeIf([](const QString& d) { return d.compare(QLatin1String("master"), Qt::CaseInsensitive) == 0; });
        database = offices.size() == 1 ? offices.first() : QStringLiteral("KORU");
    }

    const auto say = [](const koru::jobs::BindOutcome& o) {
        if (o.bound) std::cout << "koru-admin: request " << o.request << " bound.\n" << std::flush;
        else
            std::cout << "koru-admin: request " << o.request << " failed: " << o.remarks.toStdString() << "\n"
                      << std::flush;
    };
    koru::jobs::BindWorker worker(instance, say);
    std::unique_ptr<koru::engine::Session> session = workerSession(place, database);
    if (!session) return 1;
    if (once) {
        bool alive = true;
        const int done = worker.runPass(*session, &alive);
        if (!alive) {
            std::cerr << "koru-admin: the connection to the server was lost.\n";
            return 1;
        }
        std::cout << "koru-admin: " << done << (done == 1 ? " bind" : " binds") << " done.\n";
        return 0;
    }
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    std::cout << "koru-admin: the worker runs on database " << database.toStdString()
              << (instance.isEmpty() ? QString() : QStringLiteral(", instance ") + instance).toStdString() << ".\n"
              << std::flush;
    constexpr std::chrono::seconds kInterval{1};
    while (!stopRequested) {
        if (!session) {
            // The server went away: signed on again once it is back.
            session = workerSession(place, database);
            if (!session) {
                pause(std::chrono::seconds(10));
                continue;
            }
        }
        bool alive = true;
        worker.runPass(*session, &alive);
        if (!alive) {
            std::cerr << "koru-admin: the connection to the server was lost; signing on again.\n";
            session.reset();
        }
        pause(kInterval);
    }
    std::cout << "koru-admin: the worker stopped.\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    if (args.isEmpty()) return usage();
    const QString command = args.takeFirst();
    if (command == QLatin1String("init")) return runInit(args);
    if (command == QLatin1String("user")) return runUser(args);
    if (command == QLatin1String("worker")) return runWorker(args);
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        std::cout << kUsage;
        return 0;
    }
    return usage(QStringLiteral("unknown command %1").arg(command));
}
