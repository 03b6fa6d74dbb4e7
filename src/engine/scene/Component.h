#pragma once

#include <string>

#include "engine/base/Describe.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {

class Object;
struct TypeInfo;

/// Behaviour attached to an `Object`. docs/architecture.md gives the order of the callbacks.
/// A class sets its place among the others with `static constexpr int kExecutionOrder` (public; lower first).
/// Only classes that override a per-frame callback pay for it. What a callback throws is logged, and the frame goes on.
class Component : public Tracked {
public:
    static constexpr int kExecutionOrder = 0;

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& Owner() const { return *m_owner; }
    const TypeInfo& Type() const { return *m_type; }
    /// The owner's name and world position.
    const std::string& Name() const;
    Vec3 Position() const;
    /// Tells apart several components of one class on an object: `idle` for `Player#idle` in content.
    const std::string& Label() const { return m_label; }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return m_running; }

    /// Runs a routine at once to its first wait. It ends when the object is deactivated or this is destroyed, but not
    /// when this is only disabled. On an inactive object it is refused with an error.
    RoutineHandle Run(Routine routine);
    void StopAllRoutines() { ++m_routineEpoch; }

    /// Once, when the object is first active, even if this is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first per-frame callback.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only if `Awake` ran.
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Object;
    friend class Lifecycle;
    friend struct RunningRoutine;

    Object* m_owner = nullptr;
    const TypeInfo* m_type = nullptr;
    std::string m_label;
    unsigned m_routineEpoch = 0;
    bool m_enabled = true;
    bool m_awake = false;
    bool m_started = false;
    bool m_running = false;
    bool m_ended = false;
};

}  // namespace engine
