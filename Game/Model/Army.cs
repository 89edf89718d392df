// One battle team: main cards on the positions of a formation, a row of
// substitutes and a beast. Positions count over both rows: p < the main
// row's length is a main slot, the rest are substitutes.
using System.Collections.Generic;

public class Army
{
    public const int Slots = 5;
    // A team position without a card.
    public const string EmptyPosition = ConfigMarkers.None;
    public const string UidSeparator = ProtocolLiterals.ListSeparator;

    public string beastUid;
    public string[] mainUids;
    public string[] substituteUids;
    public int id;
    public int formationSid;
    public int isActive;

    public Army(int id, int formationSid, string beastUid, string[] mainUids, string[] substituteUids, int isActive)
    {
        this.id = id;
        this.formationSid = formationSid;
        this.beastUid = beastUid;
        this.mainUids = mainUids;
        this.substituteUids = substituteUids;
        this.isActive = isActive;
    }

    // A team made on the client: five empty main and substitute positions.
    public Army(int id) : this(id, 0, "", EmptyRow(), EmptyRow(), 0)
    {
    }

    public static string[] EmptyRow()
    {
        string[] row = new string[Slots];
        for (int i = 0; i < Slots; i++) row[i] = EmptyPosition;
        return row;
    }

    // A row of exactly the team's places: the places given (a longer row is
    // cut), then empty places.
    public static string[] FullRow(string[] uids)
    {
        string[] row = EmptyRow();
        if (uids == null) return row;
        for (int i = 0; i < Slots && i < uids.Length; i++) row[i] = uids[i] ?? EmptyPosition;
        return row;
    }

    public static bool IsFilled(string uid)
    {
        return !string.IsNullOrEmpty(uid) && uid != EmptyPosition;
    }

    public int GetCombatPower() { return CombatPowerManager.GetInstance().GetArmyCombatPower(this); }

    public int GetCombatPowerWithSubstitutes(int percent)
    {
        return CombatPowerManager.GetInstance().GetArmyPowerWithSubstitutes(this, percent);
    }

    public int GetSubstitutesPower() { return CombatPowerManager.GetInstance().GetArmySubstitutePower(this); }

    public int GetMainCardsPower() { return CombatPowerManager.GetInstance().GetArmyMainPower(this); }

    public int GetBeastPower()
    {
        Card beast = GetBeast();
        return beast == null ? 0 : (int)CombatPowerManager.GetInstance().GetBeastSkillTerm(beast);
    }

    public Card GetBeast()
    {
        if (!IsFilled(beastUid)) return null;
        return StorageManager.GetInstance().beasts.Get(beastUid);
    }

    // A uid the storage lacks adds a null entry.
    private static List<Card> CardsOf(string[] uids)
    {
        List<Card> cards = new List<Card>();
        if (uids == null) return cards;
        StorageManager storage = StorageManager.GetInstance();
        foreach (string uid in uids)
            if (IsFilled(uid)) cards.Add(storage.GetCard(uid));
        return cards;
    }

    public List<Card> GetMainCards() { return CardsOf(mainUids); }

    public List<Card> GetSubstituteCards() { return CardsOf(substituteUids); }

    public List<Card> GetAllCards()
    {
        List<Card> all = GetMainCards();
        all.AddRange(GetSubstituteCards());
        return all;
    }

    // Also tells each card its team slot: i for main index i, i + 5 for
    // substitute index i.
    public List<Card> GetCardsWithSlots()
    {
        List<Card> all = new List<Card>();
        AddWithSlots(all, mainUids, 0);
        AddWithSlots(all, substituteUids, Slots);
        return all;
    }

    private static void AddWithSlots(List<Card> into, string[] uids, int first)
    {
        if (uids == null) return;
        StorageManager storage = StorageManager.GetInstance();
        for (int i = 0; i < uids.Length; i++)
        {
            if (!IsFilled(uids[i])) continue;
            Card card = storage.GetCard(uids[i]);
            if (card != null) card.teamSlot = first + i;
            into.Add(card);
        }
    }

    public bool ContainsSample(int sid)
    {
        foreach (Card c in GetAllCards())
            if (c != null && c.sid == sid) return true;
        return false;
    }

    public bool ContainsSameSample(Card card)
    {
        return card != null && ContainsSample(card.sid);
    }

    // Whether a uid of the team begins with the card's name text.
    public bool ContainsCardOfSampleText(Card card)
    {
        if (card == null || mainUids == null || substituteUids == null || mainUids.Length == 0 || substituteUids.Length == 0)
            return false;
        string text = card.GetName();
        foreach (string[] row in new[] { mainUids, substituteUids })
            foreach (string uid in row)
                if (uid != null && uid.StartsWith(text, System.StringComparison.Ordinal)) return true;
        return false;
    }

    // The board position of a main card; 0 when the uid is not a main uid.
    public int GetFormationPosition(string uid)
    {
        int i = mainUids == null ? -1 : System.Array.IndexOf(mainUids, uid);
        return i < 0 ? 0 : GetFormationPositionAt(i);
    }

    public int GetRow(string uid) { return RowOf(GetFormationPosition(uid)); }

    // The row of the card at a main index, as the combat power weighs it.
    public int GetRowAt(int mainIndex) { return RowOf(GetFormationPositionAt(mainIndex)); }

    // Board positions below 6 are row 1, 6 to 10 row 2, above 10 row 3.
    public static int RowOf(int position)
    {
        return position < 6 ? 1 : position <= 10 ? 2 : 3;
    }

    public int GetFormationCapacity()
    {
        return FormationSampleManager.GetInstance().GetSample(formationSid).GetCapacity();
    }

    public int GetFormationPositionAt(int index)
    {
        return FormationManager.GetInstance().GetFormationPosition(formationSid, index);
    }

    private static int CountFilled(string[] uids)
    {
        int n = 0;
        if (uids != null)
            foreach (string uid in uids)
                if (IsFilled(uid)) n++;
        return n;
    }

    public int GetCardCount() { return CountFilled(mainUids); }

    public int GetSubstituteCount() { return CountFilled(substituteUids); }

    public bool HasBeast() { return IsFilled(beastUid); }

    public int IndexOfUid(string uid)
    {
        int i = System.Array.IndexOf(mainUids, uid);
        if (i >= 0) return i;
        i = substituteUids == null ? -1 : System.Array.IndexOf(substituteUids, uid);
        return i < 0 ? -1 : mainUids.Length + i;
    }

    // Positions outside both rows throw.
    public void SwapPositions(int a, int b)
    {
        string ua = GetAt(a);
        string ub = GetAt(b);
        SetAt(a, ub);
        SetAt(b, ua);
    }

    private string GetAt(int p) { return p < Slots ? mainUids[p] : substituteUids[p - Slots]; }

    private void SetAt(int p, string uid)
    {
        if (p < Slots) mainUids[p] = uid;
        else substituteUids[p - Slots] = uid;
    }

    public void SetMainUids(string[] uids) { mainUids = uids; }

    public string[] GetSubstituteUids() { return substituteUids; }

    // A uid holding the separator would split at the server: it throws.
    public static string JoinUids(string[] uids)
    {
        if (uids == null || uids.Length == 0) return "";
        return FieldJoin.Join(uids, UidSeparator);
    }
}
