/*
 * Shows one equipment piece with its icon, figures and attribute rows, and grows its panel to fit
 * them. The same attribute walk serves two passes: a measurement, which tells a table how high the
 * row will be, and a fill, which puts the rows into the list. Both start from the size the layout
 * had when it was bound. The buttons start hidden; the owner turns on those it wants after
 * filling, and each runs either the owner's callback or the forge dialog for the last
 * configuration id stored.
 */
#include "UI/equip/wear/HeroEquipClickDeatailInfo.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/common/equip/HeroEquipIcon.h"
#include "UI/equip/attributes/EquipAttributeHeading.h"
#include "UI/equip/attributes/HeroEquipAttributeDescribe.h"
#include "UI/equip/attributes/HeroEquipAttributeValue.h"
#include "UI/equip/forge/MakeHeroEquip.h"
#include "UI/equip/forge/NewEquipGet.h"
#include "UI/equip/strengthen/EquipShare.h"
#include "UI/framework/WidgetUtils.h"
#include "config/equip/HeroEquipConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/equip/CEquipDataManager.h"
#include "data/equip/EquipPower.h"

namespace {

/// The rows of one measurement are made only to be measured.
struct MeasuredRows {
    // Without a list the cells are only added up, which is how a measurement runs.
    explicit MeasuredRows(engine::ListView* list) : m_list(list) {}

    // A cell that could not be made adds no height, and the false answer lets the caller decide
    // whether to stop.
    bool add(engine::Node* cell)
    {
        if (!cell)
            return false;
        m_height += cell->getContentSize().height;
        if (m_list)
            m_list->pushBackItem(cell);
        return true;
    }

    float height() const { return m_height; }

private:
    engine::ListView* m_list;
    float m_height = 0;
};

// May return null, which the row collector takes as a failed row.
HeroEquipAttributeDescribe* heading(const char* textId, int heroId)
{
    HeroEquipAttributeDescribe* const cell = HeroEquipAttributeDescribe::createCell();
    if (cell)
        cell->initData(textId, heroId);
    return cell;
}

HeroEquipAttributeValue* value(int attribute, int level, bool extra)
{
    HeroEquipAttributeValue* const cell = HeroEquipAttributeValue::createCell();
    if (cell)
        cell->initData(attribute, level, false, extra);
    return cell;
}

} // namespace

HeroEquipClickDeatailInfo* HeroEquipClickDeatailInfo::createCell()
{
    return createFromFile<HeroEquipClickDeatailInfo>(SC_UI_FILE_PATH);
}

void HeroEquipClickDeatailInfo::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pIconHolder, "FileNode_2");
    find(m_pTextEquipment_name, "m_pTextEquipment_name");
    // The ids kept here for level, maximum level and power are passed again with the number on
    // each fill, so a refill does not depend on the text shown before.
    m_levelTextId = findSavedText(find, m_pTextEquipment_lv, "m_pTextEquipment_lv");
    m_maxLevelTextId = findSavedText(find, m_pTextEquipment_Upper_limit, "m_pTextEquipment_Upper_limit");
    m_powerTextId = findSavedText(find, m_pTextEquipment_Fighting, "m_pTextEquipment_Fighting");
    find(m_pTextEquipment_Upper_limit_add, "m_pTextEquipment_Upper_limit_add");
    find(m_pTextWear, "m_pTextWear");
    find(m_pTextBuild, "m_pTextBuild");
    find(m_pTextStrengthen, "m_pTextStrengthen");
    find(m_pListViewAttributes, "m_pListViewAttributes");
    find(m_pBtnWear, "m_pBtnWear");
    find(m_pBtnBuild, "m_pBtnBuild");
    find(m_pImgStrengthen, "m_pImgStrengthen");
    find(m_pImgCompared, "m_pImgCompared");
    find(m_pBtnStrengthen, "m_pBtnStrengthen");
    find(m_pPanel, "Panel_3");
    onClick("m_pBtnWear", [this] { onclickButtonWearOrChange(); });
    onClick("m_pBtnBuild", [this] { onClickButtonMakeEquip(); });
    onClick("m_pBtnStrengthen", [this] { onClickButtonStrongOrCompare(); });
    // These stay hidden until an owner asks for them. A later refill does not hide the buttons
    // again, so one that was turned on remains on.
    for (engine::Node* hidden :
         std::initializer_list<engine::Node*>{m_pTextEquipment_Upper_limit_add, m_pTextStrengthen, m_pBtnWear,
                                              m_pBtnBuild, m_pImgStrengthen, m_pImgCompared, m_pBtnStrengthen})
        safeVisible(hidden, false);
    // Both sizes are taken before anything grows; every later size is worked out from them.
    if (m_pListViewAttributes)
        m_listSize = m_pListViewAttributes->getContentSize();
    if (m_pPanel)
        m_baseSize = m_pPanel->getContentSize();
}

