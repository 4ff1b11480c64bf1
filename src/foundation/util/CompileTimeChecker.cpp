/*
 * Compares the local time with CurrentCompileTime::Time and, when the texts differ, writes C++
 * source for a class that holds the new time. Constructing the object does all of it: TimeNowText
 * gives the text, GenerateCode wraps it in source and CreateNewBuildVersionClassFile puts it on
 * disk.
 */
#include "foundation/util/CompileTimeChecker.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "engine/clock/Clock.h"
#include "foundation/state/CurrentBundleVersion.h"
#include "foundation/util/ZKDebug.h"

CompileTimeChecker::CompileTimeChecker(std::string targetFile) : m_TargetFile(std::move(targetFile)) {
    const std::string now = TimeNowText();
    if (now != CurrentCompileTime::Time) CreateNewBuildVersionClassFile(now);
}

std::string CompileTimeChecker::TimeNowText() {
    const engine::DateTime d = engine::Clock::LocalNow();
    char text[32];
    // Zero padding keeps every field at a fixed width: month 3 is written "03".
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", d.month, d.day, d.year, d.hour, d.minute,
                  d.second);
    return text;
}

std::string CompileTimeChecker::GenerateCode(const std::string& compileTime) {
    // The time goes into a string literal: quotes and backslashes in it are escaped.
    std::string literal;
    for (char c : compileTime) {
        if (c == '"' || c == '\\') literal += '\\';
        literal += c;
    }
    return "// ------------------------------------------------------------------------------\n"
           "//  AUTO GENERATED FILE\n"
           "// ------------------------------------------------------------------------------\n"
           "class " + std::string(ClassName) + " {\n"
           "public:\n"
           "    static constexpr const char* Time = \"" + literal + "\";\n"
           "};";
}

// Failures are thrown and caught inside, so none of these errors leaves the constructor. Opening
// with trunc empties an existing file before the new text is written.
std::string CompileTimeChecker::CreateNewBuildVersionClassFile(const std::string& compileTime) const {
    try {
        std::ofstream out(m_TargetFile, std::ios::out | std::ios::trunc);
        if (!out) throw std::runtime_error("cannot open '" + m_TargetFile + "' for writing");
        out << GenerateCode(compileTime) << '\n';
        // Closed before the check, because bytes still in the buffer may only fail when they are
        // written out here.
        out.close();
        if (out.fail()) throw std::runtime_error("cannot write '" + m_TargetFile + "'");
    } catch (const std::exception& e) {
        ZKDebug::LogError(std::string(" threw:\n") + e.what());
    }
    return m_TargetFile;
}
