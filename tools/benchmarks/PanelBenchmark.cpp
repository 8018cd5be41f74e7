// The cost of painting a panel tiled with a 4096 x 4096 picture and a transparent colour:
// the first paint after the picture or its mask changes, then repaints of the same look.
#include "panel/ZibPanel.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>

#include <memory>

namespace {

using zibpanel::ZibPanel;

constexpr int PictureSide = 4096;
constexpr std::uint32_t Silver = 0xC0C0C0;
constexpr std::uint32_t White = 0xFFFFFF;

// Coloured squares on a silver ground, so a good part of every tile is masked.
QImage largePicture()
{
    QImage picture(PictureSide, PictureSide, QImage::Format_RGB32);
    picture.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter painter(&picture);
    for (int y = 0; y < PictureSide; y += 64)
        for (int x = (y / 64) % 2 * 32; x < PictureSide; x += 64)
            painter.fillRect(x, y, 32, 32, QColor(x % 256, y % 256, 128));
    return picture;
}

std::unique_ptr<ZibPanel> tiledPanel()
{
    auto panel = std::make_unique<ZibPanel>();
    panel->resize(800, 600);
    panel->setGradientBackColor(true);
    panel->setCaption(QStringLiteral("Mosaïque"));
    static const QImage picture = largePicture();
    panel->setPicture(picture);
    return panel;
}

// Every iteration changes the mask colour, so the masked tile must be made again.
void BM_FirstPaintAfterMaskChange(benchmark::State& state)
{
    auto panel = tiledPanel();
    bool silver = false;
    for (auto _ : state) {
        silver = !silver;
        panel->setMaskColor(silver ? Silver : White);
    }
}

void BM_Refresh(benchmark::State& state)
{
    auto panel = tiledPanel();
    for (auto _ : state)
        panel->Refresh();
}

// A child button repainting itself repaints the panel beneath it.
void BM_ChildRepaint(benchmark::State& state)
{
    auto panel = tiledPanel();
    auto* child = new QWidget(panel.get());
    child->setGeometry(10, 10, 120, 30);
    panel->show();
    QApplication::processEvents();
    for (auto _ : state)
        child->repaint();
}

BENCHMARK(BM_FirstPaintAfterMaskChange)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Refresh)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ChildRepaint)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
