#pragma once
// A logged-in session of the demo office (group CHN001, office 001, language 1) for the client
// routines, with the workstation's date format loaded and the command trace on.

#include "common/globals.h"
#include "common/text/dates.h"
#include "tests/support/fixtures.h"

#include <QFile>
#include <QString>

namespace koru::test {

class ClientSession : public SessionTest {
protected:
    ClientSession() = default;
    // demoData: the demo office's clients and policies as well.
    explicit ClientSession(bool demoData) : SessionTest(demoData) {}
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
