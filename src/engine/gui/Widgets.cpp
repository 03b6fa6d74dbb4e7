/*
 * Builds the widgets out of three parts: the layout in Context, which hands out identities and
 * rectangles; the GUI library, which tracks presses and edits; and drawing done here. An
 * interactive widget measures its text with a Caption and makes a Control, which reserves the
 * rectangle and points the library at it. It then submits one library item, reads that item's
 * state, draws over the same rectangle and records what it shows. Labels, icons and separators
 * skip the Control and only take a place and draw. Colours come from the skin, multiplied by the
 * current tints.
 */
#include "engine/gui/Widgets.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "engine/gui/Context.h"

namespace engine::gui {
namespace {

// In units.
constexpr float kNarrowestField = 40;
constexpr float kSwatchRounding = 4;
constexpr float kSwatchLine = 2;
constexpr float kPickerWidth = 170;
constexpr float kCloseButtonWidth = 22;

constexpr Color kSwatchOutline{0.2f, 0.2f, 0.2f, 1};
constexpr float kPressedShade = 0.7f;

/// A text with its glyphs loaded.
class Caption {
public:
    explicit Caption(std::string_view text, float sizeFactor = 1)
        : m_text(text), m_size(ImGui::GetFontSize() * sizeFactor) {
        // The markup takes 3 characters in front and 4 behind, so "<b>Hi</b>" has 9 and keeps 2.
        // The two tags can't overlap, so a text that passes both tests has at least 7 and the
        // subtraction can't wrap around.
        m_bold = text.starts_with("<b>") && text.ends_with("</b>");
        if (m_bold) m_text = text.substr(3, text.size() - 7);
        Current().glyphs.Load(m_text);
    }

    std::string_view Text() const { return m_text; }

    // In pixels, where a wrap width of 0 means a single line. The width is rounded up and gets one
    // pixel more, which leaves room for the second stroke of a bold text: 12.3 becomes 14. An
    // empty text has no width but still the height of a line, so a widget without a label doesn't
    // collapse.
    ImVec2 Size(float wrapWidth = 0) const {
        if (m_text.empty()) return {0, m_size};
        const ImVec2 size = ImGui::GetFont()->CalcTextSizeA(m_size, FLT_MAX, wrapWidth, m_text.begin(), m_text.end());
        return {std::ceil(size.x) + 1, std::ceil(size.y)};
    }

    void Draw(ImVec2 at, Color color, float wrapWidth = 0) const {
        if (m_text.empty()) return;
        // Bold is the same text drawn twice, the second time one pixel to the right; m_bold counts
        // as 0 or 1 here.
        for (int stroke = 0; stroke <= m_bold; ++stroke) {
            ImGui::GetWindowDrawList()->AddText(nullptr, m_size, {at.x + stroke, at.y}, Packed(color), m_text.begin(),
                                                m_text.end(), wrapWidth);
        }
    }

private:
    // A view into the caller's text, which has to outlive the caption.
    std::string_view m_text;
    float m_size;
    bool m_bold;
};

Color TextColor() {
    return Current().skin.text * Current().contentTint;
}

Caption LabelCaption(std::string_view text, const LabelOptions& options) {
    const Skin& skin = Current().skin;
    // The factor applies to the current font size, which is in pixels already. With the skin's
    // default sizes a title is 13 / 10 = 1.3 times as large.
    return Caption(text, options.title ? skin.titleFontSize / skin.fontSize : 1);
}

void DrawLabel(const Caption& caption, const ImRect& rect, const LabelOptions& options) {
    // A label that is clipped away is neither drawn nor recorded, though its place in the layout
    // is already taken.
    if (!ImGui::IsRectVisible(rect.Min, rect.Max)) return;
    const float offset = std::max(Current().Pixels(1), 1.0f);
    // The shadow goes first so that the text covers it.
    if (options.shadow) caption.Draw({rect.Min.x + offset, rect.Min.y + offset}, kBlack, rect.GetWidth());
    caption.Draw(rect.Min, TextColor(), rect.GetWidth());
    Current().Record(caption.Text(), caption.Text(), rect);
}

/// Takes a place for something to press, and sets the library up to put its next item, named kItem, there.
class Control {
public:
    // The library shows nothing of a label after "##" but still hashes it into the item's id. One
    // name does for every control because the id pushed before it differs.
    static constexpr const char* kItem = "##item";

