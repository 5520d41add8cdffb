#pragma once

#include "Engine/layout/Timeline.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/framework/tips/TextSysTips.h"
#include "UI/hero/HeroDrawUI.h"
#include "UI/hero/draw/DrawCard.h"
#include "UI/hero/draw/DrawResultPanel.h"
#include "app/audio/AudioManager.h"
#include "data/player/CUserManager.h"
#include "net/messages/hero.h"

#include <string>

/// What the single and the ten draw results `T` share: the animation, whose events `T::onFrameCallback` hears and
/// which a new hero's show holds; the panel below the cards with its again and cancel buttons; and the gold shown
/// there, which follows the player's.
template <class T>
class DrawResultDialog : public IUniqueDialog<T> {
public:
    void onCancelButtonClicked() { this->close(); }

    using IUniqueDialog<T>::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute) override
    {
        if (attribute == AttributeNumber::Gold)
            m_panel.showGold();
        IUniqueDialog<T>::onMainPlayerAttrChange(attribute);
    }

    /// A draw's answer, which starts the dialog over.
    struct ShowData {
        CMSG_HERO_DRAW_RETURN result;
    };
    void initData(const ShowData& data) { self().setInfo(data.result); }

    bool isPausedForShow() const { return m_bPausedForShow; }
    bool isEnded() const { return m_bEnded; }

protected:
    explicit DrawResultDialog(DrawSize size) : m_panel(size) { CUserManager::singleton()->RegListener(this); }
    ~DrawResultDialog() override { CUserManager::singleton()->UnRegListener(this); }

    /// Holds the animation until a result comes, and binds the panel and the controls that both results have.
    void bindResult(const Finder& find, const BindByName& onClick)
    {
        if (engine::Timeline* const timeline = this->m_reader.getTimeline()) {
            timeline->setFrameEventCallback([this](const std::string& event) { self().onFrameCallback(event); });
            timeline->pause();
        }
        m_panel.bind(find);
        onClick("m_pBtndrow_hero_1", [this] { self().onAgainButtonClicked(); });
        onClick("m_pBtndrow_hero_2", [this] { onCancelButtonClicked(); });
        onClick("m_pLayerMask", [this] { self().onMaskLayerClicked(); });
        for (const char* caption : {"m_pTextdrow_hero_try", "m_pTextdrow_hero_item", "m_pTextherotitle"})
            fillText(find.template get<engine::Text>(caption));
    }
    void initControls() override { AudioManager::singleton()->PlayEffect(kOpenSound); }
    void onClose() override
    {
        CUserManager::singleton()->UnRegListener(this);
        // The notes of what the cards turned speak of them: they do not stay to fade over the screen the player goes
        // back to.
        if (TextSysTips* const tips = TextSysTips::singleton())
            tips->clearCentre();
    }

    /// Shows a new hero and holds the animation until the show is tapped away.
    void pauseForShow(int heroId)
    {
        showNewHero(heroId, this->guarded([this] { self().onMaskLayerClicked(); }));
        if (engine::Timeline* const timeline = this->m_reader.getTimeline())
            timeline->pause();
        m_bPausedForShow = true;
    }
    /// Goes on after a new hero's show; false when no show held the animation.
    bool resumeAfterShow()
    {
        if (!m_bPausedForShow)
            return false;
        if (m_panel.m_pLayerHero_ck)
            m_panel.m_pLayerHero_ck->removeAllChildren();
        if (engine::Timeline* const timeline = this->m_reader.getTimeline())
            timeline->resume();
        m_bPausedForShow = false;
        return true;
    }
    /// Draws again with a ticket or for the price; the again button greys once a question is answered.
    void againWithPrice() const
    {
        m_panel.again(
            [] {
                HeroDrawUI::closeUI();
                T::closeUI();
            },
            [] {
                if (T* const open = T::_getDialog())
                    safeEnableButton(static_cast<DrawResultDialog*>(open)->m_panel.m_pBtndrow_hero_1, false);
            });
    }

    DrawResultPanel m_panel;
    bool m_bPausedForShow = false;
    bool m_bEnded = false;
    int m_nDrawKind = 0;

private:
    static constexpr uint16_t kOpenSound = 65;

    T& self() { return static_cast<T&>(*this); }
};
