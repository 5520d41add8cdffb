#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/hero/growth/GrowthRichText.h"
#include "base/SSString.h"

#include <unordered_map>
#include <vector>

namespace engine {
class Button;
class ImageView;
class ListView;
class Text;
} // namespace engine

/// Raises the level of a hero's soldiers by one: their attributes now and at the next level, and what the step
/// needs of buildings, an item and resources. The hero's next update redraws it.
class ArmyUpgradUI : public IUniqueDialog<ArmyUpgradUI> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_arms_up_2.csb";

    struct ShowData {
        int heroId = 0;
    };
    using RichTextInfo = GrowthRichText;

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    void initData(const ShowData& data);
    void setHeroID(int heroId);
    void onHeroDataChanged(const std::vector<int>& heroIds);
    void onLevelUpButtonClicked();
    void onLevelUpNowButtonClicked();

    int getGoldCost() const { return m_goldCost; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void onClose() override;

private:
    void _bindRichText(const Finder& find, const std::string& name);
    void showRow(const std::string& name, const SSString& now, const SSString& next, bool rises);
    void send(bool now);

    std::unordered_map<std::string, RichTextInfo> m_richTexts;
    engine::Button* m_pBtnup = nullptr;
    engine::Button* m_pBtnup_now_1 = nullptr;
    engine::Button* m_pBtnup_now_2 = nullptr;
    engine::ImageView* m_pImgSodier = nullptr;
    engine::ListView* m_pListView = nullptr;
    engine::Text* m_pTextSoldierRace = nullptr;
    engine::Text* m_pTextSoldierArms = nullptr;
    engine::Text* m_pTextUpDetail = nullptr;
    engine::Text* m_pTextup_now_Gold_1 = nullptr;
    SSString m_raceTextId;
    SSString m_armyTypeTextId;
    SSString m_nextDetailTextId;
    SSString m_goldTextId;
    int m_heroId = 0;
    int m_goldCost = 0;
};
