/*
 * Declares the gift row of one hero, made through create, which loads the layout and hands the
 * hero on to init.
 */
#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/mail/notice/MailNoticeRecords.h"

#include <array>

/// A hero that a system mail brings: portrait, stars, level, name and count.
class CMailNoticeHero : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/mail_notice_cell_hero.csb";
    // Sizes m_stars and numbers the layout's star nodes, m_pImageStars_0 to m_pImageStars_4, so it
    // must match the layout.
    static constexpr int kStars = 5;

    static CMailNoticeHero* create(const MailNoticeHeroData& hero);
    void init(const MailNoticeHeroData& hero);

protected:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;

private:
    engine::ImageView* m_pImageHero = nullptr;
    engine::Text* m_pTextHerolv = nullptr;
    engine::ImageView* m_pImgHero_photo = nullptr;
    std::array<engine::Node*, kStars> m_stars{};
    engine::Text* m_pTextItemname = nullptr;
    engine::Text* m_pTextItemnum = nullptr;
};
