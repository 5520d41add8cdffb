#pragma once

#include "UI/city/building/BuildingBenefits.h"
#include "UI/framework/dialog/IUniqueDialog.h"

#include <functional>

struct ClientBuildingInfo;
struct LevelUpInfo;
namespace engine {
class Button;
class ImageView;
class ListView;
class Text;
} // namespace engine

/// Builds a building on a free slot, or upgrades one to its next level: what the level needs, row by row, with a
/// way to each unmet need; what it gives; and three ways to start, normally, at once for gold, or with items.
/// Every refresh reads the player's state anew, so the rows and buttons follow it.
class CNewBuildingDetail : public IUniqueDialog<CNewBuildingDetail> {
public:
    struct ShowData {
        int slot = 0;
        const ClientBuildingInfo* info = nullptr;
        /// The level to reach; level 1 builds.
        const LevelUpInfo* levelInfo = nullptr;
    };

    CNewBuildingDetail();
    ~CNewBuildingDetail() override;

    void handleCustomData(const ShowData& data);
    void initData(const ShowData& data);
    /// What the building manager calls after each reply about a building: `refresh()`.
    void initData() { refresh(); }

    const char* getUIFilePath() const override { return "ui/building.csb"; }

    /// The slot built on or upgraded.
    int getIndex() const { return m_slot; }
    /// Runs once, when the dialog closes.
    void setCloseCallBack(std::function<void()> callback) { m_onClose = std::move(callback); }

    using IUniqueDialog::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute) override;

    bool canConfirm() const { return m_normalAllowed; }
    bool canConfirmWithGold() const { return m_goldAllowed; }

private:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override { fillHeader(); }
    void onClose() override;
    /// The title, levels, description, build time and captions of the record shown.
    void fillHeader();
    /// Rebuilds the rows, the benefits, the buttons and the price from the present state.
    void refresh();

    void initTextShow();
    void setInfo(const ClientBuildingInfo* info, const LevelUpInfo* levelInfo);
    /// Whether the target level is the first: the slot is built on, not upgraded.
    bool isCreate() const;
    /// The gold of the target level with this much build time left: missing resources, missing items and time.
    uint64_t getGold(int seconds) const;
    void updateGoldNum();
    void setBuildButtonEnable(bool enable);
    void setGoldBuildButtonEnable(bool enable);
    void setItemBuildButtonEnable(bool enable);
    void onClickConfirm();
    void onClickByGem();
    void onClickItem();

    /// The build time after the player's speed effects.
    int buildSeconds() const;
    int targetLevel() const;
    /// Sends the request, after renting the second builder for long enough when the job outlasts its rent.
    /// `then` runs after the request went out.
    void requestWithBuilder(const std::function<void()>& then);
    void sendRequest(bool withGold) const;

    int m_slot = -1;
    const ClientBuildingInfo* m_info = nullptr;
    const LevelUpInfo* m_levelInfo = nullptr;
    bool m_normalAllowed = true;
    bool m_goldAllowed = true;
    std::map<BuildingType, BenefitBlock> m_benefits;
    std::function<void()> m_onClose;
    /// The refresh that a busy builder's end brings; one at a time.
    bool m_refreshPending = false;

    engine::Button* m_pBtnBuildonce = nullptr;
    engine::Text* m_pTextBuildonce = nullptr;
    engine::Button* m_pBtnBuildnow = nullptr;
    engine::Text* m_pTextBuildnow = nullptr;
    engine::Text* m_pTextBuildgoldnum = nullptr;
    engine::Button* m_pBtnBuilditem = nullptr;
    engine::Text* m_pTextBuilditem = nullptr;
    engine::Text* m_pTextItemtime = nullptr;
    /// The build time, "Text_2" in the layout.
    engine::Text* m_pTextBuildTime = nullptr;
    /// Shown in a league and out of one: the layout's "m_pimgHideonce" and "m_pimgHidetwo".
    engine::Node* m_pimgInLeague = nullptr;
    engine::Node* m_pimgNoLeague = nullptr;
    engine::Text* m_pTextBuildTitle = nullptr;
    engine::Text* m_pTextBuildlevel = nullptr;
    /// The level to reach, "Text_8".
    engine::Text* m_pTextNextLevel = nullptr;
    engine::Text* m_pTextBuildType = nullptr;
    engine::Text* m_pTextBuildPossess = nullptr;
    /// The caption over the rows' ways to each need, "Text_1".
    engine::Text* m_pTextActionCaption = nullptr;
    engine::ListView* m_pLayerBuildlist = nullptr;
    engine::ImageView* m_pimgBuilding = nullptr;
    engine::Widget* m_pLayerBuildinfo = nullptr;
    BenefitLines m_benefitLines;
};
