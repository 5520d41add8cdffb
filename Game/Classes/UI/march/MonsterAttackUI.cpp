/*
 * Fills the map's monster dialog from the config tables and arms its attack button in a separate
 * step. Binding the layout ends in fill(), so the monster id has to be stored before that;
 * initData() fills again only when a show names another monster. fill() greys the button, and
 * setAttackButtonEvent() enables it afterwards, then greys it again if the monster's level is too
 * high. Both look up the monster's row and its campaign stage, and stop when either is missing.
 */
#include "UI/march/MonsterAttackUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/common/item/ItemCellUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/pve/CPveMonsterHeadCell.h"
#include "base/Formatting.h"
#include "config/campaign/CMonsterConfig.h"
#include "config/campaign/CPveConfig.h"
#include "config/enums/AttributeNumber.h"
#include "config/enums/MarchType.h"
#include "config/hero/HeroConfig.h"
#include "config/item/ItemConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "data/hero/HeroDataManager.h"
#include "data/player/PlayerUser.h"

namespace {

constexpr int kAttackSound = 10;

const SMonsterConfigInfo* monsterRow(uint32_t id)
{
    return CMonsterConfig::singleton()->getMonsterConfigInfo(id);
}

} // namespace

// Elite and ordinary monsters are counted apart: a player whose highest elite is 7 gets 8 for
// elites, whatever his ordinary record is. Without a player the answer is 1, so only the first
// level passes.
int64_t nextMonsterLevel(const SMonsterConfigInfo& monster)
{
    const PlayerUser* player = GetMainPlayer();
    if (!player)
        return 1;
    const ExtraAttributeNumber beaten =
        monster.isElite() ? ExtraAttributeNumber::HighestEliteKilled : ExtraAttributeNumber::HighestMonsterKilled;
    return player->getExtraAttr(beaten) + 1;
}

MonsterAttackCell* MonsterAttackCell::create(int itemId)
{
    auto* cell = createFromFile<MonsterAttackCell>(SC_UI_FILE_PATH);
    // Has to follow the loading of the layout, because it fills the widgets and uses the text id
    // that bindController() finds.
    cell->initData(itemId);
    return cell;
}

void MonsterAttackCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    m_nameTextId = findSavedText(find, m_pTextItems_box_one, "m_pTextItems_box_one");
    find(m_pLayerItme, "m_pLayerItme");
}

void MonsterAttackCell::initData(int itemId)
{
    if (const ItemCfgInfo* item = ItemConfig::singleton()->getItemInofByID(itemId); item && m_pTextItems_box_one) {
        // The item's name goes as an argument into the text that the layout gave this label, so
        // the label keeps its own wording and style.
        setStyledText(m_pTextItems_box_one, TextConfigManager::singleton()->getConfig(m_nameTextId.AsStdString()),
                      tableText(item->NameID));
    }
    if (!m_pLayerItme)
        return;
    // The icon's own tap opens the item's tip beside it.
    ItemCellUI* icon = ItemCellUI::createItemCell();
    icon->setItemID(itemId);
    icon->setItemCount(0);
    addFitted(m_pLayerItme, icon);
}

void MonsterAttackUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    // The captions of the layout localise themselves as it loads; the lines filled here keep their text ids.
    find(m_pTextInfo, "m_pTextInfo");
    m_conditionTextId = findSavedText(find, m_pTextPveclearance_condition, "m_pTextPveclearance_condition");
    m_energyTextId = findSavedText(find, m_pTextNeed_energy_num, "m_pTextNeed_energy_num");
    find(m_pTextDialogue, "m_pTextDialogue");
    find(m_pImgHero, "m_pImgHero");
    find(m_pBtn, "m_pBtn");
    m_troopsTextId = findSavedText(find, m_pTextTroops, "m_pTextTroops");
    find(m_pListView_Hero, "m_pListView_Hero");
    find(m_pListView, "m_pListView");
    find(m_pTextMonster, "m_pTextMonster");
    // Comes last, as it needs the widgets and text ids found above. The id is the one
    // handleCustomData() stored, which is why the first initData() sees no change and does not
    // fill again.
    fill();
}

void MonsterAttackUI::initData(const ShowData& data)
{
    // A show for the same monster must not fill again: fill() would grey the button and so undo an
    // attack handed over earlier.
    if (data.monsterId != m_monsterId) {
        m_monsterId = data.monsterId;
        fill();
    }
    // Stays after fill(), which disables the button. An empty function leaves the button as it is.
    if (data.onAttack)
        setAttackButtonEvent(data.onAttack);
}