// Rows go in the order exclusive, base, extra, each group under its heading and skipped when the
// piece has none. When a row cannot be made, a measurement gives no result, while a fill generally
// stops and answers the height reached so far.
std::optional<float> HeroEquipClickDeatailInfo::fillAttributes(engine::ListView* list, const Stu_Equip_Cfg& row,
                                                               const EquipData& piece, int exclusiveHeroId,
                                                               bool measuring)
{
    MeasuredRows rows(list);
    if (row.Exclusive_ID > 0) {
        // A measurement takes the hero from the table row and ignores the argument. If the heading
        // fails, the value row is not even made.
        if (!rows.add(heading(kExclusiveHeading, measuring ? row.HeroOnly : exclusiveHeroId)) ||
            !rows.add(value(row.Exclusive_ID, piece.level, false)))
            return measuring ? std::nullopt : std::optional(rows.height());
    }
    if (!row.Attrib_ID.empty()) {
        if (!rows.add(heading(kBaseHeading, 0)))
            return measuring ? std::nullopt : std::optional(rows.height());
        // A base row that cannot be made is left out of the fill; a measurement stops at it.
        for (const int attribute : row.Attrib_ID)
            if (!rows.add(value(attribute, piece.level, false)) && measuring)
                return std::nullopt;
    }
    if (!piece.extraAttributes.empty()) {
        if (!rows.add(heading(kExtraHeading, 0)))
            return measuring ? std::nullopt : std::optional(rows.height());
        for (const uint32_t attribute : piece.extraAttributes)
            if (!rows.add(value(static_cast<int>(attribute), piece.level, !measuring)))
                return measuring ? std::nullopt : std::optional(rows.height());
    }
    return rows.height();
}

// Adds only what the rows need beyond the list's own height: with a panel of 200, a list of 100
// and rows of 140, the panel becomes 240. Rows of 80 add nothing and leave the current size as it
// is, so callers must reset it to the base size first or a taller piece's height would remain.
void HeroEquipClickDeatailInfo::growTo(float rowsHeight)
{
    if (!m_pPanel)
        return;
    if (rowsHeight > m_listSize.height)
        m_currentSize = {m_baseSize.width, m_baseSize.height + rowsHeight - m_listSize.height};
    setPanelContentSize(m_currentSize);
}

// Fills in the icon, then the texts, then the attribute rows, and sizes the panel last from the
// rows' height. If the icon cannot be made, nothing after it is refreshed.
void HeroEquipClickDeatailInfo::initData(EquipType type, const EquipData& piece, int, int exclusiveHeroId)
{
    m_currentSize = m_baseSize;
    if (m_pIconHolder) {
        HeroEquipIcon* const icon = HeroEquipIcon::createCell();
        if (!icon)
            return;
        icon->setDefaltIcon(type);
        icon->setItemID(piece.configID);
        icon->setShowEquipLv(piece.level);
        // The key is captured by value because the click comes after this call, when the piece
        // passed in may be gone.
        icon->setClickedFun([keyId = piece.keyID](int) { showOwnedEquipDetail(keyId, 0); });
        // A refill replaces the icon rather than stacking another on it.
        m_pIconHolder->removeAllChildren();
        addFitted(m_pIconHolder, icon);
    }
    const Stu_Equip_Cfg* const row = HeroEquipConfig::singleton()->getEquipConfig(piece.configID);
    // A piece without a table row gets its new icon, but the texts, list and panel size stay from
    // the previous fill.
    if (!row)
        return;
    setText(m_pTextEquipment_name, CClientGlobalConfig::singleton()->getEquipShowNameByQuality(row->Quality),
            TextConfigManager::singleton()->getText(row->NameID));
    setText(m_pTextEquipment_lv, m_levelTextId, piece.level);
    setText(m_pTextEquipment_Upper_limit, m_maxLevelTextId, row->MaxLv);
    setText(m_pTextEquipment_Fighting, m_powerTextId, calculateEquipPower(piece));
    safeVisible(m_pTextEquipment_Upper_limit_add, false);
    if (!m_pListViewAttributes)
        return;
    // The same detail is refilled for one piece after another, so the old rows go first or they
    // would pile up.
    m_pListViewAttributes->removeAllItems();
    const float height = fillAttributes(m_pListViewAttributes, *row, piece, exclusiveHeroId, false).value_or(0);
    growTo(height);
}

