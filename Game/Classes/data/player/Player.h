#pragma once

#include "config/enums/AttributeNumber.h"

#include <string>
#include <unordered_map>

/// A player's name and attributes. It only holds values: CUserManager writes them and tells the listeners.
class Player {
public:
    Player();
    virtual ~Player() = default;

    /// 0 for an attribute that was never set.
    int64_t getValue(AttributeNumber attribute) const;
    void setValue(AttributeNumber attribute, int64_t value) { m_attributes[attribute] = value; }

    const char* getName() const { return m_name.c_str(); }
    /// Null is ignored.
    void setName(const char* name);
    bool isGM() const { return m_gm; }
    void setGM(bool gm) { m_gm = gm; }

private:
    std::unordered_map<AttributeNumber, int64_t> m_attributes;
    std::string m_name;
    bool m_gm = false;
};
