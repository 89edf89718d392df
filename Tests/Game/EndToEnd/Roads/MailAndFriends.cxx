// The mail's and the friends' roads: the mailbox, the chat, the friends, their shares and invitations.
#include "Tests/Game/EndToEnd/RoadTests.h"

namespace
{
// None of the secrets shows in the text (a request line, a log line).
void ExpectNoSecretIn(const std::string& text, std::initializer_list<const char*> secrets)
{
    for (const char* secret : secrets)
        EXPECT_EQ(text.find(secret), std::string::npos) << "\"" << secret << "\" in " << text;
}
} // namespace

std::vector<WindowRoadRow> MailAndFriendsRoads()
{

    // The chat's floating button over the mission road, dragged from its
    // first place and tapped where it lies, and the chat from its panel.
    const std::string chatBack = "MissionMainWindow.settled.after.ChatWindow.gone.1";
    const Walk fromTheButton = TapChain(
        {
            // The guild tab, then open chat once the tap has rested.
            {"NewChatWindow.settled.1", 210, 190, nullptr},
            {"touch.rest.9", 110, 240, nullptr},
            {"ChatWindow.settled.2", 285, 80, nullptr},
            {"MissionMainWindow.settled.after.ChatWindow.gone.2", 80, 415, nullptr},
            {"NewChatWindow.settled.2", 255, 155, nullptr},
        },
        "NewChatWindow.left.2");
    std::vector<std::string> chatShown = fromTheButton.expected;
    for (const char* line : {"probe: settled NewChatWindow.open.1 locked False open True", "probe: settled ChatWindow.open.2 locked False open True",
                             "probe: settled NewChatWindow.open.2 locked False open True", "probe: settled NewChatWindow.gone.2 locked False"})
        chatShown.push_back(line);
    return {
        // A member of level 20 who took the level-ten reward claims the next from
        // the task awards by taps: the server grants the level-twenty prizes, the
        // traveller's pack among them, and the pack's row in the store's bag shows
        // what the gift pack table says it holds: three draughts, 500 coins and
        // 10 gems, on one page.
        // Three unread mails, each with coins: the mailbox's tab counts them;
        // Take all takes every attachment, and the tab's badge is gone under
        // the box that says so, no mail unread, and after its OK; back on the
        // menu its mail badge, three before, is gone too.
        {.name = "TheMailTabsBadgeGoesOnceTakeAllHasTakenEveryAttachment",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 145, 450) + TapAt("MailWindow.settled.1", 20, 85, 429) +
             TapAt("MessageWindow.settled.1", 20, 160, 270) + TapAt("touch.rest.3", 20, 290, 30),
         .rules = "{new_role_with, #{mails => [\n"
             "  #{id => <<\"1\">>, title => <<\"One\">>, text => <<\"First.\">>, time => {ago, 600}, state => 0, attachments => [{<<\"money\">>, 100}]},\n"
             "  #{id => <<\"2\">>, title => <<\"Two\">>, text => <<\"Second.\">>, time => {ago, 700}, state => 0, attachments => [{<<\"money\">>, 200}]},\n"
             "  #{id => <<\"3\">>, title => <<\"Three\">>, text => <<\"Third.\">>, time => {ago, 800}, state => 0, attachments => [{<<\"money\">>, 300}]}]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: mail tab badge \"3\" at touch.rest.1", "probe: shown Text \"Every attachment was taken.\" in MessageWindow.open.1",
                   "probe: mail tab badge hidden at touch.rest.2", "probe: mail tab badge hidden at touch.rest.3",
                   "probe: shown MailCount \"3\" in MainMenuWindow.open.1"},
         .notShown = {"probe: shown MailCount \"3\" in MainMenuWindow.open.2"}},
        // An important bulletin the server holds unread shows its entry on the
        // menu; the entry opens it, its close marks it read on the server and the
        // entry goes from the menu, which shows again with the screen free.
        {"AnImportantBulletinIsOpenedFromItsMenuEntryAndItsCloseMarksItRead",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("menu.group.1.1", 20, 235, 390) +
             TapAt("ImportantBulletinWindow.settled.1", 20, 285, 180),
         "{rule, 'NewBulletinCommand', [], {reply, [{'BulletinListKey', {{0, 0, 0, {0, ["
         "{{'$lit', 'BulletinUnreadKey'}, 1}, {{'$lit', 'BulletinKindKey'}, 1}, {{'$lit', 'BulletinTitleKey'}, \"Realm rest\"}, "
         "{{'$lit', 'NewBulletinContentKey'}, \"The realm rests tonight from ten to eleven.\"}, {{'$lit', 'BulletinImportantKey'}, 1}]}, 7}}}]}}.\n",
         "MainMenuWindow.settled.2",
         {Settled("ImportantBulletinWindow.open.1"), Settled("MainMenuWindow.open.2"), "probe: shown Caption \"Bulletin\" in MainMenuWindow.open.1",
          "probe: shown Title \"Realm rest\" in ImportantBulletinWindow.open.1",
          "probe: shown Text \"The realm rests tonight from ten to eleven.\" in ImportantBulletinWindow.open.1"},
         {"probe: shown Caption \"Bulletin\" in MainMenuWindow.open.2"}, {}, {{"bulletin_read", 1}}},
        // The same offer for a player who holds no boots: the window says so in place
        // of the two pieces and names the piece its claim sends, the Gale Boots, by mail; the
        // message's OK opens the mailbox on its mails.
        {"AnOffersPieceIsClaimedByMailWithoutTheSourceByTaps",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 135, 390) +
          TapNoticeTab("NoticeWindow.settled.1", 20, 12) + TapAt("EquipRemakeWindow.settled.1", 20, 230, 305) +
          TapAt("MessageLineWindow.settled.1", 20, 90, 355) + TapAt("MessageWindow.settled.1", 20, 160, 267),
         "{new_role_with, #{vip_exp => 100, equips => []}}.\n", "MailWindow.settled.1",
         {Settled("EquipRemakeWindow.open.1"), Settled("MessageWindow.open.1"), Settled("MailWindow.open.1"),
          "probe: quit at end MailWindow.settled.1",
          "probe: shown Text \"You hold no Traveller's Boots to remake. Claim the new piece instead.\" in EquipRemakeWindow.open.1",
          "probe: shown Offer \"Claim sends you Gale Boots Lv.1 (Attack 60) by mail.\" in EquipRemakeWindow.open.1",
          "probe: shown Text \"The piece is on its way by mail.\" in MessageWindow.open.1",
          "probe: shown Text \"The new piece is shown here; its details open once it is yours.\" in MessageLineWindow.open.1"},
         {"probe: shown Name \"Gale Boots\" in EquipRemakeWindow.open.1"}, {}, {{"equip_remake_claim", 1}}, {},
         {"remakes_claimed => #{105 => true}", "2104"}},
        // The board of bulletins from the menu's bulletin entry: the login's board
        // text, the two activity bulletins the server lists and the third it
        // pushes after the new bulletins' reply, each with its kind's tag, in the
        // order of their ids; a row's tap shows its bulletin's texts, Back the list
        // again and the close the menu. The new bulletins are asked for once.
        {.name = "TheBulletinBoardListsTheServedAndThePushedBulletinsAndShowsOneByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 115, 450) + TapAt("MainMenuWindow.settled.1", 60, 235, 390) +
          TapAt("bulletins.listed.4", 20, 160, 151) + TapAt("bulletin.detail", 20, 160, 390) + TapAt("touch.rest.4", 20, 285, 80),
         .end = "MainMenuWindow.settled.2",
         .shown = {Settled("BulletinWindow.open.1"), "probe: mark MainMenuWindow.settled.2",
          "probe: bulletin detail Harvest fair | The harvest fair is on in town all week. / "
          "Every mission won pays double money until Sunday."},
         .goldens = {"bulletin-board"}, .commands = {{"bulletin_new", 1}},
         .listed = {{"probe: bulletin row ", {"01 Welcome to the realm", "02 [Event] Harvest fair", "03 [Notice] Arena season", "04 [Update] Evening rest"}}}},
        // Ann alone on the server asks for players to be recommended: the players'
        // tab, empty, asks her to tap Recommended; once the answer names nobody it
        // says no one can be recommended now and how to find a player instead.
        {.name = "AnEmptyRecommendationSaysNoOneCanBeRecommended",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 295, 450) + TapAt("MainMenuWindow.settled.1", 60, 110, 350) +
          TapAt("FriendsWindow.settled.1", 20, 260, 50) + TapAt("friends.search.ready", 10, 60, 440) + TapAt("touch.rest.4", 10, 160, 240),
         .end = "touch.rest.5",
         .inOrder = {{"friends: the hint says No players offered yet: tap Recommended to find some, or search by number.",
          "friends: the hint says No one can be recommended now: search for a player by number."}}},
        // The invitation window's reward rows, none reached by a player who
        // has invited nobody: each shows its prize's picture with its count and
        // caption, the invited players against the row's need, and a shut
        // claim, whose tap sends nothing. It is read by the legibility check.
        {.name = "TheInvitationsRewardRowsShowTheirPrizesAndShutTheClaimUntilReached",
         .end = "", .shown = {Settled("InviteCodeWindow.open.1"), "probe: shown Progress \"0/1\" in InviteCodeWindow.open.1",
          "probe: shown Caption \"Coins for 1 invited\" in InviteCodeWindow.open.1"},
         .goldens = {"invite-rewards"}, .commands = {{"invite_claim", 0}}, .listed = {{"probe: legibility new InviteCodeWindow", {}}},
         .steps = {{"Share", "More", 160, 350, "FriendsShareWindow", -2, -2, false},
          {"ShareInvite", nullptr, 105, 340, "InviteCodeWindow", -2, -2, false, {{250, 201}}},
          {"InviteClose", nullptr, 160, 390, "FriendsShareWindow", 215, 340, false}},
         .switches = LegibilitySwitches},
        // Fin, with no VIP experience, calls for recruits in the world chat: his
        // line is the column's first, its text on his name's row, and its apply
        // button stands inside the list below the window's close. The member taps
        // it, the guild takes him, the button says so, and the close leads back.
        //
        // the chat's close
        // The menu may be shown again after the login's notices, so the end is
        // the menu settled after the chat left.
        {.name = "AVipZeroRecruitersApplyIsTappedOnTheChatsFirstLine",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) +     // the notices' close
             TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 20, 175, 450) +  // the menu's chat
             TapAt("ChatWindow.lines.1", 20, 274, 107) +       // the first line's apply
             TapAt("chat.applied.Fin", 20, 285, 80),
         .rules = "{new_role_with, #{exp => 19000}}.\n"
             "{rule, 'ChatFetchCommand', [], {reply, [{'CommonReplyKey', {{\"p1002\", \"Fin\", 0, 1, 0, 1, 0,"
             " \"Forest Wardens is looking for new members!\", {\"guild_recruit\", \"g1\"}}, {\"\", \"\", 0}}}]}}.\n",
         .end = "MainMenuWindow.settled.after.ChatWindow.gone.1",
         .shown = {"probe: settled NoticeWindow.open.1 locked False open True", "probe: settled ChatWindow.open.1 locked False open True", "probe: mark chat.applied.Fin"},
         .commands = {{"guild.apply", 1}},
         .setup = [](const fs::path& root) {
             std::ofstream(root / "run/roles.terms", std::ios::app) << "{role, {member, <<\"fin\">>}, <<\"Fin\">>}.\n";
             fs::create_directories(root / "run/shared");
             std::ofstream(root / "run/shared/guild-g1.terms") << "{shared_record, 1, #{leader => <<\"p1002\">>}}.\n";
         },
         .checked = [](const RoadRun& run) {
             const std::string ann = ReadText(run.root / "run/roles/p1001.terms");
             EXPECT_NE(ann.find("<<\"g1\">>"), std::string::npos) << ann;
         }},
        // Ann and Fin are friends, and Fin's share waits for Ann: the sharing
        // window (the menu's more group) lists Fin among the shares received, its
        // receive-all brings the share's draught in the award overview; its send
        // tab lists Fin, whose send-all sends him a share for 100 gold; its close
        // leads back to the menu. The server keeps both shares in the roles'
        // records.
        //
        // The list of shares came after the window had settled; the send-all
        // button names the shares left once one was sent.
        {.name = "FriendsReceiveAndSendTheirSharesByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 295, 450) + TapAt("MainMenuWindow.settled.1", 60, 160, 350) +
             TapAt("FriendsShareWindow.settled.1", 20, 105, 305) + TapAt("AllAwardViewWindow.settled.1", 20, 160, 305) +
             TapAt("FriendsShareWindow.settled.2", 20, 210, 90) + TapAt("FriendsShareWindow.settled.2", 50, 215, 305) +
             TapAt("AllAwardViewWindow.settled.2", 20, 160, 305) + TapAt("FriendsShareWindow.settled.3", 20, 215, 340),
         .rules = "{new_role_with, #{friends => [<<\"p1002\">>], shares_in => [<<\"p1002\">>]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled FriendsShareWindow.open.1 locked False open True", "probe: settled AllAwardViewWindow.open.1 locked False open True", "probe: settled FriendsShareWindow.open.3 locked False open True", "probe: settled AllAwardViewWindow.open.2 locked False open True", "probe: shown Label \"Send all (49)\" in FriendsShareWindow.open.3", "probe: shown Tip \"Received Healing Draught x1 from your friends.\" in AllAwardViewWindow.open.1", "probe: shown Tip \"Sent 1 shares: 100 gold back; 9 more to the next gift.\" in AllAwardViewWindow.open.2"},
         .commands = {{"share_list", 1}},
         .setup = [](const fs::path& root) {
             std::ofstream(root / "run/roles.terms", std::ios::app) << "{role, {member, <<\"fin\">>}, <<\"Fin\">>}.\n";
             std::filesystem::create_directories(root / "run/roles");
             std::ofstream(root / "run/roles/p1002.terms")
                 << "{role_record, 1, #{uid => <<\"p1002\">>, name => <<\"Fin\">>, exp => 0, money => 0, gems => 0, stamina => 60,\n"
                    "  cards => [], equips => [], props => [], mails => [], missions => [], team => [], friends => [<<\"p1001\">>]}}.\n";
         },
         .checked = [](const RoadRun& run) {
             const std::string ann = ReadText(run.root / "run/roles/p1001.terms");
             EXPECT_NE(ann.find("shares_in => []"), std::string::npos) << ann;
             EXPECT_NE(ann.find("shares_sent => [<<\"p1002\">>]"), std::string::npos) << ann;
             EXPECT_NE(ann.find("#{count => 4,sid => 71001}"), std::string::npos) << ann;
             const std::string fin = ReadText(run.root / "run/roles/p1002.terms");
             EXPECT_NE(fin.find("shares_in => [<<\"p1001\">>]"), std::string::npos) << fin;
         }},
        // Fin, who holds a Sorceress and was last seen at 9:05 (server time),
        // shares with Ann: the sharing window's received line names the card in
        // its quality's colour, marked as a share waiting, and its tap opens the
        // card book on the Sorceress, whose close shows the sharing window again.
        // The send tab's line names Fin, his level and when he was last seen.
        //
        // 1798851900 s is 9:05 at UTC+8.
        {.name = "ASharedCardsLineOpensTheCardBookAndTheSendLineSaysWhenTheFriendWasSeen",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 295, 450) + TapAt("MainMenuWindow.settled.1", 60, 160, 350) +
             TapAt("FriendsShareWindow.settled.1", 20, 160, 130) + TapAt("CardBookWindow.settled.1", 20, 160, 440) +
             TapAt("FriendsShareWindow.settled.2", 20, 210, 90),
         .rules = "{new_role_with, #{friends => [<<\"p1002\">>], shares_in => [<<\"p1002\">>]}}.\n",
         .end = "share.send.shown",
         .shown = {"probe: shown Text \"A friend shares his purple[-] card [b680ff]Sorceress[-].\" in FriendsShareWindow.open.1", "probe: settled CardBookWindow.open.1 locked False open True", "probe: shown Text \"A friend shares his purple[-] card [b680ff]Sorceress[-].\" in FriendsShareWindow.open.2", "probe: shown Text \"Fin, level 1, last seen [9:05].\" in share.send.shown"},
         .setup = [](const fs::path& root) {
             std::ofstream(root / "run/roles.terms", std::ios::app) << "{role, {member, <<\"fin\">>}, <<\"Fin\">>}.\n";
             std::filesystem::create_directories(root / "run/roles");
             std::ofstream(root / "run/roles/p1002.terms")
                 << "{role_record, 1, #{uid => <<\"p1002\">>, name => <<\"Fin\">>, exp => 0, money => 0, gems => 0, stamina => 60,\n"
                    "  cards => [#{uid => <<\"f1\">>, sid => 104, exp => 0, equips => []}], equips => [], props => [], mails => [],\n"
                    "  missions => [], team => [], friends => [<<\"p1001\">>], online => #{seconds => 0, at => 1798851900000, claimed => []}}}.\n";
         }},
        // Ann enters Fin's invitation code by taps: the sharing window's invite
        // opens the invitation hub, whose entry tab's button opens the code popup;
        // Fin's code, typed with a dash, names Fin's id, and the server gives Ann the
        // invitation's prizes once; their close shows the hub again with the entry
        // done. There the gift code WELCOME is redeemed for its prizes; their close
        // shows the hub with the gift code done, and its close leads back through
        // the sharing window to the menu.
        {.name = "AnotherPlayersInvitationCodeAndAGiftCodeAreEnteredByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 295, 450) + TapAt("MainMenuWindow.settled.1", 60, 160, 350) +
             TapAt("FriendsShareWindow.settled.1", 20, 105, 340) + TapAt("InviteCodeWindow.settled.1", 20, 210, 90) +
             TapAt("InviteCodeWindow.settled.1", 50, 160, 210) + TapAt("InviteSendCodeWindow.settled.1", 10, 160, 220) +
             "at mark InviteSendCodeWindow.settled.1 +15 text \"1-1002\"\n" +
             TapAt("InviteSendCodeWindow.settled.1", 20, 110, 290) + TapAt("AllAwardViewWindow.settled.1", 20, 160, 305) +
             TapAt("InviteCodeWindow.settled.2", 20, 160, 290) + "at mark InviteCodeWindow.settled.2 +25 text \"WELCOME\"\n" +
             TapAt("InviteCodeWindow.settled.2", 30, 160, 325) + TapAt("AllAwardViewWindow.settled.2", 20, 160, 305) +
             TapAt("InviteCodeWindow.settled.3", 20, 160, 390) + TapAt("FriendsShareWindow.settled.2", 20, 215, 340),
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: shown Entered \"You have entered an invitation code.\" in InviteCodeWindow.open.2", "probe: shown Tip \"Gift code prizes received.\" in AllAwardViewWindow.open.2", "probe: shown Claimed \"The gift code was redeemed.\" in InviteCodeWindow.open.3"},
         .commands = {{"invite_use", 1}},
         .notServed = {"WELCOME"},
         .setup = [](const fs::path& root) {
             std::ofstream(root / "run/roles.terms", std::ios::app) << "{role, {member, <<\"fin\">>}, <<\"Fin\">>}.\n";
         },
         .servedCounts = {{"INVITE p1001 entered the code of p1002", 1}, {"GIFT p1001 redeemed a code", 1}},
         .checked = [](const RoadRun& run) {
             const std::string ann = ReadText(run.root / "run/roles/p1001.terms");
             EXPECT_NE(ann.find("invite_by => <<\"p1002\">>"), std::string::npos) << ann;
         }},
        // Ann's clock stands past the opening of the timed items, so the login
        // asks for her temporary storage: two Healing Draughts for two days, a
        // Scout for an hour and a draught whose time ran out. The mailbox's
        // storage tab counts the two left and lists the Scout first; the
        // draughts' row shows their detail, its take button moves them into the
        // bag and says so; the Scout's discard asks first and throws it away;
        // the mailbox's close leads back to the menu. The server keeps what is
        // left in her record: the expired draught only.
        //
        // The places are the storage's, not the tab's order: the draughts
        // came first, then the Scout was first of the two left.
        {.name = "TemporaryItemsAreTakenAndThrownAwayFromTheMailboxsStorageTabByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 145, 450) + TapAt("MailWindow.settled.1", 20, 220, 50) +
             TapAt("MailWindow.settled.1", 50, 140, 142) + TapAt("PropAttrWindow.settled.1", 20, 160, 240) +
             TapAt("PropAttrWindow.left.1", 20, 225, 142) + TapAt("MessageWindow.settled.1", 20, 160, 267) +
             TapAt("MessageWindow.left.1", 20, 272, 90) + TapAt("MessageWindow.settled.2", 20, 205, 270) +
             TapAt("MessageWindow.left.2", 20, 290, 30),
         .rules = "{new_role_with, #{clock_ms => " + std::string("1704100000") + "000, temp_items => [\n"
             "  #{entry => <<\"t1\">>, uid => <<\"t1\">>, sid => 71001, kind => prop, count => 2, expires => 1704272800},\n"
             "  #{entry => <<\"t2\">>, uid => <<\"t2\">>, sid => 101, kind => card, count => 1, expires => 1704103600},\n"
             "  #{entry => <<\"t3\">>, uid => <<\"t3\">>, sid => 71001, kind => prop, count => 1, expires => 1704096400}]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled MailWindow.open.1 locked False open True", "probe: settled PropAttrWindow.open.1 locked False open True", "probe: settled MessageWindow.open.1 locked False open True", "probe: settled MessageWindow.open.2 locked False open True", "probe: shown Count \"2\" in MailWindow.open.1", "probe: shown Text \"The item was moved to your storage.\" in MessageWindow.open.1", "probe: shown Text \"Throw this item away? It cannot be brought back.\" in MessageWindow.open.2"},
         .commands = {{"temp_store_take", 1}, {"temp_store_discard", 1}},
         .kept = {"#{count => 5,sid => 71001}", "<<\"t3\">>"},
         .gone = {"<<\"t1\">>", "<<\"t2\">>"},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             EXPECT_TRUE(run.said("probe: shown Name \"[ffffff]Healing Draught\" in PropAttrWindow.open.1") && run.said("probe: shown Count \"x2\" in PropAttrWindow.open.1")) << lines;
             const std::string server = ReadText(run.root / "game-server.txt");
             EXPECT_NE(server.find("TEMP taken place 1"), std::string::npos) << server;
             EXPECT_NE(server.find("TEMP discarded place 1"), std::string::npos) << server;
         }},
        // The storage tab's Take all moves Ann's two Healing Draughts and her
        // Scout into their storages and says so, and the tab then lists only the
        // Ember Cub, a beast the server keeps there; Clear all asks first and
        // throws the cub away. The mailbox's close leads back to the menu, and her
        // record keeps the draughts in the bag and no temporary item.
        {.name = "TheMailboxsStorageTabTakesAllItCanAndThenClearsTheRest",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 145, 450) + TapAt("MailWindow.settled.1", 20, 220, 50) +
             TapAt("MailWindow.settled.1", 50, 85, 429) + TapAt("MessageLineWindow.settled.1", 20, 235, 429) +
             TapAt("MessageWindow.settled.1", 20, 205, 270) + TapAt("MessageWindow.left.1", 20, 290, 30),
         .rules = "{new_role_with, #{clock_ms => 1704100000000, temp_items => [\n"
             "  #{entry => <<\"t1\">>, uid => <<\"t1\">>, sid => 71001, kind => prop, count => 2, expires => 1704272800},\n"
             "  #{entry => <<\"t2\">>, uid => <<\"t2\">>, sid => 101, kind => card, count => 1, expires => 1704103600},\n"
             "  #{entry => <<\"t3\">>, uid => <<\"t3\">>, sid => 201, kind => role, count => 1, expires => 1704272800}]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: shown Count \"3\" in MailWindow.open.1", "probe: shown Text \"The items were moved to your storages.\" in MessageLineWindow.open.1", "probe: shown Text \"Delete this mail?\" in MessageWindow.open.1"},
         .notShown = {"nothing_to_take"},
         .commands = {{"temp_store_take_all", 1}, {"temp_store_clear", 1}},
         .kept = {"#{count => 5,sid => 71001}", "temp_items => []"},
         .checked = [](const RoadRun& run) {
             const std::string server = ReadText(run.root / "game-server.txt");
             EXPECT_NE(server.find("TEMP taken all, 1 left"), std::string::npos) << server;
             EXPECT_NE(server.find("TEMP cleared"), std::string::npos) << server;
         }},
        // A card shared to a friend: on the private tab, with Fin chosen from the
        // friends, the private share menu's card button opens the card choice,
        // whose first card goes to Fin and leaves the choice for the chat; the
        // chat's close leads back to the menu. The server sent the card to Fin
        // alone. The choice's cells are team card slots in the chooser's mode.
        {.name = "ACardIsSharedPrivatelyToAFriendChosenFromTheFriends",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 175, 450) + TapAt("ChatWindow.settled.1", 20, 235, 90) +
             TapAt("ChatWindow.settled.1", 50, 235, 370) + TapAt("FriendsWindow.settled.1", 20, 250, 90) +
             TapAt("ChatWindow.settled.2", 20, 232, 390) + TapAt("ChatWindow.settled.2", 50, 232, 340) +
             TapAt("CardChooseWindow.settled.1", 20, 77, 190) + TapAt("CardChooseWindow.left.1", 60, 285, 80),
         .rules = "{new_role_with, #{friends => [<<\"p1002\">>]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled ChatWindow.open.2 locked False open True", "probe: settled CardChooseWindow.open.1 locked False open True", "probe: settled MainMenuWindow.open.2 locked False open True", "probe: shown Name \"Fin\" in ChatWindow.open.2",
                   "probe: chooser cell 01 slot mode 0 "},
         .setup = [](const fs::path& root) {
             std::ofstream(root / "run/roles.terms", std::ios::app) << "{role, {member, <<\"fin\">>}, <<\"Fin\">>}.\n";
             std::filesystem::create_directories(root / "run/roles");
             std::ofstream(root / "run/roles/p1002.terms")
                 << "{role_record, 1, #{uid => <<\"p1002\">>, name => <<\"Fin\">>, exp => 0, money => 0, gems => 0, stamina => 60,\n"
                    "  cards => [], equips => [], props => [], mails => [], missions => [], team => [], friends => [<<\"p1001\">>]}}.\n";
         },
         .checked = [](const RoadRun& run) {
             const std::string server = ReadText(run.root / "game-server.txt");
             EXPECT_NE(server.find("CHAT a card on channel 3 to a player"), std::string::npos) << server;
             EXPECT_EQ(server.find("CHAT a card on channel 1"), std::string::npos) << server;
         }},
        // A grown card shared into the world chat shows in the chat's place the
        // combat power the player's own book shows for it, as the server worked it
        // out from the card it relayed: its level's values, its rated skills, the
        // two pieces of a set it wears and the set's bonus, its star soul (the
        // owner's book asks for the star-soul storage to count it), the bond its
        // team makes and its first breakthrough. The chat's book shows the pieces
        // the card was shared with and the same totals.
        {.name = "ASharedCardsPowerInChatIsThePowerItsOwnBookShows",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 40, 140) + TapAt("CardBookWindow.settled.1", 20, 260, 440) +
             TapAt("MessageLineWindow.settled.1", 60, 160, 440) + TapAt("MainMenuWindow.settled.2", 20, 175, 450) +
             TapAt("ChatWindow.lines.1", 20, 274, 113) + TapAt("CardBookWindow.settled.2", 20, 160, 440),
         .rules = "{new_role_with, #{team => [<<\"1\">>, <<\"2\">>],\n"
             "  equips => [#{uid => <<\"e1\">>, sid => 2001, exp => 0, state => 1}, #{uid => <<\"e2\">>, sid => 2002, exp => 0, state => 1}],\n"
             "  star_souls => [#{uid => <<\"s1\">>, sid => 301, exp => 0, state => 1}],\n"
             "  cards => [#{uid => <<\"1\">>, sid => 101, exp => 3000, advance => 1, equips => [<<\"e1\">>, <<\"e2\">>], souls => [{1, <<\"s1\">>}]},\n"
             "            #{uid => <<\"2\">>, sid => 102, exp => 0, equips => []}]}}.\n"
             "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "MainMenuWindow.settled.3",
         .shown = {"probe: settled CardBookWindow.open.2 locked False open True", "probe: shown Name \"Scout\" in CardBookWindow.open.2"},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             const auto shown = [&](const std::string& what, const std::string& window) {
                 const std::string head = "probe: shown " + what + " \"";
                 for (const std::string& line : LinesStartingWith(lines, head))
                     if (line.find("\" in " + window) != std::string::npos) return line.substr(0, line.find('"'));
                 return std::string();
             };
             const std::string own = shown("Power", "CardBookWindow.open.1");
             ASSERT_FALSE(own.empty()) << lines;
             EXPECT_NE(own, "0");
             EXPECT_EQ(shown("Power", "CardBookWindow.open.2"), own) << lines;
             EXPECT_EQ(shown("Level", "CardBookWindow.open.2"), shown("Level", "CardBookWindow.open.1")) << lines;
             EXPECT_NE(shown("Level", "CardBookWindow.open.1"), "Lv.1") << lines;
             for (const char* total : {"A1", "A2", "A3", "A4", "A5"})
                 EXPECT_EQ(shown(total, "CardBookWindow.open.2"), shown(total, "CardBookWindow.open.1")) << total << "\n" << lines;
         }},
        {.name = "TheRoadsShareButtonSharesTheGamesLineAndTheServerKeepsIt",
         .rules = "{new_role_with, #{stamina => 60, missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}]}}.\n"
             "{opponent, 1003, [{101, 1, 50}]}.\n",
         .end = "ShareTextWindow.gone.1",
         .served = {"PLATFORM shared"},
         .kept = {"pf_shares => [<<\"Come and play with me! \">>]"},
         .nothingUnexpected = true,
         .taps = {
                 {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
                 {"MissionWindow.settled.1", 160, 390, "MissionChapterWindow"},
                 {"MissionChapterWindow.settled.1", 114, 295, "MissionJoinWindow", ChapterMapNode},
                 {"MissionJoinWindow.settled.1", 170, 220, "MissionMainWindow"},
                 {"road.free.1", 25, 130, "ShareTextWindow"},
                 {"ShareTextWindow.settled.1", 105, 300, nullptr},
             }},
        // The member draws ten from the card draw: its pool's Warlord and Sage of
        // Dawn are rare, and each is broadcast to the roles online, the member's
        // own game too: a system line in the chat and a line across the menu's
        // marquee.
        //
        // Each broadcast starts past the screen's right edge (160 + 100 in the
        // menu's units at this width) and crosses it, one after the other.
        // The menu marks the new chat lines; the chat shows both in the
        // system's colour, each with the time it came at.
        {.name = "ARareCardWonFromTheCardDrawIsBroadcastInTheChatAndAcrossTheMarquee",
         .rules = "",
         .end = "MainMenuWindow.settled.3",
         .shown = {"probe: settled MainMenuWindow.open.2 locked False open True", "probe: marquee shows \"Ann won Warlord\" from x ", "probe: marquee shows \"Ann won Sage of Dawn\" from x ", "probe: shown ChatCount \"!\" in MainMenuWindow.open.2", "probe: settled MainMenuWindow.open.3 locked False open True"},
         .served = {"BROADCAST 2 rare cards won"},
         .taps = {
                 {"MainMenuWindow.settled.1", 185, 390, "LuckyDrawListWindow"},
                 // The card draw, the third of the list's four rows.
                 {"LuckyDrawListWindow.settled.1", 160, 305, "LuckyDrawDetailWindow"},
                 // Ten draws for 900 coins; the reveal's close once it rests, the
                 // draw's close and the list's.
                 {"LuckyDrawDetailWindow.settled.1", 230, 370, nullptr},
                 {"touch.rest.3", 160, 405, nullptr},
                 {"touch.rest.4", 295, 40, nullptr},
                 {"LuckyDrawListWindow.settled.2", 285, 80, nullptr},
                 // Once both have crossed the menu's marquee: the chat, where they
                 // stand as the system's lines, and its close.
                 {"marquee.crossed.2", 175, 450, "ChatWindow"},
                 {"ChatWindow.settled.1", 285, 80, nullptr},
             },
         .notServed = {"Sage of Dawn"},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             EXPECT_LT(lines.find("Ann won Warlord"), lines.find("Ann won Sage of Dawn")) << lines;
             const size_t warlord = lines.find("probe: shown Line \"[ff9b00]Ann won Warlord [");
             const size_t sage = lines.find("probe: shown Line \"[ff9b00]Ann won Sage of Dawn [");
             EXPECT_NE(warlord, std::string::npos) << lines;
             EXPECT_NE(sage, std::string::npos) << lines;
             EXPECT_LT(warlord, sage) << lines;
         }},
        // The chat window's inputs, by taps from the menu: a line typed into the
        // world's input is posted by its send; the share menu's card button opens
        // the card choice over the chat, whose close leaves the chat; on the private
        // tab, with no recent contact yet, the friends button lists the friends with
        // a chat button each, and Fin's brings the chat back on the private tab with
        // Fin chosen, whose contacts fold out with Fin's item, and to whom the
        // private input's line is sent. The close leads back to the menu. The
        // server posted both lines, the private one to Fin.
        //
        // NUVRA_WALK_FRAMES stops a run early, to look at.
        // The contacts button folds out the recent contacts: Fin's item.
        // The log holds no chat text and no player's id.
        {.name = "TheChatWindowsInputsPostToTheWorldAndToAFriendPickedFromTheFriends",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 175, 450) + TapAt("ChatWindow.settled.1", 20, 112, 390) +
             "at mark ChatWindow.settled.1 +30 text \"Hello, realm\"\n" + TapAt("ChatWindow.settled.1", 40, 267, 390) +
             TapAt("ChatWindow.settled.1", 60, 215, 390) + TapAt("ChatWindow.settled.1", 80, 215, 340) +
             TapAt("CardChooseWindow.settled.1", 20, 270, 145) +
             TapAt("CardChooseWindow.left.1", 20, 235, 90) + TapAt("CardChooseWindow.left.1", 50, 235, 370) +
             TapAt("FriendsWindow.settled.1", 20, 250, 90) + TapAt("ChatWindow.settled.2", 20, 47, 390) +
             TapAt("ChatWindow.settled.2", 50, 145, 390) + "at mark ChatWindow.settled.2 +60 text \"Hi Fin\"\n" +
             TapAt("ChatWindow.settled.2", 70, 267, 390) + TapAt("ChatWindow.settled.2", 100, 285, 80),
         .rules = "{new_role_with, #{friends => [<<\"p1002\">>]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled ChatWindow.open.1 locked False open True", "probe: settled CardChooseWindow.open.1 locked False open True", "probe: settled FriendsWindow.open.1 locked False open True", "probe: settled ChatWindow.open.2 locked False open True", "probe: settled MainMenuWindow.open.2 locked False open True", "probe: settled CardChooseWindow.gone.1 locked False", "probe: shown Label \"Chat\" in FriendsWindow.open.1", "probe: shown Name \"Fin\" in ChatWindow.open.2", "probe: place contactItem at"},
         .commands = {{"chat_send", 2}},
         .setup = [](const fs::path& root) {
             std::ofstream(root / "run/roles.terms", std::ios::app) << "{role, {member, <<\"fin\">>}, <<\"Fin\">>}.\n";
             std::filesystem::create_directories(root / "run/roles");
             std::ofstream(root / "run/roles/p1002.terms")
                 << "{role_record, 1, #{uid => <<\"p1002\">>, name => <<\"Fin\">>, exp => 0, money => 0, gems => 0, stamina => 60,\n"
                    "  cards => [], equips => [], props => [], mails => [], missions => [], team => [], friends => [<<\"p1001\">>]}}.\n";
         },
         .checked = [](const RoadRun& run) {
             const std::string server = ReadText(run.root / "game-server.txt");
             EXPECT_NE(server.find("CHAT a line on channel 1\n"), std::string::npos) << server;
             EXPECT_NE(server.find("CHAT a line on channel 3 to a player"), std::string::npos) << server;
             EXPECT_EQ(server.find("Hello, realm"), std::string::npos) << server;
             EXPECT_EQ(server.find("Hi Fin"), std::string::npos) << server;
             EXPECT_EQ(server.find("p1002"), std::string::npos) << server;
         }},
        // A card shared from the book comes back as the player's own line in the
        // world chat, carrying the card: the line's look button opens the card in
        // the book as others see it, in the chat's place, and the book's close
        // leads back to the menu. The server relayed the card's line. The look
        // button stands inside the chat's frame.
        //
        // NUVRA_WALK_FRAMES stops a run early, to look at.
        // The player's own scout can grow and the storage holds spare cheap cards
        // to feed it: the mark stands by its level; the same card in chat, as
        // others see it, carries none.
        // The shared scout's hero road stages, as the group's road starts.
        {.name = "ACardSharedIntoTheWorldChatIsOpenedFromItsLine",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 40, 140) + TapAt("CardBookWindow.settled.1", 20, 260, 440) +
             TapAt("MessageLineWindow.settled.1", 60, 160, 440) + TapAt("MainMenuWindow.settled.2", 20, 175, 450) +
             TapAt("ChatWindow.lines.1", 20, 274, 113) + TapAt("CardBookWindow.settled.2", 20, 160, 440),
         .rules = "",
         .end = "MainMenuWindow.settled.3",
         .shown = {"probe: settled ChatWindow.open.1 locked False open True", "probe: settled CardBookWindow.open.2 locked False open True", "probe: settled MainMenuWindow.open.3 locked False open True", "probe: shown Label \"Look\" in ChatWindow.lines.1", "probe: chat line button look inside the frame", "probe: shown Name \"Scout\" in CardBookWindow.open.2", "probe: shown Upgrade \"Can level up\" in CardBookWindow.open.1", "probe: shown Title \"Road stage 1, at breakthrough 1\" in CardBookWindow.open.2", "probe: shown Body \"Breakthrough I\" in CardBookWindow.open.2", "probe: shown Title \"Road stage 2, at breakthrough 2\" in CardBookWindow.open.2"},
         .notShown = {"probe: shown Upgrade \"Can level up\" in CardBookWindow.open.2", "probe: chat line button look past the frame's edge"},
         .checked = [](const RoadRun& run) {
             const std::string server = ReadText(run.root / "game-server.txt");
             EXPECT_NE(server.find("CHAT a card on channel 1"), std::string::npos) << server;
         }},
        // A piece shown into the world chat from the chat's own share menu: the
        // list of the player's pieces offers Show on each row, whose tap sends the
        // piece and closes the list; the line comes back carrying the piece, whose
        // look button opens its detail in the chat's place, whose close leads back
        // to the menu. The server relayed the piece's line.
        //
        // NUVRA_WALK_FRAMES stops a run early, to look at.
        {.name = "APieceShownIntoTheWorldChatIsOpenedFromItsLine",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 175, 450) + TapAt("ChatWindow.settled.1", 20, 215, 390) +
             TapAt("ChatWindow.settled.1", 40, 215, 365) + TapAt("EquipChooseWindow.settled.1", 20, 266, 115) +
             TapAt("ChatWindow.lines.2", 20, 274, 113) + TapAt("EquipAttrWindow.settled.1", 20, 285, 40),
         .rules = "{new_role_with, #{equips => [#{uid => <<\"e1\">>, sid => 2001, exp => 0}]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled EquipChooseWindow.open.1 locked False open True", "probe: settled ChatWindow.open.2 locked False open True", "probe: settled EquipAttrWindow.open.1 locked False open True", "probe: settled MainMenuWindow.open.2 locked False open True", "probe: shown Label \"Show\" in EquipChooseWindow.open.1", "probe: shown Label \"Look\" in ChatWindow.lines.2", "probe: shown Name \"[3bceff]Dawn Blade\" in EquipAttrWindow.open.1", "probe: shown Value \"40\" in EquipAttrWindow.open.1"},
         .commands = {{"chat_send", 1}},
         .checked = [](const RoadRun& run) {
             const std::string server = ReadText(run.root / "game-server.txt");
             EXPECT_NE(server.find("CHAT a piece on channel 1"), std::string::npos) << server;
         }},
        // On the chat's private tab, with Fin picked from the friends, the private
        // share menu's equipment button lists the pieces; a row's Show sends the
        // piece to Fin alone and closes the list, and the line comes back to the
        // private tab carrying the piece. The chat's close leads back to the menu.
        //
        // NUVRA_WALK_FRAMES stops a run early, to look at.
        {.name = "APieceShownOnThePrivateTabGoesToTheChosenFriend",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 175, 450) + TapAt("ChatWindow.settled.1", 20, 235, 90) +
             TapAt("ChatWindow.settled.1", 50, 235, 370) + TapAt("FriendsWindow.settled.1", 20, 250, 90) +
             TapAt("ChatWindow.settled.2", 20, 232, 390) + TapAt("ChatWindow.settled.2", 40, 232, 365) +
             TapAt("EquipChooseWindow.settled.1", 20, 266, 115) + TapAt("ChatWindow.lines.3", 20, 285, 80),
         .rules = "{new_role_with, #{friends => [<<\"p1002\">>], equips => [#{uid => <<\"e1\">>, sid => 2001, exp => 0}]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled ChatWindow.open.2 locked False open True", "probe: settled EquipChooseWindow.open.1 locked False open True", "probe: settled ChatWindow.open.3 locked False open True", "probe: settled MainMenuWindow.open.2 locked False open True", "probe: shown Name \"Fin\" in ChatWindow.open.2", "probe: shown Label \"Show\" in EquipChooseWindow.open.1", "probe: shown Label \"Look\" in ChatWindow.lines.3"},
         .setup = [](const fs::path& root) {
             std::ofstream(root / "run/roles.terms", std::ios::app) << "{role, {member, <<\"fin\">>}, <<\"Fin\">>}.\n";
             std::filesystem::create_directories(root / "run/roles");
             std::ofstream(root / "run/roles/p1002.terms")
                 << "{role_record, 1, #{uid => <<\"p1002\">>, name => <<\"Fin\">>, exp => 0, money => 0, gems => 0, stamina => 60,\n"
                    "  cards => [], equips => [], props => [], mails => [], missions => [], team => [], friends => [<<\"p1001\">>]}}.\n";
         },
         .checked = [](const RoadRun& run) {
             const std::string server = ReadText(run.root / "game-server.txt");
             EXPECT_NE(server.find("CHAT a piece on channel 3 to a player"), std::string::npos) << server;
         }},
        // The chat's composer from the chat view, by taps: over the mission road
        // the chat's close leaves the floating chat button, which opens the chat's
        // entry panel, whose fold shows its shortcuts; the first shows the newest
        // world lines, whose write button opens the composer on the world channel.
        // A message typed and sent closes it once the server has taken it, and the
        // view's close shows the road again. The server was asked to post the text
        // once.
        //
        // The shortcut once the fold has opened.
        // NUVRA_WALK_FRAMES stops a run early, to look at.
        {.name = "TheChatViewsComposerSendsAWorldMessageAndClosesOnTheServersReply",
         .timeline = TapAt("NewChatWindow.settled.1", 60, 110, 295) + "at mark ChatSendMsgWindow.settled.1 +30 text \"Hello, realm\"\n" +
             TapAt("ChatSendMsgWindow.settled.1", 40, 70, 270) + TapAt("ChatSendMsgWindow.left.1", 20, 160, 355),
         .rules = "{new_role_with, #{stamina => 60, missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}]}}.\n"
             "{opponent, 1003, [{101, 1, 50}]}.\n",
         .end = "ChatViewWindow.left.1",
         // The floating chat button stands aside while the view is open; the
         // entry panel's channel not chosen says a tap chooses it.
         .shown = {"probe: settled ChatViewWindow.open.1 locked False open True", "probe: settled ChatSendMsgWindow.gone.1 locked False",
                   "probe: floating chat button shown False over ChatViewWindow.open.1",
                   "probe: shown Offer \"Tap to choose\" in NewChatWindow.open.1"},
         .notShown = {"probe: floating chat button shown True over ChatViewWindow"},
         .commands = {{"chat_send", 1}},
         .taps = {
                 {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
                 {"MissionWindow.settled.1", 160, 390, "MissionChapterWindow"},
                 {"MissionChapterWindow.settled.1", 114, 295, "MissionJoinWindow", ChapterMapNode},
                 {"MissionJoinWindow.settled.1", 170, 220, "MissionMainWindow"},
                 {"road.free.1", 275, 410, "ChatWindow"},
                 {"ChatWindow.settled.1", 285, 80, nullptr},
                 {"MissionMainWindow.settled.after.ChatWindow.gone.1", 30, 440, "NewChatWindow"},
                 {"NewChatWindow.settled.1", 210, 240, nullptr},
                 {"ChatViewWindow.settled.1", 60, 355, "ChatSendMsgWindow"},
                 {"ChatSendMsgWindow.settled.1", 160, 220, nullptr},
             }},
        // Two more players on the server, Fin and Gus: the friends window's
        // players tab takes a typed name, its search asks how to look it up, by
        // name finds Gus alone, and his row's add-friend button asks him; the
        // server keeps the request in Gus's record.
        //
        // The header: no friend yet, and Ann's own number for others to find,
        // as her player information shows it.
        {.name = "APlayerFoundByNameIsAskedToBeAFriendByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 295, 450) + TapAt("MainMenuWindow.settled.1", 60, 110, 350) +
             TapAt("FriendsWindow.settled.1", 20, 260, 50) + TapAt("friends.search.ready", 10, 115, 412) +
             "at mark friends.search.ready +15 text \"Gus\"\n" + TapAt("friends.search.ready", 20, 245, 412) +
             TapAt("FriendFindWindow.settled.1", 20, 215, 260) + TapAt("FriendFindWindow.left.1", 20, 275, 90) +
             TapAt("FriendFindWindow.left.1", 50, 260, 440),
         .rules = "",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled FriendsWindow.open.1 locked False open True", "probe: settled FriendFindWindow.open.1 locked False open True", "probe: settled MainMenuWindow.open.2 locked False open True", "probe: shown Count \"0/", "probe: shown MyNumber \"My number: 11001\" in FriendsWindow.open.1"},
         .commands = {{"friend_search", 1}},
         .setup = [](const fs::path& root) {
             std::ofstream(root / "run/roles.terms", std::ios::app) << "{role, {member, <<\"fin\">>}, <<\"Fin\">>}.\n"
                                                                    << "{role, {member, <<\"gus\">>}, <<\"Gus\">>}.\n";
             std::filesystem::create_directories(root / "run/roles");
             for (const char* role : {"p1002 Fin", "p1003 Gus"})
                 std::ofstream(root / "run/roles" / (std::string(role, 5) + ".terms"))
                     << "{role_record, 1, #{uid => <<\"" << std::string(role, 5) << "\">>, name => <<\"" << (role + 6)
                     << "\">>, exp => 0, money => 0, gems => 0, stamina => 60,\n"
                        "  cards => [], equips => [], props => [], mails => [], missions => [], team => []}}.\n";
         },
         .checked = [](const RoadRun& run) {
             const std::string gus = ReadText(run.root / "run/roles/p1003.terms");
             EXPECT_NE(gus.find("<<\"p1001\">>"), std::string::npos) << gus;
             const std::string fin = ReadText(run.root / "run/roles/p1002.terms");
             EXPECT_EQ(fin.find("<<\"p1001\">>"), std::string::npos) << fin;
         }},
        // Fin and Gus asked Ann to be friends: the friends window's requests tab
        // lists both, each row with its accept and refuse buttons. Fin's accept
        // makes them friends and shows the friends; back on the requests, Gus's
        // refuse deletes his request and leaves none. The server keeps Fin among
        // Ann's friends and neither request.
        {.name = "FriendRequestsAreAcceptedAndRefusedByTheirRowsButtons",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 295, 450) + TapAt("MainMenuWindow.settled.1", 60, 110, 350) +
             TapAt("FriendsWindow.settled.1", 20, 160, 50) + TapAt("friends.shown.1.2", 10, 225, 90) +
             TapAt("friends.shown.0.1", 10, 160, 50) + TapAt("friends.shown.1.1", 10, 275, 90) +
             TapAt("friends.requests.none", 10, 260, 440),
         .rules = "{new_role_with, #{friend_requests => [<<\"p1002\">>, <<\"p1003\">>]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled FriendsWindow.open.1 locked False open True", "probe: settled MainMenuWindow.open.2 locked False open True", "probe: friend request Fin FriendAcceptButton FriendRejectButton", "probe: friend request Gus FriendAcceptButton FriendRejectButton"},
         .setup = [](const fs::path& root) {
             std::ofstream(root / "run/roles.terms", std::ios::app) << "{role, {member, <<\"fin\">>}, <<\"Fin\">>}.\n"
                                                                    << "{role, {member, <<\"gus\">>}, <<\"Gus\">>}.\n";
             std::filesystem::create_directories(root / "run/roles");
             for (const char* role : {"p1002 Fin", "p1003 Gus"})
                 std::ofstream(root / "run/roles" / (std::string(role, 5) + ".terms"))
                     << "{role_record, 1, #{uid => <<\"" << std::string(role, 5) << "\">>, name => <<\"" << (role + 6)
                     << "\">>, exp => 0, money => 0, gems => 0, stamina => 60,\n"
                        "  cards => [], equips => [], props => [], mails => [], missions => [], team => []}}.\n";
         },
         .checked = [](const RoadRun& run) {
             const std::string server = ReadText(run.root / "game-server.txt");
             EXPECT_NE(server.find("FRIEND accepted"), std::string::npos) << server;
             EXPECT_NE(server.find("FRIEND request deleted"), std::string::npos) << server;
             const std::string ann = ReadText(run.root / "run/roles/p1001.terms");
             EXPECT_NE(ann.find("friends => [<<\"p1002\">>]"), std::string::npos) << ann;
             EXPECT_NE(ann.find("friend_requests => []"), std::string::npos) << ann;
         }},
        // The chat from the mission road, by taps: the road's chat button shows the
        // chat over the road; its close leaves the floating chat button there, at
        // its first place in the lower left. The player drags it right and up and
        // taps it there, which opens the chat's entry panel. Its guild tab and open
        // chat show the chat again in the panel's place; that chat's close leaves
        // the button again where the player left it, whose panel's close shows the
        // road with the button. The drag starts once the finger has gone 40
        // pixels (the first move, up), and the button follows the finger from
        // there: 50 right and 25 up in all, to (80, 415).
        {.name = "TheChatButtonOverTheMissionRoadOpensTheChatsEntryPanelAndTheChatFromIt",
         .timeline = "at mark " + chatBack + " +20 begin touch 1 at 30,440\n" + "at mark " + chatBack + " +21 move touch 1 to 30,415\n" +
             "at mark " + chatBack + " +22 move touch 1 to 55,408\n" + "at mark " + chatBack + " +23 move touch 1 to 80,390\n" +
             "at mark " + chatBack + " +24 end touch 1\n" + TapAt(chatBack, 40, 80, 415) + fromTheButton.timeline,
         .rules = "{new_role_with, #{stamina => 60, missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}]}}.\n"
                  "{opponent, 1003, [{101, 1, 50}]}.\n",
         .end = "NewChatWindow.left.2",
         .shown = chatShown,
         .nothingUnexpected = true,
         .taps = {
             {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
             {"MissionWindow.settled.1", 160, 390, "MissionChapterWindow"},
             {"MissionChapterWindow.settled.1", 114, 295, "MissionJoinWindow", ChapterMapNode},
             {"MissionJoinWindow.settled.1", 170, 220, "MissionMainWindow"},
             {"road.free.1", 275, 410, "ChatWindow"},
             {"ChatWindow.settled.1", 285, 80, nullptr},
         }},
        // A new member registers on the channel screen, creates a role and reaches
        // the main menu; plays the story's first mission from the menu through its
        // fight and back; reads the first-clear mail and takes its attachment; buys
        // a coin pouch in the store and finds its radiant stone in the store's bag;
        // quits. Started again he signs in as a returning member and finds his
        // level, money, gems, bag and cleared mission as they were. Every window on the way settles with the screen free; no password or
        // token shows in a request line, a log line or the output.
        //
        // The second start, a returning member on the same device: the
        // channel screen asks for the password (a registration does not sign
        // in by itself next time), the saved server is entered again at once,
        // and the menu, the store's bag and the mission control's chapter
        // show what the first start left.
        {.name = "ThePlaySessionPlaysAMissionTakesItsMailAndComesBackAsItWas",
         .timeline =
             // The first start, by taps only: the mission control, the chapter's
             // first mission, the squad preparation's start; the fight plays, the
             // mission's award window shows its prizes whole and, once the amounts'
             // passing flashes and counts over the board are gone, its OK takes the
             // fight back to the squad preparation again, whose close leads to
             // the menu; the mission control again (the cleared mission opens the
             // next), the chapter's close; the mail control, the mail, its take,
             // the mail window's close.
             RegisterByName("GameLoginWindow.open", "player1", "secret12") +
                 TapTheServerEntry("servers") + CreateTheRole("RoleNameWindow.open", "Rhea")
             + TapAt("MainMenuWindow.settled.1", 20, 35, 390) + TapAt("MissionWindow.settled.1", 20, 160, 180) +
                 TapAt("TeamPrepareWindow.settled.1", 20, 105, 370) + TapAt("gains.settled", 2, FubenAwardOk.x, FubenAwardOk.y) +
                 TapAt("TeamPrepareWindow.settled.2", 20, 215, 370)
             + TapAt("MainMenuWindow.settled.2", 20, 35, 390) + TapAt("MissionWindow.settled.2", 20, 285, 90)
             + TapAt("MainMenuWindow.settled.3", 20, 145, 450) + TapAt("MailWindow.settled.1", 20, 160, 90) +
                 TapAt("MailInfoWindow.settled.1", 20, 85, 355) + TapAt("MailWindow.settled.2", 20, 290, 30)
             // The store: the first group and its store; the bag's bronze chest
             // opened with its key (the chest's use, the key-box window's open, the
             // award overview's close back to the store); the purchase: the coin
             // pouch's row's buy button, the buy box's buy, the OK of the box that
             // tells the purchase, the store's close once that box has gone;
             // the store again, whose bag lists the coin pouch bought, and its
             // close.
             + TapAt("MainMenuWindow.settled.4", 20, 55, 450) + TapAt("MainMenuWindow.settled.4", 60, 35, 390) +
                 TapAt("StoreWindow.settled.1", 20, 291, 225) + TapAt("TwoUsePropWindow.settled.1", 20, 110, 295) +
                 TapAt("AllAwardViewWindow.settled.1", 20, 160, 305) +
                 TapAt("StoreWindow.settled.2", 20, 134, 252) + TapAt("BuyWindow.settled.1", 20, 100, 360) +
                 TapAt("MessageWindow.settled.1", 20, 160, 267) + TapAt("MessageWindow.left.1", 20, 160, 350)
             // The menu comes back on the shop group the store was opened from.
             + TapAt("MainMenuWindow.settled.5", 20, 35, 390) + TapAt("StoreWindow.settled.3", 20, 160, 350),
         .end = "MainMenuWindow.settled.6",
         .goldens = {"store-bag", "battle-award"},
         // Every figure up after each action (the mission's clear, the mail
         // taken, the chest opened, the pouch bought), and each window under
         // them when it comes back, is the role's record.
         .switches = {{"NUVRA_ROAD_TRUTH", "1"}},
         .member = nullptr,
         .checked = [](const RoadRun& run) {
             ExpectWindowsFollowTheirActions(run.lines, "mission session");
             for (const char* settled :
                  {"MainMenuWindow.open.1", "MissionWindow.open.1", "TeamPrepareWindow.open.1", "BattleWindow.open.1",
                   "FubenAwardWindow.open.1", "TeamPrepareWindow.open.2", "MainMenuWindow.open.2", "MissionWindow.open.2", "MainMenuWindow.open.3",
                   "MailWindow.open.1", "MailInfoWindow.open.1", "MailWindow.open.2", "MainMenuWindow.open.4",
                   "StoreWindow.open.1", "TwoUsePropWindow.open.1", "AllAwardViewWindow.open.1", "StoreWindow.open.2", "BuyWindow.open.1",
                   "MainMenuWindow.open.5", "StoreWindow.open.3", "MainMenuWindow.open.6"})
                 EXPECT_TRUE(run.said(std::string("probe: settled ") + settled + " locked False open True")) << settled << "\n" << run.lines;
             // The story's mission, fought from its preparation, ends as a story
             // fight: its stars and its cards' EXP before the awards.
             EXPECT_TRUE(run.said("battle end: the awards")) << run.output;
             EXPECT_FALSE(run.said("battle end: the dungeon mission's awards")) << run.output;
             // The new role's menu: level 5, 10100 money, 20 gems.
             EXPECT_TRUE(run.said("probe: shown Name \"Rhea\" in MainMenuWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Money \"10100\" in MainMenuWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Gems \"20\" in MainMenuWindow.open.1")) << run.lines;
             // Its team, the card it starts with, in the army's first slot.
             EXPECT_TRUE(run.said("probe: shown Name \"Scout\" in MainMenuWindow.open.1")) << run.lines;
             // The mission: fought to its end; the stamina it cost is spent, its
             // award of 100 money is in the header, and the chapter reaches the next
             // mission now that the first is cleared.
             EXPECT_TRUE(run.said("battle: the end")) << run.output;
             const int before = ShownStamina(run.lines, "MainMenuWindow.open.1");
             const int after = ShownStamina(run.lines, "MainMenuWindow.open.2");
             EXPECT_GT(before, 0) << run.lines;
             EXPECT_LT(after, before) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Money \"10200\" in MainMenuWindow.open.2")) << run.lines;
             // The award window counts the mission's money up over the board, the
             // whole amount at once for a player of no VIP level and no guild.
             EXPECT_TRUE(run.said("probe: gain count Money +100 | ")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Label \"Bandits hold the bridge\" in MissionWindow.open.2")) << run.lines;
             // The first-clear mail, read and taken: its 5 gems are in the header.
             // It says it is a mail and who sent it.
             EXPECT_TRUE(run.said("probe: shown Heading \"Mail: First clear\" in MailInfoWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Sender \"From Realm post, ")) << run.lines;
             // Its attachment, the 5 gems, named on the first slot of the paged awards.
             EXPECT_TRUE(run.said("probe: shown Count \"Gems x5\" in MailInfoWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Text \"The attachments were taken.\"")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Gems \"25\" in MainMenuWindow.open.4")) << run.lines;
             // The store's bag: the new player's three healing draughts and the
             // bronze chest with its key; the chest opened shows the two field
             // bandages it held, which the bag lists instead of the chest and key.
             EXPECT_TRUE(run.said("probe: shown Name \"[ffffff]Healing Draught\" in StoreWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Count \"x3\" in StoreWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Name \"[24d100]Bronze Chest\" in StoreWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Count \"x2\" in AllAwardViewWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Name \"[24d100]Field Bandage\" in StoreWindow.open.2")) << run.lines;
             EXPECT_FALSE(run.said("Bronze Chest\" in StoreWindow.open.2")) << run.lines;
             // The purchase: the coin pouch at one for 20 of the 25 gems held; the
             // menu shows the 5 left, and the store's bag the radiant stone beside
             // the draughts.
             EXPECT_TRUE(run.said("probe: shown Name \"Coin Pouch\" in BuyWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Price \"20\" in BuyWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Value \"25\" in BuyWindow.open.1")) << run.lines;
             // The store's goods row: the pouch's price and its purchases against
             // its limit before, the box that tells the purchase after.
             EXPECT_TRUE(run.said("probe: shown Price \"20\" in StoreWindow.open.2")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Text \"Bought Coin Pouch x1.\" in MessageWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Gems \"5\" in MainMenuWindow.open.5")) << run.lines;
             // The pouch lies in the bag once bought, not before (the goods row
             // beside the bag carries the same name).
             const size_t bought = run.lines.find("probe: shown Text \"Bought Coin Pouch x1.\"");
             const size_t inBag = run.lines.find("probe: store bag row 01 \"[ff35fc]Coin Pouch\" x1");
             EXPECT_TRUE(bought != std::string::npos && inBag != std::string::npos && bought < inBag) << run.lines;
             const std::string record = ReadText(run.root / "run/roles/p1001.terms");
             const size_t gems = record.find("gems => 5");
             EXPECT_TRUE(gems != std::string::npos && !std::isdigit(static_cast<unsigned char>(record[gems + 9]))) << record;
             EXPECT_NE(record.find("sid => 71152"), std::string::npos) << record;
             // The store's bag after the purchase, the stone beside the draughts.
             // The second start.
             const auto saidAgain = [&](const std::string& text) { return run.again.find(text) != std::string::npos; };
             EXPECT_TRUE(saidAgain("login: back to the saved server")) << run.again;
             EXPECT_FALSE(saidAgain("probe: mark RoleNameWindow.open")) << run.again;
             for (const char* settled : {"MainMenuWindow.open.1", "StoreWindow.open.1", "MainMenuWindow.open.2", "MissionWindow.open.1"})
                 EXPECT_TRUE(saidAgain(std::string("probe: settled ") + settled + " locked False open True")) << settled << "\n" << run.again;
             EXPECT_TRUE(saidAgain("probe: shown Name \"Rhea\" in MainMenuWindow.open.1")) << run.again;
             EXPECT_TRUE(saidAgain("probe: shown Level \"5\" in MainMenuWindow.open.1")) << run.again;
             EXPECT_TRUE(saidAgain("probe: shown Money \"10200\" in MainMenuWindow.open.1")) << run.again;
             EXPECT_TRUE(saidAgain("probe: shown Gems \"5\" in MainMenuWindow.open.1")) << run.again;
             EXPECT_TRUE(saidAgain("probe: shown Count \"x3\" in StoreWindow.open.1")) << run.again;
             EXPECT_TRUE(saidAgain("probe: store bag row 01 \"[ff35fc]Coin Pouch\" x1")) << run.again;
             EXPECT_TRUE(saidAgain("probe: shown Label \"Bandits hold the bridge")) << run.again;
             // The mail taken stays taken: the menu shows no mail waiting.
             EXPECT_FALSE(saidAgain("probe: shown MailCount \"1\" in MainMenuWindow.open.1")) << run.again;
             std::printf("play session, second start: %s\n",
                         LinesStartingWith(ReadText(run.root / "second-start.gtest"), "road figure: ").empty()
                             ? "no figure"
                             : LinesStartingWith(ReadText(run.root / "second-start.gtest"), "road figure: ").front().c_str());

             // The game server saw the session in order: the sign-in and the role,
             // the mission's start, the mail read and taken, the purchase, and the
             // second start's sign-in.
             const std::vector<std::string> commands = CommandsIn(run.game.stop());
             std::vector<std::string> road;
             for (const std::string& c : commands)
                 if (c == "login" || c == "role_create" || c == "mission_start" || c == "mail_read" || c == "mail_take" || c == "shop_buy")
                     road.push_back(c);
             EXPECT_EQ(road, (std::vector<std::string>{"login", "role_create", "mission_start", "mail_read", "mail_take", "shop_buy", "login"}))
                 << ::testing::PrintToString(commands);
             // The services: the registration and the server login, then the second
             // start's channel login and server login; no request line names a
             // password or a token.
             std::vector<std::string> logins;
             for (const std::string& r : LinesStartingWith(run.services.stop(), "REQUEST "))
             {
                 ExpectNoSecretIn(r, {"password", "secret12", " token", " memberid"});
                 if (r.rfind("POST /open/member/", 0) == 0 || r.rfind("POST /center/1", 0) == 0)
                     logins.push_back(r.substr(0, r.find(' ', r.find(' ') + 1)));
             }
             EXPECT_EQ(logins, (std::vector<std::string>{"POST /open/member/", "POST /center/1", "POST /open/member/", "POST /center/1"}))
                 << ::testing::PrintToString(logins);
             // Neither start's output shows the password or the token handed over;
             // the second sign-in ended the first's token, so the hand-over file
             // holds the live one only.
             const std::string handOver = ReadText(run.root / "run/channel-tokens");
             EXPECT_EQ(std::count(handOver.begin(), handOver.end(), '\n'), 1) << handOver;
             const std::string token = handOver.substr(handOver.find(' ') + 1, handOver.find('\n') - handOver.find(' ') - 1);
             ASSERT_GE(token.size(), 16u) << handOver;
             for (const std::string* text : std::vector<const std::string*>{&run.output, &run.again})
             {
                 EXPECT_EQ(text->find("secret12"), std::string::npos);
                 EXPECT_EQ(text->find(token), std::string::npos);
             }
         },
         .again = TypeThePassword("GameLoginWindow.open", "secret12") + TapAt("MainMenuWindow.settled.1", 20, 55, 450) +
             TapAt("MainMenuWindow.settled.1", 60, 35, 390) + TapAt("StoreWindow.settled.1", 20, 160, 350) +
             // The menu comes back on the shop group: its button again for the menu's own.
             TapAt("MainMenuWindow.settled.2", 20, 55, 450) + TapAt("MainMenuWindow.settled.2", 60, 35, 390),
         .againEnd = "MissionWindow.settled.1"},
    };
}
