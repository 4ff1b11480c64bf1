// Input scripts as the game reads them and plays them: parsed, then played through a few polls
// that reach every time a gesture can last. A bad script may only be refused with its error
// line, and that line stays short.
#include <cstdlib>

#include "FuzzEngine.h"
#include "engine/input/InputScript.h"
#include "engine/input/detail/InputState.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const engine::InputScriptParse parsed = engine::ParseInputScript(fuzz::Text(data, size));
    // "line N: " and a word of at most 80 characters, each shown as at most four.
    if (parsed.error.size() > 400) std::abort();

    static engine::detail::InputState state;
    state.Reset();
    if (!state.LoadScript(fuzz::Text(data, size), nullptr)) return 0;
    for (double now : {0.0, 0.0, 0.25, 1.0, 30.0, 3600.0, 1e9, 1e300}) {
        state.BeginPoll(now);
        state.EndPoll();
        for (const engine::Touch& touch : state.Touches()) state.Claim(touch.fingerId);
    }
    return 0;
}
