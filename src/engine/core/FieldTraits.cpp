/*
 * Turns JSON values into typed fields and finds the objects that files refer to by path. Each Read
 * checks the kind of the value first and reports a mismatch through FieldContext::Fail, which
 * throws a LoadError naming the place. References go through Defer and Resolve, so they can wait
 * until the objects they name exist.
 */
#include "engine/core/FieldTraits.h"

#include "engine/core/GameObject.h"

namespace engine {

// Empty parts are left out: file "a.json" and field "Score" alone give "a.json: field 'Score'".
std::string FieldContext::Where() const {
    std::string where = file.empty() ? std::string("<memory>") : file;
    if (!objectPath.empty()) where += ": object '" + objectPath + "'";
    if (!component.empty()) where += ": component '" + component + "'";
    if (!field.empty()) where += ": field '" + field + "'";
    return where;
}

void FieldContext::Fail(const std::string& what) const { throw LoadError(Where() + ": " + what); }

void FieldContext::Defer(std::function<void()> fn) const {
    if (deferred) {
        deferred->push_back(std::move(fn));
    } else {
        // With no queue the work runs at once, so any object it refers to must exist already.
        fn();
    }
}

// Tries the path with its first name as a root's name, then relative to each root. "Menu/Play"
// first looks for "Play" under a root called "Menu", then for "Menu/Play" below any root. Returns
// null when there are no roots or nothing matches.
GameObject* FieldContext::Resolve(const std::string& path) const {
    if (!roots) return nullptr;
    const auto slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (GameObject* root : *roots) {
        // An empty path or "." means the first root.
        if (path == "." || path.empty()) return root;
        if (root->Name() != first) continue;
        if (slash == std::string::npos) return root;
        // A miss does not end the search, since another root may have the same name.
        if (Transform* t = root->transform()->Find(path.substr(slash + 1))) return t->gameObject();
    }
    // Inside a template, paths are relative to its root.
    for (GameObject* root : *roots) {
        if (Transform* t = root->transform()->Find(path)) return t->gameObject();
    }
    return nullptr;
}

namespace detail {
GameObject* ResolveObjectRef(const nlohmann::json& j, const FieldContext& ctx) {
    const std::string path = j.get<std::string>();
    GameObject* object = ctx.Resolve(path);
    if (!object) ctx.Fail("no object at path '" + path + "'");
    return object;
}
}  // namespace detail

void FieldTraits<bool>::Read(bool& out, const nlohmann::json& j, const FieldContext& ctx) {
    if (j.is_boolean()) {
        out = j.get<bool>();
    } else if (j.is_number_integer()) {
        // Whole numbers are taken as well: 0 is false, anything else true.
        out = j.get<int>() != 0;
    } else {
        ctx.Fail("expected true or false");
    }
}

void FieldTraits<int>::Read(int& out, const nlohmann::json& j, const FieldContext& ctx) {
    // A number written with a decimal point, such as 3.0, is refused too.
    if (!j.is_number_integer()) ctx.Fail("expected a whole number");
    out = j.get<int>();
}

void FieldTraits<float>::Read(float& out, const nlohmann::json& j, const FieldContext& ctx) {
    // Whole numbers pass, so a file may write 2 for 2.0.
    if (!j.is_number()) ctx.Fail("expected a number");
    out = j.get<float>();
}

void FieldTraits<double>::Read(double& out, const nlohmann::json& j, const FieldContext& ctx) {
    if (!j.is_number()) ctx.Fail("expected a number");
    out = j.get<double>();
}

void FieldTraits<std::string>::Read(std::string& out, const nlohmann::json& j, const FieldContext& ctx) {
    if (!j.is_string()) ctx.Fail("expected a text");
    out = j.get<std::string>();
}

namespace {
template <int N>
void ReadFloats(float* out, const nlohmann::json& j, const FieldContext& ctx) {
    // The length must match exactly: a vec3 takes neither two numbers nor four.
    if (!j.is_array() || j.size() != N) ctx.Fail("expected a list of " + std::to_string(N) + " numbers");
    for (int i = 0; i < N; ++i) {
        if (!j[i].is_number()) ctx.Fail("expected a list of " + std::to_string(N) + " numbers");
        // Written as it goes, so if the third number is bad, the first two are already stored when
        // Fail throws.
        out[i] = j[i].get<float>();
    }
}
}  // namespace

void FieldTraits<glm::vec2>::Read(glm::vec2& out, const nlohmann::json& j, const FieldContext& ctx) {
    // Relies on glm keeping a vector's components next to each other, starting at x.
    ReadFloats<2>(&out.x, j, ctx);
}
void FieldTraits<glm::vec3>::Read(glm::vec3& out, const nlohmann::json& j, const FieldContext& ctx) {
    ReadFloats<3>(&out.x, j, ctx);
}
void FieldTraits<glm::vec4>::Read(glm::vec4& out, const nlohmann::json& j, const FieldContext& ctx) {
    ReadFloats<4>(&out.x, j, ctx);
}
void FieldTraits<glm::quat>::Read(glm::quat& out, const nlohmann::json& j, const FieldContext& ctx) {
    // Takes three angles, not the four components of a quaternion.
    glm::vec3 euler;
    ReadFloats<3>(&euler.x, j, ctx);
    out = Transform::Euler(euler);
}

}  // namespace engine
