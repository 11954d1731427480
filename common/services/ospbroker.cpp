/*
 * Holds the out-of-sequence broker session and puts the questions to it: conflicts, next object
 * numbers and pick lists. The factory, broker, WIP key and gbOSPBrokerOpen describe one session
 * together, and functions that need it go through sessionOpen, which starts one on demand. Values
 * for the broker are made by the factory, filled, and then passed along. The conflict check and
 * the broker pick list show a box on an error and end the session, so the next call begins a new
 * one; OSPNextObjectNumber lets the error reach its caller. OSPModeOfWip reads the database and
 * needs no session.
 */
#include "common/services/ospbroker.h"

#include "common/dialogs/frmValid.h"
#include "common/db/spcall.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/translate.h"
#include "common/ui/progress.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "platform/gateways/gateways.h"

#include <QFont>
#include <QPlainTextEdit>

#include <memory>
#include <utility>
#include <vector>

namespace koru {

namespace {

constexpr qint32 kMsgConflictsUnlisted = 25100;
constexpr qint32 kMsgNoPickList = 25101;

// The session: its factory, the broker it gave and the WIP key taken at the start.
std::shared_ptr<gateways::ObjectFactory> factory;
std::shared_ptr<gateways::OSPBroker> broker;
std::shared_ptr<gateways::OSPValue<gateways::OSPWipKey>> wipKey;

const QString kBrokerSource = QStringLiteral("OSPBroker.OSPInterface");

void errorBox(const RuntimeError& e, const QString& tail = QString()) {
    forms::MsgBox(e.source() + e.description() + tail, forms::vbCritical | forms::vbOKOnly, gstrAppTitle);
}

// Drops the local state without telling the broker; EndCorbaSession is the way that does tell it.
void release() {
    factory.reset();
    broker.reset();
    wipKey.reset();
    gbOSPBrokerOpen = false;
}

// Ends the session: one that has failed, or that another screen let go, goes even when the broker
// refuses its end.
void endAnyway() {
    try {
        EndCorbaSession();
    } catch (const RuntimeError&) {
        // When EndSession throws, EndCorbaSession never reaches its own release, so the state is
        // dropped here. Otherwise the failed broker would be kept and used again.
        release();
    }
}

[[noreturn]] void notOpen() {
    throw RuntimeError(gateways::kOSPCallFailed, QStringLiteral("The out-of-sequence session is not open."),
                       kBrokerSource);
}

// A broker value type, new from the session's factory.
template <class T>
T& createType(const QString& name, std::shared_ptr<gateways::OSPValue<T>>& made) {
    if (!factory) notOpen();
    // The cast gives null when the factory returns nothing and also when it returns another type;
    // both become the error below.
    made = std::dynamic_pointer_cast<gateways::OSPValue<T>>(factory->CreateType(nullptr, name));
    if (!made)
        throw RuntimeError(gateways::kNotConfigured, "Type " + name + " is not the broker's.",
                           QStringLiteral("CORBA.Factory"));
    // The reference points into the object that made owns, so a caller keeps made alive for as
    // long as it uses the value.
    return made->value;
}

// Opens a session when none is open (a failure has ended the last one); true when one is open.
bool sessionOpen() {
    // Returns at once when the flag is already set, so asking before each broker call costs
    // little.
    StartCorbaSession();
    // The flag is a global that other screens can change, so the pointers are tested as well;
    // callers dereference broker and wipKey without a check of their own.
    return gbOSPBrokerOpen && broker && wipKey;
}

// A cell of the conflict list: its label translation (where the labels have one), left in its
// width, blank-padded or cut.
QString conflictColumn(const QString& text, int width) {
    // For "  Section" in width 20 the two leading blanks are kept, "Section" is translated, and
    // the result is filled to 20 characters. Text longer than the width is cut, so that the next
    // column still starts in its place.
    const QString words = text.trimmed();
    // The blanks in front of a heading place it in its column; they stay.
    const QString shown = words.isEmpty() ? text : text.left(text.indexOf(words)) + TranslateLabel(words);
    return shown.left(width).leftJustified(width, u' ');
}

// Ties a heading and its width to the conflict field shown under it. Heading and lines are both
// built from this one table, so a column can't differ between them.
struct Column {
    const char* heading;
    int width;
    QString gateways::OSPConflict::*field;
};
// The array order is the order of the columns from left to right.
const Column kColumns[] = {{"  Conflict Description", 45, &gateways::OSPConflict::Description},
                           {"Conf.Date", 15, &gateways::OSPConflict::date},
                           {"Loc.", 8, &gateways::OSPConflict::LocationNo},
                           {"  Section", 20, &gateways::OSPConflict::SectionCd},
                           {"  Risk", 20, &gateways::OSPConflict::RiskCd},
                           {"Coverage", 20, &gateways::OSPConflict::coverageCd}};
constexpr int kRuleWidth = 125;

void showConflicts(const QString& action, const gateways::OSPConflictSequence& conflicts) {
    CloseProgress();
    MsgListBegin(action);
    frmValid* list = LoadValidForm();
    // Columns are lined up by counting characters, which works only in a fixed-width font. The
    // style hint asks Qt for a similar face where Courier New is not installed.
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::TypeWriter);
    list->txtValid->setFont(fixed);
    QString heading;
    for (const Column& c : kColumns) heading += conflictColumn(QString::fromLatin1(c.heading), c.width);
    MsgListAdd(heading);
    MsgListAdd(QString(kRuleWidth, u'_'));
    for (const gateways::OSPConflict& conflict : conflicts) {
        QString line;
        for (const Column& c : kColumns) line += conflictColumn(conflict.*c.field, c.width);
        MsgListAdd(line);
    }
    MsgListShow();
    // The next validation pass starts from the dialog's design, not this list's font.
    if (QWidget* loaded = forms::loadedScreen(QStringLiteral("frmValid"))) forms::Unload(loaded);
}

// The key of the WIP in work, from the policy-in-work key; false after the box (the session is
// ended then).
bool createOSPWipKey() {
    try {
        std::shared_ptr<gateways::OSPValue<gateways::OSPWipKey>> made;
        gateways::OSPWipKey& key = createType(gateways::kOSPWipKeyType, made);
        // The key is a copy taken now: a later change of these globals does not reach an open
        // session, which keeps asking about the WIP it was started for.
        key.wipNo = gstrRefNo;
        key.wipIterationNo = gstrWipIterNo;
        key.endorsementNo = glEndorNo;
        key.text = QString();
        // Set only once the key is complete. If making it fails, wipKey is still null and the
        // session is ended with an empty key.
        wipKey = made;
        return true;
    } catch (const RuntimeError& e) {
        errorBox(e);
        endAnyway();
        return false;
    }
}

}  // namespace

