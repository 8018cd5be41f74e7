// Picture addresses that try to hold the user-interface thread or exhaust memory: a loopback
// server that never ends its body or trickles it, a FIFO, devices, an SVG bomb, an icon that
// hides a huge PNG. Each read must end quickly, leave the picture as it was and say why.
#include "tests/support/LoopbackHttpServer.h"
#include "tests/panel/PeakMemory.h"
#include "tests/panel/UiHeartbeat.h"
#include "tests/panel/TestPictures.h"
#include "panel/PictureDecoder.h"
#include "panel/ZibPanel.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QtEndian>

#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <ostream>
#include <vector>

namespace zibpanel {
namespace {

using namespace testpictures;

// 288 KB of SVG that takes seconds to draw at 4096 x 4096.
QByteArray svgBomb()
{
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4096\" height=\"4096\">";
    for (int i = 0; i < 4000; ++i)
        svg += QByteArray("<circle cx=\"2048\" cy=\"2048\" r=\"") + QByteArray::number(2000 - i / 2) +
               "\" fill=\"#" + QByteArray::number(0x100000 + i * 37, 16) + "\" fill-opacity=\"0.5\"/>";
    return svg + "</svg>";
}

// An icon whose directory announces 256 x 256 (0) and whose image is a 5600 x 5600 PNG.
QByteArray iconHidingALargePng()
{
    QImage large(5600, 5600, QImage::Format_Mono);
    large.fill(0);
    const QByteArray image = png(large);
    QByteArray ico(22, '\0');
    qToLittleEndian<quint16>(1, ico.data() + 2);  // an icon
    qToLittleEndian<quint16>(1, ico.data() + 4);  // one image
    qToLittleEndian<quint16>(1, ico.data() + 10); // planes
    qToLittleEndian<quint16>(32, ico.data() + 12);
    qToLittleEndian<quint32>(static_cast<quint32>(image.size()), ico.data() + 14);
    qToLittleEndian<quint32>(22, ico.data() + 18);
    return ico + image;
}

PanelLimits quickLimits(int transferTimeoutMs)
{
    PanelLimits limits;
    limits.transferTimeoutMs = transferTimeoutMs;
    return limits;
}

PanelLimits bytesLimit(qint64 maxBytes)
{
    PanelLimits limits;
    limits.maxPictureBytes = maxBytes;
    return limits;
}

struct Site {
    LoopbackHttpServer server;
    QTemporaryDir dir;

