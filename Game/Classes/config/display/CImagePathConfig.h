#pragma once

#include "config/Table.h"

#include <string>
#include <unordered_map>

/// Picture files by key.
class CImagePathConfig : public Table<CImagePathConfig> {
public:
    CImagePathConfig() { loadConfig(); }

    /// Empty for an unknown key.
    const std::string& getPath(const std::string& key) const { return findRowOrEmpty(m_paths, key); }

    /// Loads the sprite sheets of the city's background.
    static void preLoadMaincityImage();

private:
    void loadConfig();

    std::unordered_map<std::string, std::string> m_paths;
};
