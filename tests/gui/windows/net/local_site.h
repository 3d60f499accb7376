// A web site served by a test itself on 127.0.0.1: a small QTcpServer
// answering HTTP/1.1 with "Connection: close" from a table of routes
// (404 for anything else). No other address is ever contacted.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace zelmor::gui::local_site {

struct Route {
    int status = 200;
    QByteArray body;
    QByteArray extra_headers;     // complete "Name: value\r\n" lines
    qint64 announced_length = -2;  // -2: the body's size, -1: no Content-Length
    bool never_answer = false;
    /// After the body, the same bytes again and again until the client
    /// hangs up (a hostile or broken server).
    bool endless = false;
};

class LocalSite {
public:
    LocalSite() {
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) Serve(s);
        });
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
    }
    QUrl url() const {
        QUrl u;
        u.setScheme(QStringLiteral("http"));
        u.setHost(QStringLiteral("127.0.0.1"));
        u.setPort(server_.serverPort());
        return u;
    }
    void Set(const char* path, Route route) { routes_[QString::fromLatin1(path)] = std::move(route); }
    const QStringList& requests() const { return requests_; }

private:
    void Serve(QTcpSocket* s) {
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] {
            buffer->append(s->readAll());
            if (buffer->indexOf("\r\n\r\n") < 0) return;
            const QList<QByteArray> request_line = buffer->left(buffer->indexOf("\r\n")).split(' ');
            buffer->clear();
            const QString path = QString::fromLatin1(request_line.value(1));
            requests_ << path;
            Route r = routes_.value(path, Route{404, QByteArray("not here")});
            if (r.never_answer) return;
            QByteArray answer = "HTTP/1.1 " + QByteArray::number(r.status) + " X\r\nConnection: close\r\n";
            answer += r.extra_headers;
            if (r.announced_length != -1)
                answer += "Content-Length: " +
                          QByteArray::number(r.announced_length == -2 ? r.body.size()
                                                                      : r.announced_length) +
                          "\r\n";
            answer += "\r\n";
            answer += r.body;
            s->write(answer);
            if (r.endless) {
                // More body whenever the last chunk has left, until the
                // client closes the connection.
                QObject::connect(s, &QTcpSocket::bytesWritten, s, [s, chunk = r.body] {
                    if (s->state() == QAbstractSocket::ConnectedState && s->bytesToWrite() < chunk.size())
                        s->write(chunk);
                });
                return;
            }
            s->disconnectFromHost();
        });
    }

    QTcpServer server_;
    QMap<QString, Route> routes_;
    QStringList requests_;
};

}  // namespace zelmor::gui::local_site
