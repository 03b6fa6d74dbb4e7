/*
 * Keeps the enabled canvases and answers what lies under a screen point. Canvases enter and leave
 * the roster as they are enabled and disabled; the sheets made from the roots are searched from
 * last to first, the reverse of drawing. Queries bring the layouts up to date first, since hit
 * tests rely on rectangles and matrices. `Tappables` uses the same search to find out which
 * listeners a touch can really reach.
 */
#include "engine/canvas/Canvases.h"

#include <ranges>

#include "engine/base/Roster.h"
#include "engine/base/RunLocal.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasDrawer.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Pointer.h"
#include "engine/canvas/Sheet.h"
#include "engine/gui/Gui.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

/// Where to try touching an element, as fractions of its rectangle.
constexpr Vec2 kProbes[] = {{0.5f, 0.5f},   {0.5f, 0.8f},   {0.5f, 0.2f},   {0.2f, 0.5f},  {0.8f, 0.5f},
                            {0.05f, 0.95f}, {0.95f, 0.95f}, {0.05f, 0.05f}, {0.95f, 0.05f}};

struct State {
    Roster<Canvas> enabled;
    CanvasDrawer drawer;
};

RunLocal<State> g_state;

bool Catches(const Canvas& root, const SheetElement& element, Vec2 screenPoint) {
    // Tests run from cheap to specific: the rectangle in the object's space, the masks in world
    // space, then the graphic's own say.
    if (!element.touchable) return false;
    const std::optional<Vec2> local = root.ScreenToLocal(*element.object, screenPoint);
    return local && element.rect.Contains(*local) &&
           (!element.clip || element.clip->Contains(element.object->TransformPoint(Vec3(*local, 0)))) &&
           (!element.graphic || element.graphic->CatchesTouch(screenPoint));
}

Object* TopmostAt(const std::vector<Sheet>& sheets, Vec2 screenPoint) {
    // The `gui` layer goes before all canvases, so nothing below it is reported.
    if (gui::Covers(screenPoint)) return nullptr;
    for (const Sheet& sheet : sheets | std::views::reverse) {
        for (const SheetElement& element : sheet.elements | std::views::reverse) {
            // The topmost catching element ends the search whether or not anything listens for
            // clicks on it, so a plain graphic can block a button behind it.
            if (Catches(*sheet.root, element, screenPoint)) return element.object;
        }
    }
    return nullptr;
}

/// Looks for a point of the element at which a touch reaches the tappable.
void Probe(const std::vector<Sheet>& sheets, const Canvas& root, const SheetElement& element, Tappable& tappable) {
    // The centre comes first, then points further out, so that a partly covered element is still
    // found by a visible part.
    for (const Vec2& probe : kProbes) {
        const std::optional<Vec2> point =
            root.WorldToScreen(element.object->TransformPoint({element.rect.At(probe), 0}));
        // A probe counts only on the screen and if the full search from there leads to the same
        // listener. If none does, the entry keeps its centre and stays unreachable.
        if (point && Rect{{0, 0}, Screen::Size()}.Contains(*point) &&
            ListeningObject<IPointerClickListener>(TopmostAt(sheets, *point)) == tappable.object.Get()) {
            tappable.point = *point;
            tappable.reachable = true;
            return;
        }
    }
}

}  // namespace

bool Canvases::IsOverUi(Vec2 screenPoint) {
    return gui::Covers(screenPoint) || HitTest(screenPoint);
}

Ref<Object> Canvases::HitTest(Vec2 screenPoint) {
    UpdateLayouts();
    return TopmostAt(SheetsOf(Roots()), screenPoint);
}

std::vector<Tappable> Canvases::Tappables() {
    UpdateLayouts();
    const std::vector<Sheet> sheets = SheetsOf(Roots());
    std::vector<Tappable> found;
    for (const Sheet& sheet : sheets) {
        for (const SheetElement& element : sheet.elements) {
            Object* object = element.touchable ? ListeningObject<IPointerClickListener>(element.object) : nullptr;
            if (!object) continue;
            // Several elements can lead to one listener, such as a button's image and its label.
            // They share one entry, whose point starts as the centre of the first.
            auto known = std::ranges::find(found, object, [](const Tappable& it) { return it.object.Get(); });
            if (known == found.end()) {
                const Vec2 centre = RectTransform::Of(*element.object).ScreenRect().Center();
                const bool interactable = object->GetComponent<IPointerClickListener>()->AcceptsClicks();
                known = found.insert(found.end(), {object, centre, false, interactable});
            }
            // Later elements of the same listener are probed only until one is reached.
            if (!known->reachable) Probe(sheets, *sheet.root, element, *known);
        }
    }
    // Sheets were walked in drawing order, so reversing puts what is drawn later first.
    std::ranges::reverse(found);
    return found;
}

void Canvases::UpdateLayouts() {
    g_state->enabled.ForEach([](Canvas& canvas) {
        // Inner canvases are skipped because the root's pass covers its whole tree.
        if (canvas.IsRoot()) canvas.RefreshLayout();
    });
}

std::vector<Canvas*> Canvases::Roots() {
    std::vector<Canvas*> roots;
    g_state->enabled.ForEach([&](Canvas& canvas) {
        if (canvas.IsRoot()) roots.push_back(&canvas);
    });
    return roots;
}

void Canvases::Add(Canvas& canvas) {
    // Holds a plain pointer, so the canvas has to be removed before it goes; `Canvas::OnDisable`
    // does that.
    g_state->enabled.Add(&canvas);
}

void Canvases::Remove(Canvas& canvas) {
    g_state->enabled.Remove(&canvas);
}

}  // namespace engine
