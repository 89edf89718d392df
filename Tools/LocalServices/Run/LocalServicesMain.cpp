// The local services as a process of their own, for the run command and the
// road tests: one loopback HTTPS server (with its own certificate authority,
// made at start) that answers
//   /open/member/     the channel account service (accounts kept in the run
//                     folder, salted hashes only),
//   /serverlist       the maker's server list with the one local server,
//   /center/1         that server's login (POST): the member id and the login
//                     token, from the form body, are checked, the token is handed to the game server
//                     through the run folder's owner-only "channel-tokens",
//                     and the game server's loopback address is answered,
//   /res/<N>/...      the resource tree: "list.settings" with the MD5 of
//                     every bundle that differs from the game's own copy
//                     (all of them when no --shipped folder is given), and
//                     those bundles themselves,
//   /stats            telemetry, and /notice, the notice page.
// The codes the channel would send to a phone are printed ("CODE <code>
// sent to <number>"), never a password. It prints its addresses, copies its authority to "<run>/authority.pem",
// prints "READY" and serves until SIGTERM or SIGINT.
//
//   localservices --run DIR --game-port N --resources DIR [--shipped DIR]
//                 [--resource-version N] [--fault serverlist-down | newer-version | no-hand-over | serverlist-silent]
//                 [--delay MS]
// A fault is for the road tests: the server list down, a newer version
// listed, a server login that answers but hands no token over (so the
// game server refuses the member), or a server list that is never answered
// (the request is held until the services stop). --delay answers the
// server list and the server login MS milliseconds late, as a slow or
// loaded server would. --shipped names the bundles the game ships with: a
// resource that has the same bytes there is not listed, as an update server
// lists only what changed since the build that was shipped.
#include "Tools/LocalServices/ChannelStandIn.h"
#include "Tools/LocalServices/HttpFixtureServer.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace
{
std::string Md5Hex(const std::string& bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr);
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < size; ++i)
    {
        out += digits[digest[i] >> 4];
        out += digits[digest[i] & 15];
    }
    return out;
}

bool ReadFile(const fs::path& path, std::string& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::stringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

// A query field's value, percent-escapes decoded; empty when absent.
std::string QueryField(const std::string& query, const std::string& name)
{
    size_t from = 0;
    while (from <= query.size())
    {
        size_t end = query.find('&', from);
        if (end == std::string::npos)
            end = query.size();
        const std::string pair = query.substr(from, end - from);
        const size_t eq = pair.find('=');
        if (eq != std::string::npos && pair.compare(0, eq, name) == 0 && eq == name.size())
        {
            std::string value;
            const std::string raw = pair.substr(eq + 1);
            for (size_t i = 0; i < raw.size(); ++i)
            {
                if (raw[i] == '%' && i + 2 < raw.size() && std::isxdigit(static_cast<unsigned char>(raw[i + 1])) &&
                    std::isxdigit(static_cast<unsigned char>(raw[i + 2])))
                {
                    value += static_cast<char>(std::stoi(raw.substr(i + 1, 2), nullptr, 16));
                    i += 2;
                }
                else
                    value += raw[i] == '+' ? ' ' : raw[i];
            }
            return value;
        }
        from = end + 1;
    }
    return std::string();
}

HttpFixture::Reply JsonReply(const json& value)
{
    HttpFixture::Reply reply;
    reply.body = value.dump();
    reply.contentType = "application/json";
    return reply;
}

struct Options
{
    std::string run, resources, shipped, fault;
    int gamePort = 0;
    int resourceVersion = 1;
    int delayMs = 0;
};

bool ParseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i + 1 < argc; i += 2)
    {
        const std::string name = argv[i], value = argv[i + 1];
        if (name == "--run")
            options.run = value;
        else if (name == "--resources")
            options.resources = value;
        else if (name == "--shipped")
            options.shipped = value;
        else if (name == "--game-port")
            options.gamePort = std::atoi(value.c_str());
        else if (name == "--resource-version")
            options.resourceVersion = std::atoi(value.c_str());
        else if (name == "--fault")
            options.fault = value;
        else if (name == "--delay")
            options.delayMs = std::atoi(value.c_str());
        else
            return false;
    }
    return (argc % 2) == 1 && !options.run.empty() && !options.resources.empty() && options.gamePort > 0 &&
           options.gamePort < 65536 && options.resourceVersion > 0 && options.delayMs >= 0 &&
           options.delayMs <= 120000 &&
           (options.fault.empty() || options.fault == "serverlist-down" || options.fault == "newer-version" ||
            options.fault == "no-hand-over" || options.fault == "serverlist-silent");
}

