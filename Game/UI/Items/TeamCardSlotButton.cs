// One card position of the team editor: the card placed there, or an empty
// position. In team-edit mode (2) every change is written straight into the
// edited army's row at the slot's index; a card dropped on the slot swaps
// places with this slot's card, unless the drop would take the team's last
// main card into the alternate row. Modes 1 and 3 only show. The card shows
// its training bonus, pulsing, and a mark when it also stands in one of the
// two other teams.
using System;
using NuvraEngine;

public class TeamCardSlotButton : RoleView
{
    public const int PassiveMode = 1;
    public const int TeamEditMode = 2;
    public const int ShowOnlyMode = 3;
    public const string EmptyFrameSprite = "team_empty";
    public const string OtherTeamSprite = "team_other";
    public const int OtherTeamMarkWidth = 33;
    public const int OtherTeamMarkHeight = 53;
    public const string TrainingBonusPrefix = "+";
    public const string LastCardTitleKey = TeamCardDragItem.LastCardTitleKey;
    public const string LastCardTextKey = TeamCardDragItem.LastCardTextKey;

    public UIAtlasSprite decorSprite;
    public UIAtlasSprite frameSprite;
    public GameObject cardPlate;
    public UIAtlasSprite otherTeamMark;
    public int mode = TeamEditMode;
    public int slotIndex;
    public bool isSubstitute;
    [NonSerialized] public bool isDragging;
    // How often a drop on this slot asked the editor to work the team out
    // again.
    [NonSerialized] public int teamRefreshes;

    public TeamEditWindow Editor { get { return ownerWindow as TeamEditWindow; } }

    private static Army EditedArmy { get { return ArmyManager.GetInstance().workingArmy; } }

    // The sum of the card's five training levels.
    public static int TrainingBonus(Card c)
    {
        if (c == null) return 0;
        return c.GetTrainingLevel1() + c.GetTrainingLevel2() + c.GetTrainingLevel3() + c.GetTrainingLevel4() + c.GetTrainingLevel5();
    }

    public static string TrainingBonusText(int sum) { return sum > 0 ? TrainingBonusPrefix + sum : ""; }

    public void SetCard(Card value, int slotMode)
    {
        mode = slotMode;
        if (value == null)
        {
            WriteToArmy(Army.EmptyPosition);
            Clear();
            return;
        }
        if (slotMode == TeamEditMode) WriteToArmy(value.uid);
        ShowCard(value);
    }

    public void SetCardAndMode(int slotMode, Card value) { SetCard(value, slotMode); }

    // Writes the position of the slot's row in the edited army; an index
    // outside the row writes nothing.
    public void WriteToArmy(string uid)
    {
        Army army = EditedArmy;
        if (army == null) return;
        string[] row = isSubstitute ? army.substituteUids : army.mainUids;
        if (row == null || slotIndex < 0 || slotIndex >= row.Length) return;
        row[slotIndex] = uid;
    }

    public new void Clear()
    {
        if (Live(iconTexture))
        {
            iconTexture.mainTexture = null;
            iconTexture.gameObject.SetActive(false);
        }
        if (levelLabel != null) levelLabel.text = "";
        if (Live(decorSprite)) decorSprite.gameObject.SetActive(false);
        card = null;
        if (Live(typeSprite)) typeSprite.gameObject.SetActive(false);
        if (frameSprite != null) frameSprite.spriteName = EmptyFrameSprite;
        if (emptyMark != null) emptyMark.SetActive(true);
        if (cardPlate != null) cardPlate.SetActive(false);
        if (Live(otherTeamMark)) otherTeamMark.gameObject.SetActive(false);
        if (Live(bonusLabel)) bonusLabel.gameObject.SetActive(false);
    }

    public void ShowCard(Card value)
    {
        card = value;
        if (emptyMark != null) emptyMark.SetActive(false);
        if (Live(iconTexture)) iconTexture.gameObject.SetActive(true);
        if (Live(decorSprite)) decorSprite.gameObject.SetActive(true);
        if (cardPlate != null) cardPlate.SetActive(true);
        Init(value, ownerWindow, viewCallback);
        ShowBonus();
        if (decorSprite != null) decorSprite.spriteName = "";
        if (levelLabel != null) levelLabel.text = LevelPrefix + value.GetLevel();
        if (Live(typeSprite))
        {
            typeSprite.gameObject.SetActive(true);
            // The sheets name the category marks by the category's number,
            // as every card portrait shows them.
            CardTypeMark.Show(typeSprite, value.GetCardType());
        }
        if (frameSprite != null) frameSprite.spriteName = QualityManager.GetQualityCardSprite(value.GetQuality());
        ShowOtherTeamMark();
    }

    public void ShowBonus()
    {
        int sum = TrainingBonus(card);
        if (bonusLabel == null) return;
        bonusLabel.text = TrainingBonusText(sum);
        if (Live(bonusLabel)) bonusLabel.gameObject.SetActive(sum > 0);
    }

    // Whether one of the two other teams holds the card.
    public static bool InOtherTeam(string uid)
    {
        if (string.IsNullOrEmpty(uid)) return false;
        foreach (Army other in ArmyManager.GetInstance().spareArmies)
        {
            if (other == null) continue;
            if ((other.mainUids != null && Array.IndexOf(other.mainUids, uid) >= 0)
                || (other.substituteUids != null && Array.IndexOf(other.substituteUids, uid) >= 0)) return true;
        }
        return false;
    }