// Builds the attribute rows without a list just to add up their heights. A successful measurement
// also resizes the panel and this node, so it is more than a query. An unknown piece or a row that
// cannot be made answers the base size and leaves the panel alone.
engine::Size HeroEquipClickDeatailInfo::getDolayOutSize(const EquipData& piece)
{
    m_currentSize = m_baseSize;
    const Stu_Equip_Cfg* const row = HeroEquipConfig::singleton()->getEquipConfig(piece.configID);
    if (!row)
        return m_currentSize;
    const std::optional<float> height = fillAttributes(nullptr, *row, piece, row->HeroOnly, true);
    if (!height)
        return m_currentSize;
    growTo(*height);
    return m_currentSize;
}

void HeroEquipClickDeatailInfo::setShowWearButton(const SSString& textId, int configId, std::function<void()> callback)
{
    // The id is shared with the build and strengthen setters; the last one called decides what the
    // build button opens.
    m_forgeConfigId = configId;
    safeVisible(m_pBtnWear, true);
    setText(m_pTextWear, textId);
    m_onWear = std::move(callback);
}

void HeroEquipClickDeatailInfo::setShowMakeEquip(const SSString& textId, int configId)
{
    m_forgeConfigId = configId;
    safeVisible(m_pBtnBuild, true);
    setText(m_pTextBuild, textId);
}

// Strengthening and comparing share one button, caption and callback, so the later of the two
// calls wins; only the glyph shown differs.
void HeroEquipClickDeatailInfo::setShowStrong(const SSString& textId, int configId, std::function<void()> callback)
{
    m_forgeConfigId = configId;
    safeVisible(m_pImgStrengthen, true);
    safeVisible(m_pImgCompared, false);
    safeVisible(m_pTextStrengthen, true);
    safeVisible(m_pBtnStrengthen, true);
    setText(m_pTextStrengthen, textId);
    // The caption's row was laid out for the layout's empty text and both glyphs: centre what it shows now.
    engine::layOut(m_pBtnStrengthen);
    m_onThird = std::move(callback);
}

// Unlike the other button setters, this leaves the stored configuration id untouched.
void HeroEquipClickDeatailInfo::setShowCompare(const SSString& textId, std::function<void()> callback)
{
    safeVisible(m_pImgStrengthen, false);
    safeVisible(m_pImgCompared, true);
    safeVisible(m_pTextStrengthen, true);
    safeVisible(m_pBtnStrengthen, true);
    setText(m_pTextStrengthen, textId);
    // The caption's row was laid out for the layout's empty text and both glyphs: centre what it shows now.
    engine::layOut(m_pBtnStrengthen);
    m_onThird = std::move(callback);
}

void HeroEquipClickDeatailInfo::setKeyIdAndHeroID(int keyId, int heroId)
{
    m_keyId = keyId;
    m_heroId = heroId;
}

void HeroEquipClickDeatailInfo::setPanelContentSize(engine::Size size)
{
    if (!m_pPanel)
        return;
    m_pPanel->setContentSize(size);
    // The panel's children are placed again for the new size.
    engine::layOut(m_pPanel);
    // The row is as large as its panel, so that a table cell holds it whole.
    setContentSize(size);
}

void HeroEquipClickDeatailInfo::onclickButtonWearOrChange()
{
    // The action may close the dialog that holds this row: call it through a copy.
    if (const std::function<void()> wear = m_onWear)
        wear();
    // This row may already be destroyed here, so no member is touched after the callback; the open
    // dialog is found through its class instead.
    if (NewEquipGet* const open = NewEquipGet::_getDialog())
        open->_doClose(false);
}

void HeroEquipClickDeatailInfo::onClickButtonMakeEquip()
{
    MakeHeroEquip::showUI(false, {.configId = m_forgeConfigId});
}

void HeroEquipClickDeatailInfo::onClickButtonStrongOrCompare()
{
    // Called through a copy, as the wear action is, so the function outlives this row if it closes
    // the dialog. With no callback set, the click does nothing.
    if (const std::function<void()> third = m_onThird)
        third();
}
