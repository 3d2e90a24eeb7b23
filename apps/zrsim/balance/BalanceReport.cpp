/*
 * Collects match and duel records, measures the matches against the targets and writes the report
 * as CSV, HTML and SVG. AddMatch and AddDuelCase only store what they read; TotalsOf pools the
 * matches of one map and mode, and Checks turns those totals into figures that hold or miss.
 * Nothing is cached, so the table, the charts and AllHold each work the checks out again from the
 * stored records. All records, and the run note, must therefore be in before Write is called.
 */
#include "apps/zrsim/balance/BalanceReport.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>

#include "apps/zrsim/balance/SvgChart.h"

namespace zr {
namespace {

std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Takes a share from 0 to 1: 0.5 becomes "50 %".
std::string Percent(double share) {
    return Fixed(share * 100, 0) + " %";
}

const char* ModeName(const std::string& mode) {
    // Whatever is neither "ffa" nor "tdm" is shown as missions.
    return mode == "ffa" ? "free-for-all" : mode == "tdm" ? "team match" : "missions";
}

bool WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer before the stream is tested, so a write that fails only at the
    // end is noticed as well as a file that could not be opened. The directory must already exist,
    // as the stream doesn't create it.
    out.close();
    if (out) return true;
    std::fprintf(stderr, "zrsim: %s could not be written\n", file.c_str());
    return false;
}

}  // namespace

// A missing key takes the default given here, but a key with a value of the wrong type makes the
// JSON library throw. `days` comes from the caller, not from the record.
void BalanceReport::AddMatch(const nlohmann::json& r, int days) {
    Match m;
    m.mode = r.value("mode", "");
    m.map = r.value("map", 0);
    m.seed = r.value("seed", 0u);
    m.mission = r.value("mission", -1);
    m.days = days;
    m.seconds = r.value("seconds", 0.0);
    m.kills = r.value("kills", 0);
    m.won = r.value("won", false);
    m.endedBy = r.value("endedBy", "");
    m.place = r.value("place", 0);
    m.participants = r.value("participants", 0);
    m.playerKills = r.value("playerKills", 0);
    m.playerDeaths = r.value("playerDeaths", 0);
    m.spawnKills = r.value("spawnKills", 0);
    m.takenSpawns = r.value("takenSpawns", 0);
    m.stuck = r.value("stuck", 0);
    // Each life is a triple of bot flag, seconds and died flag, so [1, 12.4, 1] is a bot that died
    // after 12.4 s. Entries that are not arrays of three are passed over without a word.
    if (const auto lives = r.find("lives"); lives != r.end() && lives->is_array())
        for (const auto& life : *lives)
            if (life.is_array() && life.size() == 3)
                m.lives.push_back({life[0].get<int>() != 0, life[1].get<double>(), life[2].get<int>() != 0});
    _matches.push_back(std::move(m));
}

void BalanceReport::AddDuelCase(const nlohmann::json& r) {
    DuelCase c;
    c.weapon = r.value("weapon", 0);
    c.name = r.value("name", "");
    c.part = r.value("part", "");
    c.distance = r.value("distance", 0.0);
    // A negative time stands for no time at all, and KillTimeChart draws it as a dash.
    c.seconds = r.value("seconds", -1.0);
    c.armour = r.value("armour", false);
    c.shots = r.value("shots", 0);
    c.hits = r.value("hits", 0);
    c.killedAfter = r.value("killedAfter", -1);
    _duel.push_back(std::move(c));
}

std::string BalanceReport::MapName(int map) const {
    // An index beyond the known names still gets a readable label, such as "map 7", so its matches
    // can appear in the CSV files.
    return map >= 0 && map < static_cast<int>(_mapNames.size()) ? _mapNames[static_cast<std::size_t>(map)]
                                                                : "map " + std::to_string(map);
}

// Takes the values by copy because it sorts them. Three values 5, 9 and 20 give 9; with a fourth,
// 30, the two in the middle are averaged to 14.5. An empty list gives 0.
double BalanceReport::Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

BalanceReport::Totals BalanceReport::TotalsOf(const std::string& mode, int map) const {
    Totals t;
    for (const Match& m : _matches) {
        if (m.mode != mode || m.map != map) continue;
        ++t.matches;
        t.wins += m.won;
        t.kills += m.kills;
        t.seconds += m.seconds;
        // Counts matches with at least one spawn kill, however many there were, because the target
        // is a share of matches. Taken spawn points are summed instead, as their target is none at
        // all.
        t.spawnKillMatches += m.spawnKills > 0;
        t.takenSpawns += m.takenSpawns;
        t.stuck += m.stuck;
        for (const Life& life : m.lives)
            if (life.bot && life.died) t.botLives.push_back(life.seconds);
    }
    return t;
}

