/*
 * Fills a short note dialog, places it on screen and closes it after the given time. Each static
 * entry point ends in show, which opens the dialog and hands the info to showInfo. That sets the
 * picture and the lines, lays the tree out, restarts the closing timer and records where the
 * layout put the panel. From then on standClear works from that recorded home, moving the panel
 * off the kept-clear box and the guide's hole.
 */
#include "UI/framework/tips/CSystemTip.h"

#include "Engine/actions/Actions.h"
#include "Engine/layout/LayoutPass.h"
#include "Engine/render/Sprite.h"
#include "Engine/scene/Director.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/TextStyling.h"
#include "UI/framework/WidgetUtils.h"
#include "config/display/CImagePathConfig.h"
#include "tutorial/GuideHole.h"

using namespace engine;

namespace {

constexpr char kKeepOffKey[] = "standClear";

std::function<Rect()>& keptClear()
{
    static std::function<Rect()> box;
    return box;
}

void showLine(Text* label, const char* styleId, bool visible, const SSString* text)
{
    // A visible line without text gets an empty string, so the words of an earlier note do not
    // stay on the reused label.
    safeVisible(label, visible);
    if (visible)
        TextConfigManager::singleton()->getConfig(styleId).applyTo(label, text ? *text : SSString());
}

void showPicture(Sprite& sprite, const std::string& picture)
{
    sprite.setVisible(!picture.empty());
    if (picture.empty())
        return;
    // The size is read before the picture is set and put back afterwards, so a picture of any
    // dimensions fills the box the sprite already had.
    const Size size = sprite.getContentSize();
    sprite.setPicture(picture);
    sprite.setContentSize(size);
}

} // namespace

const TextInfo& CSystemTip::lookUp(const std::string& textId)
{
    return TextConfigManager::singleton()->getConfig(textId);
}

void CSystemTip::showText(const SSString& text)
{
    show({.secondLine = &text});
}

void CSystemTip::show(const SysTipInfo& info)
{
    showUI();
    if (CSystemTip* tip = _getDialog())
        tip->showInfo(info);
}

void CSystemTip::setKeptClear(std::function<Rect()> box)
{
    keptClear() = std::move(box);
}

void CSystemTip::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pImgFlag, "m_pImgFlag");
    find(m_pTextOne, "m_pTextOne");
    find(m_pTextTwo, "m_pTextTwo");
    find(m_pTextIntermediate, "m_pTextIntermediate");
    find(m_panel, "Panel_1");
}

void CSystemTip::initControls()
{
    if (auto* root = dynamic_cast<Widget*>(getRootNode()))
        root->setSwallowTouches(false);
}

void CSystemTip::showInfo(const SysTipInfo& info)
{
    // A note shown while the last one stood aside takes its place from the layout, not from where that one stood.
    if (m_panel && m_homeTaken)
        m_panel->setPosition(m_panelHome);
    updateUI(info);
    if (m_panel) {
        // Drops the timer of the note being replaced. Without this, a note shown 1.5 seconds into
        // a two-second one would close after half a second.
        m_panel->stopAllActions();
        m_panel->runAction(act::callAfter(info.duration, &CSystemTip::onTimeUp));
        // Home must be read after updateUI has laid the tree out and before standClear moves the
        // panel.
        m_panelHome = m_panel->getPosition();
        m_homeTaken = true;
        standClear();
        m_panel->scheduleFrameEnd(kKeepOffKey, [this] { standClear(); });
    }
}

void CSystemTip::standClear()
{
    // Starting from home each time keeps the shifts from adding up over the frames, and brings the
    // note back once nothing is in its way.
    m_panel->setPosition(m_panelHome);
    const Node* parent = m_panel->getParent();
    if (!parent)
        return;
    // The guide's hole comes last: what it points at matters most.
    for (const Rect& box : {keptClear() ? keptClear()() : Rect(), guide_hole::now()}) {
        if (box.isEmpty())
            continue;
        // The note's box is measured again for each obstacle, so the hole is tested against the
        // place the first shift left the note in.
        const float shift = guide_hole::shiftOff(m_panel->getWorldBoundingBox(), box, winSize().height);
        // The shift is in world units but the position is in the parent's space. Subtracting the
        // converted origin leaves only the parent's scale and rotation: under a parent scaled by
        // 2, a shift of 30 moves the panel by 15.
        if (shift != 0)
            m_panel->setPosition(m_panel->getPosition() + parent->convertToNodeSpace(Vec2(0, shift)) -
                                 parent->convertToNodeSpace(Vec2(0, 0)));
    }
}

Rect CSystemTip::getNoteBox() const
{
    return m_panel && m_panel->isVisibleInTree() ? m_panel->getWorldBoundingBox() : Rect();
}

void CSystemTip::onTimeUp()
{
    closeUI();
}

void CSystemTip::updateUI(const SysTipInfo& info)
{
    const bool hasTwoLines = info.firstLine != nullptr;
    // Only a null path on a two-line tip brings in the default picture; an empty path hides the
    // picture there too.
    std::string picture = info.imagePath ? info.imagePath : "";
    if (hasTwoLines && !info.imagePath)
        picture = CImagePathConfig::singleton()->getPath("default_note_image");
    if (m_pImgFlag)
        showPicture(*m_pImgFlag, picture);

    showLine(m_pTextOne, "item_msg_04", hasTwoLines, info.firstLine);
    showLine(m_pTextTwo, "item_msg_05", hasTwoLines, info.secondLine);
    showLine(m_pTextIntermediate, "item_msg_05", !hasTwoLines, info.secondLine);
    layOut(getRootNode());
}
