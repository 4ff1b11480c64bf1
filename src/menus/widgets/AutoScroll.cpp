/*
 * Drives a scroll area along a row of stops with a timer and an interpolated move. Start rewinds
 * the area and subscribes to its scroll event; after that Update picks the next stop once the wait
 * is over, and Step carries the value there over the following frames. Both paths share scrollTo,
 * the last known value, so a new move starts from where the area stands, whether a move or the
 * player put it there.
 */
#include "menus/widgets/AutoScroll.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace {
float Now() { return static_cast<float>(engine::Time::CurrentTime()); }
}  // namespace

void AutoScroll::Start() {
    if (engine::UIScrollArea* area = scrollView.Get()) {
        area->SetValueWithoutEvent(0.0f);
        // Subscribed after the rewind above. The handler treats a scroll event as the player's,
        // which is why this class sets values through SetValueWithoutEvent.
        area->OnScroll().Add(this, [this](engine::UIScrollArea*) { ScrollView_OnScroll(); });
    }
    timeSinceScroll = Now();
}

void AutoScroll::ScrollView_OnScroll() {
    timeSinceScroll = Now();
    if (engine::UIScrollArea* area = scrollView.Get()) prevScrollSection = scrollTo = area->Value();
    // A scrollTime of 1 means no move is running, so this also drops a half-finished move.
    // CurrentScrollSection is left alone: with 4 sections, leaving stop 1 for 0.9 still makes 0.5
    // the next target.
    scrollTime = 1.0f;
}

void AutoScroll::Update() {
    // Fewer than one section has no stops to move between.
    if (NumberOfScrollSections <= 0 || !scrollView) return;
    // The wait runs from the start of a move, not its end: with 3 s between moves of 0.5 s, the
    // area rests for about 2.5 s.
    if (Now() - timeSinceScroll >= TimeBetweenScrolls) {
        timeSinceScroll = Now();
        prevScrollSection = scrollTo;
        CurrentScrollSection += scrollPlus;
        // Stops run from 0 to NumberOfScrollSections inclusive, so 4 sections visit 0, 0.25, 0.5,
        // 0.75, 1 and then turn back.
        if (CurrentScrollSection == NumberOfScrollSections) {
            scrollPlus = -1;
        } else if (CurrentScrollSection == 0) {
            scrollPlus = 1;
        }
        scrollSection = CurrentScrollSection;
        scrollTime = 0.0f;
    } else if (scrollTime >= 1.0f) {
        return;
    }
    Step();
}

void AutoScroll::Step() {
    // A move of no length arrives at once.
    scrollTime = TimeToScroll > 0.0f ? scrollTime + engine::Time::DeltaTime() / TimeToScroll : 1.0f;
    // scrollTime is a fraction of the move, not seconds, and its last step can overshoot 1; the
    // clamp makes the move end exactly on the target.
    const float t = std::clamp(scrollTime, 0.0f, 1.0f);
    const float target = static_cast<float>(scrollSection) / static_cast<float>(NumberOfScrollSections);
    scrollTo = prevScrollSection + (target - prevScrollSection) * t;
    scrollView->SetValueWithoutEvent(scrollTo);
}
