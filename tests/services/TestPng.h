#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

namespace servicetest {

// The bytes of a PNG of the size and colour given, as a picture server would send them.
inline std::string Png(int width, int height, glm::vec4 color = {0.2f, 0.6f, 0.9f, 1.0f}) {
    auto texture = std::make_shared<engine::Texture2D>(width, height, color);
    const auto path = std::filesystem::temp_directory_path() /
                      ("vellora-png-" + std::to_string(::getpid()) + "-" + std::to_string(width) + "x" +
                       std::to_string(height) + ".png");
    EXPECT_TRUE(texture->SavePng(path.string()));
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::filesystem::remove(path);
    return bytes.str();
}

}  // namespace servicetest
