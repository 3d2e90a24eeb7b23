// The bank's free offer: a button to the makers' channel (the messenger channel for Russian
// players, the video channel for everyone else) that pays coins the first time it is pressed.
// The link opens on every press.
#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace zr {

class Button;
class FieldReader;
class Label;

class FreeOfferLinkUI : public Component {
public:
    static constexpr std::string_view FreeLocalKey = "ui.free.button";
    static constexpr std::string_view ClaimedLocalKey = "ui.claimed.button";
    static constexpr std::string_view FreeOfferClaimed = "FreeOfferClaimed";
    static constexpr std::string_view Russian = "Russian";

    void OnOfferClick();
    // "Claimed" once the coins were paid, "Free" before.
    void Refresh();

    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;

private:
    Handle<Button> _offerButton;
    Handle<Label> _buttonText;
    Subscription _tap;
};

}  // namespace zr
