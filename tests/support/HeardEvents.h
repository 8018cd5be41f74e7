#pragma once

#include <QAccessible>
#include <QObject>

#ifdef TESTS_SWITCH_ACCESSIBILITY
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

#include <vector>

// The accessibility events Qt hands a screen reader, kept while an instance lives. Qt hands
// them on only while its accessibility is active, which a screen reader's bridge makes it; the
// offscreen platform has no bridge, so this switches it on through Qt's platform interface, as
// Qt's own tests do. Without Qt's private headers it cannot, and listening() says so.
class HeardEvents {
public:
    HeardEvents() : previous_(QAccessible::installUpdateHandler(&HeardEvents::record)), wasActive_(QAccessible::isActive())
    {
        heard().clear();
        listening_ = setActive(true);
    }
    ~HeardEvents()
    {
        setActive(wasActive_);
        QAccessible::installUpdateHandler(previous_);
        heard().clear();
    }
    HeardEvents(const HeardEvents&) = delete;
    HeardEvents& operator=(const HeardEvents&) = delete;

    bool listening() const { return listening_; }
    void clear() { heard().clear(); }

    int count(const QObject* object, QAccessible::Event type) const
    {
        int times = 0;
        for (const Heard& event : heard())
            times += event.object == object && event.type == type ? 1 : 0;
        return times;
    }
    // The state changes heard for the object that name its disabled state.
    int disabledChanges(const QObject* object) const
    {
        int times = 0;
        for (const Heard& event : heard())
            times += event.object == object && event.type == QAccessible::StateChanged && event.disabled ? 1 : 0;
        return times;
    }

private:
    struct Heard {
        QAccessible::Event type;
        const QObject* object;
        bool disabled;
    };

    static std::vector<Heard>& heard()
    {
        static std::vector<Heard> events;
        return events;
    }

    static void record(QAccessibleEvent* event)
    {
        const bool disabled = event->type() == QAccessible::StateChanged &&
                              static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().disabled;
        heard().push_back({event->type(), event->object(), disabled});
    }

    static bool setActive(bool active)
    {
#ifdef TESTS_SWITCH_ACCESSIBILITY
        QPlatformAccessibility* accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility();
        if (!accessibility)
            return false;
        accessibility->setActive(active);
        return QAccessible::isActive() == active;
#else
        return !active;
#endif
    }

    QAccessible::UpdateHandler previous_;
    bool wasActive_;
    bool listening_ = false;
};
