#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {

class Scene;

/// Whether a search also looks at objects that are inactive in the hierarchy.
enum class Search { ActiveOnly, IncludeInactive };

/// A node of a scene: a name, a transform, components and children. A parent owns its children, a scene its roots.
/// A template is an object outside every scene: it can be read and cloned, and never runs.
class Object final : public Tracked {
public:
    /// An empty object under `parent`, or at the top of the active scene.
    static Object& Create(std::string name, Object* parent = nullptr);
    ~Object() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// "Root/Child/This".
    std::string Path() const;
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    /// 0 to 31. Systems read it when a component is enabled.
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    void SetLayerRecursively(int layer);
    /// Marks objects that code made for its own use, such as the instances of a pool. Clones don't inherit it.
    bool IsHidden() const { return m_hidden; }
    void SetHidden(bool hidden) { m_hidden = hidden; }

    bool IsActiveSelf() const { return m_activeSelf; }
    /// Active with all its ancestors, in a scene.
    bool IsActive() const { return m_active; }
    void SetActive(bool active);
    /// None for a template.
    Scene* GetScene() const { return m_scene; }

    Ref<Object> Parent() const { return m_parent; }
    /// Copy the list before reparenting or adding children while walking it.
    const std::vector<Object*>& Children() const { return m_children; }
    /// None moves it to the top of its scene.
    void SetParent(Object* parent, bool keepWorldPose = true);
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    /// True for itself too.
    bool IsChildOf(const Object& ancestor) const;
    /// By a path of child names, "Arm/Hand"; ".." is the parent.
    Ref<Object> Find(std::string_view path) const;
    /// This or the nearest descendant of that name.
    Ref<Object> FindDescendant(std::string_view name) const;

    Vec3 LocalPosition() const { return m_localPosition; }
    Quat LocalRotation() const { return m_localRotation; }
    Vec3 LocalScale() const { return m_localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    Vec3 Position() const { return m_parent ? Vec3(Matrix()[3]) : m_localPosition; }
    Quat Rotation() const;
    /// Exact unless a rotated object sits under an unevenly scaled one.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    void LookAt(Vec3 point, Vec3 up = kUp);
    /// From local to world space.
    const Mat4& Matrix() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Changes whenever the world transform may have, so that a system can skip what has not moved.
    unsigned TransformVersion() const;

    /// The component comes alive at once when the object is active. Its class must be registered.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(std::make_unique<T>(), typeid(T)));
    }
    Component& AddComponent(const TypeInfo& type, std::string label = {});
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    /// `T` may be a base class or an interface.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }
    /// The searches below always include this object. Downwards they go depth first.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        if (Ref<T> own = GetComponent<T>()) return own;
        for (const Object* child : m_children) {
            if (!child->IsSearched(search)) continue;
            if (Ref<T> found = child->GetComponentInChildren<T>(search)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        Walk(search, [&](const Object& object) { object.Collect(found); });
        return found;
    }
    /// The nearest upwards, active or not.
    template <class T>
    Ref<T> GetComponentInParent() const {
        if (Ref<T> own = GetComponent<T>()) return own;
        return m_parent ? m_parent->GetComponentInParent<T>() : nullptr;
    }

    /// Visits this object and its descendants, depth first. The visitor must not change the tree.
    template <class Visit>
    void Walk(Search search, Visit&& visit) const {
        visit(const_cast<Object&>(*this));
        for (const Object* child : m_children) {
            if (child->IsSearched(search)) child->Walk(search, visit);
        }
    }

private:
    friend class Lifecycle;
    friend class Scene;

    Object() = default;
    Component& AddComponent(std::unique_ptr<Component> component, const std::type_info& type);
    Component& Attach(std::unique_ptr<Component> component, const TypeInfo& type);
    std::vector<Object*>* Siblings() const;
    void Link(Object* parent, Scene* scene);
    void Unlink();
    void MarkMoved();
    bool IsSearched(Search search) const { return m_activeSelf || search == Search::IncludeInactive; }
    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }

    Vec3 m_localPosition = kZero;
    Quat m_localRotation = kNoRotation;
    Vec3 m_localScale = kOne;
    Object* m_parent = nullptr;
    mutable Mat4 m_matrix{1};
    mutable bool m_matrixStale = true;
    mutable bool m_versionStale = true;
    mutable unsigned m_transformVersion = 0;
    bool m_activeSelf = true;
    bool m_active = false;
    bool m_hidden = false;
    bool m_ended = false;
    int m_layer = 0;
    Scene* m_scene = nullptr;
    std::vector<Object*> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    std::string m_name;
    std::string m_tag;
};

/// Destruction waits for the end of the frame (after `delay` scaled seconds); handles stay good until then.
/// Destroying nothing, or something twice, is harmless.
void Destroy(Object* object, float delay = 0);
void Destroy(Component* component);

/// Clones a template or a live object with its described fields; references inside the tree point into the clone.
/// The clone goes under `parent` with its local pose, or to the top of the active scene, and comes alive if active.
/// `prepare` sees it in place, before it does.
Object& Instantiate(const Object& source, Object* parent = nullptr, const std::function<void(Object&)>& prepare = {});
Object& Instantiate(const Object& source, Vec3 position, Quat rotation, Object* parent = nullptr);
/// The component of `clone` that stands where `original` does on its object.
Component& Counterpart(const Component& original, Object& clone);

/// Clones the component's whole object and answers the clone's component.
template <std::derived_from<Component> T, class... Placement>
T& Instantiate(const T& source, Placement&&... placement) {
    return static_cast<T&>(Counterpart(source, Instantiate(source.Owner(), std::forward<Placement>(placement)...)));
}

/// Changes whenever an object is made, destroyed, reparented, reordered, activated or deactivated, or a component is
/// added, enabled or disabled.
unsigned HierarchyVersion();

}  // namespace engine
