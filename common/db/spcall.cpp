/*
 * Turns values into SQL literals, sends command texts and reads back their rows. A procedure call
 * is built up in shared globals: SP_Begin comes first, then one SP_AddParam for each argument in
 * order, then SP_Exec, and SP_Results before any row is read. SQL_Select takes a finished text
 * instead. Both ways of sending first drain and cancel what is pending on the connection, so
 * unread rows of an earlier command are lost.
 */
#include "common/db/spcall.h"

#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/runtime_error.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextEdit>

#include <cmath>

namespace koru {

namespace {

// A plain decimal number: what a numeric literal may be.
bool isPlainNumber(const QString& s) {
    // At least one digit is required: 5. and .5 and -3.25 match, while a lone point or 1e5 does
    // not.
    static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    return re.match(s).hasMatch();
}

[[noreturn]] void refuseNumber(const QString& routine, const QString& text) {
    throw RuntimeError(13, "Type mismatch: \"" + text + "\" is not a number", routine);
}

// Built in one piece: every text argument of every command passes here.
QString quoted(QStringView text) {
    QString out;
    // Room for the outer quotes and one more for each inner quote: O'Neil has 6 characters and
    // takes 9 as 'O''Neil'.
    out.reserve(text.size() + 2 + text.count(u'\''));
    out += u'\'';
    // Each pass copies the run up to the next quote and then writes that quote doubled. After a
    // quote at the very end, from equals the size and the last piece is empty.
    for (qsizetype from = 0;;) {
        const qsizetype at = text.indexOf(u'\'', from);
        out += text.sliced(from, (at < 0 ? text.size() : at) - from);
        if (at < 0) break;
        out += QLatin1String("''");
        from = at + 1;
    }
    out += u'\'';
    return out;
}

// The text a control shows, for the controls whose default property is a text.
bool controlText(const QWidget* control, QString* text) {
    // Other controls leave *text untouched and give false; SpValue then tries a check box and an
    // option button, while SQL_FormatControl raises an error.
    if (const auto* e = qobject_cast<const QLineEdit*>(control)) *text = e->text();
    else if (const auto* p = qobject_cast<const QPlainTextEdit*>(control)) *text = p->toPlainText();
    else if (const auto* t = qobject_cast<const QTextEdit*>(control)) *text = t->toPlainText();
    else if (const auto* c = qobject_cast<const QComboBox*>(control)) *text = c->currentText();
    else if (const auto* l = qobject_cast<const QLabel*>(control)) *text = l->text();
    else return false;
    return true;
}

}  // namespace


SpValue::SpValue(const QWidget* control) {
    if (!control) throw RuntimeError(91, "Object variable or With block variable not set");
    QString text;
    if (controlText(control, &text)) {
        data_ = text;
    } else if (const auto* check = qobject_cast<const QCheckBox*>(control)) {
        // Qt numbers these states the other way round (checked 2, partially checked 1), so the
        // enum value cannot be sent directly.
        data_ = qint64(check->checkState() == Qt::Checked ? 1
                       : check->checkState() == Qt::PartiallyChecked ? 2
                                                                      : 0);
    } else if (const auto* option = qobject_cast<const QRadioButton*>(control)) {
        data_ = option->isChecked();
    } else {
        throw RuntimeError(438, "Object doesn't support this property or method: " +
                                    control->objectName() + " has no value to send");
    }
}

// --- Builder -----------------------------------------------------------------------------------

void SP_Begin(const QString& procedureName) {
    // Starting a call drops one that was built but not sent.
    gstrSPCommand = "exec " + procedureName;
    giSPParamCount = 0;
    giSPConn = giDBConn;
}

void SP_AddParam(const SpValue& value) {
    const QString literal = std::visit(
        [](const auto& v) -> QString {
            using T = std::decay_t<decltype(v)>;
            // An alternative added to SpValue::Data needs its own branch here: the last one takes
            // whatever is left, which is only QString, and quotes it.
            if constexpr (std::is_same_v<T, SpNull>) return QStringLiteral("''");
            else if constexpr (std::is_same_v<T, SpEmpty>) return QStringLiteral("NULL");
            else if constexpr (std::is_same_v<T, bool>) return v ? QStringLiteral("1") : QStringLiteral("0");
            else if constexpr (std::is_same_v<T, qint64>) return QString::number(v);
            else if constexpr (std::is_same_v<T, Currency>) return v.toShortText();
            else if constexpr (std::is_same_v<T, QDateTime>) return quoted(DateToText(v));
            else return quoted(v);
        },
        value.data());
    // For a procedure p, the values 5 and true give "exec p 5, 1".
    gstrSPCommand += (giSPParamCount == 0 ? " " : ", ") + literal;
    ++giSPParamCount;
}

// Gives 0 when nothing was built or a step failed. The command text is not cleared, so a second
// SP_Exec sends it again. Unlike SQL_Select, it leaves the first SP_Results to the caller.
int SP_Exec() {
    TraceRoutine("SP_Exec", 0);
    int result = 0;
    if (!gstrSPCommand.isEmpty()) {
        SQL_FlushResults(giDBConn);
        if (SqlCancel(giDBConn) != 0 && SqlCmd(giDBConn, gstrSPCommand) == 1) {
            WriteTraceLine(gstrSPCommand);
            result = SqlExec(giDBConn);
        }
    }
    TraceRoutine("SP_Exec", 1);
    return result;
}

int SP_Results() { return SqlResults(giSPConn); }
int SP_NextRow() { return SqlNextRow(giSPConn); }
QString SP_Data(qint16 column) { return SqlData(giSPConn, column); }

// --- Sending and draining ----------------------------------------------------------------------

int SQL_Select(qint16 conn, const QString& text, CommandTrace trace) {
    TraceRoutine("SQL_Select", 0);
    trace.trace(text);
    SQL_FlushResults(conn);
    int result = 0;
    // Each step runs only if the one before it worked. The first result set is opened here, so
    // callers go straight on to SqlNextRow.
    if (SqlCancel(conn) != 0 && SqlCmd(conn, text) != 0 && SqlExec(conn) != 0)
        result = SqlResults(conn);
    TraceRoutine("SQL_Select", 1);
    return result;
}

int SQL_FlushResults(qint16 conn) {
    for (;;) {
        int rc;
        do {
            rc = SqlNextRow(conn);
        } while (rc != dbclient::NO_MORE_ROWS && rc != 0);
        if (rc == 0) return 0;
        rc = SqlResults(conn);
        if (rc == dbclient::NO_MORE_RESULTS || rc == 0) return rc;
    }
}

// --- Literals ----------------------------------------------------------------------------------

QString SQL_EscapeQuotes(const QString& text) {
    // Adds no outer quotes: the caller must place the result between quotes itself.
    QString out = text;
    out.replace(u'\'', QStringLiteral("''"));
    return out;
}

QString SQL_FormatValue(const QString& value, qint16 kind) {
    const QString s = TrimBlanks(value);
    switch (kind) {
        case 1: {
            // An empty text becomes one blank in quotes, whereas SP_AddParam writes an empty
            // QString as ''.
            if (s.isEmpty()) return QStringLiteral("' '");
            QString t = s;
            if (t.endsWith(u'\r')) t.chop(1);
            return quoted(t);
        }
        case 2: {
            QString t = NormalizeNumberText(s);
            if (t.isEmpty()) return QStringLiteral("0");
            StripCommasAndDollars(t);
            // The literal goes out unquoted, so this check comes last: what the clean-up calls
            // leave must be a plain number, or the routine throws.
            if (!isPlainNumber(t)) refuseNumber("SQL_FormatValue", s);
            return t;
        }
        case 3: {
            // These spellings of zero are returned as they are, without the decimals added below.
            if (s == u"0" || s == u"0.0" || s == u"0.00") return s;
            QString t = NormalizeNumberText(s);
            if (t.isEmpty()) return QStringLiteral("0.00");
            StripCommasAndDollars(t);
            if (!isPlainNumber(t)) refuseNumber("SQL_FormatValue", s);
            // 1250 becomes 1250.00, while 12.5 stays 12.5: nothing is rounded or padded.
            if (!t.contains(u'.')) t += ".00";
            return t;
        }
        case 4:
            // Too short a text is no error: 12345 is sent as a blank literal.
            if (s.size() < 6) return QStringLiteral("' '");
            return SQL_FormatValue(s, 1);
        default: return s;
    }
}

// Kind 2 does not call NormalizeNumberText as SQL_FormatValue does, so the two can differ on the
// same text. A missing control raises the same error as one without a text.
QString SQL_FormatControl(const QWidget* control, qint16 kind) {
    QString text;
    if (!control || !controlText(control, &text))
        throw RuntimeError(438, "Object doesn't support this property or method: the control has no text");
    const QString s = TrimBlanks(text);
    switch (kind) {
        case 1: return SQL_FormatValue(s, 1);
        case 2: {
            if (s.isEmpty()) return QStringLiteral("0");
            QString t = s;
            StripCommasAndDollars(t);
            if (!isPlainNumber(t)) refuseNumber("SQL_FormatControl", s);
            return t;
        }
        default: return s;
    }
}

// --- Small routines ----------------------------------------------------------------------------

bool FreeWip() {
    // The first two arguments are padded with blanks or cut to exactly 10 and 2 characters: an
    // iteration of 7 is sent as '7 '.
    const QString text = "exec cl_cr_free_wip " + quoted(gstrRefNo.leftJustified(10, u' ', true)) +
                         ", " + quoted(gstrWipIterNo.leftJustified(2, u' ', true)) + ", " +
                         quoted(gstrAppMode) + ", " + quoted(gstrPolicyIssOffCd);
    // Only a first result of 1 counts as confirmation; its rows are discarded unread.
    if (SQL_Select(giDBConn, text) == 1) {
        SQL_FlushResults(giDBConn);
        return true;
    }
    ShowWarningBox(GetMessageText(317));
    SQL_FlushResults(giDBConn);
    return false;
}

void ShowWarningBox(const QString& text) {
    forms::MsgBox(text, forms::vbExclamation | forms::vbOKOnly, gstrDBAppName);
}

QString TrimAtNull(const QString& text) {
    const qsizetype p = text.indexOf(QChar(0));
    // AB, a null and CD give AB; a text with no null, or with one in front, gives an empty string.
    return p > 0 ? text.left(p) : QString();
}

}  // namespace koru
