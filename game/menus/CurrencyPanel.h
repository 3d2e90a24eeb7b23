// The coin counter on menu screens: the balance, kept current, and a button to the bank (not
// interactive where payments are not available).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace zr {

class Button;
class FieldReader;
class Label;

class CurrencyPanel : public Component {
public:
    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowBalance();

    Handle<Label> _currencyCount;
    Handle<Button> _bankButton;
    Subscription _tap;
    Subscription _updated;
    Subscription _restored;
};

}  // namespace zr
