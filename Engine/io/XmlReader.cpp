#include "Engine/io/XmlReader.h"

#include <tinyxml2.h>

namespace engine {

static_assert(TINYXML2_MAX_ELEMENT_DEPTH == XmlReader::kMaxDepth + 2,
              "the depth that the game states is the one that its parser holds to");

bool XmlReader::parse(tinyxml2::XMLDocument& document, std::string_view text)
{
    // The parser copies the bytes it is given and ends them itself: a text cut within a character ends there.
    return document.Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS;
}

bool XmlReader::tooDeep(const tinyxml2::XMLDocument& document)
{
    return document.ErrorID() == tinyxml2::XML_ELEMENT_DEPTH_EXCEEDED;
}

std::string XmlReader::whyNot(const tinyxml2::XMLDocument& document)
{
    if (!document.Error())
        return {};
    if (tooDeep(document))
        return "elements nested deeper than " + std::to_string(kMaxDepth) + " levels";
    return document.ErrorName();
}

} // namespace engine
