#pragma once

#include <functional>

// The rate-this-game prompt, asked once per installation at the end of the third run.
class ZKRateMe {
public:
    // Run when the flow hands control back to its caller.
    using RateMePopupClosed = std::function<void()>;

    // Queues the rating message box and returns at once; popupDel (or none) runs once the
    // player has answered.
    static void ShowRateMePopup(RateMePopupClosed popupDel);

    static constexpr const char* kTitle = "Are you enjoying Vellora?";
    static constexpr const char* kText = "5-STAR RATINGS HELP US PROVIDE FREE UPDATES";
};
