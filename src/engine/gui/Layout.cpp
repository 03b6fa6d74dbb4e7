/*
 * Lays out nested containers in a single pass, using what each one measured in the frame before.
 * Opening a container reads its old Measures by ID to choose its width and height; placing items
 * fills in the new ones, and closing stores them and places the container as one item in its
 * parent. A new or changed layout therefore needs a further frame to settle. The stack in Context
 * holds the open containers, with the area at the bottom, and each item must ask for its width
 * before it is placed. Scroll views are ImGui child windows, areas are ImGui windows.
 */
#include "engine/gui/Layout.h"

#include <stdexcept>

#include "engine/gui/Context.h"

namespace engine::gui {
namespace {

using Kind = Container::Kind;

constexpr float kDragThreshold = 6;  // units that a touch moves before it scrolls instead of tapping
constexpr float kNarrowestColumn = 40;
constexpr Color kScrollTrack{0, 0, 0, 0.3f};

// Runs for each area, because both the skin and the scale in pixels may differ from the last one.
void ApplySkin(const Context& context) {
    const Skin& skin = context.skin;
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = {0, 0};
    style.WindowMinSize = {1, 1};
    style.WindowBorderSize = 0;
    style.FramePadding = {context.Pixels(skin.padding), context.Pixels(skin.padding)};
    style.ItemSpacing = style.ItemInnerSpacing = {context.Pixels(skin.spacing), context.Pixels(skin.spacing)};
    style.FrameRounding = style.GrabRounding = style.ScrollbarRounding = context.Pixels(skin.rounding);
    style.ScrollbarSize = style.GrabMinSize = std::max(context.Pixels(skin.scrollBarWidth), 1.0f);
    style.DisabledAlpha = 0.35f;
    style.Colors[ImGuiCol_ScrollbarBg] = ToImGui(kScrollTrack);
    style.Colors[ImGuiCol_ScrollbarGrab] = ToImGui(skin.button);
    style.Colors[ImGuiCol_TextSelectedBg] = ToImGui(skin.accent.WithAlpha(0.5f));
    for (const ImGuiCol part : {ImGuiCol_SliderGrab, ImGuiCol_SliderGrabActive, ImGuiCol_ScrollbarGrabHovered,
                                ImGuiCol_ScrollbarGrabActive}) {
        style.Colors[part] = ToImGui(skin.accent);
    }
}

/// The width that a row gives to a stretching item: equal shares if every item fits in one, or else in proportion.
float StretchedWidth(const Container& row, float naturalWidth) {
    const Measures& before = row.before;
    // Nothing was measured yet, as in a row's first frame, so the item gets what it asks for.
    if (before.stretching == 0) return naturalWidth;
    const float room = std::max(row.frame.GetWidth() - before.fixedWidth, 0.0f);
    // The surplus goes to the flexible spaces instead of the items.
    if (before.flexibleSpaces > 0 && room >= before.naturalWidth) return naturalWidth;
    const float share = room / static_cast<float>(before.stretching);
    // With 280 pixels of room, items that ask for 50 and 100 get 140 each. If they ask for 50 and
    // 200, a share of 140 is too narrow for the second, so they get 280 * 50 / 250 = 56 and 224.
    return share >= before.widestStretching ? share : naturalWidth * room / before.naturalWidth;
}

ImVec2 NextPosition(const Container& container) {
    const ImVec2 origin{container.frame.Min.x + container.padding, container.frame.Min.y + container.padding};
    if (container.kind == Kind::Row) return {origin.x + container.cursor, origin.y};
    return {origin.x, origin.y + container.cursor};
}

float OuterHeight(const Container& container, const Measures& measures) {
    return measures.height + 2 * container.padding;
}

Container& Open(Context& context, Kind kind, std::string_view name, float width, float padding = 0) {
    const Container& parent = context.Innermost();
    // A name keeps the ID, and with it the measures, when siblings come and go. An unnamed
    // container is known by its position among them.
    const ImGuiID id = name.empty() ? context.NextId() : ImHashData(name.data(), name.size(), parent.id);
    const ImVec2 position = NextPosition(parent);
    Container container{kind, id, parent.path, {position, position}, padding};
    if (!name.empty()) container.path.append(name).append("/");
    container.before = context.measures[id];
    // The new container isn't on the stack yet, so this width is asked of the parent.
    container.frame.Max.x += context.NextWidth(width, context.Pixels(kNarrowestColumn));
    container.frame.Max.y += OuterHeight(container, container.before);
    if (parent.kind == Kind::Row) {
        // Centres the container in the row's last height: 20 pixels in a row of 40 move down by
        // 10.
        container.frame.TranslateY(std::floor(std::max(parent.before.height - container.frame.GetHeight(), 0.0f) / 2));
    }
    // Growing the stack may move its elements, so `parent` is not to be used after this, nor the
    // returned reference after the next Open.
    return context.open.emplace_back(std::move(container));
}

bool PointerWasDragged(const Context& context) {
    const float threshold = context.Pixels(kDragThreshold);
    // The largest distance since the press, so a finger that returns to where it started has still
    // dragged.
    return ImGui::GetIO().MouseDragMaxDistanceSqr[0] > threshold * threshold;
}

void ScrollByDragging(Context& context) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    const ImGuiIO& io = ImGui::GetIO();
    // The place of the press decides, so a drag goes on scrolling after the finger has left the
    // view.
    if (!io.MouseDown[0] || context.dragIsTaken || !window->InnerRect.Contains(io.MouseClickedPos[0])) return;
    if (!context.dragScrolling && io.MouseDragMaxDistanceAbs[0].y > context.Pixels(kDragThreshold)) {
        context.dragScrolling = true;
        ImGui::ClearActiveID();  // the button under the finger is no longer being pressed
    }
    if (context.dragScrolling && io.MouseDelta.y != 0) ImGui::SetScrollY(window->Scroll.y - io.MouseDelta.y);
}

/// Answers the height that the view takes in its container.
float CloseScrollView(Context& context, const Container& view) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    // Items are placed without the library's cursor, so it has to be told how far the content
    // reaches, or it would find nothing to scroll.
    window->DC.CursorMaxPos.y = view.frame.Min.y + view.now.height;
    ScrollByDragging(context);
    // Read before EndChild, which makes the outer window the current one again.
    const ImRect outer = window->Rect();
    context.scrollViewBottoms.emplace_back(view.id, outer.Max.y);
    ImGui::EndChild();
    return outer.GetHeight();
}

