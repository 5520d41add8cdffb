#pragma once

#include "UI/framework/component/CellTemplate.h"
#include "base/SSString.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {
class ImageView;
class ListView;
class Text;
} // namespace engine

/// One place of a rally's formation: its name and position, the soldiers that stand there, and each hero that the
/// players bring there with how many bring it.
class PvpStanceUICell : public CellTemplate<PvpStanceUICell> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/pve_stance_cell_2.csb";
    using HeroCounts = std::vector<std::pair<int, int>>;

    const char* getFilePath() const override { return SC_UI_FILE_PATH; }

    void setHeroList(int place, const HeroCounts& heroes);
    void onSetCellClickedCallback(std::function<void(int heroId)> callback) { m_onHero = std::move(callback); }
    void onHeroClicked(int heroId);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::ImageView* m_pImageIcon = nullptr;
    engine::ListView* m_pListViewHero = nullptr;
    engine::Text* m_pTextStat_1 = nullptr;
    engine::Text* m_pTextStat_2 = nullptr;
    engine::Text* m_pTextStat_3 = nullptr;
    engine::Text* m_pTextStat_4 = nullptr;
    engine::Text* m_pText_1 = nullptr;
    SSString m_placeFormat;
    SSString m_soldierFormat;
    SSString m_totalFormat;
    SSString m_positionFormat;
    std::function<void(int)> m_onHero;
};
