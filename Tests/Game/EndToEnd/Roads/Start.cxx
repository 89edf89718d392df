// The start's roads: the registration, the login and its faults, the connection lost and found again.
#include "Tests/Game/EndToEnd/RoadTests.h"
#include "Tools/LocalServices/ChannelStandIn.h"
#include "Tools/LocalServices/HttpFixtureServer.h"

namespace
{
// The road's requests to the game server from the login to the main menu's
// last, for a member whose role the server keeps; the fourth inventory is
// the beasts', the notice data the lucky wheel's featured notice asks for as
// the notice refresh is read. The menu's ladder entry is ready as the menu
// begins: its running season is the first of the menu's own requests.
std::vector<std::string> TheRoadsRequests()
{
    return {
        "login", "client_info", "player_info", "inventory", "inventory", "inventory", "inventory", "player_extra", "army_list",
        "fuben_info", "enter_game", "astrolabe_info", "mail_list", "ladder_info", "notice_records", "time_activity_list",
        "fuben_info", "notice_refresh", "notice_data", "level_info", "notice_data_list", "lucky_draw_list", "sunday_state",
        "mine_snapshot", "expedition_info", "player_status", "chat_fetch", "bulletin_list", "bulletin_now", "bulletin_activity",
        "bulletin_new", "player_texts", "ladder_season", "growup_info", "guild.invitation_list", "invite_code", "online_award"};
}

// The channel login screen's places in window points: the account field,
// the password field, the login button (the road types a seeded account).
std::string TypeTheLogin(const std::string& mark, const std::string& user, const std::string& password)
{
    const std::string at = "at mark " + mark + " +";
    return at + "40 begin touch 1 at 160,132\n" + at + "41 end touch 1\n" + at + "43 text \"" + user + "\"\n" + at +
           "45 begin touch 2 at 160,177\n" + at + "46 end touch 2\n" + at + "48 text \"" + password + "\"\n" + at +
           "53 begin touch 4 at 160,273\n" + at + "54 end touch 4\n";
}

// The marks the player's page (docs/player.md, to which the README leads)
// lists for a headless first session, in its order:
// the names of its list's items ("- `NAME`: ...") from the line that
// introduces them to the line after the list.
std::vector<std::string> TheReadmesFirstSessionMarks()
{
    std::istringstream readme(ReadText(NUVRA_SOURCE_DIR "/docs/player.md"));
    std::vector<std::string> marks;
    bool inList = false;
    for (std::string line; std::getline(readme, line);)
    {
        if (line.find("The marks a headless timeline waits") != std::string::npos) inList = true;
        else if (inList && line.rfind("Further on", 0) == 0) break;
        else if (inList && line.rfind("- `", 0) == 0)
        {
            const std::size_t end = line.find('`', 3);
            if (end != std::string::npos) marks.push_back(line.substr(3, end - 3));
        }
    }
    return marks;
}

// The role window's character shown, dragged to the right once the window
// is still, which turns back a page; then its backward arrow, left of the
// character, tapped while the drag's page may still be gliding in.
std::string TurnBackTwoCharacters(const std::string& mark)
{
    const std::string at = "at mark " + mark + " +";
    std::string out = at + "195 begin touch 9 at 112,180\n";
    for (int i = 1; i <= 5; ++i)
        out += at + std::to_string(195 + i) + " move touch 9 to " + std::to_string(112 + 40 * i) + ",180\n";
    return out + at + "201 end touch 9\n" + at + "250 begin touch 10 at 92,180\n" + at + "251 end touch 10\n";
}

// The same, first typing a name in Chinese and closing the keyboard (the
// road's golden keeps the window then, at +290), then typing again for the
// name the role takes, and tapping Create with the keyboard still up: the
// name row stands over the keyboard then, Create at 160,172.
std::string CreateTheRoleAfterTyping(const std::string& mark, const std::string& first, const std::string& name)
{
    const std::string at = "at mark " + mark + " +";
    std::string out = at + "260 begin touch 6 at 130,385\n" + at + "261 end touch 6\n";
    for (int i = 0; i < 8; ++i)
        out += at + std::to_string(263 + i) + " key 8\n";
    out += at + "272 text \"" + first + "\"\n" + at + "274 key 13\n";
    out += at + "300 begin touch 8 at 130,385\n" + at + "301 end touch 8\n";
    for (int i = 0; i < 8; ++i)
        out += at + std::to_string(303 + i) + " key 8\n";
    return out + at + "312 text \"" + name + "\"\n" + at + "320 begin touch 7 at 160,172\n" + at + "321 end touch 7\n";
}
} // namespace

