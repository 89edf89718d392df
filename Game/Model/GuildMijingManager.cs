// The guild secret realms: each realm's open state and costs, and its info
// with per-entry values. Records are found by realm id and updated in place,
// so windows holding one see every change.
using System;
using System.Collections.Generic;

public class GuildMijingRealmRow
{
    public int[] guildCosts = new int[0];
    public int[] playerCosts = new int[0];
    public string[] entryIds = new string[0];
}

public class GuildMijingInfo
{
    // Raised when a realm opens or closes; the cross-server fight raises it
    // too.
    public const int RealmEventId = 41;

    public readonly string id;
    // The realm table's fields.
    public string name = "";
    public string text = "";
    public string pictureName = "";
    public PrizeSample[] prizes = new PrizeSample[0];
    // The level of the guild's realm building the realm needs.
    public int number;
    public int duration;
    public int requiredLevel;
    public bool open;
    public int state;
    public bool secondFlag;
    public int guildCostIndex;
    public int playerCostIndex;
    public int[] guildCosts = new int[0];
    public int[] playerCosts = new int[0];

    public GuildMijingInfo(string id) { this.id = id; }

    // The realm's own change channel, which its rows follow.
    public string ChangeEventName { get { return ProtocolLiterals.MijingEventName + ":" + id; } }

    public void SetOpened(bool flag)
    {
        open = flag;
        EventDispatcher.SendEvent(RealmEventId, ChangeEventName);
        EventDispatcher.SendEvent(RealmEventId, ProtocolLiterals.MijingEventName);
    }

    public int GuildCost() { return Cost(guildCosts, guildCostIndex, "guild"); }

    public int PlayerCost() { return Cost(playerCosts, playerCostIndex, "player"); }

    private int Cost(int[] costs, int index, string whose)
    {
        if (index < 0 || index >= costs.Length)
            throw new ReplyFormatException("realm " + id + " has no " + whose + " cost at index " + index);
        return costs[index];
    }
}

public class GuildMijingEntry
{
    public readonly string id;
    public int value;

    public GuildMijingEntry(string id) { this.id = id; }
}

// One secret realm: the two values and entries the server reports, and the
// fight points its table gives.
public class GuildMijingInfo2
{
    public string id;
    public int value1;
    public int value2;
    public readonly List<GuildMijingEntry> entries = new List<GuildMijingEntry>();
    public List<GuildMijingPointInfo> points = new List<GuildMijingPointInfo>();

    public GuildMijingInfo2() { }
    public GuildMijingInfo2(string id) { this.id = id; }

    public GuildMijingEntry FindPoint(string entryId) { return entries.Find(e => e.id == entryId); }
}

public class GuildMijingRankData
{
    public string textA;
    public string textB;
    public int rank;
    public int valueC;
    public int valueD;
    public int valueE;
}

public class GuildMijingApplicant
{
    public string text1;
    public string text2;
    public int value1;
    public int value2;
    public int value3;
}

public class GuildMijingAwardData
{
    public int value1;
    public int value2;
    public List<GuildMijingApplicant> entries = new List<GuildMijingApplicant>();
}

public class GuildMijingManager
{
    private static GuildMijingManager instance;

    // The realm table by realm id: costs and the ids of the info's entries.
    public readonly Dictionary<string, GuildMijingRealmRow> realms = new Dictionary<string, GuildMijingRealmRow>();
    public readonly List<GuildMijingInfo> infos = new List<GuildMijingInfo>();
    public readonly List<GuildMijingInfo2> infos2 = new List<GuildMijingInfo2>();

    public static GuildMijingManager GetInstance()
    {
        if (instance == null) instance = new GuildMijingManager();
        return instance;
    }

    public static void Reset() { instance = null; }

    // The realm being entered, set by the realm list's entries.
    public GuildMijingInfo current;
    // The point whose fight was asked for, until the battle's awards show
    // (or the fight was refused): the battle is then a guild fight, whose
    // awards its own window shows in the battle scene.
    [NonSerialized] public GuildMijingPointInfo fightingPoint;

    // The prize of that leading number among the realms' prizes, the
    // current realm's first; null when none has it.
    public PrizeSample FindPrize(int lead)
    {
        List<GuildMijingInfo> order = new List<GuildMijingInfo>();
        if (current != null) order.Add(current);
        order.AddRange(infos);
        foreach (GuildMijingInfo r in order)
            foreach (PrizeSample p in r.prizes)
                if (p != null && p.lead == lead) return p;
        return null;
    }

    public const string NoRealmAfterFightLine = "guild realm: no realm to enter again, the battle goes back to the main scene";

