/*
 * Runs the rating prompt as a chain of message boxes: a yes to the rating box opens the store
 * page, and another answer leads to the offer to send feedback by mail. Ask puts up each box and
 * tells a player's answer from one the box gives by itself during the call. Boxes are answered
 * later, so callbacks carry the caller's popupDel along. Each path through the flow runs it once,
 * and the caller can wait for it before going on.
 */
#include "services/ZKRateMe.h"

#include <memory>

#include "engine/core/Application.h"
#include "menus/ZKMsgBox.h"
#include "services/MailLink.h"
#include "services/Platform.h"
#include "services/PluginInterface.h"
#include "services/StoreLink.h"

namespace {
void HandBack(const ZKRateMe::RateMePopupClosed& popupDel) {
    if (popupDel) popupDel();
}

void OpenStorePage() { StoreLink::Open(StoreLink::OwnPackageId()); }

// Queues the question; onAnswer gets the player's answer. A box that is missing, or not wired
// and so answering at once in the player's place, calls onNotShown instead.
void Ask(const char* title, const char* text, ZKMsgBoxType type, ZKIconType icon,
         std::function<void(ZKMsgBoxResponse)> onAnswer, std::function<void()> onNotShown) {
    // Shared between this call and the box's callback, which may run long after Ask has returned;
    // locals captured by reference would be gone by then.
    struct Asking {
        bool inShow = true;
        bool answeredAtOnce = false;
    };
    auto asking = std::make_shared<Asking>();
    ZKMsgBox::Show(title, text, type,
                   [asking, onAnswer = std::move(onAnswer)](ZKMsgBoxResponse response) {
                       // An answer during Show cannot be the player's. It is only noted, so
                       // onAnswer does not open a store page or mail nobody asked for.
                       if (asking->inShow) {
                           asking->answeredAtOnce = true;
                       } else if (onAnswer) {
                           onAnswer(response);
                       }
                   },
                   icon);
    // From here on an answer counts as the player's and goes to onAnswer.
    asking->inShow = false;
    if ((asking->answeredAtOnce || ZKMsgBox::Instance() == nullptr) && onNotShown) onNotShown();
}
}  // namespace

void ZKRateMe::ShowRateMePopup(RateMePopupClosed popupDel) {
    Ask(kTitle, kText, ZKMsgBoxType::RATE, ZKIconType::RATE,
        [popupDel](ZKMsgBoxResponse response) {
            if (response == ZKMsgBoxResponse::YES) {
                OpenStorePage();
                HandBack(popupDel);
            } else {
                // The callback is handed on and not run here, because UserIsNotEnjoying runs it
                // itself; doing both would call it twice.
                UserIsNotEnjoying(popupDel);
            }
        },
        [popupDel] { HandBack(popupDel); });
}

void ZKRateMe::UserIsNotEnjoying(RateMePopupClosed popupDel) {
    Ask(kFeedbackTitle, kFeedbackText, ZKMsgBoxType::YES_NO, ZKIconType::NONE,
        [](ZKMsgBoxResponse response) {
            if (response != ZKMsgBoxResponse::YES) return;
            if (auto link = FeedbackMailLink()) Platform::OpenURL(*link);
        },
        nullptr);
    // Runs without waiting for the answer, so the caller may already have moved on when the player
    // says yes and the mail opens.
    HandBack(popupDel);
}

void ZKRateMe::UserIsEnjoying(RateMePopupClosed popupDel) {
    Ask(kRateTitle, kRateText, ZKMsgBoxType::YES_NO, ZKIconType::RATE,
        [](ZKMsgBoxResponse response) {
            if (response == ZKMsgBoxResponse::YES) OpenStorePage();
        },
        nullptr);
    HandBack(popupDel);
}

std::optional<std::string> ZKRateMe::FeedbackMailLink() {
    const std::string address = PluginInterface::GetKey("Store/SupportMail");
    // Without a support address there is no link, and a yes to the feedback offer then opens
    // nothing.
    if (address.empty()) return std::nullopt;
    const std::string subject =
        engine::Application::ProductName() + " (version: " + engine::Application::Version() + ")";
    const std::string body = "Device: " + engine::Application::DeviceModel() + " OS: " + Platform::OperatingSystem();
    return MailLink::Build(address, subject, body);
}
