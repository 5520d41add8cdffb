/*
 * Shows an enemy hero and its soldiers by turning ids and levels into pictures and numbers.
 * bindController saves the two level formats, and showInfo then looks up the hero and soldier
 * records and fills the widgets from them.
 */
#include "UI/pve/CPveMonsterHeadCell.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "config/display/CModelConfig.h"
#include "config/troop/SoldierConfig.h"
#include "data/hero/ClientHeroInfo.h"
#include "data/hero/HeroDataManager.h"

CPveMonsterHeadCell* CPveMonsterHeadCell::create()
{
    return createFromFile<CPveMonsterHeadCell>(SC_UI_FILE_PATH);
}

void CPveMonsterHeadCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pImageHero, "m_pImageHero");
    find(m_pImgHero_photo, "m_pImgHero_photo");
    find(m_pImgSoldier, "m_pImgSoldier");
    m_levelTextId = findSavedText(find, m_pTextLevel, "m_pTextLevel");
    m_soldierLevelTextId = findSavedText(find, m_pTextSoldier_lv, "m_pTextSoldier_lv");
}

void CPveMonsterHeadCell::showInfo(int heroId, int heroLevel, int soldierId, int soldierLevel)
{
    if (const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(heroId)) {
        setImageTexture(m_pImageHero, hero->iconSmall);
        setImageTexture(m_pImgHero_photo, hero->qualityImage);
        setText(m_pTextLevel, m_levelTextId, heroLevel);
    }
    // The picture takes two lookups: soldier id and level give a row, and the row's model id gives
    // the icon. If either finds nothing, the former picture stays.
    if (const SoldierLvCfg* row = SoldierConfig::singleton()->getSoldierLvCfgInfo(soldierId, soldierLevel)) {
        if (const SoldierModelInfo* model = CModelConfig::singleton()->getSoldierInfo(row->ModelID))
            setImageTexture(m_pImgSoldier, model->IconSmall);
    }
    // This stands outside the lookups, so the level is written even when no picture was found.
    setText(m_pTextSoldier_lv, m_soldierLevelTextId, soldierLevel);
}