    // `naturalWidth` is in pixels, while the sizes in `options` are in units. With a `wrapping`
    // caption the height depends on the width, so the width is settled first and the text is then
    // measured at it.
    Control(const Options& options, float naturalWidth, const Caption* wrapping = nullptr)
        : m_enabled(options.enabled) {
        Context& context = Current();
        const ImGuiID id = context.NextId();
        const float width = context.NextWidth(options.width, naturalWidth);
        const float textHeight = wrapping ? wrapping->Size(width).y : ImGui::GetFontSize();
        const float height =
            options.height > 0 ? context.Pixels(options.height) : textHeight + 2 * ImGui::GetStyle().FramePadding.y;
        rect = context.Place(std::max(width, 1.0f), std::max(height, 1.0f));  // the library refuses an empty item
        context.areaTakesTouches = true;

        // Replaces the seed of the library's ids instead of adding to it, so the item's id follows
        // from this id and kItem alone. NextWidgetId counts on that.
        ImGui::PushOverrideID(id);
        ImGui::BeginDisabled(!m_enabled);
        ImGui::SetCursorScreenPos(rect.Min);
        ImGui::SetNextItemWidth(rect.GetWidth());
        const ImVec4 field = ToImGui(context.skin.field * context.backgroundTint);
        ImVec4* colors = ImGui::GetStyle().Colors;
        // Set anew by each control, so a tint changed between two widgets reaches the next one.
        colors[ImGuiCol_FrameBg] = colors[ImGuiCol_FrameBgHovered] = colors[ImGuiCol_FrameBgActive] = field;
        colors[ImGuiCol_Text] = ToImGui(TextColor());
    }
    // Undoes the pushes in reverse order. The library's stacks stay balanced only if the control
    // goes out of scope before whatever follows it in the layout.
    ~Control() {
        ImGui::EndDisabled();
        ImGui::PopID();
    }

    // Submits the library's item, so it has to come before any question about the item's state,
    // and once per control at most.
    bool Tapped(ImGuiButtonFlags flags = 0) const { return ImGui::InvisibleButton(kItem, rect.GetSize(), flags); }
    void Record(std::string_view label, std::string_view text) const { Current().Record(label, text, rect, m_enabled); }

