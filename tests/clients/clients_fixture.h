#pragma once
// A logged-in session of the demo office (group CHN001, office 001, language 1) for the client
// routines, with the workstation's date format loaded and the command trace on.

#include "common/globals.h"
#include "common/text/dates.h"
#include "database/engine/procedure.h"
#include "tests/support/fixtures.h"

#include <QFile>
#include <QString>

namespace koru::test {

// Replaces a procedure with one that refuses every call while it lives, then puts the real one back.
class FailingProcedure {
public:
    explicit FailingProcedure(const QString& name) : name_(name) {
        original_ = *engine::catalogue().find(name);
        signature_ = *engine::catalogue().signature(name);
        engine::catalogue().add(name, [](engine::ProcContext& ctx) { ctx.error(20999 + 1, "refused for the test"); },
                                engine::Signature::any());
    }
    ~FailingProcedure() { engine::catalogue().add(name_, original_, signature_); }
    FailingProcedure(const FailingProcedure&) = delete;
    FailingProcedure& operator=(const FailingProcedure&) = delete;

private:
    QString name_;
    engine::ProcedureFn original_;
    engine::Signature signature_;
};

class ClientSession : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        ASSERT_TRUE(LoadShortDateFormat());
        gstrRefGroupCd = "CHN001";
        gstrPolicyIssOffCd = "001";
        gstrLanguageID = "1";
        gstrSrcSysID = "2";
        gstrSqlTraceFile = "TRACE.DAT";
    }
    // The rows of a demo seed file (":/database/seed/demo/...") for the tables named (all: none named).
    void loadDemoRows(const QString& file, const QStringList& tables = {}) {
        QFile demo(":/database/seed/demo/" + file);
        ASSERT_TRUE(demo.open(QIODevice::ReadOnly)) << file.toStdString();
        for (QString line : QString::fromUtf8(demo.readAll()).split('\n')) {
            line = line.trimmed();
            if (!line.startsWith("INSERT INTO ")) continue;
            const QString table = line.section(' ', 2, 2);
            if (tables.isEmpty() || tables.contains(table)) server->sql(line.chopped(1));
        }
    }
    QString trace() const {
        QFile f(windir->file("TRACE.DAT"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

}  // namespace koru::test
