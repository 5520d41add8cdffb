#pragma once

#include "config/enums/AttributeNumber.h"
#include "config/enums/ScienceType.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class Node;
}
struct Science_Info;
struct Science_Lv_Info;

/// What the research screen's pages and the learn dialog opened from them tell the screen: a study's category, to
/// show when the screen comes back, and a category whose list keeps its place over a reopening.
struct ResearchScreenLink {
    std::function<void(ScienceType)> keepCategory;
    std::function<void(ScienceType)> keepListPlace;
};

/// What the research tree hands to the two research dialogs.
struct ScienceTreeSkillData_Info {
    ScienceType category = ScienceType::Resources;
    int id = 0;
    std::string layout;
    /// The running study's seconds when the tree was built; the dialogs do not read it.
    int duration = 0;
    /// The research screen that the tree belongs to; empty without one.
    ResearchScreenLink screen;
};

/// The research as a dialog sees it when it opens: its rows and the level learned so far.
struct ScienceItem {
    ScienceType category = ScienceType::Resources;
    int id = 0;
    int level = 0;
    std::string layout;
    const Science_Info* info = nullptr;
    /// Null at level 0.
    const Science_Lv_Info* levelRow = nullptr;

    int levelCount() const;
    /// The row of its current level exists and is the last.
    bool isAtHighestLevel() const;
};

/// Reads the record; a null one changes nothing.
void initBaseData(const ScienceTreeSkillData_Info* record, ScienceItem& item);

/// Null when the category, the research or the level is not in the table.
const Science_Lv_Info* scienceLevelRow(ScienceType category, int id, int level);
int getEffectID(ScienceType category, int id, int level);
/// The learned level, 0 for a research never learned.
int learnedScienceLevel(int id);
/// The highest level among the city's research buildings; 0 without one.
int researchBuildingLevel();

/// The gold that buys `value` of one need, after the player's free-finish time for a time; 0 without a player.
int getGoldCostData(AttributeNumber attribute, int value);
/// Finishes the running research with gold, after asking, at the price of its remaining time.
void confirmGoldSpeedUp();
/// The research time of a level row for this player.
int researchSeconds(const Science_Lv_Info& row);
/// The gold of learning a level at once: its resource shortfall and its research time. Nothing when the row is
/// missing.
std::optional<int64_t> goldStudyPrice(ScienceType category, int id, int nextLevel);

/// Each (research, level) pair of the row's prerequisites is learned; pairs with a number below 1 never block.
bool prerequisitesMet(const Science_Lv_Info& row);
/// The player holds every resource of the row.
bool resourcesMet(const Science_Lv_Info& row);
/// The research building is high enough for the row.
bool buildingLevelMet(const Science_Lv_Info& row);

/// Writes an effect's value into the widget's own text: a plain number, or a percentage for values in hundredths of
/// a percent; 0.00% for an unknown effect.
void setEffectValueUI(engine::Node* text, int effectId);
