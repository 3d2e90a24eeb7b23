// A timeline of tweens, intervals and callbacks that plays as one tween.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace zr {

class Sequence : public Tween {
public:
    static std::shared_ptr<Sequence> Create();

    // Adds after everything already in the sequence.
    Sequence& Append(std::shared_ptr<Tween> tween);
    // Adds at the start time of the last appended item.
    Sequence& Join(std::shared_ptr<Tween> tween);
    Sequence& Insert(float atSeconds, std::shared_ptr<Tween> tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);

private:
    Sequence() = default;
    bool Advance(float dt) override;
    void Begin() override;
    void ApplyEnd() override;
    void KillChildren() override;

    struct Item {
        float start;
        std::shared_ptr<Tween> tween;
        std::function<void()> callback;
        bool done = false;
    };
    std::vector<Item> _items;
    float _lastStart = 0;
};

}  // namespace zr
