// The common base of the toolkit's interactive controls.
using NuvraEngine;

public class UIControlBase : MonoBehaviour
{
}
