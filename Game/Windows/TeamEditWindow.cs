// The team editor: the cards of the first army in its team places and its
// reserve places; a card is dragged from one place onto another, and the
// places then write the army back.
using NuvraEngine;

public class TeamEditWindow : WindowBase
{
    // The object dropped last, handed over by the drop forwarding.
    [System.NonSerialized] public GameObject lastDropped;

    public virtual void OnDropObject(GameObject dropped) { lastDropped = dropped; }
    // The editing mode its opener asks for.
    [System.NonSerialized] public int mode;
    // 1 when a battle's way back opened it.
    [System.NonSerialized] public int backFromBattle;
    public void SetMode(int value) { mode = value; }

    // The hit-point bar a card view gets in its place.
    public GameObject hitPointBarPrefab;
    public RoleView[] teamPlaces = new RoleView[0];
    public RoleView[] reservePlaces = new RoleView[0];
    // Shown while a mission is in progress: it asks whether to go on with it.
    public GameObject goOnMissionButton;
    public const string GoOnMissionButton = "GoOnMission";
    [System.NonSerialized] public int recordedMoves;

    // The army's cards in their places.
    public override void OnInit()
    {
        Army army = ArmyManager.GetInstance().FirstArmy();
        StorageManager storage = StorageManager.GetInstance();
        Fill(teamPlaces, army == null ? null : army.mainUids, storage);
        Fill(reservePlaces, army == null ? null : army.substituteUids, storage);
        if (goOnMissionButton != null) goOnMissionButton.SetActive(MissionManager.GetInstance().currentMission != null);
    }

    private void Fill(RoleView[] places, string[] uids, StorageManager storage)
    {
        for (int i = 0; i < places.Length; i++)
        {
            if (places[i] == null) continue;
            string uid = uids != null && i < uids.Length ? uids[i] : null;
            places[i].Init(Army.IsFilled(uid) ? storage.GetCard(uid) : null, this, null);
        }
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    // The team places first, then the reserve places; -1 for a view of
    // neither.
    public int SlotIndexOf(RoleView view)
    {
        if (view == null) return -1;
        int i = System.Array.IndexOf(teamPlaces, view);
        if (i >= 0) return i;
        i = System.Array.IndexOf(reservePlaces, view);
        return i >= 0 ? teamPlaces.Length + i : -1;
    }

    public bool IsReservePlace(RoleView view)
    {
        return view != null && System.Array.IndexOf(reservePlaces, view) >= 0;
    }

    public int CountArmyCards()
    {
        int n = 0;
        foreach (RoleView v in teamPlaces) if (v != null && v.card != null) n++;
        return n;
    }

    // The places' cards become the first army's main and substitute cards.
    public void RecordMove()
    {
        recordedMoves++;
        Army army = ArmyManager.GetInstance().FirstArmy();
        if (army == null) return;
        army.mainUids = UidsOf(teamPlaces);
        army.substituteUids = UidsOf(reservePlaces);
    }

    private static string[] UidsOf(RoleView[] places)
    {
        string[] uids = new string[places.Length];
        for (int i = 0; i < places.Length; i++)
            uids[i] = places[i] != null && places[i].card != null ? places[i].card.uid : Army.EmptyPosition;
        return uids;
    }

    public override void Refresh()
    {
        foreach (RoleView v in teamPlaces) if (v != null) v.Refresh();
        foreach (RoleView v in reservePlaces) if (v != null) v.Refresh();
    }

    public override void ButtonClicked(string name)
    {
        if (name == TitledWindow.CloseButton) CloseWindow();
        else if (name == GoOnMissionButton) TeamCardDragItem.AskMissionContinuation();
        else MaskWindow.Unlock();
    }
}
