#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "config/league/LeagueQuestConfigManager.h"

#include <array>

namespace engine {
class ImageView;
}

/// A league quest's picture under as many stars as its quality.
class LeagueTaskIcon : public IBaseUIComponent {
public:
    static constexpr int kStars = 5;

    static LeagueTaskIcon* create();
    void show(const LeagueQuestConfigManager::Quest& quest);

protected:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;

private:
    std::array<engine::ImageView*, kStars> m_stars{};
    engine::ImageView* m_pImageIcon = nullptr;
};

/// Shows the stars of a quest of `quality` among the five: star k from 1 while the quality is at least k.
void showQualityStars(const std::array<engine::ImageView*, LeagueTaskIcon::kStars>& stars, int quality);
