// The daily divine draw: a picture that changes every two days, the
// player's blessings and the draw. The server's answer lights the effect
// and, a moment later, opens the award over this window.
using System;
using System.Collections;
using NuvraEngine;

public class DivineDrawWindow : WindowBase
{
    public const string CloseName = "close";
    public const string SecondCloseName = "close2";
    public const string DrawName = "draw";
    public const int DrawSound = 600014;
    public const string PicturePrefix = "picture/";
    public const float AwardDelaySeconds = 0.8f;
    // Days of the pictures' cycle and days each picture stays.
    public const int CycleDays = 12;
    public const int DaysPerPicture = 2;

    public UITextLabel countLabel;
    public UITextureImage picture;
    [NonSerialized] public string[] pictureNames = { "divine_1", "divine_2", "divine_3", "divine_4", "divine_5", "divine_6" };
    public GameObject effectObject;

    public void Start() { ShowPicture(); }

    public void ShowPicture()
    {
        Player player = PlayerManager.GetInstance().player;
        if (countLabel != null) countLabel.text = (player == null ? 0 : player.divineCount).ToString();
        if (picture != null)
        {
            ResourcesManager resources = ResourcesManager.get_Instance();
            if (resources != null) resources.LoadBundle(PicturePrefix + pictureNames[PictureIndex(TimeKit.NowSeconds)], picture);
        }
        MaskWindow.Unlock();
    }

    // The picture of the day the seconds fall in: each of the six stays two
    // days of a twelve-day cycle.
    public static int PictureIndex(long seconds)
    {
        long day = TimeKit.FromSecondsToMinute(seconds).Ticks / TimeSpan.TicksPerDay;
        return (int)(day % CycleDays) / DaysPerPicture;
    }

    public override void Refresh() { }

    public override void ButtonClicked(string buttonName)
    {
        switch (buttonName)
        {
            case CloseName:
            case SecondCloseName:
                CloseWindow();
                return;
            case DrawName:
                SoundManager.GetInstance().PlaySound(DrawSound);
                PortRegistry.get_Instance().GetPort<DivineAwardPort>().AccessValue(0, OnDrawReply);
                return;
            default:
                MaskWindow.Unlock();
                return;
        }
    }

    // The counter after the draw and what it added.
    public void OnDrawReply(int amount, int gain)
    {
        Player player = PlayerManager.GetInstance().player;
        if (player != null)
        {
            player.divineCount = amount;
            player.divineMark = true;
        }
        // The count behind the award shows the blessings the draw brought.
        if (countLabel != null) countLabel.text = amount.ToString();
        if (effectObject != null) effectObject.SetActive(true);
        StartCoroutine(OpenAwardLater(amount, gain));
    }

    private IEnumerator OpenAwardLater(int amount, int gain)
    {
        yield return new WaitForSeconds(AwardDelaySeconds);
        if (effectObject != null) effectObject.SetActive(false);
        WindowManager.get_Instance().OpenPopupWithCallback<DivineAwardWindow>(delegate(DivineAwardWindow w) { w.Init(amount, gain); });
    }
}
