#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

class CDominionPlaceCell;
class CDominionPlaceEffectUI;

/// An office opened below its row in the offices dialog: the effects it gives, its cool-down, and the buttons to
/// recall, view or chat with its holder, or to grant it while it is vacant.
class CDominionPlaceDetailUI : public IBaseUIComponent {
public:
    static CDominionPlaceDetailUI* create();

    /// Null shows nothing and forgets the cell shown.
    void showInfo(CDominionPlaceCell* cell);
    CDominionPlaceCell* getShowCell() const { return m_cell.get(); }

    void onBtnDissmiss();
    void onBtnView();
    void onBtnChat();
    void onBtnGain();

    /// Whether the player may grant and recall offices.
    static bool hasOfficePermission();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    void showEffects(const CDominionPlaceCell& cell);

    engine::Text* m_pText_15 = nullptr;
    SSString m_vacantTextId;
    engine::ListView* m_pListView_3 = nullptr;
    engine::Text* m_pTextTitle = nullptr;
    SSString m_titleTextId;
    engine::Button* m_pButton_1 = nullptr;
    engine::Node* m_pButton_2 = nullptr;
    engine::Node* m_pButton_3 = nullptr;
    engine::Button* m_pButton_4 = nullptr;
    engine::Node* m_pPanelTime = nullptr;
    engine::Text* m_pTextTime = nullptr;
    SSString m_timeTextId;

    engine::Ref<CDominionPlaceEffectUI> m_effectTemplate;
    engine::WeakRef<CDominionPlaceCell> m_cell;
};
