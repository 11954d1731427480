// Every write a screen sends is checked: a scan of the sources of every folder that holds screens
// for a call whose result is dropped (the few let go on purpose are listed, each with why). The
// rule: a send (SendCommand, SendCommandAccepted, ExecuteSQLCommand, SP_Exec,
// ReadCommandRows, ReadAcceptedCommandRows) that stands as a statement of its own, bare or cast to
// void, is a fault when the procedure it names is one that needs more than an office's reading
// right, or is not in the catalogue; a bare send whose procedure is not written out where it is
// sent is a fault too, unless it is one of the row readers. A result kept in a variable and never
// looked at is not seen here. A write sent with ExecuteSQLCommand, SendCommand or SP_Exec, whose
// result is only compared with "sent", is a fault too unless its block goes on to read the
// server's answer (its status, its message or its rows): a refusal is sent as well.
#include "database/engine/rights.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <iterator>

namespace koru::test {
namespace KORU_FILE_NS {

// The top-level folders that hold screens (a form's .ui or a frm*.cpp anywhere below them): a new
// folder of screens is scanned without being named here. The database side, tests, benchmarks and
// build trees are not screens.
QStringList screenFolders() {
    static const QRegularExpression notScreens(QStringLiteral("^(build.*|tests|bench|database|third[-_]party)$"));
    QStringList folders;
    const QDir root(QStringLiteral(KORU_SOURCE_DIR));
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (folder.startsWith(u'.') || notScreens.match(folder).hasMatch()) continue;
        QDirIterator it(root.filePath(folder), {QStringLiteral("*.ui"), QStringLiteral("frm*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        if (it.hasNext()) folders << folder;
    }
    return folders;
}

// Writes a screen lets go unread on purpose, by file and procedure, each with why; the server's
// own message still reaches the user through the message event. An entry the scan no longer
// finds is stale and fails the scan.
const struct {
    const char* file;
    const char* procedure;
    const char* why;
} kLetGo[] = {
    {"documents/confirm_control.cpp", "koru_gr_tcontrol_priu",
     "the confirmation sheet's mark after the documents were queued: any error ends it silently, the queue stands"},
    {"policy/maintenance/PolicyMaint_cr.cpp", "cl_cr_m2w_undo",
     "the policy maintenance's Cancel closes the screen whatever the undo of its work copy answers"},
    {"policy/selection/copy_policy.cpp", "cl_cr_m2w_undo",
     "a copy that cannot go on is tidied away after its own failure was told; the screen stays either way"},
};

// The text with its comments blanked; string literals are kept, since they name the procedures.
QString withoutComments(const QString& text) {
    QString out = text;
    enum { Code, Line, Block, Str, Chr } state = Code;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        const QChar next = i + 1 < out.size() ? out.at(i + 1) : QChar();
        switch (state) {
            case Code:
                if (c == u'/' && next == u'/') state = Line;
                else if (c == u'/' && next == u'*') state = Block;
                else if (c == u'"') state = Str;
                else if (c == u'\'') state = Chr;
                if (state == Line || state == Block) out[i] = u' ';
                break;
            case Line:
                if (c == u'\n') state = Code;
                else out[i] = u' ';
                break;
            case Block:
                if (c == u'*' && next == u'/') {
                    out[i] = out[i + 1] = u' ';
                    ++i;
                    state = Code;
                } else if (c != u'\n') {
                    out[i] = u' ';
                }
                break;
            case Str:
            case Chr:
                if (c == u'\\') ++i;
                else if (c == (state == Str ? u'"' : u'\'')) state = Code;
                break;
        }
    }
    return out;
}

// The index of the quote that closes the literal opening at `i`; `i` itself when no literal opens
// there, the end of the text when it is not closed.
qsizetype literalEnd(const QString& code, qsizetype i) {
    const QChar quote = code.at(i);
    if (quote != u'"' && quote != u'\'') return i;
    for (++i; i < code.size(); ++i) {
        if (code.at(i) == u'\\') ++i;
        else if (code.at(i) == quote) return i;
    }
    return code.size();
}

// The index just past the parenthesis that closes the one at `open`; -1 when it is not closed.
qsizetype pastClosing(const QString& code, qsizetype open) {
    int depth = 0;
    for (qsizetype i = open; i < code.size(); i = literalEnd(code, i) + 1) {
        const QChar c = code.at(i);
        if (c == u'(') ++depth;
        else if (c == u')' && --depth == 0) return i + 1;
    }
    return -1;
}

// Whether what precedes `at` ends a statement or opens one: the call stands alone.
bool startsStatement(const QString& code, qsizetype at) {
    qsizetype i = at - 1;
    while (i >= 0 && code.at(i).isSpace()) --i;
    // A cast to void drops the result as plainly as no cast.
    static const QRegularExpression voidCast(QStringLiteral("\\(\\s*void\\s*\\)$"));
    const QString before = code.left(i + 1);
    const QRegularExpressionMatch cast = voidCast.match(before);
    if (cast.hasMatch()) return startsStatement(code, cast.capturedStart());
    if (i < 0) return true;
    const QChar c = code.at(i);
    if (c == u';' || c == u'{' || c == u'}') return true;
    if (c == u':') return i == 0 || code.at(i - 1) != u':';  // a label, not a scope
    if (c == u')') return true;                              // the body of an if, for or while
    static const QRegularExpression keyword(QStringLiteral("\\b(else|do)$"));
    return keyword.match(before).hasMatch();
}

// The procedure a command text names in its first literal ("exec name ..."); empty when none.
QString procedureNamed(const QString& call) {
    static const QRegularExpression named(QStringLiteral("\"\\s*exec(?:ute)?\\s+([A-Za-z_][A-Za-z0-9_]*)"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = named.match(call);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The last procedure the builder was started with before `at`.
QString builtProcedure(const QString& code, qsizetype at) {
    static const QRegularExpression begun(
        QStringLiteral("SP_Begin\\s*\\(\\s*(?:QStringLiteral\\s*\\()?\\s*\"\\s*"
                       "([A-Za-z_][A-Za-z0-9_]*)"));
    QString name;
    for (auto it = begun.globalMatch(code.left(at)); it.hasNext();) name = it.next().captured(1);
    return name;
}

// The procedure a send names: in its own text, or in the text last given to the one variable it
// sends (an argument it took is not followed).
QString sentProcedure(const QString& code, qsizetype at, qsizetype end) {
    const QString call = code.mid(at, end - at);
    if (const QString named = procedureNamed(call); !named.isEmpty()) return named;
    static const QRegularExpression alone(QStringLiteral("^\\w+\\s*\\(\\s*([A-Za-z_]\\w*)\\s*[,)]"));
    const QRegularExpressionMatch m = alone.match(call);
    if (!m.hasMatch()) return QString();
    const QRegularExpression given(QStringLiteral("\\b%1\\s*=[^=]").arg(m.captured(1)));
    qsizetype last = -1;
    for (auto it = given.globalMatch(code.left(at)); it.hasNext();) last = it.next().capturedStart();
    if (last < 0) return QString();
    const qsizetype stop = code.indexOf(u';', last);
    return procedureNamed(code.mid(last, (stop < 0 ? at : stop) - last));
}

// The rest of the block the send stands in, from `from` to the brace that closes it.
QString restOfBlock(const QString& code, qsizetype from) {
    int depth = 0;
    for (qsizetype i = from; i < code.size(); i = literalEnd(code, i) + 1) {
        const QChar c = code.at(i);
        if (c == u'{') ++depth;
        else if (c == u'}' && --depth < 0) return code.mid(from, i - from);
    }
    return code.mid(from);
}

// Whether a write whose send was used is only known to have been sent: nothing after it in its
// block reads what the server answered.
bool checkedOnlyForSent(const QString& code, qsizetype at) {
    static const QRegularExpression answer(
        QStringLiteral("\\b(SqlRetStatus|SP_RetStatus|glLastSqlMessageNo|SqlResults|SP_Results|SqlNextRow|SP_NextRow)\\b"));
    return !answer.match(restOfBlock(code, at)).hasMatch();
}

bool isWrite(const QString& procedure) {
    const engine::rights::Right* right = engine::rights::of(procedure);
    return right && (right->need == engine::rights::Need::Item || right->need == engine::rights::Need::Administrator);
}

// The dropped writes of one source text, each as "line: procedure (why)".
QStringList droppedWrites(const QString& source) {
    const QString code = withoutComments(source);
    static const QRegularExpression send(
        QStringLiteral("\\b(SendCommand|SendCommandAccepted|ExecuteSQLCommand|SP_Exec|ReadCommandRows|"
                       "ReadAcceptedCommandRows)\\s*\\("));
    QStringList found;
    for (auto it = send.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const qsizetype end = pastClosing(code, m.capturedEnd() - 1);
        if (end < 0) continue;
        const QString helper = m.captured(1);
        const qsizetype line = code.left(m.capturedStart()).count(u'\n') + 1;
        if (!startsStatement(code, m.capturedStart())) {
            if (helper != u"ExecuteSQLCommand" && helper != u"SendCommand" && helper != u"SP_Exec") continue;
            const QString procedure = helper == u"SP_Exec" ? builtProcedure(code, m.capturedStart())
                                                            : sentProcedure(code, m.capturedStart(), end);
            if (isWrite(procedure) && checkedOnlyForSent(code, end))
                found << QStringLiteral("%1: %2 %3 (a write checked only for being sent)").arg(line).arg(helper, procedure);
            continue;
        }
        const QString procedure = helper == u"SP_Exec"
                                      ? builtProcedure(code, m.capturedStart())
                                      : procedureNamed(code.mid(m.capturedStart(), end - m.capturedStart()));
        const bool reader = helper.startsWith(u"Read");
        QString why;
        if (procedure.isEmpty()) {
            if (!reader) why = QStringLiteral("a procedure not named where it is sent");
        } else if (const engine::rights::Right* right = engine::rights::of(procedure); !right) {
            why = QStringLiteral("not in the catalogue");
        } else if (right->need == engine::rights::Need::Item || right->need == engine::rights::Need::Administrator) {
            why = QStringLiteral("a write");
        }
        if (why.isEmpty()) continue;
        found << QStringLiteral("%1: %2 %3 (%4)").arg(line).arg(helper, procedure, why);
    }
    return found;
}

TEST(ScreenWriteResults, TheRuleTellsDroppedWritesFromCheckedOnesAndReads) {
    const struct {
        const char* source;
        int dropped;
    } cases[] = {
        {"void f() { SendCommand(\"exec cl_cr_m2w_undo 'W1', '1'\"); }", 1},
        {"void f() { SendCommandAccepted(QStringLiteral(\"exec cl_cr_quotehis_pri \") + a); }", 1},
        {"void f() { (void)SendCommandAccepted(\" exec cl_cr_upd_recd_type_cd \" + a); }", 1},
        {"void f() { if (a)\n    ExecuteSQLCommand(\"EXEC cl_cr_tprdrlnk_pri \" + a); }", 1},
        {"void f() { x: SendCommand(\"Exec cl_cr_m2w_undo \" + a); }", 1},
        {"void f() { SP_Begin(\"cl_cr_UpdatePolicyRisk\"); SP_AddParam(a); SP_Exec(); }", 1},
        {"void f() { SendCommand(procedure + a); }", 1},
        {"void f() { SendCommand(\"exec no_such_procedure_anywhere\"); }", 1},
        // Checked, used, or only read: nothing dropped.
        {"bool f() { return SendCommandAccepted(\"exec cl_cr_m2w_undo \" + a); }", 0},
        {"void f() { if (!SendCommandAccepted(\"exec cl_cr_m2w_undo \" + a)) say(); }", 0},
        {"void f() { const bool ok = a &&\n    SendCommandAccepted(\"exec cl_cr_m2w_undo \" + a); }", 0},
        {"void f() { ReadCommandRows(\"exec cl_cr_quotehis_prs \" + a, &rows); }", 0},
        {"void f() { ReadCommandRows(text, &rows); }", 0},
        {"void f() { // SendCommand(\"exec cl_cr_m2w_undo\");\n }", 0},
        // A write known only to have been sent: a refusal is sent too.
        {"void f() { if (ExecuteSQLCommand(\"exec cl_cr_tprdrlnk_prd \" + a) != 1) return; g(); }", 1},
        {"void f() { const QString text = \"Execute CL_CHN_UPD_COPIED_POLICY\" + a;\n"
         "    if (ExecuteSQLCommand(text) == 1) SQL_FlushResults(giDBConn); }",
         1},
        {"void f() { SP_Begin(\"cl_cr_UpdatePolicyRisk\"); if (SP_Exec() == 1) SQL_FlushResults(c); }", 1},
        {"void f() { if (!SendCommand(\"exec cl_cr_m2w_undo \" + a)) say(); }", 1},
        {"void f() { if (ExecuteSQLCommand(\"exec cl_cr_m2w_undo \" + a) == 1) { SQL_FlushResults(c); } }\n"
         "void g() { SqlRetStatus(c); }",
         1},
        // ... unless the server's answer is read after it, or it is a read, or its text is not known here.
        {"bool f() { if (ExecuteSQLCommand(\"exec cl_cr_m2w_undo \" + a) != 1) return false;\n"
         "    return SqlRetStatus(c) == 0; }",
         0},
        {"void f() { text = \"exec cl_cr_m2w_undo \" + a; if (ExecuteSQLCommand(text) == 1 && SqlResults(c) == 1) g(); }",
         0},
        {"void f() { if (ExecuteSQLCommand(\"exec cl_cr_tprdrlnk_prs \" + a) == 1) g(); }", 0},
        {"bool f(const QString& text) { return ExecuteSQLCommand(text) == 1; }", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(droppedWrites(QString::fromUtf8(c.source)).size(), c.dropped)
            << droppedWrites(c.source).join(u'\n').toStdString();
    }
}

TEST(ScreenWriteResults, NoScreenFolderDropsTheResultOfAWrite) {
    QStringList faults;
    int files = 0;
    bool used[std::size(kLetGo)] = {};
    const QStringList folders = screenFolders();
    // The shared services hold screens too; a scan that lost them would pass on far less.
    ASSERT_TRUE(folders.contains(QStringLiteral("common"))) << folders.join(u' ').toStdString();
    for (const QString& folder : folders) {
        QDirIterator it(QStringLiteral(KORU_SOURCE_DIR "/") + folder, {QStringLiteral("*.cpp")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
            ++files;
            const QString relative = path.mid(int(qstrlen(KORU_SOURCE_DIR)) + 1);
            for (const QString& fault : droppedWrites(QString::fromUtf8(f.readAll()))) {
                bool letGo = false;
                for (std::size_t i = 0; i < std::size(kLetGo); ++i) {
                    const QRegularExpression named(QStringLiteral("^\\d+: \\w+ %1 \\(")
                                                       .arg(QRegularExpression::escape(QLatin1String(kLetGo[i].procedure))),
                                                   QRegularExpression::CaseInsensitiveOption);
                    if (relative == QLatin1String(kLetGo[i].file) && named.match(fault).hasMatch()) {
                        letGo = used[i] = true;
                        break;
                    }
                }
                if (!letGo) faults << relative + u':' + fault;
            }
        }
    }
    ASSERT_GT(files, 0) << "no screen sources under " KORU_SOURCE_DIR;
    EXPECT_TRUE(faults.isEmpty()) << "results dropped:\n" << faults.join(u'\n').toStdString();
    for (std::size_t i = 0; i < std::size(kLetGo); ++i)
        EXPECT_TRUE(used[i]) << "no longer let go, so no longer listed: " << kLetGo[i].file << ' ' << kLetGo[i].procedure
                             << " (" << kLetGo[i].why << ')';
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
