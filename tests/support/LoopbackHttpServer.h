/*
 * Serves canned HTTP replies on the loopback interface from a worker thread that it owns. The
 * constructor moves a Listener onto that thread and blocks until it listens on a port the system
 * picks. Routes are added from the test thread into a Shared block under its mutex, while the two
 * counters there are atomics read without the lock. Each accepted socket collects its request
 * until the header ends and looks its path up once. After the route's delay it either writes a
 * fixed reply and closes, or hands the socket to a Stream that feeds it chunks or single bytes.
 * The destructor deletes the listener on the worker thread and only then stops that thread.
 */
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

// A tiny HTTP server on 127.0.0.1 for tests. It runs in its own thread, so it goes on
// serving while the thread under test is busy, and its traffic never runs on that thread.
// Each path answers with a fixed response (optionally after a delay), an endless chunked
// body, or a body trickled a byte at a time. Unknown paths answer 404. Endless and trickled
// bodies stop by themselves after MaxStreamBytes or MaxStreamMs, should no client hang up.
class LoopbackHttpServer {
public:
    // Fixed is written in one go by respond(); the other two kinds are written over time by a
    // Stream.
    enum class Body { Fixed, EndlessChunked, Trickle };

    // What one path answers. The route is copied at lookup, so changing it later affects only
    // requests whose header is complete after the change.
    struct Route {
        QByteArray status = "200 OK";
        QByteArray body; // Trickle: the bytes trickled
        QByteArray extraHeaders; // "Location: /x\r\n"
        // Counted from the moment the whole request header has arrived. Even 0 goes through a
        // single-shot timer, so the reply always leaves from the event loop.
        int delayMs = 0;
        Body kind = Body::Fixed;
        int trickleIntervalMs = 20; // one byte each interval
    };

    // A 200 reply with this body and no extra headers.
    static Route fixed(QByteArray body, int delayMs = 0)
    {
        Route r;
        r.body = std::move(body);
        r.delayMs = delayMs;
        return r;
    }
    // A 200 reply whose chunked body runs until the client leaves or bounded() trips. The route's
    // body plays no part: the chunks are all 'x'.
    static Route endless()
    {
        Route r;
        r.kind = Body::EndlessChunked;
        return r;
    }
    // Built on fixed(), so the status stays 200 unless changed. The interval replaces the default
    // of 20 ms.
    static Route trickle(QByteArray body, int intervalMs)
    {
        Route r = fixed(std::move(body));
        r.kind = Body::Trickle;
        r.trickleIntervalMs = intervalMs;
        return r;
    }

    // 512 MiB. Each endless chunk counts 65545 bytes with its framing, so the bound trips after
    // 8191 chunks (8191 x 65545 = 536879095).
    static constexpr qint64 MaxStreamBytes = 512LL * 1024 * 1024;
    static constexpr int MaxStreamMs = 20000;

    // shared_ and thread_ are declared before listener_, so both exist when the listener is built
    // here. moveToThread comes before start so the listener's socket events land on the worker.
    // The blocking invoke returns only once listen() has run and port_ is set, so url() is right
    // as soon as the constructor returns.
    LoopbackHttpServer() : listener_(new Listener(*shared_))
    {
        listener_->moveToThread(&thread_);
        thread_.start();
        QMetaObject::invokeMethod(
            listener_, [this] { listener_->listen(QHostAddress::LocalHost, 0); port_ = listener_->serverPort(); },
            Qt::BlockingQueuedConnection);
    }

    // The sockets are children of the listener, so deleting it also deletes them. Each deletion
    // fires destroyed and lowers open.
    ~LoopbackHttpServer()
    {
        // Deleted in its own thread, with the connections still open.
        QMetaObject::invokeMethod(listener_, [this] { delete listener_; }, Qt::BlockingQueuedConnection);
        // The worker's loop must still run during the blocking delete above, so it is stopped only
        // afterwards.
        thread_.quit();
        thread_.wait();
    }

    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // Can be called before or while serving. A second call for the same path replaces the first,
    // since QMap::insert overwrites.
    void route(const QByteArray& path, Route r)
    {
        const QMutexLocker lock(&shared_->mutex);
        shared_->routes.insert(path, std::move(r));
    }
    // The path is pasted as is, so it should start with "/" to match the second word of the
    // request line.
    QString url(const char* path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path); }
    // Counts requests whose header has fully arrived, at most one per connection, because answer()
    // ignores data after the first.
    int requests() const { return shared_->requests; }
    // Connections not yet closed by either side.
    int openConnections() const { return shared_->open; }

