/*
 * Adds a formatted amount to the picture cell, leaving the choice of picture to the parent class.
 */
#include "UI/league/war/LeagueDominionWareHouseIconWithLabelCell.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "base/Formatting.h"
#include "config/item/RewardThing64.h"

LeagueDominionWareHouseIconWithLabelCell* LeagueDominionWareHouseIconWithLabelCell::create()
{
    return createFromFile<LeagueDominionWareHouseIconWithLabelCell>(SC_UI_FILE_PATH);
}

void LeagueDominionWareHouseIconWithLabelCell::bindController(const Finder& find, const BindByName& onClick,
                                                              const BindByPtr& onClickPtr)
{
    // The parent binds the image; without this call its pointer would stay null and no picture
    // could be set.
    LeagueDominionWareHouseIconCell::bindController(find, onClick, onClickPtr);
    find(m_pTextIcon_Num, "m_pTextIcon_Num");
}

void LeagueDominionWareHouseIconWithLabelCell::initData(int kind, int id, int64_t amount)
{
    // The class name is needed because this initData hides the parent's version with two
    // parameters. The amount is written even when no picture is found.
    LeagueDominionWareHouseIconCell::initData(kind, id);
    fillText(m_pTextIcon_Num, FormateNumberEx(amount));
}

void LeagueDominionWareHouseIconWithLabelCell::initReward(const RewardThing64& reward)
{
    initData(reward.type, reward.id, reward.count);
}
