#include "common/text/messages.h"

#include "common/globals.h"
#include "common/text/numtext.h"
#include "database/engine/seed_texts.h"
#include "database/engine/store.h"
#include "platform/forms/msgbox.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QtEndian>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace koru {

namespace {

struct RandomFile {
    QFile file;
    int recordLength = 0;
};

// Open files by number. Never destroyed, so a source closing its file at program end finds
// the table still there.
std::map<qint16, std::unique_ptr<RandomFile>>& fileTable() {
    static auto* table = new std::map<qint16, std::unique_ptr<RandomFile>>;
    return *table;
}

qint16 freeFileNumber() {
    qint16 n = 1;
    for (const auto& [number, file] : fileTable()) {
        if (number != n) break;
        ++n;
    }
    return n;
}

// Opens path read only with the record length; the error carries the runtime's number.
qint16 openRecordFile(const QString& path, int recordLength) {
    auto rf = std::make_unique<RandomFile>();
    rf->file.setFileName(path);
    rf->recordLength = recordLength;
    if (!rf->file.open(QIODevice::ReadOnly)) {
        const long number = QFileInfo::exists(path) ? 75 : 53;  // path/file access, not found
        throw RuntimeError(number, rf->file.errorString(), QStringLiteral("KORU"));
    }
    const qint16 n = freeFileNumber();
    fileTable()[n] = std::move(rf);
    return n;
}

RandomFile& openFile(qint16 fileNumber) {
    auto it = fileTable().find(fileNumber);
    if (it == fileTable().end()) throw RuntimeError(52, "Bad file name or number");
    return *it->second;
}

QString text(qint32 n) { return QString::number(n); }

// Record n of an open file, or empty when it has none (a record past the end is empty).
QString recordText(qint16 fileNumber, qint32 n) { return ReadRecordText(fileNumber, n); }

// The English texts of a seed file by number, read once. A damaged seed gives none: the
// sources then answer as they do without any text.
QHash<qint32, QString> readEnglish(const QString& path) {
    QHash<qint32, QString> texts;
    try {
        for (const engine::SeedText& t : engine::readSeedTexts(path))
            if (t.languageId == engine::kSeedEnglish) texts.insert(t.number, t.text);
    } catch (const engine::StoreError& e) {
        qWarning("Built-in texts %s cannot be read: %s", qPrintable(path), e.what());
    }
    return texts;
}

const QHash<qint32, QString>& builtInMessages() {
    static const QHash<qint32, QString> texts = readEnglish(engine::kSeedMessagesPath);
    return texts;
}

const QHash<qint32, QString>& builtInLabels() {
    static const QHash<qint32, QString> texts = readEnglish(engine::kSeedLabelsPath);
    return texts;
}

}  // namespace

// --- Record files ------------------------------------------------------------------------------

qint16 OpenRandomFile(const QString& path) {
    int length = 0;
    if (!gstrMsgFilename.isEmpty() && path == gstrMsgFilename) length = kMessageRecordLength;
    else if (!gstrLabelFilename.isEmpty() && path == gstrLabelFilename) length = kLabelRecordLength;
    else if (!gstrPermisFilename.isEmpty() && path == gstrPermisFilename) length = kPermisRecordLength;
    else throw RuntimeError(5, "Invalid procedure call or argument: " + path + " is not a record file");
    return openRecordFile(path, length);
}

void CloseFileNumber(qint16 fileNumber) {
    fileTable().erase(fileNumber);
}

QByteArray ReadRecordBytes(qint16 fileNumber, qint32 record) {
    RandomFile& rf = openFile(fileNumber);
    if (record < 1) throw RuntimeError(63, "Bad record number");
    const qint64 offset = qint64(record - 1) * rf.recordLength;
    if (offset >= rf.file.size() || !rf.file.seek(offset)) return {};
    return rf.file.read(rf.recordLength);
}

namespace {

// The count's top bit marks a text kept in UTF-16: a caption of Chinese characters takes two bytes
// a character there, as it did in the double-byte code page the record width was made for.
constexpr quint16 kWideText = 0x8000;

QString recordBytesText(const QByteArray& rec) {
    if (rec.size() < 2) return QString();
    const quint16 stored = qFromLittleEndian<quint16>(rec.constData());
    const int count = stored & ~kWideText;
    // A count beyond the record (a damaged file) reads what the record holds.
    const QByteArray bytes = rec.mid(2, qMin(count, int(rec.size()) - 2));
    if (stored & kWideText) return QStringDecoder(QStringConverter::Utf16LE)(bytes);
    return QString::fromUtf8(bytes);
}

// The text's bytes for a record of room bytes: UTF-8, or UTF-16 when UTF-8 does not fit and UTF-16
// is shorter; *wide is then kWideText.
QByteArray recordBytes(const QString& value, int room, quint16* wide) {
    *wide = 0;
    QByteArray utf8 = value.toUtf8();
    if (utf8.size() <= room) return utf8;
    QByteArray utf16 = QStringEncoder(QStringConverter::Utf16LE)(value);
    if (utf16.size() >= utf8.size()) return utf8;
    *wide = kWideText;
    return utf16;
}

}  // namespace

