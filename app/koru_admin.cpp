// koru-admin: creates servers (a directory, or a schema of a PostgreSQL database), keeps their
// logins and runs the worker that does the request queue's binds.

#include "app/terminal.h"
#include "database/engine/engine.h"
#include "database/engine/rights.h"
#include "database/engine/server.h"
#include "database/jobs/bind_worker.h"
#include "database/remote/certificate.h"
#include "documents/print_worker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>

#include <chrono>
#include <csignal>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>
#include <string>
#include <utility>

#include <unistd.h>

namespace {

// Both usage() and the --help branch of main() print this text: usage() sends it to standard error
// and returns 2, --help sends it to standard output and returns 0. The option names here are plain
// text, so a change to a run function's parser has to be repeated here by hand.
const char* const kUsage =
    "usage: koru-admin init PLACE [--database NAME] [--demo]\n"
    "       koru-admin user add NAME --server PLACE [--group G] [--ref-group R] [--branch B]\n"
    "                                [--database NAME]\n"
    "       koru-admin user password NAME --server PLACE\n"
    "       koru-admin user suspend NAME --server PLACE\n"
    "       koru-admin user restrict NAME --server PLACE [--company C] [--branches B,B...] [--products P,P...|-]\n"
    "                                [--sub-office S|-] [--any-sub-office yes|no] [--like USER]\n"
    "       koru-admin worker --server PLACE [--database NAME] [--instance N] [--spool DIR] [--once]\n"
    "       koru-admin group add|give|take GROUP ITEM... --server PLACE [--ref-group R]\n"
    "       koru-admin group list --server PLACE [--ref-group R]\n"
    "       koru-admin group items\n"
    "       koru-admin product give PRODUCT --user NAME|--group G --limit AMOUNT [--permission P]\n"
    "                               --server PLACE [--ref-group R]\n"
    "       koru-admin product take PRODUCT --user NAME|--group G --server PLACE [--ref-group R]\n"
    "       koru-admin submission add NUMBER --client NO --product PRODUCT --server PLACE [--ref-group R]\n"
    "       koru-admin office add CODE --name NAME --server PLACE [--sub-office S] [--ref-group R] [--like CODE]\n"
    "       koru-admin office list --server PLACE\n"
    "       koru-admin template put|get DOCUMENT FILE.docx --server PLACE [--database NAME]\n"
    "       koru-admin server cert DIR --host NAME [--host NAME...] [--days N]\n"
    "PLACE is a directory (or sqlite:DIR), postgresql://HOST[:PORT]/DBNAME or pgservice:NAME;\n"
    "on PostgreSQL koru-admin connects as the operating-system user (or as the service says).\n"
    "Passwords are read from the terminal, or from the first line of standard input.\n"
    "user add makes the login and its row of the office's users; a blank group, reference group\n"
    "or branch takes the office's own when it has only one. Its searches list the office's policies\n"
    "(its company, every branch); user restrict shows that and changes it (--like copies a user's).\n"
    "worker does the binds posted to the request queue (of instance N, else of any) until it is\n"
    "stopped (SIGINT, SIGTERM), or those waiting now with --once; one worker per instance. After\n"
    "the binds it makes the queued documents, printing to PDF files in DIR (--spool; by default\n"
    "the folder spool beside a sqlite: place's files).\n"
    "group keeps the rights groups (the menu items a group holds; group items lists the items there are);\n"
    "product the authority of a user,\n"
    "or of every user of a group, on a product; submission a broker's submission for a client.\n"
    "template put loads the word-processor file of a document's template, get writes it out.\n"
    "server cert makes the office server's key (DIR/server.key) and certificate (DIR/server.crt) for the\n"
    "host names and addresses the workstations reach it by, and prints its fingerprint.\n"
    "The office commands also take --database NAME.\n";

// Returns the exit status 2, so a run function can end with "return usage(...)" on a malformed
// command line. Refusals by the engine go through failed() and end with 1, which lets a script
// tell the two apart. With an empty reason only the usage text is printed.
int usage(const QString& why = QString()) {
    if (!why.isEmpty()) std::cerr << "koru-admin: " << why.toStdString() << "\n";
    std::cerr << kUsage;
    return 2;
}

// Turns an engine refusal into the exit status 1, with the engine's own error text on standard
// error. Some callers build the result themselves as {false, text} to report a failure in the same
// form.
int failed(const koru::engine::AdminResult& r) {
    std::cerr << "koru-admin: " << r.error.toStdString() << "\n";
    return 1;
}

// The new password: asked twice on a terminal, else the first line of standard input.
std::optional<QString> readNewPassword(QString* why) {
    std::string password;
    if (isatty(STDIN_FILENO)) {
        const auto first = koru::app::askHidden("New password: ");
        // The second question is asked only when the first was answered; a missing answer to
        // either ends without a password.
        const auto second = first ? koru::app::askHidden("Repeat the password: ") : std::nullopt;
        if (!first || !second) { *why = QStringLiteral("no password given"); return std::nullopt; }
        if (*first != *second) { *why = QStringLiteral("the passwords do not match"); return std::nullopt; }
        password = *first;
    } else {
        // Only a failed read counts as no password here. A blank first line is read successfully
        // and is refused by the check for an empty password below, which also covers the terminal.
        if (!std::getline(std::cin, password)) { *why = QStringLiteral("no password on standard input"); return std::nullopt; }
        // getline removes the line feed but not a carriage return before it. Input with CRLF line
        // ends would otherwise give a password ending in an invisible character: "abc\r" becomes
        // "abc".
        if (!password.empty() && password.back() == '\r') password.pop_back();
    }
    if (password.empty()) { *why = QStringLiteral("the password must not be empty"); return std::nullopt; }
    return QString::fromStdString(password);
}

// Declared ahead because runInit calls these two, while their definitions need workerSession,
// answerOf and the template helpers that come further down.
bool loadDemoTemplates(const QString& place, const QString& database);
bool queueDemoPrintRequest(const QString& place, const QString& database);

// Reads one place and the options, makes the server, then fills in the demo's template files and
// print request if --demo was given. Options and the place may come in either order; a second word
// without dashes is refused.
int runInit(const QStringList& args) {
    QString dir, database = QStringLiteral("KORU");
    bool demo = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--demo")) demo = true;
        else if (a == QLatin1String("--database")) {
            // The index moves on to the option's value inside the test, so the loop does not read
            // that value as a word of its own. The other parsers in this program use the same
            // pattern.
            if (++i >= args.size() || args[i].isEmpty()) return usage(QStringLiteral("--database needs a name"));
            database = args[i];
        } else if (a.startsWith(QLatin1String("--"))) return usage(QStringLiteral("unknown option %1").arg(a));
        else if (dir.isEmpty()) dir = a;
        else return usage(QStringLiteral("one place only"));
    }
    if (dir.isEmpty()) return usage(QStringLiteral("init needs a directory or a PostgreSQL place"));
    const auto r = koru::engine::initServer(dir, database, demo);
    if (!r.ok) return failed(r);
    // The order matters: initServer has to succeed before a session can be opened on the database,
    // and the templates go in before the print request that needs one of them. The short circuit
    // skips the request when loading the templates failed.
    if (demo && (!loadDemoTemplates(dir, database) || !queueDemoPrintRequest(dir, database))) return 1;
    std::cout << "koru-admin: database " << database.toStdString() << " is ready at " << dir.toStdString()
              << (demo ? " with the demo office" : "") << ".\n";
    return 0;
}

