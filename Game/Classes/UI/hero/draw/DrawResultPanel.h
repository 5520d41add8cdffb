#pragma once

#include "UI/framework/reader/Binding.h"
#include "UI/hero/draw/HeroDraws.h"
#include "base/SSString.h"

namespace engine {
class Button;
class Node;
class Text;
} // namespace engine

/// What both draw results show below their cards: the price of drawing again, the gold, a hint of the draw's
/// bonus item, and the again and cancel buttons.
class DrawResultPanel {
public:
    explicit DrawResultPanel(DrawSize size) : m_size(size) {}

    void bind(const Finder& find);
    void enableButtons(bool enable) const;
    /// The price of another draw of this size, or the tickets that pay for it.
    void showPrice() const;
    void showGold() const;
    /// The bonus item of a global setting, "item id,count"; hidden for an item the table lacks.
    void showHint(int itemId, int count) const;
    /// Draws again with a ticket or for the price, after the questions that those need. `closeAll` closes the
    /// result and the draw screen; `disableAgain` greys the open result's again button once a question is answered.
    void again(const std::function<void()>& closeAll, std::function<void()> disableAgain) const;

    engine::Node* m_pLayerHero_ck = nullptr;
    engine::Node* m_pimgGold = nullptr;
    engine::Node* m_pTextdrow_hero_try = nullptr;
    engine::Node* m_pTextdrow_hero_item = nullptr;
    engine::Button* m_pBtndrow_hero_1 = nullptr;
    engine::Button* m_pBtndrow_hero_2 = nullptr;

private:
    static void drawWithPrice(DrawSize size, const std::function<void()>& disableAgain);

    DrawSize m_size;
    engine::Text* m_pTextdrow_hero_cost = nullptr;
    engine::Text* m_pTextHerohint = nullptr;
    engine::Text* m_Textherogold = nullptr;
    SSString m_costTextId;
    SSString m_hintTextId;
    SSString m_goldTextId;
};
