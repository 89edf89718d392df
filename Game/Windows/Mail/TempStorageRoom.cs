// Whether the temporary storage can be taken whole: the counts of its items
// by the storage they go to, and the room of those storages. The first rule
// that applies decides, and some refusals explain themselves.
public class TempStorageRoom
{
    // Item counts per target storage: equipment, cards, the second card
    // storage and props, summed in 64 bits.
    public long equips, cards, cards2, props;
    public bool equipRoom, cardRoom, card2Room, propRoom;

    private static bool HasRoom(Storage s) { return s.Count < s.Capacity; }

    public static TempStorageRoom Of(StorageManager s)
    {
        TempStorageRoom r = new TempStorageRoom
        {
            equipRoom = HasRoom(s.equips), cardRoom = HasRoom(s.cards),
            card2Room = HasRoom(s.beasts), propRoom = HasRoom(s.props),
        };
        foreach (TimedItem t in s.tempItems.items)
        {
            if (t.kind == TimedItemKinds.EquipKind) r.equips += t.count;
            else if (t.kind == TimedItemKinds.CardKind) r.cards += t.count;
            else if (t.kind == TimedItemKinds.CardKind2) r.cards2 += t.count;
            else if (t.kind == TimedItemKinds.PropKind) r.props += t.count;
        }
        return r;
    }

    // The refusal's text key, null when the take may go or is refused
    // without a word.
    public string BlockingTextKey()
    {
        int rule = Rule();
        if (rule == 3) return MailWindow.BothStoragesFullTextKey;
        if (rule == 5) return MailWindow.EquipStorageFullTextKey;
        if (rule == 7) return MailWindow.CardStorageFullTextKey;
        return null;
    }

    public bool IsBlocked()
    {
        int rule = Rule();
        return rule >= 3 && rule <= 7;
    }

    // The number of the first rule that applies, 8 for none.
    private int Rule()
    {
        if (equips > 0 && equipRoom) return 1;
        if (cards > 0 && cardRoom) return 2;
        if (equips > 0 && !equipRoom && cards > 0 && !cardRoom) return 3;
        if (cards2 > 0 && !card2Room) return 4;
        if (equips > 0 && !equipRoom) return 5;
        if (props > 0 && !propRoom) return 6;
        if (cards > 0 && !cardRoom) return 7;
        return 8;
    }
}
