#pragma once

#include "UI/framework/component/CellTemplate.h"
#include "base/SSString.h"

#include <cstdint>
#include <string>
#include <vector>

/// One thing the player has just received.
struct RewardInfo {
    /// Any id above 100000 counts as a piece of equipment, whatever the kind says.
    enum class Kind { Resource = 0, Item = 1, Equipment = 2 };
    /// The amount that stands for "show `name` instead": all 64 bits set.
    static constexpr int64_t kShowName = -1;

    Kind kind = Kind::Resource;
    /// Shown in place of the amount when the amount is `kShowName`.
    std::string name = {};
    /// A common icon, an item or a piece of equipment; it also picks the icon.
    int id = 0;
    int64_t amount = 0;
};

/// One row of the fly-in: the reward's icon, name and amount.
class RewardCell : public CellTemplate<RewardCell> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/task_treasure.csb";

    bool initialize() override;
    const char* getFilePath() const override { return SC_UI_FILE_PATH; }
    void setInfo(const RewardInfo& reward);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::Node* m_pIconHolder = nullptr;
    engine::Text* m_pTextBag = nullptr;
    engine::Text* m_pTextItemname = nullptr;
    SSString m_amountFormat;
    SSString m_nameFormat;
};

/// Shows what the player has just received: a column of rows slides in from the right above every dialog, stays a
/// moment and slides out to the left.
class RewardEffect {
public:
    /// Rewards whose id the tables do not know are left out.
    static void showReward(const std::vector<RewardInfo>& rewards);
    /// Whether the tables know the reward's id, or it names itself: a row that would show nothing is not made.
    static bool isKnown(const RewardInfo& reward);

    /// The name of a reward as the row shows it; empty when the table has none.
    static std::string rewardName(const RewardInfo& reward);
};
