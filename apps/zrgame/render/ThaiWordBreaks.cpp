/*
 * Finds where a run of Thai may wrap, by libthai's dictionary where it is built in and loads,
 * otherwise by the starts of character clusters. Both ways return inner positions only, so a
 * caller never gets an empty piece.
 */
#include "apps/zrgame/render/ThaiWordBreaks.h"

#ifndef __EMSCRIPTEN__
#include <thai/thbrk.h>
#include <thai/thwbrk.h>
#endif

#include <memory>
#include <string>

#include "apps/zrgame/render/LineBreaks.h"
#include "engine/core/Log.h"

namespace zr {
// The web build has no libthai: there Thai wraps between character clusters.
#ifndef __EMSCRIPTEN__
namespace {

struct BreakerDeleter {
    void operator()(ThBrk* breaker) const { th_brk_delete(breaker); }
};

// Loaded once: the dictionary is a few hundred kilobytes.
ThBrk* Breaker() {
    // A failed load is kept as null too, so the warning comes once and later calls go straight to
    // the clusters.
    static const std::unique_ptr<ThBrk, BreakerDeleter> breaker = [] {
        std::unique_ptr<ThBrk, BreakerDeleter> made(th_brk_new(nullptr));
        if (!made) Log::Warning("[ThaiWordBreaks] libthai has no dictionary; Thai wraps between characters");
        return made;
    }();
    return breaker.get();
}

}  // namespace
#endif

std::vector<std::size_t> ThaiWordBreaks::Find(std::u32string_view thai) {
    std::vector<std::size_t> breaks;
    // A single character has no inner position to break at.
    if (thai.size() < 2) return breaks;
#ifndef __EMSCRIPTEN__
    if (ThBrk* breaker = Breaker()) {
        // The cast below reads the text in place, which needs both character types to be equally
        // wide.
        static_assert(sizeof(thwchar_t) == sizeof(char32_t));
        const std::u32string text(thai);  // libthai wants the terminating zero
        std::vector<int> found(text.size());
        const int count = th_brk_wc_find_breaks(breaker, reinterpret_cast<const thwchar_t*>(text.c_str()),
                                                found.data(), found.size());
        // Positions 0 and thai.size() are dropped: for 6 characters, 1 to 5 can remain.
        for (int i = 0; i < count; ++i)
            if (found[i] > 0 && static_cast<std::size_t>(found[i]) < thai.size())
                breaks.push_back(static_cast<std::size_t>(found[i]));
        return breaks;
    }
#endif
    for (std::size_t i = 1; i < thai.size(); ++i)
        if (LineBreaks::StartsCluster(thai[i])) breaks.push_back(i);
    return breaks;
}

}  // namespace zr
