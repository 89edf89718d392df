// The channel account stand-in: see ChannelStandIn.h.
#include "Tools/LocalServices/ChannelStandIn.h"

#include <nlohmann/json.hpp>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>

namespace LocalServices
{
namespace
{
using json = nlohmann::json;
// The store file does not record this count, so changing it makes every password and security
// answer already stored fail its check.
constexpr int kHashIterations = 20000;

// Two lowercase digits for each byte, the high half first: 0xA7 becomes "a7".
std::string Hex(const unsigned char* bytes, size_t size)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < size; ++i)
    {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

// The argument counts bytes, not characters: RandomHex(16) returns 32 digits. Throws when the
// generator fails, so that no predictable salt or token is ever handed out.
std::string RandomHex(size_t bytes)
{
    std::vector<unsigned char> buffer(bytes);
    if (RAND_bytes(buffer.data(), static_cast<int>(bytes)) != 1)
        throw std::runtime_error("channel stand-in: no random bytes");
    return Hex(buffer.data(), bytes);
}

// Tokens are kept by their digest, so the store file holds no live token.
std::string TokenKey(const std::string& token)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // No salt goes in here, because the same token has to give the same key each time for byToken
    // to find it.
    EVP_Digest(token.data(), token.size(), digest, &size, EVP_sha256(), nullptr);
    return Hex(digest, size);
}

// One random byte makes one digit, its remainder by ten: 137 gives '7'. The buffer limits count to
// 16; the callers ask for 6 or 8.
std::string RandomDigits(int count)
{
    unsigned char buffer[16];
    if (RAND_bytes(buffer, count) != 1)
        throw std::runtime_error("channel stand-in: no random bytes");
    std::string out;
    for (int i = 0; i < count; ++i)
        out += static_cast<char>('0' + buffer[i] % 10);
    return out;
}

// PBKDF2 with HMAC-SHA-256, returned as 64 hex digits. The salt goes in as the text it is stored
// as, not turned back into bytes, so a stored salt must be passed unchanged. Security answers are
// hashed here as well.
std::string HashPassword(const std::string& password, const std::string& salt)
{
    unsigned char out[32];
    PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), reinterpret_cast<const unsigned char*>(salt.data()),
                      static_cast<int>(salt.size()), kHashIterations, EVP_sha256(), sizeof out, out);
    return Hex(out, sizeof out);
}

bool SameText(const std::string& a, const std::string& b)
{
    // The lengths are compared first because CRYPTO_memcmp reads the same number of bytes from
    // both. It takes equally long wherever the texts differ.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// Undoes form encoding: "a+b%21" becomes "a b!". A '%' without two hex digits after it is kept as
// it stands, so malformed input never reaches std::stoi.
std::string Decode(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '+')
            out += ' ';
        else if (text[i] == '%' && i + 2 < text.size() + 0 && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
                 std::isxdigit(static_cast<unsigned char>(text[i + 2])))
        {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        }
        else
            out += text[i];
    }
    return out;
}

// Adds to the fields already there, and a repeated name takes the later value. "a=1&&b" gives a =
// "1" and b = "", as the empty pair is skipped and a name without '=' gets an empty value.
void ParseForm(const std::string& text, std::map<std::string, std::string>& fields)
{
    size_t start = 0;
    while (start <= text.size())
    {
        // Splitting at '&' and '=' comes before decoding, so an escaped "%26" or "%3D" inside a
        // value does not cut it.
        size_t end = text.find('&', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string pair = text.substr(start, end - start);
        const size_t eq = pair.find('=');
        if (!pair.empty())
            fields[Decode(pair.substr(0, eq))] = eq == std::string::npos ? std::string() : Decode(pair.substr(eq + 1));
        // After the last pair end equals the text's size, so start moves past it and the loop
        // stops.
        start = end + 1;
    }
}

// "138****5678", "a***@example.com".
std::string MaskPhone(const std::string& phone)
{
    if (phone.size() < 7)
        return std::string(phone.size(), '*');
    return phone.substr(0, 3) + std::string(phone.size() - 7, '*') + phone.substr(phone.size() - 4);
}

// An empty address stays empty, so that it still reads as none set; text without a name before the
// '@' is hidden completely.
std::string MaskEmail(const std::string& email)
{
    const size_t at = email.find('@');
    if (at == std::string::npos || at == 0)
        return email.empty() ? email : "***";
    return email.substr(0, 1) + "***" + email.substr(at);
}

// A 16 x 16 orange picture: the avatar the stand-in serves.
const char kAvatarPng[] =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x10\x00\x00\x00\x10\x08\x06\x00\x00"
    "\x00\x1f\xf3\xff\x61\x00\x00\x00\x19\x49\x44\x41\x54\x78\xda\x63\xf8\x50\xa1\xf1\x9f\x12\xcc\x30\x6a\xc0\xa8\x01"
    "\xa3\x06\x0c\x17\x03\x00\xdb\x7e\x8f\x1f\x4d\x29\xef\x5e\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
constexpr const char* kAvatarPath = "/channel/avatar.png";
constexpr const char* kForumPath = "/channel/forum";
// The fields that prove who is asking or what they know: never in an address.
constexpr const char* kSecretFields[] = {"password", "oldPassword", "rePass", "answer", "code", "verifycode", "token", "ticket"};

std::string Failure(int code, const std::string& message)
{
    return json{{"error_code", code}, {"error_msg", message}}.dump();
}

std::string Success(json reply = json::object())
{
    // Set last, so the reply's own members cannot replace the success code.
    reply["error_code"] = 0;
    return reply.dump();
}
} // namespace

