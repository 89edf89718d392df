// One equipment slot of the card book: the piece the book's card wears in
// that part, or an empty slot. An empty slot shows a marker when a piece of
// the player's would fit it; its tap opens the list of those pieces, or,
// with nothing to fit, offers the way back to the main menu. A worn
// piece's tap opens its detail over the book. An empty slot writes the name
// of its part (Weapon, Helmet ...) across itself. The slot's part is the last
// character of its object's name ("Equip1" .. "Equip5"). Books that only
// show a card (context 100) never mark a slot, and their taps only show.
using System;
using NuvraEngine;

public class CardEquipSlotButton : ButtonBase
{
    public const int ChangeContext = 2;
    public const int ReadOnlyContext = 100;
    public const int NoContext = 0;
    // Before this tutorial step the slots are not open yet.
    public const int OpenGuideStep = 123002000;
    // The tutorial's step that points at a slot, and the game step it
    // reports for a player of the guide's level.
    public const int SlotGuideStep = 124004000;
    public const int GuideReportLevel = 6;
    public const int SlotReportStep = 33;
    // Where the slot number starts in the object's name.
    public const int NameNumberAt = 5;
    public const string IconPrefix = ListItemButton.IconPrefix;
    public const string LevelPrefix = "Lv.";
    public const string RefinePrefix = "+";
    public const string NotOpenKey = "card_equip_slot_not_open";
    public const string NothingFitsKey = "card_equip_slot_nothing_fits";
    public const string GoMainKey = "card_equip_slot_go_main";
    public const string CancelKey = "card_equip_slot_cancel";

    public UITextureImage iconImage;
    public UIAtlasSprite frameSprite;
    public UITextLabel levelLabel;
    public UITextLabel refineLabel;
    // The part's name, written across an empty slot.
    public UITextLabel partLabel;
    // A worn piece's name, on its plate across the slot's top; a slot
    // without one shows only the piece's level.
    public GameObject nameObject;
    public UITextLabel nameLabel;
    public string emptySpriteName = "frame_white";
    public GameObject hintObject;
    public int slotContext = ChangeContext;
    [NonSerialized] public Equip equip;
    [NonSerialized] public int slotIndex;
    [NonSerialized] public bool inStorage = true;
    // Whether the marker is wanted, as last worked out.
    [NonSerialized] public bool hintWanted;

    public bool IsReadOnly { get { return slotContext == ReadOnlyContext; } }

    public void SetContext(int value) { slotContext = value; }

    // The part the slot holds, read from the last character of its name;
    // 0 for a name that ends in no digit.
    public static int SlotNumberOf(string objectName)
    {
        if (string.IsNullOrEmpty(objectName)) return 0;
        return GameUtil.ParseInt(objectName.Substring(objectName.Length - 1));
    }

    // The refine text: the refine value in tens, none below ten.
    public static string RefineText(int refineValue)
    {
        int tens = refineValue / 10;
        return tens >= 1 ? RefinePrefix + tens : "";
    }

    public void ShowEquip(Equip value)
    {
        EquipSample sample = value == null ? null : value.GetSample();
        equip = sample == null ? null : value;
        if (equip != null)
        {
            if (iconImage != null && iconImage.GetInstanceID() != 0)
            {
                iconImage.gameObject.SetActive(true);
                ResourcesManager.get_Instance().LoadBundle(IconPrefix + sample.iconId, iconImage);
            }
            if (frameSprite != null) frameSprite.spriteName = QualityManager.GetQualityFrameSprite(sample.quality);
            if (levelLabel != null) levelLabel.text = LevelPrefix + equip.level;
            string refine = RefineText(equip.refineLevel);
            if (refineLabel != null)
            {
                refineLabel.text = refine;
                refineLabel.gameObject.SetActive(refine.Length > 0);
            }
        }
        else
        {
            if (refineLabel != null)
            {
                refineLabel.text = "";
                refineLabel.gameObject.SetActive(false);
            }
            if (frameSprite != null) frameSprite.spriteName = emptySpriteName;
            if (iconImage != null) iconImage.gameObject.SetActive(false);
            if (levelLabel != null) levelLabel.text = "";
        }
        if (nameLabel != null) nameLabel.text = sample == null || equip == null ? "" : sample.name;
        if (nameObject != null) nameObject.SetActive(equip != null && sample != null && !string.IsNullOrEmpty(sample.name));
        if (partLabel != null)
        {
            partLabel.text = equip == null ? EquipAttrWindow.PartText(SlotNumberOf(gameObject.name)) : "";
            partLabel.gameObject.SetActive(equip == null);
        }
        RefreshHint();
    }

