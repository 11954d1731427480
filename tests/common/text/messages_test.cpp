// Message and label record files, their readers and the message lookup.
#include "common/text/messages.h"

#include "common/globals.h"
#include "database/engine/seed_texts.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/runtime_error.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>

#include <csignal>
#include <functional>
#include <limits>

#include <sys/resource.h>

namespace koru::test {
namespace KORU_FILE_NS {

// Gives each test a temporary Windows directory for its record files and a responder that records
// the message boxes. The message and label sources and their file names are globals, so the
// session state is reset before and after each test; otherwise a file opened by one test would
// still answer in the next.
class MessageFiles : public ::testing::Test {
protected:
    void SetUp() override { ResetSessionState(); }
    void TearDown() override { ResetSessionState(); }

    // Writes the rows and opens the file as the message source. The name goes into gstrMsgFilename
    // because GetMessageText looks at it before it asks the source. The write is checked with
    // EXPECT, since ASSERT cannot be used in a function that returns a value.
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
    // A message record is 260 bytes, two for the length and 258 for the text, so this text fills
    // one exactly.
    const QString full(258, 'm');
    writeMessages({{7, "  seven  "}, {2, "two"}, {3, full}, {5, QString::fromUtf8("中文信息")}});
    EXPECT_EQ(gobjMessage.Fetch(7), "  seven  ") << "the reader keeps the blanks";
    EXPECT_EQ(GetMessageText(7), "seven");
    EXPECT_EQ(GetMessageText(2), "two");
    EXPECT_EQ(GetMessageText(3), full);
    EXPECT_EQ(GetMessageText(5), QString::fromUtf8("中文信息"));
    // The highest number sets the size: four rows up to number 7 make seven records, with the gaps
    // included.
    EXPECT_EQ(QFile(gstrMsgFilename).size(), 7 * kMessageRecordLength);
}

TEST_F(MessageFiles, MissingNumbers) {
    // Number 2 falls in the gap between the rows and 99 past the end, and both read as not
    // available. Numbers below 1 get a different text, as no record can have them.
    writeMessages({{1, "one"}, {4, "four"}});
    EXPECT_EQ(GetMessageText(2), "No message available for the message identifier: (2)") << "a gap";
    EXPECT_EQ(GetMessageText(99), "No message available for the message identifier: (99)");
    EXPECT_EQ(GetMessageText(0), "The following message identifier is invalid: (0)");
    EXPECT_EQ(GetMessageText(-3), "The following message identifier is invalid: (-3)");
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(MessageFiles, OverlongTextsAreCutAndBadNumbersSkipped) {
    // 257 ASCII bytes and a two-byte character: the cut may not split it.
    const QString tooLong = QString(257, 'x') + QString::fromUtf8("é") + "tail";
    // The two-byte character would take bytes 257 and 258 counted from 0, one past the room of
    // 258, so the text ends after the 257 x's. The rows numbered 0 and -4 leave no record, which
    // is why the file holds three.
    writeMessages({{1, "before"}, {2, tooLong}, {3, "after"}, {0, "zero"}, {-4, "negative"}});
    EXPECT_EQ(GetMessageText(2), QString(257, 'x'));
    EXPECT_EQ(GetMessageText(1), "before");
    EXPECT_EQ(GetMessageText(3), "after");
    EXPECT_EQ(QFile(gstrMsgFilename).size(), 3 * kMessageRecordLength);
}

// A label record is 60 bytes, as the double-byte code page counted them: a Chinese caption of up to
// 29 characters is kept whole (two bytes each), though UTF-8 would need three; beyond that it is
// cut at a whole character.
TEST_F(MessageFiles, ChineseCaptionsFitAsTheyDidInTheDoubleByteCodePage) {
    gstrLabelFilename = windir.file("tplabel2.RND");
    const QString question = QString::fromUtf8("是否有附属保单需要关联到此主保单？");  // 20 characters
    // 29 characters of two bytes each make 58, the whole room of a 60-byte record after its
    // length; in UTF-8 they would need 87.
    const QString widest = QString(29, QChar(0x4E2D));
    // 28 characters take 56 bytes and leave two, too few for the surrogate pair. The pair must go
    // as a whole, so the record ends after the 28th character.
    const QString emoji = QString(28, QChar(0x4E2D)) + QString::fromUtf8("😀");  // a pair would end past the record
    const QString mixed = QStringLiteral("Master ") + question;
    ASSERT_TRUE(WriteRecordFile(gstrLabelFilename, kLabelRecordLength,
                                {{1, question}, {2, widest}, {3, widest + QChar(0x6587)}, {4, emoji}, {5, mixed}}));
    gobjLabel.RetrieveFromFile(gstrLabelFilename, kLabelRecordLength);
    const struct {
        qint32 number;
        QString shown;
    } cases[] = {{1, question}, {2, widest}, {3, widest}, {4, QString(28, QChar(0x4E2D))}, {5, mixed}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(gobjLabel.Fetch(c.number), c.shown);
    }
    // RecordFits tells beforehand whether a text would be cut: 29 characters fit and a thirtieth
    // does not.
    EXPECT_TRUE(RecordFits(kLabelRecordLength, question));
    EXPECT_TRUE(RecordFits(kLabelRecordLength, widest));
    EXPECT_FALSE(RecordFits(kLabelRecordLength, widest + QChar(0x6587)));
    // Reading by file number must decode the double-byte text in the same way as the label source
    // does.
    const qint16 f = OpenRandomFile(gstrLabelFilename);
    EXPECT_EQ(ReadRecordText(f, 1), question);
    CloseFileNumber(f);
}

TEST_F(MessageFiles, LabelRecords) {
    gstrLabelFilename = windir.file("tplabel1.RND");
    // 58 one-byte characters fill a label record, so the second row loses exactly the "cut" added
    // to it.
    const QString full(58, 'L');
    ASSERT_TRUE(WriteRecordFile(gstrLabelFilename, kLabelRecordLength,
                                {{1, full}, {2, full + "cut"}, {3, "Next"}}));
    gobjLabel.RetrieveFromFile(gstrLabelFilename, kLabelRecordLength);
    EXPECT_EQ(gobjLabel.Fetch(1), full);
    EXPECT_EQ(gobjLabel.Fetch(2), full);
    EXPECT_EQ(gobjLabel.Fetch(3), "Next");
    // Zero and a number past the end answer with a text that names the number, unlike a negative
    // number, which raises error 63 below.
    EXPECT_EQ(gobjLabel.Fetch(0), "No label is available for the identifier: 0");
    EXPECT_EQ(gobjLabel.Fetch(40), "No label is available for the identifier: 40");
    try {
        gobjLabel.Fetch(-1);
        ADD_FAILURE() << "a negative label number reads no record";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 63);
    }

    // Other readers open the label file by number.
    const qint16 f = OpenRandomFile(gstrLabelFilename);
    EXPECT_EQ(ReadRecordText(f, 3), "Next");
    // The raw read returns the record at its full length, though "Next" uses only a few of its
    // bytes.
    EXPECT_EQ(ReadRecordBytes(f, 3).size(), kLabelRecordLength);
    CloseFileNumber(f);
    // Once closed, the number no longer names a file, and reading through it raises an error.
    EXPECT_THROW(ReadRecordText(f, 3), RuntimeError);
}

// Limits the size of files this process writes, for one scope; the signal is ignored so the
// write fails with an error instead of ending the program.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // The signal is ignored before the limit is lowered, so there is no moment when a write
        // could end the process. The previous handler is kept for the destructor.
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Only the soft limit is lowered. A process may raise that again up to the hard limit
        // without special rights, which is what lets the destructor restore it.
        limit.rlim_cur = bytes;
        ok_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        // The steps are undone in reverse: the limit goes back up while the signal is still
        // ignored, then the handler returns.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    // Tells whether the limit took hold; without that, a write that succeeds would prove nothing
    // about the writer.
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
            // The limit holds for the whole process, so its scope covers the write alone and ends
            // before an expectation can report anything.
            const FileSizeLimit limit(3 * kMessageRecordLength);
            ASSERT_TRUE(limit.ok());
            written = WriteRecordFile(path, kMessageRecordLength, rows);
        }
        EXPECT_FALSE(written) << c.what;
        // The file must be shorter than its full set of records, which confirms that the limit
        // really cut the write short.
        EXPECT_LT(QFile(path).size(), qint64(c.rows) * kMessageRecordLength) << c.what;
    }
    QVector<QPair<qint32, QString>> rows;
    // The four rows that failed above now succeed at the same path, so the limit was the cause and
    // a failed write does not block a later one.
    for (int n = 1; n <= 4; ++n) rows.push_back({n, "text " + QString::number(n)});
    EXPECT_TRUE(WriteRecordFile(path, kMessageRecordLength, rows)) << "without the limit";
}

