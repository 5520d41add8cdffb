// The steps that lead the player through the bag to use an item: "UseItem" into the bag, and on through the
// use-in-batches list when that opens; "UseItemOne" to one item's cell and its use button. Both plan again from what
// is open after every child step and every watched change.

#include "UI/bag/AllBagShopUI.h"
#include "UI/bag/ItemSelectedUI.h"
#include "UI/bag/PropBag.h"
#include "UI/common/item/ItemCellUI.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/dialog/IBaseDialog.h"
#include "base/Logging.h"
#include "data/item/ItemManager.h"
#include "tutorial/CTutorialUI.h"
#include "tutorial/TutFunc_BaseFunc.h"
#include "tutorial/steps/CityWatches.h"

#include <tinyxml.h>

namespace {

constexpr const char* kBag = "bag";
constexpr const char* kBatchUse = "itemuselist";

/// Replaces the control's click by one that puts the control's own click back, runs `before`, the own click (when
/// there is one) and `after`: the control behaves as it would, and the wrapper acts once.
void wrapClick(engine::Widget& control, std::function<void()> before, std::function<void()> after)
{
    control.setClickCallback([saved = control.getClickCallback(), before = std::move(before),
                              after = std::move(after)](engine::Widget* sender) {
        // Copied first: putting the saved callback back destroys this one.
        const auto own = saved;
        const auto first = before;
        const auto last = after;
        sender->setClickCallback(own);
        if (first)
            first();
        if (own)
            own(sender);
        if (last)
            last();
    });
}

/// Advances when a dialog of that name opens.
void advanceWhenOpened(const CallbackOwner& owner, const char* uiName)
{
    UIManager::singleton()->setOnAddUIEvent(uiName, &owner, [uiName](engine::Node* added) {
        if (const auto* dialog = dynamic_cast<IBaseDialog*>(added); dialog && dialog->getUIName() == uiName)
            tutorialAdvance();
    });
}

/// Every watch of an item step is kept under the step's lifetime: the bag, its list and their controls outlive a
/// step that a skip or a dropped connection ends, and would otherwise advance whatever runs when they are used.
class ItemStep : public TutFunc_BaseFunc {
public:
    void clear() override
    {
        dropCallbacks();
        UIManager::singleton()->removeEvent(this);
        CTutorialUI::closeUI(true);
    }

protected:
    /// Asks the runner for an advance while this step's watches last.
    std::function<void()> advance() const
    {
        return guarded([] { tutorialAdvance(); });
    }
};

/// Leads the player into the bag, and through the use-in-batches list once the player opens it there.
class TutFunc_UseItem : public ItemStep {
public:
    void execute(const TiXmlElement* element) override
    {
        m_stage = 0;
        ItemStep::execute(element);
    }

protected:
    int doNext() override
    {
        IBaseDialog* batch = _findDialog(kBatchUse);
        // A list that the bag opened before the step looked leads on as one that opens later.
        if (batch && _findDialog(kBag))
            m_stage = 1;
        if (batch && m_stage != 0) {
            if (engine::Widget* check = batch->find<engine::Widget>("m_pBtnItemcheck"))
                wrapClick(*check, guarded([this] { markFinished(); }), nullptr);
            batch->setOnExitCallback(advance());
            return runStep("ToDone");
        }
        m_stage = 0;
        if (IBaseDialog* bag = _findDialog(kBag)) {
            if (!stepElement()->Attribute("item")) {
                LOG_SERIOUS("Tutorial UseItem: lost attribute 'item'");
                return 0;
            }
            bag->setOnExitCallback(advance());
            // The list opens from the bag: from then on the step leads through it, and ends with its use.
            UIManager::singleton()->setOnAddUIEvent(kBatchUse, this, [this](engine::Node* added) {
                if (const auto* dialog = dynamic_cast<IBaseDialog*>(added);
                    dialog && dialog->getUIName() == kBatchUse) {
                    m_stage = 1;
                    tutorialAdvance();
                }
            });
            return 1;
        }
        advanceWhenOpened(*this, kBag);
        return runStep("AtMain");
    }

private:
    uint8_t m_stage = 0;
};

/// Leads the player to one item of the bag and its use button, until it is used or none is left.
class TutFunc_UseItemOne : public ItemStep {
public:
    void execute(const TiXmlElement* element) override
    {
        if (element->QueryIntAttribute("item", &m_itemId) != TIXML_SUCCESS) {
            LOG_SERIOUS("Tutorial UseItemOne: lost attribute 'item'");
            // Nothing to lead to: the step ends at once instead of running on an earlier step's state.
            markFinished();
            tutorialAdvance();
            return;
        }
        ItemStep::execute(element);
    }

protected:
    int doNext() override
    {
        if (ItemManager::singleton()->getItemCount(m_itemId) < 1)
            return done();
        AllBagShopUI* bag = dynamic_cast<AllBagShopUI*>(_findDialog(kBag));
        if (!bag) {
            advanceWhenOpened(*this, kBag);
            return runStep("AtMain");
        }
        bag->setOnExitCallback(advance());
        PropBag& grid = bag->getBag();
        if (grid.getSelectedItem() == m_itemId) {
            // The count list opens only from the item's use button: its opening is the use, also when the button
            // the player pressed is not the one wrapped here (the popup laid out anew since).
            UIManager::singleton()->setOnAddUIEvent(kBatchUse, this, [this](engine::Node* added) {
                if (const auto* dialog = dynamic_cast<IBaseDialog*>(added);
                    dialog && dialog->getUIName() == kBatchUse) {
                    usePressed();
                    tutorialAdvance();
                }
            });
            if (ItemSelectedUI* popup = grid.showSelectedUI())
                if (engine::Widget* use = popup->findWidget("m_pBtnItemuse"))
                    wrapClick(*use, guarded([this] { usePressed(); }), advance());
            return runStep("ToUse");
        }
        grid.setTapNotification(advance());
        if (ItemCellUI* cell = grid.showItemCell(m_itemId))
            if (engine::Widget* layer = cell->findWidget("m_pLayerBaglistback"))
                wrapClick(*layer, nullptr, advance());
        return runStep("ToSelect");
    }

private:
    void usePressed()
    {
        if (IBaseDialog* batch = _findDialog(kBatchUse))
            batch->setOnExitCallback(nullptr);
        markFinished();
    }

    int m_itemId = 0;
};

REGISTER_TUTORIAL_FUNCTION("UseItem", TutFunc_UseItem);
REGISTER_TUTORIAL_FUNCTION("UseItemOne", TutFunc_UseItemOne);

} // namespace
