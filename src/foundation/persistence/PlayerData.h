#pragma once

#include <array>
#include <string>
#include <string_view>

// What the player keeps between launches, over the preferences store. Every property reads or
// writes the store on each access, except the four selections and the tutorial flag, which are
// cached after their first read. Values that count for progress are check-guarded. Writes stay
// in the store's memory until SaveAll or one of the setters that flush by themselves.
class PlayerData {
public:
    // Keys that other parts also name.
    static constexpr const char* SAVED_NUMBER_OF_RUNS = "SAVEDNUMBEROFRUNS";
    static constexpr const char* FacebookSignedInKey = "SignInFB";
    static constexpr const char* FacebookLikeKey = "liktK";
    static constexpr const char* TwitterLikeKey = "likfK";
    static constexpr const char* DoubleCoinsKey = "dblCoins";
    // The two timer keys end in a blank.
    static constexpr const char* TimeClickedVideoKey = "TimeClickedVideo ";
    static constexpr const char* TimeUpdatedFriendsKey = "TimeUpdatedFriends ";
    static constexpr const char* TimeBeforeNextFriendCheckKey = "TimeBeforeNextFriendCheck";
    static constexpr const char* FacebookFriendKeyPrefix = "FacebookFriend";
    static constexpr const char* MonthlyPopupKeyPrefix = "MonthlyPopup";

    static constexpr int ResurrectionGemPrice = 5;
    static constexpr int MaxTimeBeforeFriendCheck = 100;
    static constexpr int MinTimeBeforeFriendCheck = 10;
    static constexpr float DefaultSensitivity = 0.5f;
    static constexpr float DefaultMusicLevel = 1.0f;
    static constexpr float DefaultSoundLevel = 1.0f;

    // Upgrade prices: entry L is the price of raising level L to L + 1; level 7 is the top.
    static constexpr std::array<int, 7> MagnetPrices{1000, 2000, 4000, 10000, 25000, 50000, 75000};
    static constexpr std::array<int, 7> DoubleJumpPrices{500, 1000, 2000, 5000, 15000, 30000, 45000};
    static constexpr std::array<int, 7> ScoreDoublerPrices{750, 1500, 3000, 7500, 20000, 40000, 60000};
    static constexpr std::array<int, 7> GliderPrices{750, 1500, 3000, 7500, 20000, 40000, 60000};
    // Day 1 to day 5 of the daily word streak; an entry below 1 pays its absolute value in gems.
    static constexpr std::array<int, 5> DailyRewards{200, 500, 1000, 1500, -5};
    // Seconds of each power-up by upgrade level.
    static constexpr std::array<float, 11> MagnetLengths{8, 9, 10.5f, 12.5f, 15, 18, 21.5f, 25.5f, 14, 15, 16};
    static constexpr std::array<float, 11> DoubleJumpLengths{10, 11.5f, 13.5f, 16, 19, 22.5f, 26.5f, 32, 14, 15, 16};
    static constexpr std::array<float, 11> ScoreDoublerLengths{10, 11.5f, 13.5f, 16, 19, 22.5f, 26.5f, 32, 14, 15, 16};
    static constexpr std::array<float, 11> CoinMultiplierLengths{5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16};
    // Extra glide seconds at a full bar, by glider level.
    static constexpr std::array<float, 8> GliderLengths{3, 4, 5.5f, 7.5f, 10, 13, 16.5f, 20.5f};
    static constexpr std::array<float, 11> TimeSlowLengths{5, 6, 7, 8, 10, 12, 14, 16, 18, 20, 22};
    static constexpr std::array<int, 11> SprintDistances{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100};
    static constexpr std::array<int, 11> InvincibilityDistances{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100};
    static constexpr std::array<int, 11> TripleValueDistances{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100};

    static constexpr int ResurrectionPrice = 2000;
    static constexpr int SuperBoostPrice = 2500;
    static constexpr int MysteryCardPrice = 500;
    static constexpr int HelmetPrice = 500;
    static constexpr int DeathRockePrice = 2500;
    static constexpr int BoostDistance = 1000;
    static constexpr int SuperBoostDistance = 2500;

    // Whether each first-use kind has been counted, and the counters, as this launch knows them.
    static inline bool LocalHelmet = false;
    static inline bool LocalSuperBoost = false;
    static inline bool LocalDeathRocket = false;
    static inline int LocalNumDiffConsumablesUsed = 0;
    static inline bool LocalMagnet = false;
    static inline bool LocalMult = false;
    static inline bool LocalJetpack = false;
    static inline int LocalNumDiffPowerupsUsed = 0;
    // Copies read by the friend-update gate.
    static inline int TimeUpdatedFriends = 0;
    static inline int TimeBeforeNextFriendCheck = 0;

    // Check-guarded storage.
    static bool GetBoolSecure(std::string_view key);
    static bool GetBoolSecure(std::string_view key, bool defaultValue);
    static void SetBoolSecure(std::string_view key, bool flag);
    static int GetIntSecure(std::string_view key);
    static int GetIntSecure(std::string_view key, int defaultValue);
    static void SetIntSecure(std::string_view key, int value);

