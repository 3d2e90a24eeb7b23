/*
 * Loads a list of graphics with their colours and, on request, gives them the colour at one shared
 * index. Both the index and the exclusion list work by position, so loading keeps a slot even for
 * data it cannot read.
 */
#include "game/ui/ColorChanger.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/FieldReader.h"
#include "engine/ui/Graphic.h"

namespace zr {

void ColorChanger::Change(int index) {
    Change(index, {});
}

void ColorChanger::Change(int index, const std::vector<int>& exclude) {
    for (int i = 0; i < static_cast<int>(_colorData.size()); ++i) {
        if (std::find(exclude.begin(), exclude.end(), i) != exclude.end()) continue;
        ColorChangeObject& entry = _colorData[i];
        // Lists may differ in length: index 2 changes an entry with three colours and skips one
        // with two.
        if (!entry.Object || index < 0 || index >= static_cast<int>(entry.Colors.size())) continue;
        if (entry.Object->color() != entry.Colors[index]) entry.Object->SetColor(entry.Colors[index]);
    }
}

void ColorChanger::Deserialize(const FieldReader& in) {
    // [{"Object": path, "Colors": [[r, g, b, a], ...]}, ...]
    const std::vector<FieldReader> entries = in.Array("_colorData");
    _colorData.resize(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i].Ref("Object", _colorData[i].Object);
        const auto& colors = entries[i].node().value("Colors", nlohmann::json::array());
        if (!colors.is_array()) {
            entries[i].ReportWrongType("Colors", "array of colours");
            // The entry stays, without colours from this data, so later entries keep the positions
            // that exclude refers to.
            continue;
        }
        for (const auto& color : colors) {
            // Starting from ones gives a three-number colour alpha 1; a malformed one becomes
            // white but still takes up its index.
            glm::vec4 rgba{1.0f};
            if (color.is_array() && (color.size() == 3 || color.size() == 4) &&
                std::all_of(color.begin(), color.end(), [](const auto& c) { return c.is_number(); }))
                for (std::size_t c = 0; c < color.size(); ++c) rgba[static_cast<int>(c)] = color[c].get<float>();
            else
                entries[i].ReportWrongType("Colors", "colour [r, g, b, a]");
            _colorData[i].Colors.push_back(rgba);
        }
    }
}

}  // namespace zr