using Rows = QVector<QPair<qint32, QString>>;

// The writer as it was, one seek and one write per record: what every file it writes must
// still match byte for byte.
bool writeRecordsOneByOne(const QString& path, int recordLength, const Rows& rows) {
    // Starting without a file makes the gaps between records read as zeros instead of an earlier
    // file's bytes.
    QFile::remove(path);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    // The first two bytes of a record hold the length of its text.
    const int room = recordLength - 2;
    for (const auto& [number, value] : rows) {
        // Record 1 starts at byte 0, so a smaller number would lie before the file. The test comes
        // ahead of the subtraction below, which would overflow for the smallest qint32.
        if (number < 1) {
            qWarning("Record file %s: row number %d skipped (records count from 1)", qPrintable(path), int(number));
            continue;
        }
        QByteArray bytes = value.toUtf8();
        if (bytes.size() > room) {
            // UTF-8 continuation bytes have 10 as their top bits. While the first byte to be
            // dropped is one of them, the cut would split a character and moves back. With 257 x's
            // and a two-byte character, byte 258 is a continuation, so the cut goes to 257 and the
            // character is dropped whole.
            int cut = room;
            while (cut > 0 && (uchar(bytes.at(cut)) & 0xC0) == 0x80) --cut;
            qWarning("Record file %s: text %d is longer than %d bytes and was cut", qPrintable(path), int(number),
                     room);
            bytes.truncate(cut);
        }
        // The record starts as zeros, so what follows the text is always the same and the files
        // can be compared byte for byte.
        QByteArray record(recordLength, '\0');
        qToLittleEndian<quint16>(quint16(bytes.size()), record.data());
        std::copy(bytes.cbegin(), bytes.cend(), record.begin() + 2);
        // Whole records are written, so a later row with the same number leaves nothing of an
        // earlier, longer text. Seeking past the end leaves a hole that reads as zeros.
        if (!f.seek(qint64(number - 1) * recordLength) || f.write(record) != record.size()) return false;
    }
    // QFile buffers what it is given, so a failed write may show itself only when the buffer is
    // flushed.
    return f.flush();
}

