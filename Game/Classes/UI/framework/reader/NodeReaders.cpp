/*
 * Registers three readers with the layout loader's singleton under the record types they serve.
 * They are members of one function-local static, so the first call builds and registers them, and
 * later calls only return true.
 */
#include "UI/framework/reader/NodeReaders.h"

#include "Engine/layout/LayoutLoader.h"
#include "Engine/layout/NodeReader.h"
#include "Engine/widgets/Button.h"

namespace {

using engine::LayoutRecord;
using engine::Node;

constexpr float kButtonPressZoom = 0.2f;

class WidgetNodeReader : public engine::NodeReader {
public:
    Node* createNode(const LayoutRecord& record) override
    {
        auto* widget = engine::create<engine::Widget>();
        // Set before the record's properties, so that an anchor given there can still replace it.
        widget->setAnchorPoint({0, 0});
        applyProperties(*widget, record);
        return widget;
    }
};

class ButtonReader : public engine::ButtonReader {
public:
    void applyProperties(Node& node, const LayoutRecord& record) override
    {
        // The base reader goes first, so that the two settings below hold whatever the record
        // says.
        engine::ButtonReader::applyProperties(node, record);
        auto& button = static_cast<engine::Button&>(node);
        button.setPressedActionEnabled(true);
        button.setZoomScale(kButtonPressZoom);
    }
};

class EmptyNodeReader : public engine::NodeReader {
public:
    Node* createNode(const LayoutRecord&) override { return engine::create<Node>(); }
};

struct ObjectFactoryIniter {
    ObjectFactoryIniter()
    {
        auto& loader = engine::LayoutLoader::instance();
        loader.registerReader("NodeReader", widgetReader);
        loader.registerReader("ButtonReader", buttonReader);
        loader.registerReader("GameNode3DReader", emptyReader);
    }

    // Members are built before the constructor's body runs, so the readers exist by the time they
    // are registered.
    WidgetNodeReader widgetReader;
    ButtonReader buttonReader;
    EmptyNodeReader emptyReader;
};

} // namespace

bool _initObjectFactory()
{
    static ObjectFactoryIniter readers;
    return true;
}
