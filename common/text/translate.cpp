#include "common/text/translate.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "platform/forms/controls.h"
#include "platform/forms/runtime_error.h"
#include "platform/language/language.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <QHash>

#include <mutex>

namespace koru {

namespace {

bool isMenuItem(const QObject* control) {
    return qobject_cast<const QAction*>(control) || qobject_cast<const QMenu*>(control);
}

// Record n of the open label file, trimmed; no file: empty.
QString labelRecord(qint16 labelFile, qint32 n) {
    if (labelFile == 0) return {};
    return ReadRecordText(labelFile, n).trimmed();
}

struct LabelFile {
    qint16 number = 0;
    LabelFile() {
        // Before the download at login there is no label file yet: every record reads empty.
        if (!gstrLabelFilename.isEmpty()) number = OpenRandomFile(gstrLabelFilename);
    }
    ~LabelFile() {
        if (number != 0) CloseFileNumber(number);
    }
    LabelFile(const LabelFile&) = delete;
    LabelFile& operator=(const LabelFile&) = delete;
};

}  // namespace

LabelTag ParseLabelTag(const QString& tag) {
    LabelTag r;
    const qsizetype first = tag.indexOf('#');
    if (tag.isEmpty() || first < 0) return r;
    const qsizetype second = tag.indexOf('#', first + 1);
    if (second < 0) {
        r.rest = tag.mid(first + 1);
        return r;
    }
    r.rest = tag.mid(second + 1);
    r.number = ValInt32(tag.mid(first + 1, second - first - 1));
    return r;
}

bool IsCaptionControl(const QObject* control) {
    return qobject_cast<const QLabel*>(control) || isMenuItem(control) ||
           qobject_cast<const QCheckBox*>(control) || qobject_cast<const QPushButton*>(control) ||
           qobject_cast<const QGroupBox*>(control) || qobject_cast<const QRadioButton*>(control);
}

namespace {

// The session's translations asked for so far, by where they were asked (server, database, login,
// connection) and what was asked: the labels are downloaded at login and screens ask for the same
// captions each time they load.
struct TranslationMemo {
    std::mutex mutex;
    QHash<QString, QString> answers;
};

TranslationMemo& translationMemo() {
    static TranslationMemo memo;
    return memo;
}

QString translationKey(const QString& refGroup, const QString& languageId, qint16 connection, const QString& text,
                       qint32 labelNumber) {
    const QChar gap(u'\x1f');
    return gstrMainServer + gap + gstrMainDatabase + gap + gstrMainUser + gap + QString::number(connection) + gap + refGroup +
           gap + languageId + gap + QString::number(labelNumber) + gap + text;
}

}  // namespace

void ForgetLabelTranslations() {
    TranslationMemo& memo = translationMemo();
    const std::lock_guard lock(memo.mutex);
    memo.answers.clear();
}

QString TranslateLabel(const QString& refGroup, const QString& languageId, qint16 connection,
                       const QString& text, qint32 labelNumber) {
    TranslationMemo& memo = translationMemo();
    const QString key = translationKey(refGroup, languageId, connection, text, labelNumber);
    {
        const std::lock_guard lock(memo.mutex);
        const auto known = memo.answers.constFind(key);
        if (known != memo.answers.constEnd()) return *known;
    }
    const auto keep = [&](const QString& answer) {
        const std::lock_guard lock(memo.mutex);
        memo.answers.insert(key, answer);
        return answer;
    };
    try {
        const QString command = "exec cl_chn_label_translate " + SQL_FormatValue(refGroup, 1) + "," +
                                SQL_FormatValue(languageId, 2) + "," + SQL_FormatValue(text, 1) + "," +
                                SQL_FormatValue("CL", 1) + "," +
                                SQL_FormatValue(QString::number(labelNumber), 2);
        if (ExecuteSQLCommand(command) == 0) return text;
        if (SqlResults(connection) == 0) return text;
        bool gotRow = false;
        QString kept;
        for (int rc = SqlNextRow(connection); rc != -2 && rc != 0; rc = SqlNextRow(connection)) {
            kept = SqlData(connection, 2);
            gotRow = true;
        }
        SqlRetStatus(connection);
        const QString t = kept.trimmed();
        if (!gotRow || t.isEmpty() || t == "&") return keep(text);
        return keep(kept);
    } catch (const RuntimeError&) {
        // No session yet, or a language id that is not a number: the text stays as it is.
        return text;
    }
}

QString TranslateLabel(const QString& text) {
    return TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn, text, -1);
}

namespace {

// Where the caption's access key is marked: the index of the single "&" before it, or -1.
qsizetype mnemonicAt(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return i;
    }
    return -1;
}

// The translation keeps the designed caption's access key: a keyboard user reaches the control
// in every language. The same text keeps its place; else a word that begins with the key, else the
// key where the text has it; a Latin text without it takes its first letter ("&" in front, as
// always); any other text gets the key after it, "确定(&O)".
QString withDesignedMnemonic(const QString& caption, const QString& t) {
    const qsizetype at = mnemonicAt(caption);
    if (at < 0 || mnemonicAt(t) >= 0 || t.isEmpty()) return t;
    const QChar key = caption[at + 1];
    QString plain = caption;
    plain.remove(at, 1);
    if (plain.compare(t, Qt::CaseInsensitive) == 0) return QString(t).insert(at, u'&');
    qsizetype place = -1;
    for (qsizetype i = 0; i < t.size() && place < 0; ++i)
        if (t[i].toUpper() == key.toUpper() && (i == 0 || !t[i - 1].isLetterOrNumber())) place = i;
    if (place < 0) place = t.indexOf(key, 0, Qt::CaseInsensitive);
    if (place >= 0) return QString(t).insert(place, u'&');
    if (t[0].unicode() < 0x250 && t[0].isLetterOrNumber()) return u'&' + t;
    return t + QStringLiteral("(&") + key.toUpper() + u')';
}

}  // namespace

