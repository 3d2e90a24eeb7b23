/*
 * Drives the start-up slider and its title. Setup fixes the range and puts the slider at the
 * minimum; each Process call then replaces the running glide with one from the slider's present
 * value to the new number. IsPlaying and Kill act on the latest glide, which lets the controller
 * wait for the bar to settle. Without a slider, Setup and Process do nothing.
 */
#include "game/startup/StartupBar.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace zr {

void StartupBar::Setup(int minValue, int maxValue) {
    if (!_progressSlider) return;
    _progressSlider->SetMinValue(static_cast<float>(minValue));
    _progressSlider->SetMaxValue(static_cast<float>(maxValue));
    _progressSlider->SetValue(static_cast<float>(minValue));
}

void StartupBar::Process(int value) {
    if (!_progressSlider) return;
    std::string title = Format("{0}/{1}", value, _progressSlider->maxValue());
    if (_titleLabel) _titleLabel->SetText(title);
    Log::Info("[StartupBar::Process] " + title);

    // The earlier glide has to stop first, or two tweens would write to the slider at once.
    Kill();
    // A step numbered 0 or below has nowhere to glide from; it arrives at once.
    float duration = value > 0 ? _progressSlider->value() / static_cast<float>(value) : 0.0f;
    // The tween holds its own slider handle and tests it at each call, so it does not depend on
    // this component. With the slider at 10 and a value of 15, the glide lasts 10/15, about 0.67
    // seconds; from 0 it takes no time.
    Handle<Slider> slider = _progressSlider;
    auto tween = Tween::To([slider] { return slider ? slider->value() : 0.0f; },
                           [slider](float v) {
                               if (slider) slider->SetValue(v);
                           },
                           static_cast<float>(value), duration);
    _sequence = Sequence::Create();
    _sequence->Append(tween);
    _sequence->Play();
}

bool StartupBar::IsPlaying() const { return _sequence && _sequence->IsPlaying(); }

void StartupBar::Kill() {
    if (_sequence) _sequence->Kill();
}

void StartupBar::Deserialize(const FieldReader& in) {
    in.Ref("_titleLabel", _titleLabel);
    in.Ref("_progressSlider", _progressSlider);
}

}  // namespace zr
