#pragma once

#include "UI/framework/component/CellTemplate.h"
#include "base/SSString.h"

#include <utility>
#include <vector>

namespace engine {
class ImageView;
class ListView;
class Text;
} // namespace engine

/// One army place of a campaign line-up: the stance's name, the soldiers that stand there, and the heroes.
class PveStanceUICell : public CellTemplate<PveStanceUICell> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/pve_stance_cell_1.csb";
    using HeroCounts = std::vector<std::pair<int, int>>;

    const char* getFilePath() const override { return SC_UI_FILE_PATH; }

    /// The pairs are hero ids with how often each stands in the line-up, the smallest id first.
    void setHeroList(int place, const HeroCounts& heroes);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::ImageView* m_pImageIcon = nullptr;
    engine::ListView* m_pListViewHero = nullptr;
    engine::Text* m_pTextStat_1 = nullptr;
    engine::Text* m_pTextStat_2 = nullptr;
    engine::Text* m_pTextStat_3 = nullptr;
    SSString m_stanceFormat;
    SSString m_soldierFormat;
    SSString m_countFormat;
};
