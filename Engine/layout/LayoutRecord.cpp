/*
 * Tells which sides of an element its placement decides; both methods need `placement` to be set.
 */
#include "Engine/layout/LayoutRecord.h"

namespace engine {

Size LayoutRecord::sizeOr(Size own) const
{
    const auto side = [this](layout::Axis axis, float fallback) {
        const layout::AxisRules& rules = placement->axes[axis];
        // A length beside `Own` carries no fraction, so its points are the whole side; "50%" gets
        // the fallback.
        return rules.sizing == layout::Sizing::Own && rules.length ? rules.length->points : fallback;
    };
    return {side(layout::kHorizontal, own.width), side(layout::kVertical, own.height)};
}

bool LayoutRecord::decidesSize(layout::Axis axis) const
{
    const layout::AxisRules& rules = placement->axes[axis];
    return rules.sizing != layout::Sizing::Own || rules.length;
}

} // namespace engine
