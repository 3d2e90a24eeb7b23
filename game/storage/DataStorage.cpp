#include "game/storage/DataStorage.h"

#include "game/storage/PrefsDataHandler.h"

namespace zr {

DataStorage& DataStorage::Instance() {
    // The handler holds no state, so one instance serves the whole process.
    static DataStorage* instance = [] {
        auto* storage = new DataStorage();
        storage->Init();
        return storage;
    }();
    return *instance;
}

void DataStorage::Init() { _handler = std::make_unique<PrefsDataHandler>(); }

}  // namespace zr