private:
    // Held through a unique_ptr, so its address stays fixed for the reference the Listener keeps.
    struct Shared {
        QMutex mutex;
        QMap<QByteArray, Route> routes;
        std::atomic<int> requests{0};
        std::atomic<int> open{0};
    };

    // Writes an endless chunked body as fast as the client takes it, or trickles a body.
    class Stream : public QObject {
    public:
        // Parented to the socket, so the stream and its timer go when the socket is deleted. A
        // trickle states its Content-Length up front; the endless body is chunked and refilled
        // from bytesWritten.
        Stream(QTcpSocket* socket, Route route) : QObject(socket), socket_(socket), route_(std::move(route))
        {
            clock_.start();
            if (route_.kind == Body::Trickle) {
                socket_->write("HTTP/1.1 " + route_.status + "\r\nContent-Length: " + QByteArray::number(route_.body.size()) +
                               "\r\nConnection: close\r\n\r\n");
                connect(&tick_, &QTimer::timeout, this, &Stream::trickle);
                tick_.start(route_.trickleIntervalMs);
                return;
            }
            socket_->write("HTTP/1.1 " + route_.status + "\r\nContent-Type: image/png\r\nTransfer-Encoding: chunked\r\n\r\n");
            connect(socket_, &QTcpSocket::bytesWritten, this, &Stream::pump);
            pump();
        }

    private:
        // Either bound ends a stream: bytes sent, or time since the constructor started clock_.
        bool bounded() const { return sent_ >= MaxStreamBytes || clock_.elapsed() >= MaxStreamMs; }

        // Keeps under 512 KiB queued on the socket, and each bytesWritten tops it up again. At a
        // bound it writes the zero-length last chunk, so the chunked body ends properly before the
        // disconnect.
        void pump()
        {
            // Built once and reused by every stream. The size line is 65536 in hex, "10000".
            static const QByteArray chunk = QByteArray::number(64 * 1024, 16) + "\r\n" + QByteArray(64 * 1024, 'x') + "\r\n";
            while (socket_->state() == QAbstractSocket::ConnectedState && socket_->bytesToWrite() < 512 * 1024) {
                if (bounded()) {
                    socket_->write("0\r\n\r\n");
                    socket_->disconnectFromHost();
                    return;
                }
                socket_->write(chunk);
                sent_ += chunk.size();
            }
        }

        // Sends one byte per tick. After the last byte, or at a bound, it stops the timer and
        // disconnects, which lets the queued bytes go out first.
        void trickle()
        {
            if (sent_ >= route_.body.size() || bounded()) {
                tick_.stop();
                socket_->disconnectFromHost();
                return;
            }
            socket_->write(route_.body.mid(sent_, 1));
            ++sent_;
        }

        QTcpSocket* socket_;
        Route route_;
        QElapsedTimer clock_;
        QTimer tick_;
        // For a trickle, bytes of the body sent. For the endless body, bytes including chunk
        // framing.
        qint64 sent_ = 0;
    };

    class Listener : public QTcpServer {
    public:
        explicit Listener(Shared& shared) : shared_(shared) {}

    protected:
        // A socket counts as open from here until it is deleted, not merely until it disconnects.
        // The destroyed lambda has no context object, so it runs on whichever thread deletes the
        // socket.
        void incomingConnection(qintptr descriptor) override
        {
            auto* socket = new QTcpSocket(this);
            socket->setSocketDescriptor(descriptor);
            ++shared_.open;
            connect(socket, &QObject::destroyed, [&shared = shared_] { --shared.open; });
            // A hang-up by either side, or the server's own disconnectFromHost, ends in
            // deleteLater.
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
        }

    private:
        // A request may arrive over several reads, so its bytes build up in a dynamic property on
        // the socket until a blank line ends the header. The answered flag makes any later data on
        // the same socket a no-op.
        void answer(QTcpSocket* socket)
        {
            QByteArray request = socket->property("request").toByteArray() + socket->readAll();
            socket->setProperty("request", request);
            if (!request.contains("\r\n\r\n") || socket->property("answered").toBool())
                return;
            socket->setProperty("answered", true);
            ++shared_.requests;
            // For "GET /a HTTP/1.1" this is "/a". With fewer than two words, value(1) gives an
            // empty path, which matches no route unless one is registered for it.
            const QByteArray path = request.split(' ').value(1);
            // The fallback for unknown paths: status, body, extra headers and delay in that order,
            // with the kind left Fixed.
            Route r{"404 Not Found", "missing", {}, 0};
            {
                const QMutexLocker lock(&shared_.mutex);
                // The lock is held only while the route is copied, never while replying.
                r = shared_.routes.value(path, r);
            }
            // The socket is the timer's context, so a socket deleted during the delay gets no
            // reply. The route is captured by value.
            QTimer::singleShot(r.delayMs, socket, [socket, r] { respond(socket, r); });
        }

        // Every fixed reply closes its connection after the body. extraHeaders go in verbatim, so
        // each must end with CRLF.
        static void respond(QTcpSocket* socket, const Route& r)
        {
            if (r.kind != Body::Fixed) {
                // Not leaked: the Stream is parented to the socket and dies with it.
                new Stream(socket, r);
                return;
            }
            socket->write("HTTP/1.1 " + r.status + "\r\nContent-Length: " + QByteArray::number(r.body.size()) +
                          "\r\nConnection: close\r\n" + r.extraHeaders + "\r\n");
            socket->write(r.body);
            socket->disconnectFromHost();
        }

        Shared& shared_;
    };

    std::unique_ptr<Shared> shared_ = std::make_unique<Shared>();
    QThread thread_;
    Listener* listener_;
    quint16 port_ = 0;
};
