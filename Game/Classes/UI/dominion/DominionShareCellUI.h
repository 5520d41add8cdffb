#pragma once

#include "UI/dominion/DominionInfomationShareUI.h"
#include "UI/framework/component/IBaseUIComponent.h"
#include "config/enums/ChatChannel.h"
#include "config/text/TextInfo.h"

/// One channel of a share pop-up; a tap shares on it.
class DominionShareCellUI : public IBaseUIComponent {
public:
    static DominionShareCellUI* createCell();

    /// `contactName` fills the channel's text; only the last contact's channel has one.
    void initData(const char* channelTextId, const std::string& contactName, MyEnumShareType type,
                  const Stu_DominionInfomationShareUI_Info& info);

    void onClickShare();
    void showShareSuccessTip();
    void showTimeLeftTip(int seconds);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    /// A world or league share, under that channel's cool-down.
    void shareInPublic(ChatChannel channel, const std::string& content);

    engine::Text* m_pTextPlayers = nullptr;
    MyEnumShareType m_type = MyEnumShareType::None;
    Stu_DominionInfomationShareUI_Info m_info;
    TextInfo m_tip;
};
