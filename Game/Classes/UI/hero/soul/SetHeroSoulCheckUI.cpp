/*
 * Fills the confirmation shown before a soul goes into a hero's slot and sends the request once it
 * is accepted. Both initData forms end in the ShowData one, which keeps the hero, slot and item
 * and finds the new soul through the item's table row. The list gets one CheckInfoCell per
 * attribute, the gains before the losses. The button builds its request from the kept members
 * alone, so initData has to run first.
 */
#include "UI/hero/soul/SetHeroSoulCheckUI.h"

#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/hero/soul/HeroSoulUI.h"
#include "base/core/DataStream.h"
#include "config/hero/SoulConfig.h"
#include "config/item/ItemConfig.h"
#include "data/troops/CSacrificeManager.h"
#include "net/MessageSubject.h"
#include "net/messages/hero.h"

#include <algorithm>

void CheckInfoCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextSoldierAdd, "m_pTextSoldierAdd");
}

void CheckInfoCell::setTextInfo(const std::string& textId, const SSString& first, const SSString& second)
{
    setText(m_pTextSoldierAdd, textId, first, second);
}

void SetHeroSoulCheckUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pListView, "m_pListView");
    find(m_pTextPrompt, "m_pTextPrompt");
    onClick("m_pBtnSoul_mosaic", [this] { onButtonClicked(); });
    for (const char* name : {"m_pBtnSoul_mosaic", "m_pTextExplanation", "m_pTextInfo"})
        fillText(find.get<engine::Node>(name));
}

void SetHeroSoulCheckUI::initData(const Core::DataStream& stream)
{
    // The stream carries no callback, so onSent stays empty on this path.
    ShowData data;
    stream.Read(data.soulId, data.slotLevel, data.slotIndex, data.itemId, data.heroId);
    initData(data);
}

void SetHeroSoulCheckUI::initData(const ShowData& data)
{
    m_heroId = data.heroId;
    m_onSent = data.onSent;
    m_itemId = data.itemId;
    m_slotIndex = data.slotIndex;
    // Cleared ahead of the early returns, so an item without a soul leaves an empty list and not
    // the lines of an earlier one.
    if (m_pListView)
        m_pListView->removeAllItems();
    const SoulConfig& souls = *SoulConfig::singleton();
    const SoulCfgInfo* const oldSoul = souls.getSoulConfigInfo(data.soulId);
    const char* const promptTid = oldSoul ? SC_CHANGED_TID : SC_ADD_TID;
    const SSString oldName = oldSoul ? tableText(oldSoul->NameId) : SSString();
    const ItemCfgInfo* const item = ItemConfig::singleton()->getItemInofByID(data.itemId);
    // The item row's Value is the id of the soul that the item sets. A missing item therefore ends
    // the same way as a missing soul.
    const SoulCfgInfo* const newSoul = item ? souls.getSoulConfigInfo(item->Value) : nullptr;
    if (!newSoul)
        return;
    setText(m_pTextPrompt, promptTid, tableText(newSoul->NameId), oldName);
    // A slot that has not risen yet holds its soul at the first level.
    const int level = std::max(data.slotLevel, 1);
    if (!m_pListView)
        return;
    const auto addLines = [&](const SoulCfgInfo& soul, const char* textId) {
        const SoulLvInfo* const levelRow = souls.getSoulLvInfo(soul.SoulId, level);
        if (!levelRow)
            return;
        // The shorter of the two lists sets the number of lines: two text ids against three values
        // give two lines.
        for (size_t i = 0; i < soul.TextId.size() && i < levelRow->Value.size(); ++i)
            addLine(textId, tableText(soul.TextId[i]), SSString(levelRow->Value[i]));
    };
    addLines(*newSoul, SC_ATT_ADD_TID);
    if (oldSoul)
        addLines(*oldSoul, SC_ATT_REMOVE_TID);
    m_pListView->forceDoLayout();
}

void SetHeroSoulCheckUI::addLine(const std::string& textId, const SSString& attribute, const SSString& value)
{
    // A line whose layout does not load is left out rather than shown empty.
    CheckInfoCell* const line = CheckInfoCell::create();
    if (line->getCellSize().height <= 0)
        return;
    line->setTextInfo(textId, attribute, value);
    m_pListView->pushBackItem(line);
}

void SetHeroSoulCheckUI::onButtonClicked()
{
    CSacrificeManager::singleton()->claimChosenReward();
    CMSG_HERO_SOUL_EMBED request;
    request.heroId = m_heroId;
    request.slotIndex = static_cast<uint8_t>(m_slotIndex);
    request.itemId = m_itemId;
    sendMessage(request);
    engine::callCopyOf(m_onSent);
    // Closing comes last, because the steps above still read this dialog's members.
    _doClose(false);
}
