// Caring for star souls: feeding experience to one, wearing and taking them
// off cards, resolving stored ones into experience, and the player's
// star-soul record with the confirmation of changed marks. Replies name
// their kind under the common reply key and carry their data under the data
// key; data of the wrong shape is shown in a message box.
using System;
using System.Collections.Generic;

public class StarSoulPort : PortBase
{
    private Action callback;

    public void Feed(string starSoulId, long exp, Action callback)
    {
        ErlKVMessage m = Request(ProtocolLiterals.StarSoulFeedCommand, callback);
        m.Put(ProtocolLiterals.StarSoulIdKey, new ErlString(starSoulId));
        m.Put(ProtocolLiterals.StarSoulExpKey, new ErlString(exp.ToString()));
        Send(m);
    }

    public void Equip(string cardId, string starSoulId, int slot, Action callback)
    {
        ErlKVMessage m = Request(ProtocolLiterals.StarSoulEquipCommand, callback);
        m.Put(ProtocolLiterals.StarSoulCardKey, new ErlString(cardId));
        m.Put(ProtocolLiterals.StarSoulSlotKey, new ErlString(slot.ToString()));
        m.Put(ProtocolLiterals.StarSoulIdKey, new ErlString(starSoulId));
        Send(m);
    }

    public void Unequip(string cardId, int slot, Action callback)
    {
        ErlKVMessage m = Request(ProtocolLiterals.StarSoulUnequipCommand, callback);
        m.Put(ProtocolLiterals.StarSoulCardKey, new ErlString(cardId));
        m.Put(ProtocolLiterals.StarSoulSlotKey, new ErlString(slot.ToString()));
        Send(m);
    }

    private ErlKVMessage Request(string command, Action callback)
    {
        this.callback = callback;
        return new ErlKVMessage(command);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm kind = ReplyValue(message);
        string text = kind == null ? "" : kind.GetValueText();
        ErlTerm data = ReplyTerms.Optional(message, ProtocolLiterals.DataKey);
        if (text == ProtocolLiterals.StarSoulFeedKind) ReadFeed(data);
        else if (text == ProtocolLiterals.StarSoulEquipKind) ReadEquip(data);
        else if (text == ProtocolLiterals.StarSoulUnequipKind) ReadUnequip(data);
    }

    // {star-soul id, experience}: the experience comes out of the pool (when
    // it holds that much) and is added to the star soul.
    public void ReadFeed(ErlTerm data)
    {
        ErlTerm[] e = Data(data, 2);
        if (e == null) return;
        long exp = ReplyTerms.Long(e[1], "star soul experience");
        StorageManager storage = StorageManager.GetInstance();
        StarSoul soul = storage.GetStarSoul(ReplyTerms.Text(e[0], "star soul id"));
        if (soul != null)
        {
            StarSoulManager.GetInstance().TrySpendExp(exp);
            soul.SetExp(unchecked(soul.exp + exp));
            soul.flag = 0;
        }
        Finish(storage);
    }

    // {card id, slot, star-soul id}: the slot's old star soul comes off and
    // the new one goes on.
    public void ReadEquip(ErlTerm data)
    {
        StarSoulManager souls = StarSoulManager.GetInstance();
        souls.ClearSelectedSlot();
        ErlTerm[] e = Data(data, 3);
        if (e == null) return;
        int slot = ReplyTerms.Int(e[1], "star soul slot");
        string soulId = ReplyTerms.Text(e[2], "star soul id");
        StorageManager storage = StorageManager.GetInstance();
        Card card = storage.GetCard(ReplyTerms.Text(e[0], "star soul card"));
        if (card != null)
        {
            StarSoulSlot old = card.FindStarSoulSlot(slot);
            if (old != null) Wear(storage.GetStarSoul(old.uid), false);
            Wear(storage.GetStarSoul(soulId), true);
            card.SetStarSoul(soulId, slot);
        }
        Finish(storage);
    }

    public void ReadUnequip(ErlTerm data)
    {
        ErlTerm[] e = Data(data, 3);
        if (e == null) return;
        int slot = ReplyTerms.Int(e[1], "star soul slot");
        StorageManager storage = StorageManager.GetInstance();
        Card card = storage.GetCard(ReplyTerms.Text(e[0], "star soul card"));
        if (card != null)
        {
            // The star soul taken off is free to be worn again.
            StarSoulSlot held = card.FindStarSoulSlot(slot);
            if (held != null) Wear(storage.GetStarSoul(held.uid), false);
            card.RemoveStarSoulAt(slot);
        }
        Finish(storage);
    }

