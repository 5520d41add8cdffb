#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "base/NumberValue.h"

#include <vector>

/// A row of an event's rewards that the player claims: the reward icons in their places "m_pNodeActivity_icon_1"
/// onwards, the claim button "m_pBtnGo", and the marks of a claim taken ("m_pTextReceived") and still to take
/// ("m_pReceive", with its caption "m_pTextReceive"). The events' rows derive from it and say what they show and what
/// their claim does.
class RewardRowCell : public IBaseUIComponent {
public:
    /// Fills the places with the rewards' icons, reward n in place n.
    void updateItemNode(const std::vector<IDValue>& rewards);
    /// Empties every place.
    void cleanItemNode();
    /// Claims the row's rewards; a tap on the claim button calls it.
    virtual void clickButton() = 0;

protected:
    /// Binds the button, the two marks and the caption, and as many reward places as the row has.
    void bindRow(const Finder& find, const BindByName& onClick, unsigned places);
    /// The claim button shows while the rewards can be claimed; one mark says whether they have been.
    void showClaim(bool claimable, bool taken);

    engine::Widget* m_pBtnGo = nullptr;
    engine::Text* m_pTextReceived = nullptr;
    engine::Node* m_pReceive = nullptr;

private:
    std::vector<engine::Node*> m_places;
};
