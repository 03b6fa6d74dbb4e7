/*
 * Runs the GUI's frame and answers questions about the last one. RunPass feeds touches and keys to
 * ImGui, lets the caller describe the GUI, closes what was left open and renders. Along the way
 * the context collects the widgets and panels that FindWidget and Covers look through between
 * passes. A painter exists from the first pass until Hide, and its presence is what counts as
 * showing. Positions are flipped on the way in and out, because the engine counts y from the
 * bottom.
 */
#include "engine/gui/Gui.h"

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/base/Time.h"
#include "engine/gui/Context.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace engine::gui {
namespace {

constexpr float kShortestFrame = 0.0001f;  // the library refuses a frame of no length
constexpr std::pair<ImGuiKey, Key> kEditingKeys[] = {{ImGuiKey_LeftArrow, Key::Left},
                                                     {ImGuiKey_RightArrow, Key::Right},
                                                     {ImGuiKey_Home, Key::Home},
                                                     {ImGuiKey_End, Key::End},
                                                     {ImGuiKey_Delete, Key::Delete},
                                                     {ImGuiKey_Backspace, Key::Backspace},
                                                     {ImGuiKey_Enter, Key::Enter},
                                                     {ImGuiKey_Escape, Key::Escape},
                                                     {ImGuiKey_A, Key::A},
                                                     {ImGuiKey_C, Key::C},
                                                     {ImGuiKey_V, Key::V},
                                                     {ImGuiKey_X, Key::X},
                                                     {ImGuiKey_Z, Key::Z}};

RunLocal<Context> s_context;

bool IsShowing() {
    return s_context.Exists() && s_context->painter;
}

/// The library counts y from the top. The flip is its own inverse.
Vec2 Flipped(Vec2 point) {
    return {point.x, Screen::Size().y - point.y};
}

void FeedPointer(Context& context, ImGuiIO& io) {
    const Touch* touch = Input::Touches().empty() ? nullptr : &Input::Touches().front();
    // The touch that brought the GUI up must not also press what appears under it.
    const bool began = touch && touch->phase == TouchPhase::Began && IsShowing();
    // A press is held only if its beginning was counted. A touch that began while the GUI was
    // hidden gives false here, and goes on giving false until it ends.
    context.pointerDown = began || (context.pointerDown && touch && touch->IsHeld());
    io.MouseDown[0] = context.pointerDown;
    io.MousePos = ToImGui(Flipped(touch ? touch->position : Input::PointerPosition()));
    // The library takes this position for no pointer at all, so the end of a cancelled touch lands
    // on nothing.
    if (touch && touch->phase == TouchPhase::Canceled) io.MousePos = {-FLT_MAX, -FLT_MAX};
    io.MouseWheel = Input::Scroll();
    if (!context.pointerDown) context.dragScrolling = false;
}

void FeedKeys(ImGuiIO& io) {
    for (const auto& [editingKey, key] : kEditingKeys) {
        // The keyboard's own repeats count, so each stroke is handed over as a fresh press.
        io.KeyMap[editingKey] = static_cast<int>(key);
        io.KeysDown[static_cast<int>(key)] = Input::WasTyped(key);
        // NewFrame raises -1 to 0 for a key that is down, and 0 means pressed in this very frame.
        io.KeysDownDuration[static_cast<int>(key)] = -1;
    }
    io.KeyCtrl = Input::IsHeld(Key::LeftControl);
    io.KeyShift = Input::IsHeld(Key::LeftShift);
    io.AddInputCharactersUTF8(Input::Text().c_str());
}

}  // namespace

// CreateContext must run before `glyphs` is built, as GetIO needs a context. The order of the
// members in Context ensures it.
Context::Context() : imgui(ImGui::CreateContext()), glyphs(*ImGui::GetIO().Fonts) {
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::GetIO().LogFilename = nullptr;
    // Promises that the painter honours each draw command's vertex offset, which lets a draw list
    // outgrow 16-bit indices.
    ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
}

Context::~Context() {
    ImGui::DestroyContext(imgui);
}

void Context::Record(std::string_view label, std::string_view text, const ImRect& rect, bool enabled) {
    const ImVec2 center = rect.GetCenter();
    // Only the centre counts: a widget scrolled half out of view is recorded as long as its middle
    // shows.
    if (!ImGui::GetCurrentWindow()->ClipRect.Contains(center)) return;
    widgets.push_back(
        {Innermost().path + std::string(label), std::string(text), Flipped({center.x, center.y}), enabled});
}

Context& Current() {
    if (!s_context.Exists() || !s_context->inPass) throw std::logic_error("The GUI can only be drawn during its pass");
    return *s_context;
}

void RunPass(const std::function<void()>& describe) {
    Context& context = *s_context;
    if (context.inPass) throw std::logic_error("A GUI pass is already running");
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ToImGui(Screen::Size());
    io.DeltaTime = std::max(Time::RealDelta(), kShortestFrame);
    FeedPointer(context, io);
    FeedKeys(io);
    // Must come after FeedPointer, which asks IsShowing whether the GUI was already up before this
    // pass.
    if (!context.painter) context.painter = std::make_unique<Painter>(context.glyphs);
    context.widgets.clear();
    context.panels.clear();
    context.glyphsInUse = context.dragIsTaken = false;

    ImGui::NewFrame();
    context.inPass = true;
    Guarded(describe);
    // `describe` may have thrown with an area still open. Its window has to be ended before
    // Render.
    context.CloseDownTo(0);
    context.inPass = false;
    ImGui::Render();
}

void Hide() {
    if (!IsShowing()) return;
    // Takes the focus from a text field, so that it doesn't hold the keys when the GUI comes back.
    ImGui::ClearActiveID();
    s_context->painter.reset();
    s_context->pointerDown = false;
    s_context->widgets.clear();
}

bool Covers(Vec2 screenPoint) {
    const ImVec2 point = ToImGui(Flipped(screenPoint));
    // Hide leaves the panels in place, so without the first test they would go on covering the
    // screen.
    return IsShowing() &&
           std::ranges::any_of(s_context->panels, [&](const ImRect& panel) { return panel.Contains(point); });
}

bool HasKeyboard() {
    // A dragged slider is active too, but only a text field has an input state under the active
    // ID.
    return IsShowing() && ImGui::GetActiveID() != 0 && ImGui::GetInputTextState(ImGui::GetActiveID());
}

const std::vector<Widget>& Widgets() {
    static const std::vector<Widget> none;
    return s_context.Exists() ? s_context->widgets : none;
}

const Widget* FindWidget(std::string_view path) {
    // The slash makes whole names match: "X" finds "PlayerScale/X" but not "PlayerScaleX". The
    // pointer returned holds only until the widgets are next cleared.
    const std::string ending = "/" + std::string(path);
    for (const Widget& widget : Widgets()) {
        if (widget.path == path || widget.path.ends_with(ending)) return &widget;
    }
    return nullptr;
}

}  // namespace engine::gui
