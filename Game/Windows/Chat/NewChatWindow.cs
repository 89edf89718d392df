// The chat's entry panel, opened by the chat button that floats over the
// game's windows: the player picks the world or the guild channel, opens
// the chat on it (the chat then takes the panel's place), or folds out two shortcuts (the newest world lines, the
// friends to talk to). The panel holds no messages of its own. While it is
// up the floating chat button is hidden; its close shows the button again.
using System;
using System.Collections;
using NuvraEngine;

public class NewChatWindow : WindowBase
{
    public const string OpenChatName = "openChat";
    public const string FoldName = "fold";
    public const string FirstShortcutName = "shortcut1";
    public const string SecondShortcutName = "shortcut2";
    public const string CloseName = "close";
    public const string FirstChannelTab = "channel1";
    public const string SecondChannelTab = "channel2";
    public const float FoldSeconds = 0.1f;
    public const float FoldInHideSeconds = 0.32f;

    public TabBar tabBar;
    public GameObject foldPanel;
    public GameObject firstChannelMark;
    public GameObject secondChannelMark;
    // Under the tab not chosen: that a tap chooses it; optional.
    public GameObject firstChannelOffer;
    public GameObject secondChannelOffer;
    // Says which channel the open chat shows; the panel holds no lines.
    public UITextLabel hintLabel;

    // False: the first channel; true: the second.
    [NonSerialized] public bool secondChannel;
    // The fold's scale tween: from, to and the time it has run.
    [NonSerialized] private float foldFrom = 1f;
    [NonSerialized] private float foldTo = 1f;
    [NonSerialized] private float foldTime = FoldSeconds;
    [NonSerialized] public int foldIns;

    // The channel a chat opened from here shows, as its tab index.
    public static int ChatTabIndex(bool second) { return second ? 1 : 0; }

    public override void OnBegin()
    {
        if (tabBar != null) tabBar.listener = this;
        ChatEntry.HideIfAny();
        ChatManager.GetInstance().entryPanelOpen = true;
        ShowHint();
        MaskWindow.Unlock();
    }

    public const string FirstHintKey = "chat_entry_hint_1";
    public const string SecondHintKey = "chat_entry_hint_2";

    private void ShowHint()
    {
        if (hintLabel != null) hintLabel.text = TextTableManager.GetInstance().GetText(secondChannel ? SecondHintKey : FirstHintKey);
    }

    // The floating chat button's open: the panel on the given channel tab,
    // marked as the open entry panel.
    public void OpenOnChannel(int index)
    {
        SelectChannelTab(index);
        ChatManager.GetInstance().entryPanelOpen = true;
    }

    // The opener's choice of channel tab.
    public void SelectChannelTab(int index)
    {
        if (tabBar != null && index >= 0 && index < tabBar.tabs.Length && tabBar.tabs[index] != null)
        {
            tabBar.listener = this;
            tabBar.SelectTab(tabBar.tabs[index]);
        }
        ChatManager.GetInstance().tabChosenOutside = 1;
    }

    public bool FoldShown { get { return foldPanel != null && foldPanel.activeSelf; } }

    public void ToggleFold()
    {
        if (foldPanel != null)
        {
            if (!foldPanel.activeSelf)
            {
                foldPanel.SetActive(true);
                StartFold(0f, 1f);
            }
            else
            {
                StartFold(1f, 0f);
                foldIns++;
                StartCoroutine(NewChatWindowFoldTimer(foldPanel));
            }
        }
        MaskWindow.Unlock();
    }

    private void StartFold(float from, float to)
    {
        foldFrom = from;
        foldTo = to;
        foldTime = 0f;
        SetFoldScale(from);
    }

    private void SetFoldScale(float y)
    {
        if (foldPanel != null) foldPanel.transform.localScale = new Vector3(1f, y, 1f);
    }

    // The fold's scale, a tenth of a second from where it started.
    public void Update()
    {
        if (foldTime >= FoldSeconds) return;
        foldTime += Time.deltaTime;
        float t = Math.Min(1f, foldTime / FoldSeconds);
        SetFoldScale(foldFrom + (foldTo - foldFrom) * t);
    }

    // A fold-in puts the panel away once its scale has gone.
    public static IEnumerator NewChatWindowFoldTimer(GameObject panel)
    {
        yield return new WaitForSeconds(FoldInHideSeconds);
        if (panel != null) panel.SetActive(false);
    }

    private void HideFold()
    {
        if (foldPanel != null && foldPanel.activeSelf) foldPanel.SetActive(false);
    }

    public override void ToggleChanged(GameObject toggle, bool on)
    {
        if (!on || toggle == null) return;
        if (toggle.name == FirstChannelTab) SetChannel(false);
        else if (toggle.name == SecondChannelTab) SetChannel(true);
        else return;
        HideFold();
    }

    public void SetChannel(bool second)
    {
        secondChannel = second;
        ChatManager.GetInstance().currentChannel = second ? 2 : 1;
        if (firstChannelMark != null) firstChannelMark.SetActive(!second);
        if (secondChannelMark != null) secondChannelMark.SetActive(second);
        if (firstChannelOffer != null) firstChannelOffer.SetActive(second);
        if (secondChannelOffer != null) secondChannelOffer.SetActive(!second);
        ShowHint();
    }

    public override void ButtonClicked(string name)
    {
        switch (name)
        {
            case OpenChatName:
            {
                // The chat takes the panel's place over the window beneath;
                // its close brings the chat button back there.
                int tab = ChatTabIndex(secondChannel);
                HideFold();
                ChatManager.GetInstance().entryPanelOpen = false;
                CloseWindow();
                WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<ChatWindow>(w => w.Init(tab));
                return;
            }
            case FoldName:
                ToggleFold();
                return;
            case FirstShortcutName:
                HideFold();
                ClosePanel();
                WindowManager.get_Instance().OpenPopup<ChatViewWindow>();
                return;
            case SecondShortcutName:
                HideFold();
                ClosePanel();
                WindowManager.get_Instance().OpenWindow<FriendsWindow>();
                return;
            case CloseName:
                ClosePanel();
                MaskWindow.Unlock();
                return;
        }
        MaskWindow.Unlock();
    }

    private void ClosePanel()
    {
        ChatEntry.ShowIfAny();
        ChatManager.GetInstance().entryPanelOpen = false;
        CloseWindow();
    }
}