bool CreateXQ5Filter() {
    // The object is kept after the first success. A failure leaves it empty, so the next call
    // tries again.
    if (gobjXQ5Filter) return true;
    try {
        gobjXQ5Filter = gateways::CreateXQ5FilterObject();
    } catch (const RuntimeError& e) {
        gobjXQ5Filter.reset();
        errorBox(e);
        return false;
    }
    return true;
}

void StartCorbaSession() {
    if (gbOSPBrokerOpen) return;
    // A session whose flag another screen cleared is still the broker's: it ends before the next.
    if (broker) endAnyway();
    try {
        // Each step needs the one before: the factory makes the broker and the parameter value,
        // and the session starts once the parameters are filled.
        factory = gateways::CreateObjectFactory();
        broker = std::dynamic_pointer_cast<gateways::OSPBroker>(
            factory->CreateObject(gateways::kOSPBrokerObject + gstrCorbaHost));
        if (!broker)
            throw RuntimeError(gateways::kNotConfigured, QStringLiteral("The object is not the broker."),
                               QStringLiteral("CORBA.Factory"));
        std::shared_ptr<gateways::OSPValue<gateways::OSPSessionParameters>> made;
        gateways::OSPSessionParameters& parameters = createType(gateways::kOSPSessionParametersType, made);
        parameters.RefGroupCd = gstrRefGroupCd;
        parameters.SourceSystemId = QStringLiteral("CL");
        parameters.Database = gstrMainDatabase;
        parameters.USERID = gstrMainUser;
        parameters.LanguageID = gstrLanguageID;
        parameters.Server = gstrMainServer;
        broker->UseLoginPassword(gstrMainPassword);
        broker->StartSession(parameters);
    } catch (const RuntimeError& e) {
        errorBox(e, QStringLiteral("\r\nError starting CORBA Session"));
        // An error at any step above also discards the parts already made, so no half-started
        // session remains and a later call starts from nothing.
        gbOSPBrokerOpen = false;
        endAnyway();
        return;
    }
    // The session counts as open only when its key exists too. On false the box has been shown and
    // the session ended already.
    gbOSPBrokerOpen = createOSPWipKey();
}