ChannelStandIn::ChannelStandIn(HttpFixture::Server& server, std::string path) : m_Server(server), m_Path(std::move(path))
{
    // Both methods share this handler. handle() takes the lock itself and gives it up on return,
    // so the lock is taken a second time for the save; holding it around both would deadlock, as
    // std::mutex cannot be locked twice by one thread. The store is written after each request,
    // refused ones included.
    auto handler = [this](const HttpFixture::LoggedRequest& request) {
        HttpFixture::Reply reply = handle(request);
        std::lock_guard<std::mutex> lock(m_Mutex);
        saveStore();
        return reply;
    };
    m_Server.route("GET", m_Path, handler);
    m_Server.route("POST", m_Path, handler);
    HttpFixture::Reply avatar;
    avatar.contentType = "image/png";
    // The length is given because the picture contains zero bytes; the 1 taken off is the zero
    // that ends the string literal.
    avatar.body.assign(kAvatarPng, sizeof(kAvatarPng) - 1);
    m_Server.serve("GET", kAvatarPath, avatar);
    HttpFixture::Reply forum;
    forum.contentType = "text/html; charset=utf-8";
    forum.body = "<html><head><title>Forum</title><script>document.title='Changed by a script'</script></head>"
                 "<body><p>Welcome to the local server's forum.</p></body></html>";
    m_Server.serve("GET", kForumPath, forum);
}

// Replaces any codes still waiting. An empty list goes back to random codes.
void ChannelStandIn::setNextCodes(std::vector<std::string> codes)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_NextCodes.assign(codes.begin(), codes.end());
}

// Takes the next preset code, or makes up a random one when none is left. The account centre's
// actions draw from here; the registration and password recovery codes are always random. Called
// with the lock held.
std::string ChannelStandIn::nextCode()
{
    if (m_NextCodes.empty())
        return RandomDigits(6);
    std::string code = m_NextCodes.front();
    m_NextCodes.pop_front();
    return code;
}

std::string ChannelStandIn::avatarUrl() const { return m_Server.httpsUrl(kAvatarPath); }
std::string ChannelStandIn::forumPageUrl() const { return m_Server.httpsUrl(kForumPath); }

int ChannelStandIn::secretsInAddresses() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_SecretsInAddresses;
}

// The text should be one JSON value, as listmsg parses it when a page is asked for. An unknown
// name is ignored.
void ChannelStandIn::addMessage(const std::string& name, const std::string& messageJson)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (Record* record = byName(name))
        record->messages.push_back(messageJson);
}

std::string ChannelStandIn::questionOf(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    // byName has no const form; the cast only allows the call, and the record is read, not
    // changed.
    const Record* record = const_cast<ChannelStandIn*>(this)->byName(name);
    return record ? record->question : std::string();
}

bool ChannelStandIn::checkAnswer(const std::string& name, const std::string& answer) const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    const Record* record = const_cast<ChannelStandIn*>(this)->byName(name);
    // An account without a security answer fails here whatever is given, rather than having the
    // text hashed against an empty record.
    return record && !record->answer.empty() && SameText(HashPassword(answer, record->answerSalt), record->answer);
}

std::string ChannelStandIn::mobileOf(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    const Record* record = const_cast<ChannelStandIn*>(this)->byName(name);
    return record ? record->mobile : std::string();
}