    QString fileUrl(const char* name, const QByteArray& content)
    {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return QUrl::fromLocalFile(file.fileName()).toString();
    }
    QString fifoUrl()
    {
        const QString path = dir.filePath(QStringLiteral("fifo"));
        ::mkfifo(QFile::encodeName(path).constData(), 0600);
        return QUrl::fromLocalFile(path).toString();
    }
};

struct HostileCase {
    const char* name;
    std::function<QString(Site&)> address;
    PanelLimits limits;
    const char* reason; // part of the one-line error
    int withinMs;       // generous: the read ends long before
};

void PrintTo(const HostileCase& c, std::ostream* os)
{
    *os << c.name;
}


const std::vector<HostileCase>& hostileCases()
{
    static const std::vector<HostileCase> cases{
        {"EndlessChunkedBody",
         [](Site& s) {
             s.server.route("/endless", LoopbackHttpServer::endless());
             return s.server.url("/endless");
         },
         PanelLimits{}, "body larger than 5242880 bytes", 3000},
        {"TrickleOfOneBytePerTwentyMs",
         [](Site& s) {
             s.server.route("/trickle", LoopbackHttpServer::trickle(png(solidImage(8, 8, Qt::red)), 20));
             return s.server.url("/trickle");
         },
         quickLimits(300), "not finished within 300 ms", 1500},
        {"SilentServer",
         [](Site& s) {
             s.server.route("/silent", LoopbackHttpServer::fixed({}, 10000));
             return s.server.url("/silent");
         },
         quickLimits(300), "", 1500},
        {"Fifo", [](Site& s) { return s.fifoUrl(); }, PanelLimits{}, "not a regular file", 1000},
        {"CharacterDevice", [](Site&) { return QStringLiteral("file:///dev/zero"); }, PanelLimits{}, "not a regular file", 1000},
        {"Directory", [](Site& s) { return QUrl::fromLocalFile(s.dir.path()).toString(); }, PanelLimits{},
         "not a regular file", 1000},
        {"FileLargerThanTheLimit", [](Site& s) { return s.fileUrl("big.bin", QByteArray(2048, 'x')); },
         bytesLimit(1024), "file larger than 1024 bytes", 1000},
        {"SvgBombFromAnAddress",
         [](Site& s) {
             s.server.route("/bomb.svg", LoopbackHttpServer::fixed(svgBomb()));
             return s.server.url("/bomb.svg");
         },
         PanelLimits{}, "format svg refused", 2000},
        {"SvgBombFromAFile", [](Site& s) { return s.fileUrl("bomb.svg", svgBomb()); }, PanelLimits{},
         "format svg refused", 2000},
        {"IconHidingA5600Png",
         [](Site& s) {
             s.server.route("/hiding.ico", LoopbackHttpServer::fixed(iconHidingALargePng()));
             return s.server.url("/hiding.ico");
         },
         PanelLimits{}, "icon images larger than 4096", 2000},
        {"PngLargerThanTheLimit",
         [](Site& s) {
             s.server.route("/wide.png", LoopbackHttpServer::fixed(png(solidImage(4097, 2, Qt::white))));
             return s.server.url("/wide.png");
         },
         PanelLimits{}, "4097 x 2 pixels", 2000},
    };
    return cases;
}

// Reads a case's address on a panel showing a picture; the read's duration in milliseconds.
qint64 readHostile(ZibPanel& panel, const QString& address, const HostileCase& c)
{
    panel.setInputLimits(c.limits);
    panel.setPicture(solidImage(2, 2, Qt::red));
    QElapsedTimer clock;
    clock.start();
    panel.setURLPicture(address);
    const bool ended = QTest::qWaitFor([&] { return !panel.pictureLoading(); }, c.withinMs + 5000);
    return ended ? clock.elapsed() : -1;
}

class HostileAddressTest : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileAddressTest, EndsQuicklyLeavesThePictureAndSaysWhy)
{
    const auto& c = GetParam();
    Site site;
    ZibPanel panel;
    const QString address = c.address(site);
    peakmemory::resetPeak();
    const qint64 before = peakmemory::statusKb("VmRSS").value_or(0);
    const qint64 ms = readHostile(panel, address, c);
    const qint64 peakKb = peakmemory::statusKb("VmHWM").value_or(0) - before;
    std::printf("[ measured ] %s: %lld ms, resident peak +%lld KB\n", c.name, static_cast<long long>(ms),
                static_cast<long long>(peakKb));
    EXPECT_GE(ms, 0) << "the read never ended";
    EXPECT_LT(ms, c.withinMs);
    EXPECT_TRUE(sameImage(panel.picture(), solidImage(2, 2, Qt::red)));
    EXPECT_TRUE(panel.pictureError().contains(QLatin1String(c.reason))) << panel.pictureError().toStdString();
    // An abandoned transfer is closed, not left reading in the background.
    EXPECT_TRUE(QTest::qWaitFor([&] { return site.server.openConnections() == 0; }, 2000))
        << site.server.openConnections() << " connections still open";
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileAddressTest, testing::ValuesIn(hostileCases()),
                         [](const testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

// The work done on this thread between two beats; under AddressSanitizer it runs several
// times slower.
#if defined(ORBIVANE_ADDRESS_SANITIZER)
constexpr qint64 LongestUiWorkMs = 300;
#else
constexpr qint64 LongestUiWorkMs = 100;
#endif
// A thread asleep in a blocking call does no work but misses its beats: far longer than a busy
// machine's other processes ever hold it.
constexpr qint64 LongestUiGapMs = 1000;

TEST(HostileAddresses, TheUserInterfaceThreadIsNeverHeld)
{
    Site site;
    ZibPanel panel;
    const QImage large = solidImage(4096, 4096, Qt::blue);
    site.server.route("/large.png", LoopbackHttpServer::fixed(png(large)));
    std::vector<QString> addresses;
    for (const HostileCase& c : hostileCases())
        addresses.push_back(c.address(site));
    panel.show();
    UiHeartbeat heartbeat;
    for (std::size_t i = 0; i < addresses.size(); ++i)
        readHostile(panel, addresses[i], hostileCases()[i]);
    // The largest picture allowed decodes too, away from this thread.
    panel.setInputLimits(PanelLimits{});
    panel.setURLPicture(site.server.url("/large.png"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.picture().size() == large.size(); }, 10000));
    QTest::qWait(50);
    std::printf("[ measured ] longest gap between heartbeats: %lld ms; most work on this thread between two: %lld ms\n",
                static_cast<long long>(heartbeat.longestGapMs()), static_cast<long long>(heartbeat.longestWorkMs()));
    EXPECT_LT(heartbeat.longestWorkMs(), LongestUiWorkMs);
    EXPECT_LT(heartbeat.longestGapMs(), LongestUiGapMs);
}

TEST(HostileAddresses, TheNextPictureFromTheSameServerArrivesAfterAnAbort)
{
    Site site;
    ZibPanel panel;
    site.server.route("/endless", LoopbackHttpServer::endless());
    for (int round = 0; round < 5; ++round) {
        panel.setURLPicture(site.server.url("/endless"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !panel.pictureLoading(); }, 5000)) << "round " << round;
        const QImage next = solidImage(4, 4, QColor(round * 40, 0, 0));
        const QByteArray path = "/next" + QByteArray::number(round) + ".png";
        site.server.route(path, LoopbackHttpServer::fixed(png(next)));
        panel.setURLPicture(site.server.url(path.constData()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return sameImage(panel.picture(), next); }, 3000)) << "round " << round;
    }
}

