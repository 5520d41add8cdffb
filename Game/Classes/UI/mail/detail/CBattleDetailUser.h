#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/mail/CMailBattleDetailUI.h"

#include <array>
#include <map>
#include <utility>
#include <vector>

class CBattleDetailHero;

/// One player's block in a tab of the battle detail: the name, then a row for each hero, trap and tower.
class CBattleDetailUser : public IBaseUIComponent {
public:
    /// A block shows this many rows at most, in their order; a player brings a handful of heroes, traps and towers.
    static constexpr size_t kMostRows = 50;

    static CBattleDetailUser* create();
    ~CBattleDetailUser() override;

    /// Fills the block and answers its height.
    float initUI(int side, const RoundPlayer& player);
    /// A kept row of that kind and id that no list shows, else a new kept one; null for an unknown kind.
    CBattleDetailHero* getItemUI(int kind, int id);
    void clearItemUI();

    engine::ListView* getRowList() const { return m_pListViewBattlefield; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::Text* m_pTextPname = nullptr;
    engine::ListView* m_pListViewBattlefield = nullptr;
    engine::Node* m_pImageRed = nullptr;
    engine::Node* m_pImageBlue = nullptr;
    /// By kind, then id: several rows may share an id.
    std::array<std::multimap<int, engine::Ref<CBattleDetailHero>>, 3> m_rows;
    engine::Size m_baseSize;
};
