/*
 * Binds and fills the research details shared by the dialogs. bind must run before fill, with the
 * same item, and it alone sets the icon. The controls for the next level and its effect are bound
 * here but not written by fill.
 */
#include "UI/city/science/ScienceItemView.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/city/science/ScienceRules.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "config/science/ScienceConfig.h"
#include "data/player/PlayerUser.h"

void ScienceItemView::bind(const Finder& find, const ScienceItem& item)
{
    find(title, "m_pTextScience_titalname");
    find(name, "m_pTextScience_titalname_info");
    find(levelOfHighest, "m_pTextScience_lvinfo");
    find(level, "m_pTextScience_lv");
    find(levelEffect, "m_pTextScience_lv_num");
    find(nextLevel, "m_pTextScience_nextlv");
    find(nextLevelEffect, "m_pTextScience_nextlv_num");
    find(power, "m_pTextTechnology_power_text");
    find(nextPower, "m_pTextTechnology_power_value");
    if (item.info && find(logo, "m_pimgScience_logo")) {
        setImageTexture(logo, item.info->icon);
        SetSpriteGray(logo, item.level == 0);
    }
}

void ScienceItemView::fill(const ScienceItem& item) const
{
    if (item.info) {
        const SSString itemName = tableText(item.info->Tid);
        fillText(title, itemName);
        // The label's own text id serves as the format for the two numbers, and the result is then
        // wrapped in a second text. ownTextId needs a real label, hence the test.
        if (levelOfHighest)
            setText(levelOfHighest, "check_main_have_value",
                    tableText(ownTextId(levelOfHighest), item.level, item.levelCount()));
        fillText(name, itemName);
    }
    fillText(level, item.level);
    setEffectValueUI(levelEffect, getEffectID(item.category, item.id, item.level));

    // Null when the table has no row for the following level, as at the highest one.
    const Science_Lv_Info* next = scienceLevelRow(item.category, item.id, item.level + 1);
    // Three cases: a learned level with a row shows its power, level 0 without a row shows 0, and
    // a higher level without a row hides the label, as its power is not known.
    if (item.levelRow)
        fillText(power, item.levelRow->Power);
    else if (item.level != 0)
        safeVisible(power, false);
    else
        fillText(power, 0);
    if (nextPower) {
        if (next)
            fillText(nextPower, next->Power);
        else
            safeVisible(power, false);
    }
}

void showGoldPrice(engine::Text* text, int64_t price)
{
    if (price == 0) {
        // The same label may still carry the colour of an earlier price, so that is cleared before
        // the free text is set.
        clearPriceColour(text);
        setText(text, "ui_gold_free");
    } else {
        showPriceText(text, AttributeNumber::Gold, price, "shop_resources_gold", "shop_resources_gold_red");
    }
}