void CloseArea(Context& context, const Container& area) {
    // Only now is the area's full height known. If the content ends at 700 and a view at 600, then
    // 100 is kept, and the next frame's ScrollView leaves that much free below itself.
    const float bottom = area.frame.Min.y + area.now.height;
    for (const auto& [id, viewBottom] : context.scrollViewBottoms)
        context.heightBelowScrollView[id] = bottom - viewBottom;

    // The window is as large as the area, but only its content takes the pointer.
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (context.areaTakesTouches) {
        // The library tests the pointer against this rectangle, so touches below the content fall
        // through. The same rectangle is what Covers looks at.
        window->OuterRectClipped.Max.y = std::min(bottom, area.frame.Max.y);
        context.panels.push_back(window->OuterRectClipped);
    } else {
        window->OuterRectClipped = {-FLT_MAX, -FLT_MAX, -FLT_MAX, -FLT_MAX};
        ImGui::BringWindowToDisplayFront(window);
    }
    ImGui::End();
}

}  // namespace

Container& Context::Innermost() {
    if (open.empty()) throw std::logic_error("A GUI widget needs an open area");
    return open.back();
}

float Context::NextWidth(float width, float naturalWidth) {
    Container& container = Innermost();
    const float room = container.frame.GetWidth() - 2 * container.padding;
    if (width != kStretch) {
        // Even a fixed width is cut down to the room inside the container.
        const float fixed = std::min(width == kFit ? naturalWidth : Pixels(width), room);
        container.now.fixedWidth += fixed;
        return fixed;
    }
    if (container.kind != Kind::Row) return room;
    container.now.stretching++;
    container.now.naturalWidth += naturalWidth;
    container.now.widestStretching = std::max(container.now.widestStretching, naturalWidth);
    // Rounding down keeps the items together from exceeding the row.
    return std::max(std::floor(StretchedWidth(container, naturalWidth)), 1.0f);
}

