#pragma once

#include "UI/framework/component/CellTemplate.h"
#include "base/SSString.h"

#include <cstdint>
#include <vector>

class ClientHeroInfo;

/// A hero as another player's march, mail or rally describes it.
struct HeroCellStruct {
    int32_t heroId = 0;
    int32_t level = 0;
    /// 0 or below: no soldier type to show.
    int32_t soldierLevel = 0;
    int32_t soldierCount = 0;
    int32_t soldierMax = 0;
    int32_t power = 0;
};

/// The general hero row of screens outside the hero screens: portrait in its quality frame, name, level, power and
/// soldiers. A tap opens the hero in detail (for its owner's list of heroes), then tells the row's owner.
class HeroCellTemplate : public CellTemplate<HeroCellTemplate> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_list_5.csb";

    const char* getFilePath() const override { return SC_UI_FILE_PATH; }

    /// One of the player's own heroes, read from the hero data.
    void setHeroID(int64_t ownerId, int heroId, const std::vector<int>& heroList);
    /// A hero that a record describes. Owner 0: the tap opens no detail.
    void setHeroInfo(const HeroCellStruct& hero, int64_t ownerId, const std::vector<int>& heroList);

    void onCellClicked();

    int getHeroId() const { return m_heroId; }
    int64_t getOwnerId() const { return m_ownerId; }
    const std::vector<int>& getHeroList() const { return m_heroList; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::ImageView* m_pImageHero = nullptr;
    engine::ImageView* m_pImgHero_photo = nullptr;
    engine::ImageView* m_pArmyIcon = nullptr;
    engine::Text* m_pTextLevel = nullptr;
    engine::Text* m_pTextHeroPower = nullptr;
    engine::Text* m_pTextName = nullptr;
    engine::Text* m_pTextSoiderNum = nullptr;
    engine::Text* m_pTextExplanation = nullptr;
    engine::Text* m_pTextQualifying_num = nullptr;
    SSString m_levelTextId;
    SSString m_powerTextId;
    SSString m_nameTextId;
    SSString m_soldierTextId;
    SSString m_soldierLevelTextId;
    SSString m_placeTextId;
    engine::LoadingBar* m_pSoldierBar = nullptr;
    engine::Node* m_pTextQualifying = nullptr;
    int m_heroId = 0;
    int64_t m_ownerId = 0;
    std::vector<int> m_heroList;
};

/// A hero row under a line that explains it.
class HeroCellWithExplanation : public CellTemplate<HeroCellWithExplanation> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_list_6.csb";

    const char* getFilePath() const override { return SC_UI_FILE_PATH; }

    void setHeroID(int64_t ownerId, int heroId, const std::vector<int>& heroList);
    void setHeroInfo(const HeroCellStruct& hero, int64_t ownerId, const std::vector<int>& heroList);
    /// Shows the text as it is, in the style of the layout's line.
    void setExplation(const SSString& text);

    HeroCellTemplate* getRow() const { return m_row; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    HeroCellTemplate* m_row = nullptr;
    engine::Text* m_pTextQueue = nullptr;
    SSString m_explanationTextId;
};

/// A small hero portrait with level, stars and a bright mark, tapped to pick the hero.
class HeroSelectCell : public CellTemplate<HeroSelectCell> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_rune_0_list_1.csb";
    static constexpr int SC_HERO_STAR_MAX_COUNT = 5;

    const char* getFilePath() const override { return SC_UI_FILE_PATH; }

    /// One of the player's own heroes; hero 0 shows an empty portrait.
    void setHeroID(int heroId, bool bright);
    /// Another player's hero: the hero's record gives only the pictures.
    void setHero(int heroId, int level, int stars);
    void setLvVisible(bool visible);
    void setCallback(std::function<void(int heroId)> callback) { m_callback = std::move(callback); }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    void onTapped();
    /// Shows the hero's picture and frame, or hides the parts when there is no hero; returns the hero's record.
    const ClientHeroInfo* showHeroParts(int heroId, bool levelShown);
    void showStars(int count);

    std::vector<engine::Node*> m_stars;
    engine::ImageView* m_pImageHero = nullptr;
    engine::ImageView* m_pImgHero_photo = nullptr;
    engine::Text* m_pTextLevel = nullptr;
    engine::Node* m_pImageBright = nullptr;
    SSString m_levelTextId;
    std::function<void(int)> m_callback;
    int m_heroId = 0;
};

/// The soldier bar of a described hero, in percent: 0 without a maximum.
float heroSoldierPercent(int count, int maximum);
