/*
 * Decides when components are called and when objects die. `Refresh` compares the active and
 * enabled flags with the state last acted on, and runs `Awake`, `OnEnable` or `OnDisable` for the
 * difference. A newly enabled component waits in a list until `RunStarts` puts it on the
 * schedules, which the per-frame passes walk by execution order. `Destroy` just queues;
 * `DestroyDue` later ends what is due and deletes it, so callbacks don't lose objects under their
 * feet.
 */
#include "engine/scene/Lifecycle.h"

#include <map>

#include "engine/assets/TypeInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Roster.h"
#include "engine/base/RunLocal.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// The components that take one per-frame callback, by execution order.
using Schedule = std::map<int, Roster<Component>>;

struct DoomedObject {
    Ref<Object> object;
    double time;
};

// The lists hold `Ref`s, which turn empty when their target is deleted, so a deletion needn't
// search them for leftovers.
struct State {
    Schedule fixedUpdates;
    Schedule updates;
    Schedule lateUpdates;
    std::vector<Ref<Component>> unstarted;
    std::vector<DoomedObject> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

RunLocal<State> g_state;
// Lies outside the run-local state, so a new run counts on instead of repeating numbers that
// someone may have remembered.
unsigned g_hierarchyVersion = 0;

template <class Callback>
void Call(Component& component, Callback&& callback) {
    try {
        std::invoke(callback, component);
    } catch (const std::exception& error) {
        Log::Write(Severity::Exception,
                   fmt::format("{} ({} on {})", error.what(), component.Type().name, component.Owner().Path()));
    }
}

void CallAll(Schedule& schedule, void (Component::*callback)()) {
    // Whatever was enabled since the last pass gets its `Start` before its first per-frame
    // callback.
    Lifecycle::RunStarts();
    // Order -10 runs before 0. A callback may bring in an order that the map lacks: inserting into
    // a `std::map` leaves this loop's iterators valid.
    for (auto& [order, roster] : schedule) roster.ForEach([&](Component& component) { Call(component, callback); });
}

template <class Pointer>
void SortByExecutionOrder(std::vector<Pointer>& components) {
    const auto order = [](const Pointer& component) { return component->Type().executionOrder; };
    // The sort is stable, so components of equal order keep the order in which they were gathered.
    if (!std::ranges::is_sorted(components, {}, order)) std::ranges::stable_sort(components, {}, order);
}

// Gathers first and leaves the calling to others, since callbacks may change the tree and a
// visitor of `Walk` must not.
std::vector<Component*> ComponentsOf(const std::vector<Object*>& roots) {
    std::vector<Component*> components;
    for (const Object* root : roots) {
        root->Walk(Search::IncludeInactive, [&](Object& object) {
            for (const auto& component : object.Components()) components.push_back(component.get());
        });
    }
    SortByExecutionOrder(components);
    return components;
}

}  // namespace

std::unique_ptr<Object> Lifecycle::NewDormant(std::string name) {
    // The constructor is private, which `std::make_unique` couldn't reach.
    std::unique_ptr<Object> object(new Object);
    object->SetName(std::move(name));
    return object;
}

// Either a parent or a scene must be given: once the pointer is released, the list that `Link`
// entered the object in is what owns it.
Object& Lifecycle::Place(std::unique_ptr<Object> object, Object* parent, Scene* scene) {
    object->Link(parent, scene);
    return *object.release();
}

std::unique_ptr<Object> Lifecycle::Take(Object& object) {
    object.Unlink();
    return std::unique_ptr<Object>(&object);
}

void Lifecycle::Delete(Component& component) {
    auto& components = component.Owner().m_components;
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Moved out before the erase, so the component's destructor runs at the end of this function,
    // when the owner's list is whole again.
    const std::unique_ptr<Component> deleted = std::move(*place);
    components.erase(place);
    NoteHierarchyChange();
}

