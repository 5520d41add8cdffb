#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

namespace engine {
class ImageView;
class Text;
} // namespace engine

/// A requirement row of the learn-research dialog: a research that must reach a level first.
class SciencePropose : public IBaseUIComponent {
public:
    static SciencePropose* createCell() { return createFromFile<SciencePropose>("ui/science_list_time_1.csb"); }

    void initData(int researchId, int level, bool canStudy);

private:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;

    bool m_canStudy = false;
    engine::ImageView* m_pimgScience_time = nullptr;
    engine::Text* m_pTextScience_study = nullptr;
};
