#pragma once

#include <string>

// A build step: when the build's recorded time (CurrentCompileTime::Time) is not the time now,
// it writes the source of a fresh CurrentCompileTime holding the time now. Nothing in the game
// runs it.
class CompileTimeChecker {
public:
    static constexpr const char* ClassName = "CurrentCompileTime";
    static constexpr const char* TargetCodeFile = "Assets/Scripts/Config/CurrentCompileTime";

    // Checks at once; the file goes to targetFile.
    explicit CompileTimeChecker(std::string targetFile = TargetCodeFile);

    // Replaces the file's content with one line of GenerateCode(compileTime); a failure is
    // logged as an error. Answers the file's path either way.
    std::string CreateNewBuildVersionClassFile(const std::string& compileTime) const;
    static std::string GenerateCode(const std::string& compileTime);
    // The local time now as the build time is written: "MM/dd/yyyy HH:mm:ss".
    static std::string TimeNowText();

private:
    std::string m_TargetFile;
};
