// The inventory as text lines for tools and headless runs: every weapon record with its tier and
// parts, the two battle slots, and the consumable counts.
#pragma once

#include <string>
#include <vector>

namespace zr {

class InventorySystem;

std::vector<std::string> DescribeInventory(const InventorySystem& inventory);

}  // namespace zr
