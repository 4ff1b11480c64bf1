#include "menus/ZKMsgBox.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"

namespace {

std::string Upper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::toupper(c); });
    return out;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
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
        box->m_MessageBoxQueue.push_back({Upper(title), std::string(message), type, std::move(callbackHandle), icon});
    } else if (callbackHandle) {
        // An unwired box must not leave its caller waiting: go on as if the player agreed.
        engine::Log::Warning("ZKMsgBox: Show() - Could not show message box so invoking function");
        callbackHandle(type == ZKMsgBoxType::OK ? ZKMsgBoxResponse::OK : ZKMsgBoxResponse::YES);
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

void ZKMsgBox::Awake() { _Instance = this; }

void ZKMsgBox::OnDestroy() {
    if (_Instance.Get() == this) _Instance = nullptr;
}

bool ZKMsgBox::CanShow() const {
    const std::pair<const engine::Ref<engine::GameObject>*, const char*> parts[] = {
        {&PanelParent, "ZKMsgBox: PanelParent is null"},   {&ScaleParent, "ZKMsgBox: ScaleParent is null"},
        {&TitleLabel, "ZKMsgBox: TitleLabel is null"},     {&MainTextLabel, "ZKMsgBox: MainTextLabel is null"},
        {&ButtonYes, "ZKMsgBox: ButtonYes is null"},       {&ButtonNo, "ZKMsgBox: ButtonNo is null"},
        {&ButtonOk, "ZKMsgBox: ButtonOk is null"},
    };
    for (const auto& [part, warning] : parts) {
        if (!*part) {
            engine::Log::Warning(warning);
            return false;
        }
    }
    return true;
}

void ZKMsgBox::Update() {
    if (m_CurrentMessage) {
        if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
        const ZKMsgBoxType type = m_CurrentMessage->MsgType;
        const bool yesNo = type == ZKMsgBoxType::YES_NO || type == ZKMsgBoxType::YES_NO_ADVERT;
        Answer(yesNo ? ZKMsgBoxResponse::NO : ZKMsgBoxResponse::OK);
    } else if (!m_MessageBoxQueue.empty()) {
        ZKMsgBoxMessage next = std::move(m_MessageBoxQueue.front());
        m_MessageBoxQueue.pop_front();
        Display(std::move(next));
    } else if (PanelParent && PanelParent->ActiveSelf()) {
        PanelParent->SetActive(false);
    }
}

void ZKMsgBox::Display(ZKMsgBoxMessage message) {
    if (!CanShow()) return;
    const ZKMsgBoxType type = message.MsgType;
    const ZKIconType icon = message.Icon;
    m_CurrentMessage = std::move(message);
    PanelParent->SetActive(true);
    ApplyLayout(type);
    ApplyIcon(icon);
    ScaleParent->transform()->SetLocalScale(glm::vec3(0.25f));
    engine::TweenSettings popIn;
    popIn.duration = 0.3f;
    popIn.method = engine::TweenMethod::EaseInOut;
    engine::Tween::Scale(ScaleParent.Get(), glm::vec3(1.0f), popIn);
}

void ZKMsgBox::ApplyLayout(ZKMsgBoxType type) {
    const bool yesNo = type == ZKMsgBoxType::YES_NO || type == ZKMsgBoxType::RATE;
    const bool advert = type == ZKMsgBoxType::ADVERT;
    const bool yesNoAdvert = type == ZKMsgBoxType::YES_NO_ADVERT;
    SetActive(ButtonYes, yesNo);
    SetActive(ButtonNo, yesNo || yesNoAdvert);
    SetActive(ButtonOk, !yesNo && !advert && !yesNoAdvert);
    SetActive(ButtonAdvert, advert);
    SetActive(ButtonQuit, advert);
    SetActive(ButtonYesAd, yesNoAdvert);
}

void ZKMsgBox::ApplyIcon(ZKIconType icon) {
    SetActive(RateIcon, icon == ZKIconType::RATE);
    SetActive(CoinIcon, icon == ZKIconType::COIN);
    SetActive(GemIcon, icon == ZKIconType::GEM);
    SetActive(LumesseIcon, icon != ZKIconType::RATE && icon != ZKIconType::COIN && icon != ZKIconType::GEM);
}

void ZKMsgBox::Answer(ZKMsgBoxResponse response) {
    if (!m_CurrentMessage) return;
    // The callback runs first, so a message it queues is the next one shown.
    ZKMsgBoxHandler callback = m_CurrentMessage->CallBack;
    if (callback) callback(response);
    m_CurrentMessage.reset();
    if (!m_MessageBoxQueue.empty()) {
        ZKMsgBoxMessage next = std::move(m_MessageBoxQueue.front());
        m_MessageBoxQueue.pop_front();
        Display(std::move(next));
    }
    if (!m_CurrentMessage) SetActive(PanelParent, false);
}
