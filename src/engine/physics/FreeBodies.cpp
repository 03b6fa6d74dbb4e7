/*
 * Keeps the loose bodies and their obstacles in one Bullet world and takes them through each fixed
 * step. A step hands the bodies to Bullet, ties the joints whose partner has arrived, simulates
 * once and reads the results back. Contacts found on the way are only queued; AnnounceContacts
 * calls the listeners later, outside the walk over the bodies, which a listener might change.
 * Interpolate poses the objects between steps.
 */
#include "engine/physics/FreeBodies.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderList.h"
#include "engine/physics/FreeBody.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

constexpr float kTouching = 0.01f;  // metres

/// Gives the body what Bullet found it touching.
void CollectContacts(FreeBody& body, btDispatcher& dispatcher) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        Collider& a = BulletProxy::ColliderOf(*manifold.getBody0());
        Collider& b = BulletProxy::ColliderOf(*manifold.getBody1());
        const bool isA = &a == &body.GetCollider();
        if (!isA && &b != &body.GetCollider()) continue;
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // Bullet also keeps points of shapes that are merely near. A gap of 0.03 counts only
            // if the solver pushed there, as when a body has already bounced away by the end of
            // the step.
            if (point.getDistance() > kTouching && point.getAppliedImpulse() <= 0) continue;
            const Vec3 normal = FromBullet(point.m_normalWorldOnB);
            // Bullet's normal points from B towards A, so it must be flipped when this body is B
            // to point away from the other collider.
            body.Touch({isA ? &b : &a, FromBullet(point.getPositionWorldOnB()), isA ? normal : -normal});
        }
    }
}

}  // namespace

FreeBodies::FreeBodies(const PhysicsSettings& settings)
    : m_settings(settings), m_world(std::make_unique<BulletWorld>()) {}

// Goes through Erase, so that each constraint leaves the world before either of the bodies it ties
// is destroyed.
FreeBodies::~FreeBodies() {
    while (!m_bodies.empty()) Erase(m_bodies.size() - 1);
}

void FreeBodies::AddObstacle(Collider& collider) {
    const LayerMask meets = m_settings.Meets(collider.Owner().Layer());
    // The 0 is the mass, by which Bullet knows a body that nothing pushes.
    m_obstacles[&collider] = std::make_unique<BulletProxy>(*m_world, collider, 0, meets);
}

void FreeBodies::MoveObstacle(Collider& collider, const Convex& volume) {
    m_obstacles.at(&collider)->Teleport(volume.center, volume.rotation);
}

void FreeBodies::RemoveObstacle(Collider& collider) {
    m_obstacles.erase(&collider);
}

void FreeBodies::AddBody(Collider& collider) {
    auto body = std::make_unique<FreeBody>(*m_world, collider, m_settings);
    // Goes behind bodies of equal depth: with depths 0, 1, 1, 2, a new 1 lands at index 3.
    const auto place = std::ranges::upper_bound(m_bodies, body->Depth(), {}, &FreeBody::Depth);
    m_bodies.insert(place, std::move(body));
}

void FreeBodies::RemoveBody(Collider& collider) {
    Erase(std::ranges::find_if(m_bodies, [&](const auto& body) { return &body->GetCollider() == &collider; }) -
          m_bodies.begin());
}

void FreeBodies::Erase(std::size_t index) {
    // Others jointed to this body must let go first, as they hold a pointer to it; its own joint
    // is undone by its destructor.
    for (const auto& body : m_bodies) body->DisconnectFrom(*m_bodies[index]);
    m_bodies.erase(m_bodies.begin() + index);
}

void FreeBodies::Step(const CrowdBodies& crowd, ColliderList& list) {
    int iterations = 0;
    for (const auto& body : m_bodies) {
        // The most demanding awake body decides for all: with 4 and 0 awake and 10 asleep, this
        // gives 4. Zero is left to mean that all sleep.
        if (body->BeforeStep()) iterations = std::max({iterations, body->Body().SolverIterations(), 1});
    }
    if (iterations == 0) return;

    // Comes after BeforeStep, which may teleport bodies, because Connect measures the joint from
    // where they stand.
    ConnectJoints();
    btDiscreteDynamicsWorld& dynamics = m_world->Dynamics();
    dynamics.getSolverInfo().m_numIterations = iterations;
    // With 0 substeps Bullet advances by exactly the time given, instead of saving it up for a
    // fixed step of its own.
    dynamics.stepSimulation(Time::kFixedStep, 0);

    for (const auto& body : m_bodies) {
        if (!body->AfterStep(crowd)) continue;
        list.SetVolume(body->GetCollider(), body->Volume());
        if (!body->HasListener()) continue;
        // Must follow AfterStep, which empties the contact list before it is filled again.
        CollectContacts(*body, *dynamics.getDispatcher());
        body->ForEachNewContact([&](const Contact& contact) {
            m_announcements.push_back({&body->GetCollider(), contact});
        });
    }
    Show(1);
}

void FreeBodies::ConnectJoints() {
    for (const auto& body : m_bodies) {
        const RigidBody* awaited = body->AwaitedPartner();
        if (!awaited || awaited == &body->Body()) continue;
        const auto partner =
            std::ranges::find_if(m_bodies, [&](const auto& other) { return &other->Body() == awaited; });
        if (partner != m_bodies.end()) body->Connect(**partner);
    }
}

void FreeBodies::AnnounceContacts() {
    for (const auto& [collider, contact] : m_announcements) {
        for (std::size_t i = 0; collider && i < collider->Owner().Components().size(); ++i) {
            // Asked again for each component, because the listener just called may have switched
            // off or destroyed either collider.
            if (!collider->IsActiveAndEnabled() || !contact.other || !contact.other->IsActiveAndEnabled()) break;
            Component& component = *collider->Owner().Components()[i];
            auto* listener = dynamic_cast<ContactListener*>(&component);
            if (listener && component.IsActiveAndEnabled()) Guarded([&] { listener->OnContact(contact); });
        }
    }
    m_announcements.clear();
}

void FreeBodies::Interpolate(float fraction) {
    // All are checked before any is moved, because moving a parent moves its children.
    for (const auto& body : m_bodies) body->AdoptIfMoved();
    Show(fraction);
}

void FreeBodies::Show(float fraction) {
    for (const auto& body : m_bodies) body->Show(fraction);
}

}  // namespace engine