// A list option's values: "001,002" or "001 002" in one word, or "-" for none.
QStringList listValue(const QString& v) {
    // A lone dash is the way to write an empty list, since the option parser refuses an empty
    // value.
    if (v == u"-") return {};
    // Runs of commas and spaces count as one separator and empty parts are dropped, so "001, 002,"
    // gives 001 and 002.
    return v.split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts);
}

// Prints either the products or the branches, never both: when the products list is not empty it
// takes the place of the branches in the sentence. An empty sub-office is shown as "any
// sub-office", and the note "may change it" appears only beside a named one.
void printRestrictions(const QString& name, const koru::engine::DataRestrictions& r) {
    std::cout << "koru-admin: " << name.toStdString() << " sees the policies of company " << r.company.toStdString()
              << (r.products.isEmpty() ? ", branches " + r.branches.join(u',').toStdString()
                                       : ", products " + r.products.join(u',').toStdString())
              << (r.subOffice.isEmpty() ? std::string(", any sub-office")
                                        : ", sub-office " + r.subOffice.toStdString() +
                                              (r.anySubOffice ? " (may change it)" : ""))
              << ".\n";
}

// user restrict NAME: shows the login's data restrictions, or changes the parts given.
int runRestrict(const QStringList& args) {
    // The argument list still begins with the word "restrict", which is why the loop below starts
    // at 1. Options that change a restriction are gathered in given, apart from those that say
    // where to work, so an empty given with no --like means show only.
    QString name, place, like;
    QMap<QString, QString> given;
    koru::engine::OfficeScope scope;
    static const QStringList options{"--company", "--branches", "--products", "--sub-office", "--any-sub-office"};
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == u"--server" || a == u"--ref-group" || a == u"--database" || a == u"--like" || options.contains(a)) {
            if (++i >= args.size() || args[i].isEmpty()) return usage(QStringLiteral("%1 needs a value").arg(a));
            if (a == u"--server") place = args[i];
            else if (a == u"--ref-group") scope.refGroup = args[i];
            else if (a == u"--database") scope.database = args[i];
            else if (a == u"--like") like = args[i];
            else given[a] = args[i];
        } else if (a.startsWith(QLatin1String("--"))) return usage(QStringLiteral("unknown option %1").arg(a));
        else if (name.isEmpty()) name = a;
        else return usage(QStringLiteral("one user name only"));
    }
    if (name.isEmpty()) return usage(QStringLiteral("user restrict needs a user name"));
    if (place.isEmpty()) return usage(QStringLiteral("user restrict needs --server PLACE"));
    koru::engine::DataRestrictions r;
    // With --like the other user's restrictions are read in place of the named user's. They become
    // the starting point in r, the given options are laid over them, and the result is stored
    // under name.
    auto read = koru::engine::readRestrictions(place, scope, like.isEmpty() ? name : like, &r);
    if (!read.ok) return failed(read);
    if (given.isEmpty() && like.isEmpty()) {
        // The kept flag tells a login without restrictions from one whose lists are merely empty.
        // Showing such a login is a normal answer with status 0, but copying from one is refused
        // further down.
        if (!r.kept) {
            std::cout << "koru-admin: " << name.toStdString() << " has no data restrictions: its searches list no policy.\n";
            return 0;
        }
        printRestrictions(name, r);
        return 0;
    }
    if (!like.isEmpty() && !r.kept) return failed({false, like + " has no data restrictions to copy."});
    if (!r.kept) {
        // Changed from nothing: the office's default where a part is not given.
        const auto d = koru::engine::defaultRestrictions(place, scope, QString(), &r);
        if (!d.ok) return failed(d);
    }
    // Only the options present in given overwrite r; the other parts keep what was read, copied or
    // defaulted. For example, --branches 001,002 alone replaces the branches and leaves company,
    // products and sub-office as they were.
    if (given.contains("--company")) r.company = given["--company"];
    if (given.contains("--branches")) r.branches = listValue(given["--branches"]);
    if (given.contains("--products")) r.products = listValue(given["--products"]);
    // A dash clears the sub-office to an empty string, which printRestrictions shows as "any
    // sub-office".
    if (given.contains("--sub-office")) r.subOffice = given["--sub-office"] == u"-" ? QString() : given["--sub-office"];
    if (given.contains("--any-sub-office")) {
        const QString v = given["--any-sub-office"].toLower();
        // A wrong word is found only here, after the reads, but still before setRestrictions, so
        // nothing has been stored when the usage text appears.
        if (v != u"yes" && v != u"no") return usage(QStringLiteral("--any-sub-office takes yes or no"));
        r.anySubOffice = v == u"yes";
    }
    const auto set = koru::engine::setRestrictions(place, scope, name, r);
    if (!set.ok) return failed(set);
    printRestrictions(name, r);
    return 0;
}

