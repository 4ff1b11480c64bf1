/*
 * Looks at what the GUI really draws: vertex colours from ImGui's draw data, the loaded font faces
 * and the size of styled text. A test sets a body, runs a frame, and only then gathers colours
 * with ColoursIn and searches them with Has, because the draw data belongs to the latest frame.
 * Styles are passed by pointer, so they stand outside the body and outlive its frames.
 */
#include <gtest/gtest.h>

#include <string>

#include <imgui.h>

#include "GuiFixture.h"

using namespace engine;

namespace {

using guitest::GuiTest;

// Every vertex colour drawn inside the rectangle this frame.
std::vector<ImU32> ColoursIn(const GuiRect& rect) {
    std::vector<ImU32> colours;
    // Null when no frame has been rendered yet; the loop then does not run and the result is
    // empty.
    const ImDrawData* data = ImGui::GetDrawData();
    for (int l = 0; data && l < data->CmdListsCount; ++l) {
        for (const ImDrawVert& v : data->CmdLists[l]->VtxBuffer) {
            // Goes by the vertex alone, so text, background and border all count together, while a
            // shape that covers the rectangle with its corners outside adds nothing.
            if (rect.Contains({v.pos.x, v.pos.y})) colours.push_back(v.col);
        }
    }
    return colours;
}

bool Has(const std::vector<ImU32>& colours, const glm::vec4& c) {
    // Packs with ImGui's own conversion, so that 0.5 rounds to 128 as it does in a packed vertex.
    // The match is exact in all four channels, alpha included.
    const ImU32 packed = ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
    return std::find(colours.begin(), colours.end(), packed) != colours.end();
}

TEST_F(GuiTest, StylesColourTheirControlsAndTheGuiColourTintsThem) {
    // A copy, so the shared skin keeps its own colours.
    GuiStyle red = Gui::Skin().button;
    red.textColor = {1, 0, 0, 1};
    red.background = {0, 0, 1, 1};
    bool tinted = false;
    const GuiRect button{100, 100, 120, 40};
    body->body = [&] {
        // The tint multiplies each channel: red (1, 0, 0) becomes (0.5, 0, 0), and the blue
        // background is halved likewise.
        if (tinted) Gui::SetColor({0.5f, 0.5f, 0.5f, 1.0f});
        Gui::Button(button, "Delete", &red);
    };
    Frames(1);
    auto colours = ColoursIn(button);
    EXPECT_TRUE(Has(colours, {1, 0, 0, 1})) << "the style's text colour";
    EXPECT_TRUE(Has(colours, {0, 0, 1, 1})) << "the style's background";
    tinted = true;
    Frames(1);
    // Gathered anew, since the vector still holds the untinted frame's colours.
    colours = ColoursIn(button);
    EXPECT_TRUE(Has(colours, {0.5f, 0, 0, 1}));
    EXPECT_TRUE(Has(colours, {0, 0, 0.5f, 1}));
}

TEST_F(GuiTest, TheGuiDrawsWithTheGamesTextFontOrTheSystemsWhenItIsMissing) {
    body->body = [] { Gui::Label("Workspace"); };
    Frames(1);
    const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    // Stops the test here on an empty atlas, as entry 0 is read next.
    ASSERT_GT(atlas.ConfigData.Size, 0);
    const std::string name = atlas.ConfigData[0].Name;
    EXPECT_TRUE(name.find("Text-Regular.ttf") != std::string::npos || name.find("DejaVuSans.ttf") != std::string::npos)
        << name;
    EXPECT_FLOAT_EQ(atlas.ConfigData[0].SizePixels, Gui::Skin().fontSize);
    bool boldFace = false;
    // Looks through every entry, so the order in which faces were loaded does not matter.
    for (int i = 0; i < atlas.ConfigData.Size; ++i) {
        const std::string face = atlas.ConfigData[i].Name;
        boldFace = boldFace || face.find("Display-Bold.ttf") != std::string::npos ||
                   face.find("DejaVuSans-Bold.ttf") != std::string::npos;
    }
    EXPECT_TRUE(boldFace);
    // A bold style draws with the other face.
    GuiStyle bold = Gui::Skin().label;
    bold.bold = true;
    GuiRect plainRect, boldRect;
    body->body = [&] {
        Gui::Label("Workspace");
        plainRect = Gui::LastRect();
        Gui::Label("Workspace", &bold);
        boldRect = Gui::LastRect();
    };
    Frames(1);
    // The text is the same in both labels, so a different width means the bold face was measured.
    EXPECT_NE(boldRect.width, plainRect.width);
}

TEST_F(GuiTest, LongTextInAWrappingStyleBreaksOntoNewLines) {
    GuiStyle wrapping = Gui::Skin().label;
    wrapping.wordWrap = true;
    GuiRect one, many;
    GuiRect area{0, 0, 160, 400};
    body->body = [&] {
        Gui::BeginArea(area);
        Gui::Label("Add a new Segment");
        one = Gui::LastRect();
        Gui::Label("Add a new Segment / Tile to the workspace to get started. Use the toolbar to do so.", &wrapping);
        many = Gui::LastRect();
        Gui::EndArea();
    };
    Frames(1);
    EXPECT_LE(many.width, area.width);
    // A single break would give about twice the height of one line, so this asks for at least
    // three lines.
    EXPECT_GT(many.height, one.height * 2.5f);
}

}  // namespace
