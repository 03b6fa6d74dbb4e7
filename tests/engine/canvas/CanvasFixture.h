#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "support/TestRun.h"

namespace engine {

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("[{}, {}, {}, {}]", rect.position.x, rect.position.y, rect.size.x, rect.size.y);
}

MATCHER_P4(IsRect, x, y, width, height, "") {
    return Length(arg.position - Vec2(x, y)) < 0.1f && Length(arg.size - Vec2(width, height)) < 0.1f;
}

/// A screen of 1000 by 2000 pixels, on which a unit is a pixel unless a canvas has a scaler.
class CanvasFixture : public testing::Test {
protected:
    CanvasFixture() { Device::Current().screenSize = {1000, 2000}; }

    /// A touchable screen canvas; `children` is a YAML list.
    Object& Show(const std::string& children) {
        root = &run.Spawn("Canvas: {}\nRaycaster: {}\nchildren:\n" + children);
        run.Frames();
        return *root;
    }

    Object& Named(std::string_view name) { return *root->FindDescendant(name); }
    template <class T>
    T& The(std::string_view name) {
        return *Named(name).GetComponent<T>();
    }
    Rect OnScreen(std::string_view name) { return The<RectTransform>(name).ScreenRect(); }

    /// Presses and moves, but doesn't let go.
    void Drag(Vec2 from, Vec2 to, int frames) {
        Input::QueueTouchDown(from);
        run.Frames();
        for (int frame = 1; frame <= frames; ++frame) {
            Input::QueueTouchMove(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
            run.Frames();
        }
    }
    void Lift() {
        Input::QueueTouchUp(Input::PointerPosition());
        run.Frames();
    }
    void Tap(Vec2 point) {
        Drag(point, point, 0);
        Lift();
    }

    test::TestRun run;
    Ref<Object> root;
};

}  // namespace engine
