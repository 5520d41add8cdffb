#pragma once

/// Where the player has chosen to share something.
enum class MyEnumShareType { None = 0, LastContact = 1, League = 2, World = 3 };
