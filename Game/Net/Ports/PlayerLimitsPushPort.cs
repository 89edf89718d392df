// Applies the push of the player's resource amounts, caps and regeneration
// timers and of the storage sizes. Every value present is applied, in a
// fixed order; all are read before the first is applied.
public class PlayerLimitsPushPort : PortBase
{
    private static readonly string[] Keys =
    {
        ProtocolLiterals.Resource1CapKey, ProtocolLiterals.Resource2CapKey, ProtocolLiterals.Resource3CapKey,
        ProtocolLiterals.Resource1ElapsedKey, ProtocolLiterals.Resource2ElapsedKey, ProtocolLiterals.Resource3TimerKey,
        ProtocolLiterals.Resource1AmountKey, ProtocolLiterals.Resource2AmountKey, ProtocolLiterals.Resource3AmountKey,
        ProtocolLiterals.FriendLimitKey, ProtocolLiterals.CardStorageSizeKey, ProtocolLiterals.EquipStorageSizeKey,
        ProtocolLiterals.ItemStorageSizeKey, ProtocolLiterals.Card2StorageSizeKey, ProtocolLiterals.OtherStorageSizeKey,
        ProtocolLiterals.LadderValueKey,
    };

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm[] values = new ErlTerm[Keys.Length];
        for (int i = 0; i < Keys.Length; i++) values[i] = PushValues.Scalar(message, Keys[i]);
        Log.Debug(ProtocolLiterals.LimitsPushLine);
        PlayerManager players = PlayerManager.GetInstance();
        StorageManager storage = StorageManager.GetInstance();
        for (int i = 0; i < Keys.Length; i++)
        {
            if (values[i] == null) continue;
            int v = PushValues.Int(values[i]);
            switch (i)
            {
                case 0: players.SetStaminaMax(v); break;
                case 1: players.SetResource2Max(v); break;
                case 2: players.SetResource3Max(v); break;
                case 3: players.SetStaminaNext(GameUtil.GetServerTimeMs() + (Player.StaminaPointMs - v)); break;
                case 4: players.SetResource2Next(GameUtil.GetServerTimeMs() + (Player.Resource2PointMs - v)); break;
                case 5: players.SetResource3Next(GameUtil.GetServerTimeMs() + System.Math.Max(v, 0)); break;
                case 6: players.SetStamina(v); break;
                case 7: players.SetResource2(v); break;
                case 8: players.SetResource3(v); break;
                case 9: FriendsManager.GetInstance().SetFriendLimit(v); break;
                case 10: storage.SetCapacity(StorageManager.CardKind, v); break;
                case 11: storage.SetCapacity(ProtocolLiterals.AwardEquip2Name, v); break;
                case 12: storage.SetCapacity(ProtocolLiterals.AwardItemName, v); break;
                case 13: storage.SetCapacity(ProtocolLiterals.AwardCard2Name, v); break;
                case 15: LadderManager.GetInstance().ownRank = v; break;
            }
        }
    }
}
