// The expedition's day state as the server last sent it: the stage reached,
// the supply points and coins, the resets used, the HP every wounded card
// kept on either side, the reward boxes reached, and the current stage's
// opponent. The windows read and change it; one information request a day
// refreshes it.
using System;
using System.Collections.Generic;

public class ExpeditionOpponentCard
{
    public string uid = "";
    public int sid;
    public int level;
    public int position;
    public int extraValue1;
    public int extraValue2;
    public int hp;
    public int maxHp;
}

public class ExpeditionOpponent
{
    public readonly List<ExpeditionOpponentCard> cards = new List<ExpeditionOpponentCard>();
    public string name = "";
    public string playerId = "";
    public int level;
    public int badge;
    public int power;
    public int cardSid;
    public int headIndex = 1;
}

public class ExpeditionManager
{
    // The state text of a box that has been opened.
    public const string ClaimedLiteral = "claimed";
    public const string LevelTooLowKey = "expedition_level_needed";
    public const string StageTextKey = "expedition_stage_of";
    public const string StateUnreadKey = "expedition_state_unread";
    // The VIP privilege item that adds resets of the route a day.
    public const int ResetPrivilege = 14;
    public const int VipGoalLevel = 12;
    // The clear mode of a solid colour for the UI camera.
    public const int SolidColourClear = 2;

    public ExpeditionOpponent opponent = new ExpeditionOpponent();
    public readonly Dictionary<string, int[]> cardStates = new Dictionary<string, int[]>();
    public readonly Dictionary<string, string> boxStates = new Dictionary<string, string>();
    public ExpeditionConfig config;
    public int coins;
    public int supply;
    public int stage;
    public int resetsUsed;
    public bool loaded;
    public int shownStage;
    public int loadTime;

    // The dungeon list's expedition entry: the value its entrance shows,
    // and whether the entrance is listed at all.
    public int currentValue;
    public bool featureOn;

    // Set when an expedition fight starts; the battle's way back takes it
    // and comes back through ReturnFromBattle.
    public static bool expeditionBattle;

    // The results waiting for the player as the information reply's own
    // count said.
    public int pendingCount;

    public ExpeditionManager()
    {
        config = new ExpeditionConfig();
    }

