/*
 * Places screen canvases, converts points between screen and canvas, and decides when a layout is
 * out of date. Nested canvases defer to their root: scale, camera and the stale flag are taken
 * from the outermost one. `RefreshLayout` compares the hierarchy, the flag and the screen size
 * with what was last laid out, and runs a layout pass only on a difference.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/LayoutPass.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

/// Changes when an active object of the tree comes, goes or changes places.
std::size_t HashTree(const Object& object, std::size_t hash) {
    constexpr std::size_t kPrime = 0x100000001B3;
    const Lifetime life = object.Life();
    // The generation goes in with the counter's address, so that a new object at a reused address
    // still changes the hash.
    hash = (hash ^ reinterpret_cast<std::uintptr_t>(life.counter)) * kPrime + life.generation;
    for (const Object* child : object.Children()) {
        if (child->IsActiveSelf()) hash = HashTree(*child, hash);
    }
    // This last multiplication closes the list of children, so that moving an object to another
    // depth changes the hash even if the visiting order stays the same.
    return hash * kPrime;
}

Canvas* OuterCanvas(const Canvas& canvas) {
    const Object* parent = canvas.Owner().Parent();
    // A world canvas never has an outer one, so it is a root even below another canvas.
    return parent && !canvas.world ? parent->GetComponentInParent<Canvas>().Get() : nullptr;
}

}  // namespace

Canvas* Canvas::RootOf(const Object& object) {
    Canvas* root = nullptr;
    for (Canvas* canvas = object.GetComponentInParent<Canvas>(); canvas; canvas = OuterCanvas(*canvas)) root = canvas;
    return root;
}

void Canvas::InvalidateLayout(const Object& object) {
    if (Canvas* root = RootOf(object)) root->m_layoutStale = true;
}

bool Canvas::IsRoot() const {
    return !OuterCanvas(*this);
}

bool Canvas::IsVisible() const {
    if (!IsActiveAndEnabled()) return false;
    const Canvas* outer = OuterCanvas(*this);
    return !outer || outer->IsVisible();
}

float Canvas::Scale() const {
    const Canvas& root = *RootOf(Owner());
    const CanvasScaler* scaler = root.Owner().GetComponent<CanvasScaler>();
    return scaler && !root.world ? scaler->ScaleFor(glm::max(Screen::Size(), 1.0f)) : 1;
}

void Canvas::RebuildLayout() {
    RectTransform::Of(Owner()).RebuildLayout();
}

std::optional<Vec2> Canvas::WorldToScreen(Vec3 point) const {
    const Canvas& root = *RootOf(Owner());
    // The root of a screen canvas is placed so that world units are pixels, and the point needs no
    // conversion.
    if (!root.world) return point;
    const Ref<Camera> eye = root.TouchCamera();
    const Vec3 onScreen = eye ? eye->WorldToScreenPoint(point) : kZero;
    return onScreen.z > 0 ? std::optional<Vec2>(onScreen) : std::nullopt;
}

std::optional<Vec2> Canvas::ScreenToLocal(const Object& object, Vec2 screenPoint) const {
    // For a screen canvas the ray runs straight ahead from the pixel.
    Ray ray{Vec3(screenPoint, 0), kForward};
    const Canvas& root = *RootOf(Owner());
    if (root.world) {
        const Ref<Camera> eye = root.TouchCamera();
        if (!eye) return std::nullopt;
        ray = eye->ScreenPointToRay(screenPoint);
    }
    // Solves origin + x * right + y * up = ray.origin + distance * ray.direction.
    const Mat4& matrix = object.Matrix();
    const auto axes = glm::mat3(Vec3(matrix[0]), Vec3(matrix[1]), -ray.direction);
    // The determinant vanishes when the ray runs along the object's plane or the object is scaled
    // to nothing; there is no single meeting point then.
    if (!std::isnormal(glm::determinant(axes))) return std::nullopt;
    const Vec3 solution = glm::inverse(axes) * (ray.origin - Vec3(matrix[3]));
    // The third component is the distance along the ray. A negative one lies behind the camera,
    // which matters only for world canvases.
    return root.world && solution.z < 0 ? std::nullopt : std::optional<Vec2>(solution);
}

void Canvas::Awake() {
    RectTransform::Of(Owner());
}

void Canvas::OnEnable() {
    InvalidateLayout(Owner());
    Canvases::Add(*this);
}

void Canvas::OnDisable() {
    Canvases::Remove(*this);
}

Vec2 Canvas::FitScreen() {
    const Vec2 screen = Screen::Size();
    const float scale = Scale();
    // The pose is written only when the screen or the scale has changed.
    if (const Vec3 fit(screen, scale); std::exchange(m_fit, fit) != fit) {
        const Object* parent = Owner().Parent();
        Owner().SetPose(Vec3(screen / 2.0f, 0), kNoRotation);
        // Dividing by the parent's scale makes the canvas come out at `scale` in the world,
        // whatever it hangs under.
        Owner().SetLocalScale(scale / (parent ? parent->WorldScale() : kOne));
    }
    // A 540 by 1200 screen with a reference of 1080 by 1920 has scale 0.5, so the canvas measures
    // 1080 by 2400 units.
    return screen / scale;
}

void Canvas::RefreshLayout() {
    // The version is a cheap first test. The hash of the whole tree is taken only when it has
    // moved, and tells whether this canvas's own tree was affected.
    if (std::exchange(m_seenHierarchy, HierarchyVersion()) != HierarchyVersion()) {
        const std::size_t hash = HashTree(Owner(), 0);
        m_layoutStale |= std::exchange(m_treeHash, hash) != hash;
    }
    if (!m_layoutStale && (world || m_laidOutScreen == Screen::Size())) return;
    LayoutPass(LayoutPass::Reach::VisibleCanvases).Run(Owner());
    m_laidOutScreen = Screen::Size();
    // Cleared after the pass, so invalidations raised while it runs don't cause another one.
    m_layoutStale = false;
}

Ref<Camera> Canvas::TouchCamera() const {
    return camera ? camera : Camera::Main();
}

}  // namespace engine
