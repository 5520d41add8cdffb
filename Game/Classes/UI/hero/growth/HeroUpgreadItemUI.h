#pragma once

#include "UI/hero/growth/ItemFeedDialog.h"
#include "base/SSString.h"
#include "net/messages/hero.h"

namespace engine {
class Button;
class LoadingBar;
class Text;
} // namespace engine
class ClientHeroInfo;

/// Feeds experience items from the bag to one hero. The player picks an amount of each; picks that would push the
/// hero past its level cap or the town hall are refused or trimmed, and a second bar previews the level reached.
/// Nothing answers the request itself: the hero's next update redraws the dialog and plays the level-up effect.
class HeroUpgreadItemUI : public ItemFeedDialog<HeroUpgreadItemUI> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_arms_creeps_3.csb";

    struct ShowData {
        int heroId = 0;
    };

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    void initData(const ShowData& data);
    /// Redraws from the hero's record.
    void setHeroID(int heroId);

    bool onAddItemClicked(int itemId, int& count);
    void onSureButtonClicked();
    void onHeroDataChanged(const std::vector<int>& heroIds);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    friend class ItemFeedDialog<HeroUpgreadItemUI>;

    const ClientHeroInfo* hero() const;
    void _initializeItemList();
    bool _itemCanUsed(int itemId, int count) const;
    int _checkUsedItem(int itemId, int count);
    void _showChanged(ChangedType kind);
    void _setHeroInfo(int level, int64_t exp);
    void _sendUpgreadMessage() { sendSelection<CMSG_HERO_USE_EXP_BALL>(); }
    int levelCap() const;
    LevelNeed levelNeed() const;
    int64_t worthOf(int itemId) const;

    engine::LoadingBar* m_pLoadingBar = nullptr;
    engine::LoadingBar* m_pLoadingBar_1 = nullptr;
    engine::Node* m_pNodeEffect = nullptr;
    engine::Button* m_pBtnOk = nullptr;
    engine::Text* m_pTextLv_Next = nullptr;
    engine::Text* m_pTextLv_Now = nullptr;
    engine::Text* m_pTextExpNum = nullptr;
    engine::Text* m_pTextExperience = nullptr;
    SSString m_nextLevelTextId;
    SSString m_levelTextId;
    SSString m_expNumTextId;
    SSString m_experienceTextId;
};