ChannelStandIn::~ChannelStandIn()
{
    HttpFixture::Reply gone;
    gone.status = 404;
    m_Server.serve("GET", m_Path, gone);
    m_Server.serve("POST", m_Path, gone);
}

// False for an empty name or one already taken, with nothing changed. The account is saved at
// once, as no request follows that would do it.
bool ChannelStandIn::addAccount(const ChannelAccount& account)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (account.name.empty() || byName(account.name))
        return false;
    // Appends the record with its hashed password and member id, which is why the remaining fields
    // can be filled in through back().
    newAccount(account.name, account.password, account.mobile);
    Record& record = m_Accounts.back();
    record.nickname = account.nickname.empty() ? account.name : account.nickname;
    record.email = account.email;
    record.question = account.question;
    record.forumUrl = account.forumUrl;
    record.channelUrl = account.channelUrl;
    // The security answer is kept like a password: salted and hashed.
    if (!account.answer.empty())
    {
        record.answerSalt = RandomHex(16);
        record.answer = HashPassword(account.answer, record.answerSalt);
    }
    saveStore();
    return true;
}

bool ChannelStandIn::hasAccount(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return const_cast<ChannelStandIn*>(this)->byName(name) != nullptr;
}

bool ChannelStandIn::checkPassword(const std::string& name, const std::string& password) const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    const Record* record = const_cast<ChannelStandIn*>(this)->byName(name);
    return record && SameText(HashPassword(password, record->salt), record->hash);
}

// Salt and hash joined by '$', which cannot occur in the hex digits either is made of here. Empty
// for an unknown name.
std::string ChannelStandIn::passwordRecord(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    const Record* record = const_cast<ChannelStandIn*>(this)->byName(name);
    return record ? record->salt + "$" + record->hash : std::string();
}

std::string ChannelStandIn::memberId(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    const Record* record = const_cast<ChannelStandIn*>(this)->byName(name);
    return record ? record->mid : std::string();
}

// Signs an account in without its password and returns the token a login would have given, or an
// empty string for an unknown name. The account's other sessions stay open.
std::string ChannelStandIn::openSession(const std::string& name)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    Record* record = byName(name);
    if (!record)
        return std::string();
    const std::string token = RandomHex(16);
    m_Tokens[TokenKey(token)] = record->mid;
    saveStore();
    return token;
}

std::vector<std::string> ChannelStandIn::outbox() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Outbox;
}

std::string ChannelStandIn::lastCodeFor(const std::string& number) const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    // A registration code is kept under the bare number until it is used. After that the search
    // below finds the newest text sent to the number, which right after registerbynum is the
    // account's first password.
    auto it = m_Codes.find(number);
    if (it != m_Codes.end())
        return it->second;
    // Codes of the account centre are kept by account: the log has them.
    const std::string prefix = "sms " + number + " ";
    // Searched from the end, so that the latest text wins. The space at the end of the prefix
    // keeps a number from matching a longer one that starts with it.
    for (auto entry = m_Outbox.rbegin(); entry != m_Outbox.rend(); ++entry)
        if (entry->compare(0, prefix.size(), prefix) == 0)
            return entry->substr(prefix.size());
    return std::string();
}

// There is one listener; a second call replaces the first. It runs while the lock is held, so it
// must not call back into the public methods that take the lock.
void ChannelStandIn::onCodeSent(std::function<void(const std::string&, const std::string&)> listener)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_CodeListener = std::move(listener);
}

// Runs under the stand-in's lock, as every action does.
void ChannelStandIn::sendCode(const std::string& number, const std::string& code)
{
    m_Outbox.push_back("sms " + number + " " + code);
    if (m_CodeListener)
        m_CodeListener(number, code);
}

// Replaces the action's earlier plan. A positive count is used up request by request, zero
// switches the fault off, and a negative count lasts until another plan is set.
void ChannelStandIn::injectFault(const std::string& action, Fault fault, int times)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Faults[action] = FaultPlan{fault, times};
}

// Returns a pointer into the account list, or null. The caller must hold the lock for as long as
// it uses the record. Names are compared exactly, case included.
ChannelStandIn::Record* ChannelStandIn::byName(const std::string& name)
{
    for (Record& r : m_Accounts)
        if (r.name == name)
            return &r;
    return nullptr;
}

ChannelStandIn::Record* ChannelStandIn::byMid(const std::string& mid)
{
    for (Record& r : m_Accounts)
        if (r.mid == mid)
            return &r;
    return nullptr;
}

