/*
 * Parses the arguments, then exits with 2 on an error, prints the help, or runs the game.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Game.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const app::ParseResult parsed = app::ParseCommandLine(args);
    // Checked before help, so "--help --nonsense" reports the error.
    if (!parsed.error.empty()) {
        std::cerr << "vellora: " << parsed.error << "\n" << app::UsageText();
        return 2;
    }
    if (parsed.options.help) {
        std::cout << app::UsageText();
        return 0;
    }
    app::TellPlayersThroughMessageBoxes(!parsed.options.headless);
    return app::RunGame(parsed.options);
}
