// Asks the server to equip a card with its best free equipment, one piece
// for each part it leaves empty. The reply names the card, the result kind
// and what the card now wears; the card takes that list, and the callback gets the
// attribute changes it made and the kind.
using System;
using System.Collections.Generic;

public class AutoEquipPort : PortBase
{
    public const int Equipped = 1;
    public const int NothingBetter = 3;
    public const int Refused = 0;

    private Action<List<AttrChange>, int> callback;

    public void Access(string cardUid, Action<List<AttrChange>, int> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.AutoEquipCommand);
        m.Put(ProtocolLiterals.CardUidKey, new ErlString(cardUid ?? ""));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        // A refusal (a status in place of the tuple) changes nothing and is
        // answered with kind 0, so that the caller frees the screen.
        ErlTerm value = ReplyValue(message);
        if (value != null && !ReplyTerms.IsSequence(value))
        {
            Action<List<AttrChange>, int> refused = callback;
            callback = null;
            if (refused != null) refused(new List<AttrChange>(), Refused);
            return;
        }
        ErlTerm[] e = ReplyTerms.Tuple(value, 3, "automatic equipping");
        string uid = ReplyTerms.Text(e[0], "card uid");
        if (!ReplyTerms.IsInteger(e[1])) throw new ReplyFormatException("automatic equipping: the result kind is no number");
        int kind = TermToInt(e[1], "automatic equipping result kind");
        ErlTerm[] worn = ReplyTerms.Elements(e[2], "worn pieces");
        StorageManager storage = StorageManager.GetInstance();
        Card card = storage.GetCard(uid);
        if (card == null) throw new ReplyFormatException("automatic equipping names no held card: " + uid);
        string[] uids = new string[worn.Length];
        for (int i = 0; i < uids.Length; i++)
        {
            uids[i] = ReplyTerms.Text(worn[i], "piece uid");
            if (storage.GetEquip(uids[i]) == null) throw new ReplyFormatException("automatic equipping names no held piece: " + uids[i]);
        }
        List<AttrChange> changes = card.SetEquips(uids);
        Action<List<AttrChange>, int> done = callback;
        callback = null;
        if (done != null) done(changes, kind);
    }
}