// The warnings of one scope, with the file's own path taken out so two files compare.
class WarningLog {
public:
    explicit WarningLog(QString path) : path_(std::move(path)) {
        // Qt takes a plain function as its handler, so the lambda cannot capture this log and
        // finds it through current(). The pointer is set before the handler goes in, because a
        // message could arrive at once; there can be one log at a time.
        current() = this;
        previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
            current()->lines << QString(m).replace(current()->path_, "FILE");
        });
    }
    ~WarningLog() {
        // The old handler returns before the pointer is cleared, so the lambda never runs without
        // a log.
        qInstallMessageHandler(previous_);
        current() = nullptr;
    }
    QStringList lines;

private:
    // Returns a reference to the one static pointer, which lets the constructor and destructor
    // assign through the call.
    static WarningLog*& current() {
        static WarningLog* log = nullptr;
        return log;
    }
    QString path_;
    QtMessageHandler previous_ = nullptr;
};

// What one write leaves behind: its answer, the bytes of its file and the warnings it gave. Two
// writers agree when all three match.
struct Written {
    bool ok = false;
    QByteArray bytes;
    QStringList warnings;
};

template <typename Write>
Written writeWith(const QString& path, Write write) {
    // Runs the write under its own warning log and reads the file back afterwards. The lines are
    // copied while the log still exists, and a file that cannot be opened leaves the bytes empty.
    Written w;
    {
        const WarningLog log(path);
        w.ok = write();
        w.warnings = log.lines;
    }
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) w.bytes = f.readAll();
    return w;
}

