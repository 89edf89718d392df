// One of the ladder's chests: its name by number and look, the player's
// title with its lines, the chest's two prizes and the claim, which the
// storages' room and the chest's mark allow.
using System;
using NuvraEngine;

public class LaddersChestsWindow : WindowBase
{
    public const string CloseName = "close";
    public const string ClaimName = "claim";
    public const string StorageFullKey = "ladder_chest_storage_full";
    public const string ClaimedKey = "ladder_chest_claimed";
    public const string NotReadyKey = "ladder_chest_not_ready";
    public const int MaxLines = 4;

    public ButtonBase claimButton;
    // Why the claim is shut, beside it while it is.
    public UITextLabel refusalLabel;
    public UITextLabel chestNameLabel;
    public UITextLabel titleNameLabel;
    public GameObject prizeGrid;
    public GameObject iconPrefab;
    public GameObject lineContainer;
    public GameObject lineTemplate;
    [NonSerialized] public LadderGroup chest;
    [NonSerialized] public PrizeSample[] prizes = new PrizeSample[0];

    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }

    public override void OnInit()
    {
        if (lineTemplate != null) lineTemplate.SetActive(false);
        LadderTitleRow title = LadderTitleTable.get_Instance().FindByHonour(PlayerManager.GetInstance().player.attrB);
        LadderLines.Fill(lineContainer, lineTemplate, title == null ? null : title.lines, MaxLines);
        if (titleNameLabel != null) titleNameLabel.text = title != null ? title.name : Texts.GetText(LaddersWindow.NoTitleKey);
    }

    public void Init(LadderGroup value, PrizeSample[] shown)
    {
        prizes = shown ?? new PrizeSample[0];
        LadderLines.ShowPrizes(this, prizeGrid, iconPrefab, prizes, 0.9f);
        chest = value;
        bool ready = chest != null && chest.complete;
        if (claimButton != null) claimButton.SetDisabled(!ready);
        RefusalCaption.Show(refusalLabel, ready ? null : Texts.GetText(NotReadyKey));
        string key = chest == null ? null : LadderRules.ChestNameKey(chest.groupId, chest.percent);
        if (key != null && chestNameLabel != null) chestNameLabel.text = Texts.GetText(key);
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string name)
    {
        if (name == CloseName)
        {
            CloseWindow();
            return;
        }
        if (name != ClaimName || chest == null)
        {
            MaskWindow.Unlock();
            return;
        }
        if (AwardManager.WouldOverflow(prizes))
        {
            WindowManager.get_Instance().ShowMessageLine(Texts.GetText(StorageFullKey));
            MaskWindow.Unlock();
            return;
        }
        new LadderChestClaimPort().Access(chest.groupId, OnClaimReply);
    }

    public void OnClaimReply(string reply)
    {
        if (reply != ProtocolLiterals.SuccessStatus)
        {
            MaskWindow.Unlock();
            return;
        }
        WindowManager.get_Instance().ShowMessageLine(Texts.GetText(ClaimedKey), false);
        PortRegistry.get_Instance().GetPort<LadderInfoPort>().Access(delegate
        {
            LaddersWindow ladder = previousWindow as LaddersWindow ?? WindowManager.get_Instance().FindWindow<LaddersWindow>();
            CloseWindow();
            if (ladder != null)
            {
                ladder.RefreshViews();
                ladder.OnChestWindowClosed();
            }
            else MaskWindow.Unlock();
        });
    }
}
