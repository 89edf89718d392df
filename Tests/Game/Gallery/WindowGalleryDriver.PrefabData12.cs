// The first and second shares draw some windows another share reaches by
// their openers. Rather than the bare prefab, each such window is opened
// here with the set-up call its opener makes, on the role's own state or
// on the server's reply its opener asks for first: the beast's evolution
// on the role's beast, the elite chapter's challenges on its record, the
// gift box of both on the store's box, the hero road's stage on the road
// the server lists first, the collect of the role's finished mine, and so
// on. A window whose data only a choice a player makes brings (a purchase,
// a fight) keeps its prefab, and its reason says so.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Reflection;
using NuvraEngine;

public partial class WindowGalleryDriver
{
    // How a window is opened with its data: what its opener asks for
    // before it opens (null: nothing), then its set-up call on the window
    // as it is made.
    private sealed class DataOpening
    {
        public Func<WindowGalleryDriver, IEnumerator> before;
        public Action<WindowBase> setUp;
    }

    private static Dictionary<string, DataOpening> dataOpenings12;

    // The shares these openings are for: the first and the second.
    private bool OpensWithItsData12(Type t)
    {
        return onRole && shares > 1 && share < 2 && DataOpenings12().ContainsKey(t.Name);
    }

    // Asks what the opener asks for, then opens the window as the gallery
    // opens it from its prefab, its set-up run as the opener's callback runs.
    private IEnumerator OpenWithItsData12(WindowManager windows, Type t, bool popup, Action<WindowBase> done)
    {
        DataOpening opening = DataOpenings12()[t.Name];
        if (opening.before != null)
        {
            IEnumerator asking = opening.before(this);
            while (asking.MoveNext()) yield return asking.Current;
            System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
            for (int f = 0; StillWaiting(f, wall) && Awaiting(); f++) yield return null;
        }
        Action<WindowBase> made = delegate(WindowBase w)
        {
            try
            {
                if (opening.setUp != null) opening.setUp(w);
            }
            catch (Exception e)
            {
                errors.Add(t.Name + "'s set-up with the role's data failed: " + e.Message);
            }
            done(w);
        };
        Delegate callback = Delegate.CreateDelegate(typeof(Action<>).MakeGenericType(t), made.Target, made.Method);
        MethodInfo open = typeof(WindowManager).GetMethod("OpenWindowCore");
        try
        {
            open.MakeGenericMethod(t).Invoke(windows, new object[] { callback, popup, false, !popup });
        }
        catch (Exception e)
        {
            errors.Add((e.InnerException ?? e).Message);
        }
    }

    private static IEnumerator Asked(Action<Action> ask)
    {
        bool back = false;
        ask(delegate { back = true; });
        System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
        while (!back && wall.Elapsed.TotalSeconds < 20) yield return null;
    }

