// A container of spawn points on a map: its children are the points, in order, each a position
// and a facing (+z). The kind says what the points are for ("TeamOne", "TeamTwo", "Common",
// "MissionPlayer", "Mission"); `index` numbers containers of one kind (the mission number).
// Match code reads the containers by kind; the map only marks them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace zr {

class FieldReader;

class SpawnPointGroup : public Component {
public:
    const std::string& kind() const { return _kind; }
    void SetKind(std::string kind) { _kind = std::move(kind); }
    int index() const { return _index; }  // -1 when the kind has one container
    void SetIndex(int index) { _index = index; }

    // The active children, in order.
    std::vector<Transform*> points() const;

    // Every container under `root` (itself included), in hierarchy order.
    static std::vector<SpawnPointGroup*> FindAll(const GameObject& root);
    // The first container under `root` of that kind (and index, unless -1); null when none.
    static SpawnPointGroup* Find(const GameObject& root, std::string_view kind, int index = -1);

    // Fields: "kind", "index".
    void Deserialize(const FieldReader& in);

private:
    std::string _kind;
    int _index = -1;
};

}  // namespace zr
