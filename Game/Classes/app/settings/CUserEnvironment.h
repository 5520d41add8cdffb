#pragma once

#include <map>
#include <string>

/// The small settings of one account on this device. Every change is saved at once.
class CUserEnvironment {
public:
    static CUserEnvironment* getInstance();

    /// Replaces the store with the main player's file; false when there is none.
    bool load();
    void save() const;

    int getUserValue(const std::string& key, int fallback) const;
    bool getUserValue(const std::string& key, bool fallback) const { return getUserValue(key, fallback ? 1 : 0) != 0; }
    void setUserValue(const std::string& key, int value);
    void setUserValue(const std::string& key, bool value) { setUserValue(key, value ? 1 : 0); }
    bool removeUserValue(const std::string& key);

private:
    std::map<std::string, std::string> m_values;
};
