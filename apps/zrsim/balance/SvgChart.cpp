/*
 * Builds a chart as SVG text, converting axis units to pixels at the moment each mark is added.
 * The marks pile up in two strings, _behind for bands and _marks for the rest, while the axes are
 * drawn only when Svg or Group asks for the body. Axis ranges, categories and rows must therefore
 * be set before the first mark: a later change would move the ticks but not the marks already
 * placed.
 */
#include "apps/zrsim/balance/SvgChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zr {
namespace {

// Coordinates keep one decimal, a tenth of a pixel, which keeps the SVG short: 12.34 becomes
// "12.3".
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// A tick's label: whole numbers without decimals.
std::string Tick(double value) {
    char text[32];
    // Ticks come from repeated addition and can miss a whole number by a rounding error, so
    // 2.9999999999 still prints as "3", while 2.5 keeps its decimal.
    if (std::fabs(value - std::round(value)) < 1e-6)
        std::snprintf(text, sizeof text, "%.0f", value);
    else
        std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// Only `text` is escaped. `colour` and `extra` go into the tag as they are, and `extra` must bring
// its own leading space.
std::string Text(double x, double y, const std::string& text, const char* anchor, int size,
                 const std::string& colour = "#333", const std::string& extra = {}) {
    return "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" text-anchor=\"" + anchor +
           "\" font-size=\"" + std::to_string(size) + "\" fill=\"" + colour + "\"" + extra + ">" +
           SvgChart::Escape(text) + "</text>";
}

}  // namespace

SvgChart::SvgChart(std::string title, double width, double height)
    : _title(std::move(title)), _width(width), _height(height) {}

void SvgChart::SetX(double min, double max, double step, std::string label) {
    _xMin = min;
    // An empty or reversed range is widened to one unit so that PlotX never divides by zero, and a
    // step of zero or less becomes 1 so that the tick loop in Axes moves forward.
    _xMax = max > min ? max : min + 1;
    _xStep = step > 0 ? step : 1;
    _xLabel = std::move(label);
}

void SvgChart::SetCategories(std::vector<std::string> names, std::string label) {
    _categories = std::move(names);
    // Category i covers i to i + 1 and is named at its middle: four names give an axis from 0 to
    // 4, with the third name at 2.5. No names still leave an axis one unit long.
    SetX(0, static_cast<double>(std::max<std::size_t>(_categories.size(), 1)), 1, std::move(label));
}

void SvgChart::SetY(double min, double max, double step, std::string label) {
    _yMin = min;
    _yMax = max > min ? max : min + 1;
    _yStep = step > 0 ? step : 1;
    _yLabel = std::move(label);
}

void SvgChart::SetRows(std::vector<std::string> names) {
    _rows = std::move(names);
    // Row names need a wider left margin than numbers do. PlotX depends on it, so this call also
    // shifts everything placed afterwards along x.
    _left = 230;
    SetY(0, static_cast<double>(std::max<std::size_t>(_rows.size(), 1)), 1, _yLabel);
}

// In a frame 400 wide with the default margins, the plot is 400 - 70 - 20 = 310 pixels wide, so
// the middle of the range lands at 70 + 155 = 225. Values outside the range are not clamped here.
double SvgChart::PlotX(double x) const {
    return _left + (x - _xMin) / (_xMax - _xMin) * (_width - _left - _right);
}

double SvgChart::PlotY(double y) const {
    // Table charts count rows down from the top; plots count up from the bottom.
    const double share = (y - _yMin) / (_yMax - _yMin);
    const double height = _height - _top - _bottom;
    // With a height of 300 and the default margins the plot is 210 high; a share of 0.25 lies at
    // 250 - 52.5 = 197.5 in a plot and at 40 + 52.5 = 92.5 in a table.
    return _rows.empty() ? _height - _bottom - share * height : _top + share * height;
}

void SvgChart::Band(double from, double to, const std::string& label) {
    // The ends may come in either order and are cut to the axis. A band wholly above the range,
    // such as 12 to 15 on an axis ending at 10, would get a negative height, which the max below
    // turns into zero.
    const double top = PlotY(std::min(std::max(from, to), _yMax));
    const double bottom = PlotY(std::max(std::min(from, to), _yMin));
    _behind += "<rect x=\"" + Number(_left) + "\" y=\"" + Number(top) + "\" width=\"" +
               Number(_width - _left - _right) + "\" height=\"" + Number(std::max(bottom - top, 0.0)) +
               "\" fill=\"#2e9d4b\" fill-opacity=\"0.13\"/>";
    _behind += Text(_left + 4, top + 12, label, "start", 11, "#2e7d32");
}

void SvgChart::HLine(double y, const std::string& colour, const std::string& label) {
    // Reference lines are not clamped, so `y` has to lie within the axis range to stay inside the
    // plot.
    const double py = PlotY(y);
    _marks += "<line x1=\"" + Number(_left) + "\" y1=\"" + Number(py) + "\" x2=\"" + Number(_width - _right) +
              "\" y2=\"" + Number(py) + "\" stroke=\"" + colour +
              "\" stroke-dasharray=\"5,3\" stroke-width=\"1.5\"/>";
    if (!label.empty()) _marks += Text(_width - _right - 4, py - 4, label, "end", 11, colour);
}

void SvgChart::VLine(double x, const std::string& colour, const std::string& label) {
    const double px = PlotX(x);
    _marks += "<line x1=\"" + Number(px) + "\" y1=\"" + Number(_top) + "\" x2=\"" + Number(px) + "\" y2=\"" +
              Number(_height - _bottom) + "\" stroke=\"" + colour +
              "\" stroke-dasharray=\"5,3\" stroke-width=\"1.5\"/>";
    if (!label.empty()) _marks += Text(px + 4, _top + 12, label, "start", 11, colour);
}

void SvgChart::Bar(double x, double width, double value, const std::string& colour, const std::string& text) {
    const double left = PlotX(x - width / 2), right = PlotX(x + width / 2);
    // Bars grow from zero, or from the axis minimum when that is above zero. A negative value ends
    // below its base, so the rectangle takes the smaller y and the absolute height, as SVG allows
    // no negative height.
    const double top = PlotY(std::clamp(value, _yMin, _yMax)), base = PlotY(std::max(_yMin, 0.0));
    _marks += "<rect x=\"" + Number(left) + "\" y=\"" + Number(std::min(top, base)) + "\" width=\"" +
              Number(right - left) + "\" height=\"" + Number(std::fabs(base - top)) + "\" fill=\"" + colour +
              "\"/>";
    if (!text.empty()) _marks += Text((left + right) / 2, std::min(top, base) - 4, text, "middle", 11);
}

void SvgChart::Dot(double x, double y, const std::string& colour, double radius, double opacity) {
    // A value beyond the y axis is pinned to the edge and stays visible there; x is not clamped.
    _marks += "<circle cx=\"" + Number(PlotX(x)) + "\" cy=\"" + Number(PlotY(std::clamp(y, _yMin, _yMax))) +
              "\" r=\"" + Number(radius) + "\" fill=\"" + colour + "\" fill-opacity=\"" + Number(opacity) +
              "\"/>";
}

void SvgChart::Line(const std::vector<std::pair<double, double>>& points, const std::string& colour) {
    // A path needs a first point to move to, so no points draw nothing. Otherwise the first
    // becomes "M", the rest "L", and the dots are added afterwards to lie on top of the line.
    if (points.empty()) return;
    std::string path;
    for (const auto& [x, y] : points)
        path +=
            (path.empty() ? "M" : " L") + Number(PlotX(x)) + "," + Number(PlotY(std::clamp(y, _yMin, _yMax)));
    _marks += "<path d=\"" + path + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"2\"/>";
    for (const auto& [x, y] : points) Dot(x, y, colour, 3, 1);
}

void SvgChart::Cell(double x, double y, const std::string& fill, const std::string& text) {
    // Cells are addressed by their corner, unlike names, which sit at the half. The smaller y and
    // the absolute height make the rectangle right whether y runs down, as with rows, or up.
    const double left = PlotX(x), right = PlotX(x + 1), top = PlotY(y), bottom = PlotY(y + 1);
    _marks += "<rect x=\"" + Number(left) + "\" y=\"" + Number(std::min(top, bottom)) + "\" width=\"" +
              Number(right - left) + "\" height=\"" + Number(std::fabs(bottom - top)) + "\" fill=\"" + fill +
              "\" stroke=\"#fff\"/>";
    _marks += Text((left + right) / 2, (top + bottom) / 2 + 4, text, "middle", 11);
}

void SvgChart::Note(double x, double y, const std::string& text, const std::string& colour) {
    _marks += Text(PlotX(x), PlotY(y), text, "middle", 11, colour);
}

void SvgChart::Legend(const std::vector<std::pair<std::string, std::string>>& entries) {
    _legend = entries;
}

std::string SvgChart::Axes() const {
    std::string out;
    const double plotLeft = _left, plotRight = _width - _right, plotTop = _top,
                 plotBottom = _height - _bottom;
    out += Text(_width / 2, 22, _title, "middle", 15, "#111", " font-weight=\"bold\"");
    if (_rows.empty()) {
        // The small tolerance keeps the last tick: 0.1 added three times gives slightly more than
        // 0.3 and would otherwise drop the tick at an axis end of 0.3. Ticks count from the
        // minimum, so 5 with a step of 10 gives 5, 15, 25.
        for (double y = _yMin; y <= _yMax + 1e-9; y += _yStep) {
            const double py = PlotY(y);
            out += "<line x1=\"" + Number(plotLeft) + "\" y1=\"" + Number(py) + "\" x2=\"" +
                   Number(plotRight) + "\" y2=\"" + Number(py) + "\" stroke=\"#e3e3e3\"/>";
            out += Text(plotLeft - 6, py + 4, Tick(y), "end", 11);
        }
    } else {
        for (std::size_t i = 0; i < _rows.size(); ++i)
            out += Text(plotLeft - 6, PlotY(static_cast<double>(i) + 0.5) + 4, _rows[i], "end", 11);
    }
    if (_categories.empty()) {
        for (double x = _xMin; x <= _xMax + 1e-9; x += _xStep)
            out += Text(PlotX(x), plotBottom + 16, Tick(x), "middle", 11);
    } else {
        for (std::size_t i = 0; i < _categories.size(); ++i)
            out += Text(PlotX(static_cast<double>(i) + 0.5), plotBottom + 16, _categories[i], "middle", 11);
    }
    out += "<line x1=\"" + Number(plotLeft) + "\" y1=\"" + Number(plotBottom) + "\" x2=\"" +
           Number(plotRight) + "\" y2=\"" + Number(plotBottom) + "\" stroke=\"#777\"/>";
    out += "<line x1=\"" + Number(plotLeft) + "\" y1=\"" + Number(plotTop) + "\" x2=\"" + Number(plotLeft) +
           "\" y2=\"" + Number(plotBottom) + "\" stroke=\"#777\"/>";
    out += Text((plotLeft + plotRight) / 2, _height - 12, _xLabel, "middle", 12);
    // The label turns about its own anchor point, so it stays centred beside the plot while
    // reading upwards.
    if (!_yLabel.empty())
        out += Text(16, (plotTop + plotBottom) / 2, _yLabel, "middle", 12, "#333",
                    " transform=\"rotate(-90 16 " + Number((plotTop + plotBottom) / 2) + ")\"");
    double x = plotLeft + 4;
    for (const auto& [label, colour] : _legend) {
        out += "<rect x=\"" + Number(x) + "\" y=\"" + Number(plotTop - 14) +
               "\" width=\"10\" height=\"10\" fill=\"" + colour + "\"/>";
        out += Text(x + 14, plotTop - 5, label, "start", 11);
        // The text's width is only estimated, at 6.5 pixels for each byte, as nothing here can
        // measure a font: a label of 10 letters moves the next entry on by 89 pixels.
        x += 24 + 6.5 * static_cast<double>(label.size());
    }
    return out;
}

std::string SvgChart::Body() const {
    // SVG paints in document order, so the sequence sets the layers: white ground, bands, grid and
    // labels, then marks.
    return "<rect width=\"" + Number(_width) + "\" height=\"" + Number(_height) + "\" fill=\"#fff\"/>" +
           _behind + Axes() + _marks;
}

std::string SvgChart::Svg() const {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(_width) + "\" height=\"" +
           Number(_height) + "\" font-family=\"DejaVu Sans, sans-serif\">" + Body() + "</svg>";
}

std::string SvgChart::Group(double x, double y) const {
    // The fragment has no namespace or font of its own and takes both from the <svg> element it is
    // put into.
    return "<g transform=\"translate(" + Number(x) + "," + Number(y) + ")\">" + Body() + "</g>";
}

std::string SvgChart::Escape(const std::string& text) {
    std::string out;
    // One pass over the characters, so the ampersand of an inserted entity is not escaped again.
    // Single quotes pass unchanged, so attributes holding this text must use double quotes.
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

// Red stays at 255 while green and blue fall with the share: 0 gives #fff0c8, 0.5 gives #ff9b73
// and 1 gives #ff461e. Shares outside the range take the nearest end.
std::string SvgChart::Shade(double share) {
    share = std::clamp(share, 0.0, 1.0);
    // From a pale yellow to a strong red.
    const int r = 255, g = static_cast<int>(240 - 170 * share), b = static_cast<int>(200 - 170 * share);
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", r, g, b);
    return text;
}

std::string SvgChart::SeriesColour(int index) {
    static const char* colours[] = {"#1f77b4", "#d62728", "#2ca02c", "#ff7f0e", "#9467bd", "#8c564b"};
    // The six colours repeat, so index 7 gets the same colour as index 1.
    return colours[static_cast<std::size_t>(index) % (sizeof colours / sizeof *colours)];
}

}  // namespace zr
