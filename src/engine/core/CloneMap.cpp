/*
 * Copies an object tree in two passes. CopyNode builds the nodes and components and records in the
 * map what each original became; CloneInto then has the component registry remap each copied
 * component. The second pass must wait for the whole map, because a component may refer to an
 * object that is copied after it.
 */
#include "engine/core/CloneMap.h"

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

GameObject* CloneMap::Map(GameObject* original) const {
    if (!original) return nullptr;
    auto it = objects.find(original);
    // An object outside the copied tree has no entry and comes back unchanged, so copies go on
    // referring to the original.
    return it == objects.end() ? original : it->second;
}

Transform* CloneMap::Map(Transform* original) const {
    if (!original) return nullptr;
    // Transforms have no table of their own; they are found through the object they belong to.
    auto it = objects.find(original->gameObject());
    return it == objects.end() ? original : it->second->transform();
}

namespace {

void CopyNode(const GameObject& from, GameObject& to, CloneMap& map) {
    to.SetTag(from.Tag());
    to.SetLayer(from.Layer());
    to.SetActive(from.ActiveSelf());
    to.transform()->SetLocalPosition(from.transform()->LocalPosition());
    to.transform()->SetLocalRotation(from.transform()->LocalRotation());
    to.transform()->SetLocalScale(from.transform()->LocalScale());
    map.objects[&from] = &to;
    for (const auto& c : from.Components()) {
        if (c->IsDestroyed()) continue;
        std::shared_ptr<Component> copy = CloneComponent(*c);
        // A component that cannot be copied is logged and skipped, and the rest of the tree is
        // still copied.
        if (!copy) {
            Log::Error("Instantiate: component on '" + from.Name() + "' cannot be copied; left out");
            continue;
        }
        map.components[c.get()] = to.AddExisting(std::move(copy));
    }
    for (const Transform* child : from.transform()->Children()) {
        const GameObject& source = *child->gameObject();
        if (source.IsDestroyed()) continue;
        CopyNode(source, *to.AddTemplateChild(source.Name()), map);
    }
}

}  // namespace

void CloneInto(const GameObject& original, GameObject& target, CloneMap& map) {
    CopyNode(original, target, map);
    for (const auto& [from, to] : map.components) ComponentRegistry::Get().Remap(*to, map);
}

std::shared_ptr<GameObject> CloneTree(const GameObject& original, CloneMap& map) {
    // The name is given here, and in AddTemplateChild for children, because CopyNode does not copy
    // it.
    std::shared_ptr<GameObject> root = GameObject::CreateTemplate(original.Name());
    CloneInto(original, *root, map);
    return root;
}

}  // namespace engine
