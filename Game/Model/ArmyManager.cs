// The player's teams as the server sent them, the working copy that the team
// windows edit, the uid caches other screens query, and the save that sends
// a changed team and moves the cards' in-team flags.
using System;
using System.Collections.Generic;

public class ArmyManager
{
    // The cards' state bit of standing in a team.
    public const int InTeamFlag = 1;
    public const string SaveHintTextKey = "army_save_hint";

    public Army[] armies = new Army[1];
    public Army checkArmy;
    public Army workingArmy;
    public object reference1;
    public object reference2;
    public object reference3;
    public List<string> substituteUidCache;
    public List<string> mainUidCache;
    public HashSet<string> collectedUids;
    public Army[] spareArmies = new Army[2];
    public int activeArmyId;
    public int furtherValue;
    public int currentArmyId = 1;
    public int lastActivatedArmyId;
    public int teamViewMode = 1;
    // The manager's two selections: the tutorial's first fight sets both,
    // the card training and the strengthening target windows clear them.
    public int changeFlagA;
    public int changeFlagB;
    // The team editing's card being replaced, as the card book left it for
    // the card choice: the card, the book's list and the book's callback.
    public Card cardToPlace;
    public List<Card> placeCards;
    public Action placeCallback;

    public static ArmyManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("ArmyManager") as ArmyManager;
    }

    // Only team 1 is kept, in slot 0.
    public void SetArmy(int id, int formationSid, string beastUid, string[] mainUids, string[] substituteUids, int isActive)
    {
        if (armies == null) armies = new Army[1];
        if (id == 1) armies[0] = new Army(id, formationSid, beastUid, mainUids, substituteUids, isActive);
    }

    public void SetActiveArmy(int id)
    {
        activeArmyId = currentArmyId = lastActivatedArmyId = id;
        foreach (Army a in Teams()) a.isActive = a.id == id ? 1 : 0;
    }

    public void SetCurrentArmyIds(int id)
    {
        activeArmyId = currentArmyId = id;
    }

    public int GetActiveArmyId()
    {
        foreach (Army a in Teams())
            if (a.isActive == 1) return a.id;
        return 0;
    }

    public int GetCurrentArmyId() { return currentArmyId; }

    public int GetTeamViewMode() { return teamViewMode; }

    public int ToggleTeamViewMode()
    {
        if (teamViewMode == 1) teamViewMode = 2;
        else if (teamViewMode == 2) teamViewMode = 1;
        return teamViewMode;
    }

    public void DeactivateFirstArmy() { GetFirstArmy().isActive = 0; }

    public void ClearEditing()
    {
        ClearWorkingArmies();
        foreach (Army a in Teams()) a.isActive = 0;
    }

    public void ClearSelections()
    {
        changeFlagA = 0;
        changeFlagB = 0;
    }

    public void ClearWorkingArmies()
    {
        checkArmy = null;
        workingArmy = null;
    }

    public void Reset()
    {
        armies = null;
        checkArmy = null;
        workingArmy = null;
        reference1 = null;
        substituteUidCache = null;
        mainUidCache = null;
        collectedUids = null;
        activeArmyId = 0;
    }

    // The teams present, skipping empty slots.
    private IEnumerable<Army> Teams()
    {
        if (armies == null) yield break;
        foreach (Army a in armies)
            if (a != null) yield return a;
    }

    // Slot 0; an empty array throws.
    public Army GetFirstArmy()
    {
        if (armies == null || armies.Length == 0) throw new IndexOutOfRangeException("no team slot");
        return armies[0];
    }

    // Slot 0, or null before the first team reply.
    public Army FirstArmy()
    {
        return armies != null && armies.Length > 0 ? armies[0] : null;
    }

    public static Army CloneArmy(Army army)
    {
        if (army == null) return null;
        return new Army(army.id, army.formationSid, army.beastUid, CopyUids(army.mainUids), CopyUids(army.substituteUids), army.isActive);
    }

    private static string[] CopyUids(string[] uids)
    {
        return uids == null ? null : (string[])uids.Clone();
    }

    public static void CopyArmy(Army source, Army target)
    {
        if (source == null || target == null) return;
        target.id = source.id;
        target.formationSid = source.formationSid;
        target.beastUid = source.beastUid;
        target.mainUids = CopyUids(source.mainUids);
        target.substituteUids = CopyUids(source.substituteUids);
    }

    // index counts from 1; outside the array it throws.
    public void CopyToArmy(int index, Army source)
    {
        CopyArmy(source, armies[index - 1]);
    }

    public static bool ArmiesEqual(Army a, Army b)
    {
        if (a == null || b == null) return false;
        return a.id == b.id && a.formationSid == b.formationSid && a.beastUid == b.beastUid
            && UidArraysEqual(a.mainUids, b.mainUids) && UidArraysEqual(a.substituteUids, b.substituteUids);
    }

    public static bool UidArraysEqual(string[] a, string[] b)
    {
        if (a == null || b == null || a.Length != b.Length) return false;
        for (int i = 0; i < a.Length; i++)
            if (a[i] != b[i]) return false;
        return true;
    }

    public static bool IntArraysMatch(int[] a, int[] b)
    {
        if (a == null || b == null || a.Length != b.Length) return false;
        foreach (int v in a)
            if (Array.IndexOf(b, v) < 0) return false;
        return true;
    }

    public static bool IntArrayContains(int[] values, int v)
    {
        return values != null && values.Length > 0 && Array.IndexOf(values, v) >= 0;
    }

    public int GetFirstArmyPower() { return GetFirstArmy().GetCombatPower(); }

    public int GetFirstArmyPowerWithSubstitutes(int percent) { return GetFirstArmy().GetCombatPowerWithSubstitutes(percent); }

    public int GetFirstArmySubstitutesPower() { return GetFirstArmy().GetSubstitutesPower(); }

    // Every position of team 1, markers included.
    public List<string> GetFirstArmyUids()
    {
        List<string> uids = new List<string>();
        Army a = FirstArmy();
        if (a == null) return uids;
        if (a.mainUids != null) uids.AddRange(a.mainUids);
        if (a.substituteUids != null) uids.AddRange(a.substituteUids);
        return uids;
    }

    // Whether any of the player's teams, or the one being edited, holds the
    // card.
    public bool IsCardInTeam(string uid)
    {
        if (!Army.IsFilled(uid)) return false;
        List<Army> teams = new List<Army>(Teams());
        if (workingArmy != null) teams.Add(workingArmy);
        foreach (Army a in teams)
            if (a != null && (Array.IndexOf(a.mainUids ?? new string[0], uid) >= 0 || Array.IndexOf(a.substituteUids ?? new string[0], uid) >= 0))
                return true;
        return false;
    }

    public void ClearPlacing()
    {
        cardToPlace = null;
        placeCards = null;
        placeCallback = null;
    }

    public static bool IsCardInCheckArmy(string uid)
    {
        Army check = GetInstance().checkArmy;
        if (check == null) return false;
        foreach (string[] row in new[] { check.mainUids, check.substituteUids })
            if (row != null)
                foreach (string u in row)
                    if (Army.IsFilled(u) && u == uid) return true;
        return false;
    }

    public Army GetFirstArmyIfContainsSample(int sid)
    {
        Army a = FirstArmy();
        return a != null && a.ContainsSample(sid) ? a : null;
    }

    public static bool ArmyContainsSample(int sid, Army army)
    {
        return army.ContainsSample(sid);
    }

    // For each sample id the position of its card; null as soon as one has
    // no card in the team.
    public static int[] MapSamplesToPositions(int[] sids, Army army)
    {
        int[] positions = new int[sids.Length];
        List<Card> cards = army.GetAllCards();
        for (int i = 0; i < sids.Length; i++)
        {
            Card card = cards.Find(c => c != null && c.sid == sids[i]);
            if (card == null) return null;
            positions[i] = army.IndexOfUid(card.uid);
            if (positions[i] < 0) return null;
        }
        return positions;
    }

    public List<Card> CollectTeamCards()
    {
        Army a = FirstArmy();
        mainUidCache = a == null || a.mainUids == null ? new List<string>() : new List<string>(a.mainUids);
        substituteUidCache = a == null || a.substituteUids == null ? new List<string>() : new List<string>(a.substituteUids);
        collectedUids = new HashSet<string>();
        List<Card> cards = new List<Card>();
        StorageManager storage = StorageManager.GetInstance();
        foreach (List<string> cache in new[] { mainUidCache, substituteUidCache })
            foreach (string uid in cache)
            {
                if (!Army.IsFilled(uid) || collectedUids.Contains(uid)) continue;
                Card card = storage.GetCard(uid);
                if (card == null) continue;
                cards.Add(card);
                collectedUids.Add(uid);
            }
        return cards;
    }

    public List<Card> GetCachedSubstituteCards()
    {
        List<Card> cards = new List<Card>();
        if (substituteUidCache == null) return cards;
        StorageManager storage = StorageManager.GetInstance();
        foreach (string uid in substituteUidCache)
        {
            Card card = Army.IsFilled(uid) ? storage.GetCard(uid) : null;
            if (card != null) cards.Add(card);
        }
        return cards;
    }

    public List<Card> GetWorkingArmyCards()
    {
        return workingArmy == null ? new List<Card>() : workingArmy.GetAllCards();
    }

    public List<string> GetMainUidCache() { return mainUidCache; }

    public List<string> GetSubstituteUidCache() { return substituteUidCache; }

    public HashSet<string> GetCollectedUids() { return collectedUids; }

    public bool IsTeamComplete()
    {
        Army a = FirstArmy();
        if (a == null) return true;
        return a.GetCardCount() + a.GetSubstituteCount() >= 2 * a.GetFormationCapacity() && a.HasBeast();
    }

    // Moves every team along its formation chain. Before the first team
    // reply there is no team, and the pass reports no change.
    public bool UpgradeFormations()
    {
        bool changed = false;
        if (armies == null) return false;
        foreach (Army a in armies)
        {
            if (a == null) break;
            int sid = UpgradeFormation(a.formationSid);
            if (sid != a.formationSid) changed = true;
            a.formationSid = sid;
        }
        return changed;
    }

    // Follows nextSid while the player's level reaches the threshold. A
    // chain that comes back to a formation it passed stops there.
    public int UpgradeFormation(int sid)
    {
        FormationSampleManager table = FormationSampleManager.GetInstance();
        int level = PlayerManager.GetInstance().player.level;
        HashSet<int> visited = new HashSet<int>();
        while (visited.Add(sid))
        {
            FormationSample f = table.GetSample(sid);
            if (f.upgradeLevel == 0 || level < f.upgradeLevel) return sid;
            if (visited.Contains(f.nextSid))
            {
                Log.Warn("formation chain loops at " + f.nextSid);
                return sid;
            }
            sid = f.nextSid;
        }
        return sid;
    }

    public Army[] GetChangedArmies()
    {
        Army first = FirstArmy();
        if (workingArmy != null && !ArmiesEqual(workingArmy, first)) return new[] { workingArmy };
        return new Army[0];
    }

    public bool SaveArmies(Action callback)
    {
        Army[] changed = GetChangedArmies();
        if (changed.Length == 0) return false;
        List<string> oldCardUids = CollectArmyCardUids();
        List<string> oldBeastUids = CollectBeastUids();
        PortRegistry.get_Instance().GetPort<ArmyInfoPort>().Access(changed, delegate
        {
            CopyToArmy(1, workingArmy);
            CollectTeamCards();
            UpdateInTeamFlags(oldCardUids, oldBeastUids);
            if (callback != null) callback();
        });
        return true;
    }

    private static void AddDistinct(List<string> into, string[] uids)
    {
        if (uids == null) return;
        foreach (string uid in uids)
            if (Army.IsFilled(uid) && !into.Contains(uid)) into.Add(uid);
    }

    public List<string> CollectArmyCardUids()
    {
        List<string> uids = new List<string>();
        foreach (Army a in Teams())
        {
            AddDistinct(uids, a.mainUids);
            AddDistinct(uids, a.substituteUids);
        }
        return uids;
    }

    public List<string> CollectBeastUids()
    {
        List<string> uids = new List<string>();
        foreach (Army a in Teams()) AddDistinct(uids, new[] { a.beastUid });
        return uids;
    }

    public void UpdateInTeamFlags(List<string> oldCardUids, List<string> oldBeastUids)
    {
        StorageManager storage = StorageManager.GetInstance();
        List<string> newCards = CollectArmyCardUids();
        RemoveShared(oldCardUids, newCards);
        foreach (string uid in oldCardUids)
        {
            Card c = storage.GetCard(uid);
            if (c == null) continue;
            c.RemoveStateFlag(InTeamFlag);
            // A card out of every team wears nothing: its star souls go back
            // to the storage unworn.
            if (c.RemoveAllStarSouls().Count > 0) storage.starSoulChangeCount++;
        }
        foreach (string uid in newCards)
        {
            Card c = storage.GetCard(uid);
            if (c != null) c.AddStateFlag(InTeamFlag);
        }
        List<string> newBeasts = CollectBeastUids();
        RemoveShared(oldBeastUids, newBeasts);
        foreach (string uid in oldBeastUids)
        {
            Card c = storage.beasts.Get(uid);
            if (c != null) c.RemoveStateFlag(InTeamFlag);
        }
        foreach (string uid in newBeasts)
        {
            Card c = storage.beasts.Get(uid);
            if (c != null) c.AddStateFlag(InTeamFlag);
        }
    }

    // Removes from both lists every uid that is in both.
    private static void RemoveShared(List<string> old, List<string> now)
    {
        for (int i = 0; i < old.Count;)
        {
            if (now.Remove(old[i])) old.RemoveAt(i);
            else i++;
        }
    }

    public static string GetSaveHintText()
    {
        return TextTableManager.GetInstance().GetText(SaveHintTextKey);
    }
}
