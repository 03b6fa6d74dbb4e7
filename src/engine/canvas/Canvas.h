#pragma once

#include <optional>

#include "engine/canvas/Rect.h"
#include "engine/scene/Object.h"

namespace engine {

class Camera;
enum class SortingLayer;

/// The top of a tree of graphics, which shows while this is enabled; a disabled canvas costs nothing.
/// A screen canvas covers the screen and drives its own position and scale. A world canvas is part of the scene.
/// A canvas inside another one only switches, and perhaps reorders, its subtree.
class Canvas : public Component {
public:
    static constexpr int kExecutionOrder = -20001;

    /// The outermost canvas that the object is on, if any.
    static Canvas* RootOf(const Object& object);
    /// Has the canvas that the object is on laid out again before it is next drawn or touched.
    static void InvalidateLayout(const Object& object);

    bool IsRoot() const;
    /// Enabled, as are all canvases round it.
    bool IsVisible() const;
    /// Screen pixels to a canvas unit; 1 for a world canvas.
    float Scale() const;
    /// Lays the whole canvas out now. A visible canvas does so by itself when something has changed.
    void RebuildLayout();

    /// From a point in the world, on this canvas, to screen pixels; none behind the camera.
    std::optional<Vec2> WorldToScreen(Vec3 point) const;
    /// Where a screen point meets the plane of an object on this canvas, in that object's space.
    std::optional<Vec2> ScreenToLocal(const Object& object, Vec2 screenPoint) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Higher is drawn later and touched first. An inner canvas without one is drawn in its place in the tree.
    std::optional<int> sortingOrder;
    /// Of two screen canvases of one order, the nearer is on top.
    float planeDistance = 100;

    bool world = false;
    /// What a world canvas is touched through; the main camera when empty.
    Ref<Camera> camera;
    SortingLayer sortingLayer{};
    bool overScenery = false;

private:
    friend class Canvases;
    friend class RectTransform;

    /// A running, outermost screen canvas. A template does not: it may yet be put inside another canvas.
    bool CoversScreen() const { return !world && Owner().GetScene() && IsRoot(); }
    /// Covers the screen and answers the size in canvas units.
    Vec2 FitScreen();
    void RefreshLayout();
    Ref<Camera> TouchCamera() const;

    Vec3 m_fit{0};  // the screen size and scale that the object was last placed for
    Vec2 m_laidOutScreen{0};
    bool m_layoutStale = true;
    unsigned m_seenHierarchy = 0;
    std::size_t m_treeHash = 0;

    DESCRIBE(Canvas, (), sortingOrder, planeDistance, world, camera, sortingLayer, overScenery)
};

}  // namespace engine
