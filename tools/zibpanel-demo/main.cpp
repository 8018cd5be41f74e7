// zibpanel-demo: a grid of panels showing every look of the ZibPanel control.
#include "panel/ZibPanel.h"
#include "panel/ZibPanelFactory.h"

#include <QApplication>
#include <QGridLayout>
#include <QMetaEnum>
#include <QPainter>
#include <QWidget>

using namespace zibpanel;

namespace {

// The factory builds the control from its type name, and the cast relies on that name giving a
// ZibPanel.
ZibPanel* makePanel(QWidget* parent, const QString& caption)
{
    auto* panel = static_cast<ZibPanel*>(CreateControl(QString::fromLatin1(ZibPanel::TypeName), parent, caption));
    panel->setMinimumSize(150, 64);
    panel->setBackColor(0xF0F0F0);
    return panel;
}

// A 30 x 20 tile: blue and yellow squares with silver holes, silver being the mask colour.
QImage demoTile()
{
    // The tile starts all silver. The blue rectangle covers x 2..13 and y 2..9, and the yellow one
    // covers x 16..27 and y 10..17, so a silver border and gaps remain.
    QImage tile(30, 20, QImage::Format_RGB32);
    tile.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter painter(&tile);
    painter.fillRect(2, 2, 12, 8, QColor(40, 60, 200));
    painter.fillRect(16, 10, 12, 8, QColor(230, 200, 40));
    return tile;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("ZibPanel6 — démonstration"));
    auto* grid = new QGridLayout(&window);
    grid->setSpacing(6);
    int at = 0;
    // The grid has six columns: the seventh panel (at = 6) goes to row 1, column 0.
    auto place = [&](ZibPanel* panel) {
        grid->addWidget(panel, at / 6, at % 6);
        ++at;
    };

    // QMetaEnum::fromType needs the enum registered with Qt's meta-object system, and it gives one
    // panel per key, captioned with the key's name.
    const QMetaEnum borders = QMetaEnum::fromType<frameBorderStyleConstants>();
    for (int i = 0; i < borders.keyCount(); ++i) {
        ZibPanel* panel = makePanel(&window, QString::fromLatin1(borders.key(i)));
        panel->setBorderStyle(static_cast<frameBorderStyleConstants>(borders.value(i)));
        panel->setCaptionAlign(CaptionCenterMiddle);
        place(panel);
    }
    const QMetaEnum aligns = QMetaEnum::fromType<CaptionAlignConstants>();
    // There are two passes over every caption alignment. Pass 0 has a horizontal gradient with
    // white text, and pass 1 has the gradient colours swapped, a vertical gradient, black text and
    // taller panels.
    for (int sens = 0; sens < 2; ++sens) {
        for (int i = 0; i < aligns.keyCount(); ++i) {
            // mid(7) drops the first seven characters, so "CaptionCenterMiddle" is shown as
            // "CenterMiddle".
            ZibPanel* panel = makePanel(&window, QString::fromLatin1(aligns.key(i)).mid(7));
            panel->setCaptionAlign(static_cast<CaptionAlignConstants>(aligns.value(i)));
            // The cast takes the loop counter as the direction, so 0 and 1 must both be values of
            // CaptionSensConstants.
            panel->setCaptionSens(static_cast<CaptionSensConstants>(sens));
            panel->setGradientBackColor(true);
            panel->setGradientColorStart(sens ? 0xE0E0E0 : 0x808000);
            panel->setGradientColorEnd(sens ? 0x808000 : 0xE0E0E0);
            panel->setGradientSens(sens ? Vertical : Horizontal);
            panel->setForeColor(sens ? 0x000000 : 0xFFFFFF);
            if (sens)
                panel->setMinimumHeight(110);
            place(panel);
        }
    }
    ZibPanel* tiled = makePanel(&window, QStringLiteral("Image en mosaïque"));
    tiled->setGradientBackColor(true);
    tiled->setGradientColorStart(0x0000C0);
    tiled->setGradientColorEnd(0x00C000);
    // Per demoTile, the silver parts are the mask colour, so the gradient set above is left
    // showing through them.
    tiled->setPicture(demoTile());
    tiled->setCaptionAlign(CaptionCenterBottom);
    place(tiled);

    ZibPanel* disabled = makePanel(&window, QStringLiteral("Désactivé"));
    disabled->setPanelEnabled(false);
    disabled->setCaptionAlign(CaptionCenterMiddle);
    place(disabled);

    // By the usual access-key convention, a single & marks the key and && shows one ampersand,
    // which is why the tooltip names f.
    ZibPanel* accessKey = makePanel(&window, QStringLiteral("&Fichier && dossiers"));
    accessKey->setCaptionAlign(CaptionCenterMiddle);
    accessKey->setToolTipText(QStringLiteral("Touche d'accès : f"));
    place(accessKey);

    window.show();
    // The window lives on main's stack and owns the layout and the panels, so all of them stay
    // alive for the whole event loop.
    return QApplication::exec();
}
