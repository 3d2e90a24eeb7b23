// The store's purchase button: put beside a Button, it buys its product (or restores the
// purchases) when tapped, and reports the store's answer for that product. Switching the
// component off leaves the Button to whoever wants it for something else (a coin price).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/platform/StoreProduct.h"

namespace zr {

class FieldReader;

class IAPButton : public Component {
public:
    enum class ButtonType { Purchase = 0, Restore = 1 };

    std::string productId;
    ButtonType buttonType = ButtonType::Purchase;

    // The store's answers for productId, while the component is enabled.
    Event<const Product&> onPurchaseComplete;
    Event<const Product&, PurchaseFailureReason> onPurchaseFailed;

    // What a tap does while enabled: buy the product or restore the purchases.
    void Press();

    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;

private:
    Subscription _tap;
    Subscription _completed;
    Subscription _failed;
};

}  // namespace zr
