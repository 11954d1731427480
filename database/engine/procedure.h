#pragma once
// Stored procedures are C++ functions registered by name (case-insensitive) with their
// signature. A call is checked against the signature before the procedure runs; the procedure
// then reads its arguments by position as typed values, runs SQL on the store with bound
// parameters only, and emits result sets, server messages and a return status.

#include "database/engine/arg_checks.h"
#include "database/engine/case_blind.h"
#include "database/engine/decimal.h"
#include "database/engine/engine.h"
#include "money/currency.h"

#include <QHash>
#include <QVariant>
#include <QVariantList>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace koru::engine {

class Store;

// One literal argument of a procedure call, as the client wrote it.
struct Value {
    enum class Kind { Null, Text, Number };
    Kind kind = Kind::Null;
    QString text;  // Text: the unquoted text; Number: the literal as written ("-12.50")

    bool isNull() const { return kind == Kind::Null; }
};

// The kind of value a parameter takes. SmallInt is an integer of 16 bits.
enum class Arg { Text, Integer, SmallInt, Number, Date };

// One parameter of a procedure: its name as the server's messages give it ("@wip_no"), its
// kind, and for an optional one the value a caller that leaves it out means.
//   "@wip_no"                           required text
//   {"@certificate_no", Arg::Integer}   required integer
//   {"@language_id", Arg::Integer, 1}   optional, 1 when left out
//   {"@loginame", Arg::Text, nullptr}   optional, NULL when left out
struct Param {
    Param(const char* name) : Param(name, Arg::Text) {}  // implicit: a bare name is a text parameter
    Param(const char* name, Arg kind);
    Param(const char* name, Arg kind, std::nullptr_t);
    Param(const char* name, Arg kind, const char* def);
    Param(const char* name, Arg kind, int def);
    Param(const char* name, Arg kind, double def);

    // A number from lo to hi (both included), as the screen that sends it allows.
    Param within(const char* lo, const char* hi) const;
    // A code of the code list (treftab.table_name) that must be there.
    Param codeOf(const char* list) const;
    // The row the argument names where its name does not say it (ArgKey::None: it names none).
    Param naming(ArgKey key) const;

    QString name;
    Arg kind;
    bool required = true;
    Value def;  // what a missing optional argument reads as
    ArgRule rule;  // what a write's argument may hold beyond its kind (arg_checks.h)
};

// The parameters of a procedure in call order; {} takes no arguments.
class Signature {
public:
    Signature() = default;
    Signature(std::initializer_list<Param> params) : params_(params) {}
    // For a signature built from a table of its parameters.
    explicit Signature(std::vector<Param> params) : params_(std::move(params)) {}
    // Takes whatever it is given, read untyped: only for procedures that tests register.
    static Signature any();

    bool checked() const { return checked_; }
    const std::vector<Param>& params() const { return params_; }

private:
    std::vector<Param> params_;
    bool checked_ = true;
};

// Messages of this severity or more are errors, as on the old server (below it, information).
inline constexpr int kErrorSeverity = 11;

// The session's login as this database's office users know it: its own rows of tuserid, read on
// the server at each batch, never taken from what a call names.
struct Caller {
    bool profile = false;  // the login has a row here
    QString userId;        // as the row keeps it
    QString refGroup;      // the reference group it works in this session
    QString rightsGroup;   // that row's user_group_cd: the group whose items it holds
    QString office;        // that row's pol_iss_off_cd
    QStringList refGroups; // every reference group it has a row in (a few logins work in more)
};

class ProcContext {
public:
    virtual ~ProcContext();

