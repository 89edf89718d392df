// Star souls obtained into the holding area and collected out of it, one
// storage refreshed by kind, and the task list with its claims.
using System;
using System.Collections.Generic;

public static class StarSoulReplies
{
    // The server's error text in a message box; the pending callback stays.
    public static void ShowError(ErlTerm value)
    {
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(MessageBoxCallback.ForTerm(value).Apply);
    }

    // The reply's tuple; any other reply is the server's error text, shown
    // in a message box, and null comes back.
    public static ErlArray TupleOrShowError(ErlKVMessage message)
    {
        ErlTerm value = ReplyTerms.Optional(message, ProtocolLiterals.CommonReplyKey);
        ErlArray reply = value as ErlArray;
        if (reply == null) ShowError(value);
        return reply;
    }

    // A record tuple of at least min elements; anything else throws.
    public static ErlArray Record(ErlTerm t, int min, string what)
    {
        ErlArray a = t as ErlArray;
        if (a == null || a.value == null || a.value.Length < min)
            throw new ReplyFormatException(what + " is not a tuple of " + min + " elements");
        return a;
    }

    public static ErlTerm[] NonEmpty(ErlTerm t)
    {
        ErlArray a = t as ErlArray;
        return a != null && a.value != null && a.value.Length > 0 ? a.value : null;
    }
}

// The star-soul hunt of the hunt view: one hunt, or a second request for
// several at once, each with its hunt mode under the kind key the ranking
// list sends its ranking type under.
public class StarSoulHuntPort : PortBase
{
    private Action<List<StarSoul>, int, int> callback;

    public void Access(int value, Action<List<StarSoul>, int, int> callback) { Request(ProtocolLiterals.StarSoulObtainCommand1, value, callback); }

    public void AccessSecond(int value, Action<List<StarSoul>, int, int> callback) { Request(ProtocolLiterals.StarSoulObtainCommand2, value, callback); }

    private void Request(string command, int value, Action<List<StarSoul>, int, int> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(command);
        m.Put(ProtocolLiterals.KindKey, new ErlInt(value));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlArray reply = StarSoulReplies.TupleOrShowError(message);
        if (reply == null) return;
        ErlTerm[] e = ReplyTerms.Tuple(reply, 3, "star soul obtain");
        int status = ReplyTerms.Int(e[0], "obtain status");
        int n = ReplyTerms.Int(e[1], "obtain value");
        StarSoulManager souls = StarSoulManager.GetInstance();
        int first = 0, second = 0;
        if (status == 0)
        {
            first = n;
            souls.SetHuntLevel(n);
        }
        else if (status == 1)
        {
            second = n;
            if (n > 0) souls.secondValue += n;
        }
        else return;
        List<StarSoul> obtained = new List<StarSoul>();
        ErlTerm[] terms = StarSoulReplies.NonEmpty(e[2]);
        if (terms != null)
        {
            StorageManager storage = StorageManager.GetInstance();
            foreach (ErlTerm t in terms)
            {
                StarSoul s = souls.CreateStarSoulFromServer(StarSoulReplies.Record(t, 4, "star soul"));
                storage.starSouls2.Hold(s);
                s.isUnique = false;
                obtained.Add(s);
            }
            storage.generalChangeCount++;
        }
        Action<List<StarSoul>, int, int> call = callback;
        callback = null;
        if (call != null) call(obtained, second, first);
    }
}

public class StarSoulCollectPort : PortBase
{
    private Action<int, StarSoul[], StarSoul[]> callback;

    public void Access(string selection, Action<int, StarSoul[], StarSoul[]> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.StarSoulCollectCommand1);
        m.Put(ProtocolLiterals.StarSoulSelectionKey, new ErlString(selection ?? ""));
        Send(m);
    }

    // The collection setting the player keeps under their own name.
    public static string SettingPrefName()
    {
        return PlayerManager.GetInstance().player.name + ProtocolLiterals.StarSoulCollectPrefSuffix;
    }

    public void AccessWithSetting(Action<int, StarSoul[], StarSoul[]> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.StarSoulCollectCommand2);
        m.Put(ProtocolLiterals.StarSoulSettingKey, new ErlInt(GamePrefs.GetInt(SettingPrefName(), 0)));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlArray reply = StarSoulReplies.TupleOrShowError(message);
        if (reply == null) return;
        ErlTerm[] e = ReplyTerms.Tuple(reply, 3, "star soul collect");
        int gained = ReplyTerms.Int(e[0], "collect total");
        if (gained > 0) StarSoulManager.GetInstance().total += gained;
        StorageManager storage = StorageManager.GetInstance();
        StarSoul[] released = Take(e[1], false);
        if (released != null) storage.generalChangeCount++;
        StarSoul[] kept = Take(e[2], true);
        if (kept != null)
        {
            storage.starSoulChangeCount++;
            storage.generalChangeCount++;
        }
        Action<int, StarSoul[], StarSoul[]> call = callback;
        callback = null;
        if (call != null) call(gained, released, kept);
    }

    // Each listed uid leaves the holding area; a uid it lacks leaves an
    // empty place. Kept star souls move into the star-soul storage.
    private static StarSoul[] Take(ErlTerm list, bool keep)
    {
        ErlTerm[] uids = StarSoulReplies.NonEmpty(list);
        if (uids == null) return null;
        StorageManager storage = StorageManager.GetInstance();
        StarSoul[] taken = new StarSoul[uids.Length];
        for (int i = 0; i < uids.Length; i++)
        {
            StarSoul s = storage.starSouls2.Get(uids[i].GetValueText());
            if (s == null) continue;
            storage.starSouls2.Remove(s.uid);
            taken[i] = s;
            if (keep) storage.starSouls.Hold(s);
        }
        return taken;
    }
}