    public void SetHintVisible(bool shown)
    {
        hintWanted = shown;
        if (hintObject != null) hintObject.SetActive(shown);
    }

    public bool HintShown { get { return hintWanted; } }

    public CardBookWindow Book { get { return ownerWindow as CardBookWindow; } }

    // The card book's modes 1 and 2 over the card chooser show the card
    // being chosen, not one to equip.
    public static bool AuxiliaryWindowOpen()
    {
        WindowManager windows = WindowManager.get_Instance();
        return windows != null && windows.FindWindow<CardChooseWindow>() != null;
    }

    private static bool OverChooser(int bookMode) { return (bookMode == 1 || bookMode == 2) && AuxiliaryWindowOpen(); }

    public void RefreshHint()
    {
        slotIndex = SlotNumberOf(HasObject ? gameObject.name : nameWithoutObject);
        CardBookWindow book = Book;
        int bookMode = book == null ? -1 : book.mode;
        bool shown = equip == null && !GuideManager.GetInstance().IsBeforeStep(OpenGuideStep)
            && slotContext != NoContext && slotContext != ReadOnlyContext && bookMode != TempItemRow.CardBookMode && !OverChooser(bookMode)
            && IncreaseManager.GetInstance().HasEquipForSlot(book == null ? null : book.CurrentCard(), slotIndex);
        SetHintVisible(shown);
    }

    public void RefreshCardBook()
    {
        CardBookWindow book = Book;
        if (book != null) book.RefreshEquipment();
    }

    public static void OnGoToMainConfirmed(MessageHandle result)
    {
        if (result != null && result.resultCode == 1) MainMenuWindow.BackToMain(0);
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        GuideManager guide = GuideManager.GetInstance();
        if (guide.IsBeforeStep(OpenGuideStep))
        {
            WindowManager.get_Instance().ShowMessage(WindowManager.Text(NotOpenKey), null);
            MaskWindow.Unlock();
            return;
        }
        if (guide.IsCurrentStep(SlotGuideStep))
        {
            Player me = PlayerManager.GetInstance().player;
            if (me != null && me.level == GuideReportLevel) GameController.ReportGameStep(SlotReportStep);
            guide.NextGuideStep();
        }
        CardBookWindow book = Book;
        int bookMode = book == null ? -1 : book.mode;
        Card card = book == null ? null : book.CurrentCard();
        if (card == null || bookMode == CardBookWindow.ItemIconMode || bookMode == TempItemRow.CardBookMode || OverChooser(bookMode))
        {
            MaskWindow.Unlock();
            return;
        }
        slotIndex = SlotNumberOf(HasObject ? gameObject.name : nameWithoutObject);
        EquipManager selection = EquipManager.GetInstance();
        if (equip == null)
        {
            if (bookMode == CardBookWindow.ViewedTeamMode || bookMode == CardBookWindow.ChatCardMode || IsReadOnly)
            {
                MaskWindow.Unlock();
                return;
            }
            selection.SetSelection(slotIndex, card, 0);
            selection.wornEquip = null;
            if (HintShown)
            {
                WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<EquipChooseWindow>(delegate(EquipChooseWindow w) { w.SetMode(EquipChooseWindow.SlotMode); });
                return;
            }
            WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
            {
                w.Init(2, WindowManager.Text(GoMainKey), WindowManager.Text(CancelKey), WindowManager.Text(NothingFitsKey), OnGoToMainConfirmed);
            });
            return;
        }
        inStorage = StorageManager.GetInstance().GetEquip(equip.uid) != null;
        selection.SetSelection(slotIndex, card, 0);
        selection.wornEquip = equip;
        int detailMode = bookMode == CardBookWindow.ViewedTeamMode || bookMode == CardBookWindow.ChatCardMode
            ? EquipAttrWindow.ViewOnlyMode : EquipAttrWindow.SlotChangeMode;
        CardEquipSlotButton self = this;
        EquipAttrWindow.OpenDetail(card, equip, detailMode, delegate { self.RefreshCardBook(); }, inStorage && !IsReadOnly);
    }
}