// ---- The start: registration, the login and its faults, the connection
// lost and found again.

// The services serve the shipped bundles but one, changed where the reader
// looks past it: the role window's portrait's header's reserved word, its
// last four bytes (after the signature, the format version, two texts, a
// word, the header's size, the levels and the file's size).
const char* const kChangedBundle = "card_picture/role_1.nuvra3d";

void ServeOneBundleChanged(const fs::path& root)
{
    const fs::path shipped = InRoadBuild(NUVRA_ROAD_BUNDLE) / "Data/Raw", resources = root / "res";
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(shipped))
    {
        if (!e.is_regular_file())
            continue;
        const fs::path name = e.path().lexically_relative(shipped);
        fs::create_directories((resources / name).parent_path());
        if (name != kChangedBundle)
            fs::create_symlink(e.path(), resources / name);
    }
    std::string bytes = ReadText(shipped / kChangedBundle);
    size_t field = bytes.find('\0') + 1 + 4;
    field = bytes.find('\0', field) + 1;
    field = bytes.find('\0', field) + 1 + 4;
    ASSERT_LT(field + 4, bytes.size());
    const size_t headerSize = (size_t(uint8_t(bytes[field])) << 24) | (size_t(uint8_t(bytes[field + 1])) << 16) |
                              (size_t(uint8_t(bytes[field + 2])) << 8) | size_t(uint8_t(bytes[field + 3]));
    ASSERT_LT(headerSize, bytes.size());
    bytes[headerSize - 1] ^= 1;
    std::ofstream(resources / kChangedBundle, std::ios::binary) << bytes;
}

// The account "roadie" as a registration leaves it, with nothing on the
// device.
void KeepRoadiesAccount(const fs::path& root)
{
    HttpFixture::Server server;
    LocalServices::ChannelStandIn channel(server);
    ASSERT_TRUE(channel.keepStoreIn((root / "run/channel-accounts.json").string()));
    ASSERT_TRUE(channel.addAccount({"roadie", "secret12", "roadie", "", "", "", ""}));
}

// The development account's role Ann, as a created one is kept.
void KeepTheTestersRole(const fs::path& root)
{
    std::ofstream(root / "run/roles.terms") << "{role, {account, <<\"tester\">>}, <<\"Ann\">>}.\n";
}

// The hand-over file of an earlier run: the member's line, and one of a
// token the channel no longer signs in with.
void KeepAnEarlierHandOver(const fs::path& root, const std::string& member, const std::string& token)
{
    std::ofstream(root / "run/channel-tokens") << member << " " << token << "\n" << member << " 0123456789abcdef0123456789abcdef\n";
}

// The clear middle of a sheet's star picture, over the star's radius: the
// disc its recipe draws its body as ("middle=<percent>"). A plain star has
// none: its points meet at its very middle.
double StarMiddle(const std::string& sprite)
{
    for (const auto& sheet : fs::directory_iterator(fs::path(NUVRA_SOURCE_DIR) / "Content" / "Atlases"))
    {
        if (sheet.path().extension() != ".atlas") continue;
        std::istringstream in(ReadText(sheet.path()));
        std::string line;
        while (std::getline(in, line))
        {
            std::istringstream words(line);
            std::string name, size, recipe, word;
            if (!(words >> name >> size >> recipe) || name != sprite) continue;
            while (words >> word)
                if (word.rfind("middle=", 0) == 0) return std::atoi(word.c_str() + 7) / 100.0;
            return 0;
        }
    }
    ADD_FAILURE() << "no sheet draws " << sprite;
    return 0;
}

// The menu's marks against their words: the power's star just past the
// figure's last digit, on none of them; each count drawn on a badge's star
// within the star's clear middle, clear of its points.
void ExpectTheMenusMarksClearOfTheirWords(const std::string&, const std::string& lines)
{
    std::smatch m;
    ASSERT_TRUE(std::regex_search(lines, m, std::regex("probe: menu power star (-?[0-9]+) past its figure"))) << lines;
    EXPECT_GE(std::stoi(m[1]), 0) << "the star lies on the figure's digits";
    EXPECT_LE(std::stoi(m[1]), 8) << "the star stands away from its figure";
    const std::regex count("probe: menu count [A-Za-z]+ \"[^\"]*\" on ([a-z0-9_]+) reaches ([0-9.]+) of its radius");
    bool anyCount = false;
    for (auto it = std::sregex_iterator(lines.begin(), lines.end(), count); it != std::sregex_iterator(); ++it)
    {
        anyCount = true;
        EXPECT_LE(std::stod((*it)[2]), StarMiddle((*it)[1])) << (*it)[0] << ": the count runs onto its star's points";
    }
    EXPECT_TRUE(anyCount) << "the menu shows no count on a star: " << lines;
}

