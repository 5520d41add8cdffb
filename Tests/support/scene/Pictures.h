#pragma once

#include "Engine/core/Color.h"
#include "Engine/core/Geometry.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

/// Adds an SVG picture of upright, equally wide stripes. `name` ends in ".png"; it is also the result.
std::string putStripes(const std::string& name, engine::Size size, std::initializer_list<engine::Color> colors);

/// Compares red, green and blue, allowing for the driver's rounding.
testing::AssertionResult isNear(engine::Color actual, engine::Color expected, int tolerance = 3);
