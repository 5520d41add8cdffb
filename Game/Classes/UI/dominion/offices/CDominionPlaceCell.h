#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

#include <cstdint>
#include <functional>

class CDominionPlaceLayer;
struct DominionPlace;
struct SDominionOfficialInfoBase;

/// One office of a territory: its title and icon, and its holder's name, power and portrait, or that it is vacant.
/// A tap asks the owner that listed it (the offices dialog) to open the office's detail panel.
class CDominionPlaceCell : public IBaseUIComponent {
public:
    enum class MenuKind : unsigned { Recall = 0, View = 1, Chat = 2 };

    /// What a cell tells the dialog that lists it: which office it shows, and that the player asked for its detail
    /// panel (again, after a recall). A cell without an owner tells nobody.
    struct Owner {
        std::function<void(unsigned placeId, CDominionPlaceCell* cell)> placeShown;
        std::function<void(CDominionPlaceCell* cell)> menuAsked;
    };

    static CDominionPlaceCell* create();

    /// The holder as the office manager knows him.
    void showInfo(const DominionPlace* place);
    /// The holder as a territory's detail names him; a holder outside the league keeps what the cell showed.
    void showInfo(const DominionPlace* place, const SDominionOfficialInfoBase* holder);
    void updateSelf() { showInfo(m_place); }

    const DominionPlace* getPlaceConfig() const { return m_place; }
    uint64_t getPlayerId() const { return m_playerId; }
    CDominionPlaceLayer* getLayer() const { return m_layer; }
    void setLayer(CDominionPlaceLayer* layer) { m_layer = layer; }
    void setOwner(Owner owner) { m_owner = std::move(owner); }

    void onBtnOperate();
    void onBtnMenu(MenuKind kind);
    /// Asks whether to grant the office to the member, who may have to leave another.
    void grantPlayer(const unsigned long long& playerId);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    void showPlace();
    void showHolder(const std::string& name, int64_t power, int head);
    void confirmRecall();
    void chat() const;

    const DominionPlace* m_place = nullptr;
    uint64_t m_playerId = 0;
    CDominionPlaceLayer* m_layer = nullptr;
    Owner m_owner;

    engine::Node* m_pImagePlace = nullptr;
    engine::Text* m_pText_10 = nullptr;
    engine::ImageView* m_pImage_3 = nullptr;
    engine::Text* m_pText_1 = nullptr;
    engine::ImageView* m_pImageHeroicon = nullptr;
    engine::Text* m_pText_4 = nullptr;
};
