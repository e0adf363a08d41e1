/*
 * Checks that the slip name dialog shows the circle of its face and stores a name of at most 14
 * bytes, cutting text as it is typed but refusing a longer name that was already there.
 */
#include "model/shapes/slide_face.h"
#include "orucalc/slip_name_dialog.h"
#include "support/dialog_driver.h"

namespace oru::test {
namespace {

using namespace res::slip_name;

class SlipNameDialog : public DialogTest {
protected:
    SlipNameDialog() { dialog.SetData(&face); }

    CSpSlideFace face = CSpSlideFace::lowerHalfCircle({25.5, 22}, 23);
    CSlideNameDlg dialog;
};

TEST_F(SlipNameDialog, ShowsTheCircleAndTakesANameOfFourteenBytes) {
    // The limit counts bytes, two for each Japanese character: 15 digits are cut to 14, and eight
    // characters (16 bytes) to seven.
    for (const auto& [typed, kept] :
         {std::pair{"123456789012345", "12345678901234"}, {"最小安全率円弧面", "最小安全率円弧"}}) {
        runModal(dialog, [&](User& user) {
            EXPECT_EQ(user.text(kX) + " " + user.text(kY) + " " + user.text(kRadius), "25.500 22.000 23.000");
            user.type(kName, typed);
            user.savePicture();
            user.press(Key::Enter);
        });
        EXPECT_EQ(face.GetName(), kept);
    }
}

TEST_F(SlipNameDialog, StaysOpenUntilALongNameIsShortened) {
    face.SetName("1234567890123456");
    EXPECT_EQ(runModal(dialog,
                       [&](User& user) {
                           user.click(IDOK);
                           ASSERT_TRUE(user.isOpen());
                           EXPECT_EQ(messages.shown.size(), 1U);
                           EXPECT_EQ(face.GetName(), "1234567890123456");
                           // After Right, the two Backspaces remove the last two digits, so 16
                           // bytes become 14 and OK is accepted.
                           for (const Key key : {Key::Right, Key::Backspace, Key::Backspace}) user.press(key);
                           user.click(IDOK);
                       }),
              IDOK);
    EXPECT_EQ(face.GetName(), "12345678901234");
}

}  // namespace
}  // namespace oru::test