    // The arguments as the caller wrote them.
    virtual const QVector<Value>& args() const = 0;
    // Argument i (0-based) as written; a missing trailing argument reads as its default.
    Value arg(int i) const;
    // The argument as text (NULL: def); a number written for a text parameter gives its literal.
    QString text(int i, const QString& def = QString()) const;
    // The argument as text without leading and trailing blanks (callers pad codes to width).
    QString trimmed(int i) const { return text(i).trimmed(); }
    // An integer or number parameter's value; blank text reads as 0, NULL as nullopt.
    std::optional<double> number(int i) const;
    // A number parameter read exactly from the literal as written, never through a double: an
    // amount, a rate or a percentage to four decimals (halves to even, as Currency reads a text);
    // blank text reads as 0, NULL as nullopt. Throws CurrencyOverflow past Currency's range.
    std::optional<Currency> amount(int i) const;
    // The same with every decimal the caller wrote, for a rate kept to more than four.
    std::optional<Decimal> decimal(int i) const;
    // An integer parameter's value (decimals cut toward zero); NULL reads as nullopt.
    std::optional<qint64> integer(int i) const;
    // A date parameter in the session's short-date form (or ISO, or the old server's long form)
    // as ISO 8601 text; NULL and blank: empty.
    QString date(int i) const;
    // Reading an argument against its parameter's kind, or past the last parameter, throws
    // std::logic_error: the procedure and its signature disagree.

    virtual Store& store() = 0;
    virtual DateOrder dateOrder() const = 0;
    virtual QString loginName() const = 0;
    virtual QString database() const = 0;
    // Whether the session's login administers the office: on the embedded store the directory
    // owner's local login, or a login whose own profile row (tuserid) names a rights group that
    // holds the item "DBA"; on PostgreSQL a member of koru_admins. Never what a caller sends.
    virtual bool isAdministrator() = 0;
    // Whether the session may do a user's work in that user's name: the server's own process (its
    // workers and the administrator's tools) or a login whose own rights group holds "DBA". The
    // embedded store's owner signed on as an office user does not, for all that it administers.
    virtual bool actsForOthers() = 0;
    // The login's own profile (see Caller).
    virtual const Caller& caller() = 0;
    // Whether the login holds one of the menu items through its own rights group, in any of the
    // programs its group's rights are kept for; an administrator holds them all.
    virtual bool holds(const QStringList& items) = 0;
    bool holds(const QString& item) { return holds(QStringList{item}); }
    // Names this session among all sessions of the place, also those of other processes.
    virtual QString sessionKey() = 0;
    // Whether the session a key names is still connected; a key this server cannot read is alive.
    virtual bool sessionAlive(const QString& key) = 0;

    // What a check found of rows no other session can change until this one's transaction ends
    // (it read them locked: Store::lockedRowsClause), kept by name for the rest of the caller's
    // own open transaction: from the end of the call that found it, only when that call keeps its
    // writes, and never past the transaction's end. Outside a caller's transaction nothing is kept.
    virtual bool inCallersTransaction() const = 0;
    virtual bool knownInTransaction(const QString& fact) const = 0;
    virtual void knowInTransaction(const QString& fact) = 0;

    // Runs a select on the store and emits its rows as one result set; columns take the
    // declared types of the table columns they come from (dates and money read the old way).
    virtual void selectResult(const QString& sql, const QVariantList& params = {}) = 0;
    virtual void emitResult(ResultSet rs) = 0;
    // The text pointer of a table's row (its row id column, Store::rowIdColumn), which this session
    // may then write with Session::writeText though its login administers nothing: only for a row
    // the procedure has checked the caller may write.
    virtual QByteArray grantTextPointer(const QString& table, qint64 rowid) = 0;
    // A server message (raiserror): number, severity, text. A message of kErrorSeverity or more
    // is an error: the call then keeps none of its writes, even when it goes on and returns
    // normally (inside a caller's transaction, only the call's own work is undone).
    virtual void message(qint32 number, int severity, const QString& text) = 0;
    void error(qint32 number, const QString& text) { message(number, 16, text); }
    virtual void setReturnStatus(int status) = 0;

