/*
 * Runs the card game from deal to exit. Show resets the cards and chains AnimatedShow into
 * ShowCards, which sets canClick once the last card is out. PickCard draws, pays and saves the
 * prize before the card turns, then shuts out further picks while DelayedExit brings up the
 * continue button. That button, or the back key once the button is visible, leads to
 * BackButtonOnClick, which waits briefly and chooses where to go next. Picture, wording and
 * payment of a prize come from one table row, found by reward type.
 */
#include "menus/screens/MenuMysteryCard.h"

#include <string>
#include <utility>

#include "engine/animation/Animation.h"
#include "engine/core/Transform.h"
#include "foundation/audio/GameAudioController.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "foundation/util/SaturatingAdd.h"
#include "foundation/util/ZKUtility.h"
#include "menus/NMenuManager.h"
#include "menus/screens/ScreenParts.h"
#include "progression/CardRewardsManager.h"
#include "services/ZKConsentForm.h"

using screenparts::SetActive;

namespace {

using Card = MenuMysteryCard::MysteryCard;
using R = CardRewards::RewardType;

// The counter a prize is added to. The player sees other words for some: DeathRockets are shown as
// bonus blasts, and Hoverboards are kept in the helmet quantity.
enum class Stock { Coins, Gems, SuperBoosts, DeathRockets, Hoverboards };

// One row of the prize table. The sprite is a pointer to member, so a single constant table serves
// all the cards: applied to a card, it yields that card's own picture. The two strings are plain
// literals, so a changed count must be changed in them as well.
struct Prize {
    engine::Ref<engine::GameObject> Card::*sprite;
    const char* amount;
    const char* text;
    Stock stock;
    int count;
};

// Each prize in the order of its reward type.
constexpr Prize kPrizes[CardRewardsManager::kPrizes] = {
    {&Card::CoinsSprite4, "x250k ", "250,000 COINS!", Stock::Coins, 250000},
    {&Card::CoinsSprite3, "x10k ", "10,000 COINS!", Stock::Coins, 10000},
    {&Card::CoinsSprite2, "x5k ", "5,000 COINS!", Stock::Coins, 5000},
    {&Card::CoinsSprite1, "x2k ", "2,000 COINS!", Stock::Coins, 2000},
    {&Card::CoinsSprite1, "x1k ", "1,000 COINS!", Stock::Coins, 1000},
    {&Card::CoinsSprite1, "x500 ", "500 COINS!", Stock::Coins, 500},
    {&Card::CoinsSprite1, "x400 ", "400 COINS!", Stock::Coins, 400},
    {&Card::CoinsSprite1, "x300 ", "300 COINS!", Stock::Coins, 300},
    {&Card::CoinsSprite1, "x200 ", "200 COINS!", Stock::Coins, 200},
    {&Card::GemsSprite, "x5 ", "5 GEMS!", Stock::Gems, 5},
    {&Card::GemsSprite, "x2 ", "2 GEMS!", Stock::Gems, 2},
    {&Card::GemsSprite, "x1 ", "1 GEM!", Stock::Gems, 1},
    {&Card::HelicopterSprite, "x5 ", "5 SUPER BOOSTS!", Stock::SuperBoosts, 5},
    {&Card::HelicopterSprite, "x3 ", "3 SUPER BOOSTS!", Stock::SuperBoosts, 3},
    {&Card::HelicopterSprite, "x1 ", "1 SUPER BOOST!", Stock::SuperBoosts, 1},
    {&Card::BonusBlastSprite, "x5 ", "5 BONUS BLASTS!", Stock::DeathRockets, 5},
    {&Card::BonusBlastSprite, "x3 ", "3 BONUS BLASTS!", Stock::DeathRockets, 3},
    {&Card::BonusBlastSprite, "x1 ", "1 BONUS BLAST!", Stock::DeathRockets, 1},
    {&Card::HelmetSprite, "x10 ", "10 HOVERBOARDS!", Stock::Hoverboards, 10},
    {&Card::HelmetSprite, "x5 ", "5 HOVERBOARDS!", Stock::Hoverboards, 5},
    {&Card::HelmetSprite, "x3 ", "3 HOVERBOARDS!", Stock::Hoverboards, 3},
    {&Card::HelmetSprite, "x2 ", "2 HOVERBOARDS!", Stock::Hoverboards, 2},
    {&Card::HelmetSprite, "x1 ", "A HOVERBOARD!", Stock::Hoverboards, 1},
};

// Raises the running count first and then copies it to the player data, so both hold the same
// figure. Saving is left to the caller.
void Pay(Stock stock, int count) {
    switch (stock) {
        case Stock::Coins:
            GameData::SetCoinsToSpend(SaturatingAdd(GameData::CoinsToSpend(), count));
            // The total is read back rather than added up again, so the player data gets what the
            // game state now holds.
            PlayerData::SetCoins(GameData::CoinsToSpend());
            break;
        case Stock::Gems:
            GameData::GemsToSpend = SaturatingAdd(GameData::GemsToSpend, count);
            PlayerData::SetGems(GameData::GemsToSpend);
            break;
        case Stock::SuperBoosts:
            GameData::SetSuperBoostQuantity(SaturatingAdd(GameData::SuperBoostQuantity(), count));
            PlayerData::SetSuperBoost(GameData::SuperBoostQuantity());
            break;
        case Stock::DeathRockets:
            GameData::SetDeathRocketQuantity(SaturatingAdd(GameData::DeathRocketQuantity(), count));
            PlayerData::SetDeathRocket(GameData::DeathRocketQuantity());
            break;
        case Stock::Hoverboards:
            GameData::SetHelmetQuantity(SaturatingAdd(GameData::HelmetQuantity(), count));
            PlayerData::SetHelmet(GameData::HelmetQuantity());
            break;
    }
}

// The token cards: the picture and the prize line of each character and board token.
struct TokenFace {
    engine::Ref<engine::GameObject> Card::*sprite;
    const char* text;
};

// The token type is the index, so the faces must stay in the order of the enum: 0 to 5 find a
// face, anything else gives null. The table is static, which keeps the returned pointer valid
// after the call.
const TokenFace* FaceOf(Tokens::TokenType type) {
    static const TokenFace faces[] = {
        {&Card::RudodSprite, "A RUDOD TOKEN!"},          {&Card::BubblesSprite, "A BUBBLES TOKEN!"},
        {&Card::CoreySprite, "A COREY TOKEN!"},          {&Card::RudodBikeSprite, "A RUDOD BOARD TOKEN!"},
        {&Card::BubblesBikeSprite, "A BUBBLES BOARD TOKEN!"}, {&Card::CoreyBikeSprite, "A COREY BOARD TOKEN!"},
    };
    const int at = static_cast<int>(type);
    return at >= 0 && at < static_cast<int>(std::size(faces)) ? &faces[at] : nullptr;
}

void SetText(const engine::Ref<engine::UIText>& text, const std::string& value) {
    if (engine::UIText* t = text.Get()) t->SetText(value);
}

// Null when the object is unset or carries no Animation, so callers skip the clip and go on.
engine::Animation* ClipsOf(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* go = object.Get();
    return go != nullptr ? go->GetComponent<engine::Animation>() : nullptr;
}

void PlayClip(const engine::Ref<engine::GameObject>& object, const char* clip) {
    if (engine::Animation* clips = ClipsOf(object)) clips->Play(clip);
}

}  // namespace

