#include "UI/march/HeroQueueInfoCell.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "Engine/widgets/Widget.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/touch/RepeatClick.h"
#include "UI/hero/cells/NormalOpenHeroCell.h"
#include "UI/march/HeroTeamPicker.h"
#include "base/Saturate.h"
#include "data/hero/HeroDataManager.h"

namespace {

constexpr float kHoldForDetail = 0.5f;

} // namespace

void HeroQueueInfoCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pPanelShadow, "m_pPanelShadow");
    find(m_pNodeEffect, "m_pNodeEffect");
    find(m_pImageHero, "m_pImageHero");
    find(m_pImgHero_photo, "m_pImgHero_photo");
    find(m_pLoadingBar_1, "m_pLoadingBar_1");
    find(m_pLoadingBar_2, "m_pLoadingBar_2");
    m_levelTextId = findSavedText(find, m_pTextLevel, "m_pTextLevel");
    find(m_pImageYellow, "m_pImageYellow");
    find(m_pImageNum, "m_pImageNum");
    onClick("m_pLayerHero", [this] { onCellClicked(); });
    AddDelayClickEventTo(
        find.get<engine::Widget>("m_pLayerHero"), [this](float) { openHeroDetail(m_heroId); }, kHoldForDetail);
}

void HeroQueueInfoCell::setHeroID(int heroId)
{
    const ClientHeroInfo* const hero = heldHero(heroId);
    if (!hero)
        return;
    setImageTexture(m_pImageHero, hero->iconSmall);
    setImageTexture(m_pImgHero_photo, hero->qualityImage);
    const float percent = hero->getArmyPercent() * 100;
    setProgress(m_pLoadingBar_1, percent);
    if (m_pLoadingBar_2) {
        setProgress(m_pLoadingBar_2, percent);
        m_autoRecruitCount = 0;
    }
    showOverCapacity(*hero);
    setText(m_pTextLevel, m_levelTextId, hero->level);
    safeVisible(m_pImageNum, false);
    if (m_pNodeEffect) {
        m_pNodeEffect->stopAllActions();
        m_pNodeEffect->removeAllChildren();
    }
    m_heroId = heroId;
}

void HeroQueueInfoCell::onCellClicked()
{
    if (m_onClicked)
        engine::callCopyOf(m_onClicked, m_heroId);
}

void HeroQueueInfoCell::onHeroDataChanged(const std::vector<int>& heroIds)
{
    if (std::ranges::find(heroIds, m_heroId) != heroIds.end())
        setHeroID(m_heroId);
}

void HeroQueueInfoCell::setSelected(bool selected)
{
    safeVisible(m_pPanelShadow, selected);
}

void HeroQueueInfoCell::setIsInOtherQueue(bool inOther)
{
    safeVisible(m_pImageNum, inOther);
}

void HeroQueueInfoCell::setAutoRecruitArmy(bool on, const ClientHeroInfo::Resources& held)
{
    const ClientHeroInfo* const hero = heldHero(m_heroId);
    if (!hero)
        return;
    float fraction = hero->getArmyPercent();
    if (on) {
        hero->getAutoRecruitCount(held, m_autoRecruitCost, m_autoRecruitCount);
        fraction = hero->soldierMaxAmountEx > 0
                       ? static_cast<float>(hero->soldierAmount + m_autoRecruitCount) / hero->soldierMaxAmountEx
                       : 0.0f;
    } else {
        m_autoRecruitCount = 0;
    }
    setProgress(m_pLoadingBar_2, saturate<int>(fraction * 100));
    showOverCapacity(*hero);
}

void HeroQueueInfoCell::showOverCapacity(const ClientHeroInfo& hero)
{
    safeVisible(m_pImageYellow, hero.soldierAmount > hero.soldierMaxAmountEx);
}

void HeroQueueInfoCell::activeExpeditionEffect(EffectCallback callback)
{
    if (m_pNodeEffect)
        IEffect::createFromID(kExpeditionEffect, m_pNodeEffect, nullptr, std::move(callback));
}

void HeroQueueInfoCell::activeTeamFullEffect(EffectCallback callback)
{
    // An effect takes the size of its parent, so it stands over the portrait's centre.
    if (m_pImageHero)
        IEffect::createFromID(kTeamFullEffect, m_pImageHero, nullptr, std::move(callback));
}
