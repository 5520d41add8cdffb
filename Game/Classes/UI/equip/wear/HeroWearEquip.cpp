/*
 * Shows what one hero wears in one slot and lets the player swap it or take it off.
 * revHeroDataChange is the centre: opening, hero changes and equipment results all pass through
 * it, and it rebuilds the warehouse list, the header and the table. A tapped piece is stored in
 * m_pieces.selected(), from which dressDetail sets up the wear and compare buttons. Wearing and
 * taking off only send messages, and the view changes when the managers call back.
 */
#include "UI/equip/wear/HeroWearEquip.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/common/equip/HeroEquipIcon.h"
#include "UI/common/item/IbaseBagList.h"
#include "UI/equip/forge/HeroEquipPicture.h"
#include "UI/equip/strengthen/EquipShare.h"
#include "UI/equip/wear/EquipCompare.h"
#include "UI/equip/wear/HeroEquipClickDeatailInfo.h"
#include "UI/equip/wear/HeroEquipWearCell.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/hero/HeroInfoUI.h"
#include "config/equip/HeroEquipConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/equip/CEquipDataManager.h"
#include "data/hero/HeroDataManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"

namespace {

// Shift of the change effect from the centre of the prompt node: in a node of 100 by 100 it lands
// at 127, 124.
constexpr float kEffectOffsetX = 77;
constexpr float kEffectOffsetY = 74;

// What m_pieces.selected() holds while nothing is chosen: a default piece, but at level 1.
EquipData noPiece()
{
    EquipData piece;
    piece.level = 1;
    return piece;
}

} // namespace

// All three registrations use this as their key, and the destructor removes them by it. A listener
// added here needs its removal there, or its callback would reach a destroyed dialog.
HeroWearEquip::HeroWearEquip()
{
    HeroDataManager::singleton()->registerHeroDataChangedCallback(
        this, [this](const std::vector<int>& heroIds) { revHeroDataChange(heroIds); });
    CEquipDataManager::singleton()->bindUpdateEquipInfo(this, [this](int keyId) { revEquipActionBack(keyId); });
    CUserManager& players = *CUserManager::singleton();
    if (!players.hasListener(this))
        players.RegListener(this);
}

HeroWearEquip::~HeroWearEquip()
{
    HeroDataManager::singleton()->unregisterHeroDataChangedCallback(this);
    CEquipDataManager::singleton()->unBindUpdateEquipInfo(this);
    CUserManager::singleton()->UnRegListener(this);
}

void HeroWearEquip::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (const char* label : {"m_pTextInfo", "m_pTextRemove", "m_pTextEquip"})
        fillText(find.get<engine::Text>(label));
    find(m_pTextEquip, "m_pTextEquip");
    find(m_pTextEquipment_name, "m_pTextEquipment_name");
    m_levelTextId = findSavedText(find, m_pTextEquipment_lv, "m_pTextEquipment_lv");
    m_maxLevelTextId = findSavedText(find, m_pTextEquipment_Upper_limit, "m_pTextEquipment_Upper_limit");
    find(m_pTextEquipment_Upper_limit_add, "m_pTextEquipment_Upper_limit_add");
    safeVisible(m_pTextEquipment_Upper_limit_add, false);
    find(m_pTextDescription, "m_pTextDescription");
    setText(m_pTextDescription, "herouinew_equipgeton_infotxt");
    find(m_pNodePrompt, "m_pNodePrompt");
    find(m_pPanel, "m_pPanel");
    find(m_pBtnRemove, "m_pBtnRemove");
    find(m_pBtnGo, "m_pBtnGo");
    fillText(m_pBtnGo);
    // The pieces are shown by a table created in m_pPanel, so the layout's own list view stays
    // hidden.
    safeVisible(find.get<engine::Widget>("m_pListView"), false);
    onClick("m_pBtnRemove", [this] { onClickWearDownEquip(); });
    onClick("m_pBtnGo", [this] { onClickGoToGetEquip(); });
}

void HeroWearEquip::initControls()
{
    if (const PlayerUser* const player = GetMainPlayer())
        m_power = player->getValue(AttributeNumber::BattlePower);
    // The table has to exist before revHeroDataChange below, which fills and reloads it.
    m_pieces.create(m_pPanel, {.catalogue = false,
                               .onTap = guarded([this](int row, int column) { onEquipCellClicked(row, column); }),
                               .dressDetail = [this](HeroEquipClickDeatailInfo& detail) { dressDetail(detail); }});
    revHeroDataChange();
}

