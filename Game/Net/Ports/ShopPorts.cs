// The player's trade with the shops: buying goods, the plain shops' goods
// lists, the three refreshable shops (state, refresh, purchase), and selling
// or resolving items.
using System;

public class BuyCountPort : PortBase
{
    public const int StarSoulShop = 6;

    private Action<int, int> callback;
    private int goodsId;
    private int count;
    private int shopKind;

    public void Access(int goodsId, int count, Action<int, int> callback) { Access(goodsId, count, 0, callback); }

    // The same with the number of the shop that sells the goods: the star
    // soul shop's reply also takes the points paid.
    public void Access(int goodsId, int count, int shopKind, Action<int, int> callback)
    {
        this.shopKind = shopKind;
        this.goodsId = goodsId;
        this.count = count;
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.BuyCountCommand);
        m.Put(ProtocolLiterals.GoodsKey, new ErlInt(goodsId));
        m.Put(ProtocolLiterals.CountKey, new ErlInt(count));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlArray items = ReplyTerms.Optional(message, ProtocolLiterals.CommonReplyKey) as ErlArray;
        Action<int, int> call = callback;
        callback = null;
        if (items == null)
        {
            WindowManager.get_Instance().ShowMessageLine(RefusalText(ReplyTerms.Optional(message, ProtocolLiterals.CommonReplyKey)));
            return;
        }
        StorageManager.GetInstance().AddItemsFromReply(items);
        if (shopKind == StarSoulShop)
        {
            shopKind = 0;
            StarSoulManager souls = StarSoulManager.GetInstance();
            souls.SetPoints(souls.GetPoints() - new Goods(goodsId).GetUnitPrice() * count);
        }
        if (call != null) call(goodsId, count);
    }

    // A refused purchase in the words of its reason when the texts know it
    // (too little of what pays, the limit reached), else the failure's.
    public static string RefusalText(ErlTerm status)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        string reason = status == null ? null : status.GetValueText();
        return !string.IsNullOrEmpty(reason) && texts.HasText(reason) ? texts.GetText(reason) : texts.GetText(ProtocolLiterals.PurchaseFailedTextId);
    }
}

// A purchase in the guild shop: the goods come into the storage and their
// price in contribution leaves the guild record, never below zero.
public class GuildShopBuyPort : PortBase
{
    private Action<int, int> callback;
    private int goodsId;
    private int count;

    public void Access(int goodsId, int count, Action<int, int> callback)
    {
        this.goodsId = goodsId;
        this.count = count;
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.BuyCountCommand);
        m.Put(ProtocolLiterals.GoodsKey, new ErlInt(goodsId));
        m.Put(ProtocolLiterals.CountKey, new ErlInt(count));
        Send(m);
    }

    public static int ContributionAfter(int contribution, int count, int unitPrice)
    {
        long left = (long)contribution - (long)count * unitPrice;
        return left < 0 ? 0 : (int)left;
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlArray items = ReplyTerms.Optional(message, ProtocolLiterals.CommonReplyKey) as ErlArray;
        Action<int, int> call = callback;
        callback = null;
        if (items == null)
        {
            WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(ProtocolLiterals.PurchaseFailedTextId));
            MaskWindow.Unlock();
            return;
        }
        StorageManager.GetInstance().AddItemsFromReply(items);
        Guild held = GuildManager.GetInstance().guild;
        if (held != null) held.contribution = ContributionAfter(held.contribution, count, new Goods(goodsId).GetUnitPrice());
        if (call != null) call(goodsId, count);
    }
}

