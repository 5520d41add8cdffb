/*
 * Decodes a battle card from a stream and shows it together with the hero's own record. readCard
 * turns the stream into a ShowData, and initData looks the hero up by id and joins the two
 * sources: pictures, names and race come from the record, numbers from the card. Labels are
 * written through the text ids saved at binding, so the same dialog can show card after card. The
 * bonuses become list rows, each filled from the config table by a CardBuffCell.
 */
#include "UI/hero/CardHeroInfo.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/hero/HeroInfoUI.h"
#include "UI/hero/cells/HeroCell.h"
#include "base/core/DataStream.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/hero/HeroDataManager.h"
#include "map/model/CSpineModel.h"

void CardBuffCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(Image_1, "Image_1");
    m_nameTextId = findSavedText(find, m_pTextText, "m_pTextText");
    m_valueTextId = findSavedText(find, m_pTextText_num, "m_pTextText_num");
}

void CardBuffCell::setValue(int buffId, int value)
{
    const CardBuffCfgInfo* const row = CClientGlobalConfig::singleton()->getCardBuffCfgInfo(buffId);
    if (!row)
        return;
    setImageTexture(Image_1, row->icon);
    setText(m_pTextText, m_nameTextId, tableText(row->txt));
    setText(m_pTextText_num, m_valueTextId, tableText(row->val_tid, value));
    // The new texts can need a different amount of room, so the layout runs after both are set.
    engine::layOut(getRootNode());
}

CardHeroInfo::ShowData CardHeroInfo::readCard(const Core::DataStream& stream)
{
    ShowData card;
    // The argument order is the stream's order, with the soldier maximum before the soldiers. The
    // fields share one type, so a swap would still compile and show wrong numbers.
    stream.Read(card.heroId, card.heroLevel, card.soldierLevel, card.power, card.maxSoldiers, card.soldiers);
    // Zero or a negative count gives a card without bonuses.
    int32_t count = 0;
    stream.Read(count);
    // Pairs that the stream does not hold are not made up.
    for (int32_t i = 0; i < count; ++i) {
        std::pair<int32_t, int32_t> buff;
        // A count of 5 with only 3 whole pairs behind it yields 3 bonuses; a half-read pair is
        // dropped.
        if (!stream.Read(buff.first, buff.second))
            break;
        card.buffs.push_back(buff);
    }
    return card;
}

void CardHeroInfo::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pListViewAll, "m_pListViewAll");
    find(m_pNodeCard, "m_pNodeCard");
    find(m_pLayerDetailScore, "m_pLayerDetailScore");
    find(m_pLoadingBar, "m_pLoadingBar");
    find(m_pImageInfoHero, "m_pImageInfoHero");
    find(m_pImgInfoHero_photo, "m_pImgInfoHero_photo");
    find(m_pImgCard_frame, "m_pImgCard_frame");
    find(m_pImgCardBox, "m_pImgCardBox");
    find(m_pImgCard_quality, "m_pImgCard_quality");
    find(m_pImageHeroicon, "m_pImageHeroicon");
    const StarPictures stars = starPicturesOf(m_pLayerDetailScore, false);
    m_fullStar = stars.full;
    m_halfStar = stars.half;
    m_heroNameId = findSavedText(find, m_pTextHeroname, "m_pTextHeroname");
    m_soldierNameId = findSavedText(find, m_pTextTroopname, "m_pTextTroopname");
    m_raceId = findSavedText(find, m_pTextRace1, "m_pTextRace1");
    m_heroLevelId = findSavedText(find, m_pTextHerolv, "m_pTextHerolv");
    m_powerId = findSavedText(find, m_pTextPower, "m_pTextPower");
    m_buffCountId = findSavedText(find, m_pTextBuff_num, "m_pTextBuff_num");
    m_soldiersId = findSavedText(find, m_pTextTroopnum, "m_pTextTroopnum");
    m_soldierLevelId = findSavedText(find, m_pTextTrooplv, "m_pTextTrooplv");
    fillText(find.get<engine::Text>("m_pTextBuff_text1"));
}

void CardHeroInfo::initData(const Core::DataStream& stream)
{
    initData(readCard(stream));
}

void CardHeroInfo::initData(const ShowData& card)
{
    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(card.heroId);
    // An unknown hero leaves the dialog as it was, the card's own numbers and rows included.
    if (!hero)
        return;
    setImageTexture(m_pImageInfoHero, hero->iconSmall);
    setImageTexture(m_pImgInfoHero_photo, hero->qualityImage);
    // The frame picture and the model's node take each other's place: a hero with a model shows
    // the node, any other the frame.
    safeVisible(m_pImgCard_frame, !hero->hasModel);
    safeVisible(m_pNodeCard, hero->hasModel);
    if (hero->hasModel && m_pNodeCard) {
        // A model from the card shown before would otherwise stay beside the new one.
        m_pNodeCard->removeAllChildren();
        if (CSpineModel* const model = CSpineModel::createModel(hero->modelID, 1))
            m_pNodeCard->addChild(model);
    } else {
        setImageTexture(m_pImgCard_frame, hero->iconBody);
    }
    setImageTexture(m_pImgCardBox, hero->qualityImageBig);
    setImageTexture(m_pImgCard_quality, hero->qualityGem);
    HeroInfoUI::setHeroStarShow(m_pLayerDetailScore, m_fullStar, m_halfStar, hero->score);
    if (m_pTextHeroname)
        hero->setNameLabel(m_pTextHeroname, m_heroNameId.AsStdString());
    setText(m_pTextRace1, m_raceId, hero->getRaceText());
    const ClientSoldierInfo& soldier = *hero->getSoldierInfo();
    setImageTexture(m_pImageHeroicon, soldier.iconBody);
    setText(m_pTextTroopname, m_soldierNameId, soldier.getNameText());

    setText(m_pTextHerolv, m_heroLevelId, card.heroLevel);
    setText(m_pTextTrooplv, m_soldierLevelId, card.soldierLevel);
    setText(m_pTextPower, m_powerId, card.power);
    // The label takes the soldiers first, then the maximum. The bar below uses the same pair: 30
    // of 40 give 75, divided as double because an integer division would drop the fraction.
    setText(m_pTextTroopnum, m_soldiersId, card.soldiers, card.maxSoldiers);
    // A card without a soldier maximum shows an empty bar.
    if (m_pLoadingBar)
        m_pLoadingBar->setPercent(
            card.maxSoldiers == 0 ? 0
                                  : static_cast<float>(static_cast<double>(card.soldiers) / card.maxSoldiers * 100));
    setText(m_pTextBuff_num, m_buffCountId, card.buffs.size());
    engine::layOut(getRootNode());
    // Everything but the bonus rows is done by here, so a layout without the list still shows the
    // rest of the card.
    if (!m_pListViewAll)
        return;
    // Showing another card replaces the rows of the last one.
    m_pListViewAll->removeAllItems();
    for (const auto& [buffId, value] : card.buffs) {
        CardBuffCell* const row = CardBuffCell::create();
        // A row without a root node is left out, and the remaining bonuses still follow.
        if (!row->getRootNode())
            continue;
        row->setValue(buffId, value);
        m_pListViewAll->pushBackItem(row);
    }
    m_pListViewAll->forceDoLayout();
}
