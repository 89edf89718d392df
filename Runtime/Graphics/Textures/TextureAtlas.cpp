// Atlas packing: placement tree, growth and shrink rounds, block copies and
// level-by-level blits.
#include "Runtime/Graphics/Textures/TextureAtlas.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Packs textures into one atlas and gives back each one's place as a normalised rectangle.
// PackTextureAtlas reduces the input to distinct textures, BuildAtlas picks a format and searches
// for a size at which they fit, and one of two fill functions copies the pixels. The search uses a
// binary tree of rectangles in which a node is free, used, or split in two. Each attempt builds a
// new tree, and Placed keeps pointers into it, so the last tree must live until filling is done.
struct AtlasNode
{
    // Set together when a node is split, so testing first alone tells whether there are children.
    std::unique_ptr<AtlasNode> first, second;
    float x = 0, y = 0, width = 0, height = 0;
    bool used = false;

    // Tries the first child, then the second, and splits a free leaf that is too large. Placing 64
    // x 64 without padding in 128 x 128 cuts off a 128 x 64 strip, then a 64 x 64 leaf from that
    // strip, and marks the leaf used.
    AtlasNode* Insert(float w, float h, float p, bool blockAlign)
    {
        if (first)
        {
            if (AtlasNode* n = first->Insert(w, h, p, blockAlign))
                return n;
            return second->Insert(w, h, p, blockAlign);
        }
        // Room for the padding is required on top of the size. The half pixel absorbs float
        // rounding: 64 with padding 2 fits a width of 66 but not 65.
        if (used || width - p + 0.5f < w || height - p + 0.5f < h)
            return nullptr;
        const float leftW = width - w, leftH = height - h;
        // Takes the whole leaf when what remains is too thin to be worth splitting off: up to
        // twice the padding both ways, or under one 4-pixel block both ways when aligned.
        if ((leftW <= 2 * p && leftH <= 2 * p) || (blockAlign && leftW < 4 && leftH < 4))
        {
            used = true;
            return this;
        }
        int a = int(w + p), b = int(h + p);
        if (blockAlign)
        {
            // Moves the second child to the next block edge: 30 plus padding 1 gives 31, so it
            // starts at 32. As the root starts at 0, every leaf then lies on a block boundary,
            // which the block copy needs.
            a = (a + 3) / 4 * 4;
            b = (b + 3) / 4 * 4;
        }
        first = std::make_unique<AtlasNode>();
        second = std::make_unique<AtlasNode>();
        // Cuts along the axis with more space left, so the larger remainder stays in one piece.
        if (leftW > leftH)
        {
            *first = Make(x, y, w + p, height);
            *second = Make(x + float(a), y, width - float(a), height);
        }
        else
        {
            *first = Make(x, y, width, h + p);
            *second = Make(x, y + float(b), width, height - float(b));
        }
        return first->Insert(w, h, p, blockAlign);
    }
    static AtlasNode Make(float x, float y, float w, float h)
    {
        AtlasNode n;
        n.x = x;
        n.y = y;
        n.width = w;
        n.height = h;
        return n;
    }
};

// The smallest power of two at least v, but never more than cap.
int AtlasPowerOfTwoAtLeast(int64_t v, int cap)
{
    int64_t p = 1;
    while (p < v && p < cap)
        p <<= 1;
    // The loop may step past a cap that is not a power of two: 600 with a cap of 1000 reaches 1024
    // and is brought back to 1000.
    return int(std::min<int64_t>(p, cap));
}

// One distinct texture. The width and height are the size to pack, which can shrink below the
// texture's own; node belongs to the placement tree and is not owned here.
struct Placed
{
    Texture2D* texture;
    int width;
    int height;
    AtlasNode* node = nullptr;
    Rectf rect;
};

