/*
 * Spells a layout out into a tree of built-in elements: conditions are decided, parameters put in,
 * repeats unrolled, and templates, slots and includes replaced by what they stand for. The walk
 * runs through expand(), which appends to a list because one source element may make none, one or
 * many. The sources stay unchanged in the maps of read files, and results are copies. A bound on
 * nesting and one on the number of elements stop input that would grow without end.
 */
#include "Engine/layout/Expander.h"

#include "Engine/io/FileSystem.h"
#include "Engine/layout/Values.h"

namespace engine::layout {

// What the expansion of an element depends on. A repeat, template or include makes a new scope, so
// its changes end with it. The pointers are borrowed: the content belongs to the element that
// expandTemplate is working on, the file to m_filesRead.
struct Expander::Scope {
    /// Its attributes are the values of the "{name}" parameters.
    Element parameters;
    /// What the user of the template put inside it.
    const Elements* content = nullptr;
    /// The root of the file being read, which may define templates of its own.
    const Element* file = nullptr;
    // Grows by one with each include or template, but not with a repeat.
    int depth = 0;
};

namespace {

// The file itself has depth 0; 16 is still accepted and 17 fails.
constexpr int kMaxDepth = 16;
constexpr int kMaxRepeats = 1000;
/// The elements that one layout may spell out, each visit of an element and each round of a repeat, once its repeats,
/// templates, slots and includes are taken in: nested repeats multiply, and each is held to kMaxRepeats alone.
constexpr size_t kMaxElements = 20000;

// The element itself counts, so a leaf gives 1.
size_t nodesIn(const Element& element)
{
    size_t nodes = 1;
    for (const Element& child : element.children)
        nodes += nodesIn(child);
    return nodes;
}

/// Braces around anything but a parameter stay, as in a text's own "{1}". A value put in is not read again. Linear in
/// the text's length, however many braces it holds.
std::string substitute(const std::string& text, const Element& parameters)
{
    // With a="x", "{{a}{1}" gives "{x{1}": the name "{a" at the first brace is no parameter, the
    // second brace reuses the same closing one and finds "a", and "{1}" is copied as it stands.
    std::string result;
    size_t copied = 0;
    size_t close = 0;
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        // The brace that closes a run of opening ones closes each of them.
        if (close <= open && (close = text.find('}', open)) == std::string::npos)
            break;
        const std::string* value = parameters.find(std::string_view(text).substr(open + 1, close - open - 1));
        if (!value)
            continue;
        result.append(text, copied, open - copied).append(*value);
        copied = close + 1;
        open = close;
    }
    // The shortest replacement, "{}", would leave this at 2, so 0 means that nothing was replaced.
    return copied == 0 ? text : result.append(text, copied);
}

// Only an empty text and "false" do not hold; "0" does.
bool holds(const std::string& condition)
{
    return !condition.empty() && condition != "false";
}

// With if="{icon}" the element goes when the parameter is empty or "false". A name that is no
// parameter keeps its braces as text, and so holds.
bool isWanted(const Element& source, const Element& parameters)
{
    return holds(substitute(source.get("if", "true"), parameters)) &&
           !holds(substitute(source.get("unless"), parameters));
}

/// The element without children. An attribute whose parameter is empty is left out, so that a style shows through.
Element withParameters(const Element& source, const Element& parameters)
{
    Element element{source.tag, {}, {}, source.file, source.line};
    for (const auto& [name, text] : source.attributes) {
        std::string value = substitute(text, parameters);
        // An attribute written empty is kept; one that became empty through its parameters is
        // dropped. The two conditions have been decided by isWanted and must not reach the result.
        if (name != "if" && name != "unless" && (text.empty() || !value.empty()))
            element.set(name, std::move(value));
    }
    return element;
}

// An empty name finds a slot without a name. The search does not go on inside a slot.
bool hasSlot(const Element& element, const std::string& name)
{
    if (element.tag == "Slot")
        return element.get("name") == name;
    for (const Element& child : element.children) {
        if (hasSlot(child, name))
            return true;
    }
    return false;
}

// A style is added behind the root's own, so "a" and "b" give "a b"; any other attribute is
// replaced.
void overrideAttribute(Element& root, const std::string& name, const std::string& value)
{
    root.set(name, name == "style" ? root.get("style") + " " + value : value);
}

} // namespace

