// The two windows that send a team into a mine: the choice of the work
// time, and the team itself (up to five cards) with the occupation it sends.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class MineSelectTimeWindow : WindowBase
{
    public const string CloseName = "close";
    public const string ConfirmName = "confirm";
    public const string SelectedSprite = "btn_blue_normal";
    public const string NormalSprite = "btn_green_normal";

    // One per time option, named after its button, in option order.
    public UIAtlasSprite[] optionSprites = new UIAtlasSprite[0];
    public ButtonBase confirmButton;
    [NonSerialized] public Action<Mine> mineCreated;
    [NonSerialized] public int selectedOption = -1;

    public override void OnBegin()
    {
        MaskWindow.Unlock();
        if (confirmButton != null) confirmButton.disabled = true;
    }

    public override void ButtonClicked(string name)
    {
        if (name == CloseName)
        {
            CloseWindow();
            return;
        }
        if (name == ConfirmName)
        {
            int option = ServerOption();
            Action<Mine> created = mineCreated;
            // The team window takes this one's place over the hub.
            WindowManager.get_Instance().OpenWindowWithCallback<MineTeamCreateWindow>(delegate(MineTeamCreateWindow w) { w.SetUpOccupy(option, created); });
            return;
        }
        if (confirmButton != null) confirmButton.disabled = false;
        for (int i = 0; i < optionSprites.Length; i++)
        {
            UIAtlasSprite s = optionSprites[i];
            if (s == null) continue;
            bool chosen = s.gameObject.name == name;
            if (chosen) selectedOption = i;
            s.spriteName = chosen ? SelectedSprite : NormalSprite;
        }
        MaskWindow.Unlock();
    }

    // The server's time options are counted from 1.
    public int ServerOption() { return selectedOption + 1; }
}

public class MineTeamCreateWindow : WindowBase
{
    public const string CloseName = "close";
    public const string ConfirmName = "confirm";
    public const string FillName = "fill";
    public const string NoFreeCardsTextId = "mine_no_free_cards";

    [NonSerialized] public string joinUid = "";
    [NonSerialized] public Action<Mine> onDone;
    [NonSerialized] public Action onClosed;
    public UITextLabel powerLabel;
    // The five card places: a card's name, or the empty place.
    public UITextLabel[] placeLabels = new UITextLabel[0];
    public ButtonBase[] emptyPlaces = new ButtonBase[0];
    [NonSerialized] public int timeOption;
    [NonSerialized] public int mode;
    [NonSerialized] public int selectedPlace;
    [NonSerialized] public Army team;

    public void SetUpOccupy(int option, Action<Mine> done)
    {
        mode = 1;
        timeOption = option;
        SetUp(done);
    }

    public void SetUpJoin(string uid, Action<Mine> done)
    {
        mode = 2;
        joinUid = uid ?? "";
        SetUp(done);
    }

    // The team starts empty, on the formation and beast of the player's
    // first team.
    private void SetUp(Action<Mine> done)
    {
        foreach (ButtonBase b in emptyPlaces) if (b != null) b.SetOwnerWindow(this);
        onDone = done;
        Army first = ArmyManager.GetInstance().GetFirstArmy();
        team = new Army(0, first == null ? 0 : first.formationSid, first == null ? "" : first.beastUid, Army.EmptyRow(), Army.EmptyRow(), 0);
        Refresh();
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void Refresh()
    {
        if (team == null) return;
        if (powerLabel != null) powerLabel.text = team.GetCombatPower().ToString();
        for (int i = 0; i < placeLabels.Length && i < team.mainUids.Length; i++)
        {
            Card card = Army.IsFilled(team.mainUids[i]) ? StorageManager.GetInstance().GetCard(team.mainUids[i]) : null;
            if (placeLabels[i] != null) placeLabels[i].text = card == null ? TextTableManager.GetInstance().GetText("mine_slot_empty") : card.GetName();
        }
    }

    // The first team's cards, then its substitutes, without empty places
    // and cards working in mines, into the five places in that order.
    public static string[] AutoFill(Army first)
    {
        List<string> free = new List<string>();
        MineManager mines = MineManager.get_Instance();
        if (first != null)
            foreach (string[] row in new[] { first.mainUids, first.substituteUids })
                foreach (string uid in row ?? new string[0])
                    if (uid != null && !mines.IsCardBusy(uid)) free.Add(uid);
        Log.Debug("mine team: " + free.Count + " free cards");
        if (free.Count == 0) MessageWindow.Show(TextTableManager.GetInstance().GetText(NoFreeCardsTextId));
        string[] places = Army.EmptyRow();
        for (int i = 0; i < places.Length && i < free.Count; i++) places[i] = free[i];
        return places;
    }

    public override void ButtonClicked(string name)
    {
        switch (name)
        {
            case CloseName:
                Close();
                return;
            case FillName:
                team.mainUids = AutoFill(ArmyManager.GetInstance().GetFirstArmy());
                Refresh();
                MaskWindow.Unlock();
                return;
            case ConfirmName:
                Confirm();
                return;
            default:
                int place = PlaceIndex(name);
                if (place < 0 || team == null)
                {
                    MaskWindow.Unlock();
                    return;
                }
                selectedPlace = place;
                WindowManager.get_Instance().OpenPopupWithCallback<CardChooseWindow>(delegate(CardChooseWindow w) { w.InitForMine(this); });
                return;
        }
    }

    public const string PlacePrefix = "Place_";

    // The place of a place button's name, "Place_1" to "Place_5"; -1 for
    // any other name.
    public static int PlaceIndex(string name)
    {
        if (name == null || !name.StartsWith(PlacePrefix, StringComparison.Ordinal)) return -1;
        int n;
        if (!int.TryParse(name.Substring(PlacePrefix.Length), System.Globalization.NumberStyles.None, System.Globalization.CultureInfo.InvariantCulture, out n)) return -1;
        return n >= 1 && n <= Army.Slots ? n - 1 : -1;
    }

    // The chosen card takes the selected place; a card the team already
    // holds leaves its old place.
    public bool PutCard(string uid)
    {
        if (team == null || string.IsNullOrEmpty(uid) || selectedPlace < 0 || selectedPlace >= team.mainUids.Length) return false;
        for (int i = 0; i < team.mainUids.Length; i++)
            if (team.mainUids[i] == uid) team.mainUids[i] = Army.EmptyPosition;
        team.mainUids[selectedPlace] = uid;
        Refresh();
        return true;
    }

    private void Confirm()
    {
        if (mode == 1)
            PortRegistry.get_Instance().GetPort<MineTeamCreatePort>().Access(OnDone, timeOption, team.mainUids, team.formationSid, team.beastUid);
        else
            PortRegistry.get_Instance().GetPort<MineTeamSendPort>().Access(OnJoinFailed, OnDone, joinUid, team.mainUids, team.formationSid, team.beastUid);
    }

    public void OnDone(Mine mine)
    {
        if (onDone != null) onDone(mine);
        foreach (string uid in team.mainUids)
            if (Army.IsFilled(uid)) MineManager.get_Instance().busyCards.Add(uid);
        Close();
    }

    public void OnJoinFailed()
    {
        Close();
        if (onClosed != null) onClosed();
    }

    private void Close()
    {
        team = null;
        CloseWindow();
    }
}
