// The transfer files: the database's rows into the random and the sequential file, the two
// forms converted into each other and back, and every failure told, the second one ending the copy.
#include "labels/label_files.h"

#include "common/text/messages.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace koru::test {
namespace KORU_FILE_NS {

class LabelFilesTest : public ::testing::Test {
protected:
    QString file(const QString& name) const { return dir.filePath(name); }
    QVector<QString> records(const QString& path, int length = 60) {
        QVector<QString> texts;
        QString why;
        EXPECT_TRUE(ReadRecordFile(path, length, &texts, &why)) << why.toStdString();
        return texts;
    }
    QString content(const QString& path) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromUtf8(f.readAll());
    }
    void write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    ReportFileError report() {
        return [this](const FileError& e) { errors << QString::number(e.number) + ": " + e.description; };
    }

    QTemporaryDir dir;
    QStringList errors;
};

TEST_F(LabelFilesTest, RandomAndSequentialFormsRoundTrip) {
    const TextRows rows{{"1", "Client, \"Name\""}, {"2", "Address"}, {"5", "中文 label"}};
    CopyRowsToRandomFile(rows, file("labels.rnd"), 60, report());
    EXPECT_EQ(records(file("labels.rnd")), (QVector<QString>{"Client, \"Name\"", "Address", "", "", "中文 label"}));

    // Records never written become lines holding only their ids.
    ConvertRandomToSequential(file("labels.rnd"), file("labels.seq"), 60, report());
    EXPECT_EQ(content(file("labels.seq")),
              "1     Client, \"Name\"\r\n2     Address\r\n3     \r\n4     \r\n5     中文 label\r\n");

    ConvertSequentialToRandom(file("labels.seq"), file("back.rnd"), 60, report());
    EXPECT_EQ(records(file("back.rnd")), records(file("labels.rnd")));

    // The database straight to the sequential file gives the same lines for the rows it has.
    CopyRowsToSequentialFile(rows, file("db.seq"), report());
    EXPECT_EQ(content(file("db.seq")), "1     Client, \"Name\"\r\n2     Address\r\n5     中文 label\r\n");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(" | ").toStdString();
}

TEST_F(LabelFilesTest, ARandomFileKeepsTheRecordsACopyDoesNotCarry) {
    ASSERT_TRUE(WriteRecordFile(file("labels.rnd"), 60, {{1, "old one"}, {2, "old two"}, {7, "old seven"}}));
    CopyRowsToRandomFile({{"2", "new two"}}, file("labels.rnd"), 60, report());
    EXPECT_EQ(records(file("labels.rnd")),
              (QVector<QString>{"old one", "new two", "", "", "", "", "old seven"}));
    // A sequential file is always written afresh.
    write(file("labels.seq"), "1     one\r\n2     two\r\n3     three\r\n");
    CopyRowsToSequentialFile({{"9", "nine"}}, file("labels.seq"), report());
    EXPECT_EQ(content(file("labels.seq")), "9     nine\r\n");
}

TEST_F(LabelFilesTest, TheFirstFailureIsToldAndTheSecondEndsTheCopy) {
    struct Case {
        const char* what;
        QByteArray lines;
        QVector<QString> records;
        QStringList errorsStartWith;
    } cases[] = {
        {"an empty line", "1     one\r\n\r\n3     three\r\n", {"one", "", "three"}, {"63: "}},
        {"a line with no id", "1     one\r\nabc   x\r\n3     three\r\n", {"one", "", "three"}, {"63: "}},
        {"two bad lines", "1     one\r\n\r\n3     three\r\n\r\n5     five\r\n", {"one", "", "three"}, {"63: ", "63: "}},
        // A text that does not fit its record is never cut without a word.
        {"a text too long", "1     " + QByteArray(59, 'x') + "\r\n2     two\r\n", {"", "two"}, {"59: "}},
        {"a last line without its end", "1     one\r\n2     two", {"one", "two"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        errors.clear();
        QFile::remove(file("out.rnd"));
        write(file("in.seq"), c.lines);
        ConvertSequentialToRandom(file("in.seq"), file("out.rnd"), 60, report());
        EXPECT_EQ(records(file("out.rnd")), c.records);
        ASSERT_EQ(errors.size(), c.errorsStartWith.size()) << errors.join(" | ").toStdString();
        for (int i = 0; i < errors.size(); ++i) EXPECT_TRUE(errors[i].startsWith(c.errorsStartWith[i])) << errors[i].toStdString();
    }
    // From the database: a text too long for a label record is named, the others are written.
    errors.clear();
    CopyRowsToRandomFile({{"1", QString(30, u'中')}, {"2", "two"}}, file("db.rnd"), 60, report());
    EXPECT_EQ(records(file("db.rnd")), (QVector<QString>{"", "two"}));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], "59: Bad record length: the text of id 1 is 90 bytes long; a record of 60 holds 58");
}

TEST_F(LabelFilesTest, TheRecordLengthIsTheCategorysNotTheFiles) {
    // A messages file read as labels: 260-byte records in 60-byte pieces.
    ASSERT_TRUE(WriteRecordFile(file("messages.rnd"), 260, {{1, "message one"}, {2, "message two"}}));
    ConvertRandomToSequential(file("messages.rnd"), file("messages.seq"), 60, report());
    const QStringList lines = content(file("messages.seq")).split("\r\n", Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), 520 / 60 + 1);
    EXPECT_EQ(lines.first(), "1     message one");
}

TEST_F(LabelFilesTest, AMissingSourceIsToldAndNothingIsWritten) {
    write(file("target.seq"), "1     keep\r\n");
    ConvertRandomToSequential(file("nothing.rnd"), file("target.seq"), 60, report());
    ConvertSequentialToRandom(file("nothing.seq"), file("target.rnd"), 60, report());
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[0].startsWith("53: File not found: ")) << errors[0].toStdString();
    EXPECT_EQ(content(file("target.seq")), "1     keep\r\n");
    EXPECT_FALSE(QFile::exists(file("target.rnd")));
}

}  // namespace
}  // namespace koru::test
