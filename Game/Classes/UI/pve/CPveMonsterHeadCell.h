#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "base/SSString.h"

namespace engine {
class ImageView;
class Text;
} // namespace engine

/// One enemy hero of a campaign stage or a map monster: the hero's portrait in its frame with its level, and the
/// soldiers it leads with their level.
class CPveMonsterHeadCell : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/pve_map_3.csb";

    /// Never null: a cell whose layout did not load is empty.
    static CPveMonsterHeadCell* create();

    /// A hero without a record keeps the hero's part as it is; the soldier's part is filled all the same.
    void showInfo(int heroId, int heroLevel, int soldierId, int soldierLevel);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::ImageView* m_pImageHero = nullptr;
    engine::ImageView* m_pImgHero_photo = nullptr;
    engine::ImageView* m_pImgSoldier = nullptr;
    engine::Text* m_pTextLevel = nullptr;
    engine::Text* m_pTextSoldier_lv = nullptr;
    SSString m_levelTextId;
    SSString m_soldierLevelTextId;
};
