#pragma once

#include <functional>
#include <optional>
#include <string>

// The rate-this-game prompt, asked once per installation at the end of the third run: five
// stars lead to the store page, fewer to an offer to send feedback by e-mail. A question the
// message box cannot show counts as no answer.
class ZKRateMe {
public:
    // Run when the flow hands control back to its caller.
    using RateMePopupClosed = std::function<void()>;

    // Queues the rating box and returns at once; popupDel (or none) runs after five stars, or
    // as the feedback offer is queued, or when the box cannot be shown.
    static void ShowRateMePopup(RateMePopupClosed popupDel);
    // Queues the feedback offer and runs popupDel at once; a yes opens a mail to the support
    // address.
    static void UserIsNotEnjoying(RateMePopupClosed popupDel);
    // Queues the offer to rate the game and runs popupDel at once; a yes opens the store page.
    static void UserIsEnjoying(RateMePopupClosed popupDel);

    // The feedback mail's link; none when the support address is not set or not plain.
    static std::optional<std::string> FeedbackMailLink();

    static constexpr const char* kTitle = "Are you enjoying Vellora?";
    static constexpr const char* kText = "5-STAR RATINGS HELP US PROVIDE FREE UPDATES";
    static constexpr const char* kFeedbackTitle = "We would like to hear from you";
    static constexpr const char* kFeedbackText = "Would you like to e-mail and tell us what you think would improve Vellora?";
    static constexpr const char* kRateTitle = "Rate This App";
    static constexpr const char* kRateText = "Would you like to rate Vellora?";
};
