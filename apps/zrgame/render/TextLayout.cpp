#include "apps/zrgame/render/TextLayout.h"

#include <algorithm>

namespace zr {
namespace {

struct Piece {
    char32_t code;
    FontGlyph glyph;
    const TextRun* run;
    float advance;
};

bool BreaksAnywhere(char32_t c) {
    return (c >= 0x0E00 && c <= 0x0E7F)      // Thai
           || (c >= 0x3040 && c <= 0x30FF)   // kana
           || (c >= 0x3400 && c <= 0x9FFF)   // CJK ideographs
           || (c >= 0xFF00 && c <= 0xFFEF);  // full-width forms
}

class Builder {
public:
    Builder(const FontSet& fonts, float maxWidth) : _fonts(fonts), _maxWidth(maxWidth) {}

    void Add(const Piece& piece) {
        if (piece.code == U'\n') {
            EndWord();
            EndLine();
            return;
        }
        if (piece.code == U' ') {
            EndWord();
            _line.push_back(piece);
            return;
        }
        if (BreaksAnywhere(piece.code)) EndWord();
        _word.push_back(piece);
        if (BreaksAnywhere(piece.code)) EndWord();
    }

    TextBlock Finish() {
        EndWord();
        EndLine();
        _block.size.x = _widest;
        return std::move(_block);
    }

private:
    static float Width(const std::vector<Piece>& pieces) {
        float w = 0;
        for (const Piece& p : pieces) w += p.advance;
        return w;
    }

    void EndWord() {
        if (_word.empty()) return;
        const float word = Width(_word);
        if (_maxWidth > 0 && Width(_line) + word > _maxWidth && !TrimmedEmpty()) EndLine();
        if (_maxWidth > 0 && word > _maxWidth) {
            // Longer than a whole line: break it between characters.
            for (const Piece& p : _word) {
                if (Width(_line) + p.advance > _maxWidth && !_line.empty()) EndLine();
                _line.push_back(p);
            }
        } else {
            _line.insert(_line.end(), _word.begin(), _word.end());
        }
        _word.clear();
    }

    bool TrimmedEmpty() const {
        return std::all_of(_line.begin(), _line.end(), [](const Piece& p) { return p.code == U' '; });
    }

    void EndLine() {
        // Spaces at either end of a wrapped line take no room.
        while (!_line.empty() && _line.back().code == U' ') _line.pop_back();
        auto first = std::find_if(_line.begin(), _line.end(), [](const Piece& p) { return p.code != U' '; });
        if (_block.lines > 0) _line.erase(_line.begin(), first);
        float largest = 0;
        for (const Piece& p : _line) largest = std::max(largest, p.run->pixelSize);
        if (largest == 0) largest = _lastSize;
        _lastSize = largest;
        const FontMetrics metrics = _fonts.Metrics(largest);
        const float width = Width(_line);
        const float baseline = _block.size.y + metrics.ascent;
        float x = _maxWidth > 0 ? (_maxWidth - width) * 0.5f : 0.0f;
        for (const Piece& p : _line) {
            if (p.code != U' ')
                _block.glyphs.push_back(
                    {p.glyph, p.run->pixelSize, {x, baseline}, p.run->color, p.run->italic});
            x += p.advance;
        }
        _widest = std::max(_widest, width);
        _block.size.y += metrics.lineHeight;
        ++_block.lines;
        _line.clear();
    }

    const FontSet& _fonts;
    float _maxWidth;
    std::vector<Piece> _line, _word;
    TextBlock _block;
    float _widest = 0;
    float _lastSize = 24;
};

}  // namespace

TextBlock LayoutText(const FontSet& fonts, const std::vector<TextRun>& runs, float maxWidth) {
    Builder builder(fonts, maxWidth);
    bool any = false;
    for (const TextRun& run : runs) {
        for (char32_t code : DecodeUtf8(run.text)) {
            const FontGlyph glyph = fonts.Find(code, run.bold);
            builder.Add({code, glyph, &run, code == U'\n' ? 0 : fonts.Advance(glyph, run.pixelSize)});
            any = true;
        }
    }
    if (!any) return {};
    return builder.Finish();
}

}  // namespace zr
