// The main card's strengthening window: the strengthening panel without
// tabs, in which the player feeds the main card up to eight material cards
// at 1000 money each. Its advance button leads on to the main card's
// advance and from there to its limit break.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class MaincardStrengWindow : WindowBase, ICardPanelOwner
{
    public const int StrengthenKind = 4;
    public const string AddMaterialName = "addMaterial";
    public const string ChooseCardName = "chooseCard";
    public const string AutoFillName = "autoFill";
    public const string ActionName = "action";
    public const string CloseButton = "close";
    public const string AdvanceButton = "advance";
    public const int NoticeGuideStep = 127001000;
    public const int NoticeLevel = 30;
    public const int NoticePage = 6;
    public const string NoMaterialLineKey = "strengthen_no_material_line";

    public CardIntensifyPanel strengthenPanel;
    public ButtonBase chooseCardButton;
    public ButtonBase addMaterialButton;
    public ButtonBase actionButton;
    public UITextureImage[] bundleImages = new UITextureImage[0];
    [NonSerialized] public int openArgument;
    [NonSerialized] public int kind = StrengthenKind;
    [NonSerialized] public object opener;

    private static Action<NoticeWindow> noticePage;
    private static Action<MessageLineWindow> noMaterialLine;

    private static IntensifyManager Manager { get { return IntensifyManager.GetInstance(); } }

    public int GetOpenArgument() { return openArgument; }
    public void SetOpenArgument(int value) { openArgument = value; }

    // The window's art: the first holder takes the banner, the second the
    // ornament under the buttons, any further one the corner piece.
    public static readonly string[] ArtBundles = { "strengthen/mainBanner", "strengthen/mainOrnament", "strengthen/mainCorner" };

    public static string ArtBundleOf(int holder)
    {
        return ArtBundles[holder < ArtBundles.Length ? holder : ArtBundles.Length - 1];
    }

    public override void OnInit()
    {
        WindowManager.get_Instance().maincardStrengWindow = this;
        ResourcesManager resources = HasObject ? ResourcesManager.get_Instance() : null;
        if (resources == null) return;
        for (int i = 0; i < bundleImages.Length; i++)
            if (bundleImages[i] != null) resources.LoadBundle(ArtBundleOf(i), bundleImages[i]);
    }

    // The buttons the panel turns off while its request runs.
    public ButtonBase[] GetActionButtons() { return new[] { chooseCardButton, actionButton, addMaterialButton }; }

    // No open sound and no background change.
    public override void PlayOpenSound() { }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public void Show()
    {
        ShowPanel();
        MaskWindow.Unlock();
    }

    public void ShowPanel()
    {
        SetShown(actionButton, true);
        if (strengthenPanel != null)
        {
            strengthenPanel.SetOwnerWindow(this);
            SetShown(strengthenPanel, true);
            IntensifyCardWindow.ShowStrengthenPanel(strengthenPanel);
        }
        SetButtonsVisible(true);
        RefreshPanelValues();
        UpdateButtons();
    }

    private static void SetShown(Component c, bool on)
    {
        if (c != null && c.GetInstanceID() != 0) c.gameObject.SetActive(on);
    }

    // After a tap on one of its card slots took a card out of the selection.
    public void RefreshSlots() { RefreshView(); }

    public void RefreshView()
    {
        if (strengthenPanel != null) IntensifyCardWindow.ShowStrengthenPanel(strengthenPanel);
        RefreshPanelValues();
        UpdateButtons();
    }

    public void RefreshPanelValues()
    {
        if (strengthenPanel != null) strengthenPanel.RefreshCost();
    }

    public void UpdateButtons()
    {
        IntensifyManager m = Manager;
        if (chooseCardButton != null) chooseCardButton.SetDisabled(false);
        if (addMaterialButton != null) addMaterialButton.SetDisabled(false);
        if (actionButton != null)
        {
            // Shut, the strengthening says what it waits for.
            bool can = m.CanAffordStrengthen();
            actionButton.offText = can ? null : WindowManager.Text(StrengthenShutKey(m.GetSelectedCard() != null, !m.IsMaterialListEmpty()));
            actionButton.SetDisabled(!can);
            // The same words stand over the buttons while it is shut.
            if (statusLabel != null)
            {
                statusLabel.gameObject.SetActive(!can);
                statusLabel.text = can ? "" : actionButton.offText ?? "";
            }
        }
        if (addMaterialButton != null)
        {
            bool full = m.IsMaterialListFull();
            addMaterialButton.offText = full ? WindowManager.Text(MaterialsFullKey) : null;
            addMaterialButton.SetDisabled(full);
        }
    }

    public UITextLabel statusLabel;
    public const string NeedsCardKey = "strengthen_needs_card";
    public const string NeedsMaterialKey = "strengthen_needs_material";
    public const string NeedsGoldKey = "strengthen_needs_gold";
    public const string MaterialsFullKey = "strengthen_materials_full";

    // Why the strengthening cannot go ahead: no card, no material, or too
    // little gold for the materials chosen.
    public static string StrengthenShutKey(bool hasCard, bool hasMaterial)
    {
        return !hasCard ? NeedsCardKey : !hasMaterial ? NeedsMaterialKey : NeedsGoldKey;
    }

    public void SetButtonsVisible(bool visible)
    {
        SetShown(chooseCardButton, visible);
        SetShown(addMaterialButton, visible);
    }

    public override void Refresh()
    {
        Manager.ClearMaterials();
        if (strengthenPanel != null && strengthenPanel.slots != null) strengthenPanel.slots.ClearAll();
        Show();
    }

    public override void ButtonClicked(string name)
    {
        IntensifyManager m = Manager;
        WindowManager windows = WindowManager.get_Instance();
        switch (name)
        {
            case AddMaterialName:
                OpenMaterialChooser();
                return;
            case ChooseCardName:
                windows.OpenPopupWithCallback<IntensifyCardChooseWindow>(delegate(IntensifyCardChooseWindow w) { w.Init(kind, IntensifyCardChooseWindow.ChooseMode); });
                return;
            case AutoFillName:
                if (strengthenPanel != null) strengthenPanel.AutoSelectMaterials();
                MaskWindow.Unlock();
                return;
            case ActionName:
                if (!m.HasSelectedCard())
                {
                    windows.ShowMessage(WindowManager.Text(IntensifyCardWindow.ChooseCardFirstKey), null);
                    MaskWindow.Unlock();
                    return;
                }
                MaskWindow.Unlock();
                if (strengthenPanel != null) strengthenPanel.ConfirmIntensify(m.GetSelectedCard());
                return;
            case CloseButton:
                StrengtheningWindows.Close(this);
                return;
            case AdvanceButton:
                windows.OpenWindow<MainCardAdvanceWindow>();
                return;
        }
    }

    public void OpenMaterialChooser()
    {
        List<Card> candidates = Manager.GetMaterialCandidates();
        WindowManager windows = WindowManager.get_Instance();
        if (candidates == null || candidates.Count == 0)
            windows.OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
            {
                w.Init(2, WindowManager.Text(IntensifyCardWindow.GoCaptionKey), WindowManager.Text(IntensifyCardWindow.CancelCaptionKey),
                    WindowManager.Text(IntensifyCardWindow.NoMaterialKey), OnNoMaterialAnswer);
            });
        else
            windows.OpenPopupWithCallback<IntensifyCardChooseWindow>(delegate(IntensifyCardChooseWindow w) { w.Init(kind, IntensifyCardChooseWindow.MaterialMode); });
    }

    // Only the confirm counts: past the guide's step and from level 30 the
    // notices' page of offers, else one line.
    public void OnNoMaterialAnswer(MessageHandle answer)
    {
        if (answer == null || answer.resultCode != 1) return;
        WindowManager windows = WindowManager.get_Instance();
        if (!GuideManager.GetInstance().IsBeforeStep(NoticeGuideStep) && PlayerManager.GetInstance().player.level >= NoticeLevel)
        {
            if (noticePage == null) noticePage = w => w.tab = NoticePage;
            windows.OpenWindowWithCallback(noticePage);
        }
        else
        {
            if (noMaterialLine == null) noMaterialLine = w => w.AddMessage(WindowManager.Text(NoMaterialLineKey));
            windows.OpenPopupWithCallback(noMaterialLine);
        }
    }
}