void MenuMysteryCard::MysteryCard::HideAllSprites() {
    // A new prize picture has to be listed here too, or it would stay visible when its card is
    // used for another prize.
    for (auto sprite : {&Card::CoinsSprite1, &Card::CoinsSprite2, &Card::CoinsSprite3, &Card::CoinsSprite4,
                        &Card::HelmetSprite, &Card::BonusBlastSprite, &Card::HelicopterSprite, &Card::GemsSprite,
                        &Card::BubblesSprite, &Card::RudodSprite, &Card::CoreySprite, &Card::BubblesBikeSprite,
                        &Card::RudodBikeSprite, &Card::CoreyBikeSprite}) {
        SetActive(this->*sprite, false);
    }
}

void MenuMysteryCard::MysteryCard::SetSpriteAndTextForReward(const CardRewards& cardReward,
                                                             const engine::Ref<engine::UIText>& reward,
                                                             const engine::Ref<engine::UIText>& rewardBack) {
    HideAllSprites();
    const int type = static_cast<int>(cardReward.Reward);
    // The token prize is in no table: it shows nothing and pays nothing.
    if (type >= 0 && type < CardRewardsManager::kPrizes) {
        // Type 9, for example, is the first gem row: the face reads "x5 ", the prize line "5
        // GEMS!", and 5 gems are paid.
        const Prize& prize = kPrizes[type];
        SetActive(this->*prize.sprite, true);
        SetText(amount, prize.amount);
        SetText(reward, prize.text);
        Pay(prize.stock, prize.count);
    }
    // The back copies whatever the front label now holds, so the two agree even when no row
    // matched; without a front label the back is cleared.
    if (engine::UIText* back = rewardBack.Get()) back->SetText(reward.Get() != nullptr ? reward->Text() : std::string());
    if (engine::UIText* face = amount.Get()) {
        // Longer amounts are drawn smaller to stay on the card.
        const std::size_t length = face->Text().size();
        // The trailing space counts: "x5 " has 3 characters and gets 0.07, "x10 " has 4 and gets
        // 0.06, "x200 " and "x250k " have 5 and 6 and get 0.04.
        const float scale = length <= 3 ? 0.07f : length == 4 ? 0.06f : 0.04f;
        face->transform()->SetLocalScale(glm::vec3(scale));
    }
    // Saving here, before the card has turned, means that leaving during the animation does not
    // cost the player the prize.
    PlayerData::SaveAll();
}