QString ReadRecordText(qint16 fileNumber, qint32 record) { return recordBytesText(ReadRecordBytes(fileNumber, record)); }

bool ReadRecordFile(const QString& path, int recordLength, QVector<QString>* texts, QString* why) {
    texts->clear();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *why = f.errorString();
        return false;
    }
    for (QByteArray rec = f.read(recordLength); !rec.isEmpty(); rec = f.read(recordLength))
        texts->append(recordBytesText(rec));
    if (f.error() != QFileDevice::NoError) {
        *why = f.errorString();
        return false;
    }
    return true;
}

bool RecordFits(int recordLength, const QString& text) {
    quint16 wide = 0;
    return recordBytes(text, recordLength - 2, &wide).size() <= recordLength - 2;
}

namespace {

// A record as the readers expect it: the byte count, the text cut to the room at a character
// boundary, zeros to the end of the record.
void putRecord(char* at, int recordLength, const QString& path, qint32 number, const QString& value) {
    const int room = recordLength - 2;
    quint16 wide = 0;
    QByteArray bytes = recordBytes(value, room, &wide);
    if (bytes.size() > room) {
        int cut = room;
        if (wide) {
            // Whole UTF-16 units, and never half of a surrogate pair.
            cut -= cut % 2;
            if (cut >= 2 && QChar::isHighSurrogate(qFromLittleEndian<quint16>(bytes.constData() + cut - 2))) cut -= 2;
        } else {
            // Never split a character: step back over continuation bytes.
            while (cut > 0 && (uchar(bytes.at(cut)) & 0xC0) == 0x80) --cut;
        }
        qWarning("Record file %s: text %d is longer than %d bytes and was cut", qPrintable(path), int(number), room);
        bytes.truncate(cut);
    }
    qToLittleEndian<quint16>(quint16(bytes.size()) | wide, at);
    std::copy(bytes.cbegin(), bytes.cend(), at + 2);
    std::fill(at + 2 + bytes.size(), at + recordLength, '\0');
}

bool skipped(const QString& path, qint32 number) {
    if (number >= 1) return false;
    qWarning("Record file %s: row number %d skipped (records count from 1)", qPrintable(path), int(number));
    return true;
}

bool writeFailed(const QString& path, const QFile& f) {
    qWarning("Record file %s cannot be written: %s", qPrintable(path), qPrintable(f.errorString()));
    return false;
}

}  // namespace

namespace {

// Writes the rows as records; keep leaves the file's other records as they were, else the file
// is written afresh. Each run of consecutive records is one write at its place (at most
// imageLimit bytes): the gaps between stay holes, which read as zeros, so a file of a few texts
// with high numbers costs no more than its texts.
bool writeRecords(const QString& path, int recordLength, const QVector<QPair<qint32, QString>>& rows,
                  qint64 imageLimit, bool keep) {
    if (!keep) QFile::remove(path);
    QFile f(path);
    if (!f.open(keep ? QIODevice::ReadWrite : QIODevice::WriteOnly)) return writeFailed(path, f);

    // Each row's record in the rows' order, so the warnings come in that order; then the
    // records by number, of rows with one number the last standing.
    QByteArray records;
    std::vector<std::pair<qint32, qsizetype>> order;
    order.reserve(size_t(rows.size()));
    for (const auto& [number, value] : rows) {
        if (skipped(path, number)) continue;
        records.resize(records.size() + recordLength);
        putRecord(records.data() + records.size() - recordLength, recordLength, path, number, value);
        order.emplace_back(number, qsizetype(order.size()));
    }
    const auto byNumber = [](const auto& a, const auto& b) { return a.first < b.first; };
    if (!std::is_sorted(order.begin(), order.end(), byNumber)) std::stable_sort(order.begin(), order.end(), byNumber);

    QByteArray run;
    qint32 runStart = 0, runNext = 0;
    const auto writeRun = [&] {
        if (run.isEmpty()) return true;
        const bool written = f.seek(qint64(runStart - 1) * recordLength) && f.write(run) == run.size();
        run.clear();
        return written;
    };
    for (size_t i = 0; i < order.size(); ++i) {
        const auto [number, index] = order[i];
        if (i + 1 < order.size() && order[i + 1].first == number) continue;
        if (run.isEmpty() || number != runNext || run.size() + recordLength > qMax<qint64>(imageLimit, recordLength)) {
            if (!writeRun()) return writeFailed(path, f);
            runStart = number;
        }
        run.append(records.constData() + qint64(index) * recordLength, recordLength);
        runNext = number + 1;
    }
    if (!writeRun()) return writeFailed(path, f);
    // Buffered bytes reach the file only here: a failing flush loses them.
    if (!f.flush()) return writeFailed(path, f);
    return true;
}

}  // namespace

bool WriteRecordFile(const QString& path, int recordLength, const QVector<QPair<qint32, QString>>& rows,
                     qint64 imageLimit) {
    return writeRecords(path, recordLength, rows, imageLimit, false);
}

