/*
 * Builds and drops the engine around each test and forwards time steps to it.
 */
#include "tests/support/TestEngine.h"

#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"

namespace zr::test {

void EngineTest::SetUp() {
    engine = std::make_unique<Engine>();
    RegisterEngineTypes();
    Resources::SetRoot(ZR_TEST_ASSETS_DIR);
    // The scene source is installed into this test's own engine, so it follows the engine's
    // creation.
    Resources::InstallSceneSource(engine->scenes());
}

void EngineTest::TearDown() { engine.reset(); }

void EngineTest::Tick(int frames, float dt) {
    for (int i = 0; i < frames; ++i) engine->Tick(dt);
}

void EngineTest::Run(float seconds, float dt) { engine->Run(seconds, dt); }

}  // namespace zr::test
