#include "Sdk/Channel/Core/KTUtil.h"

#include "Platform/iOS/PlayerInterface.h"
#include "PlatformKit/App/Application.h"
#include "PlatformKit/App/Device.h"
#include "PlatformKit/Bundle/Bundle.h"
#include "PlatformKit/Bundle/PropertyList.h"
#include "PlatformKit/Keychain/Keychain.h"
#include "PlatformKit/Notifications/NotificationCenter.h"
#include "PlatformKit/Views/ProgressHud.h"
#include "PlatformKit/Views/Screen.h"
#include "Sdk/Channel/Core/UserInfomation.h"
#include "Sdk/Channel/Platform/RUVuvadiro.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace KTUtil
{
namespace
{
constexpr const char* kValues = "KTGameCenter";
constexpr const char* kAllUsers = "MarluneAllUsers";
constexpr const char* kLastUser = "MarluneLastUser";
constexpr const char* kAutoLoginAccount = "_MarluneAutoLogin";
constexpr const char* kTokenKey = "Login_Token";
constexpr const char* kMidKey = "Login_Mid";

struct State
{
    bool loaded = false;
    bool autoLogin = false;
    std::string channelId, deviceUUID;
    plat::Value memberCenter;
};

State& Util()
{
    static State state;
    if (!state.loaded)
    {
        state.loaded = true;
        std::optional<std::string> flag = plat::Keychain::find(kLastUser, kAutoLoginAccount);
        state.autoLogin = flag && *flag == "YES";
    }
    return state;
}

// The validators' character classes, ASCII only: any other byte never
// matches.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAlnum(char c) { return IsDigit(c) || IsLetter(c); }
bool IsWord(char c) { return IsAlnum(c) || c == '_'; }

bool AllOf(const std::string& text, size_t from, bool (*test)(char))
{
    for (size_t i = from; i < text.size(); ++i)
        if (!test(text[i]))
            return false;
    return true;
}

// A host of word runs joined by single '-' or '.', with at least one '.'.
bool IsMailHost(const std::string& text, size_t from)
{
    bool dot = false;
    bool afterWord = false;
    for (size_t i = from; i < text.size(); ++i)
    {
        const char c = text[i];
        if (IsWord(c))
            afterWord = true;
        else if ((c == '.' || c == '-') && afterWord)
        {
            dot = dot || c == '.';
            afterWord = false;
        }
        else
            return false;
    }
    return dot && afterWord;
}
std::string NewUUID()
{
    std::random_device device;
    std::mt19937_64 random(device());
    unsigned char bytes[16];
    for (unsigned char& b : bytes)
        b = static_cast<unsigned char>(random());
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);
    char text[37];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", bytes[0],
                  bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                  bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}
} // namespace

// 13x, 15x but 154, and 18x, then eight digits.
bool validateMobile(const std::string& text)
{
    if (text.size() != 11 || !AllOf(text, 0, IsDigit) || text[0] != '1')
        return false;
    return text[1] == '3' || text[1] == '8' || (text[1] == '5' && text[2] != '4');
}
// A letter, then one to nine letters or digits.
bool validateUserName(const std::string& text)
{
    return text.size() >= 2 && text.size() <= 10 && IsLetter(text[0]) && AllOf(text, 1, IsAlnum);
}
// Letters, digits and "_.+-" before the one "@", a dotted host after it.
bool validateEmailAddress(const std::string& text)
{
    const size_t at = text.find('@');
    if (at == 0 || at == std::string::npos)
        return false;
    for (size_t i = 0; i < at; ++i)
    {
        const char c = text[i];
        if (!IsWord(c) && c != '.' && c != '+' && c != '-')
            return false;
    }
    return IsMailHost(text, at + 1);
}
bool validatePassword(const std::string& text)
{
    return text.size() >= 6 && text.size() <= 16 && AllOf(text, 0, IsAlnum);
}
// Five digits and a letter or digit.
bool validateNationalID(const std::string& text)
{
    return text.size() == 6 && IsAlnum(text[5]) && IsDigit(text[0]) && IsDigit(text[1]) && IsDigit(text[2]) &&
           IsDigit(text[3]) && IsDigit(text[4]);
}

std::string AppId() { return RUVuvadiro::defaultRUVuvadiro().appId(); }
std::string AppKey() { return RUVuvadiro::defaultRUVuvadiro().appKey(); }
std::string ServerId() { return RUVuvadiro::defaultRUVuvadiro().serverId(); }
std::string Token() { return RUVuvadiro::defaultRUVuvadiro().currentToken(); }
std::string Mid() { return RUVuvadiro::defaultRUVuvadiro().currentMemberId(); }
std::shared_ptr<UserInfomation> UserInformation() { return RUVuvadiro::defaultRUVuvadiro().userInfomation(); }
void setUserInformation(std::shared_ptr<UserInfomation> user)
{
    RUVuvadiro::defaultRUVuvadiro().setUserInformation(std::move(user));
}

