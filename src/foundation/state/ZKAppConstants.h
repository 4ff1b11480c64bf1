#pragma once

// The application's service identity. Every address is https.
class ZKAppConstants {
public:
    // Base of the form-post service; the push registration posts under it.
    static constexpr const char* AppPHPBackendURL = "https://backend.vellora.example/";
    static constexpr const char* appReferralName = "Vellora";
    static constexpr const char* AndroidPackageName = "com.vellora.game";
    static constexpr const char* AndroidPackageId = "com/vellora/game/";
    static constexpr const char* AndroidHouseAdLink = "https://ads.vellora.example/ad/56.json/true";
    static constexpr bool CompileForAmazonAppStore = false;
    static inline int PreferredPicSize = 64;
};
