#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/mail/battle/MailBattleRecords.h"

#include <vector>

/// The rewards of a first kill of a monster, as the campaign shows rewards.
class CMailMonsterFirstKillResourceCell : public IBaseUIComponent {
public:
    static CMailMonsterFirstKillResourceCell* create();

    void flashUI(const std::vector<MailBattleREsourceData>& rewards);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::ListView* m_ListView_1 = nullptr;
};
