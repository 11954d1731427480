#pragma once
// The writes of one worksheet row as the save sends them: queued while the row is saved and sent
// together in one batch, one round trip, before anything is read from the server and at the row's
// end; the save's transaction holds them all, so a refused one undoes the whole save as before.

#include <QString>

#include <optional>

namespace koru {

// While one lives the save's writes are queued by SaveWrite; at its end what was not sent is
// forgotten (the save failed).
class SaveWritesQueued {
public:
    SaveWritesQueued();
    ~SaveWritesQueued();
    SaveWritesQueued(const SaveWritesQueued&) = delete;
    SaveWritesQueued& operator=(const SaveWritesQueued&) = delete;
};

// Queues the write while a SaveWritesQueued lives, else sends it at once: false when the server
// refused it then.
bool SaveWrite(const QString& command);
// Sends what is queued: the command the server refused, or nothing when it took them all.
std::optional<QString> SendSaveWrites();

}  // namespace koru
