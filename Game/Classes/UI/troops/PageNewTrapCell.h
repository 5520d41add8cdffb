#pragma once

#include "UI/framework/WidgetTypes.h"
#include "UI/framework/component/IBaseUIComponent.h"

struct TrapConfig;

/// What a page of the trap carousel stands for.
struct PageNewTrapData {
    const TrapConfig* config = nullptr;
};

/// One page of the trap carousel: the trap's picture, scaled and faded by its distance from the view.
class PageNewTrapCell : public IBaseUIComponent {
public:
    static constexpr const char* kName = "PageNewTrapCell";

    static PageNewTrapCell* createPageNewBuildingCell();

    void initData(const PageNewTrapData& data);
    void refreshUI();
    /// The trap in view: its own picture, in colour.
    void showHighLightIcon();
    /// A trap beside it: greyed.
    void showIcon();
    void setPageScal(float scale);
    /// At most 255.
    void setPageOpti(int opacity);

    const TrapConfig* getConfig() const { return m_config; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    const TrapConfig* m_config = nullptr;
    engine::ImageView* m_pImgtrap = nullptr;
    engine::Node* m_pLayertrap_list_3 = nullptr;
};
