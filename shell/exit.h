#pragma once
// The orderly end of the program: failed work of the user in the request queue first, then
// the word-processor session and the database library.

namespace koru {

// True when a failed request of the user was found and the exit options were shown (and have
// closed); false otherwise, also when the queue cannot be read.
bool CheckFailedClientServerWork();
// Closes the word-processor session when there is one, then the database library, and ends.
void CloseDownAndEnd();
// Quits the shared word-processor session when there is one and lets it go.
void CloseWordSession();

}  // namespace koru
