#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/hero/growth/GrowthRichText.h"
#include "base/SSString.h"

#include <unordered_map>
#include <vector>

namespace Core {
class DataStream;
}
namespace engine {
class Button;
class ImageView;
class ListView;
class Text;
} // namespace engine

/// Raises one skill of a hero's soldiers by one level: the skill, what the step needs of the hero's stars and of
/// resources, and a building that must stand high enough. It follows every change of the player's resources, and
/// marks a rise of the skill that it asked for.
class ArmySkillUpgradUI : public IUniqueDialog<ArmySkillUpgradUI> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_arms_up_5.csb";

    struct ShowData {
        int heroId = 0;
        int skillId = 0;
        /// The skill's level as the opener showed it.
        int level = 0;
    };
    using RichTextInfo = GrowthRichText;

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    /// The stream holds the hero's id, the skill's id and its level.
    void initData(const Core::DataStream& stream);
    void initData(const ShowData& data);

    using IBaseDialog::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute) override;
    void onHeroDataChanged(const std::vector<int>& heroIds);
    void onLevelUpButtonClicked();
    void onLevelUpNowButtonClicked();

    int getGoldCost() const { return m_goldCost; }
    bool isSent() const { return m_sent; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void onClose() override;

private:
    void _bindRichText(const Finder& find, const std::string& name);
    void _setSkillInfo(int skillId, int level);
    bool _checkBuildInfo() const;
    /// True when the hero has the stars the step needs, else shows a tip and returns false.
    bool _checkStars() const;
    void redraw();
    void send(bool now);
    int shownSkillLevel() const;

    engine::Node* m_pTextType = nullptr;
    engine::Node* m_pTextHave = nullptr;
    engine::Node* m_pTextDemand = nullptr;
    engine::Button* m_pBtnUp = nullptr;
    engine::Button* m_pBtnup_now_1 = nullptr;
    engine::Button* m_pBtnOk = nullptr;
    engine::ListView* m_pListView = nullptr;
    engine::ImageView* m_pImgSkill = nullptr;
    engine::Text* m_pTextSkillTitle = nullptr;
    engine::Text* m_pTextup_now_Gold_1 = nullptr;
    engine::Text* m_pTextOldlv = nullptr;
    engine::Text* m_pTextNewlv = nullptr;
    SSString m_titleTextId;
    SSString m_goldTextId;
    SSString m_oldLevelTextId;
    SSString m_newLevelTextId;
    std::unordered_map<std::string, RichTextInfo> m_richTexts;

    int m_heroId = 0;
    int m_skillId = 0;
    int m_goldCost = 0;
    int m_requiredBuildingLevel = 0;
    int m_buildingType = 0;
    bool m_buildingMet = false;
    int m_starsNeeded = 0;
    bool m_starsMet = true;
    bool m_sent = false;
    /// The skill's level when the request went out; the effect marks a rise above it.
    int m_levelWhenSent = 0;
};
