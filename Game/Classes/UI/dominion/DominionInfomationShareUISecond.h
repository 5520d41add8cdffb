#pragma once

#include "UI/dominion/DominionInfomationShareUI.h"

/// The share pop-up of a map tile, which also shows the tile's coordinates. A share leaves it open.
class DominionInfomationShareUISecond : public IUniqueDialog<DominionInfomationShareUISecond> {
public:
    using ShowData = Stu_DominionInfomationShareUI_Info;

    const char* getUIFilePath() const override { return "ui/alliance_standings_share.csb"; }

    void handleCustomData(const ShowData& data) { m_info = data; }
    /// The share is taken when the pop-up opens; a later show changes nothing.
    void initData(const ShowData&) {}

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    ShowData m_info;
    engine::Text* m_pTextInfo = nullptr;
    engine::Text* m_pTextCoordinate = nullptr;
    engine::ListView* m_pListView = nullptr;
};
