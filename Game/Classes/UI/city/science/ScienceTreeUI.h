#pragma once

#include "Engine/widgets/Widget.h"
#include "UI/city/science/ScienceRules.h"
#include "UI/framework/reader/SimpleCSReader.h"
#include "config/enums/ScienceType.h"

#include <functional>

class CScienceUpgradeSkillTimeCell;
struct Science_Info;
namespace engine {
class ImageView;
}

/// One category of the research tree. Its layout places the nodes; each node layer's custom property names its
/// research ("x,id"). A page shows the state of the moment it was built, apart from the running countdown.
class ScienceTreeUI : public engine::Widget {
public:
    using WidgetCallback = std::function<void(engine::Widget*)>;

    static constexpr int kCategoryNodeCounts[kScienceTypeCount] = {20, 25, 24, 48};

    /// Null when the page's layout does not load. `screen` is the research screen that lists the page.
    static ScienceTreeUI* createCell(int pageIndex, ScienceType category, int nodeCount, ResearchScreenLink screen);

    void onClickScienceTreeSkill(int researchId);
    /// Calls back at once, with null for a name that the page lacks.
    bool getWidgetAsync(const std::string& name, const WidgetCallback& callback);
    void updateLearnTime(int seconds);
    void playEffectSecond();

    // Whether a level's next step is open. The level is the one learned so far.
    static bool checkNeedScienceReach(ScienceType category, int level, int id);
    static bool checkBuildLevelReach(ScienceType category, int level, int id);
    static bool checkNeedResourceReach(ScienceType category, int level, int id);
    static bool checkShillIsFull(int level, const Science_Info* info);
    static bool checkCanLearnSkill(ScienceType category, int id);

    ScienceType getCategory() const { return m_category; }
    CScienceUpgradeSkillTimeCell* getTimeCell() const { return m_timeCell; }

private:
    bool initControls(int pageIndex, ScienceType category, int nodeCount, ResearchScreenLink screen);
    void bindController();
    void bindNode(int node);

    int m_pageIndex = 0;
    ScienceType m_category = ScienceType::Resources;
    int m_nodeCount = 0;
    ResearchScreenLink m_screen;
    SimpleCSReader m_reader;
    CScienceUpgradeSkillTimeCell* m_timeCell = nullptr;
    engine::ImageView* m_marker = nullptr;
};