int runUser(const QStringList& args) {
    if (args.isEmpty()) return usage(QStringLiteral("user needs add, password, suspend or restrict"));
    const QString action = args[0];
    // Handed over before the parse below, because restrict has its own set of options and the loop
    // here would refuse them. The full list goes along, with the action still at its head.
    if (action == QLatin1String("restrict")) return runRestrict(args);
    QString name, dir;
    koru::engine::OfficeLogin office;
    // Ties each option of user add to the field of office that it fills, so the loop needs no
    // branch per option. The pointers refer to the local office, which outlives the table's use.
    const std::pair<const char*, QString*> valued[] = {{"--group", &office.group},
                                                       {"--ref-group", &office.refGroup},
                                                       {"--branch", &office.branch},
                                                       {"--database", &office.database}};
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        QString* value = nullptr;
        for (const auto& [option, target] : valued)
            if (a == QLatin1String(option)) value = target;
        // These options are refused for password and suspend instead of being ignored. The action
        // itself is checked only after the loop, so a misspelt action together with --group is
        // reported through this message first.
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

    // Suspending needs no password, so it is dealt with before readNewPassword would ask for one.
    if (action == QLatin1String("suspend")) {
        const auto r = koru::engine::suspendUser(dir, name);
        if (!r.ok) return failed(r);
        std::cout << "koru-admin: " << name.toStdString() << " is suspended.\n";
        return 0;
    }
    QString why;
    // Asked for only once the action, name and place have been checked, so nobody types a password
    // for a command that is then refused as malformed.
    const std::optional<QString> password = readNewPassword(&why);
    if (!password) {
        std::cerr << "koru-admin: " << why.toStdString() << "\n";
        return 1;
    }
    if (action == QLatin1String("add")) {
        // The office goes in with the options given, some perhaps blank, and is read again after
        // the call: rowAdded, branch, group and refGroup in the messages below come from it.
        const auto r = koru::engine::addOfficeUser(dir, name, *password, office);
        if (!r.ok) return failed(r);
        // The login exists at this point even though no row was added to the office's users, so
        // the command ends with status 0 and says what still stands in the way of signing on.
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
    // Only password can reach this point: suspend and add have returned, and other actions were
    // refused above.
    const auto r = koru::engine::setPassword(dir, name, *password);
    if (!r.ok) return failed(r);
    std::cout << "koru-admin: the password of " << name.toStdString() << " is changed.\n";
    return 0;
}

// The words and the options (each with its value) of an office command; an empty *why on success.
struct OfficeArgs {
    // Holds the words without leading dashes in the order given, the action included. "product
    // take X" leaves two words, take at 0 and X at 1, which is why the callers count the action in
    // their size checks.
    QStringList words;
    QMap<QString, QString> values;
    koru::engine::OfficeScope scope;
};
// The shared parser of the group, office, product, submission and template commands. It accepts
// the options in the caller's list plus --server, --ref-group and --database, each with a value
// that must not be empty. Words and options may be mixed freely. The reason in *why lacks the
// command's name, which callers put in front: "group " and "needs --server PLACE" make one
// sentence.
std::optional<OfficeArgs> officeArgs(const QStringList& args, const QStringList& options, QString* why) {
    OfficeArgs o;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (!a.startsWith(QLatin1String("--"))) {
            o.words << a;
            continue;
        }
        if (!options.contains(a) && a != QLatin1String("--server") && a != QLatin1String("--ref-group") &&
            a != QLatin1String("--database")) {
            *why = QStringLiteral("unknown option %1").arg(a);
            return std::nullopt;
        }
        if (++i >= args.size() || args[i].isEmpty()) {
            *why = QStringLiteral("%1 needs a value").arg(a);
            return std::nullopt;
        }
        // A repeated option keeps its last value. The value is taken as it stands, so one that
        // begins with dashes is not mistaken for the next option.
        o.values[a] = args[i];
    }
    if (o.values.value(QStringLiteral("--server")).isEmpty()) {
        *why = QStringLiteral("needs --server PLACE");
        return std::nullopt;
    }
    o.scope.refGroup = o.values.value(QStringLiteral("--ref-group"));
    o.scope.database = o.values.value(QStringLiteral("--database"));
    return o;
}