QString KeepAccessKey(const QString& designed, const QString& translated) {
    return withDesignedMnemonic(designed, translated);
}

QString WithoutAccessKey(const QString& text) {
    QString t = text;
    const qsizetype at = mnemonicAt(t);
    if (at < 0) return t;
    // The key after the text ("(&A)") goes whole; a key inside it loses only its "&".
    if (at >= 1 && t[at - 1] == u'(' && at + 3 == t.size() && t.back() == u')') return t.left(at - 1).trimmed();
    return t.remove(at, 1);
}

QString LookupCaption(qint16 labelFile, qint32 labelNumber, const QString& caption,
                      const QString& refGroup, const QString& languageId, qint16 connection, bool accessKey) {
    if (caption.isEmpty()) return {};
    QString t;
    if (labelNumber <= 0) {
        t = TranslateLabel(refGroup, languageId, connection, caption, -1);
    } else {
        t = labelRecord(labelFile, labelNumber);
        if (t.isEmpty() && gbMainSessionOpen)
            t = TranslateLabel(refGroup, languageId, connection, caption, labelNumber);
    }
    if (accessKey) t = withDesignedMnemonic(caption, t);
    return t.isEmpty() ? caption : t;
}

void TranslateFormLabels(QWidget* screen, const QString& refGroup, const QString& languageId,
                         qint16 connection) {
    if (!screen) return;
    LabelFile file;

    const LabelTag own = ParseLabelTag(forms::Tag(screen));
    if (own.number > 0) forms::setTag(screen, own.rest);
    if (!screen->windowTitle().isEmpty())
        screen->setWindowTitle(
            LookupCaption(file.number, own.number, screen->windowTitle(), refGroup, languageId, connection));

    const QList<QObject*> controls = forms::Controls(screen);
    for (QObject* control : controls) {
        if (!IsCaptionControl(control)) continue;
        qint32 n = 0;
        if (!isMenuItem(control)) {
            const LabelTag tag = ParseLabelTag(forms::Tag(control));
            n = tag.number;
            if (n > 0) forms::setTag(control, tag.rest);
        }
        const QString designed = forms::Caption(control);
        if (designed.isEmpty()) continue;
        // A label without a buddy shows its "&" as it is ("D&B Number"): it has no access key to keep.
        const auto* label = qobject_cast<const QLabel*>(control);
        const bool accessKey = !label || label->buddy();
        const QString caption = LookupCaption(file.number, n, designed, refGroup, languageId, connection, accessKey);
        const QString trimmed = caption.trimmed();
        forms::setCaption(control, trimmed.isEmpty() || trimmed == "&" ? designed : caption);
    }
}

void SetTransactionTitle(QWidget* screen, const QString& title, const QString& otherTitle) {
    if (!screen) return;
    const QString newBusiness = TranslateLabel("New Business");
    const QString endorsement = TranslateLabel("Endorsement");
    const QString renewal = TranslateLabel("Renewal");
    const QString cancellation = TranslateLabel("Cancellation");
    const QString reinstatement = TranslateLabel("Reinstatement");
    const QString oneTimeEndt = TranslateLabel("One Time Endorsement");
    const QString enquiry = TranslateLabel("Enquiry");
    const QString t = TranslateLabel(title);

    const QString mode = gstrAppMode.toUpper();
    QString caption;
    if (mode == "NS" || mode == "QN") {
        if (screen->objectName() != QLatin1String("frmGInfoML")) return;
        caption = newBusiness + " - " + t;
    } else if (mode == "RS" || mode == "QR") {
        caption = renewal + " - " + t;
    } else if (mode == "ES" || mode == "QE") {
        caption = (gstrEndtStyleCd == u"S" ? oneTimeEndt : endorsement) + " - " + t;
    } else if (mode == "XS" || mode == "QX") {
        caption = cancellation + " - " + t;
    } else if (mode == "IS" || mode == "QI") {
        // A reinstatement is named like the other transactions of an issued policy.
        caption = reinstatement + " - " + t;
    } else if (mode == "QS") {
        QString recordType = gstrRecordTypeCd;
        while (recordType.endsWith(' ')) recordType.chop(1);
        QString kind;
        if (recordType == "N") kind = newBusiness;
        else if (recordType == "I") kind = reinstatement;
        else if (recordType == "E" || recordType == "U") kind = endorsement;
        else if (recordType == "R" || recordType == "V") kind = renewal;
        else if (recordType == "X") kind = cancellation;
        else kind = TranslateLabel(otherTitle);
        caption = t + " - " + " " + kind + " " + enquiry;
    } else {
        caption = TranslateLabel(otherTitle);
    }
    screen->setWindowTitle(caption);
}

QString LoadLanguageString(const QString& key) {
    QString buffer;
    if (language::fncGLoadString(key, buffer) <= 0) return key;
    return buffer;
}

}  // namespace koru
