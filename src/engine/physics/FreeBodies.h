#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/Convex.h"
#include "engine/physics/Listeners.h"

namespace engine {

class BulletProxy;
class BulletWorld;
class ColliderList;
class CrowdBodies;
class FreeBody;
class PhysicsSettings;

/// The bodies that tumble (ragdolls, debris, pickups, grenades) and the obstacles they meet, simulated by Bullet.
/// They bounce off the crowd without moving it. While all of them sleep, Bullet is not stepped.
class FreeBodies {
public:
    explicit FreeBodies(const PhysicsSettings& settings);
    ~FreeBodies();

    void AddObstacle(Collider& collider);
    void MoveObstacle(Collider& collider, const Convex& volume);
    void RemoveObstacle(Collider& collider);
    void AddBody(Collider& collider);
    void RemoveBody(Collider& collider);

    /// Also brings the bodies' volumes in `list` up to date.
    void Step(const CrowdBodies& crowd, ColliderList& list);
    /// Tells the `ContactListener`s of the contacts that began in the last step.
    void AnnounceContacts();
    void Interpolate(float fraction);

private:
    struct Announcement {
        Ref<Collider> collider;
        Contact contact;
    };

    void ConnectJoints();
    void Erase(std::size_t index);
    void Show(float fraction);

    const PhysicsSettings& m_settings;
    std::unique_ptr<BulletWorld> m_world;
    std::unordered_map<const Collider*, std::unique_ptr<BulletProxy>> m_obstacles;
    std::vector<std::unique_ptr<FreeBody>> m_bodies;  // parents before their children
    std::vector<Announcement> m_announcements;
};

}  // namespace engine
