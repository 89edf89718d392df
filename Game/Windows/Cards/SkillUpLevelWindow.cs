// The card feeding window: it hosts the feeding panel and owns its three
// buttons (auto-select, feed, back).
using System;
using NuvraEngine;

public class SkillUpLevelWindow : WindowBase, ICardPanelOwner
{
    public const string AutoButton = "auto";
    public const string FeedButton = "feed";
    public const string BackButton = "back";

    public CardFeedPanel feedPanel;
    public ButtonBase autoButton;
    public ButtonBase feedButton;
    public ButtonBase backButton;
    [NonSerialized] public int refreshes;

    public ButtonBase[] GetActionButtons() { return new[] { autoButton, feedButton, backButton }; }

    public override void OnBegin()
    {
        Refresh(1);
        MaskWindow.Unlock();
    }

    public override void Refresh() { Refresh(1); }

    // After a tap on one of its card slots took a card out of the selection.
    // The feeding redraws its slots one way only, whatever the flag.
    public void RefreshSlots(bool full) { Refresh(1); }

    public void Refresh(int argument)
    {
        refreshes++;
        if (feedPanel == null) return;
        feedPanel.SetOwnerWindow(this);
        feedPanel.ShowSelection();
        feedPanel.RefreshTotals();
        feedPanel.RefreshCost();
        CardPanelOwner.DisableActions(this, false);
        if (feedButton != null) feedButton.SetDisabled(IntensifyManager.GetInstance().IsMaterialListEmpty());
    }

    public override void ButtonClicked(string name)
    {
        if (name == BackButton)
        {
            // The card the feeding was opened on stays no strengthening
            // selection after it: a selected main card would send the
            // menu's strengthening entry to the main card's window.
            IntensifyManager.GetInstance().Reset();
            CloseWindow();
        }
        else if (name == AutoButton && feedPanel != null) feedPanel.OnAutoSelectClicked();
        else if (name == FeedButton && feedPanel != null && IntensifyManager.GetInstance().HasSelectedCard() && !IntensifyManager.GetInstance().IsMaterialListEmpty())
            feedPanel.SendFeed();
        else MaskWindow.Unlock();
    }
}
