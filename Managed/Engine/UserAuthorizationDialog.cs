namespace NuvraEngine
{
    // The script of the hidden object that stands for an open permission
    // request while the user has not answered it. The engine makes and
    // removes the object; what asks the user is the GUI's to draw.
    internal sealed class UserAuthorizationDialog : MonoBehaviour
    {
    }
}
