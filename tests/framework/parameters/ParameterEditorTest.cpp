/*
 * Drives the parameter list page by typing and tapping, and checks what ends up in the parameters
 * and in the stored overrides. The fixture draws the page in an overlay over a running app, and
 * widgets are addressed by parameter name and part, such as "PlayerScale/value". Edits go through
 * the same live list that the game reads, so the tests compare the widget text, the parameter and
 * the override count with one another.
 */
#include "framework/parameters/GameParameterLayoutHelper.h"
#include "framework/parameters/GameParameterList.h"
#include "framework/parameters/GameParametersListUI.h"
#include "framework/parameters/GameParametersManager.h"
#include "framework/parameters/ParameterValue.h"
#include "support/AppRun.h"
#include "support/GuiInput.h"
#include "support/Overlay.h"

namespace VeskLib {
namespace {

using engine::gui::FindWidget;
using testing::ElementsAre;

class ParameterEditorTest : public testing::Test {
protected:
    // The body runs after the members are built, so the overlay below already exists and these
    // frames lay it out.
    ParameterEditorTest() { run.Frames(test::kGuiSettleFrames); }

    void Search(std::string_view text) { test::TypeInto(run, "Search/text", text); }
    void Tap(std::string_view path) { test::TapWidget(run, path); }

    test::AppRun run;
    test::Overlay overlay{GameParametersListUI::DrawUI};
    GameParameterList& parameters = GameParameters();
};

TEST_F(ParameterEditorTest, SearchKeepsMatchingRowsAndTheirHeadings) {
    // Matching ignores case and takes any part of the name, so this finds UnfreezeMaxDuration and
    // keeps its heading "Zombie".
    Search("FREEZEMAX");
    EXPECT_TRUE(FindWidget("Zombie") && FindWidget("UnfreezeMaxDuration/value"));
    EXPECT_FALSE(FindWidget("PlayerSkin") || FindWidget("PlayerScale/value"));
    Tap("Search/X");
    EXPECT_TRUE(FindWidget("PlayerScale/value"));
}

TEST_F(ParameterEditorTest, EditsBecomeOverridesThatCanBeReset) {
    // The field keeps the text as typed while the parameter takes the number at its start, 12.5.
    // The int field further down instead drops the "x" itself, so "4x2" reads 42.
    test::TypeInto(run, "PlayerScale/value", "12.5.3");
    EXPECT_EQ(test::ShownWidget("PlayerScale/value").text, "12.5.3");
    test::TypeInto(run, "CyborgSkinAdditionalHealth/value", "4x2");
    EXPECT_EQ(test::ShownWidget("CyborgSkinAdditionalHealth/value").text, "42");
    Tap("DisplayPlayerHealthBar/toggle");
    EXPECT_EQ(parameters.PlayerScale, 12.5f);
    EXPECT_EQ(parameters.CyborgSkinAdditionalHealth, 42);
    EXPECT_EQ(GameParametersManager::GetOverrideCount(), 3);

    Tap("PlayerScale/X");
    EXPECT_EQ(parameters.PlayerScale, parameters.PlayerScale.DefaultValue);
    EXPECT_FALSE(FindWidget("PlayerScale/X"));
}

TEST_F(ParameterEditorTest, EditsArrays) {
    parameters.DailyMissionCooldown.SetValueFromABTest(std::vector{1, 2, 3});
    Search("DailyMissionCooldown");
    // The first element cannot move up and the last cannot move down, so those buttons are drawn
    // disabled.
    EXPECT_FALSE(test::ShownWidget("0/U").enabled || test::ShownWidget("2/D").enabled);
    // The array goes from 1, 2, 3 to 2, 1, 3 by moving down, to 2, 1 by removal, to 2, 1, 0 by
    // adding and to 2, 0, 1 by moving up.
    for (const char* button : {"0/D", "2/X", "+", "2/U"}) Tap(button);
    EXPECT_THAT(parameters.DailyMissionCooldown.Value(), ElementsAre(2, 0, 1));
}

TEST_F(ParameterEditorTest, OnePickerEditsOneColour) {
    Tap("PlayerColor/swatch");
    // Opening a second picker closes the first, and opening alone must not store an override.
    Tap("PlayerOutlineColor/swatch");
    EXPECT_FALSE(FindWidget("PlayerColor/Color Picker/shades"));
    EXPECT_EQ(GameParametersManager::GetOverrideCount(), 0);
    Tap("Color Picker/shades");
    Tap("Color Picker/X");
    EXPECT_FALSE(FindWidget("shades"));
    EXPECT_TRUE(GameParametersManager::HasOverride("PlayerOutlineColor"));
    EXPECT_EQ(GameParametersManager::GetOverrideCount(), 1);
}

TEST(ForceParse, MakesANumberOfAnyText) {
    // A comma is taken as a thousands separator here, unlike in override commands, where "7,25"
    // means 7.25. Text that does not start with a number gives 0.
    const std::pair<const char*, float> cases[] = {{" -1,200.5 ", -1200.5f}, {"12.5.3", 12.5f}, {"7up", 7}, {"x1", 0}};
    for (const auto& [text, number] : cases) EXPECT_EQ(GameParameterLayoutHelper::ForceParse(text), number) << text;
}

}  // namespace
}  // namespace VeskLib
