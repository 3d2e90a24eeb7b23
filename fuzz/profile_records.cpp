// The records the profile keeps as text, read back at a start: a weapon record ("I7"), the list
// of daily tasks, a battle pass's received levels and other stored number lists, and a stored
// date. The first byte picks the reader; a record reads whole or is refused, never a crash.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "fuzz/FuzzAssets.h"
#include "game/profile/DailyTaskItem.h"
#include "game/profile/InventoryItem.h"
#include "game/storage/StoredIntList.h"
#include "game/weapons/WeaponData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zr::fuzz::UseGameAssets();
    zr::WeaponData::Instance();  // weapon records are checked against the catalogue
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
        case 0:
            if (auto item = zr::InventoryItem::Deserialize(text)) {
                item->SetOwnershipStatus();
                (void)item->Serialize();
            }
            break;
        case 1:
            if (auto task = zr::DailyTaskItem::Deserialize(text)) {
                task->AddProgress(1);
                (void)task->Serialize();
            }
            break;
        case 2: {
            int unreadable = 0;
            const auto values = zr::StoredIntList::Parse(text, &unreadable);
            if (zr::StoredIntList::Parse(zr::StoredIntList::Write(values)) != values) std::abort();
            break;
        }
        default:
            if (auto date = zr::DateTime::Parse(text)) (void)date->ToString();
            break;
    }
    return 0;
}
