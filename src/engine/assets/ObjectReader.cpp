/*
 * Builds object trees from content in two passes. Apply and its helpers first create the objects
 * and components, laying templates, own entries and overrides over each other, and only note in
 * `m_unread` which text belongs to which component. Finish then hands down layers and reads the
 * component fields, when the whole tree exists and references can reach objects written further
 * down. The notes are shared by the whole read, so one TreeReader serves one tree, and Finish must
 * come last.
 */
#include "engine/assets/ObjectReader.h"

#include <deque>
#include <unordered_set>

#include "engine/assets/Blueprint.h"
#include "engine/assets/Content.h"
#include "engine/assets/Reflect.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

constexpr int kMaxTemplateDepth = 32;
constexpr int kLayerCount = 32;

class TreeReader {
public:
    /// Lays one object's text over whatever the object already has.
    void Apply(Object& object, const Node& node, Object& fileRoot) {
        // The template goes first so that the object's own entries override it, wherever
        // `template` is written.
        if (const Node* base = node.Find("template")) ApplyTemplate(object, *base);
        for (const Node& entry : node.Entries()) ApplyEntry(object, entry, fileRoot);
    }

    void AddChildren(Object& parent, const Node& list, Object& fileRoot) {
        for (const Node& node : list.Items()) {
            const Node* copies = node.Find("copies");
            if (!copies) {
                AddChild(parent, node, fileRoot);
                continue;
            }
            // The shared text is applied before that of the copy, so the copy wins. Two items
            // under `copies` make two children, an empty list makes none.
            for (const Node& copy : copies->Items()) Apply(AddChild(parent, node, fileRoot), copy, fileRoot);
        }
    }

    void Finish(Object& root) {
        root.Walk(Search::IncludeInactive, [&](Object& object) {
            // An object without a `layer` of its own takes its parent's. For a layer to pass down
            // several levels, parents have to be visited before their children.
            if (object.Parent() && !m_layered.contains(&object)) object.SetLayer(object.Parent()->Layer());
        });
        // Runs in the order the entries were applied, so when a template and an override name the
        // same component, the override is read last.
        for (const auto& [component, node, fileRoot] : m_unread) {
            // The component may have been removed by a later entry.
            if (!component) continue;
            const Reader reader{&component->Owner(), fileRoot};
            void* instance = dynamic_cast<void*>(component.Get());
            // `enabled` belongs to the component itself, not to its described fields, so it is
            // handled here and taken out before the fields are read.
            if (const Node* enabled = node->Find("enabled")) {
                component->SetEnabled(enabled->AsBool());
                component->Type().ops->read(instance, node->Without("enabled"), reader);
            } else {
                component->Type().ops->read(instance, *node, reader);
            }
        }
    }

private:
    // `node` isn't owned: it points into a document or into `m_expansions` and has to stay valid
    // until Finish. `fileRoot` is the root object of the file that the text came from, for the
    // Reader to use.
    struct Unread {
        Ref<Component> component;
        const Node* node;
        Object* fileRoot;
    };

    Object& AddChild(Object& parent, const Node& node, Object& fileRoot) {
        // The empty name tells ApplyTemplate that it may name the object after the template.
        Object& child = Lifecycle::Place(Lifecycle::NewDormant({}), &parent);
        Apply(child, node, fileRoot);
        return child;
    }

    void ApplyTemplate(Object& object, const Node& reference) {
        const std::string path = Content::ResolvePath(reference.AsText(), reference);
        // Up to 32 templates may nest; the 33rd fails, which ends a template that contains itself.
        // The depth isn't restored on a throw, as the whole read is then given up.
        if (++m_depth > kMaxTemplateDepth) reference.Fail("the template contains itself");
        const std::string givenName = object.Name();
        // An unnamed object using "props/tree" starts as "tree", and the template's own `name` may
        // replace that. A name given beforehand is put back afterwards instead.
        if (givenName.empty()) object.SetName(path.substr(path.find_last_of("/:") + 1));
        // The object becomes the file root for the template's text, so references in it start from
        // this instance and not from the file that uses it.
        Apply(object, Content::Document(path), object);
        if (!givenName.empty()) object.SetName(givenName);
        --m_depth;
    }

