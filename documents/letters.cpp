/*
 * Builds the Word letters of the policy in work and shows them in one word processor shared
 * through gobjWord. Global values such as gstrAppMode and gstrPolicyNo decide the folder and file
 * name. BuildLetter settles what happens to an existing letter, fills a temporary document from
 * the template key by key, and saves it under the letter's name at the end. Helpers report trouble
 * by throwing LetterFailure, which BuildLetter turns into a message and a result.
 * ShowUnderwritingAnalysisLetter prepares the rating worksheet first and adds a question of its
 * own for one key.
 */
#include "documents/letters.h"

#include "common/dialogs/frmDocumentDialog.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "documents/letter_text.h"
#include "documents/word.h"
#include "platform/forms/grid.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "worksheet/gridsave.h"
#include "worksheet/ratingscreen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "documents/documents_constants.h"

namespace koru {

namespace {

constexpr qint32 kMsgNoLetterForType = 21492;
constexpr qint32 kMsgKeysNotFilled = 21493;
constexpr qint32 kMsgLetterNotMade = 21494;
constexpr qint32 kMsgRecreateChanged = 21495;
constexpr qint32 kMsgRecreateDocument = 21496;
constexpr qint32 kMsgRecreateAsk = 21497;
constexpr qint32 kMsgRecreateWarning = 21498;
constexpr qint32 kMsgRecreateTitle = 21499;
constexpr qint32 kMsgFolderNotMade = 21502;

QString withSlash(const QString& folder) {
    // An empty folder stays empty, since a slash alone would name the root of the file system.
    return folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
}

// The shared word processor, started when there is none (or it is not ours).
CWord& sharedWord() {
    // The cast gives null both for an empty gobjWord and for an object of another type; either way
    // gobjWord is replaced. The returned reference is good only while gobjWord keeps that object.
    auto word = std::dynamic_pointer_cast<CWord>(gobjWord);
    if (!word) {
        word = std::make_shared<CWord>();
        gobjWord = word;
    }
    return *word;
}

// The last business description typed for a letter, offered when it is asked again.
QString& businessDescription() {
    static QString text;
    return text;
}

}  // namespace

LetterKind UnderwritingAnalysisLetter() {
    return {QStringLiteral("UW"),
            gstrMajorlineCd.trimmed() == u"23" ? QStringLiteral("FL_Undranal.docx") : QStringLiteral("CA_Undranal.docx"),
            QStringLiteral("Underwriting Analysis")};
}

LetterKind ReferralLetter() {
    // The final true sets namedByPolicy: in mode "NS" with policy number "P100" the file is
    // "NBRF-P100.docx", while an underwriting analysis would still carry gstrRefNo.
    return {QStringLiteral("RF"), QStringLiteral("CH_REFERRAL.docx"), QStringLiteral("REFERENCIA"), true};
}

QString LetterFolder() {
    QString folder = withSlash(gstrLetterRootPath);
    if (gstrAppMode == u"NS")
        return folder + QStringLiteral("New Business/Underwriting/") +
               (gstrPolicyNo.trimmed().isEmpty() ? QStringLiteral("WIP/") : QStringLiteral("Policy/"));
    // Modes other than "NS" and "RS" end here too, but BuildLetter refuses them by their empty
    // file name before it asks for a folder.
    return folder + QStringLiteral("Renewals/Underwriting/");
}

QString LetterFileName(const LetterKind& kind) {
    if (gstrAppMode == u"NS") {
        const QString number =
            kind.namedByPolicy && !gstrPolicyNo.trimmed().isEmpty() ? gstrPolicyNo.trimmed() : gstrRefNo.trimmed();
        return QStringLiteral("NB") + kind.code + u'-' + number + QStringLiteral(".docx");
    }
    if (gstrAppMode == u"RS")
        return QStringLiteral("RE") + QString::number(gstrRenewalCertNo.trimmed().toLongLong()) + kind.code + u'-' +
               gstrPolicyNo.trimmed() + QStringLiteral(".docx");
    return {};
}

QString LetterTemplateFile(const LetterKind& kind) { return withSlash(gstrLetterTemplatePath) + kind.templateName; }

bool CheckDirectory(const QString& strPath) {
    if (QFileInfo(strPath).isDir()) return false;
    if (!QDir().mkpath(strPath)) throw LetterFailure{GetMessageText(kMsgFolderNotMade) + u' ' + strPath};
    return true;
}

RecreateAnswer ConfirmRecreateDocument(const QString& strDocPath, bool bAsking, const QString& strTitle) {
    if (!QFileInfo::exists(strDocPath)) return RecreateAnswer::Build;
    CWord& word = sharedWord();
    if (!word.OpenDocument(strDocPath)) throw LetterFailure{QDir::toNativeSeparators(strDocPath)};
    // Yes needs no branch below, because the answer already stands at Build.
    RecreateAnswer answer = RecreateAnswer::Build;
    if (!word.GetTimeSaved(strDocPath).isEmpty() && bAsking) {
        const QString question = GetMessageText(kMsgRecreateChanged) + u' ' + strTitle + u' ' +
                                 GetMessageText(kMsgRecreateDocument) + u'\r' + GetMessageText(kMsgRecreateAsk) +
                                 QStringLiteral("\r\r") + GetMessageText(kMsgRecreateWarning);
        // BuildLetter calls this with the hourglass showing, so the normal pointer is put back for
        // the question.
        forms::setMousePointer(forms::vbDefault);
        const int reply =
            forms::MsgBox(question, forms::vbYesNoCancel | forms::vbQuestion, GetMessageText(kMsgRecreateTitle));
        if (reply == forms::vbNo) answer = RecreateAnswer::Keep;
        else if (reply == forms::vbCancel) answer = RecreateAnswer::Stop;
    }
    word.CloseDocument(strDocPath);
    return answer;
}

int TrackOpenDocument(QStringList& docs, const QString& strDocPath, bool bRemove) {
    // Looked up before the list changes, so the answer describes the old state: removing "a" from
    // {"a", ""} answers 1, although entry 0 is now empty too. When adding, it is the entry just
    // filled, if the path was new. A full list answers -1 and does not record the path.
    const int empty = int(docs.indexOf(QString()));
    const int at = int(docs.indexOf(strDocPath));
    if (bRemove) {
        if (at >= 0) docs[at].clear();
        // The file is deleted even when the path was not in the list.
        if (QFileInfo::exists(strDocPath)) QFile::remove(strDocPath);
    } else if (at < 0 && empty >= 0) {
        docs[empty] = strDocPath;
    }
    return empty;
}

LetterResult BuildLetter(const LetterKind& kind, MergeKeySource& keys, const ScreenMergeKeys& screenKeys) {
    const QString fileName = LetterFileName(kind);
    if (fileName.isEmpty()) {
        forms::MsgBox(GetMessageText(kMsgNoLetterForType), forms::vbExclamation);
        return LetterResult::Refused;
    }
    forms::HourglassPointer hourglass;
    const QString folder = LetterFolder();
    const QString letterPath = folder + fileName;
    const QString workingPath = folder + QString::fromLatin1(kLetterWorkingName);
    // The document is created by its full path, but the calls that fill, save and close it name it
    // by its file name alone.
    const QString working = QString::fromLatin1(kLetterWorkingName);
    // Tells the handler below how much to undo. Until it is true, a failure closes no document and
    // leaves the working file alone.
    bool building = false;
    try {
        CheckDirectory(folder);
        // A pointer rather than a reference, because the reset below can destroy the object and
        // word must then be aimed at its successor.
        CWord* word = &sharedWord();
        word->setVisible(false);
        if (word->AutomationError()) {
            // The word processor went away since the last letter: a new one takes its place.
            gobjWord.reset();
            word = &sharedWord();
            word->setVisible(false);
        }
        const RecreateAnswer answer = ConfirmRecreateDocument(letterPath, true, kind.description);
        if (answer == RecreateAnswer::Stop) {
            word->setVisible(true);
            return LetterResult::Stopped;
        }
        if (answer == RecreateAnswer::Keep) {
            // ConfirmRecreateDocument closed the letter again after its check, so keeping it means
            // opening it anew.
            if (!word->OpenDocument(letterPath)) throw LetterFailure{QDir::toNativeSeparators(letterPath)};
            word->setVisible(true);
            return LetterResult::Opened;
        }
        building = true;
        const QString templatePath = LetterTemplateFile(kind);
        if (word->CreateNewDocument(workingPath, 0, 0, 0, 0) == 0) throw LetterFailure{QDir::toNativeSeparators(workingPath)};
        if (!word->InsertSubDocumentFromFile(working, templatePath, QString()))
            throw LetterFailure{QDir::toNativeSeparators(templatePath)};
        const auto found = word->LoadSearchKeys(working);
        if (!found) throw LetterFailure{QDir::toNativeSeparators(templatePath)};
        QStringList unfilled;
        // The loop stops one short of the end: with three entries it handles the first two, and
        // with one or none it does nothing.
        for (qsizetype i = 0; i + 1 < found->size(); ++i) {
            const QString& key = found->at(i);
            MergeKeyValue value = keys.GetMergeKeyValue(key);
            // The screen sees answered values only; failed and cancelled ones go straight to the
            // checks below. What it returns passes through the same checks, so it may also cancel
            // or fail a key.
            if (screenKeys && value.state == MergeKeyValue::State::Answered) value = screenKeys(key, value);
            forms::setMousePointer(forms::vbHourglass);  // a question may have changed it
            if (value.state == MergeKeyValue::State::Cancelled) {
                // Closed before its file is deleted. An earlier letter keeps its content, because
                // letterPath is not written until the Save after the loop.
                word->CloseDocument(working);
                QFile::remove(workingPath);
                word->setVisible(true);
                return LetterResult::Stopped;
            }
            if (value.state == MergeKeyValue::State::Failed) {
                // A key that occurs several times in the template is listed once in the closing
                // message.
                if (!unfilled.contains(key)) unfilled << key;
                continue;
            }
            // A value that cannot be put in ends the whole letter, unlike a key without a value,
            // which is merely reported.
            if (!word->ReplaceExistingText(working, value.text, key, false)) throw LetterFailure{key};
        }
        if (!word->Save(working, letterPath)) throw LetterFailure{QDir::toNativeSeparators(letterPath)};
        QFile::remove(workingPath);
        // Unfilled keys do not make the letter fail: it is already saved, and the result is still
        // Built.
        if (!unfilled.isEmpty()) {
            forms::setMousePointer(forms::vbDefault);
            forms::MsgBox(GetMessageText(kMsgKeysNotFilled) + u'\r' + unfilled.join(u'\r'), forms::vbExclamation);
        }
        word->setVisible(true);
        return LetterResult::Built;
    } catch (const LetterFailure& f) {
        // The pointer of the try block is out of scope here, and gobjWord may have been replaced
        // since the start, so the shared object is fetched again.
        CWord& word = sharedWord();
        if (building) {
            word.CloseDocument(working);
            // The letter's path is closed as well, since the failure may have come during or after
            // the attempt to save under that name.
            word.CloseDocument(letterPath);
            QFile::remove(workingPath);
        }
        forms::setMousePointer(forms::vbDefault);
        forms::MsgBox(GetMessageText(kMsgLetterNotMade) + u' ' + f.what, forms::vbCritical);
        word.setVisible(true);
        return LetterResult::Failed;
    }
}

LetterResult ShowUnderwritingAnalysisLetter(MergeKeySource& keys) {
    // Called just for its refusal message, so that the worksheet is neither saved nor moved for a
    // transaction without letters.
    if (LetterFileName(UnderwritingAnalysisLetter()).isEmpty()) return BuildLetter(UnderwritingAnalysisLetter(), keys);
    if (const qint16 rc = GridSave(); rc != 0) return LetterResult::Failed;  // GridSave has said why
    if (RatingScreen* screen = ratingScreen()) {
        forms::Grid* grid = screen->sprRating();
        const int col = grid->ActiveCol();
        // TextMatrix takes the row first, SetActiveCell the column first. A cell in row 5, column
        // 3 stays active if it has text; an empty one, or one in column 4, gives way to column 2,
        // row 1.
        if (grid->TextMatrix(grid->ActiveRow(), col).isEmpty() || (col != 2 && col != 3)) grid->SetActiveCell(2, 1);
    }
    const ScreenMergeKeys ownKeys = [](const QString& key, const MergeKeyValue& answered) {
        // The question is asked only when the key source answers exactly "Undefined" for this key;
        // other answers go back unchanged.
        if (key != u"{INSUREDBUSINESS}" || answered.text != u"Undefined") return answered;
        forms::setMousePointer(forms::vbDefault);
        frmDocumentDialog dialog;
        dialog.setAllowNull(false);
        dialog.setPromptForText(true);
        dialog.setQuestionText(GetMessageText(kMsgBusinessQuestion));
        dialog.setDialogCaption(GetMessageText(kMsgBusinessCaption));
        dialog.setDefaultText(QString());
        forms::ShowModal(&dialog);
        businessDescription() = dialog.SearchKeyValue().toString();
        // Works on a copy, so the stored description keeps its line breaks.
        QString text = businessDescription();
        // The replacement comes before the search text, so line feeds turn into blanks:
        // "retail\nfood" is returned as " retail food", with the leading blank added below.
        ReplaceInText(text, QStringLiteral(" "), QStringLiteral("\n"));
        return MergeKeyValue{MergeKeyValue::State::Answered, u' ' + text};
    };
    return BuildLetter(UnderwritingAnalysisLetter(), keys, ownKeys);
}

}  // namespace koru
