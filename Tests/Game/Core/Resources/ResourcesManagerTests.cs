using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class ResourcesManagerTests
{
    private ResourcesManager manager;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        manager = new ResourcesManager();
        manager.InitCategories();
    }

    private ResourcesData Record(string name, float kb)
    {
        return new ResourcesData { name = name, sizeKb = kb };
    }

    [Test]
    public void NamesAllLoadedAreAnsweredBeforeLoadResourcesReturns()
    {
        manager.preloadRecords["b"] = Record("b", 1);
        manager.soundRecords["a"] = Record("a", 2);
        List<ResourcesData> got = null;
        manager.LoadResources(new[] { "a", "b" }, delegate(List<ResourcesData> r) { got = r; }, ResourcesManager.PreloadCategory);
        Assert.IsNotNull(got, "called back at once");
        Assert.AreEqual(new[] { "a", "b" }, got.ConvertAll(r => r.name).ToArray(), "in the order of the names");
        Assert.AreEqual(1f, manager.progress);
    }

    [Test]
    public void ANameInTwoCategoriesIsFoundInTheFirstAndUnloadedFromBoth()
    {
        ResourcesData window = Record("x", 3), loader = Record("x", 5);
        manager.windowRecords["x"] = window;
        manager.loaderRecords["x"] = loader;
        manager.AddCategorySize(ResourcesManager.WindowCategory, 3);
        manager.AddCategorySize(ResourcesManager.LoaderCategory, 5);
        Assert.AreSame(loader, manager.GetBundleEntry("x"), "the loader category comes before the window category");
        manager.UnloadByName("x");
        Assert.IsNull(manager.GetBundleEntry("x"));
        Assert.AreEqual(new[] { 0f, 0f, 0f }, new[] { manager.totalSizeKb, manager.windowSizeKb, manager.loaderSizeKb });
    }

    [TestCase(ResourcesManager.PreloadCategory, 4f, 0f)]
    [TestCase("elsewhere", 0f, 0f)]
    [TestCase(null, 0f, 0f)]
    public void SizesCountInTheirCategoryAndTheTotal(string category, float preload, float scene)
    {
        manager.AddCategorySize(category, 4f);
        Assert.AreEqual(new[] { 4f, preload, scene }, new[] { manager.totalSizeKb, manager.preloadSizeKb, manager.sceneSizeKb });
    }

    // Names from tables and replies become file locations only when plain.
    [TestCase("ui_login", true)]
    [TestCase("icon/card/10001", true)]
    [TestCase("a/b/c/d/e", true)]
    [TestCase("a/b/c/d/e/f", false)]
    [TestCase("../Documents/x", false)]
    [TestCase("a/../../x", false)]
    [TestCase("/etc/passwd", false)]
    [TestCase("a\\b", false)]
    [TestCase("c:x", false)]
    [TestCase("http://h/x", false)]
    [TestCase("a//b", false)]
    [TestCase("", false)]
    [TestCase(null, false)]
    public void OnlyPlainRelativeNamesAreBundleNames(string name, bool plain)
    {
        Assert.AreEqual(plain, ResourcesManager.IsPlainBundleName(name));
    }

    // A name is a web picture only as an absolute https address.
    [TestCase("https://127.0.0.1:8443/p.png", true)]
    [TestCase("http://127.0.0.1/p.png", false)]
    [TestCase("https:/", false)]
    [TestCase("https://", false)]
    [TestCase("icon_1", false)]
    [TestCase("file:///etc/passwd", false)]
    public void OnlyHttpsAddressesAreWebPictures(string name, bool web)
    {
        Assert.AreEqual(web, BundleLoader.IsWebAddress(name));
    }

    [Test]
    public void XmlWithADocumentTypeIsRefused()
    {
        Assert.AreEqual("b", ResourcesManager.ParseXml("<a><b/></a>").DocumentElement.FirstChild.Name);
        Assert.IsNull(ResourcesManager.ParseXml(""));
        Assert.Throws<System.Xml.XmlException>(delegate
        {
            ResourcesManager.ParseXml("<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><a>&e;</a>");
        });
    }
}
