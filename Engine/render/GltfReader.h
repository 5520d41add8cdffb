#pragma once

#include "Engine/render/Model3D.h"

#include <string>

namespace engine {

/// Reads the triangles, skins, base colours and animations of a ".gltf" or ".glb" file.
/// Null, with the reason in `error`, when it is malformed.
Ref<Model3D> readGltf(const std::string& file, std::string& error);

} // namespace engine
