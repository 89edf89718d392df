// The notices' roads: the notice board's rows, their pages and where their goes lead.
#include "Tests/Game/EndToEnd/RoadTests.h"

std::vector<WindowRoadRow> NoticesRoads()
{
    return {
        // A member of VIP 8 signs in: the login's notice window lists the
        // market's discount days after the realm's news; the row's tap opens
        // the notice's detail with its title, its body and its period (over
        // the table's activity week, as the list's row gives it), and no
        // jump, since the notice links to nothing; the detail's close shows
        // the list again.
        {"ADiscountNoticesRowOpensItsDetailWithTheBodyAndThePeriod",
         TapAt("NoticeWindow.settled.1", 20, 160, 250) + TapAt("DiscountSeverNoticeGuideWindow.settled.1", 20, 280, 140),
         "{new_role_with, #{exp => 4500, vip_exp => 1540}}.\n", "DiscountSeverNoticeGuideWindow.gone.1",
         {"probe: shown 04/Name \"Market discount days\" in notice.page.0.2", Settled("DiscountSeverNoticeGuideWindow.open.1"),
          "probe: shown Title \"Market discount days\" in DiscountSeverNoticeGuideWindow.open.1",
          "probe: shown Body \"Every shop in the realm sells for less while the festival lasts.", "probe: shown Period \"2023-11-08 ",
          " - 2023-11-15 ", "probe: settled DiscountSeverNoticeGuideWindow.gone.1 locked False"}},
        // A member of level 10 and VIP 6 signs in: the login's notice window lists
        // the gold cave's guide, a notice of the game's own table for VIP 5 and
        // above. Its row opens the guide over the notices, the cross leads back to
        // the list, and tapped again, the guide's Go closes it and takes the player
        // to the gold cave's chapters.
        {"AConfiguredGuideNoticeOpensFromItsRowAndItsGoLeadsToItsChapters",
         TapAt("NoticeWindow.settled.1", 20, 160, 145) + TapAt("TextNoticeGuideWindow.settled.1", 20, 280, 130) +
             TapAt("TextNoticeGuideWindow.left.1", 20, 160, 145) + TapAt("TextNoticeGuideWindow.settled.2", 20, 160, 335),
         "{new_role_with, #{exp => 4500, vip_exp => 900}}.\n", "ChapterWindow.settled.1",
         // The guide heads the activities, before those of every VIP level;
         // it opens from its row alone: no tab of the strip names it.
         {"probe: shown 01/Name \"Gold cave rush\" in notice.page.0.2", "probe: shown 02/Name \"Sunday offers\" in notice.page.0.2",
          Settled("TextNoticeGuideWindow.open.1"), Settled("TextNoticeGuideWindow.open.2"), Settled("ChapterWindow.open.1"),
          "probe: shown Title \"Gold cave rush\" in TextNoticeGuideWindow.open.1",
          "probe: shown Label \"To the cave\" in TextNoticeGuideWindow.open.1", "probe: shown Title \"Special chapters\" in ChapterWindow.open.1"},
         {"probe: shown Label \"Gold cave rush\" in NoticeWindow.open.1"}},
        // A member of level 10 and VIP 8 signs in: the login's notice window lists
        // the gift hours, a banner notice of the game's table for VIP 8 and above,
        // as its picture alone, marked takeable while the day's window is open on
        // the server; and the realm's news, a notice with nothing but its text. A
        // tap on the banner leads the guide on (it is over) and frees the screen.
        // The news's row shows its text and its entry, whose tap records the
        // notice as opened and, since the news has no page, says so over the list,
        // which stays.
        {"TheNoticeListShowsABannerNoticeAsItsPictureAndANoticesEntryLeadsToItsPage",
         TapAt("NoticeWindow.settled.1", 20, 160, 180) + TapAt("NoticeWindow.settled.1", 60, 160, 215) +
             TapAt("NoticeWindow.settled.1", 100, 230, 215),
         "{new_role_with, #{exp => 4500, vip_exp => 1540}}.\n", "notice.page.2.1",
         // The gift hours' row, second after the guide of VIP 5, is its
         // picture alone: no name or period, only the server's open window
         // marked. The banner's tap frees the screen: the news's row takes
         // the next tap and shows its text, and its entry leads to the
         // news's page.
         {"probe: shown 01/Name \"Gold cave rush\" in notice.page.0.2", "probe: shown Claimable/Text \"Gift ready!\" in notice.page.0.",
          "probe: shown 03/Name \"Realm news\" in notice.page.0.2",
          "probe: shown Detail/Text \"The bridges of the east are open again.\" in notice.page.0.4",
          "probe: shown act/Label \"Take part\" in notice.page.2.1"},
         {"probe: shown 02/Name", "probe: shown 02/Time"}},
        // A VIP 2 player holding two Traveller's Boots and two Forge Embers finds the
        // boots' remake offer as the notices' tab before the lucky draw's: the
        // offer's window shows the boots beside the Gale Boots they become; its
        // remake asks how many embers to spend, each saving 1000 of the 2500 gold,
        // and the most, two, leaves 500 to pay. The server turns the first pair into
        // the Gale Boots in place, taking both embers and the 500 gold, and the
        // window says so. The first of the two pairs held, and only it.
        {"BootsAreRemadeIntoTheOffersPieceFromItsNoticeByTaps",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 135, 390) +
          TapNoticeTab("NoticeWindow.settled.1", 20, 12) + TapAt("EquipRemakeWindow.settled.1", 20, 90, 355) +
          TapAt("MessageLineWindow.settled.1", 20, 230, 355) +
          TapAt("RemakeBuyWindow.settled.1", 20, 260, 208) + TapAt("RemakeBuyWindow.settled.1", 50, 105, 335),
         "{new_role_with, #{vip_exp => 100, props => [#{sid => 71420, count => 2}]}}.\n", "MessageWindow.settled.1",
         {Settled("NoticeWindow.open.1"), Settled("EquipRemakeWindow.open.1"), Settled("RemakeBuyWindow.open.1"),
          Settled("MessageWindow.open.1"), "probe: quit at end MessageWindow.settled.1",
          "probe: shown Name \"Traveller's Boots\" in EquipRemakeWindow.open.1",
          "probe: shown Name \"Gale Boots\" in EquipRemakeWindow.open.1", "probe: shown Pay \"2500\" in RemakeBuyWindow.open.1",
          "probe: shown CostNote \"Remaking costs 2500 gold; each Forge Ember you hold saves 1000.\" in EquipRemakeWindow.open.1",
          "probe: shown ClaimNote \"Claim is shut while you hold the piece: remake it.\" in EquipRemakeWindow.open.1",
          "probe: shown Text \"The piece has been remade.\" in MessageWindow.open.1",
          "probe: shown Text \"You hold the piece to remake: remake it instead.\" in MessageLineWindow.open.1"},
         {}, {}, {{"equip_remake", 1}}, {}, {"sid => 2104,uid => <<\"e2\">>", "sid => 2003,uid => <<\"e3\">>", "money => 9600"},
         {"sid => 71420"}},
        // A returning member of level 30 finds the hunters' prizes among the notices
        // the login opens (their tab the twelfth of thirteen): the page lists the
        // coins and the stones, and the stones' Take has the server grant them once;
        // the line tells it. The role's record keeps the take.
        {"TheHuntersStonesAreTakenFromTheirPrizeNoticeByTaps",
         TapNoticeTab("NoticeWindow.settled.1", 20, 13) + TapAt("NoticeWindow.settled.1", 80, 265, 224),
         "{new_role_with, #{exp => 43500}}.\n", "MessageLineWindow.settled.1",
         {"probe: settled NoticeWindow.open.1 locked False open True", "probe: quit at end MessageLineWindow.settled.1"}, {}, {},
         {{"notice_entry_claim", 1}}, {}, {"prize_claims => [910102]"}},
        // A returning member of level 10 signs in while the autumn festival runs (the
        // served clock's holiday) with rewards still to take: the login's notice
        // chain opens the holiday window first, on the activities the refresh loaded,
        // so the window asks nothing of its own. Its close leads on to the notice
        // window, whose close leads to the menu. The refresh asked the holiday's
        // state once; the window asked nothing.
        {.name = "ALoginWithHolidayRewardsToTakeOpensTheHolidayBeforeTheNotices",
         .timeline = TapAt("HolidayWindow.settled.1", 20, 285, 45) + TapAt("NoticeWindow.settled.1", 20, 160, 445),
         .rules = "{rule, 'TimeActivityListCommand', [], {act, login_ladder, [{'CommonReplyKey', {\"0\", {{'$b', count}, {'$b', claimed}}}},"
                  " {'PendingActivityKey', 5}]}}.\n"
                  "{new_role_with, #{exp => 4500}}.\n",
         .end = "MainMenuWindow.settled.after.NoticeWindow.gone.1",
         .shown = {"probe: quit at end " + std::string("MainMenuWindow.settled.after.NoticeWindow.gone.1"),
          "probe: settled HolidayWindow.open.1 locked False open True", "probe: mark NoticeWindow.settled.after.HolidayWindow.gone.1"},
         .notShown = {"probe: mark HolidayWindow.open.2"}, .commands = {{"time_activity_state", 1}, {"time_activity_list", 1}}},
        // A member of level 10 whose server keeps one notice of its own, a guide to
        // the week's siege with a gold award, signs in: the login's notice window
        // lists the activities, the server's notice first. A tap on its row opens its
        // guide over the notices, with the award built once; the cross leads back to
        // the list. Tapped again, the guide's Go closes it and opens the mailbox, the
        // notice's function. The server's notice heads the list, open throughout.
        {.name = "AServersGuideNoticeOpensFromItsRowAndItsGoLeadsToItsFunction",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 145) + TapAt("TextSeverNoticeGuideWindow.settled.1", 20, 280, 130) +
          TapAt("TextSeverNoticeGuideWindow.left.1", 20, 160, 145) + TapAt(std::string("TextSeverNoticeGuideWindow.settled.2"), 20, 160, 335),
         .rules = "{new_role_with, #{exp => 4500, notice_records => [[{f0, <<\"Hold the walls for a week.\">>}, "
                  "{f1, <<\"Siege week\">>}, {f2, <<\"Hold the walls for a week.\">>}, {f3, <<\"Come back at level 20.\">>}, "
                  "{f4, []}, {f5, 1}, {f6, <<\"Siege week\">>}, {f7, 1004}, {f8, 9601}, {f9, {0, 0, {}}}, "
                  "{f10, [{money, 500}]}]]}}.\n",
         .end = "MailWindow.settled.1",
         .shown = {"probe: shown 01/Name \"Siege week\" in notice.page.0.2", "probe: shown 01/Time \"Always open\" in notice.page.0.2",
          Settled("TextSeverNoticeGuideWindow.open.1"), Settled("TextSeverNoticeGuideWindow.open.2"), Settled("MailWindow.open.1"),
          "probe: shown Title \"Siege week\" in TextSeverNoticeGuideWindow.open.1",
          "probe: shown Body \"Hold the walls for a week.\" in TextSeverNoticeGuideWindow.open.1", "probe: quit at end MailWindow.settled.1"},
         .commands = {{"notice_records", 1}}},
        // The same member closes the login's notices and opens them again from the
        // menu, on the list of the activities open every day: the hunters' prizes,
        // below the list's fold after the lucky draws, are dragged into view and
        // count the two he has still to take on their row's badge.
        //
        // Each row shows its kind's icon (the drag waits until all have theirs).
        // The hunters' row, after the activities of the game's table, reads
        // its caption and counts the coins and the stones.
        // The table's activities have nothing to take: the badges are the two
        // prize notices', the hunters' 2 and, dragged into view below them, the
        // festival's 1.
        {.name = "ThePrizeNoticesRowsCountThePrizesStillToTake",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) +
             TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 20, 55, 450) +
             TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 60, 135, 390) +
             SwipeUpAt("notice.pictured.2", 5, 160, 300, 100),
         .rules = "{new_role_with, #{exp => 43500}}.\n",
         .end = "touch.rest.4",
         .shown = {"probe: settled NoticeWindow.open.2 locked False open True", "probe: row picture 01/Icon notice_icon_", "probe: shown 11/Name \"Prizes\" in notice.page.0.", "probe: shown Badge/Count \"2\" in notice.page.0.", "probe: shown 12/Name \"Festival\" in notice.page.0."},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             for (const std::string& line : LinesStartingWith(lines, "probe: shown Badge/Count \""))
                 EXPECT_TRUE(line.rfind("2\" in ", 0) == 0 || line.rfind("1\" in ", 0) == 0) << line;
         }},
        // A member of VIP 10 and level 10 signs in: the login's notices list the
        // two trades of the game's table below the list's fold, each row's badge
        // counting the offers the server finds waiting for him (the hunters' pouch
        // for 200 gold, the festival's pouch for 300; the stones want level 20 and
        // the gems fifty stones he has not). The hunters' row opens its window over
        // the notices with the offers of its category; the pouch, taken once, is
        // used up, and the window's close brings the notices back, the hunters'
        // badge gone and the festival's still 1.
        //
        // The badges a page's rows show, by row name, in the order the page
        // reads them.
        {.name = "TheTradeNoticesRowsCountTheirWaitingOffersAndOpenThem",
         .timeline = SwipeUpAt("notice.pictured.1", 20, 160, 300, 100) + TapAt("touch.rest.1", 5, 160, 342) +
             TapAt("NoticeActivityExchangeWindow.settled.1", 20, 270, 130) + TapAt("MessageWindow.settled.1", 20, 205, 269) +
             TapAt("MessageLineWindow.gone.1", 20, 220, 425),
         .rules = "{new_role_with, #{exp => 4500, vip_exp => 2340}}.\n",
         .end = "NoticeWindow.settled.after.NoticeActivityExchangeWindow.gone.1",
         .shown = {"probe: shown 09/Name \"Hunters' trade\" in notice.page.0.2", "probe: shown 10/Name \"Festival trade\" in notice.page.0.2", "probe: settled NoticeActivityExchangeWindow.open.1 locked False open True", "probe: shown Title \"Hunters' trade\" in NoticeActivityExchangeWindow.open.1", "probe: shown Times \": 1/1\" in NoticeActivityExchangeWindow.open.1", "probe: shown Count \"x200\" in NoticeActivityExchangeWindow.open.1", "probe: shown Label \"Player level 20: your level is too low.\" in NoticeActivityExchangeWindow.open.1", "probe: shown Count \"x50\" in NoticeActivityExchangeWindow.open.1", "probe: shown Count \"x5\" in NoticeActivityExchangeWindow.open.1", "probe: shown Text \"Give Gold x200  for Radiant Stone x1?\" in MessageWindow.open.1", "probe: shown Text \"Exchanged.\" in MessageLineWindow.open.1"},
         .served = {"EXCHANGE 9211 x1"},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             auto badges = [&](const std::string& page) {
                 std::string row, seen;
                 for (const std::string& line : LinesStartingWith(lines, "probe: shown "))
                 {
                     const std::string suffix = " in " + page;
                     if (line.size() < suffix.size() || line.compare(line.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
                     const size_t name = line.find("/Name ");
                     if (name != std::string::npos) row = line.substr(0, name);
                     else if (line.rfind("Badge/Count ", 0) == 0) seen += row + "=" + line.substr(12, line.size() - 12 - suffix.size()) + " ";
                 }
                 return seen;
             };
             EXPECT_EQ(badges("notice.page.0.2"), "09=\"1\" 10=\"1\" ") << lines;
             EXPECT_EQ(badges("notice.page.0.4"), "10=\"1\" ") << lines;
         }},
    };
}
