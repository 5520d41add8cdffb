#pragma once

#include "UI/framework/WidgetTypes.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"
#include "net/messages/drop.h"

#include <array>
#include <vector>

/// The rewards of an offering, up to five pictures in an animated frame: the player looks at each (name,
/// description, multiplier) and claims one. Giving up keeps the rewards waiting with the server.
class CSacrificeRewardUI : public IUniqueDialog<CSacrificeRewardUI> {
public:
    struct ShowData {
        std::vector<SSimpleDropInfoEx> choices;
    };

    static constexpr size_t kSlots = 5;

    CSacrificeRewardUI();

    const char* getUIFilePath() const override { return "effect/e_ui_offer_reward.csb"; }
    bool isAutoClosable() const override { return false; }
    bool isFullScreen() const override { return false; }

    void handleCustomData(const ShowData& data) { m_drops = data.choices; }
    /// A show over the open dialog brings new rewards: they replace the pictures, and nothing is chosen.
    void initData(const ShowData& data);

    /// Shows the reward of a slot, from 1.
    void onClickItem(unsigned slot);
    void dealInitLogic();
    void onClickChoiceReward();
    /// Closes this dialog and the offering dialog.
    void onCloseUI();
    /// Claims the chosen reward and closes, without the reward effect. While no reward is chosen it claims nothing.
    /// The offering manager's `claimChosenReward` leads here.
    void sendMsgToGetSacrificeHeroItem();

    unsigned getSelectedSlot() const { return m_selected; }
    const std::vector<SSimpleDropInfoEx>& getDrops() const { return m_drops; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void onClose() override;

private:
    void showPictures();
    void describeAttribute(const SSimpleDropInfoEx& drop);
    void describeItem(const SSimpleDropInfoEx& drop);
    void setDescription(const SSString& text);

    std::vector<SSimpleDropInfoEx> m_drops;
    unsigned m_selected = 0;
    bool m_shifted = false;

    engine::Text* m_pTextDescription = nullptr;
    SSString m_descriptionTemplate;
    engine::Text* m_pTextBtntext = nullptr;
    SSString m_buttonTemplate;
    engine::Text* m_pTextItmename = nullptr;
    engine::Button* m_pButtonSure = nullptr;
    engine::Button* m_pButtonClose = nullptr;
    std::array<engine::Sprite*, kSlots> m_pictures{};
    std::array<engine::Node*, kSlots> m_multiplierImages{};
    std::array<engine::Text*, kSlots> m_multiplierLabels{};
};
