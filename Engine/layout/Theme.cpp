/*
 * Builds the theme from one file and lays its styles under an element's own attributes. Entries
 * are resolved in file order against the half-built theme, so a colour or a style can refer only
 * to entries above it. Reading a style and styling an element work alike: the own attributes are
 * set aside, the named styles are written from left to right, and the own ones are written last so
 * that they win.
 */
#include "Engine/layout/Theme.h"

#include "Engine/io/ContentLoaders.h"
#include "Engine/io/FileSystem.h"
#include "Engine/layout/LayoutLoader.h"
#include "Engine/layout/Values.h"
#include "Engine/scene/Node.h"

namespace engine::layout {

namespace {

constexpr const char* kThemeFile = "ui/theme.layout";
constexpr std::string_view kThemeAsset = "resource/ui/theme.layout";
static_assert(kThemeAsset.ends_with(kThemeFile));
const ContentLoaders::Registration theme({
    .name = "the layouts' theme",
    .file = [] { return std::string(kThemeAsset); },
    .load =
        [] {
            LayoutLoader::instance().clearCache();
            const Ref<Node> root = LayoutLoader::instance().createNode("ui/sweep.csb");
        },
});

void setAll(Element& target, const std::vector<Element::Attribute>& attributes)
{
    for (const auto& [name, value] : attributes)
        target.set(name, value);
}

} // namespace

Theme Theme::read()
{
    Theme theme;
    if (!FileSystem::instance().exists(kThemeFile, "the layout loader"))
        return theme;

    for (Element& entry : Element::read(kThemeFile).children) {
        const std::string id = entry.require("id");
        // Taken out so that the id does not become one of the attributes that the style hands on.
        entry.take("id");
        if (entry.tag == "Color") {
            // The value is worked out before the slot is made, so a colour may be the name of an
            // earlier one.
            theme.m_colors[id] = Value(entry, "value", entry.require("value")).color(theme);
        } else if (entry.tag == "Style") {
            const std::string bases = entry.take("style");
            const auto own = std::exchange(entry.attributes, {});
            theme.addNamedStyles(entry, bases);
            setAll(entry, own);
            // `emplace` leaves the first style as it was and reports the second.
            if (!theme.m_styles.emplace(id, entry.attributes).second)
                entry.fail("the style \"" + id + "\" exists already");
        } else {
            entry.fail("a theme holds no <" + entry.tag + ">");
        }
    }
    return theme;
}

const Color* Theme::findColor(const std::string& name) const
{
    const auto found = m_colors.find(name);
    return found == m_colors.end() ? nullptr : &found->second;
}

void Theme::applyTo(Element& element) const
{
    const std::string names = element.take("style");
    const auto own = std::exchange(element.attributes, {});
    // The tag's style goes in first as the weakest: a Text with style="a b" gets the style "Text",
    // then "a", then "b".
    if (const auto ofTag = m_styles.find(element.tag); ofTag != m_styles.end())
        setAll(element, ofTag->second);
    addNamedStyles(element, names);
    setAll(element, own);
}

void Theme::addNamedStyles(Element& target, const std::string& names) const
{
    for (const std::string& name : split(names, ' ')) {
        const auto style = m_styles.find(name);
        if (style == m_styles.end())
            target.fail("the theme has no style \"" + name + "\"");
        setAll(target, style->second);
    }
}

} // namespace engine::layout
