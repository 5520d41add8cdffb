#pragma once

#include "UI/framework/component/CellTemplate.h"
#include "base/SSString.h"

#include <functional>
#include <vector>

namespace engine {
class ImageView;
class Text;
} // namespace engine

/// One hero of a campaign line-up, in a list of heroes to choose or in a team slot: picture, quality frame and level,
/// with a mark while chosen and another for a lent hero. Held, it opens the hero's details.
class CPveHeroQueueInfoCell : public CellTemplate<CPveHeroQueueInfoCell> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/pve_map_attack_2.csb";

    ~CPveHeroQueueInfoCell() override;

    const char* getFilePath() const override { return SC_UI_FILE_PATH; }

    /// A hero without a record changes nothing.
    void setHeroID(int heroId);
    int getHeroID() const { return m_heroId; }
    void setClickedCallback(std::function<void(int heroId)> callback) { m_onHero = std::move(callback); }
    void onCellClicked();
    void onHeroDataChanged(const std::vector<int>& heroIds);
    void setSelected(bool selected);
    void setNpc(bool npc);
    void setLevel(int level);
    void setIsInOtherQueue(bool inOther);
    void activeExpeditionEffect();
    void activeTeamFullEffect();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    std::function<void(int)> m_onHero;
    int m_heroId = 0;
    engine::Node* m_pPanelShadow = nullptr;
    engine::Node* m_pNodeEffect = nullptr;
    engine::ImageView* m_pImageHero = nullptr;
    engine::ImageView* m_pImgHero_photo = nullptr;
    engine::ImageView* m_pImgNpc = nullptr;
    engine::Text* m_pTextLevel = nullptr;
    engine::Node* m_pImageNum = nullptr;
    SSString m_levelFormat;
};