int runGroup(const QStringList& args) {
    // Answered before officeArgs, which insists on --server: the list of menu items comes from the
    // program itself and needs no place.
    if (args.value(0) == QLatin1String("items")) {
        for (const QString& item : koru::engine::rights::menuItems()) std::cout << item.toStdString() << "\n";
        return 0;
    }
    QString why;
    const auto o = officeArgs(args, {}, &why);
    if (!o) return usage("group " + why);
    // The parsed arguments are const, so the engine calls get a copy of the scope. The messages
    // below name the reference group from this copy, after the call.
    auto scope = o->scope;
    const QString place = o->values.value(QStringLiteral("--server"));
    // value(0) gives an empty string when there are no words at all, so a bare command falls
    // through to the usage message instead of reading past the list.
    const QString action = o->words.value(0);
    if (action == QLatin1String("list")) {
        if (o->words.size() > 1) return usage(QStringLiteral("group list takes no names"));
        koru::engine::RightsGroups groups;
        const auto r = koru::engine::listRightsGroups(place, scope, &groups);
        if (!r.ok) return failed(r);
        for (const auto& [group, items] : groups)
            std::cout << group.toStdString() << ": " << items.join(QStringLiteral(", ")).toStdString() << "\n";
        if (groups.isEmpty())
            std::cout << "koru-admin: reference group " << scope.refGroup.toStdString() << " has no rights groups.\n";
        return 0;
    }
    // This check has to come before the choice of engine call below, where whatever is neither add
    // nor give would be carried out as take.
    if (action != QLatin1String("add") && action != QLatin1String("give") && action != QLatin1String("take"))
        return usage(QStringLiteral("group needs add, give, take or list"));
    // Three words are the least: the action, the group and one item. "group give CLERKS A B"
    // leaves CLERKS as the group, and A and B as the items.
    if (o->words.size() < 3) return usage(QStringLiteral("group %1 needs a group and its items").arg(action));
    const QString group = o->words[1];
    const QStringList items = o->words.mid(2);
    // give and take share one engine call that differs only in its last argument, true to give and
    // false to take; add has its own.
    const auto r = action == QLatin1String("add")
                       ? koru::engine::addRightsGroup(place, scope, group, items)
                       : koru::engine::changeGroupItems(place, scope, group, items, action == QLatin1String("give"));
    if (!r.ok) return failed(r);
    const char* done = action == QLatin1String("add")    ? " made with "
                       : action == QLatin1String("give") ? " given "
                                                         : " no longer holds ";
    std::cout << "koru-admin: rights group " << group.toStdString() << " of reference group "
              << scope.refGroup.toStdString() << done << items.join(QStringLiteral(", ")).toStdString() << ".\n";
    return 0;
}

// Lists the issuing offices with the reference groups, or adds one office. The options --name,
// --sub-office and --like are passed on as given, blank when absent, and judging them is left to
// addIssuingOffice.
int runOffice(const QStringList& args) {
    QString why;
    const auto o = officeArgs(args, {QStringLiteral("--name"), QStringLiteral("--sub-office"), QStringLiteral("--like")}, &why);
    if (!o) return usage("office " + why);
    auto scope = o->scope;
    const QString place = o->values.value(QStringLiteral("--server"));
    const QString action = o->words.value(0);
    if (action == QLatin1String("list")) {
        QList<koru::engine::OfficeListing> offices;
        QStringList groups;
        const auto r = koru::engine::listIssuingOffices(place, scope, &offices, &groups);
        if (!r.ok) return failed(r);
        std::cout << "reference groups: " << groups.join(QStringLiteral(", ")).toStdString() << "\n";
        for (const auto& x : offices)
            std::cout << x.code.toStdString() << " " << x.name.toStdString() << " (sub-office " << x.subOffice.toStdString()
                      << ", branch " << (x.branch.isEmpty() ? std::string("none") : x.branch.toStdString()) << ")\n";
        return 0;
    }
    // Exactly two words, add and the code. A name of several words must therefore be quoted after
    // --name, or its later words would be counted here and refused.
    if (action != QLatin1String("add") || o->words.size() != 2)
        return usage(QStringLiteral("office needs add CODE or list"));
    koru::engine::IssuingOffice office;
    office.code = o->words[1];
    office.name = o->values.value(QStringLiteral("--name"));
    office.subOffice = o->values.value(QStringLiteral("--sub-office"));
    office.like = o->values.value(QStringLiteral("--like"));
    // The office carries the reference group as well as the scope does, and the closing message
    // reads it from the office after the call.
    office.refGroup = scope.refGroup;
    const auto r = koru::engine::addIssuingOffice(place, scope, office);
    if (!r.ok) return failed(r);
    std::cout << "koru-admin: issuing office " << office.code.toStdString() << " (" << office.name.toStdString()
              << ", sub-office " << office.subOffice.toStdString() << ") added to reference group "
              << office.refGroup.toStdString() << "; user add --branch " << office.code.toStdString()
              << " puts a user there.\n";
    return 0;
}

