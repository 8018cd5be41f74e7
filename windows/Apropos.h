#pragma once

#include "widgets/FramedWindow.h"
#include "windows/PictureBox.h"

#include <QTimer>
#include <QUrl>

#include <array>
#include <chrono>
#include <functional>

namespace orbivane {

// The about window: the program's name, version and credits rising without end through the
// viewport Image1, one pixel per tick of Minuterie1; a click on the text pauses or resumes
// it. CmdSite hands the project's web address to the system.
class Apropos : public FramedWindow {
public:
    static constexpr std::chrono::milliseconds TickInterval{50};
    // Hands an address to the system's default handler; false when nothing opened it.
    using UrlOpener = std::function<bool(const QUrl&)>;

    Apropos(QWidget& owner, const General& general, const QString& siteAddress, UrlOpener openUrl = QuietUrlOpener());

    // The system's handler, asked without a word when there is none: a failure is not shown.
    static UrlOpener QuietUrlOpener();

    // One tick of Minuterie1.
    void tick();

    int scrollPosition() const { return PositionDefilement; }
    bool scrolling() const { return Minuterie1.isActive(); }
    QWidget* image1() const { return Image1_; }
    PictureBox* image2() const { return Image2_; }
    ZibBttn* siteButton() const { return CmdSite_; }
    ZibBttn* closeButton() const { return CmdFermer_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildFrame(ColourRoles& roles);
    void PreparerDefilement();
    void switchScrolling();

    QString address_;
    UrlOpener openUrl_;
    ZibBttn* CmdFermer_;
    ZibBttn* CmdSite_ = nullptr;
    QWidget* Image1_;
    PictureBox* Image2_;
    std::array<QString, 20> LignesDefilement;
    int PositionDefilement = 0;
    QTimer Minuterie1;
};

} // namespace orbivane
