// The special offers (no advertising, every mission, the best-value coin pack): store purchase
// buttons and nothing of its own beyond a window.
#pragma once

#include "game/ui/BaseWindow.h"

namespace zr {

class OfferWindow : public BaseWindow {};

}  // namespace zr