ImGuiID Context::NextId() {
    const Container& container = Innermost();
    // Hashes the number of items placed so far, so it must be called before Place counts the item.
    // An item inserted ahead shifts the IDs of the unnamed ones after it.
    return ImHashData(&container.items, sizeof container.items, container.id);
}

ImRect Context::Place(float width, float height) {
    Container& container = Innermost();
    const float gap = Pixels(skin.spacing);
    ImVec2 position = NextPosition(container);
    if (container.kind == Kind::Row) {
        // Uses the row's height of the last frame, as taller items may still follow in this one.
        position.y += std::floor(std::max(container.before.height - height, 0.0f) / 2);
        // Counted from the second item on: three items have two gaps.
        if (container.items > 0) container.now.fixedWidth += gap;
        container.now.height = std::max(container.now.height, height);
        container.cursor += width + gap;
    } else {
        // Leaves out the gap after the last item. Two items of 20 with a gap of 4 make 44, while
        // the cursor stands at 48.
        container.now.height = container.cursor + height;
        container.cursor += height + gap;
    }
    container.items++;
    return {position.x, position.y, position.x + width, position.y + height};
}

void Context::CloseDownTo(std::size_t depth) {
    while (open.size() > depth) {
        const Container closed = std::move(open.back());
        // Popped before Place below, which has to act on the parent.
        open.pop_back();
        measures[closed.id] = closed.now;
        // An area has no parent to be placed in, and nothing lies below it on the stack.
        if (closed.kind == Kind::Area) return CloseArea(*this, closed);
        const bool scrolls = closed.kind == Kind::ScrollView;
        Place(closed.frame.GetWidth(), scrolls ? CloseScrollView(*this, closed) : OuterHeight(closed, closed.now));
    }
}

void BeginArea(const std::string& name, Vec2 topLeft, Vec2 size, float scale, const Skin& skin) {
    Context& context = Current();
    // Ends an area that was left open; areas don't nest.
    context.CloseDownTo(0);
    context.skin = skin;
    context.scale = scale;
    context.areaTakesTouches = false;
    context.scrollViewBottoms.clear();
    ApplySkin(context);
    const float fontSize = std::max(context.Pixels(skin.fontSize), 1.0f);
    // Only the first area of a pass may choose the glyphs' size. A later Prepare could discard
    // glyphs that this pass has already drawn with.
    if (!std::exchange(context.glyphsInUse, true)) context.glyphs.Prepare(static_cast<int>(fontSize));

    topLeft = glm::round(topLeft);
    ImGui::SetNextWindowPos(ToImGui(topLeft));
    ImGui::SetNextWindowSize(ToImGui(size));
    ImGui::Begin(name.c_str(), nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoFocusOnAppearing);
    // Other sizes are scaled from the prepared one: 30 pixels from glyphs of 20 gives 1.5.
    ImGui::SetWindowFontScale(fontSize / static_cast<float>(context.glyphs.PixelSize()));
    context.open.push_back({Kind::Area, ImGui::GetCurrentWindow()->ID, {}, ImGui::GetCurrentWindow()->Rect()});
}

void EndArea() {
    Current().CloseDownTo(0);
}

Scope::Scope() : m_depth(Current().open.size()) {}

