/*
 * Runs the damage duel from start to exit code and prints its table. Run loads a solo match with a
 * DuelPilot added as an input driver, lets the match run until the pilot reports done, then reads
 * the pilot's results in one pass for the printed rows, the figures and the totals. The small text
 * helpers turn one hit or one result into a table cell, and PrintResult picks one of three row
 * layouts. The pilot's results are only read here, after the run has ended.
 */
#include "apps/zrsim/DuelRun.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "apps/zrsim/DuelPilot.h"
#include "apps/zrsim/MatchFigures.h"
#include "apps/zrsim/SoloMatch.h"
#include "engine/anim/HumanBodyBones.h"
#include "engine/core/Format.h"
#include "engine/input/Input.h"
#include "game/weapons/WeaponData.h"

namespace zr {
namespace {

std::string BoxName(int bone) {
    // Tested before the cast, since a negative number is no bone to look up.
    if (bone < 0) return "blast";
    std::string name(HumanBodyBoneName(static_cast<HumanBodyBones>(bone)));
    return name.empty() ? "?" : name;
}

// "24>24 0/24": the record, on the box, to the armour and to the health.
std::string PerHit(int record, int onBox, int armour, float health) {
    // The cast drops the fraction, so 23.9 off the health prints as 23, and two cells can look
    // alike though their values differ slightly.
    return Format("{0}>{1} {2}/{3}", record, onBox, armour, static_cast<int>(health));
}
std::string Formula(const DuelPilot::Hit& hit) {
    return PerHit(hit.expected.record, hit.expected.onBox, hit.expected.toArmour, hit.healthExpected);
}
// Record and box damage come from the prediction here too, so only the armour/health pair can
// differ from the Formula cell.
std::string Game(const DuelPilot::Hit& hit) {
    return PerHit(hit.expected.record, hit.expected.onBox, hit.armourTaken, hit.healthTaken);
}

// The boxes struck, when a case's hits were not all on the one aimed at.
std::string Boxes(const DuelPilot::Result& r) {
    std::map<std::string, int> count;
    // The map sorts by name: two hits on Head and one on Chest give "Chestx1,Headx2". A single box
    // is given without a count.
    for (const auto& hit : r.hits) ++count[BoxName(hit.bone)];
    if (count.size() <= 1) return count.empty() ? "" : count.begin()->first;
    std::string out;
    for (const auto& [name, n] : count) out += (out.empty() ? "" : ",") + name + "x" + std::to_string(n);
    return out;
}

// Negative means the dummy was not killed, which is not the same as a count of 0.
std::string Kills(int hits) {
    return hits < 0 ? "-" : std::to_string(hits);
}

void PrintResult(const DuelPilot::Result& r) {
    const zr_GunInfo& info = WeaponData::Instance().GetWeapon(r.c.weapon);
    const std::string weapon =
        Format("{0} ({1})", info.DisplayName.empty() ? info.Name : info.DisplayName, r.c.weapon);
    // Walking wins over head, so a walking case shows "walk" whichever box was aimed at.
    const char* part = r.c.walking ? "walk" : r.c.head ? "head" : "chest";
    const char* armour = r.c.armour ? "armour" : "none";
    // The note takes the place of the measurements, so this test comes before the other layouts.
    if (!r.note.empty()) {
        std::printf("  %-22s %5.1f  %-5s %-6s  %s\n", weapon.c_str(), static_cast<double>(r.c.distance), part,
                    armour, r.note.c_str());
        return;
    }
    // The field starts at -1, so 0 still counts as a measured blast.
    if (r.blastDistance >= 0) {
        // With no hit recorded the pointer stays null and the row shows 0 for both damages.
        const DuelPilot::Hit* blast = r.hits.empty() ? nullptr : &r.hits.front();
        std::printf("  %-22s %5.1f  blast %.1f m from the dummy: %d (formula %d of %d)%s  %s\n",
                    weapon.c_str(), static_cast<double>(r.c.distance), static_cast<double>(r.blastDistance),
                    blast ? static_cast<int>(blast->healthTaken) : 0,
                    blast ? static_cast<int>(blast->healthExpected) : 0, r.blastExpected,
                    r.killedAfter > 0 ? ", killed" : "", r.agrees ? "ok" : "MISMATCH");
        return;
    }
    // The row shows the first hit only. Without hits the formula cell falls back to the prediction
    // for the aimed box at the case's distance.
    const std::string game = r.hits.empty() ? "-" : Game(r.hits.front());
    const std::string formula = r.hits.empty() ? PerHit(r.formula.record, r.formula.onBox, r.formula.toArmour,
                                                        static_cast<float>(r.formula.toHealth))
                                               : Formula(r.hits.front());
    // The widths match the header printed in Run, so change both together. The strings made inside
    // the call live until printf returns, which keeps their c_str() pointers valid.
    std::printf("  %-22s %5.1f  %-5s %-6s %5d %4d  %-14s %-14s %6s %7s  %-16s %s\n", weapon.c_str(),
                static_cast<double>(r.c.distance), part, armour, r.shots, static_cast<int>(r.hits.size()),
                game.c_str(), formula.c_str(), Kills(r.killedAfter).c_str(),
                Kills(r.formulaHitsToKill).c_str(), Boxes(r).c_str(), r.agrees ? "ok" : "MISMATCH");
}

}  // namespace

int DuelRun::Run() {
    // A profile of its own, in memory: the armour the dummy wears comes from its inventory.
    SoloMatch match(_options);
    const std::vector<int> loadout = SoloMatch::Loadout(_options);
    // Shared, because the pilot is handed to Input and its results are still read here after the
    // run.
    auto pilot = std::make_shared<DuelPilot>(loadout, _options.duelDistances);
    Input::AddDriver(pilot);
    // The map's team-match rules give the match its room members (a blast finds the dummy among
    // the player's enemies); without bots nobody scores.
    if (const int failed = match.Load(loadout)) return failed;
    // The limit bounds the run if the pilot never finishes, so done() is asked again for the exit
    // code.
    match.RunUntil([&] { return pilot->done(); }, 7200.0f);

    const glm::vec3 start = pilot->laneStart();
    std::printf("Duel on map %d (%s): the lane from (%.1f, %.1f, %.1f) heading %.0f deg; %zu weapons\n",
                match.map(), match.scene().c_str(), static_cast<double>(start.x),
                static_cast<double>(start.y), static_cast<double>(start.z),
                static_cast<double>(pilot->laneHeading()), loadout.size());
    std::printf(
        "Per hit: record>on the box armour/health (the record is base x fall-off, the head box x10; the\n"
        "armour takes armoured hits first); killed: hits until the dummy fell, by the game and the "
        "formula.\n");
    std::printf("  %-22s %5s  %-5s %-6s %5s %4s  %-14s %-14s %6s %7s  %-16s %s\n", "weapon", "m", "part",
                "armour", "shots", "hits", "game per hit", "formula", "killed", "formula", "boxes", "");
    int mismatches = 0, hits = 0;
    nlohmann::json figures = nlohmann::json::array();
    for (const auto& result : pilot->results()) {
        PrintResult(result);
        // Cases with a note have no measurements to export, but they still count in the totals
        // below.
        if (result.note.empty()) figures.push_back(MatchFigures::DuelCase(result));
        // Counts cases, not hits: a case with five hits adds at most one.
        mismatches += result.agrees ? 0 : 1;
        hits += static_cast<int>(result.hits.size());
    }
    std::printf("Duel done: %zu cases, %d hits, %d disagreeing with the formula; %s\n",
                pilot->results().size(), hits, mismatches, match.Summary().c_str());
    std::fflush(stdout);
    // An empty path skips the export. A failed write returns 1 at once, before Finish is called.
    if (!_options.figures.empty() && !MatchFigures::Write(_options.figures, figures)) return 1;
    return match.Finish("duel", pilot->failure(), pilot->done(), mismatches);
}

}  // namespace zr
