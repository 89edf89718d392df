// The menu's roads: its controls, its groups, its walks and the windows it opens that no other feature holds.
#include "Tests/Game/EndToEnd/RoadTests.h"

std::vector<WindowRoadRow> MenuRoads()
{

    // The returning member's walk of the menu, from the first menu.
    const std::vector<WalkStep> menuSteps = {
        // The team's first card, served with the login, in the first of the
        // army's slots: the card book on it, before any window asked for
        // the team; its first equipment slot's choice of equipment, whose
        // close goes back to the book, and the book's close to the menu.
        {"ArmySlot", nullptr, 40, 140, "CardBookWindow", -2, -2, false},
        // The book's skill button: the feeding window on the book's card,
        // whose back shows the book again.
        {"Skill", nullptr, 260, 90, "SkillUpLevelWindow", -2, -2, false},
        // The feeding's auto button asks the one-key box first; its close
        // leaves the feeding as it was.
        {"FeedAuto", nullptr, 48, 430, "OneKeyWindow", 105, 290, true},
        {"FeedBack", nullptr, 260, 430, "CardBookWindow", -2, -2, false},
        {"EquipSlot", nullptr, 50, 180, "EquipChooseWindow", -2, -2, false},
        {"EquipClose", nullptr, 105, 400, "CardBookWindow", -2, -2, false},
        // The main card's advance from its book, and its close back to the
        // book.
        {"BookAdvance", nullptr, 260, 340, "MainCardAdvanceWindow", -2, -2, false},
        {"AdvanceClose", nullptr, 295, 35, "CardBookWindow", -2, -2, false},
        // The book's training on the main card: the main card's
        // strengthening, whose close leads back to the menu; the book
        // again from the army's slot.
        {"Training", nullptr, 80, 306, "MaincardStrengWindow", -2, -2, false},
        {"TrainingClose", nullptr, 295, 35, "MainMenuWindow", -2, -2, false},
        {"ArmySlotAgain", nullptr, 40, 140, "CardBookWindow", -2, -2, false},
        // The book's skill learning on its card, and its close back.
        {"LearnSkill", nullptr, 160, 90, "LearningSkillWindow", -2, -2, false},
        // The learning into one slot of the card, and its close back to the
        // learning.
        {"LearnSkillSlot", nullptr, 245, 320, "SkillInheritWindow", -2, -2, false},
        {"LearnSkillSlotClose", nullptr, 160, 370, "LearningSkillWindow", -2, -2, false, {{75, 320}}},
        // The learning's sort orders its list once and then stands for the
        // filter, whose confirm shows the learning again.
        {"LearnSkillFilter", nullptr, 75, 320, "SiftCardWindow", -2, -2, false},
        {"LearnSkillFilterConfirm", nullptr, 105, 350, "LearningSkillWindow", -2, -2, false},
        {"LearnSkillClose", nullptr, 160, 355, "CardBookWindow", -2, -2, false},
        // The book's hero road: the scout's road in the road list, its
        // challenge to the stage's preparation, its stages in the team
        // preparation and back, the preparation's close showing the list
        // again, and the list's close back to the book.
        {"HeroRoad", nullptr, 60, 340, "HeroRoadWindow", -2, -2, false},
        // The road's talent stages over the list, closed by their close.
        {"HeroRoadTalents", nullptr, 255, 200, "TalentAwakeWindow", 160, 435, true},
        {"HeroRoadChallenge", nullptr, 255, 150, "HeroRoadTeamPrepareWindow", -2, -2, false},
        {"HeroRoadStages", nullptr, 160, 368, "TeamPrepareWindow", -2, -2, false},
        {"HeroRoadStagesClose", nullptr, 215, 370, "HeroRoadTeamPrepareWindow", -2, -2, false},
        {"HeroRoadPrepareClose", nullptr, 255, 405, "HeroRoadWindow", -2, -2, false},
        {"HeroRoadClose", nullptr, 160, 445, "CardBookWindow", -2, -2, false},
        // The book's evolution: the card's stages, whose close leads back
        // to the book.
        {"Evolution", nullptr, 160, 340, "CardEvolutionShowWindow", -2, -2, false},
        {"EvolutionClose", nullptr, 285, 80, "CardBookWindow", -2, -2, false},
        {"BookClose", nullptr, 160, 440, "MainMenuWindow", -2, -2, false},
        // The options: music and sound effects switched off.
        {"Settings", nullptr, 235, 50, "GameSettingWindow", 265, 150, true, {{110, 185}, {210, 185}}},
        // The mark beside the power lists the level ranges of the
        // player's level.
        {"PowerIcon", nullptr, 154, 50, "LevelRangeListWindow", 160, 425, false},
        // The VIP window, its exchange shop and the way back through it.
        {"Vip", nullptr, 295, 50, "VipWindow", -2, -2, false},
        {"VipExchange", nullptr, 55, 440, "VipExchangeShopWindow", -2, -2, false},
        {"VipExchangeClose", nullptr, 160, 440, "VipWindow", -2, -2, false},
        {"VipClose", nullptr, 160, 440, "MainMenuWindow", -2, -2, false},
        {"PlayerInfo", nullptr, 30, 30, "PlayerInfoWindow", 285, 80, false},
        {"Mail", nullptr, 145, 450, "MailWindow", 290, 30, false},
        // The chat, through its guild and private tabs.
        {"Chat", nullptr, 175, 450, "ChatWindow", 285, 80, false, {{160, 90}, {235, 90}}},
        {"Holiday", nullptr, 235, 450, "HolidayWindow", 285, 45, false},
        // The team editor's formation button: the formation choice over the
        // hidden editor, whose close shows the editor again, whose close
        // leads to the menu.
        {"TeamEdit", nullptr, 85, 390, "TeamEditWindow", -2, -2, false},
        {"Formation", nullptr, 160, 350, "FormationSelectWindow", -2, -2, false},
        {"FormationClose", nullptr, 160, 358, "TeamEditWindow", 295, 105, false},
        // The draw list, a draw's own window, the prize wheel from the
        // list's third row, and the way back through the list to the menu.
        {"LuckyDraw", nullptr, 185, 390, "LuckyDrawListWindow", -2, -2, false},
        {"DrawRow", nullptr, 160, 159, "LuckyDrawDetailWindow", -2, -2, false},
        {"DrawClose", nullptr, 295, 40, "LuckyDrawListWindow", -2, -2, false},
        {"WheelRow", nullptr, 160, 372, "LuckyWheelWindow", -2, -2, false},
        {"WheelClose", nullptr, 295, 35, "LuckyDrawListWindow", -2, -2, false},
        {"ListClose", nullptr, 285, 80, "MainMenuWindow", -2, -2, false},
        {"Stamina", nullptr, 235, 390, "TiliMessageWindow", 285, 80, true},
        // The sharing window, its invitation hub over it (the entry tab
        // shown) and the hub's close back to it, whose close leads back.
        {"Share", "More", 160, 350, "FriendsShareWindow", -2, -2, false},
        {"ShareInvite", nullptr, 105, 340, "InviteCodeWindow", -2, -2, false, {{210, 90}}},
        {"InviteClose", nullptr, 160, 390, "FriendsShareWindow", 215, 340, false},
        // The card storage: its resolve, its pictures and its sell, each
        // closed back to the storage, whose close leads to the menu.
        {"CardStore", "More", 210, 350, "CardStoreWindow", -2, -2, false},
        {"Resolve", "More", 160, 335, "ResolveWindow", -2, -2, false},
        {"ResolveClose", "More", 85, 425, "CardStoreWindow", -2, -2, false},
        {"Pictures", "More", 85, 170, "CardPictureWindow", -2, -2, false},
        {"PicturesClose", "More", 300, 40, "CardStoreWindow", -2, -2, false},
        {"Sell", "More", 235, 335, "SellWindow", -2, -2, false},
        {"SellClose", "More", 290, 50, "CardStoreWindow", 270, 145, false},
        // The equipment bag to browse, closed back to the menu.
        {"Equips", "More", 260, 350, "EquipShowWindow", 105, 400, false},
        // The shops' own button: the shop once both rotating shops have
        // come, closed back to the menu.
        {"Shops", "Panel1", 135, 350, "ShopWindow", 160, 405, false},
        // The store, the shop from its button, the rotating shops from the
        // shop's, and back through the store.
        {"Store", "Panel1", 35, 390, "StoreWindow", -2, -2, false},
        // The shop's rotating tab, its page made on demand, and its goods
        // tab again.
        {"Shop", "Panel1", 160, 324, "ShopWindow", -2, -2, false, {{220, 87}, {100, 87}}},
        // The shop's first goods row, the stamina potion: the row shows the
        // potion's detail, closed by a tap on it; the row's buy button opens
        // the buy box, closed by its close.
        {"GoodsRow", "Panel1", 125, 165, "PropAttrWindow", 160, 240, true},
        {"GoodsBuy", "Panel1", 245, 165, "BuyWindow", 220, 360, true},
        // The rotating shops over the shop; their goods row opens its buy
        // window, closed by its close; the shops' cross closes them.
        {"Rotating", "Panel1", 255, 236, "TavrekShopWindow", -2, -2, true},
        {"TavrekGoods", "Panel1", 160, 210, "TavrekBuyWindow", 220, 340, true},
        {"TavrekClose", "Panel1", 285, 122, "TavrekShopWindow", -3, -3, true},
        {"ShopClose", "Panel1", 160, 405, "StoreWindow", -2, -2, false},
        // The bag's bronze chest, its first row (the bag lists the better
        // qualities first): its use button opens the key-box window
        // with the key held, whose Max (one chest, one key: one) leaves it
        // standing, whose open shows what the chest held, whose close shows
        // the store again.
        {"ChestUse", "Panel1", 282, 225, "TwoUsePropWindow", -2, -2, false, {{255, 251}}},
        {"ChestOpen", "Panel1", 110, 295, "AllAwardViewWindow", -2, -2, false},
        // The store's equipment tab (its sell and resolve buttons show).
        {"AwardsClose", "Panel1", 160, 305, "StoreWindow", -2, -2, false, {{195, 130}}},
        // The store's sell screen on its equipment tab; its card tab, and
        // its close shows the store again.
        {"Sell", "Panel1", 260, 324, "SellWindow", -2, -2, false, {{100, 75}}},
        {"SellClose", "Panel1", 290, 45, "StoreWindow", -2, -2, false},
        // The equipment's resolve screen, whose close shows the store again
        // on its equipment tab; its props tab for the filter.
        {"EquipResolve", "Panel1", 60, 324, "EquipResolveWindow", -2, -2, false},
        {"EquipResolveClose", "Panel1", 100, 425, "StoreWindow", -2, -2, false, {{130, 130}}},
        // The prop list's filter: the order by quality, highest first,
        // confirmed; the store shows its lists again.
        {"Sift", "Panel1", 268, 170, "SiftPropWindow", 105, 350, true, {{75, 290}}},
        {"StoreClose", "Panel1", 160, 350, "MainMenuWindow", -2, -2, false},
        // The locked function's line goes by itself.
        {"Locked", "Panel1", 185, 390, "MessageLineWindow", -1, -1, true},
        {"IncreaseHelp", "Panel1", 285, 390, "MessageWindow", 160, 267, true},
        // The same box answered by Return: its OK, not the control under it.
        {"IncreaseHelp", "Panel1", 285, 390, "MessageWindow", -1, -1, true, {}, 13},
        // Escape asks whether to leave the game; Stay, or Return, keeps the
        // player on the menu.
        {"Escape", "Panel1", -1, -1, "QuitConfirmWindow", 205, 270, true, {}, 0, 27},
        {"Escape", "Panel1", -1, -1, "QuitConfirmWindow", -1, -1, true, {}, 13, 27},
        // The notices open on the announcements' tab (the first of thirteen),
        // the list of activities; the growth-fund tab (the second) shows the
        // fund's page, the announcements' tab the list again, then the close.
        {"Notices", "Panel1", 135, 390, "NoticeWindow", 160, 445, false, {{NoticeTabX(1), NoticeTabY}, {NoticeTabX(0), NoticeTabY}}},
        // (The notices' strip is dragged to bring a tab past the fourth into
        // view.) Again, the market stall's tab (the eighth of thirteen) shows its
        // offers; the heading's right arrow steps on to the scholar's quiz's
        // tab (the ninth): its page asks for the quiz's state, and its start
        // shows the first question; the VIP
        // prizes' tab (the eleventh) asks for their claim's state; the star
        // draw's tab (the twelfth) opens the lucky-draw window over the
        // notices, whose close shows them again. The Sunday offers' tab (the
        // sixth) shows their page, whose goods come from the server, and the
        // notices' close leads back to the menu.
        {"Notices", "Panel1", 135, 390, "NoticeWindow", -2, -2, false,
         {{DragStrip, 4}, {NoticeTabX(3), NoticeTabY}, {285, 35}, {160, 315}, {DragStrip, 3}, {NoticeTabX(2), NoticeTabY}}},
        {"StarDraw", "Panel1", NoticeTabX(3), NoticeTabY, "LuckyActivtyDrawWindow", -2, -2, false},
        // Its Awards button: the draw's places with their prizes as icons,
        // whose close brings the draw window back.
        {"StarDrawAwards", "Panel1", 160, 160, "LucklyActivityAwardWindow", -2, -2, false},
        {"StarDrawAwardsClose", "Panel1", 160, 350, "LuckyActivtyDrawWindow", -2, -2, false},
        // The shake draw's tab (the seventh): its goddess selection, whose
        // awards button shows the cards the draw gives over the notices;
        // their close brings the notices and the selection back, and the
        // selection's close leaves the notices.
        {"StarDrawClose", "Panel1", 160, 445, "NoticeWindow", -2, -2, false, {{HomeStrip, 3}, {NoticeTabX(3), NoticeTabY}}},
        {"Goddess", "Panel1", 260, 365, "GoddessSelectWindow", -2, -2, false},
        {"GoddessAwards", "Panel1", 160, 284, "AllAwardViewWindow", -2, -2, false},
        {"GoddessAwardsClose", "Panel1", 160, 315, "NoticeWindow", 160, 445, false, {{208, 315}, {HomeStrip, 2}, {NoticeTabX(3), NoticeTabY}}, 0, 0, "notice.page.315.1"},
        // The card strengthening, on its strengthen tab; its card list,
        // closed by its own close; then the strengthening's close.
        {"Intensify", "Panel1", 85, 350, "IntensifyCardWindow", -2, -2, false},
        {"ChooseCard", "Panel1", 85, 399, "IntensifyCardChooseWindow", 270, 70, true},
        {"IntensifyClose", "Panel1", 295, 35, "MainMenuWindow", -2, -2, false},
        {"OnlineAward", "Panel4", 35, 390, "OnlineAwardWindow", 285, 80, false},
        {"Bulletin", "Panel4", 235, 390, "BulletinWindow", 285, 80, false},
        // The expedition's route on the served state; its rules page, closed
        // back to the route, and the route's close.
        {"Expedition", "Panel2", 235, 365, "ExpeditionWindow", -2, -2, false},
        {"ExpeditionRules", "Panel2", 35, 50, "ExpeditionRuleWindow", -2, -2, false},
        {"ExpeditionRulesClose", "Panel2", 160, 370, "ExpeditionWindow", -2, -2, false},
        // The route's shop, closed back to the route.
        {"ExpeditionShop", "Panel2", 160, 390, "ExpeditionShopWindow", -2, -2, false},
        {"ExpeditionShopClose", "Panel2", 285, 50, "ExpeditionWindow", -2, -2, false},
        {"ExpeditionClose", "Panel2", 285, 50, "MainMenuWindow", -2, -2, false},
        // The route's current stage opens its opponent (the route gives way
        // to it), whose close leads to the menu; again, its Prepare leads
        // to the supply window, whose close leads to the menu.
        {"Expedition", "Panel2", 235, 365, "ExpeditionWindow", -2, -2, false},
        {"ExpeditionOpponent", "Panel2", 85, 340, "ExpeditionPlayerWindow", -2, -2, false},
        {"ExpeditionOpponentClose", "Panel2", 285, 50, "MainMenuWindow", -2, -2, false},
        {"Expedition", "Panel2", 235, 365, "ExpeditionWindow", -2, -2, false},
        {"ExpeditionOpponent", "Panel2", 85, 340, "ExpeditionPlayerWindow", -2, -2, false},
        {"ExpeditionPrepare", "Panel2", 235, 390, "ExpeditionSupplyWindow", -2, -2, false, {}, 0, 0, nullptr, true},
        {"ExpeditionSupplyClose", "Panel2", 285, 50, "MainMenuWindow", -2, -2, false},
        // The mines' hub on the served snapshot, and its close.
        {"Mine", "Panel2", 85, 365, "MineWindow", 285, 50, false},
        // The competitions' hall, closed by its close; again, its mines'
        // tile opens the mines' hub, whose close leads to the menu.
        {"Hall", "Panel2", 185, 365, "ArenaHallWindow", 100, 430, false},
        // Its ranking button: the arena's rankings on the player's group,
        // closed by their close.
        {"Hall", "Panel2", 185, 365, "ArenaHallWindow", -2, -2, false},
        {"HallRanking", "Panel2", 220, 430, "ArenaRankWindow", 100, 440, false},
        {"Hall", "Panel2", 185, 365, "ArenaHallWindow", -2, -2, false},
        {"HallMine", "Panel2", 160, 235, "MineWindow", 285, 50, false},
        // The arena's tile during the auditions: the player's entry in
        // them; its awards by score, the first taken from its row, whose
        // close shows the auditions again; then the auditions' back. (Its
        // opponents are fillers, which a tap challenges without a look: a
        // road of its own challenges one, and the hosted arena run looks at
        // a player.)
        {"Hall", "Panel2", 185, 365, "ArenaHallWindow", -2, -2, false},
        {"HallArena", "Panel2", 160, 115, "ArenaAuditionsWindow", -2, -2, false},
        {"ArenaScoreAwards", "Panel2", 260, 409, "ArenaAwardWindow", -2, -2, false, {{265, 150}}},
        {"ArenaAwardsClose", "Panel2", 160, 430, "ArenaAuditionsWindow", 100, 438, false},
        // The honour: its level, bonuses, points and the rise's cost, and
        // its close.
        {"Honour", "Panel2", 135, 390, "HonorWindow", 285, 80, false},
        // The divine draw over the menu, closed by its cross; again, its
        // prayer brings the award over it, whose close closes both.
        {"Divine", "Panel2", 135, 365, "DivineDrawWindow", 270, 100, true},
        {"Divine", "Panel2", 135, 365, "DivineDrawWindow", -2, -2, true},
        {"DivinePray", "Panel2", 220, 360, "DivineAwardWindow", 160, 340, true, {}, 0, 0, nullptr, false, true},
        // The exchange, the star souls, the arena, the ladder and the beast,
        // each closed by its title bar's cross.
        // The exchange's props tab, then its close.
        {"Exchange", nullptr, 135, 390, "ExChangeWindow", 295, 20, false, {{160, 75}}},
        // The friends open on their friends tab; the requests tab asks for
        // the requests and the friends tab shows the friends again.
        {"Friends", "More", 110, 350, "FriendsWindow", 260, 440, false, {{160, 50}, {60, 50}}},
        // The task awards on their level-up rewards, then the main and the
        // daily tasks' tabs, closed by the title bar's cross.
        {"Tasks", nullptr, 285, 390, "TaskAwardWindow", 295, 20, false, {{160, 80}, {255, 80}, {65, 80}}},
        // The star souls: the cards', bag's and shop's tabs and the hunt's
        // again; the hunt's collection setting over it, closed.
        {"StarSoul", "Panel1", 85, 390, "StarSoulWindow", -2, -2, false, {{122, 465}, {197, 465}, {272, 465}, {47, 465}}},
        {"SoulChoose", "Panel1", 260, 285, "StarSoulGetChooseWindow", 105, 350, true},
        {"StarSoulClose", "Panel1", 295, 20, "MainMenuWindow", -2, -2, false},
        // The cup's front door on the served cup: its enter leads into the
        // running cup, its other two buttons to the ranking and to the
        // cup's rules, each closed back to the menu. The ranking's first
        // name opens that player's profile, whose first card opens in the
        // card book; the book's close shows the profile again, whose close
        // shows the ranking again.
        {"Arena", "Panel2", 35, 390, "PvpCupEntryWindow", -2, -2, false},
        {"CupEnter", "Panel2", 160, 290, "PvpCupBracketWindow", 295, 20, false, {}, 0, 0, nullptr, true},
        {"Arena", "Panel2", 35, 390, "PvpCupEntryWindow", -2, -2, false},
        {"CupRanking", "Panel2", 230, 365, "RankWindow", -2, -2, false, {}, 0, 0, nullptr, true},
        {"RankName", "Panel2", 150, 75, "PvpPlayerWindow", -2, -2, false},
        {"ProfileCard", "Panel2", 60, 165, "CardBookWindow", -2, -2, false},
        {"BookClose", "Panel2", 160, 440, "PvpPlayerWindow", -2, -2, false},
        {"ProfileClose", "Panel2", 160, 400, "RankWindow", 160, 440, false},
        {"Arena", "Panel2", 35, 390, "PvpCupEntryWindow", -2, -2, false},
        {"CupRules", "Panel2", 90, 365, "PvpCupInfoWindow", 160, 430, false, {{220, 60}}, 0, 0, nullptr, true},
        // The cup's fight: the bracket's fight button leads to the first
        // round's opponent; a full attack without a full bar of points opens
        // the points window, whose close shows the fight screen again, whose
        // close shows the bracket again, whose cross leads to the menu.
        {"Arena", "Panel2", 35, 390, "PvpCupEntryWindow", -2, -2, false},
        {"CupEnter", "Panel2", 160, 290, "PvpCupBracketWindow", -2, -2, false, {}, 0, 0, nullptr, true},
        {"CupFight", "Panel2", 250, 450, "PvpCupFightWindow", -2, -2, false},
        // The opponent's card at the formation's first place: the server's
        // view of it in the card book, whose close shows the fight again.
        {"CupOpponentCard", "Panel2", 60, 160, "CardBookWindow", -2, -2, false},
        {"CupOpponentCardClose", "Panel2", 160, 440, "PvpCupFightWindow", -2, -2, false},
        {"FullAttack", "Panel2", 260, 375, "PvpUseWindow", -2, -2, false},
        {"PointsClose", "Panel2", 160, 345, "PvpCupFightWindow", -2, -2, false},
        {"FightClose", "Panel2", 230, 33, "PvpCupBracketWindow", 295, 20, false},
        // The ladder's hub on the served seats; over it the standing, the
        // rank reward, the friends, the rank rewards' list, the titles and
        // the grades, each closed back to it, and the hub's close.
        {"Ladder", "Panel2", 85, 390, "LaddersWindow", -2, -2, false},
        {"LadderStanding", "Panel2", 35, 100, "LadderStatusWindow", 245, 405, true},
        {"LadderRankReward", "Panel2", 85, 100, "LaddersRankRewardWindow", 215, 405, true},
        {"LadderFriends", "Panel2", 135, 100, "LadderFriendsWindow", 160, 405, true},
        {"LadderRewards", "Panel2", 100, 455, "LaddersAwardWindow", 160, 405, true},
        {"LadderTitles", "Panel2", 160, 455, "LadderTitlesWindow", 160, 417, true},
        {"LadderGrades", "Panel2", 220, 455, "LadderGradesWindow", 160, 417, true},
        // The hegemony's rules over the ladder, and their close back to it.
        {"LadderRules", "Panel2", 285, 25, "LadderRuleWindow", -2, -2, false},
        {"LadderRulesClose", "Panel2", 260, 178, "LaddersWindow", -2, -2, false},
        {"LadderClose", "Panel2", 280, 455, "MainMenuWindow", -2, -2, false},
        // The three ways back to a dungeon screen: the squad preparation,
        // the activity chapters and the timed chapters. The preparation
        // opens on its chapter strip, whose buy-times button says the
        // story's times are full; its box's OK, then the close.
        {"Back1", "Panel2", 185, 390, "TeamPrepareWindow", -2, -2, false},
        // Its awards button shows every award of the centred mission; the
        // overview's close brings the preparation back.
        {"PrepareAwards", nullptr, 280, 80, "AllAwardViewWindow", -2, -2, false},
        {"PrepareAwardsClose", nullptr, 160, 315, "TeamPrepareWindow", -2, -2, false},
        {"PrepareBuyTimes", nullptr, 260, 330, "MessageWindow", 160, 267, true},
        {"PrepareClose", nullptr, 215, 370, "MainMenuWindow", -2, -2, false},
        // The activity chapters' list: its gold cave's row, open with its
        // times left, lists its missions, whose close shows the list again,
        // whose cross leads to the menu.
        {"Back2", "Panel2", 235, 390, "ChapterWindow", -2, -2, false},
        {"ActivityChapter", nullptr, 160, 115, "FuBenMissionListWindow", -2, -2, false},
        {"ActivityMissionsClose", nullptr, 220, 405, "ChapterWindow", 295, 20, false},
        // The timed chapters' list: its trial halls, before their hours,
        // say they are not open; the box's OK, then the list's cross.
        {"Back3", "Panel2", 285, 390, "ChapterWindow", -2, -2, false},
        {"TimedChapter", nullptr, 160, 115, "MessageWindow", 160, 267, true},
        {"TimedChaptersClose", nullptr, 295, 20, "MainMenuWindow", -2, -2, false},
        // The beasts (the small card under the picture shows its page),
        // their collection of every chain and its close back to the beasts,
        // whose title bar's cross leads to the menu.
        {"Beast", "Panel4", 285, 390, "BeastAttrWindow", -2, -2, false, {{65, 374}}},
        {"BeastCollection", nullptr, 258, 410, "BeastCollectionWindow", -2, -2, false},
        // A chain's entry shows its beast in place of the collection; the
        // collection again, and its close.
        {"BeastChain", nullptr, 55, 130, "BeastAttrWindow", -2, -2, false},
        {"BeastCollection", nullptr, 258, 410, "BeastCollectionWindow", -2, -2, false},
        {"CollectionClose", nullptr, 160, 430, "BeastAttrWindow", 295, 20, false},
        {"ActivityCentre", "Panel4", 135, 350, "ActivityCentreWindow", 285, 80, false},
        // The login awards: the week's sign-ins and the ladder they open,
        // closed by the window's cross.
        {"LoginAwards", "Panel4", 185, 350, "TotalLoginWindow", 285, 68, false},
        // The ways to grow stronger, from the grow entry, with their close.
        {"Increase", "Panel4", 185, 390, "IncreaseWayWindow", 285, 35, false},
        // The ways' spare-cards row (the new player's eight training spirits)
        // leads to the strengthening window, whose close leads back.
        {"IncreaseWays", "Panel4", 185, 390, "IncreaseWayWindow", -2, -2, false},
        {"WaySpareCards", nullptr, 160, 140, "IntensifyCardWindow", 295, 35, false, {}, 0, 0, nullptr, true},
        // The ways' astrolabe row leads to the goddess choice: the first
        // goddess's map, her first star's popup closed by its own close, the
        // map's close back to the choice, the summary whose close comes back
        // there too, and the choice's close to the menu.
        {"IncreaseAstrolabe", "Panel4", 185, 390, "IncreaseWayWindow", -2, -2, false},
        {"WayAstrolabe", nullptr, 156, 90, "GoddessAstrolabeSelectWindow", -2, -2, false, {}, 0, 0, nullptr, true},
        {"Goddess1", nullptr, 130, 120, "GoddessAstrolabeWindow", -2, -2, false},
        {"AstrolabeStar", nullptr, 160, 240, "GoddessAstrolabeStarInfoWindow", 210, 320, true},
        {"AstrolabeMapClose", nullptr, 260, 440, "GoddessAstrolabeSelectWindow", -2, -2, false},
        {"AstrolabeSummary", nullptr, 100, 405, "GoddessAstrolabeInfoWindow", -2, -2, false},
        {"AstrolabeSummaryClose", nullptr, 160, 405, "GoddessAstrolabeSelectWindow", 220, 405, false},
        // The cross-server fight: the served state opens its window, whose
        // cross leads back to the menu.
        {"CrossServer", "Panel4", 85, 350, "InterServiceFightWindow", 285, 50, false},
        // A player without a guild: the window of one who has none, whose
        // join leads to the guilds to join; a row's view shows that guild's
        // own screen, whose close shows the list again, whose close leads
        // back.
        {"Guild", nullptr, 205, 450, "GuildMainNoJoinWindow", -2, -2, false},
        {"GuildJoin", nullptr, 160, 240, "GuildSearchWindow", -2, -2, false, {}, 0, 0, nullptr, true},
        // Its apply makes the player a member at once.
        {"GuildRow", nullptr, 260, 130, "GuildSeeMainWindow", -2, -2, false, {{235, 405}}},
        // Its rules over it, closed by their cross.
        {"GuildSeeRules", nullptr, 85, 405, "MineDescWindow", 285, 95, true},
        {"GuildSeeClose", nullptr, 295, 20, "GuildSearchWindow", 295, 20, false},
        // A member: the guild row opens the guild's main screen, whose home
        // opens the tabbed home; each tab is tapped, the shop's last, whose
        // goods' arrows step a page on and back and the activity is entered
        // once.
        {"GuildMember", nullptr, 205, 450, "GuildMainWindow", -2, -2, false},
        // Its members, a row each, whose back shows the main screen again.
        {"GuildMembers", nullptr, 35, 75, "GuildMemberWindow", -2, -2, false},
        {"GuildMembersBack", nullptr, 160, 405, "GuildMainWindow", -2, -2, false},
        // The declaration's dialog over the main screen, read only for a
        // plain member, closed by its cross.
        {"GuildDeclaration", nullptr, 285, 75, "GuildMasterInterfaceWindow", 285, 165, true},
        {"GuildHome", nullptr, 105, 430, "GuildMainJoinWindow", -2, -2, false, {{85, 45}, {185, 45}, {235, 45}, {285, 45}, {35, 45}, {135, 45}, {280, 395}, {40, 395}, {215, 260}}},
        // The shop's goods list over the home, its rows the guild's goods,
        // and its close.
        {"GuildGoods", nullptr, 60, 300, "GuildPrizePanelWindow", 285, 65, true},
        // The shop's filter: the price rising, confirmed, shows the home
        // again, whose first tab's prizes open over it and close; the home's
        // close leads back.
        {"GuildShopSift", nullptr, 260, 300, "GuildShopSiftWindow", -2, -2, false, {{95, 240}}},
        {"GuildSiftConfirm", nullptr, 105, 350, "GuildMainJoinWindow", -2, -2, false, {{35, 45}}},
        {"GuildPrizes", nullptr, 160, 360, "GuildPrizeWindow", 285, 65, true},
        // The guild's buildings, a row each, whose back shows the home
        // again on its first tab; there the skills show their panel (a tap
        // on its points' label waits for its rows) and its back the first
        // tab again.
        {"GuildBuildings", nullptr, 227, 330, "GuildBuildWindow", -2, -2, false},
        {"GuildBuildBack", nullptr, 160, 380, "GuildMainJoinWindow", -2, -2, false, {{265, 360}, {85, 345}, {235, 345}}},
        // The invitation over the home's first tab (the name search and the
        // player's friends), closed by its cross.
        {"GuildInvite", nullptr, 190, 300, "GuildInviteMinWindow", 275, 150, true},
        // The applications over the home (none waits for the served guild),
        // whose close shows the home again.
        {"GuildApplications", nullptr, 92, 330, "GuildAppWindow", -2, -2, false},
        // The home's realm tab: its realms button opens the realm list over
        // the home, whose back shows the home again.
        {"GuildAppClose", nullptr, 160, 390, "GuildMainJoinWindow", -2, -2, false, {{285, 45}}},
        {"GuildRealms", nullptr, 220, 300, "GuildMijingListWindow", -2, -2, false},
        {"GuildRealmsBack", nullptr, 160, 445, "GuildMainJoinWindow", -2, -2, false},
        {"GuildHomeClose", nullptr, 160, 435, "MainMenuWindow", -2, -2, false},
        // Into the dungeon: the story's chapter with its missions.
        {"Mission", nullptr, 35, 390, "MissionWindow", 285, 90, false},
        // Home: the way back's requests, and the menu shown again in place.
        {"Home", nullptr, 25, 450, "MenuRefresh", -2, -2, true},
        // The chapter's map from the dungeon's mission screen: the path and
        // its star bar, a star box's award window over it and closed again,
        // and the map's close back to the menu.
        {"Mission", nullptr, 35, 390, "MissionWindow", -2, -2, false},
        {"ChapterMap", nullptr, 160, 390, "MissionChapterWindow", -2, -2, false},
        {"StarBox", nullptr, 150, 88, "MissionAwardWindow", 160, 250, true},
        {"ChapterClose", nullptr, 300, 30, "MainMenuWindow", -2, -2, false},
        // The dungeon map from the mission screen's Stages: the first stage's
        // node opens its award window, closed again, and the map's close
        // leads back to the menu.
        {"Mission", nullptr, 35, 390, "MissionWindow", -2, -2, false},
        {"Stages", nullptr, 60, 90, "ChapterSelectWindow", -2, -2, false},
        {"StageNode", nullptr, 100, 140, "MissionAwardWindow", 160, 390, true},
        // The map's entries, each over the map and closed back to it: the
        // gold cave's missions (the team editor over them and back; its
        // mission needs level 10, so its row's tap opens nothing), the
        // timed chapters with the trial halls' missions and its mission's
        // preparation, the summit's preparation and the hero roads.
        {"StagesElite", nullptr, 52, 410, "FuBenMissionListWindow", -2, -2, false},
        {"EliteTeam", nullptr, 100, 405, "TeamEditWindow", -2, -2, false},
        {"EliteTeamClose", nullptr, 295, 105, "FuBenMissionListWindow", -2, -2, false},
        {"EliteMissionLocked", nullptr, 160, 115, ""},
        // The gold cave's challenges over its missions: the same locked
        // mission's row, and the list's close.
        {"EliteChallenges", nullptr, 160, 405, "ChapterChallengeWindow", -2, -2, false},
        {"ChallengeMissionLocked", nullptr, 160, 115, ""},
        {"ChallengesClose", nullptr, 220, 415, "FuBenMissionListWindow", -2, -2, false},
        {"EliteClose", nullptr, 220, 405, "ChapterSelectWindow", -2, -2, false},
        {"StagesTrials", nullptr, 124, 410, "FuBenChapterListWindow", -2, -2, false},
        {"TrialsChapter", nullptr, 160, 115, "FuBenMissionListWindow", -2, -2, false},
        {"TrialsMission", nullptr, 160, 115, "TeamPrepareWindow", -2, -2, false},
        {"TrialsPrepareClose", nullptr, 215, 370, "FuBenMissionListWindow", -2, -2, false},
        {"TrialsMissionsClose", nullptr, 220, 405, "FuBenChapterListWindow", -2, -2, false},
        {"TrialsClose", nullptr, 160, 405, "ChapterSelectWindow", -2, -2, false},
        {"StagesSummit", nullptr, 196, 410, "TeamPrepareWindow", -2, -2, false},
        {"SummitClose", nullptr, 215, 370, "ChapterSelectWindow", -2, -2, false},
        {"StagesRoads", nullptr, 268, 410, "HeroRoadWindow", -2, -2, false},
        {"RoadsClose", nullptr, 160, 445, "ChapterSelectWindow", -2, -2, false},
        {"StagesClose", nullptr, 285, 75, "MainMenuWindow", -2, -2, false},
    };
    const Walk menuWalk = WalkTheMenu(menuSteps);
    return {
        // A star box of the forest road holds more prizes than its row shows: the
        // row's All opens the award slots over the chapter's awards with each of
        // them, and their close leaves the awards as they were.
        {"AStarBoxWithMorePrizesThanItsRowShowsThemAllInTheAwardSlots",
         TapAt("MainMenuWindow.settled.1", 20, 35, 390) +          // Mission
             TapAt("MissionWindow.settled.1", 20, 60, 90) +        // Stages
             TapAt("ChapterSelectWindow.settled.1", 20, 100, 140) + // the forest road's node: its awards
             TapAt("MissionAwardWindow.settled.1", 20, 206, 200) + // the second box's See all
             TapAt("AwardSlotsWindow.settled.1", 20, 160, 300),    // the slots' close
         "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n", "AwardSlotsWindow.left.1",
         // The second box's row shows two of its three prizes and its See all;
         // the slots show all three: 20 gems, two draughts, 300 money.
         // The map names the reached forest road, the mountain pass to come
         // and, past the main line's chapters, each place by its number.
         {"probe: shown Label \"Forest road\" in ChapterSelectWindow.open.1",
          "probe: shown Label \"Mountain pass\" in ChapterSelectWindow.open.1",
          "probe: shown Label \"Chapter 3\" in ChapterSelectWindow.open.1",
          "probe: shown Label \"See all\" in MissionAwardWindow.open.1", Settled("AwardSlotsWindow.open.1"),
          // Each prize named whole on its plate, a long name on two lines.
          "probe: shown Count \"Gems x20\" in AwardSlotsWindow.open.1", "probe: shown Count \"Healing Draught x2\" in AwardSlotsWindow.open.1",
          "probe: shown Count \"Coins x300\" in AwardSlotsWindow.open.1"}},
        // A member's treasure chest, opened from the store's bag without a key,
        // shows its seven prizes in the award overview: three rows, the frame
        // grown for the third, the chest named in the tip. Its close leads back to
        // the store, whose bag holds the prizes instead of the chest.
        {"ATreasureChestsSevenPrizesShowInTheAwardOverview",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 390) +
             TapAt("StoreWindow.settled.1", 20, 291, 225) + TapAt("AllAwardViewWindow.settled.1", 20, 160, 357),
         "{new_role_with, #{props => [#{sid => 71242, count => 1}]}}.\n", "StoreWindow.settled.2",
         {Settled("StoreWindow.open.1"), Settled("AllAwardViewWindow.open.1"), Settled("StoreWindow.open.2"),
          "probe: shown Tip \"Treasure Chest x1 opened\" in AllAwardViewWindow.open.1", "probe: shown Count \"x2\" in AllAwardViewWindow.open.1",
          "probe: shown Count \"x1\" in AllAwardViewWindow.open.1", "probe: shown Count \"x3\" in AllAwardViewWindow.open.1"},
         {}, {"award-overview-seven"}, {}, {},
         {"#{count => 3,sid => 71009}", "#{count => 1,sid => 71151}", "#{count => 1,sid => 71008}"}, {"sid => 71242"}, true},
        // The honour from the menu's second group: a knight with 40 points, just what
        // the rise costs, rises to banneret, the first level of the next tier (the
        // icon turns to the tier's, one star lit), with the bonuses of the new level
        // beside the next one's; the next rise costs 60, which the points no longer
        // reach: the window says so and asks nothing, and its close leads back to the
        // menu. The server keeps the risen level and the points left. Before the
        // rise: the knight, the 40 points held and the rise's 40. After it: the
        // banneret's bonuses now, the baron's next, no points left against the next
        // rise's 60, shown as short. Short of points the rise's glow is gone.
        {"TheHonourRisesOnceFromTheMenuAndTheNextRiseIsRefusedForItsPoints",
         TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 135, 390) +
          TapAt("HonorWindow.settled.1", 20, 160, 385) + TapAt("honour.revealed.1", 20, 160, 385) +
          TapAt("MessageWindow.settled.1", 20, 160, 267) + TapAt("MessageWindow.left.1", 20, 285, 80),
         "", "MainMenuWindow.settled.2",
         {"probe: settled HonorWindow.open.1 locked False open True", "probe: shown Name \"Knight\" in HonorWindow.open.1",
          "probe: shown Value \"40\" in HonorWindow.open.1", "probe: honour glow at open True",
          std::string("probe: shown ") + "Content/Name \"Banneret\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Points/Value \"0\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Cost/Value \"[ff7070]60[-]\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Bonus1/Now \"300\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Bonus2/Now \"60\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Bonus3/Now \"45\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Bonus4/Now \"60\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Bonus5/Now \"15\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Bonus1/Next \"400\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Bonus2/Next \"80\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Bonus3/Next \"60\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Bonus4/Next \"80\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Bonus5/Next \"20\"" + " in honour.revealed.1",
          "probe: honour tier changed True icon medal_2 stars 1,0,0 glow False",
          "\"Not enough honour points to rise.\" in MessageWindow.open.1", "probe: quit at end MainMenuWindow.settled.2"},
         {}, {"honour"}, {{"honor", 1}}, {"HONOUR risen for 40"}, {"honor_level => 4", "honor_points => 0"}},
        // A knight with 100 points rises twice without leaving the window: after
        // each rise the bonuses now and next are the new level's and the one
        // after it, and the points and the next cost are what the record keeps.
        {.name = "TheHonourRisesTwiceInOneWindowAndEachRiseShowsItsLevelsBonuses",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 135, 390) +
          TapAt("HonorWindow.settled.1", 20, 160, 385) + TapAt("honour.revealed.1", 20, 160, 385) +
          TapAt("honour.revealed.2", 20, 160, 385) +
          TapAt("MessageWindow.settled.1", 20, 160, 267) + TapAt("MessageWindow.left.1", 20, 285, 80),
         .rules = "{new_role_with, #{honor_level => 3, honor_points => 100}}.\n", .end = "MainMenuWindow.settled.2",
         .shown = {"probe: shown Name \"Knight\" in HonorWindow.open.1",
          std::string("probe: shown ") + "Content/Name \"Banneret\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Points/Value \"60\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Cost/Value \"60\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Bonus1/Now \"300\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Bonus5/Next \"20\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Content/Name \"Baron\"" + " in honour.revealed.2",
          std::string("probe: shown ") + "Points/Value \"0\"" + " in honour.revealed.2",
          std::string("probe: shown ") + "Cost/Value \"[ff7070]90[-]\"" + " in honour.revealed.2",
          std::string("probe: shown ") + "Bonus1/Now \"400\"" + " in honour.revealed.2",
          std::string("probe: shown ") + "Bonus2/Now \"80\"" + " in honour.revealed.2",
          std::string("probe: shown ") + "Bonus3/Now \"60\"" + " in honour.revealed.2",
          std::string("probe: shown ") + "Bonus4/Now \"80\"" + " in honour.revealed.2",
          std::string("probe: shown ") + "Bonus5/Now \"20\"" + " in honour.revealed.2",
          std::string("probe: shown ") + "Bonus1/Next \"500\"" + " in honour.revealed.2",
          std::string("probe: shown ") + "Bonus2/Next \"100\"" + " in honour.revealed.2",
          std::string("probe: shown ") + "Bonus3/Next \"75\"" + " in honour.revealed.2",
          std::string("probe: shown ") + "Bonus4/Next \"100\"" + " in honour.revealed.2",
          std::string("probe: shown ") + "Bonus5/Next \"25\"" + " in honour.revealed.2",
          "\"Not enough honour points to rise.\" in MessageWindow.open.1", "probe: quit at end MainMenuWindow.settled.2"},
         .commands = {{"honor", 2}}, .served = {"HONOUR risen for 40", "HONOUR risen for 60"}, .kept = {"honor_level => 5", "honor_points => 0"},
         // The window's points, and every figure of the windows up, follow
         // each rise as the record keeps it.
         .switches = {{"NUVRA_ROAD_TRUTH", "1"}},
         .computed = [](const std::string&, const std::string& lines) { ExpectWindowsFollowTheirActions(lines, "honour rises"); }},
        // A baron with 90 points rises to count, the top level: its third star lights
        // (no new tier), its bonuses count up and the next level's labels say there
        // is none; a further rise is answered on the spot and asks nothing.
        {"TheHonoursLastRiseReachesTheTopLevelAndTheNextIsAnsweredWithoutARequest",
         TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 135, 390) +
          TapAt("HonorWindow.settled.1", 20, 160, 385) + TapAt("honour.revealed.1", 20, 160, 385) +
          TapAt("MessageWindow.settled.1", 20, 160, 267) + TapAt("MessageWindow.left.1", 20, 285, 80),
         "{new_role_with, #{honor_level => 5, honor_points => 90}}.\n", "MainMenuWindow.settled.2",
         {"probe: shown Name \"Baron\" in HonorWindow.open.1",
          std::string("probe: shown ") + "Content/Name \"Count\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Points/Value \"0\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Bonus1/Now \"500\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Bonus5/Now \"25\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Bonus1/Next \"Top level\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Bonus3/Next \"Top level\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Bonus5/Next \"Top level\"" + " in honour.revealed.1",
          "probe: honour tier changed False icon medal_2 stars 1,1,1", "\"Top level\" in MessageWindow.open.1",
          "probe: quit at end MainMenuWindow.settled.2"},
         {}, {}, {{"honor", 1}}, {}, {"honor_level => 6"}},
        // A returning member buys from the store by taps: the first group's store,
        // the buy button of the coin pouch's row (20 gems, no limit) opens the buy
        // box at a count of one, its buy sends the purchase; the server spends the
        // gems and puts the radiant stone in the bag, a box tells the purchase and
        // its OK shows the store again, the store's bag lists the stone, and the menu
        // shows the gems gone. The box: the pouch at one, its price in gems and the
        // gems held.
        {"TheStoresGoodsRowBuysThroughTheBuyBoxOnTheServer",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 390) +
          TapAt("StoreWindow.settled.1", 20, 134, 252) + TapAt("BuyWindow.settled.1", 20, 100, 360) +
          TapAt("MessageWindow.settled.1", 20, 160, 267) + TapAt("MessageWindow.left.1", 20, 160, 350),
         "", "MainMenuWindow.settled.2",
         {Settled("StoreWindow.open.1"), Settled("BuyWindow.open.1"), Settled("MainMenuWindow.open.2"),
          "probe: quit at end MainMenuWindow.settled.2", "probe: shown Name \"Coin Pouch\" in BuyWindow.open.1",
          "probe: shown Count \"1\" in BuyWindow.open.1", "probe: shown Price \"20\" in BuyWindow.open.1",
          "probe: shown Value \"20\" in BuyWindow.open.1", "probe: shown Text \"Bought Coin Pouch x1.\" in MessageWindow.open.1",
          "probe: shown Gems \"20\" in MainMenuWindow.open.1", "probe: shown Gems \"0\" in MainMenuWindow.open.2"},
         {}, {}, {{"shop_buy", 1}}, {}, {"gems => 0", "sid => 71152"}},
        // A returning member of level 10 opens the task awards from the menu: they
        // open on the level-up rewards, whose badge says one is due, a row a
        // reward: its level, its first prize by its picture and name, the star of
        // the level reached and the bar of the way from the last claim (none: 10 x
        // 0.84 over the 10 levels to the first). The next row's tap says the level
        // it waits for and claims nothing; the due row's tap claims it,
        // granted by the server (the table's 500 gold); the list then starts at
        // the next reward, not due yet; the title bar's cross leads back to the menu. At level 10 the notices
        // show at the login; their close shows the menu. The level-up tab with its
        // badge of one, before the claim.
        {.name = "TheTaskAwardsOpenOnTheLevelUpRewardsWhoseClaimTheServerGrants",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) +
          TapAt(std::string("MainMenuWindow.settled.after.NoticeWindow.gone.1"), 20, 285, 390) +
          TapAt("TaskAwardWindow.settled.1", 20, 265, 163) + TapAt("MessageLineWindow.settled.1", 20, 265, 115) +
          TapAt("MessageLineWindow.settled.2", 20, 295, 20),
         .rules = "{new_role_with, #{exp => 4500, money => 1000}}.\n", .end = "MainMenuWindow.settled.after.TaskAwardWindow.gone.1",
         .shown = {Settled("TaskAwardWindow.open.1"), Settled("MessageLineWindow.open.1"), Settled("MessageLineWindow.open.2"),
          "probe: shown Text \"This reward comes at level 20.\" in MessageLineWindow.open.1",
          "probe: level reward row 01 10 Coins item_icon_money reached, progress 8.4/10",
          "probe: level reward row 02 20 Healing Draught item_icon_71 not reached, progress 8.4/20",
          "probe: level reward row 01 20 Healing Draught item_icon_71 not reached, progress 0/10",
          "probe: quit at end MainMenuWindow.settled.after.TaskAwardWindow.gone.1"},
         .goldens = {"task-awards"}, .commands = {{"levelup_claim", 1}}, .kept = {"levelup_claimed => 1", "money => 1500"}},
        // The activity centre on the role's Wednesday lists the day's award:
        // what it asks (missions started today) with its target, the count
        // against it, its prize's picture, and a claim shut until the target
        // is reached. It is read by the legibility check.
        {.name = "TheActivityCentreListsTheDaysAwardWithItsTargetAndPrize",
         .end = "",
         .shown = {"probe: shown Title \"Start 3 missions today\" in ActivityCentreWindow.open.1",
          "probe: shown Progress \"0/3\" in ActivityCentreWindow.open.1",
          // The prize is named on its plate.
          "probe: shown Count \"Gems x10\" in ActivityCentreWindow.open.1"},
         .notShown = {"probe: shown Progress \"0/0\""}, .goldens = {"activity-centre"},
         .listed = {{"probe: legibility new ActivityCentreWindow", {}}},
         .steps = {{"ActivityCentre", "Panel4", 135, 350, "ActivityCentreWindow", 285, 80, false}},
         .switches = LegibilitySwitches},
        // Another player's profile, here the guild leader's from the guilds'
        // ranking, says his power by its sword, with the sum of his team's
        // cards' powers as the server reckons each (not 0), shows his VIP
        // badge, and its frame stays on the screen with its lower row. It is
        // read by the legibility check.
        {.name = "AProfileSaysThePlayersPowerByItsSymbolAndFitsTheScreen",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 390) +
          TapAt("PvpCupEntryWindow.settled.1", 20, 230, 365) + TapAt("rank.tab.2", 20, 276, 35) + TapAt("rank.tab.4", 20, 218, 35) +
          TapAt("rank.guilds.shown", 20, 150, 75) + TapAt("PvpPlayerWindow.settled.1", 20, 160, 400) +
          TapAt("PvpPlayerWindow.left.1", 20, 160, 440),
         .rules = "{new_role_with, #{vip_exp => 100, guild => #{id => <<\"g1\">>, job => 4, contribution => 0, contribution_total => 0, "
                  "funds_given => 0, joined => 0}}}.\n",
         .end = "MainMenuWindow.settled.3",
         .shown = {Settled("PvpPlayerWindow.open.1"), "probe: shown Name \"Ann\" in PvpPlayerWindow.open.1"},
         .notShown = {"probe: shown Power \"0\" in PvpPlayerWindow.open.1"}, .goldens = {"player-profile"},
         .listed = {{"probe: legibility new PvpPlayerWindow", {}}},
         .setup = [](const std::filesystem::path& root) {
             std::filesystem::create_directories(root / "run/shared");
             std::ofstream(root / "run/shared/guild-g1.terms") << "{shared_record, 1, #{leader => <<\"p1001\">>}}.\n";
         },
         .switches = LegibilitySwitches,
         // His one card stands in the first of the ten places; the nine others say they are free.
         .checked = [](const RoadRun& run) {
             EXPECT_EQ(LinesStartingWith(run.lines, "probe: shown Name \"Free\" in PvpPlayerWindow.open.1").size(), 9u) << run.lines;
         }},
        // The menu's controls that open no window of their own: each changes the
        // menu in place or says in words why it cannot open, and the groups come
        // back as the player left them.
        //
        // The player's information with each figure by its caption.
        // The menu's power toggle: the whole team's power first, the main
        // cards' once tapped, kept by the menu the profile's close brought.
        // The refusals the walk's controls met, each in words.
        {.name = "TheMenusOtherControlsChangeItInPlaceOrSayWhyNot",
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "",
         // The account's box, opened from the options' box, stands in front
         // of it.
         .shown = {"probe: shown Caption \"Count main\" in MainMenuWindow.open.1", "probe: shown Caption \"Count all\" in MainMenuWindow.open.",
                   "probe: popup ChannelLinkWindow in front of GameSettingWindow True"},
         .goldens = {"player-info"},
         .steps = {
                 // The power toggle shows the main cards' power alone, its caption
                 // saying so, and the menu keeps it after the profile's close; the
                 // toggle again shows the whole team's.
                 {"PowerMode", nullptr, 200, 51, ""},
                 {"PlayerInfoAgain", nullptr, 30, 30, "PlayerInfoWindow", 285, 80, false},
                 {"PowerModeAgain", nullptr, 200, 51, ""},
                 // An empty place of the team says where it is filled.
                 {"EmptySlot", nullptr, 280, 140, "MessageLineWindow", -1, -1, true},
                 // The shop group's Main shows the menu's own group.
                 {"MainFromShop", "Panel1", 285, 350, ""},
                 // The battle group's Main, and the extras' guide, which says no
                 // guide waits, their locked hallows, which say why, and their Home.
                 {"MainFromBattle", "Panel2", 285, 365, ""},
                 {"Guide", "Panel4", 85, 390, "MessageLineWindow", -1, -1, true},
                 {"Hallows", "Panel4", 235, 350, "MessageLineWindow", -1, -1, true},
                 {"Home2", "Panel4", 135, 390, "MenuRefresh", -2, -2, true},
                 // More from another group: the menu's own group comes in with the
                 // more group, and the friends' close brings both back.
                 {"HonourAgain", "Panel2", 135, 390, "HonorWindow", 285, 80, false},
                 {"FriendsFromBattle", "More", 110, 350, "FriendsWindow", 260, 440, false},
                 {"MainFromExtras", "Panel4", 285, 350, ""},
                 // Settings, Account: the channel's links over the options, which
                 // say the channel has no such services here; its cross, then the
                 // options' close.
                 {"Settings", nullptr, 235, 50, "GameSettingWindow", -2, -2, true},
                 {"Account", nullptr, 160, 273, "ChannelLinkWindow", -2, -2, true},
                 {"AccountLink", nullptr, 160, 225, "MessageLineWindow", -1, -1, true},
                 {"AccountClose", nullptr, 267, 148, "ChannelLinkWindow", -3, -3, true},
                 {"SettingsClose", nullptr, 265, 150, "GameSettingWindow", -3, -3, true},
             },
         .checked = [](const RoadRun& run) {
             for (const char* refusal : {"This place of the team is empty: Team fills it.",
                                         "No guide is waiting for you now: a new one comes with the functions you open.",
                                         "Opens at level 15.",
                                         "The channel's account services are not available on this device."})
                 EXPECT_NE(run.lines.find(std::string("\"") + refusal + "\""), std::string::npos) << refusal << "\n" << run.lines;
         }},
        // The cup's ranking, opened from its front door on the cup's ranking tab,
        // lists the served players by power; the strongest one's name opens his
        // profile (his free text, level and the formation's ten places) with the
        // friend action of a stranger; its close button shows the ranking again,
        // whose close leads back to the menu.
        //
        // The ten places: the player's two cards and eight card backs, which
        // show no stars of a card.
        // A card back shows no card's stars.
        {.name = "ARankingsNameOpensThatPlayersProfileAndItsCloseLeadsBack",
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "",
         .shown = {"probe: shown Name \"Oderic\" in RankWindow.open.1", "probe: shown Name \"Oderic\" in PvpPlayerWindow.open.1", "probe: shown FreeText \"Ready for the cup.\" in PvpPlayerWindow.open.1", "probe: shown Power \"1600\" in PvpPlayerWindow.open.1", "probe: shown Caption \"Add friend\" in PvpPlayerWindow.open.1", "probe: player view places 10", "probe: player view empty places 8 with 0 stars", "probe: player view card back stars 0"},
         .steps = {
                 {"Arena", "Panel2", 35, 390, "PvpCupEntryWindow", -2, -2, false},
                 {"CupRanking", "Panel2", 230, 365, "RankWindow", -2, -2, false, {}, 0, 0, nullptr, true},
                 {"RankName", "Panel2", 150, 75, "PvpPlayerWindow", -2, -2, false},
                 {"ProfileClose", "Panel2", 160, 400, "RankWindow", 160, 440, false},
             },
         .checked = [](const RoadRun& run) {
             const std::vector<std::string> commands = CommandsIn(run.game.stop());
             EXPECT_NE(std::find(commands.begin(), commands.end(), "player"), commands.end()) << ::testing::PrintToString(commands);
         }},
        // The main menu's online award widget, shown from level 6: the member (at
        // level 6) has been online five
        // seconds short of the first award's ten minutes, so the menu's widget
        // counts the rest down on the virtual clock; once reached it shows its
        // claim mark, whose tap claims the award on the server (500 money), and
        // the widget goes on to the next award, the half hour, with twenty
        // minutes to wait. The widget stands under the team, its clock in
        // words ("in 00:00:05").
        {.name = "TheMenusOnlineAwardWidgetCountsDownAndItsTapClaimsTheAward",
         .timeline = TapAt("onlineaward.claimable.1", 20, 275, 212),
         .rules = "{new_role_with, #{exp => 1500, online => #{seconds => 595, at => 0, claimed => []}}}.\n",
         .end = "onlineaward.waiting.2",
         .shown = {"probe: shown Remaining \"in 00:00:0", "probe: mark onlineaward.waiting.1 at", "probe: mark onlineaward.claimable.1 at"},
         .commands = {{"online_award_claim", 1}},
         .kept = {"claimed => [1]", "money => 10600"},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             EXPECT_TRUE(run.said("probe: shown Remaining \"in 00:19:") || run.said("probe: shown Remaining \"in 00:20:")) << lines;
         }},
        // The online awards from the menu's fourth group before the first is
        // due (a hundred seconds of its ten minutes online): its row's Claim
        // says how much longer to stay online, and nothing is asked of the
        // server.
        {.name = "TheOnlineAwardsClaimBeforeItIsDueSaysHowLongToStayOnline",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 115, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 390) +
             TapAt("OnlineAwardWindow.settled.1", 20, 255, 155),
         .rules = "{new_role_with, #{online => #{seconds => 100, at => 0, claimed => []}}}.\n",
         .end = "MessageLineWindow.settled.1",
         .shown = {"probe: tapped 255,155 on Claim", "probe: shown Text \"Stay online 00:0",
                   " more to claim this award.\" in MessageLineWindow.open.1"},
         .commands = {{"online_award_claim", 0}}},
        // A member of level 20 who took the level-ten reward opens the level-up
        // rewards from the menu (the notices shown at the login closed first): the
        // level-twenty entry's prizes are preview buttons, and the healing
        // draught's tap shows the draught's detail over the rewards; the detail's
        // tap closes it and the rewards' close leads to the menu.
        //
        // The entry after the one the server says was taken; no chat line waits.
        {.name = "ALevelUpRewardsPrizeOpensItsDetailFromTheMenu",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) + TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 20, 265, 450) +
             TapAt("LevelupRewardWindow.settled.1", 20, 60, 275) + TapAt("PropAttrWindow.settled.1", 20, 160, 240) +
             TapAt("PropAttrWindow.gone.1", 20, 220, 375),
         .rules = "{new_role_with, #{exp => 30000, levelup_claimed => 1}}.\n",
         .end = "LevelupRewardWindow.gone.1",
         .shown = {"probe: settled LevelupRewardWindow.open.1 locked False open True", "probe: settled PropAttrWindow.open.1 locked False open True", "probe: shown Required \"20\" in LevelupRewardWindow.open.1", "probe: shown Name \"[ffffff]Healing Draught\" in PropAttrWindow.open.1", "probe: menu chat badge hidden, animation off", "probe: settled LevelupRewardWindow.gone.1 locked False"},
         .commands = {{"levelup_claim", 0}}},
        // A member who took both score awards of the auditions opens them again:
        // nothing is left, and the window says so, its words inside its frame.
        // The awards' close and the auditions' back lead to the menu.
        {.name = "TheScoreAwardsOfAMemberWhoTookThemAllSayNoneIsLeft",
         .timeline = TapAt("ArenaAuditionsWindow.settled.1", 20, 260, 409) + TapAt("ArenaAwardWindow.settled.1", 20, 160, 430) +
             TapAt("ArenaAwardWindow.left.1", 20, 100, 438),
         .rules = "{new_role_with, #{arena => #{season => 1, group => 2, score => 120, points => 35, wins => 1, day => {2000, 1, 1},"
             " used => 0, bought => 0, taken => [4, 11], refreshed => 0, opponents => [filler, filler, filler, filler, filler],"
             " beaten => []}}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {Settled("ArenaAwardWindow.open.1"), "probe: shown Next \"No awards are left to take.\" in ArenaAwardWindow.open.1",
          "probe: arena awards' line \"No awards are left to take.\" inside the frame True"},
         .steps = {
                 {"Hall", "Panel2", 185, 365, "ArenaHallWindow", -2, -2, false},
                 {"HallArena", "Panel2", 160, 115, "ArenaAuditionsWindow", -2, -2, false},
             }},
        // A member whose score reached both score awards of the auditions
        // claims the first: the server gives it, and the row says it is taken
        // where its claim stood, the claim gone from under the words.
        {.name = "AClaimedScoreAwardsRowSaysTakenInPlaceOfItsClaim",
         .timeline = TapAt("ArenaAuditionsWindow.settled.1", 20, 260, 409) + TapAt("ArenaAwardWindow.settled.1", 40, 265, 142),
         .rules = "{new_role_with, #{arena => #{season => 1, group => 2, score => 120, points => 35, wins => 1, day => {2000, 1, 1},"
             " used => 0, bought => 0, taken => [], refreshed => 0, opponents => [filler, filler, filler, filler, filler],"
             " beaten => []}}}.\n",
         .end = "arena.award.taken",
         .served = {"ARENA score award 4 taken"},
         .steps = {
                 {"Hall", "Panel2", 185, 365, "ArenaHallWindow", -2, -2, false},
                 {"HallArena", "Panel2", 160, 115, "ArenaAuditionsWindow", -2, -2, false},
             },
         .checked = [](const RoadRun& run) {
             const std::vector<std::string> taken = LinesStartingWith(run.lines, "probe: arena award Award1 taken shows ");
             ASSERT_EQ(taken.size(), 1u) << run.lines;
             EXPECT_NE(taken[0].find("\"Taken\""), std::string::npos) << taken[0];
             EXPECT_EQ(taken[0].find("\"Claim\""), std::string::npos) << taken[0];
         }},
        // A member whose opponents were drawn 4,000 seconds ago asks for the free
        // redraw, which the client's hour allows, but the server's rules wait two
        // hours: the refusal is told in the box's own words, not the server's
        // status code, and the opponents stay as they were. The refusal's box,
        // its close, then the auditions' back.
        {.name = "AFreeRedrawTheServerRefusesIsToldInTheBoxsOwnWords",
         .timeline = TapAt("MessageWindow.settled.2", 20, 160, 267) + TapAt("MessageWindow.left.2", 20, 100, 438),
         .end = "MainMenuWindow.settled.2",
         .shown = {Settled("MessageWindow.open.2"), Settled("MainMenuWindow.open.2"),
                   "probe: shown Text \"The opponents could not be drawn again.\" in MessageWindow.open.2"},
         .notShown = {"arena_refresh_wait\" in MessageWindow"},
         .kept = {"beaten => [1]"},
         .steps = {
             {"Hall", "Panel2", 185, 365, "ArenaHallWindow", -2, -2, false},
             {"HallArena", "Panel2", 160, 115, "ArenaAuditionsWindow", -2, -2, false},
             {"ArenaRedraw", "Panel2", 235, 190, "MessageWindow", -1, -1, true, {{205, 270}}},
         },
         .rulesNow = [] {
             return "{arena, #{refresh_seconds => 7200}}.\n"
                    "{new_role_with, #{arena => #{season => 1, group => 2, score => 120, points => 35, wins => 1, day => " +
                    TodayAsTheServerTerm() + ", used => 1, bought => 0, taken => [], refreshed => " + std::to_string(std::time(nullptr) - 4000) +
                    ", cooled => 0, opponents => [filler, filler, filler, filler, filler], beaten => [1]}}}.\n";
         }},
        // The menu's groups, each as its button shows it, with the captions of
        // its entries: the shop's, the battle's and the extras', whose Main
        // brings the menu's own group back, whose More shows the more group
        // over it. Each group's frame once it stands is kept against its
        // golden, the menu's two wall-clock timers hidden.
        {.name = "TheMenusGroupsStandWithTheirCaptions",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("menu.group.1.1", 40, 85, 450) +
             TapAt("menu.group.2.1", 40, 115, 450) + TapAt("menu.group.4.1", 40, 285, 350) + TapAt("menu.group.0.2", 40, 295, 450),
         // Stamina full: no point comes back during the road.
         .rules = "{new_role_with, #{stamina => 60}}.\n",
         .end = "menu.more.in.1",
         .shown = {"probe: menu group.1 at rest, locked False", "probe: menu group.2 at rest, locked False",
                   "probe: menu group.4 at rest, locked False", "probe: menu more.in at rest, locked False"},
         .goldens = {"menu-group-1", "menu-group-2", "menu-group-4", "menu-more-in"},
         .switches = {{"NUVRA_ROAD_MENU_GROUPS", "1"}}},
        // A returning member walks the main menu: from the free menu each control
        // is tapped in turn, the window it leads to opens with the screen free, and
        // that window's own close or back control leads back to the free menu.
        //
        // Last, the options' account switch: the channel logs the member out
        // and the login window shows again. The way into the dungeon and
        // back asks for the mission in progress: none. The member entered
        // the season's auditions in the silver group, where no one else has,
        // so he meets five fillers; he beat the second. Every window the walk
        // settles on is read by the legibility check.
        {.name = "TheMenuWalkReachesEveryControlsWindowAndComesBack",
         .timeline = "at mark " + menuWalk.end + " +20 begin touch 1 at 235,50\nat mark " + menuWalk.end + " +21 end touch 1\n"
             "at mark GameSettingWindow.settled.2 +20 begin touch 1 at 160,313\n"
             "at mark GameSettingWindow.settled.2 +21 end touch 1\n",
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n"
             "{new_role_with, #{arena => #{season => 1, group => 2, score => 120, points => 35, wins => 1, day => {2000, 1, 1},"
             " used => 0, bought => 0, taken => [], refreshed => 0, opponents => [filler, filler, filler, filler, filler],"
             " beaten => [2]}}}.\n",
         .end = "GameLoginWindow.settledInGame.1",
         .steps = menuSteps,
         .switches = LegibilitySwitches,
         .secretsUnsaid = true,
         .checked = [](const RoadRun& run) {
             // The cup's information lists its rules and, its second tab
             // tapped, its awards, each a line of the cup's configuration:
             // both as it begins, the awards again as their tab is turned to.
             EXPECT_TRUE(run.said("cup info: tab 1 lists 4 lines") && run.said("cup info: tab 2 lists 3 lines")) << run.lines;
             size_t awardsListed = 0;
             const std::string awards = "\ncup info: tab 2 lists 3 lines";
             for (size_t at = run.output.find(awards); at != std::string::npos; at = run.output.find(awards, at + 1))
                 awardsListed++;
             EXPECT_EQ(awardsListed, 2u) << run.lines;
             // The exchange's card tab lists its one card, the archer, for 1000
             // gold, once; its empty hint does not stand over the row.
             EXPECT_TRUE(run.said("probe: shown Amount(Clone) \"x1000\" in ExChangeWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Times \"Left 1/1\" in ExChangeWindow.open.1")) << run.lines;
             EXPECT_FALSE(run.said("probe: shown EmptyHint \"No card can be exchanged here yet. New offers come with the activities.\" in ExChangeWindow.open.1"))
                 << run.lines;
             // The draw list's four rows (the table's three and the served counted
             // draw, its notice open) stand below its gem balance and inside its
             // frame; the skill learning's hint beside its one listed card is clear.
             EXPECT_TRUE(run.said("probe: draw column 4 rows inside")) << run.lines;
             EXPECT_TRUE(run.said("probe: learn hint clear")) << run.lines;
             for (const char* fault : {" over the gems", " below the frame", "learn hint under a card"})
                 EXPECT_EQ(run.lines.find(fault), std::string::npos) << fault;
             // A player can read every window the walk settles on: a fault of
             // legibility off the known list fails.
             for (const std::string& line : LinesStartingWith(run.lines, "probe: legibility "))
             {
                 std::printf("menu walk: legibility %s\n", line.c_str());
                 EXPECT_NE(line.rfind("new ", 0), 0u) << "legibility " << line;
             }
             // Every figure of the member's holdings the walk's windows show
             // is the one the server's record of him holds.
             for (const std::string& line : LinesStartingWith(run.lines, "probe: truth "))
             {
                 std::printf("menu walk: truth %s\n", line.c_str());
                 EXPECT_NE(line.rfind("disagrees ", 0), 0u) << "truth " << line;
             }
             EXPECT_NE(run.lines.find("probe: truth "), std::string::npos) << "the walk's windows were held to the role's record";
             // So is every figure after each action the walk takes (a
             // score award taken, the guild joined, a chest opened, a prayer).
             ExpectWindowsFollowTheirActions(run.lines, "menu walk");
             // The windows the walk reached, each drawn with the member's data: full,
             // or empty with what it shows.
             const std::vector<std::string> reached = LinesStartingWith(run.lines, "probe: reached ");
             size_t full = 0;
             for (const std::string& line : reached)
             {
                 std::printf("menu walk: reached %s\n", line.c_str());
                 if (line.find(" drew full") != std::string::npos)
                     ++full;
             }
             std::printf("menu walk: %zu windows reached, drawn full %zu, empty %zu\n", reached.size(), full, reached.size() - full);
             EXPECT_FALSE(reached.empty()) << run.lines;
             // A plain member's declaration dialog shows the guild's declaration
             // without its edit control.
             EXPECT_TRUE(run.said("probe: shown Label \"We guard the forest.\" in GuildMasterInterfaceWindow.open.1")) << run.lines;
             EXPECT_FALSE(run.said("probe: shown Label \"Edit\" in GuildMasterInterfaceWindow.open.1")) << run.lines;
             // Another guild's screen shows the guild's rules in the rules box.
             EXPECT_TRUE(run.said("probe: shown Text \"- Guild members donate to raise the guild's buildings. The main hall's level bounds the others'."))
                 << run.lines;
             // The bronze chest opened with its key: the key held, the two field
             // bandages it held shown with the chest named in the tip, and the role's
             // bag without the chest and the key but with the bandages.
             // The auditions as the server keeps the member's entry: his group and
             // place among its one entrant, his score and points, the day's five
             // challenges, and the opponent he beat.
             for (const char* shown : {"probe: shown Group \"Silver group, place 1\" in ArenaAuditionsWindow.open.1",
                                       "probe: shown Qualified \"Qualified\" in ArenaAuditionsWindow.open.1",
                                       "probe: shown Value \"120\" in ArenaAuditionsWindow.open.1", "probe: shown Value \"35\" in ArenaAuditionsWindow.open.1",
                                       "probe: shown Value \"5/5\" in ArenaAuditionsWindow.open.1", "probe: shown Beaten \"Beaten\" in ArenaAuditionsWindow.open.1",
                                       // Both score awards are still to take: his score and the second.
                                       "probe: shown Value \"120\" in ArenaAwardWindow.open.1", "probe: shown Name \"Score 100+\" in ArenaAwardWindow.open.1",
                                       // With the first taken, the second is still to take: the score
                                       // awards' button keeps its red dot.
                                       "probe: shown Mark \"To take\" in ArenaAuditionsWindow.open.2"})
                 EXPECT_TRUE(run.said(shown)) << shown << "\n" << run.lines;
             // The learning's sort has become its filter; no card of the member's
             // may give, so the list's hint names a giver.
             EXPECT_TRUE(run.said("probe: shown Label \"Filter\" in LearningSkillWindow.open.3")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Empty \"No giver yet: quality 4 or 5, at its top level, in no team.\" in LearningSkillWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Description \"Each Bronze Chest takes one Bronze Key.\" in TwoUsePropWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Count \"x2\" in AllAwardViewWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Tip \"Bronze Chest x1 opened\" in AllAwardViewWindow.open.1")) << run.lines;
             const std::string bag = ReadText(run.root / "run/roles/p1001.terms");
             // The first score award, taken from its row, is kept as taken.
             EXPECT_NE(bag.find("taken => [4]"), std::string::npos) << bag;
             EXPECT_EQ(bag.find("sid => 71240"), std::string::npos) << bag;
             EXPECT_EQ(bag.find("sid => 71241"), std::string::npos) << bag;
             EXPECT_NE(bag.find("#{count => 2,sid => 71009}"), std::string::npos) << bag;
             // The windows the walk reached, in order, for the record.
             for (const std::string& line : LinesStartingWith(run.lines, "probe: settled "))
                 if (line.find(".open.") != std::string::npos)
                     std::printf("menu walk: %s\n", line.c_str());
             EXPECT_TRUE(run.said("probe: settled in game GameLoginWindow.settledInGame.1 locked False open True")) << run.lines;
             EXPECT_FALSE(run.said(run.memberToken));
             // A player who has not signed up for the season is not ranked.
             EXPECT_TRUE(run.said("probe: shown Rank \"Not ranked\" in InterServiceFightWindow.open.1")) << run.lines;
             // The shop's two tabs: the rotating shops' page made when its tab was
             // first tapped, the goods page shown again.
             EXPECT_TRUE(run.said("shop tab 2 on")) << run.output;
             EXPECT_TRUE(run.said("shop tab 1 on")) << run.output;
             // The notice window's first two tabs, the announcements' and the
             // growth fund's.
             EXPECT_TRUE(run.said("probe: shown Label \"News\" in NoticeWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Label \"Growth\" in NoticeWindow.open.1")) << run.lines;
             // The market stall's two offers: each cost and product with its count,
             // the times left (an offer without a limit says so) and its button.
             for (const char* shown : {"01/Times \"Left: no limit\"", "02/Times \"Left: 5/5\"", "Icon(Clone)/Count \"x300\"", "exchange/Label \"Exchange\""})
                 EXPECT_TRUE(run.said(std::string("probe: shown ") + shown + " in notice.page.321.")) << shown << "\n" << run.lines;
             // The Sunday offers' goods as the server counts them for the role: the
             // chest at no points, both of its two left, the crown at five points
             // the player lacks.
             for (const char* shown : {"01/Title \"At 0 points\"", "01/Price \"60\"", "01/Stock \"10\"", "01/Limit \"2/2\"",
                                       "02/Title \"At 5 points\"", "02/Progress \"0/5\"", "02/Needed \"5\"", "02/Limit \"1/1\""})
                 EXPECT_TRUE(run.said(std::string("probe: shown ") + shown + " in notice.page.315.")) << shown << "\n" << run.lines;
             // The player's sheet from what the client holds; the task awards'
             // level-up tab with its rewards.
             EXPECT_TRUE(run.said("probe: shown Guild \"No guild\" in PlayerInfoWindow.open.1")) << run.lines;
             // The leader's surmount line, no VIP bonus (the member has no VIP
             // experience: VIP 0) said in words, and no guild's bonuses at nothing.
             // Each figure says what it counts.
             EXPECT_TRUE(run.said("probe: shown Surmount \"Breakthroughs 0/0\" in PlayerInfoWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown VipBonus \"No VIP gain bonus\" in PlayerInfoWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown ExpCaption \"Exp\" in PlayerInfoWindow.open.1")) << run.lines;
             for (const char* bonus : {"GuildBonus1 \"Coins 0%", "GuildBonus2 \"Experience 0%", "GuildBonus3 \"Contribution 0%"})
                 EXPECT_TRUE(run.said(std::string("probe: shown ") + bonus + "\" in PlayerInfoWindow.open.1")) << bonus << "\n" << run.lines;
             EXPECT_TRUE(run.said("probe: shown Name \"Coins\" in TaskAwardWindow.open.1")) << run.lines;
             // The quiz's tab asked the server for the role's quizzes, the VIP
             // prizes' tab for their claim's state, the star draw for its counters.
             for (const char* asked : {"progress_event_info", "vip_exchange_state", "lucky_draw_entry_info"})
                 EXPECT_NE(ReadText(run.root / "game-server.txt").find(asked), std::string::npos) << asked << "\n" << ReadText(run.root / "game-server.txt");
             // The friends window's three tabs.
             for (const char* tab : {"Friends", "Requests", "Players"})
                 EXPECT_TRUE(run.said(std::string("probe: shown Label \"") + tab + "\" in FriendsWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Text \"Leave the game?\" in QuitConfirmWindow.open.1")) << run.lines;
             // The expedition's rules, a line each.
             EXPECT_TRUE(run.said("probe: shown Label \"A won stage opens its box.\" in ExpeditionRuleWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Picture \"240x120\" in expedition.rules.picture.1")) << run.lines;
             // A level-5 player's one range; the beasts' one chain, not owned.
             EXPECT_TRUE(run.said("probe: shown Name \"Novice\" in LevelRangeListWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown First \"Levels 1 to 19\" in LevelRangeListWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Title \"Activity chapters\" in ChapterWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Times \"Times left today 3/3\" in ChapterWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Title \"Timed chapters\" in ChapterWindow.open.3")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Name \"Trial halls\" in ChapterWindow.open.3")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Closed \"Not open now\" in ChapterWindow.open.3")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Text \"This chapter is not open now.\" in MessageWindow.open.")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Name \"Gold cave\" in ChapterWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Name \"Coin hall\" in FuBenMissionListWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Stage \"Not owned\" in BeastCollectionWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Summons \"Beasts summoned 0/1\" in BeastCollectionWindow.open.1")) << run.lines;
             // The unowned chain's entry opened its first stage's page; its close
             // showed the collection again.
             EXPECT_TRUE(run.said("probe: shown Name \"Ember Cub\" in BeastAttrWindow.open.2")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Stage \"Not owned\" in BeastCollectionWindow.open.2")) << run.lines;
             // The cup's bracket names its players, the fight screen the first
             // round's opponent with his power, and the points window the single
             // points a full attack lacks.
             EXPECT_TRUE(run.said("probe: shown Name \"Brannoc\" in PvpCupBracketWindow.open.2")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Name \"Brannoc\" in PvpCupFightWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Power \"Power 820\" in PvpCupFightWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Held \"[ff7070]Held: 0, needed: 5[-]\" in PvpUseWindow.open.1")) << run.lines;
             // Each of its rows names its item and what it restores.
             EXPECT_TRUE(run.said("probe: shown Name \"Duel Banner\" in PvpUseWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Effect \"Restores one PvP point.\" in PvpUseWindow.open.1")) << run.lines;
             // The sell screen opens on the equipment tab with the coins and a sale
             // of nothing.
             EXPECT_TRUE(run.said("probe: shown Coins \"10100 + 0\" in SellWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Label \"Equipment\" in SellWindow.open.1")) << run.lines;
             // The prop filter names its toggles.
             EXPECT_TRUE(run.said("probe: shown Label \"Quality down\" in SiftPropWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Label \"Growth\" in SiftPropWindow.open.1")) << run.lines;
             // The ranking opened from the cup's door on its second tab, with the
             // player's own place under it: a list shorter than its top holds
             // every ranked player, so one not on it is not ranked.
             EXPECT_TRUE(run.said("probe: shown Place \"Your place: not ranked yet\" in RankWindow.open.1")) << run.lines;
             // Return on the box pressed its OK: no box beyond the walk's four came
             // of the menu's control under it.
             EXPECT_FALSE(run.said("probe: mark MessageWindow.open.5 ")) << run.lines;
             // The team's card in the menu's first slot, and the book opened on it.
             EXPECT_TRUE(run.said("probe: shown Name \"Scout\" in MainMenuWindow.open.1")) << run.lines;
             // The options' switches: music and sound effects were on, and off once
             // tapped.
             EXPECT_TRUE(run.said("probe: sound at GameSettingWindow.open.1: music True, effects True")) << run.lines;
             EXPECT_TRUE(run.said("probe: sound at GameSettingWindow.gone.1: music False, effects False")) << run.lines;
             // Each switch says in words whether it is on and what a tap does.
             EXPECT_TRUE(run.said("probe: shown MusicState \"On: tap to turn off\" in GameSettingWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown SoundState \"On: tap to turn off\" in GameSettingWindow.open.1")) << run.lines;
             // The story's first chapter shows its first mission, the only one a new
             // player reaches.
             EXPECT_TRUE(run.said("probe: shown Label \"Wolves at the forest's edge")) << run.lines;
             // The guilds to join list the server's guild, and its own screen shows
             // its declaration.
             EXPECT_TRUE(run.said("probe: shown Name \"Forest Wardens\" in GuildSearchWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown FirstText \"We guard the forest.\" in GuildSeeMainWindow.open.1")) << run.lines;
             // The member's main screen shows the guild's notice, and the served
             // commands include each tab's request.
             EXPECT_TRUE(run.said("probe: shown Notice \"Welcome to the wardens.\" in GuildMainWindow.open.1")) << run.lines;
             // The chapter map names its chapter.
             EXPECT_TRUE(run.said("probe: shown Name \"Forest road")) << run.lines;
             // The dungeon map's entries: the gold cave's one mission, the timed
             // chapters' trial halls with both their times left and its mission,
             // and the summit's mission prepared.
             EXPECT_TRUE(run.said("probe: shown Name \"Coin hall\" in FuBenMissionListWindow.open.2")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Name \"Trial halls\" in FuBenChapterListWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Times \"2/2\" in FuBenChapterListWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Name \"Echo hall\" in FuBenMissionListWindow.open.5")) << run.lines;
             // Each mission's row: the hall's stamina cost (none) by the stamina
             // icon; the cave's mission, above the member's level, the level it
             // needs instead.
             EXPECT_TRUE(run.said("probe: shown Stamina \"0\" in FuBenMissionListWindow.open.5")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Lock \"Lv.10 required\" in FuBenMissionListWindow.open.2")) << run.lines;
             EXPECT_FALSE(run.said("probe: shown Stamina \"0\" in FuBenMissionListWindow.open.2")) << run.lines;
             // The trial hall's times are its own row's, not a kind's: its missions
             // offer no challenge list, the gold cave's do.
             EXPECT_FALSE(run.said("probe: shown Label \"Challenges\" in FuBenMissionListWindow.open.5")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Label \"Challenges\" in FuBenMissionListWindow.open.2")) << run.lines;
             // The gold cave's challenges: none of its two missions won yet, and
             // those missions as the list's rows, locked to the member's level.
             EXPECT_TRUE(run.said("probe: shown Count \"0/2\" in ChapterChallengeWindow.open.1")) << run.lines;
             // The cave's three a day and the one that VIP 1 adds, none used.
             EXPECT_TRUE(run.said("probe: shown Times \"4/4\" in ChapterChallengeWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Name \"Coin hall\" in ChapterChallengeWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Lock \"Lv.10 required\" in ChapterChallengeWindow.open.1")) << run.lines;
             // The summit's mission is prepared on its chapter's strip, as its card,
             // with the special chapter's challenges.
             EXPECT_TRUE(run.said("probe: shown Times \"Challenges left: 3/3\" in TeamPrepareWindow")) << run.lines;
             // The trial hall's preparation shows its chapter with both times left
             // and the team's card.
             EXPECT_TRUE(run.said("probe: shown Times \"2/2\" in TeamPrepareWindow")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Name \"Trial halls\" in TeamPrepareWindow")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Name \"Scout\" in TeamPrepareWindow")) << run.lines;
             // The Mission control and Home each went into the dungeon: the dungeon's
             // state, then the mission in progress.
             const std::vector<std::string> commands = CommandsIn(run.game.stop());
             // The chapter map's way in is a third, the dungeon map's a fourth, and
             // the three ways back to a dungeon screen ask the same before they
             // choose theirs; so do the book's hero road and the road's challenge.
             EXPECT_EQ(std::count(commands.begin(), commands.end(), "mission_info"), 9) << ::testing::PrintToString(commands);
             // The road list asks for the roads once each time it is made, from the
             // book and from the dungeon map, and the scout's road stood in it with
             // its first stage open.
             EXPECT_EQ(std::count(commands.begin(), commands.end(), "hero_road_list"), 2) << ::testing::PrintToString(commands);
             EXPECT_TRUE(run.said("probe: settled HeroRoadWindow.open.2 locked False open True")) << run.lines;
             // The holiday window asks its holiday's state right after the activity
             // list; the dungeon's way in asks it alone.
             auto mission = commands.begin();
             for (; mission != commands.end(); ++mission)
                 if (*mission == "time_activity_state" && (mission == commands.begin() || *(mission - 1) != "time_activity_list")) break;
             ASSERT_NE(mission, commands.end()) << ::testing::PrintToString(commands);
             // The chapters' data are held since the login: the port answers them
             // without asking again.
             EXPECT_EQ(std::vector<std::string>(mission, mission + 2),
                       (std::vector<std::string>{"time_activity_state", "mission_info"}));
         }},
    };
}
