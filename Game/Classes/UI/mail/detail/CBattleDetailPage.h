#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/mail/CMailBattleDetailUI.h"

#include <array>
#include <map>
#include <string>

class CBattleDetailUser;

/// One tab of the battle detail: the attackers' blocks beside the defenders'. Blocks are kept by their key, so a tab
/// shown again reuses them.
class CBattleDetailPage : public IBaseUIComponent {
public:
    /// A side shows this many blocks at most, in their order: no battle has more players, and a detail file of a
    /// megabyte could otherwise make tens of thousands.
    static constexpr size_t kMostBlocks = 100;

    static CBattleDetailPage* create();
    ~CBattleDetailPage() override;

    void initUI(const Rounds& rounds);
    /// Adds one side's blocks and answers their summed height.
    float initPage(int side, const RoundPlayers& players);
    /// The side's block of that key, made and kept when there is none yet.
    CBattleDetailUser* getPlayerUI(int side, const std::string& key);
    void cleanPage();
    void clearPlayerUI();

    engine::ListView* getSideList(int side) const { return m_lists.at(static_cast<size_t>(side)); }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    std::array<engine::ListView*, 2> m_lists{};
    std::array<std::map<std::string, engine::Ref<CBattleDetailUser>>, 2> m_blocks;
    engine::Size m_baseSize;
};