TEST(HostileAddresses, AnEndlessBodyKeepsMemoryWithinTheLimit)
{
    if (!peakmemory::Meaningful)
        GTEST_SKIP() << "resident memory says little under AddressSanitizer (quarantine, shadow memory)";
    Site site;
    ZibPanel panel;
    const QImage warmUp = solidImage(4, 4, Qt::green);
    site.server.route("/warm-up.png", LoopbackHttpServer::fixed(png(warmUp)));
    site.server.route("/endless", LoopbackHttpServer::endless());
    panel.setURLPicture(site.server.url("/warm-up.png")); // starts the network and decoding threads
    ASSERT_TRUE(QTest::qWaitFor([&] { return sameImage(panel.picture(), warmUp); }, 5000));
    if (!peakmemory::resetPeak())
        GTEST_SKIP() << "the kernel does not let this process reset its peak";
    const qint64 before = peakmemory::statusKb("VmRSS").value_or(0);
    panel.setURLPicture(site.server.url("/endless"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel.pictureLoading(); }, 5000));
    QTest::qWait(200); // a transfer still running would go on growing
    const qint64 growth = (peakmemory::statusKb("VmHWM").value_or(0) - before) * 1024;
    std::printf("[ measured ] endless body: resident peak +%lld KB\n", static_cast<long long>(growth / 1024));
    constexpr qint64 SmallConstant = 8 * 1024 * 1024; // socket and thread buffers, allocator slack
    EXPECT_LT(growth, PanelLimits{}.maxPictureBytes + SmallConstant);
}

TEST(HostileAddresses, AnOlderAddressesPictureArrivingLateIsDropped)
{
    Site site;
    ZibPanel panel;
    const QImage small = solidImage(3, 3, Qt::green);
    site.server.route("/older.png", LoopbackHttpServer::fixed(png(solidImage(2048, 2048, Qt::blue))));
    site.server.route("/newer.png", LoopbackHttpServer::fixed(png(small)));
    panel.setURLPicture(site.server.url("/older.png"));
    QTest::qWait(30);
    panel.setURLPicture(site.server.url("/newer.png"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sameImage(panel.picture(), small); }, 5000));
    QTest::qWait(500); // the older picture, were it still delivered, would land here
    EXPECT_TRUE(sameImage(panel.picture(), small));
}

QByteArray saved(const QImage& image, const char* format)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return data;
}

// Qt writes no GIF: a 1 x 1 one by hand.
QByteArray gif()
{
    return QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff!\xf9\x04\x01\x00\x00\x00\x00"
                      ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;",
                      43);
}

// A JPEG's size comes with its frame header (SOF0), after the tables.
qsizetype jpegSizeEnd(const QByteArray& jpeg)
{
    return jpeg.indexOf(QByteArray("\xff\xc0", 2)) + 9;
}

struct CutPicture {
    const char* name;
    QByteArray whole;
    qsizetype sizeEnd; // where the header has given the picture's width and height

    friend void PrintTo(const CutPicture& c, std::ostream* os) { *os << c.name; }
};

// Keeps the decoders' warnings about every cut out of the test's output.
class QuietDecoders {
public:
    QuietDecoders() : previous_(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {})) {}
    ~QuietDecoders() { qInstallMessageHandler(previous_); }
    QuietDecoders(const QuietDecoders&) = delete;
    QuietDecoders& operator=(const QuietDecoders&) = delete;

private:
    QtMessageHandler previous_;
};

class CutPictureTest : public testing::TestWithParam<CutPicture> {};

// A download or a file cut short within the header has no size to compare with the limit.
TEST_P(CutPictureTest, SaysThePictureCannotBeReadNeverASize)
{
    const CutPicture& c = GetParam();
    const QuietDecoders quiet;
    ASSERT_GT(c.sizeEnd, 8);
    ASSERT_FALSE(DecodePictureData(c.whole, 4096).image.isNull()) << "the whole picture decodes";
    for (qsizetype length = 1; length < c.sizeEnd; ++length) {
        const DecodedPicture decoded = DecodePictureData(c.whole.left(length), 4096);
        const std::string error = decoded.error.toStdString();
        EXPECT_TRUE(decoded.image.isNull()) << length;
        EXPECT_FALSE(error.empty()) << length;
        EXPECT_TRUE(error.find("-1") == std::string::npos && error.find("pixels") == std::string::npos)
            << length << " bytes: " << error;
    }
    const QString lastCut = DecodePictureData(c.whole.left(c.sizeEnd - 1), 4096).error;
    EXPECT_TRUE(lastCut.contains(QLatin1String("truncated or damaged header"))) << lastCut.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Formats, CutPictureTest,
    testing::Values(CutPicture{"Png", png(solidImage(3, 2, Qt::red)), 24}, // signature, IHDR width and height
                    CutPicture{"Gif", gif(), 10},                          // signature, screen width and height
                    CutPicture{"Bmp", saved(solidImage(3, 2, Qt::red), "BMP"), 26}, // file header, info width and height
                    CutPicture{"Jpeg", saved(solidImage(3, 2, Qt::red), "JPEG"),
                               jpegSizeEnd(saved(solidImage(3, 2, Qt::red), "JPEG"))}),
    [](const testing::TestParamInfo<CutPicture>& info) { return std::string(info.param.name); });

} // namespace
} // namespace zibpanel
