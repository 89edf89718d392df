// A button with no behaviour of its own: the tap reaches its owner window's
// click handler and its callback through the base.
using NuvraEngine;

public class PlainButton : ButtonBase
{
}
