#pragma once
// Stored procedures are C++ functions registered by name (case-insensitive). They read their
// arguments by position, run SQL on the store with bound parameters only, and emit result sets,
// server messages and a return status.

#include "database/engine/engine.h"

#include <QVariant>
#include <QVariantList>

#include <functional>
#include <optional>

namespace koru::engine {

class Store;

// One literal argument of a procedure call, as the client wrote it.
struct Value {
    enum class Kind { Null, Text, Number };
    Kind kind = Kind::Null;
    QString text;  // Text: the unquoted text; Number: the literal as written ("-12.50")

    bool isNull() const { return kind == Kind::Null; }
};

class ProcContext {
public:
    virtual ~ProcContext();

    virtual const QVector<Value>& args() const = 0;
    // Argument i (0-based); a missing trailing argument reads as Null, as shorter callers mean it.
    Value arg(int i) const;
    bool has(int i) const { return i < args().size(); }
    // The argument as text (NULL and missing: def). Numbers give their literal.
    QString text(int i, const QString& def = QString()) const;
    // The argument as text without leading and trailing blanks (callers pad codes to width).
    QString trimmed(int i) const { return text(i).trimmed(); }
    // The argument as a number; NULL, missing, blank or non-numeric text: nullopt.
    std::optional<double> number(int i) const;
    // A date argument in the session's short-date form (or ISO, or the old server's long form)
    // as ISO 8601 text; NULL, blank or unparseable: empty.
    QString date(int i) const;

    virtual Store& store() = 0;
    virtual DateOrder dateOrder() const = 0;
    virtual QString loginName() const = 0;
    virtual QString database() const = 0;

    // Runs a select on the store and emits its rows as one result set; columns take the
    // declared types of the table columns they come from (dates and money read the old way).
    virtual void selectResult(const QString& sql, const QVariantList& params = {}) = 0;
    virtual void emitResult(ResultSet rs) = 0;
    // A server message (raiserror): number, severity, text.
    virtual void message(qint32 number, int severity, const QString& text) = 0;
    void error(qint32 number, const QString& text) { message(number, 16, text); }
    virtual void setReturnStatus(int status) = 0;

    // Changes the password of the session's own login after checking the old one
    // (SP_PASSWORD). False with a reason when the old password is wrong or the login is local.
    virtual bool changePassword(const QString& oldPassword, const QString& newPassword,
                                QString* reason) = 0;
};

using ProcedureFn = std::function<void(ProcContext&)>;

class Catalogue {
public:
    void add(const QString& name, ProcedureFn fn);
    const ProcedureFn* find(const QString& name) const;
    QStringList names() const;

private:
    std::vector<std::pair<QString, ProcedureFn>> procs_;  // names kept lower-case
};

// The catalogue every session uses. database/procedures fills it (registerAllProcedures).
Catalogue& catalogue();

}  // namespace koru::engine