// Tokens are looked up by digest and lead to a member id, then to the account. Null for an empty
// or unknown token, and for one whose member no longer exists.
ChannelStandIn::Record* ChannelStandIn::byToken(const std::string& token)
{
    auto it = m_Tokens.find(TokenKey(token));
    return it == m_Tokens.end() || token.empty() ? nullptr : byMid(it->second);
}

// Does not check whether the name is free; callers do that first. It does not save either: that is
// left to addAccount or to the request handler.
std::string ChannelStandIn::newAccount(const std::string& name, const std::string& password, const std::string& mobile)
{
    Record record;
    record.name = name;
    record.nickname = name;
    record.mobile = mobile;
    record.salt = RandomHex(16);
    record.hash = HashPassword(password, record.salt);
    record.mid = std::to_string(m_NextMid++);
    m_Accounts.push_back(std::move(record));
    // Read from the list, since the local record has been moved from.
    return m_Accounts.back().mid;
}

// The login reply: the account with a new token.
std::string ChannelStandIn::signIn(Record& record)
{
    // The token itself leaves only in the reply; the table keeps its digest. Every sign-in adds a
    // session and ends none.
    const std::string token = RandomHex(16);
    m_Tokens[TokenKey(token)] = record.mid;
    json reply = {{"username", record.name},
                  {"nickname", record.nickname},
                  {"mid", record.mid},
                  {"token", token},
                  {"is_bind_num", record.mobile.empty() ? 0 : 1},
                  {"phone_num", MaskPhone(record.mobile)}};
    if (!record.forumUrl.empty())
        reply["forum_url"] = record.forumUrl;
    if (!record.channelUrl.empty())
        reply["channel_url"] = record.channelUrl;
    return Success(reply);
}

// Password recovery runs in steps, and a ticket tells how far a member has come: 1 after the
// account is named, 2 after the code or the answer is accepted. A member's older tickets are
// dropped first, so at most one is valid at a time. Tickets are held in memory and do not outlast
// the process.
std::string ChannelStandIn::issueTicket(const std::string& mid, int step)
{
    for (auto it = m_Tickets.begin(); it != m_Tickets.end();)
        it = it->second.first == mid ? m_Tickets.erase(it) : std::next(it);
    const std::string ticket = RandomHex(16);
    m_Tickets[ticket] = {mid, step};
    return ticket;
}

bool ChannelStandIn::holdsTicket(const Fields& fields, const std::string& mid, int step) const
{
    auto given = fields.find("ticket");
    if (given == fields.end())
        return false;
    auto it = m_Tickets.find(given->second);
    // The ticket must belong to this very member. A ticket of a later step also serves the earlier
    // ones: step 2 passes a check for 1, but step 1 does not pass a check for 2.
    return it != m_Tickets.end() && it->second.first == mid && it->second.second >= step;
}

// Answers one request: read the fields, refuse secrets in the address, apply a planned fault, then
// run the action. The lock is held from the secrets check to the end, so the actions and their
// helpers must not take it again.
HttpFixture::Reply ChannelStandIn::handle(const HttpFixture::LoggedRequest& request)
{
    Fields fields;
    // The query is read first, so a field that is also in the POST body takes the body's value.
    ParseForm(request.query, fields);
    if (request.method == "POST")
        ParseForm(request.body, fields);
    const std::string action = fields.count("act") ? fields["act"] : std::string();

    HttpFixture::Reply reply;
    reply.contentType = "application/json";
    std::lock_guard<std::mutex> lock(m_Mutex);
    // The query is parsed again by itself, because in the merged fields a secret from the address
    // looks the same as one from the body.
    Fields inAddress;
    ParseForm(request.query, inAddress);
    for (const char* secret : kSecretFields)
        if (inAddress.count(secret))
        {
            // Counts requests, not fields: the first secret found ends the request. This comes
            // before the fault plan, so a refused request does not use up a planned fault.
            ++m_SecretsInAddresses;
            reply.status = 400;
            reply.body = Failure(400, "参数错误");
            return reply;
        }
    Fault fault = Fault::None;
    auto plan = m_Faults.find(action);
    if (plan != m_Faults.end() && plan->second.times != 0)
    {
        fault = plan->second.fault;
        // A negative count is left alone and so never reaches zero.
        if (plan->second.times > 0)
            --plan->second.times;
    }
    switch (fault)
    {
    // This fault and the next three return before the action runs, so they leave accounts, codes
    // and sessions unchanged.
    case Fault::NoReply:
        reply.body = "{}";
        reply.cutAfterBytes = 0;
        return reply;
    case Fault::EmptyBody: return reply;
    case Fault::ServerError:
        reply.status = 500;
        reply.body = "server error";
        return reply;
    case Fault::BadParameter:
        reply.body = Failure(1, "参数错误");
        return reply;
    case Fault::CutBody:
        // The action does run here, and what it changes stays changed; just the reply is cut in
        // half. A 40-byte body is cut after 20, which lets a client meet a request that took
        // effect without a usable answer.
        reply.body = answer(action, fields);
        reply.cutAfterBytes = static_cast<long>(reply.body.size() / 2);
        return reply;
    case Fault::None: break;
    }
    reply.body = answer(action, fields);
    return reply;
}