// The registration's road in the services, the hand-over of its token and
// the stores it leaves.
void ExpectTheRegistrationsRoadAndStores(const RoadRun& run)
{
    EXPECT_TRUE(run.said("probe: game server 127.0.0.1:" + run.gamePort)) << run.lines;
    // The game server: the channel login, the typed role, the login again
    // and its sequences, the main menu's requests last.
    EXPECT_NE(ReadText(run.root / "run/roles.terms").find("<<\"Rhea\">>"), std::string::npos);
    EXPECT_GE(CommandsIn(run.game.stop()).size(), 4u);
    // The changed bundle alone came, and the game opened it from there.
    EXPECT_TRUE(fs::exists(run.root / "home/Library/Caches/res" / kChangedBundle));
    // The services saw the road in order: the registration by POST, the
    // server list, the resource list, the changed bundle, the server login.
    const std::vector<std::string> requests = LinesStartingWith(run.services.stop(), "REQUEST ");
    std::vector<std::string> road;
    for (const std::string& r : requests)
        if (r.rfind("GET /stats", 0) != 0)
            road.push_back(r.substr(0, r.find(' ', r.find(' ') + 1)));
    ASSERT_GE(road.size(), 4u);
    EXPECT_EQ(road.front(), "POST /open/member/");
    const auto at = [&](const std::string& what) { return std::find(road.begin(), road.end(), what) - road.begin(); };
    EXPECT_LT(at("POST /open/member/"), at("GET /serverlist"));
    EXPECT_LT(at("GET /serverlist"), at("GET /res/1/list.settings"));
    EXPECT_LT(at("GET /res/1/list.settings"), at("GET /res/1/" + std::string(kChangedBundle)));
    EXPECT_EQ(road.back(), "POST /center/1");
    for (const std::string& r : road)
        if (r.rfind("GET /res/1/", 0) == 0)
            EXPECT_TRUE(r == "GET /res/1/list.settings" || r == "GET /res/1/" + std::string(kChangedBundle)) << r;
    // The token went to the game server through an owner-only file, and it
    // shows nowhere in the player's output.
    const fs::path handOver = run.root / "run/channel-tokens";
    struct stat info = {};
    ASSERT_EQ(stat(handOver.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const std::string line = ReadText(handOver);
    const std::string token = line.substr(line.find(' ') + 1, line.find('\n') - line.find(' ') - 1);
    ASSERT_GE(token.size(), 16u) << line;
    EXPECT_FALSE(run.said(token));
    // The account store keeps a salted hash, never the password or a token.
    const std::string store = ReadText(run.root / "run/channel-accounts.json");
    EXPECT_NE(store.find("roadie"), std::string::npos);
    EXPECT_EQ(store.find("secret12"), std::string::npos);
    EXPECT_EQ(store.find(token), std::string::npos);
    ASSERT_EQ(stat((run.root / "run/channel-accounts.json").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// A road that came to rest short of `awaited`: one line says which mark it
// waited on, where its last tap went (the timeline's line `tapLine`) and
// which windows stood open, `window` first.
void ExpectAtRest(const std::string& lines, const std::string& awaited, int tapLine, const std::string& window)
{
    const std::vector<std::string> rest = LinesStartingWith(lines, "probe: at rest without mark ");
    ASSERT_EQ(rest.size(), 1u) << lines;
    EXPECT_EQ(rest[0].rfind(awaited + ": last tap 4000,4000 (line " + std::to_string(tapLine) + ", frame ", 0), 0u) << rest[0];
    EXPECT_NE(rest[0].find(", last mark "), std::string::npos) << rest[0];
    EXPECT_NE(rest[0].find("open windows [" + window), std::string::npos) << rest[0];
}

// The expedition's fight, lost, whose hints' Leave is missed.
const std::string MissedFightLeave =
    TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 235, 365) +
    TapAt("ExpeditionWindow.settled.1", 20, 85, 340) + TapAt("ExpeditionPlayerWindow.settled.1", 20, 235, 390) +
    TapAt("ExpeditionSupplyWindow.settled.1", 20, 160, 385) + TapAt("battle.hints", 5, 4000, 4000);

// A missed tap on the menu, at the first frame it settles.
const std::string kMissedMenuTap = "at mark MainMenuWindow.settled.1 +1 begin touch 1 at 4000,4000\n"
                                   "at mark MainMenuWindow.settled.1 +2 end touch 1\n";

std::vector<WindowRoadRow> StartRoads()
{
    // A road whose tap misses its mark comes to rest, well before its
    // overall limit (a road that never comes to rest reaches it), and does
    // not end at its mark.
    const std::vector<std::pair<const char*, const char*>> atRest = {{"NUVRA_ROAD_SECONDS", "300"}};
    return {
        // A new member registers by user name on the channel screen over the
        // game's login window; the SDK reads the server list and the
        // resource list, which names only the bundle that changed since the
        // game was shipped (a portrait of the role window, one byte of its
        // header other): that one is fetched, and the game opens it from the
        // update's folder. A tap on the window's server entry logs in to the
        // server, which hands the token over and answers the game server's
        // address; the game server, checking that token, offers the role
        // window, where the name is typed, and the new role reaches the main
        // menu, with the player data's money and gems (10100 and 20; its
        // experience, 1000, is where level 5 begins), free and still
        // connected. A first run has no saved server: the tap entered it.
        // The keyboard's top stands 392 pixels down: the name row goes up
        // 496, Create's lower edge 16 over it, and back once the keyboard
        // closes. From the first frame to the main menu the game's bundle
        // logs no error but the allowed ones; the loading window's frame is
        // kept once its picture is in, the main scene's activation held till
        // then. No address carries a password or a token: each line
        // is a request's path and its query's field names. Every request had
        // its own reply, and the game read each.
        {.name = "ANewMemberRegistersCreatesARoleAndReachesTheMainMenu",
         .timeline = RegisterByName("GameLoginWindow.open", "roadie", "secret12") + TapTheServerEntry("servers.settled") +
             CreateTheRoleAfterTyping("RoleNameWindow.open", "瑞雅", "Rhea"),
         .end = "MainMenuWindow.open",
         .shown = {"probe: mark GameLoginWindow.open", "probe: server 1 Local server open True", "login: no role, with names",
                   "probe: mark RoleNameWindow.open", "role window: the role of character 6 (icon 6) is sent",
                   // The name row over the keyboard, the characters gone from
                   // under it until it is down again.
                   "role window: the name row lifted 496 over the keyboard, the characters hidden",
                   "role window: the name row lifted 0 over the keyboard, the characters shown", "probe: main menu Rhea level 5 money 10100 gems 20",
                   "locked False, connected True", "copy 1", "bundle card_picture/role_1 loaded, packaged 0",
                   "bundle card_picture/role_2 loaded, packaged 1"},
         .notShown = {"login: back to the saved server", "reply not read"},
         .goldens = {"channel-login", "server-entry", "role-creation", "role-name-typed", "loading", "main-menu"},
         .nothingUnexpected = true,
         .notServed = {"FAIL", "\nACK "},
         .setup = &ServeOneBundleChanged,
         .commandsInOrder = {"player_info"},
         .computed = &ExpectTheMenusMarksClearOfTheirWords,
         .member = nullptr,
         .resources = "res",
         .loadingPicture = true,
         .firstCommands = {"login", "role_create"},
         .lastCommand = "online_award",
         .secretsUnsaid = true,
         .unsent = {"password", "secret12", " token", " memberid"},
         .checked = &ExpectTheRegistrationsRoadAndStores},
        // The first session the player's page describes, played from its own timeline file on the
        // marks the game itself raises: the registration, the server's entry
        // and the role's creation, to the welcome talk. Each mark the page
        // lists for that road comes, in the page's order.
        {.name = "TheFirstSessionsTimelineReachesTheWelcomeTalkOnTheMarksTheReadmeLists",
         .timeline = ReadText(NUVRA_SOURCE_DIR "/Tools/Timelines/first-session.timeline"),
         .rules = "{new_roles, tutorial}.\n",
         .end = "TalkWindow.settled.1",
         .member = nullptr,
         .checked = [](const RoadRun& run) {
             const std::vector<std::string> marks = TheReadmesFirstSessionMarks();
             ASSERT_GE(marks.size(), 3u) << "the player's page lists no marks of the first session";
             std::size_t after = 0;
             for (const std::string& mark : marks)
             {
                 const std::size_t at = run.output.find("timeline mark " + mark + " ", after);
                 EXPECT_NE(at, std::string::npos) << mark << " did not come after the marks before it\n" << run.output;
                 if (at != std::string::npos) after = at;
             }
         }},
        // A new member registers with a user name that begins with a digit:
        // the screen refuses it in words, whole inside their box over the
        // input panel (the box grows by the lines the words wrap to).
        {.name = "ARefusedUserNameAtRegistrationSaysWhyInWordsThatStandWhole",
         .timeline = RegisterByName("GameLoginWindow.open", "9roadie", "secret12"),
         .end = "hud.shown",
         .shown = {"probe: hud shows \"用户名须为2-10位字母或数字，以字母开头\""},
         .member = nullptr,
         .everyFrameDrawn = true},
        // A new member who taps the server entry as soon as the channel
        // signed him in, while the server list is still on its way (answered
        // 5 s late): that one tap enters the server the list brings, and the
        // role window opens. The tap came before the servers.
        {.name = "ANewMembersFirstTapOnTheServerEntryEntersOnceTheServersCome",
         .timeline = RegisterByName("GameLoginWindow.open", "roadie", "secret12") + TapTheServerEntry("signed"),
         .end = "RoleNameWindow.open",
         .shown = {"login: the tapped entry's server Local server"},
         .computed = [](const std::string&, const std::string& lines) {
             const size_t signedAt = lines.find("probe: mark signed"), serversAt = lines.find("probe: mark servers");
             ASSERT_NE(signedAt, std::string::npos) << lines;
             EXPECT_LT(signedAt, serversAt) << lines;
         },
         .member = nullptr,
         .delayMs = 5000},
        // A returning member: the home keeps the account, automatic login
        // and its login token, and the server entered last time; the
        // services were restarted in between (the session is in their
        // store), and the game server keeps the member's role. Nothing is
        // typed or tapped: the login goes straight to the saved server, and
        // the kept role to the main menu, with no role window. The sign-in
        // keeps one line of the hand-over file for each live token.
        {.name = "AReturningMemberSignsInWithTheSavedToken",
         .end = "MainMenuWindow.open",
         .shown = {"login: back to the saved server Local server", "probe: main menu Ann level 5 money 10100 gems 20",
                   "locked False, connected True", "splash: fitted 640x960: picture 640x960 at 0,0", "network: online"},
         .notShown = {"probe: mark RoleNameWindow.open"},
         .loadingPicture = true,
         .firstCommands = {"login", "client_info"},
         .lastCommand = "online_award",
         .secretsUnsaid = true,
         .unsent = {"password", " token", " memberid"},
         .checked = [](const RoadRun& run) {
             EXPECT_TRUE(run.said("probe: game server 127.0.0.1:" + run.gamePort)) << run.lines;
             EXPECT_EQ(ReadText(run.root / "run/channel-tokens"), run.memberId + " " + run.memberToken + "\n");
         },
         .seeded = &KeepAnEarlierHandOver},
        // The road without the channel: the development login to the game
        // server, whose kept role is found; Enter opens the loading window
        // over the login, the login and refresh sequences run, then the main
        // menu's own requests, and the menu's first refresh frees the
        // screen, still connected.
        {.name = "TheManualRoadReachesTheMainMenu",
         .end = "MainMenuWindow.open",
         .shown = {"probe: window MainMenuWindow locked ", "locked False, connected True"},
         .setup = &KeepTheTestersRole,
         .switches = {{"NUVRA_ROAD_STAND_INS", "manual"}},
         .commandsListed = {{"", TheRoadsRequests()}},
         .member = nullptr,
         .mode = "develop",
         .loadingPicture = true},
        // The road waits on the game's own events, never on a time or frame
        // count: with the server list and the server login each answered
        // 5 s late, as a loaded machine may, a returning member still
        // reaches the main menu, free and connected, and no alert offered to
        // give up.
        {.name = "SlowServicesOnlyMakeTheRoadLonger",
         .end = "MainMenuWindow.open",
         .shown = {"probe: main menu Ann level 5 money 10100 gems 20", "locked False, connected True"},
         .delayMs = 5000,
         .noAlert = true},
        // A server list that never comes: the road ends only at its overall
        // limit (here 15 s of wall time), waiting, with no server shown and
        // no alert: nothing on the way gave up on a shorter clock of its
        // own. The server list was asked for, and is still held when the
        // road ends.
        {.name = "AServerListThatNeverComesEndsTheRoadOnlyAtItsLimit",
         .end = "MainMenuWindow.open",
         .notShown = {"probe: mark servers", "probe: mark MainMenuWindow.open"},
         .switches = {{"NUVRA_ROAD_SECONDS", "15"}},
         .fault = "serverlist-silent",
         .ended = "probe: quit at time limit",
         .requested = {"GET /serverlist"},
         .noAlert = true},
        // The scripted server answers a returning member's road by rules
        // until the menu's last request, prints the order, sees the client
        // close and gives its verdict once it has closed. The channel's
        // sign-in and the bundles' download come before the first
        // connection, which takes long under the sanitizer on a busy
        // machine. The order leaves out the connection's heartbeat, which
        // comes whenever the clock says (a slow run meets it on the way).
        {.name = "TheScriptedServeStepAnswersByRulesAndPrintsTheOrder",
         .end = "MainMenuWindow.open",
         .shown = {"login: back to the saved server Local server"},
         .scenario = "{accept_timeout, 300000}.\n{handshake, 97531, -86420}.\n"
                     "{serve, [{rule, 'LoginCommand', [], {reply, [{'CommonReplyKey', {'$atom', 'LoginStatus1'}}]}}, serve_rules],"
                     " 'OnlineAwardStateCommand'}.\nexpect_closed.\n",
         .checked = [](const RoadRun& run) {
             const auto verdict = run.game.waitFor("OK");
             const std::string text = run.game.stop();
             EXPECT_TRUE(verdict.has_value()) << text;
             const std::vector<std::string> order = LinesStartingWith(text, "ORDER ");
             ASSERT_EQ(order.size(), 1u) << text;
             std::vector<std::string> commands;
             std::istringstream words(order.front());
             for (std::string command; words >> command;)
                 if (command != "ping")
                     commands.push_back(command);
             EXPECT_EQ(commands, TheRoadsRequests()) << text;
         }},
        // A returning member whose role the game server does not know gets
        // the random-name lists and the role window.
        {.name = "ANewMemberIsOfferedTheRoleWindow",
         .end = "RoleNameWindow.open",
         .shown = {"login: no role, with names"},
         .commandsListed = {{"", {"login"}}},
         .member = ""},
        // A role named in Chinese at the role window reaches the main menu
        // under that name: the local server keeps it as typed, as its UTF-8
        // bytes, and sends it back as the client reads a text. The window
        // opened on the fourth character (the run is seeded); the drag
        // turned back to the third, the arrow to the second, and its
        // character is the one sent, its halo played behind its card.
        {.name = "ARoleNamedInChineseReachesTheMainMenuUnderHisName",
         .timeline = RegisterByName("GameLoginWindow.open", "wei", "secret12") + TapTheServerEntry("servers") +
             TurnBackTwoCharacters("RoleNameWindow.open") + CreateTheRole("RoleNameWindow.open", "张伟"),
         .end = "MainMenuWindow.open",
         .shown = {"probe: shown Name \"Dara\" in RoleNameWindow.open.1", "role window: the effects of character 2 play (2 animators)",
                   "role window: the role of character 2 (icon 2) is sent",
                   "probe: main menu 张伟 level 5 money 10100 gems 20"},
         .notShown = {"FAIL action"},
         .records = {{"run/roles.terms", {"<<229,188,160,228,188,159>>"}, {}}},
         .member = nullptr},
        // The game server's side of a returning member's channel login and
        // its failures: the services answer the server login but hand no
        // token over, or the server refuses a banned member. The refusal's
        // box ends the road once it has settled with the screen free, not a
        // count of frames, with no window locked and no connection open.
        {.name = "ALoginWithoutTheTokenHandedOverEndsUnlockedAndDisconnected",
         .end = "MessageWindow.settled.1",
         .shown = {"login: back to the saved server Local server", "login: refused 9", "locked False, connected False"},
         .notShown = {"probe: mark MainMenuWindow.open"},
         .fault = "no-hand-over",
         .lastCommand = "login",
         .secretsUnsaid = true},
        {.name = "ABannedMembersLoginEndsUnlockedAndDisconnected",
         .rules = "{rule, 'LoginCommand', [], {reply, [{'CommonReplyKey', {'$atom', 'LoginStatus8'}}]}}.\n",
         .end = "MessageWindow.settled.1",
         .shown = {"login: back to the saved server Local server", "login: refused 8", "locked False, connected False"},
         .notShown = {"probe: mark MainMenuWindow.open"},
         .lastCommand = "login",
         .secretsUnsaid = true},
        // Faults of the services: the login screen is passed as on the road,
        // and the SDK answers with its alert (try again; update); no
        // resource is fetched and the download page is never requested. The
        // run ends some frames after the alert shows: the server list's
        // reply comes in wall time, which no frame count bounds.
        {.name = "AServerListDownEndsInTheSdksAlert",
         .timeline = TypeTheLogin("GameLoginWindow.open", "roadie", "secret12") + "at mark alert +60 quit\n",
         .end = "never",
         .notShown = {"probe: quit at time limit", "probe: mark servers"},
         .setup = &KeepRoadiesAccount,
         .member = nullptr,
         .fault = "serverlist-down",
         .ended = "timeline mark alert",
         .notRequested = {"GET /res/", "GET /download"},
         .alerted = {"重试"}},
        {.name = "ANewerVersionEndsInTheSdksAlert",
         .timeline = TypeTheLogin("GameLoginWindow.open", "roadie", "secret12") + "at mark alert +60 quit\n",
         .end = "never",
         .notShown = {"probe: quit at time limit", "probe: mark servers"},
         .setup = &KeepRoadiesAccount,
         .member = nullptr,
         .fault = "newer-version",
         .ended = "timeline mark alert",
         .notRequested = {"GET /res/", "GET /download"},
         .alerted = {"更新"}},
        // A road whose tap opens nothing: the tap lands outside the window,
        // so the mail list (or the expedition's route) it was to open never
        // comes. The road ends as soon as the game has come to rest, and
        // says which mark it waited on, where its last tap went and which
        // windows stood open; whether the timeline still waits on a mark of
        // its own or has given all its events and waits on the road's end.
        // A road that keeps goldens comes to rest once no golden is still to
        // be kept, one whose clock steps once its game is back from the
        // step, and one inside a fight once the fight has played to its end
        // and waits on the player.
        {.name = "AMissedTapEndsAtRestWaitingOnItsEnd",
         .timeline = kMissedMenuTap,
         .end = "MailWindow.settled.1",
         .notShown = {"probe: quit at time limit", "probe: mark MailWindow.settled.1"},
         .switches = atRest,
         .computed = [](const std::string&, const std::string& lines) { ExpectAtRest(lines, "MailWindow.settled.1", 1, "MainMenuWindow"); },
         .ended = "probe: quit at rest without mark MailWindow.settled.1",
         .rest = true},
        {.name = "AMissedTapEndsAtRestWaitingOnItsNextTap",
         .timeline = kMissedMenuTap + "at mark MailWindow.open.1 +30 begin touch 1 at 100,100\n"
                                      "at mark MailWindow.open.1 +31 end touch 1\n",
         .end = "MailWindow.settled.1",
         .notShown = {"probe: quit at time limit", "probe: mark MailWindow.open.1"},
         .switches = atRest,
         .computed = [](const std::string&, const std::string& lines) { ExpectAtRest(lines, "MailWindow.open.1", 1, "MainMenuWindow"); },
         .ended = "probe: quit at rest without mark MailWindow.open.1",
         .rest = true},
        {.name = "AMissedTapEndsAtRestKeepingGoldens",
         .timeline = kMissedMenuTap,
         .end = "MailWindow.settled.1",
         .notShown = {"probe: quit at time limit", "probe: mark MailWindow.settled.1"},
         .switches = {{"NUVRA_ROAD_SECONDS", "300"}, {"NUVRA_ROAD_GOLDENS", "1"}},
         .computed = [](const std::string&, const std::string& lines) { ExpectAtRest(lines, "MailWindow.settled.1", 1, "MainMenuWindow"); },
         .ended = "probe: quit at rest without mark MailWindow.settled.1",
         .rest = true},
        {.name = "AMissedTapEndsAtRestAfterTheClocksStep",
         .timeline = "at mark back +1 begin touch 1 at 4000,4000\n"
                     "at mark back +2 end touch 1\n",
         .end = "MailWindow.settled.1",
         .notShown = {"probe: quit at time limit", "probe: mark MailWindow.settled.1"},
         .switches = {{"NUVRA_ROAD_SECONDS", "300"}, {"NUVRA_ROAD_SUSPEND", "1"}},
         .computed = [](const std::string&, const std::string& lines) { ExpectAtRest(lines, "MailWindow.settled.1", 1, "MainMenuWindow"); },
         .ended = "probe: quit at rest without mark MailWindow.settled.1",
         .rest = true},
        {.name = "AMissedTapEndsAtRestInsideAFight",
         .timeline = MissedFightLeave,
         .end = "ExpeditionWindow.settled.2",
         .notShown = {"probe: quit at time limit", "probe: mark ExpeditionWindow.settled.2"},
         .switches = atRest,
         .computed = [](const std::string&, const std::string& lines) { ExpectAtRest(lines, "ExpeditionWindow.settled.2", 11, "BattleWindow"); },
         .ended = "probe: quit at rest without mark ExpeditionWindow.settled.2",
         .rest = true},
        // A device suspended for more than two minutes at the main menu
        // wakes up: the game clock's step starts the disconnect handling
        // within the frame (the reconnection's line says in how many
        // seconds: three at the most), and the game connects again, logs in
        // again through the channel with this run's member and token,
        // refreshes the player and is in the game again, free and connected:
        // two channel logins, the second after the first session's
        // requests.
        {.name = "ASuspensionAboveTwoMinutesReconnectsAndLogsInAgainThroughTheChannel",
         .end = "back",
         .shown = {"probe: mark suspended", "logged in again after a lost connection", "probe: back in the game as Ann",
                   "locked False, connected True"},
         .commands = {{"login", 2}},
         .commandsInOrder = {"login", "invite_code", "login", "player_info"},
         .switches = {{"NUVRA_ROAD_SUSPEND", "1"}},
         .computed = [](const std::string&, const std::string& lines) {
             const std::vector<std::string> reconnecting = LinesStartingWith(lines, "probe: reconnecting ");
             ASSERT_EQ(reconnecting.size(), 1u) << lines;
             EXPECT_LE(std::atoi(reconnecting.front().c_str()), 3) << reconnecting.front();
         },
         .secretsUnsaid = true},
        // The game server closes the connection in the middle of the
        // refresh: the game plays on. It connects again at once, logs in
        // again through the channel with this run's member and token,
        // refreshes the player and shows the main menu, free and connected.
        // The refresh opens the menu once it has run again on the new
        // connection. The ladder's request went with the old connection: a
        // read, it is sent once more after the login again, and lost again
        // (the server closes on every ladder request) it ends in words with
        // a retry and a way on, over the menu. The server saw the lost
        // request, then the channel login again on the new connection and
        // the player's refresh.
        {.name = "AConnectionLostMidRefreshLogsInAgainThroughTheChannelAndPlaysOn",
         .rules = "{rule, 'LadderInfoCommand', [], close}.\n",
         .end = "SystemMessageWindow.settledInGame.1",
         .shown = {"probe: mark back", "logged in again after a lost connection",
                   "LadderInfoPort: request sent again after the reconnection: ladder_info",
                   "probe: shown Text \"Part of the game's data could not be loaded.", "probe: shown Label \"Carry on\"",
                   "locked False, connected True"},
         .notShown = {"re-login refused"},
         .secretsUnsaid = true,
         .checked = [](const RoadRun& run) {
             std::string server;
             std::istringstream lines(run.game.stop());
             for (std::string line; std::getline(lines, line);)
                 if (line.rfind("SERVED ", 0) != 0 && line.rfind("REQUEST ping", 0) != 0)
                     server += line + "\n";
             EXPECT_NE(server.find("REQUEST ladder_info\nCLOSE ladder_info\nCONNECT\nREQUEST login channel_uid server "
                                   "channel_token\nLOGIN role\nREQUEST client_info os\nREQUEST player_info\n"),
                       std::string::npos)
                 << server;
         }},
        // A request of the log-in's refresh the server never answers: its
        // own wait runs out (8 s of game time and of the clock), the refresh
        // goes on past it to its end, and the player is in the game with the
        // screen free, on the same connection, never left waiting.
        {.name = "ARequestNeverAnsweredEndsItsWaitAndTheRefreshGoesOn",
         .rules = "{rule, 'MailListCommand', [], noreply}.\n",
         .end = "MainMenuWindow.settled.1",
         .shown = {"request wait: no reply within 8 s for MailListPort", "refresh: step 2 (MailListPort) failed, going on",
                   "locked False, connected True"},
         .notShown = {"probe: mark reconnecting"},
         .commands = {{"login", 1}}},
        // The game server answers a returning member's player record with a
        // value the client cannot read: the record's request is refused, and
        // the player is told in words that the server's answer could not be
        // read, with Retry and Back. Before the game is entered Back leads to
        // the login, which signs the member in again (with the saved token,
        // so whether the login window shows on the way depends on how fast
        // the services answer) and meets the same record: the box comes
        // again.
        {.name = "AnUnreadablePlayerRecordIsRefusedInWordsAndBackLeadsToTheLogin",
         .timeline = "at mark SystemMessageWindow.settled.1 +20 begin touch 1 at 205,270\n"
                     "at mark SystemMessageWindow.settled.1 +21 end touch 1\n",
         .rules = "{rule, 'PlayerInfoCommand', [], {reply, [{'CommonReplyKey', 42}]}}.\n",
         .end = "SystemMessageWindow.settled.2",
         .shown = {Settled("SystemMessageWindow.open.1"), "probe: label Text \"The server's answer could not be read."},
         .notShown = {"probe: mark MainMenuWindow.open", "The connection to the server was lost."},
         .commands = {{"login", 2}},
         .commandsInOrder = {"login", "client_info", "player_info", "login", "client_info", "player_info"},
         .firstCommands = {"login", "client_info", "player_info"},
         .secretsUnsaid = true},
    };
}
