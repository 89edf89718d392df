// The star-soul side of the player: the hunt state (hunt level, points and
// the experience pool), the card slot a window works on, the lock changes
// and the batch selection the windows collect before they send a request,
// and the rules the windows ask (worn types, open slots, who wears a star
// soul). It sends nothing; the port readers feed the replies back in.
using System;
using System.Collections.Generic;
using System.Text;

public class StarSoulManager
{
    public const int SlotCount = 6;
    public const int WornBit = 1;
    public const int LockedBit = 2;
    // The lock request's "uid,1;uid,0" and the batch request's "uid,uid".
    public const string PairSeparator = ",";
    public const string ItemSeparator = ";";
    public const string ColourEnd = "[-]";

    public StarSoulState state;
    public Card selectedCard;
    // Set once the bag's star souls, and the hunt's holding area with its
    // places, came from the server this session.
    public bool bagFetched;
    public bool heldFetched;
    public int selectedSlot = -1;

    // What a hunt of the second kind gave and what collecting gave, as the
    // hunt page shows them.
    public int secondValue;
    public long total;

    public static Dictionary<string, bool> lockChanges;
    public static Dictionary<string, bool> selection;
    public static bool askOneKeyOptions = true;
    public static int oneKeyQualityLimit = 2;

    public StarSoulManager()
    {
        lockChanges = new Dictionary<string, bool>();
        selection = new Dictionary<string, bool>();
    }

