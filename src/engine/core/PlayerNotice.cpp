/*
 * Sends notices to the log and to one replaceable presenter, which starts out empty, so Show does
 * nothing while none is set.
 */
#include "engine/core/PlayerNotice.h"

#include "engine/log/Log.h"

namespace engine {
namespace {

PlayerNotice::Presenter& CurrentPresenter() {
    static PlayerNotice::Presenter presenter;
    return presenter;
}

}  // namespace

void PlayerNotice::Tell(std::string_view text) {
    Log::Warning(text);
    Show(text);
}

void PlayerNotice::Show(std::string_view text) {
    if (const auto& presenter = CurrentPresenter()) presenter(std::string(text));
}

void PlayerNotice::SetPresenter(Presenter presenter) { CurrentPresenter() = std::move(presenter); }

}  // namespace engine
