#pragma once

#include "base/CallbackOwner.h"

#include <functional>

/// How far a login has come. The step texts go to the server in client logs, so they must not change.
namespace LoginStep {

inline constexpr const char* kAccountRequested = "0";
inline constexpr const char* kAccountAnswered = "17";
inline constexpr const char* kServerListRequested = "18";
inline constexpr const char* kLoginServerDialled = "19";
inline constexpr const char* kGameServerDialled = "20";
inline constexpr const char* kUserInfoRequested = "21";
inline constexpr const char* kManagersCreated = "40";
inline constexpr const char* kFilesSaved = "60";
inline constexpr const char* kUserInfoLate = "80";
inline constexpr const char* kComplete = "100";

} // namespace LoginStep

/// One thing that the login, the download or the load tells the login screen. A text lasts only for the call.
struct LoginNotice {
    enum class Kind {
        /// `text` is the id of the status line's text.
        Tip,
        /// The status line turns through the loading tips.
        RotateTips,
        /// `value` is the percent to jump to.
        JumpTo,
        /// `value` is the percent to glide to.
        GlideTo,
        /// `text` is the server's version.
        ServerVersion,
        /// `value` is the seconds after which the login counts as timed out, in place of an earlier time-out.
        ArmTimeOut,
        StopTimeOut,
    };

    Kind kind = Kind::Tip;
    const char* text = nullptr;
    float value = 0;
};

/// What the login and the load tell the login screen. Each does nothing while nobody listens, as while the screen
/// is closed.
namespace LoginProgress {

/// The listener ends with its owner.
void listen(const CallbackOwner* owner, std::function<void(const LoginNotice&)> listener);

void showTip(const char* textId);
void rotateTips();
void showPercent(float percent);
void glideTo(float percent);
void showServerVersion(const char* text);
/// Records the step and shows its number as the percent.
void reach(const char* step);
void armTimeOut(float seconds);
void stopTimeOut();

} // namespace LoginProgress
