// A button as the content sees it: a node with this behaviour is a control,
// which shows a caption or a symbol.
using NuvraEngine;

public class ButtonBase : MonoBehaviour
{
}
