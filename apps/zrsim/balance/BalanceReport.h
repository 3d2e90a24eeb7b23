// The balance report from the figures zrsim's runs wrote: the pace and fairness figures per map
// and mode against their targets, charts of them as SVG (kills per minute, bots' lives, the
// autopilot's wins, time to kill per weapon and distance, missions won against days played), an
// HTML page with the charts and the table, one picture of it all, and the raw figures as CSV.
#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace zr {

class SvgChart;

class BalanceReport {
public:
    // The targets the figures are held to.
    static constexpr double KillsPerMinuteMin = 20, KillsPerMinuteMax = 28;
    static constexpr double BotLifeMin = 15;              // seconds, the median
    static constexpr double SpawnDeathMatchesMax = 0.05;  // share of matches with a spawn kill
    static constexpr double WinRateMin = 0.3, WinRateMax = 0.6;
    static constexpr double MissionWinRateMin = 0.5;

    // `mapNames` by map index.
    explicit BalanceReport(std::vector<std::string> mapNames) : _mapNames(std::move(mapNames)) {}

    // A match's record as MatchFigures writes it; `days` is the days played before a mission (0
    // for the other modes).
    void AddMatch(const nlohmann::json& record, int days = 0);
    void AddDuelCase(const nlohmann::json& record);
    // What the page says about the run itself ("885 runs in 41 s on 15 processes").
    void SetRunNote(std::string note) { _runNote = std::move(note); }

    // One figure against its target for one map and mode.
    struct Check {
        std::string figure;  // "kills per minute", ...
        std::string mode;    // "ffa", "tdm", "ms"
        int map = 0;
        double value = 0;
        std::string shown;   // the value as the table shows it
        std::string target;  // "20-28"
        bool holds = false;
    };
    std::vector<Check> Checks() const;
    bool AllHold() const;

    // Writes index.html, report.svg and the CSV files into `dir`; false when one cannot be written.
    bool Write(const std::filesystem::path& dir) const;

private:
    struct Life {
        bool bot;
        double seconds;
        bool died;
    };
    struct Match {
        std::string mode;
        int map = 0, mission = -1, days = 0;
        unsigned seed = 0;
        double seconds = 0;
        int kills = 0, place = 0, participants = 0, playerKills = 0, playerDeaths = 0;
        int spawnKills = 0, takenSpawns = 0, stuck = 0;
        bool won = false;
        std::string endedBy;
        std::vector<Life> lives;
        double KillsPerMinute() const { return seconds > 0 ? kills * 60.0 / seconds : 0; }
    };
    struct DuelCase {
        int weapon = 0;
        std::string name, part;
        double distance = 0, seconds = -1;
        bool armour = false;
        int shots = 0, hits = 0, killedAfter = -1;
    };
    struct Totals {
        int matches = 0, wins = 0, kills = 0, spawnKillMatches = 0, takenSpawns = 0, stuck = 0;
        double seconds = 0;
        std::vector<double> botLives;  // that ended in a death
    };

    Totals TotalsOf(const std::string& mode, int map) const;
    std::string MapName(int map) const;
    static double Median(std::vector<double> values);

    SvgChart KillsChart() const;
    SvgChart LivesChart() const;
    SvgChart WinsChart() const;
    SvgChart KillTimeChart() const;
    SvgChart MissionsChart() const;
    SvgChart ChecksChart() const;
    std::vector<SvgChart> Charts() const;

    bool WriteCsv(const std::filesystem::path& dir) const;
    std::string Html(const std::vector<SvgChart>& charts) const;
    std::string Picture(const std::vector<SvgChart>& charts) const;

    std::vector<std::string> _mapNames;
    std::vector<Match> _matches;
    std::vector<DuelCase> _duel;
    std::string _runNote;
};

}  // namespace zr
