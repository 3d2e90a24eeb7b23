// A chart drawn as SVG for the balance report: a plot area with axes, ticks and labels inside a
// frame of its own size, and marks placed in the units of the axes: bars, dots, lines, shaded
// target bands, reference lines and labelled cells. Categories sit at 0.5, 1.5, ... on x.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zr {

class SvgChart {
public:
    // `width` and `height` in pixels, the whole frame with its margins.
    SvgChart(std::string title, double width, double height);

    // A numeric x axis from `min` to `max`, ticks every `step`.
    void SetX(double min, double max, double step, std::string label);
    // Named categories along x, one unit each.
    void SetCategories(std::vector<std::string> names, std::string label);
    void SetY(double min, double max, double step, std::string label);

    // The target range: a shaded band across the plot between two y values.
    void Band(double from, double to, const std::string& label);
    void HLine(double y, const std::string& colour, const std::string& label);
    void VLine(double x, const std::string& colour, const std::string& label);
    // A bar from 0 to `value`, centred on `x`, `width` x-units wide, with its value written on top.
    void Bar(double x, double width, double value, const std::string& colour, const std::string& text = {});
    void Dot(double x, double y, const std::string& colour, double radius = 2.5, double opacity = 0.55);
    void Line(const std::vector<std::pair<double, double>>& points, const std::string& colour);
    // A cell of a table chart: the rectangle [x, x+1] × [y, y+1] filled, with `text` in it.
    void Cell(double x, double y, const std::string& fill, const std::string& text);
    // A text at a point of the plot, in the axes' units.
    void Note(double x, double y, const std::string& text, const std::string& colour = "#333");
    void Legend(const std::vector<std::pair<std::string, std::string>>& entries);  // (label, colour)
    // Row names down the left side (for table charts), at y = 0.5, 1.5, ... from the top.
    void SetRows(std::vector<std::string> names);

    double width() const { return _width; }
    double height() const { return _height; }
    // The chart as a standalone <svg> element.
    std::string Svg() const;
    // The chart's content moved to (x, y), to be put with others in one picture.
    std::string Group(double x, double y) const;

    // `text` with &, <, > and " escaped.
    static std::string Escape(const std::string& text);
    // A colour from pale to strong for `share` in [0, 1] (a table chart's scale).
    static std::string Shade(double share);
    // Colours that tell series apart, by index.
    static std::string SeriesColour(int index);

private:
    double PlotX(double x) const;
    double PlotY(double y) const;
    std::string Axes() const;
    std::string Body() const;

    std::string _title;
    double _width, _height;
    double _left = 70, _right = 20, _top = 40, _bottom = 50;
    double _xMin = 0, _xMax = 1, _xStep = 1, _yMin = 0, _yMax = 1, _yStep = 1;
    std::string _xLabel, _yLabel;
    std::vector<std::string> _categories, _rows;
    std::vector<std::pair<std::string, std::string>> _legend;
    std::string _marks;   // drawn over the grid
    std::string _behind;  // bands, under everything
};

}  // namespace zr
