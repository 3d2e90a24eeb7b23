/*
 * Runs the firing range from start to exit code: it sets up a solo match, lets a RangeAutopilot
 * play it as an input driver, and prints what the pilot recorded. The pilot cannot see impacts
 * itself, so two event subscriptions pass bullet hits and explosions on to its CountHit. Driver
 * and subscriptions are in place before the match loads, so nothing from its first frames is
 * missed.
 */
#include "apps/zrsim/RangeRun.h"

#include <cstdio>
#include <memory>
#include <numeric>

#include "apps/zrsim/RangeAutopilot.h"
#include "apps/zrsim/SoloMatch.h"
#include "engine/input/Input.h"
#include "game/gunplay/gun/zr_Bullet.h"
#include "game/weapons/WeaponData.h"
#include "kit/projectile/Projectile.h"

namespace zr {
namespace {

void PrintReports(const RangeAutopilot& pilot) {
    std::printf("  %3s %-18s %-10s %6s %8s %6s %8s %11s\n", "id", "weapon", "type", "shots", "bullets", "hits", "reloads",
                "s/magazine");
    for (const auto& r : pilot.reports()) {
        // The mean over the emptied magazines; the empty case is split off because it would divide
        // by zero.
        const float perMagazine = r.magazineSeconds.empty()
                                      ? 0.0f
                                      : std::accumulate(r.magazineSeconds.begin(), r.magazineSeconds.end(), 0.0f) /
                                            static_cast<float>(r.magazineSeconds.size());
        char time[16];
        // A magazine of one round has no time between its first and last shot.
        if (r.magazineSeconds.empty() || perMagazine == 0.0f)
            std::snprintf(time, sizeof time, "%s", "-");
        else
            std::snprintf(time, sizeof time, "%.2f", static_cast<double>(perMagazine));
        std::printf("  %3d %-18s %-10s %6d %8d %6d %8d %11s%s\n", r.id, r.name.c_str(),
                    std::string(GunTypeName(r.type)).c_str(), r.shots, r.launched, r.hits, r.reloads, time,
                    r.finished ? "" : "  (not finished)");
    }
}

}  // namespace

int RangeRun::Run() {
    // The range lends the player the whole catalogue; nothing it does is saved.
    SoloMatch match(_options);
    const std::vector<int> loadout = SoloMatch::Loadout(_options);
    auto pilot = std::make_shared<RangeAutopilot>(_options.rangeMagazines);
    Input::AddDriver(pilot);
    // The handlers use `pilot` by reference. Locals are destroyed in reverse order, so both
    // subscriptions go before the pilot does; keep them declared after it.
    Subscription bulletHits = zr_Bullet::onBulletHit().Scoped(
        [&](const zr_Bullet& bullet, const RaycastHit&) { pilot->CountHit(bullet.bulletData.WeaponID); });
    Subscription explosions = Projectile::onExploded().Scoped(
        [&](const Projectile& projectile, const glm::vec3&, GameObject*) { pilot->CountHit(projectile.data().weaponId); });
    // A non-zero result is passed on as the exit code, and no table is printed.
    if (const int failed = match.Load(loadout)) return failed;
    // Game seconds: the whole catalogue takes about eight minutes at the range.
    match.RunUntil([&] { return pilot->done(); }, 1800.0f);

    std::printf("Firing range on map %d (%s): %zu weapons, the wall %.1f m away\n", match.map(), match.scene().c_str(),
                loadout.size(), static_cast<double>(pilot->wallDistance()));
    PrintReports(*pilot);
    std::printf("Range done in %s\n", match.Summary().c_str());
    std::fflush(stdout);
    // Both values are needed: when the time limit ends the run, the failure text is empty and only
    // done() shows that weapons were left over.
    return match.Finish("range", pilot->failure(), pilot->done());
}

}  // namespace zr
