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
    const QStringList commands = std::exchange(queue().commands, {});
    const int refused = SendCommandsAccepted(commands);
    if (refused < 0) return std::nullopt;
    return commands.value(refused);
}

}  // namespace koru
