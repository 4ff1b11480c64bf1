/*
 * Keeps two records of what the GUI covers and holds: one being filled and one that answers
 * queries. Calls run BeginFrame(), then the notes, then EndFrame(), which stamps the record and
 * swaps the two, so queries do not see a half-built frame.
 */
#include "engine/gui/detail/GuiCapture.h"

#include <algorithm>
#include <vector>

#include "engine/time/Time.h"

namespace engine::detail {

namespace {

struct Record {
    std::vector<GuiRect> covered;
    bool controlHeld = false;
    bool textInput = false;
    // Even at frame count 0 the oldest fresh frame is -1, so an unwritten record is not fresh.
    long long frame = -2;
};

// Two records swapped each frame, so neither allocates once warm.
Record building;
Record last;

}  // namespace

void GuiCapture::BeginFrame() {
    building.covered.clear();
    building.controlHeld = false;
    building.textInput = false;
}

void GuiCapture::Cover(const GuiRect& screen) {
    if (screen.width > 0.0f && screen.height > 0.0f) building.covered.push_back(screen);
}

void GuiCapture::NoteTextInput() { building.textInput = true; }

void GuiCapture::EndFrame(bool controlHeld) {
    building.controlHeld = controlHeld;
    building.frame = Time::FrameCount();
    std::swap(building, last);
}

// A record stamped at frame 10 stands in frames 10 and 11 and lapses at 12.
bool GuiCapture::Fresh() { return last.frame >= Time::FrameCount() - 1 && last.frame <= Time::FrameCount(); }

bool GuiCapture::Covers(const glm::vec2& guiPoint) {
    return Fresh() && std::any_of(last.covered.begin(), last.covered.end(),
                                  [&](const GuiRect& r) { return r.Contains(guiPoint); });
}

bool GuiCapture::ControlHeld() { return Fresh() && last.controlHeld; }
bool GuiCapture::TextInput() { return Fresh() && last.textInput; }

void GuiCapture::Reset() {
    building = Record{};
    last = Record{};
}

}  // namespace engine::detail