// Closes whatever was opened since the constructor noted the depth, innermost first. If an area's
// end has closed it already, nothing happens.
Scope::~Scope() {
    Current().CloseDownTo(m_depth);
}

Row::Row(std::string_view name) {
    Open(Current(), Kind::Row, name, kStretch);
}

Column::Column(std::string_view name, float width) {
    Open(Current(), Kind::Column, name, width);
}

Box::Box() : Box(Current().skin.box * Tint::Background()) {}

Box::Box(Color color, std::string_view name) {
    Context& context = Current();
    // The height comes from the last frame, because the background must be drawn before the
    // content on top of it.
    const ImRect frame = Open(context, Kind::Column, name, kStretch, context.Pixels(context.skin.padding)).frame;
    context.areaTakesTouches = true;
    if (!ImGui::IsRectVisible(frame.Min, frame.Max)) return;
    ImGui::GetWindowDrawList()->AddRectFilled(frame.Min, frame.Max, Packed(color), ImGui::GetStyle().FrameRounding);
    // A tap needs the press and the release inside the box with no drag between them, so scrolling
    // across a box doesn't tap it.
    m_tapped = ImGui::IsMouseReleased(0) && ImGui::IsMouseHoveringRect(frame.Min, frame.Max) &&
               frame.Contains(ImGui::GetIO().MouseClickedPos[0]) && !PointerWasDragged(context);
}

ScrollView::ScrollView(std::string_view name) {
    Context& context = Current();
    Container& view = Open(context, Kind::ScrollView, name, kStretch);
    context.areaTakesTouches = true;
    // In an area that ends at 800, a view that starts at 100 with 100 below it gets at most 600.
    const float room = context.open.front().frame.Max.y - view.frame.Min.y - context.heightBelowScrollView[view.id];
    // At least 1, since BeginChild takes 0 for all the space that is left.
    const float height = std::max(std::min(view.before.height, room), 1.0f);

    ImGui::SetCursorScreenPos(view.frame.Min);
    ImGui::BeginChild(view.id, {view.frame.GetWidth(), height}, false,
                      ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoNav);
    const ImGuiWindow* window = ImGui::GetCurrentWindow();
    // Shifts the origin from which the items are placed; this is what makes the content scroll.
    view.frame.TranslateY(-window->Scroll.y);
    // Keeps the items clear of the scroll bar.
    if (window->ScrollbarY) view.frame.Max.x -= window->ScrollbarSizes.x + context.Pixels(context.skin.spacing);
}

Tint::Tint(Color content, Color background)
    : m_outerContent(Current().contentTint), m_outerBackground(Current().backgroundTint) {
    // Multiplies, so nested tints combine. Each destructor restores what its constructor found, so
    // tints must end in reverse order.
    Current().contentTint = m_outerContent * content;
    Current().backgroundTint = m_outerBackground * background;
}

Tint::~Tint() {
    Current().contentTint = m_outerContent;
    Current().backgroundTint = m_outerBackground;
}

Color Tint::Background() {
    return Current().backgroundTint;
}

void Space(float units) {
    Context& context = Current();
    Container& container = context.Innermost();
    // Moves the cursor without counting an item, so no extra gap arises. In a column, space after
    // the last item adds nothing to the height.
    container.cursor += context.Pixels(units);
    container.now.fixedWidth += context.Pixels(units);
}

void FlexibleSpace() {
    Container& row = Current().Innermost();
    if (row.kind != Kind::Row) return;
    row.now.flexibleSpaces++;
    const float room = row.frame.GetWidth() - row.before.fixedWidth - row.before.naturalWidth;
    // In a row of 300 with 100 fixed and 120 asked for, two spaces get 40 each. The count is last
    // frame's, so a row's first frame has no such space.
    if (room > 0 && row.before.flexibleSpaces > 0) row.cursor += std::floor(room / row.before.flexibleSpaces);
}

}  // namespace engine::gui
