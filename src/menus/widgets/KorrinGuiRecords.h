#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Texture2D;
}

// Holders of the pictures, styles and rectangles of the earlier drawn-by-hand interface. Nothing
// in today's interface creates or reads them.
namespace korringui {

using Texture = std::shared_ptr<engine::Texture2D>;
// A button or label style: the picture behind it and the font size of its text.
struct Style {
    Texture background;
    float fontSize = 0.0f;
};
// A rectangle in layout pixels: x, y, width, height.
using Rect = glm::vec4;

}  // namespace korringui

struct KorrinAchievementScreen {
    std::vector<korringui::Texture> textures;
    std::vector<korringui::Style> styles;
    std::vector<std::string> statLabels;
    std::vector<korringui::Texture> icons;
    std::vector<korringui::Rect> rects;
};

struct KorrinGUIButtonStyles {
    static constexpr int StyleCount = 29;
    std::vector<korringui::Style> styles = std::vector<korringui::Style>(StyleCount);
};

struct KorrinGUIMoreCoins {
    std::vector<korringui::Style> styles;
    std::vector<korringui::Texture> coinIcons;
    std::vector<korringui::Style> buttons;
    std::vector<std::string> priceLabels;
};

struct KorrinGameOverGUI {
    std::vector<korringui::Texture> textures;
    std::vector<korringui::Style> styles;
    std::vector<std::string> labels;
    std::vector<korringui::Rect> controls;
};

struct KorrinHUDTextures {
    std::vector<korringui::Texture> textures;
    std::vector<korringui::Style> buttonStyles;
    std::vector<korringui::Rect> rects;
};

struct KorrinPauseScreen {
    std::vector<korringui::Rect> controls;
    std::vector<std::string> labels;
};

struct KorrinStoreIcons {
    std::vector<korringui::Texture> icons;
};

struct KorrinStoreTextures {
    std::vector<korringui::Texture> textures;
    bool constructed = false;
};

struct KorrinTutorialScreen {
    std::vector<korringui::Texture> textures;
    std::vector<korringui::Rect> controls;
    float TutorialAlpha = 1.0f;
};
