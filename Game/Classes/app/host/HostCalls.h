#pragma once

#include <cstdint>
#include <string>

// The static Java methods of the host's general classes. Where the host lacks one, the call does nothing and gives
// zero, false or an empty text.

void android_AutoLogin();
void android_LoginByDeviceInfo();
void android_LoginByGmail(const char* mail);
void android_LoginByFacebook();
void android_LoginByWeChat();
/// 1 if the host has the method.
int android_GetGoogleEmails();
void android_BindGoogleEmails(const char* mail);
void android_BindFaceBook();
void android_BindWeChat();
void android_RequestGameConfig();
void android_SetGameID(const char* gameId, const char* gameKey, int dataCentreType);
void android_switchLanguage();
void android_clearAcesskey();
void android_onGameLogin();

void android_RequestProducts();
void android_BuyProduct(int32_t productId, const char* payload);

/// Always 1.
int android_ExitGame();
std::string android_InvokeHelper_getMainObbPath();

bool android_loadDown_getOpenObb();
bool android_loadDown_getDownloadFinished();
int android_loadDown_getProgressBarMax();
int android_loadDown_getProgressBarCurrent();
bool android_loadDown_peekStateChanged();
bool android_loadDown_peekHasProgressInfo();
int android_loadDown_peekState();