Expander::Expander(std::function<bool(const std::string&)> isBuiltIn) : m_isBuiltIn(std::move(isBuiltIn)) {}

Element Expander::expandFile(const std::string& file)
{
    m_elementsSpelt = 0;
    // An Error leaves the function before the clearing at the end, so files from a failed run may
    // still be here.
    m_filesRead.clear();
    Element root = expandFile(file, 0);
    m_filesRead.clear();
    return root;
}

// One count runs through the file with all its includes and templates. It is raised before the
// elements are made, which keeps the memory bounded too.
void Expander::countSpelt(size_t nodes, const Element& where)
{
    m_elementsSpelt += nodes;
    if (m_elementsSpelt > kMaxElements)
        where.fail("the layout spells out more than " + std::to_string(kMaxElements) +
                   " elements with its repeats, templates and includes");
}

void Expander::fillSlot(const Element& slot, const Elements& content, Elements& out)
{
    const std::string name = slot.get("name");
    for (const Element& element : content) {
        if (element.get("slot") == name) {
            // The content was made once; each slot that it fills makes it again.
            countSpelt(nodesIn(element), slot);
            out.push_back(element);
            // Left on, the attribute would be matched again where this slot itself stands inside
            // the use of another template.
            out.back().take("slot");
        }
    }
}

Element Expander::expandFile(const std::string& file, int depth)
{
    // A file included again, as within a repeat, is read once.
    auto known = m_filesRead.find(file);
    if (known == m_filesRead.end())
        known = m_filesRead.emplace(file, Element::read(file)).first;
    // The reference stays good while nested includes add files, as an unordered_map does not move
    // its elements when it grows.
    const Element& root = known->second;
    // An included file starts afresh: neither the parameters nor the slot content of the including
    // file reach it. Only the depth carries on.
    return expandSingle(root, Scope{{}, nullptr, &root, depth});
}

Element Expander::expandSingle(const Element& source, const Scope& scope)
{
    if (scope.depth > kMaxDepth)
        source.fail("templates or includes that contain themselves");
    Elements result;
    expand(source, scope, result);
    // A false condition makes no node, and a repeat at the root may make several.
    if (result.size() != 1)
        source.fail("this must make exactly one node");
    return std::move(result.front());
}

Expander::Elements Expander::expandChildren(const Element& source, const Scope& scope)
{
    Elements children;
    for (const Element& child : source.children)
        expand(child, scope, children);
    return children;
}

void Expander::expand(const Element& source, const Scope& scope, Elements& out)
{
    countSpelt(1, source);
    // A definition makes nothing where it stands; findTemplate looks it up when its tag is used.
    if (source.tag == "Template" || !isWanted(source, scope.parameters))
        return;

    Element element = withParameters(source, scope.parameters);
    if (element.tag == "Repeat") {
        // Gets the source as well, because its children must be expanded anew in each round with
        // that round's parameters.
        expandRepeat(element, source, scope, out);
    } else if (element.tag == "Slot") {
        // Outside a template there is no content, and a slot makes nothing.
        if (scope.content)
            fillSlot(element, *scope.content, out);
    } else {
        // The children are spelt out in the scope where they are written, before a template or
        // include takes them in, so their parameters are those of the user and not of the
        // template.
        element.children = expandChildren(source, scope);
        if (element.tag == "Include")
            out.push_back(expandInclude(element, scope));
        else if (m_isBuiltIn(element.tag))
            out.push_back(std::move(element));
        else
            out.push_back(expandTemplate(element, scope));
    }
}

