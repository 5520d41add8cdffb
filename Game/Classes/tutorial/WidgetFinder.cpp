#include "tutorial/WidgetFinder.h"

#include "UI/framework/UIManager.h"
#include "UI/framework/dialog/CUIDialogManager.h"
#include "UI/framework/dialog/IBaseDialog.h"
#include "UI/framework/messagebox/CMessageBoxConfirm.h"
#include "app/frame/CContinualRunner.h"
#include "base/Logging.h"
#include "map/world/RurerevMap.h"
#include "playback/components/SceneCSBUI.h"

#include <memory>
#include <string_view>
#include <vector>

using namespace engine;

namespace {

using WidgetCallback = std::function<void(Widget*)>;

std::vector<std::string> splitNames(const std::string& names)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t comma = names.find(',', start);
        parts.push_back(names.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            return parts;
        start = comma + 1;
    }
}

/// Asks the dialog for each name in turn until one is there. A dialog's lookup answers even for a name it lacks,
/// with null; those answers are held back, so that the caller hears null only once every name has failed. A dialog
/// that keeps the request to answer once it has built the control (a list still waiting for its rows) has not failed:
/// the caller waits for that answer instead.
void askDialog(IBaseDialog& dialog, const std::vector<std::string>& names, const WidgetCallback& callback)
{
    bool deferred = false;
    for (const std::string& name : names) {
        // Shared with the answer, which a dialog may give later, once it has built the control.
        auto answered = std::make_shared<bool>(false);
        bool heldNull = false;
        bool heard = false;
        const bool found = dialog.getWidgetAsync(name, [&heldNull, &heard, answered, callback](Widget* control) {
            if (!*answered)
                heard = true;
            if (control || *answered)
                callback(control);
            else
                heldNull = true;
        });
        *answered = true;
        if (found) {
            if (heldNull)
                callback(nullptr);
            return;
        }
        deferred = deferred || !heard;
        LOG_WARNING("Tutorial.findWidgetAsync: controller not found %s", name.c_str());
    }
    if (!deferred)
        callback(nullptr);
}

/// The main layer's first child of that name that carries a user object.
Node* mainLayerChild(std::string_view name)
{
    for (const Ref<Node>& child : UIManager::singleton()->getMainLayer()->getChildren())
        if (child->getName() == name && child->getUserObject())
            return child.get();
    return nullptr;
}

} // namespace

void findWidgetAsync(const std::string& uiName, const std::string& controlNames, WidgetCallback callback)
{
    const std::vector<std::string> names = splitNames(controlNames);
    if (uiName == "kingdommap") {
        const auto onFound = [&callback](Node* found) { callback(dynamic_cast<Widget*>(found)); };
        for (const std::string& name : names)
            if (RurerevMap::getInstance()->getWidgetAsync(name, onFound))
                return;
        return;
    }
    if (uiName == SceneCSBUI::kUIName) {
        for (const Ref<Node>& child : UIManager::singleton()->getMainLayer()->getChildren()) {
            if (child->getName() != uiName)
                continue;
            if (auto* playback = dynamic_cast<IBaseDialog*>(child.get())) {
                playback->getWidgetAsync(controlNames, callback);
                return;
            }
        }
    }
    if (uiName == CMessageBoxConfirm::kRootName) {
        if (Node* root = mainLayerChild(uiName)) {
            if (auto* link = dynamic_cast<CMessageBoxConfirm::Link*>(root->getUserObject())) {
                Node* control = nullptr;
                Size halfSize;
                if (link->box->getController(control, controlNames, halfSize))
                    callback(dynamic_cast<Widget*>(control));
                return;
            }
        }
    }
    if (IBaseDialog* dialog = _findDialog(uiName)) {
        askDialog(*dialog, names, callback);
        return;
    }
    // Not open yet: ask once the dialog is added, on the runner's next pass, when its controls are bound.
    UIManager::singleton()->setOnAddUIEvent(uiName, nullptr, [uiName, names, callback](Node* node) {
        auto* dialog = dynamic_cast<IBaseDialog*>(node);
        if (!dialog || dialog->getUIName() != uiName)
            return;
        const Ref<Node> held(dialog);
        CContinualRunner::singleton()->PostUserEvent(
            [held, uiName, names, callback] {
                askDialog(*static_cast<IBaseDialog*>(held.get()), names, callback);
                UIManager::singleton()->setOnAddUIEvent(uiName, nullptr, {});
            },
            eEventPriority::Normal);
    });
}
