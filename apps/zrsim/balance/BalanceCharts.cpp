// The balance report's charts (BalanceReport.h).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "apps/zrsim/balance/BalanceReport.h"
#include "apps/zrsim/balance/SvgChart.h"

namespace zr {
namespace {

constexpr const char* FreeForAllColour = "#1f77b4";
constexpr const char* TeamMatchColour = "#ff7f0e";

std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// A spread of dots over a bar, the same each time for the same match.
double Jitter(unsigned seed) {
    // The product wraps as unsigned arithmetic and its last three digits choose the offset, from
    // -0.11 to just under 0.11 of a category. Seed 1 leaves 761, so (0.761 - 0.5) * 0.22 puts the
    // dot about 0.057 to the right.
    return (static_cast<double>((seed * 2654435761u) % 1000u) / 1000.0 - 0.5) * 0.22;
}

// The next round number above `value` in steps of `step`.
double Ceiling(double value, double step) {
    // With a step of 10, 30.8 becomes 40, while an exact 30 stays 30. The result is at least one
    // step, so an axis never has zero height when the figures are all 0.
    return std::max(step, std::ceil(value / step) * step);
}

}  // namespace

// The order matters to Picture, which lays the charts out two to a row as they come.
std::vector<SvgChart> BalanceReport::Charts() const {
    return {KillsChart(), LivesChart(), WinsChart(), MissionsChart(), KillTimeChart(), ChecksChart()};
}

SvgChart BalanceReport::KillsChart() const {
    SvgChart chart("Kills per minute, everyone's, per match", 620, 340);
    // Starting from the target's upper end keeps the whole band on the chart even when every match
    // is slower. Missions are left out because this chart doesn't draw them.
    double top = KillsPerMinuteMax;
    for (const Match& m : _matches)
        if (m.mode != "ms") top = std::max(top, m.KillsPerMinute());
    chart.SetCategories(_mapNames, "map (bar: all the map's matches together; dots: one match each)");
    chart.SetY(0, Ceiling(top * 1.1, 10), 10, "kills per minute");
    chart.Band(KillsPerMinuteMin, KillsPerMinuteMax, "free-for-all target");
    for (int map = 0; map < static_cast<int>(_mapNames.size()); ++map) {
        for (const std::string mode : {"ffa", "tdm"}) {
            const Totals t = TotalsOf(mode, map);
            if (t.matches == 0) continue;
            const double x = map + (mode == "ffa" ? 0.3 : 0.7);
            const char* colour = mode == "ffa" ? FreeForAllColour : TeamMatchColour;
            // Pooling divides all kills by all the time, so long matches weigh more than short
            // ones. Ten kills in 60 s and ten in 120 s give 20 * 60 / 180 = 6.7, not the 7.5 that
            // averaging the two rates would give.
            const double pooled = t.seconds > 0 ? t.kills * 60.0 / t.seconds : 0;
            chart.Bar(x, 0.34, pooled, mode == "ffa" ? "#9ec5e8" : "#fdc997", Fixed(pooled, 1));
            for (const Match& m : _matches)
                if (m.mode == mode && m.map == map) chart.Dot(x + Jitter(m.seed), m.KillsPerMinute(), colour);
        }
    }
    chart.Legend({{"free-for-all", FreeForAllColour}, {"team match", TeamMatchColour}});
    return chart;
}

// Draws, for each map, the share of bots' lives that fall in each 5 s bin. Only lives ended by a
// death are in `botLives`; bots still alive at the end of a match don't count. Shares rather than
// counts let maps with different numbers of matches be compared.
SvgChart BalanceReport::LivesChart() const {
    SvgChart chart("How long a bot lives (free-for-all)", 620, 340);
    constexpr double bin = 5, longest = 90;
    chart.SetX(0, longest, 10, "seconds from spawn to death (lives of " + Fixed(bin, 0) + " s together)");
    std::vector<std::pair<std::string, std::string>> legend;
    double top = 10;
    std::vector<std::vector<std::pair<double, double>>> lines;
    for (int map = 0; map < static_cast<int>(_mapNames.size()); ++map) {
        const Totals t = TotalsOf("ffa", map);
        // 90 / 5 + 1 makes 19 bins, the last of which collects every life of 90 s or more. A life
        // of 12 s goes to bin 2, whose point is drawn at the bin's middle, 12.5 s.
        std::vector<double> counts(static_cast<std::size_t>(longest / bin) + 1, 0);
        for (double seconds : t.botLives)
            counts[std::min(counts.size() - 1, static_cast<std::size_t>(seconds / bin))] += 1;
        std::vector<std::pair<double, double>> line;
        for (std::size_t i = 0; i < counts.size(); ++i) {
            const double share =
                t.botLives.empty() ? 0 : 100 * counts[i] / static_cast<double>(t.botLives.size());
            line.emplace_back((static_cast<double>(i) + 0.5) * bin, share);
            top = std::max(top, share);
        }
        lines.push_back(std::move(line));
        legend.emplace_back(
            _mapNames[static_cast<std::size_t>(map)] + " " + Fixed(Median(t.botLives), 0) + " s",
            SvgChart::SeriesColour(map));
    }
    // The lines are collected first and drawn after this, because the height of the axis depends
    // on the highest share among all the maps.
    chart.SetY(0, Ceiling(top * 1.1, 5), 5, "share of the bots' lives (%)");
    for (std::size_t map = 0; map < lines.size(); ++map)
        chart.Line(lines[map], SvgChart::SeriesColour(static_cast<int>(map)));
    chart.VLine(BotLifeMin, "#2e7d32", "median wanted above " + Fixed(BotLifeMin, 0) + " s");
    chart.Legend(legend);
    return chart;
}

SvgChart BalanceReport::WinsChart() const {
    SvgChart chart("The autopilot's wins with the start arsenal", 620, 340);
    chart.SetCategories(_mapNames, "map");
    chart.SetY(0, 100, 10, "matches won (%)");
    chart.Band(WinRateMin * 100, WinRateMax * 100, "target");
    for (int map = 0; map < static_cast<int>(_mapNames.size()); ++map)
        for (const std::string mode : {"ffa", "tdm"}) {
            const Totals t = TotalsOf(mode, map);
            // Skipping a mode that was not played also keeps the division below away from zero.
            if (t.matches == 0) continue;
            const double share = 100.0 * t.wins / t.matches;
            chart.Bar(map + (mode == "ffa" ? 0.3 : 0.7), 0.34, share,
                      mode == "ffa" ? FreeForAllColour : TeamMatchColour, Fixed(share, 0) + "%");
        }
    chart.Legend({{"free-for-all", FreeForAllColour}, {"team match", TeamMatchColour}});
    return chart;
}

SvgChart BalanceReport::MissionsChart() const {
    SvgChart chart("Missions won with the arsenal of the day", 620, 340);
    // Missions are stored from 0 and labelled from 1, so the highest index plus one is the number
    // of columns. A mission nobody played still gets its column.
    int missions = 0;
    for (const Match& m : _matches)
        if (m.mode == "ms") missions = std::max(missions, m.mission + 1);
    std::vector<std::string> names;
    for (int k = 0; k < missions; ++k) names.push_back(std::to_string(k + 1));
    chart.SetCategories(names, "mission K, played with what the player owns after K days");
    chart.SetY(0, 100, 10, "missions won (%)");
    chart.Band(MissionWinRateMin * 100, 100, "target");
    std::vector<std::pair<std::string, std::string>> legend;
    for (int map = 0; map < static_cast<int>(_mapNames.size()); ++map) {
        // Wins first, matches second, keyed by mission. The ordered map makes the line run from
        // left to right, and an entry exists only once a match is counted, so the division below
        // has at least 1 under it.
        std::map<int, std::pair<int, int>> counts;
        for (const Match& m : _matches)
            if (m.mode == "ms" && m.map == map) {
                counts[m.mission].first += m.won;
                ++counts[m.mission].second;
            }
        if (counts.empty()) continue;
        std::vector<std::pair<double, double>> line;
        for (const auto& [mission, count] : counts)
            line.emplace_back(mission + 0.5, 100.0 * count.first / count.second);
        chart.Line(line, SvgChart::SeriesColour(map));
        // The colour follows the map's index, not its place in the legend, so a map without
        // missions doesn't shift the colours of the others, and they agree with LivesChart.
        legend.emplace_back(_mapNames[static_cast<std::size_t>(map)], SvgChart::SeriesColour(map));
    }
    chart.Legend(legend);
    return chart;
}

SvgChart BalanceReport::KillTimeChart() const {
    // Standing, chest, no armour: the plainest case of each weapon and distance.
    std::vector<std::string> weapons;
    std::set<double> distances;
    std::map<std::pair<std::string, double>, double> seconds;
    for (const DuelCase& c : _duel) {
        if (c.part != "chest" || c.armour) continue;
        // The weapon's number is part of the key, so two weapons with the same name keep separate
        // rows.
        const std::string name = c.name + " (" + std::to_string(c.weapon) + ")";
        if (std::find(weapons.begin(), weapons.end(), name) == weapons.end()) weapons.push_back(name);
        distances.insert(c.distance);
        // A repeated case replaces the earlier one. Weapons keep the order in which they first
        // appear, while the set sorts the distances.
        seconds[{name, c.distance}] = c.seconds;
    }
    SvgChart chart("Time to kill: chest, no armour, standing", 620,
                   80 + 20 * std::max<double>(weapons.size(), 1));
    std::vector<std::string> columns;
    for (double d : distances) columns.push_back(Fixed(d, 0) + " m");
    chart.SetCategories(columns, "distance (seconds from the first shot to the one that fells)");
    chart.SetRows(weapons);
    // The floor of 0.5 s keeps the divisor for the shades positive, even if every recorded time is
    // negative.
    double slowest = 0.5;
    for (const auto& [key, value] : seconds) slowest = std::max(slowest, value);
    for (std::size_t row = 0; row < weapons.size(); ++row) {
        int column = 0;
        for (double d : distances) {
            const auto found = seconds.find({weapons[row], d});
            // A pair that was never run and one recorded with a negative time look alike: a grey
            // cell with a dash.
            const double value = found == seconds.end() ? -1 : found->second;
            chart.Cell(column++, static_cast<double>(row),
                       value < 0 ? "#eeeeee" : SvgChart::Shade(value / slowest),
                       value < 0 ? "-" : Fixed(value, 2));
        }
    }
    return chart;
}

SvgChart BalanceReport::ChecksChart() const {
    const std::vector<Check> checks = Checks();
    std::vector<std::string> rows;
    for (const Check& c : checks) {
        // Missions get no prefix, since their figure already names the mission. The label is built
        // the same way in the second loop, so the search there always finds its row.
        const std::string row = (c.mode == "ffa" ? "FFA " : c.mode == "tdm" ? "TDM " : "") + c.figure;
        if (std::find(rows.begin(), rows.end(), row) == rows.end()) rows.push_back(row);
    }
    SvgChart chart("Pace and fairness against the targets", 620, 80 + 20 * std::max<double>(rows.size(), 1));
    chart.SetCategories(_mapNames, "green: holds; red: misses");
    chart.SetRows(rows);
    for (const Check& c : checks) {
        const std::string row = (c.mode == "ffa" ? "FFA " : c.mode == "tdm" ? "TDM " : "") + c.figure;
        const auto at = std::find(rows.begin(), rows.end(), row) - rows.begin();
        chart.Cell(c.map, static_cast<double>(at), c.holds ? "#c8e6c9" : "#f5c2bc", c.shown);
    }
    return chart;
}

}  // namespace zr
