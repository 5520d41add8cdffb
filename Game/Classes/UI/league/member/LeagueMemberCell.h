#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "net/messages/league.h"

#include <functional>

namespace engine {
class CheckBox;
class ImageView;
class TableView;
class Text;
} // namespace engine

/// One member in a grouped member list: portrait, name, power, level, when last online, office and rank; an
/// applicant also has a box to tick. The cell keeps no pointer to its member: a tap looks it up again by rank and
/// place in the group.
class LeagueMemberCell : public IBaseUIComponent {
public:
    /// A member as the list holds it.
    struct Param : SLeagueMemberSynInfo {
        bool selected = false;
        bool checkBoxShown = false;
    };

    using OnTap = std::function<void(LeagueMemberCell*)>;
    using OnCheck = std::function<void(LeagueMemberCell*, bool ticked)>;

    static LeagueMemberCell* create(engine::TableView* table, OnTap onTap, OnCheck onCheck);
    void initInfo(const Param& param, int index, uint32_t rank);

    int getIndex() const { return m_index; }
    uint32_t getRank() const { return m_rank; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    OnTap m_onTap;
    OnCheck m_onCheck;
    int m_index = 0;
    uint32_t m_rank = 0;

    engine::ImageView* m_pImgPlayers = nullptr;
    engine::Text* m_pTextName = nullptr;
    engine::Text* m_pTextAtkNum = nullptr;
    engine::Text* m_pTextHeroLv = nullptr;
    engine::Text* m_pTextLoard = nullptr;
    engine::Text* m_pTextOffice = nullptr;
    engine::ImageView* m_pImgCompetence = nullptr;
    engine::CheckBox* m_pCheckBoxCheck = nullptr;
    engine::Node* m_pImgMy = nullptr;
    engine::Node* m_pImgGreen = nullptr;
    engine::Node* m_pImgRed = nullptr;
};
