// Entering the season's auditions. A player who has not entered this
// season meets the groups to enter in place of his opponents; a tap on a
// group asks him to confirm, and the server's yes shows him his first
// opponents. Its no is told in words and leaves the choice open.
using System;
using NuvraEngine;

public partial class ArenaAuditionsWindow
{
    public const string RegisterGroupPrefix = "registerGroup";
    public const string RegisterAskKey = "arena_register_ask";
    public const string RegisterDoneKey = "arena_register_done";
    public const string RegisterFailedKey = "arena_register_failed";
    // The groups a player may enter, as the arena's server keeps them.
    public const int GroupCount = 3;

    public GameObject registerPanel;
    public UITextLabel[] registerGroupLabels;
    // Known once the server said this season holds the player's entry.
    [NonSerialized] public bool entered;

    // The auditions asked for; until the player is known to have entered,
    // first whether he has.
    public void RequestAuditions()
    {
        if (entered) AskAuditions();
        else PortRegistry.get_Instance().GetPort<ArenaAuditionCheckPort>().Access(OnEntryChecked);
        if (loadingCover != null) loadingCover.SetActive(false);
    }

    private void AskAuditions()
    {
        PortRegistry.get_Instance().GetPort<ArenaAuditionInfoPort>().Access(OnAuditions);
        MaskWindow.Unlock();
    }

    public void OnEntryChecked(bool ok)
    {
        if (isDestroyed || closeRequested) return;
        if (ok)
        {
            entered = true;
            ShowRegistration(false);
            AskAuditions();
            return;
        }
        ShowRegistration(true);
        MaskWindow.Unlock();
    }

    public void ShowRegistration(bool on)
    {
        if (registerPanel == null) return;
        registerPanel.SetActive(on);
        if (!on || registerGroupLabels == null) return;
        for (int i = 0; i < registerGroupLabels.Length; i++)
            if (registerGroupLabels[i] != null) registerGroupLabels[i].text = ArenaRankWindow.GroupName(i + 1);
    }

    // The group of a registration button's name, 0 for any other name.
    public static int RegisterGroupOf(string name)
    {
        if (name == null || !name.StartsWith(RegisterGroupPrefix, StringComparison.Ordinal)) return 0;
        int group = GameUtil.ParseInt(name.Substring(RegisterGroupPrefix.Length));
        return group >= 1 && group <= GroupCount ? group : 0;
    }

    public void AskRegister(int group)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        ArenaAuditionsWindow self = this;
        MessageWindow.ShowConfirm(texts.GetTextWithOneArg(RegisterAskKey, ArenaRankWindow.GroupName(group)), delegate(MessageHandle box)
        {
            if (box == null || box.resultCode != ConfirmButton || self.isDestroyed) return;
            PortRegistry.get_Instance().GetPort<ArenaAuditionConfirmPort>().Access(group, delegate(bool ok) { self.OnRegistered(group, ok); });
        });
    }

    public void OnRegistered(int group, bool ok)
    {
        if (isDestroyed || closeRequested) return;
        TextTableManager texts = TextTableManager.GetInstance();
        if (!ok)
        {
            MessageWindow.Show(texts.GetText(RegisterFailedKey));
            return;
        }
        entered = true;
        ShowRegistration(false);
        WindowManager.get_Instance().ShowMessageLine(texts.GetTextWithOneArg(RegisterDoneKey, ArenaRankWindow.GroupName(group)), true);
        AskAuditions();
    }
}
