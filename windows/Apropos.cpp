/*
 * Builds the about window and runs its credits scroll. The constructor lays out the frame and
 * buttons and colours them, then prints the translated credit lines into the PictureBox Image2 and
 * starts Minuterie1. Each tick raises Image2 one pixel inside the viewport Image1 and puts it back
 * at its start once it has risen far enough. A click on the text stops or restarts the timer, and
 * closing the window stops it. The site button passes the address to the opener given at
 * construction, which by default silences the toolkit's messages while it asks the system.
 */
#include "windows/Apropos.h"

#include "widgets/Twips.h"

#include <QCoreApplication>

#include <QCloseEvent>
#include <QDesktopServices>

namespace orbivane {

namespace {

constexpr QSize WindowSize(356, 237);
constexpr QRect Image1Place = TwipsRect(585, 600, 4155, 2355);

// The credits; lines 0 and 17 to 19 print at 18 points, the others at 10.
const std::array<const char*, 20> Credits{
    QT_TRANSLATE_NOOP("Apropos", "     Orbivane"),
    "",
    QT_TRANSLATE_NOOP("Apropos", "          Résolution de labyrinthes"),
    QT_TRANSLATE_NOOP("Apropos", "               en trois dimensions"),
    "",
    QT_TRANSLATE_NOOP("Apropos", "      Version 3.14 - Décembre 2001"),
    "",
    QT_TRANSLATE_NOOP("Apropos", "   Programme libre, écrit en C++"),
    QT_TRANSLATE_NOOP("Apropos", "   par l'équipe du projet Orbivane"),
    "",
    QT_TRANSLATE_NOOP("Apropos", "   Ce logiciel est libre et gratuit."),
    "",
    QT_TRANSLATE_NOOP("Apropos", "   Le tracé des labyrinthes s'inspire"),
    QT_TRANSLATE_NOOP("Apropos", "   d'un programme plus ancien, dont"),
    QT_TRANSLATE_NOOP("Apropos", "   nous remercions l'auteur."),
    "",
    "",
    QT_TRANSLATE_NOOP("Apropos", "  Projet Orbivane"),
    QT_TRANSLATE_NOOP("Apropos", "  Écrivez-nous"),
    QT_TRANSLATE_NOOP("Apropos", "  par le site"),
};

QString translated(const char* source)
{
    return QCoreApplication::translate("Apropos", source);
}

int CreditPointSize(std::size_t line)
{
    return line == 0 || line >= 17 ? 18 : 10;
}

} // namespace

Apropos::Apropos(QWidget& owner, const General& general, const QString& siteAddress, UrlOpener openUrl)
    : FramedWindow(owner, general, "Apropos", WindowSize, translated(QT_TRANSLATE_NOOP("Apropos", "A propos de Orbivane"))),
      address_(siteAddress), openUrl_(std::move(openUrl))
{
    setWindowTitle(translated(QT_TRANSLATE_NOOP("Apropos", "A propos...")));
    // CmdFermer_ is made before buildFrame, which copies its font to the site button and names it
    // among the window buttons.
    CmdFermer_ = addCloseButton();
    ColourRoles roles;
    buildFrame(roles);

    Image1_ = new QWidget(this);
    Image1_->setObjectName(QStringLiteral("Image1"));
    Image1_->setGeometry(Image1Place);
    Image1_->setAutoFillBackground(true);
    Image2_ = new PictureBox(Image1_);
    Image2_->setObjectName(QStringLiteral("Image2"));
    roles.texts = {Image2_};
    roles.displays = {Image1_, Image2_};
    // Colours are applied only after buildFrame and the two viewport widgets have filled in their
    // roles.
    applyColours(roles);

    QFont font(QStringLiteral("Verdana"), 10);
    font.setBold(true);
    Image2_->setFont(font);
    connect(Image2_, &PictureBox::Click, this, &Apropos::switchScrolling);
    connect(&Minuterie1, &QTimer::timeout, this, &Apropos::tick);
    // Runs after the picture has its bold font; the printing loop then changes only its point
    // size.
    PreparerDefilement();
}

void Apropos::buildFrame(ColourRoles& roles)
{
    CmdSite_ = gradientButton(this, "CmdSite", QRect(0, 197, 356, 21), translated(QT_TRANSLATE_NOOP("Apropos", "Visitez notre site : ")) + address_);
    CmdSite_->setFont(CmdFermer_->font());
    // The click asks the opener for the address given at construction; nothing is shown whether it
    // opens or not.
    connect(CmdSite_, &ZibBttn::Click, this, [this] { openUrl_(QUrl(address_)); });
    roles.windowButtons = {CmdFermer_, CmdSite_};
    roles.endFirstPieces.push_back(addFramePiece("Forme1", QRect(0, 21, 356, 19)));
    roles.startFirstPieces.push_back(addFramePiece("Forme2", QRect(0, 40, 39, 79)));
    roles.endFirstPieces.push_back(addFramePiece("Forme3", QRect(0, 218, 356, 19)));
    roles.startFirstPieces.push_back(addFramePiece("Forme4", QRect(316, 40, 40, 79)));
    roles.endFirstPieces.push_back(addFramePiece("Forme5", QRect(0, 119, 39, 78)));
    roles.endFirstPieces.push_back(addFramePiece("Forme6", QRect(316, 119, 40, 78)));
}

void Apropos::PreparerDefilement()
{
    for (std::size_t i = 0; i < Credits.size(); ++i)
        LignesDefilement[i] = *Credits[i] ? translated(Credits[i]) : QString(); // a blank line is no text to translate
    // Keeps the viewport's place and width from Image1Place and only its current height.
    Image1_->setGeometry(QRect(Image1Place.topLeft(), QSize(Image1Place.width(), Image1_->height())));
    // The text starts just below the viewport, and the picture is tall enough to rise out of
    // it again before it starts over.
    const int viewportHeight = Image1_->height();
    Image2_->move(0, 0);
    Image2_->setCurrentY(viewportHeight);
    // The picture is 42 text heights plus two viewport heights tall; with a text height of 16 and
    // a viewport of 100 that is 672 + 200 = 872 pixels.
    Image2_->resize(Image1_->width(), 42 * Image2_->textHeight() + 2 * viewportHeight);
    QFont font = Image2_->font();
    for (std::size_t i = 0; i < LignesDefilement.size(); ++i) {
        // The point size is set again for every line, so an 18-point line does not carry its size
        // into the next one.
        font.setPointSize(CreditPointSize(i));
        Image2_->setFont(font);
        Image2_->print(LignesDefilement[i]);
    }
    // Each preparation restarts the scroll at 0, where Image2 stands at the top of the viewport.
    PositionDefilement = 0;
    Minuterie1.setInterval(TickInterval);
    Minuterie1.start();
}

void Apropos::tick()
{
    // The picture moves first and the position drops after, so the first tick after a restart
    // shows Image2 at 0.
    Image2_->move(0, PositionDefilement);
    --PositionDefilement;
    // Example: a picture 872 pixels tall starts over once the position goes below −464.1, that is
    // at −465, after about 23 seconds of 50 ms ticks.
    if (PositionDefilement < -266.0 / 500.0 * Image2_->height())
        PositionDefilement = 0;
}

void Apropos::switchScrolling()
{
    if (Minuterie1.isActive())
        Minuterie1.stop();
    else
        Minuterie1.start();
}

void Apropos::closeEvent(QCloseEvent* event)
{
    // The timer is stopped before the base handles the close, so no further tick moves the
    // picture.
    Minuterie1.stop();
    FramedWindow::closeEvent(event);
}

Apropos::UrlOpener Apropos::QuietUrlOpener()
{
    return [](const QUrl& url) {
        // Without a handler the toolkit would print a warning; a failure is not reported.
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        const bool opened = QDesktopServices::openUrl(url);
        // The previous handler is put back right after the call, so only the messages raised
        // during openUrl are dropped.
        qInstallMessageHandler(previous);
        return opened;
    };
}

} // namespace orbivane
