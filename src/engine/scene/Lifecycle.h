#pragma once

#include <span>

#include "engine/scene/Object.h"

namespace engine {

/// Brings objects to life, calls their components and ends them. For the runtime and the loaders, not for game code.
class Lifecycle {
public:
    /// An object outside every scene.
    static std::unique_ptr<Object> NewDormant(std::string name);
    /// Hands a dormant tree to a parent, or to the top of a scene, without waking it.
    static Object& Place(std::unique_ptr<Object> object, Object* parent, Scene* scene = nullptr);
    /// Takes a dormant object from its parent.
    static std::unique_ptr<Object> Take(Object& object);
    /// Deletes a component that has ended or was never awake.
    static void Delete(Component& component);

    /// Brings the trees and their components in line with their active flags, all as one batch.
    static void Refresh(std::span<Object* const> roots);
    static void Refresh(Object& root);
    static void Refresh(Component& component);

    static void RunStarts();
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();
    /// Visits every awake component of an active object, by execution order.
    static void Broadcast(const std::function<void(Component&)>& tell);

    /// Carries out the destructions that are due.
    static void DestroyDue();
    /// Disables all the trees' components, then tells them all, and only then deletes anything.
    static void DestroyNow(std::vector<Object*> roots);
    static void NoteHierarchyChange();

private:
    static void CollectChanged(Object& object, std::vector<Component*>& changed);
    static void SetScheduled(Component& component, bool scheduled);
    static void End(Component& component);
};

}  // namespace engine
