/*
 * Checks the string transform that guarded saved values depend on: it must keep length, repeat
 * exactly, stay within the allowed character range, and never merge two strings that have to stay
 * distinct. The two name lists feed GuardedKeys, which builds the guarded keys, and PlainKeys
 * folds those into the wider set of plain keys. The last test scrambles the guarded keys and
 * compares the results with each other and with that wider set. No test writes shared state, so
 * they can run in any order.
 */
#include "foundation/persistence/KeyScrambler.h"

#include <climits>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Each name is spliced into three keys in GuardedKeys, so these 38 names yield 114 keys. The
// numbers have gaps (9, 10 and 13 are absent, for example), so the names are listed instead of
// being generated by a counting loop.
const std::vector<std::string> kMissionNames = {
    "Mission 1",  "Mission 6",  "Mission 27", "Mission 2",  "Mission 3",  "Mission 4",  "Mission 5",  "Mission 7",
    "Mission 8",  "Mission 11", "Mission 12", "Mission 14", "Mission 15", "Mission 16", "Mission 17", "Mission 18",
    "Mission 19", "Mission 21", "Mission 22", "Mission 23", "Mission 24", "Mission 25", "Mission 26", "Mission 28",
    "Mission 29", "Mission 30", "Mission 31", "Mission 35", "Mission 37", "Mission 38", "Mission 39", "Mission 40",
    "Mission 41", "Mission 42", "Mission 43", "Mission 44", "Mission 45", "Mission 46"};

// Each name yields two keys. The spaces, apostrophes and digits matter because they go into the
// key text unchanged, so the collision test covers more than letters.
const std::vector<std::string> kAchievementNames = {"Point Horde",
                                                    "The Best There Is",
                                                    "The Best There Was",
                                                    "The Best There Ever Will Be",
                                                    "Never Gives Up",
                                                    "Board That Gravity Forgot",
                                                    "Make It Rain",
                                                    "And That's The Bottom Line",
                                                    "Best Since Day One",
                                                    "Booyaka Booyaka",
                                                    "It's Over 9000",
                                                    "Crash Test Dummy",
                                                    "I Have the Power",
                                                    "Feed Me More",
                                                    "This Gonna Be Good",
                                                    "Mission Possible",
                                                    "Mission Improbable",
                                                    "Mission Impossible",
                                                    "And You Can't Teach That",
                                                    "Maxed Out",
                                                    "A New Power Is Rising",
                                                    "Maxing and Relaxing",
                                                    "Inconceivable"};

// Every key the game stores a check-guarded value under.
std::vector<std::string> GuardedKeys() {
    // Entries must be unique here and across the loops below: a repeated key scrambles to the same
    // text twice, and the collision test would report it as a clash. Spellings are exact, as in
    // "BikeSamUnlock", which lacks the ending its neighbours have.
    std::vector<std::string> keys = {
        // Saved progress.
        "CompTut", "FirstTime", "BeenOnHill", "Glided", "dblCoins", "Revived", "GemValue", "HelmetUsed",
        "NumDiffConsumablesUsed", "SuperBoostUsed", "DeathRocketUsed", "PickedUpMagnet", "NumDiffPowerupsUsed",
        "PickedUpScoreMultiplier", "PickedUpJetpack", "CoinSkinPack", "ShowingNewMissionTag",
        "ShowingNewDailyMissionTag", "FirstPlay",
        // Audio mute flags.
        "MusicMuted", "SoundMuted",
        // Mission slots and ranks.
        "CurrentMissionA", "CurrentMissionB", "CurrentMissionC", "CurrentRank", "CurrentMultiplier", "StarsInRank",
        "SentToPlay",
        // Tokens.
        "RudodTokens", "RudodTokensCanReceive", "BubblesTokens", "BubblesTokensCanReceive", "CoreyTokens",
        "CoreyTokensCanReceive", "RudodBikeTokens", "RudodBikeTokensCanReceive", "BubblesBikeTokens",
        "BubblesBikeTokensCanReceive", "CoreyBikeTokens", "CoreyBikeTokensCanReceive", "SantaTokens",
        "SantaTokensCanReceive",
        // Hoverboard unlocks.
        "BikeEricUnlocked", "BikeSamUnlock", "BikeBoyUnlocked", "BikeGirlUnlocked", "BikeTrendyUnlocked"};
    // Character unlocks, with the costume number appended for costumes past the base look.
    for (const char* skin : {"SkinEricUnlocked", "SkinLum7Unlocked", "SkinLum8Unlocked", "SkinSamUnlocked",
                             "SkinBoyUnlocked", "SkinGirlUnlocked", "SkinGirl2Unlocked", "SkinTrendyUnlocked"}) {
        // The base look uses the bare key and only costume 1 gets a suffix, so "SkinBoyUnlocked"
        // is costume 0 and "SkinBoyUnlocked1" is costume 1.
        keys.push_back(skin);
        keys.push_back(std::string(skin) + "1");
    }
    for (const auto& name : kMissionNames) {
        // The prefix goes in front of the whole name, so "Mission 6" becomes "MMission 6",
        // "TimesCompletedMMission 6" and "CompletedMMission 6"; the double M is part of the key.
        keys.push_back("M" + name);
        keys.push_back("TimesCompletedM" + name);
        keys.push_back("CompletedM" + name);
    }
    for (const auto& name : kAchievementNames) {
        // The two prefixes are spelled differently: "Make It Rain" gives "AchievMake It Rain" but
        // "CompletedAchieveMake It Rain".
        keys.push_back("Achiev" + name);
        keys.push_back("CompletedAchieve" + name);
    }
    return keys;
}

