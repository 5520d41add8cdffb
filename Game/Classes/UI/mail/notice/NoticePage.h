#pragma once

#include "UI/framework/WidgetTypes.h"

#include <string>
#include <vector>

class CMail;
class CMailUI;
class SSString;
enum class E_MAIL_SHOW_TYPE;

/// Fills "{1}", "{2}" ... of a text with the arguments in order.
SSString fillInOrder(const SSString& text, const std::vector<SSString>& arguments);

/// Appends the rows of a system mail to the page: its head, what it brings, the button that takes it while it is not
/// taken, and its text. A typed system mail whose body is no JSON object, or holds a value of the wrong type,
/// appends nothing.
void buildNoticePage(engine::ListView& page, CMail* mail, CMailUI* owner, E_MAIL_SHOW_TYPE show);
