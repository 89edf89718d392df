// The channel account service as a local peer: a route table on the loopback
// server that answers the channel API's actions ("open/member/?act=<name>"
// with the fields in the query or a form body) from an account store of its
// own. It is a test and local peer: it ships no account, no password and no
// key; whoever starts it seeds the accounts it needs.
//
// Passwords are kept only as salted PBKDF2 hashes. Login tokens are random
// and end with a logout. Codes "sent by SMS" and reset mails go to the
// stand-in's own log, which tests read. Recovery runs in steps, each of
// which needs the ticket the step before gave; the first step answers the
// account's phone and e-mail masked.
//
// The account centre's actions need the login token: the account
// information (with the avatar the stand-in serves itself), message pages,
// codes to the bound phone and their check, the security answer's check,
// phone binding, the question's setting and the password change. A setting
// needs a check passed first (the bound phone's code, the answer, or the
// password through its unchanged-password refusal). No request may carry a
// password, an answer, a code or the token in its address: one that does is
// refused and counted.
//
// Replies are JSON dictionaries with "error_code" (0 on success) and, on a
// failure, "error_msg". Every action may be made to misbehave once or for
// good: no reply, an empty body, a body cut short, or a 500 status.
#pragma once

#include "Tools/LocalServices/HttpFixtureServer.h"

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace LocalServices
{
struct ChannelAccount
{
    std::string name;
    std::string password;  // only read while seeding; never kept
    std::string nickname;
    std::string mobile;
    std::string email;
    std::string question;
    std::string answer;
    // The web addresses the login answers (none when empty).
    std::string forumUrl;
    std::string channelUrl;
};

class ChannelStandIn
{
public:
    enum class Fault
    {
        None,
        NoReply,
        EmptyBody,
        CutBody,
        ServerError,
        BadParameter // the reply "参数错误"
    };

    // Routes GET and POST of `path` on the server.
    explicit ChannelStandIn(HttpFixture::Server& server, std::string path = "/open/member/");
    ~ChannelStandIn();
    ChannelStandIn(const ChannelStandIn&) = delete;
    ChannelStandIn& operator=(const ChannelStandIn&) = delete;

    // Seeds an account; false when the name is taken or empty.
    bool addAccount(const ChannelAccount& account);
    bool hasAccount(const std::string& name) const;
    bool checkPassword(const std::string& name, const std::string& password) const;
    // What the store keeps for the password ("<salt hex>$<hash hex>").
    std::string passwordRecord(const std::string& name) const;
    // The member id of an account; empty when there is none.
    std::string memberId(const std::string& name) const;

    // Signs the account in as a login would and answers its login token
    // (empty for an unknown account): a session for a saved-token login.
    std::string openSession(const std::string& name);

    // The member whose login token this is; empty when none is.
    std::string memberOfToken(const std::string& token) const;
    // Keeps the accounts (names, salted hashes, never a password) and the
    // sessions (by the token's digest) in this file across runs: loads it
    // now and rewrites it, owner-only, after every request. False when the
    // file exists but is no store.
    bool keepStoreIn(const std::string& file);

    // Messages "sent" so far, one "sms <number> <code>" or
    // "mail <address> <link>" each.
    std::vector<std::string> outbox() const;
    // The last code sent to the number; empty when none.
    std::string lastCodeFor(const std::string& number) const;
    // Called with the number and the code each time a code is "sent" to a
    // phone (never with a password): the local services print it where the
    // user can read it, as no phone receives it.
    void onCodeSent(std::function<void(const std::string& number, const std::string& code)> listener);

    // Messages of an account, in the order pages list them: each a JSON
    // dictionary as the service keeps it.
    void addMessage(const std::string& name, const std::string& messageJson);
    // The account's security question and bound phone as they are now.
    std::string questionOf(const std::string& name) const;
    bool checkAnswer(const std::string& name, const std::string& answer) const;
    std::string mobileOf(const std::string& name) const;
    // The codes the account centre's next code requests send, in order
    // (random ones after them): for a run whose input is fixed beforehand.
    void setNextCodes(std::vector<std::string> codes);
    // The addresses of the avatar and of the forum page the stand-in serves.
    std::string avatarUrl() const;
    std::string forumPageUrl() const;
    // Requests refused for a secret in their address.
    int secretsInAddresses() const;

    // Makes an action misbehave: `times` replies (-1: until changed).
    void injectFault(const std::string& action, Fault fault, int times = 1);

private:
    struct Record
    {
        std::string name, nickname, mobile, email, question, answer;
        std::string salt, hash;
        std::string answerSalt; // the answer is hashed like the password
        std::string mid;
        std::string forumUrl, channelUrl;
        std::vector<std::string> messages;
        bool verified = false;       // a check passed; a setting may follow
        std::string bindNumber;      // the number a binding code went to
    };
    struct FaultPlan
    {
        Fault fault = Fault::None;
        int times = 0;
    };
    using Fields = std::map<std::string, std::string>;

    HttpFixture::Reply handle(const HttpFixture::LoggedRequest& request);
    std::string answer(const std::string& action, const Fields& fields);
    std::string nextCode();
    std::string centreAnswer(const std::string& action, const Fields& fields, Record& record);
    void saveStore() const;
    Record* byName(const std::string& name);
    Record* byMid(const std::string& mid);
    Record* byToken(const std::string& token);
    std::string signIn(Record& record);
    std::string newAccount(const std::string& name, const std::string& password, const std::string& mobile);
    std::string issueTicket(const std::string& mid, int step);
    // Whether the fields hold a live ticket of the member from `step` or a
    // later one: a player who stepped back may prove the account again.
    bool holdsTicket(const Fields& fields, const std::string& mid, int step) const;
    // Puts a code to the number in the outbox and tells the listener.
    void sendCode(const std::string& number, const std::string& code);

    HttpFixture::Server& m_Server;
    std::string m_Path;
    mutable std::mutex m_Mutex;
    std::vector<Record> m_Accounts;
    std::map<std::string, std::string> m_Tokens;        // token digest -> mid
    std::map<std::string, std::pair<std::string, int>> m_Tickets; // ticket -> mid, step
    std::map<std::string, std::string> m_Codes;         // number or "mid:<mid>" -> code
    std::vector<std::string> m_Outbox;
    std::function<void(const std::string&, const std::string&)> m_CodeListener;
    std::map<std::string, FaultPlan> m_Faults;
    long m_NextMid = 10001;
    int m_SecretsInAddresses = 0;
    std::deque<std::string> m_NextCodes;
    std::string m_StoreFile;
};
} // namespace LocalServices