TEST_F(MessageFiles, TheFileIsTheOneWrittenRecordByRecord) {
    const QString room258(258, 'a');
    // The cut falls inside a two-byte and a three-byte character, and just after one.
    const QString splitsTwo = QString(257, 'x') + QString::fromUtf8("é") + "tail";
    // Bytes 256 to 258 are one character here, so the cut moves back two places, to 256.
    const QString splitsThree = QString(256, 'x') + QString::fromUtf8("中") + "tail";
    // This character ends exactly at byte 258, so it stays and only "tail" is lost.
    const QString endsAtCut = QString(255, 'x') + QString::fromUtf8("中") + "tail";
    // 57 one-byte characters and one of two bytes make 59, one more than a label's 58, so the cut
    // drops the last character whole.
    const QString label59 = QString(57, 'y') + QString::fromUtf8("é");
    struct Case {
        const char* what;
        int recordLength;
        Rows rows;
    } cases[] = {
        {"no rows", kMessageRecordLength, {}},
        {"only numbers below 1", kMessageRecordLength, {{0, "zero"}, {-4, "negative"}}},
        {"in order", kMessageRecordLength, {{1, "one"}, {2, "two"}, {3, "three"}}},
        {"out of order with gaps", kMessageRecordLength, {{9, "nine"}, {2, "two"}, {5, ""}, {1, "one"}}},
        {"a later row replaces a longer one", kMessageRecordLength, {{3, room258}, {1, "x"}, {3, "short"}}},
        {"a later row replaces a shorter one", kMessageRecordLength, {{2, "short"}, {2, room258}}},
        {"numbers below 1 among the others",
         kMessageRecordLength,
         {{4, "four"}, {0, "zero"}, {2, "two"}, {-1, "minus"}, {std::numeric_limits<qint32>::min(), "min"}}},
        {"overlong texts cut at a character",
         kMessageRecordLength,
         {{1, splitsTwo}, {2, splitsThree}, {3, endsAtCut}, {4, room258 + "b"}, {5, room258}}},
        {"labels", kLabelRecordLength, {{7, QString(60, 'L')}, {3, label59 + "z"}, {1, QString::fromUtf8("中文")}}},
        {"permissions", kPermisRecordLength, {{2, "Y"}, {1, QString(47, 'p')}}},
    };
    const QString path = windir.file("new.RND");
    const QString reference = windir.file("old.RND");
    for (const Case& c : cases) {
        // The reference file is written once for each case, and both ways of the writer under test
        // are measured against it.
        const Written old =
            writeWith(reference, [&] { return writeRecordsOneByOne(reference, c.recordLength, c.rows); });
        ASSERT_TRUE(old.ok) << c.what;
        // The default writes the file in one go; a limit of 0 bytes takes the record-by-record way.
        for (const qint64 limit : {kRecordImageLimit, qint64(0)}) {
            const Written w = writeWith(path, [&] { return WriteRecordFile(path, c.recordLength, c.rows, limit); });
            EXPECT_TRUE(w.ok) << c.what << ", limit " << limit;
            EXPECT_EQ(w.bytes, old.bytes) << c.what << ", limit " << limit;
            // The warnings must agree in wording, number and order; each log puts FILE in place of
            // its own path, so the two file names do not matter.
            EXPECT_EQ(w.warnings, old.warnings) << c.what << ", limit " << limit;
        }
    }
}