// Gives or takes the authority on one product, for one user or for a rights group. Both actions
// fill the same ProductAuthority; they differ in the options they accept and in the engine call.
int runProduct(const QStringList& args) {
    QString why;
    const auto o = officeArgs(args,
                              {QStringLiteral("--user"), QStringLiteral("--group"), QStringLiteral("--limit"),
                               QStringLiteral("--permission")},
                              &why);
    if (!o) return usage("product " + why);
    auto scope = o->scope;
    const QString place = o->values.value(QStringLiteral("--server"));
    const QString action = o->words.value(0);
    if (action != QLatin1String("give") && action != QLatin1String("take"))
        return usage(QStringLiteral("product needs give or take"));
    if (o->words.size() != 2) return usage(QStringLiteral("product %1 needs one product code").arg(action));
    koru::engine::ProductAuthority a;
    a.product = o->words[1];
    a.login = o->values.value(QStringLiteral("--user"));
    a.group = o->values.value(QStringLiteral("--group"));
    // The two tests are equal when both names are missing and when both are given, so this one
    // comparison demands exactly one of --user and --group.
    if (a.login.isEmpty() == a.group.isEmpty()) return usage(QStringLiteral("product needs --user or --group"));
    koru::engine::AdminResult r;
    if (action == QLatin1String("give")) {
        // Assigned only when the option is present, so that otherwise the permission
        // ProductAuthority starts with stays in place instead of being overwritten by a blank.
        if (o->values.contains(QStringLiteral("--permission")))
            a.permission = o->values.value(QStringLiteral("--permission"));
        // A missing --limit reaches fromWire as an empty string. An amount it cannot read ends in
        // the usage text before the server is asked for anything.
        const std::optional<koru::Currency> limit =
            koru::Currency::fromWire(o->values.value(QStringLiteral("--limit")));
        if (!limit) return usage(QStringLiteral("product give needs --limit AMOUNT (digits, a point for decimals)"));
        a.limit = *limit;
        r = koru::engine::giveProductAuthority(place, scope, a);
    } else {
        // Refused rather than ignored, so that nobody takes "take --limit" for a way of lowering a
        // limit.
        if (o->values.contains(QStringLiteral("--limit")) || o->values.contains(QStringLiteral("--permission")))
            return usage(QStringLiteral("--limit and --permission are for product give"));
        r = koru::engine::takeProductAuthority(place, scope, a);
    }
    if (!r.ok) return failed(r);
    // The users are read from a after the engine call, since nothing here fills them in. For a
    // group they appear in brackets behind its name, as in "group G (no user yet)"; for a single
    // user the list stands alone.
    const QString users = a.users.isEmpty() ? QStringLiteral("no user yet") : a.users.join(QStringLiteral(", "));
    const QString who = a.login.isEmpty() ? QStringLiteral("group %1 (%2)").arg(a.group, users) : users;
    std::cout << "koru-admin: product " << a.product.toStdString()
              << (action == QLatin1String("give") ? " given to " : " taken from ") << who.toStdString() << ".\n";
    return 0;
}

int runSubmission(const QStringList& args) {
    QString why;
    const auto o = officeArgs(args, {QStringLiteral("--client"), QStringLiteral("--product")}, &why);
    if (!o) return usage("submission " + why);
    auto scope = o->scope;
    if (o->words.value(0) != QLatin1String("add")) return usage(QStringLiteral("submission needs add"));
    if (o->words.size() != 2) return usage(QStringLiteral("submission add needs one submission number"));
    // The braces fill SubmissionIn by position: number, client, product. The order has to follow
    // the struct's fields, as strings put in the wrong places would still compile.
    const koru::engine::SubmissionIn in{o->words[1], o->values.value(QStringLiteral("--client")),
                                        o->values.value(QStringLiteral("--product"))};
    if (in.client.isEmpty() || in.product.isEmpty())
        return usage(QStringLiteral("submission add needs --client and --product"));
    const auto r = koru::engine::addSubmission(o->values.value(QStringLiteral("--server")), scope, in);
    if (!r.ok) return failed(r);
    std::cout << "koru-admin: submission " << in.number.toStdString() << " for client " << in.client.toStdString()
              << " on product " << in.product.toStdString() << " is received.\n";
    return 0;
}

// The only thing shared between the signal handler and the worker's loop. A volatile sig_atomic_t
// is a type the language lets a handler write, and volatile keeps the loop reading it afresh.
volatile std::sig_atomic_t stopRequested = 0;
// Does nothing but set the flag, because output, allocation and locks are not permitted in a
// signal handler. The loop in runWorker and pause() notice the change.
void requestStop(int) { stopRequested = 1; }

