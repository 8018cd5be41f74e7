// svg-png: renders one SVG file into a square PNG of the given size, for the installed icon sizes.
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

namespace {

// The "size must be 1 to 1024" message spells this bound out, so the two change together.
constexpr int MaxSize = 1024;

// Returns 1 so that main can return the failure directly as the exit status.
int Fail(const char* message, const char* what)
{
    std::fprintf(stderr, "svg-png: %s: %s\n", message, what);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return Fail("usage", "svg-png INPUT.svg OUTPUT.png SIZE");
    bool isNumber = false;
    // toInt sets isNumber to false and returns 0 for text such as "12px".
    const int size = QString::fromLocal8Bit(argv[3]).toInt(&isNumber);
    if (!isNumber || size < 1 || size > MaxSize)
        return Fail("size must be 1 to 1024", argv[3]);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid())
        return Fail("not a readable SVG file", argv[1]);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // The image starts uninitialised, so it is cleared first; render then scales the SVG to the
    // whole square.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG"))
        return Fail("cannot write", argv[2]);
    return 0;
}