// A draw without a token changes nothing. Otherwise the token is counted before CanReceive is
// asked, so the one that completes a set is already included in the answer. The unlock is only
// noted in the static flags; BackButtonOnClick acts on it when the screen closes.
void MenuMysteryCard::MysteryCard::GetTokenType(CardRewardsManager& manager, const engine::Ref<engine::UIText>& reward) {
    TokenRewards* drawn = manager.GetRandomTokenReward();
    if (drawn == nullptr || drawn->token == nullptr) return;
    Tokens& token = *drawn->token;
    token.SetCurrentTokens(token.CurrentTokens() + 1);
    // A token without a face is still counted; only its picture and texts are left out.
    if (const TokenFace* face = FaceOf(token.Token())) {
        SetText(amount, "x1 ");
        SetText(reward, face->text);
        SetActive(this->*face->sprite, true);
    }
    if (!token.CanReceive()) {
        UnlockedCharacter = true;
        UnlockedCharacterType = token.Token();
    }
}

void MenuMysteryCard::Start() {
    // The handlers are numbered one above the buttons: CardButton0 calls CardButton1OnClick, which
    // picks index 0.
    screenparts::OnClick(this, CardButton0, &MenuMysteryCard::CardButton1OnClick);
    screenparts::OnClick(this, CardButton1, &MenuMysteryCard::CardButton2OnClick);
    screenparts::OnClick(this, CardButton2, &MenuMysteryCard::CardButton3OnClick);
    screenparts::OnClick(this, TapToContinue, &MenuMysteryCard::TapToContinueOnClick);
    for (int i = 0; i < kCards; ++i) {
        // The places laid out in the scene are recorded before a pick can move a card, because
        // ResetForAnimation puts the cards back there.
        if (engine::GameObject* parent = CardParent(i)) InitialCardPosition(i) = parent->transform()->LocalPosition();
    }
    cardRewardsManager = std::make_shared<CardRewardsManager>();
}

