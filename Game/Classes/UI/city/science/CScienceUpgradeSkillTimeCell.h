/*
 * A cell is made from its layout by createCell and shows nothing useful until initData starts the
 * countdown; calling that again restarts it.
 */
#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

namespace engine {
class Text;
}

/// The countdown under the icon of the research being studied.
class CScienceUpgradeSkillTimeCell : public IBaseUIComponent {
public:
    static CScienceUpgradeSkillTimeCell* createCell()
    {
        return createFromFile<CScienceUpgradeSkillTimeCell>("ui/science_tree_list.csb");
    }

    void initData(int seconds);

private:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;

    // The time last passed to initData, stored even if the label is missing.
    int m_seconds = 0;
    engine::Text* m_pTextTime = nullptr;
};
