// Scenes for looking at the art in the game itself: "uiart_preview" lays every sprite out at
// its own size so one 1920 x 1080 screenshot shows them all; "uiart_samples" shows the two
// fonts from 16 to 120 pixels and the 9-slice skins stretched to the sizes screens use.
#pragma once

#include <filesystem>

#include "AtlasWriter.h"
#include "Book.h"

namespace uiart {

bool WritePreviewScenes(const Book& book, const AtlasLayout& layout, const std::filesystem::path& scenesFolder,
                        const std::string& atlasPath);

}  // namespace uiart
