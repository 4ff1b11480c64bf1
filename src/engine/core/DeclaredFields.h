#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/CloneMap.h"
#include "engine/core/FieldTraits.h"

// Fields declared once: the member and its scene-file reader in one line, so a screen with fifty
// fields cannot forget to register one or register it under a stale name.
//
//   class ScoreBar : public engine::Behaviour {
//       VELLORA_FIELDS(ScoreBar);                      // or VELLORA_FIELDS(ScoreBar, BaseBar)
//       VELLORA_FIELD(engine::Ref<engine::UIText>, Score);
//       VELLORA_FIELD(float, Stretch, 1.66f);          // the rest is the default value
//   };
//
// VELLORA_FIELDS opens a public section. ComponentRegistry::Register<ScoreBar>("ScoreBar") takes every declared field, the base's
// first (the base named in VELLORA_FIELDS, which declares its own). A plain struct that declares
// its fields is a record: scene files write it as an object of those fields, and a list of them
// as a list of such objects (shop rows, badge tables). A type with a comma in it needs an alias.

namespace engine {

// The declared fields of one class, in declaration order.
template <class Owner>
class DeclaredFields {
public:
    using Declarer = void (*)(DeclaredFields&);
    struct Entry {
        const char* name;
        void (*read)(Owner&, const nlohmann::json&, const FieldContext&);
        void (*remap)(Owner&, const CloneMap&);  // none: nothing in it points into a tree
    };

    static const DeclaredFields& Get() {
        static const DeclaredFields fields = [] {
            DeclaredFields f;
            for (Declarer declare : Pending()) declare(f);
            return f;
        }();
        return fields;
    }
    // Called during static initialisation, once per declared field.
    static void Declare(Declarer declarer) { Pending().push_back(declarer); }

    template <auto Member>
    void Add(const char* name) {
        using M = std::remove_reference_t<decltype(std::declval<Owner&>().*Member)>;
        Entry e{name, [](Owner& o, const nlohmann::json& j, const FieldContext& ctx) { FieldTraits<M>::Read(o.*Member, j, ctx); },
                nullptr};
        if constexpr (HasRemap<M>) e.remap = [](Owner& o, const CloneMap& m) { FieldTraits<M>::Remap(o.*Member, m); };
        entries_.push_back(e);
    }

    const std::vector<Entry>& Entries() const { return entries_; }
    const Entry* Find(std::string_view name) const {
        for (const Entry& e : entries_) {
            if (name == e.name) return &e;
        }
        return nullptr;
    }

private:
    static std::vector<Declarer>& Pending() {
        static std::vector<Declarer> pending;
        return pending;
    }
    std::vector<Entry> entries_;
};

template <class Owner>
struct FieldDeclaration {
    explicit FieldDeclaration(typename DeclaredFields<Owner>::Declarer declarer) { DeclaredFields<Owner>::Declare(declarer); }
};

namespace detail {
template <class... Base>
struct DeclaringBase {
    using type = void;
};
template <class Base>
struct DeclaringBase<Base> {
    using type = Base;
};
}  // namespace detail

// A class that declares fields of its own (not only through a base).
template <class T>
concept DeclaresFields = requires { typename T::VelloraSelf; } && std::is_same_v<typename T::VelloraSelf, T>;

// Calls fn(entry, owner type tag) for every declared field of T, its declaring bases' first.
template <class T, class Fn>
void ForEachDeclaredField(Fn&& fn) {
    if constexpr (requires { typename T::VelloraSelf; }) {
        using Self = typename T::VelloraSelf;
        using Base = typename Self::VelloraBase;
        if constexpr (!std::is_void_v<Base>) ForEachDeclaredField<Base>(fn);
        for (const auto& e : DeclaredFields<Self>::Get().Entries()) fn(e, static_cast<Self*>(nullptr));
    }
}

// Records: a JSON object naming some of the declared fields.
template <DeclaresFields T>
struct FieldTraits<T> {
    static void Read(T& out, const nlohmann::json& j, const FieldContext& ctx) {
        if (!j.is_object()) ctx.Fail("expected an object of fields");
        for (const auto& item : j.items()) {
            // Named, not bound: clang 14 (the fuzz build) lets no lambda capture a binding.
            const std::string& key = item.key();
            const nlohmann::json& value = item.value();
            FieldContext inner = ctx;
            inner.field = ctx.field.empty() ? key : ctx.field + "." + key;
            bool found = false;
            ForEachDeclaredField<T>([&](const auto& entry, auto* tag) {
                using Self = std::remove_pointer_t<decltype(tag)>;
                if (found || key != entry.name) return;
                found = true;
                entry.read(static_cast<Self&>(out), value, inner);
            });
            if (!found) inner.Fail("unknown field");
        }
    }
    static void Remap(T& v, const CloneMap& m) {
        ForEachDeclaredField<T>([&](const auto& entry, auto* tag) {
            using Self = std::remove_pointer_t<decltype(tag)>;
            if (entry.remap) entry.remap(static_cast<Self&>(v), m);
        });
    }
};

}  // namespace engine

#define VELLORA_FIELDS(Class, ...) \
public:                            \
    using VelloraSelf = Class;     \
    using VelloraBase = typename ::engine::detail::DeclaringBase<__VA_ARGS__>::type

#define VELLORA_FIELD(Type, name, ...)                                                                          \
    Type name{__VA_ARGS__};                                                                                     \
    static void VelloraDeclare_##name(::engine::DeclaredFields<VelloraSelf>& fields) {                          \
        fields.template Add<&VelloraSelf::name>(#name);                                                         \
    }                                                                                                           \
    static inline const ::engine::FieldDeclaration<VelloraSelf> VelloraDeclared_##name{&VelloraDeclare_##name}