    private static void Wear(StarSoul soul, bool worn)
    {
        if (soul == null) return;
        soul.state = worn ? soul.state | StarSoulManager.WornBit : soul.state & ~StarSoulManager.WornBit;
        soul.flag = 0;
    }

    // The data's elements, or none after the data was shown as an error; the
    // callback then stays stored.
    public static ErlTerm[] Data(ErlTerm data, int length)
    {
        ErlArray tuple = data as ErlArray;
        if (tuple == null || tuple.value == null || tuple.value.Length < length)
        {
            StarSoulReplies.ShowError(data);
            return null;
        }
        return tuple.value;
    }

    private void Finish(StorageManager storage)
    {
        storage.CountChange(ProtocolLiterals.AwardStarSoulName);
        Action c = callback;
        callback = null;
        if (c != null) c();
    }
}

public class StarSoulResolvePort : PortBase
{
    private Action<int, StarSoul[]> callback;

    public void Access(string starSoulIds, Action<int, StarSoul[]> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.StarSoulResolveCommand);
        m.Put(ProtocolLiterals.StarSoulIdKey, new ErlString(starSoulIds));
        Send(m);
    }

    // {kind, experience gained, ids}: the listed star souls leave the
    // storage the kind names; ids it does not hold stay none in the array.
    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm[] e = StarSoulPort.Data(ReplyValue(message), 3);
        if (e == null) return;
        string kind = ReplyTerms.Text(e[0], "resolve kind");
        int gained = ReplyTerms.Int(e[1], "resolve experience");
        ErlTerm[] ids = ReplyTerms.Elements(e[2], "resolved star souls");
        StarSoul[] removed = ids.Length == 0 ? null : new StarSoul[ids.Length];
        if (gained > 0) StarSoulManager.GetInstance().AddExp(gained);
        StorageManager storage = StorageManager.GetInstance();
        bool first = false, second = false;
        for (int i = 0; i < ids.Length; i++)
        {
            string id = ReplyTerms.Text(ids[i], "resolved star soul");
            if (kind == ProtocolLiterals.StarSoulResolveKind1)
            {
                removed[i] = storage.GetStarSoul(id);
                if (removed[i] != null) { storage.RemoveStarSoul(removed[i]); first = true; }
            }
            else if (kind == ProtocolLiterals.StarSoulResolveKind2)
            {
                removed[i] = storage.FindSecondStarSoul(id);
                if (removed[i] != null) { storage.RemoveSecondStarSoul(removed[i]); second = true; }
            }
        }
        if (first) storage.CountChange(ProtocolLiterals.AwardStarSoulName);
        if (second) storage.CountChange(ProtocolLiterals.StarSoul2Kind);
        Action<int, StarSoul[]> c = callback;
        callback = null;
        if (c != null) c(gained, removed);
    }
}

public class StarSoulInfoPort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.StarSoulInfoCommand));
    }

    public void AccessMarks(string marks, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.StarSoulMarksCommand);
        m.Put(ProtocolLiterals.StarSoulMarkKey, new ErlString(marks));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm kind = ReplyValue(message);
        string text = kind == null ? "" : kind.GetValueText();
        ErlTerm data = ReplyTerms.Optional(message, ProtocolLiterals.DataKey);
        StarSoulManager souls = StarSoulManager.GetInstance();
        if (text == ProtocolLiterals.StarSoulRecordKind)
        {
            if (data is ErlArray)
            {
                ReplyTerms.Tuple(data, 3, "star soul record");
                souls.SetState(souls.ParseState((ErlArray)data));
            }
            else StarSoulReplies.ShowError(data);
        }
        else if (text == ProtocolLiterals.StarSoulMarksKind)
        {
            if (data != null && data.GetValueText() == ProtocolLiterals.SuccessStatus)
            {
                StorageManager storage = StorageManager.GetInstance();
                souls.ApplyLockChanges();
                souls.ClearLockChangesAndSelection();
                storage.CountChange(ProtocolLiterals.AwardStarSoulName);
            }
            else StarSoulReplies.ShowError(data);
        }
        else return;
        Action c = callback;
        callback = null;
        if (c != null) c();
    }
}