    // Enters the current realm; the reply's state opens its map, a refusal
    // brings the realm list back to ask for the realms again. From a
    // realm fight's award windows with no realm to enter the battle still
    // goes back.
    public void EnterRealm()
    {
        if (current == null)
        {
            if (BattleSceneController.get_Instance() != null)
            {
                Log.Warn(NoRealmAfterFightLine);
                BattleSceneController.LeaveForMainScene(null);
            }
            MaskWindow.Unlock();
            return;
        }
        PortRegistry.get_Instance().GetPort<GuildMijingInfoPort>().Access(OnEnterReply, current.id);
    }

    public const string EnteredLine = "guild realm: entered, the main scene loads under the cover for realm ";
    public const string NoSceneLoaderLine = "guild realm: no scene loader, the map opens over what stands";

    public const string LeftFightLine = "into the realm";

    // Entered, the realm's map opens in the main scene loaded anew under
    // the blank cover; refused, the list asks for the realms' state again
    // once the scene is in. Entered from a realm fight's award windows, the
    // load leaves the battle scene: the battle lets go of its scene first,
    // and the main menu stands under the map (or, refused, alone) in place
    // of the battle's windows.
    public void OnEnterReply(GuildMijingInfo2 state)
    {
        WindowManager windows = WindowManager.get_Instance();
        GuildMijingInfo realm = current;
        SceneLoader loader = SceneLoader.Instance;
        bool fromBattle = BattleSceneController.get_Instance() != null;
        if (loader == null)
        {
            // No scene to load: the map opens over what stands.
            Log.Warn(NoSceneLoaderLine);
            if (state != null && realm != null) windows.OpenWindowWithCallback<GuildMijingWindow>(delegate(GuildMijingWindow w) { w.Init(realm, state); });
            else RequestListState();
            return;
        }
        if (state != null && realm != null)
        {
            Log.Debug(EnteredLine + realm.id);
            Action openMap = delegate
            {
                windows.OpenWindowWithCallback<GuildMijingWindow>(delegate(GuildMijingWindow w) { w.Init(realm, state); });
            };
            windows.OpenWindowWithCallback<EmptyWindow>(delegate { LoadMainScene(loader, fromBattle, openMap); });
            return;
        }
        windows.OpenWindowWithCallback<EmptyWindow>(delegate { LoadMainScene(loader, fromBattle, RequestListState); });
    }

    private static void LoadMainScene(SceneLoader loader, bool fromBattle, Action then)
    {
        if (!fromBattle)
        {
            loader.LoadScene(SceneLoader.MainScene, null, then);
            return;
        }
        // Another way out of the battle already taken leads on by itself.
        if (!BattleSceneController.LeaveBattle(LeftFightLine)) return;
        WindowManager windows = WindowManager.get_Instance();
        loader.LoadScene(SceneLoader.MainScene, null, delegate
        {
            windows.battleContext = null;
            windows.OpenWindowWithCallback<MainMenuWindow>(delegate { then(); });
        });
        BattleSceneController.ReleaseBattleResources();
    }

    private static void RequestListState()
    {
        GuildMijingListWindow list = GuildMijingListWindow.current;
        if (list != null && !list.isDestroyed) list.RequestState();
        MaskWindow.Unlock();
    }

    // A realm's costs and entry ids: the ones set here, else the realm
    // table's prices and the point table's point keys; none for a realm
    // neither table has.
    private GuildMijingRealmRow Row(string id)
    {
        GuildMijingRealmRow row;
        if (realms.TryGetValue(id, out row)) return row;
        row = new GuildMijingRealmRow();
        GuildMijingInfo configured = GuildMijingInfoTable.GetInstance().GetInfo(id);
        if (configured != null)
        {
            row.guildCosts = configured.guildCosts;
            row.playerCosts = configured.playerCosts;
        }
        GuildMijingInfo2 points = GuildMijingPointTable.GetInstance().CreateInfo(id);
        if (points != null) row.entryIds = points.points.ConvertAll(p => p.text1).ToArray();
        realms[id] = row;
        return row;
    }

    public GuildMijingInfo GetRealm(string id)
    {
        GuildMijingInfo info = infos.Find(i => i.id == id);
        if (info != null) return info;
        GuildMijingRealmRow row = Row(id);
        info = GuildMijingInfoTable.GetInstance().GetInfo(id) ?? new GuildMijingInfo(id);
        info.guildCosts = row.guildCosts;
        info.playerCosts = row.playerCosts;
        infos.Add(info);
        return info;
    }

    public GuildMijingInfo2 GetOrAddInfo2(string id)
    {
        GuildMijingInfo2 info = infos2.Find(i => i.id == id);
        if (info != null) return info;
        info = new GuildMijingInfo2(id);
        foreach (string entry in Row(id).entryIds) info.entries.Add(new GuildMijingEntry(entry));
        infos2.Add(info);
        return info;
    }
}
