/*
 * Turns one record of a draw's answer into a card on screen and handles what follows from it. A
 * card is bound to its controls before it is filled; turning it, announcing it and opening its
 * detail then work from the type, ids and count that the fill stored. The tips share one path: the
 * wording is built from the card, and an empty wording raises no tip. Opening another screen from
 * here first clears the tips in the centre.
 */
#include "UI/hero/draw/DrawCard.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/common/item/CItemViewUI.h"
#include "UI/equip/materials/EquipItemTexts.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/tips/TextSysTips.h"
#include "UI/hero/HeroShowUI.h"
#include "UI/hero/cells/NormalOpenHeroCell.h"
#include "app/audio/AudioManager.h"
#include "data/hero/HeroDataManager.h"
#include "data/item/ItemManager.h"
#include "net/messages/hero.h"

namespace {

constexpr int kCardSound = 57;

std::string named(const char* base, int number)
{
    return std::string(base) + std::to_string(number);
}

// Without the tip singleton or a label to write in, the text is dropped. The layout comes last,
// once the text and its wrapping are settled.
void showTip(const SSString& text)
{
    TextSysTips* const tips = TextSysTips::singleton();
    engine::Text* const label = tips ? tips->getReleaseLabel() : nullptr;
    if (!label)
        return;
    setString(label, text);
    setTextAutoMultiline(label, TextSysTips::Label_Default_size);
    tips->layoutLabel();
}

} // namespace

// The test for both ids has to come first, since either of the later ones would match such a
// record too. Item 40 with hero 7 gives HeroChips, item 40 alone gives Item, hero 7 alone gives
// Hero.
int drawResultType(const MSG_HERO_DRAW_INFO& record)
{
    if (record.itemId != 0 && record.heroId != 0)
        return NodeInfo::HeroChips;
    if (record.itemId != 0)
        return NodeInfo::Item;
    if (record.heroId != 0)
        return NodeInfo::Hero;
    return 0;
}

// The number is part of the control names: card 3 looks up "m_pimgItemicon_3" and
// "m_pLayerHerochip_3_0". With `oneCard` the book and the name labels go by names without a
// number; otherwise the name labels stay null and the panel is looked up instead.
void NodeInfo::bind(const Finder& find, int number, bool oneCard)
{
    find(itemIcon, named("m_pimgItemicon_", number));
    find(itemBack, named("m_pimgItemback_", number));
    find(book, oneCard ? std::string("m_pImg_book") : named("m_pImg_book_", number));
    find(itemLayer, named("m_pLayerItem_", number));
    find(heroBack, named("m_pimgHeroback_", number));
    find(heroIcon, named("m_pimgHeroicon_", number));
    find(heroLayer, named("m_pLayerHero_", number));
    find(chipLayer0, named("m_pLayerHerochip_", number) + "_0");
    find(chipLayer1, named("m_pLayerHerochip_", number) + "_1");
    itemCountTextId = findSavedText(find, itemCount, named("m_pTextItemnum_", number));
    heroCountTextId = findSavedText(find, heroCount, named("m_pTextHeronum_", number));
    if (oneCard) {
        itemNameTextId = findSavedText(find, itemName, "m_pTextItemname");
        heroNameTextId = findSavedText(find, heroName, "m_pTextHeroname");
        safeVisible(book, false);
    } else {
        find(panel, named("m_pPanel_", number));
    }
}

void NodeInfo::fill(const MSG_HERO_DRAW_INFO& record)
{
    // The 0 for a record of zeros counts as false here, so the card keeps its earlier type while
    // its ids and count become 0.
    if (const int kind = drawResultType(record))
        type = kind;
    heroId = record.heroId;
    itemId = record.itemId;
    count = record.count;

    // Every item of the table has a record, so a card shows the item it names also when the bag has none yet.
    if (const ClientItem* const item = ItemManager::singleton()->getItemByID(itemId); item && item->info) {
        setImageTexture(itemIcon, item->info->IconFile);
        setImageTexture(itemBack, item->info->qualityImage);
        setText(itemName, itemNameTextId, SSString(itemDisplayName(itemId)));
        getEquipItemNodeCompos(item, book);
    }
    safeVisible(itemLayer, type == Item);
    if (const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(heroId)) {
        setImageTexture(heroBack, hero->qualityImage);
        setImageTexture(heroIcon, hero->iconSmall);
        if (heroName)
            hero->setNameLabel(heroName, heroNameTextId.AsStdString());
    }
    // Chips start on the hero side, so this tests against Item; turn() tests against Hero to bring
    // up the item side.
    safeVisible(heroLayer, type != Item);
    safeVisible(chipLayer0, type == HeroChips);
    safeVisible(chipLayer1, type == HeroChips);
    setText(itemCount, itemCountTextId, count);
    safeVisible(heroCount, false);
    shown = false;
}

// Only a HeroChips card changes sides, as the other two types already show the right layer after
// fill(). The chip layers keep the visibility that fill() gave them.
void NodeInfo::turn() const
{
    safeVisible(itemLayer, type != Hero);
    safeVisible(heroLayer, type == Hero);
}

// Chips need both the hero and the item to be known; one of them alone gives no words.
SSString drawnWords(const NodeInfo& card)
{
    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(card.heroId);
    const ClientItem* const item = ItemManager::singleton()->getItemByID(card.itemId);
    switch (card.type) {
    case NodeInfo::HeroChips:
        if (hero && item && item->info)
            return tableText("hero_draw_msg_getherochip", hero->getNameText(), tableText(item->info->NameID),
                             card.count);
        return {};
    case NodeInfo::Hero:
        return hero ? tableText("hero_draw_msg_gethero", hero->getNameText()) : SSString();
    default:
        return item && item->info ? tableText("hero_draw_msg_getitem", tableText(item->info->NameID), card.count)
                                  : SSString();
    }
}

void playCardTurn()
{
    AudioManager::singleton()->PlayEffect(kCardSound);
}

// The sound plays even when there are no words to show. `shown` is neither read nor set here, so
// keeping a tip from being raised twice is up to the caller.
void raiseChipTip(const NodeInfo& card)
{
    playCardTurn();
    if (const SSString words = drawnWords(card); !words.empty())
        showTip(words);
}

void raiseHeroTip(const NodeInfo& card)
{
    playCardTurn();
    if (const SSString words = drawnWords(card); !words.empty())
        showTip(words);
}

void showNewHero(int heroId, std::function<void()> onClosed)
{
    // The show covers the cards: what the cards turned before it said would stand over the new hero.
    if (TextSysTips* const tips = TextSysTips::singleton())
        tips->clearCentre();
    HeroShowUI::showUI(true, {.heroId = heroId, .onClicked = std::move(onClosed)});
}

void openCardDetail(const NodeInfo& card, engine::Node* tapped)
{
    // What the cards said speaks of the result, and would stand over the page that opens on it.
    if (TextSysTips* const tips = TextSysTips::singleton())
        tips->clearCentre();
    if (card.type == NodeInfo::Hero) {
        openHeroDetail(card.heroId);
        return;
    }
    // A HeroChips card comes this way too: it carries a hero id, but its detail is that of the
    // item.
    CItemViewUI::showUI(false, {.itemId = card.itemId, .anchor = tapped});
}