// A pause that ends early when the worker is asked to stop.
void pause(std::chrono::milliseconds length) {
    // The steady clock is used so that a change of the system's time neither stretches nor cuts
    // the pause. Sleeping in slices of 50 milliseconds means a ten-second pause ends soon after
    // the flag is set.
    const auto until = std::chrono::steady_clock::now() + length;
    while (!stopRequested && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

// The worker's session, in the business database; empty after saying why.
std::unique_ptr<koru::engine::Session> workerSession(const QString& place, const QString& database) {
    // Signs on as the place's owner, so no login name or password is asked for. The worker, the
    // template command and the demo steps of init all get their session here.
    koru::engine::LoginOutcome login = koru::engine::connectAsOwner(place, QStringLiteral("KORU-WORKER"));
    if (!login.session) {
        std::cerr << "koru-admin: cannot sign on to " << place.toStdString() << ": "
                  << login.libraryErrorText.toStdString() << "\n";
        return nullptr;
    }
    const koru::engine::BatchOutcome used = login.session->use(database);
    // Success is judged by the database the session is really in after use(), not by what use()
    // reports. Case is ignored, so "koru" is accepted for KORU.
    if (login.session->currentDatabase().compare(database, Qt::CaseInsensitive) != 0) {
        std::cerr << "koru-admin: there is no database " << database.toStdString() << " at " << place.toStdString()
                  << "\n";
        return nullptr;
    }
    // The move has to be written out: the session is a member of login, not a local variable, so
    // the return would otherwise try to copy a unique_ptr and not compile.
    return std::move(login.session);
}

// A procedure call's text literal: the value in apostrophes, inner ones doubled.
QString literal(const QString& value) {
    // The copy is needed because replace() changes the string it is called on. O'Neil becomes
    // 'O''Neil', so an apostrophe in the value does not end the literal early.
    return QLatin1Char('\'') + QString(value).replace(u'\'', QStringLiteral("''")) + QLatin1Char('\'');
}

// The call's first result set; empty (and said why) when the server refused it.
std::optional<koru::engine::ResultSet> answerOf(koru::engine::Session& session, const QString& call) {
    const koru::engine::BatchOutcome out = session.execute(call);
    std::optional<koru::engine::ResultSet> first;
    for (const auto& item : out.items) {
        // Severity 11 and up marks an error in the SQL Server convention; lower messages are
        // information and are passed over. An error ends the search at once, even if a result set
        // came before it.
        if (const auto* m = std::get_if<koru::engine::ServerMessage>(&item); m && m->severity >= 11) {
            std::cerr << "koru-admin: " << m->text.toStdString() << "\n";
            return std::nullopt;
        }
        if (const auto* rs = std::get_if<koru::engine::ResultSet>(&item); rs && !first) first = *rs;
    }
    if (!out.ok || !first) std::cerr << "koru-admin: " << call.toStdString() << " failed\n";
    // A result set without rows is still a result, so callers test the optional first and
    // rows.isEmpty() second. A batch that did not succeed yields nothing, even if a result set
    // arrived. Result sets after the first are ignored.
    return out.ok ? first : std::nullopt;
}

// The template file of a document as the office's database holds it; nothing (and said why)
// when the document has none.
std::optional<QByteArray> readTemplate(koru::engine::Session& session, const QString& code, bool quiet = false) {
    // The template is fetched in three steps on one session: the id of the text row, its length,
    // then the bytes piece by piece. Callers must tell an empty optional from an empty byte array,
    // which means the row exists but its stored length is 0.
    const auto ids = answerOf(session, QStringLiteral("exec koru_ml_get_sten_clause_txt_id ") + literal(code));
    if (!ids || ids->rows.isEmpty()) {
        // quiet silences only this message, for loadDemoTemplates, where a missing template is
        // expected. A failed call has already been reported by answerOf.
        if (ids && !quiet) std::cerr << "koru-admin: document " << code.toStdString() << " has no template\n";
        return std::nullopt;
    }
    // When several rows come back, the last one's id is used. It goes into the calls below without
    // apostrophes, unlike the document code.
    const QString id = ids->rows.last().value(0).trimmed();
    const auto length = answerOf(session, QStringLiteral("exec koru_ml_get_doc_datalength ") + id);
    if (!length || length->rows.isEmpty()) return std::nullopt;
    const qint64 size = length->rows[0].value(0).toLongLong();
    QByteArray bytes;
    // Steps through the text in pieces of at most 2048, the last one shortened to what remains. A
    // size of 5000 is read at 0, 2048 and 4096, with lengths 2048, 2048 and 904.
    for (qint64 offset = 0; offset < size; offset += 2048) {
        const auto piece = answerOf(session, QStringLiteral("exec cl_cr_ttextdoc_prs '', %1, 1, %2, %3")
                                                 .arg(id)
                                                 .arg(offset)
                                                 .arg(std::min<qint64>(2048, size - offset)));
        if (!piece) return std::nullopt;
        // The bytes travel as text, one character to a byte, and toLatin1 turns them back. UTF-8
        // would make two bytes of a character above 127 and spoil both the file and the length
        // check below.
        for (const QStringList& r : piece->rows) bytes += r.value(0).toLatin1();
    }
    // A total that differs from the announced length is treated as a failed read, so a truncated
    // document is never handed on as a whole one.
    if (bytes.size() != size) return std::nullopt;
    return bytes;
}

// Stores the file as the document's template, in place of the one it had.
bool putTemplate(koru::engine::Session& session, const QString& code, const QByteArray& bytes) {
    // The prepare call comes first because its answer carries the text pointer that writeText
    // needs to address the column. A missing row or an empty pointer is reported as not stored,
    // just like a refused write.
    const auto row = answerOf(session, QStringLiteral("exec koru_ml_prepare_template ") + literal(code));
    if (!row) return false;
    if (row->textPointers.isEmpty() || row->textPointers[0].isEmpty() ||
        !session.writeText(QStringLiteral("ttextdoc.doc_text"), row->textPointers[0][0], bytes).ok) {
        std::cerr << "koru-admin: the template of document " << code.toStdString() << " was not stored\n";
        return false;
    }
    return true;
}

// An unreadable file and an empty one both give an empty array, so callers must look at *ok. The
// reason for a failure is printed here, and they need only stop.
QByteArray fileBytes(const QString& path, bool* ok) {
    QFile in(path);
    *ok = in.open(QIODevice::ReadOnly);
    if (!*ok) std::cerr << "koru-admin: cannot read " << path.toStdString() << "\n";
    return *ok ? in.readAll() : QByteArray();
}

// The demo documents' templates beside the program (templates/CODE.docx), for those the demo office
// has no file of yet.
bool loadDemoTemplates(const QString& place, const QString& database) {
    const QDir dir(QCoreApplication::applicationDirPath() + QStringLiteral("/templates"));
    const QStringList files = dir.entryList({QStringLiteral("*.docx")}, QDir::Files, QDir::Name);
    // No template files beside the program counts as success, and no session is opened for it.
    if (files.isEmpty()) return true;
    const auto session = workerSession(place, database);
    if (!session) return false;
    for (const QString& f : files) {
        // The file name without its last suffix is the document code, so PEDC.docx belongs to
        // document PEDC.
        const QString code = QFileInfo(f).completeBaseName();
        // Asked separately from readTemplate, whose empty answer would not tell a failed call,
        // which stops the loading, from a document this office does not have, which is merely
        // skipped.
        const auto ids = answerOf(*session, QStringLiteral("exec koru_ml_get_sten_clause_txt_id ") + literal(code));
        if (!ids) return false;
        if (ids->rows.isEmpty()) continue;  // not a document of this office
        const auto stored = readTemplate(*session, code, true);
        // A template already stored is left alone, so running init again does not overwrite one
        // the office has changed. A missing or zero-length one is loaded.
        if (stored && !stored->isEmpty()) continue;
        bool ok = false;
        const QByteArray bytes = fileBytes(dir.filePath(f), &ok);
        if (!ok || !putTemplate(*session, code, bytes)) return false;
    }
    return true;
}

// The issued demo policy's declaration page waits in the document queue, numbered from the print
// jobs' counter as the print selection's requests are, so the print worker has one to make. It is
// queued here, beside its template: a demo office without the template could only fail it.
bool queueDemoPrintRequest(const QString& place, const QString& database) {
    const auto session = workerSession(place, database);
    if (!session) return false;
    const auto queued = answerOf(*session, QStringLiteral("select count(*) from tpolprtq where wip_no = 'W900000001' "
                                                          "and document_cd = 'PEDC'"));
    if (!queued || queued->rows.isEmpty()) return false;
    // A request already in the queue, whatever its status, counts as done. This keeps a second
    // init with --demo from queuing the page twice.
    if (queued->rows[0].value(0).trimmed() != u"0") return true;
    const auto job = answerOf(*session, QStringLiteral("exec koru_gr_get_print_job_no '001'"));
    // A missing row and a value that is not a number both come out as 0, so the single test below
    // catches them along with a counter that gave nothing usable.
    const qint64 number = job && !job->rows.isEmpty() ? job->rows[0].value(0).trimmed().toLongLong() : 0;
    if (number <= 0) return false;
    const koru::engine::BatchOutcome out = session->execute(
        QStringLiteral("insert into tpolprtq (job_no, wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, "
                       "certificate_no, renewal_cert_no, endorsement_no, document_cd, document_nm, copy_col_no, "
                       "userid_cd, status_cd) values (%1, 'W900000001', '1', '001', 'P000000001', 0, '000000', 0, "
                       "'PEDC', 'Dec Page', 2, 'DEMO', 'Q')")
            .arg(number));
    if (!out.ok) std::cerr << "koru-admin: the demo's print request was not queued\n";
    return out.ok;
}

// A document template's file in and out of the office's database, in the pieces the print
// engine reads.
int runTemplate(const QStringList& args) {
    QString why;
    const auto o = officeArgs(args, {}, &why);
    if (!o) return usage("template " + why);
    const QString action = o->words.value(0);
    if ((action != QLatin1String("put") && action != QLatin1String("get")) || o->words.size() != 3)
        return usage(QStringLiteral("template needs put or get, a document code and a file"));
    const QString code = o->words[1], path = o->words[2];
    const QString place = o->values.value(QStringLiteral("--server"));
    QString database = o->scope.database;
    // The same default name as init uses, so a server made without --database is found here
    // without it too.
    if (database.isEmpty()) database = QStringLiteral("KORU");
    const auto session = workerSession(place, database);
    if (!session) return 1;
    if (action == QLatin1String("put")) {
        bool ok = false;
        const QByteArray bytes = fileBytes(path, &ok);
        if (!ok || !putTemplate(*session, code, bytes)) return 1;
        std::cout << "koru-admin: template of document " << code.toStdString() << " stored (" << bytes.size()
                  << " bytes).\n";
        return 0;
    }
    const auto bytes = readTemplate(*session, code);
    if (!bytes) return 1;
    // A zero-length template is an error for get, and no empty file is written. The read is
    // complete before the output file is opened, so a failure up to here leaves an existing file
    // at that path untouched.
    if (bytes->isEmpty()) {
        std::cerr << "koru-admin: document " << code.toStdString() << " has no template file\n";
        return 1;
    }
    QFile out(path);
    // Truncate drops the old contents, as a shorter template would otherwise leave the tail of a
    // longer file behind it. A write that takes fewer bytes than asked counts as a failure.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(*bytes) != bytes->size()) {
        std::cerr << "koru-admin: cannot write " << path.toStdString() << "\n";
        return 1;
    }
    std::cout << "koru-admin: template of document " << code.toStdString() << " written to " << path.toStdString()
              << " (" << bytes->size() << " bytes).\n";
    return 0;
}

// Makes the key and certificate in a directory on this machine. It takes no --server and opens no
// session, which is why it parses its own options instead of using officeArgs.
int runServer(const QStringList& args) {
    if (args.value(0) != QLatin1String("cert") || args.size() < 2) return usage(QStringLiteral("server cert DIR --host NAME"));
    const QString dir = args[1];
    QStringList hosts;
    int days = 3650;
    for (int i = 2; i < args.size(); ++i) {
        const QString& a = args[i];
        // Options come strictly in pairs from the third word on, so the value is fetched before
        // the name is looked at. An unknown option without a value is therefore reported as
        // needing one.
        if (++i >= args.size() || args[i].isEmpty()) return usage(QStringLiteral("%1 needs a value").arg(a));
        if (a == QLatin1String("--host")) {
            // Each --host adds to the list, while a repeated --days replaces the earlier number.
            hosts << args[i];
        } else if (a == QLatin1String("--days")) {
            bool ok = false;
            days = args[i].toInt(&ok);
            if (!ok || days < 1 || days > 36500) return usage(QStringLiteral("--days takes a number from 1 to 36500"));
        } else {
            return usage(QStringLiteral("unknown server option %1").arg(a));
        }
    }
    const koru::remote::MadeCertificate made = koru::remote::makeServerCertificate(dir, hosts, days);
    if (!made.ok) return failed({false, made.error});
    std::cout << "koru-admin: made " << made.keyFile.toStdString() << " (readable by its owner only) and "
              << made.certificateFile.toStdString() << " for " << hosts.join(QStringLiteral(", ")).toStdString()
              << "; its fingerprint is " << made.fingerprint.toStdString() << ".\n";
    return 0;
}

// Checks the options, sets up the bind worker with printing as the step after its pass, then runs
// either one pass or a loop until a signal arrives. The first sign-on must succeed; only a
// connection lost later is tried again.
int runWorker(const QStringList& args) {
    QString place, database, instance, spool;
    bool once = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // Picks the variable an option fills, or null for --once and unknown words, so that the
        // check for a missing value is written once for the four options.
        QString* value = a == QLatin1String("--server")     ? &place
                         : a == QLatin1String("--database") ? &database
                         : a == QLatin1String("--instance") ? &instance
                         : a == QLatin1String("--spool")    ? &spool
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
    // Without --instance the conversion fails and n is 0, so the range is tested only when
    // something was given. An empty instance stays empty, which the usage text describes as any
    // instance.
    if (!instance.isEmpty() && (!number || n < 1 || n > 99))
        return usage(QStringLiteral("--instance takes a number from 1 to 99"));
    // Brings the number to its plain form, so "07" and "7" reach the worker as the same instance.
    if (!instance.isEmpty()) instance = QString::number(n);
    if (database.isEmpty()) {
        QStringList offices = koru::engine::databases(place);
        offices.removeIf([](const QString& d) { return d.compare(QLatin1String("master"), Qt::CaseInsensitive) == 0; });
        // With one database besides master, that one is taken; with none or several, the name
        // falls back to KORU. For example, master and OFFICE1 give OFFICE1, while master, A and B
        // give KORU.
        database = offices.size() == 1 ? offices.first() : QStringLiteral("KORU");
    }

    // Reports the outcome of a request. The flush makes a line appear at once even when the output
    // goes to a file or a pipe, where it would otherwise wait in the buffer of a long-running
    // process.
    const auto say = [](const koru::jobs::BindOutcome& o) {
        if (o.bound)
            std::cout << "koru-admin: request " << o.request << (o.preparation ? " prepared.\n" : " bound.\n")
                      << std::flush;
        else
            std::cout << "koru-admin: request " << o.request << " failed: " << o.remarks.toStdString() << "\n"
                      << std::flush;
    };
    koru::jobs::BindWorker worker(instance, say);
    if (spool.isEmpty()) spool = koru::DefaultSpoolFolder(place);
    // The folder has to be settled before this, since the print step receives it when it is made.
    // Failures of print jobs are written to standard output beside the successes, as the bind
    // outcomes are.
    worker.setAfterPass(koru::MakePrintWorkerPass(spool, [](const koru::PrintOutcome& o) {
        if (o.done)
            std::cout << "koru-admin: print job " << o.job
                      << (o.deferred ? " archived (printing deferred).\n"
                                     : (" printed on " + o.printer + ".\n").toStdString().c_str())
                      << std::flush;
        else
            std::cout << "koru-admin: print job " << o.job << " failed: " << o.remarks.toStdString() << "\n"
                      << std::flush;
    }));
    std::unique_ptr<koru::engine::Session> session = workerSession(place, database);
    if (!session) return 1;
    if (once) {
        bool alive = true;
        const int done = worker.runPass(*session, &alive);
        // After a lost connection the count would describe an unfinished pass, so it is not
        // printed and the status is 1. Requests that failed for their own reasons do not change
        // the status; they have been reported through say.
        if (!alive) {
            std::cerr << "koru-admin: the connection to the server was lost.\n";
            return 1;
        }
        std::cout << "koru-admin: " << done << (done == 1 ? " request" : " requests") << " done.\n";
        return 0;
    }
    // Installed only for the continuous run. With --once the signals keep their usual effect,
    // since no loop would look at the flag.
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
                // A failed sign-on waits ten seconds, against one second between ordinary passes,
                // so a server that is down is not pressed with attempts. The pause still ends
                // early when a stop is asked for.
                pause(std::chrono::seconds(10));
                continue;
            }
        }
        bool alive = true;
        // The stop flag is not passed in, so a signal during a pass takes effect once the pass has
        // returned.
        worker.runPass(*session, &alive);
        if (!alive) {
            std::cerr << "koru-admin: the connection to the server was lost; signing on again.\n";
            // Dropping the session is what makes the next turn of the loop sign on again; without
            // it the dead connection would be used for the next pass.
            session.reset();
        }
        // The second is counted from the end of a pass, not its start, so a long pass is not
        // followed by others to catch up.
        pause(kInterval);
    }
    std::cout << "koru-admin: the worker stopped.\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The print worker lays documents out with fonts: it needs the GUI application, and without a
    // display the offscreen platform.
    const bool worker = argc > 1 && qstrcmp(argv[1], "worker") == 0;
    // A platform the user has chosen, or a display, is respected. The variable must be set before
    // the application object is made, because QGuiApplication picks its platform while it is being
    // constructed.
    if (worker && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The kind of application depends on the command, which is why argv was examined directly
    // above. The other commands get the core application and so run without a platform plugin. The
    // object must live until main returns, as arguments() and applicationDirPath() depend on it.
    std::unique_ptr<QCoreApplication> application(worker ? new QGuiApplication(argc, argv)
                                                         : new QCoreApplication(argc, argv));
    QStringList args = QCoreApplication::arguments();
    // Drops the program's own name, so that the command is the first word. takeFirst below removes
    // the command as well, and the run functions see only what follows it.
    args.removeFirst();
    if (args.isEmpty()) return usage();
    const QString command = args.takeFirst();
    if (command == QLatin1String("init")) return runInit(args);
    if (command == QLatin1String("user")) return runUser(args);
    if (command == QLatin1String("worker")) return runWorker(args);
    if (command == QLatin1String("group")) return runGroup(args);
    if (command == QLatin1String("product")) return runProduct(args);
    if (command == QLatin1String("office")) return runOffice(args);
    if (command == QLatin1String("submission")) return runSubmission(args);
    if (command == QLatin1String("template")) return runTemplate(args);
    if (command == QLatin1String("server")) return runServer(args);
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        std::cout << kUsage;
        return 0;
    }
    return usage(QStringLiteral("unknown command %1").arg(command));
}