// The parent is what slides to the centre, apart from the card that plays the clips. Null for an
// index outside Cards, an unset card or a card without a parent, so loops up to kCards also work
// when fewer cards are set up.
engine::GameObject* MenuMysteryCard::CardParent(int index) const {
    if (index < 0 || index >= static_cast<int>(Cards.size())) return nullptr;
    engine::GameObject* card = Cards[static_cast<std::size_t>(index)].Card.Get();
    engine::Transform* parent = card != nullptr ? card->transform()->Parent() : nullptr;
    return parent != nullptr ? parent->gameObject() : nullptr;
}

// Returns a reference so that Start can store through it. Indexes other than 0 and 1 fall to the
// third card.
glm::vec3& MenuMysteryCard::InitialCardPosition(int index) {
    return index == 0 ? initialCard0Position : index == 1 ? initialCard1Position : initialCard2Position;
}

void MenuMysteryCard::Show() {
    IMenu::Show();
    // Hiding this button also disables the back key, since OnBackButtonPressed looks at whether it
    // is active.
    if (engine::UIButton* tap = TapToContinue.Get()) tap->gameObject()->SetActive(false);
    // The flag is static and outlives a showing, so an earlier unlock must not carry over into
    // this game.
    UnlockedCharacter = false;
    ResetForAnimation();
    SetActive(ChooseACard, true);
    SetActive(YouWon, false);
    if (engine::Animation* burst = ClipsOf(Starburst)) {
        burst->Play("Start");
        burst->PlayQueued("Spin");
    }
    canClick = false;
    for (MysteryCard& card : Cards) {
        if (engine::Animation* clips = ClipsOf(card.Card)) {
            // Played at speed zero from its start, the clip holds the card in its opening pose;
            // the card is then hidden until its turn in the deal.
            clips->Rewind("Show");
            clips->Play("Show");
            if (engine::AnimationState* show = clips->GetState("Show")) show->SetSpeed(0.0f);
        }
        SetActive(card.Card, false);
    }
    // The deal is started from the finish action, so no card appears before the 0.3 second lead-in
    // is over.
    StartRoutine(AnimatedShow([this] { StartRoutine(ShowCards()); }));
}

void MenuMysteryCard::ResetForAnimation() {
    if (engine::GameObject* holder = Holder.Get()) holder->transform()->SetLocalScale(glm::vec3(1.0f));
    for (int i = 0; i < kCards; ++i) {
        // Undoes the slide to the centre that a picked side card made in the previous game.
        if (engine::GameObject* parent = CardParent(i)) parent->transform()->SetLocalPosition(InitialCardPosition(i));
    }
}

// Lead-in of 0.05 plus 0.25 seconds. While it runs, isAnimating makes BackButtonOnClick refuse to
// close.
engine::Routine MenuMysteryCard::AnimatedShow(std::function<void()> finishAction) {
    isAnimating = true;
    ResetForAnimation();
    co_await engine::WaitSeconds{0.05f};
    for (MysteryCard& card : Cards) {
        // Ends the clips that Show left standing at speed zero, before ShowCards plays them
        // properly.
        if (engine::Animation* clips = ClipsOf(card.Card)) clips->Stop();
    }
    co_await engine::WaitSeconds{0.25f};
    isAnimating = false;
    if (finishAction) finishAction();
}

engine::Routine MenuMysteryCard::ShowCards() {
    for (MysteryCard& card : Cards) {
        SetActive(card.Card, true);
        if (engine::Animation* clips = ClipsOf(card.Card)) {
            clips->Play("Show");
            // Show set this speed to zero; without restoring it the card would stay frozen in its
            // first pose.
            if (engine::AnimationState* show = clips->GetState("Show")) show->SetSpeed(1.0f);
        }
        GameAudioController::PlayCardWhoosh();
        // With three cards the deals fall at 0, 0.3 and 0.6 seconds. The wait follows the last
        // card too, so picking opens at about 0.9 seconds.
        co_await engine::WaitSeconds{kDealStep};
    }
    canClick = true;
}

