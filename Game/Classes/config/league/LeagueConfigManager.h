#pragma once

#include "Engine/core/Color.h"
#include "base/NumberValue.h"
#include "config/Table.h"
#include "config/enums/LeagueEnums.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class TableRow;

struct LeagueFlagConfig {
    int effectId = 0;
    std::string Icon;
};

/// The rules of leagues: costs, flags, ranks and their permissions, colours and list orders.
class LeagueConfigManager : public Table<LeagueConfigManager> {
public:
    struct PowerInfo {
        /// The LeagueRank bits that hold the permission.
        uint32_t power = 0;
        std::string tid;
    };

    struct ColorInfo {
        engine::Color code{255, 255, 255};
        std::string symbol;
    };

    /// One node of the tree of ranks that groups the member list.
    struct LvIconInfo {
        uint32_t id = 0;
        /// 0 for none.
        uint32_t parent = 0;
        std::string icon;
        std::string secondIcon;
        std::string tid;
        std::vector<uint32_t> children;
    };

    /// A rule that picks wars for a tab of the war list, or a group of such rules.
    struct RallyOrder {
        int id = 0;
        std::optional<std::vector<RallyOrder>> subOrders;
    };

    LeagueConfigManager() { initialize(); }
    static LeagueConfigManager* getInstance() { return singleton(); }

    int getFlagEffID(int flagId) const { return findRowOrEmpty(m_flags, flagId).effectId; }
    /// Null for an unknown flag.
    const char* getFlagIconPath(int flagId) const;
    const std::map<int, LeagueFlagConfig>& getAllFlags() const { return m_flags; }

    bool checkPower(ELeagueQualityType permission, uint32_t rank) const
    {
        return (findRowOrEmpty(m_permissions, permission).power & rank) != 0;
    }
    const PowerInfo* getPowerInfo(ELeagueQualityType permission) const { return findRow(m_permissions, permission); }
    /// The text id of a rank's title.
    static std::string getLeaguePower2OfficeTid(uint32_t rank);
    const LvIconInfo* getPowerLvIcon(uint32_t rank) const { return findRow(m_rankIcons, rank); }
    /// How many members may hold exactly that rank; 0 for no limit.
    int getPowerMemberCountLimit(uint32_t rank) const { return findValue(m_memberLimits, rank); }

    /// The bubble in which the event log shows a text.
    int getLayId(const std::string& textId) const { return findValue(m_messageLayouts, textId); }
    const ColorInfo* getDominonColor(int colorId) const { return findRow(m_colors, colorId); }
    const std::map<int, ColorInfo>& getAllDominionColors() const { return m_colors; }

    /// The level that a player needs to found a league.
    int createLevel = 0;
    /// Each cost is an attribute number and an amount.
    NumberValue createCost{};
    NumberValue rename_cost{};
    NumberValue rename_short_cost{};
    NumberValue change_flag_cost{};
    NumberValue invite_announce_cost{};
    NumberValue color_settings_cost{};
    /// The price of the change that the permission allows, when it has one: a new name, short name, banner or
    /// territory colour of the league. The settings and banner dialogs show it and the server charges it, both from
    /// here. Founding a league costs `createCost` and the recruitment announcement `invite_announce_cost`, which the
    /// dialogs and the server read alike.
    const NumberValue* changeCost(ELeagueQualityType permission) const;
    /// In file order.
    std::vector<ELeagueQualityType> permissionIds;
    std::vector<uint32_t> rankIconIds;
    /// From each lower limit on, the step by which a join condition is raised or lowered.
    std::vector<std::pair<int64_t, int64_t>> joinConditionSteps;
    std::vector<RallyOrder> MyWarTab;
    std::vector<RallyOrder> DefendTab;
    std::vector<RallyOrder> AllTab;

private:
    void initialize();
    void loadCosts(TableRow league);
    void loadFlagsAndColors(TableRow root);
    void loadPermissions(TableRow root);
    void loadRanks(TableRow root);
    static void initRallyOrder(std::vector<RallyOrder>& out, TableRow tab);

    std::map<int, LeagueFlagConfig> m_flags;
    std::map<ELeagueQualityType, PowerInfo> m_permissions;
    std::map<uint32_t, int> m_memberLimits;
    std::map<std::string, int> m_messageLayouts;
    std::map<int, ColorInfo> m_colors;
    std::map<uint32_t, LvIconInfo> m_rankIcons;
};
