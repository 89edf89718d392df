using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class TaskManagerTests
{
    private TaskManager m;
    private Player player;

    private static string Row(int sid, int minLevel, int type, string condition)
    {
        return Rows.Make(sid, Rows.TaskFields, F(1, "T" + sid, 2, minLevel, 3, type, 4, condition, 5, "a#b", 6, "1,0,5", 7, sid % 10, 8, 0));
    }

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(TaskSampleManager.TableName, string.Join("\n", new[]
        {
            Row(1, 1, 1, "level,5,10"), Row(2, 1, 1, "progress_a,100"), Row(3, 50, 1, "other,3"),
            Row(4, 1, 0, "mission,1002"), Row(5, 1, 0, "activity_mission,3001"), Row(6, 1, 3, "friends,2"),
            Row(7, 1, 1, "progress_b,0"), Row(8, 1, 1, "other,3"),
        }));
        m = TaskManager.GetInstance();
        player = PlayerManager.GetInstance().player;
        player.level = 7;
        m.ParseTasks(A(A(N(1), N(1), A(), N(0)), A(N(2), N(1), A(N(100)), N(0)), A(N(7), N(1), A(), N(0)), A(N(8), N(0), A(N(900)), N(0))));
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static ErlArray Record(int sid, int step, long progress)
    {
        return A(N(sid), N(step), progress < 0 ? A() : A(S(progress.ToString())), N(0));
    }

    private static string Sids(List<Task> list) { return string.Join(",", list.ConvertAll(t => t.sid.ToString()).ToArray()); }

    // sid, server step, server progress (-1: none sent) -> stored step, complete, text.
    // A complete step past its target reads as the target reached.
    [TestCase(1, 1, -1, 1, true, "5/5")]
    [TestCase(1, 2, -1, 2, false, "7/10")]
    [TestCase(1, 9, -1, 2, false, "7/10")]
    [TestCase(2, 1, 99, 1, false, "99/100")]
    [TestCase(2, 1, 5000000000L, 1, true, "100/100")]
    // A count never sent is a task not begun: 0 of its target, never -1.
    [TestCase(7, 1, -1, 1, false, "0/0")]
    [TestCase(8, 0, 900, 0, false, "900/0")]
    [TestCase(8, -3, 900, 0, false, "900/0")]
    [TestCase(6, 1, -1, 1, false, "0/2")]
    public void ServerStepsAndConditions(int sid, int step, long progress, int stored, bool complete, string text)
    {
        m.InitTasks();
        m.UpdateTask(Record(sid, step, progress));
        Task t = m.FindTask(sid);
        Assert.AreEqual(stored, t.step);
        Assert.AreEqual(complete, m.IsComplete(t));
        Assert.AreEqual(text, m.GetProgressText(t));
    }

    [Test]
    public void ClaimsMoveOnAndTheLastRemovesTheTask()
    {
        m.UpdateTask(Record(1, 1, 42));
        m.AdvanceTask(1);
        Task t = m.FindTask(1);
        Assert.AreEqual(new long[] { 2, 42 }, new long[] { t.step, t.progress }, "progress stays until the server sends one");
        m.AdvanceTask(1);
        Assert.IsNull(m.FindTask(1));
        m.AdvanceTask(1);
        m.UpdateTask(Record(1, 1, 0));
        Assert.IsNull(m.FindTask(1), "gone until the list is rebuilt");
        m.UpdateTask(A(N(2), N(1), A(), N(1)));
        Assert.IsNull(m.FindTask(2), "the finished flag removes it");
        m.UpdateTask(A());
        Assert.Throws<ReplyFormatException>(() => m.UpdateTask(A(N(7), N(1))));
    }

    [Test]
    public void DungeonConditionsReadTheDungeonProgress()
    {
        m.UpdateTask(Record(4, 1, -1));
        m.UpdateTask(Record(5, 1, -1));
        Task mission = m.FindTask(4), activity = m.FindTask(5);
        Assert.IsFalse(m.IsComplete(mission));
        Assert.AreEqual(ModelTexts.TaskOpenMark, m.GetProgressText(mission));
        Assert.IsFalse(m.IsComplete(activity));
        FuBenManager f = FuBenManager.GetInstance();
        f.SetNormalCompleted(new[] { new[] { 1005 }, new[] { 1001 } });
        Assert.IsFalse(m.IsComplete(mission), "the last row decides");
        f.SetNormalCompleted(new[] { new[] { 1001 }, new[] { 1002 } });
        Assert.AreEqual(ModelTexts.TaskDoneMark, m.GetProgressText(mission));
        f.activityCompleted = new[] { 3000, 3001 };
        Assert.IsTrue(m.IsComplete(activity));
    }

    [Test]
    public void ListsPutCompleteTasksFirst()
    {
        // Complete: 1 (level 7 >= 5) and 2 (progress 100). Task 3 needs level 50.
        m.UpdateTask(Record(8, 1, 1));
        Assert.AreEqual("1,2,7,8", Sids(m.GetTypeOneTasks(7)));
        m.UpdateTask(Record(7, 1, 0));
        m.UpdateTask(Record(1, 2, -1));
        Assert.AreEqual("2,7,1,8", Sids(m.GetTypeOneTasks(7)));
        Assert.AreEqual("2,7,1,3,8", Sids(m.GetTypeOneTasks(50)));
        Assert.AreEqual(2, m.CountCompleteTypeOne());
        Assert.IsTrue(m.HasIncompleteTypeOne());
        Assert.AreEqual("4,5", Sids(m.GetTypeZeroTasks(7)));
        Assert.AreEqual(0, m.CountCompleteTypeZero());
        Assert.AreEqual("6", Sids(m.GetTypeThreeTasks()));
        Assert.AreEqual(2, m.CountClaimable());
        Assert.AreEqual(7, Task.GetSampleValue7(7));
        Assert.AreEqual(0, m.FindTask(7).GetSampleValue8());
    }

    [Test]
    public void AnEmptyTaskTableRefusesUpdates()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(TaskSampleManager.TableName, "");
        TaskManager fresh = TaskManager.GetInstance();
        Assert.Throws<System.InvalidOperationException>(() => fresh.ParseTasks(A(Record(1, 1, 0))));
        Assert.IsNull(new TaskManager().GetTypeOneTasks(1), "no list before the server sends one");
    }
}
