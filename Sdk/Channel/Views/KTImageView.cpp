/*
 * Shows an image from a web address, taking it from a cache shared by all image views or
 * downloading it. A request first cancels the view's previous download, then either sets the
 * cached image at once or shows the placeholder and starts a connection. The bytes gather in a
 * Download object that the view owns and the connection reports to; when loading ends it decodes
 * them, sets the image and stores it in the cache. The view holds both connection and Download,
 * and the Download points back at the view, so they have to be released together and in order.
 */
#include "Sdk/Channel/Views/KTImageView.h"

#include "PlatformKit/App/Application.h"
#include "PlatformKit/Http/HttpConnection.h"
#include "PlatformKit/Notifications/NotificationCenter.h"
#include "PlatformKit/RunLoop/RunLoop.h"
#include "PlatformKit/Views/Compositor.h"

plat::Image KTImageCache::cachedImageForRequest(const KTImageRequest& request) const
{
    // Both reload policies skip the lookup, yet the image they bring is still stored by done() and
    // replaces the older entry.
    if (request.policy == KTImageCachePolicy::ReloadIgnoringLocalCache ||
        request.policy == KTImageCachePolicy::ReloadIgnoringLocalAndRemoteCache)
        return nullptr;
    std::lock_guard<std::mutex> lock(m_Mutex);
    auto it = m_Images.find(request.url);
    return it == m_Images.end() ? nullptr : it->second.second;
}

void KTImageCache::cacheImage(const plat::Image& image, const KTImageRequest& request)
{
    if (!image || request.url.empty())
        return;
    std::lock_guard<std::mutex> lock(m_Mutex);
    // Storing an address again gives it a new stamp, but reading it does not, so eviction goes by
    // the time of storing and not by last use.
    m_Images[request.url] = {++m_Stamp, image};
    while (m_Images.size() > kMaxEntries)
    {
        // A linear scan finds the lowest stamp. The entry just added has the highest, so an older
        // one is evicted before it.
        auto oldest = m_Images.begin();
        for (auto it = m_Images.begin(); it != m_Images.end(); ++it)
            if (it->second.first < oldest->second.first)
                oldest = it;
        m_Images.erase(oldest);
    }
}

void KTImageCache::removeAllObjects()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Images.clear();
}

size_t KTImageCache::count() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Images.size();
}

KTImageCache& KTImageView::kt_sharedImageCache()
{
    // Created once on first use and not deleted, so the pointer captured by the memory-warning
    // handler stays valid for the life of the process.
    static KTImageCache* cache = [] {
        auto* made = new KTImageCache();
        plat::NotificationCenter::defaultCenter().addObserver(made, plat::kApplicationDidReceiveMemoryWarningNotification, nullptr,
                                                              [made](const plat::Notification&) { made->removeAllObjects(); });
        return made;
    }();
    return *cache;
}

// One download: the bytes as they come; the view is told on the run loop
// and only while the address is still the one it asks for.
struct KTImageView::Download : plat::HttpConnectionDelegate
{
    // Not owned. The view owns this object and cancels the connection in its destructor, so the
    // pointer does not outlast the view.
    KTImageView* view = nullptr;
    KTImageRequest request;
    int status = 0;
    std::string bytes;
    bool tooLarge = false;

    void connectionDidReceiveResponse(plat::HttpConnection&, const plat::HttpResponse& response) override
    {
        status = response.status;
    }
    void connectionDidReceiveData(plat::HttpConnection&, const char* data, size_t length) override
    {
        // A chunk that would pass the limit is dropped whole. Smaller chunks may still be appended
        // after it, but the flag stays set and done() discards the result.
        if (bytes.size() + length > KTImageCache::kMaxBytes)
            tooLarge = true;
        else
            bytes.append(data, length);
    }
    void connectionDidFinishLoading(plat::HttpConnection&) override { done(true); }
    void connectionDidFail(plat::HttpConnection&, const std::string&) override { done(false); }

    void done(bool loaded)
    {
        KTImageView* owner = view;
        const KTImageRequest asked = request;
        plat::Image image;
        // When any of these checks or the decoding fails, image stays null and the view keeps its
        // placeholder.
        if (loaded && !tooLarge && status < 400 && !bytes.empty())
        {
            auto decoded = std::make_shared<plat::FrameImage>();
            if (plat::ReadViewPictureFromMemory(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                                                asked.url, *decoded) &&
                decoded->width <= KTImageCache::kMaxSide &&
                decoded->height <= KTImageCache::kMaxSide)
                image = decoded;
        }
        // The connection goes once its callback has returned.
        plat::RunLoop::main()->post([connection = std::shared_ptr<plat::HttpConnection>(std::move(owner->m_Connection))] {});
        // Taking ownership into a local empties the view's slot while keeping this object alive
        // until done() returns; its members must not be touched after that.
        std::unique_ptr<Download> self = std::move(owner->m_Download);
        if (image && owner->m_URL == asked.url)
        {
            owner->setImage(image);
            kt_sharedImageCache().cacheImage(image, asked);
        }
    }
};

KTImageView::KTImageView(plat::Rect frame) : plat::ImageView(frame) {}

KTImageView::~KTImageView()
{
    m_URL.clear();
    // Without this the connection could still report to a Download whose view is gone.
    cancelImageRequestOperation();
}

void KTImageView::setImageWithURL(const std::string& url) { setImageWithURL(url, nullptr); }

void KTImageView::setImageWithURL(const std::string& url, const plat::Image& placeholder)
{
    // Recorded before the request starts, because done() compares it with the address that was
    // loaded.
    m_URL = url;
    setImageWithURLRequest(KTImageRequest{url, KTImageCachePolicy::ReturnCacheElseLoad}, placeholder);
}

void KTImageView::setImageWithURLRequest(const KTImageRequest& request, const plat::Image& placeholder)
{
    // Comes before the cache lookup, so that an earlier, slower download cannot overwrite a cached
    // image set below.
    cancelImageRequestOperation();
    if (plat::Image cached = kt_sharedImageCache().cachedImageForRequest(request))
    {
        setImage(cached);
        return;
    }
    setImage(placeholder);
    plat::RunLoop* loop = plat::RunLoop::main();
    if (!loop || !plat::HttpConnection::isAllowedURL(request.url))
        return; // an address that cannot load leaves the placeholder
    // The Download must exist and be filled in before start(), which receives it by reference as
    // the delegate.
    m_Download = std::make_unique<Download>();
    m_Download->view = this;
    m_Download->request = request;
    plat::HttpRequest http;
    http.url = request.url;
    http.headers.push_back({"Accept", "image/*"});
    http.timeoutSeconds = 30;
    // Counts connections started; cache hits and refused addresses return earlier.
    ++m_Downloads;
    m_Connection = plat::HttpConnection::start(std::move(http), *m_Download, *loop);
}

// The connection is cancelled and released before the Download it refers to. With nothing loading
// this has no effect, and the image on show is left as it is.
void KTImageView::cancelImageRequestOperation()
{
    if (m_Connection)
        m_Connection->cancel();
    m_Connection.reset();
    m_Download.reset();
}
