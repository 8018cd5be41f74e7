// The Button and Shift values every control of a window reports with its mouse and key events.
#include "panel/InputCodes.h"

#include <gtest/gtest.h>

namespace zibpanel {
namespace {

struct ButtonCase {
    const char* name;
    Qt::MouseButtons buttons;
    short code;
};

class MouseButtonCodeTest : public testing::TestWithParam<ButtonCase> {};

TEST_P(MouseButtonCodeTest, GivesOneBitPerButton)
{
    EXPECT_EQ(MouseButtonCode(GetParam().buttons), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, MouseButtonCodeTest,
    testing::Values(ButtonCase{"None", Qt::NoButton, 0}, ButtonCase{"Left", Qt::LeftButton, 1},
                    ButtonCase{"Right", Qt::RightButton, 2}, ButtonCase{"Middle", Qt::MiddleButton, 4},
                    ButtonCase{"LeftAndMiddle", Qt::LeftButton | Qt::MiddleButton, 5},
                    ButtonCase{"AllThree", Qt::LeftButton | Qt::RightButton | Qt::MiddleButton, 7},
                    ButtonCase{"BackAddsNothing", Qt::BackButton | Qt::RightButton, 2}),
    [](const auto& info) { return std::string(info.param.name); });

struct ShiftCase {
    const char* name;
    Qt::KeyboardModifiers modifiers;
    short code;
};

class ShiftCodeTest : public testing::TestWithParam<ShiftCase> {};

TEST_P(ShiftCodeTest, GivesOneBitPerModifier)
{
    EXPECT_EQ(ShiftCode(GetParam().modifiers), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    Modifiers, ShiftCodeTest,
    testing::Values(ShiftCase{"None", Qt::NoModifier, 0}, ShiftCase{"Shift", Qt::ShiftModifier, 1},
                    ShiftCase{"Control", Qt::ControlModifier, 2}, ShiftCase{"Alt", Qt::AltModifier, 4},
                    ShiftCase{"ShiftAlt", Qt::ShiftModifier | Qt::AltModifier, 5},
                    ShiftCase{"AllThree", Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, 7},
                    ShiftCase{"KeypadAndMetaAddNothing", Qt::KeypadModifier | Qt::MetaModifier | Qt::ControlModifier, 2}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zibpanel