void FillCompressed(Texture2D& atlas, const std::vector<Placed>& sources, const std::vector<int>& order)
{
    const int atlasFormat = atlas.GetTextureFormat();
    const int blockBytes = atlasFormat == kTextureFormatDXT1 ? 8 : 16;
    for (int o : order)
    {
        const Placed& s = sources[size_t(o)];
        const uint8_t* source = s.texture->GetRawImageData();
        if (!source)
        {
            ErrorString(std::string("Could not read texture data for texture '") + s.texture->GetName()
                + "'. Make sure that Read/Write access is enabled in the texture importer advanced settings\n");
            // The texture's area stays zero from the clearing in BuildAtlas, and the others are
            // still copied.
            continue;
        }
        uint8_t* destination = atlas.GetRawImageData();
        int levels = std::min(s.texture->CountDataMipmaps(), atlas.CountDataMipmaps());
        int x = int(s.node->x), y = int(s.node->y);
        int sw = s.texture->GetDataWidth(), sh = s.texture->GetDataHeight();
        int aw = atlas.GetDataWidth(), ah = atlas.GetDataHeight();
        int leafW = int(s.node->width), leafH = int(s.node->height);
        for (int level = 0; level < levels; ++level)
        {
            // Counts in 4 x 4 blocks: with aw 64, x 16, y 8 and 8-byte blocks, this is 64 * 2 / 4
            // + 4 = 36 blocks, or 288 bytes.
            uint8_t* at = destination + size_t((aw * (y / 4)) / 4 + x / 4) * size_t(blockBytes);
            if (s.texture->GetTextureFormat() == atlasFormat)
                PadCompressedBlocks(atlasFormat, source, sw, sh, at, aw, (sh + 3) / 4 * 4, 0);
            else
                ConvertDXT1BlocksToDXT5(source, sw, sh, at, aw);
            // Halving a side below 8 would leave less than one block, so the smaller levels are
            // not copied.
            if (leafW < 8 || leafH < 8)
                break;
            x /= 2;
            y /= 2;
            leafW /= 2;
            leafH /= 2;
            // A position such as 12 halves to 6, which is inside a block and can't be addressed by
            // a block copy.
            if (x % 4 != 0 || y % 4 != 0)
                break;
            // Both pointers must advance by the current level's size before the sides are halved.
            source += TextureLevelSize(sw, sh, s.texture->GetTextureFormat());
            destination += TextureLevelSize(aw, ah, atlasFormat);
            sw = std::max(sw / 2, 4);
            sh = std::max(sh / 2, 4);
            aw = std::max(aw / 2, 4);
            ah = std::max(ah / 2, 4);
        }
    }
}

void FillUncompressed(Texture2D& atlas, const std::vector<Placed>& sources, const std::vector<int>& order, int padding)
{
    Image scratch;
    for (int o : order)
    {
        const Placed& s = sources[size_t(o)];
        const int levels = std::min(atlas.CountDataMipmaps(), s.texture->CountDataMipmaps());
        int x = int(s.node->x), y = int(s.node->y);
        // Takes the leaf without its padding, but no more than the packed size: a leaf of 70 with
        // padding 2 and a width of 64 gives 64.
        int dw = std::min(std::max(int(s.node->width) - padding, 1), s.width);
        int dh = std::min(std::max(int(s.node->height) - padding, 1), s.height);
        int sw = s.texture->GetDataWidth(), sh = s.texture->GetDataHeight();
        for (int level = 0; level < levels; ++level)
        {
            ImageReference atlasLevel;
            if (!atlas.GetImageReference(&atlasLevel, 0, level))
                break;
            const ImageReference target = atlasLevel.SubView(x, y, dw, dh);
            ImageReference source;
            if (!s.texture->GetImageReference(&source, 0, level))
            {
                // For a source level that can't be referenced directly, the image is extracted at
                // that level's size. scratch is declared outside the loops, so the reference stays
                // valid through the blit.
                scratch.ResizeStorage(sw, sh, kTextureFormatRGBA32, false);
                s.texture->ExtractImage(&scratch, 0);
                source = scratch;
            }
            // Sizes differ when the texture was shrunk to fit, and the blit then has to scale.
            const bool same = source.GetWidth() == target.GetWidth() && source.GetHeight() == target.GetHeight();
            target.BlitFrom(source, same ? kBlitNoScale : kBlitBilinear);
            x /= 2;
            y /= 2;
            dw /= 2;
            dh /= 2;
            sw = std::max(sw / 2, 1);
            sh = std::max(sh / 2, 1);
            if (dw < 1 || dh < 1)
                break;
        }
    }
}

