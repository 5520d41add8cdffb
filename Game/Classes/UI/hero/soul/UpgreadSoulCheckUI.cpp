/*
 * Runs the confirmation for strengthening a hero's souls, from layout to result. initData
 * registers for results, hero changes and item changes, and onClose removes all three. setHeroID
 * lays out one cell per held soul, tagged by its position, and the result handler finds the cells
 * again by those tags. The list mode decides what a click does: 0 sends once and closes, while 1
 * sends, turns the button off and waits for the result.
 */
#include "UI/hero/soul/UpgreadSoulCheckUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/common/item/ItemCellUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/hero/soul/HeroSoulUI.h"
#include "UI/hero/soul/SoulInfoUI.h"
#include "app/audio/AudioManager.h"
#include "base/core/DataStream.h"
#include "config/hero/SoulConfig.h"
#include "data/hero/HeroDataManager.h"
#include "data/item/ItemManager.h"
#include "data/troops/CSacrificeManager.h"
#include "net/MessageSubject.h"
#include "net/messages/hero.h"

#include <algorithm>

namespace {

constexpr int kStrengthenedEffect = 1053;
constexpr int kNotStrengthenedEffect = 1054;
constexpr int kStrengthenedSound = 90;
constexpr const char* kAllAtMaxTid = "build_ui_offer_reward_btn_4";

/// The hero's slots that hold a soul, in slot order.
std::vector<ClientSoulSlot> embeddedSouls(const ClientHeroInfo& hero)
{
    // Gaps between slots are dropped: souls in slots 0 and 2 become entries 0 and 1. An entry's
    // position is therefore not its slot number, which stays in slotIndex.
    std::vector<ClientSoulSlot> souls;
    for (const ClientSoulSlot& slot : hero.soulSlots)
        if (slot.isOpen && slot.soulID != 0)
            souls.push_back(slot);
    return souls;
}

void tell(const std::string& textId)
{
    CMessageBoxMgr::singleton()->showConfirm(textId, nullptr, "ui_msg_btn_confirm");
}

/// What the item does, by its sub type.
const char* noteOf(int subType)
{
    switch (static_cast<SoulItemType>(subType)) {
    case SoulItemType::StrengthenLow:
        return "soul_evo_note_text_1";
    case SoulItemType::StrengthenMiddle:
        return "soul_evo_note_text_6";
    case SoulItemType::StrengthenHigh:
        return "soul_evo_note_text_5";
    // Such an item strengthens nothing, so it gets the empty note, as an unknown sub type does.
    case SoulItemType::Embed:
        break;
    }
    return "";
}

} // namespace

void UpgreadSoulCheckCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pImgSoul, "m_pImgSoul");
    m_levelTid = findSavedText(find, m_pTextSoulLv, "m_pTextSoulLv");
    find(m_pImgMax, "m_pImgMax");
    // The id and level are read at the tap, so the pop-up shows what setSoulID stored last.
    onClick("m_pImgSoul", [this] { SoulInfoUI::showUI(false, {.soulId = m_soulId, .level = m_soulLevel}); });
}

void UpgreadSoulCheckCell::setSoulID(int slotIndex, int soulId, int soulLevel, int listMode)
{
    const SoulConfig& souls = *SoulConfig::singleton();
    const SoulCfgInfo* const row = souls.getSoulConfigInfo(soulId);
    if (!row)
        return;
    setImageTexture(m_pImgSoul, row->Icon);
    setText(m_pTextSoulLv, m_levelTid, soulLevel);
    // The mark and the number exclude each other: at the highest level the mark takes the number's
    // place.
    const bool atMax = souls.isMaxLv(soulId, soulLevel);
    safeVisible(m_pImgMax, atMax);
    safeVisible(m_pTextSoulLv, !atMax);
    m_slotIndex = slotIndex;
    m_soulId = soulId;
    m_soulLevel = soulLevel;
    m_listMode = listMode;
}

// Each cell is offered every result and picks its own by slot index. Until setSoulID has run, that
// index is -1.
void UpgreadSoulCheckCell::showEffect(int slotIndex, int result)
{
    if (slotIndex != m_slotIndex || !m_pImgSoul)
        return;
    // Copied into a local and captured by value, so the callback does not read the cell when the
    // effect ends.
    const bool closeAfter = m_listMode == 0;
    IEffect* const effect = IEffect::createFromID(result != 0 ? kStrengthenedEffect : kNotStrengthenedEffect,
                                                  m_pImgSoul, "autoplay", [closeAfter](IEffect*) {
                                                      if (closeAfter)
                                                          HeroSoulUI::closeUI();
                                                  });
    if (effect) {
        // The effect's middle on the image's, whatever size the effect takes.
        const engine::Size size = m_pImgSoul->getContentSize();
        effect->setIgnoreAnchorPointForPosition(false);
        effect->setAnchorPoint({0.5f, 0.5f});
        // For an image of 100 by 80 this is (50, 40).
        effect->setPosition(size.width / 2, size.height / 2);
    }
    if (result == 1)
        AudioManager::singleton()->PlayEffect(kStrengthenedSound, false);
}

void UpgreadSoulCheckUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pLayerHeroSoul, "m_pLayerHeroSoul");
    find(m_pTextPrompt, "m_pTextPrompt");
    fillText(m_pTextPrompt);
    find(m_pTextStrengthen, "m_pTextStrengthen");
    find(m_pNodeExplanation, "m_pNodeExplanation");
    m_countTid = findSavedText(find, m_pTextNum, "m_pTextNum");
    find(m_pBtnSoul_strengthen, "m_pBtnSoul_strengthen");
    // Kept because setHeroID replaces the caption when all souls are at their highest level, and
    // needs this id to put it back.
    m_buttonTid = ownTextId(m_pBtnSoul_strengthen);
    onClick("m_pBtnSoul_strengthen", [this] { onButtonClicked(); });
    fillText(find.get<engine::Text>("m_pTextInfo"));
}

void UpgreadSoulCheckUI::initData(const Core::DataStream& stream)
{
    ShowData data;
    stream.Read(data.heroId, data.itemId, data.listMode);
    initData(data);
}

void UpgreadSoulCheckUI::initData(const ShowData& data)
{
    // The registrations come before the early return below, so they are in place even when the
    // item is unknown. Each uses this dialog as its key, which onClose needs to remove them.
    MessageSubject::singleton()->registerListener(this, &UpgreadSoulCheckUI::onCmsgHeroSoulStrengthenResult);
    HeroDataManager::singleton()->registerHeroDataChangedCallback(
        this, [this](const std::vector<int>& heroIds) { onHeroDataChanged(heroIds); });
    ItemManager::singleton()->bindItemUseResultCallback(
        this,
        [this](const std::vector<int>& kinds, const std::vector<int>& itemIds) { onItemDataChanged(kinds, itemIds); });
    m_heroId = data.heroId;
    m_onSent = data.onSent;
    m_itemId = data.itemId;
    // Has to be set before setHeroID, which hands the mode on to each cell.
    m_listMode = data.listMode != 0 ? 1 : 0;
    setHeroID(data.heroId);

    const ClientItem* const item = ItemManager::singleton()->getItemByID(m_itemId);
    const ItemCfgInfo* const row = item ? item->info : nullptr;
    if (!row)
        return;
    setText(m_pTextStrengthen, noteOf(row->SubType));
    safeVisible(m_pTextPrompt, row->SubType != static_cast<int>(SoulItemType::StrengthenMiddle));
    if (m_pNodeExplanation) {
        // Takes away the icon of an earlier call, so that icons do not pile up when initData runs
        // again.
        m_pNodeExplanation->removeChildByTag(SC_ITEM_CHILD_TAG);
        ItemCellUI* const icon = ItemCellUI::createItemCell();
        icon->setItemID(m_itemId);
        icon->hideItemCount();
        m_pNodeExplanation->addChild(icon, SC_ITEM_CHILD_TAG, SC_ITEM_CHILD_TAG);
    }
    // A single given item counts as 1 whatever the bag holds; only the list mode shows the owned
    // number.
    if (!listsAll())
        showCount(1);
    else if (item->isOwned())
        showCount(item->count);
}

void UpgreadSoulCheckUI::showCount(int count)
{
    setText(m_pTextNum, m_countTid, count);
}

void UpgreadSoulCheckUI::setHeroID(int heroId)
{
    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    if (!hero || !m_pLayerHeroSoul)
        return;
    // This cell is made only to be measured. A width of 0 skips the layout below.
    const engine::Size cell = UpgreadSoulCheckCell::create()->getCellSize();
    const std::vector<ClientSoulSlot> souls = embeddedSouls(*hero);
    const int count = hero->embeddedSoulCount;
    // Stays true when no soul is laid out, so a hero without souls gets the button turned off.
    bool allAtMax = true;
    int shown = 0;
    if (count > 0 && cell.width > 0) {
        const engine::Size layer = m_pLayerHeroSoul->getContentSize();
        for (; shown < count && shown < static_cast<int>(souls.size()); ++shown) {
            // The tags name the cells by position, so a refresh after a data change reuses them
            // and adds only those that are lacking.
            auto* soul = dynamic_cast<UpgreadSoulCheckCell*>(m_pLayerHeroSoul->getChildByTag(shown));
            if (!soul) {
                soul = UpgreadSoulCheckCell::create();
                m_pLayerHeroSoul->addChild(soul, shown, shown);
                soul->setAnchorPoint({0, 0.5f});
            }
            // Centres the row, with each x being a cell's left edge because of the anchor. A layer
            // 500 wide with three cells of 100 starts at (500 - 300) / 2 = 100, and the cells
            // stand at 100, 200 and 300.
            soul->setPosition((layer.width - static_cast<float>(count) * cell.width) / 2 +
                                  static_cast<float>(shown) * cell.width,
                              layer.height / 2);
            const ClientSoulSlot& slot = souls[static_cast<size_t>(shown)];
            soul->setSoulID(slot.slotIndex, slot.soulID, slot.level, m_listMode);
            soul->setVisible(true);
            allAtMax = allAtMax && SoulConfig::singleton()->isMaxLv(slot.soulID, slot.level);
        }
    }
    // Cells left from a fuller row are hidden and not removed, so a later call can show them
    // again. With two souls shown, tags 2 to 4 are hidden.
    for (int tag = shown; tag < SC_HERO_MAX_SOUL_COUNT; ++tag)
        if (engine::Node* const rest = m_pLayerHeroSoul->getChildByTag(tag))
            rest->setVisible(false);
    if (m_pBtnSoul_strengthen)
        m_pBtnSoul_strengthen->setTouchEnabled(!allAtMax);
    SetButtonGray(m_pBtnSoul_strengthen, allAtMax);
    setText(m_pBtnSoul_strengthen, allAtMax ? SSString(kAllAtMaxTid) : m_buttonTid);
    m_heroId = heroId;
}

