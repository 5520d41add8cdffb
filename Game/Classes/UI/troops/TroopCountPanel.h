#pragma once

#include "UI/common/CountStepper.h"
#include "UI/framework/WidgetTypes.h"
#include "config/enums/AttributeNumber.h"
#include "config/enums/EffectType.h"
#include "config/enums/ItemSpeedUpType.h"

#include <cstdint>
#include <functional>

class BindByName;
class Finder;

/// What the training and the healing dialogs share: a count of troops set with a slider, a number field and held
/// plus and minus buttons, kept within 0 and a maximum; the wood and food that the count needs against what the
/// player holds, each with a button to buy more; and the time the count takes. Each change of the count that the
/// player makes runs the dialog's refresh.
class TroopCountPanel {
public:
    TroopCountPanel(int count, int maximum)
    {
        m_count.setCount(count, false);
        m_count.setMost(maximum);
    }

    /// `itemTimeName` names the label of the time on the item button, which the two layouts name apart.
    void bind(const Finder& find, const BindByName& onClick, const char* itemTimeName, std::function<void()> refresh);

    int getCount() const { return m_count.getCount(); }
    /// Sets the count and, unless told otherwise, the slider; not the field.
    void setCount(int count, bool moveSlider = true) { m_count.setCount(count, moveSlider); }
    int getMaxCount() const { return static_cast<int>(m_count.getMost()); }
    /// The slider's range.
    void setMaxCount(int maximum) { m_count.setMost(maximum); }
    /// The count plus `delta`, within 0 and the maximum; nothing is refreshed.
    void addCurrent(int delta);

    void showInTextField();
    /// Only resources with a row, wood and food.
    void showResource(AttributeNumber resource, int64_t need);
    void showTime(int seconds);
    /// The seconds that the count takes at `perTroop` a troop, shortened by the lord's `speed`; 0 without a lord.
    int countSeconds(int perTroop, EffectType speed) const;
    /// Hides and greys the button that speeds it with an item while the lord holds none of the `job`'s item.
    static void showItemButton(engine::Button* button, itemSpeedUpType job);

    void onTextFieldUpdate() { m_count.onField(false, false); }
    void onSilderChange() { m_count.onSlider(); }
    void decSliderPercent() { m_count.onMinus(); }
    void addSliderPercent(float step) { m_count.onPlus(step); }

private:
    CountStepper m_count;

    engine::TextField* m_pTextNum = nullptr;
    engine::Text* m_pTextNeed1 = nullptr;
    engine::Text* m_pTextHave1 = nullptr;
    engine::Button* m_pBtnResource1 = nullptr;
    engine::Text* m_pTextNeed2 = nullptr;
    engine::Text* m_pTextHave2 = nullptr;
    engine::Button* m_pBtnResource2 = nullptr;
    engine::Text* m_pTextTime = nullptr;
    engine::Text* m_pTextItemTime = nullptr;
};
