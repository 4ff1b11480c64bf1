// What a mission asks, in words: a prefix, the goal and a suffix, or a fixed text.
#include "foundation/util/ZKUtility.h"
#include "progression/Mission.h"

namespace {

// The two halves around the goal number. Each half brings its own space next to the number, so the
// caller joins them without adding any. A null prefix means the kind has no such phrase.
struct Words {
    const char* prefix;
    const char* suffix;
};

// Kinds 0 to 30 and 39, by kind; the others have a fixed text.
Words WordsFor(MissionType kind) {
    switch (kind) {
        case MissionType::CollectCoins: return {"Collect ", " coins"};
        case MissionType::RunDistance: return {"Ride ", " meters"};
        case MissionType::GainPoints: return {"Score ", " points"};
        case MissionType::GainPointsWithMultiplier: return {"Score ", " points with 2X multiplier"};
        case MissionType::Jumps: return {"Jump ", " times"};
        case MissionType::PlayGame: return {"Ride ", " times"};
        case MissionType::PickupWithMagnet: return {"Collect ", " coins with Magnet Powerup"};
        case MissionType::PickupWithCoinMultiplier: return {"Collect ", " coins with Coin Multiplier Powerup"};
        case MissionType::SecondsInClouds: return {"Spend ", " seconds Gliding"};
        case MissionType::GrindForSeconds: return {"Spend ", " seconds Grinding"};
        case MissionType::DistanceWithoutPowerup: return {"Ride ", " meters without collecting a Powerup"};
        case MissionType::DistanceWithoutCoins: return {"Ride ", " meters without collecting any Coins"};
        case MissionType::DistanceWithZIZ: return {"Ride ", " meters on ZIZ"};
        case MissionType::DistanceWithChopper: return {"Ride ", " meters on Chopper"};
        case MissionType::UseHelmet: return {"Use ", " Boards(s)"};
        case MissionType::PickupWithGlider: return {"Collect ", " coins whilst Gliding"};
        case MissionType::HitMegaRamp: return {"Jump off ", " Mega Ramp(s)"};
        case MissionType::GoThroughTunnel: return {"Go over/through ", " tunnels"};
        case MissionType::CrossBrokenBridge: return {"Cross ", " Broken Bridge(s)"};
        case MissionType::PurchaseAndUseSuperBoost: return {"Use ", " Super Boost(s)"};
        case MissionType::PurchaseAndUseDeathRocket: return {"Use ", " Bonus Blast(s)"};
        case MissionType::PurchaseAnItem: return {"Purchase ", " Item(s) from the Shop"};
        case MissionType::VisitPark: return {"Visit the Park ", " times"};
        case MissionType::GainRank: return {"Gain ", " Rank(s)"};
        case MissionType::Revive: return {"Revive ", " Times"};
        case MissionType::DoubleJump: return {"Double Jump ", " Times"};
        case MissionType::PickUpPowerup: return {"Pick Up ", " Powerups"};
        case MissionType::CollectCoinsWithGlider: return {"Collect ", " Coins Whilst Gliding"};
        case MissionType::Spring: return {"Bounce Off ", " Spring(s)"};
        case MissionType::ChangeLanes: return {"Change Lanes ", " Time(s)"};
        case MissionType::Slide: return {"Slide (swipe down) ", " Time(s)"};
        case MissionType::BeatFriendsScore: return {"Beat ", " Friends Score(s)"};
        // The null prefix sends GenerateDescriptionFromMission to FixedText. A new kind that shows
        // its goal needs a case above, or its number will not appear.
        default: return {nullptr, nullptr};
    }
}

// Whole phrases for kinds whose text shows no goal. They carry no full stop, because the caller
// adds the ending.
const char* FixedText(MissionType kind) {
    switch (kind) {
        case MissionType::RideAsMax: return "Ride As Sophie";
        case MissionType::RideAsAmy: return "Ride As Emily";
        case MissionType::RideAsJosh: return "Ride As Camilla";
        case MissionType::RideAsLeon: return "Ride As Leon";
        case MissionType::RideAsNinja: return "Ride As Ninja";
        case MissionType::RideAsTobin: return "Ride As Tobin";
        case MissionType::RideAsCharlie: return "Ride As Charlie";
        case MissionType::RideAsRoboy: return "Ride As Roboy";
        case MissionType::ShareOnFacebook: return "Share Score On Facebook";
        case MissionType::NoMoreMissions: return "More Missions Coming Soon";
        // An empty text and not null, since the caller assigns the result to a std::string, which
        // must not be given a null pointer. Such a kind ends up with only the ending as its
        // description.
        default: return "";
    }
}

}  // namespace

// Builds the sentence in two steps: the body from WordsFor or FixedText, then the ending. A
// CollectCoins mission with a goal of 250 that must be done in one run gives "Collect " + "250" +
// " coins" + " in one run.", which reads "Collect 250 coins in one run."
std::string Mission::GenerateDescriptionFromMission(const Mission& mission) {
    const MissionType kind = mission.Type();
    const Words words = WordsFor(kind);
    std::string text;
    // Testing the prefix alone is enough, because WordsFor sets both halves or neither.
    if (words.prefix) {
        // The prefix is made a std::string first because two plain character pointers cannot be
        // joined with +. The goal comes from Goal() and not from the table row, so the text shows
        // the value after any scaling done on reading.
        text = std::string(words.prefix) + ZKUtility::NumberWithCommas(mission.Goal()) + words.suffix;
    } else {
        text = FixedText(kind);
    }
    // Added after both branches, so a fixed text gets it too: "Ride As Ninja" becomes "Ride As
    // Ninja." when the mission may span several runs.
    text += mission.OneRun() ? " in one run." : ".";
    return text;
}
