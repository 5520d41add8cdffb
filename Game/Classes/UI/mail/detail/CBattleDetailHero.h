#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

#include <array>

struct RoundItemInfo;

/// One row of a player's block: the hero, trap or tower with what it did. A reused row keeps the picture of its
/// first use.
class CBattleDetailHero : public IBaseUIComponent {
public:
    static CBattleDetailHero* create();

    void initUI(const RoundItemInfo& item);
    void setHead(const RoundItemInfo& item);
    float getHeight() const;

    bool hasPicture() const { return m_hasPicture; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    std::array<engine::Text*, 4> m_values{};
    engine::Node* m_pNodeHerolist = nullptr;
    engine::ImageView* m_pImageArmy = nullptr;
    engine::Text* m_pTextLv = nullptr;
    engine::Text* m_pTextHerolv = nullptr;
    bool m_hasPicture = false;
};
