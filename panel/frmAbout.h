#pragma once

#include <QDialog>

class QLabel;

namespace zibpanel {

// The library's about box: its name and version, its legal notice, and the maker's e-mail
// address, which opens the system's mail program when clicked.
class frmAbout final : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* parent = nullptr);

    // The first line, e.g. "ZibPanel6.ocx  V1.0.0".
    static QString controlInfo();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* addLabel(const char* name, const QString& text, int left, int top);

    QLabel* lblEmail_;
};

} // namespace zibpanel
