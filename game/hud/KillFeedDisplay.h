// The kill feed on screen: the last kills of the match, newest on top, each a row of the killer
// (in the colour of the killer's side), the weapon's icon, a head-shot mark and the victim. A
// row stays for the kill feed's display time, then fades out over fadeTime seconds.
#pragma once

#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "kit/killfeed/KillFeed.h"

namespace zr {

class CanvasGroup;
class FieldReader;
class Image;
class Label;

class KillFeedDisplay : public Component {
public:
    struct Row {
        Handle<GameObject> root;
        Handle<CanvasGroup> alpha;
        Handle<Label> killer, victim;
        Handle<Image> weapon, headShot;
    };

    float displayTime = KillFeed::IndividualDisplayTime;  // seconds at full strength
    float fadeTime = 1;                                   // seconds of fading after that

    // The messages on show, newest first (at most one per row).
    const std::deque<KillFeedMessage>& shown() const { return _shown; }
    // The weapon's icon for a message's gun id: the catalogue's picture, the skull for kills
    // that are not a weapon's.
    static std::string IconFor(int gunId);

    // Fields: "_rows" (paths of the row objects, top first; each holds "Killer" and "Victim"
    // labels, "Weapon" and "HeadShot" images and a CanvasGroup), "displayTime", "fadeTime".
    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override { _messages.Reset(); }

private:
    void Add(const KillFeedMessage& message);
    void Fill(const Row& row, const KillFeedMessage& message) const;

    std::vector<Handle<GameObject>> _rowRoots;
    std::vector<Row> _rows;
    std::deque<KillFeedMessage> _shown;
    Subscription _messages;
};

}  // namespace zr
