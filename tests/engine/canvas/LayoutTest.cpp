/*
 * Checks where rectangles end up on screen, from plain anchors to nested layout groups, and when a
 * layout is worked out again. Expected values are x, y, width and height in pixels with y upwards,
 * so things placed from the top are subtracted from 2000. Changes are mostly followed by a frame,
 * in which the layout catches up.
 */
#include "engine/canvas/Layout.h"

#include "CanvasFixture.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"

namespace engine {
namespace {

using CanvasLayout = CanvasFixture;

TEST_F(CanvasLayout, AnchorsPlaceRectangles) {
    // Margins go left, top, right, bottom: [10, 20, 30, 40] leaves x 10, y 40, width 1000 - 10 -
    // 30 = 960 and height 2000 - 20 - 40 = 1940.
    const std::pair<std::string, Rect> cases[] = {
        {"{size: [100, 50]}", {{450, 975}, {100, 50}}},
        {"{anchor: top_right, pos: [-10, -20], size: [100, 50]}", {{890, 1930}, {100, 50}}},
        {"{margin: [10, 20, 30, 40]}", {{10, 40}, {960, 1940}}},
        {"{anchor: fill_top, size: [0, 100], margin: 10}", {{10, 1890}, {980, 100}}},
        {"{anchor: left, pivot: [0.5, 0], size: 100}", {{-50, 1000}, {100, 100}}},
        {"{anchorMin: [0.1, 0.5], anchorMax: [0.5, 1]}", {{100, 1000}, {400, 1000}}},
    };
    for (const auto& [fields, rect] : cases) {
        // Folder has no RectTransform of its own in the YAML, so the box's anchors must resolve
        // against the whole screen through it.
        Show("- {name: Folder, children: [{name: Box, RectTransform: " + fields + "}]}");
        EXPECT_THAT(OnScreen("Box"), IsRect(rect.position.x, rect.position.y, rect.size.x, rect.size.y)) << fields;
    }
}

TEST_F(CanvasLayout, KeepsItsOffsetThroughResizingCloningAndReparenting) {
    root = &run.Spawn(R"(
Canvas: {}
CanvasScaler: {reference: [500, 500]}
children:
  - {name: Box, RectTransform: {anchor: top_left, pos: [10, -10], size: 100}}
  - {name: Other, RectTransform: {size: 50}})");
    // The scale is the smaller of 1000 / 500 and 2000 / 500, so 2: the box is 200 wide and its
    // bottom is 2000 - 20 - 200 = 1780.
    EXPECT_THAT(OnScreen("Box"), IsRect(20, 1780, 200, 200));
    Named("Box").SetPosition({40, 1900, 0});
    // Positions are in pixels and offsets in canvas units: (40 / 2, (1900 - 2000) / 2).
    EXPECT_EQ(The<RectTransform>("Box").AnchoredPosition(), Vec2(20, -50));

    // The scale drops to 1, so the offset (20, -50) now means 20 from the left and 500 - 50 = 450
    // up.
    Device::Current().screenSize = {800, 500};
    run.Frames();
    EXPECT_EQ(Named("Box").Position(), Vec3(20, 450, 0));
    EXPECT_THAT(Instantiate(The<RectTransform>("Box"), root.Get()).ScreenRect(), IsRect(20, 350, 100, 100));
    The<RectTransform>("Box").Reparent(Named("Other"));
    run.Frames();
    EXPECT_THAT(OnScreen("Box"), IsRect(20, 350, 100, 100));
}

TEST_F(CanvasLayout, NestedLayoutsFitShareAndFollowTheirChildren) {
    Show(R"(
- name: Column
  RectTransform: {anchor: top_left, size: [400, 0]}
  VerticalLayout: {padding: 10, spacing: 5, stretch: true, fitHeight: true}
  children:
    - {name: Frame, LayoutElement: {ignore: true}, RectTransform: {}}
    - name: Row
      RectTransform: {size: [0, 50]}
      HorizontalLayout: {spacing: 10, align: bottom}
      children:
        - {name: Icon, RectTransform: {size: 30}}
        - {name: Rest, RectTransform: {size: [0, 50]}, LayoutElement: {flexible: 1}}
    - name: Grid
      GridLayout: {cellSize: 120, spacing: 10, fitHeight: true}
      children: [{name: A}, {name: B}, {name: C}, {name: D}])");
    // The row lies below the padding, at 2000 - 10 - 50 = 1940. Rest takes what Icon and the
    // spacing leave of 380, which is 340.
    EXPECT_THAT(OnScreen("Icon"), IsRect(10, 1940, 30, 30));
    EXPECT_THAT(OnScreen("Rest"), IsRect(50, 1940, 340, 50));
    // Three cells of 120 with two gaps of 10 just fill 380, so D starts a second row. The grid is
    // 250 high and the column 10 + 50 + 5 + 250 + 10 = 325.
    EXPECT_THAT(OnScreen("D"), IsRect(10, 1685, 120, 120));
    EXPECT_THAT(OnScreen("Frame"), IsRect(0, 1675, 400, 325));

    Named("B").SetActive(false);
    run.Frames();
    // Without B the other three share one row, and the column shrinks by 130.
    EXPECT_THAT(OnScreen("D"), IsRect(270, 1815, 120, 120));
    EXPECT_THAT(OnScreen("Frame"), IsRect(0, 1805, 400, 195));
}

TEST_F(CanvasLayout, AHiddenCanvasIsLaidOutOnlyWhenForced) {
    Show(R"(
- name: Row
  HorizontalLayout: {align: top_left}
  children:
    - {name: Label, Text: {text: 一, size: 50, fitWidth: true}}
    - {name: Icon, RectTransform: {size: 10}})");
    The<Text>("Label").SetText("一二");
    run.Frames();
    EXPECT_FLOAT_EQ(OnScreen("Icon").position.x, 100);

    root->GetComponent<Canvas>()->SetEnabled(false);
    The<Text>("Label").SetText("一二三");
    run.Frames();
    // The third character is already set, but a disabled canvas isn't laid out by the frame, so
    // the icon still stands behind two characters of 50.
    EXPECT_FLOAT_EQ(OnScreen("Icon").position.x, 100);
    The<RectTransform>("Row").RebuildLayout();
    EXPECT_FLOAT_EQ(OnScreen("Icon").position.x, 150);
}

}  // namespace
}  // namespace engine
