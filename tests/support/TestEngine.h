// Test fixture: a fresh engine per test with the engine's component types registered and the
// game's assets as the resource root. Tests step time by hand with Tick/Run.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace zr::test {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs `frames` frames of `dt` seconds.
    void Tick(int frames = 1, float dt = 1.0f / 60.0f);
    // Runs frames of `dt` until `seconds` have passed.
    void Run(float seconds, float dt = 1.0f / 60.0f);

    std::unique_ptr<Engine> engine;
};

}  // namespace zr::test