// Writes the owner-only hand-over file anew: one "<member id> <token>" line
// for each other member's token the channel still signs in with, and the
// member's new one: a sign-in ends the member's earlier token, so a member
// who signs in again and again adds no lines and the file holds only live
// tokens. The file is written
// beside and renamed over the old one, so the game server never reads half
// of it.
bool HandOver(const std::string& file, const std::string& member, const std::string& token,
              const LocalServices::ChannelStandIn& channel)
{
    std::vector<std::string> lines;
    std::string old;
    if (ReadFile(file, old))
    {
        std::istringstream in(old);
        std::string line;
        while (std::getline(in, line))
        {
            const size_t space = line.find(' ');
            if (space == std::string::npos)
                continue;
            const std::string oldMember = line.substr(0, space), oldToken = line.substr(space + 1);
            if (oldMember != member && oldToken != token && channel.memberOfToken(oldToken) == oldMember &&
                std::find(lines.begin(), lines.end(), line) == lines.end())
                lines.push_back(line);
        }
    }
    lines.push_back(member + " " + token);
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    const std::string temporary = file + ".new";
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    fchmod(fd, 0600);
    const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    if (!written || std::rename(temporary.c_str(), file.c_str()) != 0)
    {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options))
    {
        std::fprintf(stderr, "usage: localservices --run DIR --game-port N --resources DIR [--shipped DIR] [--resource-version N] "
                             "[--fault serverlist-down|newer-version|no-hand-over|serverlist-silent] [--delay MS]\n");
        return 2;
    }
    std::error_code ec;
    fs::create_directories(options.run, ec);
    // The server's threads inherit the mask: only the wait below sees the
    // signals that stop the services.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    // The updater fetches every bundle from here: its connections are kept
    // and reused instead of a new TLS handshake for each file.
    HttpFixture::Server server(HttpFixture::Connections::Kept);
    LocalServices::ChannelStandIn channel(server);
    const std::string store = (fs::path(options.run) / "channel-accounts.json").string();
    if (!channel.keepStoreIn(store))
    {
        std::fprintf(stderr, "localservices: %s is not an account store; move it away to start afresh\n", store.c_str());
        return 1;
    }
    const std::string tokens = (fs::path(options.run) / "channel-tokens").string();
    // No phone receives the codes the channel sends: they go to this log
    // (the run folder's "local-services.log"), where the user reads them.
    channel.onCodeSent([](const std::string& number, const std::string& code) {
        std::printf("CODE %s sent to %s\n", code.c_str(), number.c_str());
        std::fflush(stdout);
    });
    const std::string gameAddress = "127.0.0.1:" + std::to_string(options.gamePort);

    // The resource tree, listed with its digests: only the bundles that
    // differ from the game's own copies, so a fresh install fetches what
    // changed and nothing it already has.
    std::string list;
    int listed = 0, unchanged = 0;
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(options.resources, ec))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    const std::string resourceBase = "/res/" + std::to_string(options.resourceVersion) + "/";
    // The game's own copies are the served tree itself (most runs): every
    // bundle is as shipped, and none need be read or compared.
    std::error_code same_ec;
    const bool servedAsShipped = !options.shipped.empty() && fs::equivalent(options.resources, options.shipped, same_ec);
    for (const fs::path& file : files)
    {
        if (servedAsShipped)
        {
            ++unchanged;
            continue;
        }
        std::string bytes;
        if (!ReadFile(file, bytes))
            continue;
        // Bundles in folders ("picture/2050.nuvra3d") keep their folder.
        const std::string name = file.lexically_relative(options.resources).generic_string();
        std::string shipped;
        if (!options.shipped.empty() && ReadFile(fs::path(options.shipped) / name, shipped) && shipped == bytes)
        {
            ++unchanged;
            continue;
        }
        ++listed;
        list += Md5Hex("id:" + name) + "|" + Md5Hex(bytes) + "|" + name + "|" + std::to_string(bytes.size()) + "\n";
        HttpFixture::Reply reply;
        reply.body = std::move(bytes);
        reply.contentType = "application/octet-stream";
        server.serve("GET", resourceBase + name, std::move(reply));
    }
    HttpFixture::Reply listReply;
    listReply.body = list;
    server.serve("GET", resourceBase + "list.settings", listReply);
    std::printf("RESOURCES %d listed, %d as shipped\n", listed, unchanged);

    const std::string version = (options.fault == "newer-version" ? "2.0|" : "1.0|") + std::to_string(options.resourceVersion);
    const std::string downloadUrl = server.httpsUrl("/download");
    // Set once the services are asked to stop: a held request is let go.
    std::atomic<bool> stopping{false};
    const auto late = [&] {
        for (int waited = 0; waited < options.delayMs && !stopping; waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    };
    // The game's texts are English, so its one server has an English name:
    // the game shows a server's name as the list sends it.
    server.route("GET", "/serverlist", [&](const HttpFixture::LoggedRequest&) {
        late();
        if (options.fault == "serverlist-silent")
            while (!stopping)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (options.fault == "serverlist-down" || options.fault == "serverlist-silent")
        {
            HttpFixture::Reply down;
            down.status = 503;
            down.body = "down";
            return down;
        }
        return JsonReply({{"version", version},
                          {"domain_url", server.httpsUrl("")},
                          {"ios_res_url", server.httpsUrl("/res/")},
                          {"download_url", downloadUrl},
                          {"data",
                           {{{"sid", "1"}, {"name", "Local server"}, {"new", "1"}, {"hot", "0"}, {"open", "1"},
                             {"centerurl", "/center/1"}}}}});
    });
    std::mutex handOverMutex;
    // The member and token come in the form body; a login that puts them in
    // the address is refused, so a client leaking them fails here first.
    server.route("POST", "/center/1", [&](const HttpFixture::LoggedRequest& request) {
        late();
        if (!QueryField(request.query, "token").empty() || !QueryField(request.query, "memberid").empty())
            return JsonReply({{"status", 0}, {"msg", "认证失败"}});
        const std::string member = QueryField(request.body, "memberid");
        const std::string token = QueryField(request.body, "token");
        if (member.empty() || token.empty() || channel.memberOfToken(token) != member)
            return JsonReply({{"status", 0}, {"msg", "认证失败"}});
        {
            std::lock_guard<std::mutex> lock(handOverMutex);
            if (options.fault != "no-hand-over" && !HandOver(tokens, member, token, channel))
                return JsonReply({{"status", 0}, {"msg", "服务器错误"}});
        }
        return JsonReply({{"status", 1},
                          {"data",
                           {{"userid", member}, {"loginurl", server.httpsUrl("/notice?k=1")}, {"game_base_url", gameAddress}}}});
    });
    auto stats = [](const HttpFixture::LoggedRequest&) {
        HttpFixture::Reply reply;
        reply.body = "ok";
        return reply;
    };
    server.route("GET", "/stats", stats);
    server.route("POST", "/stats", stats);
    HttpFixture::Reply notice;
    notice.contentType = "text/html; charset=utf-8";
    notice.body = "<html><head><title>Notice</title></head><body><p>Welcome to the local server.</p></body></html>";
    server.serve("GET", "/notice", notice);

    const std::string authority = (fs::path(options.run) / "authority.pem").string();
    fs::copy_file(server.caFile(), authority, fs::copy_options::overwrite_existing, ec);
    if (ec)
    {
        std::fprintf(stderr, "localservices: the authority could not be copied to %s\n", authority.c_str());
        return 1;
    }
    std::printf("SERVER_LIST %s\n", server.httpsUrl("/serverlist").c_str());
    std::printf("CHANNEL_API %s\n", server.httpsUrl("/").c_str());
    std::printf("STATS %s\n", server.httpsUrl("/stats").c_str());
    std::printf("AUTHORITY %s\n", authority.c_str());
    std::printf("READY\n");
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stops, &signal);
    stopping = true;
    // The requests under way are answered; the idle kept connections are
    // not waited on, the process ends below.
    server.stopForExit();
    // The requests in order, each with its query's field names (never a
    // value: some are tokens).
    for (const HttpFixture::LoggedRequest& request : server.requests())
    {
        std::string names;
        size_t from = 0;
        while (!request.query.empty() && from <= request.query.size())
        {
            size_t end = request.query.find('&', from);
            if (end == std::string::npos)
                end = request.query.size();
            names += " " + request.query.substr(from, request.query.find('=', from) < end ? request.query.find('=', from) - from : end - from);
            from = end + 1;
        }
        std::printf("REQUEST %s %s%s\n", request.method.c_str(), request.path.c_str(), names.c_str());
    }
    std::printf("STOPPED\n");
    std::fflush(stdout);
    // Every store is written whole before its reply (the accounts, the
    // hand-over file): nothing is left for the destructors but the threads
    // on idle connections.
    std::_Exit(0);
}