// Works map by map: free-for-all, then team match, then missions in ascending order, which is also
// the order of the rows in the table and the chart. A mode without matches on a map yields no
// checks. The comparisons use the unrounded value, so 28.04 kills per minute is shown as 28.0 and
// still misses.
std::vector<BalanceReport::Check> BalanceReport::Checks() const {
    std::vector<Check> checks;
    auto add = [&](std::string figure, const std::string& mode, int map, double value, std::string shown,
                   std::string target, bool holds) {
        // The values are matched to Check's fields by position, so a change in the order of those
        // fields must be repeated here.
        checks.push_back({std::move(figure), mode, map, value, std::move(shown), std::move(target), holds});
    };
    for (int map = 0; map < static_cast<int>(_mapNames.size()); ++map) {
        for (const std::string mode : {"ffa", "tdm"}) {
            const Totals t = TotalsOf(mode, map);
            if (t.matches == 0) continue;
            const double perMinute = t.seconds > 0 ? t.kills * 60.0 / t.seconds : 0;
            const double life = Median(t.botLives);
            const double spawnShare = static_cast<double>(t.spawnKillMatches) / t.matches;
            const double wins = static_cast<double>(t.wins) / t.matches;
            // Pace and length of life are held to a target only in free-for-all; the checks after
            // this block apply to team matches too.
            if (mode == "ffa") {
                add("kills per minute", mode, map, perMinute, Fixed(perMinute, 1),
                    Fixed(KillsPerMinuteMin, 0) + "-" + Fixed(KillsPerMinuteMax, 0),
                    perMinute >= KillsPerMinuteMin && perMinute <= KillsPerMinuteMax);
                add("median bot life (s)", mode, map, life, Fixed(life, 1), ">= " + Fixed(BotLifeMin, 0),
                    life >= BotLifeMin);
            }
            // One match in 20 is exactly 0.05 and holds, while one in 19 misses. With fewer than
            // 20 matches, a single one with a spawn kill is enough to miss.
            add("matches with a spawn kill", mode, map, spawnShare,
                Fixed(t.spawnKillMatches, 0) + " of " + Fixed(t.matches, 0), "<= 1 in 20",
                spawnShare <= SpawnDeathMatchesMax);
            add("spawn points taken", mode, map, t.takenSpawns, Fixed(t.takenSpawns, 0), "0",
                t.takenSpawns == 0);
            // Both ends of the range count as holding: of 20 matches, 6 to 12 wins pass. Winning
            // too often misses just as winning too rarely does.
            add("autopilot wins", mode, map, wins, Percent(wins) + " of " + Fixed(t.matches, 0),
                Percent(WinRateMin) + "-" + Percent(WinRateMax), wins >= WinRateMin && wins <= WinRateMax);
        }
        std::map<int, std::pair<int, int>> missions;  // mission: wins, matches
        for (const Match& m : _matches)
            if (m.mode == "ms" && m.map == map) {
                missions[m.mission].first += m.won;
                ++missions[m.mission].second;
            }
        // Each mission is judged on its own, so a map can hold on one and miss on the next.
        // Mission 0 with 3 wins in 5 matches is shown as mission 1, "3 of 5", and holds at 0.6.
        for (const auto& [mission, count] : missions) {
            const double share = static_cast<double>(count.first) / count.second;
            // Mission K (counted from 1 here, as zrsim prints it) after K days of play.
            add("mission " + std::to_string(mission + 1) + " won (day " + std::to_string(mission + 1) + ")",
                "ms", map, share, Fixed(count.first, 0) + " of " + Fixed(count.second, 0),
                ">= " + Percent(MissionWinRateMin), share >= MissionWinRateMin);
        }
    }
    return checks;
}

bool BalanceReport::AllHold() const {
    const auto checks = Checks();
    // True for an empty list, so a report without matches passes. Duel cases have no target and
    // don't affect the answer.
    return std::all_of(checks.begin(), checks.end(), [](const Check& c) { return c.holds; });
}

bool BalanceReport::WriteCsv(const std::filesystem::path& dir) const {
    std::string matches =
        "mode,map,map_name,mission,days,seed,seconds,kills,kills_per_minute,won,ended_by,place,participants,"
        "player_kills,player_deaths,spawn_kills,taken_spawns,stuck\n";
    std::string lives = "mode,map,mission,seed,bot,seconds,died\n";
    for (const Match& m : _matches) {
        matches += m.mode + "," + std::to_string(m.map) + "," + MapName(m.map) + "," +
                   std::to_string(m.mission) + "," + std::to_string(m.days) + "," + std::to_string(m.seed) +
                   "," + Fixed(m.seconds, 2) + "," + std::to_string(m.kills) + "," +
                   Fixed(m.KillsPerMinute(), 2) + "," + (m.won ? "1" : "0") + "," + m.endedBy + "," +
                   std::to_string(m.place) + "," + std::to_string(m.participants) + "," +
                   std::to_string(m.playerKills) + "," + std::to_string(m.playerDeaths) + "," +
                   std::to_string(m.spawnKills) + "," + std::to_string(m.takenSpawns) + "," +
                   std::to_string(m.stuck) + "\n";
        // Lives of the player and of survivors are written too, unlike in the totals. Mode, map,
        // mission and seed are repeated on each row so that a life can be traced to its match.
        for (const Life& life : m.lives)
            lives += m.mode + "," + std::to_string(m.map) + "," + std::to_string(m.mission) + "," +
                     std::to_string(m.seed) + "," + (life.bot ? "1" : "0") + "," + Fixed(life.seconds, 2) +
                     "," + (life.died ? "1" : "0") + "\n";
    }
    // Weapon names are quoted so that a comma in one doesn't start a new column.
    std::string duel = "weapon,name,distance,part,armour,shots,hits,killed_after,seconds\n";
    for (const DuelCase& c : _duel)
        duel += std::to_string(c.weapon) + ",\"" + c.name + "\"," + Fixed(c.distance, 1) + "," + c.part +
                "," + (c.armour ? "1" : "0") + "," + std::to_string(c.shots) + "," + std::to_string(c.hits) +
                "," + std::to_string(c.killedAfter) + "," + Fixed(c.seconds, 3) + "\n";
    std::string checks = "figure,mode,map,map_name,value,target,holds\n";
    for (const Check& c : Checks())
        checks += "\"" + c.figure + "\"," + c.mode + "," + std::to_string(c.map) + "," + MapName(c.map) +
                  "," + Fixed(c.value, 3) + ",\"" + c.target + "\"," + (c.holds ? "1" : "0") + "\n";
    // The files are written in turn and the first failure stops the rest, leaving those already
    // written in place.
    return WriteText(dir / "matches.csv", matches) && WriteText(dir / "lives.csv", lives) &&
           WriteText(dir / "duel.csv", duel) && WriteText(dir / "checks.csv", checks);
}

