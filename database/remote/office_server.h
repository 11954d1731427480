#pragma once
// The office's server: serves one place (the office's PostgreSQL database) to workstations over
// TLS. Each connection signs on once, with a login the server checks, and then has one engine
// session of its own on a thread of its own; the rights, the office and the WIP holds come from
// that session, never from what the workstation says. A dropped connection closes its session
// (its transaction undone, its holds freed). Several servers may serve one database side by side:
// what they share lives in the database.

#include <QHostAddress>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace koru::remote {

struct ServerSettings {
    QString place;  // what the engine serves: postgresql://... (a directory place works too)
    QHostAddress address = QHostAddress::Any;
    quint16 port = 0;  // 0: any free port (port() tells which)
    QString certificateFile, keyFile;
    std::chrono::milliseconds handshakeTimeout{10000};
    // A connection that has not signed on by then is closed.
    std::chrono::milliseconds signOnTimeout{30000};
    // A frame begun must arrive whole by then.
    std::chrono::milliseconds frameTimeout{30000};
    qint64 maxFrame = 0;  // 0: kMaxRequestFrame
    // One line per event worth an administrator's eye (sign-ons, refusals); never a password.
    std::function<void(const QString&)> log;
};

class OfficeServer {
public:
    explicit OfficeServer(ServerSettings settings);
    ~OfficeServer();  // stops
    OfficeServer(const OfficeServer&) = delete;
    OfficeServer& operator=(const OfficeServer&) = delete;

    // Listens; false with why when the certificate, the key or the address cannot be used.
    bool start(QString* why);
    quint16 port() const;
    // Closes every connection (their sessions undone) and stops listening; waits for them.
    void stop();
    // Connections open now, signed on or not.
    int connections() const;

private:
    struct Impl;
    std::shared_ptr<Impl> d;
};

// The place an office server of this process serves at a koru:// place (tests inject faults
// there); empty when none does.
QString servedPlace(const QString& koruPlace);

}  // namespace koru::remote
