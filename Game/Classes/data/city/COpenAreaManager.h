#pragma once

/// The areas of the city that have been opened.
class COpenAreaManager {
public:
    static COpenAreaManager* singleton();
};
