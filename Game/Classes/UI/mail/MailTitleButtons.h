#pragma once

#include "UI/framework/WidgetTypes.h"
#include "config/enums/MailType.h"

#include <cstdint>

class CMail;
enum class E_MAIL_SHOW_TYPE;

// What the head rows of the report pages share: the paging buttons and the favourite box.

/// The previous and next buttons of a mail's head row: each enabled only where its group has a mail on that side,
/// its picture greyed where not. A mail outside its group has neither.
struct MailPagingButtons {
    engine::Widget* up = nullptr;
    engine::Widget* down = nullptr;
    engine::ImageView* upImage = nullptr;
    engine::ImageView* downImage = nullptr;

    void refresh(const CMail* mail, E_MAIL_SHOW_TYPE show) const;
    void hide() const;
};

/// Turns a mail's favourite mark over from its box. Marking with the favourites full only tells the player so and
/// changes nothing. Outside the mailbox's own list the mail may leave its group, so the paging buttons go.
void toggleMailFavorite(CMail* mail, engine::CheckBox* box, E_MAIL_SHOW_TYPE show, const MailPagingButtons& paging);

/// A mail that a report page shows, found again by its id when a later tap or answer needs it: by then it may be
/// gone. A page outside the mailbox shows the manager's viewed mail.
CMail* findShownMail(uint64_t id, MailType type, E_MAIL_SHOW_TYPE show);