// Slots count from 1, so type 2 reads equips[1] and needs at least two entries. An unknown hero, a
// short list and a bare slot all give 0, which callers take as nothing worn.
int HeroWearEquip::wornKeyId() const
{
    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(m_data.heroId);
    const auto slot = static_cast<size_t>(m_data.type);
    return hero && slot >= 1 && hero->equips.size() >= slot ? hero->equips[slot - 1].keyID : 0;
}

void HeroWearEquip::buildList()
{
    std::vector<EquipData> held;
    for (const clientEquipData& entry : CEquipDataManager::singleton()->getEquipBagByType(m_data.type))
        held.push_back(entry.data);
    m_pieces.list(std::move(held), m_data.type);
    // The new list may no longer hold the chosen piece, or hold it elsewhere, so the choice is
    // dropped with each rebuild.
    m_pieces.selected() = noPiece();
    // The hint and the go button appear only when the warehouse has no piece for this slot.
    safeVisible(m_pTextEquip, m_pieces.pieces().empty());
    safeVisible(m_pBtnGo, m_pieces.pieces().empty());
}

void HeroWearEquip::revHeroDataChange(const std::vector<int>&)
{
    // The list is rebuilt ahead of the checks below, so it is current even when the header can't
    // be drawn.
    buildList();
    if (!m_pNodePrompt)
        return;
    m_pNodePrompt->removeAllChildren();
    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(m_data.heroId);
    if (!hero)
        return;
    const int keyId = wornKeyId();
    const CEquipDataManager& equipment = *CEquipDataManager::singleton();
    if (keyId != 0) {
        safeVisible(m_pBtnRemove, true);
        const clientEquipData* const piece = equipment.getPlayerEquipInfoByKeyID(keyId);
        if (!piece)
            return;
        const int configId = piece->data.configID;
        IbaseBagList* const icon = createBagIcon(configId);
        if (!icon)
            return;
        icon->setClickedFun([keyId, heroId = m_data.heroId](int) { showOwnedEquipDetail(keyId, heroId); });
        addFitted(m_pNodePrompt, icon);
        // The effect belongs to an equipment result. Opening the dialog or an unrelated hero
        // change redraws the same header without it.
        if (m_resultSeen)
            playChangeEquipEffect();
        const Stu_Equip_Cfg* const row = HeroEquipConfig::singleton()->getEquipConfig(configId);
        if (!row)
            return;
        setText(m_pTextEquipment_name, CClientGlobalConfig::singleton()->getEquipShowNameByQuality(row->Quality),
                TextConfigManager::singleton()->getText(row->NameID));
        setText(m_pTextEquipment_lv, m_levelTextId, piece->data.level);
        safeVisible(m_pTextEquipment_lv, true);
        setText(m_pTextEquipment_Upper_limit, m_maxLevelTextId, row->MaxLv);
        safeVisible(m_pTextEquipment_Upper_limit, true);
    } else {
        setText(m_pTextEquipment_name, "herouinew_equiplabel_hint_noneeuqip");
        for (engine::Node* hidden : std::initializer_list<engine::Node*>{
                 m_pTextEquipment_lv, m_pTextEquipment_Upper_limit, m_pTextEquipment_Upper_limit_add, m_pBtnRemove})
            safeVisible(hidden, false);
        HeroEquipIcon* const icon = HeroEquipIcon::createCell();
        icon->setDefaltIcon(m_data.type);
        // An empty slot has no piece to describe, so taps on its icon do nothing.
        icon->setClickedFun([](int) {});
        addFitted(m_pNodePrompt, icon);
    }
    // Texts and visibility have changed above, so the layout is settled before the table reloads.
    engine::layOut(getRootNode());
    if (engine::TableView* const table = m_pieces.table())
        table->reloadDataInPlace();
}

void HeroWearEquip::revEquipActionBack(int)
{
    // The flag must be set before the redraw, which reads it to decide on the effect.
    m_resultSeen = true;
    revHeroDataChange();
}

void HeroWearEquip::playChangeEquipEffect()
{
    if (!m_pNodePrompt)
        return;
    if (IEffect* const effect = IEffect::createFromID(kChangeEffect, m_pNodePrompt)) {
        const engine::Size size = m_pNodePrompt->getContentSize();
        effect->setPosition(size.width / 2 + kEffectOffsetX, size.height / 2 + kEffectOffsetY);
        // The flag is cleared only once an effect was created, so it plays once per result; if
        // creation fails, the next redraw tries again.
        m_resultSeen = false;
    }
}

