#pragma once

#include "UI/common/KeyedTexts.h"
#include "UI/framework/TabBar.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/hero/HeroCardZoom.h"
#include "base/NumberValue.h"
#include "base/SSString.h"
#include "config/enums/BuildingType.h"
#include "config/enums/EquipType.h"
#include "net/messages/equip.h"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class ClientHeroInfo;
namespace Core {
class DataStream;
}
namespace engine {
class Button;
class ImageView;
class LoadingBar;
class Text;
} // namespace engine

/// One hero in detail, over five pages: portrait or animated card, level, experience, power, attack, the soldiers
/// with their attributes and four skills, the hero's skill, five soul slots and four equipment slots. From here the
/// player opens the growth dialogs and steps to the previous or next hero.
///
/// It shows either one of the player's own heroes, kept live from the hero data manager, or another player's hero
/// fetched over HTTP, read-only; the latter starts on its summary page, drawn from the player's own record of the
/// same hero, until the other player's record arrives.
class HeroInfoUI : public IUniqueDialog<HeroInfoUI> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_interface.csb";
    static constexpr int kTabCount = 5;
    static constexpr int kSoldierSkillCount = 4;
    static constexpr int kSoulSlotCount = 5;
    static constexpr int kEquipSlots = 4;

    /// Pages by index; the tutorial and the world-trend guide address them so. The fourth page is the summary of
    /// another player's hero while its record is being fetched.
    enum class LabelType : int { FirstPage, SecondPage, ThirdPage, Summary, FifthPage, None };

    enum ViewMode : int32_t { kOwnHero = 0, kOtherPlayersHero = 1 };

    /// The stream that callers hand it reads: the hero id; then, for another player's hero, the view mode, the
    /// player's id and a pointer to that player's hero ids, which are copied while the stream is read.
    struct ShowData {
        int32_t heroId = 0;
        int32_t viewMode = kOwnHero;
        int64_t playerId = 0;
        std::vector<int32_t> heroIds;
        /// Where to lead the player once the hero shows: a page, or, with `addExperience`, the experience items.
        /// The stream never sets them.
        LabelType page = LabelType::None;
        bool addExperience = false;
    };

    /// A value label and the text id that its layout gave it.
    using UITextStruct = KeyedTexts::Entry;

    /// One of the soldiers' four skills. The four panels share the detail texts below them and one upgrade button,
    /// which show the selected panel.
    struct SoldierSkillInfo {
        /// Takes the shared detail texts and button from `shared`.
        void bind(const Finder& find, int number, const SoldierSkillInfo& shared);
        /// False, with nothing changed, for a skill that the table lacks.
        bool setSkillInfo(const IDValue& skill, int heroId);
        /// Fills the shared texts and button below the panels with this skill.
        void showDetail();
        void setEnable(bool enable);
        void setMaxLv(bool max);
        void setCanLvUp(bool can);

        engine::ImageView* icon = nullptr;
        engine::Node* upMark = nullptr;
        engine::Node* maxMark = nullptr;
        engine::Button* upgradeButton = nullptr;
        engine::Text* levelText = nullptr;
        engine::Text* nameText = nullptr;
        engine::Text* detailLevelText = nullptr;
        engine::Text* descText = nullptr;
        SSString levelTid;
        SSString nameTid;
        SSString detailLevelTid;
        SSString descTid;
        /// From the icon's custom property: the name of a skill not learned yet, and what unlocks it.
        SSString lockedNameTid;
        SSString unlockTid;

        int32_t skillID = 0;
        /// 0 or below: not learned.
        int32_t level = 0;
        int32_t heroID = 0;
        int32_t needBuildingLevel = 0;
        BuildingType needBuildingType = BuildingType::None;
        bool canUpgrade = false;
        bool buildingReady = false;
        bool isMax = false;
        int32_t otherPlayer = kOwnHero;
    };

    /// One of the hero's five soul slots: locked, open and empty, or holding a soul.
    struct SoulUIInfo {
        void bind(const Finder& find, int number);
        void setIsLock();
        void setIsOpenAndEmpty();
        /// A soul or level that the table lacks leaves the slot as it was.
        void setSoulInfo(int soulId, int level);

        engine::Node* addImage = nullptr;
        engine::Node* lockImage = nullptr;
        engine::ImageView* soulImage = nullptr;
        engine::ImageView* qualityImage = nullptr;
        engine::Text* nameText = nullptr;
        engine::Text* attrText1 = nullptr;
        engine::Text* attrText2 = nullptr;
        SSString nameTid;
        SSString attrTid1;
        SSString attrTid2;
        SSString emptyNameTid;
        SSString emptyAttrTid;
        SSString lockNameTid;
        SSString lockAttrTid;
        int32_t soulID = 0;
        int32_t soulLevel = 0;
        bool isLock = true;
    };

    HeroInfoUI();
    ~HeroInfoUI() override;

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    void initData(const Core::DataStream& stream);
    void initData(const ShowData& data);

    /// Shows the player's own record of the hero, if the manager has one.
    void setHeroID(int heroId);
    /// Fills the whole dialog from the record; null changes nothing. The equipment dialogs call it on the open
    /// dialog after a change.
    void _setHeroInfo(const ClientHeroInfo* hero);
    /// The summary of another player's hero, from the player's own record of it, while that player's is fetched.
    void _setHeroNormalInfo(int heroId);
    /// Switches page; nothing changes while the summary page waits for its record.
    void _labelChanged(LabelType label);

    void onHeroDataChanged(const std::vector<int>& heroIds);
    void revEquipActionBack(int keyId);

    void onButtonHelpClicked();
    void onHeroSkillUpgreadButtonClicked();
    void onRecruitArmyButtonClicked();
    void onAddHeroExpButtonClicked();
    void onAddSoldierExpButtonClicked();
    void onLastHeroButtonClicked();
    void onNextHeroButtonClicked();
    void onCardLayerClicked();
    void onTalentClicked(int index);
    void onUpgreadTalentButtonClicked();
    void onSoulImageClicked(int index);
    void onClickHeroEquipStrong(EquipType type);
    void gotoEquipCompareUI(EquipType type);
    void onClickHeroEquip(EquipType type);
    void onClickHeroEquipMent(EquipType type);

    int getHeroId() const { return m_heroID; }
    int32_t getViewMode() const { return m_viewMode; }
    LabelType getLabel() const { return m_currentLabel; }
    int getSelectedSkill() const { return m_selectedSkill; }
    bool isCardZoomed() const { return m_cardZoom.isZoomed(); }
    const UITextStruct* _getTextInfo(const std::string& key) const { return m_texts.get(key); }
    const SoldierSkillInfo& soldierSkill(int index) const { return m_soldierSkills.at(static_cast<size_t>(index)); }
    /// Whether one of the shown hero's soldier skills can grow now: his stars allow it, and his soldiers' building
    /// stands high enough.
    bool canGrowASoldierSkill() const;
    const SoulUIInfo& soul(int index) const { return m_souls.at(static_cast<size_t>(index)); }

    /// Redraws a row of stars from its left end: a full star for each whole one of `stars`, then a half star for
    /// what is left over. Pictures that do not load are left out.
    static void setHeroStarShow(engine::Node* row, const std::string& fullPicture, const std::string& halfPicture,
                                float stars);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;
    void onClose() override;

