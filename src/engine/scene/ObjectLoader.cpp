/*
 * Turns the JSON form of an object into a tree of GameObjects, calling Fill again for each child.
 * Fill works in a fixed order: template copy, name, object fields, components, children,
 * overrides, so that later steps can change what earlier ones put there. A FieldContext carries
 * the object path, component and field being read, which lets a fault name its place. References
 * go through one deferred list shared by the whole load, so ResolveReferences belongs after the
 * last BuildRoot.
 */
#include "engine/scene/ObjectLoader.h"

#include "engine/core/CloneMap.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {
// Fill refuses a key that is not listed here, so a new one needs an entry as well as code that
// reads it.
const char* const kObjectKeys[] = {"name",       "tag",      "layer",    "active",   "position", "rotation",
                                   "scale",      "components", "children", "template", "overrides"};
// What an override may change on an object besides its components' fields.
const char* const kOverrideKeys[] = {"tag", "layer", "active", "position", "rotation", "scale"};

// The name an object is built under before its keys are checked; a name that is no text is
// refused by Fill with the object's place in the file.
std::string NameOf(const nlohmann::json& object) {
    const auto it = object.is_object() ? object.find("name") : object.end();
    return it != object.end() && it->is_string() ? it->get<std::string>() : "GameObject";
}

template <std::size_t N>
bool IsOneOf(const std::string& key, const char* const (&keys)[N]) {
    for (const char* k : keys) {
        if (key == k) return true;
    }
    return false;
}

// The first component on the object registered under this type name.
Component* ComponentOfType(GameObject& object, const std::string& type) {
    for (const auto& c : object.Components()) {
        // The first match wins: with two components of one type on an object, an override reaches
        // only the first.
        if (!c->IsDestroyed() && ComponentRegistry::Get().IsOfType(*c, type)) return c.get();
    }
    return nullptr;
}
}  // namespace

FieldContext ObjectLoader::Context(const std::string& path) {
    FieldContext ctx;
    ctx.file = file_;
    ctx.objectPath = path;
    // The context points into this loader, so whatever keeps these pointers must not outlive it.
    ctx.roots = &roots_;
    ctx.deferred = &deferred_;
    return ctx;
}

std::shared_ptr<GameObject> ObjectLoader::BuildRoot(const nlohmann::json& object) {
    FieldContext ctx = Context("");
    if (!object.is_object()) ctx.Fail("an object must be a JSON object");
    auto root = GameObject::CreateTemplate("GameObject");
    // Only a raw pointer is kept, so the caller must hold the returned root for as long as the
    // list is used. It is added before Fill, which makes the root visible to its own fields'
    // contexts.
    roots_.push_back(root.get());
    Fill(*root, object, NameOf(object), 1);
    return root;
}