    // Changes the password of the session's own login after checking the old one
    // (SP_PASSWORD). False with a reason when the old password is wrong or the login is local.
    virtual bool changePassword(const QString& oldPassword, const QString& newPassword,
                                QString* reason) = 0;

protected:
    // The values the call's check converted, one per argument given: reading an argument then
    // does not convert it a second time.
    void keepConverted(QVariantList values) { converted_ = std::move(values); }

private:
    friend class Catalogue;
    const Param* param(int i, std::initializer_list<Arg> kinds, const char* reader) const;
    // The checked value of argument i, or null when the check did not keep one.
    const QVariant* converted(int i) const { return i >= 0 && i < converted_.size() ? &converted_[i] : nullptr; }

    std::shared_ptr<const Signature> signature_;  // set by the catalogue for the call
    QVariantList converted_;
};

using ProcedureFn = std::function<void(ProcContext&)>;

// What a procedure does to the tables. One that only reads runs outside any transaction (no
// write lock, nothing to undo); a write from it is refused.
enum class Access { ReadsAndWrites, ReadsOnly };

namespace rights {
struct Right;
}

class Catalogue {
public:
    // Registers (or replaces) a procedure with its signature.
    void add(const QString& name, ProcedureFn fn, Signature signature, Access access = Access::ReadsAndWrites);
    // Tests only: a procedure that takes any arguments (Signature::any).
    void add(const QString& name, ProcedureFn fn) { add(name, std::move(fn), Signature::any()); }

    const ProcedureFn* find(const QString& name, Access* access = nullptr) const;
    const Signature* signature(const QString& name) const;

    // A call looked up once: the procedure (null when there is none), how it reads the tables,
    // the refusal of its arguments (see check) and, for a good call, each argument as its
    // parameter reads it.
    struct Resolved {
        const ProcedureFn* run = nullptr;
        const Signature* signature = nullptr;
        const QString* name = nullptr;  // as registered
        const rights::Right* right = nullptr;  // rights::of the name, found when it was registered
        // Registered after the program's own procedures: one a test added.
        bool addedLater = false;
        Access access = Access::ReadsAndWrites;
        std::optional<ServerMessage> refused;
        QVariantList converted;
    };
    Resolved resolve(const QString& name, const QVector<Value>& args, DateOrder order) const;
    // Registered names in lower case, sorted.
    QStringList names() const;

    // A check that runs before every call of a procedure that writes, inside the call's own
    // transaction, after its right and arguments are checked: it may write (what it writes stays
    // only when the call does) or refuse the call with an error message (ctx.error), and the
    // procedure then does not run.
    using Guard = std::function<void(ProcContext&, const QString& procedure, const Signature&)>;
    void addGuard(Guard guard) { guards_.push_back(std::move(guard)); }
    // The program's own procedures are in: any added from now on is a test's.
    void seal() { sealed_ = true; }
    const std::vector<Guard>& guards() const { return guards_; }

    // Checks a call against the procedure's signature: the old server's message (201 missing,
    // 8144 too many, 8114 not convertible, 8115 out of range) when the call cannot be made;
    // nothing for a good call or an unknown procedure (the engine reports that itself).
    std::optional<ServerMessage> check(const QString& name, const QVector<Value>& args, DateOrder order) const;

private:
    struct Entry {
        QString name;  // as registered
        ProcedureFn run;
        std::shared_ptr<const Signature> signature;
        Access access = Access::ReadsAndWrites;
        bool addedLater = false;
        const rights::Right* right = nullptr;
    };
    // Found for every call by the name as the caller wrote it, without a lower-case copy.
    std::unordered_map<QString, Entry, CaseBlindHash, CaseBlindEqual> procs_;  // by lower-case name
    std::vector<Guard> guards_;
    bool sealed_ = false;
};

// The old server's texts of a value that does not convert to a type (8114) and of one past the
// type's range (8115), the type as the old server named it ("int", "numeric", "money" ...).
QString conversionErrorText(const QString& type);
QString overflowErrorText(const QString& type);

// The catalogue every session uses. database/procedures fills it (registerAllProcedures).
Catalogue& catalogue();


}  // namespace koru::engine
