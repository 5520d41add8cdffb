/*
 * Creates figures from layout files and turns an angle into a direction number. Changes of action
 * or direction end in applyAnimationInfo, which the subclass supplies.
 */
#include "map/model/CModel.h"

#include "map/model/CModelCSB.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

int directionOf(float angle, int directionCount)
{
    constexpr double kTurn = 2 * std::numbers::pi;
    // Moves the sectors' borders off the round angles, where rounding would decide.
    constexpr float kBorderShift = 0.001f;

    const auto sector = static_cast<float>(kTurn / directionCount);
    // Measures the angle from the start of the last direction's sector. With 8 directions, 45
    // degrees wraps to just under 7.5 sectors, so 8 - 1 - 7 = 0; angle 0 gives 6 and thus
    // direction 1.
    float fromLast = angle - engine::kPi / 4 - (0.5f * sector + kBorderShift);
    fromLast = static_cast<float>(fromLast - kTurn * std::floor(fromLast / kTurn));
    // A NaN or infinite angle ends here, as converting it to int would be undefined.
    if (!std::isfinite(fromLast))
        return 0;
    // The clamp catches a quotient that rounding lifts to directionCount.
    return directionCount - 1 - std::clamp(static_cast<int>(fromLast / sector), 0, directionCount - 1);
}

} // namespace

CModel* CModel::create(engine::Node* parent, const std::string& file, const std::string& action, float angle,
                       FrameEventCallback onFrameEvent)
{
    if (!file.ends_with(".csb"))
        return nullptr;
    auto* model = engine::create<CModelCSB>();
    if (!model->initFromFile(file))
        return nullptr;

    if (onFrameEvent)
        model->setFrameEventListener(std::move(onFrameEvent));
    if (parent)
        parent->addChild(model);
    model->setDirection(angle);
    model->changeFace(action);
    return model;
}

void CModel::changeFace(const std::string& action, int direction)
{
    if (!action.empty())
        m_action = action;
    if (direction >= 0)
        m_direction = direction;
    applyAnimationInfo();
}

void CModel::setDirection(float angle)
{
    // Without actions there is no direction count to divide the circle by.
    if (m_actionTable.empty())
        return;
    m_direction = directionOf(angle, static_cast<int>(m_actionTable.begin()->second.size()));
    applyAnimationInfo();
}
