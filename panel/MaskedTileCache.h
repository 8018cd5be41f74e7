#pragma once

#include <QImage>
#include <QRgb>

namespace zibpanel {

// How a picture becomes the tile the panel draws.
struct TileRecipe {
    bool useMask = true;
    QRgb mask = 0; // pixels of this colour become transparent when useMask

    bool operator==(const TileRecipe& other) const
    {
        return useMask == other.useMask && (!useMask || (mask & 0xFFFFFF) == (other.mask & 0xFFFFFF));
    }
};

// Premultiplied ARGB, ready to draw. A pass over every pixel: safe on any thread.
QImage MakeTile(const QImage& picture, const TileRecipe& recipe);

// The tile of the current picture, made again only when the picture or its recipe changes:
// making it costs a pass over every pixel, which a 4096 x 4096 picture cannot afford on
// each paint.
class MaskedTileCache {
public:
    const QImage& tile(const QImage& picture, const TileRecipe& recipe);
    // A tile made elsewhere (on a decoding thread) for this picture and recipe.
    void adopt(const QImage& picture, const TileRecipe& recipe, const QImage& tile);

private:
    qint64 pictureKey_ = 0;
    TileRecipe recipe_;
    QImage tile_;
};

} // namespace zibpanel
