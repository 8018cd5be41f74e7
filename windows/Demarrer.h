#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>

namespace orbivane {

// The start window: the program's name on 256 bands from black to blue. Its timer starts once
// the window has been painted, so the window is on the screen when the first tick hands over
// to the main window. A window the system never shows hands over after a while all the same.
class Demarrer : public QWidget {
public:
    static constexpr std::chrono::milliseconds DefaultUnshownLimit{2000};

    explicit Demarrer(std::function<void(Demarrer&)> loadMainWindow,
                      std::chrono::milliseconds unshownLimit = DefaultUnshownLimit);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void addLabels();
    void handOver();

    std::function<void(Demarrer&)> loadMainWindow_;
    QImage background_;
    QTimer timer11_;
    QTimer unshown_;
    bool handedOver_ = false;
};

} // namespace orbivane
