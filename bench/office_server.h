#pragma once
// The office's server for the bench programs: koru-server's own code on threads of the bench,
// serving the bench's PostgreSQL office over TLS on the loopback, so that a path through it is
// measured beside the same path in the process and beside raw libpq, in one run.
#include "database/remote/certificate.h"
#include "database/remote/office_server.h"

#include <QHostAddress>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace koru::bench {

struct BenchOfficeServer {
    QTemporaryDir certificates;
    std::unique_ptr<remote::OfficeServer> server;
    QString place, why;

    explicit BenchOfficeServer(const QString& database) {
        if (database.isEmpty()) {
            why = QStringLiteral("no PostgreSQL cluster: set KORU_BENCH_PG_PLACE");
            return;
        }
        const remote::MadeCertificate cert =
            remote::makeServerCertificate(certificates.path(), {QStringLiteral("127.0.0.1")});
        if (!cert.ok) {
            why = "certificate: " + cert.error;
            return;
        }
        remote::ServerSettings s;
        s.place = database;
        s.address = QHostAddress::LocalHost;
        s.certificateFile = cert.certificateFile;
        s.keyFile = cert.keyFile;
        s.log = [](const QString&) {};
        server = std::make_unique<remote::OfficeServer>(s);
        if (!server->start(&why)) return;
        place = QStringLiteral("koru://127.0.0.1:%1?ca=%2").arg(server->port()).arg(cert.certificateFile);
    }
};

}  // namespace koru::bench
