// Value tweens: a float moved from where it stands to an end value over a duration with an
// easing. Tweens and sequences are updated by the engine once per frame after Update, on game
// time unless set to unscaled time. A tween reads its start value when it starts playing.
#pragma once

#include <functional>
#include <memory>

namespace zr {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine, InOutSine, OutBack };

// The easing used when none is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

float Evaluate(Ease ease, float t);

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;

    // Moves the value read by `getter` to `end` over `duration` seconds, writing through `setter`.
    // The tween plays at once unless it is appended to a sequence.
    static std::shared_ptr<Tween> To(std::function<float()> getter, std::function<void(float)> setter, float end,
                                     float duration);

    Tween& SetEase(Ease ease) {
        _ease = ease;
        return *this;
    }
    Tween& SetUnscaled(bool unscaled = true) {
        _unscaled = unscaled;
        return *this;
    }
    Tween& OnComplete(std::function<void()> callback) {
        _onComplete = std::move(callback);
        return *this;
    }

    float Duration() const { return _duration; }
    bool IsActive() const { return !_killed && !_completed; }
    bool IsPlaying() const { return IsActive() && _playing; }
    bool IsComplete() const { return _completed; }

    void Play();
    void Pause() { _playing = false; }
    // Stops the tween; with `complete` it first jumps to its end.
    void Kill(bool complete = false);

protected:
    friend class Sequence;
    friend class TweenRunner;
    Tween() = default;
    // Advances by dt seconds; returns true once finished.
    virtual bool Advance(float dt);
    virtual void Begin();
    virtual void ApplyEnd();
    virtual void KillChildren() {}
    void Finish();

    std::function<float()> _getter;
    std::function<void(float)> _setter;
    float _from = 0, _to = 0, _duration = 0, _elapsed = 0;
    Ease _ease = kDefaultEase;
    bool _unscaled = false, _begun = false, _playing = false, _completed = false, _killed = false;
    bool _nested = false;
    std::function<void()> _onComplete;
};

}  // namespace zr
