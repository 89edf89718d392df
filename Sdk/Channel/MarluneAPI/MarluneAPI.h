// The client of the channel account service. Each account action builds
// its request from the common frame and its own parameters, sends it
// through the transport and announces the outcome on the client's own
// notification centre under "API<tag>", with "tag" and either "response"
// (the reply dictionary) or "error". Screens listen to the tags they care
// about and test outcomes with isSuccessNotification.
//
// No request carries a signature made with a key shipped in the
// application: the login token, sent over https, authenticates the player.
// Requests that carry a password or a token go as POST, so neither travels
// in an address.
#pragma once

#include "PlatformKit/Notifications/NotificationCenter.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace MarluneAPI
{
using Params = std::vector<std::pair<std::string, std::string>>;
using Listener = std::function<void(const plat::Notification&)>;

void listenTag(int tag, const void* observer, Listener listener);
void clearlistenTag(int tag, const void* observer);
void clearListener(const void* observer);
std::string nameWithMarluneAPITag(int tag);
bool isSuccessNotification(const plat::Notification& notification);

// The frame: the method, the common fields, and with `withToken` the token
// and member id; every value encoded.
std::string urlStringWithMethod(const std::string& method, bool withToken = true);

// Sends through the transport; `post` chooses the method, `showAsGet`
// whether the reply's message follows the GET rule of message boxes.
// `sent` goes with the outcome as its "sent" entry: what the request was
// made for (the login's account name), so that a listener never has to guess
// it from a screen.
void send(const std::string& path, const Params& params, int tag, bool showErrorMessage, bool post, bool showAsGet,
          const plat::Value& sent = plat::Value());

// The account actions with their tags.
void Login(const std::string& name, const std::string& password);                         // 1000
void KTLogout();                                                                             // 1001
void RegisterAccountWithUserid(const std::string& name, const std::string& password);      // 1002
void RegisterAccountWithMobile(const std::string& mobile, const std::string& code);        // 1002
void findPwdVerifyAccount(const std::string& account);                                     // 1003
// The recovery steps after the account check carry the ticket the step
// before answered ("ticket" of its reply); they go in a POST body, since the
// ticket, the answer and the code prove who is asking.
void findPwdVerifyProtect(const std::string& answer, const std::string& mid, const std::string& ticket);             // 1004
void findPwdResetPassword(const std::string& password, const std::string& mid, const std::string& ticket);           // 1005
void findPwdSendVerficationCodeToPhone(const std::string& phone, const std::string& mid, const std::string& ticket); // 1006
void findPwdSendResetURLToEmail(const std::string& email, const std::string& mid, const std::string& ticket);        // 1007
void findPwdVerifySMSCode(const std::string& code, const std::string& mid, const std::string& ticket);               // 1008
void AccountInformation();                                                                   // 1009
// The same for a saved login token that is not the signed-in user's.
void AccountInformation(const std::string& token, const std::string& mid);                   // 1009
void BindPhone(const std::string& code);                                                     // 1010
void VerficationCodeWithBindPhone(const std::string& phone);                                 // 1011
void ModifyPassword(const std::string& oldPassword, const std::string& password, const std::string& repeat); // 1013
void VerifyPasswordProtect(const std::string& answer);                                       // 1015
void BindPasswordProtectQuestion(const std::string& question, const std::string& answer);  // 1016
void VerifyAccountDetail(const std::string& code);                                           // 1017
void getVerfifyAccountProtectcode(const std::string& phone);                                 // 1018
void VerficationCodeWithRegistAccount(const std::string& mobile);                            // 1020
void GetListMessage(int page);                                                               // 1021
void VerifyPassword(const std::string& oldPassword, const std::string& password, const std::string& repeat); // 1026

// Forgets every listener (tests).
void resetListeners();
} // namespace MarluneAPI
