/*
 * Gathers points, labels and one text line as a caller draws, then writes them all as gfx lines
 * when lines() is called. Each point list and label is searched before it grows, so drawing the
 * same thing twice does not repeat it.
 */
#include "gtp/gfx_answer.h"

#include "vertex.h"

#include <algorithm>

namespace stonewit {

namespace {

std::string line_of(const std::string &command, const std::vector<point> &points)
{
    std::string line = command;
    for (point p : points)
        line += " " + vertex_name(p);
    return line + "\n";
}

} // namespace

void gfx_answer::add(std::vector<point> &points, point p)
{
    if (std::find(points.begin(), points.end(), p) == points.end())
        points.push_back(p);
}

void gfx_answer::colour(const std::string &colour, point p)
{
    // A new colour goes to the back of the list, and a point given two colours stays in both.
    for (auto &[name, points] : colours_)
        if (name == colour) {
            add(points, p);
            return;
        }
    colours_.push_back({colour, {p}});
}

void gfx_answer::label(point p, const std::string &text)
{
    for (auto &[where, words] : labels_)
        if (where == p) {
            if (words.find(text) == std::string::npos)
                words += "/" + text;
            return;
        }
    labels_.push_back({p, text});
}

std::string gfx_answer::lines() const
{
    std::string text;
    for (const auto &[name, points] : colours_)
        text += line_of("COLOR " + name, points);
    if (!squares_.empty())
        text += line_of("SQUARE", squares_);
    if (!triangles_.empty())
        text += line_of("TRIANGLE", triangles_);
    if (!marks_.empty())
        text += line_of("MARK", marks_);
    for (const auto &[where, words] : labels_)
        text += "LABEL " + vertex_name(where) + " " + words + "\n";
    if (!text_.empty())
        text += "TEXT " + text_ + "\n";
    // Each part ends its own line, so the last newline is dropped here; with nothing collected the
    // text stays empty.
    if (!text.empty())
        text.pop_back();
    return text;
}

} // namespace stonewit
