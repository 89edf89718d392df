// Sprite sheets packed by the engine's atlas packer.
#include "Tools/DataBuild/SpriteSheetPacker.h"

#include "Tools/DataBuild/Texture2DWriter.h"

#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Graphics/Textures/TextureAtlas.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

namespace SpriteSheetPackerDetail
{
    // The largest sheet the data build makes, whatever the build machine's
    // device could hold.
    constexpr int kLargestSheet = 4096;

    // Serves as the deleter of the atlas pointers as well as the clean-up of source textures. The
    // object registry lock is held while the object is destroyed.
    void Destroy(Texture2D* texture)
    {
        if (texture != nullptr)
        {
            ObjectRegistryAutoLock lock;
            Object::DestroySingleObject(texture);
        }
    }

    // Owns the loaded source textures, so that each return from PackSpriteSheet destroys those
    // loaded so far.
    struct Textures
    {
        std::vector<Texture2D*> items;
        ~Textures()
        {
            for (Texture2D* texture : items)
                Destroy(texture);
        }
    };

    // The packer limits the sheet to the device's texture size; the data
    // build has no device, so the sheet's own limit is the device's while
    // it packs.
    struct DeviceLimit
    {
        // The old limit is saved in the initialiser list, before the body overwrites it, and the
        // destructor puts it back on every way out of the scope. The setting is global, so other
        // code sees the changed limit meanwhile.
        explicit DeviceLimit(int size) : saved(GetGraphicsCaps().maxTextureSize) { GetGraphicsCaps().maxTextureSize = size; }
        ~DeviceLimit() { GetGraphicsCaps().maxTextureSize = saved; }
        int saved;
    };

    // Packs sources into a fresh atlas; true when every source kept its
    // size within the limit.
    bool PackWhole(const std::vector<Texture2D*>& sources, int maximum, int padding, std::unique_ptr<Texture2D, void (*)(Texture2D*)>& atlas,
        std::vector<Rectf>& rects)
    {
        // Replacing the pointer destroys any atlas it held. The new texture gets its instance ID
        // and is reset before the packer uses it.
        atlas.reset(NUVRA_NEW(Texture2D, kMemTexture)(kMemTexture, kCreateObjectDefault));
        Object::AllocateAndAssignInstanceID(atlas.get());
        atlas->Reset();
        // The packer writes through a bare pointer, so there must be one rectangle for each source
        // before the call.
        rects.assign(sources.size(), Rectf{});
        if (!PackTextureAtlas(atlas.get(), maximum, static_cast<int>(sources.size()), sources.data(), rects.data(), padding,
                false, false))
            return false;
        const int W = atlas->GetDataWidth(), H = atlas->GetDataHeight();
        if (W > maximum || H > maximum)
            return false;
        for (size_t i = 0; i < sources.size(); ++i)
        {
            // Rectangles are fractions of the atlas, so multiplying by its size gives pixels,
            // rounded to absorb float error. A sprite 32 wide in an atlas 128 wide must have width
            // 0.25; a width of 0.125 means it was shrunk to 16, and the pack is refused.
            if (std::lround(rects[i].width * W) != sources[i]->GetDataWidth() ||
                std::lround(rects[i].height * H) != sources[i]->GetDataHeight())
                return false;
        }
        return true;
    }
}

using namespace SpriteSheetPackerDetail;

bool ReadSheetManifest(const std::string& artFolder, const std::string& sheet, SheetDescription& out, std::string& error)
{
    // Clears results of an earlier call. After a failure out may still hold the part read so far.
    out = SheetDescription();
    const std::string path = artFolder + "/" + sheet + ".sprites";
    std::ifstream file(path);
    if (!file)
    {
        error = "sheet '" + sheet + "': no drawn sprites at " + path + " (the art tool draws them)";
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(file, line))
    {
        ++number;
        std::istringstream words(line);
        if (number == 1)
        {
            std::string sheetWord, sizeWord, paddingWord;
            // The header has the form "sheet ui size 1024 padding 2". Its name must equal the
            // sheet asked for, the size must lie in 8 to 4096 and the padding in 0 to 64.
            if (!(words >> sheetWord >> out.name >> sizeWord >> out.maximumSize >> paddingWord >> out.padding) ||
                sheetWord != "sheet" || sizeWord != "size" || paddingWord != "padding" || out.name != sheet ||
                out.maximumSize < 8 || out.maximumSize > kLargestSheet || out.padding < 0 || out.padding > 64)
            {
                error = path + ":1: not a sheet manifest of '" + sheet + "'";
                return false;
            }
            continue;
        }
        SheetSprite sprite;
        // A blank line has no name and so fails here as well; the manifest may not contain any
        // after its header.
        if (!(words >> sprite.name >> sprite.width >> sprite.height) || sprite.width < 1 || sprite.height < 1 ||
            sprite.width > kLargestSheet || sprite.height > kLargestSheet)
        {
            error = path + ":" + std::to_string(number) + ": not a sprite line";
            return false;
        }
        // Four border numbers come first, then four padding numbers, and all eight are required. A
        // failed read leaves the stream failed, so the single test after both loops catches a gap
        // at any place.
        for (int& side : sprite.border)
            words >> side;
        for (int& side : sprite.padding)
            words >> side;
        if (!words)
        {
            error = path + ":" + std::to_string(number) + ": not a sprite line";
            return false;
        }
        sprite.png = artFolder + "/" + sheet + "/" + sprite.name + ".png";
        out.sprites.push_back(sprite);
    }
    // A file with only the header passes here with no sprites; PackSpriteSheet is what refuses
    // such a sheet.
    if (number == 0)
    {
        error = path + ": empty manifest";
        return false;
    }
    return true;
}

