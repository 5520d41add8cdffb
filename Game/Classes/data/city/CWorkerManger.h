#pragma once

/// The city's workers.
class CWorkerManger {
public:
    static CWorkerManger* singleton();
};