// A stray number far beyond the others would make an image of gigabytes: the file gets the
// two records with a hole between, as before.
TEST_F(MessageFiles, ANumberFarBeyondTheOthersLeavesAHole) {
    const QString path = windir.file("far.RND");
    // The quotient is the highest label number whose whole file still fits the image limit. A
    // thousand more puts the file past it and forces the record-by-record way.
    const qint32 far = qint32(kRecordImageLimit / kLabelRecordLength) + 1000;
    ASSERT_TRUE(WriteRecordFile(path, kLabelRecordLength, {{2, "two"}, {far, "far"}}));
    // The size counts the hole, because the last record lies at its own place and not right behind
    // record 2.
    EXPECT_EQ(QFile(path).size(), qint64(far) * kLabelRecordLength);
    gobjLabel.RetrieveFromFile(path, kLabelRecordLength);
    EXPECT_EQ(gobjLabel.Fetch(2), "two");
    EXPECT_EQ(gobjLabel.Fetch(far), "far");
    // The record before the last lies in the hole, where zeros read as a length of 0, and an empty
    // record answers as a missing label.
    EXPECT_EQ(gobjLabel.Fetch(far - 1), "No label is available for the identifier: " + QString::number(far - 1));
}

TEST_F(MessageFiles, RewritingReplacesTheOldFile) {
    writeMessages({{1, "old one"}, {9, "old nine"}});
    // The source is closed before its file is written again under the same name.
    gobjMessage.Reset();
    writeMessages({{1, "new"}});
    EXPECT_EQ(GetMessageText(1), "new");
    // Record 9 would still answer if the new row had been written into the old file; the rewrite
    // leaves one record.
    EXPECT_EQ(GetMessageText(9), "No message available for the message identifier: (9)");
}

TEST_F(MessageFiles, SourcesWithoutAFile) {
    // With neither a file nor a built-in text for the number, the message source names the number
    // in its answer and the label source gives a fixed text.
    EXPECT_EQ(gobjMessage.Fetch(7),
              "No message source has been designated.\rUnable to retrieve a message for the identifier: (7)");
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
    // The failed opens leave both sources at kind 0, as they were with no file designated.
    EXPECT_EQ(gobjMessage.kind(), 0);
    EXPECT_EQ(gobjLabel.kind(), 0);

    // A file that exists but cannot be opened: the open error with the class's prefix.
    try {
        // A directory exists, so it passes the check for a missing file and fails at the opening
        // itself, which gives a different source and description.
        gobjLabel.RetrieveFromFile(windir.path(), 60);
        ADD_FAILURE() << "a directory opened as a label file";
    } catch (const RuntimeError& e) {
        EXPECT_TRUE(e.source().startsWith("clsLabelSource::RetrieveFromFile("));
        EXPECT_TRUE(e.description().startsWith("Error opening label source file" + windir.path() + ".\r"));
    }
}

TEST_F(MessageFiles, GetMessageTextBeforeTheFileIsSet) {
    // Without a file name the answer is the bare number, and a box says that the file is not
    // loaded.
    EXPECT_EQ(GetMessageText(620), "620");
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().first().text, "Message File not yet loaded \r\nmessage - 620");

    // Once the name is set, a source that never opened answers with the built-in text, or its
    // fixed text for a number the program has none for.
    gstrMsgFilename = windir.file("tpmessg1.RND");
    EXPECT_EQ(GetMessageText(620), "Database library error");
    EXPECT_TRUE(GetMessageText(7).startsWith("No message source has been designated."));
}

