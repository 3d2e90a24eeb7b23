// What a gun's kick is handed to: `amount` degrees more of climb (capped by the controller),
// coming back at `speed`.
#pragma once

namespace zr {

class IRecoilController {
public:
    virtual ~IRecoilController() = default;
    virtual void SetRecoil(float amount, float speed) = 0;
};

}  // namespace zr
