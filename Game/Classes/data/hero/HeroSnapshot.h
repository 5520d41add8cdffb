#pragma once

#include <memory>
#include <string>
#include <string_view>

class ClientHeroInfo;

// A snapshot is the JSON object in which players' games show each other a hero. Its keys are fixed by that
// exchange, misspellings included.

std::string writeHeroSnapshot(const ClientHeroInfo& hero);
/// Null for a text that is not JSON, for the service's error reply, and for a hero that the table lacks.
std::unique_ptr<ClientHeroInfo> readHeroSnapshot(std::string_view json);
