// The chat's entry panel in the running game: the chat closed over the
// store leaves the floating chat button there, at its first place; before
// the tutorial's step a tap does nothing. Moved, its tap keeps its place
// and opens the panel on the channel chosen last (no guild line is held),
// with the button hidden. The guild tab moves the
// mark and the channel, the fold button folds the shortcuts out and in, and
// open chat shows the chat on the guild channel, whose close brings the
// button back over the store. The panel's close shows the button again;
// the way back to the menu, made anew or standing, hides it.
using System.Collections;
using NuvraEngine;

public class ChatEntryPanelScenarioDriver : ServedMenuDriver
{
    private IEnumerator OpenPanel(ChatEntry entry, System.Action<NewChatWindow> found)
    {
        Tap(entry.button);
        NewChatWindow w = null;
        foreach (object step in UntilInPlace(() => Settled(w = Windows.FindPopup<NewChatWindow>()), Patience)) yield return step;
        found(Settled(w) ? w : null);
    }

    protected override IEnumerator Run()
    {
        MainMenuWindow menu = null;
        yield return StartCoroutine(LogInToTheMenu(m => menu = m));
        if (menu == null) { Finish(); yield break; }
        TapPath(menu, "Content/Panels/Group1/Store");
        StoreWindow store = null;
        foreach (object step in UntilInPlace(() => Settled(store = Windows.FindWindow<StoreWindow>()), Patience)) yield return step;
        if (!Settled(store)) { Check(false, "the store opened"); Finish(); yield break; }

        // The chat over the store, as a window's chat button opens it; its
        // close leaves the floating chat button.
        ChatManager chats = ChatManager.GetInstance();
        Windows.OpenWindowHidePreviousWithCallback<ChatWindow>(ChatEntry.SelectRememberedChannel);
        ChatWindow chat = null;
        foreach (object step in UntilInPlace(() => Settled(chat = Windows.FindWindow<ChatWindow>()), Patience)) yield return step;
        TapPath(chat, "Content/Close");
        ChatEntry entry = Windows.chatEntry;
        foreach (object step in UntilInPlace(() => Settled(store) && entry != null && entry.IsShown, Patience)) yield return step;
        Check(Settled(store) && entry != null && entry.IsShown, "the chat's close shows the chat button over the store");
        if (entry == null || !entry.IsShown) { Finish(); yield break; }
        Vector3 first = entry.transform.localPosition;
        Check(first.x == -116f && first.y == 212f, "with nothing saved the chat button stands at its first place: " + first);

        // Before the tutorial has given the player the button, its tap does
        // nothing, not even hide it.
        GuideManager guide = GuideManager.GetInstance();
        int stepIndex = guide.stepIndex;
        guide.stepIndex = GuideManager.IndexOf(FloatingChatButton.GuideStep) - 1;
        Tap(entry.button);
        Check(entry.IsShown && Windows.FindPopup<NewChatWindow>() == null && Free(), "a tap before the tutorial's step opens nothing and keeps the button");
        entry.Hide();
        entry.Show();
        Check(!entry.IsShown, "nor is the button shown before that step");
        guide.stepIndex = stepIndex;
        entry.Show();

        // Where a drag leaves it, the tap keeps it for the next start.
        entry.transform.localPosition = new Vector3(-60f, 250f, 0f);
        NewChatWindow panel = null;
        yield return StartCoroutine(OpenPanel(entry, w => panel = w));
        if (panel == null) { Check(false, "the chat button opens the entry panel"); Finish(); yield break; }
        Check(PlayerPrefs.GetFloat(FloatingChatButton.SavedXKey, 0f) == -60f && PlayerPrefs.GetFloat(FloatingChatButton.SavedYKey, 0f) == 250f,
            "the tap saves where the player left the button");
        entry.transform.localPosition = first;
        entry.RestorePosition();
        Check(entry.transform.localPosition.x == -60f && entry.transform.localPosition.y == 250f, "the next start puts it back there");
        Check(!entry.IsShown && chats.entryPanelOpen && chats.tabChosenOutside == 1 && !panel.secondChannel
            && panel.firstChannelMark.activeSelf && !panel.secondChannelMark.activeSelf && chats.currentChannel == 1,
            "the panel hides the chat button and opens on the world channel");

        TapPath(panel, "Content/Tabs/channel2");
        foreach (object step in UntilInPlace(() => Free() && panel.secondChannel, Patience)) yield return step;
        Check(panel.secondChannel && chats.currentChannel == 2 && !panel.firstChannelMark.activeSelf && panel.secondChannelMark.activeSelf,
            "the guild tab takes the guild channel and its mark");

        TapPath(panel, "Content/fold");
        foreach (object step in UntilInPlace(() => Free() && panel.FoldShown, Patience)) yield return step;
        Check(panel.FoldShown, "the fold button folds the shortcuts out");
        TapPath(panel, "Content/fold");
        foreach (object step in UntilInPlace(() => Free() && !panel.FoldShown, Patience)) yield return step;
        Check(!panel.FoldShown && panel.foldIns == 1, "again, it folds them in and puts them away");

        TapPath(panel, "Content/openChat");
        foreach (object step in UntilInPlace(() => Settled(chat = Windows.FindWindow<ChatWindow>()) && Windows.FindPopup<NewChatWindow>() == null, Patience)) yield return step;
        Check(Settled(chat) && chat.channel == 2 && !chats.entryPanelOpen, "open chat shows the chat on the guild channel in the panel's place");
        if (!Settled(chat)) { Finish(); yield break; }
        TapPath(chat, "Content/Close");
        foreach (object step in UntilInPlace(() => Settled(store) && entry.IsShown, Patience)) yield return step;
        Check(Settled(store) && entry.IsShown, "the chat's close shows the store and the chat button");

        // Opened again, the panel takes the guild tab chosen last; its close
        // shows the button again.
        yield return StartCoroutine(OpenPanel(entry, w => panel = w));
        if (panel == null) { Finish(); yield break; }
        Check(panel.secondChannel && panel.secondChannelMark.activeSelf, "the panel opens again on the guild tab chosen last");
        TapPath(panel, "Content/close");
        foreach (object step in UntilInPlace(() => Windows.FindPopup<NewChatWindow>() == null && Settled(store), Patience)) yield return step;
        Check(Windows.FindPopup<NewChatWindow>() == null && Settled(store) && entry.IsShown && !chats.entryPanelOpen,
            "the panel's close shows the store and the chat button again");

        // The way back to the menu: a menu made anew hides the button by its
        // refresh; a menu that stands (its own Home tapped) runs none, and
        // the way back hides the button a chat closed over it left.
        Windows.OpenMainWindow();
        MainMenuWindow back = null;
        foreach (object step in UntilInPlace(() => Settled(back = Windows.FindWindow<MainMenuWindow>()) && back.beginsRun > 0 && Windows.FindWindow<StoreWindow>() == null, Patience)) yield return step;
        Check(Settled(back) && !entry.IsShown, "back at a new menu the chat button is hidden");
        if (!Settled(back)) { Finish(); yield break; }
        entry.Show();
        Windows.OpenMainWindow();
        foreach (object step in UntilInPlace(() => Free(), Patience)) yield return step;
        Check(Windows.FindWindow<MainMenuWindow>() == back && Settled(back) && !entry.IsShown,
            "the way back to the menu that stands hides the chat button shown over it");
        Finish();
    }
}
