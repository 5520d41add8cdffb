#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "base/SSString.h"
#include "data/league/LeagueRecords.h"

/// One rally of the war list: both sides with their players' portraits, counts and leaders, the target with its
/// place and distance, the gathering or march countdown with its bar, and the button of the side the player may
/// join. The league's own rallies are drawn by the attack variant, rallies on the league by the defence variant.
class LeagueWarRallyCell : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/alliance_attack_list_1.csb";
    /// The city boost whose first item hides a side; a hidden entry offers it.
    static constexpr int kHidingBoost = 9;

    template <class Variant>
    static Variant* create(const ClientLeagueBuildupBattleSyncInfo& record)
    {
        auto* cell = new Variant;
        engine::ReleasePool::add(cell);
        cell->initFromFile(SC_UI_FILE_PATH, nullptr);
        cell->initData(record);
        return cell;
    }

    /// Whether the attack side may still be joined at the time. 32 bits, as the times are.
    virtual bool checkAttackTime(unsigned long now) = 0;
    virtual void initData(const ClientLeagueBuildupBattleSyncInfo& record) = 0;

    void initController(const ClientLeagueBuildupBattleSyncInfo& record, const SSString& title, bool attackJoinable,
                        bool defenceJoinable);
    void initTitle(const ClientLeagueBuildupBattleSyncInfo& record, const SSString& title);

    const ClientLeagueBuildupBattleSyncInfo& getRecord() const { return m_record; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    bool isOurs() const;

    ClientLeagueBuildupBattleSyncInfo m_record;

    engine::Node* m_pLayerBar = nullptr;
    engine::Text* m_pTextTime = nullptr;
    engine::LoadingBar* m_pTimeBar = nullptr;
    engine::Text* m_pTextTitle = nullptr;
    engine::Text* m_pTextDistance = nullptr;
    engine::Text* m_pTextName = nullptr;
    engine::Node* m_pPanelNpc_City = nullptr;
    engine::ImageView* m_pImageCastle = nullptr;
    engine::ImageView* m_pImgDomType = nullptr;
    engine::Text* m_pTextCoordinate = nullptr;
    engine::Node* m_pLayerAttatk_play = nullptr;
    engine::ImageView* m_pImgAttack_play_Head = nullptr;
    engine::ImageView* m_pImgPlay_City = nullptr;
    engine::Text* m_pTextAttack_play = nullptr;
    engine::Text* m_pTextCoordinate_play = nullptr;
    engine::Node* m_pLayerTitleAttack = nullptr;
    engine::Node* m_pImgAttack_bg = nullptr;
    engine::Node* m_pLayerTitleDef = nullptr;
    engine::Node* m_pImgDef_bg = nullptr;
    engine::ListView* m_pListView_attack = nullptr;
    engine::ListView* m_pListView_def = nullptr;
    engine::Button* m_pBtnAddAttack = nullptr;
    engine::Node* m_pImgAddAttack = nullptr;
    engine::Node* m_pImgInfoAttack = nullptr;
    engine::Button* m_pBtnAddDef = nullptr;
    engine::Node* m_pImgAddDef = nullptr;
    engine::Node* m_pImgInfoDef = nullptr;
    engine::Text* m_pTextLine_atk = nullptr;
    engine::Text* m_pTextPlayers_atk = nullptr;
    engine::Text* m_pTextAttack = nullptr;
    engine::Text* m_pTextLine_def = nullptr;
    engine::Text* m_pTextPlayers_def = nullptr;
    engine::Text* m_pTextDefense = nullptr;
    engine::Node* m_pTextFog_atk = nullptr;
    engine::Node* m_pTextFog_def = nullptr;
    engine::Ref<engine::Widget> m_entryTemplate;
    std::string m_hiddenPicture;
    float m_fullWidth = 0;
    float m_narrowWidth = 0;

private:
    void fillEntries(engine::ListView* list, std::vector<SLeagueBattlePlayerInfo> players, bool hidden,
                     bool hiddenStops, bool fogOnFirst, bool npcLookup);
    engine::Widget* addEntry(engine::ListView* list, const SLeagueBattlePlayerInfo* player, bool own, bool fog,
                             bool npcLookup);
    void addHiddenEntry(engine::ListView* list);
};

/// A rally that the league leads.
class LeagueWarRallyCellAttack : public LeagueWarRallyCell {
public:
    bool checkAttackTime(unsigned long) override { return true; }
    void initData(const ClientLeagueBuildupBattleSyncInfo& record) override;
};

/// A rally on the league's city or territory.
class LeagueWarRallyCellDefence : public LeagueWarRallyCell {
public:
    bool checkAttackTime(unsigned long now) override;
    void initData(const ClientLeagueBuildupBattleSyncInfo& record) override;
};