TEST_F(MessageFiles, BuiltInEnglishTextsUntilTheDownloadOpensTheFiles) {
    // The name is set although nothing has been written there, as GetMessageText would otherwise
    // answer with the number and show a box. The last check of the test relies on there being
    // none.
    gstrMsgFilename = windir.file("tpmessg1.RND");
    // The boxes of the login and of the exit, before any download.
    const struct {
        qint32 number;
        const char* text;
    } before[] = {
        {12020, "Do you want to start with the outstanding cover notes and quotes?"},
        {1886, "There are incomplete transactions in the process status queue, would you like to :"},
        {1546, "Login failed. Check the user id and the password."},
    };
    for (const auto& c : before) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(GetMessageText(c.number), c.text);
    }
    EXPECT_EQ(gobjLabel.Fetch(130001), "&New Business");
    EXPECT_EQ(gobjLabel.Fetch(130041), "Review Process Status ") << "as the seed has it, blanks included";
    // A number the built-in texts lack, or none at all, reads as before.
    EXPECT_EQ(GetMessageText(99999),
              "No message source has been designated.\rUnable to retrieve a message for the identifier: (99999)");
    // With a file open, 0 is called an invalid identifier; without one it gets the same answer as
    // other numbers that have no text.
    EXPECT_EQ(GetMessageText(0),
              "No message source has been designated.\rUnable to retrieve a message for the identifier: (0)");
    EXPECT_EQ(gobjLabel.Fetch(99999), "No label source has been designated");

    // The download's files answer from then on, also for numbers the program has a text for.
    writeMessages({{12020, "Downloaded question"}, {7, "seven"}});
    const QString labels = windir.file("tplabel1.RND");
    ASSERT_TRUE(WriteRecordFile(labels, kLabelRecordLength, {{130001, "&Downloaded"}}));
    gobjLabel.RetrieveFromFile(labels, kLabelRecordLength);
    EXPECT_EQ(GetMessageText(12020), "Downloaded question");
    // 1546 had a built-in text a moment ago. The open file now answers alone, and a number it
    // lacks does not fall back on that text.
    EXPECT_EQ(GetMessageText(1546), "No message available for the message identifier: (1546)");
    EXPECT_EQ(gobjLabel.Fetch(130001), "&Downloaded");
    EXPECT_EQ(gobjLabel.Fetch(130002), "No label is available for the identifier: 130002");

    // A source closed again falls back on the built-in texts.
    gobjMessage.Reset();
    EXPECT_EQ(GetMessageText(12020), before[0].text);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(MessageFiles, EveryEnglishSeedTextIsBuiltIn) {
    // The built-in texts are the seed itself, not a copy that could drift from it.
    const struct {
        QString path;
        // The two sources are separate objects, so each is wrapped in a function and one loop
        // serves both. Neither has a file open in this test, so the answers are the built-in ones.
        std::function<QString(qint32)> fetch;
    } files[] = {
        {engine::kSeedMessagesPath, [](qint32 n) { return gobjMessage.Fetch(n); }},
        {engine::kSeedLabelsPath, [](qint32 n) { return gobjLabel.Fetch(n); }},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.path.toStdString());
        const QVector<engine::SeedText> texts = engine::readSeedTexts(f.path);
        // An empty seed would let the loop below pass without comparing anything.
        ASSERT_FALSE(texts.isEmpty());
        for (const engine::SeedText& t : texts) {
            if (t.languageId == engine::kSeedEnglish) {
                EXPECT_EQ(f.fetch(t.number), t.text) << t.number;
            }
        }
    }
}

TEST_F(MessageFiles, ConversionReturnCodes) {
    QVector<QPair<qint32, QString>> rows;
    // Each text ends in a blank that the expected results lack, so the lookup must trim it, also
    // before the return code is appended.
    for (qint32 n = 1800; n <= 1823; ++n) rows.push_back({n, "m" + QString::number(n) + " "});
    writeMessages(rows);
    // Codes from 100 to 155 go up by 5 from message 1801, so 155 is 1801 + 11 = 1812. 160 is left
    // out, and 165 to 215 continue from 1813 to 1823. Other codes, such as 101 between two steps
    // or 220 past the end, get message 1800 with the code appended.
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
    // An error adds its description to the text after a carriage return and its source to the
    // title, in brackets behind the caller's or alone if the caller gives none. Number -111 stands
    // for no message, which leaves the description alone, or an empty text without an error.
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
        // Each case must show exactly one box, so those of the case before are dropped first.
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
