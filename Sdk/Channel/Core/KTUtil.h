// The channel SDK's toolbox: input validation, the identifiers that go
// into every request, values kept in the keychain, the saved accounts with
// the automatic-login flag, short message boxes and the waiting indicator,
// notifications to the host, and the member-centre information.
//
// Saved accounts keep account names only: no password is ever stored. The
// last account's login token and member id are kept instead, so that the
// automatic login signs in again with the token.
#pragma once

#include "PlatformKit/Foundation/Geometry.h"
#include "PlatformKit/Foundation/Value.h"
#include "PlatformKit/Views/Controls.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class UserInfomation;

namespace KTUtil
{
// A saved account: "user" (account name) and "pass" (always empty).
struct SavedAccount
{
    std::string user;
    std::string pass;
};

// An image of the SDK's resource bundle: its resource name (what image
// views are given), its size in points and its scale (2 for an "@2x" file).
struct Image
{
    std::string name;
    plat::Size size;
    double scale = 1;
};

// The image "MarluneSDK.bundle/<name>" of the application bundle (the
// "@2x" file first on a screen of scale 2, then the name as given, then
// with ".png"); none for an empty name or a missing file.
std::optional<Image> imageNamed(const std::string& name);
// The resource name of imageNamed's image; "" when there is none.
std::string imageResourceName(const std::string& name);
// Six hex digits "RRGGBB"; alpha 1. Text of another form gives black.
plat::Color colorWithHex(const std::string& hex);

// Validation: the whole text matches, in ASCII only.
bool validateMobile(const std::string& text);
bool validateUserName(const std::string& text);
bool validateEmailAddress(const std::string& text);
bool validatePassword(const std::string& text);
bool validateNationalID(const std::string& text);

// Identifiers of every request.
std::string AppId();
std::string AppKey();
std::string ServerId();
std::string Token();
std::string Mid();
std::shared_ptr<UserInfomation> UserInformation();
void setUserInformation(std::shared_ptr<UserInfomation> user);
// The channel id of "MarluneSDK.bundle/ChannelID.plist" ("0000" without
// one); the bundle is never written.
std::string ChannelId();
// The install's UUID, made once and kept in the keychain.
std::string DeviceUUID();

std::optional<std::string> keychainValueForKey(const std::string& key);
void setKeychainValue(const std::string& value, const std::string& key);

// Saved accounts. `password` is accepted for the callers' sake and dropped.
void saveUserName(const std::string& name, const std::string& password);
void removeUsername(const std::string& name);
std::optional<SavedAccount> lastUserInformation();
std::vector<SavedAccount> allUserInformations();
bool isAutoLogin();
void setIsAutoLogin(bool on);
// The token and member id the automatic login signs in with.
void saveLoginToken(const std::string& token, const std::string& mid);
std::optional<std::pair<std::string, std::string>> savedLoginToken();

// The interface orientation the status bar shows (1 without an
// application) and whether the device is an iPad.
int statusBarOrientation();
bool isPad();

// Short texts and the waiting indicator: a text on the key window, or over
// a view of a screen for a while.
void messageBox(const std::string& text);
void messageBox(plat::View& view, const std::string& text, double seconds = 2.0);
// Takes away the box over the view, of either kind; a box elsewhere (the key
// window's) stays.
void messageBoxHidden(plat::View& view);
// The waiting indicator on the key window or over a view. Hiding takes away
// only that indicator: a text that has replaced it (the API client's error
// message) stays for its time.
void showHub();
void hideHub();
void showHubForView(plat::View& view);
void hideHubForView(plat::View& view);
void endAllEditting();

// Host notifications (object: the user, or none).
void sendLoginResultNotification(const std::shared_ptr<UserInfomation>& user);
// The registration's notification carries the reply as its "response".
void sendRigisterNoticifaction(const std::shared_ptr<UserInfomation>& user, const plat::Value& reply);
void sendLogoutResultNotification();

void setMemberCenterInfomation(plat::Value info);
const plat::Value& getMemberCenterInfomation();

// Forgets the cached identifiers and the flag (tests with a new sandbox).
void resetCaches();
} // namespace KTUtil

namespace MD5Util
{
// Lower-case hex digest of the text up to its first zero byte.
std::string md5(const std::string& text);
// Upper-case hex digest; empty for empty bytes.
std::string md5ForData(const std::string& bytes);
// Upper-case hex digest of a file; empty when unreadable or empty.
std::string md5ForFileContent(const std::string& path);
} // namespace MD5Util

// The empty text for null, else the value as text.
std::string notNullString(const plat::Value& value);
std::string safeObjectForKey(const plat::Value& dictionary, const std::string& key);