std::string ChannelId()
{
    State& state = Util();
    if (state.channelId.empty())
    {
        plat::Value file;
        const std::string path = plat::Bundle::mainBundle().bundlePath() + "/MarluneSDK.bundle/ChannelID.plist";
        // A bundle built without the file is on the default channel; only a
        // file that is there and does not read is worth a line in the log.
        std::error_code missing;
        const bool present = std::filesystem::exists(path, missing);
        const bool read = present && plat::ReadPropertyListFile(path, file);
        const plat::Value& id = read ? file["ChannelID"] : plat::Value();
        state.channelId = id.kind() == plat::Value::Kind::String && !id.asString().empty() ? id.asString() : "0000";
    }
    return state.channelId;
}

std::string DeviceUUID()
{
    State& state = Util();
    if (state.deviceUUID.empty())
    {
        std::optional<std::string> kept = keychainValueForKey("Device_UUID");
        if (kept && kept->size() == 36)
            state.deviceUUID = *kept;
        else
        {
            state.deviceUUID = NewUUID();
            setKeychainValue(state.deviceUUID, "Device_UUID");
        }
    }
    return state.deviceUUID;
}

std::optional<std::string> keychainValueForKey(const std::string& key) { return plat::Keychain::find(kValues, key); }

void setKeychainValue(const std::string& value, const std::string& key) { plat::Keychain::store(kValues, key, value); }

void saveUserName(const std::string& name, const std::string&)
{
    if (name.empty())
        return;
    if (!plat::Keychain::find(kAllUsers, name))
        plat::Keychain::store(kAllUsers, name, "");
    for (const auto& [account, unused] : plat::Keychain::items(kLastUser))
    {
        if (account != kAutoLoginAccount)
        {
            plat::Keychain::remove(kLastUser, account);
            break;
        }
    }
    plat::Keychain::store(kLastUser, name, "");
}

void removeUsername(const std::string& name)
{
    plat::Keychain::remove(kAllUsers, name);
    if (name != kAutoLoginAccount && plat::Keychain::remove(kLastUser, name))
    {
        plat::Keychain::remove(kValues, kTokenKey);
        plat::Keychain::remove(kValues, kMidKey);
        setIsAutoLogin(false);
    }
}

std::optional<SavedAccount> lastUserInformation()
{
    for (const auto& [account, unused] : plat::Keychain::items(kLastUser))
    {
        if (account != kAutoLoginAccount)
            return SavedAccount{account, ""};
    }
    return std::nullopt;
}

std::vector<SavedAccount> allUserInformations()
{
    std::vector<SavedAccount> out;
    for (const auto& [account, unused] : plat::Keychain::items(kAllUsers))
        out.push_back({account, ""});
    return out;
}

bool isAutoLogin() { return Util().autoLogin; }

void setIsAutoLogin(bool on)
{
    State& state = Util();
    if (state.autoLogin == on)
        return;
    state.autoLogin = on;
    plat::Keychain::store(kLastUser, kAutoLoginAccount, on ? "YES" : "NO");
}

void saveLoginToken(const std::string& token, const std::string& mid)
{
    setKeychainValue(token, kTokenKey);
    setKeychainValue(mid, kMidKey);
}

std::optional<std::pair<std::string, std::string>> savedLoginToken()
{
    std::optional<std::string> token = keychainValueForKey(kTokenKey);
    std::optional<std::string> mid = keychainValueForKey(kMidKey);
    if (!token || !mid || token->empty())
        return std::nullopt;
    return std::make_pair(*token, *mid);
}

int statusBarOrientation()
{
    plat::Application* app = plat::Application::shared();
    return app ? app->statusBarOrientation() : 1;
}

bool isPad() { return plat::Device::current().userInterfaceIdiom() == plat::UserInterfaceIdiom::Pad; }

