/*
 * Draws the user interface by walking each canvas and turning its pictures, labels and controls
 * into batched shapes. Enter draws an object and, for a scroll area, pushes a clip that holds for
 * what is walked before the matching Leave. An expanded dropdown is set aside during the walk and
 * its list is drawn last, over everything and unclipped. While recording is on, each drawn element
 * is also listed with its place measured from the top of the screen.
 */
#include "apps/zrgame/render/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

#include "apps/zrgame/render/TextureCache.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiDrawOrder.h"

namespace zr {
namespace {

const glm::vec4 kTrack{0.12f, 0.13f, 0.16f, 0.9f};
const glm::vec4 kAccent{0.95f, 0.62f, 0.12f, 1.0f};
const glm::vec4 kListBack{0.1f, 0.11f, 0.14f, 0.97f};
const glm::vec4 kListHover{0.24f, 0.26f, 0.32f, 1.0f};
// A text too big for its rectangle is shrunk down to this share of its size before it wraps.
constexpr float kSmallestTextScale = 0.6f;

// When the two do not meet, the result is a rectangle of no size, not an empty optional, because
// that would mean no clipping at all. For 0 to 10 against 20 to 30, lo is 20 and hi is 10, and the
// size is held at 0.
std::optional<UiRect> Intersect(const std::optional<UiRect>& a, const UiRect& b) {
    if (!a) return b;
    const glm::vec2 lo = glm::max(a->min(), b.min()), hi = glm::min(a->max(), b.max());
    return UiRect{lo, glm::max(hi - lo, glm::vec2(0.0f))};
}

// Walks up through the parents, so the topmost name comes first, with slashes between.
std::string PathOf(const GameObject& object) {
    std::string path = object.name();
    for (const Transform* t = object.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

glm::vec4 WithAlpha(glm::vec4 colour, float alpha) {
    colour.a *= alpha;
    return colour;
}

// The part of `rect` (and of its uvs) a horizontal or vertical fill shows.
void CutFill(const Image& image, UiRect& rect, UiRect& uv) {
    const float amount = image.fillAmount();
    const int axis = image.fillMethod() == Image::FillMethod::Vertical ? 1 : 0;
    const bool fromFar = image.fillOrigin() == 1;
    // The start is moved while size is still the full one, so this must come before the shrinking
    // below. A rectangle at 100, 200 wide and a quarter full from the far end, moves to 250 and
    // becomes 50 wide; its uvs run from 0.75 to 1, so the picture is cut and not squeezed.
    if (fromFar) {
        rect.position[axis] += rect.size[axis] * (1 - amount);
        uv.position[axis] += uv.size[axis] * (1 - amount);
    }
    rect.size[axis] *= amount;
    uv.size[axis] *= amount;
}

}  // namespace

UiRenderer::UiRenderer(TextureCache& textures, const FontSet& fonts) : _textures(textures), _text(fonts) {}

void UiRenderer::Draw(const Engine& engine, glm::ivec2 screen, const PointerLook& pointer, bool overScene) {
    _screen = screen;
    _pointer = pointer;
    _overScene = overScene;
    _drawn.clear();
    _open.Reset();
    _batch.Begin(screen);
    for (const Canvas* canvas : UiDrawOrder::Canvases(engine)) {
        // The bottom entry means no clipping. It keeps _clips.back() valid in Enter and Record,
        // and no clip carries over from the canvas before.
        _clips.assign(1, std::nullopt);
        UiDrawOrder::Walk(
            *canvas, [this](GameObject& o) { Enter(o); }, [this](GameObject& o) { Leave(o); });
    }
    // An open list may reach outside the scroll area that holds its dropdown, so the last clip is
    // lifted first.
    _batch.SetClip(std::nullopt);
    DrawOpenDropdown();
    _batch.Flush();
}

// An object without a RectTransform draws nothing and pushes no clip, and Leave tests for the same
// thing. The order inside is the drawing order: graphics first, then controls over them, then the
// clip for the children.
void UiRenderer::Enter(GameObject& object) {
    const RectTransform* rt = object.GetComponent<RectTransform>();
    if (!rt) return;
    // Set again for each object, since a scroll area may have been entered or left since the last
    // one. It costs nothing when the clip is unchanged.
    _batch.SetClip(_clips.back());
    const UiRect rect = rt->screenRect();
    const float alpha = CanvasGroup::EffectiveAlpha(object);
    const glm::vec4 tint = ButtonTint(object, rect);
    for (const Graphic* g : object.GetComponents<Graphic>()) {
        if (!g->isActiveAndEnabled()) continue;
        const glm::vec4 colour = WithAlpha(g->color() * tint, alpha);
        // A faded-out picture (the hurt overlay between hits covers the whole screen) costs a
        // full-screen fill and shows nothing.
        const bool shows = colour.a > 1.0f / 512;
        // At 1/512 the alpha times 255 is 0.498, which the batch would round to 0, so skipping
        // such pictures changes nothing on screen. They are still recorded.
        if (const auto* image = dynamic_cast<const Image*>(g)) {
            if (shows) DrawImage(*image, rect, colour);
            Record(object, "Image", rect, colour.a);
            // Record adds nothing when recording is off, so _drawn.back() may be touched only
            // under this test.
            if (_recording) {
                _drawn.back().colour = colour;
                _drawn.back().textured = !image->sprite().empty();
                if (image->type() == Image::Type::Filled) _drawn.back().fill = image->fillAmount();
            }
        } else if (const auto* raw = dynamic_cast<const RawImage*>(g)) {
            if (shows) DrawRawImage(*raw, rect, colour);
            Record(object, "RawImage", rect, colour.a);
        } else if (const auto* label = dynamic_cast<const Label*>(g)) {
            // Text runs carry their own colours, so the group's alpha is passed and not the mixed
            // colour.
            const TextRenderer::Drawn drawn = DrawLabel(*label, rect, alpha);
            Record(object, "Label", rect, colour.a, label->visibleText());
            RecordText(drawn);
        }
    }
    DrawControls(object, rect, alpha);
    // Pushed after the object's own drawing, so the scroll area's own pictures keep the outer
    // clip. Crossing it with the clip in force keeps a nested scroll area inside its parent's
    // view.
    if (const ScrollRect* scroll = object.GetComponent<ScrollRect>();
        scroll && scroll->isActiveAndEnabled()) {
        const RectTransform* view = scroll->viewport.Get() ? scroll->viewport.Get() : rt;
        _clips.push_back(Intersect(_clips.back(), view->screenRect()));
    }
}

// Must pop exactly when Enter pushed, so its conditions mirror those there. The size test keeps
// the canvas's bottom entry in place.
void UiRenderer::Leave(GameObject& object) {
    const ScrollRect* scroll = object.GetComponent<ScrollRect>();
    if (scroll && scroll->isActiveAndEnabled() && object.GetComponent<RectTransform>() && _clips.size() > 1)
        _clips.pop_back();
}

// Gives a factor for the object's graphics, with 1 for no change. A button that cannot be used is
// greyed before the pointer is looked at, so it does not react to hovering. The hover factor
// brightens 0.5 to 0.56, while values that pass 1 are capped by the batch.
glm::vec4 UiRenderer::ButtonTint(GameObject& object, const UiRect& rect) const {
    const Button* button = object.GetComponent<Button>();
    if (!button || !button->isActiveAndEnabled()) return glm::vec4(1.0f);
    if (!button->IsInteractable()) return {0.55f, 0.55f, 0.55f, 0.6f};
    if (!rect.Contains(_pointer.position)) return glm::vec4(1.0f);
    return _pointer.pressed ? glm::vec4(0.75f, 0.75f, 0.75f, 1.0f) : glm::vec4(1.12f, 1.12f, 1.12f, 1.0f);
}

// Takes one of three ways: a whole picture, straight or turned; a linear fill, cut short; or a
// radial fill built of triangles. A picture that is unnamed or did not load uses the white texture
// and shows as flat colour.
void UiRenderer::DrawImage(const Image& image, const UiRect& rect, glm::vec4 colour) {
    const GlTexture* texture = image.sprite().empty() ? nullptr : _textures.Resource(image.sprite());
    _batch.SetTexture(texture ? texture->id : _textures.white().id);
    UiRect shown = rect, uv{{0, 0}, {1, 1}};
    // Fits the picture inside the rectangle and centres it. A square picture in 200 × 100 compares
    // 2 with 1, so the height decides and it is drawn 100 × 100.
    if (texture && image.preserveAspect() && texture->size.y > 0) {
        const float aspect = static_cast<float>(texture->size.x) / static_cast<float>(texture->size.y);
        const glm::vec2 fit = rect.width() / rect.height() > aspect
                                  ? glm::vec2(rect.height() * aspect, rect.height())
                                  : glm::vec2(rect.width(), rect.width() / aspect);
        shown = {rect.center() - fit * 0.5f, fit};
    }
    // The dark edge is queued before the stroke so that the stroke covers its middle: a 2 × 20
    // stroke gets a 4 × 22 backing, one pixel showing on each side.
    if (image.type() != Image::Type::Filled) {
        // A hairline over the world (the sight's strokes) gets a dark edge, so it reads on a
        // light floor as on a dark wall.
        if (_overScene && !texture && std::min(shown.width(), shown.height()) <= 4.0f)
            _batch.Rect({shown.position - glm::vec2(1.0f), shown.size + glm::vec2(2.0f)},
                        {0, 0, 0, 0.6f * colour.a});
        // An image turned about the screen's axis (a mini-map icon) turns about its centre.
        const float turn = glm::roll(image.transform().localRotation());
        // Leaving out the clear middle works with upright rectangles, so it is done just for
        // pictures that are not turned.
        if (std::abs(turn) < 1e-4f) {
            if (texture && texture->HasClearMiddle())
                DrawFrame(shown, texture->clearMiddle, colour);
            else
                _batch.Rect(shown, colour, uv);
            return;
        }
        // Turns each corner's offset from the centre. With y up, a positive angle goes
        // counter-clockwise: a quarter turn takes (10, 0) to (0, 10). The corners run
        // counter-clockwise from the lower left, in step with the uvs below.
        const glm::vec2 c = shown.center(), half = shown.size * 0.5f;
        const float cs = std::cos(turn), sn = std::sin(turn);
        glm::vec2 corners[4];
        const glm::vec2 offsets[4] = {
            {-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
        for (int i = 0; i < 4; ++i)
            corners[i] =
                c + glm::vec2(offsets[i].x * cs - offsets[i].y * sn, offsets[i].x * sn + offsets[i].y * cs);
        const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        _batch.Quad(corners, uvs, colour);
        return;
    }
    if (image.fillMethod() == Image::FillMethod::Horizontal ||
        image.fillMethod() == Image::FillMethod::Vertical) {
        CutFill(image, shown, uv);
        _batch.Rect(shown, colour, uv);
        return;
    }
    // Radial fills sweep from the top, as cool-down rings do.
    constexpr int kSteps = 48;
    // The step count is fixed, so the steps shrink with the amount: a full circle has steps of 7.5
    // degrees, a quarter fill 1.875. At amount 0 the triangles have no area.
    const float sweep = 2 * std::numbers::pi_v<float> * image.fillAmount();
    const float sign = image.fillClockwise() ? -1.0f : 1.0f;
    const glm::vec2 c = shown.center(), r = shown.size * 0.5f;
    // Gives the rim point for an angle measured from the top; clockwise makes sign -1, which sends
    // x to the right first. The factor 1.415 is just over the square root of 2, so at 45 degrees
    // the point reaches 1.0006 of the half size and is clamped to the corner. At other angles at
    // least one axis is clamped, so the fill reaches the rectangle's edge and is not a round disc.
    auto at = [&](float a) {
        const glm::vec2 d{std::sin(a) * -sign, std::cos(a)};
        const glm::vec2 p = c + d * r * 1.415f;
        return glm::clamp(p, shown.min(), shown.max());
    };
    for (int i = 0; i < kSteps; ++i) {
        const float a0 = sweep * static_cast<float>(i) / kSteps,
                    a1 = sweep * static_cast<float>(i + 1) / kSteps;
        const glm::vec2 p1 = at(a0), p2 = at(a1);
        // Takes the uv from the place in the rectangle, so the picture stays still while the fill
        // sweeps over it.
        auto uvOf = [&](glm::vec2 p) { return (p - shown.min()) / shown.size; };
        const glm::vec2 corners[3] = {c, p1, p2};
        const glm::vec2 uvs[3] = {uvOf(c), uvOf(p1), uvOf(p2)};
        _batch.Triangle(corners, uvs, colour);
    }
}

void UiRenderer::DrawFrame(const UiRect& rect, const glm::vec4& middle, const glm::vec4& colour) {
    // The four bands round the see-through middle: a full-screen vignette then blends only the
    // pixels it darkens.
    auto band = [&](glm::vec2 lo, glm::vec2 hi) {
        // The same fractions give both the place and the uvs, so the bands together look like one
        // whole Rect with the middle left out.
        _batch.Rect({rect.position + rect.size * lo, rect.size * (hi - lo)}, colour, UiRect{lo, hi - lo});
    };
    // The bottom and top bands take the full width and the side bands just the height between
    // them. They must not overlap, or see-through pixels there would be blended twice. For a
    // middle from (0.2, 0.3) to (0.8, 0.7) they cover 0.3 + 0.3 + 0.08 + 0.08 = 0.76 of the area.
    band({0, 0}, {1, middle.y});
    band({0, middle.w}, {1, 1});
    band({0, middle.y}, {middle.x, middle.w});
    band({middle.z, middle.y}, {1, middle.w});
}

void UiRenderer::DrawRawImage(const RawImage& image, const UiRect& rect, glm::vec4 colour) {
    // A camera takes precedence over any texture, and the image's colour and uvs are not used for
    // it. The batch is flushed first so that what was queued earlier lies under the view and not
    // over it.
    if (Camera* camera = image.camera()) {
        if (!camera->isActiveAndEnabled() || !drawView) return;
        _batch.Flush();
        drawView(*camera, rect);
        return;
    }
    // Run-time pixels win over a named picture.
    const GlTexture* texture = image.texture()               ? _textures.Pixels(image.texture())
                               : image.textureName().empty() ? nullptr
                                                             : _textures.Resource(image.textureName());
    // A raw image without a texture shows nothing, as an empty picture frame would.
    if (!texture) return;
    _batch.SetTexture(texture->id);
    _batch.Rect(rect, colour, image.uvRect());
}

// Font sizes are multiplied by the scale factor to become screen pixels: size 24 at a factor of
// 1.5 is laid out at 36. Rich text gives one run for each change of style, plain text a single
// run. An empty label returns a result with nothing in it, which RecordText accepts.
TextRenderer::Drawn UiRenderer::DrawLabel(const Label& label, const UiRect& rect, float alpha) {
    if (label.text().empty()) return {};
    const float scale = label.rectTransform() ? label.rectTransform()->scaleFactor() : 1.0f;
    std::vector<TextRun> runs;
    if (label.richText()) {
        for (const RichText::Run& run : RichText::Parse(label.text(), label.color(), label.fontSize()))
            runs.push_back({run.text, run.color, run.size * scale, run.bold, run.italic});
    } else {
        runs.push_back({label.text(), label.color(), label.fontSize() * scale});
    }
    return _text.DrawFitted(_batch, runs, rect, kSmallestTextScale, alpha, _overScene);
}

void UiRenderer::DrawControls(GameObject& object, const UiRect& rect, float alpha) {
    const GLuint white = _textures.white().id;
    // A slider with a fill rectangle is drawn by its own pictures.
    if (const Slider* slider = object.GetComponent<Slider>();
        slider && slider->isActiveAndEnabled() && !slider->fillRect()) {
        _batch.SetTexture(white);
        _batch.Rect(rect, WithAlpha(kTrack, alpha));
        // The fill grows from the left over the track: 200 wide at a value of 0.25 gives 50.
        const UiRect fill{rect.position, {rect.width() * slider->normalizedValue(), rect.height()}};
        _batch.Rect(fill, WithAlpha(kAccent, alpha * (slider->IsInteractable() ? 1.0f : 0.5f)));
        Record(object, "Slider", rect, alpha);
    }
    if (const Toggle* toggle = object.GetComponent<Toggle>(); toggle && toggle->isActiveAndEnabled()) {
        // The box is 0.7 of the shorter side and sits at the left, as far from the left edge as
        // from top and bottom. In a rectangle 200 × 40 the side is 28 and the gap is 6.
        const float side = std::min(rect.height(), rect.width()) * 0.7f;
        const UiRect box{{rect.x() + (rect.height() - side) * 0.5f, rect.center().y - side * 0.5f},
                         {side, side}};
        _batch.SetTexture(white);
        _batch.Rect(box, WithAlpha({0.9f, 0.9f, 0.92f, 1}, alpha));
        // Inset by 0.12 of the side all round, which leaves 0.76 for the mark and a light border
        // about it.
        const UiRect inner{box.position + side * 0.12f, glm::vec2(side * 0.76f)};
        _batch.Rect(inner, WithAlpha(toggle->isOn() ? kAccent : kTrack, alpha));
        Record(object, "Toggle", box, alpha);
    }
    if (Dropdown* dropdown = object.GetComponent<Dropdown>(); dropdown && dropdown->isActiveAndEnabled()) {
        const float side = rect.height() * 0.3f;
        // The arrow points down, with its tip as far below the middle as its base is above. At a
        // height of 40, side is 12, so the tip is 4.8 below and the base 4.8 above. The uvs can
        // all be 0 because the texture is one white pixel.
        const glm::vec2 tip{rect.max().x - rect.height() * 0.5f, rect.center().y - side * 0.4f};
        const glm::vec2 corners[3] = {tip, tip + glm::vec2(side * 0.6f, side * 0.8f),
                                      tip + glm::vec2(-side * 0.6f, side * 0.8f)};
        const glm::vec2 uvs[3] = {};
        _batch.SetTexture(white);
        _batch.Triangle(corners, uvs, WithAlpha({0.9f, 0.9f, 0.92f, 1}, alpha));
        // Just remembered here and drawn at the end of Draw. If several are expanded, the last one
        // walked is kept.
        if (dropdown->isExpanded()) _open = dropdown;
        Record(object, "Dropdown", rect, alpha);
    }
}

// Option 0 is next to the dropdown whichever way the list opens. With the dropdown at y = 100, 30
// high and with 4 options, below is -20; going up ends at 250, which fits a screen 720 high, so
// option 0 is at 130 and option 1 at 160. When neither way fits, it opens downwards.
UiRect UiRenderer::OptionRect(const Dropdown& dropdown, int index, glm::ivec2 screen) {
    const RectTransform* rt = dropdown.rectTransform();
    const UiRect own = rt ? rt->screenRect() : UiRect{};
    const float rowHeight = own.height();
    const float below = own.y() - rowHeight * static_cast<float>(dropdown.options().size());
    // Opens downwards unless that runs off the bottom of the screen.
    const bool down = below >= 0 || own.max().y + rowHeight * static_cast<float>(dropdown.options().size()) >
                                        static_cast<float>(screen.y);
    const float y = down ? own.y() - rowHeight * static_cast<float>(index + 1)
                         : own.max().y + rowHeight * static_cast<float>(index);
    return {{own.x(), y}, {own.width(), rowHeight}};
}

void UiRenderer::DrawOpenDropdown() {
    const Dropdown* dropdown = _open.Get();
    if (!dropdown) return;
    const float scale = dropdown->rectTransform()->scaleFactor();
    const Label* caption = dropdown->captionText.Get();
    // Rows use the caption's size so that the list matches the closed dropdown, or 24 when there
    // is no caption.
    const float size = (caption ? caption->fontSize() : 24.0f) * scale;
    for (int i = 0; i < static_cast<int>(dropdown->options().size()); ++i) {
        const UiRect row = OptionRect(*dropdown, i, _screen);
        const bool hover = row.Contains(_pointer.position);
        // Set again for each row, since the text of the row before may have changed the texture.
        // The chosen row and the one under the pointer share one highlight.
        _batch.SetTexture(_textures.white().id);
        _batch.Rect(row, i == dropdown->value() || hover ? kListHover : kListBack);
        _text.DrawFitted(_batch,
                         {{dropdown->options()[static_cast<std::size_t>(i)].text, glm::vec4(1.0f), size}},
                         row, kSmallestTextScale);
    }
}

// Has its own Begin and Flush, so it belongs after Draw and not within it, where Begin would drop
// what is queued. The backing leaves 8 pixels beside the text and 6 above and below: a block 100 ×
// 20 on a screen 720 high gets a box 116 × 32 that ends at the top edge.
void UiRenderer::DrawOverlay(const std::string& text, glm::ivec2 screen) {
    _batch.Begin(screen);
    const TextBlock block = LayoutText(_text.fonts(), {{text, {1, 1, 0.6f, 1}, 16}}, 0);
    const glm::vec2 topLeft{8, static_cast<float>(screen.y) - 6};
    _batch.SetTexture(_textures.white().id);
    _batch.Rect({{0, topLeft.y - block.size.y - 6}, {block.size.x + 16, block.size.y + 12}}, {0, 0, 0, 0.6f});
    _text.Draw(_batch, block, topLeft);
    _batch.Flush();
}

// The upper edge becomes the new y: on a screen 720 high, a rectangle at 100 and 50 high lands at
// 570. It uses the screen size from the last Draw.
UiRect UiRenderer::FromTop(const UiRect& rect) const {
    return {{rect.x(), static_cast<float>(_screen.y) - rect.max().y}, rect.size};
}

// Must be called during the walk, while _clips has an entry. The clip stored is the one the object
// itself was drawn under, before any it pushes for its children.
void UiRenderer::Record(GameObject& object, const char* kind, const UiRect& rect, float alpha,
                        std::string text) {
    if (!_recording) return;
    _drawn.push_back({PathOf(object), kind, FromTop(rect), std::move(text), alpha});
    if (const std::optional<UiRect>& clip = _clips.back()) _drawn.back().clip = FromTop(*clip);
}

// Adds to the last recorded element, so it must directly follow the label's Record. Blank text
// leaves the glyph box unset, but a blank line still gets an entry with an empty box, which keeps
// the lines in step with the layout.
void UiRenderer::RecordText(const TextRenderer::Drawn& drawn) {
    if (!_recording) return;
    DrawnElement& element = _drawn.back();
    if (drawn.glyphs.width() > 0) element.glyphs = FromTop(drawn.glyphs);
    for (const TextRenderer::Drawn::Line& line : drawn.lines)
        element.lines.push_back({line.text, line.glyphs.width() > 0 ? FromTop(line.glyphs) : UiRect{}});
    element.textScale = drawn.scale;
    element.wordCut = drawn.wordCut;
}

}  // namespace zr