// A refusal by the broker is thrown to the caller before the local state is released; endAnyway
// covers that case. An empty key is sent when none was made, and without a broker only the local
// state is reset.
void EndCorbaSession() {
    if (broker) broker->EndSession(wipKey ? wipKey->value : gateways::OSPWipKey{});
    release();
}

bool CheckOSPConflicts(bool& answer, const QString& action) {
    // Set first so that every early way out means "do not go on": no session, conflicts found and
    // an error all give false, and true comes only from the broker reporting no conflicts.
    answer = false;
    if (!sessionOpen()) return answer;
    try {
        std::shared_ptr<gateways::OSPValue<gateways::OSPConflictSequence>> made;
        gateways::OSPConflictSequence& conflicts = createType(gateways::kOSPConflictSequenceType, made);
        forms::setMousePointer(forms::vbHourglass);
        if (!broker->HasConflicts(wipKey->value, action)) {
            // The pointer has to be put back on each way out: here, after the conflicts are
            // fetched, and in the handler.
            forms::setMousePointer(forms::vbDefault);
            answer = true;
            return answer;
        }
        // The first call only tells whether there are conflicts; this one fills the sequence, and
        // its result decides between the list and a plain message.
        const qint32 filled = broker->GetConflicts(wipKey->value, action, conflicts);
        forms::setMousePointer(forms::vbDefault);
        if (filled != 0) {
            showConflicts(action, conflicts);
        } else {
            // Conflicts met but not listed: the user is told why the command stops.
            CloseProgress();
            forms::MsgBox(GetMessageText(kMsgConflictsUnlisted), forms::vbExclamation | forms::vbOKOnly, gstrAppTitle);
        }
    } catch (const RuntimeError& e) {
        forms::setMousePointer(forms::vbDefault);
        errorBox(e);
        endAnyway();
    }
    return answer;
}

qint32 OSPNextObjectNumber(const QString& table, const QString& column) {
    // A number has no value to spare for failure, so errors are thrown. If starting the session
    // failed, its own box has been shown before this. An error further down leaves the session
    // open.
    if (!sessionOpen()) notOpen();
    std::shared_ptr<gateways::OSPValue<gateways::OSPObjDescriptor>> made;
    gateways::OSPObjDescriptor& object = createType(gateways::kOSPObjDescriptorType, made);
    object.table = table;
    object.column = column;
    return broker->GetNextObjectNo(wipKey->value, object);
}

namespace {
// A static inside the function is created on first use, so a source can be set during program
// start whatever the order in which files are initialized.
OSPPickListSource& pickListSource() {
    static OSPPickListSource source;
    return source;
}
}  // namespace

void SetOSPPickListSource(OSPPickListSource source) { pickListSource() = std::move(source); }

