// The options window: music and sound switches, the channel's account
// centre and the account switch. Without the channel SDK each of its
// actions takes the game's own path.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GameSettingWindow : WindowBase
{
    public const string CloseButton = "close";
    public const string AccountCentreButton = "accountCentre";
    public const string SwitchAccountButton = "switchAccount";
    public const string MusicButton = "music";
    public const string SoundButton = "sound";
    public const string SpareButtonA = "settingsSpare1";
    public const string SpareButtonB = "settingsSpare12";
    public const string PageButton = "channelPage";
    public const int PageEntry = 1;

    // The channels that show the channel button, and those among them whose
    // SDK runs its own account centre.
    public static readonly string[] ListedChannels = { "c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8" };
    public static readonly string[] AccountCentreChannels = { "c1", "c2", "c3", "c4", "c5" };

    private static Dictionary<string, int> actions;

    public GameObject buttonPanel;
    public GameObject channelButton;
    // The markers of the music and sound switches.
    public GameObject[] toggles = new GameObject[0];
    // Under each switch: on or off, and what a tap does.
    public UITextLabel[] stateLabels = new UITextLabel[0];
    public const string StateOnKey = "game_setting_on";
    public const string StateOffKey = "game_setting_off";

    [NonSerialized] public bool musicMarker;
    [NonSerialized] public bool soundMarker;

    private static Dictionary<string, int> Actions()
    {
        if (actions == null)
        {
            actions = new Dictionary<string, int>();
            string[] names = { CloseButton, AccountCentreButton, SwitchAccountButton, MusicButton, SoundButton, SpareButtonA, SpareButtonB, PageButton };
            for (int i = 0; i < names.Length; i++) actions[names[i]] = i;
        }
        return actions;
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        PlatformKind p = Application.platform;
        if (p == PlatformKind.IPhonePlayer || p == PlatformKind.OSXEditor)
        {
            if (buttonPanel != null && buttonPanel.GetInstanceID() != 0) buttonPanel.transform.localPosition = new Vector3(0f, -87f, 0f);
            WindowParts.Show(channelButton, false);
            if (IsListedChannel()) WindowParts.Show(channelButton, true);
        }
        RefreshToggles();
    }

    public static bool IsListedChannel()
    {
        AndroidSDKManager sdk = AndroidSDKManager.Instance;
        return sdk != null && Array.IndexOf(ListedChannels, sdk.platform) >= 0;
    }

    public void RefreshToggles()
    {
        SoundManager sound = SoundManager.GetInstance();
        if (sound == null) return;
        ShowMarker(0, sound.IsMusicOn());
        ShowMarker(1, sound.IsSoundOn());
    }

    private void ShowMarker(int i, bool on)
    {
        if (i == 0) musicMarker = on; else soundMarker = on;
        if (i < toggles.Length) WindowParts.Show(toggles[i], on);
        if (i < stateLabels.Length && stateLabels[i] != null) stateLabels[i].text = WindowManager.Text(on ? StateOnKey : StateOffKey);
    }

    public override void ButtonClicked(string name)
    {
        int action;
        if (name == null || !Actions().TryGetValue(name, out action))
        {
            MaskWindow.Unlock();
            return;
        }
        AndroidSDKManager sdk = AndroidSDKManager.Instance;
        SoundManager sound = SoundManager.GetInstance();
        switch (action)
        {
            case 0:
                CloseWindow();
                break;
            case 1:
                if (sdk != null && Array.IndexOf(AccountCentreChannels, sdk.platform) >= 0) sdk.EnterSocial();
                else WindowManager.get_Instance().OpenPopup<ChannelLinkWindow>();
                break;
            case 2:
                if (sdk != null) sdk.Logout();
                else if (GameController.instance != null) GameController.instance.BackToLogin();
                break;
            case 3:
                if (sound != null)
                {
                    sound.SetMusicOn(!sound.IsMusicOn());
                    ShowMarker(0, sound.IsMusicOn());
                }
                break;
            case 4:
                if (sound != null)
                {
                    sound.SetSoundOn(!sound.IsSoundOn());
                    ShowMarker(1, sound.IsSoundOn());
                }
                break;
            case 7:
                if (sdk != null) sdk.Extends(PageEntry);
                break;
        }
        MaskWindow.Unlock();
    }
}
