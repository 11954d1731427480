#pragma once
// Frames over a connected TLS socket, read and written with the socket's blocking calls on the
// thread that owns it: one request and one answer at a time, so no event loop is needed.

#include <QByteArray>

#include <atomic>
#include <chrono>

class QSslSocket;

namespace koru::remote {

using Wait = std::chrono::milliseconds;
// No limit on a wait.
constexpr Wait kForever{-1};

// How long a thread looks for the next frame before it sleeps: waking from a sleep costs about
// as much again as a round trip on the loopback, and the next frame mostly comes soon. A
// workstation waits for its answer a little longer (most batches take the server under that),
// the server for a save's next row (it comes as soon as the last answer is read).
using Spin = std::chrono::microseconds;
constexpr Spin kAnswerSpin{300};
constexpr Spin kRequestSpin{100};

enum class Got {
    Frame,      // *body holds it
    Closed,     // the peer closed the connection (or it broke) before a frame began
    TimedOut,   // no frame began in time
    TooLarge,   // the header announced more than the limit; the body was not read
    Truncated,  // a frame began but its body did not come whole in time
    Stopped,    // *stop was set while waiting
};

// Reads one frame: its first byte within firstByte (looked for spin long before a sleep), the
// rest within body.
Got readFrame(QSslSocket& socket, QByteArray* body, qint64 maxLength, Wait firstByte, Wait bodyWait,
              const std::atomic<bool>* stop = nullptr, Spin spin = Spin(0));
// Writes one frame and waits until the socket has handed it on; false when it could not.
bool writeFrame(QSslSocket& socket, const QByteArray& body, Wait wait);

// Sends no byte late (no Nagle delay: every frame is a whole request or answer) and finds a peer
// gone quiet by keepalive probes.
void tuneSocket(QSslSocket& socket);

}  // namespace koru::remote
