// The expedition's current record and the settings that list its dungeon
// entrance, as far as the dungeon manager reads them.
public class ExpeditionManager
{
    private static ExpeditionManager instance;

    public int currentValue;
    // Lists the mine entrance among the dungeon entrances.
    public bool featureOn;

    // The expedition state as the server last sent it; none when the reply
    // was no list.
    public ErlTerm[] state;

    public static ExpeditionManager get_Instance()
    {
        if (instance == null) instance = new ExpeditionManager();
        return instance;
    }

    // Set when an expedition battle starts; the battle's return takes it.
    public static bool expeditionBattle;

    // The hit points each card of the expedition kept, by card uid.
    public readonly System.Collections.Generic.Dictionary<string, int> cardRecords = new System.Collections.Generic.Dictionary<string, int>();

    public bool HasRecord(string uid) { return uid != null && cardRecords.ContainsKey(uid); }

    public int GetRecordValue(string uid)
    {
        int v;
        return uid != null && cardRecords.TryGetValue(uid, out v) ? v : 0;
    }

    public void SetRecordValue(string uid, int value) { if (uid != null) cardRecords[uid] = value; }

    // Back from an expedition battle: the expedition's state is asked anew
    // and the main window opens over it.
    public void ContinueBattleReturn()
    {
        expeditionBattle = false;
        NuvraEngine.Camera ui = WindowManager.get_Instance().uiCamera;
        if (ui != null) ui.clearFlags = NuvraEngine.CameraClearFlags.SolidColor;
        PortRegistry.get_Instance().GetPort<ExpeditionInfoPort>().Access(delegate { WindowManager.get_Instance().OpenMainWindow(); });
    }

    // The results waiting for the player, as the state reply last said; a
    // reply without the count, or with one below 0, leaves none.
    public int pendingCount;

    public int GetPendingCount() { return pendingCount; }

    public void ReadExpedition(ErlList list)
    {
        state = list == null ? null : list.value ?? new ErlTerm[0];
    }
}
