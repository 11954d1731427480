#pragma once
// The numbered message and label texts of the seed (database/seed/messages.tsv, labels.tsv),
// built into the program. The seed loader puts them into the database; the client reads the
// English ones as its texts until the language download has written the record files.

#include <QString>
#include <QVector>

namespace koru::engine {

inline const QString kSeedMessagesPath = QStringLiteral(":/database/seed/messages.tsv");
inline const QString kSeedLabelsPath = QStringLiteral(":/database/seed/labels.tsv");
inline constexpr qint32 kSeedEnglish = 1;

struct SeedText {
    int line = 0;  // in the file, from 1, for error reports
    qint32 number = 0;
    qint32 languageId = 0;
    QString text;
};

// The texts of a seed file: number<TAB>language_id<TAB>text, the text taken as it is to the end
// of the line; blank lines and lines starting with # are skipped. Throws StoreError when the
// file cannot be read or a line is malformed.
QVector<SeedText> readSeedTexts(const QString& path);

}  // namespace koru::engine