public class ShopListPort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        AccessNoCallback();
    }

    public void AccessNoCallback()
    {
        Send(new ErlKVMessage(ProtocolLiterals.ShopListCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlAtom status = ReplyTerms.Need(message, ProtocolLiterals.CommonReplyKey) as ErlAtom;
        if (status == null || status.value != ProtocolLiterals.SuccessStatus) return;
        // The merit points the merit shop spends come with the list, and are
        // read before the list is kept: a negative or unreadable count
        // refuses the whole reply.
        ErlTerm merit = ReplyTerms.Optional(message, ProtocolLiterals.MeritKey);
        int points = merit == null ? 0 : ReplyTerms.Count(merit, ProtocolLiterals.MeritKey);
        ShopManager.GetInstance().UpdateShops(ReplyTerms.Optional(message, ProtocolLiterals.ListKey) as ErlArray);
        Player me = PlayerManager.GetInstance().player;
        if (merit != null && me != null) me.meritPoints = points;
        Action call = callback;
        callback = null;
        if (call != null) call();
    }
}

public class RefreshShopInfoPort : PortBase
{
    public static readonly string[] ShopNames;

    private Action callback;
    private int shopIndex;

    static RefreshShopInfoPort()
    {
        ShopNames = new[] { ProtocolLiterals.RefreshShopName0, ProtocolLiterals.RefreshShopName1, ProtocolLiterals.RefreshShopName2 };
    }

    // The name the server knows the shop by; an index outside the three
    // shops is refused before anything is sent.
    public static ErlString ShopName(int shopIndex)
    {
        if (shopIndex < 0 || shopIndex >= ShopNames.Length) throw new ArgumentException("no refreshable shop " + shopIndex);
        return new ErlString(ShopNames[shopIndex]);
    }

    public void Access(Action callback, int shopIndex)
    {
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.RefreshShopInfoCommand);
        m.Put(ProtocolLiterals.ShopKey, ShopName(shopIndex));
        this.callback = callback;
        this.shopIndex = shopIndex;
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlArray value = ReplyTerms.Optional(message, ProtocolLiterals.CommonReplyKey) as ErlArray;
        if (value != null)
        {
            ErlTerm[] e = ReplyTerms.Tuple(value, 3, "refresh shop");
            int first = ReplyTerms.Int(e[0], "shop mark");
            int second = ReplyTerms.Int(e[1], "shop mark");
            if (!(e[2] is ErlList || e[2] is ErlNil)) throw new ReplyFormatException("shop goods are not a list");
            ShopManager shops = ShopManager.GetInstance();
            shops.SaveFirstShopMark(first, shopIndex);
            shops.SaveSecondShopMark(second, shopIndex);
            shops.SetGoods(e[2] as ErlList, shopIndex);
        }
        if (callback != null) callback();
    }
}

public class RefreshShopPort : PortBase
{
    public const int CountMode = 1;
    public const int RefreshMode = 2;
    public const int RefreshToken = 71131;
    public const int AlwaysCountedShop = 2;

    private Action callback;
    private int mode;
    private int shopIndex;
    private int tokensHeld;

    public void Refresh(Action callback, int shopIndex)
    {
        SendShop(ProtocolLiterals.RefreshShopCommand, RefreshMode, callback, shopIndex);
        tokensHeld = StorageManager.GetInstance().GetPropCount(RefreshToken);
    }

    public void QueryRefreshCount(Action callback, int shopIndex)
    {
        SendShop(ProtocolLiterals.RefreshCountCommand, CountMode, callback, shopIndex);
    }

    private void SendShop(string command, int mode, Action callback, int shopIndex)
    {
        ErlKVMessage m = new ErlKVMessage(command);
        m.Put(ProtocolLiterals.ShopKey, RefreshShopInfoPort.ShopName(shopIndex));
        this.mode = mode;
        this.callback = callback;
        this.shopIndex = shopIndex;
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyTerms.Optional(message, ProtocolLiterals.CommonReplyKey);
        Player player = PlayerManager.GetInstance().player;
        if (mode == RefreshMode)
        {
            if (value != null && !(value is ErlList || value is ErlNil))
                throw new ReplyFormatException("refreshed goods are not a list but " + ReplyTerms.Kind(value));
            if (tokensHeld == 0 || shopIndex == AlwaysCountedShop) player.AddShopRefreshCount(1, shopIndex);
            ShopManager.GetInstance().SetGoods(value as ErlList, shopIndex);
        }
        else if (mode == CountMode)
        {
            if (value is ErlInt) player.SetShopRefreshCount(((ErlInt)value).value, shopIndex);
            else if (value is ErlByte) player.SetShopRefreshCount(((ErlByte)value).value, shopIndex);
        }
        if (callback != null) callback();
    }
}

public class RefreshShopBuyPort : PortBase
{
    private Action<int, int> callback;
    private int goodsId;

