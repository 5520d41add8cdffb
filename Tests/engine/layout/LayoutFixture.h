#pragma once

#include "Engine/layout/LayoutLoader.h"
#include "Engine/scene/Node.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/scene/SceneTest.h"

#include <utility>

/// Loads layouts that a test writes out itself.
class LayoutFixture : public SceneTest {
protected:
    // A reader that a test puts in place of another builds nothing of the next test's layouts.
    ~LayoutFixture() override { engine::LayoutLoader::instance().setReaders(std::move(m_readers)); }

    static constexpr const char* kPath = "ui/test.csb";

    static void put(const std::string& name, std::string_view xml)
    {
        TestFiles::putAsset("resource/ui/" + name + ".layout", xml);
        engine::LayoutLoader::instance().clearCache();
    }

    /// Puts the layout on the scene as `root`.
    engine::Node* load(std::string_view xml, const engine::LayoutObservers& observers = {})
    {
        put("test", xml);
        root = engine::LayoutLoader::instance().createNode(kPath, observers);
        scene()->addChild(root);
        return root;
    }

    engine::Node& node(std::string_view name) const
    {
        engine::Node* found = root ? root->findDescendant(name) : nullptr;
        if (!found)
            throw std::runtime_error("no node named " + std::string(name));
        return *found;
    }

    engine::Rect box(std::string_view name) const { return node(name).getWorldBoundingBox(); }

    engine::Ref<engine::Node> root;

private:
    engine::LayoutLoader::Readers m_readers = engine::LayoutLoader::instance().readers();
};
