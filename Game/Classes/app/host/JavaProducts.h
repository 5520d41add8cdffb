#pragma once

#include "Engine/platform/JavaHost.h"
#include "app/host/ProductItem.h"

#include <vector>

/// Reads the host's list of product objects. Null entries are skipped, and null values stay zero or empty.
std::vector<ProductItem> readJavaProducts(JNIEnv* env, jobject list);
