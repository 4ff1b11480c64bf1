// A process killed at any moment leaves the store as one of the states it saved, never between.
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/PrefsFileTest.h"
#include "support/KilledChild.h"

namespace {

using engine::Prefs;
using prefstest::PrefsFileTest;

constexpr int kKeysPerState = 120;
constexpr int kKills = 60;

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeysPerState; ++i) keys.push_back("slot" + std::to_string(i));
    return keys;
}

// State k: every slot holds k, the label names k, and "odd" exists only when k is odd.
void WriteState(const std::vector<std::string>& keys, int k) {
    for (const auto& key : keys) Prefs::SetInt(key, k);
    Prefs::SetString("label", "state " + std::to_string(k));
    if (k % 2) Prefs::SetInt("odd", k);
    else Prefs::DeleteKey("odd");
    Prefs::SetInt("state", k);
}

// The child: goes on from the state it finds, saving one state after another until killed.
[[noreturn]] void SaveStatesUntilKilled(const std::filesystem::path& file, int readyFd) {
    if (!Prefs::Open(file)) _exit(3);
    const auto keys = Keys();
    int k = Prefs::GetInt("state");
    const char ready = 'r';
    if (write(readyFd, &ready, 1) != 1) _exit(4);
    for (;;) {
        WriteState(keys, ++k);
        Prefs::Save();
    }
}

// Returns the state the open store holds, failing the test if it is no whole state.
int CheckWholeState(const std::vector<std::string>& keys) {
    const int k = Prefs::GetInt("state", 0);
    for (const auto& key : keys) {
        if (Prefs::GetInt(key, 0) != k || Prefs::HasKey(key) != (k > 0)) {
            ADD_FAILURE() << key << " = " << Prefs::GetInt(key, 0) << " in state " << k;
            return k;
        }
    }
    EXPECT_EQ(Prefs::GetString("label"), k > 0 ? "state " + std::to_string(k) : "");
    EXPECT_EQ(Prefs::HasKey("odd"), k % 2 == 1) << "state " << k;
    if (k % 2) {
        EXPECT_EQ(Prefs::GetInt("odd"), k);
    }
    return k;
}

// Waiting for the child to open the store makes every kill land while it is saving.
pid_t StartWriter(const std::filesystem::path& file) {
    return testsupport::StartChild([&file](int readyFd) { SaveStatesUntilKilled(file, readyFd); });
}

TEST_F(PrefsFileTest, KilledWriterLeavesOneWholeSavedState) {
    const auto keys = Keys();
    std::mt19937 random(20240611u);  // fixed, so a failure can be run again the same way
    std::uniform_int_distribution<int> delayMicros(200, 6000);
    int lastState = 0;
    for (int kill_ = 0; kill_ < kKills; ++kill_) {
        Prefs::Close();  // never carry an open store across fork
        const pid_t pid = StartWriter(file_);
        ASSERT_GT(pid, 0) << "the writer did not start";
        usleep(static_cast<useconds_t>(delayMicros(random)));
        ASSERT_TRUE(testsupport::KillChild(pid)) << "the writer ended by itself";

        engine::Log::ClearRecent();
        ASSERT_TRUE(Prefs::Open(file_));
        EXPECT_FALSE(engine::Log::Contains("could not be read")) << "after kill " << kill_;
        const int state = CheckWholeState(keys);
        ASSERT_GE(state, lastState) << "a saved state was lost after kill " << kill_;
        lastState = state;
        if (HasFailure()) return;
    }
    EXPECT_GT(lastState, 0) << "the writer never saved, so nothing was tested";
}

}  // namespace
