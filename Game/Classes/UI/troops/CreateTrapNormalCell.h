#pragma once

#include "UI/framework/WidgetTypes.h"
#include "UI/framework/component/IBaseUIComponent.h"

#include <functional>

struct TrapConfig;

/// A row of the list of traps: the trap's picture, name and owned count; for the trap being made, its countdown,
/// an arc and a speed-up button. A tap goes to the callback its owner gives it, with the row's place.
class CreateTrapNormalCell : public IBaseUIComponent {
public:
    static CreateTrapNormalCell* create(int index, int trapId);

    void refreshUI();
    /// Off, the row takes no taps; on changes nothing.
    void setClickEnable(bool enable);
    int getTrapId() const { return m_trapId; }
    int getIndex() const { return m_index; }
    /// What a tap on the row calls, with the row's place; the list sets it as it makes the row.
    void setTapCallback(std::function<void(int index)> callback) { m_onTap = std::move(callback); }
    void onClick();
    void onSpeedUp();

protected:
    /// A row of class `Cell` on `layout`, its place and trap kept before the layout binds.
    template <class Cell>
    static Cell* make(const char* layout, int index, int trapId)
    {
        return createFromFile<Cell>(
            layout, [index, trapId](Cell& cell) { static_cast<CreateTrapNormalCell&>(cell).keepTrap(index, trapId); });
    }
    virtual void keepTrap(int index, int trapId);
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    /// The locked layout may lack the row's controls: they are filled only where it has them.
    virtual bool isLockedRow() const { return false; }

    int m_index = 0;
    int m_trapId = 0;
    const TrapConfig* m_trap = nullptr;

private:
    engine::Text* m_pTextName = nullptr;
    engine::ImageView* m_pImgtrap = nullptr;
    engine::Text* m_pTextInfo = nullptr;
    engine::Text* m_pTextOwn = nullptr;
    engine::Button* m_pButtonup = nullptr;
    engine::LoadingBar* m_pLoadingBar = nullptr;
    engine::Node* m_pLayerBuilding1 = nullptr;
    engine::Button* m_pButtonNext = nullptr;
    engine::Widget* m_pPanel1 = nullptr;
    engine::Widget* m_pLayerBuilding = nullptr;
    std::function<void(int index)> m_onTap;
};
