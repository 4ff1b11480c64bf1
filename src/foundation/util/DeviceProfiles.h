#pragma once

#include <string>
#include <vector>

// The devices whose screen density or performance the platform misreports, matched by the model
// name the system gives.
class DeviceProfiles {
public:
    struct Device {
        Device(std::string name, float dpi, bool highEnd = false, bool throttle = false)
            : Name(std::move(name)), DPI(dpi), IsDeviceHighEnd(highEnd), ThrottleLowFrameRate(throttle) {}

        std::string Name;
        float DPI;  // 0: the device gives no density
        bool IsDeviceHighEnd;
        bool ThrottleLowFrameRate;
    };

    static const std::vector<Device>& Profiles();

    // The table's density for this device, or the screen density the platform reports.
    static float GetDeviceDPI();
    static bool IsCurrentDeviceHighEnd();
    static bool IsCurrentDeviceRequiringFPSThrottle();

    // The first record for the device model, or none.
    static const Device* Find(const std::string& model);
};
