// Puts a piece of equipment on a card in the piece's part, or takes the
// card's piece of that part off (the placeholder in place of the piece). The
// reply {card uid, piece uid} names the card and what it now wears in that
// part; the card's worn list changes only once the whole reply is read.
// Several requests may wait at once (the put-on window sends one a piece):
// each reply takes the part and callback of the oldest request waiting, as
// the server answers in order.
using System;
using System.Collections.Generic;

public class EquipWearPort : PortBase
{
    private readonly Queue<Action<string, string>> callbacks = new Queue<Action<string, string>>();
    private readonly Queue<int> parts = new Queue<int>();

    public void Access(string cardUid, int cardSid, string equipUid, int part, Action<string, string> callback)
    {
        callbacks.Enqueue(callback);
        parts.Enqueue(part);
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.EquipWearCommand);
        m.Put(ProtocolLiterals.CardUidKey, new ErlString(cardUid ?? ""));
        m.Put(ProtocolLiterals.EquipWearCardSidKey, new ErlInt(cardSid));
        m.Put(ProtocolLiterals.EquipWearEquipKey, new ErlString(equipUid ?? ProtocolLiterals.EquipTakeOffUid));
        m.Put(ProtocolLiterals.EquipWearPartKey, new ErlInt(part));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        // Taken before anything is read, so a bad reply leaves the next
        // reply its own request's.
        Action<string, string> done = callbacks.Count > 0 ? callbacks.Dequeue() : null;
        int part = parts.Count > 0 ? parts.Dequeue() : 0;
        ErlTerm[] e = ReplyTerms.Tuple(ReplyValue(message), 2, "equipment wear");
        string cardUid = ReplyTerms.Text(e[0], "card uid");
        string equipUid = ReplyTerms.Text(e[1], "equipment uid");
        StorageManager storage = StorageManager.GetInstance();
        Card card = storage.GetCard(cardUid);
        if (card == null) throw new ReplyFormatException("equipment wear names no held card: " + cardUid);
        bool takeOff = equipUid == ProtocolLiterals.EquipTakeOffUid;
        if (!takeOff && storage.GetEquip(equipUid) == null)
            throw new ReplyFormatException("equipment wear names no held piece: " + equipUid);
        string old = WornInPart(card, part);
        if (takeOff)
        {
            if (old != null) card.ReplaceEquip(ConfigMarkers.None, old);
        }
        else if (old != equipUid) card.ChangeEquip(equipUid, old);
        if (done != null) done(cardUid, equipUid);
    }

    // The uid of the card's piece in the part, or null.
    public static string WornInPart(Card card, int part)
    {
        string[] uids = card == null ? null : card.GetEquipUids();
        if (uids == null) return null;
        StorageManager storage = StorageManager.GetInstance();
        foreach (string uid in uids)
        {
            Equip worn = uid == null || uid == ConfigMarkers.None ? null : storage.GetEquip(uid);
            if (worn != null && worn.GetSample() != null && worn.GetEquipType() == part) return uid;
        }
        return null;
    }
}
