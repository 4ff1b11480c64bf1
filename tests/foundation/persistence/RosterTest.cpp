/*
 * Pins down the fixed tables of characters and hoverboards, then the way unlocks and selections
 * made through their entries end up in saved progress. The table tests read static records and
 * compare addresses, since callers share those records rather than copies. The remaining tests
 * call Unlock, SetAsSelected or UnlockAndSelect on an entry and look at the outcome through
 * PlayerData or Prefs. An entry has to be unlocked before it can be selected, and a relaunch shows
 * which calls flush to the file.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "foundation/persistence/CharacterData.h"
#include "foundation/persistence/HoverboardData.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/persistence/RosterLookupError.h"
#include "foundation/persistence/SavedProgressFixture.h"

namespace {

using engine::Prefs;
using foundationtest::SavedProgressTest;

// Used by the tests that touch saved progress; those that only read the tables are plain TESTs and
// need no store.
class RosterTest : public SavedProgressTest {};

// Expected contents of one character record. The price is a list and is compared as a whole, so
// its length and order count too.
struct CharacterRow {
    const CharacterData* entry;
    int id;
    const char* name;
    int posOnBar;
    std::vector<int> price;
    int gemPrice;
    const char* unlockKey;
};

TEST(CharacterRoster, HoldsEveryHeroineInRosterOrder) {
    const CharacterRow rows[] = {
        {&CharacterData::Basketball_Boy, 1, "Lily", 2, {25000}, 0, "SkinEricUnlocked"},
        {&CharacterData::Lumesse_7, 6, "Snow Lumesse\n Isabella", 6, {125000}, 50, "SkinLum7Unlocked"},
        {&CharacterData::Lumesse_8, 7, "Fairy Queen\n Anna", 7, {125000}, 50, "SkinLum8Unlocked"},
        {&CharacterData::Bomber_Girl, 4, "Rose Lumesse\n Camilla", 3, {40000}, 0, "SkinSamUnlocked"},
        {&CharacterData::Tobin_Flair, 0, "Violet", 0, {10000, -25}, 0, "SkinBoyUnlocked"},
        {&CharacterData::Skater_Girl, 3, "Rosetta", 1, {10000, -25}, 0, "SkinGirlUnlocked"},
        {&CharacterData::Skater_Girl2, 5, "Forest Fairy\n Tanya", 5, {120000, -25}, 0, "SkinGirl2Unlocked"},
        {&CharacterData::Surfer_Boy, 2, "Flower Lumesse\n Ariel", 4, {60000}, 0, "SkinTrendyUnlocked"},
    };
    const auto& list = CharacterData::CharacterDataList();
    // A fatal check, because the loop below indexes both sequences with the same counter and would
    // run past the shorter one.
    ASSERT_EQ(list.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const CharacterRow& r = rows[i];
        SCOPED_TRACE(r.unlockKey);
        // Compares addresses: the list must point at the named static record itself, so that a
        // change made through one is seen through the other.
        EXPECT_EQ(list[i], r.entry);
        EXPECT_EQ(r.entry->CharacterId, r.id);
        EXPECT_EQ(r.entry->Name, r.name);
        EXPECT_EQ(r.entry->PosOnBar, r.posOnBar);
        EXPECT_EQ(r.entry->Price, r.price);
        EXPECT_EQ(r.entry->GemPrice, r.gemPrice);
        EXPECT_EQ(r.entry->UnlockKey, r.unlockKey);
        EXPECT_EQ(r.entry->m_SaveType, CharacterData::SaveType::BasicScramble);
        EXPECT_FALSE(r.entry->IsFree);
        EXPECT_FALSE(r.entry->UsesGems);
    }
    EXPECT_EQ(CharacterData::Skater_Girl2.Description, "Its Forest Fairy Tanya!");
    // The template name has a plain space where the display name has a line break, so the two are
    // not interchangeable in lookups.
    EXPECT_EQ(CharacterData::Lumesse_7.TemplateName, "Snow Lumesse Isabella");
}

TEST(HoverboardRoster, HoldsEveryBoardInRosterOrder) {
    // Differs from CharacterRow in its price, which is a single int here.
    struct Row {
        const HoverboardData* entry;
        int id;
        const char* name;
        int posOnBar;
        int price;
        int gemPrice;
        const char* unlockKey;
    } rows[] = {
        {&HoverboardData::BasketballHoverboard, 1, "Rainbow", 3, 75000, 0, "BikeEricUnlocked"},
        {&HoverboardData::BomberGirlHoverboard, 4, "Royal", 4, 100000, 50, "BikeSamUnlock"},
        {&HoverboardData::TobinFlairHoverboard, 0, "Heart", 0, 10000, 0, "BikeBoyUnlocked"},
        {&HoverboardData::SkaterGirlHoverboard, 2, "Sugar", 1, 10000, 0, "BikeGirlUnlocked"},
        {&HoverboardData::SurferHoverboard, 3, "Sweet", 2, 30000, 0, "BikeTrendyUnlocked"},
    };
    const auto& list = HoverboardData::BikeDataList();
    // Fatal for the same reason as in the character test: both sequences share one index.
    ASSERT_EQ(list.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].unlockKey);
        EXPECT_EQ(list[i], rows[i].entry);
        EXPECT_EQ(rows[i].entry->CharacterId, rows[i].id);
        EXPECT_EQ(rows[i].entry->Name, rows[i].name);
        EXPECT_EQ(rows[i].entry->PosOnBar, rows[i].posOnBar);
        EXPECT_EQ(rows[i].entry->Price, rows[i].price);
        EXPECT_EQ(rows[i].entry->GemPrice, rows[i].gemPrice);
        EXPECT_EQ(rows[i].entry->UnlockKey, rows[i].unlockKey);
    }
    EXPECT_EQ(HoverboardData::BomberGirlHoverboard.TemplateName, "sams's Bike");
}

TEST(Rosters, LookUpByIdNameAndPrice) {
    EXPECT_EQ(CharacterData::GetDataForID(3), &CharacterData::Skater_Girl);
    // Character ids run from 0 to 7, so 8 and -1 lie just outside and give null.
    EXPECT_EQ(CharacterData::GetDataForID(8), nullptr);
    EXPECT_EQ(CharacterData::GetDataForID(-1), nullptr);
    // This lookup returns a reference, so it has no null to signal a missing id and throws
    // instead, as the next test shows.
    EXPECT_EQ(&CharacterData::GetDataForType(7), &CharacterData::Lumesse_8);
    EXPECT_EQ(CharacterData::GetDataForName("Violet"), &CharacterData::Tobin_Flair);
    // The line break is part of the name and must be given when looking it up.
    EXPECT_EQ(CharacterData::GetDataForName("Fairy Queen\n Anna"), &CharacterData::Lumesse_8);
    EXPECT_EQ(CharacterData::GetDataForName("violet"), nullptr) << "names match exactly";
    // The price returned is the first in the list, here 10000 from {10000, -25}.
    EXPECT_EQ(CharacterData::GetPriceForType(0), 10000);
    EXPECT_EQ(CharacterData::GetPriceForType(6), 125000);
    // An unknown id yields -1, which callers must tell apart from a real price.
    EXPECT_EQ(CharacterData::GetPriceForType(9), -1);
    EXPECT_FALSE(CharacterData::GetIsSpecialCostume(0));
    EXPECT_FALSE(CharacterData::GetIsSpecialCostume(9));

    EXPECT_EQ(HoverboardData::GetDataForID(4), &HoverboardData::BomberGirlHoverboard);
    // Board ids run from 0 to 4.
    EXPECT_EQ(HoverboardData::GetDataForID(5), nullptr);
    EXPECT_EQ(HoverboardData::GetDataForName("Sugar"), &HoverboardData::SkaterGirlHoverboard);
    EXPECT_EQ(HoverboardData::GetPriceForType(0), 10000);
    EXPECT_EQ(HoverboardData::GetPriceForType(9), -1);
}

TEST(Rosters, ATypeLookupOfAMissingIdRaisesAnErrorCarryingTheId) {
    struct Case {
        const char* roster;
        int id;
        // A plain function pointer suffices because the lambdas below capture nothing.
        void (*lookup)(int);
    } cases[] = {
        {"characters", 8, [](int id) { CharacterData::GetDataForType(id); }},
        {"characters", -3, [](int id) { CharacterData::GetDataForType(id); }},
        {"hoverboards", 5, [](int id) { HoverboardData::GetDataForType(id); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roster);
        try {
            c.lookup(c.id);
            // Reached only if nothing was thrown. The failure is not fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << "no error for id " << c.id;
        } catch (const RosterLookupError& e) {
            EXPECT_EQ(e.Id(), c.id);
            // Both rosters use the same text, so a failed hoverboard lookup for id 5 also reads
            // "KXCharacterData.GetDataForType Exception: 5".
            EXPECT_EQ(std::string(e.what()), "KXCharacterData.GetDataForType Exception: " + std::to_string(c.id));
        }
    }
}

TEST(Rosters, TheSelectionScreensOrder) {
    // The order is fixed on its own and does not follow PosOnBar: Surfer_Boy, at position 4, comes
    // before Bomber_Girl, at 3. The parentheses around the vector keep the macro from splitting it
    // at its commas.
    EXPECT_EQ(CharacterData::GetOrderedCharacters(),
              (std::vector<CharacterData*>{&CharacterData::Tobin_Flair, &CharacterData::Skater_Girl,
                                           &CharacterData::Basketball_Boy, &CharacterData::Surfer_Boy,
                                           &CharacterData::Bomber_Girl, &CharacterData::Skater_Girl2,
                                           &CharacterData::Lumesse_7, &CharacterData::Lumesse_8}));
    // Four of the five boards appear; BomberGirlHoverboard is in the roster list but not in this
    // one.
    EXPECT_EQ(HoverboardData::GetOrderedCharacters(),
              (std::vector<HoverboardData*>{&HoverboardData::TobinFlairHoverboard, &HoverboardData::SkaterGirlHoverboard,
                                            &HoverboardData::BasketballHoverboard, &HoverboardData::SurferHoverboard}));
}

TEST_F(RosterTest, AFreshInstallationHasNothingUnlocked) {
    for (const CharacterData* c : CharacterData::CharacterDataList()) {
        // Costumes 0 and 1 are checked separately because each has its own key.
        EXPECT_FALSE(c->IsUnlocked(0)) << c->UnlockKey;
        EXPECT_FALSE(c->IsUnlocked(1)) << c->UnlockKey;
    }
    for (const HoverboardData* b : HoverboardData::BikeDataList()) EXPECT_FALSE(b->IsUnlocked()) << b->UnlockKey;
}

TEST_F(RosterTest, ACostumeUnlocksUnderTheKeyWithItsNumberAndOnlyThatCostume) {
    CharacterData& violet = CharacterData::Tobin_Flair;
    // Costume 1 is unlocked while the base look is still locked, which shows that neither implies
    // the other.
    violet.Unlock(1);
    EXPECT_EQ(PlayerData::GetIntSecure("SkinBoyUnlocked1"), 1);
    EXPECT_TRUE(violet.IsUnlocked(1));
    EXPECT_FALSE(violet.IsUnlocked(0)) << "the base look has its own key";
    violet.Unlock(0);
    EXPECT_EQ(PlayerData::GetIntSecure("SkinBoyUnlocked"), 1);
    EXPECT_TRUE(violet.IsUnlocked(0));
    EXPECT_FALSE(CharacterData::Skater_Girl.IsUnlocked(1));
}

TEST_F(RosterTest, AnUnlockWrittenByHandUnderThePlainKeyDoesNotCount) {
    // A guarded read needs the entry under the scrambled key as well, so a 1 under the plain key
    // alone leaves the entry locked.
    Prefs::SetInt("SkinGirlUnlocked", 1);
    Prefs::SetInt("BikeGirlUnlocked", 1);
    EXPECT_FALSE(CharacterData::Skater_Girl.IsUnlocked(0));
    EXPECT_FALSE(HoverboardData::SkaterGirlHoverboard.IsUnlocked());
}

TEST_F(RosterTest, AnUnsecureRecordKeepsItsUnlockAsAPlainInt) {
    CharacterData& lily = CharacterData::Basketball_Boy;
    // The record is static and shared with the other tests, so its save type is put back when the
    // scope ends, even if an exception leaves the test early.
    struct Restore {
        CharacterData& c;
        ~Restore() { c.m_SaveType = CharacterData::SaveType::BasicScramble; }
    } restore{lily};
    lily.m_SaveType = CharacterData::SaveType::Unsecure;
    lily.Unlock(0);
    EXPECT_EQ(Prefs::GetInt("SkinEricUnlocked", 0), 1);
    EXPECT_TRUE(lily.IsUnlocked(0));
    // The plain 1 lies under the same key, yet the guarded read returns 0 because it has no
    // scrambled counterpart.
    EXPECT_EQ(PlayerData::GetIntSecure("SkinEricUnlocked"), 0) << "nothing guarded was written";
}

TEST_F(RosterTest, SelectingALockedEntryLeavesTheSelectionAsItWas) {
    // Gives the test a valid selection to hold on to; the attempts below must leave it untouched.
    CharacterData::Tobin_Flair.UnlockAndSelect(0);
    HoverboardData::TobinFlairHoverboard.UnlockAndSelect();
    CharacterData::Lumesse_8.SetAsSelected(0);
    // The character is unlocked but this costume is not, so the lock is checked per costume.
    CharacterData::Tobin_Flair.SetAsSelected(1);
    HoverboardData::SurferHoverboard.SetAsSelected();
    EXPECT_EQ(PlayerData::CharacterSelected(), 0);
    EXPECT_EQ(PlayerData::CharacterCostumeSelected(), 0);
    EXPECT_EQ(PlayerData::BikeSelected(), 0);
    // The costume number takes part in the answer, so the same character is equipped in look 0 and
    // not in look 1.
    EXPECT_TRUE(CharacterData::Tobin_Flair.IsEquipped(0));
    EXPECT_FALSE(CharacterData::Tobin_Flair.IsEquipped(1));
    EXPECT_FALSE(CharacterData::Lumesse_8.IsEquipped(0));
    EXPECT_TRUE(HoverboardData::TobinFlairHoverboard.IsEquipped());
}

TEST_F(RosterTest, UnlockAndSelectSurviveARelaunchButAnUnlockAloneIsNotFlushed) {
    UseFileStore();
    CharacterData::Skater_Girl2.UnlockAndSelect(1);
    HoverboardData::SurferHoverboard.UnlockAndSelect();
    // The bare unlocks come after the flushing calls on purpose: a flush following them could
    // carry them to the file and hide that Unlock does not save by itself.
    CharacterData::Lumesse_7.Unlock(0);
    HoverboardData::BomberGirlHoverboard.Unlock();
    Relaunch();
    EXPECT_TRUE(CharacterData::Skater_Girl2.IsUnlocked(1));
    EXPECT_TRUE(CharacterData::Skater_Girl2.IsEquipped(1));
    // 5 is the id of Skater_Girl2; the costume is saved as a separate value, so both must survive.
    EXPECT_EQ(PlayerData::CharacterSelected(), 5);
    EXPECT_EQ(PlayerData::CharacterCostumeSelected(), 1);
    EXPECT_TRUE(HoverboardData::SurferHoverboard.IsUnlocked());
    EXPECT_TRUE(HoverboardData::SurferHoverboard.IsEquipped());
    EXPECT_FALSE(CharacterData::Lumesse_7.IsUnlocked(0)) << "unlock without a flush is lost";
    EXPECT_FALSE(HoverboardData::BomberGirlHoverboard.IsUnlocked());
}

}  // namespace
