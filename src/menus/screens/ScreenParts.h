#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "foundation/state/GameData.h"
#include "foundation/util/ZKUtility.h"

// Small steps the screens share on the parts their scene gives them, any of which may be absent.
namespace screenparts {

inline void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

// A text and its shadow copy, which always repeats it.
inline void SetTextPair(const engine::Ref<engine::UIText>& front, const engine::Ref<engine::UIText>& back,
                        const std::string& text) {
    if (engine::UIText* t = front.Get()) t->SetText(text);
    if (engine::UIText* t = back.Get()) t->SetText(text);
}

// The button's clicks run the screen's handler for as long as the screen lives.
template <class Screen>
void OnClick(Screen* screen, const engine::Ref<engine::UIButton>& button, void (Screen::*handler)()) {
    if (engine::UIButton* b = button.Get()) b->Clicked().Add(screen, [screen, handler]() { (screen->*handler)(); });
}

// The object's local position, or the origin when the scene gave none.
inline glm::vec3 RestOf(const engine::Ref<engine::GameObject>& object) {
    const engine::GameObject* go = object.Get();
    return go != nullptr ? go->transform()->LocalPosition() : glm::vec3(0.0f);
}

// The run wallet's coin and gem totals as a screen shows them, each rewritten only when it
// changes, so a screen can follow the wallet every frame without building texts.
class WalletTexts {
public:
    void Update(const engine::Ref<engine::UIText>& coinText, const engine::Ref<engine::UIText>& gemText) {
        Write(coinText, shownCoins_, GameData::localCoinsToSpend);
        Write(gemText, shownGems_, GameData::GemsToSpend);
    }
    // The next update writes both totals again.
    void Forget() { shownCoins_ = shownGems_ = -1; }

private:
    static void Write(const engine::Ref<engine::UIText>& text, long long& shown, long long value) {
        if (value == shown) return;
        shown = value;
        if (engine::UIText* t = text.Get()) t->SetText(ZKUtility::NumberWithCommas(value));
    }

    long long shownCoins_ = -1;
    long long shownGems_ = -1;
};

}  // namespace screenparts
