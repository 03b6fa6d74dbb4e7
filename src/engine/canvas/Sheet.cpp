/*
 * Flattens canvas trees into sorted lists of elements. `Flattener` walks each tree depth first and
 * records an object before its children, so parents lie behind. `Inherited` is passed by value, so
 * what an object changes reaches its subtree but not its siblings. The walk reads `LaidOutRect`
 * and resolves nothing, so layout has to be done before.
 */
#include "engine/canvas/Sheet.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/Raycaster.h"

namespace engine {
namespace {

/// What an object hands down to its children.
struct Inherited {
    // An index, as the vector of sheets may grow and move during the walk.
    std::size_t sheet = 0;
    Rect rect;
    std::optional<Mat4> give;  // of pressed buttons, in the world
    Color tint = kWhite;
    std::shared_ptr<const ClipPlanes> clip;
    bool raycast = false;
    bool blocksTouches = true;
};

template <class T>
T* Enabled(const Object& object) {
    T* component = object.GetComponent<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

bool Listens(const Object& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        return component->IsEnabled() && dynamic_cast<const IPointerListener*>(component.get());
    });
}

class Flattener {
public:
    Flattener(Canvas& root, std::vector<Sheet>& sheets) : m_root(root), m_sheets(sheets) {}

    void Visit(Object& object, Inherited state) {
        const Vec3 scale = object.LocalScale();
        // A scale of zero on either axis flattens the whole subtree to nothing, so none of it is
        // recorded.
        if (scale.x == 0 || scale.y == 0) return;
        if (Canvas* canvas = object.GetComponent<Canvas>(); canvas && !EnterCanvas(*canvas, state)) return;
        RectTransform* transform = object.GetComponent<RectTransform>();
        if (transform) state.rect = transform->LaidOutRect();
        // Alphas multiply, so 0.5 within 0.5 gives 0.25. Once a group lets touches through, no
        // group further down can block them again.
        if (const CanvasGroup* group = Enabled<CanvasGroup>(object)) {
            state.tint.a *= Clamp01(group->alpha);
            state.blocksTouches &= group->blocksTouches;
        }
        // Needs the rectangle set above for its centre, and has to precede the matrix below so
        // that the button's own graphic shrinks too.
        if (const Button* button = Enabled<Button>(object)) ApplyButton(*button, state);

        const Mat4 matrix = state.give ? *state.give * object.Matrix() : object.Matrix();
        Graphic* graphic = Enabled<Graphic>(object);
        const Mask* mask = Enabled<Mask>(object);
        const bool touchable =
            state.raycast && state.blocksTouches && ((graphic && graphic->touchable) || (transform && Listens(object)));
        // An object without a graphic is still recorded if it catches touches, as is a graphic
        // that its mask hides.
        if (graphic || touchable) {
            const bool shown = graphic && (!mask || mask->showGraphic);
            m_sheets[state.sheet].elements.push_back(
                {&object, graphic, state.rect, matrix, state.tint, state.clip, shown, touchable});
        }
        // Comes after the object's own element, so a mask clips its descendants and not its own
        // graphic.
        if (mask) ApplyMask(*mask, matrix, state);
        for (Object* child : object.Children()) {
            if (child->IsActiveSelf()) Visit(*child, state);
        }
    }

private:
    /// False when the subtree is not part of this canvas's picture.
    bool EnterCanvas(Canvas& canvas, Inherited& state) {
        const bool isRoot = &canvas == &m_root;
        if (!canvas.IsEnabled() || (canvas.world && !isRoot)) return false;
        // A nested canvas without a raycaster keeps the setting from above.
        if (const Raycaster* raycaster = canvas.Owner().GetComponent<Raycaster>())
            state.raycast = raycaster->IsEnabled();
        // A nested canvas without a sorting order stays in the surrounding sheet, in tree order.
        if (isRoot || canvas.sortingOrder) {
            state.sheet = m_sheets.size();
            m_sheets.push_back({&m_root, canvas.sortingOrder.value_or(0), {}});
        }
        return true;
    }

    static void ApplyButton(const Button& button, Inherited& state) {
        if (!button.interactable) state.tint = state.tint * button.disabledTint;
        const float scale = button.DrawnScale();
        if (scale == 1) return;
        // This centre leaves out the give of enclosing buttons, so the button's own scale applies
        // first and theirs after. With a centre at 100 and a scale of 0.9, a point at 120 lands on
        // 118.
        const Vec3 centre = button.Owner().TransformPoint(Vec3(state.rect.Center(), 0));
        state.give =
            glm::translate(glm::scale(glm::translate(state.give.value_or(Mat4(1)), centre), Vec3(scale)), -centre);
    }

    static void ApplyMask(const Mask& mask, const Mat4& matrix, Inherited& state) {
        // Works on a copy, because elements already recorded share the old planes.
        ClipPlanes clip = state.clip ? *state.clip : ClipPlanes();
        clip.AddRect(state.rect, mask.radius, matrix);
        const Image* image = mask.Owner().GetComponent<Image>();
        if (image && image->fill != Fill::none) clip.AddRect(image->FilledPart(state.rect), 0, matrix);
        state.clip = std::make_shared<const ClipPlanes>(std::move(clip));
    }

    Canvas& m_root;
    std::vector<Sheet>& m_sheets;
};

}  // namespace

std::vector<Sheet> SheetsOf(std::span<Canvas* const> roots) {
    std::vector<Sheet> sheets;
    for (Canvas* root : roots) Flattener(*root, sheets).Visit(root->Owner(), {});
    // False sorts before true, which puts world canvases first; then come lower orders, then
    // greater plane distances. The sort is stable, so ties keep the order of the walk.
    std::ranges::stable_sort(sheets, {}, [](const Sheet& sheet) {
        return std::tuple(!sheet.root->world, sheet.order, -sheet.root->planeDistance);
    });
    return sheets;
}

}  // namespace engine
