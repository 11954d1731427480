// koru-admin template put and get: a document template's file goes into the office's database and
// comes out again byte for byte; what is not a document's template is refused.
#include "tests/app/tools_fixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace koru::test {
namespace KORU_FILE_NS {

using AdminTemplateTest = ToolTest;

TEST_P(AdminTemplateTest, PutThenGetGivesTheSameBytes) {
    ASSERT_EQ(admin({QStringLiteral("init"), server, QStringLiteral("--demo")}).exitCode, 0);
    QTemporaryDir dir;
    QByteArray bytes(5000, Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i) bytes[i] = char(i % 256);
    const QString in = dir.filePath(QStringLiteral("dec page.docx")), out = dir.filePath(QStringLiteral("back.docx"));
    QFile f(in);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    const auto template_ = [&](const char* action, const QString& code, const QString& file) {
        return admin({QStringLiteral("template"), QString::fromLatin1(action), code, file, QStringLiteral("--server"),
                      server});
    };
    // The demo office starts with its documents' templates the build put beside the program.
    for (const char* code : {"PEDC", "PCDC", "PESC", "PCWD"}) {
        SCOPED_TRACE(code);
        ASSERT_EQ(template_("get", QString::fromLatin1(code), out).exitCode, 0);
        QFile shipped(QCoreApplication::applicationDirPath() + QStringLiteral("/templates/%1.docx").arg(code));
        QFile got(out);
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        ASSERT_TRUE(got.open(QIODevice::ReadOnly));
        EXPECT_EQ(got.readAll(), shipped.readAll());
    }
    ASSERT_EQ(template_("put", QStringLiteral("PEDC"), in).exitCode, 0);
    // Loaded again: the new file replaces the old one.
    bytes[0] = 'P';
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    ASSERT_EQ(template_("put", QStringLiteral("pedc"), in).exitCode, 0);
    ASSERT_EQ(template_("get", QStringLiteral("PEDC"), out).exitCode, 0);
    QFile back(out);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), bytes);

    // An office's document that has no template.
    made->sql(QStringLiteral("KORU"), QStringLiteral("UPDATE tendtxt SET template_txt_id = NULL WHERE sten_clause_no = 9003"));
    const struct {
        const char* action;
        QString code, file;
    } refused[] = {
        {"put", QStringLiteral("PESC"), in},             // a document without a template
        {"put", QStringLiteral("PEDC"), dir.filePath("none.docx")},
        {"get", QStringLiteral("PESC"), out},             // a document without a template
        {"get", QStringLiteral("X'; drop"), out},
        {"fetch", QStringLiteral("PEDC"), out},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.code.toStdString());
        EXPECT_NE(template_(r.action, r.code, r.file).exitCode, 0);
    }
}

KORU_INSTANTIATE_STORES(AdminTemplateTest);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
