#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

namespace engine {
class ImageView;
class Text;
} // namespace engine

/// A requirement row of the learn-research dialog: the research building level that the next level needs.
class ScienceBuildLv : public IBaseUIComponent {
public:
    static ScienceBuildLv* createCell() { return createFromFile<ScienceBuildLv>("ui/science_list_time_1.csb"); }

    /// `level` is the level learned so far.
    void initData(int researchId, int level);

private:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;

    engine::ImageView* m_pimgScience_time = nullptr;
    engine::Text* m_pTextScience_study = nullptr;
};
