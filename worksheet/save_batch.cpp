/*
 * Keeps one queue of save commands for the whole program and counts the SaveWritesQueued objects
 * alive: above zero SaveWrite just appends, and a send empties the queue in one batch.
 */
#include "worksheet/save_batch.h"

#include "common/db/svcquery.h"

#include <QStringList>

#include <utility>

namespace koru {

namespace {

struct Queue {
    int holders = 0;
    QStringList commands;
};
Queue& queue() {
    static Queue q;
    return q;
}

// Commands a batch: a few hundred keep the command text some tens of kilobytes.
constexpr qsizetype kBatchCommands = 300;

}  // namespace

SaveWritesQueued::SaveWritesQueued() { ++queue().holders; }

SaveWritesQueued::~SaveWritesQueued() {
    if (--queue().holders == 0) queue().commands.clear();
}

bool SaveWrite(const QString& command) {
    if (queue().holders == 0) return SendCommandAccepted(command);
    queue().commands << command;
    return true;
}

std::optional<QString> SendSaveWrites() {
    // The queue is emptied before the batch goes out, so refused commands are not sent twice. A
    // result of 2 returns the third command.
    const QStringList commands = std::exchange(queue().commands, {});
    const int refused = SendCommandsAccepted(commands);
    if (refused < 0) return std::nullopt;
    return commands.value(refused);
}

std::optional<QString> SendSaveWritesAtRowEnd() {
    // With two holders 299 commands wait and 300 are sent.
    if (queue().holders > 1 && queue().commands.size() < kBatchCommands) return std::nullopt;
    return SendSaveWrites();
}

}  // namespace koru
