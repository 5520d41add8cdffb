// A monster's menu: its attack dialog.

#include "map/world/RurerevMap.h"
#include "map/world/RurerevMapMenuSupport.h"

#include "Engine/actions/Actions.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/city/main/CMainUI.h"
#include "UI/defence/CCityPlusUI.h"
#include "UI/dominion/detail/DominionInfoUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CCustomTextAction.h"
#include "UI/framework/help/CHelpUI.h"
#include "UI/framework/menu/CPopMenuInfoVec.h"
#include "UI/framework/menu/ModelPopMenu.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/league/war/DominionDefenceUI.h"
#include "UI/league/war/LeagueDominionInfoUI.h"
#include "UI/league/war/LeagueWarDeclareUI.h"
#include "UI/march/CServerMigrationUI.h"
#include "UI/march/CSpyUI.h"
#include "UI/march/HeroExpeditionUI.h"
#include "UI/march/MapDetailCollectUI.h"
#include "UI/march/MapDetailTrainUI.h"
#include "UI/march/MonsterAttackUI.h"
#include "UI/shop/trade/CTradeUI.h"
#include "app/audio/AudioManager.h"
#include "base/Formatting.h"
#include "base/SSTimer.h"
#include "config/campaign/CMonsterConfig.h"
#include "config/display/CLordHeadConfig.h"
#include "config/dominion/CDominionConfig.h"
#include "config/dominion/CDominionNpcConfig.h"
#include "config/league/LeagueConfigManager.h"
#include "config/league/LeagueWarConfigManager.h"
#include "config/map/CClientMapConfig.h"
#include "config/map/CResourceConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/defence/CCityPlusManager.h"
#include "data/dominion/CDominionMemberManager.h"
#include "data/dominion/DominionInfomationManager.h"
#include "data/expedition/CLaunchExpedition.h"
#include "data/hero/HeroDataManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/league/LeagueDominionDataManager.h"
#include "data/march/HeroQueueDataManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "map/menu/MapCoordForPopMenu.h"
#include "map/menu/MapMenuRules.h"
#include "map/menu/MapTileMarker.h"
#include "map/menu/MenuInfo_Castle.h"
#include "map/menu/MenuInfo_Dominion.h"
#include "map/menu/MenuInfo_Resource.h"
#include "map/model/CDominionCastleModel.h"
#include "map/model/CMarchTentModel.h"
#include "map/model/CMonsterModel.h"
#include "map/model/MapCastleModel.h"
#include "map/model/MapCastleMovingModel.h"
#include "map/model/MapResourceModel.h"
#include "map/model/MapThirdCastleModel.h"
#include "map/world/CachedTMXTileMap.h"
#include "net/MessageSubject.h"
#include "net/messages/boosts.h"
#include "net/messages/garrison.h"
#include "net/messages/map.h"
#include "net/messages/march.h"

#include <algorithm>

using namespace worldmenu;

namespace {

// Sends the march at once, except against a monster exactly one level above the highest killed,
// when heroes weaker than it need a confirmation first. With 4 as the highest kill, a level 5
// monster of power 1000 asks before 900 marches, while levels 4 and 6 go without a question.
void attackMonster(RurerevMap* map, uint32_t monsterId, uint64_t id, int x, int y, const std::vector<int>& heroes)
{
    const SMonsterConfigInfo* row = CMonsterConfig::singleton()->getMonsterConfigInfo(monsterId);
    if (!row)
        return;
    const PlayerUser* self = GetMainPlayer();
    const int64_t nextLevel = self ? self->getExtraAttr(ExtraAttributeNumber::HighestMonsterKilled) + 1 : 0;
    if (row->lv == nextLevel) {
        int64_t power = 0;
        // A hero counts with its own power and that of its soldiers. An id that the hero data no
        // longer knows adds nothing, which makes the question more likely.
        for (const int heroId : heroes) {
            if (const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(heroId))
                power += hero->power + hero->getSoldierPower();
        }
        // Equal power passes without a question.
        if (power < row->power) {
            // The tile, the target and the hero list are captured by value, so the answer may come
            // after this function has returned.
            showConfirmText("monster_text_10", "item_pop_btn_01", [map, id, x, y, heroes](eMessageBoxEvent result) {
                if (result == eMessageBoxEvent::Confirm)
                    map->doMarch(static_cast<int>(EMarchType::AttackMonster), x, y, id, heroes);
            });
            // From here the march depends on the answer alone; falling through would send it
            // before the player has chosen.
            return;
        }
    }
    map->doMarch(static_cast<int>(EMarchType::AttackMonster), x, y, id, heroes);
}

} // namespace

// A monster gets a dialog instead of a ring. Its attack button leads to dispatchMarch, which hands
// the chosen heroes to attackMonster, and that ends in doMarch.
void RurerevMap::onShowMonsterMenu(engine::Node*, uint64_t id)
{
    const ObjInfo* object = getObject(id);
    if (!object)
        return;
    // An unknown id has returned by now and leaves the open menu alone. A known one closes it even
    // when the check below then opens nothing, as on another realm's map.
    removeMenu();
    auto* monster = modelOf<CMonsterModel>(object);
    if (!isSelfServer() || !monster)
        return;

    // Plain values are taken out here so that the dialog's callbacks need neither the object nor
    // its model, which may have left the map by the time of the attack.
    const uint32_t monsterId = monster->getData().typeId;
    const int x = object->tileX;
    const int y = object->tileY;
    MonsterAttackUI::showUI(false,
                            {.monsterId = monsterId, .onAttack = [this, monsterId, id, x, y] {
                                 MonsterAttackUI::closeUI();
                                 // The distance is measured when the button is pressed, not when
                                 // the dialog opens, so it starts from where the castle stands at
                                 // that moment.
                                 dispatchMarch(static_cast<int>(EMarchType::AttackMonster),
                                               distanceFromMyCastle(static_cast<float>(x), static_cast<float>(y)),
                                               [this, monsterId, id, x, y](const std::vector<int>& heroes) {
                                                   attackMonster(this, monsterId, id, x, y, heroes);
                                               });
                             }});
    // There is no ring here whose closing would turn the highlight off, as objectMenuClose does
    // for other objects, so a timed action on the model does it.
    monster->playHighlightEffect(true);
    monster->runAction(
        engine::act::callAfter(kMonsterHighlightSeconds, [weak = engine::WeakRef<CMonsterModel>(monster)] {
            if (CMonsterModel* model = weak.get())
                model->playHighlightEffect(false);
        }));
}
