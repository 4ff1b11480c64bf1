#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// What the player must be told outside the game's own screens: saved progress that cannot be
// kept, a fault that ends the game. Every notice is one warning line in the log; a windowed run
// also hands it to the presenter (the native message box until the game has one of its own).
class PlayerNotice {
public:
    using Presenter = std::function<void(const std::string& text)>;

    // One warning line, then the presenter.
    static void Tell(std::string_view text);
    // The presenter only, for a text the log already holds.
    static void Show(std::string_view text);
    // An empty presenter leaves the log line alone, as in headless runs.
    static void SetPresenter(Presenter presenter);
};

}  // namespace engine
