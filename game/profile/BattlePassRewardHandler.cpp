/*
 * Keeps the taken level indexes of one track and season in memory and writes the whole list back
 * when one is added. The list is sorted and free of duplicates from Load onwards, and both the
 * lookup and the insertion depend on that order.
 */
#include "game/profile/BattlePassRewardHandler.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/storage/DataStorage.h"
#include "game/storage/StoredIntList.h"

namespace zr {

// The list is initialised first, so Load gets the parameters and not the members, which are not
// set yet.
BattlePassRewardHandler::BattlePassRewardHandler(std::string_view typePrefix, int seasonNumber)
    : _receivedItemIndexes(Load(typePrefix, seasonNumber)),
      _typePrefix(typePrefix),
      _seasonNumber(seasonNumber) {}

std::string BattlePassRewardHandler::Key(std::string_view typePrefix, int seasonNumber) {
    return std::string(typePrefix) + "/ReceivedItems/" + std::to_string(seasonNumber);
}

std::vector<int> BattlePassRewardHandler::Load(std::string_view typePrefix, int seasonNumber) {
    const std::string key = Key(typePrefix, seasonNumber);
    int unreadable = 0;
    std::vector<int> indexes = StoredIntList::Parse(DataStorage::Instance().GetString(key), &unreadable);
    if (unreadable > 0)
        Log::Warning(
            Format("[BattlePassRewardHandler::Load] {0}: {1} unreadable entries left out", key, unreadable));
    // Stored text may be unordered or repeat an index: 3, 1, 3 becomes 1, 3, as the binary search
    // needs.
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    return indexes;
}

void BattlePassRewardHandler::ReadStored() {
    _receivedItemIndexes = Load(_typePrefix, _seasonNumber);
}

bool BattlePassRewardHandler::IsReceived(int index) const {
    return std::binary_search(_receivedItemIndexes.begin(), _receivedItemIndexes.end(), index);
}

void BattlePassRewardHandler::SaveReceivedItem(int index) {
    if (IsReceived(index)) return;
    // Inserting at the upper bound keeps the order: 1 added to 0, 2 gives 0, 1, 2.
    _receivedItemIndexes.insert(
        std::upper_bound(_receivedItemIndexes.begin(), _receivedItemIndexes.end(), index), index);
    DataStorage::Instance().Save(Key(_typePrefix, _seasonNumber), StoredIntList::Write(_receivedItemIndexes));
}

}  // namespace zr
