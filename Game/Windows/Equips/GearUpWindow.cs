// The offer to put newly gained equipment on the team's cards that should
// wear it, each piece a compact row whose tap shows its detail over the
// battle and comes back to the offer, with one button: one put-on request a piece that has a card,
// every reply passing over the pieces left again, and once no piece left
// has a card the box closes and the game goes back to the mission's scene
// (or to the main scene). The way back is taken once, however many replies
// come after.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GearUpWindow : WindowBase
{
    public const string WearAllName = "wearAll";
    public const string CloseName = "close";
    public const string PieceRowName = "piece";
    public const string PutOnKey = "caption_put_on";
    public const string PutAllOnKey = "gear_up_put_all_on";
    // The rows the box has room for; more pieces are put on all the same.
    public const int ShownRows = 2;

    // The rows' layout and the row every piece's row is made from.
    public GameObject pieceGrid;
    public GameObject pieceRowTemplate;

    [NonSerialized] public List<Equip> equips = new List<Equip>();
    [NonSerialized] public bool left;
    // How the window finds a piece's card and sends its request; the
    // strengthening manager's and the wear port's unless a caller sets them.
    [NonSerialized] public Func<Equip, Card> targetOf;
    [NonSerialized] public Action<Card, Equip> sendWear;
    [NonSerialized] public Action leave;

    public void Init(List<Equip> pieces)
    {
        equips = pieces ?? new List<Equip>();
        ShowPieces();
    }

    // One row a piece, the first pieces the box has room for.
    public void ShowPieces()
    {
        if (pieceGrid == null || pieceRowTemplate == null) return;
        foreach (EquipInfoItem old in pieceGrid.GetComponentsInChildren<EquipInfoItem>(true))
            if (old.gameObject != pieceRowTemplate) DestroyImmediate(old.gameObject);
        for (int i = 0; i < equips.Count && i < ShownRows; i++)
        {
            GameObject made = UIToolkitUtil.AddChild(pieceGrid, pieceRowTemplate);
            made.name = PieceRowName;
            made.SetActive(true);
            EquipInfoItem row = made.GetComponent<EquipInfoItem>();
            row.SetOwnerWindow(this);
            row.ShowEquip(equips[i]);
        }
        UIChildLayout layout = pieceGrid.GetComponent<UIChildLayout>();
        if (layout != null) layout.Reposition();
        // One button puts on every piece listed: with more than one its word
        // says so.
        Transform button = transform.Find("Content/" + WearAllName);
        UITextLabel word = button == null ? null : button.GetComponentInChildren<UITextLabel>();
        if (word != null) word.text = TextTableManager.GetInstance().GetText(equips.Count > 1 ? PutAllOnKey : PutOnKey);
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == WearAllName) WearAll();
        // Leaving without putting anything on takes the same way back.
        else if (buttonName == CloseName) Leave();
        // A piece's row opens its detail, whose start frees the screen.
        else if (buttonName != PieceRowName) MaskWindow.Unlock();
    }

    private Card TargetOf(Equip e)
    {
        return targetOf != null ? targetOf(e) : IncreaseManager.GetInstance().FindArmyCardFor(e);
    }

    // One pass: each piece with a card is sent and taken from the list; the
    // piece that moves into a taken piece's place waits for the next pass.
    public static int Pass(List<Equip> list, Func<Equip, Card> target, Action<Card, Equip> send)
    {
        int sent = 0;
        for (int i = 0; i < list.Count; i++)
        {
            Equip e = list[i];
            Card c = target(e);
            if (c == null) continue;
            send(c, e);
            list.RemoveAt(i);
            sent++;
        }
        return sent;
    }

    public void WearAll()
    {
        bool any = equips.Exists(e => TargetOf(e) != null);
        BehaviourBase.DebugLog("gear up: a card for a piece " + any + ", pieces " + equips.Count);
        if (any)
        {
            Pass(equips, TargetOf, Send);
            return;
        }
        Leave();
    }

    private void Send(Card card, Equip piece)
    {
        BehaviourBase.DebugLog("gear up: " + card.uid + " puts on " + NameOf(piece));
        if (sendWear != null)
        {
            sendWear(card, piece);
            return;
        }
        GearUpWindow self = this;
        PortRegistry.get_Instance().GetPort<EquipWearPort>().Access(card.uid, card.sid, piece.uid, piece.GetEquipType(),
            delegate { self.WearAll(); });
    }

    // A piece whose row the tables lack is named by its uid.
    private static string NameOf(Equip piece)
    {
        return EquipSampleManager.GetInstance().IsRowMissing(piece.sid) ? piece.uid : piece.GetName();
    }

    // Once a window: the replies that come after the list has emptied find
    // the way back taken.
    public void Leave()
    {
        if (left) return;
        left = true;
        // The box goes first, so that the window the way on shows (the
        // preparation it stood over) answers the player's taps.
        if (!isDestroyed && !closeRequested && state != (int)WindowState.Closed) CloseWindow();
        if (leave != null)
        {
            leave();
            return;
        }
        MissionSceneController road = MissionSceneController.instance;
        if (road != null)
        {
            road.ReturnToMainSceneFromBattle();
            return;
        }
        GameController game = GameController.instance;
        if (SceneLoader.Instance != null)
            SceneLoader.Instance.LoadScene(SceneLoader.MainScene, null, game == null ? (Action)null : game.OnLoginSceneLoaded);
        else MaskWindow.Unlock();
    }
}
