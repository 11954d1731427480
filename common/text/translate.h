#pragma once
// Caption translation: every screen, when it loads, gives itself and its caption-bearing
// controls the texts of the session's language. The label number stands in the tag between two
// "#" signs; its text comes from the downloaded label file, else from the database
// (cl_chn_label_translate). A blank translation keeps the designed caption.

#include <QString>

class QObject;
class QWidget;

namespace koru {

struct LabelTag {
    qint32 number = 0;  // a label number only when above 0
    QString rest;       // what follows the second "#"
};
LabelTag ParseLabelTag(const QString& tag);

// Label, menu item, check box, command button, frame and option button.
bool IsCaptionControl(const QObject* control);

// Raises koru::RuntimeError when the session's label file cannot be opened or read.
void TranslateFormLabels(QWidget* screen, const QString& refGroup, const QString& languageId,
                         qint16 connection);

// The database's translation of one text, or the text itself. Never fails. Each text is asked for
// once a session; what the database answered is kept until ForgetLabelTranslations.
QString TranslateLabel(const QString& refGroup, const QString& languageId, qint16 connection,
                       const QString& text, qint32 labelNumber);
// The same for a text without a label number, in the session's reference group and language on
// the main connection: the word a screen puts into a caption, a heading or a box title.
QString TranslateLabel(const QString& text);
// The language library's text for a key "default text| number" (or any text), else the key
// unchanged: for what is shown before the session's own texts are downloaded.
QString LoadLanguageString(const QString& key);

// A new login, a new download of the texts or a change of a label: translations are asked again.
void ForgetLabelTranslations();

// The caption of one control: labelFile is an open label file (0: none yet downloaded). With
// accessKey the translation keeps the caption's access key (none for a label without a buddy,
// which shows its "&" as it is).
QString LookupCaption(qint16 labelFile, qint32 labelNumber, const QString& caption,
                      const QString& refGroup, const QString& languageId, qint16 connection,
                      bool accessKey = true);

// A translation given the designed caption's access key as the screens' captions get it ("确定(&O)"
// for "&OK"); one that marks a key of its own keeps it. WithoutAccessKey is the text as shown
// without its key: "添加(&A)" and "&Add" read "添加" and "Add".
QString KeepAccessKey(const QString& designed, const QString& translated);
QString WithoutAccessKey(const QString& text);

// The screen's caption naming the transaction in work.
void SetTransactionTitle(QWidget* screen, const QString& title, const QString& otherTitle);

}  // namespace koru
