/*
 * Ties the three localised view classes to the strings in the component registry; the strings are
 * data keys, so renaming a class must leave them alone.
 */
#include "game/localization/LocalizationTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/localization/view/LocalizedDropdown.h"
#include "game/localization/view/LocalizedRichText.h"
#include "game/localization/view/LocalizedText.h"

namespace zr {

void RegisterLocalizationTypes() {
    ComponentRegistry::Register<LocalizedText>("LocalizedText");
    ComponentRegistry::Register<LocalizedRichText>("LocalizedRichText");
    ComponentRegistry::Register<LocalizedDropdown>("LocalizedDropdown");
}

}  // namespace zr
