// The screen lock and the network wait in the running game, against the
// loopback game server whose port the run names: a tapped entry's request
// takes the lock and shows the wait, its icon follows after 0.8 s of game
// time and the reply, which the server sends once the driver signals that the
// icon shows, hides both; a request the server leaves unanswered ends after
// 8 s in its own system box (the server did not answer: Retry, Back), whose
// Back is tapped and leaves the menu as it was; at the end nothing of the
// mask shows and the lock is free. It logs
// one line per check and a summary.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class MaskScenarioDriver : ActivityPageDriver
{
    private static MaskWindow Mask { get { return MaskWindow.instance; } }

    private static WindowManager Windows { get { return WindowManager.get_Instance(); } }

    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogInPastTheTutorial(me =>
        {
            me.level = 6;
            // A full pool: no time label counts on the real clock in the frames.
            me.stamina = 60;
            me.staminaMax = 60;
        }));
        // In the game from here on, as the login road leaves it.
        GameController.instance.inGame = true;
        Windows.OpenMainWindow();
        MainMenuWindow menu = null;
        yield return StartCoroutine(Until(() => (menu = BegunMenu(null)) != null
            && InviteCodeManager.GetInstance().ownCode == "Players who entered your code: 0" && !Mask.IsLocked && !Mask.IsWaiting, 15f));
        Check(menu != null && !Mask.IsLocked && !Mask.IsWaiting, "the menu began and its requests were answered");
        if (menu == null) { Finish(); yield break; }

        // Two frames at rest against their goldens: the two-button box with
        // a two-line text over the menu, then a card portrait with its
        // marks and stars.
        string answered = null;
        yield return new WaitForEndOfFrame();
        Color32[] bare = KeptFrames.ScreenPixels();
        MessageWindow.ShowConfirm("A box of two lines:\nthe second one here.", delegate(MessageHandle h) { answered = "answer " + h.resultCode; });
        yield return StartCoroutine(Until(() => Windows.FindPopup<MessageWindow>() != null && Windows.FindPopup<MessageWindow>().IsOpen, 5f));
        yield return StartCoroutine(Hold(0.5f));
        MessageWindow confirmBox = Windows.FindPopup<MessageWindow>();
        Check(confirmBox != null && confirmBox.dismissButton.activeSelf && confirmBox.confirmButton.activeSelf, "the two-button box is at rest");
        yield return new WaitForEndOfFrame();
        if (confirmBox != null) CheckBehindDimmed(menu, confirmBox, bare, KeptFrames.ScreenPixels());
        KeptFrames.Capture("mask-two-button-box.png");
        yield return null;
        yield return null;
        if (confirmBox != null) confirmBox.dismissButton.SendMessage(UICamera.ClickEvent);
        yield return StartCoroutine(Until(() => answered != null && !Mask.IsLocked, 3f));
        Check(answered == "answer 0", "its dismiss button answers: " + answered);

        passObj rolePrefab = BehaviourBase.LoadPrefab("Common/roleView");
        GameObject roleObject = rolePrefab.prefab == null ? null : (GameObject)NuvraEngine.Object.Instantiate(rolePrefab.prefab);
        Check(roleObject != null, "the card portrait has its prefab");
        if (roleObject != null)
        {
            roleObject.transform.parent = menu.transform;
            roleObject.transform.localPosition = new Vector3(0f, -60f, 0f);
            roleObject.transform.localScale = Vector3.one;
            Card card = CardManager.GetInstance().CreateCardBySid(105);
            card.uid = "c105";
            card.level = 12;
            card.equipUids = new[] { "e1", "e2", "e3" };
            card.state = RoleView.StateMarkBits;
            RoleView role = roleObject.GetComponent<RoleView>();
            role.suppressInTeamMark = false;
            ArmyManager.GetInstance().mainUidCache = new System.Collections.Generic.List<string> { "c105" };
            role.Init(card, menu, null);
            // The portrait's picture comes from its own bundle.
            yield return StartCoroutine(Until(() => role.iconTexture != null && role.iconTexture.mainTexture != null, 10f));
            Check(role.iconTexture != null && role.iconTexture.mainTexture != null, "the card's portrait picture came in");
            yield return StartCoroutine(Hold(0.3f));
            KeptFrames.Capture("mask-role-view.png");
            yield return null;
            yield return null;
            ArmyManager.GetInstance().mainUidCache = null;
            Destroy(roleObject);
            yield return null;
        }

        // The stamina entry's request; the server answers it once the icon
        // shows and the driver says so. The delays are the game's own clock.
        GameObject stamina = menu.transform.Find("Content/Panels/Default/Stamina").gameObject;
        stamina.SendMessage(UICamera.ClickEvent);
        Check(Mask.IsLocked && Mask.IsWaiting && !Mask.IsIconShown, "the tap takes the lock and the request shows the wait, the icon not yet");
        float sent = Time.time;
        yield return StartCoroutine(Until(() => Mask.IsIconShown, 30f));
        float iconAfter = Time.time - sent;
        Check(Mask.IsIconShown && Mask.waitIcon.activeSelf && Mask.IsWaiting && iconAfter >= 0.75f,
            "the icon follows after 0.8 s, not at once: " + iconAfter.ToString("0.00") + " s");
        new InviteCodePort().SendWithoutReply(new ErlKVMessage(ProtocolLiterals.InviteCodeCommand));
        yield return StartCoroutine(Until(() => Windows.FindPopup<TiliMessageWindow>() != null && Windows.FindPopup<TiliMessageWindow>().IsOpen, 5f));
        Check(!Mask.IsWaiting && !Mask.IsIconShown && !Mask.waitMask.activeSelf, "the reply hides the wait and its icon");
        TiliMessageWindow box = Windows.FindPopup<TiliMessageWindow>();
        if (box != null) box.ButtonClicked(TitledWindow.CloseButton);
        yield return StartCoroutine(Until(() => Windows.FindPopup<TiliMessageWindow>() == null && !Mask.IsLocked, 5f));
        Check(!Mask.IsLocked, "and the lock is free once the box has gone");

        // The same request again; the server never answers it. The
        // request's own wait runs out after 8 s: the player reads that the
        // server did not answer, with Retry and Back, in one of the game's
        // own boxes (the game is entered).
        stamina.SendMessage(UICamera.ClickEvent);
        Check(Mask.IsWaiting, "the second request waits");
        sent = Time.time;
        yield return StartCoroutine(Until(() => Windows.FindPopup<MessageWindow>() != null && Windows.FindPopup<MessageWindow>().IsOpen, 60f));
        float lostAfter = Time.time - sent;
        MessageWindow lost = Windows.FindPopup<MessageWindow>();
        Check(lost != null && lostAfter >= 7.9f && !Mask.IsWaiting && lost.buttonCount == 2 && lost.secondLabel == "Retry",
            "after 8 s the request's time-out shows its box, Retry captioned and its close going back: " + lostAfter.ToString("0.0") + " s");
        if (lost != null)
        {
            // The game's box at rest, against its golden.
            yield return StartCoroutine(Hold(0.5f));
            KeptFrames.Capture("mask-system-box.png");
            yield return null;
            yield return null;
            lost.ButtonClicked(MessageWindow.DismissName);
        }
        yield return StartCoroutine(Until(() => Windows.FindPopup<MessageWindow>() == null && !Mask.IsLocked, 5f));
        Check(Windows.FindPopup<MessageWindow>() == null && Windows.FindWindow<GameLoginWindow>() == null && menu != null && menu.IsOpen,
            "the close goes back: the box is gone and the menu is as it was, the session kept");
        yield return StartCoroutine(Hold(0.5f));
        Check(!Mask.lockMask.activeSelf && !Mask.waitMask.activeSelf && !Mask.waitIcon.activeSelf, "nothing of the mask shows and the lock is free");
        Finish();
    }

    // The menu's words read as behind the box over it: outside the box's
    // frame, those cut by its edge as much as the others, the brightest of
    // their pixels is at most half as bright as before the box came, while
    // the box's own words stand as bright as the menu's were.
    private void CheckBehindDimmed(MainMenuWindow menu, MessageWindow box, Color32[] bare, Color32[] boxed)
    {
        Camera camera = Windows.uiCamera;
        Rect frame = ChannelButtonClearance.BoxOnScreen(camera, box.frame.worldCorners);
        int read = 0, cut = 0;
        float brightest = 0f;
        List<string> lit = new List<string>();
        foreach (UITextLabel label in menu.GetComponentsInChildren<UITextLabel>(false))
        {
            if (string.IsNullOrEmpty(label.text) || label.text.Trim().Length == 0 || !label.isVisible) continue;
            Rect words = ChannelButtonClearance.WordsOnScreen(camera, label);
            float before = Brightest(bare, words, frame), after = Brightest(boxed, words, frame);
            // Words too faint to tell from their ground, or all under the box.
            if (before < 96f) continue;
            read++;
            if (words.Overlaps(frame)) cut++;
            brightest = Mathf.Max(brightest, before);
            if (after > before / 2f) lit.Add(label.name + " \"" + label.text + "\" " + before + " -> " + after);
        }
        Check(read > 0 && lit.Count == 0, "the menu's words outside the box are dimmed under it: " + read + " read, " + cut
            + " cut by its frame" + (lit.Count > 0 ? "; still bright: " + string.Join(", ", lit.ToArray()) : ""));
        float own = Brightest(boxed, ChannelButtonClearance.WordsOnScreen(camera, box.messageLabel), new Rect());
        Check(own >= brightest * 0.9f, "the box's own words are not dimmed: " + own + " against the menu's " + brightest);
    }

    // The brightest channel of the pixels of a screen rectangle, leaving out
    // those inside another.
    private static float Brightest(Color32[] pixels, Rect r, Rect outside)
    {
        int w = Screen.width, h = Screen.height;
        int x0 = Mathf.Max(0, Mathf.CeilToInt(r.xMin)), x1 = Mathf.Min(w, Mathf.FloorToInt(r.xMax));
        int y0 = Mathf.Max(0, Mathf.CeilToInt(r.yMin)), y1 = Mathf.Min(h, Mathf.FloorToInt(r.yMax));
        float most = 0f;
        for (int y = y0; y < y1; y++)
            for (int x = x0; x < x1; x++)
            {
                if (outside.Contains(new Vector2(x + 0.5f, y + 0.5f))) continue;
                Color32 c = pixels[y * w + x];
                most = Mathf.Max(most, Mathf.Max(c.r, Mathf.Max(c.g, c.b)));
            }
        return most;
    }
}
