#pragma once

#include <gtest/gtest.h>

namespace testsupport {

// A clean engine for each test: no objects, routines, scenes or hooks; fixed time steps;
// resources from the shipped folder; an in-memory preferences store.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs `count` frames of `dt` seconds each.
    void Frames(int count, double dt = 1.0 / 60.0);
};

}  // namespace testsupport
