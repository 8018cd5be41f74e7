// The Button and Shift values every control of a window reports with its mouse and key events.
#include "panel/InputCodes.h"

#include <gtest/gtest.h>

#include <string>

namespace zibpanel {
namespace {

// One row of the button and modifier table: the Qt flag sets a window reports, and the codes
// MouseButtonCode and ShiftCode must give for them. Left, right and middle count 1, 2 and 4, as do
// shift, control and alt, so flags held together add up: left with middle gives 1 | 4 = 5.
struct InputCase {
    const char* name;
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
    short button;
    short shift;
};

// Each row of the table below runs once through this fixture, both conversions per row.
class InputCodesTest : public testing::TestWithParam<InputCase> {};

TEST_P(InputCodesTest, GiveOneBitPerButtonAndPerModifier)
{
    const InputCase& c = GetParam();
    EXPECT_EQ(MouseButtonCode(c.buttons), c.button);
    EXPECT_EQ(ShiftCode(c.modifiers), c.shift);
}

// The last row shows that flags outside the three of each kind add no bit: Back with Right still
// gives 2, and Keypad with Meta and Control still gives 2. Each instance is named from the row's
// name, so names must stay unique.
INSTANTIATE_TEST_SUITE_P(
    States, InputCodesTest,
    testing::Values(InputCase{"Nothing", Qt::NoButton, Qt::NoModifier, 0, 0},
                    InputCase{"LeftWithShift", Qt::LeftButton, Qt::ShiftModifier, 1, 1},
                    InputCase{"RightWithControl", Qt::RightButton, Qt::ControlModifier, 2, 2},
                    InputCase{"MiddleWithAlt", Qt::MiddleButton, Qt::AltModifier, 4, 4},
                    InputCase{"LeftAndMiddleWithShiftAndAlt", Qt::LeftButton | Qt::MiddleButton,
                              Qt::ShiftModifier | Qt::AltModifier, 5, 5},
                    InputCase{"AllThreeOfEach", Qt::LeftButton | Qt::RightButton | Qt::MiddleButton,
                              Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, 7, 7},
                    InputCase{"BackKeypadAndMetaAddNothing", Qt::BackButton | Qt::RightButton,
                              Qt::KeypadModifier | Qt::MetaModifier | Qt::ControlModifier, 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zibpanel
