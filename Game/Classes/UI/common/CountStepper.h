#pragma once

#include "UI/common/CountRules.h"
#include "UI/framework/WidgetTypes.h"

#include <cstdint>
#include <functional>
#include <string>

class BindByName;
class Finder;

/// A count that the player picks with a slider, a number field and plus and minus buttons, kept between a least and
/// a most count. It reads the controls and moves the slider; what the count shows (the field's text, totals, prices)
/// the owner draws in `changed`, which runs after every change the player makes, the slider moved. The field's
/// alignment is the owner's too.
///
///     m_count.bind(find, onClick, {"Slider_1", "TextField_1", "m_pBtnAdd", "m_pBtnLessen"},
///                  CountStepper::Style::Batch, [this] { refreshCount(); });
///     m_count.setMost(owned);
class CountStepper {
public:
    struct Names {
        const char* slider;
        const char* field;
        const char* plus;
        const char* minus;
    };

    enum class Style {
        /// From 1. A tap on plus or minus adds or takes one. The field empties while the player types and gets its
        /// text back when left empty; a typed count is held to the most.
        Batch,
        /// From 0. A held plus adds more the longer it is held, a held minus takes one at a time. The field takes
        /// what is typed as it changes.
        Hold,
    };

    void bind(const Finder& find, const BindByName& onClick, const Names& names, Style style,
              std::function<void()> changed);

    int getCount() const { return m_count; }
    /// Sets the count as it is, unchecked, and, unless told otherwise, moves the slider to it.
    void setCount(int count, bool moveSlider = true);
    int64_t getMost() const { return m_most; }
    /// Also the slider's range.
    void setMost(int64_t most);

    /// What the controls do; public for the owner's own controls that step the same count.
    void onPlus(float heldStep = 0);
    void onMinus();
    void onSlider();
    void onField(bool startedTyping, bool stoppedTyping);

    engine::Slider* getSlider() const { return m_pSlider; }
    engine::TextField* getField() const { return m_pField; }

private:
    int least() const { return m_style == Style::Batch ? 1 : 0; }
    void moveSlider();

    Style m_style = Style::Batch;
    int m_count = 1;
    int64_t m_most = 0;
    std::function<void()> m_changed;
    std::string m_textBeforeTyping;
    engine::Slider* m_pSlider = nullptr;
    engine::TextField* m_pField = nullptr;
};
