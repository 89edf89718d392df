// Raises a piece of equipment one star level. The reply's result is the
// piece's new star level, which goes into the stored piece before the
// caller hears of it; a refusal, or a reply that does not read, changes
// nothing and answers false.
using System;

public class EquipStarUpPort : PortBase
{
    private Action<bool> callback;
    private string equipUid;

    public void Access(string uid, Action<bool> callback)
    {
        this.callback = callback;
        equipUid = uid ?? "";
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.EquipStarUpCommand);
        m.Put(ProtocolLiterals.EquipStarUpKey, new ErlString(equipUid));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        Action<bool> call = callback;
        callback = null;
        bool applied = Apply(message, equipUid);
        if (call != null) call(applied);
    }

    // Stores the new star level of the piece; false when the reply is no
    // success, names no whole star level, or the piece is not held.
    public static bool Apply(ErlKVMessage message, string uid)
    {
        if (UpgradeReplies.Status(message) != ProtocolLiterals.SuccessStatus) return false;
        int level;
        string result = UpgradeReplies.Result(message);
        if (result == null || !int.TryParse(result, System.Globalization.NumberStyles.Integer, System.Globalization.CultureInfo.InvariantCulture, out level) || level < 0)
        {
            EngineLog.LogWarning("equipment star-up: the reply's star level does not read: " + (result ?? "none"));
            return false;
        }
        Equip held = StorageManager.GetInstance().GetEquip(uid);
        if (held == null) return false;
        held.evolveValue = level;
        StorageManager.GetInstance().CountChange(StorageManager.EquipKind);
        return true;
    }
}
