#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/Event.h"

// The editor's global coin settings: how many coins a coin set has before its own offset, how
// long it is and how high a curved set bends. The coin records compute their points from these,
// and they are not stored in the level files, so the same set gives other points when they
// differ. The editor reaches them as RESettings' own.
struct RECoinSettings {
    static inline int CoinNumberPerSpawn = 4;
    static inline float CoinLength = 8.0f;
    static inline float CoinHeightCurve = 0.8f;
    // Raised by the editor's coin-settings window after it changes one of the three. Never
    // destroyed, so a coin record that outlives the program's statics can still leave it.
    static inline engine::Event<>& OnCoinSettingsChanged = *new engine::Event<>();

    // A place on OnCoinSettingsChanged for as long as the holder lives.
    class Subscription {
    public:
        explicit Subscription(std::function<void()> handler) : m_Token(OnCoinSettingsChanged.Add(std::move(handler))) {}
        ~Subscription() { OnCoinSettingsChanged.Remove(m_Token); }
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;

    private:
        std::uint64_t m_Token;
    };

    // The initial values again, for tests.
    static void ResetForTests() {
        CoinNumberPerSpawn = 4;
        CoinLength = 8.0f;
        CoinHeightCurve = 0.8f;
    }
};
