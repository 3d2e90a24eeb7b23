// The rewards already taken on one track (common or premium) of one season, stored under
// "<track>/ReceivedItems/<season>" as the level indexes in ascending order, each followed by ";".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zr {

class BattlePassRewardHandler {
public:
    // Reads what the profile holds for that track and season.
    BattlePassRewardHandler(std::string_view typePrefix, int seasonNumber);

    static std::string Key(std::string_view typePrefix, int seasonNumber);
    // The stored indexes of a track and season; unreadable pieces are left out (logged).
    static std::vector<int> Load(std::string_view typePrefix, int seasonNumber);

    bool IsReceived(int index) const;
    // Records a taken level once, keeping the list sorted, and saves it.
    void SaveReceivedItem(int index);
    // The received levels as stored (again, after saves were taken back).
    void ReadStored();
    const std::vector<int>& ReceivedItemIndexes() const { return _receivedItemIndexes; }

private:
    std::vector<int> _receivedItemIndexes;
    std::string _typePrefix;
    int _seasonNumber = 1;
};

}  // namespace zr
