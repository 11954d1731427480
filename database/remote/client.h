#pragma once
// A workstation's session with the office's server (koru-server): every batch one TLS round trip,
// answered with the engine's own outcome. The session behaves as a session of the engine in the
// same process does, a server gone away included: the batch that met it fails without the
// server's messages and the session is dead.

#include "database/engine/engine.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace koru::remote {

// "koru://HOST[:PORT][?ca=FILE | ?fingerprint=SHA256]": the office's server, trusted by the
// certificate authority (or the server's own certificate) in FILE, or by the SHA-256 fingerprint
// of its certificate; with neither, by the system's authorities.
bool isPlace(const QString& place);

struct Address {
    QString host;
    quint16 port = 0;
    QString trustFile;
    QByteArray fingerprint;  // raw digest bytes, empty when none is pinned
};
// Empty with why when the place is not one.
std::optional<Address> parsePlace(const QString& place, QString* why);

// A certificate's SHA-256 fingerprint as written in a place: "AB:CD:...".
QString fingerprintText(const QByteArray& digest);

engine::LoginOutcome connect(const QString& place, const QString& user, const QString& password,
                             const QString& workstation, const QString& application);

}  // namespace koru::remote
