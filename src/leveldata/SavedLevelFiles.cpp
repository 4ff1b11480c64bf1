/*
 * Finds, writes and reads the saved pair of level files, treating the two as one unit: a half pair
 * counts as no saved level. Each path is built through Folder and PathOf, so the lack of a data
 * directory shows up as an empty optional.
 */
#include "leveldata/SavedLevelFiles.h"

#include <system_error>

#include "engine/core/Application.h"
#include "foundation/util/AtomicTextFile.h"

std::optional<std::filesystem::path> SavedLevelFiles::Folder() {
    const std::string& data = engine::Application::DataDirectory();
    // An empty directory would otherwise give the relative path "level", which depends on the
    // working directory.
    if (data.empty()) return std::nullopt;
    return std::filesystem::path(data) / FolderName;
}

std::optional<std::filesystem::path> SavedLevelFiles::PathOf(std::string_view name) {
    const auto folder = Folder();
    if (!folder || (name != TilesName && name != SegmentsName)) return std::nullopt;
    return *folder / (std::string(name) + ".json");
}

bool SavedLevelFiles::Exists() {
    const auto tiles = PathOf(TilesName);
    const auto segments = PathOf(SegmentsName);
    std::error_code ec;
    // The error_code overloads do not throw; a file that cannot be examined counts as not there.
    return tiles && segments && std::filesystem::is_regular_file(*tiles, ec) &&
           std::filesystem::is_regular_file(*segments, ec);
}

bool SavedLevelFiles::Write(std::string_view segmentsText, std::string_view tilesText, std::string* why) {
    const auto folder = Folder();
    if (!folder) {
        if (why) *why = "there is no data directory to keep it in";
        return false;
    }
    std::error_code ec;
    // A folder that already exists is no error here, so repeated saves pass.
    std::filesystem::create_directories(*folder, ec);
    if (ec) {
        if (why) *why = folder->string() + ": the folder cannot be made: " + ec.message();
        return false;
    }
    return AtomicTextFile::WriteAll({{*PathOf(SegmentsName), segmentsText}, {*PathOf(TilesName), tilesText}}, why);
}

std::optional<std::string> SavedLevelFiles::Read(std::string_view name) {
    const auto path = PathOf(name);
    // Asks for the whole pair even though one file is read, so saved tiles are never combined with
    // segments from elsewhere.
    if (!path || !Exists()) return std::nullopt;
    return AtomicTextFile::Read(*path);
}
