#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The level pair the editor saved, kept on disk in the folder "level" of the data directory so
// a designer's work outlives the program. The game plays it in place of the shipped level while
// both files are there; deleting the folder brings the shipped level back. The file names are
// fixed: nothing of a record's name ever goes into a path.
class SavedLevelFiles {
public:
    static constexpr const char* FolderName = "level";
    static constexpr const char* TilesName = "ServerData_tiles";
    static constexpr const char* SegmentsName = "ServerData_segments";

    // Data directory / "level"; none when the program has no data directory.
    static std::optional<std::filesystem::path> Folder();
    // Where one file of the pair lives (name is TilesName or SegmentsName); none without a folder
    // or for any other name.
    static std::optional<std::filesystem::path> PathOf(std::string_view name);
    static bool Exists();
    // Replaces both files together; false with the reason in why when they could not be written.
    static bool Write(std::string_view segmentsText, std::string_view tilesText, std::string* why = nullptr);
    // The text of one file of the pair, when both files are there.
    static std::optional<std::string> Read(std::string_view name);
};
