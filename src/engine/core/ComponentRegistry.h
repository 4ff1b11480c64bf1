/*
 * Maps a component type's name to a factory and to type-erased functions that set its fields,
 * remap its references and answer its messages. Register stores the factory, takes the fields
 * declared on the class and hands back a Builder, whose chained calls add to the same entry.
 * Loading code then goes by name through Create and SetField, and cloning code through Remap. Each
 * stored function casts the Component to its concrete type unchecked, relying on the lookup having
 * picked the right entry. A base type must be registered before another type inherits from it.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/DeclaredFields.h"
#include "engine/core/FieldTraits.h"

namespace engine {

// Component types by the name scene and template files use, with the fields those files may
// set and the text messages the type answers.
class ComponentRegistry {
public:
    using FieldSetter = std::function<void(Component&, const nlohmann::json&, const FieldContext&)>;
    using Remapper = std::function<void(Component&, const CloneMap&)>;
    using MessageFn = std::function<void(Component&, std::string_view)>;

    struct TypeInfo {
        std::string name;
        std::function<std::shared_ptr<Component>()> create;
        std::map<std::string, FieldSetter, std::less<>> fields;
        // Unnamed, unlike the fields: all of them run, in the order they were added.
        std::vector<Remapper> remappers;
        std::map<std::string, MessageFn, std::less<>> messages;
    };

    template <class T>
    class Builder {
    public:
        // Keeps a reference into the registry's map, which stays good while other types are added,
        // because std::map does not move its nodes.
        explicit Builder(TypeInfo& info) : info_(info) {}

        // Owner may be a base of T, so a type can expose a member it inherited. Registering the
        // same name again replaces the earlier setter.
        template <class M, class Owner>
        Builder& Field(const std::string& name, M Owner::*member) {
            static_assert(std::is_base_of_v<Owner, T>);
            info_.fields[name] = [member](Component& c, const nlohmann::json& j, const FieldContext& ctx) {
                FieldTraits<M>::Read(static_cast<T&>(c).*member, j, ctx);
            };
            // Only values that can point into an object tree need this: a Ref or a list of Refs
            // gets a remapper, a float gets none.
            if constexpr (HasRemap<M>) {
                info_.remappers.push_back([member](Component& c, const CloneMap& m) {
                    FieldTraits<M>::Remap(static_cast<T&>(c).*member, m);
                });
            }
            return *this;
        }

        // A field set through the type's own setter, for values that need checking.
        template <class V>
        Builder& Setter(const std::string& name, void (T::*setter)(V)) {
            using Value = std::decay_t<V>;
            info_.fields[name] = [setter](Component& c, const nlohmann::json& j, const FieldContext& ctx) {
                // Read into a local first, so a value of the wrong kind throws before the
                // component's setter is called. The decayed type lets a setter taking const
                // std::string& read into a plain std::string.
                Value v{};
                FieldTraits<Value>::Read(v, j, ctx);
                (static_cast<T&>(c).*setter)(v);
            };
            return *this;
        }

        // The overload is chosen by the method's own signature. In this form the view is passed
        // straight on, so a method that keeps the text must copy it.
        template <class Owner>
        Builder& Message(const std::string& name, void (Owner::*method)(std::string_view)) {
            info_.messages[name] = [method](Component& c, std::string_view arg) { (static_cast<T&>(c).*method)(arg); };
            return *this;
        }
        template <class Owner>
        Builder& Message(const std::string& name, void (Owner::*method)(const std::string&)) {
            // A string_view does not convert to a string by itself, hence the explicit copy for
            // the call.
            info_.messages[name] = [method](Component& c, std::string_view arg) {
                (static_cast<T&>(c).*method)(std::string(arg));
            };
            return *this;
        }
        template <class Owner>
        Builder& Message(const std::string& name, void (Owner::*method)()) {
            // The argument is dropped, so a sender may pass any text to a method without
            // parameters.
            info_.messages[name] = [method](Component& c, std::string_view) { (static_cast<T&>(c).*method)(); };
            return *this;
        }

        // Takes the fields and messages of a base type registered before.
        Builder& Inherit(const std::string& baseName);

    private:
        TypeInfo& info_;
    };

    static ComponentRegistry& Get();

    template <class T>
    Builder<T> Register(const std::string& name) {
        auto& info = types_[name];
        // Registering a name again starts from an empty entry, so no fields or messages of the
        // earlier registration linger.
        info = TypeInfo{};
        info.name = name;
        // Points at the map's own key, not at the caller's string, so the address stays valid for
        // as long as the entry exists. Components and byType_ share this pointer instead of
        // copying the name.
        const std::string* stored = &types_.find(name)->first;
        info.create = [stored]() -> std::shared_ptr<Component> {
            auto c = std::make_shared<T>();
            // Every created component carries its registered name and the cloner for T, so one
            // class registered under two names still finds the entry it was made from.
            Tag(*c, stored, &detail::CloneAs<T>);
            return c;
        };
        // For components not made by Create. If one class is registered under two names, the later
        // one is used for them.
        byType_[std::type_index(typeid(T))] = stored;
        TakeDeclaredFields<T>(info);
        return Builder<T>(info);
    }

    bool Has(std::string_view name) const { return types_.find(name) != types_.end(); }
    const TypeInfo* Find(std::string_view name) const;
    std::shared_ptr<Component> Create(std::string_view name) const;
    void SetField(Component& c, std::string_view field, const nlohmann::json& value, const FieldContext& ctx) const;
    void Remap(Component& c, const CloneMap& map) const;
    bool Deliver(Component& c, std::string_view method, std::string_view argument) const;
    // Whether the component's type is registered under this name (made from a file or in code).
    bool IsOfType(const Component& c, std::string_view name) const;

private:
    // Fields declared with VELLORA_FIELD on T or the bases it declares; builder calls made
    // after Register may still replace them by name.
    template <class T>
    static void TakeDeclaredFields(TypeInfo& info) {
        // Base fields come first, so a field declared again under the same name in the derived
        // class overwrites the base's setter.
        ForEachDeclaredField<T>([&info](const auto& entry, auto* tag) {
            using Self = std::remove_pointer_t<decltype(tag)>;
            const auto read = entry.read;
            info.fields[entry.name] = [read](Component& c, const nlohmann::json& j, const FieldContext& ctx) {
                read(static_cast<T&>(c), j, ctx);
            };
            // Null for a field that has nothing to remap.
            if (const auto remap = entry.remap) {
                info.remappers.push_back([remap](Component& c, const CloneMap& m) { remap(static_cast<T&>(c), m); });
            }
            static_assert(std::is_base_of_v<Self, T>);
        });
    }

    static void Tag(Component& c, const std::string* name, Component::Cloner cloner);
    const TypeInfo* InfoOf(const Component& c) const;

    // Must stay a container that keeps its elements in place: key addresses and TypeInfo
    // references are held outside it. The std::less<> comparator allows lookups by string_view
    // without building a string.
    std::map<std::string, TypeInfo, std::less<>> types_;
    std::unordered_map<std::type_index, const std::string*> byType_;
};

// T must derive from the class registered as baseName, because the copied functions cast the
// component to that class and nothing here checks it.
template <class T>
ComponentRegistry::Builder<T>& ComponentRegistry::Builder<T>::Inherit(const std::string& baseName) {
    const TypeInfo* base = ComponentRegistry::Get().Find(baseName);
    if (!base) throw std::logic_error("base component type '" + baseName + "' is not registered");
    // emplace keeps what is already there: if T has its own "Score", the base's "Score" is
    // skipped. Field, Setter and Message calls made after Inherit still replace the copied
    // entries.
    for (const auto& [k, v] : base->fields) info_.fields.emplace(k, v);
    for (const auto& [k, v] : base->messages) info_.messages.emplace(k, v);
    info_.remappers.insert(info_.remappers.end(), base->remappers.begin(), base->remappers.end());
    return *this;
}

}  // namespace engine
