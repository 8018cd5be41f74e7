#pragma once

#include "MaskedTileCache.h"
#include "PanelLimits.h"
#include "PictureDecoder.h"

#include <QByteArray>
#include <QFutureWatcher>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class QUrl;

namespace zibpanel {

struct LoadedPicture {
    DecodedPicture decoded;
    QImage tile;
};

// Fetches and decodes one picture at a time, away from the user-interface thread: an http,
// https or file address, or bytes already at hand. The tile the panel draws is made there
// too, by the recipe in effect when the read started. Starting a new read abandons the
// pending one, whose result is then never delivered; so does destroying the loader.
class PictureLoader : public QObject {
    Q_OBJECT

public:
    explicit PictureLoader(QObject* parent = nullptr);
    ~PictureLoader() override;

    void setLimits(const PanelLimits& limits) { limits_ = limits; }
    void load(const QString& url, const TileRecipe& recipe);
    void decode(const QByteArray& data, const TileRecipe& recipe);
    void cancel();
    bool busy() const { return reply_ || decoding_; }

Q_SIGNALS:
    void loaded(const QImage& picture, const QImage& tile, const zibpanel::TileRecipe& recipe);
    void failed(const QString& reason);

private:
    void startNetwork(const QUrl& address);
    void takeBody();
    void networkFinished();
    void startDecoding(const std::function<DecodedPicture()>& decodeJob);
    void decodingFinished();
    void stopNetwork();
    void fail(const QString& reason);

    PanelLimits limits_;
    QNetworkAccessManager* network_ = nullptr;
    QPointer<QNetworkReply> reply_;
    QByteArray body_;
    QTimer deadline_;
    TileRecipe recipe_;
    QFutureWatcher<LoadedPicture>* decoding_ = nullptr;
};

} // namespace zibpanel
