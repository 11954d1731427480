// The seed's text files as the seed loader and the built-in texts read them: comments and blank
// lines skipped, the text kept to the end of its line, a malformed line named by its number. Every
// text is seeded in English and in Chinese, every message number the program shows is seeded, every
// caption of every screen carries a seeded label number, and a text the program looks up by its
// English words reads one way.
#include "database/engine/seed_texts.h"

#include "common/text/messages.h"
#include "common/text/translate.h"
#include "database/engine/store.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <optional>

namespace koru::test {
namespace KORU_FILE_NS {

class SeedTextsTest : public ::testing::Test {
protected:
    QString write(const QByteArray& content) {
        const QString path = dir.filePath("texts.tsv");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(SeedTextsTest, TextsRunToTheEndOfTheLine) {
    const QString path = write("# number\tlanguage\ttext\n"
                               "\n"
                               "12020\t1\tDo you \"start\"?\tstill the text \r\n"
                               " 7 \t 2 \t\xe4\xb8\xad\xe6\x96\x87\n"
                               "8\t1\t\n");
    const QVector<engine::SeedText> texts = engine::readSeedTexts(path);
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0].line, 3);
    EXPECT_EQ(texts[0].number, 12020);
    EXPECT_EQ(texts[0].languageId, 1);
    EXPECT_EQ(texts[0].text, "Do you \"start\"?\tstill the text ") << "only the line's CR is cut";
    EXPECT_EQ(texts[1].number, 7);
    EXPECT_EQ(texts[1].languageId, 2);
    EXPECT_EQ(texts[1].text, QString::fromUtf8("中文"));
    EXPECT_EQ(texts[2].text, "");
}

TEST_F(SeedTextsTest, MalformedLinesAndMissingFilesFail) {
    const struct {
        const char* content;
        const char* message;
    } cases[] = {
        {"1\t1\tok\nx\t1\tbad number\n", "line 2: expected number<TAB>language_id<TAB>text"},
        {"1\tEnglish\ttext\n", "line 1: expected"},
        {"no tabs at all\n", "line 1: expected"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        try {
            engine::readSeedTexts(write(c.content));
            ADD_FAILURE() << "no error";
        } catch (const engine::StoreError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(engine::readSeedTexts(dir.filePath("missing.tsv")), engine::StoreError);
}

// The languages each number of a seed file has.
QMap<qint32, QSet<qint32>> languagesByNumber(const QString& path) {
    QMap<qint32, QSet<qint32>> out;
    for (const engine::SeedText& t : engine::readSeedTexts(path)) out[t.number].insert(t.languageId);
    return out;
}

// The files of the source tree that match the patterns, outside the build folders, .git and the
// skipped top folders.
QStringList sourceFiles(const QString& root, const QStringList& patterns, const QStringList& skipped) {
    const QDir top(root);
    QStringList out;
    for (const QString& name : top.entryList(patterns, QDir::Files)) out << top.filePath(name);
    for (const QString& name : top.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (skipped.contains(name) || name.startsWith(QLatin1String("build")) || name == u".git") continue;
        QDirIterator it(top.filePath(name), patterns, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) out << it.next();
    }
    out.sort();
    return out;
}

// The numbers of the messages the program's sources show: GetMessageText with a number or a
// constant of the file, every kMsg constant, and the file's helpers that hand their qint32
// parameter to GetMessageText, called with a number or a constant.
QSet<qint32> messageNumbersRaised(const QString& root) {
    static const QRegularExpression constant(QStringLiteral("\\b(k\\w+)\\s*=\\s*(\\d+)\\s*[;,]"));
    static const QRegularExpression direct(QStringLiteral("GetMessageText\\(\\s*(\\d+|k\\w+)\\s*\\)"));
    static const QRegularExpression helper(QStringLiteral(
        "(\\w+)\\s*(?:=\\s*\\[[^\\]]*\\]\\s*)?\\(\\s*(?:const\\s+)?qint32\\s+(\\w+)[^)]*\\)[^{;]*\\{[^{}]*?"
        "GetMessageText\\(\\s*\\2\\s*\\)"));
    QSet<qint32> out;
    const QStringList skipped = {QStringLiteral("tests"), QStringLiteral("bench"), QStringLiteral("database"),
                                 QStringLiteral("scripts")};
    for (const QString& path : sourceFiles(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, skipped)) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(f.readAll());
        QMap<QString, qint32> constants;
        for (auto m = constant.globalMatch(text); m.hasNext();) {
            const auto c = m.next();
            constants.insert(c.captured(1), c.captured(2).toInt());
            if (c.captured(1).startsWith(QLatin1String("kMsg"))) out.insert(c.captured(2).toInt());
        }
        const auto number = [&](const QString& arg) -> std::optional<qint32> {
            bool ok = false;
            const qint32 n = arg.toInt(&ok);
            if (ok) return n;
            if (constants.contains(arg)) return constants.value(arg);
            return std::nullopt;
        };
        for (auto m = direct.globalMatch(text); m.hasNext();)
            if (const auto n = number(m.next().captured(1))) out.insert(*n);
        for (auto h = helper.globalMatch(text); h.hasNext();) {
            const QRegularExpression call(QStringLiteral("\\b%1\\(\\s*(\\d+|k\\w+)\\s*[,)]")
                                              .arg(QRegularExpression::escape(h.next().captured(1))));
            for (auto m = call.globalMatch(text); m.hasNext();)
                if (const auto n = number(m.next().captured(1))) out.insert(*n);
        }
    }
    return out;
}

TEST(SeedTextFiles, EveryTextIsSeededInEnglishAndChinese) {
    for (const QString& path : {engine::kSeedMessagesPath, engine::kSeedLabelsPath}) {
        SCOPED_TRACE(path.toStdString());
        const auto languages = languagesByNumber(path);
        EXPECT_GT(languages.size(), 700);
        QStringList oneLanguage;
        for (auto it = languages.cbegin(); it != languages.cend(); ++it)
            if (it.value() != QSet<qint32>{1, 2}) oneLanguage << QString::number(it.key());
        EXPECT_TRUE(oneLanguage.isEmpty()) << oneLanguage.join(u' ').toStdString();
    }
}

TEST(SeedTextFiles, EveryMessageTheProgramShowsIsSeeded) {
    const QSet<qint32> raised = messageNumbersRaised(QStringLiteral(KORU_SOURCE_DIR));
    // The worksheet cells' refusals and the delete of the last location, so the scan sees them.
    for (qint32 n : {649, 660, 629, 344, 592, 1775, 1753, 601, 1567}) EXPECT_TRUE(raised.contains(n)) << n;
    ASSERT_GT(raised.size(), 500);
    const auto languages = languagesByNumber(engine::kSeedMessagesPath);
    QList<qint32> missing;
    for (qint32 n : raised)
        if (!languages.value(n).contains(1) || !languages.value(n).contains(2)) missing << n;
    std::sort(missing.begin(), missing.end());
    QStringList names;
    for (qint32 n : missing) names << QString::number(n);
    EXPECT_TRUE(missing.isEmpty()) << "not seeded in both languages: " << names.join(u' ').toStdString();
}

// The label texts by number and language.
QHash<qint32, QHash<qint32, QString>> labelTexts() {
    QHash<qint32, QHash<qint32, QString>> out;
    for (const engine::SeedText& t : engine::readSeedTexts(engine::kSeedLabelsPath)) out[t.number][t.languageId] = t.text;
    return out;
}

// The numbers whose English text is the text, as the lookup by text matches them: blanks at the
// ends and letter case aside, the access key's "&" as written.
QList<qint32> labelsOfText(const QHash<qint32, QHash<qint32, QString>>& labels, const QString& text) {
    QList<qint32> out;
    for (auto it = labels.cbegin(); it != labels.cend(); ++it)
        if (it->contains(1) && it->value(1).trimmed().compare(text.trimmed(), Qt::CaseInsensitive) == 0)
            out << it.key();
    std::sort(out.begin(), out.end());
    return out;
}

// A caption as a screen's .ui file designs it: the form's title or a caption control's text.
struct DesignedCaption {
    QString form;
    QString control;
    QString caption;
    QString tag;
};

// The property that holds the caption of a control of the class; empty for a class without one.
QString captionProperty(const QString& widgetClass) {
    if (widgetClass == u"QGroupBox") return QStringLiteral("title");
    for (const char* c : {"QLabel", "QPushButton", "QCheckBox", "QRadioButton"})
        if (widgetClass == QLatin1String(c)) return QStringLiteral("text");
    return {};
}

// The captions of a .ui file with their tags: a custom control counts as the class it extends.
QVector<DesignedCaption> designedCaptions(const QString& path, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = f.errorString();
        return {};
    }
    const QByteArray xml = f.readAll();
    QHash<QString, QString> extends;
    for (QXmlStreamReader r(xml); !r.atEnd();) {
        if (r.readNext() != QXmlStreamReader::StartElement || r.name() != u"customwidget") continue;
        QString name, base;
        while (!(r.readNext() == QXmlStreamReader::EndElement && r.name() == u"customwidget") && !r.atEnd()) {
            if (r.isStartElement() && r.name() == u"class") name = r.readElementText();
            else if (r.isStartElement() && r.name() == u"extends") base = r.readElementText();
        }
        extends.insert(name, base);
    }
    struct Open {
        QString captionName;  // the property of the form's title or of the control's caption
        DesignedCaption caption;
    };
    QVector<Open> widgets;
    QVector<DesignedCaption> out;
    QStringList elements;
    QString property;
    QString form;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        const QXmlStreamReader::TokenType token = r.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QString parent = elements.value(elements.size() - 1);
            if (r.name() == u"widget") {
                QString widgetClass = r.attributes().value(QLatin1String("class")).toString();
                for (int i = 0; i < 5 && extends.contains(widgetClass); ++i) widgetClass = extends.value(widgetClass);
                const QString name = r.attributes().value(QLatin1String("name")).toString();
                if (widgets.isEmpty()) form = name;
                widgets.push_back({widgets.isEmpty() ? QStringLiteral("windowTitle") : captionProperty(widgetClass),
                                   {form, name, {}, {}}});
            } else if (r.name() == u"property" && parent == u"widget") {
                property = r.attributes().value(QLatin1String("name")).toString();
            } else if (r.name() == u"string" && parent == u"property" && elements.value(elements.size() - 2) == u"widget") {
                const QString text = r.readElementText();
                Open& w = widgets.last();
                if (property == u"tag") w.caption.tag = text;
                else if (!w.captionName.isEmpty() && property == w.captionName) w.caption.caption = text;
                continue;  // the text was read up to its end
            }
            elements << r.name().toString();
        } else if (token == QXmlStreamReader::EndElement) {
            elements.removeLast();
            if (r.name() == u"widget") {
                if (!widgets.last().caption.caption.trimmed().isEmpty()) out << widgets.last().caption;
                widgets.removeLast();
            }
        }
    }
    if (r.hasError()) *error = r.errorString();
    return out;
}

// The text as a screen shows it: the access key's "&" out ("&&" stands for one), blanks at the ends out.
QString shownText(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out.trimmed();
}

// A mark, a figure or a single letter (a tick, ">", "0.00", "X") reads the same in every language.
bool hasWords(const QString& caption) {
    const QString shown = shownText(caption);
    const auto letters = std::count_if(shown.cbegin(), shown.cend(), [](QChar c) { return c.isLetter(); });
    return letters > 1 || (letters == 1 && shown.size() > 1);
}

TEST(SeedTextFiles, EveryCaptionOfEveryScreenCarriesASeededLabelNumber) {
    const auto labels = labelTexts();
    const QString root = QStringLiteral(KORU_SOURCE_DIR);
    QStringList faults;
    int captions = 0;
    for (const QString& path : sourceFiles(root, {QStringLiteral("*.ui")}, {})) {
        QString error;
        const QVector<DesignedCaption> designed = designedCaptions(path, &error);
        const QString file = path.mid(root.size() + 1);
        if (!error.isEmpty()) faults << file + ": " + error;
        for (const DesignedCaption& c : designed) {
            // The sign-on screen is shown before the labels are downloaded: its captions are keys of
            // the language library.
            if (c.form == u"frmLogin" || !hasWords(c.caption)) continue;
            ++captions;
            const QString where = QStringLiteral("%1: %2 \"%3\" ").arg(file, c.control, c.caption);
            const qint32 number = ParseLabelTag(c.tag).number;
            if (!RecordFits(kLabelRecordLength, c.caption)) {
                // No record of the label file holds it (the file would cut it, the label copy refuses
                // it): it keeps its designed text.
                if (number > 0) faults << where + "is too long for the label record of its number";
                continue;
            }
            if (number <= 0) {
                faults << where + "has no label number";
                continue;
            }
            const QHash<qint32, QString> texts = labels.value(number);
            if (!texts.contains(1) || !texts.contains(2)) {
                faults << where + QStringLiteral("carries %1, which is not seeded in English and Chinese").arg(number);
                continue;
            }
            if (shownText(texts.value(1)).compare(shownText(c.caption), Qt::CaseInsensitive) != 0)
                faults << where + QStringLiteral("carries %1, whose English text is \"%2\"").arg(number).arg(texts.value(1));
            for (qint32 language : {1, 2})
                if (!RecordFits(kLabelRecordLength, texts.value(language)))
                    faults << where + QStringLiteral("carries %1, whose text in language %2 is longer than a label record")
                                          .arg(number)
                                          .arg(language);
        }
    }
    EXPECT_GT(captions, 1500);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " captions:\n" << faults.join(u'\n').toStdString();
}

// The texts the program's sources look up by their English words, with where: TranslateLabel with a
// literal text alone, or with a label number that names none (0 or less).
QMap<QString, QStringList> textsLookedUp(const QString& root) {
    static const QRegularExpression alone(QStringLiteral(
        R"re(\bTranslateLabel\(\s*(?:QStringLiteral\(\s*)?"((?:[^"\\]|\\.)*)"\s*\)?\s*\))re"));
    static const QRegularExpression numbered(QStringLiteral(
        R"re(\bTranslateLabel\((?:\s*[\w:]+\s*,){3}\s*(?:QStringLiteral\(\s*)?"((?:[^"\\]|\\.)*)"\s*\)?\s*,\s*(-?\d+)\s*\))re"));
    QMap<QString, QStringList> out;
    for (const QString& path : sourceFiles(root, {QStringLiteral("*.cpp")}, {QStringLiteral("tests"), QStringLiteral("bench")})) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(f.readAll());
        const auto note = [&](const QRegularExpressionMatch& m) {
            const QString literal = m.captured(1).replace(QLatin1String("\\\""), QLatin1String("\"")).replace(
                QLatin1String("\\\\"), QLatin1String("\\"));
            const qsizetype line = text.left(m.capturedStart()).count(u'\n') + 1;
            out[literal] << QStringLiteral("%1:%2").arg(path.mid(root.size() + 1)).arg(line);
        };
        for (auto m = alone.globalMatch(text); m.hasNext();) note(m.next());
        for (auto m = numbered.globalMatch(text); m.hasNext();) {
            const auto match = m.next();
            if (match.captured(2).toInt() <= 0) note(match);
        }
    }
    return out;
}

// The lookup takes the highest number of that English text: a text seeded under several numbers
// must read alike whichever it is, in Chinese and (unless every label spells it otherwise) in English
// as the code writes it.
TEST(SeedTextFiles, EveryTextLookedUpByItsEnglishReadsOneWay) {
    const auto labels = labelTexts();
    const QMap<QString, QStringList> looked = textsLookedUp(QStringLiteral(KORU_SOURCE_DIR));
    for (const char* text : {"New Business", "Policy No.", "View", "Reinsurance"}) EXPECT_TRUE(looked.contains(text)) << text;
    ASSERT_GT(looked.size(), 50);
    QStringList faults;
    for (auto it = looked.cbegin(); it != looked.cend(); ++it) {
        const QList<qint32> numbers = labelsOfText(labels, it.key());
        if (numbers.isEmpty()) continue;
        QStringList chinese, english;
        for (qint32 n : numbers) {
            if (!chinese.contains(labels.value(n).value(2))) chinese << labels.value(n).value(2);
            if (!english.contains(labels.value(n).value(1).trimmed())) english << labels.value(n).value(1).trimmed();
        }
        const QString where = QStringLiteral("\"%1\" (%2) ").arg(it.key(), it.value().join(u' '));
        if (chinese.size() > 1) faults << where + "reads " + chinese.join(QStringLiteral(" or ")) + " in Chinese";
        const QString answer = labels.value(numbers.last()).value(1).trimmed();
        if (english.size() > 1 && answer != it.key().trimmed())
            faults << where + "reads \"" + answer + "\" in English, of " + english.join(QStringLiteral(", "));
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

}  // namespace
}  // namespace koru::test
