// One chat message: who said it, when, on which channel, its text and what
// it shows off (a card, equipment or an extra text).
public class Chat
{
    public string senderId;
    public string senderName;
    public int valueA;
    public int valueC;
    public int valueB;
    public int time;
    public int attachKind;
    public int valueD;
    public string text;
    public object attachment;
    public string text2;
    public string text3;
    public int valueE;
    public string extraText;
}
