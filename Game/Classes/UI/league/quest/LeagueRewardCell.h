#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "net/messages/leagueQuest.h"

#include <array>
#include <vector>

class ItemCellUI;
namespace engine {
class Text;
}

/// One reward tier: the points or ranks it is for, whether the player has reached it, and its items five to a line.
class LeagueRewardCell : public IBaseUIComponent {
public:
    /// Five item icons of a tier.
    class Line : public IBaseUIComponent {
    public:
        static constexpr int kIcons = 5;

        static Line* create();
        void initData(const NumberValue* pairs, int count);

    protected:
        void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;

    private:
        std::array<ItemCellUI*, kIcons> m_icons{};
    };

    static LeagueRewardCell* create();
    void initData(const SActionAwardInfo& tier, bool reached);
    int lineCount() const { return m_shownLines; }

protected:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;

private:
    engine::Text* m_pTextQuest = nullptr;
    engine::Node* m_pImageComplete = nullptr;
    std::vector<Line*> m_lines;
    int m_shownLines = 0;
};
