/*
 * Lets the player look through a handful of rewards and claim one. The drops arrive with the show
 * data, showPictures() draws them, and a callback given to the opening animation calls
 * onClickItem(1), so the first reward comes up without a tap. onClickItem() keeps the choice in
 * m_selected, which counts from 1 with 0 for no choice, while m_drops and the message to the
 * server count from 0. Both claiming methods test m_selected against m_drops before they send.
 */
#include "UI/troops/CSacrificeRewardUI.h"

#include "Engine/render/Sprite.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/common/reward/RewardEffect.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/troops/CSacrificeUI.h"
#include "UI/troops/TroopRules.h"
#include "base/Formatting.h"
#include "config/hero/SoulConfig.h"
#include "config/item/ItemConfig.h"
#include "config/text/SSStringForUI.h"
#include "config/text/TextConfigManager.h"
#include "config/troop/CSoulOfferConfig.h"
#include "data/troops/CSacrificeManager.h"

#include <cstdio>

namespace {

// A drop of this type holds an AttributeNumber in its id; the id of a drop of another type is
// looked up as an item.
constexpr int kAttributeDrop = 1;
constexpr engine::Vec2 kShift{20, 165};

// Values of an item's SubType that replace the description of a soul item; a soul of another
// subtype keeps the item's own text.
enum class SoulKind { Hero = 11, Stars = 12, Skills = 13, Any = 14 };

// The stem must hold exactly one unsigned conversion: "wupin_%02u" with slot 3 gives "wupin_03",
// "Image_55%u" gives "Image_553". The cast is needed because size_t may be wider than what %u
// reads.
std::string slotName(const char* stem, size_t slot)
{
    char name[40];
    std::snprintf(name, sizeof name, stem, static_cast<unsigned>(slot));
    return name;
}

/// The description of an attribute reward, by its number; empty for one that has none.
const char* attributeDescription(AttributeNumber number)
{
    switch (number) {
    case AttributeNumber::Food:
        return "build_ui_offer_reward_text_5";
    case AttributeNumber::Wood:
        return "build_ui_offer_reward_text_6";
    case AttributeNumber::Iron:
        return "build_ui_offer_reward_text_7";
    case AttributeNumber::VipPoints:
        return "build_ui_offer_reward_text_9";
    case AttributeNumber::ReserveSoldiers:
        return "build_ui_offer_reward_text_10";
    case AttributeNumber::VipTime:
        return "build_ui_offer_reward_text_11";
    case AttributeNumber::Wishes:
        return "build_ui_offer_reward_text_12";
    default:
        return nullptr;
    }
}

} // namespace

void CSacrificeRewardUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    fillText(find.get<engine::Text>("m_pTextButtonClose"));
    fillText(find.get<engine::Text>("Text_1"));
    find(m_pTextItmename, "m_pTextItmename");
    safeVisible(m_pTextItmename, false);
    m_descriptionTemplate = findSavedText(find, m_pTextDescription, "Text_2");
    safeVisible(m_pTextDescription, false);
    find(m_pTextBtntext, "m_pTextBtntext");
    if (m_pTextBtntext)
        m_buttonTemplate = ownTextId(m_pTextBtntext);
    safeVisible(m_pTextBtntext, false);
    find(m_pButtonSure, "m_pButtonSure");
    // The buttons stay hidden until onClickItem() has chosen a slot, so they first appear together
    // with a choice.
    safeVisible(m_pButtonSure, false);
    onClick("m_pButtonSure", [this] { onClickChoiceReward(); });
    find(m_pButtonClose, "m_pButtonClose");
    safeVisible(m_pButtonClose, false);
    onClick("m_pButtonClose", [this] { onCloseUI(); });
    // Control names count from 1 and the arrays from 0, hence slot - 1 throughout the loop.
    for (size_t slot = 1; slot <= kSlots; ++slot) {
        find(m_pictures[slot - 1], slotName("wupin_%02u", slot));
        m_multiplierImages[slot - 1] = find.get(slotName("Image_55%u", slot));
        find(m_multiplierLabels[slot - 1], slotName("m_pBitmapFontLabel_%u", slot));
        safeVisible(m_pictures[slot - 1], false);
        safeVisible(m_multiplierImages[slot - 1], false);
        safeVisible(m_multiplierLabels[slot - 1], false);
        // The slot is captured by value, so each picture keeps its own number after the loop has
        // moved on.
        onClick(slotName("m_pImage_%u", slot), [this, slot] { onClickItem(static_cast<unsigned>(slot)); });
    }
    showPictures();
    m_reader.PlayAnimation("autoplay", guarded([this] { onClickItem(1); }));
}

