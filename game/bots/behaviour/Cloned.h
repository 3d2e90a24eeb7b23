// Clone() for a concrete behaviour block (calculation, action, condition, sub-action): a copy of
// the whole object, so the run-time fields of one bot never reach another.
#pragma once

#include <memory>

namespace zr {

template <class Derived, class Base>
class Cloned : public Base {
public:
    std::shared_ptr<Base> Clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace zr
