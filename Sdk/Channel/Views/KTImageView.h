// An image view that shows a picture downloaded from an address: a
// placeholder first, then the picture once it has arrived. Downloads are
// kept, decoded, in one process-wide memory cache keyed by the address,
// which a memory warning empties. A later address wins over an earlier one
// still on its way: the earlier picture is neither shown nor kept.
#pragma once

#include "PlatformKit/Views/Controls.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace plat
{
class HttpConnection;
}

// How a request may use the cache (the platform's numbering).
enum class KTImageCachePolicy
{
    UseProtocol = 0,
    ReloadIgnoringLocalCache = 1,
    ReturnCacheElseLoad = 2,
    ReloadIgnoringLocalAndRemoteCache = 4
};

struct KTImageRequest
{
    std::string url;
    KTImageCachePolicy policy = KTImageCachePolicy::ReturnCacheElseLoad;
};

class KTImageCache
{
public:
    // Pictures larger than this on a side, or bodies larger than this many
    // bytes, are refused: a peer cannot fill the memory with one avatar.
    static constexpr int kMaxSide = 2048;
    static constexpr size_t kMaxBytes = 4u << 20;
    // Kept pictures beyond this count push out the oldest.
    static constexpr size_t kMaxEntries = 64;

    plat::Image cachedImageForRequest(const KTImageRequest& request) const;
    void cacheImage(const plat::Image& image, const KTImageRequest& request);
    void removeAllObjects();
    size_t count() const;

private:
    mutable std::mutex m_Mutex;
    std::map<std::string, std::pair<uint64_t, plat::Image>> m_Images;
    uint64_t m_Stamp = 0;
};

class KTImageView : public plat::ImageView
{
public:
    explicit KTImageView(plat::Rect frame = plat::Rect());
    ~KTImageView() override;

    static KTImageCache& kt_sharedImageCache();

    void setImageWithURL(const std::string& url);
    void setImageWithURL(const std::string& url, const plat::Image& placeholder);
    void setImageWithURLRequest(const KTImageRequest& request, const plat::Image& placeholder);
    void cancelImageRequestOperation();

    const std::string& URL() const { return m_URL; }
    // Whether a download is on its way.
    bool isLoading() const { return m_Connection != nullptr; }
    // How many downloads this view started.
    int downloads() const { return m_Downloads; }

private:
    struct Download;
    std::string m_URL;
    std::unique_ptr<Download> m_Download;
    std::unique_ptr<plat::HttpConnection> m_Connection;
    int m_Downloads = 0;
};
