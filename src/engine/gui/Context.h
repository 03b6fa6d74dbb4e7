#pragma once

#include <imgui.h>
#include <imgui_internal.h>

#include <unordered_map>

#include "engine/gui/Glyphs.h"
#include "engine/gui/Gui.h"
#include "engine/gui/Layout.h"
#include "engine/gui/Painter.h"
#include "engine/gui/Skin.h"

/// What the files of the GUI share; nothing outside this folder includes it. Lengths here are pixels, y counts down.
namespace engine::gui {

/// What a container held. The next frame lays it out from this.
struct Measures {
    float height = 0;
    float fixedWidth = 0;    // of a row's gaps and of the items that don't stretch
    float naturalWidth = 0;  // that the stretching items ask for together
    float widestStretching = 0;
    int stretching = 0;
    int flexibleSpaces = 0;
};

struct Container {
    enum class Kind { Area, Row, Column, ScrollView };

    Kind kind;
    ImGuiID id;
    std::string path;  // the names so far, each followed by "/"
    ImRect frame;      // its bottom is known only when it closes
    float padding = 0;
    float cursor = 0;  // where the next item starts, along the container's direction
    int items = 0;
    Measures before{};
    Measures now{};
};

struct Context {
    Context();
    ~Context();

    float Pixels(float units) const { return std::round(units * scale); }
    /// Throws outside an area.
    Container& Innermost();

    // The width of the next item, then its place: text needs the first to know how high it is.
    float NextWidth(float width, float naturalWidth);
    ImGuiID NextId();
    ImRect Place(float width, float height);
    /// Closes containers until so many are left.
    void CloseDownTo(std::size_t depth);
    /// Notes a widget for FindWidget, if it can be seen.
    void Record(std::string_view label, std::string_view text, const ImRect& rect, bool enabled = true);

    ImGuiContext* imgui;
    Glyphs glyphs;
    std::unique_ptr<Painter> painter;  // while a pass is showing
    std::unordered_map<ImGuiID, Measures> measures;
    std::unordered_map<ImGuiID, float> heightBelowScrollView;
    bool pointerDown = false;
    bool dragScrolling = false;

    // Of the current pass.
    bool inPass = false;
    bool glyphsInUse = false;
    std::vector<Container> open;
    std::vector<Widget> widgets;
    std::vector<ImRect> panels;
    Color contentTint = kWhite;
    Color backgroundTint = kWhite;
    bool dragIsTaken = false;  // by a slider or the colour picker

    // Of the current area.
    Skin skin;
    float scale = 1;
    bool areaTakesTouches = false;
    std::vector<std::pair<ImGuiID, float>> scrollViewBottoms;
};

/// The context of the running pass; throws outside one.
Context& Current();

inline ImVec2 ToImGui(Vec2 point) {
    return {point.x, point.y};
}
inline ImVec4 ToImGui(Color color) {
    return {color.r, color.g, color.b, color.a};
}
/// Dimmed inside a disabled widget.
inline ImU32 Packed(Color color) {
    return ImGui::GetColorU32(ToImGui(color));
}

}  // namespace engine::gui
