/*
 * Remembers the local poses of both jointed objects on waking and restores them on being disabled.
 */
#include "engine/physics/Joint.h"

#include "engine/scene/Object.h"

namespace engine {

void Joint::Awake() {
    const auto remember = [](Object& object) {
        return RestPose{&object, object.LocalPosition(), object.LocalRotation()};
    };
    m_rest = {remember(Owner()), remember(m_connected->Owner())};
}

void Joint::OnDisable() {
    for (const RestPose& rest : m_rest) {
        // An object that is still active keeps its pose, as when only the joint is disabled.
        if (!rest.object || rest.object->IsActive()) continue;
        rest.object->SetLocalPosition(rest.position);
        rest.object->SetLocalRotation(rest.rotation);
    }
}

}  // namespace engine
