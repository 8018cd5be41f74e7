#pragma once

#include "ZibPanel6Export.h"

#include <QFont>
#include <QVariant>

#include <cstdint>
#include <span>

namespace zibpanel {

// What a member of the panel's interface is; for a property, the kind of value it holds,
// which also says how a saved layout keeps it.
enum class MemberType : std::uint8_t {
    Colour,  // a 32-bit colour value
    Flag,    // a boolean
    Number,  // a 16-bit number or enumeration
    Text,    // a string, empty by default
    Font,    // the host's ambient font by default
    Picture, // an image, none by default
    Icon,    // a mouse pointer picture, none by default
    Handle,  // a read-only handle: it has no default and no layout keeps it
    Method,
    Event,
};

// How loading a layout applies a property's value.
enum class LoadedBy : std::uint8_t {
    Storing, // kept without a repaint or a word to the host: it shows at the next paint
    Setter,  // through the property's setter, which repaints and tells the host
};

// One member of the panel's interface, as a row of the panel's member table.
struct ZIBPANEL6_EXPORT ZibPanelMember {
    int id;                  // the member id a host calls it by; for an event, its event id
    const char* name;        // also a property's key in a saved layout
    MemberType type;
    long long defaultNumber; // the default of a Colour, Flag or Number property
    int loadStep;            // its place when a layout is loaded, from 1; 0 when layouts do not keep it
    LoadedBy loadedBy;
    int saveStep;            // its place when a layout is saved, from 1; 0 when layouts do not keep it
    const char* description; // for designers; null when it has none

    bool isProperty() const { return type != MemberType::Method && type != MemberType::Event; }
    // The key a saved layout keeps the property under, or null when layouts do not keep it.
    const char* persistedKey() const { return saveStep > 0 ? name : nullptr; }
    // The value a saved layout leaves out, which is also the value of a new instance (but for
    // its caption, the instance's name); invalid for a handle, a method or an event.
    QVariant defaultValue(const QFont& ambientFont) const;
};

// Every member of the panel: its properties and methods in the order of its interface, then
// its events by event id. Persistence, the designer descriptions and the member ids all come
// from here; the panel's Q_PROPERTY lines, signals and MemberId names follow it.
ZIBPANEL6_EXPORT std::span<const ZibPanelMember> ZibPanelMembers();

} // namespace zibpanel
