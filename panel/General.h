#pragma once

#include "ZibPanel6Export.h"

#include <QList>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>

namespace zibpanel {

class ZibPanel;
class GeneralPrivate;

// The property page "General": edits the caption, its alignment and direction, the tooltip,
// the picture address, the border, the gradient switch and direction, Enabled and UseMaskColor
// of one or several panels. It shows the first panel's values; applying writes the switches
// and lists to every panel and the three texts to the first only.
class ZIBPANEL6_EXPORT General : public QWidget {
    Q_OBJECT

public:
    explicit General(QWidget* parent = nullptr);
    ~General() override;

    // The panels the page edits, in selection order; the page shows the first one's values
    // and is then unchanged.
    void setSelectedPanels(const QList<ZibPanel*>& panels);
    QList<ZibPanel*> selectedPanels() const;

    // True once the user has touched a field since the panels were read or last applied.
    bool isChanged() const;
    // Writes the fields to the panels through their setters, when the page is changed.
    void apply();

    // How apply() sets one property of one panel. By default through the panel's setter; a
    // design tool hands its own, so that one apply is one step it can undo.
    using PropertyWriter = std::function<void(ZibPanel& panel, const char* name, const QVariant& value)>;
    void setPropertyWriter(PropertyWriter writer);

    // The page's design size, which a layout gives it whole.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // The page went from unchanged to changed, so applying now means something.
    void changedMarked();

private:
    std::unique_ptr<GeneralPrivate> d;
};

} // namespace zibpanel
