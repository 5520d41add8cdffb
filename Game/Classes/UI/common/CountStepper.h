#pragma once

#include "UI/common/CountRules.h"
#include "UI/framework/WidgetTypes.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class BindByName;
class Finder;

/// A count that the player picks with a slider, a number field and plus and minus buttons, kept between a least and
/// a most count. It reads the controls and moves the slider; what the count shows (the field's text, totals, prices)
/// the owner draws in `changed`, which runs after every change the player makes, the slider moved. The field's
/// alignment is the owner's too. A control named null is one that the owner's layout does not have.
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
        /// From 0, or the least that the owner sets: a target that starts at what there is. A tap on plus or minus
        /// adds or takes one, and the slider stops at the least. The field is read once the typing ends, held
        /// within the least and the most, so that a first digit is not turned back into the least at once.
        Target,
        /// From 0. A held plus or minus adds or takes the owner's step for how long it has been held
        /// (`setHeldSteps`, before `bind`), within the least and the most.
        Steps,
    };

    /// The owner's step for a hold that has reached `held` (0 for a tap); for `Style::Steps`.
    using HeldSteps = std::function<int(float held)>;

    /// A rule of the owner's that decides where a change by the player stops, from the count before it and the one
    /// wanted, within the least and the most already.
    using StopRule = std::function<int(int from, int wanted)>;

    void bind(const Finder& find, const BindByName& onClick, const Names& names, Style style,
              std::function<void()> changed);

    int getCount() const { return m_count; }
    /// Sets the count as it is, unchecked, and, unless told otherwise, moves the slider to it.
    void setCount(int count, bool moveSlider = true);
    int64_t getMost() const { return m_most; }
    /// Also the slider's range.
    void setMost(int64_t most);
    int getLeast() const { return m_least.value_or(m_style == Style::Batch ? 1 : 0); }
    /// In place of the style's own least.
    void setLeast(int least) { m_least = least; }
    void setStopRule(StopRule stop) { m_stop = std::move(stop); }
    void setHeldSteps(HeldSteps steps) { m_heldSteps = std::move(steps); }

    /// What the controls do; public for the owner's own controls that step the same count.
    void onPlus(float heldStep = 0);
    void onMinus();
    void onSlider();
    void onField(bool startedTyping, bool stoppedTyping);
    /// Adds `by` (a negative number takes), held within the least and the most, moves the slider and tells the
    /// owner; for an owner whose own steps differ from plus and minus.
    void stepBy(int by);

    engine::Slider* getSlider() const { return m_pSlider; }
    /// Where the slider stands: the count, unless the owner set one without moving it; 0 without a slider.
    int sliderCount() const;
    /// The slider's range as its layout gave it, before the stepper took the slider; 0 without a slider.
    int getLayoutMost() const { return m_layoutMost; }
    engine::TextField* getField() const { return m_pField; }

private:
    int least() const { return getLeast(); }
    int held(int64_t count) const;
    /// The owner's rule on a change from `from`; true when it moved the count.
    bool applyStop(int from);
    void moveSlider();

    Style m_style = Style::Batch;
    int m_count = 1;
    int64_t m_most = 0;
    std::optional<int> m_least;
    int m_layoutMost = 0;
    StopRule m_stop;
    HeldSteps m_heldSteps;
    std::function<void()> m_changed;
    std::string m_textBeforeTyping;
    engine::Slider* m_pSlider = nullptr;
    engine::TextField* m_pField = nullptr;
};
