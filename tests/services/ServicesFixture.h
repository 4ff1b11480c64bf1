#pragma once

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/net/Http.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "services/AdStandIn.h"
#include "services/AdvertSdk.h"
#include "services/AndroidSide.h"
#include "services/GameService.h"
#include "services/MenuDeathAdverts.h"
#include "services/PartnerAdSdk.h"
#include "services/PluginInterface.h"
#include "services/ServiceRegistration.h"
#include "services/ZKConsentForm.h"
#include "services/ZKRatingsManager.h"
#include "support/EngineFixture.h"

namespace servicetest {

// A clean engine with every service's class-wide state back at its start, the "Keys" of the
// test, short network time-outs and no proxy between the tests and their local servers.
class ServicesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Messages reach components through the types' registered handlers.
        RegisterServiceComponents();
        setenv("no_proxy", "127.0.0.1", 1);
        ResetServices();
        engine::HttpSettings settings;
        settings.connectTimeoutSeconds = 1.0;
        settings.totalTimeoutSeconds = 1.0;
        engine::Http::SetSettings(settings);
        engine::Http::Init();
        PlayerData::ResetCaches();
        GameData::RestoreLaunchDefaults();
    }
    void TearDown() override {
        engine::Http::Shutdown();
        engine::Http::SetSettings({});
        ResetServices();
        EngineTest::TearDown();
    }

    static void ResetServices() {
        PluginInterface::ResetForTests();
        AndroidSide::Reset();
        GameService::Reset();
        AdvertSdk::ResetForTests();
        AdStandIn::ResetForTests();
        PartnerAdSdk::ResetForTests();
        ZKConsentForm::ResetForTests();
        MenuDeathAdverts::ResetForTests();
        ZKRatingsManager::ResetForTests();
    }

    // Runs frames, giving the local server time between them, until the condition holds or
    // about five seconds have gone.
    bool RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 1000; ++i) {
            if (done()) return true;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }

    // Every line logged since the test began, in one text.
    static std::string AllLogText() {
        std::string all;
        for (const auto& entry : engine::Log::Recent()) all += entry.text + "\n";
        return all;
    }
};

}  // namespace servicetest
