#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

#include <cstdint>

class CDominionPlaceLayer;
struct DominionPlace;
struct SDominionOfficialInfoBase;

/// One office of a territory: its title and icon, and its holder's name, power and portrait, or that it is vacant.
/// A tap opens the office's detail panel in the offices dialog, when that is open.
class CDominionPlaceCell : public IBaseUIComponent {
public:
    enum class MenuKind : unsigned { Recall = 0, View = 1, Chat = 2 };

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

    engine::Node* m_pImagePlace = nullptr;
    engine::Text* m_pText_10 = nullptr;
    engine::ImageView* m_pImage_3 = nullptr;
    engine::Text* m_pText_1 = nullptr;
    engine::ImageView* m_pImageHeroicon = nullptr;
    engine::Text* m_pText_4 = nullptr;
};
