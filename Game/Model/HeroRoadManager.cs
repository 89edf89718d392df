// The hero roads by card group: every card of a group obtained opens one
// more mission of the group's road, up to the missions of its stage.
using System.Collections.Generic;

public class HeroRoadManager
{
    public readonly Dictionary<int, HeroRoad> roads = new Dictionary<int, HeroRoad>();
    public HeroRoad currentRoad;

    public static HeroRoadManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("HeroRoadManager") as HeroRoadManager;
    }

    public bool Contains(int groupId) { return roads.ContainsKey(groupId); }

    public const int HeroRoadStageKind = 101;

    // The group's road row names a stage of the hero road's kind: the
    // group has a road, whether its cards have opened any of it yet.
    public static bool HasRoad(int groupId)
    {
        if (groupId <= 0) return false;
        IntPairSample row;
        try { row = IntPairSampleManager.GetInstance().GetSample(groupId); }
        catch (ConfigException) { return false; }
        StageSample stage = row == null ? null : StageSampleManager.GetInstance().FindSample(row.stageSid);
        return stage != null && stage.kind == HeroRoadStageKind;
    }

    public bool IsNewGroup(Card card)
    {
        int group = card.GetSampleGroupId();
        return group > 0 && !roads.ContainsKey(group);
    }

    // A card of a group without a road sample is logged and not counted.
    public bool AddCard(Card card)
    {
        if (card == null) return false;
        int group = card.GetSampleGroupId();
        if (group <= 0) return false;
        HeroRoad road;
        if (roads.TryGetValue(group, out road))
        {
            if (road.unlocked >= road.GetMaxCount()) return false;
            road.unlocked++;
            return true;
        }
        IntPairSample sample;
        try { sample = IntPairSampleManager.GetInstance().GetSample(group); }
        catch (ConfigException e)
        {
            EngineLog.LogError("hero road of card group " + group + ": " + e.Message);
            return false;
        }
        if (sample == null) return false;
        roads[group] = new HeroRoad(sample, 1, 0);
        return true;
    }

    public bool AddCardAward(PrizeSample prize)
    {
        if (prize == null || prize.type != PrizeSample.TypeCard) return false;
        return AddCard(CardManager.GetInstance().CreateCardBySid(prize.sid));
    }

    // Stops at the first prize that counts a card.
    public bool AddCardAwards(PrizeSample[] prizes)
    {
        if (prizes == null) return false;
        foreach (PrizeSample p in prizes)
            if (AddCardAward(p)) return true;
        return false;
    }

    public void AdvanceProgress(int groupId)
    {
        HeroRoad road;
        if (roads.TryGetValue(groupId, out road)) road.progress++;
    }

    public bool IsAllPlayed(int groupId)
    {
        HeroRoad road;
        return roads.TryGetValue(groupId, out road) && road.unlocked == road.progress;
    }

    // The roads of the type that are the sample sid (sid above 0) or still
    // have a playable mission.
    public List<HeroRoad> GetRoads(int type, int sid)
    {
        List<HeroRoad> found = new List<HeroRoad>();
        foreach (HeroRoad r in roads.Values)
            if (r.sample.value2 == type && ((sid > 0 && r.sample.sid == sid) || r.progress < r.unlocked)) found.Add(r);
        return found;
    }

    public int GetTotalPlayable()
    {
        int n = 0;
        foreach (HeroRoad r in roads.Values) n += r.unlocked - r.progress;
        return n;
    }

    public int GetTotalPlayableOfType(int type)
    {
        int n = 0;
        foreach (HeroRoad r in roads.Values)
            if (r.sample.value2 == type) n += r.unlocked - r.progress;
        return n;
    }

    // The mark shown to the player: some road has a positive counter.
    public bool HasMark() { return HasAnyProgress(); }

    public bool HasAnyProgress()
    {
        foreach (HeroRoad r in roads.Values)
            if (r.progress >= 1) return true;
        return false;
    }

    // The roads whose current mission the first army can win: its power
    // plus the mission's share of the substitutes' power reaches the
    // mission's required power.
    public int CountBeatableRoads()
    {
        ArmyManager armies = ArmyManager.GetInstance();
        return CountBeatableRoads(armies.GetFirstArmyPower(), armies.GetFirstArmySubstitutesPower());
    }

    public int CountBeatableRoads(int basePower, int extraPower)
    {
        int n = 0;
        foreach (HeroRoad r in roads.Values)
        {
            MissionSample m = r.GetCurrentMission();
            if (m == null) continue;
            int power = basePower + (int)(HeroRoad.Entry(m.powerPercents, 0) / 100.0 * extraPower);
            if (power >= HeroRoad.Entry(m.requiredPowers, 0)) n++;
        }
        return n;
    }

    public HeroRoad GetCurrentRoad() { return currentRoad; }
    // A hero-road battle is under way while a road is current.
    public bool IsActive() { return currentRoad != null; }
    public void SetCurrentRoad(HeroRoad road) { currentRoad = road; }
    public void ClearCurrentRoad() { currentRoad = null; }

    public bool IsCurrentRoadMissionFlagged() { return currentRoad != null && currentRoad.IsCurrentMissionFlagged(); }

    public void RequestRoad(string argument) { PortRegistry.get_Instance().GetPort<HeroRoadPort>().Access(argument); }
}
