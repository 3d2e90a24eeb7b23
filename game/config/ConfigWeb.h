// The remote configuration in force for the whole process, with where it comes from. Data
// holds the built-in values until start-up replaces it with the downloaded file.
#pragma once

#include <string>

#include "game/config/ConfigWebData.h"
#include "game/config/Store.h"

namespace zr {

class ConfigWeb {
public:
    // Base address of the configuration server, ending in "/": the apps' override when set,
    // otherwise the game settings' ConfigRootAddress.
    static std::string RootAddress();
    // The apps' --config-root. While the built-in configuration is in force it follows the new
    // address (its WebHost points at the same server).
    static void SetRootAddress(std::string address);
    // The backend address a configuration starts from: the game settings' WebHostAddress, or
    // the configuration server when that is empty.
    static std::string DefaultWebHost();

    static ConfigWebData& Data();
    static void SetData(ConfigWebData data);

    // The file was downloaded (set by start-up).
    static bool IsLoaded();
    static void SetIsLoaded(bool loaded);

    // "Config_VX7_<store name>.json".
    static std::string FileName(Store store);
    static const std::string& FileAddress();
    // FileAddress = RootAddress() + FileName(store).
    static void SetFileAddress(Store store);
};

}  // namespace zr
