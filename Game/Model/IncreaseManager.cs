// Which ways of growing stronger the player can take right now: a beast to
// obtain or evolve, the main card's breakthrough or surmount, an army card
// to evolve, free equipment an army card can wear, exchanges, ten lucky-draw
// pulls, idle training slots and the rest. Each way is one test over what
// other managers hold; the suggestion window and the main screen's hint ask
// them. It also keeps the "what increased" counters of the increase marks.
// Derived lists are cached until a storage change resets them.
using System.Collections.Generic;

public class IncreaseManager
{
    public const int BeastExpProp1 = 71041;
    public const int BeastExpProp2 = 71042;
    public const int BeastExpProp3 = 71043;
    public const int FirstGrowthProp = 71031;
    public const int LastGrowthProp = 71040;
    public const int MaxWornItems = 5;
    public const int BeastCurve = 4;

    public const int SurmountGuideStep = 107001000;
    public const int GradeGuideStep = 110001000;
    public const int HeroRoadGuideStep = 108001000;
    public const int EquipGuideStep = 123001000;
    public const int BeastLevelGuideStep = 103001000;
    public const int AstrolabeGuideStep = 101001000;
    public const int GrowthPropGuideStep = 102001000;

    public const int PlainDraw = 81002;
    public const int TicketDraw1 = 81003;
    public const int TicketDraw1Prop = 71006;
    public const int TicketDraw2 = 81004;
    public const int TicketDraw2Prop = 71005;

    public readonly int[] counters = new int[6];

    public List<BeastEvolve> evolutionList;
    public List<BeastEvolve> obtainableBeasts;
    public List<BeastEvolve> evolvableBeasts;
    public List<Card> allCards;
    public List<Card> evolveCandidates;
    public readonly Prop[] beastExpProps = new Prop[3];
    public List<Equip> freeEquipment;
    public List<Card> armyCards;
    public IncreaseWayWindow window;

