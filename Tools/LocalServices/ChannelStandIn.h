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
// Replies are JSON dictionaries with "error_code" (0 on success) and, on a
// failure, "error_msg". Every action may be made to misbehave once or for
// good: no reply, an empty body, a body cut short, or a 500 status.
#pragma once

#include "Tools/LocalServices/HttpFixtureServer.h"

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
        ServerError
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

    // Messages "sent" so far, one "sms <number> <code>" or
    // "mail <address> <link>" each.
    std::vector<std::string> outbox() const;
    // The last code sent to the number; empty when none.
    std::string lastCodeFor(const std::string& number) const;

    // Makes an action misbehave: `times` replies (-1: until changed).
    void injectFault(const std::string& action, Fault fault, int times = 1);

private:
    struct Record
    {
        std::string name, nickname, mobile, email, question, answer;
        std::string salt, hash;
        std::string answerSalt; // the answer is hashed like the password
        std::string mid;
    };
    struct FaultPlan
    {
        Fault fault = Fault::None;
        int times = 0;
    };
    using Fields = std::map<std::string, std::string>;

    HttpFixture::Reply handle(const HttpFixture::LoggedRequest& request);
    std::string answer(const std::string& action, const Fields& fields);
    Record* byName(const std::string& name);
    Record* byMid(const std::string& mid);
    Record* byToken(const std::string& token);
    std::string signIn(Record& record);
    std::string newAccount(const std::string& name, const std::string& password, const std::string& mobile);
    std::string issueTicket(const std::string& mid, int step);
    // Whether the fields hold a live ticket of the member from `step` or a
    // later one: a player who stepped back may prove the account again.
    bool holdsTicket(const Fields& fields, const std::string& mid, int step) const;

    HttpFixture::Server& m_Server;
    std::string m_Path;
    mutable std::mutex m_Mutex;
    std::vector<Record> m_Accounts;
    std::map<std::string, std::string> m_Tokens;        // token -> mid
    std::map<std::string, std::pair<std::string, int>> m_Tickets; // ticket -> mid, step
    std::map<std::string, std::string> m_Codes;         // number or "mid:<mid>" -> code
    std::vector<std::string> m_Outbox;
    std::map<std::string, FaultPlan> m_Faults;
    long m_NextMid = 10001;
};
} // namespace LocalServices