void HeroWearEquip::onEquipCellClicked(int row, int position)
{
    // The grid says whether the tap left a detail unfolded; a tap that folds it clears the choice.
    const bool open = m_pieces.grid().tap(row, position);
    // The place counts from 1 over the whole list. With four to a row, row 1 and column 2 give 4 *
    // 1 + 2 + 1 = 7, which reads held[6]. If only 6 pieces are held, that spot is blank and the
    // choice becomes noPiece.
    const int place = static_cast<int>(kEquipRowWidth) * row + position + 1;
    const std::vector<EquipData>& held = m_pieces.pieces();
    m_pieces.selected() = open && place <= std::ssize(held) ? held[static_cast<size_t>(place - 1)] : noPiece();
    reloadKeepingDetail(m_pieces.table(), m_pieces.grid());
}

void HeroWearEquip::onClickWearDownEquip()
{
    const int keyId = wornKeyId();
    // A hero id of 0 in the wear message takes the piece off. Nothing is sent while the button is
    // hidden or the slot is bare.
    if (m_pBtnRemove && m_pBtnRemove->isVisible() && keyId != 0)
        CEquipDataManager::singleton()->sendMsgWearEquip(0, keyId);
}

void HeroWearEquip::onClickGoToGetEquip()
{
    HeroEquipPicture::showUI(false, {.type = m_data.type});
}

void HeroWearEquip::onMainPlayerAttrChange(AttributeNumber attribute)
{
    IUniqueDialog::onMainPlayerAttrChange(attribute);
    if (attribute != AttributeNumber::BattlePower || !GetMainPlayer())
        return;
    // Unlike HeroIconWearEquip, this dialog stays open after a power change, so the player can go
    // on swapping pieces.
    m_power = announcePowerRise(m_power);
}

// The detail learns its piece and hero in any case, but gets its buttons only if the hero is
// known. The wear button reads as a change when the slot is filled and as putting on when it is
// bare. It copies both ids, so it sends the piece it was set up for.
void HeroWearEquip::dressDetail(HeroEquipClickDeatailInfo& detail) const
{
    const EquipData& selected = m_pieces.selected();
    detail.setKeyIdAndHeroID(selected.keyID, m_data.heroId);
    if (!HeroDataManager::singleton()->getHeroInfoByID(m_data.heroId))
        return;
    detail.setShowWearButton(wornKeyId() != 0 ? "equiphandbook_equipcue_button_change"
                                              : "equiphandbook_equipcue_button_geton",
                             selected.configID, [heroId = m_data.heroId, keyId = selected.keyID] {
                                 CEquipDataManager::singleton()->sendMsgWearEquip(heroId, keyId);
                             });
    // Nothing is captured: the open dialog is found at tap time and the comparison uses its
    // current choice. For a bare slot compare.worn keeps its default value. The candidates are the
    // listed pieces, where HeroIconWearEquip passes hero ids.
    detail.setShowCompare("equiphandbook_equipcue_button_compare", [] {
        const HeroWearEquip* const open = _getDialog();
        if (!open)
            return;
        Stu_Equip_Compare_Data compare;
        if (const clientEquipData* const piece =
                CEquipDataManager::singleton()->getHeroEquipInfoByKeyID(open->wornKeyId()))
            compare.worn = piece->data;
        compare.selected = open->m_pieces.selected();
        compare.listKind = 0;
        compare.candidates = open->m_pieces.pieces();
        compare.mode = 1;
        compare.heroId = open->m_data.heroId;
        compare.type = open->m_data.type;
        openComparison(compare);
    });
}

// Resolves widget paths inside the grid. For "id/1203/name" it finds the visible icon of config id
// 1203 and hands its child "name" to the callback; if no row in view shows that piece, it returns
// false without calling back. "detail/name" looks inside the unfolded detail. Any other path goes
// to the base dialog.
bool HeroWearEquip::getWidgetAsync(const std::string& name, const WidgetCallback& callback)
{
    std::vector<SSString> parts;
    SSString(name).splitTo(parts, '/');
    if (parts.size() >= 3 && parts[0] == "id") {
        HeroEquipIcon* const icon = findGridIcon(m_pieces.table(), parts[1].toInteger());
        if (icon)
            callback(icon->findWidget(parts[2].AsStdString()));
        return icon != nullptr;
    }
    HeroEquipClickDeatailInfo* const detail = m_pieces.detail();
    // The detail cell can exist without being on screen, so the grid must be open and the cell
    // attached to a parent before its widgets are handed out.
    if (parts.size() >= 2 && parts[0] == "detail" && m_pieces.grid().isOpen() && detail && detail->getParent()) {
        callback(detail->findWidget(parts[1].AsStdString()));
        return true;
    }
    return IUniqueDialog::getWidgetAsync(name, callback);
}
