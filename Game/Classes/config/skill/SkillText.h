#pragma once

#include <string>
#include <vector>

/// A skill's description with its placeholders filled from `values`. Where `nextValues` has an
/// entry at the same position, the placeholder shows the step from the one to the other.
std::string formatSkillText(const std::string& textId, const std::vector<std::string>& values,
                            const std::vector<std::string>& nextValues = {});
