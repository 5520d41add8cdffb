#pragma once

#include "Engine/core/Color.h"
#include "Engine/core/Geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One thing that a laid-out page draws. Its rectangle is in points from the page's top left, y downwards.
struct PagePaint {
    enum class Kind : uint8_t { Box, Text, Picture };

    Kind kind = Kind::Box;
    Rect rect;
    Color color;
    /// The words of a text; the resolved address of a picture.
    std::string text;
    float fontSize = 0;
    bool bold = false;
    bool underline = false;
    bool strikethrough = false;
};

/// An HTML page with its styles, laid out for a width: the boxes, texts and pictures it draws, in drawing order, and
/// what a tap on it means. It neither fetches nor draws anything itself. One CSS pixel is one design point.
class HtmlPage {
public:
    /// The size of a picture by its resolved address; an empty size while it is not there.
    using PictureSize = std::function<Size(const std::string& address)>;

    HtmlPage(std::string_view html, std::string baseAddress, PictureSize pictureSize = {});
    ~HtmlPage();
    HtmlPage(const HtmlPage&) = delete;
    HtmlPage& operator=(const HtmlPage&) = delete;

    /// Lays the page out again, as when the width changes or a picture arrives. The root's background covers at
    /// least `minHeight`, as a page shorter than its window still colours all of it.
    void layOut(float width, float minHeight = 0);
    /// Of the page as laid out; at least as large as asked.
    Size size() const;
    const std::vector<PagePaint>& paints() const;

    /// The resolved addresses of the pictures that the page asked for, each once, in the order asked.
    const std::vector<std::string>& pictures() const;
    /// The page's own title; empty without one.
    const std::string& title() const;

    /// Presses and releases at a point of the page. The resolved address of the link there, or empty.
    std::string tap(Vec2 point);
    /// Where the element with this id starts, from the page's top.
    std::optional<float> topOf(const std::string& id) const;
    /// An address relative to the page's own, made whole.
    std::string resolve(const std::string& reference) const;

private:
    class Container;
    std::unique_ptr<Container> m_container;
};

} // namespace engine
