/*
 * Draws each of a hero's soul slots in one of three states and opens the soul dialog from a tap.
 * bindSouls connects the widgets and taps once; showSouls then chooses a state for each slot from
 * the hero's data. The isLock flag that the chosen state leaves behind decides whether
 * onSoulImageClicked reacts.
 */
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/reader/NumberedName.h"
#include "UI/hero/HeroInfoUI.h"
#include "UI/hero/soul/HeroSoulUI.h"
#include "config/hero/SoulConfig.h"
#include "data/hero/ClientHeroInfo.h"

#include <tuple>

// The hero's five soul slots: locked, open and empty, or holding a soul. A tap on an open one opens the soul
// dialog on it.

void HeroInfoUI::SoulUIInfo::bind(const Finder& find, int number)
{
    find(addImage, numberedName("m_pImgAdd_%d", number));
    find(lockImage, numberedName("m_pImgLock_%d", number));
    find(soulImage, numberedName("m_pImgEf_%d", number));
    find(qualityImage, numberedName("m_pImgquality_%d", number));
    nameTid = findSavedText(find, nameText, numberedName("m_pTextEf_Name_lv_%d", number));
    // Both attribute labels share this stem: slot 3 looks for m_pTextAtt_3_1 and m_pTextAtt_3_2.
    const std::string attribute = numberedName("m_pTextAtt_%d", number);
    attrTid1 = findSavedText(find, attrText1, attribute + "_1");
    attrTid2 = findSavedText(find, attrText2, attribute + "_2");
    // The add and lock pictures carry the name and attribute texts of their own states, so both
    // must be found before these two lines.
    std::tie(emptyNameTid, emptyAttrTid) = HeroInfoUI::propertyPair(addImage);
    std::tie(lockNameTid, lockAttrTid) = HeroInfoUI::propertyPair(lockImage);
}

// Touches every widget of the slot, so nothing of an earlier state stays visible. The first
// attribute label carries the lock text.
void HeroInfoUI::SoulUIInfo::setIsLock()
{
    soulID = 0;
    soulLevel = 0;
    setText(nameText, lockNameTid);
    setText(attrText1, lockAttrTid);
    safeVisible(attrText1, true);
    for (engine::Node* node : {addImage, static_cast<engine::Node*>(soulImage),
                               static_cast<engine::Node*>(qualityImage), static_cast<engine::Node*>(attrText2)})
        safeVisible(node, false);
    safeVisible(lockImage, true);
    isLock = true;
}

// Differs from the locked state in its texts and picture, and in clearing isLock, which lets a tap
// through.
void HeroInfoUI::SoulUIInfo::setIsOpenAndEmpty()
{
    soulID = 0;
    soulLevel = 0;
    setText(nameText, emptyNameTid);
    setText(attrText1, emptyAttrTid);
    safeVisible(attrText1, true);
    safeVisible(addImage, true);
    for (engine::Node* node : {lockImage, static_cast<engine::Node*>(soulImage),
                               static_cast<engine::Node*>(qualityImage), static_cast<engine::Node*>(attrText2)})
        safeVisible(node, false);
    isLock = false;
}

void HeroInfoUI::SoulUIInfo::setSoulInfo(int soulId, int level)
{
    soulID = soulId;
    soulLevel = level;
    const SoulConfig& souls = *SoulConfig::singleton();
    const SoulCfgInfo* const row = souls.getSoulConfigInfo(soulId);
    const SoulLvInfo* const levelRow = souls.getSoulLvInfo(soulId, level);
    // Leaves before any widget or isLock changes, so the slot keeps the state it had; showSouls
    // relies on this.
    if (!row || !levelRow)
        return;
    setText(nameText, nameTid, tableText(row->NameId), level);
    setImageTexture(soulImage, row->Icon);
    setImageTexture(qualityImage, row->qualityImage);
    // Both labels start hidden and the loop shows those the soul uses: with one entry in TextId
    // the second label stays hidden.
    safeVisible(attrText1, false);
    safeVisible(attrText2, false);
    for (size_t i = 0; i < row->TextId.size(); ++i) {
        engine::Text* const label = i == 0 ? attrText1 : attrText2;
        safeVisible(label, true);
        // Value is read by the same index as TextId, and this test keeps a shorter Value from
        // being read past its end.
        if (i < levelRow->Value.size())
            setText(label, i == 0 ? attrTid1 : attrTid2, tableText(row->TextId[i]), SSString(levelRow->Value[i]));
    }
    safeVisible(addImage, false);
    safeVisible(lockImage, false);
    safeVisible(soulImage, true);
    safeVisible(qualityImage, true);
    isLock = false;
}

void HeroInfoUI::bindSouls(const Finder& find, const BindByName& onClick)
{
    for (int i = 0; i < kSoulSlotCount; ++i) {
        m_souls[static_cast<size_t>(i)].bind(find, i + 1);
        // Captures i by value, so each button keeps its own index from 0 although its name counts
        // from 1.
        onClick(numberedName("m_pBtnDragon_Soul_%d", i + 1), [this, i] { onSoulImageClicked(i); });
    }
}

void HeroInfoUI::showSouls(const ClientHeroInfo& hero)
{
    for (size_t i = 0; i < m_souls.size(); ++i) {
        SoulUIInfo& slot = m_souls[i];
        // Locked first: a soul that the table lacks leaves the slot locked, not showing the last hero's soul.
        slot.setIsLock();
        // A hero with 3 slot entries leaves the slots at index 3 and 4 locked.
        if (i >= hero.soulSlots.size())
            continue;
        const ClientSoulSlot& entry = hero.soulSlots[i];
        if (!entry.isOpen)
            slot.setIsLock();
        else if (entry.soulID != 0)
            slot.setSoulInfo(entry.soulID, entry.level);
        else
            slot.setIsOpenAndEmpty();
    }
}

void HeroInfoUI::onSoulImageClicked(int index)
{
    // The range tests must stand before the array access, which the short circuit then skips for a
    // bad index. Slots of another player's hero do not react.
    if (index < 0 || index >= kSoulSlotCount || m_viewMode != kOwnHero || m_souls[static_cast<size_t>(index)].isLock)
        return;
    HeroSoulUI::showUI(false, {.listMode = HeroSoulUI::kListAll, .itemId = 0, .heroId = m_heroID, .slotIndex = index});
}