    public static ExpeditionManager get_Instance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate<ExpeditionManager>();
    }

    private static Player Me { get { return PlayerManager.GetInstance().player; } }

    public int GetPendingCount() { return pendingCount; }

    // --- reading the information reply ---------------------------------------

    // The reply is read whole before anything is kept: a reply of another
    // shape, or one that is no array, is logged with its reason and changes
    // nothing (the known opponent and the loaded mark included); false then.
    public bool Parse(ErlTerm[] reply)
    {
        if (reply == null)
        {
            Log.Warn("expedition information not read: the reply is no list");
            return false;
        }
        try
        {
            ErlTerm[] info = ReplyTerms.Tuple(reply.Length > 0 ? reply[0] : null, 5, "expedition information");
            int newStage = ReplyTerms.Int(info[0], "expedition stage");
            int newSupply = ReplyTerms.Int(info[1], "expedition supply");
            int newResets = ReplyTerms.Int(info[2], "expedition resets");
            int newCoins = info.Length > 5 ? ReplyTerms.Int(info[5], "expedition coins") : 0;
            Dictionary<string, int[]> states = ReadStates(info[3], "expedition card states");
            Dictionary<string, string> boxes = new Dictionary<string, string>();
            if (ReplyTerms.IsList(info[4]))
            {
                foreach (ErlTerm e in ReplyTerms.Elements(info[4], "expedition boxes"))
                {
                    ErlTerm[] b = ReplyTerms.Tuple(e, 2, "expedition box");
                    boxes[ReplyTerms.Text(b[0], "expedition box key")] = ReplyTerms.Text(b[1], "expedition box state");
                }
            }
            ExpeditionOpponent foe = new ExpeditionOpponent();
            if (reply.Length > 1 && reply[1] is ErlArray && ((ErlArray)reply[1]).value != null && ((ErlArray)reply[1]).value.Length > 0)
                ReadOpponent(((ErlArray)reply[1]).value, foe);
            stage = newStage;
            supply = newSupply;
            resetsUsed = newResets;
            coins = newCoins;
            Replace(cardStates, states);
            boxStates.Clear();
            foreach (KeyValuePair<string, string> b in boxes) boxStates[b.Key] = b.Value;
            opponent = foe;
            loaded = true;
            loadTime = GameUtil.GetServerTimeSeconds();
            return true;
        }
        catch (ReplyFormatException e)
        {
            Log.Warn("expedition information not read: " + e.Message);
            return false;
        }
    }

    private static void Replace(Dictionary<string, int[]> target, Dictionary<string, int[]> source)
    {
        target.Clear();
        foreach (KeyValuePair<string, int[]> s in source) target[s.Key] = s.Value;
    }

    // [uid, current, maximum] arrays by uid.
    private static Dictionary<string, int[]> ReadStates(ErlTerm list, string what)
    {
        Dictionary<string, int[]> states = new Dictionary<string, int[]>();
        foreach (ErlTerm e in ReplyTerms.Elements(list, what))
        {
            ErlTerm[] s = ReplyTerms.Tuple(e, 3, what + " entry");
            states[ReplyTerms.Text(s[0], what + " uid")] = new[] { ReplyTerms.Int(s[1], what + " hp"), ReplyTerms.Int(s[2], what + " max hp") };
        }
        return states;
    }

    private static void ReadOpponent(ErlTerm[] o, ExpeditionOpponent foe)
    {
        if (o.Length < 9) throw new ReplyFormatException("expedition opponent has " + o.Length + " elements, needs 9");
        Dictionary<string, int[]> states = ReadStates(o[0], "opponent card states");
        foe.power = ReplyTerms.Int(o[1], "opponent power");
        foreach (ErlTerm t in ReplyTerms.Elements(o[2], "opponent cards"))
        {
            ErlTerm[] c = ReplyTerms.Tuple(t, 7, "opponent card");
            ExpeditionOpponentCard card = new ExpeditionOpponentCard();
            card.sid = ReplyTerms.Int(c[0], "opponent card sid");
            card.uid = ReplyTerms.Text(c[1], "opponent card uid");
            card.level = ReplyTerms.Int(c[2], "opponent card level");
            card.extraValue1 = ReplyTerms.Int(c[3], "opponent card value");
            card.extraValue2 = ReplyTerms.Int(c[4], "opponent card value");
            card.hp = card.maxHp = ReplyTerms.Int(c[5], "opponent card hp");
            card.position = ReplyTerms.Int(c[6], "opponent card position");
            int[] state;
            if (states.TryGetValue(card.uid, out state))
            {
                card.hp = state[0];
                card.maxHp = state[1];
            }
            foe.cards.Add(card);
        }
        foe.cardSid = ReplyTerms.Int(o[3], "opponent card shown");
        foe.name = ReplyTerms.Text(o[4], "opponent name");
        foe.level = ReplyTerms.Int(o[5], "opponent level");
        int head = ReplyTerms.Int(o[6], "opponent head");
        foe.headIndex = head < 0 ? 1 : head;
        foe.badge = ReplyTerms.Int(o[7], "opponent badge");
        foe.playerId = ReplyTerms.Text(o[8], "opponent id");
    }

    // --- entering and refreshing ----------------------------------------------

    public void Open()
    {
        if (Me.level < config.requiredLevel)
        {
            MessageWindow.Show(TextTableManager.GetInstance().GetTextWithOneArg(LevelTooLowKey, config.requiredLevel.ToString()));
            return;
        }
        if (loaded)
        {
            OpenWindow(false);
            return;
        }
        ExpeditionManager self = this;
        ExpeditionInfoPort info = PortRegistry.get_Instance().GetPort<ExpeditionInfoPort>();
        info.Access(delegate
        {
            // A state that could not be read keeps the route shut, said in words.
            if (!info.lastReplyRead)
            {
                MessageWindow.Show(TextTableManager.GetInstance().GetText(StateUnreadKey));
                MaskWindow.Unlock();
                return;
            }
            self.shownStage = self.stage;
            self.OpenWindow(false);
        });
    }

    private void OpenWindow(bool advance)
    {
        ExpeditionManager self = this;
        WindowManager.get_Instance().OpenWindowWithCallback<ExpeditionWindow>(delegate(ExpeditionWindow w)
        {
            w.InitStage(self.stage, advance);
            if (advance) self.shownStage = self.stage;
        });
    }

    // Back from an expedition fight: the state is asked anew and the main
    // window plays its advance when the stage moved.
    public void ReturnFromBattle()
    {
        expeditionBattle = false;
        NuvraEngine.Camera ui = WindowManager.get_Instance().uiCamera;
        if (ui != null) ui.clearFlags = NuvraEngine.CameraClearFlags.SolidColor;
        ExpeditionManager self = this;
        PortRegistry.get_Instance().GetPort<ExpeditionInfoPort>().Access(delegate
        {
            bool advance = self.stage != self.shownStage;
            WindowManager.get_Instance().OpenWindowWithCallback<ExpeditionWindow>(delegate(ExpeditionWindow w)
            {
                w.InitStage(self.stage, advance);
                self.shownStage = self.stage;
            });
        });
    }

    public void OpenOpponentWindow()
    {
        ExpeditionOpponent foe = opponent;
        WindowManager.get_Instance().OpenWindowWithCallback<ExpeditionPlayerWindow>(delegate(ExpeditionPlayerWindow w) { w.Init(foe); });
    }

    public void EnsureFresh(Action callback)
    {
        if (!DateHelper.IsSameDay(loadTime, GameUtil.GetServerTimeSeconds())) loaded = false;
        if (loaded || Me.level < config.requiredLevel)
        {
            if (callback != null) callback();
            return;
        }
        PortRegistry.get_Instance().GetPort<ExpeditionInfoPort>().Access(delegate { if (callback != null) callback(); });
    }

    public void Invalidate() { loaded = false; }

    // --- the cards' HP --------------------------------------------------------

    public bool HasRecord(string uid) { return uid != null && cardStates.ContainsKey(uid); }

    // The current HP the expedition keeps for the card; 0 without a record.
    public int GetRecordValue(string uid)
    {
        int[] v;
        return uid != null && cardStates.TryGetValue(uid, out v) && v.Length > 0 ? v[0] : 0;
    }

    // Keeps the card's current HP beside the maximum already kept.
    public void SetRecordValue(string uid, int value)
    {
        if (uid == null) return;
        int[] v;
        cardStates[uid] = cardStates.TryGetValue(uid, out v) && v.Length > 1 ? new[] { value, v[1] } : new[] { value, value };
    }

    public void RemoveRecord(string uid) { if (uid != null) cardStates.Remove(uid); }

    // --- supply and coins -----------------------------------------------------

    public void SpendSupply(int amount)
    {
        supply = Math.Max(0, supply - amount);
        ExpeditionWindow w = WindowManager.get_Instance().FindWindow<ExpeditionWindow>();
        if (w != null) w.ShowSupply(supply);
    }

    public bool HasSupply(int amount) { return supply >= amount; }

    public void AddCoins(int amount)
    {
        coins = int.MaxValue - coins < amount ? int.MaxValue : coins + amount;
        ShowCoins();
    }

    public void SpendCoins(int amount)
    {
        coins = unchecked(coins - amount);
        ShowCoins();
    }

    public bool HasCoins(int amount) { return coins >= amount; }

    private void ShowCoins()
    {
        ExpeditionShopWindow w = WindowManager.get_Instance().FindWindow<ExpeditionShopWindow>();
        if (w != null) w.ShowCoins(coins);
    }

    // --- resets ---------------------------------------------------------------

    private static int ResetAllowance(VipSample s) { return s == null ? 0 : s.GetPrivilege(ResetPrivilege); }

    // One reset a day is free; the VIP level may add more.
    public int GetRemainingResets()
    {
        VipSample s = VipManager.GetInstance().GetVipSample(Me.vipLevel);
        return s == null ? 1 - resetsUsed : ResetAllowance(s) + 1 - resetsUsed;
    }

    // The route has begun once a stage was won.
    public bool IsUnderWay() { return stage > 0; }

    // The boxes the route reached that are still closed.
    public int CountOpenRecords()
    {
        int open = 0;
        foreach (string state in boxStates.Values) if (state != ClaimedLiteral) open++;
        return open;
    }

    public bool CanGainResetsWithVip()
    {
        int vip = Me.vipLevel;
        VipManager vips = VipManager.GetInstance();
        int current = ResetAllowance(vips.GetVipSample(vip));
        int target = vip < VipGoalLevel ? VipGoalLevel : Math.Min(vip + 1, VipSampleManager.GetInstance().samples.Count);
        return current < ResetAllowance(vips.GetVipSample(target));
    }

    // "Stage x of y" while the main window is open, else empty.
    public string GetStageText()
    {
        ExpeditionWindow w = WindowManager.get_Instance().FindWindow<ExpeditionWindow>();
        if (w == null) return "";
        return TextTableManager.GetInstance().GetTextWithTwoArgs(StageTextKey, (stage + 1).ToString(), w.StageButtonCount().ToString());
    }

    // --- boxes ----------------------------------------------------------------

    private string BoxKey(int index)
    {
        string[] keys = config.boxKeys;
        return keys != null && index >= 0 && index < keys.Length ? keys[index] : null;
    }

    // -1 for no state yet (or no such box), 0 reached and closed, 1 opened.
    public int GetBoxState(int index)
    {
        string key = BoxKey(index);
        string state;
        if (key == null || !boxStates.TryGetValue(key, out state)) return -1;
        return state == ClaimedLiteral ? 1 : 0;
    }

    public void MarkBoxClaimed(int index)
    {
        string key = BoxKey(index);
        if (key != null && boxStates.ContainsKey(key)) boxStates[key] = ClaimedLiteral;
    }

    public int GetClaimableBoxCount()
    {
        int n = 0;
        foreach (string s in boxStates.Values) if (s != ClaimedLiteral) n++;
        return n;
    }

    public int GetFirstClaimableBoxIndex()
    {
        for (int i = 0; i < config.boxKeys.Length; i++) if (GetBoxState(i) == 0) return i;
        return -1;
    }

    public bool HasProgress() { return cardStates.Count != 0 || stage != 0; }

    // --- the route's path -----------------------------------------------------

    // The two dot counts of a stage's path: to its box, and on from the box
    // to the next stage. A stage the settings give no pair has no dots; a
    // count below zero draws none.
    public int[] GetStagePair(int stage) { return StagePair(config.stagePairs, stage); }

    public static int[] StagePair(int[][] pairs, int stage)
    {
        int[] pair = pairs != null && stage >= 0 && stage < pairs.Length ? pairs[stage] : null;
        int a = pair != null && pair.Length > 0 ? Math.Max(0, pair[0]) : 0;
        int b = pair != null && pair.Length > 1 ? Math.Max(0, pair[1]) : 0;
        return new[] { a, b };
    }

    // The first dot of the stage just won: both counts of every stage
    // before it.
    public int GetPathOffset() { return PathOffset(config.stagePairs, stage); }

    public static int PathOffset(int[][] pairs, int stage)
    {
        long offset = 0;
        int stages = pairs == null ? 0 : Math.Min(stage - 1, pairs.Length);
        for (int s = 0; s < stages; s++)
        {
            int[] pair = StagePair(pairs, s);
            offset += pair[0] + pair[1];
        }
        return (int)Math.Min(offset, int.MaxValue);
    }
}
