#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class Canvas;

/// Something on a visible canvas that listens for clicks.
struct Tappable {
    Ref<Object> object;
    /// In screen pixels: a point at which a touch reaches it, or its centre when none does.
    Vec2 point{0};
    /// False when it is covered, masked away or off the screen.
    bool reachable = false;
    /// False when it would ignore the click.
    bool interactable = false;
};

/// All visible canvases together. Nothing here needs a GL context.
class Canvases {
public:
    /// Whether a canvas, or the immediate-mode GUI over them all, catches a touch at that screen point.
    static bool IsOverUi(Vec2 screenPoint);
    /// The topmost object that catches a touch there.
    static Ref<Object> HitTest(Vec2 screenPoint);
    /// Topmost first.
    static std::vector<Tappable> Tappables();

    /// Lays out the visible canvases that have changed. The runtime calls it after the late updates.
    static void UpdateLayouts();
    /// The visible outermost canvases, in the order they were enabled.
    static std::vector<Canvas*> Roots();

private:
    friend class Canvas;

    static void Add(Canvas& canvas);
    static void Remove(Canvas& canvas);
};

}  // namespace engine
