// What reaches the file: writes wait for SaveAll, except those of the setters that flush.
#include <functional>

#include <gtest/gtest.h>

#include "foundation/persistence/PlayerData.h"
#include "foundation/persistence/SavedProgressFixture.h"

namespace {

using foundationtest::SavedProgressTest;

// One setter call paired with a check that its value can be read back. The check has to be false
// for the property's default, otherwise a lost write would look like a kept one.
struct Write {
    const char* name;
    std::function<void()> write;
    std::function<bool()> kept;
};

// The written values differ from the defaults, so a getter falling back to its default cannot
// pass. The two tag flags default to true and are therefore written false.
const Write kFlushingWrites[] = {
    {"BeenOnHill", [] { PlayerData::SetBeenOnHill(true); }, [] { return PlayerData::BeenOnHill(); }},
    {"Glided", [] { PlayerData::SetGlided(true); }, [] { return PlayerData::Glided(); }},
    {"CoinDoubler", [] { PlayerData::SetCoinDoubler(1); }, [] { return PlayerData::CoinDoubler() == 1; }},
    {"NumTimesPlayed", [] { PlayerData::SetNumTimesPlayed(3); }, [] { return PlayerData::NumTimesPlayed() == 3; }},
    {"CoinSkinPack", [] { PlayerData::SetCoinSkinPack(2); }, [] { return PlayerData::CoinSkinPack() == 2; }},
    {"ShowingNewMissionTag", [] { PlayerData::SetShowingNewMissionTag(false); },
     [] { return !PlayerData::ShowingNewMissionTag(); }},
    {"ShowingNewDailyMissionTag", [] { PlayerData::SetShowingNewDailyMissionTag(false); },
     [] { return !PlayerData::ShowingNewDailyMissionTag(); }},
    {"PlayedBefore", [] { PlayerData::SetPlayedBefore(true); }, [] { return PlayerData::PlayedBefore(); }},
};

// Defaults are avoided here too: Gems starts at 10 and is set to 50, Helmet starts at 6 and is set
// to 2. The HelmetUsed entry also expects the consumable count to be 1, so it holds only if no
// other entry marks a consumable as used.
const Write kWaitingWrites[] = {
    {"Gems", [] { PlayerData::SetGems(50); }, [] { return PlayerData::Gems() == 50; }},
    {"Coins", [] { PlayerData::SetCoins(700); }, [] { return PlayerData::Coins() == 700; }},
    {"Revived", [] { PlayerData::SetRevived(true); }, [] { return PlayerData::Revived(); }},
    {"CompletedTutorial", [] { PlayerData::SetCompletedTutorial(true); },
     [] { return PlayerData::CompletedTutorial(); }},
    {"CharacterSelected", [] { PlayerData::SetCharacterSelected(4); },
     [] { return PlayerData::CharacterSelected() == 4; }},
    {"Helmet", [] { PlayerData::SetHelmet(2); }, [] { return PlayerData::Helmet() == 2; }},
    {"BestScore", [] { PlayerData::SetBestScore(4321.0f); }, [] { return PlayerData::BestScore() == 4321.0f; }},
    {"HelmetUsed", [] { PlayerData::SetHelmetUsed(true); },
     [] { return PlayerData::HelmetUsed() && PlayerData::NumDiffConsumablesUsed() == 1; }},
    {"SecureInt", [] { PlayerData::SetIntSecure("MMission 6", 120); },
     [] { return PlayerData::GetIntSecure("MMission 6") == 120; }},
};

class PlayerDataFlushTest : public SavedProgressTest {
protected:
    // The base fixture is set up first, and then the store is switched to a file so that Relaunch
    // has something to read back.
    void SetUp() override {
        SavedProgressTest::SetUp();
        UseFileStore();
    }
};

TEST_F(PlayerDataFlushTest, FlushingSettersReachTheFileAtOnce) {
    for (const auto& w : kFlushingWrites) {
        SCOPED_TRACE(w.name);
        w.write();
        // SaveAll is not called before this, so a value that is still there must have been flushed
        // by its setter.
        Relaunch();
        EXPECT_TRUE(w.kept());
    }
}

TEST_F(PlayerDataFlushTest, OtherWritesAreLostWithoutSaveAll) {
    for (const auto& w : kWaitingWrites) {
        SCOPED_TRACE(w.name);
        w.write();
        // This first check proves that the write took effect in the running session. Without it, a
        // setter that did nothing would also satisfy the check after the relaunch.
        EXPECT_TRUE(w.kept());
        Relaunch();
        EXPECT_FALSE(w.kept());
    }
}

TEST_F(PlayerDataFlushTest, SaveAllKeepsEveryWrite) {
    // All writes are pending together before the single SaveAll, so one call must carry every one
    // of them, not just the latest.
    for (const auto& w : kWaitingWrites) w.write();
    PlayerData::SaveAll();
    Relaunch();
    for (const auto& w : kWaitingWrites) EXPECT_TRUE(w.kept()) << w.name;
}

}  // namespace
