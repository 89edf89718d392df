// The label of a chat line: a tap on it opens the link under the touch.
public class ChatLineLabel : ChatLinkHandler
{
}
