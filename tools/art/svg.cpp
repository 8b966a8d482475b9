/*
 * Turns shapes and paints into SVG text. Gradients, filters and clip paths all pass through one
 * helper that names them and returns both the reference and the definition; whoever uses the
 * reference must write the definition out too, as the functions here do. The wrappers put finished
 * content into a group, so they nest freely.
 */
#include "art/svg.h"

#include <fmt/core.h>

#include <functional>

namespace pebpeb::art {
namespace {

/// A definition is named after its content, so that equal ones may repeat and different ones never clash.
Paint define(std::string_view element, const std::string& attributes, const Svg& content) {
    // The name depends on the text alone, so the same paint used twice gives the same id twice,
    // with identical definitions behind it.
    const std::string id = fmt::format("d{:x}", std::hash<std::string>{}(attributes + content));
    return {"url(#" + id + ")", fmt::format(R"(<{0} id="{1}" {2}>{3}</{0}>)", element, id, attributes, content)};
}

Svg listed(const std::vector<Stop>& stops) {
    Svg list;
    for (const Stop& stop : stops)
        list += fmt::format(R"(<stop offset="{:g}" stop-color="{}" stop-opacity="{:g}"/>)", stop.offset,
                            hex(stop.colour), stop.opacity);
    return list;
}

Svg group(std::string_view attribute, std::string_view value, const Svg& content) {
    return fmt::format("<g {}=\"{}\">\n{}</g>\n", attribute, value, content);
}

} // namespace

Paint linear(const std::vector<Stop>& stops, Point from, Point to) {
    return define("linearGradient",
                  fmt::format(R"(x1="{:g}" y1="{:g}" x2="{:g}" y2="{:g}")", from.x, from.y, to.x, to.y), listed(stops));
}

Paint radial(const std::vector<Stop>& stops, Point centre, double radius) {
    return define("radialGradient", fmt::format(R"(cx="{:g}" cy="{:g}" r="{:g}")", centre.x, centre.y, radius),
                  listed(stops));
}

Paint vertical(Colour top, Colour bottom) {
    return linear({{0, top}, {1, bottom}});
}

Paint shaded(Colour colour) {
    // The centre at 0.36, 0.28 puts the light at the upper left. On a circle the lower right rim
    // is about 0.76 away, so a radius of 0.8 brings it close to the darkest stop.
    return radial({{0, lighter(colour, 0.5)}, {0.5, colour}, {1, darker(colour, 0.22)}}, {0.36, 0.28}, 0.8);
}

Svg fill(const Shape& shape, const Paint& paint, double opacity) {
    // The even-odd rule is what turns an inner outline into a hole, whichever way it runs. It also
    // means that overlapping parts of one shape cancel out.
    return fmt::format("{}<path d=\"{}\" fill=\"{}\" fill-opacity=\"{:g}\" fill-rule=\"evenodd\"/>\n", paint.definition,
                       shape.data, paint.value, opacity);
}

Svg stroke(const Shape& shape, const Paint& paint, double width, double opacity) {
    return fmt::format("{}<path d=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"{:g}\" stroke-opacity=\"{:g}\" "
                       "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n",
                       paint.definition, shape.data, paint.value, width, opacity);
}

Svg outlined(const Shape& shape, const Paint& paint, double lineWidth) {
    // The line comes second, so its inner half covers the edge of the fill.
    return fill(shape, paint) + stroke(shape, palette::ink, lineWidth);
}

Svg gloss(Point centre, double radius, double opacity) {
    // The oval is drawn around the origin and moved afterwards, so that the tilt turns it about
    // its own centre.
    return at(centre, fill(ellipse({}, radius, radius * 0.55), palette::white, opacity), 1, -35);
}

Svg glow(Point centre, double radius, Colour colour, double opacity) {
    return fill(circle(centre, radius),
                radial({{0, colour, 1}, {0.45, colour, 0.6}, {0.75, colour, 0.18}, {1, colour, 0}}), opacity);
}

Svg sunburst(Point centre, double radius, int rays, Colour colour, double opacity) {
    // Twelve rays give a step of 30 degrees, and each wedge spans 15 of them, from -7.5 to 7.5,
    // leaving equal gaps. All wedges form one shape, so a single gradient spreads over the whole
    // fan rather than one over each wedge.
    const double step = 360.0 / rays;
    Shape wedges;
    for (int ray = 0; ray < rays; ++ray)
        wedges = wedges + polygon({centre, polar(centre, radius, (ray - 0.25) * step),
                                   polar(centre, radius, (ray + 0.25) * step)});
    return fill(wedges, radial({{0.2, colour, 1}, {1, colour, 0}}), opacity);
}

Svg at(Point position, const Svg& content, double scale, double degrees) {
    // SVG applies the rightmost transform first: the content is scaled, then turned, then moved,
    // so neither scale nor turn affects the position.
    return transformed(
        fmt::format("translate({:g} {:g}) rotate({:g}) scale({:g})", position.x, position.y, degrees, scale), content);
}

Svg transformed(std::string_view transform, const Svg& content) {
    return group("transform", transform, content);
}

Svg faded(double opacity, const Svg& content) {
    return group("opacity", fmt::format("{:g}", opacity), content);
}

Svg blurred(double deviation, const Svg& content) {
    // The filter area reaches one full width and height beyond the content on each side; the
    // narrower default would cut a wide blur off.
    const Paint filter = define("filter", R"(x="-1" y="-1" width="3" height="3" color-interpolation-filters="sRGB")",
                                fmt::format(R"(<feGaussianBlur stdDeviation="{:g}"/>)", deviation));
    return filter.definition + group("filter", filter.value, content);
}

Svg clipped(const Shape& window, const Svg& content) {
    const Paint clip = define("clipPath", "", fmt::format(R"(<path d="{}" clip-rule="evenodd"/>)", window.data));
    return clip.definition + group("clip-path", clip.value, content);
}

Svg embedded(std::string_view name, Box box) {
    return fmt::format("<image href=\"{}.svg\" x=\"{:g}\" y=\"{:g}\" width=\"{:g}\" height=\"{:g}\"/>\n", name, box.x,
                       box.y, box.width, box.height);
}

} // namespace pebpeb::art
