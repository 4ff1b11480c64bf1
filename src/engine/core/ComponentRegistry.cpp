/*
 * Looks up registered component types and applies their stored functions to live components.
 * Fields, messages and remaps first find the type's entry through InfoOf, then call the functions
 * kept there. An unregistered type makes SetField throw, while the other calls report it by null
 * or false, or do nothing.
 */
#include "engine/core/ComponentRegistry.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Get() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Tag(Component& c, const std::string* name, Component::Cloner cloner) {
    c.typeName_ = name;
    c.cloner_ = cloner;
}

const ComponentRegistry::TypeInfo* ComponentRegistry::Find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : &it->second;
}

const ComponentRegistry::TypeInfo* ComponentRegistry::InfoOf(const Component& c) const {
    // The name set by Tag wins; components built without Create are found by their exact C++ type,
    // so an unregistered subclass finds nothing.
    if (c.typeName_) return Find(*c.typeName_);
    auto it = byType_.find(std::type_index(typeid(c)));
    return it == byType_.end() ? nullptr : Find(*it->second);
}

std::shared_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
    const TypeInfo* info = Find(name);
    return info ? info->create() : nullptr;
}

void ComponentRegistry::SetField(Component& c, std::string_view field, const nlohmann::json& value,
                                 const FieldContext& ctx) const {
    const TypeInfo* info = InfoOf(c);
    // Fail throws and never returns, so info is not null below.
    if (!info) ctx.Fail("component type is not registered");
    auto it = info->fields.find(field);
    if (it == info->fields.end()) ctx.Fail("unknown field");
    it->second(c, value, ctx);
}

void ComponentRegistry::Remap(Component& c, const CloneMap& map) const {
    if (const TypeInfo* info = InfoOf(c)) {
        for (const auto& remap : info->remappers) remap(c, map);
    }
}

bool ComponentRegistry::IsOfType(const Component& c, std::string_view name) const {
    const TypeInfo* info = InfoOf(c);
    // Compares the type's own name only: a type that used Inherit("Base") is still not of type
    // "Base".
    return info && info->name == name;
}

bool ComponentRegistry::Deliver(Component& c, std::string_view method, std::string_view argument) const {
    const TypeInfo* info = InfoOf(c);
    if (!info) return false;
    auto it = info->messages.find(method);
    if (it == info->messages.end()) return false;
    it->second(c, argument);
    return true;
}

}  // namespace engine