bool WriteRecordsInto(const QString& path, int recordLength, const QVector<QPair<qint32, QString>>& rows,
                      qint64 imageLimit) {
    return writeRecords(path, recordLength, rows, imageLimit, true);
}

// --- clsMessageSource ----------------------------------------------------------------------------

clsMessageSource::clsMessageSource() = default;

clsMessageSource::~clsMessageSource() { Reset(); }

void clsMessageSource::RetrieveFromFile(const QString& szFileName, qint16 iRecordSize) {
    if (!QFileInfo::exists(szFileName))
        throw RuntimeError(-1, "The file (" + szFileName + ") doesn't exist.",
                           "clsMessageSource::RetrieveFromFile");
    qint16 n = 0;
    try {
        n = openRecordFile(szFileName, iRecordSize);
    } catch (const RuntimeError& e) {
        throw RuntimeError(e.number(), e.description(),
                           "clsMessageSource::RetrieveFromFile(" + e.source() + ")");
    }
    Reset();
    fileNumber_ = n;
    kind_ = 2;
}

QString clsMessageSource::Fetch(qint32 lIdentifer) const {
    switch (kind_) {
        case 0: {
            // Until the download opens the file, the English texts built into the program.
            const auto it = builtInMessages().constFind(lIdentifer);
            if (it != builtInMessages().cend()) return *it;
            return "No message source has been designated.\rUnable to retrieve a message for the identifier: (" +
                   text(lIdentifer) + ")";
        }
        case 2: {
            if (lIdentifer <= 0)
                return "The following message identifier is invalid: (" + text(lIdentifer) + ")";
            const QString t = recordText(fileNumber_, lIdentifer);
            if (t.isEmpty())
                return "No message available for the message identifier: (" + text(lIdentifer) + ")";
            return t;
        }
        default: return QString();
    }
}

void clsMessageSource::DisplayOK(qint32 lErrorNumber, const RuntimeError* objErr,
                                 const QString& szSource) const {
    QString prompt;
    if (lErrorNumber == -111) prompt = objErr ? objErr->description() : QString();
    else if (objErr) prompt = Fetch(lErrorNumber) + "\r" + objErr->description();
    else prompt = Fetch(lErrorNumber);

    QString title;
    if (!szSource.isEmpty() && objErr) title = szSource + " (" + objErr->source() + ") ";
    else if (!szSource.isEmpty()) title = szSource;
    else if (objErr) title = objErr->source();
    forms::MsgBox(prompt, forms::vbOKOnly, title);
}

void clsMessageSource::Reset() {
    if (kind_ == 2) CloseFileNumber(fileNumber_);
    fileNumber_ = 0;
    kind_ = 0;
}

// --- clsLabelSource ------------------------------------------------------------------------------

clsLabelSource::clsLabelSource() = default;

clsLabelSource::~clsLabelSource() { Reset(); }

void clsLabelSource::RetrieveFromFile(const QString& szFileName, qint16 iRecordSize) {
    if (!QFileInfo::exists(szFileName))
        throw RuntimeError(-1, "The inputted label source file name," + szFileName + " doesn't exist.",
                           "clsLabelSource::RetrieveFromFile");
    qint16 n = 0;
    try {
        n = openRecordFile(szFileName, iRecordSize);
    } catch (const RuntimeError& e) {
        throw RuntimeError(e.number(),
                           "Error opening label source file" + szFileName + ".\r" + e.description(),
                           "clsLabelSource::RetrieveFromFile(" + e.source() + ")");
    }
    Reset();
    fileNumber_ = n;
    kind_ = 2;
}

QString clsLabelSource::Fetch(qint32 lIdentifer) const {
    switch (kind_) {
        case 0: {
            const auto it = builtInLabels().constFind(lIdentifer);
            if (it != builtInLabels().cend()) return *it;
            return "No label source has been designated";
        }
        case 2: {
            const QString t = lIdentifer != 0 ? recordText(fileNumber_, lIdentifer) : QString();
            if (t.isEmpty()) return "No label is available for the identifier: " + text(lIdentifer);
            return t;
        }
        default: return QString();
    }
}

void clsLabelSource::Reset() {
    if (kind_ == 2) CloseFileNumber(fileNumber_);
    fileNumber_ = 0;
    kind_ = 0;
}

// --- Lookups -------------------------------------------------------------------------------------

QString GetMessageText(qint32 n) {
    if (!gstrMsgFilename.isEmpty()) return TrimBlanks(gobjMessage.Fetch(n));
    forms::MsgBox("Message File not yet loaded \r\nmessage - " + text(n), forms::vbOKOnly);
    return text(n);
}

QString GetConversionReturnMessage(qint32 code) {
    if (code >= 100 && code <= 155 && code % 5 == 0) return GetMessageText(1801 + (code - 100) / 5);
    if (code >= 165 && code <= 215 && code % 5 == 0) return GetMessageText(1813 + (code - 165) / 5);
    return GetMessageText(1800) + "-- Return Code : " + text(code);
}

}  // namespace koru
