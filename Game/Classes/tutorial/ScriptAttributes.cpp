/*
 * Wraps TinyXML's attribute lookups so that a null element is accepted, which lets callers pass on
 * whatever element they hold.
 */
#include "tutorial/ScriptAttributes.h"

#include <tinyxml.h>

const char* tutorialAttribute(const TiXmlElement* element, const char* name)
{
    return element ? element->Attribute(name) : nullptr;
}

int tutorialIntAttribute(const TiXmlElement* element, const char* name, int fallback)
{
    // TinyXML writes `value` only on success, so it has to start as the fallback.
    int value = fallback;
    if (element)
        element->QueryIntAttribute(name, &value);
    return value;
}

double tutorialDoubleAttribute(const TiXmlElement* element, const char* name, double fallback)
{
    double value = fallback;
    if (element)
        element->QueryDoubleAttribute(name, &value);
    return value;
}
