#pragma once

#include "UI/common/KeyedTexts.h"
#include "UI/framework/TabBar.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/hero/HeroCardZoom.h"
#include "base/NumberValue.h"
#include "base/SSString.h"

#include <array>
#include <string>
#include <unordered_map>

class ClientHeroInfo;
namespace Core {
class DataStream;
}
namespace engine {
class Button;
class ImageView;
class Text;
} // namespace engine

/// Any hero of the game at its full potential: highest level and born star, its skill and its soldiers at their
/// highest, and its best souls. The record shown is made up from the tables for the moment it is drawn; the player's
/// own hero is never read. Four pages, the previous and next hero of the handbook, and a card that zooms.
class HandbookHeroInfo : public IUniqueDialog<HandbookHeroInfo> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_interface_max.csb";
    static constexpr int kTabCount = 4;
    static constexpr int kSoldierSkillRows = 4;
    static constexpr int kSoulRows = 5;

    enum LabelType : int { Summary = 0, Soldiers = 1, Souls = 2, Story = 3 };

    struct ShowData {
        int32_t heroId = 0;
        int32_t tab = Summary;
    };

    /// A value label and the text id that its layout gave it.
    using UITextStruct = KeyedTexts::Entry;

    /// One of the four skills of the hero's soldiers.
    struct SoldierSkillInfo {
        void bind(const Finder& find, int number);
        /// A skill that the tables lack leaves the row empty.
        void setSkillInfo(const IDValue& skill, int unused = 0);
        void clear() const;

        engine::ImageView* icon = nullptr;
        engine::Text* level = nullptr;
        engine::Text* name = nullptr;
        engine::Text* description = nullptr;
        SSString levelTextId;
        SSString nameTextId;
        SSString descriptionTextId;
        int32_t skillId = 0;
        int32_t skillLevel = 0;
    };

    /// One of the hero's best souls.
    struct SoulUIInfo {
        void bind(const Finder& find, int number);
        void setSoulInfo(int soulId, int level);
        void clear() const;

        engine::ImageView* icon = nullptr;
        engine::ImageView* quality = nullptr;
        engine::Text* name = nullptr;
        engine::Text* level = nullptr;
        engine::Text* attribute1 = nullptr;
        engine::Text* attribute2 = nullptr;
        SSString nameTextId;
        SSString levelTextId;
        SSString attribute1TextId;
        SSString attribute2TextId;
    };

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    /// The stream holds the hero's id and, when it goes on, the page to show first.
    void initData(const Core::DataStream& stream);
    void initData(const ShowData& data);

    /// Shows a hero; the one shown already is left as it is.
    void setHeroID(int heroId);
    void _labelChanged(LabelType label);
    void onCardLayerClicked();
    void _setHeroInfo(const ClientHeroInfo* hero);

    int getHeroId() const { return m_heroId; }
    LabelType getLabel() const { return m_label; }
    bool isCardZoomed() const { return m_cardZoom.isZoomed(); }
    const UITextStruct* _getTextInfo(const std::string& key) const { return m_texts.get(key); }

    /// The hero at its best, as the handbook shows it; null for a hero that the table lacks.
    static std::unique_ptr<ClientHeroInfo> createAtFullPotential(int heroId);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    struct LabelInfo {
        const char* button;
        const char* highlight;
        const char* page;
        LabelType label;
    };

    void setTexts(const ClientHeroInfo& hero);

    TabBar<LabelInfo> m_tabs;
    std::array<engine::Button*, kTabCount> m_tabButtons{};
    std::array<engine::Node*, kTabCount> m_tabPages{};
    LabelType m_label = Summary;
    KeyedTexts m_texts;
    std::array<SoldierSkillInfo, kSoldierSkillRows> m_soldierSkills;
    std::array<SoulUIInfo, kSoulRows> m_souls;
    engine::ImageView* m_pImageInfoHero = nullptr;
    engine::ImageView* m_pImgInfoHero_photo = nullptr;
    engine::ImageView* m_pImgDetailHead_portrait = nullptr;
    engine::ImageView* m_pImgDetailFrame = nullptr;
    engine::ImageView* m_pImgInfo_soldier = nullptr;
    engine::ImageView* m_pImgSkill_Img = nullptr;
    engine::Node* m_pLayerDetailScore = nullptr;
    std::string m_fullStar;
    std::string m_halfStar;
    engine::Node* m_pNodeCard = nullptr;
    engine::Node* m_pPanelMax = nullptr;
    engine::Node* m_pLayerCard = nullptr;
    engine::ImageView* m_pImgCardBox = nullptr;
    engine::ImageView* m_pImgCard_frame = nullptr;
    engine::ImageView* m_pImgCard_quality = nullptr;
    int m_heroId = 0;
    HeroCardZoom m_cardZoom;
};
