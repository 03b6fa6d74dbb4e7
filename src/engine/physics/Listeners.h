#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class Collider;

/// For a component beside a trigger volume, or beside the collider of a body or character that visits one; `other`
/// is the collider on the other side. Only enabled components are called, at the end of a physics step.
///
/// A collider that is switched off (or deactivated, or destroyed) ends its visits without a call on either side. If
/// it is back on by the next step, as after a teleport, the old visits end with an exit and new ones begin.
class TriggerListener {
public:
    /// Also when the volume is switched on around a body, and for resting and kinematic bodies.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// Every further step.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

struct Contact {
    Ref<Collider> other;
    Vec3 point{0};
    Vec3 normal{0};  ///< away from `other`
};

/// For a component beside a freely moving body (not a crowd member): hears when it begins to touch something solid.
class ContactListener {
public:
    virtual void OnContact(const Contact& contact) = 0;

protected:
    ~ContactListener() = default;
};

}  // namespace engine
