#pragma once
// What the letters' tests share: the letters' own message texts as the seed gives them, boxes
// answered by the test, and templates of the keys a test needs.

#include "common/globals.h"
#include "common/text/messages.h"
#include "database/engine/seed_texts.h"
#include "platform/forms/msgbox.h"
#include "tests/support/docx.h"
#include "tests/support/fixtures.h"

#include <QStringList>

namespace koru::test {

// The seed's English texts of the letters (21490 on) in the session's message file.
inline void writeLetterMessages(QVector<QPair<qint32, QString>> rows) {
    for (const engine::SeedText& t : engine::readSeedTexts(engine::kSeedMessagesPath))
        if (t.number >= 21490 && t.number <= 21502 && t.languageId == engine::kSeedEnglish) rows.push_back({t.number, t.text});
    WriteRecordFile(gstrMsgFilename, kMessageRecordLength, rows);
    gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
}

// A DOCX whose body has one paragraph per entry (an entry's "|" cuts it into runs) and whose first
// header holds the given paragraph when there is one.
inline bool writeLetterTemplate(const QString& path, const QStringList& paragraphs, const QString& header = {}) {
    auto runs = [](const QString& text) {
        QByteArray out;
        for (const QString& piece : text.split(u'|'))
            out += "<w:r><w:t xml:space=\"preserve\">" + piece.toHtmlEscaped().toUtf8() + "</w:t></w:r>";
        return "<w:p>" + out + "</w:p>";
    };
    QByteArray body;
    for (const QString& p : paragraphs) body += runs(p);
    return writeDocx(path, body, header.isEmpty() ? QByteArray() : runs(header));
}

}  // namespace koru::test
