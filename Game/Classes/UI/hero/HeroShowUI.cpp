/*
 * Plays a reveal for one hero and then shows the hero's card, power and stars. bindController must
 * run before initData, which fills the card while it is hidden and starts the effect. An event
 * inside the effect brings the card into view, and the end of the effect sets m_shown. That flag
 * tells onMaskLayerClicked whether a tap skips the reveal or closes the dialog.
 */
#include "UI/hero/HeroShowUI.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/hero/ScoreStars.h"
#include "UI/hero/cells/HeroCell.h"
#include "base/core/DataStream.h"
#include "config/hero/HeroConfig.h"
#include "data/hero/ClientHeroInfo.h"
#include "map/model/CSpineModel.h"
#include "net/messages/hero.h"

namespace {

constexpr int kRevealEffect = 1114;
/// The moment of the reveal at which the card comes into view.
constexpr const char* kCardEvent = "drow_hero_20";
/// The soldiers that a hero is shown with before the server has said.
constexpr int32_t kShownSoldiers = 1000;

/// The state that a hero starts with when it joins.
HeroInfo startingState(int heroId, const HeroCfgInfo* row)
{
    HeroInfo info;
    info.heroID = heroId;
    // Without a config row the star falls back to 1 and, below, the soldier id to 0.
    info.star = static_cast<uint8_t>(row ? row->BornStar : 1);
    info.level = 1;
    info.skillLevel = 1;
    info.army.soldierID = row ? row->Army : 0;
    info.army.amount = kShownSoldiers;
    info.army.level = 1;
    // Only the first skill gets level 1; the others keep what HeroInfo starts with.
    info.army.skillLevels[0] = 1;
    return info;
}

} // namespace

void HeroShowUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(n_pNode_effect, "n_pNode_effect");
    find(Node_fight, "Node_fight");
    m_powerTextId = findSavedText(find, m_pTextfight, "m_pTextfight");
    m_nameTextId = findSavedText(find, m_pTexthero_name, "m_pTexthero_name");
    // Taken here, before the first drawStars removes the children of Node_fight.
    const StarPictures stars = starPicturesOf(Node_fight, false);
    m_fullStar = stars.full;
    m_halfStar = stars.half;
    find(m_pNodeCard, "m_pNodeCard");
    find(m_pImgCardBox, "m_pImgCardBox");
    find(m_pLayerCard, "m_pLayerCard");
    find(m_pImgCard_frame, "m_pImgCard_frame");
    find(m_pImgCard_quality, "m_pImgCard_quality");
    onClick("m_pLayerMask", [this] { onMaskLayerClicked(); });
}

void HeroShowUI::initData(const Core::DataStream& stream)
{
    initData(ShowData{.heroId = stream.Next<int32_t>(), .onClicked = nullptr});
}

void HeroShowUI::initData(const ShowData& data)
{
    m_heroId = data.heroId;
    // Replaces any callback set before, so setClickedCallback has to follow initData. The stream
    // form passes nullptr and thus clears it.
    m_onClicked = data.onClicked;
    const HeroCfgInfo* const row = HeroConfig::singleton()->getHeroCfgInfoByID(m_heroId);
    // A hero that the table lacks has no record: the reveal still plays, with nothing on the card.
    const std::unique_ptr<ClientHeroInfo> hero = ClientHeroInfo::create(m_heroId);
    if (hero)
        hero->setServerInfo(startingState(m_heroId, row), true);

    // A hero with a model is shown as a figure in m_pNodeCard, any other as a flat picture in
    // m_pImgCard_frame; without a record both are hidden.
    const bool figure = hero && hero->hasModel;
    safeVisible(m_pNodeCard, figure);
    safeVisible(m_pImgCard_frame, hero && !figure);
    if (figure && m_pNodeCard) {
        // Keeps figures from piling up when initData runs again.
        m_pNodeCard->removeAllChildren();
        if (CSpineModel* const model = CSpineModel::createModel(hero->modelID, 1))
            m_pNodeCard->addChild(model);
    } else if (hero) {
        setImageTexture(m_pImgCard_frame, hero->iconBody);
    }
    if (hero) {
        setImageTexture(m_pImgCard_quality, hero->qualityGem);
        setImageTexture(m_pImgCardBox, hero->qualityImageBig);
    }
    m_reader.PlayAnimation("loop");

    // The card, stars and power are filled below but stay hidden until the card event or, for the
    // card itself, a tap.
    safeVisible(m_pLayerCard, false);
    safeVisible(n_pNode_effect, true);
    safeVisible(Node_fight, false);
    safeVisible(m_pTextfight, false);
    if (hero) {
        setText(m_pTextfight, m_powerTextId, hero->power);
        if (m_pTexthero_name)
            hero->setNameLabel(m_pTexthero_name, m_nameTextId.AsStdString());
    }

    // Must be reset before the effect is created, since the effect's end callback sets it to true.
    m_shown = false;
    if (n_pNode_effect) {
        n_pNode_effect->removeAllChildren();
        // If no effect is created, no event or end callback comes; m_shown stays false and the
        // first tap brings the card in.
        if (IEffect* const reveal =
                IEffect::createFromID(kRevealEffect, nullptr, nullptr, [this](IEffect*) { m_shown = true; })) {
            reveal->setFrameCallbackFun([this](const std::string& event) { onFramCallback(event); });
            n_pNode_effect->addChild(reveal);
        }
    }
    drawStars(row ? row->Socre : 0);
}

// Lays the stars out around x = 0 of Node_fight. With 3 full stars, a half one and pictures 40
// wide, x starts at -0.5 * 40 * 4 = -80 and the stars stand at -80, -40, 0 and 40, ending at 80.
// The half star counts with the width of a full one.
void HeroShowUI::drawStars(float score)
{
    if (!Node_fight)
        return;
    Node_fight->removeAllChildren();
    const ScoreStars count = scoreStars(score);
    const int full = count.full;
    const int half = count.half ? 1 : 0;
    const float width = m_fullStar.empty() ? 0 : engine::create<engine::ImageView>(m_fullStar)->getPictureSize().width;
    float x = -0.5f * width * static_cast<float>(full + half);
    const auto place = [&](const std::string& picture) {
        if (picture.empty())
            return;
        auto* const star = engine::create<engine::ImageView>(picture);
        // A picture without a size is skipped before x moves on, so it leaves no gap between the
        // stars.
        if (star->getPictureSize().width <= 0)
            return;
        star->setAnchorPoint({0, 0});
        star->setPosition(x, 0);
        Node_fight->addChild(star);
        x += star->getContentSize().width;
    };
    for (int i = 0; i < full; ++i)
        place(m_fullStar);
    if (half)
        place(m_halfStar);
}

void HeroShowUI::onFramCallback(const std::string& event)
{
    // The effect may report other events; only this one shows what initData hid.
    if (event != kCardEvent)
        return;
    safeVisible(m_pLayerCard, true);
    safeVisible(Node_fight, true);
    safeVisible(m_pTextfight, true);
}

void HeroShowUI::onMaskLayerClicked()
{
    if (!m_shown) {
        safeVisible(m_pLayerCard, true);
        if (n_pNode_effect)
            n_pNode_effect->removeAllChildren();
        // Set by hand because the effect is removed before its end; the next tap then closes.
        m_shown = true;
        return;
    }
    // The opener is told before the dialog starts to close.
    if (m_onClicked)
        engine::callCopyOf(m_onClicked);
    _doClose(false);
}
