#pragma once

#include "UI/framework/reader/Binding.h"

#include <cstdint>

struct ScienceItem;
namespace engine {
class ImageView;
class Text;
} // namespace engine

/// The controls that both research dialogs show of their research: its icon, name, levels, effects and power.
struct ScienceItemView {
    /// The icon is looked up only for a research that the table has; it is grey while nothing is learned.
    void bind(const Finder& find, const ScienceItem& item);
    /// Names and the level out of the highest; the level learned and its effect; the power now and next.
    void fill(const ScienceItem& item) const;

    engine::ImageView* logo = nullptr;
    engine::Text* title = nullptr;
    engine::Text* name = nullptr;
    engine::Text* levelOfHighest = nullptr;
    engine::Text* level = nullptr;
    engine::Text* levelEffect = nullptr;
    engine::Text* nextLevel = nullptr;
    engine::Text* nextLevelEffect = nullptr;
    engine::Text* power = nullptr;
    engine::Text* nextPower = nullptr;
};

/// The gold price of a button: "free" at 0, red when the player has less gold.
void showGoldPrice(engine::Text* text, int64_t price);
