/*
 * Answers questions about the current device from a fixed table keyed by model name. Each query
 * looks the model up through Find and falls back to a default when there is no record: the
 * platform's density, or false for the two flags.
 */
#include "foundation/util/DeviceProfiles.h"

#include "engine/core/Application.h"
#include "engine/render/Screen.h"

const std::vector<DeviceProfiles::Device>& DeviceProfiles::Profiles() {
    // Built once and kept for the whole run, so the pointers Find returns stay valid.
    static const std::vector<Device> profiles = {
        {"Macmini5,1", 0.0f, true},
        {"asus Nexus 7", 75.0f, true},
        {"Sony Ericsson ST25i", 282.622f},
        {"samsung GT-I9000", 235.3703f},
        {"motorola MotoA953", 144.0f, false, true},
        {"samsung GT-I9300", 200.0f, true},
        {"samsung GT-I9100", 300.0f, true},
    };
    return profiles;
}

const DeviceProfiles::Device* DeviceProfiles::Find(const std::string& model) {
    for (const auto& device : Profiles()) {
        if (device.Name == model) return &device;
    }
    return nullptr;
}

float DeviceProfiles::GetDeviceDPI() {
    const Device* device = Find(engine::Application::DeviceModel());
    // A record wins even when its DPI is 0, so callers must be ready for 0.
    return device ? device->DPI : engine::Screen::Dpi();
}

bool DeviceProfiles::IsCurrentDeviceHighEnd() {
    const Device* device = Find(engine::Application::DeviceModel());
    return device && device->IsDeviceHighEnd;
}

bool DeviceProfiles::IsCurrentDeviceRequiringFPSThrottle() {
    const Device* device = Find(engine::Application::DeviceModel());
    return device && device->ThrottleLowFrameRate;
}
