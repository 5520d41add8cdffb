#pragma once

/// Replaces some of the layout loader's readers by the game's own, once: plain nodes become widgets, buttons zoom
/// when pressed and 3D game nodes are left empty.
bool _initObjectFactory(); // NOLINT(bugprone-reserved-identifier): the name the launch code knows it by
