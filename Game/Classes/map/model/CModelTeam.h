#pragma once

#include "Engine/scene/Node.h"

#include <string>
#include <vector>

/// A layout whose placeholder nodes, named "p_0", "p_1" and so on, can each hold a further team.
class CModelTeam : public engine::Node {
public:
    /// A layout that cannot be loaded gives an empty team. Here and below, the action, face and angle are not used.
    static CModelTeam* create(const std::string& file, const std::string& action = {}, const std::string& face = {},
                              float angle = 0);

    void initFromFile(const std::string& file);
    void initModels(const std::string& /*action*/, const std::string& /*face*/, float /*angle*/) {}

    /// Does nothing when the layout has no placeholder of that index.
    void addSubTeam(int index, const std::string& file, const std::string& action = {}, const std::string& face = {},
                    float angle = 0);
    /// Null when the placeholder holds none.
    CModelTeam* getSubTeam(int index) const;

private:
    void notePlaceholder(engine::Node& node);

    std::vector<engine::Ref<engine::Node>> m_placeholders;
    std::vector<engine::Ref<CModelTeam>> m_subTeams;
};