std::optional<QVector<OSPPick>> OSPGetPickList(const QString& level, const QVector<OSPPick>& candidates,
                                               const QStringList& codes) {
    // The source's answer is passed on as it is, including no value. With no source set, the
    // candidates are offered unchanged and codes plays no part.
    if (const OSPPickListSource& source = pickListSource()) return source(level, candidates, codes);
    return candidates;
}

std::optional<QVector<OSPPick>> OSPBrokerPickList(const gateways::OSPLevelKey& row, const QString& level,
                                                  const QVector<OSPPick>& candidates, const QStringList& codes) {
    // No value means that no list could be had; an empty list is a valid answer with nothing to
    // offer.
    if (!sessionOpen()) return std::nullopt;
    // Risk and coverage codes under a section or a risk, section codes under a location.
    const int width = level == u"S" || level == u"R" ? 5 : 2;
    // Numbers go out filled with zeros: "7" becomes "00007" at level "S" or "R" and "07" at other
    // levels. A number longer than the width is not cut, and a code that is not a number is only
    // trimmed.
    const auto codeText = [width](const QString& code) {
        bool number = false;
        const qint32 value = code.trimmed().toInt(&number);
        return number ? QString::number(value).rightJustified(width, u'0') : code.trimmed();
    };
    QString failure;
    qint32 answer = 0;
    try {
        std::shared_ptr<gateways::OSPValue<gateways::OSPLevelKey>> keyMade;
        std::shared_ptr<gateways::OSPValue<gateways::OSPPickSequence>> picksMade;
        std::shared_ptr<gateways::OSPValue<gateways::OSPStringSequence>> codesMade;
        // createType returns a reference, so this copies the row straight into the broker's value,
        // which is sent below through keyMade.
        createType(gateways::kOSPLevelKeyType, keyMade) = row;
        gateways::OSPPickSequence& picks = createType(gateways::kOSPPickSequenceType, picksMade);
        gateways::OSPStringSequence& sent = createType(gateways::kOSPStringSequenceType, codesMade);
        sent.clear();
        for (const QString& code : codes) sent.push_back(codeText(code));
        // The sequence serves both ways: the candidates go in with an empty third field, and the
        // picks offered are read back from it after the call.
        for (const OSPPick& candidate : candidates) picks.push_back({candidate.Name, codeText(candidate.Code), {}});
        answer = broker->GetPickList(wipKey->value, keyMade->value, sent, picks);
        if (answer == 1) {
            QVector<OSPPick> offered;
            for (const OSPPick& pick : picks) {
                bool number = false;
                // Reading the code as a number takes the fill off again, "00007" to "7". One pick
                // whose code is not a number fails the whole list, through the handler below.
                const qint32 code = pick.Code.trimmed().toInt(&number);
                if (!number)
                    throw RuntimeError(gateways::kOSPCallFailed, "The pick " + pick.Name + " has no code.",
                                       kBrokerSource);
                offered.push_back({pick.Name, QString::number(code), pick.LinkConflict});
            }
            return offered;
        }
    } catch (const RuntimeError& e) {
        failure = e.source() + e.description();
    }
    // An answer without a failure has no words of its own.
    if (failure.isEmpty()) failure = GetMessageText(kMsgNoPickList);
    // Reached after an error and after an answer other than 1; the session is ended in both cases.
    forms::MsgBox(failure, forms::vbCritical | forms::vbOKOnly, gstrAppTitle);
    endAnyway();
    return std::nullopt;
}

qint16 OSPModeOfWip(const QString& wip, const QString& iteration) {
    // 0 stays the answer when the procedure fails or gives no rows. With several rows the last one
    // counts, and text that is not a number reads as 0.
    qint16 mode = 0;
    SP_Begin(QStringLiteral("osp_cr_general_OSPMode"));
    SP_AddParam(wip);
    SP_AddParam(iteration);
    if (SP_Exec() != 1 || SP_Results() != 1) return mode;
    while (SP_NextRow() != -2) mode = qint16(SP_Data(1).trimmed().toShort());
    return mode;
}

}  // namespace koru
