// The two windows that send a team into a mine: the choice of the work
// time, and the team itself (up to five cards, a formation and a beast)
// with the occupation or join it sends.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class MineSelectTimeWindow : WindowBase
{
    public const string CloseName = "close";
    public const string ConfirmName = "confirm";
    public const string SelectedSprite = "btn_blue_normal";
    public const string NormalSprite = "btn_green_normal";
    public const string ChooseFirstTextKey = "mine_time_choose_first";

    // One per time option, named after its button, in option order.
    public UIAtlasSprite[] optionSprites = new UIAtlasSprite[0];
    public ButtonBase confirmButton;
    [NonSerialized] public Action<Mine> mineCreated;
    [NonSerialized] public int selectedOption = -1;

    public override void OnBegin()
    {
        MaskWindow.Unlock();
        // Shut, and saying why, until a time is chosen.
        if (confirmButton != null)
        {
            confirmButton.offText = WindowManager.Text(ChooseFirstTextKey);
            confirmButton.SetDisabled(true);
        }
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
        if (confirmButton != null) confirmButton.SetDisabled(false);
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
    public const string FormationName = "formation";
    public const string BeastName = "beast";
    public const string BeastPictureName = "beastPicture";
    public const string NoFreeCardsTextId = "mine_no_free_cards";
    public const string NoTeamTextId = "mine_no_team";
    // The beast window's view for a team's beast choice.
    public const int BeastChoiceView = 2;

    [NonSerialized] public string joinUid = "";
    [NonSerialized] public Action<Mine> onDone;
    [NonSerialized] public Action onClosed;
    public UITextLabel formationLabel;
    public UITextLabel powerLabel;
    // The five card places: a card's portrait, or the empty place's button.
    public RoleView[] cardViews = new RoleView[0];
    public ButtonBase[] emptyPlaces = new ButtonBase[0];
    public UITextureImage beastPicture;
    public UITextLabel beastNameLabel;
    public UITextureImage beastEmpty;
    public GameObject beastObject;
    // Shut while no place holds a card: a tap says the cards come first.
    public ButtonBase confirmButton;
    [NonSerialized] public Card beastCard;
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
        if (formationLabel != null) formationLabel.text = FormationTitle(team.formationSid);
        if (powerLabel != null) powerLabel.text = team.GetCombatPower().ToString();
        ShowBeast();
        ShowConfirm();
        for (int i = 0; i < team.mainUids.Length; i++)
        {
            Card card = Army.IsFilled(team.mainUids[i]) ? StorageManager.GetInstance().GetCard(team.mainUids[i]) : null;
            RoleView view = i < cardViews.Length ? cardViews[i] : null;
            ButtonBase empty = i < emptyPlaces.Length ? emptyPlaces[i] : null;
            if (card != null && view != null)
            {
                view.gameObject.SetActive(true);
                view.Init(card, this, OnCardClicked);
                if (view.selectionMark != null) view.selectionMark.SetActive(true);
                if (empty != null) empty.gameObject.SetActive(false);
            }
            else
            {
                if (view != null) view.gameObject.SetActive(false);
                if (empty != null) empty.gameObject.SetActive(true);
            }
        }
    }

    public static bool HasAnyCard(Army team)
    {
        if (team == null || team.mainUids == null) return false;
        foreach (string uid in team.mainUids) if (Army.IsFilled(uid)) return true;
        return false;
    }

    private void ShowConfirm()
    {
        if (confirmButton == null) return;
        bool any = HasAnyCard(team);
        confirmButton.SetDisabled(!any);
        confirmButton.offText = any ? null : WindowManager.Text(NoTeamTextId);
    }

    // A formation the table lacks shows no name rather than stopping the
    // window.
    public static string FormationTitle(int sid)
    {
        try
        {
            FormationSample f = FormationSampleManager.GetInstance().GetSample(sid);
            return f == null ? "" : f.name;
        }
        catch (ConfigException e)
        {
            Log.Warn("mine team: formation " + sid + " not listed: " + e.Message);
            return "";
        }
    }

    private void ShowBeast()
    {
        beastCard = Army.IsFilled(team.beastUid) ? StorageManager.GetInstance().GetBeast(team.beastUid) : null;
        bool shown = beastCard != null;
        // The name line stays under the picture: the beast's name, or words
        // saying the team has none.
        if (beastObject != null) beastObject.SetActive(true);
        if (beastPicture != null) beastPicture.gameObject.SetActive(shown);
        if (beastNameLabel != null) beastNameLabel.gameObject.SetActive(true);
        if (beastEmpty != null) beastEmpty.gameObject.SetActive(!shown);
        if (!shown && beastNameLabel != null) beastNameLabel.text = WindowManager.Text(MineTeamViewWindow.NoBeastTextKey);
        if (shown)
        {
            if (beastPicture != null) ResourcesManager.get_Instance().LoadBundle(RoleView.IconPrefixBeside(beastNameLabel) + beastCard.GetIconId(), beastPicture);
            if (beastNameLabel != null) beastNameLabel.text = beastCard.GetName();
        }
        else if (beastEmpty != null) ResourcesManager.get_Instance().LoadBundle(TeamEditWindow.EmptyBeastPicture, beastEmpty);
    }

    // A tap on a filled place's portrait chooses that place's card anew.
    public void OnCardClicked(RoleView view)
    {
        if (team == null || view == null || view.card == null) return;
        int index = Array.IndexOf(team.mainUids, view.card.uid);
        if (index < 0) return;
        ChooseCard(index);
    }

    private void ChooseCard(int index)
    {
        selectedPlace = index;
        WindowManager.get_Instance().OpenPopupWithCallback<CardChooseWindow>(delegate(CardChooseWindow w) { w.InitForMine(this); });
    }

    public void SetFormation(int formationSid)
    {
        if (team == null) return;
        team.formationSid = formationSid;
        Refresh();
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
            case FormationName:
                ChooseFormation();
                return;
            case BeastName:
            case BeastPictureName:
                ChooseBeast();
                return;
            default:
                int place = PlaceIndex(name);
                if (place < 0 || team == null)
                {
                    MaskWindow.Unlock();
                    return;
                }
                ChooseCard(place);
                return;
        }
    }

    // The formation window shows the team it is handed as the team being
    // edited; the mine team is handed to it alone, so no team save ever
    // takes it for the player's first team.
    private void ChooseFormation()
    {
        if (team == null)
        {
            MaskWindow.Unlock();
            return;
        }
        MineTeamCreateWindow self = this;
        Army edited = team;
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<FormationSelectWindow>(delegate(FormationSelectWindow w)
        {
            ArmyManager armies = ArmyManager.GetInstance();
            Army kept = armies.workingArmy;
            armies.workingArmy = edited;
            try
            {
                w.Init(delegate(int chosen) { if (!self.isDestroyed && self.team == edited) self.SetFormation(chosen); }, edited.formationSid);
            }
            finally { armies.workingArmy = kept; }
        });
    }

    // The beast window writes its choice into this team and shows this
    // window again when it closes.
    private void ChooseBeast()
    {
        if (team == null)
        {
            MaskWindow.Unlock();
            return;
        }
        if (!BeastEvolveManager.GetInstance().HasAnyBeast())
        {
            MessageWindow.Show(TextTableManager.GetInstance().GetText(TeamEditWindow.NoBeastKey));
            return;
        }
        MineTeamCreateWindow self = this;
        Card current = beastCard;
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<BeastAttrWindow>(delegate(BeastAttrWindow w)
        {
            w.InitWithCallback(current, BeastChoiceView, delegate { if (!self.isDestroyed) self.Refresh(); });
        });
    }

    // The place of a place button's name, the number after its last
    // underscore ("Place_1" to "Place_5"); -1 for any other name.
    public static int PlaceIndex(string name)
    {
        int cut = name == null ? -1 : name.LastIndexOf('_');
        if (cut < 0) return -1;
        int n;
        if (!int.TryParse(name.Substring(cut + 1), System.Globalization.NumberStyles.None, System.Globalization.CultureInfo.InvariantCulture, out n)) return -1;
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