void Expander::expandRepeat(Element& repeat, const Element& source, const Scope& scope, Elements& out)
{
    const std::vector<std::string> values = split(repeat.take("values"), ' ');
    const auto count = takeValue(repeat, "count");
    const auto from = takeValue(repeat, "from");
    const std::string counter = repeat.find("var") ? repeat.take("var") : "i";
    rejectOtherAttributes(repeat);

    // With count="5" and values="a b" the rounds see a, b, a, b, a. Without a count there is one
    // round for each value, and a negative count makes none.
    const int rounds = count ? count->integer() : static_cast<int>(values.size());
    if (rounds > kMaxRepeats)
        repeat.fail("too many repeats");
    // A copy, so the counter hides a parameter of the same name only within this repeat.
    Scope inner = scope;
    for (int round = 0; round < rounds; ++round) {
        // Counting the round itself bounds nested repeats that have no children.
        countSpelt(1, repeat);
        // The sum is made in 64 bits, as a start near the largest int would overflow. Without
        // "from" it starts at 1.
        inner.parameters.set(counter, std::to_string(int64_t{from ? from->integer() : 1} + round));
        if (!values.empty())
            inner.parameters.set("value", values[round % values.size()]);
        for (const Element& child : source.children)
            expand(child, inner, out);
    }
}

Element Expander::expandInclude(Element& include, const Scope& scope)
{
    const std::string file = sourceFileOf(include.require("file"));
    // Removed so that it is not laid over the included root along with the other attributes.
    include.take("file");
    const FileSystem::NamedBy namedBy(include.file);
    if (!FileSystem::instance().exists(file, "the layout loader"))
        include.fail("no such file \"" + file + "\"");

    Element root = expandFile(file, scope.depth + 1);
    root.isIncluded = true;
    for (const auto& [name, value] : include.attributes)
        overrideAttribute(root, name, value);
    // These children were expanded in the including file's scope, and follow the root's own.
    root.children.insert(root.children.end(), include.children.begin(), include.children.end());
    return root;
}

Element Expander::expandTemplate(Element& use, const Scope& scope)
{
    const Element& definition = findTemplate(use, scope);
    // A shared template is read without a look at its shape, so it is checked at each use.
    if (definition.tag != "Template" || definition.children.size() != 1)
        definition.fail("expected a <Template> around one element");

    // The definition's attributes are the parameters with their defaults, and the user's own
    // parameters are not visible inside. The file stays that of the user, so its own templates are
    // found within a shared one too.
    Scope inner{definition, &use.children, scope.file, scope.depth + 1};
    inner.parameters.children.clear();
    // Walks the definition and not the copy, whose list set() changes. What is taken from the use
    // here is no longer laid over the root below.
    for (const auto& [name, fallback] : definition.attributes) {
        if (use.find(name))
            inner.parameters.set(name, use.take(name));
    }

    Element root = expandSingle(definition.children.front(), inner);
    // Later failures at this node name the place of use and not the template's file.
    root.file = use.file;
    root.line = use.line;
    for (const auto& [name, value] : use.attributes)
        overrideAttribute(root, name, value);
    for (const Element& child : use.children) {
        // The slots were filled while the template was expanded. The definition is asked, not the
        // result, so a child whose slot a condition has left out is dropped without an error.
        if (hasSlot(definition, child.get("slot")))
            continue;
        if (child.find("slot"))
            child.fail("<" + use.tag + "> has no slot \"" + child.get("slot") + "\"");
        root.children.push_back(child);
    }
    return root;
}

// The file's own templates come first and hide shared ones of the same name. A shared one is read
// on first use and kept for the files that follow.
const Element& Expander::findTemplate(const Element& use, const Scope& scope)
{
    for (const Element& child : scope.file->children) {
        if (child.tag == "Template" && child.get("id") == use.tag)
            return child;
    }
    if (const auto known = m_sharedTemplates.find(use.tag); known != m_sharedTemplates.end())
        return known->second;

    const std::string file = "ui/templates/" + use.tag + ".layout";
    if (!FileSystem::instance().exists(file, "the layout loader"))
        use.fail("unknown element <" + use.tag + ">");
    return m_sharedTemplates.emplace(use.tag, Element::read(file)).first->second;
}

} // namespace engine::layout
