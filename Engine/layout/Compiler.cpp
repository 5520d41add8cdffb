/*
 * Compiles a layout file into a tree of records. The expander first spells the file out; the walk
 * then goes from the root down, and at each element the timeline, particles, placement and
 * properties are taken in that order from the same mutable element. Each step removes the
 * attributes it understands, so the rejection of the others has to come last. Children are styled
 * and aligned by their parent before they are compiled themselves. The theme is read once and
 * serves all later files.
 */
#include "Engine/layout/Compiler.h"

#include "Engine/layout/AnimationParser.h"
#include "Engine/layout/LayoutLoader.h"
#include "Engine/layout/PlacementParser.h"
#include "Engine/layout/Values.h"
#include "Engine/render/ParticleSystem.h"

#include <variant>

namespace engine::layout {

namespace {

// Makes one pointer-to-member alternative for each type, so that a Field holds both the place in
// the record and, by its active alternative, the way to read it.
template <class... Types>
using FieldOf = std::variant<Types LayoutRecord::*...>;
using Field = FieldOf<std::string, float, int, bool, Vec2, Color, std::optional<int>, std::optional<bool>,
                      std::optional<Vec2>, std::optional<Color>, std::optional<Edges>>;

// Pairs an attribute with the member that receives it. A further plain attribute needs a line
// here; a member of a type that Field lacks also needs an alternative there and an overload in
// FieldReader.
const std::pair<std::string_view, Field> kFields[] = {
    {"name", &LayoutRecord::name},
    {"property", &LayoutRecord::property},
    {"tag", &LayoutRecord::tag},
    {"z", &LayoutRecord::z},
    {"anchor", &LayoutRecord::anchor},
    {"scale", &LayoutRecord::scale},
    {"rotation", &LayoutRecord::rotation},
    {"opacity", &LayoutRecord::opacity},
    {"tint", &LayoutRecord::tint},
    {"visible", &LayoutRecord::visible},
    {"touch", &LayoutRecord::touch},
    {"enabled", &LayoutRecord::enabled},
    {"clip", &LayoutRecord::clip},
    {"picture", &LayoutRecord::picture},
    {"pressed", &LayoutRecord::pressed},
    {"disabled", &LayoutRecord::disabled},
    {"mark", &LayoutRecord::mark},
    {"thumb", &LayoutRecord::thumb},
    {"file", &LayoutRecord::file},
    {"slice", &LayoutRecord::slice},
    {"fill", &LayoutRecord::fill},
    {"flipX", &LayoutRecord::flipX},
    {"flipY", &LayoutRecord::flipY},
    {"additive", &LayoutRecord::additive},
    {"cover", &LayoutRecord::cover},
    {"text", &LayoutRecord::text},
    {"placeholder", &LayoutRecord::placeholder},
    {"font", &LayoutRecord::font},
    {"fontSize", &LayoutRecord::fontSize},
    {"color", &LayoutRecord::color},
    {"outline", &LayoutRecord::outline},
    {"outlineColor", &LayoutRecord::outlineColor},
    {"shadow", &LayoutRecord::shadow},
    {"underline", &LayoutRecord::underline},
    {"lines", &LayoutRecord::lines},
    {"cell", &LayoutRecord::cell},
    {"first", &LayoutRecord::first},
    {"maxLength", &LayoutRecord::maxLength},
    {"value", &LayoutRecord::value},
    {"max", &LayoutRecord::max},
    {"checked", &LayoutRecord::checked},
    {"reverse", &LayoutRecord::reverse},
    {"bounce", &LayoutRecord::bounce},
    {"direction", &LayoutRecord::direction},
    {"shape", &LayoutRecord::shape},
};

/// Reads a value as whatever type the field has.
struct FieldReader {
    // Both references are borrowed; a reader is made and used within one expression.
    const Value& value;
    const Theme& theme;