    public static IncreaseManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("IncreaseManager") as IncreaseManager;
    }

    // Kind 1 drops the beast caches and the first three counters, kind 2 the
    // card caches and the next three; an open suggestion window refreshes
    // after any kind.
    public static void ResetCounters(int kind)
    {
        IncreaseManager m = GetInstance();
        if (m == null) return;
        int from = kind == 1 ? 0 : kind == 2 ? 3 : -1;
        if (from >= 0)
            for (int i = from; i < from + 3; i++) m.counters[i] = 0;
        if (kind == 1)
        {
            m.evolutionList = null;
            m.obtainableBeasts = null;
            m.evolvableBeasts = null;
        }
        else if (kind == 2)
        {
            m.allCards = null;
            m.evolveCandidates = null;
            m.armyCards = null;
        }
        if (m.window != null) m.window.Refresh();
    }

    private static Player CurrentPlayer { get { return PlayerManager.GetInstance().player; } }
    private static StorageManager Storage { get { return StorageManager.GetInstance(); } }

    private static bool Passed(int step)
    {
        GuideManager g = GuideManager.GetInstance();
        return g != null && g.IsStepPassed(step);
    }

    public int CountSuggestions()
    {
        Player p = CurrentPlayer;
        int n = 0;
        if (HasObtainableBeast()) n++;
        if (HasEvolvableBeast() && p.level >= 20) n++;
        if (Passed(SurmountGuideStep))
        {
            if (CanMainCardSurmount()) n++;
            if (CanMainCardEvolve()) n++;
        }
        if (p.level > 5 && HasEvolveCandidate()) n++;
        if (Passed(GradeGuideStep) && CanRaiseGrade()) n++;
        if (Passed(HeroRoadGuideStep) && HasHeroRoadToWin() && p.resource3 >= 5) n++;
        if (p.level > 17 && HasFirstChapterTimes()) n++;
        if (p.level > 16 && HasSecondChapterTimes()) n++;
        if (HasFirstExchanges()) n++;
        if (HasSecondExchanges()) n++;
        if (HasManyKind2Equipment()) n++;
        if (CanStrengthenArmySkill()) n++;
        if (HasManyKind4Cards()) n++;
        if (CanAffordTenPulls()) n++;
        if (Passed(EquipGuideStep) && HasWearableEquipment()) n++;
        if (Passed(BeastLevelGuideStep) && CanLevelBeast()) n++;
        if (Passed(AstrolabeGuideStep) && CanRaiseAstrolabe()) n++;
        if (Passed(GrowthPropGuideStep) && HasUsableGrowthProp()) n++;
        if (HasIdleTraining()) n++;
        return n;
    }

    // No level or guide condition applies here.
    public bool HasAnySuggestion()
    {
        return HasObtainableBeast() || HasEvolvableBeast() || CanMainCardEvolve() || HasEvolveCandidate()
            || CanRaiseGrade() || HasHeroRoadToWin() || HasWearableEquipment() || CanLevelBeast()
            || CanRaiseAstrolabe() || HasUsableGrowthProp();
    }

    // Beasts.

    public List<BeastEvolve> GetEvolutionList()
    {
        if (evolutionList != null && evolutionList.Count == 0) return evolutionList;
        BeastEvolveManager beasts = BeastEvolveManager.GetInstance();
        evolutionList = beasts == null ? new List<BeastEvolve>() : beasts.Chains();
        return evolutionList;
    }

    public List<BeastEvolve> GetEvolutionListIfAny()
    {
        List<BeastEvolve> list = GetEvolutionList();
        return list == null || list.Count == 0 ? null : list;
    }

    private static bool FirstStageConditionsMet(BeastEvolve chain)
    {
        ExchangeSample first = chain.GetExchange(chain.GetFirstStageCard().sid);
        return first == null || ExchangeManager.GetInstance().AreConditionsMet(first);
    }

    public List<BeastEvolve> GetObtainableBeasts()
    {
        if (obtainableBeasts != null && obtainableBeasts.Count > 0) return obtainableBeasts;
        obtainableBeasts = new List<BeastEvolve>();
        foreach (BeastEvolve chain in GetEvolutionList())
        {
            if (!FirstStageConditionsMet(chain) || chain.IsAnyStageOwned()) continue;
            ExchangeSample next = chain.GetExchange(chain.GetNextStageCard().sid);
            if (next != null && ExchangeManager.GetInstance().HasEnoughCosts(next)) obtainableBeasts.Add(chain);
        }
        return obtainableBeasts;
    }

    public BeastEvolve GetFirstObtainableBeast()
    {
        List<BeastEvolve> list = GetObtainableBeasts();
        return list.Count > 0 ? list[0] : null;
    }

    private List<BeastEvolve> BuildEvolvable(bool withExtra)
    {
        List<BeastEvolve> list = new List<BeastEvolve>();
        foreach (BeastEvolve chain in GetEvolutionList())
        {
            if (!chain.IsAnyStageOwned() || chain.IsAtLastStage()) continue;
            bool met = withExtra ? chain.AreConditionsMetWithExtra(chain) : chain.AreConditionsMet(chain);
            if (!met) continue;
            ExchangeSample next = chain.GetExchange(chain.GetNextStageCard().sid);
            if (next != null && ExchangeManager.GetInstance().HasEnoughCosts(next)) list.Add(chain);
        }
        return list;
    }

    public List<BeastEvolve> GetEvolvableBeasts()
    {
        if (evolvableBeasts != null && evolvableBeasts.Count > 0) return evolvableBeasts;
        evolvableBeasts = BuildEvolvable(true);
        return evolvableBeasts;
    }

    public List<BeastEvolve> RebuildEvolvableBeasts()
    {
        evolvableBeasts = BuildEvolvable(false);
        return evolvableBeasts;
    }

    public List<BeastEvolve> GetEvolvableBeastsIfAny()
    {
        List<BeastEvolve> list = GetEvolvableBeasts();
        return list.Count == 0 ? null : list;
    }

    public bool HasObtainableBeast() { return GetObtainableBeasts().Count > 0; }
    public bool HasEvolvableBeast() { return GetEvolvableBeasts().Count > 0; }

    // Equipment.

    // Whether the bag holds a piece no card wears that the card may wear in
    // the given part (1 to 5).
    public bool HasEquipForSlot(Card card, int part)
    {
        if (card == null || part < 1) return false;
        foreach (Equip e in Storage.equips.items)
        {
            EquipSample sample = e == null ? null : e.GetSample();
            if (sample != null && (e.stateBits & Equip.WornBit) == 0 && sample.equipType == part && e.FitsCard(card.sid)) return true;
        }
        return false;
    }

    // Cards.

    private static Card MainCard()
    {
        Player p = CurrentPlayer;
        return string.IsNullOrEmpty(p.mainCardUid) ? null : Storage.GetCard(p.mainCardUid);
    }

    public bool CanMainCardEvolve()
    {
        Card main = MainCard();
        if (main == null) return false;
        CardRuleTable rules = CardRuleTable.get_Instance();
        return rules.CanAdvance(main) && CurrentPlayer.currency1 >= rules.GetStageCost(main);
    }

    public bool CanMainCardSurmount()
    {
        Card main = MainCard();
        SurmountTable t = SurmountTable.get_Instance();
        return main != null && t.CanSurmount(main);
    }

    public List<Card> GetAllCards()
    {
        if (allCards == null || allCards.Count == 0) allCards = new List<Card>(Storage.cards.items);
        return allCards;
    }

    public List<Card> GetArmyCards()
    {
        if (armyCards != null) return armyCards;
        armyCards = new List<Card>();
        foreach (string uid in ArmyManager.GetInstance().GetFirstArmyUids())
        {
            if (!Army.IsFilled(uid)) continue;
            Card c = Storage.GetCard(uid);
            if (c != null) armyCards.Add(c);
        }
        return armyCards;
    }

    // At most one card: the first army card that can evolve with a spare
    // card of its group, else the first that can with a substitute.
    public List<Card> GetEvolveCandidates()
    {
        if (evolveCandidates != null && evolveCandidates.Count > 0) return evolveCandidates;
        evolveCandidates = new List<Card>();
        List<string> listed = ArmyManager.GetInstance().CollectArmyCardUids();
        CardRuleTable rules = CardRuleTable.get_Instance();
        string mainUid = CurrentPlayer.mainCardUid;
        List<Card> eligible = GetArmyCards().FindAll(c => listed.Contains(c.uid) && c.uid != mainUid
            && rules.CanAdvance(c) && CurrentPlayer.currency1 >= rules.GetStageCost(c));
        Card found = eligible.Find(c => c.GetQuality() > 2 && rules.FindSpareMatchingCard(c) != null)
            ?? eligible.Find(c => CardRuleTable.GetSubstituteSid(c) != 0);
        if (found != null) evolveCandidates.Add(found);
        return evolveCandidates;
    }

    public bool HasEvolveCandidate() { return GetEvolveCandidates().Count > 0; }

    public bool HasIdleTraining()
    {
        // Asking makes the training manager, which asks the server for its
        // slots; until the reply its slots are not counted as idle. Below
        // the second slot's level no slot counts, so nothing is asked.
        if (CardTrainingTable.GetInstance().IsRowMissing(CardTrainingManager.UnlockRow)) return false;
        CardTrainingManager t = SingletonRegistry.get_Instance().Find<CardTrainingManager>();
        if (t == null && CurrentPlayer.level >= CardTrainingManager.SecondSlotLevel()) t = CardTrainingManager.GetInstance();
        return t != null && t.stateHeard && t.CountIdleOpenSlots() >= 1;
    }

    public bool HasManyKind4Cards()
    {
        return Storage.cards.items.FindAll(IntensifyManager.IsKind4Card).Count > 7;
    }

    public bool CanRaiseGrade()
    {
        Player p = CurrentPlayer;
        GradeTable grades = GradeTable.get_Instance();
        GradeRecord r = grades.FindByGrade(p.grade);
        return r != null && !grades.IsLast(r) && (long)p.gradePoints - r.requirement >= 0;
    }

    public bool HasHeroRoadToWin()
    {
        HeroRoadManager roads = HeroRoadManager.GetInstance();
        return roads != null && roads.GetTotalPlayable() >= 1 && roads.CountBeatableRoads() >= 1;
    }

    private static bool HasTimes(ChapterRecord r) { return r != null && r.GetRemainingTimes() > 0; }

    public bool HasFirstChapterTimes() { return HasTimes(FuBenManager.GetInstance().GetActivityChapter()); }
    public bool HasSecondChapterTimes() { return HasTimes(FuBenManager.GetInstance().GetSpecialChapter()); }

    private static bool HasTakeableExchanges(PropExchangeManager m)
    {
        if (m == null) return false;
        long sum = 0;
        foreach (Exchange e in m.offers) sum += ExchangeManager.GetInstance().GetMaxTakeTimes(e);
        return sum > 0;
    }

    public bool HasFirstExchanges() { return HasTakeableExchanges(CardPropExchangeManager.GetInstance()); }

    // The card offers the player's props allow that can be made now.
    public int CountCardExchanges()
    {
        ExchangeManager exchanges = ExchangeManager.GetInstance();
        int n = 0;
        foreach (Exchange e in CardPropExchangeManager.GetInstance().GetUsableOffers())
        {
            ExchangeSample s = e == null ? null : e.GetSample();
            if (s != null && exchanges.IsReady(e) && exchanges.HasEnoughCosts(s)) n++;
        }
        return n;
    }
    public bool HasFirstExchangesAgain() { return HasFirstExchanges(); }
    public bool HasSecondExchanges() { return HasTakeableExchanges(EquipPropExchangeManager.GetInstance()); }

    // The draw's first option bought without free pulls at least ten times.
    private static bool TenPullsOf(int drawSid)
    {
        LuckyDraw d = LuckyDrawManager.GetInstance().GetDrawBySid(drawSid);
        if (d == null || d.options == null || d.options.Length == 0) return false;
        int price = d.options[0].GetDrawCost(0);
        if (price <= 0) return false;
        return d.GetOwnedCurrency() / price > 9;
    }

    public bool CanAffordTenPulls()
    {
        if (TenPullsOf(PlainDraw)) return true;
        if (Storage.HasPropCount(TicketDraw1Prop, 10)) return TenPullsOf(TicketDraw1);
        if (Storage.HasPropCount(TicketDraw2Prop, 10)) return TenPullsOf(TicketDraw2);
        return false;
    }

    private static bool IsKind2(Equip e) { return SidCategoryManager.GetInstance().IsInCategory(e.sid, 2); }

    public bool HasManyKind2Equipment()
    {
        List<Equip> items = Storage.equips.items;
        int kind2 = items.FindAll(IsKind2).Count;
        return items.Count > 1 && kind2 != items.Count && kind2 > 7;
    }

    public bool CanStrengthenArmySkill()
    {
        bool any = false;
        foreach (string uid in ArmyManager.GetInstance().CollectArmyCardUids())
        {
            Card c = Army.IsFilled(uid) ? Storage.GetCard(uid) : null;
            if (c != null && !c.AreAllSkillsMaxed() && c.CanUpgradeFirstSkill())
            {
                any = true;
                break;
            }
        }
        return any && IntensifyManager.GetInstance().GetFreeCheapCards().Count > 7;
    }

    // Equipment.

    public List<Equip> GetFreeEquipment() { return freeEquipment; }

    public List<Equip> RefreshFreeEquipment()
    {
        if (freeEquipment == null) freeEquipment = new List<Equip>();
        else freeEquipment.Clear();
        foreach (Equip e in Storage.equips.items)
            if (e.stateBits != 2 && e.stateBits != 1 && !IsKind2(e)) freeEquipment.Add(e);
        return freeEquipment;
    }

    public List<Equip> GetWornEquipment() { return Storage.equips.items.FindAll(e => e.stateBits == 1); }

    private static List<Equip> Worn(Card card)
    {
        List<Equip> worn = new List<Equip>();
        if (card.equipUids == null) return worn;
        foreach (string uid in card.equipUids)
        {
            Equip e = Army.IsFilled(uid) ? Storage.equips.Get(uid) : null;
            if (e != null) worn.Add(e);
        }
        return worn;
    }

    public bool CanWear(Card card, Equip equip)
    {
        if (card == null || equip == null) return false;
        int type = equip.GetEquipType();
        if (Worn(card).Exists(e => e.GetEquipType() == type)) return false;
        return equip.CanBeWornBy(card.sid);
    }

    public Card FindArmyCardFor(Equip equip)
    {
        return GetArmyCards().Find(c => Worn(c).Count < MaxWornItems && CanWear(c, equip));
    }

    public bool AreArmyCardsFullyEquipped()
    {
        foreach (Card c in GetArmyCards())
        {
            if (c.equipUids == null) return false;
            if (Worn(c).Count < MaxWornItems) return false;
        }
        return true;
    }

    public bool AnyWearable(List<Equip> list)
    {
        return list != null && list.Exists(e => FindArmyCardFor(e) != null);
    }

    public bool HasWearableEquipment()
    {
        RefreshFreeEquipment();
        armyCards = null;
        return freeEquipment.Count > 0 && !AreArmyCardsFullyEquipped() && AnyWearable(freeEquipment);
    }

    public Equip FindFreeEquipmentFor(Card card, int equipType)
    {
        RefreshFreeEquipment();
        return freeEquipment.Find(e => e.GetEquipType() == equipType && CanWear(card, e));
    }

    // Beast level and props.

    public bool CanLevelBeast()
    {
        if (CurrentPlayer.level <= 14) return false;
        BeastEvolveManager beasts = BeastEvolveManager.GetInstance();
        if (beasts == null) return false;
        LevelExpSampleManager curves = LevelExpSampleManager.GetInstance();
        long exp = beasts.GetBeastExp();
        int level = curves.GetLevelForExp(BeastCurve, exp);
        if (level >= curves.GetMaxLevel(BeastCurve)) return false;
        if (beasts.GetRemainingCount() > 0) return true;
        int[] sids = { BeastExpProp1, BeastExpProp2, BeastExpProp3 };
        long held = 0;
        for (int i = 0; i < sids.Length; i++)
        {
            int sid = sids[i];
            beastExpProps[i] = Storage.props.items.Find(p => p.sid == sid);
            if (beastExpProps[i] != null) held += (long)beastExpProps[i].GetExpValue() * beastExpProps[i].count;
        }
        return held >= curves.GetNextLevelExp(BeastCurve, level) - exp;
    }

    public bool CanRaiseAstrolabe()
    {
        GoddessAstrolabeManager a = GoddessAstrolabeManager.GetInstance();
        return a != null && a.HasActivatableStar();
    }

    public bool CanUseProp(int sid)
    {
        Prop p = Storage.props.items.Find(x => x.sid == sid);
        return p != null && p.count > 0 && CurrentPlayer.level >= p.GetUseLevel();
    }

    public bool HasUsableGrowthProp()
    {
        for (int sid = FirstGrowthProp; sid <= LastGrowthProp; sid++)
            if (CanUseProp(sid)) return true;
        return false;
    }

    // The typed ways' tests, over what the client holds of the role.

    // A storage is nearly full when less than a fifth of its places are
    // free; one of no places is never counted.
    public const int NearlyFullFifths = 5;

    public static bool IsNearlyFull(int count, int capacity)
    {
        return capacity > 0 && (long)(capacity - count) * NearlyFullFifths < capacity;
    }

    // The card storage is nearly full: cards to sell, resolve or feed.
    public bool TestCardStorage()
    {
        return IsNearlyFull(Storage.cards.Count, Storage.cards.Capacity);
    }

    // A team card whose skills can still rise, with a spare card to feed it.
    public bool TestSkillUp()
    {
        List<Card> cheap = IntensifyManager.GetInstance().GetFreeCheapCards();
        return cheap != null && cheap.Count > 0 && FindSkillUpCard() != null;
    }

    // The first team card whose skills can still rise, or null.
    public Card FindSkillUpCard()
    {
        return GetArmyCards().Find(c => !c.AreAllSkillsMaxed() && c.CanUpgradeFirstSkill());
    }

    public bool TestAstrolabe() { return CanRaiseAstrolabe(); }
    public bool TestSurmount() { return CanMainCardSurmount(); }
    public bool TestCardRule() { return CanMainCardEvolve(); }
    public bool TestBeastLevel() { return CanLevelBeast(); }

    // The first team has a free place and the storage a card in no team.
    public bool TestTeamList()
    {
        List<string> places = ArmyManager.GetInstance().GetFirstArmyUids();
        if (places.Count == 0 || places.TrueForAll(Army.IsFilled)) return false;
        List<string> placed = ArmyManager.GetInstance().CollectArmyCardUids();
        return Storage.cards.items.Exists(c => !placed.Contains(c.uid));
    }

    // The day's counted chances left: challenges of the activity or the
    // special dungeon.
    public bool TestCounters() { return HasFirstChapterTimes() || HasSecondChapterTimes(); }

    // The equipment or the prop storage is nearly full.
    public bool TestStorageSize()
    {
        return IsNearlyFull(Storage.equips.Count, Storage.equips.Capacity) || IsNearlyFull(Storage.props.Count, Storage.props.Capacity);
    }
}
