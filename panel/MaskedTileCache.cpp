/*
 * Makes the drawable tile of a picture. When the recipe asks, every pixel of the mask colour is
 * cleared to transparent. One tile is cached, keyed by the picture's cache key and the recipe, so
 * a repaint reuses it.
 */
#include "MaskedTileCache.h"

namespace zibpanel {

QImage MakeTile(const QImage& picture, const TileRecipe& recipe)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (!recipe.useMask)
        return image;
    const QRgb maskRgb = recipe.mask & 0xFFFFFF;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Pixels are compared in straight colour, so a half-transparent pixel of the mask
            // colour matches too; opaque pixels skip the division.
            const QRgb straight = qAlpha(line[x]) == 255 ? line[x] : qUnpremultiply(line[x]);
            if ((straight & 0xFFFFFF) == maskRgb)
                line[x] = 0;
        }
    }
    return image;
}

const QImage& MaskedTileCache::tile(const QImage& picture, const TileRecipe& recipe)
{
    if (picture.cacheKey() != pictureKey_ || !(recipe == recipe_) || tile_.isNull() != picture.isNull())
        adopt(picture, recipe, picture.isNull() ? QImage() : MakeTile(picture, recipe));
    return tile_;
}

void MaskedTileCache::adopt(const QImage& picture, const TileRecipe& recipe, const QImage& tile)
{
    pictureKey_ = picture.cacheKey();
    recipe_ = recipe;
    tile_ = tile;
}

} // namespace zibpanel
