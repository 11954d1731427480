#pragma once
// The out-of-sequence broker session of the endorsement in work: the platform's filter object,
// the session with its WIP key, the conflict check of an action and the object numbers of new
// worksheet rows.

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace koru {

inline bool gbOSPBrokerOpen = false;  // the broker session of the WIP in work is open

// Makes the platform's filter object once and keeps it. False after an error box with the
// failure's source and description.
bool CreateXQ5Filter();
// Opens the broker session for the policy in work, once: its WIP key is taken now. On a failure
// the error box ends with "Error starting CORBA Session" and the session stays closed.
void StartCorbaSession();
// Ends the session and releases it; only clears the state without one. A failure of the broker's
// end raises koru::RuntimeError and leaves the session as it was.
void EndCorbaSession();
// Asks the broker about the action ("POLICYLEVEL", "BEFORERATE", "AFTERRATE") on the WIP.
// answer True: no conflict. Conflicts close the progress window and are listed in the validation
// dialog (captioned with the action); a failure shows an error box and ends the session. Both
// answer False. Returns the answer.
bool CheckOSPConflicts(bool& answer, const QString& action);
// The broker's next number of a worksheet table's column for the session's WIP. Raises
// koru::RuntimeError, with its source, without a session or when the broker fails.
qint32 OSPNextObjectNumber(const QString& table, const QString& column);

// One entry the broker offers for the policy-add pick list; a LinkConflict of "X" is not offered.
struct OSPPick {
    QString Name;
    QString Code;
    QString LinkConflict;
};
// What may still be added at the level (S, R, C) in an out-of-sequence endorsement: the broker's
// answer for the candidates, given the codes already taken (mandatory, present or chosen: two
// digits for sections, five otherwise). Until the broker answers this, every candidate is offered.
using OSPPickListSource =
    std::function<QVector<OSPPick>(const QString& level, const QVector<OSPPick>& candidates, const QStringList& codes)>;
void SetOSPPickListSource(OSPPickListSource source);
QVector<OSPPick> OSPGetPickList(const QString& level, const QVector<OSPPick>& candidates, const QStringList& codes);

}  // namespace koru