    // Entries apply in written order, so `set` finds only objects that the template or earlier
    // entries have made. A key that isn't listed here is taken for a component.
    void ApplyEntry(Object& object, const Node& entry, Object& fileRoot) {
        const std::string& key = entry.Key();
        if (key == "template" || key == "copies") return;
        if (key == "name") return object.SetName(entry.AsText());
        if (key == "tag") return object.SetTag(entry.AsText());
        if (key == "active") return object.SetActive(entry.AsBool());
        if (key == "layer") return ApplyLayer(object, entry);
        if (key == "at") return object.SetLocalPosition(ReadValue<Vec3>(entry));
        if (key == "rotate") return object.SetLocalRotation(ReadValue<Quat>(entry));
        if (key == "scale") return object.SetLocalScale(ReadValue<Vec3>(entry));
        if (key == "children") return AddChildren(object, entry, fileRoot);
        if (key == "set") return ApplyOverrides(object, entry, fileRoot);
        ApplyComponent(object, entry, fileRoot);
    }

    void ApplyLayer(Object& object, const Node& layer) {
        // Checked as a 64-bit number, before the cast to int could cut it short.
        if (layer.AsInteger() < 0 || layer.AsInteger() >= kLayerCount) layer.Fail("layers run from 0 to 31");
        object.SetLayer(static_cast<int>(layer.AsInteger()));
        m_layered.insert(&object);
    }

    void ApplyOverrides(Object& object, const Node& overrides, Object& fileRoot) {
        for (const Node& entry : overrides.Entries()) {
            const std::string& path = entry.Key();
            const std::size_t slash = path.find('/');
            // "Trunk/Leaf" is first tried as a path from this object. Failing that, a descendant
            // named "Trunk" is looked for, and "Leaf" from there.
            Object* target = object.Find(path);
            if (!target) {
                target = object.FindDescendant(path.substr(0, slash));
                if (target && slash != std::string::npos) target = target->Find(path.substr(slash + 1));
            }
            if (!target) entry.Fail("the template has no such object");
            // The override keeps the file root of the file it is written in, not that of the
            // template it changes.
            Apply(*target, entry, fileRoot);
        }
    }

    void ApplyComponent(Object& object, const Node& entry, Object& fileRoot) {
        // "Light#left" means the class `Light` with the label "left"; without '#' the label is
        // empty.
        const std::size_t hash = entry.Key().find('#');
        const std::string label = hash == std::string::npos ? "" : entry.Key().substr(hash + 1);
        const TypeInfo* type = TypeRegistry::Current().Find(entry.Key().substr(0, hash));
        if (!type) entry.Fail("there is no such key or registered component");

        Component* component = nullptr;
        // Class and label together identify a component, so a second entry for the same pair adds
        // to the present one instead of making another.
        for (const auto& present : object.Components()) {
            if (&present->Type() == type && present->Label() == label) component = present.get();
        }
        if (entry.IsScalar() && entry.AsText() == "remove") {
            if (!component) entry.Fail("there is no such component to remove");
            return Lifecycle::Delete(*component);
        }
        try {
            if (!component) component = &object.AddComponent(*type, label);
        } catch (const std::logic_error& error) {
            entry.Fail(error.what());
        }
        if (const auto* blueprint = dynamic_cast<const Blueprint*>(component)) {
            // Expanded before the blueprint is deleted, because the expansion comes from it. The
            // blueprint itself doesn't stay on the object; its expansion is applied in its place.
            // A deque keeps earlier nodes where they are as it grows.
            const Node& expansion = m_expansions.emplace_back(blueprint->Expand(entry));
            Lifecycle::Delete(*component);
            return Apply(object, expansion, fileRoot);
        }
        m_unread.push_back({component, &entry, &fileRoot});
    }

    std::vector<Unread> m_unread;
    std::deque<Node> m_expansions;  // the unread point into them
    std::unordered_set<const Object*> m_layered;
    int m_depth = 0;
};

}  // namespace

// The root is its own file root. Whatever it already has stays unless the text changes it.
void ReadObject(Object& root, const Node& node) {
    TreeReader reader;
    reader.Apply(root, node, root);
    reader.Finish(root);
}

std::unique_ptr<Object> ReadScene(const std::string& path) {
    const Node& document = Content::Document(path);
    document.AllowOnly({"objects"});
    // The holder acts as both parent and file root of the scene's top objects. They also take its
    // layer if they name none.
    std::unique_ptr<Object> holder = Lifecycle::NewDormant(path);
    TreeReader reader;
    reader.AddChildren(*holder, document.At("objects"), *holder);
    reader.Finish(*holder);
    return holder;
}

}  // namespace engine
