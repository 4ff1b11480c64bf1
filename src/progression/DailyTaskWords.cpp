// The 125 words of the day, all lower case, 4 to 8 letters.
#include "progression/DailyTaskManager.h"

// ResetWord draws an index below kWordCount, so the list must fill the array: an unfilled place
// would be an empty word, which CheckForWordReset takes for no word at all. Letters outside a to z
// have no picture in LetterIndex. A word's length is its number of pickups, eight for "isabella".
// The word itself is saved, not its index, so reordering the list leaves a word in progress
// intact.
const std::array<std::string_view, DailyTaskManager::kWordCount> DailyTaskManager::Words = {
    "keep", "pony", "ramp", "rail", "lord", "germs", "jump", "flip", "spin", "ruby", "pads", "grip", "land",
    "hair", "coin", "royal", "nose", "city", "foot", "hand", "king", "ring", "back", "pick", "love", "roll",
    "rear", "heir", "look", "moat", "heel", "ride", "knee", "tail", "wall", "turn", "fast", "fairy", "race",
    "dash", "opal", "deck", "mute", "maid", "fair", "pets", "belt", "beef", "walk", "over", "side", "cute",
    "snap", "ball", "gold", "tale", "lady", "cake", "cave", "drop", "happy", "grind", "stunt", "glide", "boost",
    "wheel", "board", "score", "regal", "smith", "smile", "jewel", "witch", "combo", "front", "shoes", "disco",
    "magic", "stand", "point", "swing", "under", "dream", "elbow", "funky", "stall", "slide", "plant", "split",
    "story", "noble", "crazy", "sweet", "grace", "quick", "laugh", "bonus", "ruler", "style", "ledge", "dance",
    "dress", "super", "gown", "power", "title", "roast", "twist", "salad", "queen", "camel", "court", "grape",
    "break", "horse", "quest", "tiara", "charm", "crown", "anna", "isabella", "tanya", "ariel", "camilla",
    "lily",
};
