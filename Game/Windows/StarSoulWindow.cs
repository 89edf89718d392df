// The star-soul pages.
public class StarSoulWindow : WindowBase
{
}