    private void ShowOtherTeamMark()
    {
        if (otherTeamMark == null) return;
        bool shown = card != null && InOtherTeam(card.uid);
        if (Live(otherTeamMark)) otherTeamMark.gameObject.SetActive(shown);
        if (!shown) return;
        otherTeamMark.spriteName = OtherTeamSprite;
        otherTeamMark.width = OtherTeamMarkWidth;
        otherTeamMark.height = OtherTeamMarkHeight;
    }

    // The bonus pulses while it shows.
    public override void OnFrame()
    {
        if (Live(bonusLabel) && bonusLabel.gameObject.activeSelf) bonusLabel.alpha = BehaviourBase.ReadablePulseValue();
    }

    public override void Update()
    {
        base.Update();
        OnFrame();
    }

    // A team-edit place's tap opens the card book on its card (the book
    // hides the editor and comes back to it), or the choice of a card for
    // an empty place; a chooser's cell chooses its card. The passive modes
    // only run the portrait's own tap.
    public override void DoClickCallback()
    {
        TeamEditWindow editor = Editor;
        if (mode == TeamEditMode && editor != null)
        {
            editor.OnSlotClicked(gameObject);
            base.DoClickCallback();
            return;
        }
        CardChooseWindow chooser = ownerWindow as CardChooseWindow;
        if (mode != PassiveMode && mode != ShowOnlyMode && chooser != null)
        {
            base.DoClickCallback();
            ChooseFor(chooser);
            return;
        }
        base.DoClickCallback();
        MaskWindow.Unlock();
    }

    // A cell of the card chooser: the chooser keeps this card as its
    // choice. A card to share goes to the chat the chooser was opened for;
    // for the team editor the chooser steps aside and the card shows in its
    // own book, whose Choose puts it in the team and whose close brings the
    // chooser back.
    private void ChooseFor(CardChooseWindow chooser)
    {
        if (card != null && chooser.mode == CardChooseWindow.ChatMode)
        {
            chooser.chosenCard = card;
            chooser.ShareChosen(this);
            return;
        }
        if (chooser.placed || card == null || chooser.mode != CardChooseWindow.TeamEditMode)
        {
            MaskWindow.Unlock();
            return;
        }
        chooser.PlayCloseAnimation();
        chooser.chosenCard = card;
        CardBookWindow.ShowCard(card, CardBookWindow.ChooseMode, delegate
        {
            if (chooser.isDestroyed) return;
            chooser.ShowWindow();
        });
    }

    // A drag starts only from a card of a team-edit slot.
    public bool Drags { get { return mode == TeamEditMode && card != null && Editor != null; } }

    public override void HandleDrag(Vector2 delta)
    {
        base.HandleDrag(delta);
        if (!Drags) return;
        isDragging = true;
    }

    // Whether a drop of the source's card on this slot is refused: it
    // would take the team's last main card into an empty alternate place.
    public static bool RefusesDrop(int armyCards, bool targetEmpty, bool targetIsSubstitute, bool sourceIsSubstitute)
    {
        return armyCards <= 1 && targetEmpty && targetIsSubstitute && !sourceIsSubstitute;
    }

    private static Action<MessageWindow> lastCardNotice;

    public override void HandleDrop(GameObject dropped)
    {
        base.HandleDrop(dropped);
        if (mode == PassiveMode || mode == ShowOnlyMode) return;
        TeamCardSlotButton source = dropped == null ? null : dropped.GetComponent<TeamCardSlotButton>();
        // A place carried by the editor's drag settles its drop itself when
        // the carry ends, through this slot: one drop, one swap.
        if (source == null || source.GetComponent<TeamCardDragItem>() != null) return;
        DropFrom(source);
    }

    // The drop of the source slot's card on this slot. True when the cards
    // moved.
    public bool DropFrom(TeamCardSlotButton source)
    {
        if (mode == PassiveMode || mode == ShowOnlyMode) return false;
        if (source == null || source == this || source.card == null) return false;
        TeamEditWindow editor = Editor;
        int cards = editor == null ? CountMainCards(EditedArmy) : editor.CountArmyCards();
        if (RefusesDrop(cards, card == null, isSubstitute, source.isSubstitute))
        {
            if (editor != null) editor.HandleDroppedObject(source.gameObject);
            if (lastCardNotice == null)
                lastCardNotice = delegate(MessageWindow w)
                {
                    w.Init(1, WindowManager.Text(WindowManager.ConfirmTextKey), null,
                        WindowManager.Text(LastCardTitleKey) + "\n" + WindowManager.Text(LastCardTextKey), null);
                };
            WindowManager windows = WindowManager.get_Instance();
            if (windows != null) windows.OpenPopupWithCallback<MessageWindow>(lastCardNotice);
            return false;
        }
        source.isDragging = false;
        Card mine = card, theirs = source.card;
        SetCard(theirs, TeamEditMode);
        source.SetCard(mine, TeamEditMode);
        teamRefreshes++;
        if (editor != null) editor.OnSlotsSwapped(this, source);
        return true;
    }

    private static int CountMainCards(Army army)
    {
        int n = 0;
        if (army != null && army.mainUids != null) foreach (string uid in army.mainUids) if (Army.IsFilled(uid)) n++;
        return n;
    }

    private static bool Live(Component c) { return c != null && c.GetInstanceID() != 0; }
}
