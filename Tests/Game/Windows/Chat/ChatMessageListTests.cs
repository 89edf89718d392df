using NUnit.Framework;

// The chat column keeps its newest message in view: it rises by what the
// stacked heights pass 640 by, and the clip offset follows it down.
[TestFixture]
public class ChatMessageListTests
{
    [TestCase(0f, 286f, 0f)]
    [TestCase(640f, 286f, 0f)]
    [TestCase(900f, 546f, -260f)]
    public void TheColumnAndItsClipFollowTheNewestMessage(float total, float columnY, float clipY)
    {
        float overflow = ChatMessageList.Overflow(total);
        Assert.AreEqual(columnY, ChatMessageList.ColumnY + overflow);
        Assert.AreEqual(clipY, -overflow);
    }
}
