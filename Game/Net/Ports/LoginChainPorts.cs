// The login chain's requests that only this chain sends: the client's own
// description, one inventory by request name, the extra data (with the
// tutorial's state and the claimed VIP gifts) and the notice that the
// player has entered the game.
using System;

public class ClientInfoPort : PortBase
{
    // The channel's device and account texts go along when the bridge has
    // them.
    public void Access()
    {
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.ClientInfoCommand);
        AndroidSDKManager sdk = AndroidSDKManager.Instance;
        if (sdk != null && sdk.appInfo != null && sdk.appInfo.platform != null)
            m.Put(ProtocolLiterals.LoginKeyD, new ErlString(sdk.appInfo.platform));
        if (sdk != null && sdk.userInfo != null && sdk.userInfo.platformUserId != null)
            m.Put(ProtocolLiterals.ChannelUserKey, new ErlString(sdk.userInfo.platformUserId));
        SendWithoutReply(m);
    }
}

// The reply is {kind atom, inventory data}; the storage manager reads the
// whole of it before anything changes.
public class InventoryPort : PortBase
{
    private Action callback;

    public void Access(string requestName, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.InventoryCommand);
        m.Put(ProtocolLiterals.InventoryNameKey, new ErlString(requestName));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm[] e = ReplyTerms.Tuple(ReplyValue(message), 2, "inventory");
        ErlAtom kind = e[0] as ErlAtom;
        if (kind == null) throw new ReplyFormatException("inventory kind is no atom");
        StorageManager.GetInstance().InitStorage(kind.Value, e[1]);
        Action done = callback;
        callback = null;
        if (done != null) done();
    }
}

public class PlayerExtraDataPort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.PlayerExtraDataCommand));
    }

    // The reply also says where the player's tutorial stands (the guide
    // key). A reply without it leaves the guide as it is; a malformed one is
    // logged and the login goes on, since a stuck login would lose the
    // player more than a guide that starts from its first step.
    public override void ReadReply(ErlKVMessage message)
    {
        try
        {
            ReadPlayerFlags(ReplyTerms.Optional(message, ProtocolLiterals.CommonReplyKey), PlayerManager.GetInstance().player);
        }
        catch (ReplyFormatException e)
        {
            EngineLog.LogError("login player flags unreadable: " + e.Message);
        }
        if (ReplyTerms.Optional(message, ProtocolLiterals.GuideKey) != null)
        {
            try
            {
                GuideReportPort.ReadLoginGuide(message);
            }
            catch (ReplyFormatException e)
            {
                EngineLog.LogError("login guide state unreadable: " + e.Message);
            }
        }
        ReadClaimedVipLevels(message);
        Action done = callback;
        callback = null;
        if (done != null) done();
    }

    // The claimed VIP gift levels replace the manager's list as a whole; a
    // reply without them leaves the list alone, and an unreadable one, or
    // one naming a level below 1, is logged and changes nothing.
    public static void ReadClaimedVipLevels(ErlKVMessage message)
    {
        ErlTerm t = ReplyTerms.Optional(message, ProtocolLiterals.VipClaimedKey);
        if (t == null) return;
        int[] levels;
        try
        {
            levels = ReplyTerms.SmallInts(t, "claimed VIP levels");
        }
        catch (ReplyFormatException e)
        {
            EngineLog.LogError("login claimed VIP levels unreadable: " + e.Message);
            return;
        }
        foreach (int level in levels)
        {
            if (level >= 1) continue;
            EngineLog.LogError("login claimed VIP levels unreadable: level " + level);
            return;
        }
        VipManager.GetInstance().SetClaimedLevels(levels);
    }

    // The extra data are {hero road, notices, PvP, astrolabe, player}; the
    // notice part is {daily value left, reward flag} and the player part
    // {first unlock flag, unlock counter, popup flag}, each the empty list
    // when the server keeps none. Two more elements may follow in the player
    // part: the favoured wearer's card sample (a text) and a flag saying that
    // the start-up bulletin board is due this login. Everything is read
    // before anything is set, so a short or bad part changes nothing.
    public static void ReadPlayerFlags(ErlTerm value, Player player)
    {
        if (value == null || player == null) return;
        ErlTerm[] parts = ReplyTerms.Tuple(value, 5, "extra data");
        ErlTerm[] daily = ReplyTerms.Elements(parts[1], "notice part");
        if (daily.Length != 0 && daily.Length < 2) throw new ReplyFormatException("notice part has " + daily.Length + " elements, needs 2");
        int remaining = daily.Length == 0 ? 0 : ReplyTerms.Int(daily[0], "daily remaining");
        bool reward = daily.Length != 0 && ReplyTerms.Int(daily[1], "reward flag") != 0;
        ErlTerm[] flags = ReplyTerms.Elements(parts[4], "player part");
        if (flags.Length != 0 && flags.Length < 3) throw new ReplyFormatException("player part has " + flags.Length + " elements, needs 3");
        bool first = flags.Length != 0 && ReplyTerms.Int(flags[0], "first unlock flag") != 0;
        int counter = flags.Length == 0 ? 0 : ReplyTerms.Int(flags[1], "unlock counter");
        bool popup = flags.Length != 0 && ReplyTerms.Int(flags[2], "popup flag") != 0;
        string wearer = flags.Length > 3 ? ReplyTerms.Text(flags[3], "favoured wearer") : null;
        bool bulletinsDue = flags.Length > 4 && ReplyTerms.Int(flags[4], "bulletin flag") != 0;
        if (daily.Length != 0)
        {
            NoticeManager notices = NoticeManager.GetInstance();
            notices.dailyStateKnown = true;
            notices.dailyRemaining = remaining;
            notices.rewardFlag = reward;
        }
        if (flags.Length == 0) return;
        player.firstUnlockFlag = first;
        player.unlockCounter = counter;
        player.popupFlag = popup;
        if (wearer != null) player.favouredWearer = wearer;
        GameController controller = GameController.instance;
        if (bulletinsDue && controller != null) controller.showBulletins = true;
    }
}

public class EnterGamePort : PortBase
{
    public void Access()
    {
        SendWithoutReply(new ErlKVMessage(ProtocolLiterals.EnterGameCommand));
    }
}

// The astrolabe's state at entry; its reply is not waited for.
public class AstrolabeInfoPort : PortBase
{
    public void Access()
    {
        SendWithoutReply(new ErlKVMessage(ProtocolLiterals.AstrolabeInfoCommand));
    }
}
