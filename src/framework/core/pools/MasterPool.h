#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace VeskLib {

/// Ready instances of templates, for things that come and go in numbers.
///
/// A source is a template's object or one of its components, and the two are separate pools; what a pool hands out is
/// of its source's kind. A growing pool lends an instance until it is returned, and makes more when it runs out. A
/// circular pool hands out its instances in turn, in use or not, and takes no returns.
/// Instances that were destroyed behind the pool's back, with their scene for one, are replaced.
class MasterPool {
public:
    /// Does nothing when the source has a pool already.
    static void RegisterObject(const engine::Tracked& source, bool isCircular, int quantity,
                               engine::Object* parent = nullptr, bool enabledAsDefault = false);

    /// The next instance, as it is. Throws std::out_of_range when the source has no pool.
    template <class T>
    static T& RetrieveObject(const T& source) {
        return static_cast<T&>(Retrieve(source));
    }

    /// The next instance, placed in the world and activated.
    template <class T>
    static T& SpawnObject(const T& source, engine::Vec3 position, engine::Quat rotation = engine::kNoRotation) {
        return static_cast<T&>(Spawn(source, position, rotation));
    }

    /// An instance that no pool made is refused with a warning; one that is back already stays queued once.
    static void ReturnObject(const engine::Tracked& source, engine::Tracked& instance, bool disableObject = true);

    /// The instances in the queue, next first. Throws std::out_of_range when the source has no pool.
    template <class T>
    static std::vector<engine::Ref<T>> GetAllObjectsInPool(const T& source) {
        std::vector<engine::Ref<T>> instances;
        for (engine::Tracked* instance : Queued(source)) instances.emplace_back(static_cast<T*>(instance));
        return instances;
    }

    /// Destroys the queued instances, but none that is out, and forgets the pool unless `removeInstanceOnly`.
    static void DestroyPool(const engine::Tracked& source, bool removeInstanceOnly = false);
    /// Forgets every pool and destroys nothing.
    static void Reset();

private:
    static engine::Tracked& Retrieve(const engine::Tracked& source);
    static engine::Tracked& Spawn(const engine::Tracked& source, engine::Vec3 position, engine::Quat rotation);
    static std::vector<engine::Tracked*> Queued(const engine::Tracked& source);
};

}  // namespace VeskLib
