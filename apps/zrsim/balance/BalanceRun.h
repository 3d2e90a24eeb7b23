// `zrsim --balance DIR [--matches K] [--jobs J]`: the balance grid, run as copies of zrsim in
// parallel processes: every map's free-for-all and team match over K seeds (default 80), the
// damage duel's table of every weapon and distance, the days of a player's life from a fixed
// first day, and then each mission of every map over ten seeds with what the player owned after
// the days before it. Each run writes its figures (--figures); the report (BalanceReport) reads
// them into DIR/index.html, DIR/report.svg and CSV files. One line on standard error per run
// that ends, and the grid's wall time at the end.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "apps/zrsim/SimOptions.h"
#include "apps/zrsim/balance/ProcessPool.h"

namespace zr {

class BalanceReport;

class BalanceRun {
public:
    static constexpr int DefaultSeeds = 80;
    static constexpr int MissionSeeds = 10;
    static constexpr int DuelMap = 1;  // the harbour: a clear lane of 63 m
    static constexpr const char* FirstDay = "2026-05-28";

    explicit BalanceRun(SimOptions options) : _options(std::move(options)) {}
    // 0 when every run ended well and the report was written (whether or not every figure holds).
    int Run();

private:
    struct Job {
        std::string label;  // "ffa Warehouse seed 3"
        std::vector<std::string> args;
        std::filesystem::path figures;  // empty: the run writes none
        int days = 0;                   // days played before a mission
        bool duel = false;
    };

    std::vector<Job> MatchJobs() const;
    std::vector<Job> DayJobs() const;
    // The missions, each with a copy of the profile after the days before it.
    std::vector<Job> MissionJobs() const;
    Job NewJob(std::string label, std::vector<std::string> args, const std::filesystem::path& figures) const;
    // Runs `jobs`, hands each figure file to the report; false when a run failed.
    bool RunStage(const std::vector<Job>& jobs, BalanceReport* report);
    void Progress(const Job& job, int exitCode, double seconds, const std::string& figures);

    SimOptions _options;
    std::filesystem::path _dir;
    std::vector<std::string> _mapNames;
    int _done = 0, _total = 0, _failed = 0, _matches = 0;
};

}  // namespace zr