    // Flushes the store.
    static void SaveAll();
    // Forgets the caches and in-memory copies, so the next use reads them from the store again,
    // as a new launch does (also after the store was opened anew).
    static void ResetCaches();

    // The saved properties.
    static int SavedNumberOfRuns();
    static void SetSavedNumberOfRuns(int value);
    static int ShownMonthlyPopup();
    static void SetShownMonthlyPopup(int value);
    static int FacebookLiked();
    static void SetFacebookLiked(int value);
    static int SignedInToFacebook();
    static void SetSignedInToFacebook(int value);
    static bool CompletedTutorial();
    static void SetCompletedTutorial(bool value);
    static bool FirstTime();
    static void SetFirstTime(bool value);
    static int RunsDone();
    static void SetRunsDone(int value);
    static int TwitterLiked();
    static void SetTwitterLiked(int value);
    static bool BeenOnHill();
    static void SetBeenOnHill(bool value);
    static bool Glided();
    static void SetGlided(bool value);
    static int CoinDoubler();
    static void SetCoinDoubler(int value);
    static int NumTimesPlayed();
    static void SetNumTimesPlayed(int value);
    static int AskedToRate();
    static void SetAskedToRate(int value);
    static bool Revived();
    static void SetRevived(bool value);
    static float Sensitivity();
    static void SetSensitivity(float value);
    static float Music();
    static void SetMusic(float value);
    static float Sound();
    static void SetSound(float value);
    static int Tutorial();
    static void SetTutorial(int value);
    static int Coins();
    static void SetCoins(int value);
    static int Gems();
    static void SetGems(int value);
    static int FurthestDistance();
    static void SetFurthestDistance(int value);
    static int MostCoins();
    static void SetMostCoins(int value);
    static int TotalDistance();
    static void SetTotalDistance(int value);
    // Read as a float, written as an int: the fraction is dropped toward zero.
    static float BestScore();
    static void SetBestScore(float value);
    static int TotalCoins();
    static void SetTotalCoins(int value);
    static bool HelmetUsed();
    static void SetHelmetUsed(bool value);
    static int NumDiffConsumablesUsed();
    static void SetNumDiffConsumablesUsed(int value);
    static bool SuperBoostUsed();
    static void SetSuperBoostUsed(bool value);
    static bool DeathRocketUsed();
    static void SetDeathRocketUsed(bool value);
    static bool PickedUpMagnet();
    static void SetPickedUpMagnet(bool value);
    static int NumDiffPowerupsUsed();
    static void SetNumDiffPowerupsUsed(int value);
    static bool PickedUpScoreMultiplier();
    static void SetPickedUpScoreMultiplier(bool value);
    static bool PickedUpJetpack();
    static void SetPickedUpJetpack(bool value);
    static int Magnet();
    static void SetMagnet(int value);
    static int Glider();
    static void SetGlider(int value);
    static int DoubleJump();
    static void SetDoubleJump(int value);
    static int ScoreDoubler();
    static void SetScoreDoubler(int value);
    static int CharacterSelected();
    static void SetCharacterSelected(int value);
    static int CharacterCostumeSelected();
    static void SetCharacterCostumeSelected(int value);
    static int BikeSelected();
    static void SetBikeSelected(int value);
    static int GliderSelected();
    static void SetGliderSelected(int value);
    static int Helmet();
    static void SetHelmet(int value);
    static int DeathRocket();
    static void SetDeathRocket(int value);
    static int SuperBoost();
    static void SetSuperBoost(int value);
    static int CoinSkinPack();
    static void SetCoinSkinPack(int value);
    static bool ShowingNewMissionTag();
    static void SetShowingNewMissionTag(bool value);
    static bool ShowingNewDailyMissionTag();
    static void SetShowingNewDailyMissionTag(bool value);
    static bool PlayedBefore();
    static void SetPlayedBefore(bool value);

    // More than a day has passed since the gem video was last watched.
    static bool CanShowGemVideo();
    static void GemVideoWatched();
    // The friend-update gate: true at most once per stored wait, which it then draws anew.
    static bool TimeForFriendUpdate();
    static int LoadFacebookFriendRuns(std::string_view id);
    static void SaveFacebookFriendRuns(std::string_view id, int amount);

private:
    static void EnsureFirstUse();
    static int CachedSelection(int& cache, std::string_view key);
    static void SetCachedSelection(int& cache, std::string_view key, int value);
    static void MarkFirstUse(bool& counted, std::string_view flagKey, bool isPowerup);

    static inline bool firstUseDone_ = false;
    // The four cached selections; -1 until read.
    static inline int CharacterSelected_ = -1;
    static inline int CharacterCostumeSelected_ = -1;
    static inline int BikeSelected_ = -1;
    static inline int GliderSelected_ = -1;
    // The cached tutorial flag.
    static inline bool LoadedTutorial = false;
    static inline bool compTut = false;
};