bool PackSpriteSheet(const SheetDescription& sheet, Texture2D*& texture, std::vector<PackedSprite>& packed, std::string& error)
{
    // Set at once, so that after any failure the caller has no texture to destroy.
    texture = nullptr;
    packed.clear();
    const std::string prefix = "sheet '" + sheet.name + "': ";
    if (sheet.sprites.empty())
    {
        error = prefix + "it has no sprites";
        return false;
    }
    Textures sources;
    for (const SheetSprite& sprite : sheet.sprites)
    {
        Texture2D* source = MakeTexture2DFromPNGFile(sprite.png, sprite.name, kTextureFormatRGBA32, false, error);
        if (source == nullptr)
        {
            error = prefix + "sprite '" + sprite.name + "': " + error;
            return false;
        }
        // Handed to the owner before the size test, so that the early return below still destroys
        // it.
        sources.items.push_back(source);
        // The records written at the end take their sizes from the manifest, so these must agree
        // with the textures really packed.
        if (source->GetDataWidth() != sprite.width || source->GetDataHeight() != sprite.height)
        {
            error = prefix + "sprite '" + sprite.name + "' is not the size its manifest gives";
            return false;
        }
    }

    // Must stay in scope for the trial packs below too, as they run under the same limit.
    DeviceLimit limit(sheet.maximumSize);
    std::unique_ptr<Texture2D, void (*)(Texture2D*)> atlas(nullptr, &Destroy);
    std::vector<Rectf> rects;
    if (!PackWhole(sources.items, sheet.maximumSize, sheet.padding, atlas, rects))
    {
        // Name the first sprite, in the packer's order (largest first), whose
        // addition no longer fits.
        std::vector<size_t> order(sources.items.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            // The area is computed in 64 bits. The stable sort keeps sprites of equal area in
            // manifest order.
            return int64_t(sheet.sprites[a].width) * sheet.sprites[a].height > int64_t(sheet.sprites[b].width) * sheet.sprites[b].height;
        });
        std::vector<Texture2D*> prefixSources;
        // The last sprite is blamed if every trial succeeds, which can happen because the trials
        // pass the sprites in another order than the failed pack did.
        size_t culprit = order.back();
        for (size_t index : order)
        {
            prefixSources.push_back(sources.items[index]);
            // Each trial packs one sprite more than the one before into an atlas of its own,
            // destroyed at the end of the round. This repeated work is done only once the whole
            // sheet has failed.
            std::unique_ptr<Texture2D, void (*)(Texture2D*)> trial(nullptr, &Destroy);
            std::vector<Rectf> trialRects;
            if (!PackWhole(prefixSources, sheet.maximumSize, sheet.padding, trial, trialRects))
            {
                culprit = index;
                break;
            }
        }
        error = prefix + "sprite '" + sheet.sprites[culprit].name + "' (" + std::to_string(sheet.sprites[culprit].width) +
            "x" + std::to_string(sheet.sprites[culprit].height) + ") does not fit in " + std::to_string(sheet.maximumSize) +
            "x" + std::to_string(sheet.maximumSize) + " with the sprites before it";
        return false;
    }

    // The packer's atlas is ARGB32; the sheet is stored RGBA32, point filtered.
    const int W = atlas->GetDataWidth(), H = atlas->GetDataHeight();
    Image pixels(W, H, kTextureFormatRGBA32);
    ImageReference target;
    Texture2D* result = NUVRA_NEW(Texture2D, kMemTexture)(kMemTexture, kCreateObjectDefault);
    Object::AllocateAndAssignInstanceID(result);
    result->Reset();
    result->SetName(sheet.name.c_str());
    // The steps run in this order and stop at the first failure: read the atlas pixels into the
    // RGBA32 image, give the result its storage, then get a view of that storage to copy into.
    // Until it is handed over, result has no owner and must be destroyed by hand.
    if (!atlas->ExtractImage(&pixels, 0) || !result->InitTexture(W, H, kTextureFormatRGBA32, 0, 1) ||
        !result->GetImageReference(&target, 0, 0))
    {
        Destroy(result);
        error = prefix + "the packed sheet cannot be stored as RGBA32";
        return false;
    }
    target.BlitFrom(pixels, kBlitNoScale);
    result->SetFilterMode(0);
    // Ownership passes to the caller here; nothing after this line can fail.
    texture = result;

    // Sources were loaded in manifest order, so rectangle i belongs to sprite i.
    for (size_t i = 0; i < sheet.sprites.size(); ++i)
    {
        const SheetSprite& sprite = sheet.sprites[i];
        PackedSprite record;
        record.name = sprite.name;
        record.x = static_cast<int>(std::lround(rects[i].x * W));
        record.width = sprite.width;
        record.height = sprite.height;
        // Turns the bottom-based rectangle into a distance from the top. In a sheet 128 high, a
        // sprite 32 high at the very bottom has y 0 and height 0.25, so its top edge is 32 from
        // the bottom and the record gets 128 - 32 = 96.
        record.y = H - static_cast<int>(std::lround((rects[i].y + rects[i].height) * H));
        std::copy(sprite.border, sprite.border + 4, record.border);
        std::copy(sprite.padding, sprite.padding + 4, record.padding);
        packed.push_back(record);
    }
    return true;
}