void ObjectLoader::Fill(GameObject& target, const nlohmann::json& object, const std::string& path, int depth) {
    FieldContext ctx = Context(path);
    if (!object.is_object()) ctx.Fail("an object must be a JSON object");
    // The root counts as level 1, so 64 levels pass and the 65th is refused.
    if (depth > kMaxObjectDepth) ctx.Fail("objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
    // Keys are checked before anything is set, so a misspelt one such as "postion" stops the load
    // instead of being ignored.
    for (const auto& [key, value] : object.items()) {
        if (!IsOneOf(key, kObjectKeys)) {
            ctx.field = key;
            ctx.Fail("unknown key");
        }
    }
    if (object.contains("template")) {
        ctx.field = "template";
        if (!object["template"].is_string()) ctx.Fail("expected a template path");
        const std::string templatePath = object["template"].get<std::string>();
        auto source = Resources::LoadTemplate(templatePath);
        if (!source) ctx.Fail("no template '" + templatePath + "'");
        CloneMap map;
        CloneInto(*source, target, map);
        // An instance without a name of its own keeps the template's name; the "name" step below
        // replaces it otherwise.
        target.SetName(source->Name());
        // Cleared so that a later fault on this object is not blamed on the template key.
        ctx.field.clear();
    }
    if (object.contains("name")) {
        if (!object["name"].is_string()) ctx.Fail("'name' must be a text");
        target.SetName(object["name"].get<std::string>());
    }
    // Runs after the template copy, so values given on the instance win over the template's.
    SetObjectFields(target, object, ctx);
    if (object.contains("components")) {
        if (!object["components"].is_array()) ctx.Fail("'components' must be a list");
        // These are added beside the components the template brought; changing one of those takes
        // an override.
        for (const auto& c : object["components"]) AddComponent(target, c, path);
    }
    if (object.contains("children")) {
        if (!object["children"].is_array()) ctx.Fail("'children' must be a list");
        for (const auto& child : object["children"]) {
            // A child that is no object gets an empty name here and is refused by the Fill call
            // below. One with a template but no name appears in fault paths as "GameObject",
            // whatever the template is called.
            const std::string name = child.is_object() ? NameOf(child) : "";
            GameObject* node = target.AddTemplateChild(name);
            Fill(*node, child, path + "/" + name, depth + 1);
        }
    }
    // Comes last so that its paths can reach children from the template as well as those listed
    // under "children".
    if (object.contains("overrides")) ApplyOverrides(target, object["overrides"], path);
}

void ObjectLoader::SetObjectFields(GameObject& target, const nlohmann::json& object, FieldContext& ctx) {
    // The type of the output variable picks the FieldTraits reader, and the key is set as the
    // field only while reading. Keys that are absent leave the target as it was, which both
    // template instances and overrides rely on.
    auto read = [&](const char* key, auto& out) {
        ctx.field = key;
        FieldTraits<std::decay_t<decltype(out)>>::Read(out, object[key], ctx);
        ctx.field.clear();
    };
    if (object.contains("tag")) {
        std::string tag;
        read("tag", tag);
        target.SetTag(tag);
    }
    if (object.contains("layer")) {
        int layer = 0;
        read("layer", layer);
        if (layer < 0 || layer > 31) ctx.Fail("layer must be 0 to 31");
        target.SetLayer(layer);
    }
    if (object.contains("active")) {
        bool active = true;
        read("active", active);
        target.SetActive(active);
    }
    Transform* t = target.transform();
    if (object.contains("position")) {
        glm::vec3 p;
        read("position", p);
        t->SetLocalPosition(p);
    }
    if (object.contains("rotation")) {
        glm::quat q;
        read("rotation", q);
        t->SetLocalRotation(q);
    }
    if (object.contains("scale")) {
        glm::vec3 s;
        read("scale", s);
        t->SetLocalScale(s);
    }
}

// "overrides": { "<path below the object, or \"\" for itself>": { "<component type>": { fields },
// "active": false, ... } }: what an instance of a template changes in the copy it got.
void ObjectLoader::ApplyOverrides(GameObject& target, const nlohmann::json& overrides, const std::string& path) {
    FieldContext ctx = Context(path);
    ctx.field = "overrides";
    if (!overrides.is_object()) ctx.Fail("expected an object of paths");
    for (const auto& [below, changes] : overrides.items()) {
        Transform* at = below.empty() || below == "." ? target.transform() : target.transform()->Find(below);
        if (!at) ctx.Fail("no object '" + below + "' below this one");
        // For fault messages: an object at "Menu" with an override for "Play/Label" gives
        // "Menu/Play/Label".
        const std::string atPath = at == target.transform() ? path : path + "/" + below;
        FieldContext here = Context(atPath);
        if (!changes.is_object()) here.Fail("an override is an object of components and object fields");
        // Takes the whole set of changes but reads just the object keys; the loop below skips
        // those and treats every other key as a component type.
        SetObjectFields(*at->gameObject(), changes, here);
        for (const auto& [key, fields] : changes.items()) {
            if (IsOneOf(key, kOverrideKeys)) continue;
            here.component = key;
            Component* c = ComponentOfType(*at->gameObject(), key);
            if (!c) here.Fail("no such component to override");
            if (!fields.is_object()) here.Fail("expected an object of fields");
            for (const auto& [field, value] : fields.items()) {
                here.field = field;
                ComponentRegistry::Get().SetField(*c, field, value, here);
            }
            // Without this, a fault about the next component would still carry the last field of
            // this one.
            here.field.clear();
        }
    }
}

void ObjectLoader::AddComponent(GameObject& target, const nlohmann::json& component, const std::string& path) {
    FieldContext ctx = Context(path);
    if (!component.is_object() || !component.contains("type") || !component["type"].is_string()) {
        ctx.Fail("a component needs a \"type\"");
    }
    const std::string type = component["type"].get<std::string>();
    ctx.component = type;
    auto& registry = ComponentRegistry::Get();
    std::shared_ptr<Component> c = registry.Create(type);
    if (!c) ctx.Fail("unknown component type");
    for (const auto& [key, value] : component.items()) {
        if (key == "type") continue;
        ctx.field = key;
        // The value goes through the bool reader whatever the component is. A component that is no
        // Behaviour and has no "enabled" field then ignores it.
        if (key == "enabled") {
            bool enabled = true;
            FieldTraits<bool>::Read(enabled, value, ctx);
            if (Behaviour* b = c->AsBehaviour()) {
                b->SetEnabled(enabled);
            } else if (const auto* info = registry.Find(type); info && info->fields.count("enabled")) {
                // Plain components with their own switch (renderers, cameras) take it as a field.
                registry.SetField(*c, key, value, ctx);
            }
            continue;
        }
        registry.SetField(*c, key, value, ctx);
    }
    // Attached only once its fields are read, so a fault thrown on the way drops the component
    // instead of leaving it half set on the target.
    target.AddExisting(std::move(c));
}

void ObjectLoader::ResolveReferences() {
    // The list is moved out first, so a resolver that defers more work adds to a fresh list and
    // not to the one being walked. Such additions wait for another call.
    auto pending = std::move(deferred_);
    deferred_.clear();
    for (auto& resolve : pending) resolve();
}

}  // namespace engine
