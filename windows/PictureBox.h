#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

#include <vector>

namespace orbivane {

// A picture box that keeps what is printed on it: each line goes at the left edge at the
// print position, which then moves down by one line of the current font. It paints the lines
// in its text colour on its background, and reports a click of the left button.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent);

    int currentY() const { return currentY_; }
    void setCurrentY(int y) { currentY_ = y; }
    // The height of one line of text in the current font.
    int textHeight() const;
    void print(const QString& line);

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct PrintedLine {
        QString text;
        QFont font;
        int y;
    };

    std::vector<PrintedLine> lines_;
    int currentY_ = 0;
    bool pressed_ = false;
};

} // namespace orbivane
