#pragma once

#include "engine/physics/ColliderRecord.h"
#include "engine/physics/Convex.h"
#include "engine/scene/Component.h"

namespace engine {

/// A volume that blocks, or with `m_isTrigger` senses, what its object's layer meets. It follows the object's pose,
/// scale and layer from one physics step to the next; switching it on or off counts at once.
class Collider : public Component {
public:
    bool IsTrigger() const { return m_isTrigger; }
    /// In the object's own space, as are all sizes.
    Vec3 Center() const { return m_center; }
    void SetCenter(Vec3 center);
    float Friction() const { return m_friction; }
    float Bounciness() const { return m_bounciness; }

    /// Where it is in the world by its object's present pose.
    virtual Convex Volume() const = 0;

    /// For the physics world.
    ColliderRecord& Record() { return m_record; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// To be called after a change of size.
    void Reshape();

private:
    ColliderRecord m_record;
    Vec3 m_center{0};
    float m_friction = 0.6f;
    float m_bounciness = 0;
    bool m_isTrigger = false;

    DESCRIBE(Collider, (), m_center, m_isTrigger, m_friction, m_bounciness)
};

/// Its radius grows with the largest of the object's three scales.
class SphereCollider : public Collider {
public:
    float Radius() const { return m_radius; }
    void SetRadius(float radius);
    Convex Volume() const override;

private:
    float m_radius = 0.5f;

    DESCRIBE(SphereCollider, (Collider), m_radius)
};

class BoxCollider : public Collider {
public:
    Vec3 Size() const { return m_size; }
    void SetSize(Vec3 size);
    Convex Volume() const override;

private:
    Vec3 m_size{1};

    DESCRIBE(BoxCollider, (Collider), m_size)
};

/// Lies along the object's y axis; the height includes both caps.
class CapsuleCollider : public Collider {
public:
    Convex Volume() const override;

private:
    float m_radius = 0.5f;
    float m_height = 2;

    DESCRIBE(CapsuleCollider, (Collider), m_radius, m_height)
};

}  // namespace engine
