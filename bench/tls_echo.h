#pragma once
// The office server's transport alone: a frame of a request's bytes sent over TLS on the loopback
// to a thread that answers it with a frame of an answer's bytes, through the channel's own frame
// reads and writes, spins and socket options, with nothing decoded, run or encoded between. What
// a call through the server costs beyond it is the server's own.
#include "database/remote/certificate.h"
#include "database/remote/channel.h"

#include <QFile>
#include <QHostAddress>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>

#include <atomic>
#include <future>
#include <memory>
#include <thread>

namespace koru::bench {

class TlsEcho {
public:
    TlsEcho(QByteArray request, QByteArray answer) : request_(std::move(request)), answer_(std::move(answer)) {
        const remote::MadeCertificate cert = remote::makeServerCertificate(dir_.path(), {QStringLiteral("127.0.0.1")});
        if (!cert.ok) {
            why = "certificate: " + cert.error;
            return;
        }
        std::promise<quint16> listening;
        auto port = listening.get_future();
        server_ = std::thread([this, cert, &listening] { serve(cert, listening); });
        const quint16 p = port.get();
        if (p == 0) {
            why = QStringLiteral("the echo server did not listen");
            return;
        }
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setProtocol(QSsl::TlsV1_2OrLater);
        tls.setCaCertificates(QSslCertificate::fromPath(cert.certificateFile, QSsl::Pem));
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        client_ = std::make_unique<QSslSocket>();
        client_->setSslConfiguration(tls);
        client_->connectToHostEncrypted(QStringLiteral("127.0.0.1"), p);
        if (!client_->waitForEncrypted(10000)) {
            why = "no TLS with the echo server: " + client_->errorString();
            return;
        }
        remote::tuneSocket(*client_);
    }
    ~TlsEcho() {
        stop_ = true;
        if (client_) client_->abort();
        if (server_.joinable()) server_.join();
    }

    // One request and its answer, as the workstation's session sends and reads them.
    bool call() {
        if (!remote::writeFrame(*client_, request_, remote::Wait(10000))) return false;
        QByteArray body;
        return remote::readFrame(*client_, &body, 1 << 24, remote::Wait(10000), remote::Wait(10000), nullptr,
                                 remote::kAnswerSpin) == remote::Got::Frame &&
               body.size() == answer_.size();
    }

    QString why;

private:
    // The listener only hands over the connection's descriptor, as the office server's does.
    struct Listener : QTcpServer {
        qintptr fd = -1;
        void incomingConnection(qintptr d) override { fd = d; }
    };

    void serve(const remote::MadeCertificate& cert, std::promise<quint16>& listening) {
        Listener listener;
        if (!listener.listen(QHostAddress::LocalHost, 0)) {
            listening.set_value(0);
            return;
        }
        listening.set_value(listener.serverPort());
        while (!stop_ && listener.fd < 0) listener.waitForNewConnection(200);
        if (listener.fd < 0) return;
        QFile keyFile(cert.keyFile);
        if (!keyFile.open(QIODevice::ReadOnly)) return;
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setProtocol(QSsl::TlsV1_2OrLater);
        tls.setLocalCertificateChain(QSslCertificate::fromPath(cert.certificateFile, QSsl::Pem));
        tls.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Ec, QSsl::Pem, QSsl::PrivateKey));
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        QSslSocket socket;
        if (!socket.setSocketDescriptor(listener.fd)) return;
        socket.setSslConfiguration(tls);
        remote::tuneSocket(socket);
        socket.startServerEncryption();
        if (!socket.waitForEncrypted(10000)) return;
        QByteArray body;
        while (remote::readFrame(socket, &body, 1 << 24, remote::kForever, remote::Wait(10000), &stop_,
                                 remote::kRequestSpin) == remote::Got::Frame)
            if (!remote::writeFrame(socket, answer_, remote::Wait(10000))) break;
    }

    QTemporaryDir dir_;
    QByteArray request_, answer_;
    std::atomic<bool> stop_{false};
    std::thread server_;
    std::unique_ptr<QSslSocket> client_;
};

}  // namespace koru::bench
