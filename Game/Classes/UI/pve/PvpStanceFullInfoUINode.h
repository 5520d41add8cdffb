#pragma once

#include "UI/framework/component/CellTemplate.h"
#include "UI/pve/StancePlayerInfo.h"
#include "base/SSString.h"

namespace engine {
class ImageView;
class Text;
} // namespace engine

/// One player in a rally formation's full view: portrait, name and level of the hero. A tap opens that hero.
class PvpStanceFullInfoUINode : public CellTemplate<PvpStanceFullInfoUINode> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/pve_stance_info_cell.csb";

    const char* getFilePath() const override { return SC_UI_FILE_PATH; }

    void setPlayerInfo(const StancePlayerInfo& info);
    void onCellClicked();
    const StancePlayerInfo& getPlayerInfo() const { return m_info; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::ImageView* m_pImgHero_photo = nullptr;
    engine::Text* m_pTextDetails_1 = nullptr;
    engine::Text* m_pTextDetails_2 = nullptr;
    SSString m_nameFormat;
    SSString m_levelFormat;
    StancePlayerInfo m_info;
};