// Runs one action and returns its JSON reply. Expects the lock to be held; the request handler
// saves the store afterwards, so no branch here has to.
std::string ChannelStandIn::answer(const std::string& action, const Fields& fields)
{
    // A missing field reads as an empty one, so the checks for empty text below cover both cases.
    auto field = [&](const char* key) {
        auto it = fields.find(key);
        return it == fields.end() ? std::string() : it->second;
    };
    if (action == "loginv20")
    {
        Record* record = byName(field("userId"));
        // An unknown name and a wrong password get the same reply, so it does not tell which names
        // exist.
        if (!record || !SameText(HashPassword(field("password"), record->salt), record->hash))
            return Failure(1, "帐号或密码错误");
        return signIn(*record);
    }
    if (action == "accountinfo")
    {
        Record* record = byToken(field("token"));
        // The token must belong to the member id sent with it; a valid token of another account is
        // refused like an expired one.
        if (!record || record->mid != field("mid"))
            return Failure(2, "登录已过期，请重新登录");
        json reply = {{"username", record->name},
                      {"nickname", record->nickname},
                      {"mid", record->mid},
                      {"is_bind_num", record->mobile.empty() ? 0 : 1},
                      {"phone_num", MaskPhone(record->mobile)},
                      {"bind_mobile", !record->mobile.empty()},
                      {"pwd_question", record->question},
                      {"member_num", record->mobile},
                      {"avatar_url", m_Server.httpsUrl(kAvatarPath)}};
        if (!record->forumUrl.empty())
            reply["forum_url"] = record->forumUrl;
        if (!record->channelUrl.empty())
            reply["channel_url"] = record->channelUrl;
        return Success(reply);
    }
    // These actions share the session check below and are carried out by centreAnswer. A new one
    // has to be added both here and there: missing from this list, it ends as an unknown action.
    static const char* kCentreActions[] = {"listmsg", "getverfifyaccountprotectcode", "verifyaccoountprotect", "sendVerifyCode",
                                           "bindNumber", "changepwdprotect", "modifyPassword"};
    for (const char* centre : kCentreActions)
        if (action == centre)
        {
            Record* record = byToken(field("token"));
            if (!record || record->mid != field("mid"))
                return Failure(2, "登录已过期，请重新登录");
            return centreAnswer(action, fields, *record);
        }
    if (action == "logout")
    {
        if (!byToken(field("token")))
            return Failure(2, "登录已过期，请重新登录");
        // Ends this one session; other tokens of the same account keep working.
        m_Tokens.erase(TokenKey(field("token")));
        return Success();
    }
    if (action == "register")
    {
        const std::string name = field("userId"), password = field("password");
        if (name.empty() || password.empty())
            return Failure(1, "请输入帐号和密码");
        if (password != field("repass"))
            return Failure(1, "两次输入的密码不一致");
        if (byName(name))
            return Failure(3, "该帐号已被注册");
        // No phone is bound yet, so the sign-in reply reports is_bind_num as 0.
        newAccount(name, password, "");
        return signIn(m_Accounts.back());
    }
    if (action == "sendregistercode")
    {
        const std::string number = field("num");
        if (number.empty())
            return Failure(1, "请输入手机号");
        // Accounts registered by phone use the number as their name, so looking up the name tells
        // whether it is taken.
        if (byName(number))
            return Failure(3, "该手机号已被注册");
        const std::string code = RandomDigits(6);
        // Kept under the bare number, as there is no account yet. The other codes carry a prefix
        // ("mid:", "protect:", "bind:") with the member id, so a code sent for one purpose does
        // not pass for another. Asking again replaces the earlier code.
        m_Codes[number] = code;
        sendCode(number, code);
        return Success();
    }
    if (action == "registerbynum")
    {
        const std::string number = field("num");
        auto it = m_Codes.find(number);
        if (number.empty() || it == m_Codes.end() || !SameText(it->second, field("code")))
            return Failure(4, "验证码错误");
        // Used up before the next check, so a code works once even when the number has been taken
        // in the meantime.
        m_Codes.erase(it);
        if (byName(number))
            return Failure(3, "该手机号已被注册");
        // The account's first password is sent to the phone; the player
        // changes it later.
        const std::string password = RandomDigits(8);
        newAccount(number, password, number);
        m_Outbox.push_back("sms " + number + " " + password);
        return signIn(m_Accounts.back());
    }
    if (action == "quesFindPsw_1")
    {
        Record* record = byName(field("username"));
        if (!record)
            return Failure(5, "帐号不存在");
        // What the account can be recovered by: only what it has, the
        // phone and e-mail masked.
        json reply = {{"memberId", record->mid}, {"ticket", issueTicket(record->mid, 1)}};
        if (!record->question.empty() && !record->answer.empty())
            reply["member_pwd_question"] = record->question;
        if (!record->mobile.empty())
            reply["member_num"] = MaskPhone(record->mobile);
        if (!record->email.empty())
            reply["member_email"] = MaskEmail(record->email);
        return Success(reply);
    }
    if (action == "sendfindpwdsms" || action == "sendfindpwdemail")
    {
        Record* record = byMid(field("mid"));
        if (!record || !holdsTicket(fields, record->mid, 1))
            return Failure(6, "请重新验证帐号");
        if (action == "sendfindpwdsms")
        {
            if (record->mobile.empty())
                return Failure(7, "该帐号未绑定手机");
            const std::string code = RandomDigits(6);
            m_Codes["mid:" + record->mid] = code;
            // Sent to the number on the account, not to one taken from the request.
            sendCode(record->mobile, code);
            return Success();
        }
        if (record->email.empty())
            return Failure(7, "该帐号未绑定邮箱");
        m_Outbox.push_back("mail " + record->email + " reset/" + RandomHex(8));
        return Success();
    }
    if (action == "quesFindPsw_2")
    {
        Record* record = byMid(field("mid"));
        if (!record || !holdsTicket(fields, record->mid, 1))
            return Failure(6, "请重新验证帐号");
        const std::string code = field("verifycode");
        bool passed = false;
        // A code, when given, decides alone; the security answer is looked at only if the code is
        // missing or empty.
        if (!code.empty())
        {
            auto sent = m_Codes.find("mid:" + record->mid);
            passed = sent != m_Codes.end() && SameText(sent->second, code);
            // A wrong code stays valid for another try; a right one is used up.
            if (passed)
                m_Codes.erase(sent);
        }
        else
            passed = !record->answer.empty() && SameText(HashPassword(field("answer"), record->answerSalt), record->answer);
        if (!passed)
            return Failure(8, code.empty() ? "密保答案错误" : "验证码错误");
        // Issuing the step 2 ticket also removes the step 1 ticket just used, so going through
        // this step again means starting from the first.
        return Success({{"mid", record->mid}, {"ticket", issueTicket(record->mid, 2)}});
    }
    if (action == "quesFindPsw_3")
    {
        Record* record = byMid(field("mid"));
        // The reset needs the ticket of a passed second step; the first
        // step's ticket does not do.
        if (!record || !holdsTicket(fields, record->mid, 2))
            return Failure(6, "请重新验证帐号");
        if (field("password").empty() || field("password") != field("rePass"))
            return Failure(1, "两次输入的密码不一致");
        // The ticket is good for one reset.
        m_Tickets.erase(field("ticket"));
        record->salt = RandomHex(16);
        record->hash = HashPassword(field("password"), record->salt);
        // Signs the member out everywhere, so that tokens obtained with the old password stop
        // working.
        for (auto it = m_Tokens.begin(); it != m_Tokens.end();)
            it = it->second == record->mid ? m_Tokens.erase(it) : std::next(it);
        return Success();
    }
    return Failure(404, "unknown action");
}

