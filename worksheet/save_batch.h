#pragma once
// The writes of the worksheet rows as the save sends them: queued while the rows are saved and sent
// together in one batch, one round trip, before anything is read from the server and when a batch
// is full; the save's transaction holds them all, so a refused one undoes the whole save as before.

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
// At a row's end: sends what is queued unless an outer SaveWritesQueued (the whole save's) holds
// the queue and it is not yet a full batch; the rows' writes then go many rows to a round trip.
std::optional<QString> SendSaveWritesAtRowEnd();

}  // namespace koru
