#pragma once

#include <string_view>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace VeskLib {

/// Takes requests for debug shapes, each to last `duration` seconds. Only a scene editor has a view to draw them in:
/// the game accepts and drops them, so callers need no condition round their calls.
class GizmosHelper : public engine::Component {
public:
    static constexpr int kExecutionOrder = -9999;

    /// Made on first use, on an object that survives scene loads.
    static GizmosHelper& GetGizmosHelper();

    static void AddSphere(engine::Vec3 /*position*/, float /*radius*/, engine::Color, float /*duration*/ = 0) {}
    static void AddBox(engine::Vec3 /*position*/, engine::Vec3 /*size*/, engine::Color, float /*duration*/ = 0) {}
    static void AddText(engine::Vec3 /*position*/, std::string_view, engine::Color, int /*fontSize*/,
                        float /*duration*/ = 0) {}
    static void AddLine(engine::Vec3 /*start*/, engine::Vec3 /*direction*/, engine::Color, float /*duration*/ = 0) {}
    static void AddLineTo(engine::Vec3 /*start*/, engine::Vec3 /*end*/, engine::Color, float /*duration*/ = 0) {}
};

}  // namespace VeskLib