// Accepts one pick per deal: canClick is false until all cards are out and again after the pick.
// The prize is drawn now, not at the deal, and the index plays no part in the draw, so it only
// decides which card shows the result.
void MenuMysteryCard::PickCard(int index) {
    if (!canClick || index < 0 || index >= static_cast<int>(Cards.size())) return;
    // The screen's own tables come first; the shared instance serves only when Start has not made
    // them.
    CardRewardsManager* manager = cardRewardsManager ? cardRewardsManager.get() : CardRewardsManager::Instance;
    CardRewards* reward = manager != nullptr ? manager->GetRandomCardReward() : nullptr;
    if (reward != nullptr) Cards[static_cast<std::size_t>(index)].SetSpriteAndTextForReward(*reward, PrizeText, PrizeTextBack);
    // Called even when no prize was drawn, because it starts the routine that brings up the
    // continue button; otherwise the player would have no way on.
    CardClicked();
    for (int i = 0; i < static_cast<int>(Cards.size()); ++i) PlayClip(Cards[static_cast<std::size_t>(i)].Card, i == index ? "Rotate" : "Hide");
    // The middle card is already in the middle.
    if (index != 1) ZKUtility::TweenPositionEaseInOut(CardParent(index), TWEEN_POSITION_TIME, CenterCardPosition);
    canClick = false;
}

void MenuMysteryCard::CardClicked() {
    SetActive(ChooseACard, false);
    SetActive(YouWon, true);
    GameAudioController::PlayCardFlipPop();
    StartRoutine(DelayedExit());
}

// Keeps the prize on view for a second before a tap or the back key can close the screen.
engine::Routine MenuMysteryCard::DelayedExit() {
    co_await engine::WaitSeconds{kTapDelay};
    if (engine::UIButton* tap = TapToContinue.Get()) tap->gameObject()->SetActive(true);
}

// Moves nothing itself: it holds isAnimating for 0.3 seconds and then hands over. A second tap in
// that time is refused, so the finish action runs once.
engine::Routine MenuMysteryCard::AnimatedHide(std::function<void()> finishAction) {
    isAnimating = true;
    co_await engine::WaitSeconds{kHideTime};
    isAnimating = false;
    if (finishAction) finishAction();
}

void MenuMysteryCard::BackButtonOnClick() {
    if (isAnimating || !IsPanelShowing()) return;
    StartRoutine(AnimatedHide([] {
        NMenuManager* menus = NMenuManager::Manager.Get();
        if (menus == nullptr) return;
        // The lambda captures nothing; it can read the unlock because both flags are static.
        if (!UnlockedCharacter) {
            const std::size_t count = menus->StackSize();
            // With this screen on top, count - 2 is the one directly beneath: of 3 screens, index
            // 1. Testing count > 1 first keeps the unsigned subtraction from wrapping.
            const bool afterRunBeneath = count > 1 && menus->IsAfterRunScreen(menus->MenuStack[count - 2].Get());
            if (GameData::GameState == GameState::Death && !afterRunBeneath) {
                // After a run in a scene without a results screen nothing to show lies beneath:
                // the run's end goes back to the menus rather than popping to a hidden screen.
                menus->PopMenu(false);
                menus->BackToMenusAfterRun();
                return;
            }
            menus->PopMenu();
            menus->CheckShop();
        } else {
            menus->PopMenu(false);
            menus->DisplayMenuCardCharacterUnlock(UnlockedCharacterType);
            // Cleared once handed over, so the same unlock is not shown again at a later closing.
            UnlockedCharacter = false;
        }
    }));
}

void MenuMysteryCard::OnBackButtonPressed() {
    // Before the prize shows the back key does nothing.
    const engine::UIButton* tap = TapToContinue.Get();
    // The button's active state is the only record that the prize has been shown, so a missing
    // button blocks the back key as well.
    if (tap != nullptr && tap->gameObject()->ActiveSelf() && !ZKConsentForm::showing) BackButtonOnClick();
}