void CSacrificeRewardUI::initData(const ShowData& data)
{
    // The first call only moves the root, for example from (100, 200) to (120, 365), and ignores
    // its data, since handleCustomData() takes the first drops. The flag keeps later calls from
    // moving the dialog again; they replace the rewards instead.
    if (!m_shifted) {
        m_shifted = true;
        if (engine::Node* root = getRootNode())
            root->setPosition(root->getPosition() + kShift);
        return;
    }
    m_drops = data.choices;
    // Reset with the drops: until a slot is chosen again both claiming methods return early, so an
    // old choice can't claim one of the new rewards.
    m_selected = 0;
    showPictures();
    m_reader.PlayAnimation("autoplay", guarded([this] { onClickItem(1); }));
}

void CSacrificeRewardUI::showPictures()
{
    for (size_t slot = 0; slot < kSlots; ++slot) {
        engine::Sprite* picture = m_pictures[slot];
        if (!picture)
            continue;
        // Slots past the last drop must be hidden explicitly, because a new set may be shorter:
        // after five rewards, a set of three has to clear the last two pictures.
        if (slot >= m_drops.size()) {
            safeVisible(picture, false);
            continue;
        }
        const SSimpleDropInfoEx& drop = m_drops[slot];
        const char* icon = nullptr;
        if (drop.type == kAttributeDrop) {
            const auto number = static_cast<AttributeNumber>(drop.id);
            CSoulOfferConfig& table = *CSoulOfferConfig::singleton();
            // An attribute that the table has no keys for gets no picture.
            if (!CSoulOfferConfig::hasArrtributeKeys(number)) {
                safeVisible(picture, false);
                continue;
            }
            // The pair holds the key of the name first and that of the icon second;
            // describeAttribute() uses the first.
            icon = table.getIconOrName(table.getArrtributeString(number).second);
        } else if (const ItemCfgInfo* item = ItemConfig::singleton()->getItemInofByID(drop.id)) {
            icon = item->IconFile.c_str();
        }
        if (icon && *icon)
            setImageTexture(picture, icon);
        safeVisible(picture, true);
    }
}

void CSacrificeRewardUI::onClickItem(unsigned slot)
{
    // Runs before the slot is checked, so the multipliers are brought up to date even when the
    // tapped slot holds no reward.
    dealInitLogic();
    // A tap on an empty slot changes no choice: with three drops, slot 4 returns here and the
    // earlier selection stands.
    if (slot < 1 || m_drops.size() < slot || !m_pTextDescription)
        return;
    safeVisible(m_pButtonSure, true);
    safeVisible(m_pButtonClose, true);
    m_selected = slot;
    const SSimpleDropInfoEx& drop = m_drops[slot - 1];
    if (drop.type == kAttributeDrop)
        describeAttribute(drop);
    else
        describeItem(drop);
    setText(m_pTextBtntext, m_buttonTemplate, tableText("build_ui_offer_reward_btn_1"));
    safeVisible(m_pTextDescription, true);
    safeVisible(m_pTextBtntext, true);
    safeVisible(m_pTextItmename, true);
    // One looping animation belongs to each slot: slot 3 plays "loop03".
    char animation[16];
    std::snprintf(animation, sizeof animation, "loop0%u", slot);
    m_reader.PlayAnimation(animation);
}

void CSacrificeRewardUI::setDescription(const SSString& text)
{
    setText(m_pTextDescription, m_descriptionTemplate, text);
}

void CSacrificeRewardUI::describeAttribute(const SSimpleDropInfoEx& drop)
{
    const auto number = static_cast<AttributeNumber>(drop.id);
    // Blanks both texts, so that the name and description of the reward viewed before don't stay
    // beside this one.
    if (!CSoulOfferConfig::hasArrtributeKeys(number)) {
        setText(m_pTextItmename, "build_ui_offer_reward_name", SSString());
        setDescription(SSString());
        return;
    }
    CSoulOfferConfig& table = *CSoulOfferConfig::singleton();
    if (const char* name = table.getIconOrName(table.getArrtributeString(number).first))
        setText(m_pTextItmename, "build_ui_offer_reward_name", tableText(name));
    const char* description = attributeDescription(number);
    if (!description)
        return;
    // The count of VIP time is a duration and is written as time; the other attributes are plain
    // amounts, written with thousands separators.
    const SSString amount = number == AttributeNumber::VipTime ? FormatTimeString(drop.count, 3)
                                                               : SSString(FormatThousandsSeparator(drop.count));
    setDescription(SSStringForUI(tableText(description)).format(amount));
}

