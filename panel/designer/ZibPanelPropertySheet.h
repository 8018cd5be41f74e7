#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QtDesigner/QDesignerPropertySheetExtension>

#include <cstdint>

namespace zibpanel {

class ZibPanel;

// Designer's own property sheet of a panel, with two changes: the five colours, which the
// panel keeps as 0x00BBGGRR or system colour values, are shown and edited as QColor, so that
// Designer offers its colour picker; and Qt's enabled and toolTip, which the panel's Enabled
// and ToolTipText stand for, are hidden, so that each shows once.
class ZibPanelPropertySheet final : public QObject, public QDesignerPropertySheetExtension {
    Q_OBJECT
    Q_INTERFACES(QDesignerPropertySheetExtension)

public:
    ZibPanelPropertySheet(ZibPanel* panel, QObject* designerSheet, QObject* parent);

    int count() const override;
    int indexOf(const QString& name) const override;
    QString propertyName(int index) const override;
    QString propertyGroup(int index) const override;
    void setPropertyGroup(int index, const QString& group) override;
    bool hasReset(int index) const override;
    bool reset(int index) override;
    bool isVisible(int index) const override;
    void setVisible(int index, bool visible) override;
    bool isAttribute(int index) const override;
    void setAttribute(int index, bool attribute) override;
    QVariant property(int index) const override;
    void setProperty(int index, const QVariant& value) override;
    bool isChanged(int index) const override;
    void setChanged(int index, bool changed) override;
    bool isEnabled(int index) const override;

private:
    bool isColour(int index) const;
    bool isHidden(int index) const;
    std::uint32_t colourValue(int index, const QColor& colour) const;

    QPointer<ZibPanel> panel_;
    QPointer<QObject> designerObject_;
    QDesignerPropertySheetExtension* designer_;
    // The system colour each colour property last showed, so that a colour handed back
    // unchanged (an undo, a cancelled picker) stays that system colour.
    mutable QHash<int, std::uint32_t> shownSystemColour_;
};

} // namespace zibpanel