// The request names the hero and the item but no slot; the answer lists its results by slot. The
// callback runs on sending, before any result is known.
void UpgreadSoulCheckUI::sendStrengthen() const
{
    CMSG_HERO_SOUL_STRENGTHEN request;
    request.heroId = m_heroId;
    request.itemId = m_itemId;
    sendMessage(request);
    engine::callCopyOf(m_onSent);
}

void UpgreadSoulCheckUI::onButtonClicked()
{
    const ClientItem* const item = ItemManager::singleton()->getItemByID(m_itemId);
    if (!item)
        return;
    // Without the list, one use is all this dialog allows, so a further click only gets the
    // message. In list mode the item's count decides instead.
    if (m_itemUsed && !listsAll())
        return tell("soul_inlay_note_text_5");
    if (listsAll()) {
        if (item->count > 0) {
            sendStrengthen();
            m_itemUsed = true;
            // Off until the answer comes, so a second click cannot send again in between. The
            // result handler turns the button back on if a soul can still grow.
            safeEnableButton(m_pBtnSoul_strengthen, false);
            SetButtonGray(m_pBtnSoul_strengthen, true);
        } else if (item->count == 0) {
            tell("build_ui_soul_evo_bag1");
        }
        return;
    }
    CSacrificeManager::singleton()->claimChosenReward();
    sendStrengthen();
    m_itemUsed = true;
    _doClose(false);
}

void UpgreadSoulCheckUI::onCmsgHeroSoulStrengthenResult(const CMSG_HERO_SOUL_STRENGTHEN_RESULT& message)
{
    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(m_heroId);
    // The dialog may get results for another hero, and its cells must not play them.
    if (message.heroId != m_heroId || !hero)
        return;
    const std::vector<ClientSoulSlot> souls = embeddedSouls(*hero);
    bool allAtMax = true;
    // Uses the same filter, order and bounds as setHeroID, which is what makes tag i belong to
    // souls[i]. Change both loops together.
    for (int i = 0; i < hero->embeddedSoulCount && i < static_cast<int>(souls.size()); ++i) {
        auto* const cell =
            m_pLayerHeroSoul ? dynamic_cast<UpgreadSoulCheckCell*>(m_pLayerHeroSoul->getChildByTag(i)) : nullptr;
        if (!cell)
            continue;
        for (const CMSG_HERO_SOUL_STRENGTHEN_RESULT::Result& result : message.results)
            cell->showEffect(result.slotIndex, result.success);
        const ClientSoulSlot& slot = souls[static_cast<size_t>(i)];
        // The levels come from HeroDataManager and not from the message. If the hero's data
        // changes afterwards, onHeroDataChanged leads to setHeroID, which works out the button
        // again.
        allAtMax = allAtMax && SoulConfig::singleton()->isMaxLv(slot.soulID, slot.level);
    }
    safeEnableButton(m_pBtnSoul_strengthen, !allAtMax);
    SetButtonGray(m_pBtnSoul_strengthen, allAtMax);
}

void UpgreadSoulCheckUI::onHeroDataChanged(const std::vector<int>& heroIds)
{
    if (std::find(heroIds.begin(), heroIds.end(), m_heroId) != heroIds.end())
        setHeroID(m_heroId);
}

void UpgreadSoulCheckUI::onItemDataChanged(const std::vector<int>&, const std::vector<int>& itemIds)
{
    if (std::find(itemIds.begin(), itemIds.end(), m_itemId) == itemIds.end() || !m_pNodeExplanation)
        return;
    // For a single given item, a change to it is shown as none left; in list mode the remaining
    // count is read afresh.
    showCount(listsAll() ? ItemManager::singleton()->getItemCount(m_itemId) : 0);
}

void UpgreadSoulCheckUI::onClose()
{
    // Undoes the registrations of initData. Left in place, they would go on calling into a closed
    // dialog.
    MessageSubject::singleton()->unregisterListener(this);
    HeroDataManager::singleton()->unregisterHeroDataChangedCallback(this);
    ItemManager::singleton()->unBindCallback(this);
}
