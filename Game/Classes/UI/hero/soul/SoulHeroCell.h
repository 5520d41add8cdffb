#pragma once

#include "UI/framework/component/CellTemplate.h"
#include "base/SSString.h"

#include <array>
#include <functional>

namespace engine {
class ImageView;
class Text;
} // namespace engine

/// One hero in the soul dialog's hero table: its portrait and level, the icons of the souls it holds, and a mark
/// while it is the chosen hero. It follows the hero's data by itself, and the choice through the binding its dialog
/// makes as it makes the cell.
class SoulHeroCell : public CellTemplate<SoulHeroCell> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/ui5_dragon_1.csb";

    SoulHeroCell();
    ~SoulHeroCell() override;

    const char* getFilePath() const override { return SC_UI_FILE_PATH; }
    /// Shows a hero that the manager knows; another id changes nothing.
    void setHeroID(int heroId);
    void setSelected(int heroId);
    void setHeroClickedCallback(std::function<void(int heroId)> callback) { m_onHeroClicked = std::move(callback); }
    int getHeroID() const { return m_heroId; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    std::array<engine::ImageView*, 5> m_soulIcons{};
    engine::ImageView* m_pImageHero = nullptr;
    engine::ImageView* m_pImgHero_photo = nullptr;
    engine::Node* m_pIgmHeroEffect = nullptr;
    engine::Text* m_pTextLevel = nullptr;
    SSString m_levelTid;
    int m_heroId = 0;
    std::function<void(int heroId)> m_onHeroClicked;
};
