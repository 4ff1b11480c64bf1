#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/prefs/Prefs.h"

namespace {

namespace fs = std::filesystem;

// 1,000 writes (half whole numbers, half texts) and the one Save that makes them durable, on a
// store file in a temp folder. Every round changes every value, so every Save writes all rows.
void BM_Prefs1000WritesAndSave(benchmark::State& state) {
    std::string folder = (fs::temp_directory_path() / "vellora-prefs-bench-XXXXXX").string();
    if (!mkdtemp(folder.data()) || !engine::Prefs::Open(fs::path(folder) / engine::Prefs::kFileName)) {
        state.SkipWithError("cannot open a store in a temp folder");
        return;
    }
    std::vector<std::string> keys;
    for (int i = 0; i < 1000; ++i) keys.push_back("key" + std::to_string(i));
    std::vector<std::string> texts = {"first text value", "second text value"};
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < 1000; i += 2) {
            engine::Prefs::SetInt(keys[i], round);
            engine::Prefs::SetString(keys[i + 1], texts[round % 2]);
        }
        engine::Prefs::Save();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    engine::Prefs::Close();
    std::error_code ec;
    fs::remove_all(folder, ec);
}
BENCHMARK(BM_Prefs1000WritesAndSave)->Unit(benchmark::kMillisecond);

}  // namespace
