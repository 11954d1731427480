#pragma once
// Letters of the policy in work: a working document filled from a template, every merge key replaced
// by its value, saved as the letter file of the policy in work and shown in the word processor. An
// existing letter may hold the user's own edits, so building it again is asked first.

#include <QString>
#include <QStringList>

#include <functional>

namespace koru {

// The value of one merge key as the key routine answers it: a failed key stays in the letter as
// written; a cancelled question stops the letter.
struct MergeKeyValue {
    enum class State { Answered, Failed, Cancelled };
    State state = State::Answered;
    QString text;
};

// Where the merge keys get their values; an unknown key answers "".
class MergeKeySource {
public:
    virtual ~MergeKeySource() = default;
    virtual MergeKeyValue GetMergeKeyValue(const QString& strKey) = 0;
};

struct LetterKind {
    QString code;          // in the letter file's name, so that two letters never share a file
    QString templateName;  // in gstrLetterTemplatePath
    QString description;   // in the recreate question
    // A new business letter of a numbered policy carries its policy number rather than its WIP's.
    bool namedByPolicy = false;
};
// By the major line: "FL_Undranal.docx" for major line 23, else "CA_Undranal.docx".
LetterKind UnderwritingAnalysisLetter();
LetterKind ReferralLetter();

// The working document every letter is built in, in the letter folder.
inline constexpr const char* kLetterWorkingName = "Temp.docx";

// The letter folder of the policy in work, ending with "/"; the letter file's name in it ("" for a
// transaction without letters: only new business and renewals have them); the template's path.
QString LetterFolder();
QString LetterFileName(const LetterKind& kind);
QString LetterTemplateFile(const LetterKind& kind);

// Makes every missing folder of the path; true when it had to. Throws LetterFailure when a folder
// cannot be made.
bool CheckDirectory(const QString& strPath);

struct LetterFailure {
    QString what;
};

enum class RecreateAnswer { Build, Keep, Stop };
// Build when there is no such file, or it has no saved time; otherwise, asking, Yes builds, No keeps
// the file, Cancel stops; not asking builds. The file is closed again. Throws LetterFailure when it
// cannot be opened.
RecreateAnswer ConfirmRecreateDocument(const QString& strDocPath, bool bAsking, const QString& strTitle);

// The open letters of a screen: without remove the path takes the first empty entry unless it is
// listed already; with remove its entry is emptied and the file deleted. Answers the first empty
// entry found (-1 when there is none).
int TrackOpenDocument(QStringList& docs, const QString& strDocPath, bool bRemove);

enum class LetterResult { Built, Opened, Stopped, Refused, Failed };

// A screen's own keys: given the key and what the key source answered, the value to use.
using ScreenMergeKeys = std::function<MergeKeyValue(const QString& key, const MergeKeyValue& answered)>;

// The letter flow on the shared word processor gobjWord. A type other than "NS" or "RS" is refused
// with a box before anything is made; any failure is reported, the working document closed and the
// word processor shown again.
LetterResult BuildLetter(const LetterKind& kind, MergeKeySource& keys, const ScreenMergeKeys& screenKeys = {});

// The rating worksheet's underwriting-analysis letter: the worksheet saved, its active cell moved to
// column 2 of row 1 unless it is on a named section or risk (columns 2 and 3), and the business
// description asked again when the key source had none.
LetterResult ShowUnderwritingAnalysisLetter(MergeKeySource& keys);

}  // namespace koru
