#pragma once
// Stored-procedure calls built as command texts, SQL literals, and the row-reading helpers.
// Every value becomes a literal here; nothing a user typed is ever pasted into SQL unquoted.

#include "common/db/sqlcmd.h"
#include "common/text/messages.h"  // CloseFileNumber
#include "money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <concepts>
#include <variant>

class QWidget;

namespace koru {

struct SpNull {};   // the database's NULL as a value
struct SpEmpty {};  // a value never assigned

// A value handed to a procedure call: what the old variant could hold, made from the C++ value
// or from a control's default property (a text box's text, a check box's 0/1/2 value).
class SpValue {
public:
    using Data = std::variant<SpEmpty, SpNull, bool, qint64, Currency, QDateTime, QString>;

    SpValue() = default;
    SpValue(SpEmpty) {}
    SpValue(SpNull v) : data_(v) {}
    SpValue(bool v) : data_(v) {}
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    SpValue(T v) : data_(qint64(v)) {}
        // A number with decimals goes as a Currency: no amount or rate reaches a call through a double.
        template <std::floating_point T>
        SpValue(T v) = delete;
        SpValue(Currency v) : data_(v) {}
        SpValue(const QDate& v) : data_(QDateTime(v, QTime(0, 0))) {}
        SpValue(const QDateTime& v) : data_(v) {}
        SpValue(const QString& v) : data_(v) {}
        SpValue(const char* v) : data_(QString::fromUtf8(v)) {}
        // Raises koru::RuntimeError for a control without a value (or none at all).
        SpValue(const QWidget* control);

        const Data& data() const { return data_; }

    private:
        Data data_;
};

// --- The procedure-call builder (one for the whole program; calls cannot be nested) --------
inline QString gstrSPCommand;
inline qint16 giSPParamCount = 0;
inline qint16 giSPConn = 0;

void SP_Begin(const QString& procedureName);
// Appends one value as a literal. Null gives '', Empty gives NULL, a Boolean 1 or 0; numbers
// are written with a point decimal mark whatever the locale.
void SP_AddParam(const SpValue& value);
int SP_Exec();
int SP_Results();
int SP_NextRow();
QString SP_Data(qint16 column);

// Sends a text on a connection (no deadlock resend) and gives SqlResults, or 0.
int SQL_Select(qint16 conn, const QString& text, CommandTrace trace = CommandTrace::Write);
// Discards pending rows and result sets; 2 when all are gone (a failing call also ends it).
int SQL_FlushResults(qint16 conn);

// Literal of a value by kind: 1 text, 2 number, 3 amount, 4 text of at least 6 characters,
// other: the value as it is. Kinds 2 and 3 raise koru::RuntimeError for a text that is not a
// number.
QString SQL_FormatValue(const QString& value, qint16 kind);
// The text and number literals a command is written with (kinds 1 and 2 above).
inline QString SqlText(const QString& value) { return SQL_FormatValue(value, 1); }
inline QString SqlNumber(const QString& value) { return SQL_FormatValue(value, 2); }
inline QString SqlNumber(qint64 value) { return SQL_FormatValue(QString::number(value), 2); }
// Literal of a control's text: kind 1 text, 2 number (refused like above when not a number).
QString SQL_FormatControl(const QWidget* control, qint16 kind);
QString SQL_EscapeQuotes(const QString& text);

// Releases the policy in work; message 317 when the server did not confirm it.
bool FreeWip();
void ShowWarningBox(const QString& text);
QString TrimAtNull(const QString& text);

}  // namespace koru