    ImRect rect;

private:
    bool m_enabled;
};

// The default rounding is read from the style at each call.
void Fill(const ImRect& rect, Color color, float rounding = ImGui::GetStyle().FrameRounding) {
    ImGui::GetWindowDrawList()->AddRectFilled(rect.Min, rect.Max, Packed(color), rounding);
}

struct Press {
    bool tapped;
    bool held;
};

Press DrawButton(std::string_view label, const Options& options) {
    const Caption caption(label);
    // Leaves twice the frame padding on either side of the text, against once above and below it.
    const Control control(options, caption.Size().x + 4 * ImGui::GetStyle().FramePadding.x, &caption);
    // Braces evaluate from left to right, so the item is submitted by Tapped before its state is
    // asked for. A finger that slides off the button no longer holds it, though the item stays
    // active.
    const Press press{control.Tapped(), ImGui::IsItemActive() && ImGui::IsItemHovered() && ImGui::IsMouseDown(0)};
    if (!ImGui::IsItemVisible()) return press;

    const Color face = options.color.value_or(Current().skin.button) * Current().backgroundTint;
    // Only the colour darkens, a grey of 0.3 to 0.21 for instance; the alpha is put back to that
    // of the face.
    Fill(control.rect, press.held ? (face * kPressedShade).WithAlpha(face.a) : face);
    const ImVec2 size = caption.Size(control.rect.GetWidth());
    const ImVec2 center = control.rect.GetCenter();
    // Takes off the spare pixel that Size adds, which would push the text off centre.
    caption.Draw({center.x - (size.x - 1) / 2, center.y - size.y / 2}, TextColor(), control.rect.GetWidth());
    control.Record(caption.Text(), caption.Text());
    return press;
}

/// While a field has the focus the library edits a copy of its own, and would overwrite the caller's corrections.
void ReplaceEditedText(ImGuiID id, const std::string& text) {
    ImGuiInputTextState* state = ImGui::GetInputTextState(id);
    // Nothing to do unless this very field is being edited and its text differs from the caller's.
    // Skipping equal texts keeps the undo history during ordinary typing.
    if (!state || ImGui::GetActiveID() != id || (state->TextAIsValid && text == state->TextA.Data)) return;
    // The buffer only grows. UTF-8 never has fewer bytes than characters, so the byte count plus
    // one for the terminator is room enough.
    state->TextW.resize(std::max(state->TextW.Size, static_cast<int>(text.size()) + 1));
    state->CurLenW = ImTextStrFromUtf8(state->TextW.Data, state->TextW.Size, text.c_str(), nullptr);
    state->CurLenA = static_cast<int>(text.size());
    state->Stb.undostate.undo_point = 0;  // the history belongs to another text
    state->Stb.undostate.undo_char_point = 0;
    // The new text may be shorter than where the cursor stood.
    state->CursorClamp();
}

bool EditText(std::string_view name, std::string& text, const Options& options, bool masked) {
    const Control control(options, Current().Pixels(kNarrowestField));
    // Has to run before InputText, which would otherwise write its own copy back over `text`. The
    // id matches the one InputText will compute, since the control has already pushed its seed.
    ReplaceEditedText(ImGui::GetID(Control::kItem), text);
    Current().glyphs.Load(text);
    const bool changed = ImGui::InputText(Control::kItem, &text, masked ? ImGuiInputTextFlags_Password : 0);
    // The record of a masked field holds one asterisk per byte, never the text itself.
    control.Record(name, masked ? std::string(text.size(), '*') : text);
    return changed;
}

}  // namespace

void Label(std::string_view text, const LabelOptions& options) {
    const Caption caption = LabelCaption(text, options);
    const float width = Current().NextWidth(options.width, caption.Size().x);
    // Measured again at the width it was given, as wrapping may have added lines.
    DrawLabel(caption, Current().Place(width, caption.Size(width).y), options);
}

void LabelAt(Vec2 position, std::string_view text, const LabelOptions& options) {
    Context& context = Current();
    context.Innermost();
    const Caption caption = LabelCaption(text, options);
    const float width = options.width > 0 ? context.Pixels(options.width) : caption.Size().x;
    ImRect rect(0, 0, width, caption.Size(width).y);
    rect.Translate(context.open.front().frame.Min);
    // Units become pixels here: at scale 3, a position of (10, 20) lies 30 right of and 60 below
    // the corner of the outermost container.
    rect.Translate(ToImGui(position * context.scale));
    DrawLabel(caption, rect, options);
}

void Icon(Texture& texture, float size) {
    Context& context = Current();
    const ImRect rect = context.Place(context.NextWidth(size, 0), context.Pixels(size));
    // The library keeps just the address, and Painter reads it when the frame is painted, so the
    // texture must live until then.
    ImGui::GetWindowDrawList()->AddImage(&texture, rect.Min, rect.Max, {0, 0}, {1, 1}, Packed(context.contentTint));
}

void Separator(float thickness, Color color) {
    Context& context = Current();
    Fill(context.Place(context.NextWidth(kStretch, 0), std::max(context.Pixels(thickness), 1.0f)), color, 0);
}

bool Button(std::string_view label, const Options& options) {
    return DrawButton(label, options).tapped;
}

bool RepeatButton(std::string_view label, const Options& options) {
    return DrawButton(label, options).held;
}

bool Toggle(std::string_view label, bool& value, const Options& options) {
    const Caption caption(label);
    const float side = ImGui::GetFontSize();
    const float indent = side + ImGui::GetStyle().ItemSpacing.x;
    const Control control(options, label.empty() ? side : indent + caption.Size().x);
    const bool changed = control.Tapped();
    // Flipped before drawing, so the tick shows the new value in the same frame.
    if (changed) value = !value;

    const ImVec2 at{control.rect.Min.x, std::floor(control.rect.GetCenter().y - side / 2)};
    // The tick keeps a sixth of the box clear on each side: a box of 18 pixels has an inset of 3
    // and a tick 12 wide.
    const float inset = side / 6;
    Fill({at.x, at.y, at.x + side, at.y + side}, Current().skin.button * Current().backgroundTint);
    if (value) {
        ImGui::RenderCheckMark(ImGui::GetWindowDrawList(), {at.x + inset, at.y + inset}, Packed(Current().skin.accent),
                               side - 2 * inset);
    }
    caption.Draw({at.x + indent, at.y}, TextColor());
    control.Record(label.empty() ? "toggle" : caption.Text(), value ? "on" : "off");
    return changed;
}

bool Slider(std::string_view name, float& value, float min, float max, const Options& options) {
    const Control control(options, Current().Pixels(kNarrowestField));
    // NoInput keeps the library from turning the slider into a text field, and the empty format
    // keeps the number from being drawn over it.
    const auto flags = ImGuiSliderFlags_NoInput | ImGuiSliderFlags_NoRoundToFormat;
    const bool changed = ImGui::SliderFloat(Control::kItem, &value, min, max, "", flags);
    // Asks about the item just submitted, so it must directly follow the slider. Or-ing keeps a
    // claim made by an earlier control.
    Current().dragIsTaken |= ImGui::IsItemActive();
    control.Record(name, {});
    return changed;
}

bool TextField(std::string_view name, std::string& text, const Options& options) {
    return EditText(name, text, options, false);
}

bool PasswordField(std::string_view name, std::string& text, const Options& options) {
    return EditText(name, text, options, true);
}

WidgetId NextWidgetId() {
    // The same hash that the library makes of kItem once a Control has pushed its id, so the
    // result can be compared with the active item.
    return ImHashStr(Control::kItem, 0, Current().NextId());
}

bool HasFocus(WidgetId widget) {
    // True for whatever item is active, so a button counts while it is held, not only a field
    // being typed in.
    return Current().imgui->ActiveId == widget;
}

void ClearFocus() {
    if (HasKeyboard()) ImGui::ClearActiveID();
}

bool ColorSwatch(std::string_view name, Color color, const Options& options) {
    const Context& context = Current();
    const Control control(options, context.Pixels(kNarrowestField));
    const bool pressed = control.Tapped();
    const float line = context.Pixels(kSwatchLine);
    ImRect inner = control.rect;
    inner.Expand(-line);
    Fill(control.rect, kSwatchOutline, context.Pixels(kSwatchRounding));
    // Drawn opaque, since the bar shows the alpha. Taking the line's width off the radius keeps
    // the outline evenly thick around the corners.
    Fill(inner, color.WithAlpha(1), context.Pixels(kSwatchRounding) - line);

    ImRect bar = inner;
    bar.Min.y = bar.Max.y - line;
    Fill(bar, kBlack, 0);
    // The white part covers the alpha's share of the black bar: at alpha 0.25, a bar of 36 pixels
    // is white for 9.
    bar.Max.x = Lerp(bar.Min.x, bar.Max.x, color.a);
    Fill(bar, kWhite, 0);
    control.Record(name, color.ToHtml());
    return pressed;
}

bool ColorPicker(std::string_view title, Color& color) {
    Context& context = Current();
    const Box box(context.skin.box, title);
    // The close button only changes the answer; the rest of the panel is still laid out and drawn
    // in this frame, and the caller stops calling to close it.
    bool open = true;
    {
        // The braces end this row before the next opens, or the picker would land beside the
        // title.
        const Row header;
        Label(title);
        open = !Button("X", {.width = kCloseButtonWidth});
    }
    const Row row;
    // Together with the one after the picker, this centres it.
    FlexibleSpace();
    {
        // The library draws a square, with a bar for the hue and one for the alpha beside it.
        const float bars = 2 * (ImGui::GetFrameHeight() + ImGui::GetStyle().ItemInnerSpacing.x) / context.scale;
        // The height is the width less the bars, which leaves a square: if the bars took 30 units,
        // it would be 140.
        const Control control({.width = kPickerWidth, .height = kPickerWidth - bars}, 0);
        float channels[] = {color.r, color.g, color.b, color.a};
        const auto flags = ImGuiColorEditFlags_AlphaBar | ImGuiColorEditFlags_NoInputs | ImGuiColorEditFlags_NoLabel |
                           ImGuiColorEditFlags_NoSidePreview | ImGuiColorEditFlags_NoOptions;
        // Copied back only on a change, so an untouched colour keeps its exact value.
        if (ImGui::ColorPicker4(Control::kItem, channels, flags))
            color = {channels[0], channels[1], channels[2], channels[3]};
        context.dragIsTaken |= ImGui::IsItemActive();
        control.Record("shades", color.ToHtml());
    }
    FlexibleSpace();
    return open;
}

}  // namespace engine::gui
