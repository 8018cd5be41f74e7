/*
 * Runs one picture read at a time. Its sources are an http or https transfer, a local regular
 * file, or bytes already in memory. Network data is collected on this thread, through readyRead
 * and finished, under a byte allowance and a deadline timer. Decoding and tile making run in a
 * QtConcurrent worker watched by a QFutureWatcher, and its finished signal emits loaded or failed
 * back on the loader's thread. Every start calls cancel first, and fail cancels before it emits,
 * so at most one reply and one watcher are alive.
 */
#include "PictureLoader.h"

#include "RegularFileReader.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <utility>

namespace zibpanel {

namespace {

// What the network layer may hold on the reply's side before the loader takes it.
constexpr qint64 ReadBufferBytes = 64 * 1024;

// The scheme is compared in lower case, so HTTPS is accepted too.
bool isWebAddress(const QUrl& address)
{
    const QString scheme = address.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool isLocalFile(const QUrl& address)
{
    const QString host = address.host();
    // Only file addresses with no host or localhost are read; a file address naming another host
    // is refused.
    return address.isLocalFile() && (host.isEmpty() || host == QLatin1String("localhost"));
}

} // namespace

PictureLoader::PictureLoader(QObject* parent) : QObject(parent)
{
    // A single-shot timer bounds the whole transfer, beside the per-request transfer timeout.
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this,
            [this] { fail(QStringLiteral("transfer not finished within %1 ms").arg(limits_.transferTimeoutMs)); });
}

PictureLoader::~PictureLoader()
{
    cancel();
}

void PictureLoader::load(const QString& url, const TileRecipe& recipe)
{
    // Any pending read is dropped first, and the recipe stays with this read until it delivers.
    cancel();
    recipe_ = recipe;
    const QUrl address(url, QUrl::StrictMode);
    if (address.isValid() && isWebAddress(address))
        return startNetwork(address);
    if (address.isValid() && isLocalFile(address)) {
        const QString path = address.toLocalFile();
        const PanelLimits limits = limits_;
        // The worker gets copies of the path and limits, so later setLimits calls do not affect a
        // read already started.
        return startDecoding([path, limits] {
            const FileBytes file = ReadRegularFile(path, limits.maxPictureBytes);
            if (!file.error.isEmpty())
                return DecodedPicture{{}, file.error};
            return DecodePictureData(file.bytes, limits.maxPictureSide);
        });
    }
    // Refusal is reported synchronously, before load returns.
    fail(QStringLiteral("address refused: only http, https and local file addresses are read"));
}

void PictureLoader::decode(const QByteArray& data, const TileRecipe& recipe)
{
    cancel();
    recipe_ = recipe;
    const int maxSide = limits_.maxPictureSide;
    // The bytes are copied into the job, so the caller may reuse its buffer at once.
    startDecoding([data, maxSide] { return DecodePictureData(data, maxSide); });
}

void PictureLoader::cancel()
{
    stopNetwork();
    if (!decoding_)
        return;
    // The decoding thread runs to its end; only its result is dropped.
    decoding_->disconnect(this);
    decoding_->deleteLater();
    decoding_ = nullptr;
}

void PictureLoader::startNetwork(const QUrl& address)
{
    // A manager of its own for each transfer: on a connection that an earlier, aborted
    // transfer left in the manager's cache, the read-buffer bound was seen to be ignored.
    if (network_)
        network_->deleteLater();
    // The manager is parented to the loader, and the previous one is deleted later in case it is
    // still delivering events.
    network_ = new QNetworkAccessManager(this);
    QNetworkRequest request(address);
    request.setTransferTimeout(limits_.transferTimeoutMs);
    request.setMaximumRedirectsAllowed(limits_.maxRedirects);
    // This policy refuses redirects from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    reply_ = network_->get(request);
    // Without a bound the network layer buffers whatever the server sends, however long.
    reply_->setReadBufferSize(ReadBufferBytes);
    body_.clear();
    // Reserving the maximum plus one buffer's worth means appends in takeBody do not reallocate.
    body_.reserve(limits_.maxPictureBytes + ReadBufferBytes);
    connect(reply_, &QNetworkReply::metaDataChanged, this, [this] {
        const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
        // A Content-Length over the limit fails the read before any body arrives; when no length
        // is sent, takeBody enforces the limit.
        if (length.isValid() && length.toLongLong() > limits_.maxPictureBytes)
            fail(QStringLiteral("announced body larger than %1 bytes").arg(limits_.maxPictureBytes));
    });
    connect(reply_, &QNetworkReply::readyRead, this, &PictureLoader::takeBody);
    connect(reply_, &QNetworkReply::finished, this, &PictureLoader::networkFinished);
    deadline_.start(limits_.transferTimeoutMs);
}

void PictureLoader::takeBody()
{
    // Only what is there: asking for the whole remaining allowance would allocate it each time.
    const qint64 allowance = limits_.maxPictureBytes + 1 - body_.size();
    body_ += reply_->read(std::min(reply_->bytesAvailable(), allowance));
    if (body_.size() > limits_.maxPictureBytes)
        fail(QStringLiteral("body larger than %1 bytes").arg(limits_.maxPictureBytes));
}

void PictureLoader::networkFinished()
{
    // Bytes that arrived with the finished signal are collected before the reply is judged.
    takeBody();
    if (!reply_)
        return; // too large: already reported
    const bool ok = reply_->error() == QNetworkReply::NoError;
    // The error and body are taken before stopNetwork, which aborts the reply and clears body_.
    const QString error = reply_->errorString();
    const QByteArray body = std::exchange(body_, QByteArray());
    stopNetwork();
    if (!ok)
        return fail(error);
    // decode hands the body to a worker under the recipe this read began with.
    decode(body, recipe_);
}

void PictureLoader::startDecoding(const std::function<DecodedPicture()>& decodeJob)
{
    decoding_ = new QFutureWatcher<LoadedPicture>(this);
    connect(decoding_, &QFutureWatcher<LoadedPicture>::finished, this, &PictureLoader::decodingFinished);
    // The recipe is captured by value when the read starts, so the tile matches that recipe even
    // if the panel's mask changes meanwhile.
    decoding_->setFuture(QtConcurrent::run([decodeJob, recipe = recipe_] {
        LoadedPicture result{decodeJob(), {}};
        if (result.decoded.error.isEmpty())
            result.tile = MakeTile(result.decoded.image, recipe);
        return result;
    }));
}

void PictureLoader::decodingFinished()
{
    // The watcher is deleted later because this slot runs inside its own signal.
    const LoadedPicture result = decoding_->result();
    decoding_->deleteLater();
    decoding_ = nullptr;
    if (!result.decoded.error.isEmpty())
        return fail(result.decoded.error);
    Q_EMIT loaded(result.decoded.image, result.tile, recipe_);
}

void PictureLoader::stopNetwork()
{
    deadline_.stop();
    body_ = QByteArray();
    if (!reply_)
        return;
    QNetworkReply* reply = reply_;
    // reply_ is cleared before abort, so that any handler reached during abort sees no reply, and
    // disconnecting keeps abort's finished signal away from networkFinished.
    reply_ = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void PictureLoader::fail(const QString& reason)
{
    // Everything is stopped before failed is emitted, so a handler may start a new read at once.
    cancel();
    Q_EMIT failed(reason);
}

} // namespace zibpanel
