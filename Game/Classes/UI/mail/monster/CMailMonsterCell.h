#pragma once

#include "UI/mail/cells/IBaseMailCell.h"
#include "UI/mail/monster/CMailMonsterFirstKillCell.h"
#include "UI/mail/monster/CMailMonsterTextCell.h"
#include "UI/mail/monster/MonsterRewardSlots.h"

#include <array>

/// One monster report in full: won or lost, the monster and where it stood, the rewards and the troops. A first
/// kill adds its panel, a lost fight a hint; the row grows by them.
class CMailMonsterCell : public IBaseMailCell {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/mail_monster_cell.csb";

    CMailMonsterCell();
    ~CMailMonsterCell() override;

    /// Without its layout.
    static CMailMonsterCell* create();

    void initUI() override;
    /// A new row with its own layout.
    IBaseMailCell* getUI() override;
    bool isTemplet() override { return true; }
    void updateUI(E_MAIL_LIST_TYPE list, unsigned row) override;
    engine::Size getSize(unsigned row) override;

    void initCtrl();
    void onClickPosition();
    void addCell();
    void delCell();
    void addTextCell(unsigned level);
    void delTextCell();
    void refreshItem(int, int, int) {}

protected:
    IBaseUIComponent* createCloneInstance() const override { return create(); }
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;
    void initController() override { initCtrl(); }

private:
    /// Reads the report of a row; false when the row has none that can be read. Keeps the row's mail.
    bool loadReport(unsigned row, MonsterBattleReport& report);
    /// Gives the row and its root `size`, grows the background by `grown` and lays the root out again.
    void resize(engine::Size size, float grown);

    engine::Text* m_pTextResult = nullptr;
    engine::Text* m_pTextMonstertime = nullptr;
    engine::ImageView* m_pImageHeroicon = nullptr;
    engine::Text* m_pTextMonstername = nullptr;
    std::array<engine::Text*, 5> m_labels{};
    engine::Text* m_pTextMap = nullptr;
    engine::Text* m_pTextFightnum = nullptr;
    engine::Text* m_pTextInjurednum = nullptr;
    engine::Text* m_pTextTroopsnum = nullptr;
    engine::Text* m_pTextOvernum = nullptr;
    MonsterRewardSlots m_slots;
    CMail* m_mail = nullptr;
    float m_x = 0;
    float m_y = 0;
    engine::Size m_firstKillSize;
    engine::Size m_baseSize;
    engine::Size m_hintSize;
    engine::Ref<CMailMonsterFirstKillCell> m_firstKill;
    engine::Ref<CMailMonsterTextCell> m_hint;
    engine::Node* m_pPanel7 = nullptr;
    engine::Node* m_pPanel5 = nullptr;
    engine::Node* m_pPanel8 = nullptr;
    engine::Node* m_pImageRed = nullptr;
    engine::Node* m_pImageBlue = nullptr;
};
