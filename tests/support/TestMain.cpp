#include <gtest/gtest.h>

#include "engine/log/Log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Tests read the log ring; echoing every line to the terminal only hides the failures.
    engine::Log::SetEchoToStderr(false);
    return RUN_ALL_TESTS();
}
