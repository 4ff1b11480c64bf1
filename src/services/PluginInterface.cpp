/*
 * Reads service settings from a JSON resource by path and passes method calls on to the Android
 * side. The JSON is parsed on the first lookup and kept in mKeys; GetKey and GetArray both go
 * through Find and differ only in which kinds of value they accept. The bridge methods all end in
 * AndroidSide::Invoke, aimed either at a class or at its singleton.
 */
#include "services/PluginInterface.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "services/AndroidSide.h"

namespace {
// When set, replaces the "Keys" resource, even if the text is empty.
std::optional<std::string> testKeys;
}

void PluginInterface::LoadKeys() {
    std::optional<std::string> text = testKeys ? testKeys : engine::Resources::LoadText("Keys");
    if (!text) {
        engine::Log::Warning("PluginInterface: there is no \"Keys\" resource, so every key reads as empty");
        // Storing an empty object, rather than leaving mKeys unset, keeps Find from loading and
        // warning again at every lookup.
        mKeys = nlohmann::json::object();
        return;
    }
    // The last argument turns exceptions off, so malformed text comes back as a discarded value,
    // which the next check catches.
    nlohmann::json keys = nlohmann::json::parse(*text, nullptr, false);
    if (keys.is_discarded() || !keys.is_object()) {
        engine::Log::Error("PluginInterface: the \"Keys\" resource is not a JSON object, so every key reads as empty");
        keys = nlohmann::json::object();
    }
    mKeys = std::move(keys);
}

// Walks one name per step: "BaseLibrary/AndroidPackage" looks up "BaseLibrary" in the root, then
// "AndroidPackage" inside it. The pointer leads into mKeys, so it must not be kept across a reload
// or reset.
const nlohmann::json* PluginInterface::Find(std::string_view path) {
    if (!mKeys) LoadKeys();
    const nlohmann::json* node = &*mKeys;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        const std::string name(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        // A path that goes on below a text, number or array ends here as not found.
        if (!node->is_object()) return nullptr;
        const auto it = node->find(name);
        if (it == node->end()) return nullptr;
        node = &*it;
        if (slash == std::string_view::npos) return node;
        start = slash + 1;
    }
}

std::string PluginInterface::GetKey(std::string_view path) {
    const nlohmann::json* node = Find(path);
    if (!node || node->is_null() || node->is_object() || node->is_array()) return {};
    // A string is taken without its JSON quotes, while other plain values are written out: 12
    // gives "12" and true gives "true".
    return node->is_string() ? node->get<std::string>() : node->dump();
}

// Returns a copy, so the caller may change it without touching the stored keys.
nlohmann::json PluginInterface::GetArray(std::string_view path) {
    const nlohmann::json* node = Find(path);
    return node && node->is_array() ? *node : nlohmann::json::array();
}

PluginInterfaceAndroid* PluginInterface::Instance() {
    if (!instance) instance = std::make_unique<PluginInterfaceAndroid>();
    // The instance is only ever created as the Android kind, so the cast succeeds.
    return dynamic_cast<PluginInterfaceAndroid*>(instance.get());
}

void PluginInterface::UseKeysForTests(std::string_view json) {
    testKeys = std::string(json);
    // Dropping the parsed keys makes the next lookup read the new text.
    mKeys.reset();
}

void PluginInterface::ResetForTests() {
    testKeys.reset();
    mKeys.reset();
    instance.reset();
}

// The Android side hands out the singleton through the class's static "instance" method; the
// desktop stand-in has no objects to release, so an error reaches the caller straight away.
void PluginInterfaceAndroid::CallNativeCode(const std::string& javaClass, const std::string& functionName,
                                            const Args& args) {
    CallNativeCodeText(javaClass, functionName, args);
}

std::string PluginInterfaceAndroid::CallNativeCodeText(const std::string& javaClass, const std::string& functionName,
                                                       const Args& args) {
    // Has to come first, as it obtains the singleton that the next call addresses. If it throws,
    // the requested function is not called.
    AndroidSide::Invoke(AndroidSide::Target::Class, "instance", {}, javaClass);
    return AndroidSide::Invoke(AndroidSide::Target::Singleton, functionName, args, javaClass);
}

void PluginInterfaceAndroid::CallStaticNativeCode(const std::string& javaClass, const std::string& functionName,
                                                  const Args& args) {
    CallStaticNativeCodeText(javaClass, functionName, args);
}

std::string PluginInterfaceAndroid::CallStaticNativeCodeText(const std::string& javaClass,
                                                             const std::string& functionName, const Args& args) {
    return AndroidSide::Invoke(AndroidSide::Target::Class, functionName, args, javaClass);
}
