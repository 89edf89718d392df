// The third and fourth shares draw from their prefabs the windows another
// share reaches by their openers. Each is given here what its opener gives
// it, from the role's own state or the server's reply, made by the same
// call the opener makes, so that the picture shows the role's data rather
// than an empty frame.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public partial class WindowGalleryDriver
{
    private static Dictionary<string, Func<WindowBase, IEnumerator>> prefabData34;

    // The fill of a window drawn from its prefab in the third or fourth
    // share, where it has one.
    private bool PrefabData34(string window, out Func<WindowBase, IEnumerator> fill)
    {
        fill = null;
        if (share != 2 && share != 3) return false;
        if (prefabData34 == null) prefabData34 = PrefabData34Fills();
        return prefabData34.TryGetValue(window, out fill);
    }

    private static StorageManager Bag { get { return StorageManager.GetInstance(); } }

    private static Dictionary<string, Func<WindowBase, IEnumerator>> PrefabData34Fills()
    {
        Dictionary<string, Func<WindowBase, IEnumerator>> into = new Dictionary<string, Func<WindowBase, IEnumerator>>();
        // The supply's full potion, not held: the shops' lists are asked
        // for, and the buy box offers the potion's goods at their price.
        into["BuyWindow"] = w => FullPotionOffer((BuyWindow)w);
        // The store's first box of fixed gifts, as its row's tap opens it.
        into["GiftBoxViewWindow"] = w => Once(delegate
        {
            GiftBox box = Bag.giftBoxes.items.Find(b => b != null && b.GetSample() != null && b.GetSample().HasFixedAwards() && !b.GetSample().HasRandomAwards());
            if (box != null) ((GiftBoxViewWindow)w).Init(box);
        });
        // The bag's first prop whose use asks how many: the boxes or the
        // stamina held more than once.
        into["PropCountWindow"] = w => Once(delegate
        {
            int level = PlayerManager.GetInstance().player.level;
            foreach (Prop p in Bag.props.GetItems())
            {
                PropUseButton.Use use = PropUseButton.Choose(p, p.count, level);
                if (use != PropUseButton.Use.CountBoxes && use != PropUseButton.Use.CountStamina) continue;
                string purpose = TextTableManager.GetInstance().GetText(use == PropUseButton.Use.CountBoxes ? PropUseButton.OpenPurposeTextId : PropUseButton.StaminaPurposeTextId);
                ((PropCountWindow)w).Init(p, p.count, purpose, 1, null);
                return;
            }
        });
        // The bag's first box that needs a key, with its key or without it.
        into["TwoUsePropWindow"] = w => Once(delegate
        {
            int level = PlayerManager.GetInstance().player.level;
            foreach (Prop box in Bag.props.GetItems())
            {
                if (PropUseButton.Choose(box, box.count, level) != PropUseButton.Use.KeyBox) continue;
                PropSample key = PropSampleManager.GetInstance().GetSample(box.GetKeySid());
                TwoUsePropWindow two = (TwoUsePropWindow)w;
                two.SetKeyMissing(Bag.GetProp(box.GetKeySid()) == null);
                two.Setup(box, box.count, key, 1, null);
                return;
            }
        });
        // The notices' equipment remake: its material offered at the
        // offer's own price. The remake's button opens it only on an offer
        // that names the piece it remakes, held: the first such offer.
        into["RemakeBuyWindow"] = w => Once(delegate
        {
            foreach (Notice n in NoticeManager.GetInstance().EnsureNotices())
            {
                if (!(n is ThresholdNotice) || n.GetNoticeType() != NoticeWindow.RemakeOfferKind || n.GetSample() == null) continue;
                RemakeOffer offer = RemakeOffer.FromContent(n.GetSample().content as ThresholdContent);
                if (offer == null || offer.sourceSid <= 0 || EquipRemakeWindow.FirstStored(offer.sourceSid) == null) continue;
                ((RemakeBuyWindow)w).Init(PropManager.GetInstance().CreatePropBySid(offer.propSid), offer.unitValue, offer.totalCost, null,
                    EquipRemakeWindow.FirstStored(offer.sourceSid).GetName());
                return;
            }

        });
        // The stored star soul, as its row's strengthen and its icon open it.
        into["StarSoulStoreStrengWindow"] = w => Once(delegate
        {
            StarSoul soul = StoredSoul();
            if (soul != null) ((StarSoulStoreStrengWindow)w).Init(soul);
        });
        into["StarSoulAttrWindow"] = w => Once(delegate
        {
            StarSoul soul = StoredSoul();
            if (soul != null) ((StarSoulAttrWindow)w).Init(soul, StarSoulAttrWindow.ViewMode);
        });
        // The notices' festival countdown, as its tab opens it.
        into["NoticeVipCountdownWindow"] = w => Once(delegate
        {
            Notice shown = NoticeManager.GetInstance().FindNoticeByType(NoticeWindow.CountdownKind);
            if (shown == null) return;
            NoticeVipCountdownWindow countdown = (NoticeVipCountdownWindow)w;
            countdown.SetNotice(shown);
            // Its line counts to the festival's start or end, as its tick
            // does.
            countdown.UpdateCountdown();
        });
        // The hegemony's rules with the role's standing, as the hub's rules
        // open them.
        into["LadderRuleWindow"] = w => Once(() => ((LadderRuleWindow)w).ShowStanding());
        // The bag's gift pack, its contents and the count held.
        into["GiftPackContentWindow"] = w => Once(delegate
        {
            foreach (Prop pack in Bag.props.GetItems())
            {
                if (!GiftPackContentWindow.IsPack(pack)) continue;
                PrizeSample[] prizes = GiftPackTable.GetInstance().ContentsOf(pack.sid);
                // The window shows what it was given as it begins.
                GiftPackContentWindow content = (GiftPackContentWindow)w;
                content.Init(new[] { GiftPackContent.FromPrizes(prizes) }, pack, pack.count);
                // Its pages were laid out for no prize as it began: laid
                // out anew for the pack's.
                if (content.contentView != null) content.contentView.initialised = false;
                content.OnBegin();
                return;
            }
        });
        // The pieces of the bag a team card can wear, as a fight's award
        // offers to put them on: new pieces, none a card already wears.
        into["GearUpWindow"] = w => Once(delegate
        {
            List<Equip> wearable = new List<Equip>(Bag.equips.GetItems()).FindAll(e => !EquipIntensifyManager.IsWorn(e) && StorageManager.GetInstance().FindCardWearing(e.uid) == null && IncreaseManager.GetInstance().FindArmyCardFor(e) != null);
            if (wearable.Count > 0) ((GearUpWindow)w).Init(wearable);
        });
        // The storage's resolve, nothing chosen yet, as its button opens it.
        into["ResolveWindow"] = w => Once(() => ((ResolveWindow)w).InitEmptySelection());
        // The guild's buildings with its funds, once the guild's record is
        // in, as the guild home's build opens them.
        into["GuildBuildWindow"] = w => AfterGuildReply<GuildInfoPort>(p => p.Access, () => ((GuildBuildWindow)w).Init(null));
        // The applications waiting, as the guild home's applications shows
        // them once the list is in.
        into["GuildAppWindow"] = w => AfterGuildReply<GuildPendingListPort>(p => p.Access, () => w.Refresh());
        // The guild's opened realm, entered: its map, one of its points,
        // its ranking and one of its prizes' queues.
        into["GuildMijingWindow"] = w => InTheRealm(delegate(GuildMijingInfo realm, GuildMijingInfo2 state) { ((GuildMijingWindow)w).Init(realm, state); return null; });
        into["GuildMijingFightPointWindow"] = w => InTheRealm(delegate(GuildMijingInfo realm, GuildMijingInfo2 state)
        {
            GuildMijingInfo2 configured = GuildMijingPointTable.GetInstance().CreateInfo(state.id);
            if (configured != null && configured.points.Count > 0) ((GuildMijingFightPointWindow)w).Init(realm, state, configured.points[0]);
            return null;
        });
        into["GuildMijingRankWindow"] = w => InTheRealm(delegate(GuildMijingInfo realm, GuildMijingInfo2 state) { return RealmRanking((GuildMijingRankWindow)w, state); });
        into["GuildMijingAwardApplyListWindow"] = w => InTheRealm(delegate(GuildMijingInfo realm, GuildMijingInfo2 state) { return PrizeQueue((GuildMijingAwardApplyListWindow)w, realm); });
        // The guild's earlier realm prizes to share out, as the realm tab,
        // its realms listed, asks for them by its allocation.
        into["GuildMijingAllocationWindow"] = w => Allocation((GuildMijingAllocationWindow)w);
        // The cross-server fight's own log, and the first division's
        // ranking with the role's place where it is the role's division.
        into["InterServiceFightLogWindow"] = w => Replied<ISFFightLog[]>(
            back => PortRegistry.get_Instance().GetPort<InterServiceFightLogPort>().Access(back),
            logs => ((InterServiceFightLogWindow)w).SetLogs(logs));
        into["InterServiceFightRankWindow"] = w => DivisionRanking((InterServiceFightRankWindow)w);
        // The arena's first opponent, as the auditions' first place shows
        // him.
        into["MassPlayerWindow"] = w => Replied<PvpOppInfo>(
            back => PortRegistry.get_Instance().GetPort<ArenaPlayerInfoPort>().Access(1, back),
            record =>
            {
                if (record == null) return;
                // The window shows its player as it begins.
                ((MassPlayerWindow)w).Init(record, delegate { });
                w.OnBegin();
            });
        // The cup's opponents of the role's half of the draw, once the cup's
        // record is in, and the first of them looked at.
        into["PvpWindow"] = w => OnTheCup(delegate
        {
            PvpInfoManager pvp = PvpInfoManager.GetInstance();
            pvp.SetOpponents(PvpWindow.HalfOfTheCup(pvp.GetCupInfo()));
            w.OnBegin();
        });
        into["PvpOpponentInfoWindow"] = w => OnTheCup(delegate
        {
            List<PvpOppInfo> half = PvpWindow.HalfOfTheCup(PvpInfoManager.GetInstance().GetCupInfo());
            if (half.Count > 0) PvpOpponentInfoWindow.ShowOpponentInfo((PvpOpponentInfoWindow)w, half[0], delegate { });
        });
        // The expedition's next stage's opponent, once the expedition's
        // record is in.
        into["ExpeditionPlayerWindow"] = w => Replied<bool>(
            back => PortRegistry.get_Instance().GetPort<ExpeditionInfoPort>().Access(() => back(true)),
            ok => ((ExpeditionPlayerWindow)w).Init(ExpeditionManager.get_Instance().opponent));
        // The first draw of the lucky draws' list that opens its own page.
        into["LuckyDrawDetailWindow"] = w => Once(delegate
        {
            List<LuckyDraw> listed = LuckyDrawManager.GetInstance().GetListedDraws();
            if (listed == null) return;
            LuckyDraw shown = LuckyDrawListView.Sorted(listed).Find(d => d.GetNoticeId() == 0 && d.HasStarted() && d.sid != LuckyWheelWindow.WheelDrawSid);
            if (shown != null) ((LuckyDrawDetailWindow)w).Init(shown);
        });
        // The first goddess's stars, as the astrolabe's choice opens them.
        into["GoddessAstrolabeWindow"] = w => Once(delegate
        {
            List<GoddessAstrolabeSample> stars = GoddessAstrolabeManager.GetInstance().GetGroupStars(1);
            if (stars != null) ((GoddessAstrolabeWindow)w).Init(stars, 1);
        });
        // The mines' log, as the mines' log button shows it once the list
        // is in; the raid's report from its line; the searched mine's
        // defenders, as the searched page's continue shows them.
        into["MineLogWindow"] = w => Replied<MineLog[]>(
            back => PortRegistry.get_Instance().GetPort<MineLogListPort>().Access(back),
            logs => ((MineLogWindow)w).Fill(logs));
        into["MineFightLogWindow"] = w => RaidReport((MineFightLogWindow)w);
        into["MineTeamViewWindow"] = w => Defenders((MineTeamViewWindow)w);
        // A held talent of the role's first card, as the card book's talent
        // view gives it once the roads are in: the view open on that card,
        // the tip its first slot's own, placed over the slot held.
        into["PassiveSkillTips"] = w => HeldOnTheTalentView((PassiveSkillTips)w);
        // The cup's current opponent, once the cup's record is in, as the
        // bracket's fight opens his screen.
        into["PvpCupFightWindow"] = w => OnTheCup(delegate
        {
            PvpInfoManager cup = PvpInfoManager.GetInstance();
            cup.FindCurrentOpponent();
            if (cup.GetCurrentOpponent() == null) return;
            // The window shows its opponent as it begins.
            ((PvpCupFightWindow)w).SetOpponent(cup.GetCurrentOpponent());
            w.OnBegin();
        });
        // The team's first card with a substitute beside it, as a place of
        // the lineup opens their exchange: the role's own team, at the
        // health it holds out of a fight.
        into["ChangeAlternateWindow"] = w => BarsEased(w, delegate
        {
            BattleFormationCard[] slots = MissionFormationPort.BuildOwnSide(null);
            for (int i = 0; i < Army.Slots && i + Army.Slots < slots.Length; i++)
            {
                if (slots[i] == null || slots[i + Army.Slots] == null) continue;
                ((ChangeAlternateWindow)w).Setup(slots[i], slots[i + Army.Slots], i);
                return;
            }
        });
        // The mission team's heal on the team's wounded, as the road's team
        // window asks it.
        into["PropUseInChangeAlternateWindow"] = w => Once(() => ((PropUseInChangeAlternateWindow)w).Init(TeamAlternateWindow.HealPropSid,
            TeamAlternateWindow.HealHintMode, TeamAlternateWindow.WoundedUids(), null));
        // The card the role's current mission presents, as its road's boss
        // opens it.
        into["BattleCardInfoWindow"] = w => Once(() => ((BattleCardInfoWindow)w).Init(null));
        // A mission's prizes, as the dungeon preparation's award button
        // shows them before its fight: every prize of the first mission the
        // role's record counts as cleared, in the preparation's prize slots.
        into["AllAwardViewWindow"] = w => MissionPrizes((AllAwardViewWindow)w);
        return into;
    }

    private static IEnumerator MissionPrizes(AllAwardViewWindow w)
    {
        bool back = false;
        PortRegistry.get_Instance().GetPort<FuBenInfoPort>().Access(() => back = true, FuBenManager.MainKind);
        System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
        while (!back && wall.Elapsed.TotalSeconds < 20) yield return null;
        int sid = FirstClearedMission12();
        if (sid == 0) yield break;
        // The preparation steps aside while the prizes stand and comes back
        // as they close; here no preparation stands under them.
        Action aside = delegate { };
        MissionAwardButton.ShowPrizes(w, new Mission(sid, 0).GetAwardList(), aside, aside);
        // Its icons are built as it begins, after its opener's set-up.
        w.OnBegin();
        yield return null;
    }

    // The report of the raid the mines' log tells: its line asks for it,
    // and the reply opens a report of its own over the log; its records
    // are given to the report pictured here and that one put away.
    private static IEnumerator RaidReport(MineFightLogWindow w)
    {
        MineLog[] logs = null;
        bool listed = false;
        PortRegistry.get_Instance().GetPort<MineLogListPort>().Access(l => { logs = l; listed = true; });
        while (!listed) yield return null;
        MineLog raid = logs == null ? null : Array.Find(logs, l => l != null && !string.IsNullOrEmpty(l.reportId));
        if (raid == null) yield break;
        WindowManager windows = WindowManager.get_Instance();
        PortRegistry.get_Instance().GetPort<MineSearchPort>().Access(raid.reportId, raid.time, w);
        MineFightLogWindow came = null;
        while (came == null)
        {
            yield return null;
            came = OpenWindows(windows).Find(x => x is MineFightLogWindow && x != w && Begun(x)) as MineFightLogWindow;
        }
        MineFightRecord[] records = came.entries;
        came.DestroyWindow();
        w.Fill(records);
        yield return null;
    }

    // The mine the role found to raid, from the mines' record the menu's
    // mines ask for, and its first defender standing.
    private static IEnumerator Defenders(MineTeamViewWindow w)
    {
        bool ready = false;
        PortRegistry.get_Instance().GetPort<MineSnapshotPort>().Access(() => ready = true);
        while (!ready) yield return null;
        Mine searched = MineManager.get_Instance().searchedMine;
        int i = searched == null ? -1 : searched.FirstUnbeaten();
        if (i < 0) yield break;
        MineOccupant o = searched.occupants[i];
        IEnumerator teams = Replied<object[]>(
            back => PortRegistry.get_Instance().GetPort<MineTeamListPort>().Access((t, sample, number) => back(new object[] { t, sample, number }), searched, i),
            r => w.Init((List<MineTeam>)r[0], (int)r[1], (int)r[2], true, o == null ? "" : o.name, o == null ? 0 : o.level));
        while (teams.MoveNext()) yield return teams.Current;
    }

    // Fills the window, then waits while its bars still ease toward what
    // they were given: pictured sooner, a full bar reads as a third.
    private static IEnumerator BarsEased(WindowBase w, Action fill)
    {
        fill();
        yield return null;
        while (Array.Exists(w.GetComponentsInChildren<ProgressBarBase>(), BarEasing)) yield return null;
    }

    private static bool BarEasing(ProgressBarBase bar)
    {
        if (bar == null || bar.maxValue == 0f || !bar.gameObject.activeInHierarchy) return false;
        float ratio = bar.Ratio();
        if (bar.fillImage != null && Math.Abs(bar.fillImage.fillAmount - ratio) > 0.01f) return true;
        return bar.slider != null && Math.Abs(bar.slider.value - ratio) > 0.01f;
    }

    // Asks a port and waits for its reply, then fills the window with it.
    private static IEnumerator Replied<T>(Action<Action<T>> ask, Action<T> fill)
    {
        bool came = false;
        T reply = default(T);
        ask(delegate(T r) { reply = r; came = true; });
        while (!came) yield return null;
        fill(reply);
        yield return null;
    }

    private static IEnumerator AfterGuildReply<P>(Func<P, Action<Action>> access, Action fill) where P : PortBase, new()
    {
        return Replied<bool>(back => access(PortRegistry.get_Instance().GetPort<P>())(() => back(true)), ok => fill());
    }

    // The realm the guild's funds opened, entered as the realm list's enter
    // enters it; the fill may ask more of the server.
    private static IEnumerator InTheRealm(Func<GuildMijingInfo, GuildMijingInfo2, IEnumerator> fill)
    {
        List<GuildMijingInfo> realms = null;
        bool listed = false;
        PortRegistry.get_Instance().GetPort<GuildMijingListPort>().Access(delegate(List<GuildMijingInfo> l) { realms = l; listed = true; });
        while (!listed) yield return null;
        GuildMijingInfo realm = realms == null ? null : realms.Find(r => r != null && r.open);
        if (realm == null)
        {
            Debug.Log("gallery role: the guild has no opened realm to enter");
            yield break;
        }
        GuildMijingInfo2 state = null;
        bool entered = false;
        PortRegistry.get_Instance().GetPort<GuildMijingInfoPort>().Access(delegate(GuildMijingInfo2 s) { state = s; entered = true; }, realm.id);
        while (!entered) yield return null;
        if (state == null) yield break;
        IEnumerator more = fill(realm, state);
        while (more != null && more.MoveNext()) yield return more.Current;
    }

    private static IEnumerator Allocation(GuildMijingAllocationWindow w)
    {
        bool listed = false;
        PortRegistry.get_Instance().GetPort<GuildMijingListPort>().Access(l => listed = true);
        while (!listed) yield return null;
        IEnumerator given = Replied<List<GuildMijingAllocationData>>(
            back => PortRegistry.get_Instance().GetPort<GuildMijingAllocationListPort>().Access(back),
            list => { if (list != null && list.Count > 0) w.Init(list); });
        while (given.MoveNext()) yield return given.Current;
    }

    private static IEnumerator RealmRanking(GuildMijingRankWindow w, GuildMijingInfo2 state)
    {
        return Replied<List<GuildMijingRankData>>(
            back => PortRegistry.get_Instance().GetPort<GuildMijingRankPort>().Access(state.id, GuildMijingWindow.RankingMode, back),
            list => w.Init(list, 1, null));
    }

    // The realm's first prize's queue, with the role's place in the queues.
    private static IEnumerator PrizeQueue(GuildMijingAwardApplyListWindow w, GuildMijingInfo realm)
    {
        if (realm.prizes == null || realm.prizes.Length == 0) return null;
        return Replied<List<GuildMijingAwardData>>(
            back => PortRegistry.get_Instance().GetPort<GuildMijingAwardListPort>().Access(back),
            awards =>
            {
                awards = awards ?? new List<GuildMijingAwardData>();
                string me = PlayerManager.GetInstance().player.uid;
                PrizeSample prize = realm.prizes[0];
                int lead;
                int mine = GuildMijingAwardListView.FindPosition(awards, me, out lead);
                PrizeSample minePrize = mine == 0 ? null : GuildMijingManager.GetInstance().FindPrize(lead);
                GuildMijingAwardData award = GuildMijingAwardListView.QueueOf(awards, prize.lead);
                w.Init(prize, null, award, award == null ? 0 : award.entries.Count, GuildMijingAwardListView.PositionIn(award, me), awards, mine, minePrize, delegate { });
            });
    }

    // The cross-server fight's state, then the first row's division's
    // ranking, as the division ladder's row opens it.
    private static IEnumerator DivisionRanking(InterServiceFightRankWindow w)
    {
        bool stated = false;
        PortRegistry.get_Instance().GetPort<InterServiceFightStatePort>().Access(() => stated = true);
        while (!stated) yield return null;
        InterServiceFightManager isf = InterServiceFightManager.GetInstance();
        int division = InterServiceFightDivisions.DivisionOfRow(0);
        ISFDanSample sample = ISFDanSampleManager.GetInstance().GetSample(division);
        if (sample == null) yield break;
        int rank = division == InterServiceFightManager.GetDivisionForScore(isf.myScore) ? isf.divisionRank : 0;
        IEnumerator ranked = Replied<isfRankData[]>(
            back => PortRegistry.get_Instance().GetPort<InterServiceFightRankPort>().Access(sample.sid, back),
            list => w.SetData(list, sample, rank));
        while (ranked.MoveNext()) yield return ranked.Current;
    }

    private static IEnumerator OnTheCup(Action fill)
    {
        return Replied<bool>(back => PortRegistry.get_Instance().GetPort<PvpInfoPort>().Access(back), ok => fill());
    }

    // The star soul the bag stores, not worn; else the first.
    private static StarSoul StoredSoul()
    {
        List<StarSoul> souls = new List<StarSoul>(Bag.starSouls.items);
        StarSoul stored = souls.Find(s => s != null && !s.HasStateFlag(StarSoulManager.WornBit));
        return stored ?? (souls.Count > 0 ? souls[0] : null);
    }

    private static IEnumerator FullPotionOffer(BuyWindow w)
    {
        bool listed = false;
        PortRegistry.get_Instance().GetPort<ShopListPort>().Access(() => listed = true);
        while (!listed) yield return null;
        Goods found = StaminaSupplyWindow.FindFullPotionGoods();
        int limit = found.GetBuyLimit();
        int most = limit > 0 ? limit - found.boughtCount : StaminaSupplyWindow.SmallMost;
        w.Init(found, most, 1, StaminaSupplyWindow.BuyMode, null);
        yield return null;
    }

    private static IEnumerator HeldOnTheTalentView(PassiveSkillTips tip)
    {
        bool roads = false;
        PortRegistry.get_Instance().GetPort<HeroRoadListPort>().Access(() => roads = true);
        while (!roads) yield return null;
        IList<Card> cards = Bag.GetCardItems();
        if (cards.Count == 0) yield break;
        Card card = cards[0];
        TalentSkillViewWindow view = null;
        WindowManager.get_Instance().OpenPopupWithCallback<TalentSkillViewWindow>(delegate(TalentSkillViewWindow v) { view = v; v.Show(card); });
        PassiveSkillTipsButton held = null;
        while (held == null)
        {
            yield return null;
            if (view == null || !Begun(view) || view.slots == null) continue;
            foreach (TalentSkillSlot slot in view.slots)
            {
                PassiveSkillTipsButton b = slot == null ? null : slot.GetComponent<PassiveSkillTipsButton>();
                if (b != null && b.texts != null && b.texts.Length > 0 && !string.IsNullOrEmpty(b.texts[0])) { held = b; break; }
            }
            if (held == null) yield break;
        }
        tip.SetupFirst((object)held.texts);
        UICamera.lastHitWorldPoint = held.transform.position;
        tip.PlaceAtTouch(held);
        yield return null;
    }
}
