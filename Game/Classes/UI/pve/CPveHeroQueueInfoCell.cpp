/*
 * Draws one hero from the client's hero record and reports taps on it through the stored callback.
 * setHeroID does the drawing and keeps the id, which the tap, the hold and the refresh after
 * changed data then work with. It also writes the record's level and hides m_pImageNum, so
 * setLevel and setIsInOtherQueue only last when they are called after it.
 */
#include "UI/pve/CPveHeroQueueInfoCell.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/touch/RepeatClick.h"
#include "UI/hero/HeroInfoUI.h"
#include "data/hero/ClientHeroInfo.h"
#include "data/hero/HeroDataManager.h"

#include <algorithm>

namespace {

constexpr int kDispatchEffect = 1061;
constexpr int kJoinedEffect = 1064;
constexpr float kHoldForDetails = 0.5f;

} // namespace

// Removes the callback held under this cell's address, so that a later change of hero data does
// not reach a destroyed cell.
CPveHeroQueueInfoCell::~CPveHeroQueueInfoCell()
{
    HeroDataManager::singleton()->unregisterHeroDataChangedCallback(this);
}

void CPveHeroQueueInfoCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pPanelShadow, "m_pPanelShadow");
    find(m_pNodeEffect, "m_pNodeEffect");
    find(m_pImageHero, "m_pImageHero");
    find(m_pImgHero_photo, "m_pImgHero_photo");
    find(m_pImgNpc, "m_pImgNpc");
    // The format stays in a member because setHeroID and setLevel both write the level through it.
    m_levelFormat = findSavedText(find, m_pTextLevel, "m_pTextLevel");
    find(m_pImageNum, "m_pImageNum");
    safeVisible(m_pImgNpc, false);
    onClick("m_pLayerHero", [this] { onCellClicked(); });
    if (auto* area = find.get<engine::Widget>("m_pLayerHero"))
        AddDelayClickEventTo(
            area,
            [this](float) {
                // Until a hero has been set the id is 0 and holding the cell opens nothing.
                if (m_heroId != 0)
                    HeroInfoUI::showUI(
                        false, {.heroId = m_heroId, .viewMode = HeroInfoUI::kOwnHero, .playerId = 0, .heroIds = {}});
            },
            kHoldForDetails);
}

void CPveHeroQueueInfoCell::setHeroID(int heroId)
{
    const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    if (!hero)
        return;
    setImageTexture(m_pImageHero, SSString(hero->iconSmall));
    setImageTexture(m_pImgHero_photo, SSString(hero->qualityImage));
    setText(m_pTextLevel, m_levelFormat, hero->level);
    safeVisible(m_pImageNum, false);
    // Effects from activeExpeditionEffect hang on this node and belong to the hero shown before.
    if (m_pNodeEffect) {
        m_pNodeEffect->stopAllActions();
        m_pNodeEffect->removeAllChildren();
    }
    // Written only after the record was found, so the id always matches the hero that is drawn.
    m_heroId = heroId;
}

void CPveHeroQueueInfoCell::onCellClicked()
{
    if (m_onHero)
        m_onHero(m_heroId);
}

void CPveHeroQueueInfoCell::onHeroDataChanged(const std::vector<int>& heroIds)
{
    if (std::find(heroIds.begin(), heroIds.end(), m_heroId) != heroIds.end())
        setHeroID(m_heroId);
}

void CPveHeroQueueInfoCell::setSelected(bool selected)
{
    safeVisible(m_pPanelShadow, selected);
}

void CPveHeroQueueInfoCell::setNpc(bool npc)
{
    safeVisible(m_pImgNpc, npc);
}

void CPveHeroQueueInfoCell::setLevel(int level)
{
    setText(m_pTextLevel, m_levelFormat, level);
}

void CPveHeroQueueInfoCell::setIsInOtherQueue(bool inOther)
{
    safeVisible(m_pImageNum, inOther);
}

void CPveHeroQueueInfoCell::activeExpeditionEffect()
{
    if (m_pNodeEffect)
        IEffect::createFromID(kDispatchEffect, m_pNodeEffect);
}

void CPveHeroQueueInfoCell::activeTeamFullEffect()
{
    if (!m_pImageHero)
        return;
    if (IEffect* effect = IEffect::createFromID(kJoinedEffect)) {
        // Created without a parent and placed by hand: on a picture of 100 by 80 the effect sits
        // at 50, 40, its middle.
        const engine::Size size = m_pImageHero->getContentSize();
        effect->setPosition({size.width / 2, size.height / 2});
        m_pImageHero->addChild(effect);
    }
}
