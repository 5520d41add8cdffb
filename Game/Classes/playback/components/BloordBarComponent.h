#pragma once

#include "Engine/core/Object.h"
#include "UI/framework/reader/SimpleCSReader.h"
#include "base/SSString.h"
#include "base/core/Component.h"
#include "playback/stage/PlaybackRegistry.h"

class Finder;
class BindByName;
class BindByPtr;

namespace engine {
class LoadingBar;
class Text;
} // namespace engine

/// The strip above or below a battlefield card: its soldiers as a bar, its owner's name, and a pop-up naming a skill
/// it casts or a buff that starts on it. It appears when the card's birth ends and fades when the card leaves.
class BloordBarComponent : public Core::Component {
public:
    static constexpr PlaybackComponent kType = PlaybackComponent::BloodBar;
    static constexpr const char* SC_BLOORD_BAR_FILE_PATH = "ui/card_cell_3.csb";
    static constexpr const char* sc_war_interaction_plname = "war_interaction_plname";

    static Core::Component* create(Core::Dancer* dancer) { return new BloordBarComponent(dancer); }
    explicit BloordBarComponent(Core::Dancer* dancer);
    ~BloordBarComponent() override;

    void initialize() override;
    void onLoaded(bool loaded) override;

    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr);
    void onArmyCountChanged(const int& old, const int& now);
    void onArmyMaxCountChanged(const int& old, const int& now);
    void onBornEnd();
    /// The card goes back to its row; its movement reports that.
    void onClearnup();
    void onCastSkill(const playback::CastSkillPayload& cast);
    void onBuffActive(const playback::EffectActivePayload& effect);

    /// A share in percent; 0 when there is no maximum.
    static float percentOf(int amount, int maximum);

private:
    /// Pops up the name of a skill or buff.
    void popUp(const std::string& nameTid);

    engine::LoadingBar* m_pBar = nullptr;
    engine::Node* m_pImageSkill_1 = nullptr;
    engine::Node* m_pImageSkill_2 = nullptr;
    engine::Text* m_pText_1 = nullptr;
    engine::Text* m_pText_2 = nullptr;
    engine::Text* m_pTextSkill_1 = nullptr;
    engine::Text* m_pTextSkill_2 = nullptr;
    engine::Ref<engine::Node> m_root;
    std::string m_otherNameTid;
    std::string m_ownNameTid;
    SSString m_skillTid1;
    SSString m_skillTid2;
    engine::Text* m_chosenSkillText = nullptr;
    SSString m_chosenSkillTid;
    SimpleCSReader m_reader;
};
