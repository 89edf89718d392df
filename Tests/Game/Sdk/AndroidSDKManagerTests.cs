// The script side of the SDK bridge under plain mono: the native entry
// points are missing here, so every guarded call is logged and swallowed,
// and the messages the native side would send are fed in directly.
using System;
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class AndroidSDKManagerTests
{
    private AndroidSDKManager sdk;
    private List<Json_ServerInfo> heard;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        sdk = new AndroidSDKManager();
        AndroidSDKManager.Instance = sdk;
        heard = null;
        AndroidSDKManager.ServerListCallback = list => heard = list;
        AndroidSDKManager.PlatformCallback = null;
        GameUtil.ResourceRoot = "old/";
    }

    [TearDown]
    public void TearDown()
    {
        AndroidSDKManager.Instance = null;
        AndroidSDKManager.ServerListCallback = null;
    }

    private static string Message(string head, string body)
    {
        Dictionary<string, object> m = new Dictionary<string, object> { { "head", head } };
        if (body != null) m["body"] = body;
        return JsonText(m);
    }

    // A small writer for the fixtures: strings, lists and dictionaries.
    private static string JsonText(object value)
    {
        if (value == null) return "null";
        string s = value as string;
        if (s != null) return "\"" + s.Replace("\\", "\\\\").Replace("\"", "\\\"") + "\"";
        Dictionary<string, object> d = value as Dictionary<string, object>;
        if (d != null)
        {
            List<string> parts = new List<string>();
            foreach (KeyValuePair<string, object> p in d) parts.Add(JsonText(p.Key) + ":" + JsonText(p.Value));
            return "{" + string.Join(",", parts.ToArray()) + "}";
        }
        List<object> l = (List<object>)value;
        return "[" + string.Join(",", l.ConvertAll(JsonText).ToArray()) + "]";
    }

    private static Dictionary<string, object> Server(string sid, string newMark, string hotMark)
    {
        return new Dictionary<string, object> { { "sid", sid }, { "name", "s" + sid }, { "new", newMark }, { "hot", hotMark }, { "centerurl", "/c" } };
    }

    private void SendServers(string resroot, params Dictionary<string, object>[] servers)
    {
        Dictionary<string, object> body = new Dictionary<string, object>
        {
            { "resroot", resroot }, { "servers", new List<object>(servers) },
        };
        sdk.SendLocalMessage(Message("get_server_list_sucess", JsonText(body)));
    }

    private List<string> Ids(List<Json_ServerInfo> list) { return list.ConvertAll(s => s.serverId); }

    [Test]
    public void ServerListComesGroupedAndSortedWithTheResourceRoot()
    {
        SendServers("/caches/res/", Server("5", "0", "0"), Server("12", "0", "0"), Server("3", "1", "0"),
            Server("7", "0", "0"), Server("2", "0", "1"), Server("x", "0", "0"));
        CollectionAssert.AreEqual(new[] { "2", "3", "12", "7", "5", "x" }, Ids(heard));
        Assert.AreSame(sdk.servers, heard);
        Assert.AreEqual("/caches/res/", GameUtil.ResourceRoot);
        Assert.AreEqual("/c", heard[0].centerUrl);

        SendServers("");
        Assert.AreEqual("/caches/res/", GameUtil.ResourceRoot, "an empty root keeps the previous one");
        Assert.IsNotNull(heard);
        Assert.AreEqual(0, heard.Count, "the callback hears the empty list too");
    }

    [Test]
    public void EqualIdsKeepTheirOrder()
    {
        Json_ServerInfo a = new Json_ServerInfo("4", "a", 1, "first");
        Json_ServerInfo b = new Json_ServerInfo("4", "b", 1, "second");
        List<Json_ServerInfo> list = new List<Json_ServerInfo> { a, new Json_ServerInfo("9", "c", 1, "top"), b };
        AndroidSDKManager.SortByServerIdDescending(list);
        CollectionAssert.AreEqual(new[] { "top", "first", "second" }, list.ConvertAll(s => s.name));
    }

    [Test]
    public void TheServerEntryReadsItsFlagsAndTheOpenMark()
    {
        Dictionary<string, object> entry = Server("8", "1", "0");
        Assert.IsTrue(new Json_ServerInfo(entry).open, "no open key: open");
        entry["open"] = "0";
        Json_ServerInfo closed = new Json_ServerInfo(entry);
        Assert.IsFalse(closed.open);
        Assert.IsTrue(closed.enteredMark);
        Assert.AreEqual(new[] { "8", "s8", "1", "0" }, new[] { closed.serverId, closed.name, closed.newMark, closed.hotMark });
    }

    [Test]
    public void AuthSuccessKeepsTheGameAddressAndAMissingPortFailsAfterTheHost()
    {
        RecordingMaskWindow mask = new RecordingMaskWindow();
        MaskWindow.instance = mask;
        Dictionary<string, object> body = new Dictionary<string, object>
        {
            { "sid", "12" }, { "loginurl", "https://g/login?x=1&OS=IOS&version=8.2" }, { "game_base_url", "127.0.0.1:4000" },
            { "memberid", "777" }, { "token", "t0k" },
        };
        ChannelSession.Clear();
        sdk.SendLocalMessage(Message("auth_sucess", JsonText(body)));
        Assert.IsTrue(sdk.loggedIn);
        Assert.AreEqual(new[] { "777", "t0k" }, new[] { ChannelSession.UserId, ChannelSession.Token },
            "the channel member and token are kept for the game server's login");
        Assert.IsTrue(mask.locked);
        Assert.AreEqual(new object[] { "127.0.0.1", 4000, "https://g/login?x=1&OS=IOS&version=8.2" },
            new object[] { sdk.userInfo.host, sdk.userInfo.port, sdk.userInfo.loginUrl });

        sdk.SendLocalMessage(Message("get_platform_userid_success", "4242"));
        Assert.AreEqual("4242", sdk.userInfo.platformUserId);

        body["game_base_url"] = "hostonly";
        Assert.Throws<IndexOutOfRangeException>(() => sdk.SendLocalMessage(Message("auth_sucess", JsonText(body))));
        Assert.AreEqual("hostonly", sdk.userInfo.host, "the host was stored before the failure");

        sdk.userInfo = null;
        sdk.loggedIn = false;
        sdk.SendLocalMessage(Message("auth_sucess", null));
        Assert.IsTrue(sdk.loggedIn);
        Assert.IsNull(sdk.userInfo, "no body: nothing more");
        ChannelSession.Clear();
        MaskWindow.instance = null;
    }

    [Test]
    public void PlatformAndApplicationInformationAreKept()
    {
        third_Part_Plantform? kind = null;
        AndroidSDKManager.PlatformCallback = k => kind = k;
        sdk.SendLocalMessage(Message("get_platform_success", "ios"));
        Assert.AreEqual("ios", sdk.platform);
        Assert.AreEqual(third_Part_Plantform.None, kind);

        AndroidSDKManager.PlatformCallback = null;
        sdk.SendLocalMessage(Message("get_platform_success", "other"));
        Assert.AreEqual("other", sdk.platform, "no callback: the chain still goes on");

        sdk.SendLocalMessage(Message("get_app_info", "{\"appId\":\"test.nuvra\",\"version\":\"1.0\",\"platform\":\"ios\"}"));
        Assert.AreEqual(new[] { "test.nuvra", "1.0", "ios" }, new[] { sdk.appInfo.appId, sdk.appInfo.version, sdk.appInfo.platform });
    }

    [Test]
    public void BrokenAndUnknownMessagesChangeNothing()
    {
        sdk.platform = "kept";
        foreach (string text in new[] { "", "not json", "[1,2]", "{\"head\":5}", "{\"body\":\"x\"}", Message("unknown_head", "x") })
            sdk.SendLocalMessage(text);
        Assert.AreEqual("kept", sdk.platform);
        Assert.Throws<KeyNotFoundException>(() => sdk.SendLocalMessage(Message("get_platform_success", null)),
            "a handler that reads a missing body ends with a script error");
    }

    [Test]
    public void LogoutAndLoginResultsDriveTheGame()
    {
        RecordingController controller = new RecordingController();
        GameController.instance = controller;
        sdk.loggedIn = true;
        sdk.Logout();
        Assert.IsFalse(sdk.loggedIn);
        // A logout the channel could not send leaves the player in the game,
        // still signed in.
        sdk.SendLocalMessage(Message("logout_failed", null));
        Assert.IsTrue(sdk.loggedIn);
        Assert.AreEqual(0, controller.loginResets);
        sdk.Logout();
        sdk.SendLocalMessage(Message("auth_logout", null));
        Assert.AreEqual(1, controller.loginResets);

        // Off the device the chain stops at the login: the server list
        // callback hears null.
        heard = new List<Json_ServerInfo>();
        AndroidSDKManager.Instance = null;
        sdk.SendLocalMessage(Message("login_sucess", null));
        Assert.IsNull(heard);
        GameController.instance = null;
    }

    [Test]
    public void PairsAndNotificationDelays()
    {
        Assert.AreEqual("a", AndroidSDKManager.FirstOfPair("a|b"));
        Assert.AreEqual("", AndroidSDKManager.FirstOfPair("a|b|c"));
        Assert.AreEqual("", AndroidSDKManager.FirstOfPair("a"));
        Assert.DoesNotThrow(() => sdk.PushNotification("wake", 1999, false), "a missing entry point is swallowed");
    }

    // The platform's friend list, as the native side sends it, becomes the
    // friend manager's friends; a list that is not all objects of texts, or
    // a failure, leaves the friends known before.
    [TestCase("get_friend_list_success", "[{\"uid\":\"f2\",\"name\":\"Ann\",\"lv\":\"3\",\"game\":\"1\"},{\"uid\":\"f3\",\"game\":\"0\"}]", "f2,f3")]
    [TestCase("get_friend_list_success", "[{\"uid\":\"f2\"},{\"uid\":7}]", "old")]
    [TestCase("get_friend_list_success", "{\"uid\":\"f2\"}", "old")]
    [TestCase("get_friend_list_success", null, "old")]
    [TestCase("get_friend_list_failed", null, "old")]
    public void TheFriendListReplyImportsThePlatformsFriends(string head, string body, string uids)
    {
        PlatformFriendManager friends = PlatformFriendManager.GetInstance();
        friends.friends = new[] { new PlatformFriend { uid = "old" } };
        friends.LoadPlatformFriends();
        sdk.OnGetMessage(Message(head, body));
        Assert.AreEqual(uids, string.Join(",", Array.ConvertAll(friends.friends, f => f.uid)));
        if (uids == "f2,f3")
            Assert.AreEqual(new object[] { "Ann", 3, 0, PlatformFriend.KindNoRecord }, new object[] { friends.friends[0].displayName,
                friends.friends[0].platformLevel, friends.friends[0].kind, friends.friends[1].kind }, "read by the import's keys");
    }

    // The list the native side sends after the sign-in waits for the
    // friend window's ask; a sign-out forgets it.
    [Test]
    public void AFriendListSentBeforeTheAskIsGivenAtTheAskAndForgottenAtSignOut()
    {
        PlatformFriendManager friends = PlatformFriendManager.GetInstance();
        friends.friends = new[] { new PlatformFriend { uid = "old" } };
        sdk.OnGetMessage(Message("get_friend_list_success", "[{\"uid\":\"f9\",\"game\":\"1\"}]"));
        Assert.AreEqual("old", friends.friends[0].uid, "nothing imported before the ask");
        friends.LoadPlatformFriends();
        Assert.AreEqual("f9", string.Join(",", Array.ConvertAll(friends.friends, f => f.uid)));
        sdk.Logout();
        friends.friends = new[] { new PlatformFriend { uid = "old" } };
        friends.LoadPlatformFriends();
        Assert.AreEqual("old", friends.friends[0].uid, "the signed-out user's friends are not given again");
    }
}
