#include "services/ZKRateMe.h"

#include "menus/ZKMsgBox.h"

void ZKRateMe::ShowRateMePopup(RateMePopupClosed popupDel) {
    // Every answer hands control back once. The store page (five stars) and the feedback offer
    // (fewer) that come before it belong to the rating flow's later work.
    ZKMsgBox::Show(kTitle, kText, ZKMsgBoxType::RATE,
                   [popupDel = std::move(popupDel)](ZKMsgBoxResponse) {
                       if (popupDel) popupDel();
                   },
                   ZKIconType::RATE);
}
