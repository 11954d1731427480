// koru-admin: creates servers (a directory, or a schema of a PostgreSQL database) and keeps
// their logins.

#include "app/terminal.h"
#include "database/engine/server.h"

#include <QCoreApplication>
#include <QStringList>

#include <iostream>
#include <optional>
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
    "PLACE is a directory (or sqlite:DIR), postgresql://HOST[:PORT]/DBNAME or pgservice:NAME;\n"
    "on PostgreSQL koru-admin connects as the operating-system user (or as the service says).\n"
    "Passwords are read from the terminal, or from the first line of standard input.\n"
    "user add makes the login and its row of the office's users; a blank group, reference group\n"
    "or branch takes the office's own when it has only one.\n";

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

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    if (args.isEmpty()) return usage();
    const QString command = args.takeFirst();
    if (command == QLatin1String("init")) return runInit(args);
    if (command == QLatin1String("user")) return runUser(args);
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        std::cout << kUsage;
        return 0;
    }
    return usage(QStringLiteral("unknown command %1").arg(command));
}
