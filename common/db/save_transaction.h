#pragma once
// One all-or-nothing unit of a save (a client, the general information of a WIP). Units nest:
// the server counts nested begins, and only the outermost unit rolls back, which undoes
// everything the nested ones wrote.

#include "common/db/sqlcmd.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <utility>

namespace koru {

class SaveTransaction {
public:
    SaveTransaction() : begun_(SQLTransaction(0)) {
        if (begun_) ++depth_;
    }
    ~SaveTransaction() {
        if (!begun_ || finished_) return;
        if (--depth_ > 0) return;
        // A rollback after the server undid the unit itself would only be refused.
        if (std::exchange(undoneByServer_, false)) TransactionEndedByServer();
        else SQLTransaction(2);
    }
    SaveTransaction(const SaveTransaction&) = delete;
    SaveTransaction& operator=(const SaveTransaction&) = delete;

    bool begun() const { return begun_; }
    // A unit is open on the main session now.
    static bool anyOpen() { return depth_ > 0; }
    // A step was chosen as a deadlock victim: the server has undone the open units whole.
    static void undoneByServer() {
        if (depth_ > 0) undoneByServer_ = true;
    }
    // A step inside rolled the server's transaction back itself (every level): nothing is left
    // to roll back.
    void lost() {
        if (!begun_ || finished_) return;
        finished_ = true;
        depth_ = 0;
    }
    // False when the server refused the commit; the unit then rolls back as it ends.
    bool commit() {
        if (!begun_ || !SQLTransaction(1)) return false;
        finished_ = true;
        --depth_;
        return true;
    }

private:
    static inline int depth_ = 0;
    static inline bool undoneByServer_ = false;
    bool begun_;
    bool finished_ = false;
};

// Sends one call of a save and reads the rows of all its result sets. False when the call was not
// made or the server refused it with a message (which the command layer has shown); a deadlock
// victim, which the server undoes with the whole unit, is said here.
bool RunSaveStep(const QString& text, QVector<QStringList>* rows = nullptr,
                 const CommandTrace& trace = CommandTrace::Write);

// Tells the user that the server chose their save as a deadlock victim and undid all of it.
void SayDeadlockVictimSave();

}  // namespace koru
