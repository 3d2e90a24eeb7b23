// One thing sold in the bank: the store's price in the player's currency and, for a coin pack,
// how many coins it holds. Its button is the store's purchase button for the product.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zr {

class FieldReader;
class IAPButton;
class Label;

class BankItemUI : public Component {
public:
    // Fills the texts once the store is up (in the GamePush build from its adapter); before that
    // they keep what the template says.
    void Refresh();
    IAPButton* button() const { return _button.Get(); }

    void Deserialize(const FieldReader& in);

protected:
    void OnEnable() override { Refresh(); }

private:
    void ShowCount(bool consumable);

    Handle<IAPButton> _button;
    Handle<Label> _realPrice;
    Handle<Label> _count;
};

}  // namespace zr