    public static StarSoulManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("StarSoulManager") as StarSoulManager;
    }

    public StarSoul CreateBlankStarSoul()
    {
        StarSoul s = new StarSoul();
        s.count = 1;
        s.isUnique = true;
        return s;
    }

    public static StarSoul CreateStarSoul(int sid) { return new StarSoul("", sid, 0, 0); }

    public StarSoul CreateStarSoulWithUid(string uid, int sid) { return new StarSoul(uid, sid, 0, 0); }

    public StarSoul CreateStarSoulFull(string uid, int sid, long exp, int state) { return new StarSoul(uid, sid, exp, state); }

    public StarSoul CreateStarSoulFromServer(ErlArray data)
    {
        StarSoul s = CreateBlankStarSoul();
        s.UpdateFromErlArray(0, data);
        return s;
    }

    // The state reply's {hunt level, experience, points}, read whole.
    public StarSoulState ParseState(ErlArray data)
    {
        StarSoulState s = new StarSoulState();
        s.ReadFrom(0, data);
        return s;
    }

    public void SetState(StarSoulState s) { state = s; }
    public StarSoulState GetState() { return state; }

    public void SetHuntLevel(int level) { if (state != null) state.SetHuntLevel(level); }
    public int GetHuntLevelIndex() { return state == null ? 0 : state.GetHuntLevelIndex(); }
    public long GetExp() { return state == null ? 0 : state.GetExp(); }
    public void AddExp(long n) { if (state != null) state.AddExp(n); }
    public bool TrySpendExp(long n) { return state != null && state.TrySpendExp(n); }
    public int GetPoints() { return state == null ? 0 : state.GetPoints(); }
    public void SetPoints(int value) { if (state != null) state.SetPoints(value); }
    public void AddPoints(int n) { if (state != null) state.AddPoints(n); }
    public bool TrySpendPoints(int n) { return state != null && state.TrySpendPoints(n); }

    public void ClearSelectedSlot()
    {
        selectedCard = null;
        selectedSlot = -1;
    }

    public void SetSelectedSlot(Card card, int slot)
    {
        selectedCard = card;
        selectedSlot = slot;
    }

    public Card GetSelectedCard() { return selectedCard; }
    public int GetSelectedSlot() { return selectedSlot; }

    public LevelEffect[] GetSelectedSlotAttribute()
    {
        StarSoulSlot slot = selectedCard == null ? null : selectedCard.FindStarSoulSlot(selectedSlot);
        StarSoul soul = slot == null ? null : StorageManager.GetInstance().GetStarSoul(slot.uid);
        return GetAttribute(soul);
    }

    public LevelEffect[] GetAttribute(StarSoul s) { return s == null ? null : s.GetEffects(); }

    public void SetLockChange(string uid, bool locked) { lockChanges[uid] = locked; }
    public bool HasLockChange(string uid) { return lockChanges.ContainsKey(uid); }
    public bool IsLockChangeOn(string uid) { bool v; return lockChanges.TryGetValue(uid, out v) && v; }
    public void ClearLockChanges() { lockChanges.Clear(); }

    // Only the choices that change a stored star soul's lock go out.
    public string GetLockChangesText()
    {
        StringBuilder b = new StringBuilder();
        StorageManager storage = StorageManager.GetInstance();
        foreach (KeyValuePair<string, bool> c in lockChanges)
        {
            StarSoul soul = storage.GetStarSoul(c.Key);
            if (soul == null || c.Value == soul.HasStateFlag(LockedBit)) continue;
            b.Append(c.Key).Append(PairSeparator).Append(c.Value ? 1 : 0).Append(ItemSeparator);
        }
        return Chop(b);
    }

    public void ApplyLockChanges()
    {
        StorageManager storage = StorageManager.GetInstance();
        foreach (KeyValuePair<string, bool> c in lockChanges)
        {
            StarSoul soul = storage.GetStarSoul(c.Key);
            if (soul == null) continue;
            if (c.Value) soul.AddStateFlag(LockedBit);
            else soul.RemoveStateFlag(LockedBit);
            soul.flag = 0;
        }
    }

    public void SetSelected(string uid, bool on) { selection[uid] = on; }
    public bool HasSelectionEntry(string uid) { return selection.ContainsKey(uid); }
    public bool IsSelected(string uid) { bool v; return selection.TryGetValue(uid, out v) && v; }
    public void ClearSelection() { selection.Clear(); }

    public void ClearLockChangesAndSelection()
    {
        ClearLockChanges();
        ClearSelection();
    }

    public string GetSelectedUidsText()
    {
        StringBuilder b = new StringBuilder();
        foreach (KeyValuePair<string, bool> s in selection)
            if (s.Value) b.Append(s.Key).Append(PairSeparator);
        return Chop(b);
    }

    private static string Chop(StringBuilder b)
    {
        return b.Length == 0 ? "" : b.ToString(0, b.Length - 1);
    }

    private IEnumerable<StarSoul> SelectedSouls()
    {
        StorageManager storage = StorageManager.GetInstance();
        foreach (KeyValuePair<string, bool> s in selection)
        {
            if (!s.Value) continue;
            StarSoul soul = storage.GetStarSoul(s.Key);
            if (soul != null) yield return soul;
        }
    }

    public bool HasSelectedOfQualityAtLeast(int q)
    {
        foreach (StarSoul s in SelectedSouls()) if (s.GetQuality() >= q) return true;
        return false;
    }

    public bool HasSelectedWithState(int v)
    {
        foreach (StarSoul s in SelectedSouls()) if (s.HasStateFlag(v)) return true;
        return false;
    }

    // Ticks what the one-key choice takes; a worn or locked star soul is
    // never ticked and earlier ticks stay.
    public void SelectAllUpToQuality(int q)
    {
        foreach (StarSoul s in StorageManager.GetInstance().starSouls.items)
        {
            if (s.GetQuality() > q || s.HasStateFlag(WornBit) || s.HasStateFlag(LockedBit)) continue;
            SetSelected(s.uid, true);
        }
    }

    // Slot n (from 1) opens at the player level the hunt table gives it; a
    // slot the table has no level for stays shut.
    public bool IsSlotUnlocked(int n)
    {
        int[] levels = StarSoulHuntTable.get_Instance().GetSlotLevels();
        if (levels == null || n < 1 || n > levels.Length) return false;
        return PlayerManager.GetInstance().player.level >= levels[n - 1];
    }

    // The types the card already wears, but for except, ending in 0; empty
    // for a card that wears none.
    public int[] GetOtherWornTypes(Card card, StarSoul except)
    {
        if (card == null || card.starSoulSlots == null) return new int[0];
        List<int> types = new List<int>();
        StorageManager storage = StorageManager.GetInstance();
        foreach (StarSoulSlot slot in card.starSoulSlots)
        {
            if (except != null && slot.uid == except.uid) continue;
            StarSoul s = storage.GetStarSoul(slot.uid);
            if (s != null) types.Add(s.GetStarSoulType());
        }
        types.Add(0);
        return types.ToArray();
    }

    // A star soul's effect text at its level; none for a star soul the
    // tables lack.
    public string GetEffectText(StarSoul s)
    {
        if (s == null || StarSoulSampleManager.GetInstance().IsRowMissing(s.sid)) return "";
        return s.GetEffectText();
    }

    // The effect text of the star soul now in the chosen card's chosen
    // slot; null while that slot holds none.
    public string GetTargetSlotEffectText()
    {
        if (selectedCard == null || selectedSlot == -1) return null;
        StarSoulSlot slot = selectedCard.FindStarSoulSlot(selectedSlot);
        if (slot == null) return null;
        StarSoul held = StorageManager.GetInstance().GetStarSoul(slot.uid);
        return held == null ? null : GetEffectText(held);
    }

    // The name of the card that wears the star soul, in its quality's
    // colour: a card of the team, else one of the cards the star-soul
    // screens work on; empty when none of them does.
    public string GetWearerCardName(StarSoul s)
    {
        if (s == null) return "";
        string name = FindWearerName(s.uid);
        if (name.Length > 0) return name;
        foreach (Card c in GetSoulCards(0))
            if (c.FindStarSoulSlotByUid(s.uid) != null)
                return QualityManager.GetQualityColorTag(c.GetQuality()) + c.GetName() + ColourEnd;
        return "";
    }

    public string FindWearerName(string uid)
    {
        if (string.IsNullOrEmpty(uid)) return "";
        foreach (Card c in StorageManager.GetInstance().CollectArmyCards())
            if (c.FindStarSoulSlotByUid(uid) != null)
                return QualityManager.GetQualityColorTag(c.GetQuality()) + c.GetName() + ColourEnd;
        return "";
    }

    // The cards the star-soul screens work on: the first army's, then those
    // of the spare team 3 not already listed.
    public List<Card> GetSoulCards(int ignored)
    {
        List<Card> list = GetTeamCards(1);
        foreach (Card c in GetTeamCards(3))
            if (!list.Contains(c)) list.Add(c);
        return list;
    }

    // The star-soul window has gone: the slot it chose for a wear is
    // forgotten, and the window manager no longer holds it.
    public void OnStarSoulWindowDestroyed()
    {
        ClearSelectedSlot();
        WindowManager.get_Instance().starSoulWindow = null;
    }

    // The cards of a team: team 1 is the first army, any other the spare
    // team of that id; a team not held has none.
    public List<Card> GetTeamCards(int team)
    {
        if (team == 1) return GetFirstArmyCards(0);
        List<Card> list = new List<Card>();
        StorageManager storage = StorageManager.GetInstance();
        foreach (Army army in ArmyManager.GetInstance().spareArmies ?? new Army[0])
        {
            if (army == null || army.id != team) continue;
            foreach (string[] uids in new[] { army.mainUids, army.substituteUids })
                foreach (string uid in uids ?? new string[0])
                {
                    Card c = storage.GetCard(uid);
                    if (c != null) list.Add(c);
                }
        }
        return list;
    }

    public List<Card> GetFirstArmyCards(int ignored)
    {
        List<Card> list = new List<Card>();
        Army army = ArmyManager.GetInstance().FirstArmy();
        if (army == null) return list;
        StorageManager storage = StorageManager.GetInstance();
        foreach (string[] uids in new[] { army.mainUids, army.substituteUids })
            foreach (string uid in uids ?? new string[0])
            {
                Card c = storage.GetCard(uid);
                if (c != null) list.Add(c);
            }
        return list;
    }
}

// The hunt state the server keeps: the hunt level (from 1), the star-soul
// points and the experience pool (64-bit).
public class StarSoulState
{
    public int huntLevel;
    public int points;
    public long exp;

    // {hunt level, experience, points} from element i on.
    public void ReadFrom(int i, ErlArray data)
    {
        huntLevel = GameUtil.ParseInt(data.value[i].GetValueText());
        exp = GameUtil.ParseLong(data.value[i + 1].GetValueText());
        points = GameUtil.ParseInt(data.value[i + 2].GetValueText());
    }

    public void SetHuntLevel(int level) { huntLevel = level; }
    public int GetHuntLevelIndex() { return huntLevel > 0 ? huntLevel - 1 : 0; }
    public void SetPoints(int value) { points = value; }
    public int GetPoints() { return points; }
    public void AddPoints(int n) { points += n; }

    public bool TrySpendPoints(int n)
    {
        if (points < n) return false;
        points -= n;
        return true;
    }

    public long GetExp() { return exp; }
    public void AddExp(long n) { exp += n; }

    public bool TrySpendExp(long n)
    {
        if (exp < n) return false;
        exp -= n;
        return true;
    }

    public string ToText() { return "hunt level " + huntLevel + " points " + points + " exp " + exp; }
}
