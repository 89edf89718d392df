// The floating chat button as the window root's persistent layer carries
// it, under the name the window manager and the windows that hide and show
// it know it by.
public class ChatEntry : FloatingChatButton
{
}
