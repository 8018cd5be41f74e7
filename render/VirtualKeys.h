#pragma once

namespace orbivane {

// Virtual-key codes of the walk keys.
namespace vk {
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Numpad0 = 96; // keypad digits with Num Lock on: 96 + digit
} // namespace vk

} // namespace orbivane
