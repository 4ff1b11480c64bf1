// Packs drawn sprites into power-of-two pages and writes each page as a PNG with the JSON that
// names its sprites, in the form the game's atlas loader reads.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Book.h"

namespace uiart {

struct DrawnSprite {
    const SpriteArt* art = nullptr;
    Canvas picture{0, 0};
};

// Where each sprite landed: its page (1 for `<stem>`, 2 for `<stem>2`, ...), its rectangle in
// that page's pixels from the top-left, and each page's size.
struct AtlasLayout {
    struct Spot {
        int page = 1;
        int x = 0, y = 0, width = 0, height = 0;
    };
    std::map<std::string, Spot> spots;
    std::vector<std::pair<int, int>> pageSizes;
};

// Writes `<folder>/<stem>.png` and `<stem>.json` (then `<stem>2`, ... when one page is not
// enough); `resourcePrefix` is the folder's path in the resource store. False on a write error
// or a sprite larger than a page.
bool WriteAtlas(const std::vector<DrawnSprite>& sprites, const std::vector<std::pair<std::string, std::string>>& aliases,
                const std::filesystem::path& folder, const std::string& resourcePrefix, const std::string& stem,
                AtlasLayout& layout);

}  // namespace uiart
