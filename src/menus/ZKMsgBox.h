#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/DeclaredFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"

enum class ZKMsgBoxType { YES_NO = 0, OK = 1, ADVERT = 2, RATE = 3, YES_NO_ADVERT = 4 };
enum class ZKIconType { NONE = 0, GEM = 1, COIN = 2, RATE = 3, LUMESSES = 4 };
enum class ZKMsgBoxResponse { YES = 0, NO = 1, OK = 2 };
using ZKMsgBoxHandler = std::function<void(ZKMsgBoxResponse response)>;

// The game's one modal message box: messages are queued with Show and shown one after another;
// the player's answer (a button, or Escape for the back key) goes to the message's callback.
// The panel's parts are set in the scene. A box whose parts are missing never agrees for the
// player: the caller hears a refusal at once.
class ZKMsgBox : public engine::Behaviour {
public:
    struct ZKMsgBoxMessage {
        std::string Title;  // upper-cased
        std::string Message;
        ZKMsgBoxType MsgType = ZKMsgBoxType::OK;
        ZKMsgBoxHandler CallBack;
        ZKIconType Icon = ZKIconType::NONE;
        bool Ad = false;
    };

    static void Show(std::string_view title, std::string_view message, ZKMsgBoxType type,
                     ZKMsgBoxHandler callbackHandle, ZKIconType icon);
    static void Show(std::string_view title, std::string_view message, ZKMsgBoxType type);
    static void Show(std::string_view title, std::string_view message);
    // True while a message is on screen (not while it is only queued).
    static bool IsShowingDialog();
    // True when, in this frame, a message is on screen or waiting, or one was answered: the
    // back key of such a frame belongs to the box, not to the screens below it.
    static bool OwnsBackKeyThisFrame();
    // The answer an unwired box gives for the player: a refusal, never a YES.
    static ZKMsgBoxResponse Refusal(ZKMsgBoxType type);
    static ZKMsgBox* Instance() { return _Instance.Get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    // The platform side's OK box: "title#message" (further '#' parts are ignored), shown as
    // plain text. Not a scene message: only the program itself calls it.
    void ShowOkDialogFromExternalRequest(std::string_view message);

    void ButtonYes_OnClick() { Answer(ZKMsgBoxResponse::YES); }
    void ButtonNo_OnClick() { Answer(ZKMsgBoxResponse::NO); }
    void ButtonOk_OnClick() { Answer(ZKMsgBoxResponse::OK); }

    const std::optional<ZKMsgBoxMessage>& CurrentMessage() const { return m_CurrentMessage; }
    std::size_t QueuedCount() const { return m_MessageBoxQueue.size(); }

    VELLORA_FIELDS(ZKMsgBox);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, PanelParent);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, ScaleParent);
    VELLORA_FIELD(engine::Ref<engine::UIText>, TitleLabel);
    VELLORA_FIELD(engine::Ref<engine::UIText>, MainTextLabel);
    VELLORA_FIELD(engine::Ref<engine::UIText>, YesButton1);
    VELLORA_FIELD(engine::Ref<engine::UIText>, YesButton2);
    VELLORA_FIELD(engine::Ref<engine::UIText>, NoButton1);
    VELLORA_FIELD(engine::Ref<engine::UIText>, NoButton2);
    VELLORA_FIELD(engine::Ref<engine::UIText>, YesAdButton1);
    VELLORA_FIELD(engine::Ref<engine::UIText>, YesAdButton2);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, ButtonYes);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, ButtonNo);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, ButtonOk);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, ButtonAdvert);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, ButtonQuit);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, ButtonYesAd);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, GemIcon);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, CoinIcon);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, LumesseIcon);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, RateIcon);

private:
    bool CanShow() const;
    void Display(ZKMsgBoxMessage message);
    void DisplayNext();
    void ApplyLayout(ZKMsgBoxType type);
    void ApplyIcon(ZKIconType icon);
    void Answer(ZKMsgBoxResponse response);
    void Attach(const engine::Ref<engine::UIButton>& button, ZKMsgBoxResponse response);
    void MarkBusy();

    static inline engine::Ref<ZKMsgBox> _Instance;
    std::deque<ZKMsgBoxMessage> m_MessageBoxQueue;
    std::optional<ZKMsgBoxMessage> m_CurrentMessage;
    long long busyFrame_ = -1;
};

// The platform side's answer to a native yes/no question, and a shortcut for an OK box.
class ZKDialogBox : public engine::Behaviour {
public:
    using YesNoDialogFunction = std::function<void(bool yes)>;

    static void showConfirmBox(std::string_view title, std::string_view message);
    // No native question is ever asked on this platform; the call keeps nothing.
    static void CreateYesNoBox(std::string_view title, std::string_view msg, YesNoDialogFunction func);
    // The answer arrives as the text "true" for yes (exactly); then this dialog goes away.
    void YesNoCallback(std::string_view msg);

    YesNoDialogFunction m_YesNoFunction;
};
