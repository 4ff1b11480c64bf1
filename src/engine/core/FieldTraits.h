#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

// A scene, template or clip file that cannot be used; the text names the file and the fault.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where a value being read comes from, for error texts and for references resolved once the
// whole tree stands.
struct FieldContext {
    std::string file;
    std::string objectPath;
    std::string component;
    std::string field;
    std::vector<GameObject*>* roots = nullptr;
    std::vector<std::function<void()>>* deferred = nullptr;

    [[noreturn]] void Fail(const std::string& what) const;
    std::string Where() const;
    void Defer(std::function<void()> fn) const;
    // An object by "a/b/c" path of names from one of the roots of this load.
    GameObject* Resolve(const std::string& path) const;
};

template <class T, class Enable = void>
struct FieldTraits;

template <>
struct FieldTraits<bool> {
    static void Read(bool& out, const nlohmann::json& j, const FieldContext& ctx);
};
template <>
struct FieldTraits<int> {
    static void Read(int& out, const nlohmann::json& j, const FieldContext& ctx);
};
template <>
struct FieldTraits<float> {
    static void Read(float& out, const nlohmann::json& j, const FieldContext& ctx);
};
template <>
struct FieldTraits<double> {
    static void Read(double& out, const nlohmann::json& j, const FieldContext& ctx);
};
template <>
struct FieldTraits<std::string> {
    static void Read(std::string& out, const nlohmann::json& j, const FieldContext& ctx);
};
template <>
struct FieldTraits<glm::vec2> {
    static void Read(glm::vec2& out, const nlohmann::json& j, const FieldContext& ctx);
};
template <>
struct FieldTraits<glm::vec3> {
    static void Read(glm::vec3& out, const nlohmann::json& j, const FieldContext& ctx);
};
template <>
struct FieldTraits<glm::vec4> {
    static void Read(glm::vec4& out, const nlohmann::json& j, const FieldContext& ctx);
};
// Rotations are written as Euler angles in degrees.
template <>
struct FieldTraits<glm::quat> {
    static void Read(glm::quat& out, const nlohmann::json& j, const FieldContext& ctx);
};

// Enumerations are written as their number.
template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(E& out, const nlohmann::json& j, const FieldContext& ctx) {
        int v = 0;
        FieldTraits<int>::Read(v, j, ctx);
        out = static_cast<E>(v);
    }
};

template <class T>
concept HasRemap = requires(T& v, const CloneMap& m) { FieldTraits<T>::Remap(v, m); };

template <class T>
struct FieldTraits<std::vector<T>> {
    static void Read(std::vector<T>& out, const nlohmann::json& j, const FieldContext& ctx) {
        if (!j.is_array()) ctx.Fail("expected a list");
        out.clear();
        out.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            FieldContext item = ctx;
            item.field += "[" + std::to_string(i) + "]";
            FieldTraits<T>::Read(out[i], j[i], item);
        }
    }
    static void Remap(std::vector<T>& v, const CloneMap& m)
        requires HasRemap<T>
    {
        for (auto& item : v) FieldTraits<T>::Remap(item, m);
    }
};

namespace detail {
GameObject* ResolveObjectRef(const nlohmann::json& j, const FieldContext& ctx);
}  // namespace detail

// References to scene objects are written as "a/b/c" paths of names (null for none).
template <class T>
struct FieldTraits<Ref<T>> {
    static void Read(Ref<T>& out, const nlohmann::json& j, const FieldContext& ctx) {
        out.Reset();
        if (j.is_null()) return;
        if (!j.is_string()) ctx.Fail("expected a path to an object");
        Ref<T>* target = &out;
        FieldContext copy = ctx;
        ctx.Defer([target, j, copy]() {
            GameObject* object = detail::ResolveObjectRef(j, copy);
            if constexpr (std::is_same_v<T, GameObject>) {
                target->Reset(object);
            } else if constexpr (std::is_same_v<T, Transform>) {
                target->Reset(object->transform());
            } else {
                T* component = object->GetComponent<T>();
                if (!component) copy.Fail("object '" + j.get<std::string>() + "' has no such component");
                target->Reset(component);
            }
        });
    }
    static void Remap(Ref<T>& v, const CloneMap& m) { v.Reset(m.Map(v.Get())); }
};

}  // namespace engine
