/*
 * Cuts every "Indicator" (9 characters) from a type name, searching again after each cut.
 */
#include "game/storage/TemplateLoader.h"

namespace zr {

std::string TemplateLoader::IndicatorName(std::string typeName) {
    for (auto at = typeName.find("Indicator"); at != std::string::npos; at = typeName.find("Indicator"))
        typeName.erase(at, 9);
    return typeName;
}

}  // namespace zr
