// Works the login screen's windows in the running game on their own
// prefabs: the remembered accounts in the drop-down rows, the server list
// with eight and nine servers and a tap on one, the role window's
// characters turned page by page both ways to their ends, and the settings
// switches pressed twice. It logs
// one line per check and a summary.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class LoginWindowsDriver : MonoBehaviour
{
    private int failures;
    private int checks;

    void Awake() { DontDestroyOnLoad(gameObject); }
    void Start() { StartCoroutine(Run()); }

    private void Check(bool ok, string what)
    {
        checks++;
        if (!ok) failures++;
        Debug.Log("loginwindows: " + (ok ? "ok " : "FAILED ") + what);
    }

    // Waits for an event on the game's time, and on the wall clock too: the
    // start-up bundles load in real time while the virtual clock runs
    // ahead. It gives up only once both have passed the larger of `seconds`
    // and a minute, which a loaded machine does not reach and a hang does.
    private static IEnumerator Until(Func<bool> c, float seconds)
    {
        float limit = Math.Max(seconds, 60f);
        System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
        for (float t0 = Time.time; (Time.time - t0 < limit || wall.Elapsed.TotalSeconds < limit) && !c(); ) yield return null;
    }

    private static List<Json_ServerInfo> Servers(int n)
    {
        List<Json_ServerInfo> list = new List<Json_ServerInfo>();
        for (int i = 1; i <= n; i++) list.Add(new Json_ServerInfo(i.ToString(), "127.0.0.1", 4000 + i, "Server " + i));
        return list;
    }

    private static string Join(IEnumerable<string> parts) { return string.Join(",", new List<string>(parts).ToArray()); }

    private IEnumerator Run()
    {
        WindowManager windows = WindowManager.get_Instance();
        yield return StartCoroutine(Until(() => windows.FindWindow<GameLoginWindow>() != null && windows.FindWindow<GameLoginWindow>().IsOpen, 20f));
        GameLoginWindow login = windows.FindWindow<GameLoginWindow>();
        Check(login != null && login.IsOpen, "the login window opens from its prefab at start-up");
        if (login == null) { Finish(); yield break; }
        Check(login.accountButtons.Count == 5 && login.accountLabels.Count == 5, "its drop-down has five rows");
        // The player reports a device platform and runs the bridge: the
        // channel's way in shows, the account form does not.
        Check(!login.accountPanel.activeSelf && login.channelEntry.activeSelf, "the channel entry shows in place of the account form");
        Check(AndroidSDKManager.ServerInfoCallback != null && AndroidSDKManager.LoginDoneCallback != null, "the bridge's two callbacks are set");

        // Three remembered names in five rows.
        for (int i = 0; i < 3; i++) GamePrefs.SetString(GameLoginWindow.NamePrefKey + i, "acc" + i);
        login.LoadSavedAccounts();
        Check(login.accountListBack.height == 155, "three accounts give a background of 155: " + login.accountListBack.height);
        bool[] rows = new bool[5];
        for (int i = 0; i < 5; i++) rows[i] = login.accountButtons[i].gameObject.activeSelf;
        Check(rows[0] && rows[1] && rows[2] && !rows[3] && !rows[4], "rows 4 and 5 are hidden");
        Check(login.accountLabels[2].text == "acc2" && login.accountInput.text == "acc0", "the rows show the names and the newest fills the form");

        // The login screen's first begin waits a second for the channel;
        // only after it does a showing again put the chosen server up.
        yield return StartCoroutine(Until(() => !GameLoginWindow.firstBeginPending, 3f));
        // The server list, eight servers then nine.
        foreach (int n in new[] { 8, 9 })
        {
            ServerInfoManager.GetInstance().SetServers(Servers(n));
            ServerInfoManager.GetInstance().SetCurrentServer(null);
            windows.OpenWindowHidePrevious<ServerSelectWindow>();
            yield return StartCoroutine(Until(() => windows.FindWindow<ServerSelectWindow>() != null && windows.FindWindow<ServerSelectWindow>().IsOpen, 5f));
            ServerSelectWindow list = windows.FindWindow<ServerSelectWindow>();
            Check(list != null && list.IsOpen, n + " servers: the list opens");
            if (list == null) continue;
            Transform grid = list.listParent.transform;
            List<string> names = new List<string>();
            foreach (Transform t in grid)
            {
                ServerSelectItem item = t.GetComponent<ServerSelectItem>();
                names.Add(t.name + "=" + (item == null ? "?" : item.nameLabel.text));
            }
            Check(grid.childCount == n && names[n - 1] == "server" + n + "=Server " + n, n + " servers: one item each, in order: " + Join(names));
            Check(list.scrollHint.activeSelf == (n > 8), n + " servers: the scroll hint " + (n > 8 ? "shows" : "stays hidden"));
            // Both columns stand whole on the screen, 640 across.
            List<string> outside = new List<string>();
            float gridX = grid.localPosition.x + grid.parent.localPosition.x;
            foreach (Transform t in grid)
            {
                float half = t.GetComponent<UIAtlasSprite>().width * 0.5f, x = gridX + t.localPosition.x;
                if (x - half < -320f || x + half > 320f) outside.Add(t.name + " at " + x);
            }
            Check(outside.Count == 0, n + " servers: every item stands on the screen: " + Join(outside));
            if (n == 8)
            {
                // The chosen server and the list read apart by their captions.
                string current = list.transform.Find("Content/CurrentCaption").GetComponent<UITextLabel>().text;
                string all = list.transform.Find("Content/ListCaption").GetComponent<UITextLabel>().text;
                Check(current == "The server you enter" && all == "All servers", "the two groups are captioned: " + current + " / " + all);
            }
            if (n == 9)
            {
                ServerSelectItem third = grid.GetChild(2).GetComponent<ServerSelectItem>();
                third.OnClick();
                yield return StartCoroutine(Until(() => windows.FindWindow<ServerSelectWindow>() == null && login.IsOpen, 3f));
                Check(ServerInfoManager.GetInstance().currentServer.name == "Server 3", "a tap on an item chooses its server");
                // Its begin step follows the open by a frame.
                yield return StartCoroutine(Until(() => login.serverLabel.text == "Server 3", 2f));
                Check(login.IsOpen && login.serverLabel.text == "Server 3", "and the login screen shows it again: " + login.serverLabel.text);
            }
            else
            {
                list.ButtonClicked(ServerSelectWindow.CloseButton);
                yield return StartCoroutine(Until(() => windows.FindWindow<ServerSelectWindow>() == null && login.IsOpen, 3f));
                Check(login.IsOpen, "the close button goes back to the login screen");
            }
        }

        // The role window's characters, one to a page, turned by the arrows
        // to each end and back.
        RoleNameManager.GetInstance().nameList1 = new[] { "FirstA", "FirstB" };
        RoleNameManager.GetInstance().nameList2 = new[] { "SecondA", "SecondB" };
        windows.OpenWindowHidePrevious<RoleNameWindow>();
        yield return StartCoroutine(Until(() => windows.FindWindow<RoleNameWindow>() != null && windows.FindWindow<RoleNameWindow>().IsOpen, 5f));
        RoleNameWindow role = windows.FindWindow<RoleNameWindow>();
        Check(role != null && role.IsOpen && role.cards.Length == 4 && role.cardView != null, "the role window opens with four characters");
        if (role != null && role.cardView != null)
        {
            RoleCardPageView view = role.cardView;
            // The turn to a random character comes a frame after the opening.
            yield return null;
            yield return null;
            int start = view.currentPageNumber;
            Check(start >= 1 && start <= 4 && role.selectedSampleId == RoleNameWindow.CharacterIds[start - 1],
                "the view opens on page " + start + ", whose character is the one chosen: " + role.selectedSampleId);
            ButtonBase prev = role.prevArrow.GetComponent<ButtonBase>();
            ButtonBase next = role.nextArrow.GetComponent<ButtonBase>();
            for (int i = 0; i < 4 && view.currentPageNumber > 1; i++) prev.DoClickCallback();
            Check(view.currentPageNumber == 1 && role.selectedSampleId == RoleNameWindow.CharacterIds[0], "the backward arrow turns back to the first character");
            Check(!role.prevArrow.activeSelf && role.nextArrow.activeSelf, "the first page shows only the forward arrow");
            bool follows = true, names = true, pictures = true, arrows = true, grey = true, dots = true;
            string seen = role.selectedSampleId.ToString();
            for (int step = 0; step < 7; step++)
            {
                // Three pages forward, a turn past the last that stays, then
                // three back.
                if (step < 4) next.DoClickCallback();
                else prev.DoClickCallback();
                int want = step < 4 ? Math.Min(step + 2, 4) : 7 - step;
                follows &= view.currentPageNumber == want && role.selectedSampleId == RoleNameWindow.CharacterIds[want - 1];
                seen += "," + role.selectedSampleId;
                Card card = role.selectedCard;
                bool firstList = role.selectedSampleId == 1 || role.selectedSampleId == 6;
                names &= card != null && role.nameLabel.text == card.GetName()
                      && role.nameInput.text.StartsWith(firstList ? "First" : "Second");
                RoleCardIcon icon = view.currentPage == null ? null : view.currentPage.GetComponent<RoleCardIcon>();
                pictures &= icon != null && icon.iconTexture.gameObject.activeSelf;
                arrows &= role.prevArrow.activeSelf == (want > 1) && role.nextArrow.activeSelf == (want < 4);
                // One dot a character, the shown one's alone lit.
                PageDots pageDots = role.pageDots;
                dots &= pageDots != null && pageDots.dots.Length == 4;
                if (pageDots != null)
                    for (int d = 0; d < pageDots.dots.Length; d++)
                        dots &= pageDots.dots[d].spriteName == (d == want - 1 ? pageDots.selectedSpriteName : pageDots.normalSpriteName);
                foreach (GameObject page in view.pages)
                {
                    UIWidget w = page.GetComponent<UIWidget>();
                    grey &= w.color.a == 1f && (page == view.currentPage ? w.color.r == 1f : w.color.r < 1f && w.color.r == w.color.b);
                }
            }
            Check(follows, "each page turned picks its character, and none is past the last: " + seen);
            Check(names, "the name and the random name follow the character");
            Check(pictures, "each page shows its character's picture");
            Check(arrows, "the last page shows only the backward arrow, the pages between both");
            Check(grey, "the pages beside the one shown are tinted grey and stay opaque");
            Check(dots, "the four dots under the pages light the shown character's alone");
            // A drag that settles on the next page turns to it: the view
            // glides there as a drag's end centres it.
            Transform second = view.transform.Find(PagedItemView.PageName(2));
            if (second != null) view.centring.CenterOn(second);
            yield return StartCoroutine(Until(() => view.currentPageNumber == 2, 5f));
            Check(view.currentPageNumber == 2 && role.selectedSampleId == RoleNameWindow.CharacterIds[1],
                "a drag settled on the second page picks its character: " + role.selectedSampleId);
            // An arrow tapped while a drag's glide to the third page is under
            // way turns from the third: the second page is shown, centred,
            // and its character picked.
            Transform third = view.transform.Find(PagedItemView.PageName(3));
            if (third != null) view.centring.CenterOn(third);
            yield return null;
            prev.DoClickCallback();
            yield return null;
            Transform shown = view.transform.Find(PagedItemView.PageName(2));
            Vector3[] clip = view.GetComponent<UIPanel>().worldCorners;
            float centre = (clip[0].x + clip[2].x) / 2f, width = clip[2].x - clip[0].x;
            Check(view.currentPageNumber == 2 && role.selectedSampleId == RoleNameWindow.CharacterIds[1] && shown != null
                  && Mathf.Abs(shown.position.x - centre) < width / 100f,
                "an arrow during a glide turns from the page it glides to, and the page picked is the one centred: " + view.currentPageNumber);
            role.CloseWindow();
            yield return StartCoroutine(Until(() => windows.FindWindow<RoleNameWindow>() == null && login.IsOpen, 3f));
        }

        // The settings switches, pressed twice through their buttons.
        SoundManager sound = SoundManager.GetInstance();
        windows.OpenPopup<GameSettingWindow>();
        Func<GameSettingWindow> find = () => windows.FindPopup<GameSettingWindow>();
        yield return StartCoroutine(Until(() => find() != null && find().IsOpen, 5f));
        GameSettingWindow settings = find();
        Check(settings != null && settings.IsOpen, "the settings window opens");
        if (settings != null && sound != null)
        {
            foreach (string name in new[] { GameSettingWindow.MusicButton, GameSettingWindow.SoundButton })
            {
                int index = name == GameSettingWindow.MusicButton ? 0 : 1;
                Func<bool> flag = () => index == 0 ? sound.IsMusicOn() : sound.IsSoundOn();
                bool before = flag();
                ButtonBase button = settings.transform.Find("Content/" + name).GetComponent<ButtonBase>();
                Check(settings.toggles[index].activeSelf == before, name + ": the marker shows the switch");
                button.OnClick();
                Check(flag() == !before && settings.toggles[index].activeSelf == !before, name + ": one press turns it over");
                button.OnClick();
                Check(flag() == before && settings.toggles[index].activeSelf == before && !MaskWindow.instance.lockMask.activeSelf,
                    name + ": a second press restores it and its marker, the lock free");
            }
            // Without a channel that runs its own account centre, the
            // account button opens the game's channel link window, a popup
            // above the settings.
            settings.transform.Find("Content/Buttons/" + GameSettingWindow.AccountCentreButton).GetComponent<ButtonBase>().OnClick();
            Func<ChannelLinkWindow> link = () => windows.FindPopup<ChannelLinkWindow>();
            yield return StartCoroutine(Until(() => link() != null && link().IsOpen, 5f));
            Check(link() != null && link().IsOpen && !MaskWindow.instance.lockMask.activeSelf,
                "the account button opens the channel link window, the lock free");
            if (link() != null) link().CloseWindow();
            settings.CloseWindow();
        }
        Finish();
    }

    private void Finish()
    {
        Debug.Log("loginwindows: " + checks + " checks, " + failures + " failed");
        Application.Quit();
    }
}
