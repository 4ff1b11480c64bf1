#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

class PluginInterfaceAndroid;

// The "Keys" resource (service keys and addresses by "/"-separated path) and the generic bridge
// for calling methods of an Android-side singleton or class. The resource holds no secrets.
class PluginInterface {
public:
    virtual ~PluginInterface() = default;

    // Loads and parses the "Keys" resource; a missing or unreadable one reads as empty, said once.
    static void LoadKeys();
    // The value at the path as text: a text as it is, a number or truth value as JSON writes it.
    // Empty when any name on the path is missing or the value is an object, array or null.
    static std::string GetKey(std::string_view path);
    // The array at the path; empty when there is none.
    static nlohmann::json GetArray(std::string_view path);
    static std::string GetPackageName() { return GetKey("BaseLibrary/AndroidPackage"); }
    // The Android kind of the bridge, made on first use.
    static PluginInterfaceAndroid* Instance();

    // Reads the keys from this text instead of the resource, until ResetForTests.
    static void UseKeysForTests(std::string_view json);
    static void ResetForTests();

    // Read by nothing.
    std::string googleAnalyticsJava;

private:
    static const nlohmann::json* Find(std::string_view path);

    static inline std::unique_ptr<PluginInterface> instance;
    static inline std::optional<nlohmann::json> mKeys;
};

// Calls on the Android side's objects: a singleton's method, or a class's static method. Errors
// of the call reach the caller after the Android-side objects are released.
class PluginInterfaceAndroid : public PluginInterface {
public:
    using Args = std::vector<std::string>;

    void CallNativeCode(const std::string& javaClass, const std::string& functionName, const Args& args = {});
    std::string CallNativeCodeText(const std::string& javaClass, const std::string& functionName, const Args& args = {});
    void CallStaticNativeCode(const std::string& javaClass, const std::string& functionName, const Args& args = {});
    std::string CallStaticNativeCodeText(const std::string& javaClass, const std::string& functionName,
                                         const Args& args = {});
};

// The iOS kind has nothing of its own.
class PluginInterfaceIOS : public PluginInterface {};
