#pragma once

/// The list of sprite sheets. It keeps nothing and only feeds the sprite-frame cache.
class PlistTextureConfig {
public:
    /// Registers every sheet for loading on demand; with `loadPermanent`, also loads the permanent ones now.
    static void loadPlistInfo(bool loadPermanent);
};