    private static Dictionary<string, DataOpening> DataOpenings12()
    {
        if (dataOpenings12 != null) return dataOpenings12;
        Dictionary<string, DataOpening> d = new Dictionary<string, DataOpening>();
        // The beast's evolution, as the beast's own page opens it: the
        // chain of the role's beast and the beasts' experience.
        d["BeastSummonShowWindow"] = new DataOpening
        {
            setUp = w =>
            {
                BeastEvolveManager beasts = BeastEvolveManager.GetInstance();
                BeastEvolve chain = beasts.Chains().Find(e => e.IsAnyStageOwned());
                long exp = beasts.GetBeastExp();
                ((BeastSummonShowWindow)w).Init(chain, (int)(exp & 0xffffffffL), (int)(exp >> 32), null);
            },
        };
        // The dungeon's elite chapter, as the chapter choice's elite entry
        // asks the server for it and opens its mission list; its challenges
        // on that chapter's kind.
        d["FuBenMissionListWindow"] = new DataOpening
        {
            before = g => Asked(back => PortRegistry.get_Instance().GetPort<FuBenInfoPort>().Access(delegate
            {
                FuBenManager dungeon = FuBenManager.GetInstance();
                ChapterRecord elite = dungeon.GetActivityChapter();
                if (elite != null) dungeon.currentMissionId = elite.stageSid;
                back();
            }, FuBenManager.ActivityKind)),
        };
        d["ChapterChallengeWindow"] = new DataOpening
        {
            before = d["FuBenMissionListWindow"].before,
            setUp = w =>
            {
                ChapterRecord elite = FuBenManager.GetInstance().GetActivityChapter();
                ((ChapterChallengeWindow)w).Init(elite == null ? -1 : FuBenMissionListWindow.TimesKindOf(elite.stageSid));
            },
        };
        d["ExpeditionRuleWindow"] = new DataOpening { setUp = w => ((ExpeditionRuleWindow)w).ShowRules() };
        d["ExpeditionShopWindow"] = new DataOpening { setUp = w => ((ExpeditionShopWindow)w).Init() };
        // The store's box of fixed and random awards both.
        d["GiftBoxRandomViewWindow"] = new DataOpening
        {
            setUp = w =>
            {
                foreach (GiftBox b in StorageManager.GetInstance().giftBoxes.GetItems())
                {
                    GiftBoxSample s = b.GetSample();
                    if (s != null && s.HasFixedAwards() && s.HasRandomAwards())
                    {
                        ((GiftBoxRandomViewWindow)w).Init(b);
                        return;
                    }
                }
            },
        };
        // The friends' search box, as the search opens it with the
        // friend's name typed into the friends window's field.
        d["FriendFindWindow"] = new DataOpening { setUp = w => ((FriendFindWindow)w).SetUp("Fin", null, null) };
        d["GoddessAstrolabeInfoWindow"] = new DataOpening { setUp = w => ((GoddessAstrolabeInfoWindow)w).ShowInfo() };
        // The hero road's stage, as a road's row opens it: the road the
        // server lists first, at the stage its progress reached.
        d["HeroRoadTeamPrepareWindow"] = new DataOpening
        {
            before = g => Asked(back => PortRegistry.get_Instance().GetPort<HeroRoadListPort>().Access(back)),
            setUp = w =>
            {
                foreach (HeroRoad road in HeroRoadManager.GetInstance().roads.Values)
                {
                    MissionSample[] missions = road.GetMissions();
                    if (missions == null || missions.Length == 0) continue;
                    HeroRoadManager.GetInstance().SetCurrentRoad(road);
                    ((HeroRoadTeamPrepareWindow)w).Init(missions[HeroRoadItem.StageIndex(road.progress, missions.Length)].sid, road);
                    return;
                }
            },
        };
        // The skill learning's choice and its inheritance, on the role's
        // main card, as the card book's learning opens them.
        d["LearnSkillSelectWindow"] = new DataOpening
        {
            setUp = w =>
            {
                StorageManager storage = StorageManager.GetInstance();
                Card main = MainCard12();
                ((LearnSkillSelectWindow)w).Init(LearningSkillWindow.Candidates(storage.cards == null ? null : storage.cards.items, main,
                    LearningSkillWindow.DefaultKind), null);
            },
        };
        d["SkillInheritWindow"] = new DataOpening
        {
            setUp = w =>
            {
                Card main = MainCard12();
                if (main != null) ((SkillInheritWindow)w).Init(main, SkillInheritWindow.SlotSkill(main, LearningSkillWindow.DefaultKind), LearningSkillWindow.DefaultKind);
            },
        };
        // The star awards of the furthest chapter with awards the role's
        // record has reached, as the chapter map's box opens them.
        d["MissionAwardWindow"] = new DataOpening
        {
            before = g => Asked(back => PortRegistry.get_Instance().GetPort<FuBenInfoPort>().Access(back, FuBenManager.MainKind)),
            setUp = w => ((MissionAwardWindow)w).Init(FirstChapter12()),
        };
        // A sweep of the first mission the role cleared, as the mission
        // screen's sweep opens it.
        d["SweepNumberWindow"] = new DataOpening
        {
            before = g => Asked(back => PortRegistry.get_Instance().GetPort<FuBenInfoPort>().Access(back, FuBenManager.MainKind)),
            setUp = w => ((SweepNumberWindow)w).Init(SweepNumberWindow.MissionKind, FirstClearedMission12(), 1),
        };
        // The notices' pages, each on the role's notice of its kind.
        // The remake on the role's offer that names the pieces it trades, as
        // the notices' tab opens it on that offer.
        d["EquipRemakeWindow"] = new DataOpening { setUp = w => ((EquipRemakeWindow)w).Init(RemakeOffer12(), 0) };
        d["NewLuckyActivtyDrawWindow"] = new DataOpening { setUp = w => ((NewLuckyActivtyDrawWindow)w).Init(NoticeOfKind12(NewLuckyActivtyDrawWindow.WheelKind)) };
        // The shake draw's goddesses, on the role's shake draw notice and its
        // page, which ticks the draw the page holds chosen; no notice window
        // stands under it to take a paid draw's result.
        d["GoddessSelectWindow"] = new DataOpening
        {
            setUp = w =>
            {
                Notice n = NoticeOfKind12(NoticeWindow.ShakeDrawKind);
                ((GoddessSelectWindow)w).Init(n, w, ShakePageOf(w, n));
            },
        };
        // The arena's awards by score, as the auditions' score awards open
        // them: the window asks the server for the list as it begins.
        d["ArenaAwardWindow"] = new DataOpening { setUp = w => ((ArenaAwardWindow)w).Init(3) };
        // The growth fund's awards, on the fund the server tells of, as the
        // notices' growth page asks for it before its awards open.
        d["GrowUpGoldAwardWindow"] = new DataOpening
        {
            before = g => Asked(back =>
            {
                GrowUpAwardManager fund = GrowUpAwardManager.GetInstance();
                if (fund.GetAwardSamples().Count == 0) fund.LoadAwardSamples(null);
                if (fund.loaded && fund.fundAmount != 0) back();
                else fund.RefreshAwards(back);
            }),
            // A role that holds no fund sees, as the growth page's awards
            // show it, the table of the small fund before it is bought.
            setUp = w =>
            {
                if (GrowUpAwardManager.GetInstance().fundAmount != 0) ((GrowUpGoldAwardWindow)w).ShowFund(null);
                else ((GrowUpGoldAwardWindow)w).ShowFundPreview(GrowthFundPanel.SmallCost);
            },
        };
        // The beasts' ring and the store's card pictures.
        d["BeastCarouselWindow"] = new DataOpening { setUp = w => ((BeastCarouselWindow)w).Init(false, 0) };
        d["CardPictureWindow"] = new DataOpening
        {
            setUp = w =>
            {
                List<Card> sorted = SortManager.GetInstance().SortCards(StorageManager.GetInstance().GetCardItems(),
                    SortConditionManager.GetInstance().GetCondition(CardStoreWindow.ListKind));
                ((CardPictureWindow)w).Init(sorted.ConvertAll(CardPictureEntry.Of), 0);
            },
        };
        // The guild's windows on the role's guild, as its home opens them.
        d["GuildMemberWindow"] = new DataOpening { setUp = w => ((GuildMemberWindow)w).Refresh() };
        d["GuildPrizeWindow"] = new DataOpening { setUp = w => ((GuildPrizeWindow)w).ShowPrizes() };
        d["GuildShopWindow"] = new DataOpening { setUp = w => ((GuildShopWindow)w).Init(GuildManager.GetInstance().guild) };
        // An exchange offer's detail, as the exchange page's condition opens
        // it: the first of the role's offers with a condition unmet.
        d["ExchangeDetailWindow"] = new DataOpening
        {
            setUp = w =>
            {
                // The condition's button stands on an offer's row only while
                // the condition is unmet: the first offer the role cannot
                // take yet for one of its conditions.
                ExchangeManager exchanges = ExchangeManager.GetInstance();
                Exchange shown = exchanges.GetExchanges().Find(x => x.GetSample() != null
                    && Array.Exists(x.GetSample().conditions, c => exchanges.CheckCondition(c).Length > 0));
                if (shown != null) ((ExchangeDetailWindow)w).Init(shown.GetSample());
            },
        };
        // The cup's bracket, on the cup's record the server sends.
        d["PvpCupBracketWindow"] = new DataOpening
        {
            before = g => Asked(back => PortRegistry.get_Instance().GetPort<PvpInfoPort>().Access(delegate(bool ok)
            {
                PvpInfoManager.GetInstance().OnCupInfoReply(ok);
                back();
            })),
        };
        // The lucky activity's awards, on the activity's notice and the
        // counter its standing reply gives, as the entry panel's awards
        // opens them.
        d["LucklyActivityAwardWindow"] = new DataOpening
        {
            before = g => Asked(back =>
            {
                Notice n = NoticeOfKind12(NoticeWindow.LuckyDrawEntryKind);
                PortRegistry.get_Instance().GetPort<LuckyDrawInfoPort>().Request(n == null ? 0 : n.sid, delegate(int first, int second, ErlKVMessage reply)
                {
                    luckyCounted12 = first;
                    back();
                });
            }),
            setUp = w =>
            {
                Notice n = NoticeOfKind12(NoticeWindow.LuckyDrawEntryKind);
                ((LucklyActivityAwardWindow)w).OpenOnTab(n == null ? 0 : n.sid, luckyCounted12, 0);
            },
        };
        // The realm's opening, on the first realm of the guild's list.
        d["GuildMijingOpenSelectWindow"] = new DataOpening
        {
            before = g => Asked(back => PortRegistry.get_Instance().GetPort<GuildMijingListPort>().Access(delegate(List<GuildMijingInfo> realms)
            {
                realms12 = realms;
                back();
            })),
            setUp = w =>
            {
                // A realm the guild has not opened: an open one offers no opening.
                GuildMijingInfo closed = realms12 == null ? null : realms12.Find(r => r != null && !r.open);
                if (closed == null && realms12 != null && realms12.Count > 0) closed = realms12[0];
                if (closed != null) ((GuildMijingOpenSelectWindow)w).Init(closed, 0);
            },
        };
        // A realm point's boss, where a player meets it: the guild's opened
        // realm entered, its map open, its boss point's window over the map
        // as the point's tap brings it, and the boss's box over that point as
        // its boss button brings it, on the point's last card. A guild with
        // no opened realm shows the boss of the first realm whose points hold
        // one, over the menu.
        d["GuildMijingBossWindow"] = new DataOpening
        {
            before = g => OverTheBossPoint12(),
            setUp = w =>
            {
                GuildMijingPointInfo point = bossPoint12;
                Card boss = point == null ? null : point.cards.FindLast(c => c != null);
                if (boss == null)
                {
                    foreach (GuildMijingInfo realm in realms12 ?? new List<GuildMijingInfo>())
                    {
                        GuildMijingInfo2 configured = GuildMijingPointTable.GetInstance().CreateInfo(realm.id);
                        if (configured == null) continue;
                        point = configured.points.Find(q => q.text8 == GuildMijingWindow.BossKind && q.cards.Exists(c => c != null));
                        if (point == null) continue;
                        boss = point.cards.FindLast(c => c != null);
                        break;
                    }
                }
                if (boss == null) return;
                ((GuildMijingBossWindow)w).Init(boss.GetName(), boss.level, point.text2, boss.GetPictureId());
                ((GuildMijingBossWindow)w).ShowClass(boss.GetCardType());
            },
        };
        // The collect of the role's finished mine, as its page's collect
        // asks for it once the menu's mines have read the mines' record:
        // the reply's work time, what the mine made, what raids took and
        // what was kept, with the raid's line. This share draws no mine's
        // page, so the yield the collect takes is shown nowhere after it.
        d["MineAwardWindow"] = new DataOpening
        {
            before = g => Asked(back => PortRegistry.get_Instance().GetPort<MineSnapshotPort>().Access(delegate
            {
                MineManager mines = MineManager.get_Instance();
                collected12 = null;
                collectedMine12 = mines.finishedMines.Find(m => m != null) ?? mines.occupiedMines.Find(m => m != null && m.IsComplete());
                if (collectedMine12 == null)
                {
                    back();
                    return;
                }
                PortRegistry.get_Instance().GetPort<MineLogAwardPort>().Access(delegate(MineLogAndAward award)
                {
                    collected12 = award;
                    back();
                }, collectedMine12.uid);
            })),
            setUp = w =>
            {
                if (collected12 != null) ((MineAwardWindow)w).SetUp(collected12, null, collectedMine12);
            },
        };
        dataOpenings12 = d;
        return d;
    }

