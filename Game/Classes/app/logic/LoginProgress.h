#pragma once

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

/// What the login and the load tell the login screen. Each does nothing while the screen is closed.
namespace LoginProgress {

void showTip(const char* textId);
void showPercent(float percent);
/// Records the step and shows its number as the percent.
void reach(const char* step);
void armTimeOut(float seconds);
void stopTimeOut();

} // namespace LoginProgress
