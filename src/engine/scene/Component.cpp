/*
 * Answers a component's name and position from its owner, which must be set, and hands real
 * changes of the enabled flag to the lifecycle.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Lifecycle.h"

namespace engine {

const std::string& Component::Name() const {
    return m_owner->Name();
}

Vec3 Component::Position() const {
    return m_owner->Position();
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(m_enabled, enabled) != enabled) Lifecycle::Refresh(*this);
}

}  // namespace engine
