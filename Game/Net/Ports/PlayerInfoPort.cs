// Loads the player's main record: a 38-element tuple read by position.
using System;

public class PlayerInfoPort : PortBase
{
    public const int ElementCount = 38;
    // The optional element after them: the time of the next stamina point.
    public const int StaminaNextIndex = 38;
    public const string StaminaNextLine = "player record: the next stamina point at ";

    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.PlayerInfoCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ReadPlayer(message);
        callback();
        WindowManager.get_Instance().PlayerRecordRead();
    }

    public static void ReadPlayer(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (!(value is ErlArray)) throw new ReplyFormatException("player record is no tuple but " + ReplyTerms.Kind(value));
        ErlTerm[] e = ReplyTerms.Tuple(value, ElementCount, "player record");
        Func<int, string> text = delegate(int i) { return e[i].GetValueText(); };
        Func<int, int> num = delegate(int i) { return ReplyTerms.Int(e[i], "player record [" + i + "]"); };
        Func<int, long> big = delegate(int i) { return ReplyTerms.Long(e[i], "player record [" + i + "]"); };
        // The role's kind, its money, experience, stamina and the points
        // and counts beside them are never negative: one that is refuses
        // the record.
        Func<int, int> count = delegate(int i) { return ReplyTerms.Count(e[i], "player record [" + i + "]"); };
        Func<int, long> total = delegate(int i)
        {
            long v = big(i);
            if (v < 0) throw new ReplyFormatException("player record [" + i + "] is negative: " + v);
            return v;
        };

        string id = text(0);
        EngineLog.LogWarning("player id " + id);
        string name = text(21);
        if (name == ProtocolLiterals.PlayerNamePlaceholder1 || name == ProtocolLiterals.PlayerNamePlaceholder2)
            name = TextTableManager.GetInstance().GetText(ProtocolLiterals.DefaultNameTextId);
        int[] ints = ReplyTerms.Ints(e[33], "player record [33]");

        // The battle speed is the device's, kept per player.
        int battleSpeed = GamePrefs.GetInt(id + Player.BattleSpeedSuffix, 0);
        EngineLog.LogWarning("player record read, " + ElementCount + " elements for " + id);
        PlayerManager.GetInstance().SetPlayerData(
            text(0), text(1), count(2), count(3), count(4), text(5), total(6), num(7), total(8),
            ints, num(34), count(9), count(10), count(11), count(12), count(13), count(14), count(15), count(16), count(17),
            num(26), num(27), num(28), count(18), count(19), text(20), name, num(22), num(23), num(24), num(25),
            big(29), num(30), num(31), num(32), battleSpeed, num(35), num(36), big(37));
        // A record that says when its next stamina point comes, on the
        // server's clock, gives the countdown that time itself (0: full).
        if (e.Length > StaminaNextIndex)
        {
            long next = big(StaminaNextIndex);
            if (next > 0)
            {
                PlayerManager.GetInstance().SetStaminaNext(next);
                Log.Debug(StaminaNextLine + next);
            }
        }
    }
}
