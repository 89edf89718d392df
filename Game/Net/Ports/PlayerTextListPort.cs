// Loads the list of texts kept on the player.
using System;

public class PlayerTextListPort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.PlayerTextListCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        ErlList list = value as ErlList;
        if (list != null || value is ErlNil)
        {
            ErlTerm[] items = list == null || list.value == null ? new ErlTerm[0] : list.value;
            string[] texts = new string[items.Length];
            for (int i = 0; i < texts.Length; i++) texts[i] = items[i].GetValueText();
            PlayerManager.GetInstance().player.textList = texts;
        }
        Action done = callback;
        callback = null;
        if (done != null) done();
    }
}
