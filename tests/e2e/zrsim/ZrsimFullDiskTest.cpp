// zrsim on a data folder whose device fills up (a small file system of its own; only where the
// tests may mount one): the run says progress could not be saved and exits 8, a purchase is not
// taken as paid, and a device full for a while during a week of play never leaves the coin
// ledger short: every day adds up against the profile read back from the disk.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "tests/support/LoopbackServer.h"
#include "tests/support/SmallDisk.h"

namespace zr {
namespace {

std::string Command(const test::SmallDisk& disk, const std::string& args) {
    return std::string(ZRSIM_PATH) + " --data-dir " + disk.path().string() +
           " --config-root http://127.0.0.1:" + std::to_string(test::RefusedPort()) + "/ " + args + " 2>&1";
}

int ExitCode(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int CountOf(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(ZrsimFullDisk, TheFirstDayOnAFullDeviceSaysSoAndExits8WithNothingPaidFor) {
    test::SmallDisk disk(64);
    if (!disk.available()) GTEST_SKIP() << "no permission to mount a small file system";
    FILE* pipe = popen(Command(disk, std::string("--menu ") + ZR_MENU_SCRIPT).c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    EXPECT_EQ(ExitCode(pclose(pipe)), 8) << out;
    EXPECT_NE(out.find("zrsim: progress could not be saved: the device is out of space"), std::string::npos)
        << out;
    EXPECT_NE(out.find("window SaveFailedWindow"), std::string::npos) << "the player was told" << out;
    EXPECT_EQ(CountOf(out, "DOES NOT ADD UP"), 0) << out;
    EXPECT_EQ(out.find("coins: in 16500"), std::string::npos) << "the coin pack was not taken as paid";
}

TEST(ZrsimFullDisk, ADeviceFullForTwoDaysOfAWeekNeverLeavesTheLedgerShort) {
    test::SmallDisk disk(4096);
    if (!disk.available()) GTEST_SKIP() << "no permission to mount a small file system";
    FILE* pipe = popen(Command(disk, "--days 7 --from 2026-05-28").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    // A day's report comes once it is played: the device is kept full from the fourth day's
    // start (the space the profile's log gives back as a day closes is taken too) until the
    // fifth is over, so two days' saves, their last flushes included, fail.
    std::atomic<bool> keepFull = false;
    std::thread filler;
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        const std::string line = buffer;
        out += line;
        if (line.starts_with("[day 3")) {
            keepFull = true;
            filler = std::thread([&] {
                while (keepFull) {
                    disk.Fill();
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
            });
        }
        if (line.starts_with("[day 5") && filler.joinable()) {
            keepFull = false;
            filler.join();
            disk.Free();
        }
    }
    keepFull = false;
    if (filler.joinable()) filler.join();
    disk.Free();
    const int code = ExitCode(pclose(pipe));
    EXPECT_EQ(CountOf(out, "[day "), 7) << out;
    EXPECT_EQ(CountOf(out, ": adds up"), 7) << out;
    EXPECT_EQ(CountOf(out, "DOES NOT ADD UP"), 0) << out;
    EXPECT_GT(CountOf(out, "(not saved)"), 0) << out;
    EXPECT_EQ(CountOf(out.substr(out.find("[day 6")), "(not saved)"), 0)
        << "the days after it are saved" << out;
    EXPECT_EQ(code, 8) << out;
    EXPECT_NE(out.find("zrsim: progress could not be saved: the device is out of space"), std::string::npos);
}

}  // namespace
}  // namespace zr
