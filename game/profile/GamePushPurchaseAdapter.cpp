/*
 * Answers price requests with an empty string and ignores purchase requests.
 */
#include "game/profile/GamePushPurchaseAdapter.h"

namespace zr {

std::string GamePushPurchaseAdapter::GetPrice(const std::string&) const {
    return {};
}

void GamePushPurchaseAdapter::ProcessPurchase(const std::string&) {}

}  // namespace zr
