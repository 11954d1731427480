#pragma once
// Numbered message and label texts, read by number from the local record files that the
// language download writes at login. Record n holds text n: a 16-bit little-endian byte count,
// then that many bytes of UTF-8 text (of UTF-16 when the count's top bit is set, for a text that
// is shorter so, as Chinese captions are). Until a source has its file open it answers with the
// English texts of the seed, built into the program, so boxes before the download read.

#include "platform/forms/runtime_error.h"

#include <QPair>
#include <QString>
#include <QVector>

namespace koru {

inline constexpr int kMessageRecordLength = 260;
inline constexpr int kLabelRecordLength = 60;
inline constexpr int kPermisRecordLength = 48;

class clsMessageSource {
public:
    clsMessageSource();
    ~clsMessageSource();
    clsMessageSource(const clsMessageSource&) = delete;
    clsMessageSource& operator=(const clsMessageSource&) = delete;

    // Opens the file read only; raises koru::RuntimeError when it is missing or cannot be opened.
    void RetrieveFromFile(const QString& szFileName, qint16 iRecordSize);
    QString Fetch(qint32 lIdentifer) const;
    // An OK box with the message and the error's description (err may be null).
    void DisplayOK(qint32 lErrorNumber, const RuntimeError* objErr, const QString& szSource) const;
    void Reset();

    qint16 kind() const { return kind_; }

private:
    qint16 kind_ = 0;  // 0 no source, 1 object source (never set), 2 random file
    qint16 fileNumber_ = 0;
};

class clsLabelSource {
public:
    clsLabelSource();
    ~clsLabelSource();
    clsLabelSource(const clsLabelSource&) = delete;
    clsLabelSource& operator=(const clsLabelSource&) = delete;

    void RetrieveFromFile(const QString& szFileName, qint16 iRecordSize);
    QString Fetch(qint32 lIdentifer) const;
    // Closes the file; the source has none again (the download reopens on a new file).
    void Reset();

    qint16 kind() const { return kind_; }

private:
    qint16 kind_ = 0;
    qint16 fileNumber_ = 0;
};

// The session's sources, kind 0 (the built-in English texts) until the language download opens
// their files.
inline clsMessageSource gobjMessage;
inline clsLabelSource gobjLabel;

// Message n of the session's language, trimmed.
QString GetMessageText(qint32 n);
// Message of a return code of the currency-conversion component.
QString GetConversionReturnMessage(qint32 code);

// --- Random-access record files by file number --------------------------------------------
// Opens one of gstrMsgFilename, gstrLabelFilename, gstrPermisFilename read only with its record
// length and returns the file number. Raises koru::RuntimeError when it cannot be opened.
qint16 OpenRandomFile(const QString& path);
void CloseFileNumber(qint16 fileNumber);
// Record n (from 1) of an open file: its raw bytes (shorter or empty past the end of the file),
// or the text it holds. A record number below 1 raises koru::RuntimeError (bad record number).
QByteArray ReadRecordBytes(qint16 fileNumber, qint32 record);
QString ReadRecordText(qint16 fileNumber, qint32 record);

// Writes a record file afresh (an old file is deleted first), one record per row; of rows with
// the same number the last one stands. A row whose number is below 1 is skipped and a text
// longer than the record is cut at a character boundary; both are logged. Each run of
// consecutive records is written in one go (of at most imageLimit bytes); records never written
// are holes that read as zeros. False when the file cannot be written.
inline constexpr qint64 kRecordImageLimit = 64 * 1024 * 1024;
bool WriteRecordFile(const QString& path, int recordLength, const QVector<QPair<qint32, QString>>& rows,
                     qint64 imageLimit = kRecordImageLimit);
// The same over the records of an existing file (made when missing): the records the rows carry
// are written, every other record stays as it was.
bool WriteRecordsInto(const QString& path, int recordLength, const QVector<QPair<qint32, QString>>& rows,
                      qint64 imageLimit = kRecordImageLimit);
// Whether the text fits a record of that length whole (the writers cut one that does not).
bool RecordFits(int recordLength, const QString& text);
// Every record of a record file, from record 1 to its last, as texts (empty for a record never
// written). False with the reason when the file cannot be read.
bool ReadRecordFile(const QString& path, int recordLength, QVector<QString>* texts, QString* why);

}  // namespace koru
