// Cost of one text lookup in the shipped table: a plain language and Arabic, which is shaped on
// every call.
#include <benchmark/benchmark.h>

#include "engine/assets/Resources.h"
#include "game/localization/LocalizationController.h"

namespace zr {
namespace {

// The static's initialiser runs once, so the table is read on the first call and later ones just
// switch the language. A failed load is remembered too, and each later call throws.
void LoadTable(const char* language) {
    static bool loaded = [] {
        Resources::SetRoot(ZR_BENCH_ASSETS_DIR);
        return LocalizationController::Update();
    }();
    if (!loaded) throw std::runtime_error("localisation table did not load");
    // The language is shared by the whole process, so each benchmark sets its own instead of
    // measuring the one left before it.
    LocalizationController::Language().SetValue(language);
}

// The table is loaded ahead of the timed loop. DoNotOptimize keeps the unused result from being
// optimised away.
void Get(benchmark::State& state, const char* language, const char* key) {
    LoadTable(language);
    for (auto _ : state) benchmark::DoNotOptimize(LocalizationController::Get(key));
}

void GetFormatted(benchmark::State& state, const char* language) {
    LoadTable(language);
    for (auto _ : state)
        benchmark::DoNotOptimize(LocalizationController::Get("ui.dailytasks.task.enemykill", 25));
}

BENCHMARK_CAPTURE(Get, EnglishShort, "English", "ui.buy.button");
BENCHMARK_CAPTURE(Get, EnglishSentence, "English", "notifications.evening.text");
BENCHMARK_CAPTURE(Get, ArabicShort, "Arabic", "ui.buy.button");
BENCHMARK_CAPTURE(Get, ArabicSentence, "Arabic", "notifications.evening.text");
BENCHMARK_CAPTURE(GetFormatted, English, "English");
BENCHMARK_CAPTURE(GetFormatted, Arabic, "Arabic");

}  // namespace
}  // namespace zr

BENCHMARK_MAIN();