void Lifecycle::CollectChanged(Object& object, std::vector<Component*>& changed) {
    const bool parentActive = object.m_parent ? object.m_parent->m_active : object.m_scene != nullptr;
    const bool active = parentActive && object.m_activeSelf && !object.m_ended;
    // Descendants inherit activity from here, so if it hasn't changed they need no visit.
    // Switching on a child of an inactive parent ends here.
    if (active == object.m_active) return;
    object.m_active = active;
    for (const auto& component : object.m_components) {
        if (!active) component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (Object* child : object.m_children) CollectChanged(*child, changed);
}

void Lifecycle::Refresh(std::span<Object* const> roots) {
    NoteHierarchyChange();
    std::vector<Component*> changed;
    // All the trees get their new flags before the first callback runs, so an `Awake` that looks
    // at another object of the batch sees its final state. The sort then spans all the trees, but
    // each component gets `Awake` and `OnEnable` back to back.
    for (Object* root : roots) CollectChanged(*root, changed);
    SortByExecutionOrder(changed);
    for (Component* component : changed) Refresh(*component);
}

void Lifecycle::Refresh(Object& root) {
    Refresh(std::array{&root});
}

void Lifecycle::Refresh(Component& component) {
    const auto isLive = [&] { return component.Owner().m_active && !component.m_ended; };
    if (isLive() && !std::exchange(component.m_awake, true)) Call(component, &Component::Awake);

    // Asked anew, because any callback may have switched the object or the component.
    const bool running = isLive() && component.m_enabled;
    // Also settles nested calls. If `Awake` disables its own component, the inner call finds
    // nothing to do, and so does this one: `OnEnable` isn't called.
    if (running == component.m_running) return;
    component.m_running = running;
    NoteHierarchyChange();
    if (component.m_started) {
        SetScheduled(component, running);
    } else if (running) {
        // A component that is disabled and enabled again before its `Start` is listed twice;
        // `RunStarts` skips the second entry.
        g_state->unstarted.emplace_back(&component);
    }
    Call(component, running ? &Component::OnEnable : &Component::OnDisable);
}

void Lifecycle::SetScheduled(Component& component, bool scheduled) {
    const TypeInfo& type = component.Type();
    const auto set = [&](Schedule& schedule) {
        Roster<Component>& roster = schedule[type.executionOrder];
        scheduled ? roster.Add(&component) : roster.Remove(&component);
    };
    if (type.fixedUpdates) set(g_state->fixedUpdates);
    if (type.updates) set(g_state->updates);
    if (type.lateUpdates) set(g_state->lateUpdates);
}

void Lifecycle::RunStarts() {
    while (!g_state->unstarted.empty()) {
        // A `Start` may enable further components, which would grow the list during the walk. They
        // go into a fresh list instead, and the outer loop repeats until none are left.
        std::vector<Ref<Component>> batch = std::exchange(g_state->unstarted, {});
        // Must come before the sort, which reads each component's type.
        std::erase_if(batch, [](const Ref<Component>& component) { return !component; });
        SortByExecutionOrder(batch);
        for (const Ref<Component>& component : batch) {
            // An entry that isn't running is dropped unstarted; enabling the component later lists
            // it again.
            if (!component->m_running || std::exchange(component->m_started, true)) continue;
            // Scheduled before `Start`, so that a `Start` which disables its component takes it
            // off again. The other way round, a disabled component would stay scheduled.
            SetScheduled(*component, true);
            Call(*component, &Component::Start);
        }
    }
}

void Lifecycle::RunFixedUpdates() {
    CallAll(g_state->fixedUpdates, &Component::FixedUpdate);
}
void Lifecycle::RunUpdates() {
    CallAll(g_state->updates, &Component::Update);
}
void Lifecycle::RunLateUpdates() {
    CallAll(g_state->lateUpdates, &Component::LateUpdate);
}

void Lifecycle::Broadcast(const std::function<void(Component&)>& tell) {
    for (Component* component : ComponentsOf(Scenes::AllRoots())) {
        // Checked just before each call, as an earlier callback may have deactivated the object.
        // Disabled components are told too.
        if (component->m_awake && component->Owner().IsActive()) Call(*component, tell);
    }
}

void Lifecycle::End(Component& component) {
    if (std::exchange(component.m_ended, true)) return;
    // With `m_ended` set the component no longer counts as live, so this runs `OnDisable` if it
    // was running and can't wake it.
    Refresh(component);
    if (component.m_awake) Call(component, &Component::OnDestroy);
    // Comes last to stop routines that `OnDestroy` has started as well.
    component.StopAllRoutines();
}

void Lifecycle::DestroyNow(std::vector<Object*> roots) {
    // Marked before the refresh, which thereby deactivates every tree; a later `SetActive(true)`
    // can't revive them.
    for (Object* root : roots) root->m_ended = true;
    Refresh(roots);
    for (Component* component : ComponentsOf(roots)) End(*component);
    DropEndedRoutines();
    // One root may lie inside another.
    for (const Ref<Object>& root : std::vector<Ref<Object>>(roots.begin(), roots.end())) {
        if (root) Take(*root).reset();
    }
}

void Lifecycle::DestroyDue() {
    State& state = *g_state;
    // Callbacks may doom more while they run, so rounds repeat until one finds nothing due.
    for (bool more = true; more;) {
        const std::vector<Ref<Component>> components = std::exchange(state.doomedComponents, {});
        for (const Ref<Component>& component : components) {
            if (component) End(*component);
        }
        DropEndedRoutines();
        for (const Ref<Component>& component : components) {
            if (component) Delete(*component);
        }

        std::vector<Object*> objects;
        // Due entries leave the list before `DestroyNow` runs, because its callbacks may add to
        // that same list. An object doomed at time 10 with a delay of 2 stays until the clock
        // reaches 12.
        std::erase_if(state.doomedObjects, [&](const DoomedObject& doomed) {
            const bool due = doomed.object && doomed.time <= Time::PreciseNow();
            if (due) objects.push_back(doomed.object);
            return due || !doomed.object;
        });
        more = !objects.empty() || !components.empty();
        if (!objects.empty()) DestroyNow(std::move(objects));
    }
}

void Lifecycle::NoteHierarchyChange() {
    ++g_hierarchyVersion;
}

unsigned HierarchyVersion() {
    return g_hierarchyVersion;
}

void Destroy(Object* object, float delay) {
    if (!object) return;
    if (!object->GetScene()) return Log::Error("The template {} can't be destroyed", object->Path());
    g_state->doomedObjects.push_back({object, Time::PreciseNow() + delay});
}

void Destroy(Component* component) {
    if (component) g_state->doomedComponents.emplace_back(component);
}

}  // namespace engine
