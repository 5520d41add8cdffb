#include "UI/mail/detail/CBattleDetailTip.h"

#include "Engine/widgets/Text.h"

CBattleDetailTip* CBattleDetailTip::create()
{
    auto* tip = createFromFile<CBattleDetailTip>("ui/mail_battlefield_info_2.csb");
    tip->setAnchorPoint({0.5F, 0.5F});
    return tip;
}

void CBattleDetailTip::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    // The titles are texts of the layout, which are looked up as it loads.
    for (int i = 1; i <= 4; ++i)
        find.get<engine::Text>("m_pTextBattlefield" + std::to_string(i));
}
