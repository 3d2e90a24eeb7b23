/*
 * Holds the feed in one state made on first use: the messages, the custom icon names and the
 * event. A sent message is stamped with the game time, stored and then announced. The registered
 * reset drops all three together, and the next call makes an empty state.
 */
#include "kit/killfeed/KillFeed.h"

#include <memory>

#include "engine/core/StaticState.h"
#include "engine/core/Time.h"

namespace zr {
namespace {

struct State {
    std::vector<KillFeedMessage> messages;
    std::vector<std::string> customIcons;
    Event<const KillFeedMessage&> onMessage;
};

State& TheState() {
    static std::unique_ptr<State>* slot = [] {
        auto* s = new std::unique_ptr<State>();
        StaticState::Register([s] { s->reset(); });
        return s;
    }();
    if (!*slot) *slot = std::make_unique<State>();
    return **slot;
}

}  // namespace

void KillFeed::SendKillMessage(std::string killer, std::string victim, int gunId, int team, bool headShot) {
    State& state = TheState();
    // Stored before the event is raised, so a listener that reads Messages() finds the new one in
    // it.
    state.messages.push_back({std::move(killer), std::move(victim), gunId, team, headShot, Time::time()});
    state.onMessage.Raise(state.messages.back());
}

const std::vector<KillFeedMessage>& KillFeed::Messages() {
    return TheState().messages;
}
void KillFeed::Clear() {
    // Empties the messages alone; icons and listeners stay.
    TheState().messages.clear();
}
Event<const KillFeedMessage&>& KillFeed::onMessage() {
    return TheState().onMessage;
}

// The order counts: a stored message holds just the number, so a reordered list gives old messages
// other icons.
void KillFeed::SetCustomIcons(std::vector<std::string> names) {
    TheState().customIcons = std::move(names);
}

int KillFeed::CustomIconIndex(std::string_view name) {
    const auto& icons = TheState().customIcons;
    for (std::size_t i = 0; i < icons.size(); ++i)
        if (icons[i] == name) return static_cast<int>(i);
    return -1;
}

std::string KillFeed::CustomIconName(int index) {
    const auto& icons = TheState().customIcons;
    return index >= 0 && index < static_cast<int>(icons.size()) ? icons[static_cast<std::size_t>(index)]
                                                                : std::string();
}

}  // namespace zr