bool BuildAtlas(Texture2D& atlas, int maximum, std::vector<Placed>& sources, int padding, int creationFlags)
{
    int code = 1;
    bool anyMips = false, anyPlain = false;
    for (Placed& s : sources)
    {
        // Each side is halved on its own until it fits: 1024 with a maximum of 256 goes to 512,
        // then 256. Blocks can't be scaled by the block copy, so any shrink forces the
        // uncompressed format.
        for (int* side : {&s.width, &s.height})
            while (*side > maximum && *side >= 5)
            {
                const bool small = *side <= 9;
                *side /= 2;
                code = 0;
                if (*side <= maximum || small)
                    break;
            }
        // code is 1 for DXT1, 2 for DXT5 and 0 for ARGB32. It starts at 1, a DXT5 source raises it
        // to 2, and 0 is final; DXT1 with DXT5 gives 2, and the DXT1 blocks are converted.
        const int format = s.texture->GetTextureFormat();
        if (format == kTextureFormatDXT5 && code == 1)
            code = 2;
        else if (format != kTextureFormatDXT1 && format != kTextureFormatDXT5)
            code = 0;
        (s.texture->HasMipMap() ? anyMips : anyPlain) = true;
    }
    if (anyMips && anyPlain)
        code = 0;

    std::vector<int> order(sources.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    // Largest area first, as big textures are hardest to place late. The sort is stable, so equal
    // areas keep their input order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return int64_t(sources[size_t(a)].width) * sources[size_t(a)].height
            > int64_t(sources[size_t(b)].width) * sources[size_t(b)].height;
    });
    int64_t area = 0;
    for (const Placed& s : sources)
        area += int64_t(s.width) * s.height;
    // A starting guess from the total area: three 64 x 64 textures give 12288, whose root 110
    // rounds up to W 128; 12288 / 128 = 96 makes H 128.
    int W = AtlasPowerOfTwoAtLeast(int64_t(std::floor(std::sqrt(double(area)))), maximum);
    int H = AtlasPowerOfTwoAtLeast(area / std::max(W, 1), maximum);

    std::unique_ptr<AtlasNode> root;
    int shrinkRounds = 0;
    for (;;)
    {
        root = std::make_unique<AtlasNode>(AtlasNode::Make(0, 0, float(W), float(H)));
        bool fitted = true;
        for (int o : order)
        {
            Placed& s = sources[size_t(o)];
            s.node = root->Insert(float(s.width), float(s.height), float(padding), code != 0);
            if (!s.node)
            {
                fitted = false;
                break;
            }
        }
        if (fitted)
            break;
        if (W == maximum && H == maximum)
        {
            // The atlas can't grow further, so the textures shrink to three quarters, 100 to 75,
            // and are tried again. Textures with a side under 5 are left alone.
            for (Placed& s : sources)
                if (s.width >= 5 && s.height >= 5)
                {
                    s.width = s.width * 3 / 4;
                    s.height = s.height * 3 / 4;
                }
            code = 0;
            if (++shrinkRounds >= 100)
                return false;
        }
        // Growth stops at the maximum, also when it is not a power of two,
        // so the shrink rounds above are always reached and bound the search.
        else if (W == maximum)
            H = std::min(H * 2, maximum);
        else if (H == maximum)
            W = std::min(W * 2, maximum);
        else if (W >= H)
            H = std::min(H * 2, maximum);
        else
            W = std::min(W * 2, maximum);
    }
    for (Placed& s : sources)
    {
        const float x = s.node->x, y = s.node->y;
        // Uses the packed size, not the leaf, so the padding stays outside the rectangle. With x
        // 64, width 64 and W 256, both x and width are 0.25.
        s.rect = Rectf{x / float(W), y / float(H), (float(s.width) + x) / float(W) - x / float(W),
            (float(s.height) + y) / float(H) - y / float(H)};
    }
    const int format = code == 1 ? kTextureFormatDXT1 : code == 2 ? kTextureFormatDXT5 : kTextureFormatARGB32;
    if (!atlas.InitTexture(W, H, format, creationFlags | (anyMips ? kTextureInitMipMap : 0), 1))
        return false;
    // Gaps, padding and skipped textures are left as zero bytes.
    std::memset(atlas.GetRawImageData(), 0, size_t(atlas.GetCompleteImageSize()));
    if (code != 0)
        FillCompressed(atlas, sources, order);
    else
        FillUncompressed(atlas, sources, order, padding);
    return true;
}
} // namespace

bool PackTextureAtlas(Texture2D* atlas, int maximumSize, int count, Texture2D* const* sources, Rectf* rects,
    int padding, bool upload, bool makeNoLongerReadable)
{
    const int maximum = std::max(8, std::min(maximumSize, GetGraphicsCaps().maxTextureSize));
    // A negative padding would let sources reach past their leaves and out
    // of the atlas; none is kept then.
    padding = std::max(padding, 0);
    std::vector<Placed> distinct;
    // Maps each input to its distinct texture, with -1 for null entries. Repeated textures share
    // one place and get the same rectangle.
    std::vector<int> entryOf(size_t(std::max(count, 0)), -1);
    for (int i = 0; i < count; ++i)
    {
        if (!sources[i])
        {
            rects[i] = Rectf{0, 0, 0, 0};
            continue;
        }
        auto found = std::find_if(distinct.begin(), distinct.end(), [&](const Placed& p) { return p.texture == sources[i]; });
        if (found == distinct.end())
        {
            distinct.push_back(Placed{sources[i], sources[i]->GetDataWidth(), sources[i]->GetDataHeight(), nullptr, Rectf{}});
            found = distinct.end() - 1;
        }
        entryOf[size_t(i)] = int(found - distinct.begin());
    }
    if (!distinct.empty())
    {
        // On failure the rectangles of the non-null inputs have not been written.
        if (!BuildAtlas(*atlas, maximum, distinct, padding, upload ? 0 : kTextureInitKeepData))
            return false;
        for (int i = 0; i < count; ++i)
            if (entryOf[size_t(i)] >= 0)
                rects[i] = distinct[size_t(entryOf[size_t(i)])].rect;
    }
    if (upload)
    {
        // An uncompressed atlas gets its levels rebuilt from level 0; a compressed one keeps the
        // blocks FillCompressed copied.
        if (!IsCompressedTextureFormat(atlas->GetTextureFormat()))
            atlas->RebuildMipMap();
        if (makeNoLongerReadable)
        {
            atlas->SetIsReadable(false);
            atlas->SetIsUnreloadable(false);
        }
        atlas->AwakeFromLoad(kAwakeDefault);
    }
    return true;
}
