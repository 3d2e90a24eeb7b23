// A text label. Headless runs keep the text; the client draws it. With rich text on, the text
// may carry markup (see RichText.h), and visibleText() is what a reader would see.
#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/ui/Graphic.h"

namespace zr {

class FieldReader;

class Label : public Graphic {
public:
    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float fontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    bool richText() const { return _richText; }
    void SetRichText(bool rich) { _richText = rich; }

    // The text without markup when rich text is on; the text as set otherwise.
    std::string visibleText() const;

    void Deserialize(const FieldReader& in);

private:
    std::string _text;
    float _fontSize = 24.0f;
    bool _richText = false;
};

}  // namespace zr