    void read(std::string& field) const { field = value.text(); }
    void read(float& field) const { field = value.number(); }
    void read(int& field) const { field = value.integer(); }
    void read(bool& field) const { field = value.flag(); }
    void read(Vec2& field) const { field = value.pair(); }
    void read(Color& field) const { field = value.color(theme); }
    void read(Edges& field) const { field = value.edges(); }
    template <class T>
    void read(std::optional<T>& field) const
    {
        // An empty text counts as an absent attribute here, and the optional stays as it was. The
        // plain fields have no such state, so their text is converted even when empty.
        if (value.text().empty())
            return;
        T content{};
        read(content);
        field = content;
    }
};

// The three flow containers share one reader: "Row" gives "PanelReader", while "Button" gives
// "ButtonReader". The constructor's test for built-in tags uses the same mapping as the records,
// and the two must agree.
std::string readerNameOf(const std::string& tag)
{
    const bool isPanel = tag == "Row" || tag == "Column" || tag == "Grid";
    return (isPanel ? "Panel" : tag) + "Reader";
}

/// Moves out the animations that belong to this element's file, wherever a template has put them.
void extractAnimations(Element& element, std::vector<Element>& animations)
{
    for (Element& child : element.children) {
        // The animations are gathered in document order. The walk stops at an included root, which
        // keeps its own until compileElement reaches it.
        if (child.tag == "Animation")
            animations.push_back(child);
        else if (!child.isIncluded)
            extractAnimations(child, animations);
    }
    // Erased after the loop, since removing a child during it would invalidate the iteration. The
    // recursive calls have already cleaned the deeper levels.
    std::erase_if(element.children, [](const Element& child) { return child.tag == "Animation"; });
}

// Gives null if the file has no animation. It must run before the children are compiled, because
// an <Animation> that is still in the tree fails there as out of place.
std::shared_ptr<const TimelineData> takeTimeline(Element& root, const Theme& theme)
{
    std::vector<Element> animations;
    extractAnimations(root, animations);
    if (animations.empty())
        return nullptr;
    auto timeline = std::make_shared<TimelineData>();
    // The animations are copies detached from the tree, so moving one out leaves the root that is
    // passed along intact.
    for (Element& animation : animations)
        timeline->push_back(parseAnimation(std::move(animation), root, theme));
    return timeline;
}

/// A text in a flow starts at the left, or where its column says; a text on its own is centred.
void alignTexts(Element& parent, const Placement& placement, const std::string& align)
{
    if (placement.flow == Flow::Free)
        return;
    // In any flow but a row a text takes over the align that its parent was written with. In a
    // row, or where the parent has none, it gets "left".
    const bool followsParent = placement.flow != Flow::Row && !align.empty();
    for (Element& child : parent.children) {
        if (isTextTag(child.tag) && !child.find("align") && !child.find("dock") && !child.find("pos"))
            child.set("align", followsParent ? align : "left");
    }
}

/// Takes the emitter's settings, and leaves what any node may have.
std::shared_ptr<const ParticleSettings> takeParticles(Element& element)
{
    auto settings = std::make_shared<ParticleSettings>();
    // The predicate has an effect as well as an answer: set() stores the setting, and true removes
    // the attribute. This relies on erase_if asking exactly once for each attribute.
    std::erase_if(element.attributes, [&](const Element::Attribute& attribute) {
        return settings->set(attribute.first, attribute.second);
    });
    return settings;
}

} // namespace

// The three animation tags have no reader and are therefore named here. The lambda keeps a
// reference to the loader and asks it at each tag, so readers registered later count too, and the
// loader must outlive the compiler.
Compiler::Compiler(const LayoutLoader& readers)
    : m_expander([&readers](const std::string& tag) {
          return tag == "Animation" || tag == "Track" || tag == "Event" || readers.findReader(readerNameOf(tag));
      })
{}

LayoutRecord Compiler::compile(const std::string& file)
{
    if (!m_theme)
        m_theme = Theme::read();
    Element root = m_expander.expandFile(file);
    // Only the root is styled here; compileElement styles the children of each element before it
    // goes into them.
    m_theme->applyTo(root);
    return compileElement(root, nullptr, 0);
}

// The parent is null only for the root of the compiled file. The order is the element's index
// among its siblings, from 0.
LayoutRecord Compiler::compileElement(Element& element, const Placement* parent, int order)
{
    // Animations have been moved out with their tracks and events by now. What still arrives is,
    // for example, a <Track> outside any animation or an <Animation> as the root of a file.
    if (element.tag == "Animation" || element.tag == "Track" || element.tag == "Event")
        element.fail("<" + element.tag + "> is out of place");

    LayoutRecord record;
    record.readerName = readerNameOf(element.tag);
    if (!parent || element.isIncluded)
        record.timeline = takeTimeline(element, *m_theme);
    if (element.tag == "Particles")
        record.particles = takeParticles(element);

    // Set aside before takePlacement works on the element, because alignTexts needs the text as it
    // was written.
    const std::string align = element.get("align");
    Placement placement = takePlacement(element, parent);
    placement.order = order;
    record.placement = std::make_shared<Placement>(placement);
    takeProperties(element, record);

    // All children are styled before alignTexts looks at their attributes, and both come before
    // the first child is compiled, since compiling takes attributes away.
    for (Element& child : element.children)
        m_theme->applyTo(child);
    alignTexts(element, placement, align);
    for (Element& child : element.children)
        record.children.push_back(compileElement(child, &placement, static_cast<int>(record.children.size())));
    return record;
}

void Compiler::takeProperties(Element& element, LayoutRecord& record) const
{
    // "auto" is another spelling of "0" and is replaced first, so that the table below reads an
    // ordinary value.
    if (element.get("lines") == "auto")
        element.set("lines", "0");
    for (const auto& [name, field] : kFields) {
        // Without the attribute the field keeps the record's default. The visit picks the read()
        // overload that fits the member's type.
        if (const auto value = takeValue(element, name))
            std::visit([&](auto member) { FieldReader{*value, *m_theme}.read(record.*member); }, field);
    }
    // The table has already taken the attribute, so a Value is made afresh from the stored text to
    // reject it. An empty text passes as unset.
    const std::string& direction = record.direction;
    if (!direction.empty() && direction != "vertical" && direction != "horizontal" && direction != "both")
        Value(element, "direction", direction).reject();
    if (!record.shape.empty() && record.shape != "line" && record.shape != "arc")
        Value(element, "shape", record.shape).reject();
    rejectOtherAttributes(element);
}

} // namespace engine::layout