    private static MineLogAndAward collected12;
    private static Mine collectedMine12;
    private static int luckyCounted12;
    private static List<GuildMijingInfo> realms12;
    private static GuildMijingPointInfo bossPoint12;

    // The guild's opened realm entered as its list's enter enters it, its
    // map opened with the realm's state, and its boss point's window opened
    // over the map as the point's tap opens it; the boss point kept for the
    // boss's box.
    private static IEnumerator OverTheBossPoint12()
    {
        bossPoint12 = null;
        IEnumerator listed = Asked(back => PortRegistry.get_Instance().GetPort<GuildMijingListPort>().Access(delegate(List<GuildMijingInfo> realms)
        {
            realms12 = realms;
            back();
        }));
        while (listed.MoveNext()) yield return listed.Current;
        GuildMijingInfo realm = realms12 == null ? null : realms12.Find(r => r != null && r.open);
        if (realm == null) yield break;
        GuildMijingInfo2 state = null;
        IEnumerator entered = Asked(back => PortRegistry.get_Instance().GetPort<GuildMijingInfoPort>().Access(delegate(GuildMijingInfo2 s)
        {
            state = s;
            back();
        }, realm.id));
        while (entered.MoveNext()) yield return entered.Current;
        GuildMijingInfo2 configured = state == null ? null : GuildMijingPointTable.GetInstance().CreateInfo(state.id);
        GuildMijingPointInfo point = configured == null ? null
            : configured.points.Find(q => q.text8 == GuildMijingWindow.BossKind && q.cards.Exists(c => c != null));
        if (point == null) yield break;
        WindowManager windows = WindowManager.get_Instance();
        windows.OpenWindowWithCallback<GuildMijingWindow>(delegate(GuildMijingWindow w) { w.Init(realm, state); });
        System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
        while (wall.Elapsed.TotalSeconds < 20 && !IsOpen(windows.FindWindow<GuildMijingWindow>())) yield return null;
        windows.OpenPopupWithCallback<GuildMijingFightPointWindow>(delegate(GuildMijingFightPointWindow w) { w.Init(realm, state, point); });
        wall = System.Diagnostics.Stopwatch.StartNew();
        while (wall.Elapsed.TotalSeconds < 20 && !IsOpen(windows.FindWindow<GuildMijingFightPointWindow>())) yield return null;
        bossPoint12 = point;
    }