void MonsterAttackUI::fill()
{
    // Until the map hands over the attack, the button does nothing.
    if (m_pBtn) {
        SetButtonGray(m_pBtn, true);
        m_pBtn->setEnabled(false);
    }
    // The hint belongs to the previous monster and is hidden before the early return below;
    // setAttackButtonEvent() decides whether a new one is shown.
    safeVisible(m_pTextMonster, false);
    const SMonsterConfigInfo* monster = monsterRow(m_monsterId);
    // The stage is found through the monster's pve id. If the row or the stage is missing, the
    // fill ends with the button already grey.
    const CheckpointInfo* stage = monster ? CPveConfig::singleton()->getMonsterPointInfo(monster->pve) : nullptr;
    if (!stage)
        return;
    setText(m_pTextInfo, "monster_ui_attack_name_lv", tableText(monster->name), monster->lv);
    if (m_pListView_Hero) {
        m_pListView_Hero->removeAllItems();
        for (const int heroId : stage->HeroForm) {
            // HeroForm holds keys of the campaign's own hero table; the hero id, his level and his
            // soldiers come from that row. Keys without a row are left out of the list.
            const PveHeroInfo* hero = CPveConfig::singleton()->getHeroInfo(heroId);
            if (!hero)
                continue;
            CPveMonsterHeadCell* head = CPveMonsterHeadCell::create();
            head->showInfo(hero->heroId, hero->heroLevel, hero->soldierId, hero->soldierLevel);
            m_pListView_Hero->pushBackItem(head);
        }
    }
    // The condition is kept as a fraction: 0.5 is shown as 50, and the cast drops what is left
    // after the point.
    setText(m_pTextPveclearance_condition, m_conditionTextId,
            static_cast<int>(CPveConfig::singleton()->getPassCondition(0) * 100));
    // The cost is looked up by the kind of march alone, so it does not vary with the monster.
    setText(m_pTextNeed_energy_num, m_energyTextId,
            CGlobalConfig::singleton()->getMovePowerCost(static_cast<int>(EMarchType::AttackMonster)));
    if (m_pTextDialogue)
        TextConfigManager::singleton()->getConfig(monster->text).applyTo(m_pTextDialogue);
    setImageTexture(m_pImgHero, monster->image);
    setText(m_pTextTroops, m_troopsTextId, FormatThousandsSeparator(monster->power));
    if (m_pListView) {
        m_pListView->removeAllItems();
        for (const int itemId : monster->drop_item)
            m_pListView->pushBackItem(MonsterAttackCell::create(itemId));
    }
    layoutUI();
}

void MonsterAttackUI::setAttackButtonEvent(std::function<void()> onAttack)
{
    // A monster that the tables do not describe cannot be attacked from here.
    const SMonsterConfigInfo* monster = monsterRow(m_monsterId);
    if (!monster || !CPveConfig::singleton()->getMonsterPointInfo(monster->pve))
        return;
    // Enables the button first; the level check below takes that back if needed. With 7 as the
    // highest beaten level, next is 8: a level 9 monster is greyed with a hint naming 8, a level 8
    // one may promise a hero, and a level 7 one is attackable without a hint.
    if (m_pBtn) {
        SetButtonGray(m_pBtn, false);
        m_pBtn->setEnabled(true);
        // onAttack is moved from here, so nothing further down may use it.
        SimpleCSReader::BindClickEventByPtr(m_pBtn, std::move(onAttack));
        setWidgetSound(m_pBtn, kAttackSound);
    }
    const int64_t next = nextMonsterLevel(*monster);
    if (monster->lv > next) {
        setText(m_pTextMonster, monster->isElite() ? "monster_ui_unattack_text2" : "monster_ui_unattack_text1", next);
        if (m_pBtn) {
            SetButtonGray(m_pBtn, true);
            m_pBtn->setEnabled(false);
        }
        safeVisible(m_pTextMonster, true);
        return;
    }
    if (monster->lv < next)
        return;
    // The first drop is looked up as a hero id; when no hero has that id, there is nothing to
    // promise and the hint stays off.
    const HeroCfgInfo* hero = HeroConfig::singleton()->getHeroCfgInfoByID(monster->drop_item_first);
    if (!hero)
        return;
    // A hero the player leads already comes as his chips, so the card promises him only to one who lacks him.
    const ClientHeroInfo* const held = HeroDataManager::singleton()->getHeroInfoByID(monster->drop_item_first);
    // A record alone does not count as having the hero: one that is listed but not owned is still
    // promised.
    if (held && held->isOwned)
        return;
    setText(m_pTextMonster, monster->isElite() ? "monster_text_24" : "monster_text_23", tableText(hero->Name));
    safeVisible(m_pTextMonster, true);
}
