#pragma once
// The out-of-sequence broker session of the endorsement in work: the platform's filter object,
// the session with its WIP key, the conflict check of an action and the object numbers of new
// worksheet rows, the pick list of what may still be added, and the out-of-sequence mode of a WIP.

#include "platform/gateways/gateways.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

namespace koru {

inline bool gbOSPBrokerOpen = false;  // the broker session of the WIP in work is open

// Makes the platform's filter object once and keeps it. False after an error box with the
// failure's source and description.
bool CreateXQ5Filter();
// Opens the broker session for the policy in work, once: its WIP key is taken now. A session
// still held (its flag cleared by another screen) is ended first. On a failure the error box ends
// with "Error starting CORBA Session" and the session stays closed.
void StartCorbaSession();
// Ends the session and releases it; only clears the state without one. A failure of the broker's
// end raises koru::RuntimeError and leaves the session as it was.
void EndCorbaSession();
// Asks the broker about the action ("POLICYLEVEL", "BEFORERATE", "AFTERRATE") on the WIP,
// opening a session first when none is open. answer True: no conflict. Conflicts close the
// progress window and are listed in the validation dialog (captioned with the action); conflicts
// the broker cannot list, and a failure, show a box (a failure also ends the session). All of
// these answer False. The pointer is the default one afterwards. Returns the answer.
bool CheckOSPConflicts(bool& answer, const QString& action);
// The broker's next number of a worksheet table's column for the session's WIP, opening a session
// first when none is open. Raises koru::RuntimeError, with its source, when there is still none
// or the broker fails; the session stays as it is.
qint32 OSPNextObjectNumber(const QString& table, const QString& column);

// One entry the broker offers for the policy-add pick list; a LinkConflict of "X" is not offered.
using OSPPick = gateways::OSPPick;
// What may still be added at the level of the row in hand (L, S, R) in an out-of-sequence
// endorsement: the broker's answer for the candidates, given the codes already taken (mandatory,
// present or chosen: two digits for sections, five otherwise). std::nullopt when the broker gave
// no list: the caller keeps its list as it was. Without a source every candidate is offered.
using OSPPickListSource = std::function<std::optional<QVector<OSPPick>>(
    const QString& level, const QVector<OSPPick>& candidates, const QStringList& codes)>;
void SetOSPPickListSource(OSPPickListSource source);
std::optional<QVector<OSPPick>> OSPGetPickList(const QString& level, const QVector<OSPPick>& candidates,
                                               const QStringList& codes);
// The broker's pick list for the row in hand (its level key), opening a session first when none
// is open; each pick's code as a number's text. A failure, or an answer other than 1, shows a box,
// ends the session and gives std::nullopt.
std::optional<QVector<OSPPick>> OSPBrokerPickList(const gateways::OSPLevelKey& row, const QString& level,
                                                  const QVector<OSPPick>& candidates, const QStringList& codes);

// The out-of-sequence mode of a WIP as the database records it: column 1 of the last row of
// osp_cr_general_OSPMode, 0 without one.
qint16 OSPModeOfWip(const QString& wip, const QString& iteration);

}  // namespace koru