private:
    struct LabelInfo {
        engine::Button* button = nullptr;
        engine::Node* page = nullptr;
    };
    struct Tab {
        const char* button;
        const char* highlight;
        LabelType label;
    };
    /// A soldier skill's panel and the mark that shows it selected.
    struct SkillTab {
        const char* button;
        const char* highlight;
        int skill;
    };

    void bindTexts(const Finder& find);
    void bindSoldierSkills(const Finder& find, const BindByName& onClick);
    void bindSouls(const Finder& find, const BindByName& onClick);
    void bindEquipSlots(const Finder& find, const BindByName& onClick);
    void drawTabs(LabelType label);

    /// The first two parts of a node's custom property, "first;second"; both empty when it has fewer.
    static std::pair<SSString, SSString> propertyPair(const engine::Node* node);
    /// Fills a text that wraps at its width and grows to the height it needs.
    static void _setTextInfoAndResize(engine::Text* text, const SSString& textId, const SSString& value);

    void showGrowthButtons(const ClientHeroInfo& hero);
    void showPictures(const ClientHeroInfo& hero);
    void showHeroTexts(const ClientHeroInfo& hero);
    void showSoldierTexts(const ClientHeroInfo& hero);
    void showSkillTexts(const ClientHeroInfo& hero);
    void showSoldierSkills(const ClientHeroInfo& hero);
    void showSouls(const ClientHeroInfo& hero);
    void showEquipSlots(const ClientHeroInfo& hero);

    /// Asks for another player's hero and draws its summary until it comes.
    void requestNetworkHero(int heroId);
    void unbindPendingRequest();
    void listenToOwnHero(bool listen);

    std::array<LabelInfo, kTabCount> m_labels{};
    TabBar<Tab> m_tabs;
    KeyedTexts m_texts;
    std::array<SoldierSkillInfo, kSoldierSkillCount> m_soldierSkills{};
    TabBar<SkillTab> m_skillTabs;
    std::array<SoulUIInfo, kSoulSlotCount> m_souls{};

    engine::ImageView* m_pImageInfoHero = nullptr;
    engine::ImageView* m_pImgInfoHero_photo = nullptr;
    engine::ImageView* m_pImgCard_quality = nullptr;
    engine::ImageView* m_pImgCardBox = nullptr;
    engine::ImageView* m_pImgCard_frame = nullptr;
    engine::ImageView* m_pImgInfo_soldier = nullptr;
    engine::ImageView* m_pImgSkill_Img = nullptr;
    engine::Node* m_pNodeCard = nullptr;
    engine::LoadingBar* m_pLoadingInfoBarExp = nullptr;
    engine::LoadingBar* m_pLoadingInfo_soldierExp = nullptr;
    engine::LoadingBar* m_pLoadingBarSkill = nullptr;
    engine::Button* m_pButtonAddExp = nullptr;
    engine::Node* m_pImagInfoAddExp_max = nullptr;
    engine::Button* m_pBtnKill_Add = nullptr;
    engine::Node* m_pImgKill_Add_max = nullptr;
    engine::Button* m_pBtnInfo_soldierAdd = nullptr;
    engine::Button* m_pBtnSimple = nullptr;
    engine::Button* m_pBtnLeft = nullptr;
    engine::Button* m_pBtnRight = nullptr;
    engine::Button* m_pBtnHelp_Power = nullptr;
    engine::Node* m_pLayerCard = nullptr;
    engine::Node* m_pPanelMax = nullptr;
    engine::Node* m_pLayerDetailScore = nullptr;
    std::string m_starFullImage;
    std::string m_starHalfImage;

    std::array<engine::Text*, kEquipSlots> m_equipNames{};
    std::array<engine::Text*, kEquipSlots> m_equipLevels{};
    std::array<engine::Text*, kEquipSlots> m_equipPowers{};
    SSString m_equipNameTid;
    SSString m_equipLevelTid;
    SSString m_equipPowerTid;
    std::array<engine::Button*, kEquipSlots> m_equipStrengthen{};
    std::array<engine::Button*, kEquipSlots> m_equipForge{};
    std::array<engine::Node*, kEquipSlots> m_equipWorn{};
    std::array<engine::Node*, kEquipSlots> m_equipHolders{};

    int32_t m_heroID = 0;
    int m_selectedSkill = 0;
    int32_t m_viewMode = kOwnHero;
    int64_t m_playerID = 0;
    LabelType m_currentLabel = LabelType::None;
    std::vector<int32_t> m_heroIDList;
    std::vector<EquipData> m_equips;
    /// The snapshot whose reply is still awaited; empty when none is.
    std::string m_pendingSnapshot;

    HeroCardZoom m_cardZoom;
};
