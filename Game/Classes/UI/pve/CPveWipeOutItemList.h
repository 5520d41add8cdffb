#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

#include <vector>

struct SSimpleDropInfoEx;

namespace engine {
class Text;
}

/// One drop of a sweep's fight: its icon and its name.
class CPveWipeOutItemList : public IBaseUIComponent {
public:
    static CPveWipeOutItemList* createCell();
    /// Id 62 shows nothing.
    void initData(int rewardId, int count);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    int m_rewardId = 0;
    int m_count = 0;
    engine::Text* m_pTextItems_box_one = nullptr;
    engine::Widget* m_pLayerItme = nullptr;
};

/// Lays a drop list out in rows of four: the number of rows, and how many the last one holds (4 when full).
unsigned getPveItemIndexInfo(const std::vector<SSimpleDropInfoEx>& drops, unsigned& rows, unsigned& last);