public class StorageQueryPort : PortBase
{
    private Action callback;

    public void Access(string kind, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.StorageQueryCommand);
        m.Put(ProtocolLiterals.ArgumentKey, new ErlString(kind ?? ""));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ReadStorageList(message);
        if (callback != null) callback();
    }

    // {kind, items} replaces the storage's items and keeps its places;
    // {kind, {places, items}}, the storage as the inventories come, builds
    // the storage anew with its places. Every item is read before the
    // storage is replaced. The login snapshot reads its storages through
    // this too.
    public static void ReadStorageList(ErlKVMessage message)
    {
        ErlTerm[] e = ReplyTerms.Tuple(ReplyTerms.Need(message, ProtocolLiterals.CommonReplyKey), 2, "storage");
        string kind = e[0].GetValueText();
        StorageManager storage = StorageManager.GetInstance();
        Storage target = storage.GetStorage(kind);
        if (target != null && IsInventory(e[1])) storage.InitStorage(kind, e[1]);
        else if (target != null)
        {
            List<StorageItem> items = new List<StorageItem>();
            foreach (ErlTerm t in ReplyTerms.Elements(e[1], "storage items"))
                items.Add(StorageManager.ReadItem(target, StarSoulReplies.Record(t, 1, "storage item")));
            storage.ReplaceStorage(kind, items);
        }
    }

    // A pair of a number of places and a sequence of records; a list of
    // items never starts with a number.
    public static bool IsInventory(ErlTerm t)
    {
        ErlArray pair = t as ErlArray;
        return pair != null && pair.value != null && pair.value.Length == 2 && ReplyTerms.IsInteger(pair.value[0])
            && ReplyTerms.IsSequence(pair.value[1]);
    }
}

public class TaskListPort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.TaskListCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ReadTaskList(message);
        if (callback != null) callback();
    }

    public static void ReadTaskList(ErlKVMessage message)
    {
        ErlArray list = ReplyTerms.Optional(message, ProtocolLiterals.CommonReplyKey) as ErlArray;
        if (list != null) TaskManager.GetInstance().ParseTasks(list);
    }
}

// A screen that shows task lists; it may be gone when a claim is answered.
public interface ITaskListOwner
{
    bool Exists();
    void RefreshTaskLists();
    // The lists as they now are, the screen left as it is.
    void RefreshTasks();
}

public class TaskClaimPort : PortBase
{
    private const string LogPrefix = "task claim: ";

    private Action callback;
    private ITaskListOwner firstOwner;
    private ITaskListOwner secondOwner;
    private Action secondCallback;

    public void Access(int taskId, ITaskListOwner owner, Action callback)
    {
        firstOwner = owner;
        this.callback = callback;
        Request(taskId);
    }

    public void AccessSecond(int taskId, ITaskListOwner owner, Action callback)
    {
        secondOwner = owner;
        secondCallback = callback;
        Request(taskId);
    }

    private void Request(int taskId)
    {
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.TaskClaimCommand);
        m.Put(ProtocolLiterals.IdKey, new ErlInt(taskId));
        Send(m);
    }

    private static bool Alive(ITaskListOwner owner) { return owner != null && owner.Exists(); }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyTerms.Optional(message, ProtocolLiterals.CommonReplyKey);
        string text = value == null ? "" : value.GetValueText();
        if (text == ProtocolLiterals.SuccessStatus)
        {
            TaskManager.GetInstance().AdvanceTask(ReplyTerms.Int(ReplyTerms.Need(message, ProtocolLiterals.IdKey), "task id"));
            CallSecond(true);
            Action first = callback;
            callback = null;
            if (first != null) first();
            return;
        }
        if (Alive(firstOwner)) firstOwner.RefreshTaskLists();
        if (text != ProtocolLiterals.TaskRefusedStatus)
        {
            if (Alive(firstOwner)) Log.Debug(LogPrefix + text);
            callback = null;
        }
        CallSecond(Alive(secondOwner));
    }

    private void CallSecond(bool call)
    {
        Action second = secondCallback;
        if (!call) return;
        secondCallback = null;
        if (second != null) second();
    }
}
