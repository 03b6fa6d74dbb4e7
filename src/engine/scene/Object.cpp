/*
 * Keeps the object tree and its ownership. `Link` and `Unlink` maintain the parent pointer
 * together with the list of siblings, whose raw pointers own their objects. Changes of parent,
 * activity or components end in `Lifecycle::Refresh`, so callbacks may run before these methods
 * return.
 */
#include "engine/scene/Object.h"

#include "engine/assets/TypeInfo.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"

namespace engine {

Object& Object::Create(std::string name, Object* parent) {
    Object& object = Lifecycle::Place(Lifecycle::NewDormant(std::move(name)), parent, &Scenes::Active());
    // There are no components to call yet; this just makes the object active if its parent is.
    Lifecycle::Refresh(object);
    return object;
}

// Children are owned through raw pointers, so they are deleted by hand, and before this object's
// own components. Each turn shortens its list from the back.
Object::~Object() {
    while (!m_children.empty()) Lifecycle::Take(*m_children.back()).reset();
    while (!m_components.empty()) Lifecycle::Delete(*m_components.back());
}

std::string Object::Path() const {
    return m_parent ? m_parent->Path() + "/" + m_name : m_name;
}

void Object::SetLayerRecursively(int layer) {
    Walk(Search::IncludeInactive, [layer](Object& object) { object.SetLayer(layer); });
}

void Object::SetActive(bool active) {
    if (std::exchange(m_activeSelf, active) != active) Lifecycle::Refresh(*this);
}

// None for a template without a parent, which stands in no list.
std::vector<Object*>* Object::Siblings() const {
    if (m_parent) return &m_parent->m_children;
    return m_scene ? &m_scene->m_roots : nullptr;
}

// A parent's scene overrides the one passed in. Parent and scene must be set before `Siblings` is
// asked, as it picks the list by them. Waking is left to the caller.
void Object::Link(Object* parent, Scene* scene) {
    m_parent = parent;
    if (parent) scene = parent->m_scene;
    if (scene != m_scene) Walk(Search::IncludeInactive, [scene](Object& object) { object.m_scene = scene; });
    if (auto* siblings = Siblings()) siblings->push_back(this);
    MarkMoved();
    Lifecycle::NoteHierarchyChange();
}

void Object::Unlink() {
    if (auto* siblings = Siblings()) {
        // Searches from the back, where the destructor takes its children. `base()` points one
        // past a reverse iterator's element, hence the `std::next`.
        siblings->erase(std::next(std::find(siblings->rbegin(), siblings->rend(), this)).base());
    }
    m_parent = nullptr;
    Lifecycle::NoteHierarchyChange();
}

void Object::SetParent(Object* parent, bool keepWorldPose) {
    if (parent == m_parent) return;
    // `IsChildOf` is true for the object itself, so this also refuses making it its own parent.
    if (parent && parent->IsChildOf(*this)) throw std::logic_error(Path() + " can't become a child of itself");
    // Both sides must be in a scene, or both in templates. A template part can't go without a
    // parent either, as no list would own it.
    if (!m_scene != !(parent ? parent->m_scene : m_scene) || (!m_scene && !parent)) {
        throw std::logic_error(Path() + " can't move into or out of a template");
    }
    // Read before the move, since world values depend on the parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Unlink();
    Link(parent, m_scene);
    if (keepWorldPose) {
        SetPose(position, rotation);
        const Vec3 inherited = parent ? parent->WorldScale() : kOne;
        // A world scale of 6 under a parent scaled by 2 gives a local 3. If the parent is flat on
        // some axis, the division is impossible and the local scale stays.
        if (inherited.x * inherited.y * inherited.z != 0) SetLocalScale(scale / inherited);
    }
    Lifecycle::Refresh(*this);
}

int Object::SiblingIndex() const {
    const auto* siblings = Siblings();
    return siblings ? static_cast<int>(std::ranges::find(*siblings, this) - siblings->begin()) : 0;
}

void Object::SetSiblingIndex(int index) {
    auto* siblings = Siblings();
    if (!siblings) return;
    std::erase(*siblings, this);
    // The index counts the siblings without this one: moving A to 2 in A, B, C gives B, C, A, and
    // 2 is then also the upper limit.
    siblings->insert(siblings->begin() + Clamp(index, 0, static_cast<int>(siblings->size())), this);
    Lifecycle::NoteHierarchyChange();
}

bool Object::IsChildOf(const Object& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsChildOf(ancestor));
}

// Takes one step and recurses with the rest: "Arm/Hand" looks for "Arm" here and "Hand" there. The
// first child of a matching name is followed, without going back to try a namesake.
Ref<Object> Object::Find(std::string_view path) const {
    if (path.empty()) return const_cast<Object*>(this);
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (step == ".") return Find(rest);
    if (step == "..") return m_parent ? m_parent->Find(rest) : nullptr;
    const auto child = std::ranges::find(m_children, step, &Object::m_name);
    return child == m_children.end() ? nullptr : (*child)->Find(rest);
}

Ref<Object> Object::FindDescendant(std::string_view name) const {
    std::vector<Object*> queue{const_cast<Object*>(this)};
    // Goes level by level, so the match closest to this object wins. The loop counts by index
    // because the insertion may reallocate the queue.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Object* object = queue[i];
        if (object->m_name == name) return object;
        queue.insert(queue.end(), object->m_children.begin(), object->m_children.end());
    }
    return nullptr;
}

Component& Object::AddComponent(const TypeInfo& type, std::string label) {
    std::unique_ptr<Polymorphic> made = type.create ? type.create() : nullptr;
    // Checked while `made` still owns the object, so one of the wrong class is freed when this
    // throws.
    if (!dynamic_cast<Component*>(made.get())) throw std::logic_error(type.name + " is not a component");
    std::unique_ptr<Component> component(dynamic_cast<Component*>(made.release()));
    component->m_label = std::move(label);
    return Attach(std::move(component), type);
}

Component& Object::AddComponent(std::unique_ptr<Component> component, const std::type_info& type) {
    return Attach(std::move(component), TypeRegistry::Current().Get(type));
}

Component& Object::Attach(std::unique_ptr<Component> component, const TypeInfo& type) {
    // Owner and type must be set before the refresh, whose callbacks and schedules read them.
    component->m_owner = this;
    component->m_type = &type;
    // Refers to the component, not to its slot in the list, so it stays valid when `Awake` adds
    // more components and the list reallocates.
    Component& attached = *m_components.emplace_back(std::move(component));
    Lifecycle::NoteHierarchyChange();
    Lifecycle::Refresh(attached);
    return attached;
}

}  // namespace engine
