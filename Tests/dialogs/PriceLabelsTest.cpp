#include "Engine/widgets/Text.h"
#include "Tests/support/game/EveryDialog.h"
#include "UI/framework/PriceColour.h"
#include "data/player/CUserManager.h"
#include "net/messages/player.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using PriceLabels = Journey;

/// What the player holds: every attribute below the lord's level is an amount of a resource or a counter of his.
std::vector<AttributeNumber> holdings()
{
    std::vector<AttributeNumber> all;
    for (int id = static_cast<int>(AttributeNumber::Gold); id < static_cast<int>(AttributeNumber::LordLevel); ++id)
        all.push_back(static_cast<AttributeNumber>(id));
    return all;
}

/// Sets a holding as the server's change of it does.
void setHolding(AttributeNumber attribute, int64_t amount)
{
    CMSG_SYN_ATTRIBUTE_CHANGE change;
    change.attribute = attribute;
    change.value = amount;
    CUserManager::singleton()->onMainPlayerAttrChange(change);
}

void holdOfEach(int64_t amount)
{
    for (const AttributeNumber attribute : holdings())
        setHolding(attribute, amount);
}

/// More than any price of the sample's.
constexpr int64_t kRich = 1'000'000'000;

struct Look {
    std::string text;
    engine::Color colour;
    bool operator==(const Look&) const = default;
};

/// The labels on screen below the dialog's nodes, by their place in its trees: the dialog's name, then each node's
/// name and its place among its parent's children. Hidden ones are left out: nobody reads them.
std::map<std::string, engine::Text*> labelsOf(const std::string& dialog, const std::vector<engine::Node*>& shown)
{
    std::map<std::string, engine::Text*> labels;
    const auto walk = [&](const auto& self, engine::Node& node, const std::string& place) -> void {
        if (!node.isVisible())
            return;
        if (auto* text = dynamic_cast<engine::Text*>(&node))
            labels.emplace(place, text);
        int index = 0;
        for (engine::Node* child : node.getChildren())
            self(self, *child, place + "/" + child->getName() + "#" + std::to_string(index++));
    };
    int index = 0;
    for (engine::Node* top : shown)
        walk(walk, *top, dialog + "/" + top->getName() + "#" + std::to_string(index++));
    return labels;
}

Look lookOf(const engine::Text& label)
{
    return {label.getString(), label.getTextColor()};
}

/// Whether two looks of a label say the same but for their numbers: a price, or what the player holds, shown in
/// another colour, where a label that says something else ("Free" for a price a level of his waives) is no price
/// coloured by whether he can pay.
bool sameWords(const Look& one, const Look& other)
{
    const auto words = [](std::string text) {
        std::erase_if(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == ',' || c == '.'; });
        return text;
    };
    return words(one.text) == words(other.text);
}

std::map<std::string, Look> looksOf(const std::map<std::string, engine::Text*>& labels)
{
    std::map<std::string, Look> looks;
    for (const auto& [place, label] : labels)
        looks.emplace(place, lookOf(*label));
    return looks;
}

// Every dialog is opened once with nothing held and once with more than any price, and the labels that the two
// colour apart are the prices coloured by whether the player can pay. Each of them must follow his holding through
// the one helper while its dialog stays open: opened rich, it takes the colour of the poor opening when his holdings
// go, and its own again when they come back. And every label the helper follows shows a holding one short of its
// price apart from one that pays it, and shows it again after a change back.
TEST_F(PriceLabels, EveryPriceColouredByWhetherThePlayerCanPayFollowsHisHoldingWhileItsDialogIsOpen)
{
    enterCity();
    holdOfEach(0);
    step();
    std::map<std::string, Look> poor;
    visitEveryDialog(*this, {}, [&](const DialogVisit& visit, const std::vector<engine::Node*>& shown) {
        poor.merge(looksOf(labelsOf(visit.name, shown)));
    });

    holdOfEach(kRich);
    step();
    std::vector<std::string> faults;
    size_t coloured = 0;
    size_t followed = 0;
    visitEveryDialog(*this, {}, [&](const DialogVisit& visit, const std::vector<engine::Node*>& shown) {
        const std::map<std::string, Look> rich = looksOf(labelsOf(visit.name, shown));
        std::vector<std::string> prices;
        for (const auto& [place, look] : rich) {
            const auto before = poor.find(place);
            if (before != poor.end() && before->second.colour != look.colour && sameWords(before->second, look))
                prices.push_back(place);
        }
        coloured += prices.size();
        const auto expectColours = [&](const char* when, const std::map<std::string, Look>& as) {
            const std::map<std::string, engine::Text*> labels = labelsOf(visit.name, shown);
            for (const std::string& place : prices) {
                const auto label = labels.find(place);
                if (label == labels.end())
                    faults.push_back(place + ": gone " + when);
                else if (label->second->getTextColor() != as.at(place).colour)
                    faults.push_back(place + " \"" + label->second->getString() + "\": keeps its colour " + when);
                else if (!followedPrice(label->second))
                    faults.push_back(place + " \"" + label->second->getString() + "\": coloured by hand");
            }
        };
        holdOfEach(0);
        step();
        expectColours("when the holdings go", poor);
        holdOfEach(kRich);
        step();
        expectColours("when they come back", rich);

        // Labels that a change of holding builds again are found again by their places.
        const auto lookAt = [&](const std::string& place) {
            const std::map<std::string, engine::Text*> labels = labelsOf(visit.name, shown);
            const auto label = labels.find(place);
            return label == labels.end() ? Look{"(gone)", {}} : lookOf(*label->second);
        };
        std::map<std::string, FollowedPrice> followedPrices;
        for (const auto& [place, label] : labelsOf(visit.name, shown)) {
            if (const std::optional<FollowedPrice> price = followedPrice(label); price && price->price >= 1)
                followedPrices.emplace(place, *price);
        }
        followed += followedPrices.size();
        for (const auto& [place, price] : followedPrices) {
            setHolding(price.currency, price.price - 1);
            const Look short_ = lookAt(place);
            setHolding(price.currency, price.price);
            const Look paid = lookAt(place);
            setHolding(price.currency, price.price - 1);
            if (short_ == paid)
                faults.push_back(place + " \"" + paid.text + "\": shows a holding short of its price as one that pays");
            else if (lookAt(place) != short_)
                faults.push_back(place + " \"" + paid.text + "\": is not shown short again");
            setHolding(price.currency, kRich);
        }
    });
    std::printf("%zu labels coloured by whether the player can pay, %zu followed by the helper\n", coloured, followed);
    EXPECT_GT(coloured, 10U) << "the sweep finds the prices the dialogs show";
    for (const std::string& fault : faults)
        ADD_FAILURE() << fault;
}

} // namespace
