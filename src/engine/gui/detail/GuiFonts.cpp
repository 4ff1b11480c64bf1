/*
 * Bakes a plain and a bold face at four sizes into the ImGui font atlas and hands out the one
 * closest to a wanted size. Load fills a table of font pointers, Get picks from it and Forget
 * empties it, so Get gives null before Load and after Forget.
 */
#include "engine/gui/detail/GuiFonts.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <string>

#include <imgui.h>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace engine::detail {

namespace {

// The sizes text is drawn at: small print, the default, headings and titles.
constexpr std::array<float, 4> kSizes = {13.0f, 16.0f, 20.0f, 28.0f};

struct Face {
    const char* resource;
    const char* fallback;
};
constexpr Face kPlain{"fonts/Text-Regular", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
constexpr Face kBold{"fonts/Display-Bold", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};

// The first index is 0 for plain and 1 for bold, the second follows kSizes. The pointers are
// borrowed: the fonts belong to the atlas they were added to.
std::array<std::array<ImFont*, kSizes.size()>, 2> faces{};
float defaultSize = 16.0f;

std::filesystem::path FileOf(const Face& face) {
    if (auto file = Resources::FindFile(face.resource, {".ttf"})) return *file;
    return face.fallback;
}

ImFont* Add(ImGuiIO& io, const std::filesystem::path& file, float pixels) {
    std::error_code ec;
    // With the error_code a failed lookup gives false instead of throwing, so it counts as a
    // missing font.
    if (!std::filesystem::exists(file, ec)) return nullptr;
    ImFontConfig config;
    // Text is drawn at the baked sizes only; a little oversampling keeps it smooth there.
    config.OversampleH = 2;
    config.OversampleV = 1;
    return io.Fonts->AddFontFromFileTTF(file.c_str(), pixels, &config);
}

}  // namespace

void GuiFonts::Load(ImGuiIO& io, float defaultPixels) {
    defaultSize = defaultPixels;
    const std::filesystem::path files[2] = {FileOf(kPlain), FileOf(kBold)};
    // The default size of the plain face first: the atlas's first font is the GUI's default.
    std::array<std::size_t, kSizes.size()> order{};
    std::size_t n = 0;
    // With a default of 20 the order becomes 2, 0, 1, 3. A default that is not in kSizes matches
    // nothing here, so the order is 0, 1, 2, 3 and 13 pixels comes first.
    for (std::size_t i = 0; i < kSizes.size(); ++i) {
        if (kSizes[i] == defaultPixels) order[n++] = i;
    }
    for (std::size_t i = 0; i < kSizes.size(); ++i) {
        if (kSizes[i] != defaultPixels) order[n++] = i;
    }
    bool missing = false;
    for (int bold = 0; bold < 2; ++bold) {
        for (std::size_t i : order) {
            faces[bold][i] = Add(io, files[bold], kSizes[i]);
            missing = missing || !faces[bold][i];
        }
    }
    if (!faces[0][order[0]]) {
        Log::Warning("gui: no text font found; the GUI uses its built-in one");
        ImFont* builtIn = io.Fonts->AddFontDefault();
        for (auto& face : faces) face.fill(builtIn);
        return;
    }
    if (missing) Log::Warning("gui: the bold font is missing; bold text is drawn plain");
    for (std::size_t i = 0; i < kSizes.size(); ++i) {
        if (!faces[1][i]) faces[1][i] = faces[0][i];
    }
}

ImFont* GuiFonts::Get(bool bold, float pixels) {
    if (pixels <= 0.0f) pixels = defaultSize;
    std::size_t best = 0;
    // Only a strictly nearer size wins, so a tie keeps the smaller one: 18 is 2 away from both 16
    // and 20 and gets 16.
    for (std::size_t i = 1; i < kSizes.size(); ++i) {
        if (std::fabs(kSizes[i] - pixels) < std::fabs(kSizes[best] - pixels)) best = i;
    }
    return faces[bold ? 1 : 0][best];
}

void GuiFonts::Forget() {
    for (auto& face : faces) face.fill(nullptr);
}

}  // namespace engine::detail
