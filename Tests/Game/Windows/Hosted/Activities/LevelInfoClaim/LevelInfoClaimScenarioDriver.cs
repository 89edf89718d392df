// Plays the daily title in the running game on its prefabs, against the
// loopback game server: the notice list's entry asks the level state and
// shows the player's record with its claim open inside the day's window; a
// claim the server refuses shows its text and changes nothing; one it takes
// shows the new record's line, plays the reward show to its end, makes the
// new record the player's and shuts the claim behind its countdown. It logs
// one line per check and a summary.
using System;
using System.Collections;
using NuvraEngine;

public class LevelInfoClaimScenarioDriver : ActivityPageDriver
{
    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();
        Player player = PlayerManager.GetInstance().player;

        windows.OpenWindowWithCallback<NoticeWindow>(delegate(NoticeWindow w) { w.tab = 2; });
        yield return StartCoroutine(Until(() => windows.FindWindow<NoticeWindow>() != null && windows.FindWindow<NoticeWindow>().IsOpen
            && windows.FindWindow<NoticeWindow>().page != null && Free(), 5f));
        NoticeWindow host = windows.FindWindow<NoticeWindow>();
        NoticeListView view = host == null || host.page == null ? null : host.page.GetComponent<NoticeListView>();
        yield return StartCoroutine(Until(() => NoticeItem(view, 314) != null, 3f));
        NoticeBannerItem entry = NoticeItem(view, 314);
        Check(entry != null && entry.nameLabel.text == "Daily title", "the notice list shows the daily title by name");
        if (entry == null) { Finish(); yield break; }
        Tap(entry);
        yield return StartCoroutine(Until(() => entry.IsDetailShown && Free(), 3f));
        Tap(entry.enterButton);

        yield return StartCoroutine(Until(() => host.page != null && host.page.GetComponent<LevelInfoClaimPanel>() != null
            && host.page.GetComponent<LevelInfoClaimPanel>().current != null && Free(), 5f));
        LevelInfoClaimPanel panel = host.page == null ? null : host.page.GetComponent<LevelInfoClaimPanel>();
        Check(panel != null && player.levelInfoId == 2 && panel.nameLabel.text == "Desert" && panel.sprite.spriteName.EndsWith("2"),
            "the entry asks the level state and shows the player's record 2 by name and sprite: " + player.levelInfoId
            + (panel == null ? "" : " " + panel.nameLabel.text + " " + panel.sprite.spriteName));
        if (panel == null) { Finish(); yield break; }
        UITextureImage picture = panel.icon as UITextureImage;
        yield return StartCoroutine(Until(() => picture != null && picture.mainTexture != null, 5f));
        Check(picture != null && picture.mainTexture != null && picture.mainTexture.name == "level_info_7",
            "the record's icon is its number's picture bundle: " + (picture == null || picture.mainTexture == null ? "none" : picture.mainTexture.name));
        // The countdown's first tick.
        yield return StartCoroutine(Until(() => !panel.claimButton.disabled && panel.countdownLabel.text == LevelInfoClaimPanel.DoneLiteral, 1.2f));
        Check(!panel.claimButton.disabled && panel.countdownLabel.text == LevelInfoClaimPanel.DoneLiteral && panel.host == host,
            "inside the day's window with nothing to wait for, the claim is open: " + panel.countdownLabel.text);

        string before = LastLine();
        Tap(panel.claimButton);
        yield return StartCoroutine(Until(() => LastLine() != before && Free(), 5f));
        Check(LastLine() == "Come back tomorrow." && player.levelInfoId == 2 && !panel.animating,
            "a refused claim shows the server's text and keeps the record: " + LastLine());

        Tap(panel.claimButton);
        yield return StartCoroutine(Until(() => panel.animating, 5f));
        Check(panel.resultLabel.text == "You rose to Tower!" && player.levelInfoId == 3 && panel.claimButton.disabled,
            "a taken claim names the new record, makes it the player's and shuts the claim: " + panel.resultLabel.text + " " + player.levelInfoId);
        yield return StartCoroutine(Until(() => !panel.animating && Free(), 10f));
        Check(!panel.animating && Free() && panel.icon.color == Color.black, "the reward show plays to its end and frees the lock");
        yield return StartCoroutine(Until(() => panel.countdownLabel.text != LevelInfoClaimPanel.DoneLiteral, 1.2f));
        Check(panel.claimButton.disabled && panel.countdownLabel.text != LevelInfoClaimPanel.DoneLiteral,
            "the claim stays shut behind its countdown: " + panel.countdownLabel.text);
        Finish();
    }
}
