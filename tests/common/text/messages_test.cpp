// Message and label record files, their readers and the message lookup.
#include "common/text/messages.h"

#include "common/globals.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/runtime_error.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

#include <QFile>

#include <csignal>

#include <sys/resource.h>

namespace koru::test {
namespace {

class MessageFiles : public ::testing::Test {
protected:
    void SetUp() override { ResetSessionState(); }
    void TearDown() override { ResetSessionState(); }

    QString writeMessages(const QVector<QPair<qint32, QString>>& rows) {
        gstrMsgFilename = windir.file("tpmessg1.RND");
        EXPECT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, rows));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        return gstrMsgFilename;
    }

    TempWinDir windir;
    forms::ScriptedResponder boxes;
};

TEST_F(MessageFiles, RecordsReadBackByNumber) {
    const QString full(258, 'm');
    writeMessages({{7, "  seven  "}, {2, "two"}, {3, full}, {5, QString::fromUtf8("中文信息")}});
    EXPECT_EQ(gobjMessage.Fetch(7), "  seven  ") << "the reader keeps the blanks";
    EXPECT_EQ(GetMessageText(7), "seven");
    EXPECT_EQ(GetMessageText(2), "two");
    EXPECT_EQ(GetMessageText(3), full);
    EXPECT_EQ(GetMessageText(5), QString::fromUtf8("中文信息"));
    EXPECT_EQ(QFile(gstrMsgFilename).size(), 7 * kMessageRecordLength);
}

TEST_F(MessageFiles, MissingNumbers) {
    writeMessages({{1, "one"}, {4, "four"}});
    EXPECT_EQ(GetMessageText(2), "No message available for the message identifer: (2)") << "a gap";
    EXPECT_EQ(GetMessageText(99), "No message available for the message identifer: (99)");
    EXPECT_EQ(GetMessageText(0), "The following message identifer is invalid: (0)");
    EXPECT_EQ(GetMessageText(-3), "The following message identifer is invalid: (-3)");
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(MessageFiles, OverlongTextsAreCutAndBadNumbersSkipped) {
    // 257 ASCII bytes and a two-byte character: the cut may not split it.
    const QString tooLong = QString(257, 'x') + QString::fromUtf8("é") + "tail";
    writeMessages({{1, "before"}, {2, tooLong}, {3, "after"}, {0, "zero"}, {-4, "negative"}});
    EXPECT_EQ(GetMessageText(2), QString(257, 'x'));
    EXPECT_EQ(GetMessageText(1), "before");
    EXPECT_EQ(GetMessageText(3), "after");
    EXPECT_EQ(QFile(gstrMsgFilename).size(), 3 * kMessageRecordLength);
}

TEST_F(MessageFiles, LabelRecords) {
    gstrLabelFilename = windir.file("tplabel1.RND");
    const QString full(58, 'L');
    ASSERT_TRUE(WriteRecordFile(gstrLabelFilename, kLabelRecordLength,
                                {{1, full}, {2, full + "cut"}, {3, "Next"}}));
    gobjLabel.RetrieveFromFile(gstrLabelFilename, kLabelRecordLength);
    EXPECT_EQ(gobjLabel.Fetch(1), full);
    EXPECT_EQ(gobjLabel.Fetch(2), full);
    EXPECT_EQ(gobjLabel.Fetch(3), "Next");
    EXPECT_EQ(gobjLabel.Fetch(0), "No label is available for the identifer: 0");
    EXPECT_EQ(gobjLabel.Fetch(40), "No label is available for the identifer: 40");
    try {
        gobjLabel.Fetch(-1);
        ADD_FAILURE() << "a negative label number reads no record";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 63);
    }

    // Other readers open the label file by number.
    const qint16 f = OpenRandomFile(gstrLabelFilename);
    EXPECT_EQ(ReadRecordText(f, 3), "Next");
    EXPECT_EQ(ReadRecordBytes(f, 3).size(), kLabelRecordLength);
    CloseFileNumber(f);
    EXPECT_THROW(ReadRecordText(f, 3), RuntimeError);
}

// Limits the size of files this process writes, for one scope; the signal is ignored so the
// write fails with an error instead of ending the program.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ok_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    bool ok() const { return ok_; }

private:
    rlimit saved_{};
    void (*previous_)(int) = SIG_DFL;
    bool ok_ = false;
};

