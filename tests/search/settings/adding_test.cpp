// Adding to the setting list, with the real dialogs.

#include "orucalc/repeat_list.h"
#include "orucalc/search_dialogs.h"
#include "res/dialogs/search_barriers.h"
#include "support/dialog_driver.h"

namespace oru::test {
namespace {

using Adding = DialogTest;

TEST_F(Adding, EachKindOfSettingOpensItsOwnDialog) {
    using namespace res::search_setting;
    const std::pair<SettingKind, int> kinds[] = {{SettingKind::Radius, kRadiusTemplate},
                                                 {SettingKind::Depth, kDepthTemplate},
                                                 {SettingKind::PassPoint, kPassPointTemplate},
                                                 {SettingKind::TwoPassPoints, kTwoPointsTemplate},
                                                 {SettingKind::PassSegment, kSegmentTemplate}};
    CRepeatList list;
    // This refers to the list's own array, so it shows each setting as it is added.
    const CRepeatArray& settings = *list.GetRepeatArray(SettingType::Search);
    // Neither a line nor an unknown kind is a search setting, so AddArc adds nothing and opens
    // nothing.
    list.AddArc(SettingKind::PassLine);
    list.AddArc(SettingKind{5});
    EXPECT_TRUE(settings.empty());
    EXPECT_FALSE(list.isEditing());

    for (const auto& [kind, templateId] : kinds) {
        list.AddArc(kind);
        const User user(templateId);
        EXPECT_TRUE(user.isOpen() && list.isEditing());
        ASSERT_FALSE(settings.empty());
        // The setting is in the list while its dialog is still open, before anything is confirmed.
        EXPECT_EQ(settings.back()->WhatKind2(), kind);
        list.CloseSetDlg();
        EXPECT_FALSE(user.isOpen() || list.isEditing());
    }
}

TEST_F(Adding, ALineIsNumberedAndColouredByItsTypeAndGetsTheMouseOnlyFromShowSetDlg) {
    using namespace res::pass_line;
    CRepeatList list;
    // Each type of line counts for itself: the functions return an index from 0, and the name
    // shows that index plus one.
    EXPECT_EQ(list.AddNotLine(), 0);
    EXPECT_EQ(User(kTemplate).text(kName), "不通過線1");
    list.CloseSetDlg();
    EXPECT_EQ(list.AddPassLine(), 0);
    list.CloseSetDlg();
    EXPECT_EQ(list.AddPassLine(), 1);
    User user(kTemplate);
    EXPECT_EQ(user.text(kName), "通過線2");

    // The dialog is open, but it has not been opened by ShowSetDlg, so this click must leave no
    // point in the line.
    list.OnLButtonDown(nullptr, nullptr, {9, 9});
    list.ShowSetDlg(SettingType::PassLine, 1);
    list.OnLButtonDown(nullptr, nullptr, {1, 2});
    list.OnLButtonDown(nullptr, nullptr, {3, 4});
    // OK hands the clicked points to the line; the check below finds the two later clicks and not
    // (9, 9).
    user.click(IDOK);
    list.CloseSetDlg();
    const auto& line = dynamic_cast<CArcNotLine&>(*list.GetSettingObjectPtr(SettingType::PassLine, 1));
    EXPECT_EQ(line.polyline.points(), (std::vector<CDPoint>{{1, 2}, {3, 4}}));
    EXPECT_EQ(line.colour(), list.passLineColour);
}

}  // namespace
}  // namespace oru::test
