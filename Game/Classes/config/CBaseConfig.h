#pragma once

/// A table that can be asked to read its file again.
class CBaseConfig {
public:
    virtual ~CBaseConfig() = default;

    virtual bool init() = 0;
    virtual bool reload() = 0;
};
