#pragma once

#include "Engine/core/Color.h"
#include "Engine/core/Geometry.h"
#include "Engine/layout/Placement.h"
#include "Engine/layout/TimelineData.h"

#include <string>
#include <vector>

namespace engine {

struct ParticleSettings;

/// One element of a layout file, parsed and checked, with its styles and templates spelt out.
/// The fields bear the names of the attributes in docs/layouts.md; each reader uses those of its kind.
struct LayoutRecord {
    std::string readerName;
    std::shared_ptr<const layout::Placement> placement;
    std::vector<LayoutRecord> children;
    /// Only on the root of a file that has animations.
    std::shared_ptr<const TimelineData> timeline;
    std::shared_ptr<const ParticleSettings> particles;

    std::string name;
    std::string property;
    std::optional<int> tag;
    int z = 0;
    std::optional<Vec2> anchor;
    Vec2 scale{1, 1};
    float rotation = 0;
    int opacity = 255;
    Color tint;
    bool visible = true;
    std::optional<bool> touch;
    bool enabled = true;
    std::optional<bool> clip;

    std::string picture;
    std::string pressed;
    std::string disabled;
    /// A check box's tick, a slider's bar.
    std::string mark;
    std::string thumb;
    std::string file;
    std::optional<layout::Edges> slice;
    std::optional<Color> fill;
    bool flipX = false;
    bool flipY = false;
    bool additive = false;
    /// A sized picture covers its box, cut at the box's edges, rather than fitting inside it.
    bool cover = false;

    std::string text;
    std::string placeholder;
    std::string font;
    float fontSize = 24;
    Color color;
    float outline = 0;
    Color outlineColor = kBlack;
    Vec2 shadow;
    bool underline = false;
    /// 0 is as many as the text needs.
    int lines = 1;
    Vec2 cell;
    std::string first;
    int maxLength = 0;

    float value = 0;
    int max = 100;
    bool checked = false;
    bool reverse = false;
    bool bounce = true;
    std::string direction;
    /// A bar's: "line" or "arc".
    std::string shape;

    /// The width and height given as plain numbers; `own` supplies a side that is not.
    Size sizeOr(Size own) const;
    /// Whether the file decides that side, in any way, and not the picture or the text.
    bool decidesSize(layout::Axis axis) const;
};

} // namespace engine