    public void Access(int goodsId, Action<int, int> callback, int shopIndex)
    {
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.RefreshShopBuyCommand);
        m.Put(ProtocolLiterals.ShopKey, RefreshShopInfoPort.ShopName(shopIndex));
        m.Put(ProtocolLiterals.CountKey, new ErlInt(1));
        m.Put(ProtocolLiterals.GoodsKey, new ErlInt(goodsId));
        this.goodsId = goodsId;
        this.callback = callback;
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = ReplyTerms.Status(message);
        Action<int, int> call = callback;
        callback = null;
        if (status == ProtocolLiterals.SuccessStatus)
        {
            if (call != null) call(goodsId, 1);
            return;
        }
        // Refused: the line says so, and the screen the buy tap held is
        // free again for the window that stays.
        WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(ProtocolLiterals.PurchaseFailedTextId));
        MaskWindow.Unlock();
    }
}

// The level shop's list: the goods in its places, what the player has
// bought of them, and the day's renewals by hand with the next one's price.
// The whole reply is read before anything is kept, so a bad one changes
// nothing.
public class LevelShopPort : PortBase
{
    private Action callback;

    public void Access(Action callback) { Send(ProtocolLiterals.LevelShopCommand, callback); }

    // The paid renewal: the reply is the renewed shop.
    public void AccessRefresh(Action callback) { Send(ProtocolLiterals.LevelShopRefreshCommand, callback); }

    private void Send(string command, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(command);
        m.Put(ProtocolLiterals.KindKey, new ErlInt(ShopManager.LevelShopKind));
        Send(m);
    }

    public const string RefusedTextKey = "level_shop_refused";

    public override void ReadReply(ErlKVMessage message)
    {
        Action call = callback;
        callback = null;
        ErlTerm reply = ReplyTerms.Need(message, ProtocolLiterals.CommonReplyKey);
        // A refusal (a status in place of the shop, such as too few gems for
        // a renewal) is told and changes nothing.
        if (reply is ErlString || reply is ErlAtom)
        {
            WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(RefusedTextKey));
            return;
        }
        ErlTerm[] e = ReplyTerms.Tuple(reply, 4, "level shop");
        int[] ids = ReplyTerms.SmallInts(e[0], "level shop goods");
        ErlTerm[] records = ReplyTerms.Elements(e[1], "level shop buy records");
        ErlTerm[] pairs = new ErlTerm[records.Length];
        for (int i = 0; i < records.Length; i++)
        {
            ErlTerm[] r = ReplyTerms.Tuple(records[i], 2, "level shop buy record");
            pairs[i] = new ErlArray(new ErlTerm[] { new ErlInt(ReplyTerms.Int(r[0], "bought goods")), new ErlInt(ReplyTerms.Int(r[1], "bought count")) });
        }
        int count = ReplyTerms.Int(e[2], "level shop renewals");
        int cost = ReplyTerms.Int(e[3], "level shop renewal price");
        // A negative price would read as a free renewal.
        if (count < 0 || cost < 0) throw new ReplyFormatException("level shop renewals " + count + " at price " + cost);
        ShopManager.GetInstance().ApplyLevelShop(ids, new ErlArray(pairs), count, cost);
        if (call != null) call();
    }
}

public class ItemSellPort : PortBase
{
    private Action<int> callback;

    public void Access(string itemList, Action<int> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.ItemSellCommand);
        m.Put(ProtocolLiterals.SellListKey, new ErlString(itemList ?? ""));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string text = ReplyTerms.Status(message);
        if (GameUtil.IsNumeric(text))
        {
            int earned = ReplyTerms.Count(ReplyValue(message), "sale's money");
            if (callback != null) callback(earned);
            return;
        }
        MessageWindow.Show(text);
        callback = null;
    }
}

public class ItemResolvePort : PortBase
{
    private Action callback;

    public void Access(string itemList, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.ItemResolveCommand);
        m.Put(ProtocolLiterals.ResolveListKey, new ErlString(itemList ?? ""));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyTerms.Need(message, ProtocolLiterals.CommonReplyKey);
        if (value is ErlArray)
        {
            if (callback != null) callback();
            return;
        }
        MessageWindow.Show(value.GetValueText());
        callback = null;
    }
}
