// The fixed texts the maker SDK shows the player.
#pragma once

namespace SdkText
{
inline constexpr const char* kNotice = "提示";
inline constexpr const char* kPleaseWait = "请稍候";
inline constexpr const char* kPleaseWaitBang = "请稍候!";
inline constexpr const char* kRetry = "重试";
inline constexpr const char* kSkip = "跳过";
inline constexpr const char* kUpdate = "更新";
inline constexpr const char* kServerListFailed = "获取服务器列表失败!";
inline constexpr const char* kVersionFailed = "获取游戏版本失败!";
inline constexpr const char* kNewVersionTitle = "发现新版本：";
inline constexpr const char* kWrongServer = "错误的服务器信息！";
inline constexpr const char* kLoginGameFailed = "登陆游戏失败!";
inline constexpr const char* kCheckingVersion = "正在检查版本";
inline constexpr const char* kUpdateFailed = "资源更新失败!";
} // namespace SdkText