    private static bool IsOpen(WindowBase w) { return w != null && !w.isDestroyed && w.IsOpen; }

    private static Card MainCard12()
    {
        Player me = PlayerManager.GetInstance().player;
        return me == null ? null : StorageManager.GetInstance().GetCard(me.mainCardUid);
    }

    private static Notice RemakeOffer12()
    {
        NoticeManager notices = NoticeManager.GetInstance();
        if (notices.notices == null) notices.BuildNotices();
        if (notices.notices == null) return null;
        foreach (Notice n in notices.notices)
        {
            if (!(n is ThresholdNotice) || n.GetNoticeType() != NoticeWindow.RemakeOfferKind || n.GetSample() == null) continue;
            RemakeOffer offer = RemakeOffer.FromContent(n.GetSample().content as ThresholdContent);
            if (offer != null && offer.sourceSid > 0 && offer.targetSid > 0) return n;
        }
        return NoticeOfKind12(NoticeWindow.RemakeOfferKind);
    }

    private static Notice NoticeOfKind12(int kind)
    {
        NoticeManager notices = NoticeManager.GetInstance();
        if (notices.notices == null) notices.BuildNotices();
        if (notices.notices == null) return null;
        foreach (Notice n in notices.notices)
            if (n != null && n.GetNoticeType() == kind) return n;
        return null;
    }

    // The furthest chapter up to the role's furthest that has star awards
    // (the map's boxes stand only on such a chapter).
    private static int FirstChapter12()
    {
        int furthest = Math.Max(FuBenManager.GetInstance().highestChapter, 1);
        for (int c = furthest; c > 0; c--)
            if (MissionAwardWindow.AwardsOf(c).Length > 0) return c;
        return furthest;
    }

    // The first mission of the main chapters the server's record counts
    // as cleared; 0 when it counts none.
    private static int FirstClearedMission12()
    {
        int[][] cleared = FuBenManager.GetInstance().GetNormalCompleted();
        return cleared == null || cleared.Length == 0 || cleared[0].Length == 0 ? 0 : cleared[0][0];
    }
}
