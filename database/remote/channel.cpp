/*
 * Moves length-prefixed frames over a TLS socket with blocking calls, each bounded by a deadline
 * or a stop flag. Reading goes through one waiting helper, which may first poll briefly and then
 * sleeps in slices until enough bytes are buffered; the frame reader calls it for the first byte,
 * the header and the body, and turns its result into the caller's. Writing queues a whole frame,
 * flushes it and waits until both of the socket's output buffers are empty.
 */
#include "database/remote/channel.h"

#include "database/remote/protocol.h"

#include <QSslSocket>

#include <algorithm>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace koru::remote {

namespace {

using Clock = std::chrono::steady_clock;

// A slice of a wait, so that a stop is seen soon and a wait without limit never overflows.
constexpr Wait kSlice{500};

enum class Filled { Done, Closed, TimedOut, Stopped };

// Before a thread sleeps for the next frame it looks for it a little while (see channel.h).
void spinFor(QSslSocket& socket, qint64 n, Spin spin) {
    // The zero timeout polls without sleeping, so this keeps a processor busy until the spin ends,
    // the bytes arrive or the connection drops.
    const Clock::time_point until = Clock::now() + spin;
    while (socket.bytesAvailable() < n && socket.state() == QAbstractSocket::ConnectedState && Clock::now() < until)
        socket.waitForReadyRead(0);
}

// Waits until n bytes are buffered and consumes none of them. Bytes are counted before the state
// is looked at, so data that arrived before the peer closed still gives Done. A wait of 1200 ms
// sleeps in slices of up to 500, 500 and 200 ms, with the stop flag checked before each.
Filled fill(QSslSocket& socket, qint64 n, Wait wait, const std::atomic<bool>* stop, Spin spin = Spin(0)) {
    if (spin.count() > 0) spinFor(socket, n, spin);
    const bool forever = wait.count() < 0;
    // The deadline starts after the spin, so spinning adds to the wait.
    const Clock::time_point deadline = Clock::now() + (forever ? Wait(0) : wait);
    while (socket.bytesAvailable() < n) {
        if (stop && stop->load()) return Filled::Stopped;
        if (socket.state() != QAbstractSocket::ConnectedState) return Filled::Closed;
        Wait slice = kSlice;
        if (!forever) {
            const auto left = std::chrono::duration_cast<Wait>(deadline - Clock::now());
            if (left.count() <= 0) return Filled::TimedOut;
            slice = std::min(slice, left);
        }
        // A false result may only mean that the slice ran out, so the wait ends here only if the
        // connection is gone and the bytes are still too few.
        if (!socket.waitForReadyRead(int(slice.count())) && socket.state() != QAbstractSocket::ConnectedState &&
            socket.bytesAvailable() < n)
            return Filled::Closed;
    }
    return Filled::Done;
}

}  // namespace

Got readFrame(QSslSocket& socket, QByteArray* body, qint64 maxLength, Wait firstByte, Wait bodyWait,
              const std::atomic<bool>* stop, Spin spin) {
    // Waiting for a single byte separates an idle connection from a broken frame: a timeout here
    // has consumed nothing, so the caller may read again.
    switch (fill(socket, 1, firstByte, stop, spin)) {
        case Filled::Done: break;
        case Filled::Closed: return Got::Closed;
        case Filled::TimedOut: return Got::TimedOut;
        case Filled::Stopped: return Got::Stopped;
    }
    // Once a frame has begun, closing and timing out both count as Truncated. Header and body each
    // get a full bodyWait.
    switch (fill(socket, kFrameHeader, bodyWait, stop)) {
        case Filled::Done: break;
        case Filled::Stopped: return Got::Stopped;
        default: return Got::Truncated;
    }
    char header[kFrameHeader];
    if (socket.read(header, kFrameHeader) != kFrameHeader) return Got::Closed;
    const qint64 length = frameLength(header);
    // Checked before waiting for the body, so a huge announced length is never buffered on its
    // account. The body stays in the stream, so the next read would not start at a frame.
    if (length > maxLength) return Got::TooLarge;
    switch (fill(socket, length, bodyWait, stop)) {
        case Filled::Done: break;
        case Filled::Stopped: return Got::Stopped;
        default: return Got::Truncated;
    }
    *body = socket.read(length);
    return body->size() == length ? Got::Frame : Got::Truncated;
}

// True means the system took the bytes, not that the peer read them. The wait must be a real
// limit: kForever would put the deadline in the past.
bool writeFrame(QSslSocket& socket, const QByteArray& body, Wait wait) {
    if (socket.state() != QAbstractSocket::ConnectedState) return false;
    if (socket.write(frame(body)) < 0) return false;
    // Sent now, without a wait for the socket to be writable, when the system takes it all.
    socket.flush();
    const Clock::time_point deadline = Clock::now() + wait;
    // Plain bytes become encrypted ones before they leave, so either buffer may be empty while the
    // other still holds part of the frame.
    while (socket.bytesToWrite() > 0 || socket.encryptedBytesToWrite() > 0) {
        const auto left = std::chrono::duration_cast<Wait>(deadline - Clock::now());
        if (left.count() <= 0 || socket.state() != QAbstractSocket::ConnectedState) return false;
        if (!socket.waitForBytesWritten(int(std::min(left, kSlice).count())) &&
            socket.state() != QAbstractSocket::ConnectedState)
            return false;
    }
    return true;
}

void tuneSocket(QSslSocket& socket) {
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket.setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    // The descriptor exists only once the socket is connected, so call this after connecting.
    // Probing starts after 30 s of silence, and three probes 10 s apart make 60 s in all.
    const qintptr fd = socket.socketDescriptor();
    if (fd < 0) return;
    // A peer whose machine went away is found within about a minute, not the system's two hours.
    const int idle = 30, interval = 10, count = 3;
    ::setsockopt(int(fd), IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle);
    ::setsockopt(int(fd), IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval);
    ::setsockopt(int(fd), IPPROTO_TCP, TCP_KEEPCNT, &count, sizeof count);
}

}  // namespace koru::remote
