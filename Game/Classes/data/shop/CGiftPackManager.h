#pragma once

/// The gift packs on offer.
class CGiftPackManager {
public:
    static CGiftPackManager* singleton();
};
