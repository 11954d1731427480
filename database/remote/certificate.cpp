/*
 * Generates a P-256 key and a self-signed certificate, stores both as PEM files in one directory,
 * and fingerprints a certificate already on disk. Inputs are checked first, then key and
 * certificate are built and turned into PEM in memory, and only then are the two files written,
 * the key before the certificate. Small helpers carry the steps: owning pointers for the OpenSSL
 * objects, one to attach an extension, one to get PEM text, one to create a file. The resulting
 * fingerprint is computed from the written file by the same function that callers use.
 */
#include "database/remote/certificate.h"

#include "database/remote/client.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QSslCertificate>

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace koru::remote {

namespace {

// The free function is a template argument, so the deleter holds no state and every early return
// releases the OpenSSL object.
template <typename T, void (*Free)(T*)>
struct Freed {
    void operator()(T* p) const { Free(p); }
};
using Key = std::unique_ptr<EVP_PKEY, Freed<EVP_PKEY, EVP_PKEY_free>>;
using Cert = std::unique_ptr<X509, Freed<X509, X509_free>>;
using Bio = std::unique_ptr<BIO, Freed<BIO, BIO_free_all>>;
using Bn = std::unique_ptr<BIGNUM, Freed<BIGNUM, BN_free>>;

// The value is in OpenSSL's configuration syntax, where a leading "critical," sets the critical
// flag. The certificate is given as both issuer and subject because it signs itself.
bool addExtension(X509* x, int nid, const QByteArray& value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.constData());
    if (!ext) return false;
    // X509_add_ext stores a copy, so the extension made here is freed whether or not adding it
    // worked; -1 appends it at the end.
    const bool ok = X509_add_ext(x, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return ok;
}

// Runs write against a memory BIO and returns what it produced, or an empty array on failure. The
// bytes belong to the BIO, so they are copied out before it is freed.
QByteArray pem(const std::function<int(BIO*)>& write) {
    Bio bio(BIO_new(BIO_s_mem()));
    if (!bio || write(bio.get()) != 1) return {};
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio.get(), &data);
    return QByteArray(data, int(n));
}

// Written whole or not at all; mode 0600 from the start for the key.
bool writeFile(const QString& path, const QByteArray& data, mode_t mode) {
    // O_EXCL refuses a path that already exists, even one that appeared after the caller's own
    // check.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) return false;
    qint64 done = 0;
    while (done < data.size()) {
        // One write may take only part of the data, so the loop goes on from done. An early end
        // leaves done short, which counts as failure below.
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n <= 0) break;
        done += n;
    }
    // The umask may have taken bits away at open (0644 under umask 077 becomes 0600), so fchmod
    // sets the exact mode.
    const bool ok = done == data.size() && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok) QFile::remove(path);
    return ok;
}

}  // namespace

MadeCertificate makeServerCertificate(const QString& dir, const QStringList& hosts, int days) {
    MadeCertificate out;
    out.certificateFile = QDir(dir).filePath(QStringLiteral("server.crt"));
    out.keyFile = QDir(dir).filePath(QStringLiteral("server.key"));
    // The copy returned keeps the two file paths filled in, so they do not show that anything was
    // written; ok does.
    const auto fail = [&](const QString& why) {
        out.ok = false;
        out.error = why;
        return out;
    };
    if (hosts.isEmpty()) return fail(QStringLiteral("name the host (--host NAME) the workstations reach the server by"));
    if (QFileInfo::exists(out.certificateFile) || QFileInfo::exists(out.keyFile))
        return fail(QStringLiteral("%1 already holds a server key or certificate; move them away first").arg(dir));
    if (!QDir().mkpath(dir)) return fail(QStringLiteral("cannot create %1").arg(dir));

    Key key(EVP_EC_gen("P-256"));
    Cert x(X509_new());
    Bn serial(BN_new());
    if (!key || !x || !serial) return fail(QStringLiteral("the key could not be made"));
    QStringList alt;
    for (const QString& h : hosts) {
        const QString host = h.trimmed();
        if (host.isEmpty() || host.contains(u',') || (host.contains(u':') && QHostAddress(host).isNull()))
            return fail(QStringLiteral("'%1' is not a host name or address").arg(host));
        alt << (QHostAddress(host).isNull() ? QStringLiteral("DNS:") : QStringLiteral("IP:")) + host;
    }
    X509_NAME* name = X509_get_subject_name(x.get());
    const QByteArray cn = hosts.first().trimmed().toUtf8();
    // The chain stops at the first failure, and its order matters. Version 2 means X.509 v3, which
    // extensions need. The subject must be complete before it is copied as issuer, the public key
    // must be set before "hash" derives the key identifier from it, and signing comes last because
    // it covers all the rest. Validity starts an hour back, so a workstation with a slightly slow
    // clock accepts it.
    const bool made =
        X509_set_version(x.get(), 2) == 1 && BN_rand(serial.get(), 127, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) == 1 &&
        BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(x.get())) &&
        X509_gmtime_adj(X509_getm_notBefore(x.get()), -3600) && X509_gmtime_adj(X509_getm_notAfter(x.get()), long(days) * 86400) &&
        X509_set_pubkey(x.get(), key.get()) == 1 &&
        X509_NAME_add_entry_by_txt(name, "O", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>("KORU office server"),
                                   -1, -1, 0) == 1 &&
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(cn.constData()), -1,
                                   -1, 0) == 1 &&
        X509_set_issuer_name(x.get(), name) == 1 &&
        addExtension(x.get(), NID_subject_alt_name, alt.join(u',').toUtf8()) &&
        addExtension(x.get(), NID_basic_constraints, "critical,CA:TRUE,pathlen:0") &&
        addExtension(x.get(), NID_key_usage, "critical,digitalSignature,keyCertSign") &&
        addExtension(x.get(), NID_ext_key_usage, "serverAuth") &&
        addExtension(x.get(), NID_subject_key_identifier, "hash") && X509_sign(x.get(), key.get(), EVP_sha256()) > 0;
    if (!made) return fail(QStringLiteral("the certificate could not be made"));
    // No cipher is passed, so the key is stored unencrypted and its file mode alone limits who can
    // read it.
    const QByteArray keyPem =
        pem([&](BIO* b) { return PEM_write_bio_PrivateKey(b, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
    const QByteArray certPem = pem([&](BIO* b) { return PEM_write_bio_X509(b, x.get()); });
    if (keyPem.isEmpty() || certPem.isEmpty()) return fail(QStringLiteral("the key or the certificate could not be written out"));
    if (!writeFile(out.keyFile, keyPem, 0600)) return fail(QStringLiteral("cannot write %1").arg(out.keyFile));
    if (!writeFile(out.certificateFile, certPem, 0644)) {
        // A key left without its certificate would make the next call stop at the check for
        // existing files.
        QFile::remove(out.keyFile);
        return fail(QStringLiteral("cannot write %1").arg(out.certificateFile));
    }
    out.fingerprint = certificateFingerprint(out.certificateFile);
    out.ok = true;
    return out;
}

QString certificateFingerprint(const QString& certificateFile) {
    // A missing file and one without a certificate both give an empty list. The digest covers the
    // decoded certificate, so the PEM text's line breaks do not affect it.
    const QList<QSslCertificate> certs = QSslCertificate::fromPath(certificateFile, QSsl::Pem);
    if (certs.isEmpty()) return {};
    return fingerprintText(certs.first().digest(QCryptographicHash::Sha256));
}

}  // namespace koru::remote
