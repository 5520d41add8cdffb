#pragma once

class TiXmlElement;

// How steps and conditions read the attributes of their element in the script. A missing element counts as one
// without the attribute, and an attribute that is not a number leaves the fallback.

/// Null when missing.
const char* tutorialAttribute(const TiXmlElement* element, const char* name);
/// The attribute as a number; `fallback` when it is missing.
int tutorialIntAttribute(const TiXmlElement* element, const char* name, int fallback = 0);
/// The attribute as a number; `fallback` when it is missing.
double tutorialDoubleAttribute(const TiXmlElement* element, const char* name, double fallback = 0);
