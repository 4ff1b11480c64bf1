#include <gtest/gtest.h>

#include "GuiFixture.h"
#include "engine/gui/demo/GuiGallery.h"
#include "engine/log/Log.h"

using namespace engine;

namespace {

using guitest::GuiTest;

// Every page of the demo's gallery, and its popup, draws with its Begin and End calls paired.
TEST_F(GuiTest, TheGalleryDrawsEachPageAndItsPopupWithoutAStrayBeginOrEnd) {
    auto* gallery = GameObject::Create("GUI Gallery")->AddComponent<GuiGallery>();
    Frames(2);
    // The window stands in the top right corner; its four tabs run along its top.
    const glm::vec2 corner{540.0f - 270.0f, 10.0f};
    for (int page : {1, 2, 3, 0}) {
        Tap(corner + glm::vec2(38.0f + 60.0f * static_cast<float>(page), 41.0f), 4);
        EXPECT_EQ(gallery->Page(), page);
    }
    Tap(corner + glm::vec2(130.0f, 313.0f));
    EXPECT_TRUE(gallery->PopupOpen());
    // The popup's own close button, in its top right corner.
    Tap(corner + glm::vec2(-210.0f + 200.0f - 15.0f, 15.0f));
    EXPECT_FALSE(gallery->PopupOpen());
    for (const LogEntry& e : Log::Recent()) {
        EXPECT_EQ(e.text.find("gui:"), std::string::npos) << e.text;
        EXPECT_NE(e.level, LogLevel::Exception) << e.text;
    }
}

}  // namespace
