// Draws every canvas of the scene in the engine's user-interface order (UiDrawOrder): images
// (sprites, filled bars), raw images (downloaded pictures), labels (rich text, wrapped and
// centred in their rectangle), scaled by canvas groups' alpha and clipped to scroll views. An
// object without a RectTransform has no place on the canvas and is not drawn (its children are).
// Controls that carry no pictures of their own in the engine get a plain look here: a button
// tints its image when hovered, pressed or disabled; a slider is a track with a fill (unless its
// fill rectangle carries a picture of its own); a toggle is a box with a check; a dropdown shows
// an arrow and, while open, its option list on top.
#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "apps/zrgame/render/TextRenderer.h"
#include "apps/zrgame/render/UiBatch.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiRect.h"

namespace zr {

class Camera;
class Dropdown;
class Engine;
class GameObject;
class Image;
class Label;
class RawImage;
class TextureCache;

// What the pointer is doing, for the look of buttons.
struct PointerLook {
    glm::vec2 position{-1.0f};  // pixels, y up
    bool pressed = false;
};

// An element as it was drawn, for checking screenshots: pixels from the top-left, y down.
struct DrawnElement {
    std::string path;  // object names from the root, '/' between
    std::string kind;  // "Image", "RawImage", "Label", "Slider", "Toggle", "Dropdown"
    UiRect rect;
    std::string text;            // a label's visible text
    float alpha = 1;             // how opaque it was drawn (0: there but invisible, as a faded marker)
    glm::vec4 colour{1.0f};      // an image's colour as drawn (tint and alpha)
    bool textured = false;       // an image drawn from a picture rather than flat
    float fill = 1;              // how much of a filled image is drawn (a bar's value)
    std::optional<UiRect> clip;  // the scroll view's window it is seen through
    // A label's text as drawn: where its glyphs' pixels are, line by line.
    struct TextLine {
        std::string text;
        UiRect glyphs;
    };
    UiRect glyphs;  // all of them; zero size when nothing was drawn
    std::vector<TextLine> lines;
    float textScale = 1;   // of its font size, after shrinking to fit
    bool wordCut = false;  // a word too long for a line was cut
};

class UiRenderer {
public:
    UiRenderer(TextureCache& textures, const FontSet& fonts);

    bool ready() const { return _batch.ready(); }
    // With `overScene` (a camera drew this frame) labels get a dark outline: over a match they
    // must read against whatever the world shows behind them.
    void Draw(const Engine& engine, glm::ivec2 screen, const PointerLook& pointer, bool overScene = false);
    // A line of text at the top-left corner, over everything (the frame-time overlay).
    void DrawOverlay(const std::string& text, glm::ivec2 screen);

    // Draws a raw image's live view: its camera into its rectangle (pixels, y up), in the
    // interface's order, so what is drawn after it lies over it.
    std::function<void(Camera&, const UiRect&)> drawView;

    // Records the elements drawn by the next frames until turned off.
    void SetRecording(bool on) { _recording = on; }
    const std::vector<DrawnElement>& drawn() const { return _drawn; }

    // The open dropdown of the last frame, and where its option `index` was drawn (pixels, y up).
    Dropdown* openDropdown() const { return _open.Get(); }
    static UiRect OptionRect(const Dropdown& dropdown, int index, glm::ivec2 screen);

private:
    void Enter(GameObject& object);
    void Leave(GameObject& object);
    void DrawImage(const Image& image, const UiRect& rect, glm::vec4 colour);
    void DrawFrame(const UiRect& rect, const glm::vec4& middle, const glm::vec4& colour);
    void DrawRawImage(const RawImage& image, const UiRect& rect, glm::vec4 colour);
    TextRenderer::Drawn DrawLabel(const Label& label, const UiRect& rect, float alpha);
    void DrawControls(GameObject& object, const UiRect& rect, float alpha);
    void DrawOpenDropdown();
    glm::vec4 ButtonTint(GameObject& object, const UiRect& rect) const;
    void Record(GameObject& object, const char* kind, const UiRect& rect, float alpha, std::string text = {});
    void RecordText(const TextRenderer::Drawn& drawn);
    // Pixels from the bottom-left (y up) to pixels from the top-left (y down).
    UiRect FromTop(const UiRect& rect) const;

    TextureCache& _textures;
    UiBatch _batch;
    TextRenderer _text;
    glm::ivec2 _screen{1};
    PointerLook _pointer;
    bool _overScene = false;
    std::vector<std::optional<UiRect>> _clips;
    bool _recording = false;
    std::vector<DrawnElement> _drawn;
    Handle<Dropdown> _open;
};

}  // namespace zr
