#pragma once
// The office server's own key and certificate: an elliptic-curve key (P-256) and a self-signed
// certificate naming the server's host names and addresses, which the workstations trust by the
// certificate file or by its fingerprint.

#include <QString>
#include <QStringList>

namespace koru::remote {

struct MadeCertificate {
    bool ok = false;
    QString error;
    QString certificateFile, keyFile;  // DIR/server.crt, DIR/server.key (the key readable by its owner only)
    QString fingerprint;               // SHA-256, "AB:CD:..."
};

// hosts: the names and addresses the workstations reach the server by (the first is its name).
// Files already there are left as they are and the call fails.
MadeCertificate makeServerCertificate(const QString& dir, const QStringList& hosts, int days = 3650);

// The SHA-256 fingerprint of the first certificate in a PEM file; empty when there is none.
QString certificateFingerprint(const QString& certificateFile);

}  // namespace koru::remote