TEST_F(MessageFiles, AWriteThatDoesNotReachTheDiskIsAFailure) {
    const QString path = windir.file("tpmessg1.RND");
    struct Case {
        const char* what;
        int rows;
    };
    // Room for three records: the fourth fails as the last record, the fourth of six in the middle.
    for (const Case& c : {Case{"last record", 4}, Case{"middle record", 6}}) {
        QVector<QPair<qint32, QString>> rows;
        for (int n = 1; n <= c.rows; ++n) rows.push_back({n, "text " + QString::number(n)});
        bool written = true;
        {
            const FileSizeLimit limit(3 * kMessageRecordLength);
            ASSERT_TRUE(limit.ok());
            written = WriteRecordFile(path, kMessageRecordLength, rows);
        }
        EXPECT_FALSE(written) << c.what;
        EXPECT_LT(QFile(path).size(), qint64(c.rows) * kMessageRecordLength) << c.what;
    }
    QVector<QPair<qint32, QString>> rows;
    for (int n = 1; n <= 4; ++n) rows.push_back({n, "text " + QString::number(n)});
    EXPECT_TRUE(WriteRecordFile(path, kMessageRecordLength, rows)) << "without the limit";
}

TEST_F(MessageFiles, RewritingReplacesTheOldFile) {
    writeMessages({{1, "old one"}, {9, "old nine"}});
    gobjMessage.Reset();
    writeMessages({{1, "new"}});
    EXPECT_EQ(GetMessageText(1), "new");
    EXPECT_EQ(GetMessageText(9), "No message available for the message identifer: (9)");
}

TEST_F(MessageFiles, SourcesWithoutAFile) {
    EXPECT_EQ(gobjMessage.Fetch(5),
              "No message source has been designated.\rUnable to retrieve a message for the identifer: (5)");
    EXPECT_EQ(gobjLabel.Fetch(5), "No label source has been designated");

    const QString missing = windir.file("nothere.RND");
    try {
        gobjMessage.RetrieveFromFile(missing, 260);
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), -1);
        EXPECT_EQ(e.source(), "clsMessageSource::RetrieveFromFile");
        EXPECT_EQ(e.description(), "The file (" + missing + ") doesn't exist.");
    }
    try {
        gobjLabel.RetrieveFromFile(missing, 60);
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), -1);
        EXPECT_EQ(e.source(), "clsLabelSource::RetrieveFromFile");
        EXPECT_EQ(e.description(), "The inputted label source file name," + missing + " doesn't exist.");
    }
    EXPECT_EQ(gobjMessage.kind(), 0);
    EXPECT_EQ(gobjLabel.kind(), 0);

    // A file that exists but cannot be opened: the open error with the class's prefix.
    try {
        gobjLabel.RetrieveFromFile(windir.path(), 60);
        ADD_FAILURE() << "a directory opened as a label file";
    } catch (const RuntimeError& e) {
        EXPECT_TRUE(e.source().startsWith("clsLabelSource::RetrieveFromFile("));
        EXPECT_TRUE(e.description().startsWith("Error opening label source file" + windir.path() + ".\r"));
    }
}

TEST_F(MessageFiles, GetMessageTextBeforeTheFileIsSet) {
    EXPECT_EQ(GetMessageText(620), "620");
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().first().text, "Message File not yet loaded \r\nmessage - 620");

    // Once the name is set, a source that never opened answers with its fixed text.
    gstrMsgFilename = windir.file("tpmessg1.RND");
    EXPECT_TRUE(GetMessageText(620).startsWith("No message source has been designated."));
}

TEST_F(MessageFiles, ConversionReturnCodes) {
    QVector<QPair<qint32, QString>> rows;
    for (qint32 n = 1800; n <= 1823; ++n) rows.push_back({n, "m" + QString::number(n) + " "});
    writeMessages(rows);
    const struct {
        qint32 code;
        const char* text;
    } cases[] = {
        {100, "m1801"}, {105, "m1802"}, {155, "m1812"}, {165, "m1813"}, {215, "m1823"},
        {160, "m1800-- Return Code : 160"}, {101, "m1800-- Return Code : 101"},
        {220, "m1800-- Return Code : 220"}, {0, "m1800-- Return Code : 0"},
    };
    for (const auto& c : cases) EXPECT_EQ(GetConversionReturnMessage(c.code), c.text) << c.code;
}

TEST_F(MessageFiles, DisplayOK) {
    writeMessages({{12, "Twelve"}});
    const RuntimeError err(5, "bad call", "Module1");
    struct {
        qint32 n;
        const RuntimeError* e;
        const char* source;
        const char* text;
        const char* title;
    } cases[] = {
        {12, &err, "Screen", "Twelve\rbad call", "Screen (Module1) "},
        {12, nullptr, "Screen", "Twelve", "Screen"},
        {12, &err, "", "Twelve\rbad call", "Module1"},
        {-111, &err, "", "bad call", "Module1"},
        {-111, nullptr, "Screen", "", "Screen"},
    };
    for (const auto& c : cases) {
        boxes.clear();
        gobjMessage.DisplayOK(c.n, c.e, c.source);
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.boxes().first().text, c.text);
        EXPECT_EQ(boxes.boxes().first().title, c.title);
        EXPECT_EQ(boxes.boxes().first().style, forms::vbOKOnly);
    }
}

}  // namespace
}  // namespace koru::test
