// A picture's bytes from a layout, a file or an address: the size checks before decoding,
// then the decoding itself. The bound is small, so that a picture bomb is refused at once.
#include "panel/PictureDecoder.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>

namespace {

using orbivane::fuzz::Require;

constexpr int MaxSide = 256;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    orbivane::fuzz::StartGuiApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const zibpanel::DecodedPicture decoded = zibpanel::DecodePictureData(bytes, MaxSide);
    if (!decoded.error.isEmpty()) {
        Require(decoded.image.isNull(), "a refused picture comes without an image");
        return 0;
    }
    const QImage& image = decoded.image;
    Require(!image.isNull(), "a picture without an error has an image");
    Require(image.width() <= MaxSide && image.height() <= MaxSide, "a decoded picture is within the bound");
    Require(image.format() == QImage::Format_ARGB32_Premultiplied, "a decoded picture is premultiplied ARGB");
    return 0;
}
