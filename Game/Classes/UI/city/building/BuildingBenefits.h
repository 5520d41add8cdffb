#pragma once

#include "config/enums/AttributeNumber.h"
#include "config/enums/BuildingType.h"

#include <array>
#include <string>

struct StorageFunction;
namespace engine {
class Text;
}

/// The texts in which the build dialog tells what the next level changes: four pairs of lines, the left naming
/// a value at the present level and the right giving it at the next, and the description, which some types use
/// for one text instead.
struct BenefitLines {
    std::array<engine::Text*, 8> lines{};
    engine::Text* description = nullptr;

    engine::Text* left(int pair) const { return lines[static_cast<size_t>(pair) * 2]; }
    engine::Text* right(int pair) const { return lines[static_cast<size_t>(pair) * 2 + 1]; }
};

/// Fills the lines for a building that goes from level `now` to level `next`. Does nothing when a level's
/// function row is missing.
using BenefitBlock = void (*)(const BenefitLines& lines, BuildingType type, int now, int next);

/// Null for a type whose dialog keeps its description.
BenefitBlock benefitBlockFor(BuildingType type);

// The line writers: each writes and shows a pair, and does nothing unless both lines exist.
void initFunTextShow(engine::Text* left, engine::Text* right, const std::string& labelId, int now, int next);
void initFunTextShow(engine::Text* left, engine::Text* right, const std::string& labelId, const std::string& now,
                     const std::string& next);
/// With the numbers shortened (1.2K).
void initFunTextShowFormatString(engine::Text* left, engine::Text* right, const std::string& labelId, int now,
                                 int next);
void initFunTextShowPercent(engine::Text* left, engine::Text* right, const std::string& labelId, float now, float next);
/// The amount kept safe of a resource; 0 for a missing row or resource.
int getStorageFunByType(AttributeNumber resource, const StorageFunction* row);
void showTextInBuildText(engine::Text* text, const std::string& textId);