void messageBox(const std::string& text) { plat::ProgressHud::showText(text, 2.0); }
void messageBox(plat::View& view, const std::string& text, double seconds) { plat::ProgressHud::showText(text, seconds, &view); }
void messageBoxHidden(plat::View& view)
{
    if (plat::ProgressHud::visible() && plat::ProgressHud::hostView().get() == &view)
        plat::ProgressHud::dismiss();
}
void showHub() { plat::ProgressHud::show(""); }
void hideHub()
{
    if (plat::ProgressHud::waiting() && !plat::ProgressHud::hostView())
        plat::ProgressHud::dismiss();
}
void showHubForView(plat::View& view) { plat::ProgressHud::show("", &view); }
void hideHubForView(plat::View& view)
{
    if (plat::ProgressHud::waiting() && plat::ProgressHud::hostView().get() == &view)
        plat::ProgressHud::dismiss();
}
namespace
{
// The pixel size of a PNG file from its header; 0 by 0 for other files.
plat::Size PngPixelSize(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    unsigned char header[24] = {};
    if (!file.read(reinterpret_cast<char*>(header), sizeof(header)) || std::memcmp(header, "\x89PNG\r\n\x1a\n", 8) != 0)
        return {};
    auto read32 = [&](int at) {
        return (uint32_t(header[at]) << 24) | (uint32_t(header[at + 1]) << 16) | (uint32_t(header[at + 2]) << 8) | header[at + 3];
    };
    return {double(read32(16)), double(read32(20))};
}
} // namespace

std::optional<Image> imageNamed(const std::string& name)
{
    if (name.empty())
        return std::nullopt;
    const std::string folder = "MarluneSDK.bundle";
    const bool hasExtension = name.find('.') != std::string::npos;
    const std::string base = hasExtension ? name.substr(0, name.rfind('.')) : name;
    std::vector<std::pair<std::string, double>> candidates;
    if (plat::Screen::mainScreen().scale() >= 2)
        candidates.push_back({base + "@2x.png", 2});
    candidates.push_back({name, 1});
    if (!hasExtension)
        candidates.push_back({name + ".png", 1});
    for (const auto& [file, scale] : candidates)
    {
        const std::string path = plat::Bundle::mainBundle().pathForResource(file, "", folder);
        if (path.empty())
            continue;
        const plat::Size pixels = PngPixelSize(path);
        return Image{folder + "/" + file, {pixels.width / scale, pixels.height / scale}, scale};
    }
    return std::nullopt;
}

std::string imageResourceName(const std::string& name)
{
    const std::optional<Image> image = imageNamed(name);
    return image ? image->name : std::string();
}

plat::Color colorWithHex(const std::string& hex)
{
    if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return plat::kBlackColor;
    auto channel = [&](size_t at) { return std::stoi(hex.substr(at, 2), nullptr, 16) / 255.0; };
    return {channel(0), channel(2), channel(4), 1};
}

void endAllEditting() { plat::NotificationCenter::defaultCenter().post("RUVuvadiro_KeyBoardShoudHidden"); }

void sendLoginResultNotification(const std::shared_ptr<UserInfomation>& user)
{
    plat::NotificationCenter::defaultCenter().post(kRUVuvadiroLoginResultNotification, user.get());
}

void sendRigisterNoticifaction(const std::shared_ptr<UserInfomation>& user, const plat::Value& reply)
{
    plat::Value info;
    info.set("response", reply);
    plat::NotificationCenter::defaultCenter().post("kRUVuvadiroRigisterNotification", user.get(), info);
}

void sendLogoutResultNotification() { plat::NotificationCenter::defaultCenter().post(kRUVuvadiroLogoutResultNotification); }

void setMemberCenterInfomation(plat::Value info) { Util().memberCenter = std::move(info); }
const plat::Value& getMemberCenterInfomation() { return Util().memberCenter; }

void resetCaches() { Util() = State(); }
} // namespace KTUtil

namespace MD5Util
{
namespace
{
std::string Hex(const std::string& bytes, const char* digits)
{
    unsigned char digest[16];
    ComputeMD5(bytes.data(), bytes.size(), digest);
    std::string out;
    for (unsigned char b : digest)
    {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}
} // namespace

std::string md5(const std::string& text) { return Hex(text.substr(0, text.find('\0')), "0123456789abcdef"); }

std::string md5ForData(const std::string& bytes) { return bytes.empty() ? std::string() : Hex(bytes, "0123456789ABCDEF"); }

std::string md5ForFileContent(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::string();
    std::stringstream content;
    content << in.rdbuf();
    return md5ForData(content.str());
}
} // namespace MD5Util

namespace
{
std::string ValueText(const plat::Value& value)
{
    switch (value.kind())
    {
    case plat::Value::Kind::String:
        return value.asString();
    case plat::Value::Kind::Integer:
        return std::to_string(value.asInteger());
    case plat::Value::Kind::Real:
    {
        std::ostringstream text;
        text << value.asReal();
        return text.str();
    }
    case plat::Value::Kind::Bool:
        return value.asBool() ? "1" : "0";
    default:
        return std::string();
    }
}
} // namespace

std::string notNullString(const plat::Value& value) { return ValueText(value); }

std::string safeObjectForKey(const plat::Value& dictionary, const std::string& key) { return ValueText(dictionary[key]); }
