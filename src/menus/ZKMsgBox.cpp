/*
 * Runs a queue of modal messages through one scene panel. Show adds a message to the box
 * registered in _Instance; Update takes the front one when nothing is on screen, and Display fills
 * the panel and pops it in. Buttons and Escape both end in Answer, which runs the callback, clears
 * the current message and shows the next or hides the panel. m_CurrentMessage holds what is on
 * screen, and busyFrame_ the last frame the box was in use, which lets other screens leave the
 * back key alone.
 */
#include "menus/ZKMsgBox.h"

#include <algorithm>
#include <cctype>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "foundation/audio/GameAudioController.h"

namespace {

std::string Upper(std::string_view text) {
    std::string out(text);
    // The lambda takes unsigned char because std::toupper is undefined for negative values other
    // than EOF, which a plain char can hold. It works byte by byte, not by whole multi-byte
    // characters.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::toupper(c); });
    return out;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// CanShow does not check the advert and quit buttons, so a missing one is skipped here.
void SetActive(const engine::Ref<engine::UIButton>& button, bool active) {
    if (button) button->gameObject()->SetActive(active);
}

void SetText(const engine::Ref<engine::UIText>& label, std::string_view text) {
    if (label) label->SetText(text);
}

}  // namespace

void ZKMsgBox::Show(std::string_view title, std::string_view message, ZKMsgBoxType type,
                    ZKMsgBoxHandler callbackHandle, ZKIconType icon) {
    ZKMsgBox* box = _Instance.Get();
    if (box == nullptr) {
        engine::Log::Warning("ZKMsgBox: Show() - _Instance is null!!!");
        return;
    }
    if (box->CanShow()) {
        // Title and message are copied, so the caller's views need only last for this call.
        box->m_MessageBoxQueue.push_back({Upper(title), std::string(message), type, std::move(callbackHandle), icon, false});
    } else if (callbackHandle) {
        // The caller must not wait for ever, but nobody agreed to anything: it hears a refusal.
        engine::Log::Warning("ZKMsgBox: Show() - Could not show message box so invoking function");
        callbackHandle(Refusal(type));
    }
}

void ZKMsgBox::Show(std::string_view title, std::string_view message, ZKMsgBoxType type) {
    Show(title, message, type, nullptr, ZKIconType::NONE);
}

void ZKMsgBox::Show(std::string_view title, std::string_view message) {
    Show(title, message, ZKMsgBoxType::OK, nullptr, ZKIconType::NONE);
}

bool ZKMsgBox::IsShowingDialog() {
    const ZKMsgBox* box = _Instance.Get();
    return box != nullptr && box->m_CurrentMessage.has_value();
}

// After an answer in frame 120 with nothing left waiting, busyFrame_ still equals 120, so the
// result stays true until frame 121.
bool ZKMsgBox::OwnsBackKeyThisFrame() {
    const ZKMsgBox* box = _Instance.Get();
    if (box == nullptr) return false;
    // A waiting message comes up in this frame's step of the box, whichever step runs first.
    return box->m_CurrentMessage.has_value() || !box->m_MessageBoxQueue.empty() ||
           box->busyFrame_ == engine::Time::FrameCount();
}

ZKMsgBoxResponse ZKMsgBox::Refusal(ZKMsgBoxType type) {
    switch (type) {
        case ZKMsgBoxType::YES_NO:
        case ZKMsgBoxType::ADVERT:
        case ZKMsgBoxType::RATE:
        case ZKMsgBoxType::YES_NO_ADVERT: return ZKMsgBoxResponse::NO;
        case ZKMsgBoxType::OK: break;
    }
    return ZKMsgBoxResponse::OK;
}

void ZKMsgBox::Awake() { _Instance = this; }

void ZKMsgBox::Start() {
    // A box with a required part missing wires no buttons; Show refuses messages by the same
    // check.
    if (!CanShow()) return;
    Attach(ButtonYes, ZKMsgBoxResponse::YES);
    Attach(ButtonYesAd, ZKMsgBoxResponse::YES);
    Attach(ButtonAdvert, ZKMsgBoxResponse::YES);
    Attach(ButtonNo, ZKMsgBoxResponse::NO);
    Attach(ButtonOk, ZKMsgBoxResponse::OK);
    Attach(ButtonQuit, ZKMsgBoxResponse::OK);
}

void ZKMsgBox::Attach(const engine::Ref<engine::UIButton>& button, ZKMsgBoxResponse response) {
    if (engine::UIButton* b = button.Get()) b->Clicked().Add(this, [this, response] { Answer(response); });
}

void ZKMsgBox::OnDestroy() {
    // A newer box may have taken over _Instance in its Awake; only the registered one may clear
    // it.
    if (_Instance.Get() == this) _Instance = nullptr;
}

bool ZKMsgBox::CanShow() const {
    const std::pair<bool, const char*> parts[] = {
        {static_cast<bool>(PanelParent), "ZKMsgBox: PanelParent is null"},
        {static_cast<bool>(ScaleParent), "ZKMsgBox: ScaleParent is null"},
        {static_cast<bool>(TitleLabel), "ZKMsgBox: TitleLabel is null"},
        {static_cast<bool>(MainTextLabel), "ZKMsgBox: MainTextLabel is null"},
        {static_cast<bool>(ButtonYes), "ZKMsgBox: ButtonYes is null"},
        {static_cast<bool>(ButtonNo), "ZKMsgBox: ButtonNo is null"},
        {static_cast<bool>(ButtonOk), "ZKMsgBox: ButtonOk is null"},
    };
    for (const auto& [present, warning] : parts) {
        if (!present) {
            engine::Log::Warning(warning);
            return false;
        }
    }
    return true;
}

// One branch runs per frame, so a message brought up here is not tested against Escape until a
// later Update.
void ZKMsgBox::Update() {
    if (m_CurrentMessage) {
        MarkBusy();
        if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
        const ZKMsgBoxType type = m_CurrentMessage->MsgType;
        // Escape declines the two YES_NO kinds; the others, ADVERT and RATE included, get OK.
        const bool yesNo = type == ZKMsgBoxType::YES_NO || type == ZKMsgBoxType::YES_NO_ADVERT;
        Answer(yesNo ? ZKMsgBoxResponse::NO : ZKMsgBoxResponse::OK);
    } else if (!m_MessageBoxQueue.empty()) {
        DisplayNext();
    } else if (PanelParent && PanelParent->ActiveSelf()) {
        PanelParent->SetActive(false);
    }
}

void ZKMsgBox::MarkBusy() { busyFrame_ = engine::Time::FrameCount(); }

void ZKMsgBox::ShowOkDialogFromExternalRequest(std::string_view message) {
    const std::size_t first = message.find('#');
    if (first == std::string_view::npos) return;
    const std::string_view title = message.substr(0, first);
    std::string_view rest = message.substr(first + 1);
    // Without a second '#', find returns npos and the whole rest is kept; "Sale#Ends soon#x" gives
    // the title "Sale" and the message "Ends soon".
    rest = rest.substr(0, rest.find('#'));
    Show(title, rest, ZKMsgBoxType::OK, nullptr, ZKIconType::NONE);
}

void ZKMsgBox::DisplayNext() {
    ZKMsgBoxMessage next = std::move(m_MessageBoxQueue.front());
    m_MessageBoxQueue.pop_front();
    Display(std::move(next));
}

void ZKMsgBox::Display(ZKMsgBoxMessage message) {
    if (!CanShow()) return;
    MarkBusy();
    const ZKMsgBoxType type = message.MsgType;
    const ZKIconType icon = message.Icon;
    m_CurrentMessage = std::move(message);
    PanelParent->SetActive(true);
    SetText(TitleLabel, m_CurrentMessage->Title);
    SetText(MainTextLabel, m_CurrentMessage->Message);
    ApplyLayout(type);
    ApplyIcon(icon);
    // Each message starts at a quarter size, so the pop-in plays again even when the panel was
    // already open for the one before.
    ScaleParent->transform()->SetLocalScale(glm::vec3(0.25f));
    engine::TweenSettings popIn;
    popIn.duration = 0.3f;
    popIn.method = engine::TweenMethod::EaseInOut;
    engine::Tween::Scale(ScaleParent.Get(), glm::vec3(1.0f), popIn);
}

// Shows one button set for each kind: Yes and No for YES_NO and RATE, YesAd and No for
// YES_NO_ADVERT, Advert and Quit for ADVERT.
void ZKMsgBox::ApplyLayout(ZKMsgBoxType type) {
    // Kinds the box does not know get the OK layout.
    const bool yesNo = type == ZKMsgBoxType::YES_NO || type == ZKMsgBoxType::RATE;
    const bool advert = type == ZKMsgBoxType::ADVERT;
    const bool yesNoAdvert = type == ZKMsgBoxType::YES_NO_ADVERT;
    SetActive(ButtonYes, yesNo);
    SetActive(ButtonNo, yesNo || yesNoAdvert);
    SetActive(ButtonOk, !yesNo && !advert && !yesNoAdvert);
    SetActive(ButtonAdvert, advert);
    SetActive(ButtonQuit, advert);
    SetActive(ButtonYesAd, yesNoAdvert);
    const bool rate = type == ZKMsgBoxType::RATE;
    const char* yes = rate ? "5 STARS" : "YES";
    const char* no = rate ? "1-4 STARS" : "NO";
    if (yesNoAdvert) {
        SetText(YesAdButton1, yes);
        SetText(YesAdButton2, yes);
    } else {
        SetText(YesButton1, yes);
        SetText(YesButton2, yes);
    }
    // Written for every kind, so the star wording of a RATE box does not stay on a later YES_NO
    // box.
    SetText(NoButton1, no);
    SetText(NoButton2, no);
}

void ZKMsgBox::ApplyIcon(ZKIconType icon) {
    SetActive(RateIcon, icon == ZKIconType::RATE);
    SetActive(CoinIcon, icon == ZKIconType::COIN);
    SetActive(GemIcon, icon == ZKIconType::GEM);
    // The fallback icon: NONE shows it too, not just LUMESSES.
    SetActive(LumesseIcon, icon != ZKIconType::RATE && icon != ZKIconType::COIN && icon != ZKIconType::GEM);
}

void ZKMsgBox::Answer(ZKMsgBoxResponse response) {
    // A click with no message on screen is ignored.
    if (!m_CurrentMessage) return;
    MarkBusy();
    GameAudioController::PlayMenuForward();
    // The callback runs first, so a message it queues is the next one shown.
    ZKMsgBoxHandler callback = m_CurrentMessage->CallBack;
    // During the callback m_CurrentMessage is still set, so IsShowingDialog is true and a new Show
    // only queues.
    if (callback) callback(response);
    m_CurrentMessage.reset();
    if (!m_MessageBoxQueue.empty()) DisplayNext();
    // Empty here when nothing was waiting; otherwise the panel stays open for the next message.
    if (!m_CurrentMessage) SetActive(PanelParent, false);
}

void ZKDialogBox::showConfirmBox(std::string_view title, std::string_view message) {
    ZKMsgBox::Show(title, message, ZKMsgBoxType::OK, nullptr, ZKIconType::NONE);
}

void ZKDialogBox::CreateYesNoBox(std::string_view, std::string_view, YesNoDialogFunction) {}

void ZKDialogBox::YesNoCallback(std::string_view msg) {
    if (m_YesNoFunction) m_YesNoFunction(msg == "true");
    engine::Destroy(gameObject());
}
