/*
 * Keeps one queue of instances for each source in a run-local map, and clones the source when the
 * queue offers nothing usable. Retrieval takes the front entry; a circular pool puts it straight
 * back at the end, while a growing one waits for it to be returned. Every clone is hidden, and
 * that flag later tells pool-made objects from others. A source must be registered before anything
 * is retrieved for it, whereas destroying a pool that does not exist does nothing.
 */
#include "framework/core/pools/MasterPool.h"

#include <deque>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"

namespace VeskLib {
namespace {

using engine::Object;
using engine::Ref;
using engine::Tracked;

struct PoolObjectQueue {
    bool isCircularPool = false;
    bool enabledAsDefault = false;
    Ref<Object> parent;
    std::deque<Ref<Tracked>> queue{};
    std::unordered_set<Ref<Tracked>> queued{};  // what `queue` holds, to catch a second return

    void Enqueue(Tracked& instance) {
        // The insert fails for an instance that is already waiting, which keeps a growing pool
        // from lending it to two callers.
        if (queued.insert(&instance).second) queue.emplace_back(&instance);
    }
    /// None for an instance that has been destroyed.
    Tracked* Dequeue() {
        // The queue must not be empty, as front() would then be undefined; both callers test for
        // that first.
        const Ref<Tracked> instance = queue.front();
        queue.pop_front();
        queued.erase(instance);
        return instance;
    }
};

/// Shared, because an instance that comes alive may register or destroy pools.
using Pool = std::shared_ptr<PoolObjectQueue>;
engine::RunLocal<std::unordered_map<Ref<const Tracked>, Pool>> ObjectQueues;

Pool FindPool(const Tracked& source) {
    const auto found = ObjectQueues->find(&source);
    return found == ObjectQueues->end() ? nullptr : found->second;
}

Object& ObjectOf(const Tracked& thing) {
    // A component stands for the object that owns it. Anything else must itself be an Object, or
    // the reference cast below throws std::bad_cast.
    if (const auto* component = dynamic_cast<const engine::Component*>(&thing)) return component->Owner();
    return const_cast<Object&>(dynamic_cast<const Object&>(thing));
}

Pool RequirePool(const Tracked& source) {
    if (Pool pool = FindPool(source)) return pool;
    throw std::out_of_range("No pool is registered for " + ObjectOf(source).Name());
}

/// The clone comes alive as its source would, and only then takes the pool's state, so that it is set up when first
/// retrieved.
Tracked& NewInstance(const Tracked& source, const PoolObjectQueue& pool) {
    Object& clone = engine::Instantiate(ObjectOf(source), pool.parent);
    clone.SetActive(pool.enabledAsDefault);
    clone.SetHidden(true);
    if (const auto* component = dynamic_cast<const engine::Component*>(&source)) {
        return engine::Counterpart(*component, clone);
    }
    return clone;
}

}  // namespace

void MasterPool::RegisterObject(const Tracked& source, bool isCircular, int quantity, Object* parent,
                                bool enabledAsDefault) {
    if (FindPool(source)) return;
    const Pool pool = std::make_shared<PoolObjectQueue>(PoolObjectQueue{isCircular, enabledAsDefault, parent});
    // The pool enters the map before the first clone is made, so a clone that registers the same
    // source while it comes alive finds it and stops there instead of recursing.
    ObjectQueues->emplace(&source, pool);
    for (int i = 0; i < quantity; ++i) pool->Enqueue(NewInstance(source, *pool));
}

Tracked& MasterPool::Retrieve(const Tracked& source) {
    const Pool pool = RequirePool(source);
    // An entry destroyed while it waited comes out as null. One call drops one such entry and
    // clones a replacement; it does not search on for a live one.
    Tracked* instance = pool->queue.empty() ? nullptr : pool->Dequeue();
    if (!instance) instance = &NewInstance(source, *pool);
    // With three instances the order is A, B, C, A. With a quantity of 0 the first call makes one
    // instance, and later calls hand out that same one.
    if (pool->isCircularPool) pool->Enqueue(*instance);
    return *instance;
}

Tracked& MasterPool::Spawn(const Tracked& source, engine::Vec3 position, engine::Quat rotation) {
    Tracked& instance = Retrieve(source);
    Object& object = ObjectOf(instance);
    // The pose is set before activation, so code that runs on activation already sees the final
    // position.
    object.SetPose(position, rotation);
    object.SetActive(true);
    return instance;
}

void MasterPool::ReturnObject(const Tracked& source, Tracked& instance, bool disableObject) {
    Object& object = ObjectOf(instance);
    if (!object.IsHidden()) {
        return engine::Log::Warning(
            "Trying to return an object to master pool but the object doesn't seems to originate from it");
    }
    const Pool pool = FindPool(source);
    if (!pool) return;
    // The header's templates static_cast what the queue yields to the source's type without a
    // check, so an instance of another class must not get in.
    if (typeid(instance) != typeid(source)) {
        throw std::invalid_argument(object.Name() + " is not of the class that its pool hands out");
    }
    if (disableObject) object.SetActive(false);
    pool->Enqueue(instance);
}

std::vector<Tracked*> MasterPool::Queued(const Tracked& source) {
    std::vector<Tracked*> instances;
    const Pool pool = RequirePool(source);
    for (const Ref<Tracked>& instance : pool->queue) {
        if (instance) instances.push_back(instance);
    }
    return instances;
}

void MasterPool::DestroyPool(const Tracked& source, bool removeInstanceOnly) {
    const Pool pool = FindPool(source);
    if (!pool) return;
    while (!pool->queue.empty()) {
        if (const Tracked* instance = pool->Dequeue()) engine::Destroy(&ObjectOf(*instance));
    }
    // When the entry is kept, its parent and flags stay too, and the next retrieval clones a new
    // instance.
    if (!removeInstanceOnly) ObjectQueues->erase(&source);
}

void MasterPool::Reset() {
    ObjectQueues->clear();
}

}  // namespace VeskLib
