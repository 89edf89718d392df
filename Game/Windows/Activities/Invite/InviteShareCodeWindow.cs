// The share of the player's invitation code: a text naming the server, the
// player and the code, handed to the platform by either share button.
using System;
using NuvraEngine;

public class InviteShareCodeWindow : WindowBase
{
    public const string ShareTextKey = "invite_share_text";
    public const string ShareName = "share";
    public const string CopyName = "copy";
    public const string CloseName = "close";
    public const string CancelName = "cancel";

    public GameObject firstShown;
    public GameObject secondShown;
    public UITextLabel shareLabel;
    [NonSerialized] public Json_ServerInfo server;
    [NonSerialized] public string serverName;

    public override void OnBegin() { MaskWindow.Unlock(); }

    public void Init()
    {
        if (firstShown != null) firstShown.SetActive(true);
        if (secondShown != null) secondShown.SetActive(true);
    }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        ComposeText();
    }

    public void ComposeText()
    {
        server = ServerInfoManager.GetInstance().currentServer;
        serverName = server == null ? "" : server.name;
        Player p = PlayerManager.GetInstance().player;
        string code = GameUtil.FormatPlayerUid(GameUtil.OwnPlayerId());
        if (shareLabel != null)
            shareLabel.text = TextTableManager.GetInstance().GetTextWithThreeArgs(ShareTextKey, serverName, p == null ? "" : p.name, code);
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == ShareName || buttonName == CopyName)
        {
            AndroidSDKManager sdk = AndroidSDKManager.Instance;
            string text = shareLabel == null ? "" : shareLabel.text;
            if (sdk != null) sdk.ShareText(text);
            else Log.Warn("no platform bridge to share the invitation with");
            CloseWindow();
        }
        else if (buttonName == CloseName || buttonName == CancelName) CloseWindow();
        else MaskWindow.Unlock();
    }
}
