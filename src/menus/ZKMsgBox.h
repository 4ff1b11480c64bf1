#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

enum class ZKMsgBoxType { YES_NO = 0, OK = 1, ADVERT = 2, RATE = 3, YES_NO_ADVERT = 4 };
enum class ZKIconType { NONE = 0, GEM = 1, COIN = 2, RATE = 3, LUMESSES = 4 };
enum class ZKMsgBoxResponse { YES = 0, NO = 1, OK = 2 };
using ZKMsgBoxHandler = std::function<void(ZKMsgBoxResponse response)>;

// The game's one modal message box: messages are queued with Show and shown one after another;
// the player's answer (a button, or Escape for the back key) goes to the message's callback.
// The panel's parts are set in the scene; a box whose parts are missing answers at once.
class ZKMsgBox : public engine::Behaviour {
public:
    struct ZKMsgBoxMessage {
        std::string Title;  // upper-cased
        std::string Message;
        ZKMsgBoxType MsgType = ZKMsgBoxType::OK;
        ZKMsgBoxHandler CallBack;
        ZKIconType Icon = ZKIconType::NONE;
    };

    static void Show(std::string_view title, std::string_view message, ZKMsgBoxType type,
                     ZKMsgBoxHandler callbackHandle, ZKIconType icon);
    static void Show(std::string_view title, std::string_view message, ZKMsgBoxType type);
    static void Show(std::string_view title, std::string_view message);
    // True while a message is on screen (not while it is only queued).
    static bool IsShowingDialog();
    static ZKMsgBox* Instance() { return _Instance.Get(); }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void ButtonYes_OnClick() { Answer(ZKMsgBoxResponse::YES); }
    void ButtonNo_OnClick() { Answer(ZKMsgBoxResponse::NO); }
    void ButtonOk_OnClick() { Answer(ZKMsgBoxResponse::OK); }

    const std::optional<ZKMsgBoxMessage>& CurrentMessage() const { return m_CurrentMessage; }
    std::size_t QueuedCount() const { return m_MessageBoxQueue.size(); }

    // The box's parts, set in the scene.
    engine::Ref<engine::GameObject> PanelParent, ScaleParent, TitleLabel, MainTextLabel;
    engine::Ref<engine::GameObject> ButtonYes, ButtonNo, ButtonOk, ButtonAdvert, ButtonQuit, ButtonYesAd;
    engine::Ref<engine::GameObject> GemIcon, CoinIcon, LumesseIcon, RateIcon;

private:
    bool CanShow() const;
    void Display(ZKMsgBoxMessage message);
    void ApplyLayout(ZKMsgBoxType type);
    void ApplyIcon(ZKIconType icon);
    void Answer(ZKMsgBoxResponse response);

    static inline engine::Ref<ZKMsgBox> _Instance;
    std::deque<ZKMsgBoxMessage> m_MessageBoxQueue;
    std::optional<ZKMsgBoxMessage> m_CurrentMessage;
};
