#pragma once

#include <array>
#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/DeclaredFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "menus/IMenu.h"
#include "progression/CardRewards.h"
#include "progression/Tokens.h"

class CardRewardsManager;

// The mystery card game: three face-down cards are dealt, the player picks one, it turns over
// to show a prize drawn by weight from the card table, the prize goes into the player's stock
// and is saved at once, and a tap continues. The screen owns the card prize tables and with
// them the token counters, so they exist from the game scene's first frame.
class MenuMysteryCard : public IMenu {
public:
    // One card: its animated face and back, the pictures of every prize and the amount on the face.
    struct MysteryCard {
        VELLORA_FIELDS(MysteryCard);
        // Clips "Show", "Rotate" and "Hide"; its parent is the holder that moves.
        VELLORA_FIELD(engine::Ref<engine::GameObject>, Card);
        VELLORA_FIELD(engine::Ref<engine::GameObject>, CoinsSprite1);
        VELLORA_FIELD(engine::Ref<engine::GameObject>, CoinsSprite2);
        VELLORA_FIELD(engine::Ref<engine::GameObject>, CoinsSprite3);
        VELLORA_FIELD(engine::Ref<engine::GameObject>, CoinsSprite4);
        VELLORA_FIELD(engine::Ref<engine::GameObject>, HelmetSprite);
        VELLORA_FIELD(engine::Ref<engine::GameObject>, BonusBlastSprite);
        VELLORA_FIELD(engine::Ref<engine::GameObject>, HelicopterSprite);
        VELLORA_FIELD(engine::Ref<engine::GameObject>, GemsSprite);
        VELLORA_FIELD(engine::Ref<engine::GameObject>, BubblesSprite);
        VELLORA_FIELD(engine::Ref<engine::GameObject>, RudodSprite);
        VELLORA_FIELD(engine::Ref<engine::GameObject>, CoreySprite);
        VELLORA_FIELD(engine::Ref<engine::GameObject>, BubblesBikeSprite);
        VELLORA_FIELD(engine::Ref<engine::GameObject>, RudodBikeSprite);
        VELLORA_FIELD(engine::Ref<engine::GameObject>, CoreyBikeSprite);
        VELLORA_FIELD(engine::Ref<engine::UIText>, amount);

        // Shows the prize on the card and in the two prize texts, pays it and saves.
        void SetSpriteAndTextForReward(const CardRewards& cardReward, const engine::Ref<engine::UIText>& reward,
                                       const engine::Ref<engine::UIText>& rewardBack);
        // Draws a token, counts it and shows it; a token set completed marks the character unlocked.
        void GetTokenType(CardRewardsManager& manager, const engine::Ref<engine::UIText>& reward);
        void HideAllSprites();
    };

    // A token set was completed by a card: closing shows the character unlock card.
    static inline bool UnlockedCharacter = false;
    static inline Tokens::TokenType UnlockedCharacterType = Tokens::TokenType::RUDOD;

    VELLORA_FIELDS(MenuMysteryCard);
    // Clips "Start" and "Spin".
    VELLORA_FIELD(engine::Ref<engine::GameObject>, Starburst);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, TapToContinue);
    // The three cards, left to right.
    VELLORA_FIELD(std::vector<MysteryCard>, Cards);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, CardButton0);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, CardButton1);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, CardButton2);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, Holder);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, ChooseACard);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, YouWon);
    VELLORA_FIELD(engine::Ref<engine::UIText>, PrizeText);
    VELLORA_FIELD(engine::Ref<engine::UIText>, PrizeTextBack);
    // Where a picked side card moves to.
    VELLORA_FIELD(glm::vec3, CenterCardPosition, 56.22629f, -1.649f, -0.2906048f);

    static constexpr int kCards = 3;
    static constexpr float kDealStep = 0.3f;
    static constexpr float kTapDelay = 1.0f;
    static constexpr float kHideTime = 0.3f;

    void Start() override;
    void Show() override;
    void OnBackButtonPressed() override;

    void CardButton1OnClick() { PickCard(0); }
    void CardButton2OnClick() { PickCard(1); }
    void CardButton3OnClick() { PickCard(2); }
    void TapToContinueOnClick() { BackButtonOnClick(); }
    void BackButtonOnClick();

    void CardClicked();
    void ResetForAnimation();
    engine::Routine AnimatedShow(std::function<void()> finishAction);
    engine::Routine ShowCards();
    engine::Routine AnimatedHide(std::function<void()> finishAction);
    engine::Routine DelayedExit();

    std::shared_ptr<CardRewardsManager> cardRewardsManager;
    glm::vec3 initialCard0Position{0.0f};
    glm::vec3 initialCard1Position{0.0f};
    glm::vec3 initialCard2Position{0.0f};
    bool isAnimating = false;
    bool canClick = false;

private:
    void PickCard(int index);
    engine::GameObject* CardParent(int index) const;
    glm::vec3& InitialCardPosition(int index);
};