void CSacrificeRewardUI::describeItem(const SSimpleDropInfoEx& drop)
{
    const ItemCfgInfo* item = ItemConfig::singleton()->getItemInofByID(drop.id);
    if (!item)
        return;
    setText(m_pTextItmename, "build_ui_offer_reward_name", tableText(item->NameID));
    // The item's own text goes in first as the default. The soul and speed-up cases below
    // overwrite it, so they have to come after this line.
    setDescription(item->getDepictText());
    if (item->Type == ItemType::Soul) {
        switch (static_cast<SoulKind>(item->SubType)) {
        case SoulKind::Hero: {
            // Without a soul entry for item->Value, this text is shown as it stands, with no names
            // filled in.
            SSString text = tableText("build_ui_offer_reward_text_1");
            if (const SoulCfgInfo* soul = SoulConfig::singleton()->getSoulConfigInfo(item->Value)) {
                std::string names;
                // The comma goes in only once names holds something, so two ids give "A,B" with no
                // comma at the front.
                for (const std::string& id : soul->TextId)
                    names += (names.empty() ? "" : ",") + std::string(tableText(id).c_str());
                text = SSStringForUI(text).format(names);
            }
            setDescription(text);
            break;
        }
        case SoulKind::Stars:
            setDescription(tableText("build_ui_offer_reward_text_2"));
            break;
        case SoulKind::Skills:
            setDescription(tableText("build_ui_offer_reward_text_3"));
            break;
        case SoulKind::Any:
            setDescription(tableText("build_ui_offer_reward_text_4"));
            break;
        }
    } else if (item->Type == ItemType::SpeedUp) {
        // The speed-up text takes the count first and the item's name second; the order of the
        // arguments must match the placeholders in the text table.
        setDescription(SSStringForUI(tableText("build_ui_offer_reward_text_8"))
                           .format(static_cast<unsigned>(drop.count), tableText(item->NameID)));
    }
}

void CSacrificeRewardUI::dealInitLogic()
{
    const std::vector<std::string>& multipliers = CSacrificeManager::singleton()->getCriditNum();
    // The multipliers are matched to slots by position, so a list of any length but kSlots is
    // ignored as a whole and the labels stay as they are.
    if (multipliers.size() != kSlots)
        return;
    for (size_t slot = 0; slot < kSlots; ++slot) {
        if (showsMultiplier(multipliers[slot])) {
            safeVisible(m_multiplierLabels[slot], true);
            safeVisible(m_multiplierImages[slot], true);
        }
        // The text is set for each slot, including one whose label stays hidden because
        // showsMultiplier() turned its value down.
        setText(m_multiplierLabels[slot], "build_ui_vow_gain_sacrifice", multipliers[slot]);
    }
}

void CSacrificeRewardUI::onClickChoiceReward()
{
    if (m_selected < 1 || m_selected > m_drops.size())
        return;
    const SSimpleDropInfoEx& drop = m_drops[m_selected - 1];
    // Copied out of m_drops before close(), so the effect shown afterwards reads nothing that
    // belongs to the dialog.
    const std::vector<RewardInfo> reward{
        {.kind = drop.type == kAttributeDrop ? RewardInfo::Kind::Resource : RewardInfo::Kind::Item,
         .id = drop.id,
         .amount = drop.count}};
    // The server message counts from 0: the third picture, m_selected 3, is sent as 2.
    CSacrificeManager::singleton()->sendMsgToServerToGetReward(static_cast<int>(m_selected) - 1);
    close();
    RewardEffect::showReward(reward);
}

void CSacrificeRewardUI::onCloseUI()
{
    // No claim is sent on this path. The offering dialog is closed through a static call, which
    // needs nothing from this object after its own close().
    close();
    CSacrificeUI::closeUI();
}

CSacrificeRewardUI::CSacrificeRewardUI()
{
    // The callback holds a bare this, so it must not outlive the dialog; onClose() removes it
    // under the same key.
    CSacrificeManager::singleton()->bindClaimChosen(this, [this] { sendMsgToGetSacrificeHeroItem(); });
}

void CSacrificeRewardUI::onClose()
{
    CSacrificeManager::singleton()->unbindClaimChosen(this);
}

void CSacrificeRewardUI::sendMsgToGetSacrificeHeroItem()
{
    // The manager can call this at any moment, also before the first choice or just after
    // initData() has reset it; then m_selected is 0 and nothing is sent.
    if (m_selected < 1 || m_selected > m_drops.size())
        return;
    CSacrificeManager::singleton()->sendMsgToServerToGetReward(static_cast<int>(m_selected) - 1);
    close();
}
