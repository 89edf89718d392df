// Applies the push that announces one change of the player's state: a
// currency, experience, a counter, a card, the notice table, an activity
// notice, mines, bulletins, a sale in the shop. The keys are tried in a fixed order and the
// first one present with a value of the expected kind is applied.
using System.Collections.Generic;

public class PlayerStatePushPort : PortBase
{
    // Rows whose record cannot be applied whole are refused before anything
    // changes.
    public const int CardRecordLength = 19;

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm v;
        ErlArray a;
        if ((v = PushValues.Scalar(message, ProtocolLiterals.AwardMoneyName)) != null)
        {
            PlayerManager.GetInstance().player.currency1 = PushValues.Count(v);
            IncreaseManager.ResetCounters(1);
            IncreaseManager.ResetCounters(2);
        }
        else if ((v = PushValues.Scalar(message, ProtocolLiterals.AwardGemName)) != null)
        {
            Player p = PlayerManager.GetInstance().player;
            p.currency2 = PushValues.Count(v);
            MainMenuWindow main = WindowManager.get_Instance().FindWindow<MainMenuWindow>();
            if (main != null) main.RefreshCurrency();
            ShopWindow shop = WindowManager.get_Instance().FindWindow<ShopWindow>();
            if (shop != null) shop.RefreshBalance();
            // The rotating shops' renewal reply comes before its gems.
            TavrekShopWindow rotating = WindowManager.get_Instance().FindPopup<TavrekShopWindow>();
            if (rotating != null && rotating.contentView != null) rotating.contentView.RefreshCurrencies();
            // The lucky wheel's and the counted draw's balances follow the
            // gems their draw took, under the reveal too.
            NewLuckyActivtyDrawWindow wheel = WindowManager.get_Instance().FindWindow<NewLuckyActivtyDrawWindow>();
            if (wheel != null && !wheel.isDestroyed && wheel.wheelPanel != null) wheel.wheelPanel.ShowHeldGems();
            LuckyActivtyDrawWindow counted = WindowManager.get_Instance().FindWindow<LuckyActivtyDrawWindow>();
            if (counted != null && !counted.isDestroyed && counted.panel != null) counted.panel.ShowHeldGems();
        }
        else if ((v = PushValues.Scalar(message, ProtocolLiterals.AwardMeritName)) != null)
        {
            // The merit left after a purchase: the open merit shop shows it.
            Player p = PlayerManager.GetInstance().player;
            if (p != null) p.meritPoints = PushValues.Count(v);
            MeritShopWindow merit = WindowManager.get_Instance().FindWindow<MeritShopWindow>();
            if (merit != null && !merit.isDestroyed) merit.UpdateMerit();
        }
        else if ((v = PushValues.Scalar(message, ProtocolLiterals.ThirdCounterKey)) != null)
            PlayerManager.GetInstance().player.thirdCounter = PushValues.Int(v);
        else if ((v = PushValues.Scalar(message, ProtocolLiterals.GuildValueKey)) != null)
            SetGuildValue(PushValues.Int(v));
        else if ((v = PushValues.Scalar(message, ProtocolLiterals.ExpKey)) != null)
            PlayerManager.GetInstance().player.SetExp(PushValues.Long(v));
        else if ((v = PushValues.Scalar(message, ProtocolLiterals.VipExpKey)) != null)
        {
            PlayerManager.GetInstance().player.SetVipExpWithNotice(PushValues.Long(v));
            VipWindow vip = WindowManager.get_Instance().FindWindow<VipWindow>();
            if (vip != null) vip.RefreshLevel();
        }
        else if ((v = PushValues.Scalar(message, ProtocolLiterals.Resource1CapKey)) != null)
            PlayerManager.GetInstance().player.staminaMax = PushValues.Count(v);
        else if ((v = PushValues.Scalar(message, ProtocolLiterals.AstrolabePush)) != null)
            PlayerManager.GetInstance().player.UpdateCounter(PushValues.Count(v));
        else if ((v = PushValues.Scalar(message, ProtocolLiterals.FriendLimitKey)) != null)
            FriendsManager.GetInstance().SetFriendLimit(PushValues.Int(v));
        else if ((a = PushValues.Array(message, ProtocolLiterals.AwardCardName)) != null)
            UpdateCard(a);
        else if ((v = PushValues.Scalar(message, ProtocolLiterals.NoticeTableKey)) != null)
            ReloadNoticeTable(v.GetValueText());
        else if ((v = PushValues.Scalar(message, ProtocolLiterals.HeldIdKey)) != null)
            AddHeldId(v.GetValueText());
        else if ((v = PushValues.Scalar(message, ProtocolLiterals.LadderValueKey)) != null)
            SetLadderValue(PushValues.Int(v));
        else if ((v = PushValues.Scalar(message, ProtocolLiterals.LastCounterKey)) != null)
        {
            Player p = PlayerManager.GetInstance().player;
            if (p != null) p.lastCounter = PushValues.Int(v);
        }
        else if ((a = PushValues.Array(message, ProtocolLiterals.NoticeUpdateKey)) != null)
            ApplyNoticeUpdate(a);
        else if ((v = PushValues.Scalar(message, ProtocolLiterals.NoticeRemovalKey)) != null)
        {
            int id = PushValues.Int(v);
            Log.Debug(ProtocolLiterals.NoticeRemovalLine);
            Log.Debug(ProtocolLiterals.NoticeRemovalIdLine + id);
            NoticeManager.GetInstance().RemoveNotice(id);
        }
        else if ((a = PushValues.Array(message, ProtocolLiterals.MineListKey)) != null)
            ApplyMineList(a);
        else if ((v = PushValues.Scalar(message, ProtocolLiterals.MineCountKey)) != null)
        {
            MineManager mines = MineManager.get_Instance();
            if (mines.current != null) mines.current.count = PushValues.Int(v);
        }
        else if ((a = PushValues.Array(message, ProtocolLiterals.MineTeamKey)) != null)
            ApplyMineTeam(a);
        else if ((a = PushValues.Array(message, ProtocolLiterals.ActivityKindKey)) != null)
            PortRegistry.get_Instance().GetPort<ActivityListPort>().ReadActivities(a);
        else if (message != null && message.Get(ProtocolLiterals.BulletinKey) != null)
            ApplyBulletins(PushValues.Array(message, ProtocolLiterals.BulletinKey));
        else if (message != null && message.Get(ProtocolLiterals.NewBulletinPushKey) != null)
            ApplyNewBulletins(message.Get(ProtocolLiterals.NewBulletinPushKey) as ErlArray);
        else if (PushValues.List(message, ProtocolLiterals.MineLogKey) != null)
            ApplyMineLogs(PushValues.List(message, ProtocolLiterals.MineLogKey));
        else if ((v = PushValues.Scalar(message, ProtocolLiterals.MessageLineKey)) != null)
            WindowManager.get_Instance().ShowMessageLine(
                TextTableManager.GetInstance().GetTextWithOneArg(ProtocolLiterals.MessageLineTextId, v.GetValueText()));
        else if ((v = PushValues.Scalar(message, ProtocolLiterals.MineStateKey)) != null)
            MineManager.get_Instance().SetHasNewLog(v.GetValueText() == ProtocolLiterals.MineStateOn);
        else if ((a = PushValues.Array(message, ProtocolLiterals.ShopSaleKey)) != null)
            ApplyShopSale(a);
    }

    // One activity notice built ({1, head, times}), one text notice built
    // ({2, head, times}) or a listed notice given new times ({3, {id, type,
    // times}}), read as the notice update's groups are. Other numbers change
    // nothing.
    private static void ApplyNoticeUpdate(ErlArray update)
    {
        ErlTerm[] u = ReplyTerms.Elements(update, "notice update");
        if (u.Length == 0) return;
        NoticeUpdatePort notices = PortRegistry.get_Instance().GetPort<NoticeUpdatePort>();
        switch (PushValues.Int(u[0]))
        {
            case NoticeUpdatePort.FirstFamily: notices.ReadFirstFamily(u, true); break;
            case NoticeUpdatePort.SecondFamily: notices.ReadSecondFamily(u, true); break;
            case NoticeUpdatePort.ConditionUpdate: notices.UpdateCondition(u); break;
        }
    }

    private static void SetGuildValue(int value)
    {
        GuildManager g = GuildManager.GetInstance();
        if (g.guild == null) return;
        g.guild.value14 = value;
        if (g.mainWindow != null) g.mainWindow.valueLabel = value.ToString();
    }

    private static void UpdateCard(ErlArray record)
    {
        ErlTerm[] v = PushValues.Tuple(record, CardRecordLength, "card record");
        StorageManager storage = StorageManager.GetInstance();
        storage.CountChange(StorageManager.CardKind);
        Card card = storage.GetCard(v[0].GetValueText());
        if (card != null) card.UpdateFromErlArray(0, record);
        IncreaseManager.ResetCounters(2);
    }

    private static void ReloadNoticeTable(string text)
    {
        NoticeReloadCallback reload = new NoticeReloadCallback(text, WindowManager.get_Instance().noticeWindow);
        if (reload.noticeWindow != null) WindowManager.get_Instance().OpenPopupWithCallback<MessageLineWindow>(reload.Apply);
        else reload.Reload();
    }

    private static void AddHeldId(string id)
    {
        PlayerManager.GetInstance().player.AddHeldId(id);
        VipWindow vip = WindowManager.get_Instance().FindWindow<VipWindow>();
        if (vip == null) return;
        vip.MarkItem(id);
        vip.RefreshPageButtons();
    }

    private static void SetLadderValue(int value)
    {
        LadderManager.GetInstance().ownRank = value;
        LadderWindow w = WindowManager.get_Instance().FindWindow<LadderWindow>();
        if (w != null && !w.firstState) w.valueLabel = value.ToString();
    }

    // Pairs of [name atom, value]: the start name opens (or makes) the mine
    // record named by its value; other pairs are fields of that record.
    private static void ApplyMineList(ErlArray list)
    {
        List<ErlTerm[]> pairs = new List<ErlTerm[]>();
        foreach (ErlTerm t in list.value ?? new ErlTerm[0]) pairs.Add(PushValues.Tuple(t, 2, "mine pair"));
        MineManager mines = MineManager.get_Instance();
        foreach (ErlTerm[] p in pairs)
        {
            string name = p[0].GetValueText();
            if (name == ProtocolLiterals.MineStartName) mines.current = mines.GetOrCreateMine(p[1].GetValueText(), 1);
            else if (mines.current != null && !mines.current.SetByKey(name, p[1])) break;
        }
    }

    // The pushed log lines become the last ones received; a bad line keeps
    // the lines there were.
    private static void ApplyMineLogs(ErlList list)
    {
        try { MineManager.get_Instance().lastLogs = MineReplies.ReadLogs(list); }
        catch (ReplyFormatException e) { Log.Warn("mine log push not read: " + e.Message); }
    }

    private static void ApplyMineTeam(ErlArray team)
    {
        ErlTerm[] e = PushValues.Tuple(team, 1, "mine team");
        MineManager mines = MineManager.get_Instance();
        Mine mine = mines.current = mines.GetOrCreateMine(e[0].GetValueText(), 1);
        for (int i = 1; i < e.Length; i++) mine.SetByIndex(i, e[i]);
        mine.SetComplete(true);
    }

    private static void ApplyBulletins(ErlArray array)
    {
        Log.Debug(ProtocolLiterals.BulletinLineA);
        BulletinManager b = BulletinManager.GetInstance();
        if (b.bulletins == null) b.bulletins = new List<string>();
        Log.Debug(ProtocolLiterals.BulletinLineB);
        if (array != null) b.Parse(array.value ?? new ErlTerm[0]);
        MainMenuWindow main = WindowManager.get_Instance().FindWindow<MainMenuWindow>();
        if (main != null) main.RefreshBulletinMark();
        Log.Debug(ProtocolLiterals.BulletinLineC);
    }

    // Pushed new bulletins replace the list; a value that is no tuple leaves
    // it as it was (an empty list when there was none). The menu's bulletin
    // entry follows the pop-up list.
    private static void ApplyNewBulletins(ErlArray tuple)
    {
        BulletinManager b = BulletinManager.GetInstance();
        if (b.newBulletins == null) b.newBulletins = new List<NewBulletin>();
        if (tuple != null) b.ParseNewBulletins(tuple);
        MainMenuWindow main = WindowManager.get_Instance().FindWindow<MainMenuWindow>();
        if (main != null) main.RefreshBulletinMark();
    }

    // Another player's sale raises the sold counts of the goods on show; the
    // player's own sales are counted by the buy reply.
    private static void ApplyShopSale(ErlArray sale)
    {
        ErlTerm[] e = PushValues.Tuple(sale, 2, "shop sale");
        if (e[0].GetValueText() == PlayerManager.GetInstance().player.uid) return;
        ErlTerm[] entries = PushValues.Elements(e[1]);
        if (entries == null) throw new ReplyFormatException("shop sale goods is not a list but " + ReplyTerms.Kind(e[1]));
        List<int[]> counts = new List<int[]>();
        foreach (ErlTerm t in entries)
        {
            ErlTerm[] pair = PushValues.Tuple(t, 2, "shop sale entry");
            counts.Add(new[] { PushValues.Int(pair[0]), PushValues.Int(pair[1]) });
        }
        ShopManager shop = ShopManager.GetInstance();
        if (shop.goodsList == null) shop.LoadGoodsList();
        if (shop.goodsList == null) return;
        foreach (int[] c in counts) shop.AddSoldCount(c[0], c[1]);
    }
}