bool BalanceReport::Write(const std::filesystem::path& dir) const {
    // Built once and handed to both the page and the picture, which therefore show the same
    // charts.
    const std::vector<SvgChart> charts = Charts();
    return WriteCsv(dir) && WriteText(dir / "index.html", Html(charts)) &&
           WriteText(dir / "report.svg", Picture(charts));
}

std::string BalanceReport::Html(const std::vector<SvgChart>& charts) const {
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Zolt Rush balance "
        "report</title>"
        "<style>body{font-family:'DejaVu "
        "Sans',sans-serif;margin:24px;color:#222}table{border-collapse:collapse}"
        "td,th{border:1px solid #ccc;padding:3px "
        "8px;font-size:13px}.ok{background:#e3f4e6}.no{background:#fbe0dd}"
        "figure{display:inline-block;margin:8px}</style></head><body>\n<h1>Balance report</h1>\n<p>" +
        SvgChart::Escape(_runNote) +
        "</p>\n<h2>Pace and fairness</h2>\n<table><tr><th>map</th><th>mode</th>"
        "<th>figure</th><th>value</th><th>target</th><th></th></tr>\n";
    // The texts are escaped because the targets themselves contain "<=" and ">=", which would
    // otherwise be read as markup. ModeName returns one of three fixed words and needs none.
    for (const Check& c : Checks())
        html += "<tr class=\"" + std::string(c.holds ? "ok" : "no") + "\"><td>" +
                SvgChart::Escape(MapName(c.map)) + "</td><td>" + ModeName(c.mode) + "</td><td>" +
                SvgChart::Escape(c.figure) + "</td><td>" + SvgChart::Escape(c.shown) + "</td><td>" +
                SvgChart::Escape(c.target) + "</td><td>" + (c.holds ? "holds" : "misses") + "</td></tr>\n";
    html += "</table>\n<h2>Charts</h2>\n";
    // The SVG is placed in the page itself, so the charts need no files beside it. The links below
    // are relative and expect the CSV files in the same directory.
    for (const SvgChart& chart : charts) html += "<figure>" + chart.Svg() + "</figure>\n";
    html +=
        "<h2>Raw figures</h2>\n<p><a href=\"matches.csv\">matches.csv</a> (one row a match), "
        "<a href=\"lives.csv\">lives.csv</a> (one row a life), <a href=\"duel.csv\">duel.csv</a> (one row a "
        "duel case), <a href=\"checks.csv\">checks.csv</a> (the table above).</p>\n</body></html>\n";
    return html;
}

std::string BalanceReport::Picture(const std::vector<SvgChart>& charts) const {
    // Two columns, each chart in its own cell, the table of checks last across the width.
    double width = 0, height = 0, rowHeight = 0, x = 0;
    std::string body;
    for (std::size_t i = 0; i < charts.size(); ++i) {
        const SvgChart& chart = charts[i];
        body += chart.Group(x, height);
        // A row is as high as its taller chart, and the picture as wide as its widest row. Two
        // charts of 620 by 340 side by side give a width of 1240 and start the next row at 340.
        rowHeight = std::max(rowHeight, chart.height());
        x += chart.width();
        width = std::max(width, x);
        // The row closes after every second chart, and also after the last one, so that the height
        // of a chart left alone in its row is still added.
        if (i % 2 == 1 || i + 1 == charts.size()) {
            height += rowHeight;
            rowHeight = 0;
            x = 0;
        }
    }
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Fixed(width, 0) + "\" height=\"" +
           Fixed(height, 0) + "\" font-family=\"DejaVu Sans, sans-serif\">" + body + "</svg>\n";
}

}  // namespace zr