// The account centre's actions, for a record whose token answer() has already checked. Listing
// messages, the two steps of the account check and changing the password come first; the actions
// below the verified test need that check passed.
std::string ChannelStandIn::centreAnswer(const std::string& action, const Fields& fields, Record& record)
{
    auto field = [&](const char* key) {
        auto it = fields.find(key);
        return it == fields.end() ? std::string() : it->second;
    };
    // Accepts one to six decimal digits, so std::stoi can neither throw nor overflow; a sign or a
    // space is refused.
    auto number = [](const std::string& text, int& out) {
        if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos)
            return false;
        out = std::stoi(text);
        return true;
    };
    if (action == "listmsg")
    {
        int page = 0, size = 0;
        if (!number(field("pageNo"), page) || !number(field("pageSize"), size) || page < 1 || size < 1)
            return Failure(1, "参数错误");
        json messages = json::array();
        // Pages count from 1: page 3 with a size of 10 starts at index 20 and ends before 30. A
        // page past the end gives an empty list, not an error.
        const size_t first = static_cast<size_t>(page - 1) * static_cast<size_t>(size);
        for (size_t i = first; i < record.messages.size() && i < first + static_cast<size_t>(size); ++i)
            messages.push_back(json::parse(record.messages[i], nullptr, false));
        return Success({{"messages", messages}});
    }
    if (action == "getverfifyaccountprotectcode")
    {
        // The client must repeat the bound number in full; an account without one cannot use this
        // way and has to give its security answer.
        if (record.mobile.empty() || field("number") != record.mobile)
            return Failure(3, "手机号码与绑定的不一致");
        const std::string code = nextCode();
        m_Codes["protect:" + record.mid] = code;
        sendCode(record.mobile, code);
        return Success();
    }
    if (action == "verifyaccoountprotect")
    {
        // Tests whether the field was sent, not whether it has text: an empty verifycode is a
        // wrong code and does not fall through to the answer.
        if (fields.count("verifycode"))
        {
            auto it = m_Codes.find("protect:" + record.mid);
            if (it == m_Codes.end() || !SameText(it->second, field("verifycode")))
                return Failure(4, "验证码错误");
            m_Codes.erase(it);
        }
        else if (fields.count("answer"))
        {
            if (record.answer.empty() || !SameText(HashPassword(field("answer"), record.answerSalt), record.answer))
                return Failure(4, "密保答案错误");
        }
        else
            return Failure(1, "参数错误");
        // Stays set across requests until a phone or a security question has been changed. It is
        // not written to the store, so a check does not carry over to the next run.
        record.verified = true;
        return Success();
    }
    if (action == "modifyPassword")
    {
        const std::string oldPassword = field("oldPassword"), password = field("password");
        if (oldPassword.empty() || password.empty())
            return Failure(1, "参数错误");
        // Checked before the new password is looked at, so the test for an unchanged password
        // below is reached only by someone who knows the current one.
        if (!SameText(HashPassword(oldPassword, record.salt), record.hash))
            return Failure(5, "原密码错误");
        if (password != field("rePass"))
            return Failure(1, "两次输入的密码不一致");
        // The unchanged password is refused, which is how a client checks
        // a password: the refusal also counts as a check passed.
        if (password == oldPassword)
        {
            record.verified = true;
            return Failure(6, "新密码不能与当前密码相同");
        }
        // A new salt goes with each new password, so the stored hash differs even when an earlier
        // password is chosen again.
        record.salt = RandomHex(16);
        record.hash = HashPassword(password, record.salt);
        return Success();
    }
    // The settings need a check passed first.
    if (!record.verified)
        return Failure(7, "请先验证帐号");
    if (action == "sendVerifyCode")
    {
        const std::string mobile = field("number");
        // Exactly eleven digits, with no country code, spaces or dashes.
        if (mobile.size() != 11 || mobile.find_first_not_of("0123456789") != std::string::npos)
            return Failure(1, "参数错误");
        const std::string code = nextCode();
        m_Codes["bind:" + record.mid] = code;
        // The number is remembered with the code, and bindNumber takes it from here rather than
        // from its own request, so the number bound is the one the code went to. Another request
        // replaces both.
        record.bindNumber = mobile;
        sendCode(mobile, code);
        return Success();
    }
    if (action == "bindNumber")
    {
        auto it = m_Codes.find("bind:" + record.mid);
        if (it == m_Codes.end() || record.bindNumber.empty() || !SameText(it->second, field("code")))
            return Failure(4, "验证码错误");
        m_Codes.erase(it);
        record.mobile = record.bindNumber;
        record.bindNumber.clear();
        // One check allows one change: the next setting needs a new one.
        record.verified = false;
        return Success();
    }
    if (action == "changepwdprotect")
    {
        // The client escapes both texts once more than the form does.
        const std::string question = Decode(field("question")), answer = Decode(field("answer"));
        if (question.empty() || answer.empty())
            return Failure(1, "参数错误");
        record.question = question;
        // The answer is hashed as decoded. The recovery and account checks hash the field after
        // the form's single decoding, so both must arrive at the same text.
        record.answerSalt = RandomHex(16);
        record.answer = HashPassword(answer, record.answerSalt);
        record.verified = false;
        return Success();
    }
    return Failure(404, "unknown action");
}
// Returns the member id for a live token, or an empty string. The id comes from the session table
// without looking up the account.
std::string ChannelStandIn::memberOfToken(const std::string& token) const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    auto it = m_Tokens.find(TokenKey(token));
    return it == m_Tokens.end() || token.empty() ? std::string() : it->second;
}