// Every key the game stores a plain value under (a guarded int's check copy also lives under
// its plain key, so the guarded keys count here too).
std::vector<std::string> PlainKeys() {
    // The trailing blanks in "TimeClickedVideo " and "TimeUpdatedFriends " belong to the keys.
    // "MonthlyPopup1.0.0" and "FacebookFriend1234567890" each stand for a family of keys whose
    // ending varies at run time.
    std::vector<std::string> keys = {
        "SAVEDNUMBEROFRUNS", "MonthlyPopup1.0.0", "liktK", "SignInFB", "RunsDone", "likfK", "TimesPlayed", "Rated",
        "Sensitivity", "Music", "Sound", "Tutorial", "Coins", "FurthestDistance", "MostCoins", "TotalDistance",
        "BestScore", "TotalCoins", "Magnet", "GliderLevel", "DoubleJump", "ScoreDoubler", "CharacterSelected",
        "CharacterCostumeSelected", "BikeSelected", "GliderSelected", "Helmet", "DeathRocket", "SuperBoost",
        "TimeClickedVideo ", "TimeUpdatedFriends ", "TimeBeforeNextFriendCheck", "FacebookFriend1234567890",
        // Daily word, screens and services.
        "CurrentWord", "CurrentDay", "NumLetters", "StartingDate", "TimeOfLastCheck", "AwardedSaveMe",
        "hasPickedConsent", "personalisedAdsAllowed", "isGermany", "TimesOpened", "HasRated", "push_versionKey",
        "push_token", "version_number_push", "user_id_push"};
    // With the guarded keys included, a key that scrambles to itself or to another guarded key's
    // own text also fails the last test.
    const auto guarded = GuardedKeys();
    keys.insert(keys.end(), guarded.begin(), guarded.end());
    return keys;
}

TEST(KeyScramblerTest, KeepsLengthAndIsRepeatable) {
    // The samples cover the empty string, a single character, an apostrophe with spaces, the
    // longest decimal text of a 32-bit int and a trailing blank.
    for (const std::string_view text : {"", "a", "GemValue", "AchievIt's Over 9000", "-2147483648", "TimeClickedVideo "}) {
        const std::string scrambled = KeyScrambler::ScrambleStringFlip(text);
        EXPECT_EQ(scrambled.size(), text.size()) << text;
        // A second call must give the same text, because a value saved in one run has to be found
        // under the same scrambled key in the next.
        EXPECT_EQ(scrambled, KeyScrambler::ScrambleStringFlip(text)) << text;
        EXPECT_EQ(KeyScrambler::ScrambleString(text).size(), text.size()) << text;
    }
    EXPECT_EQ(KeyScrambler::ScrambleStringFlip(""), "");
}

TEST(KeyScramblerTest, ResultsStayPrintable) {
    // The first sample holds bytes 1, 127 and 255, and the last is negative where char is signed.
    // Tildes and blanks sit at the two ends of printable ASCII, where a shift of the character
    // code would most easily leave the range.
    for (const std::string& text : {std::string("\x01\x7f\xff", 3), std::string("~~~"), std::string("   ")}) {
        for (const char c : KeyScrambler::ScrambleStringFlip(text)) {
            EXPECT_GE(c, KeyScrambler::kLowest);
            EXPECT_LE(c, KeyScrambler::kHighest);
        }
    }
}

TEST(KeyScramblerTest, DecimalTextsOfDifferentIntsNeverShareAScrambledForm) {
    std::set<std::string> seen;
    // None of these eight values lies within -20000..20000, which the loop below adds; an overlap
    // would insert the same text twice and fail the test. Together they make 40009 distinct ints.
    std::vector<int> values = {INT_MIN, INT_MIN + 1, INT_MAX - 1, INT_MAX, 1000000, -1000000, 2147483, -214748};
    for (int v = -20000; v <= 20000; ++v) values.push_back(v);
    for (const int v : values) {
        // The second member of insert's result is false when the text is already in the set, so a
        // failure names the later of the two colliding ints.
        EXPECT_TRUE(seen.insert(KeyScrambler::ScrambleStringFlip(std::to_string(v))).second) << v;
    }
}

TEST(KeyScramblerTest, EveryGuardedKeyHasItsOwnScrambledFormApartFromEveryPlainKey) {
    const auto guarded = GuardedKeys();
    const auto plainList = PlainKeys();
    // Only guarded keys are scrambled below, since plain keys are stored as they are; this set
    // serves just for lookups.
    const std::set<std::string> plain(plainList.begin(), plainList.end());
    std::set<std::string> scrambled;
    for (const auto& key : guarded) {
        const std::string s = KeyScrambler::ScrambleStringFlip(key);
        // Two guarded keys with one scrambled form would share a single storage slot, and writing
        // one value would overwrite the other.
        EXPECT_TRUE(scrambled.insert(s).second) << "'" << key << "' shares its scrambled form '" << s << "'";
        // A scrambled form equal to a plain key would let an ordinary write replace a guarded
        // value, or the reverse.
        EXPECT_EQ(plain.count(s), 0u) << "'" << key << "' scrambles to the plain key '" << s << "'";
    }
}

}  // namespace
