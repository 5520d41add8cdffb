#pragma once

class CScienceMainUI;

/// Opens the research tree and returns it. For a city without the building it shows a tip and returns null.
CScienceMainUI* openResearch();