// Loads the accounts and sessions of an earlier run and keeps saving to the same file from then
// on. Loaded accounts join those already present. False when the file exists but is not a JSON
// object with an accounts list.
bool ChannelStandIn::keepStoreIn(const std::string& file)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    // Set before the file is read, so that a first run, which returns early, still saves here.
    m_StoreFile = file;
    std::ifstream in(file);
    if (!in)
        return true; // a first run: the store starts empty
    std::stringstream text;
    text << in.rdbuf();
    const json store = json::parse(text.str(), nullptr, false);
    if (!store.is_object() || !store.value("accounts", json()).is_array())
        return false;
    for (const json& a : store["accounts"])
    {
        if (!a.is_object())
            continue;
        Record record;
        record.name = a.value("name", "");
        record.nickname = a.value("nickname", "");
        record.mobile = a.value("mobile", "");
        record.email = a.value("email", "");
        record.question = a.value("question", "");
        record.answer = a.value("answer", "");
        record.answerSalt = a.value("answer_salt", "");
        record.salt = a.value("salt", "");
        record.hash = a.value("hash", "");
        record.mid = a.value("mid", "");
        // Name and member id must both be present and unique, since lookups return the first
        // match. An account already in memory wins over one in the file.
        if (record.name.empty() || record.mid.empty() || byName(record.name) || byMid(record.mid))
            continue;
        // Keeps new ids above every loaded one: after loading "1007" the next is at least 1008.
        m_NextMid = std::max(m_NextMid, std::atol(record.mid.c_str()) + 1);
        m_Accounts.push_back(std::move(record));
    }
    // Read after the accounts, because a session is kept only if its member exists. The keys are
    // token digests, so tokens handed out in an earlier run still work.
    const json sessions = store.value("sessions", json::object());
    for (const auto& [key, mid] : sessions.items())
        if (mid.is_string() && byMid(mid.get<std::string>()))
            m_Tokens[key] = mid.get<std::string>();
    return true;
}

