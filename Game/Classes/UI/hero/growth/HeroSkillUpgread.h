#pragma once

#include "UI/hero/growth/GrowthRichText.h"
#include "UI/hero/growth/ItemFeedDialog.h"
#include "base/SSString.h"
#include "net/messages/hero.h"

#include <unordered_map>

namespace Core {
class DataStream;
}
namespace engine {
class Button;
class ImageView;
class LoadingBar;
class Text;
} // namespace engine
class ClientHeroInfo;

/// Feeds skill-experience items, and the chips of heroes already recruited, to one hero's skill. The hero's own chips
/// count several times over. It is the level-up dialog's twin, on the skill's table and without a town-hall cap.
class HeroSkillUpgread : public ItemFeedDialog<HeroSkillUpgread> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_arms_up_1.csb";

    struct ShowData {
        int heroId = 0;
    };
    using RichTextInfo = GrowthRichText;

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    /// The stream holds the hero's id.
    void initData(const Core::DataStream& stream);
    void initData(const ShowData& data);
    void setHeroID(int heroId);

    bool onAddItemClicked(int itemId, int& count);
    void onSureButtonClicked();
    void onHeroDataChanged(const std::vector<int>& heroIds);

    /// What one of the item adds to this hero's skill.
    int64_t worthOf(int itemId) const;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    friend class ItemFeedDialog<HeroSkillUpgread>;

    const ClientHeroInfo* hero() const;
    void _initializeItemList();
    bool _itemCanUsed(int itemId, int count) const;
    int _checkUsedItem(int itemId, int count);
    void _showChanged(ChangedType kind);
    void _setSkillInfo(int skillId, int level, int64_t exp);
    void _sendUpgreadMessage() { sendSelection<CMSG_HERO_USE_SKILL_EXP_ITEM>(); }
    LevelNeed skillNeed() const;
    std::function<bool(int)> skillTop() const;

    std::unordered_map<std::string, RichTextInfo> m_richTexts;
    engine::ImageView* m_pImgSkill = nullptr;
    engine::LoadingBar* m_pLoadingBar = nullptr;
    engine::LoadingBar* m_pLoadingBar_1 = nullptr;
    engine::Button* m_pBtnOk = nullptr;
    engine::Node* m_pNodeEffect = nullptr;
    engine::Text* m_pTextExpNum = nullptr;
    engine::Text* m_pTextSkillTitle = nullptr;
    engine::Text* m_pTextSkill_lv_1 = nullptr;
    engine::Text* m_pTextSkill_lv_2 = nullptr;
    SSString m_expNumTextId;
    SSString m_titleTextId;
    SSString m_levelTextId;
    SSString m_nextLevelTextId;
};
