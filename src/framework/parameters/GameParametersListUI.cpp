/*
 * Draws the searchable list of parameters and writes edits straight back to them. DrawUI filters
 * the catalogue by name and starts a heading whenever the category changes, and DrawParameter
 * draws one row. The row's editor works on a copy of the value, which reaches the parameter only
 * when it was edited. The search text is kept between frames.
 */
#include "framework/parameters/GameParametersListUI.h"

#include "engine/base/RunLocal.h"
#include "engine/base/Strings.h"
#include "framework/gui/BetterGUI.h"
#include "framework/gui/DebugColors.h"
#include "framework/parameters/GameParameterList.h"
#include "framework/parameters/ParameterDrawers.h"
#include "framework/parameters/ParameterValue.h"

namespace VeskLib {
namespace {

namespace gui = engine::gui;

constexpr float kButtonWidth = 22;
constexpr float kCategoryGap = 10;

engine::RunLocal<std::string> s_search;

void DrawSearch() {
    const gui::Row row("Search");
    gui::TextField("text", *s_search);
    if (gui::Button("X", {.width = kButtonWidth})) {
        s_search->clear();
        gui::ClearFocus();
    }
}

// An override hides the remote colour when both apply.
engine::Color RowColor(const std::string& name, const IGameParameter& parameter) {
    if (parameter.HasOverride(name)) return DebugColors::YELLOW;
    return parameter.IsABTestValue() ? DebugColors::GREEN : engine::kWhite;
}

}  // namespace

void GameParametersListUI::DrawUI() {
    DrawSearch();
    // An empty search is found in every name, so it filters nothing out.
    const std::string search = engine::ToLower(*s_search);
    const gui::ScrollView view("Parameters");
    std::string_view category;
    int rowIndex = 0;
    for (const auto& entry : GameParameters().Entries()) {
        if (engine::ToLower(entry.name).find(search) == std::string::npos) continue;
        // Compared after the filter, so a category without a match gets no heading. This relies on
        // the table keeping a category's parameters together. The view points into the catalogue's
        // entry, which outlives the loop.
        if (entry.category != category) {
            if (!category.empty()) gui::Space(kCategoryGap);
            category = entry.category;
            rowIndex = 0;
            BetterGUI::ShadowLabel("<b>" + entry.category + "</b>");
        }
        DrawParameter(entry.name, *entry.parameter, rowIndex++);
    }
}

void GameParametersListUI::DrawParameter(const std::string& name, IGameParameter& parameter, int rowIndex) {
    const gui::Box box(DebugColors::RowShade(rowIndex), name);
    const gui::Row row;
    {
        const engine::Color color = RowColor(name, parameter);
        const gui::Tint tint(color, color);
        const gui::Column column;
        ParameterValue value = parameter.GetValue();
        if (DrawValue(name, value)) parameter.SetValue(name, value, true);
    }
    // Stands outside the block above, so the row's tint has ended. The override is looked up again
    // here, after a possible edit.
    if (parameter.HasOverride(name) && BetterGUI::ColoredButton("X", DebugColors::RUBY_RED, {.width = kButtonWidth})) {
        gui::ClearFocus();
        parameter.ResetToDefault(name, true);
    }
}

}  // namespace VeskLib
