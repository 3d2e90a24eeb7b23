// A text label. Headless runs keep the text; the client draws it.
#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace zr {

class FieldReader;

class Label : public Component {
public:
    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    const glm::vec4& color() const { return _color; }
    void SetColor(const glm::vec4& color) { _color = color; }
    float fontSize() const { return _fontSize; }
    bool richText() const { return _richText; }

    void Deserialize(const FieldReader& in);

private:
    std::string _text;
    glm::vec4 _color{1.0f};
    float _fontSize = 24.0f;
    bool _richText = false;
};

}  // namespace zr