// Written whole to a new owner-only file that then replaces the old one, so
// a crash never leaves half a store. Called with the lock held.
void ChannelStandIn::saveStore() const
{
    // Without a file the accounts live in memory alone, and saving does nothing.
    if (m_StoreFile.empty())
        return;
    // Forum and channel addresses, messages, a number waiting to be bound and the verified flag
    // are not written, so they are gone after a restart. A new field that must last has to be
    // added here and in keepStoreIn.
    json accounts = json::array();
    for (const Record& r : m_Accounts)
        accounts.push_back({{"name", r.name}, {"nickname", r.nickname}, {"mobile", r.mobile}, {"email", r.email},
                            {"question", r.question}, {"answer", r.answer}, {"answer_salt", r.answerSalt},
                            {"salt", r.salt}, {"hash", r.hash}, {"mid", r.mid}});
    json store = {{"accounts", accounts}, {"sessions", m_Tokens}};
    const std::string temporary = m_StoreFile + ".new";
    // Takes all access from group and others at the moment the file is created. The mask belongs
    // to the whole process, so it is put back on both ways out.
    const mode_t before = umask(077);
    {
        // The inner block closes the stream, and so flushes it, before the file is renamed.
        std::ofstream out(temporary, std::ios::trunc);
        out << store.dump(1);
        if (!out)
        {
            umask(before);
            std::fprintf(stderr, "channel stand-in: the account store %s could not be written\n", temporary.c_str());
            return;
        }
    }
    umask(before);
    // The mask has no effect on a file that already exists, so one left over from an interrupted
    // save gets its permissions set here.
    chmod(temporary.c_str(), 0600);
    std::rename(temporary.c_str(), m_StoreFile.c_str());
}
} // namespace LocalServices
