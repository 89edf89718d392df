// The content build: descriptions in, the player's data files out.
#include "Tools/DataBuild/ContentBuild.h"

#include "Tools/DataBuild/BuiltinResourcesText.h"

#include "Tools/DataBuild/ContentExpander.h"
#include "Tools/DataBuild/ObjectEncoder.h"
#include "Tools/DataBuild/ScriptClassCatalog.h"
#include "Tools/DataBuild/ShaderMaterialDescriptions.h"
#include "Tools/DataBuild/SpriteSheetPacker.h"
#include "Tools/DataBuild/WebStreamContainerWriter.h"

#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Objects/PersistentClassIDs.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Sprites/Sprite.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Loading/Resources/BuiltinResourceManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

namespace ContentBuildDetail
{
    namespace fs = std::filesystem;

    // Names a description may carry as a file or folder: letters, digits,
    // '_', '-' and '.', not starting with '.'.
    bool IsPlainName(const std::string& name)
    {
        // Refusing a leading '.' also refuses "." and "..", and the character test below refuses
        // '/' and '\'. A name that passes is therefore one path component, which the callers join
        // to a folder, a resource path or a bundle name without further checks. Dots inside are
        // allowed, so "a.b" passes.
        if (name.empty() || name[0] == '.')
            return false;
        // The ranges are spelled out instead of using isalnum, so the answer does not depend on
        // the locale. Bytes of a UTF-8 letter fall outside all the ranges whether char is signed
        // or not, so a name with an accent is refused.
        for (char c : name)
        {
            const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                c == '-' || c == '.';
            if (!plain)
                return false;
        }
        return true;
    }

    // The entries of a folder in path order. The file system gives no fixed order, and path IDs
    // are handed out in the order files are met, so without the sort two builds of the same
    // content could number their objects differently. A folder that cannot be opened gives an
    // empty list, because the error_code form of the iterator then starts at the end; an optional
    // folder may simply be absent.
    std::vector<fs::path> SortedEntries(const fs::path& folder)
    {
        std::vector<fs::path> entries;
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
            entries.push_back(entry.path());
        std::sort(entries.begin(), entries.end());
        return entries;
    }

    // The stems of the files with the given extension in a folder, sorted;
    // a stem that is not a plain name stops the build.
    bool ListPlainNamedFiles(const fs::path& folder, const char* extension, const char* kind,
                             std::vector<std::string>& names)
    {
        // Names are appended, so the caller passes an empty list if it wants this folder alone.
        // The extension is compared with its dot and in exact case: "ui.atlas" matches ".atlas",
        // "ui.ATLAS" is skipped without a message.
        for (const fs::path& file : SortedEntries(folder))
        {
            if (file.extension() != extension)
                continue;
            // The stem drops the last extension alone, so "a.b.clip" gives "a.b". The callers
            // rebuild the path as folder, stem and extension, which works because nothing else was
            // removed.
            const std::string name = file.stem().string();
            if (!IsPlainName(name))
            {
                ErrorString(std::string("Content build: the ") + kind + " file name '" + file.string() +
                            "' is not a plain name");
                return false;
            }
            names.push_back(name);
        }
        return true;
    }

    // Text as a string of the description form: the quote and the backslash get a backslash before
    // them, so a"b becomes "a\"b". All other bytes go through unchanged, line breaks included;
    // QuoteFileText is the one that escapes those and the other control bytes.
    std::string Quote(const std::string& text)
    {
        std::string quoted = "\"";
        for (char c : text)
        {
            if (c == '"' || c == '\\')
                quoted.push_back('\\');
            quoted.push_back(c);
        }
        return quoted + "\"";
    }

    // The sprite sheets' material draws with this shader of Content/Shaders;
    // the sheet component keeps the material in this field.
    const char* const kSheetShaderName = "UIToolkit/Colored";
    const char* const kSheetMaterialField = "material";
    const char* const kSheetClass = kContentSheetClass;

    // The name a Prismol text declares: Shader "<name>" after any comments.
    bool DeclaredShaderName(const std::string& text, std::string& name)
    {
        // Steps over white space and "//" lines to the first real word. A comment moves the
        // position to its line break, which the next turn skips as white space. A text of comments
        // alone ends at text.size(), where compare is still allowed and simply finds no "Shader".
        size_t at = 0;
        while (at < text.size())
        {
            if (std::isspace(static_cast<unsigned char>(text[at])))
                ++at;
            else if (text.compare(at, 2, "//") == 0)
                at = text.find('\n', at) == std::string::npos ? text.size() : text.find('\n', at);
            else
                break;
        }
        if (text.compare(at, 6, "Shader") != 0)
            return false;
        // Between the word and the quote there may be spaces and tabs and nothing else. For Shader
        // "A/B" the first character after the word that is neither is the quote at 7, so the name
        // is accepted; in ShaderLab "x" it is the L at 6, so the text is refused.
        const size_t open = text.find('"', at + 6);
        if (open == std::string::npos || text.find_first_not_of(" \t", at + 6) != open)
            return false;
        const size_t close = text.find('"', open + 1);
        if (close == std::string::npos || close == open + 1)
            return false;
        // With the quotes at 7 and 11, as in Shader "A/B", this takes 11 - 7 - 1 = 3 characters
        // from 8. A line break in the result means the closing quote was missing on that line and
        // a later one was found, so the name is refused. The output is already set by then;
        // callers must look at the return value first.
        name = text.substr(open + 1, close - open - 1);
        return name.find('\n') == std::string::npos;
    }

    // Finding this class in the script catalog switches on two steps of ExpandContent: the bitmap
    // fonts of the sheets and the toolkit font over the UI font. Content without the class is
    // built without either, and that is no error.
    const char* const kFontClass = "UIFontAsset";
    // Looked up among the names the content's shaders declare. Unlike the sheet shader, its
    // absence does not stop the build: the toolkit font over the UI font is left out.
    const char* const kTextShaderName = "UIToolkit/Text";
    // The toolkit font over the UI font is the resource of the font's path
    // with this suffix ("font/uifont" gives "font/uifont-toolkit").
    const char* const kToolkitFontSuffix = "-toolkit";

    // The canvas UI package's sprite graphic: content whose scripts have it
    // gets engine sprites of its sheets.
    const char* const kCanvasSpriteClass = "SpriteGraphic";

    // Ends an engine object that was made just to be decoded into its stored form. The registry
    // lock is held until the function returns, so it covers the whole destruction. Call it after
    // DecodeObject and after any other object that reads this one has been decoded.
    void DestroyLiveObject(Object* object)
    {
        ObjectRegistryAutoLock lock;
        Object::DestroySingleObject(object);
    }

    // The bitmap fonts the art tool drew into a sheet (<sheet>.glyphs): one
    // toolkit font component each on the sheet's node, its glyph table in
    // the font sprite's pixels and its symbols, drawing from the sheet.
    bool SheetFonts(const std::string& glyphsPath, const std::vector<PackedSprite>& packed,
                    std::vector<ContentComponent>& out, std::string& error)
    {
        // Works in two passes. The first reads each line into the Font it belongs to; the second
        // turns the fonts into components. Kerning may therefore stand before or after the glyph
        // it belongs to, and out is untouched when any line is wrong, since nothing is appended
        // until the whole file has been read.
        std::ifstream file(glyphsPath);
        if (!file)
            return true;  // a sheet without fonts
        struct Font
        {
            // The name of the sprite that holds the font's drawing is also the font's key: a
            // symbol line names its font by it.
            std::string sprite;
            // Width and height come from the packed sprite and not from the file. They bound the
            // glyph rectangles and are written as the font's texture size, so glyph positions
            // count from the font sprite's corner and not from the sheet's.
            int size = 0, baseline = 0, width = 0, height = 0;
            std::ostringstream glyphs;
            // Keyed by the second character of a pair, because the component stores a pair on the
            // glyph that is being placed, together with the character before it.
            std::map<int, std::vector<std::pair<int, int>>> kerning;  // code -> (previous, amount)
            // The record is the inside of a glyph's braces, left open so that its kerning can be
            // added in the second pass. The code is kept beside it to look that kerning up.
            std::vector<std::pair<int, std::string>> glyphLines;     // code, record without kerning
            std::ostringstream symbols;
            int symbolCount = 0;
        };
        std::vector<std::unique_ptr<Font>> fonts;
        // Finds among the fonts read so far, so a symbol line must come after the line of the font
        // it names.
        auto find = [&fonts](const std::string& name) -> Font* {
            for (auto& f : fonts)
                if (f->sprite == name)
                    return f.get();
            return nullptr;
        };
        std::string line;
        int number = 0;
        while (std::getline(file, line))
        {
            ++number;
            std::istringstream words(line);
            std::string kind;
            // A blank line gives no first word and is skipped, but it was counted above, so the
            // line numbers in messages match the file.
            if (!(words >> kind))
                continue;
            const std::string where = glyphsPath + ":" + std::to_string(number) + ": ";
            if (kind == "font")
            {
                auto font = std::make_unique<Font>();
                // The assignment binds tighter than the comma: the message is stored in error, and
                // the value returned is false. The other failures of this function use the same
                // form.
                if (!(words >> font->sprite))
                    return error = where + "a font needs its sprite", false;
                // The font's drawing has to be one of the sheet's packed sprites, because the
                // glyph table is measured inside it. The size taken here is that of the packed
                // image with its transparent padding.
                const PackedSprite* sprite = nullptr;
                for (const PackedSprite& s : packed)
                    if (s.name == font->sprite)
                        sprite = &s;
                if (sprite == nullptr)
                    return error = where + "the font sprite '" + font->sprite + "' is not in the sheet", false;
                font->width = sprite->width;
                font->height = sprite->height;
                fonts.push_back(std::move(font));
                continue;
            }
            if (kind == "symbol")
            {
                std::string fontName, sequence, sprite;
                // The three words are read by white space, so neither the character sequence nor
                // the sprite name can hold a space. A short line and an unknown font end the same
                // way, with a null font.
                Font* font = (words >> fontName >> sequence >> sprite) ? find(fontName) : nullptr;
                if (font == nullptr)
                    return error = where + "a symbol of no font", false;
                font->symbols << (font->symbolCount++ ? ", " : "") << "{sequence = " << Quote(sequence)
                              << ", spriteName = " << Quote(sprite) << "}";
                continue;
            }
            if (fonts.empty())
                return error = where + "a record before any font", false;
            // The size, glyph and kern lines carry no font name and belong to the font line above
            // them. A symbol line, in contrast, names its font and may follow a later font's
            // lines.
            Font& font = *fonts.back();
            if (kind == "size")
            {
                if (!(words >> font.size >> font.baseline))
                    return error = where + "a size needs pixels and a baseline", false;
            }
            else if (kind == "glyph")
            {
                // A glyph may touch the right and lower edges of the font sprite: in one 128 wide,
                // x = 120 with width 8 ends at 128 and is taken, x = 121 with the same width is
                // refused. A width or height of zero is accepted, which suits a character that
                // draws nothing and just advances.
                int code, x, y, w, h, ox, oy, advance;
                if (!(words >> code >> x >> y >> w >> h >> ox >> oy >> advance) || w < 0 || h < 0 ||
                    x + w > font.width || y + h > font.height)
                    return error = where + "not a glyph inside the font sprite", false;
                std::ostringstream record;
                record << "charCode = " << code << ", x = " << x << ", y = " << y << ", width = " << w << ", height = " << h
                       << ", offsetX = " << ox << ", offsetY = " << oy << ", advance = " << advance << ", channel = 0";
                font.glyphLines.emplace_back(code, record.str());
            }
            else if (kind == "kern")
            {
                int previous, code, amount;
                if (!(words >> previous >> code >> amount))
                    return error = where + "a kerning pair needs two codes and an amount", false;
                // The file gives the pair in reading order. "kern 65 86 -1" stores (65, -1) under
                // 86, and the glyph with code 86 is later written with kerningPairs = [65, -1].
                font.kerning[code].emplace_back(previous, amount);
            }
            else
                return error = where + "unknown record '" + kind + "'", false;
        }
        // The second pass. Fonts are written in the order of their lines and glyphs in the order
        // of theirs.
        for (const auto& font : fonts)
        {
            std::ostringstream glyphs;
            glyphs << "[";
            for (size_t i = 0; i < font->glyphLines.size(); ++i)
            {
                const auto& [code, record] = font->glyphLines[i];
                // The pairs are flattened into one list of numbers, previous code then amount:
                // (65, -1) and (84, -2) give [65, -1, 84, -2]. The glyph decides what is written,
                // so pairs for a code without a glyph line do not appear.
                glyphs << (i ? ", " : "") << "{" << record << ", kerningPairs = [";
                auto pairs = font->kerning.find(code);
                if (pairs != font->kerning.end())
                    for (size_t k = 0; k < pairs->second.size(); ++k)
                        glyphs << (k ? ", " : "") << pairs->second[k].first << ", " << pairs->second[k].second;
                glyphs << "]}";
            }
            glyphs << "]";
            std::ostringstream data;
            data << "{mSpriteName = " << Quote(font->sprite) << ", glyphList = " << glyphs.str()
                 << ", mCharSize = " << font->size << ", mBaseOffset = " << font->baseline
                 << ", mTextureWidth = " << font->width << ", mTextureHeight = " << font->height << "}";
            ContentComponent component;
            component.className = kFontClass;
            component.line = 1;
            component.pairs.push_back(ContentPair{ "mFont", data.str(), 1 });
            component.pairs.push_back(ContentPair{ "mSymbols", "[" + font->symbols.str() + "]", 1 });
            ContentBinding atlas;
            // The font component sits on the sheet's own node, so the atlas is bound by the path
            // "." and needs no name that could clash with another sheet.
            atlas.field = "mAtlas";
            atlas.paths.push_back(".");
            atlas.line = 1;
            component.bindings.push_back(atlas);
            out.push_back(std::move(component));
        }
        return true;
    }

    // A sheet's prefab: one node named after the sheet with the sheet
    // component and its sprite records; the material is set by the caller.
    bool SheetPrefab(const std::string& file, const std::string& sheetName, const std::vector<PackedSprite>& packed,
                     ContentFile& out)
    {
        std::ostringstream records;
        records << "[";
        for (size_t i = 0; i < packed.size(); ++i)
        {
            // The sheet's record is the drawn part: the packed image less its
            // transparent padding, which the widget adds back around it.
            const PackedSprite& s = packed[i];
            // Padding and border are kept as left, bottom, right, top. A packed image at (10, 20)
            // of 40 by 30 with padding {2, 3, 4, 5} has its drawn part at x = 10 + 2 = 12 and y =
            // 20 + 5 = 25, counted from the top, with width 40 - 2 - 4 = 34 and height 30 - 3 - 5
            // = 22.
            const int x = s.x + s.padding[0], y = s.y + s.padding[3];
            const int width = s.width - s.padding[0] - s.padding[2], height = s.height - s.padding[1] - s.padding[3];
            records << (i ? ", " : "") << "{name = " << Quote(s.name) << ", x = " << x << ", y = " << y
                    << ", width = " << width << ", height = " << height << ", borderLeft = " << s.border[0]
                    << ", borderRight = " << s.border[2] << ", borderTop = " << s.border[3]
                    << ", borderBottom = " << s.border[1] << ", paddingLeft = " << s.padding[0]
                    << ", paddingRight = " << s.padding[2] << ", paddingTop = " << s.padding[3]
                    << ", paddingBottom = " << s.padding[1] << "}";
        }
        records << "]";
        ContentNode node;
        // ExpandContent tells the sheet's own objects from those of child nodes by comparing the
        // node path with the sheet's name, so the root must carry exactly that name.
        node.name = sheetName;
        node.file = file;
        node.line = 1;
        ContentComponent sheet;
        sheet.className = kSheetClass;
        sheet.line = 1;
        sheet.pairs.push_back(ContentPair{ "sprites", records.str(), 1 });
        node.components.push_back(sheet);
        out.fileName = file;
        out.roots.push_back(node);
        return true;
    }


    // A shared asset a '+' line can name: a sheet's component, object,
    // texture or material, a picture, a shader.
    struct SharedAsset
    {
        // A name need not be unique. A sheet's texture, material and component all answer to the
        // same two names, and the class of the field being set decides which one is meant.
        std::vector<std::string> names;  // e.g. "common" and "Atlases/common"
        std::string where;               // for messages
        int classID = -1;
        // Set for a script component. AssetFits and AssetClassName then go by the script class,
        // since the class ID alone would not tell one script from another.
        const ScriptClassInfo* script = nullptr;
        // The object's number in the shared file, or in the engine's built-in file when builtin is
        // set.
        int pathID = 0;
        bool builtin = false;            // in the engine's built-in resource file
    };

    // The primitive meshes of the engine's built-in resource file (its
    // description is Bundle/nuvra default resources.txt), by the names
    // their objects carry and their local identifiers there.
    void AddBuiltinMeshes(std::vector<SharedAsset>& assets)
    {
        // The numbers must agree with the objects in the built-in resource file, since the
        // reference written to the data holds just the number. The meshes have no prefixed second
        // name, so another asset of a class that also fits the field and bears the name "Cube"
        // makes that name ambiguous.
        const std::pair<const char*, int> meshes[] = { { "Cube", 10202 }, { "Cylinder", 10206 }, { "Sphere", 10207 },
            { "Capsule", 10208 }, { "Plane", 10209 }, { "Quad", 10210 } };
        for (const auto& [name, localID] : meshes)
            assets.push_back({ { name }, std::string("the built-in mesh '") + name + "'", ClassID::Mesh, nullptr, localID, true });
    }

    // One engine sprite per packed sprite of a sheet, named as the sprite:
    // its rectangle in the sheet (from the bottom), centred pivot, 100
    // pixels per unit, the sprite's border, and a full-rectangle mesh. The
    // sheet texture is referenced by its place in the shared file.
    bool WriteEngineSprites(Texture2D& sheet, int texturePathID, const std::vector<PackedSprite>& packed,
        DataDescription& shared, std::vector<SharedAsset>& assets, int& nextPathID, std::string& error)
    {
        // The sheet must still be alive and have its instance ID: each sprite is built on the live
        // texture, and that ID is how the sprite's reference to it is recognised afterwards.
        const int sheetHeight = sheet.GetDataHeight();
        const int sheetID = sheet.GetInstanceID();
        for (const PackedSprite& record : packed)
        {
            // A real engine sprite is made, so that the engine's own Initialize works out the mesh
            // and the other derived data. The object is then decoded and destroyed, and its stored
            // form is all that remains.
            Sprite* sprite = NUVRA_NEW(Sprite, kMemDefault)(kMemDefault, kCreateObjectDefault);
            Object::AllocateAndAssignInstanceID(sprite);
            sprite->Reset();
            sprite->SetName(record.name.c_str());
            // Packed records count y from the top, the engine's rectangle from the bottom. In a
            // sheet 256 high, a sprite at y = 20 with height 30 starts at 256 - 20 - 30 = 206. The
            // rectangle covers the packed image with its padding, unlike the records of
            // SheetPrefab.
            const Rectf rect(float(record.x), float(sheetHeight - record.y - record.height), float(record.width),
                float(record.height));
            const Vector4f border(float(record.border[0]), float(record.border[1]), float(record.border[2]),
                float(record.border[3]));
            sprite->Initialize(&sheet, rect, Vector2f(0.5f, 0.5f), 100.0f, 0, kSpriteMeshFullRect, border);
            DecodedObject decoded;
            // The result is checked after the sprite is destroyed, so it goes on failure as well
            // as on success.
            const bool encoded = DecodeObject(*sprite, decoded, error);
            DestroyLiveObject(sprite);
            if (!encoded)
            {
                error = "sprite '" + record.name + "': " + error;
                return false;
            }
            // A live reference is an instance ID, which means nothing in a file. The sheet's ID is
            // replaced by file 0, the file the sprite itself is in, and the texture's path ID
            // there. The sprites must therefore go into the same description as the texture.
            LocateReferences(decoded.value, [&](int instanceID, int32_t& fileID, int32_t& pathID) {
                if (instanceID != sheetID)
                    return false;
                fileID = 0;
                pathID = texturePathID;
                return true;
            });
            // A raw object carries its finished bytes instead of fields to be encoded, and its
            // class is given as a number in text form.
            DescriptionObject stored;
            stored.pathID = nextPathID++;
            stored.className = std::to_string(ClassID::Sprite);
            stored.raw = true;
            EncodeStoredValue(decoded.value, stored.rawBytes);
            assets.push_back({ { record.name, "Sprites/" + record.name }, "the sprite '" + record.name + "'",
                ClassID::Sprite, nullptr, stored.pathID });
            shared.objects.push_back(std::move(stored));
        }
        return true;
    }

    std::string AssetClassName(const SharedAsset& asset)
    {
        // For messages: the script's own name where there is one, since the engine's name would be
        // the same for all scripts.
        return asset.script != nullptr ? asset.script->name : ClassIDToString(asset.classID);
    }

    // Whether a field of class wanted can hold the asset. The name may be a script class or an
    // engine class; for a script class StringToClassID is expected to give a negative number,
    // hence the tests before it is used.
    bool AssetFits(const SharedAsset& asset, const std::string& wanted)
    {
        const int wantedClass = StringToClassID(wanted);
        // A script component fits a field of its own class, of a script class it derives from, or
        // of an engine class that MonoBehaviour derives from. Any other asset fits by the engine's
        // class tree: a Material field takes a sheet's material and refuses the texture of the
        // same name.
        if (asset.script != nullptr)
            return asset.script->name == wanted || asset.script->DerivesFrom(wanted) ||
                (wantedClass >= 0 && IsDerivedFromClassID(ClassID::MonoBehaviour, wantedClass));
        return wantedClass >= 0 && IsDerivedFromClassID(asset.classID, wantedClass);
    }

    // Not a level's shared-assets file: a level load reads that one whole, and
    // the scenes need only a few of these assets, which load as they are
    // first referred to.
    const char* const kSharedFile = "resources.assets";

    // The file ID under which description refers to the shared assets,
    // the external added when it has none.
    int SharedFileID(DataDescription& description)
    {
        // File IDs count from 1, because 0 means the file that holds the reference. The first
        // external is 1, so the index is raised by one here, and after an append the new size is
        // already the ID.
        for (size_t i = 0; i < description.externals.size(); ++i)
        {
            if (description.externals[i].reference.path == kSharedFile)
                return static_cast<int>(i + 1);
        }
        // The external is made by parsing a line of the description form, so it is the same as one
        // a description would declare. It goes at the end of the list: inserting it earlier would
        // shift the IDs that references already written rely on.
        DataDescription header;
        ParseDataDescription(std::string("external shared \"") + kSharedFile + "\"\n", description.fileName, header);
        description.externals.push_back(header.externals.front());
        return static_cast<int>(description.externals.size());
    }

    // The file ID under which description refers to the built-in resource
    // file, the external added when it has none.
    int BuiltinFileID(DataDescription& description)
    {
        // The same search for the engine's file. In a level that had no externals,
        // ResolveAssetReferences asks for the shared file first, so the shared file becomes 1 and
        // the built-in file 2; in the shared file itself, which needs no external for its own
        // objects, the built-in file may be 1.
        for (size_t i = 0; i < description.externals.size(); ++i)
        {
            if (description.externals[i].reference.path == kBuiltinResourcesPath)
                return static_cast<int>(i + 1);
        }
        DataDescription header;
        ParseDataDescription(std::string("external builtin \"") + kBuiltinResourcesPath + "\"\n", description.fileName, header);
        description.externals.push_back(header.externals.front());
        return static_cast<int>(description.externals.size());
    }

    // Sets every field a '+' line gave by asset name to the asset's object;
    // inShared: description is the shared file itself. False, with
    // "<file>:<line>: <what>" logged, on a name no shared asset has, an
    // asset whose class the field cannot hold, or a name two assets fit.
    bool ResolveAssetReferences(const std::vector<SharedAsset>& assets, const std::vector<ContentAssetReference>& references,
                                DataDescription& description, bool inShared)
    {
        // Returning before SharedFileID matters: a description that names no asset does not gain
        // an external it has no use for.
        if (references.empty())
            return true;
        const int fileID = inShared ? 0 : SharedFileID(description);
        // References name their object by path ID, while the objects stand in a list. The map
        // gives the index, which holds through the loop because objects gain fields here but are
        // not added, removed or moved.
        std::map<int, size_t> objects;
        for (size_t i = 0; i < description.objects.size(); ++i)
            objects[description.objects[i].pathID] = i;
        for (const ContentAssetReference& reference : references)
        {
            const std::string field = "field '" + reference.field + "' of '" + reference.className + "'";
            std::vector<DescriptionValue> values;
            for (const std::string& name : reference.names)
            {
                // Two lists are kept so that the message can tell an unknown name from a known
                // asset of the wrong class.
                std::vector<const SharedAsset*> named, fitting;
                for (const SharedAsset& asset : assets)
                {
                    if (std::find(asset.names.begin(), asset.names.end(), name) == asset.names.end())
                        continue;
                    named.push_back(&asset);
                    if (AssetFits(asset, reference.fieldClass))
                        fitting.push_back(&asset);
                }
                if (named.empty())
                {
                    ReportDescriptionError(reference.file, reference.line, field + ": no shared asset is named '" + name +
                        "' (sheets are named as in Atlases/<name>, pictures as in Textures/<name>, shaders by the name "
                        "they declare, clips as in Clips/<name>, sprites of content drawn by the canvas package as in their sheet, the built-in meshes by their names; a child of the tree is bound with '." + reference.field + " = path')");
                    return false;
                }
                if (fitting.empty())
                {
                    std::string kinds;
                    for (const SharedAsset* asset : named)
                        kinds += (kinds.empty() ? "" : ", ") + AssetClassName(*asset) + " (" + asset->where + ")";
                    ReportDescriptionError(reference.file, reference.line, field + " holds a '" + reference.fieldClass +
                        "', and the shared asset '" + name + "' is " + kinds);
                    return false;
                }
                // A bare name can fit twice. With a sheet and a picture both called "common", a
                // Texture2D field set to "common" finds two textures and stops the build;
                // "Atlases/common" or "Textures/common" fits one. Choosing the first would make
                // the result depend on the order in which the assets were made.
                if (fitting.size() > 1)
                {
                    std::string kinds;
                    for (const SharedAsset* asset : fitting)
                        kinds += (kinds.empty() ? "" : ", ") + AssetClassName(*asset) + " (" + asset->where + ")";
                    ReportDescriptionError(reference.file, reference.line, field + ": '" + name + "' names " +
                        std::to_string(fitting.size()) + " shared assets that fit: " + kinds);
                    return false;
                }
                DescriptionValue value;
                value.kind = DescriptionValue::kReference;
                // The built-in file's ID is asked for when a built-in asset is really used, so the
                // external for it is added to those descriptions that need it and to no others.
                value.fileID = fitting.front()->builtin ? BuiltinFileID(description) : fileID;
                value.pathID = fitting.front()->pathID;
                value.line = reference.line;
                values.push_back(value);
            }
            DescriptionAssignment assignment;
            assignment.path.push_back(FieldPathStep{ reference.field, -1 });
            assignment.pathText = reference.field;
            assignment.line = reference.line;
            if (reference.isList)
            {
                // A list keeps one name for each item, here empty, so names must be as long as
                // items. A list reference without names gives an empty list.
                assignment.value.kind = DescriptionValue::kList;
                assignment.value.items = values;
                assignment.value.names.assign(values.size(), std::string());
                assignment.value.line = reference.line;
            }
            else
                assignment.value = values.front();
            // The new value goes after the fields the expander already wrote. The path ID must be
            // one of description's own objects, since at() throws when it is not: the references
            // and the description have to come from the same expander. In the single form above,
            // the reference must hold at least one name.
            description.objects[objects.at(reference.objectPathID)].fields.push_back(assignment);
        }
        return true;
    }

    // Lowers A to Z and leaves other bytes alone, whatever the locale. Keys of resource containers
    // and names inside bundles pass through here, so the same text must give the same key on every
    // machine.
    std::string Lower(std::string text)
    {
        for (char& c : text)
        {
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        }
        return text;
    }

    // Looks through a node tree, children included, and stops at the first match. The search is
    // over the tree as it was read, before expansion, and by the component's class name.
    bool HasNetworkView(const std::vector<ContentNode>& nodes)
    {
        for (const ContentNode& node : nodes)
        {
            for (const ContentComponent& component : node.components)
            {
                if (component.className == "NetworkView")
                    return true;
            }
            if (HasNetworkView(node.children))
                return true;
        }
        return false;
    }

    // Four words from two 64-bit FNV-1a hashes of the resource path: the
    // same path gives the same GUID on every build and every peer.
    void NetworkAssetGUID(const std::string& path, uint32_t out[4])
    {
        for (int half = 0; half < 2; ++half)
        {
            // The two halves differ in their start value alone: half 0 uses the usual FNV-1a
            // basis, half 1 the same with its lowest bit flipped. Each hash gives its upper 32
            // bits first, so half 1 fills out[2] and out[3]. The path is hashed with its letter
            // case, so moving or renaming a prefab, even by case, changes its GUID.
            uint64_t hash = 14695981039346656037ull ^ static_cast<uint64_t>(half);
            // Reading the bytes as unsigned keeps a byte of 128 or more from being sign-extended,
            // which would change the upper bits of the hash on platforms where char is signed.
            for (unsigned char c : path)
            {
                hash ^= c;
                hash *= 1099511628211ull;
            }
            out[half * 2] = static_cast<uint32_t>(hash >> 32);
            out[half * 2 + 1] = static_cast<uint32_t>(hash);
        }
    }

    // The managers of main data, in the description form; path IDs below
    // 100 are the managers', 100 and up the script assets'.
    std::string ManagersDescription(const ContentSet& content, const std::vector<const ScriptClassInfo*>& scripts,
        const std::vector<std::string>& assemblies, const std::vector<std::pair<std::string, int>>& resources,
        const std::vector<std::pair<std::string, int>>& shaders)
    {
        // Builds text and no objects; ExpandContent parses the result into main data. The
        // "&shared:" references further down rely on the external declared here, and as it is the
        // first one, SharedFileID later finds it and adds no second.
        std::ostringstream text;
        text << "external shared \"" << kSharedFile << "\"\n";
        text << "object 1 TimeManager\n  \"Fixed Timestep\" = 0.02\n  \"Maximum Allowed Timestep\" = 0.33333334\n"
                "  m_TimeScale = 1\n";
        text << "object 2 DelayedCallManager\n";
        text << "object 10 PlayerSettings\n  targetGlesGraphics = -1\n  companyName = \"Nuvra\"\n  productName = \"Nuvra\"\n"
                "  iPhoneBundleIdentifier = \"nuvra\"\n";
        text << "object 11 InputManager\n";
        text << "object 12 BuildSettings\n  levels = [";
        // The scenes keep the order of the scene list, so a scene's place in levels is its level
        // number. ExpandContent puts the first into main data and the rest into level files in
        // that same order.
        for (size_t i = 0; i < content.sceneNames.size(); ++i)
            text << (i ? ", " : "") << Quote("Assets/Scenes/" + content.sceneNames[i] + ".scene");
        text << "]\n  m_Version = \"4.6.1f1\"\n  isDebugBuild = " << (content.development ? "true" : "false") << "\n";
        text << "object 13 GraphicsSettings\n";
        text << "object 14 QualitySettings\n";
        // The built-in layers (layer 5 is "UI") come with the tag manager.
        text << "object 15 TagManager\n  tags = [\"\"]\n"
                "  m_SortingLayers = [{name = \"Default\", userID = 0, uniqueID = 0}]\n";
        text << "object 16 ScriptMapper\n  m_Shaders.m_ObjectToName = [";
        // Pairs each shader with the name its text declares, which is not necessarily the name of
        // its file.
        for (size_t i = 0; i < shaders.size(); ++i)
            text << (i ? ", " : "") << "{&shared:" << shaders[i].second << ", " << Quote(shaders[i].first) << "}";
        text << "]\n";
        // 3D physics with its default settings (gravity, the solver), which
        // touches on the UI's colliders need; the UI layer (5) is kept from
        // itself in the layer matrix, so overlapping windows' widgets never
        // pair in the physics step (rays still find them).
        text << "object 19 PhysicsManager\n  m_LayerCollisionMatrix = [";
        for (int layer = 0; layer < 32; ++layer)
            text << (layer ? ", " : "") << (layer == 5 ? 0xFFFFFFFFu & ~(1u << 5) : 0xFFFFFFFFu);
        text << "]\n";
        // 2D physics with its default settings, for the widgets' 2D colliders.
        text << "object 20 Physics2DSettings\n";
        // Audio with its default settings.
        text << "object 9 AudioManager\n";
        // The engine's networking with quiet logs and its navigation layers.
        // Prefabs with a network view may be network-instantiated: each is
        // keyed by a GUID made from its resource path.
        text << "object 18 NetworkManager\n  m_DebugLevel = 0\n  m_Sendrate = 15\n  m_AssetToPrefab = [";
        // Prefabs without a network view are skipped, so the loop position cannot tell whether an
        // entry was already written; this flag decides on the comma.
        bool firstPrefab = true;
        for (const auto& [name, prefab] : content.prefabs)
        {
            if (!HasNetworkView(prefab.file.roots))
                continue;
            const std::string path = ContentResourcePath(prefab);
            // The resource list holds the path ID of the prefab's root in the shared file, which
            // the prefab itself does not know. The path is compared as ContentResourcePath gives
            // it, in its original case.
            for (const auto& [resource, pathID] : resources)
            {
                if (resource != path)
                    continue;
                uint32_t guid[4];
                NetworkAssetGUID(path, guid);
                text << (firstPrefab ? "" : ", ") << "{{" << guid[0] << ", " << guid[1] << ", " << guid[2] << ", "
                     << guid[3] << "}, &shared:" << pathID << "}";
                firstPrefab = false;
            }
        }
        text << "]\n";
        text << "object 41 MasterServerInterface\n";
        text << "object 40 NavMeshLayers\n";
        text << "object 17 ResourceManager\n  m_Container = [";
        // Resource paths become lower-case keys here. The second list has one entry for each
        // resource in the same order, each with no dependencies.
        for (size_t i = 0; i < resources.size(); ++i)
            text << (i ? ", " : "") << "{" << Quote(Lower(resources[i].first)) << ", &shared:" << resources[i].second << "}";
        text << "]\n  m_DependentAssets = [";
        for (size_t i = 0; i < resources.size(); ++i)
            text << (i ? ", " : "") << "{m_Object = &shared:" << resources[i].second << ", m_Dependencies = []}";
        text << "]\n";
        text << "object 7 MonoManager\n  m_Scripts = [";
        // Script i is expected at path ID 100 + i. ExpandContent places the script assets by the
        // same rule from the same list, so both must change together, or the manager would point
        // at other objects.
        for (size_t i = 0; i < scripts.size(); ++i)
            text << (i ? ", " : "") << "&" << (100 + i);
        text << "]\n  m_AssemblyNames = [\"NuvraEngine.dll\", \"NuvraEngine.UI.dll\"";
        for (const std::string& assembly : assemblies)
            text << ", " << Quote(assembly);
        text << "]\n";
        return text.str();
    }

    // Collects the class names of all components, engine classes included. That does no harm,
    // because the caller keeps just the script classes of the catalog whose names are in the set.
    void CollectScriptClasses(const std::vector<ContentNode>& nodes, std::set<std::string>& out)
    {
        for (const ContentNode& node : nodes)
        {
            for (const ContentComponent& component : node.components)
                out.insert(component.className);
            CollectScriptClasses(node.children, out);
        }
    }

    // A finished file held in memory until the whole build has succeeded. The name is relative to
    // the data folder and may hold a '/', as in "Raw/ui.nuvra3d".
    struct Output
    {
        std::string name;
        std::vector<uint8_t> bytes;
    };

    // Turns a description into the bytes of a data file. The output is appended once both steps
    // have succeeded, so a failure leaves the list as it was.
    bool Encode(const DataDescription& description, const std::string& name, std::vector<Output>& outputs)
    {
        SerializedFileWriter writer;
        Output output;
        output.name = name;
        if (!ApplyDataDescription(description, writer) || !writer.WriteToMemory(output.bytes))
        {
            ErrorString("Content build: '" + name + "' could not be made");
            return false;
        }
        outputs.push_back(std::move(output));
        return true;
    }
}

using namespace ContentBuildDetail;

std::string ContentResourcePath(const ContentPrefab& prefab)
{
    // With area "UI", folder "Shop/Items" and name "Row" this gives "UI/Shop/Items/Row"; with an
    // empty folder, "UI/Row". The same string is the prefab's resource key, its key in bundles,
    // the source of its network GUID and its name in the path records, so a change of form reaches
    // all of them.
    return prefab.area + "/" + (prefab.folder.empty() ? "" : prefab.folder + "/") + prefab.name;
}

namespace
{
    // The game's configuration class and its bundle-name constant.
    const char* const kConfigTablesClass = "ConfigAssets";
    const char* const kConfigBundleConstant = "BundleName";
    // The game's controller and the constants naming its font bundle and
    // the font's built-in resource path; the font the build puts there.
    const char* const kControllerClass = "GameController";
    const char* const kFontBundleConstant = "FontBundle";
    const char* const kFontResourceConstant = "FontResource";
    // Looked for in the Fonts folder of the data folder. The build stops when the content asks for
    // the font bundle and the file is not there.
    const char* const kUiFontFile = "LiberationSans-Regular.ttf";
    // These replace the list of faces in the copied font object, in this order.
    const char* const kUiFontFaces[] = { "Liberation Sans", "WenQuanYi Micro Hei" };
    // The engine's built-in resources description's name, for messages: its
    // font objects are the one description of a font the build writes.
    const char* const kBuiltinResourcesDescription = "nuvra default resources.txt";

    // Replaces path IDs through the map in a value and the values nested in it. Each reference is
    // looked up once, so old and new numbers may overlap: with 2 to 3 and 3 to 4 in the map, a
    // reference to 2 becomes 3 and stays 3. References into other files, and to IDs not in the
    // map, are left as they are.
    void RenumberReferences(DescriptionValue& value, const std::map<int, int>& ids)
    {
        if (value.kind == DescriptionValue::kReference && value.fileID == 0)
        {
            const auto found = ids.find(value.pathID);
            if (found != ids.end())
                value.pathID = found->second;
        }
        for (DescriptionValue& item : value.items)
            RenumberReferences(item, ids);
    }

    // The built-in font's objects (the font and the objects it refers to:
    // its material, that material's shader, the glyph texture), taken from
    // the built-in resources description, renumbered from first on (the font
    // first) and renamed: the same objects under another name and faces.
    // The font's file is read from fontFolder.
    bool BuiltinFontObjects(const std::string& fontFolder, const std::string& name, int first,
        std::vector<DescriptionObject>& out)
    {
        const std::string descriptionPath = kBuiltinResourcesDescription;
        const std::string text = BuiltinResourcesDescriptionText();
        // The description's object blocks by path ID: an "object" line and
        // the indented lines below it.
        std::map<int, std::string> blocks;
        // The classes are kept apart from the text because they are needed before anything is
        // parsed, to find the font. Both maps are filled together, so an ID is in one exactly when
        // it is in the other.
        std::map<int, std::string> classes;
        std::istringstream lines(text);
        std::string line;
        // The ID of the block being read, or -1 outside a block. A blank line, a comment or any
        // other line that is not indented ends the block, so indented lines after it belong to
        // nothing.
        int current = -1;
        while (std::getline(lines, line))
        {
            std::istringstream words(line);
            std::string keyword, className;
            int id = 0;
            if (line.rfind("object ", 0) == 0 && (words >> keyword >> id >> className))
            {
                current = id;
                classes[id] = className;
                blocks[id] = line + "\n";
            }
            else if (current >= 0 && !line.empty() && (line[0] == ' ' || line[0] == '\t'))
                blocks[current] += line + "\n";
            else
                current = -1;
        }
        int font = -1;
        // The map runs in ID order, so with several fonts the one with the highest ID is taken.
        for (const auto& [id, className] : classes)
        {
            if (className == "Font")
                font = id;
        }
        if (font < 0)
        {
            ErrorString("Content build: " + descriptionPath + " describes no Font");
            return false;
        }
        // The list grows while it is walked: each block's references add objects at the end, until
        // no block names a new one. The font is first and so gets the first new number. The loop
        // goes by index because push_back may move the list; the block itself lives in the map and
        // stays where it is.
        std::vector<int> order{ font };
        for (size_t i = 0; i < order.size(); ++i)
        {
            const std::string& block = blocks[order[i]];
            for (size_t at = block.find('&'); at != std::string::npos; at = block.find('&', at + 1))
            {
                size_t end = at + 1;
                // Reads the digits after '&'. With none, it is not a plain number reference; with
                // a ':' after them, it points into another file. So "&12" is followed, and "&12:3"
                // is not.
                while (end < block.size() && std::isdigit(static_cast<unsigned char>(block[end])))
                    ++end;
                if (end == at + 1 || (end < block.size() && block[end] == ':'))
                    continue;
                const int id = std::stoi(block.substr(at + 1, end - at - 1));
                // The second test keeps an object that is referred to twice from being numbered
                // twice, and also ends the walk when objects refer to each other.
                if (blocks.count(id) != 0 && std::find(order.begin(), order.end(), id) == order.end())
                    order.push_back(id);
            }
        }
        // Four is a promise to the callers: the font bundle lists &2 to &5 in its preload table,
        // and the shared file sets aside four path IDs. Another count would leave references to
        // nothing or run into the next object's number.
        if (order.size() != 4)
        {
            ErrorString("Content build: " + descriptionPath +
                        ": the built-in font must refer to its material, shader and texture (four objects)");
            return false;
        }
        std::string selected;
        std::map<int, int> ids;
        for (size_t i = 0; i < order.size(); ++i)
        {
            selected += blocks[order[i]];
            // With first = 2 the font becomes 2 and the other three 3, 4 and 5, in the order in
            // which they were found.
            ids[order[i]] = first + int(i);
        }
        DataDescription parsed;
        // Just the four chosen blocks are parsed. The path passed along joins the font folder with
        // the description's name, so that the font's file is looked for in that folder.
        if (!ParseDataDescription(selected, fontFolder + "/" + descriptionPath, parsed))
            return false;
        for (DescriptionObject& object : parsed.objects)
        {
            // The object takes its new number before the test below compares it with first, so
            // that test means the font and not an object whose old number happened to be the same.
            object.pathID = ids[object.pathID];
            object.sourceFile = descriptionPath;
            for (DescriptionAssignment& field : object.fields)
            {
                RenumberReferences(field.value, ids);
                // The name and the faces belong to the font alone; the material, shader and
                // texture keep theirs. A path of more than one step is a nested field and is left
                // alone even if it ends in the same name.
                if (object.pathID != first || field.path.size() != 1)
                    continue;
                if (field.path[0].name == "m_Name")
                    field.value.text = name;
                else if (field.path[0].name == "m_FontNames")
                {
                    // Items and names are parallel lists, so both are emptied and both grow by one
                    // for each face.
                    field.value.items.clear();
                    field.value.names.clear();
                    for (const char* face : kUiFontFaces)
                    {
                        DescriptionValue item;
                        item.kind = DescriptionValue::kString;
                        item.text = face;
                        field.value.items.push_back(item);
                        field.value.names.push_back(std::string());
                    }
                }
            }
        }
        // After renumbering, this puts the font first and the rest in ID order, whatever order the
        // parser returned. The objects are then appended, so out may already hold others, as both
        // callers rely on.
        std::sort(parsed.objects.begin(), parsed.objects.end(),
            [](const DescriptionObject& a, const DescriptionObject& b) { return a.pathID < b.pathID; });
        for (DescriptionObject& object : parsed.objects)
            out.push_back(std::move(object));
        return true;
    }

    // A file's bytes as a description string.
    std::string QuoteFileText(const std::filesystem::path& path)
    {
        // Binary mode keeps the bytes as they are, so a carriage return is stored and not dropped.
        // A file that cannot be opened reads as no bytes and gives an empty quoted string.
        std::ifstream file(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::string escaped = "\"";
        // The bytes are unsigned, so the test for values below 32 does not catch the bytes of
        // UTF-8 letters, which pass through as they are. A line break becomes \n and a tab \x09;
        // escaping them keeps the whole file on one line of the description.
        for (unsigned char c : bytes)
        {
            static const char kHex[] = "0123456789abcdef";
            if (c == '"' || c == '\\')
                escaped += std::string("\\") + char(c);
            else if (c == '\n')
                escaped += "\\n";
            else if (c < 32)
                escaped += std::string("\\x") + kHex[c >> 4] + kHex[c & 15];
            else
                escaped += char(c);
        }
        return escaped + "\"";
    }

    // A bundle name the game may ask for: plain names joined by '/'.
    bool IsPlainBundleName(const std::string& name)
    {
        // Tests each part between slashes by itself: "picture/2050" passes as "picture" and
        // "2050". An empty part fails, so "/a", "a/" and "a//b" are refused, and so is "../a"
        // because of its leading dot. The name later becomes a file path below Raw.
        size_t start = 0;
        while (true)
        {
            const size_t slash = name.find('/', start);
            if (!IsPlainName(name.substr(start, slash == std::string::npos ? std::string::npos : slash - start)))
                return false;
            if (slash == std::string::npos)
                return true;
            start = slash + 1;
        }
    }

    // "<bundle name> <picture name>" a line; the list is optional.
    // A list of bundles of one asset each: "<bundle name> <asset name>" a
    // line, "#" starting a comment; what names the asset's kind.
    bool ReadPictureBundleList(const std::string& path, std::vector<std::pair<std::string, std::string>>& out,
        const std::string& what = "picture")
    {
        // No list means no such bundles. A list that exists but cannot be read is an error, so it
        // is not mistaken for an empty one.
        if (!FileExists(path))
            return true;
        std::string list;
        if (!ReadFileToBuffer(list, path))
        {
            ErrorString("Content build: cannot read the " + what + " bundle list '" + path + "'");
            return false;
        }
        std::istringstream lines(list);
        std::string line;
        int number = 0;
        // Compared in lower case, because the name stored in the bundle and that of its member
        // file are lower case: "Picture/A" and "picture/a" would be the same bundle there.
        std::set<std::string> seen;
        while (std::getline(lines, line))
        {
            ++number;
            const size_t comment = line.find('#');
            // A comment may also follow an entry, as everything from the first '#' on is cut. A
            // line with nothing left is skipped.
            if (comment != std::string::npos)
                line.resize(comment);
            std::istringstream words(line);
            std::string bundle, picture, extra;
            if (!(words >> bundle))
                continue;
            // Exactly two words: a missing second one and any third one are both refused.
            if (!(words >> picture) || (words >> extra))
            {
                ReportDescriptionError(path, number, "a line is a bundle name and a " + what + " name");
                return false;
            }
            // The bundle name may have slashes, the asset name may not, since assets are looked up
            // by bare name. Whether such an asset exists is checked in ExpandContent, when the
            // assets are known.
            if (!IsPlainBundleName(bundle) || !IsPlainName(picture))
            {
                ReportDescriptionError(path, number, "'" + bundle + " " + picture + "' are not plain names");
                return false;
            }
            if (!seen.insert(Lower(bundle)).second)
            {
                ReportDescriptionError(path, number, "the bundle '" + bundle + "' is listed twice");
                return false;
            }
            out.emplace_back(bundle, picture);
        }
        return true;
    }
}

bool ReadContentSet(const std::string& folder, ContentSet& out, bool development)
{
    // Starts from an empty set, so nothing of an earlier read remains. After a false return the
    // set may be partly filled and should not be built from.
    out = ContentSet();
    out.folder = folder;
    const fs::path prefabs = fs::path(folder) / "Prefabs";
    // Each folder directly below Prefabs is an area. Files that lie beside those folders belong to
    // no area and are passed over.
    for (const fs::path& area : SortedEntries(prefabs))
    {
        if (!fs::is_directory(area))
            continue;
        const std::string areaName = area.filename().string();
        if (!IsPlainName(areaName))
        {
            ErrorString("Content build: the prefab area '" + area.string() + "' is not a plain folder name");
            return false;
        }
        // An area's prefabs are its files and those of the folders below it,
        // each under its path inside the area; all go into the area's bundle.
        std::vector<std::pair<fs::path, std::string>> folders = { { area, "" } };
        // The list grows as folders are found, so the loop goes by index. Path and prefix are
        // copied for the same reason: emplace_back below may move the list, and references into it
        // would then be dead.
        for (size_t next = 0; next < folders.size(); ++next)
        {
            const fs::path folderPath = folders[next].first;
            const std::string inside = folders[next].second;
            for (const fs::path& file : SortedEntries(folderPath))
            {
                if (fs::is_directory(file))
                {
                    const std::string name = file.filename().string();
                    if (!IsPlainName(name))
                    {
                        ErrorString("Content build: the prefab folder '" + file.string() + "' is not a plain folder name");
                        return false;
                    }
                    // The path inside the area is joined with '/' on every platform, because it
                    // becomes part of the resource path. For "Shop" inside the area and "Items"
                    // below it, this is "Shop/Items".
                    folders.emplace_back(file, inside.empty() ? name : inside + "/" + name);
                    continue;
                }
                if (file.extension() != ".prefab")
                    continue;
                ContentPrefab prefab;
                prefab.area = areaName;
                prefab.folder = inside;
                prefab.name = file.stem().string();
                if (!IsPlainName(prefab.name))
                {
                    ErrorString("Content build: the prefab file name '" + file.string() + "' is not a plain name");
                    return false;
                }
                if (!ReadContentFile(file.string(), prefab.file))
                    return false;
                // The resource table and the bundles point at one object for each prefab, the
                // first root, so a second root could not be reached by loading.
                if (prefab.file.roots.size() != 1)
                {
                    ReportDescriptionError(file.string(), prefab.file.roots.size() > 1 ? prefab.file.roots[1].line : 1,
                        "a prefab has exactly one root node");
                    return false;
                }
                // The name must be unique over all areas and folders, because scenes, other
                // prefabs and the bundle list look a prefab up by its bare name.
                auto existing = out.prefabs.find(prefab.name);
                if (existing != out.prefabs.end())
                {
                    ReportDescriptionError(file.string(), 1, "the prefab name '" + prefab.name + "' is taken by " +
                        existing->second.file.fileName);
                    return false;
                }
                out.prefabs[prefab.name] = std::move(prefab);
            }
        }
    }

    // Just the names are gathered here; the files themselves are read in ExpandContent. The first
    // bad name ends the call, since the tests after it are not run.
    if (!ListPlainNamedFiles(fs::path(folder) / "Atlases", ".atlas", "sheet", out.sheets)
        || !ListPlainNamedFiles(fs::path(folder) / "Textures", ".textures", "picture", out.pictureGroups)
        || !ListPlainNamedFiles(fs::path(folder) / "Shaders", ".shader", "shader", out.shaders)
        || !ListPlainNamedFiles(fs::path(folder) / "Clips", ".clip", "clip", out.clips))
        return false;

    const std::string listPath = folder + "/Scenes/scenes.list";
    std::string list;
    // Unlike the bundle lists, the scene list is required: without it there is no level 0.
    if (!ReadFileToBuffer(list, listPath))
    {
        ErrorString("Content build: cannot read the scene list '" + listPath + "'");
        return false;
    }
    std::istringstream lines(list);
    std::string line;
    int number = 0;
    while (std::getline(lines, line))
    {
        ++number;
        const size_t comment = line.find('#');
        if (comment != std::string::npos)
            line.resize(comment);
        // Trims both ends, the carriage return of Windows line ends included. On a line of blanks
        // the first call finds nothing and erases everything; the second then gets npos + 1, which
        // is 0, and erases an empty string.
        line.erase(0, line.find_first_not_of(" \t\r"));
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (line.empty())
            continue;
        // "<name> development": a scene only development builds hold, read
        // and checked in every build.
        bool developmentOnly = false;
        // Splits the name from the mark: "arena   development" gives "arena" and, once the blanks
        // are removed, "development". The end of the line is already trimmed, so a further word
        // stays in the mark and makes it unknown.
        const size_t space = line.find_first_of(" \t");
        if (space != std::string::npos)
        {
            std::string mark = line.substr(space);
            mark.erase(0, mark.find_first_not_of(" \t"));
            if (mark != "development")
            {
                ReportDescriptionError(listPath, number, "'" + mark + "' is no scene mark (only \"development\")");
                return false;
            }
            line.resize(space);
            developmentOnly = true;
        }
        if (!IsPlainName(line))
        {
            ReportDescriptionError(listPath, number, "'" + line + "' is not a plain scene name");
            return false;
        }
        if (std::find(out.sceneNames.begin(), out.sceneNames.end(), line) != out.sceneNames.end())
        {
            ReportDescriptionError(listPath, number, "the scene '" + line + "' is listed twice");
            return false;
        }
        const std::string scenePath = folder + "/Scenes/" + line + ".scene";
        if (!FileExists(scenePath))
        {
            ReportDescriptionError(listPath, number, "no scene file '" + scenePath + "'");
            return false;
        }
        ContentFile scene;
        if (!ReadContentFile(scenePath, scene))
            return false;
        if (developmentOnly && !development)
        {
            // A skipped scene is remembered by name and takes no level number, so the scenes after
            // it move up by one in such a build.
            out.developmentScenes.push_back(line);
            continue;
        }
        // Level 0 goes into main data, and a build without development scenes would start with
        // another scene. Requiring an ordinary scene first keeps level 0 the same in both kinds of
        // build.
        if (developmentOnly && out.scenes.empty())
        {
            ReportDescriptionError(listPath, number, "a development scene cannot be level 0");
            return false;
        }
        // The two lists grow together: the name and the content of a level have the same index,
        // and that index is its number.
        out.sceneNames.push_back(line);
        out.scenes.push_back(std::move(scene));
    }
    if (out.scenes.empty())
    {
        ReportDescriptionError(listPath, number, "the scene list names no scene (level 0 is the first)");
        return false;
    }
    return ReadPictureBundleList(folder + "/Bundles/pictures.list", out.pictureBundles) &&
        ReadPictureBundleList(folder + "/Bundles/prefabs.list", out.prefabBundles, "prefab");
}

bool ExpandContent(const ContentSet& content, const ScriptClassCatalog& catalog, const std::string& dataFolder,
    ContentExpansion& out)
{
    // The order below matters. Prefabs come first and their expander sets the first path IDs; the
    // other shared assets are numbered after them; the fields set by asset name are filled when
    // all of those exist; main data comes last, because the managers list the resources and
    // shaders with their final numbers.
    out = ContentExpansion();
    // Hands out a pointer into content, which outlives every expander made here, or null when no
    // prefab has the name.
    const ContentExpander::PrefabFinder findPrefab = [&content](const std::string& name) -> const ContentFile* {
        auto found = content.prefabs.find(name);
        return found == content.prefabs.end() ? nullptr : &found->second.file;
    };
    auto keep = [&out](const ContentExpander& expander, const std::string& where) {
        // Copies a scene's placed scripts and notes which scene they are in. For the prefabs this
        // is done by hand below, because one expander serves all of them and would mix their
        // places.
        for (ContentPlacedScript placed : expander.GetPlacedScripts())
        {
            placed.where = where;
            out.placedScripts.push_back(placed);
        }
    };

    // Every prefab, into the shared assets Resources.Load reads.
    out.shared.fileName = dataFolder + "/" + kSharedFile;
    // One line for each bound field, separated by tabs: the prefab's resource path, the node, the
    // component's class, the field, and the path it was bound to.
    std::ostringstream paths;
    // Fields set by asset name, resolved once the shared assets are made.
    std::vector<ContentAssetReference> sharedReferences;
    // One entry for each bundle in out.areaBundles, at the same index; buildBundle adds to both.
    // They are kept because the assets they name have no path IDs yet.
    std::vector<std::vector<ContentAssetReference>> bundleReferences;
    std::vector<SharedAsset> assets;
    AddBuiltinMeshes(assets);
    {
        ContentExpander expander(catalog, findPrefab, out.shared);
        for (const auto& [name, prefab] : content.prefabs)
        {
            std::vector<int> roots;
            // The expander's lists keep growing over all prefabs. Their sizes before the call mark
            // where this prefab's entries begin.
            const size_t boundBefore = expander.GetBoundPaths().size();
            const size_t placedBefore = expander.GetPlacedScripts().size();
            if (!expander.Expand(prefab.file, roots))
                return false;
            // The root's path ID in the shared file. ReadContentSet has made sure that there is
            // one root.
            out.resources.emplace_back(ContentResourcePath(prefab), roots.front());
            const std::vector<ContentBoundPath>& bound = expander.GetBoundPaths();
            for (size_t i = boundBefore; i < bound.size(); ++i)
                paths << ContentResourcePath(prefab) << '\t' << bound[i].nodePath << '\t' << bound[i].className << '\t'
                      << bound[i].field << '\t' << bound[i].path << '\n';
            for (size_t i = placedBefore; i < expander.GetPlacedScripts().size(); ++i)
            {
                ContentPlacedScript placed = expander.GetPlacedScripts()[i];
                placed.where = ContentResourcePath(prefab);
                out.placedScripts.push_back(placed);
            }
        }
        sharedReferences = expander.GetAssetReferences();
    }
    out.boundPaths = paths.str();

    // One asset bundle per area: the bundle object at path ID 1, where the
    // player looks for it, then the area's prefabs, each asset naming the
    // slice of the preload table its objects occupy. A bundle of
    // Bundles/prefabs.list is built the same way around its one prefab.
    auto buildBundle = [&](const std::string& bundleName, std::vector<const ContentPrefab*> prefabs,
                           const std::string& fileName) -> bool {
        // The container is kept in the order of its lower-case keys.
        std::stable_sort(prefabs.begin(), prefabs.end(), [](const ContentPrefab* a, const ContentPrefab* b) {
            // The list is taken by value, so the sort does not disturb the caller's. Comparing the
            // lower-case forms matches the keys written below; sorting by the original case would
            // put "UI/Zoo" before "UI/apple".
            return Lower(ContentResourcePath(*a)) < Lower(ContentResourcePath(*b));
        });
        DataDescription bundle;
        bundle.fileName = fileName;
        // Numbering starts at 2 to leave 1 free for the bundle object, which can be written only
        // when the preload table is complete.
        ContentExpander expander(catalog, findPrefab, bundle, 2);
        std::ostringstream preload, container;
        int preloadCount = 0;
        std::string mainAsset;
        for (const ContentPrefab* prefab : prefabs)
        {
            // The objects added from here on are this prefab's, and all of them go into the
            // preload table. If the first prefab makes three objects and the second two, their
            // slices are {0, 3} and {3, 2}, each given as start and length and followed by the
            // reference to the root.
            const size_t before = bundle.objects.size();
            std::vector<int> roots;
            if (!expander.Expand(prefab->file, roots))
                return false;
            const int start = preloadCount;
            for (size_t i = before; i < bundle.objects.size(); ++i)
                preload << (preloadCount++ ? ", " : "") << "&" << bundle.objects[i].pathID;
            const std::string asset = "{" + std::to_string(start) + ", " + std::to_string(preloadCount - start) + ", &" +
                std::to_string(roots.front()) + "}";
            // The start is zero for the first prefab alone, since each prefab adds at least its
            // root object, so it also decides on the comma.
            container << (start ? ", " : "") << "{" << Quote(Lower(ContentResourcePath(*prefab))) << ", " << asset << "}";
            // The main asset is the first prefab in key order.
            if (mainAsset.empty())
                mainAsset = asset;
        }
        DataDescription header;
        if (!ParseDataDescription("object 1 AssetBundle\n  m_Name = " + Quote(Lower(bundleName)) + "\n  m_PreloadTable = [" +
                    preload.str() + "]\n  m_Container = [" + container.str() + "]\n  m_MainAsset = " + mainAsset + "\n",
                bundle.fileName, header))
            return false;
        // The bundle object goes before the objects already made. Their path IDs do not change by
        // this, since they are stored in the objects and not derived from the position.
        bundle.objects.insert(bundle.objects.begin(), header.objects.front());
        // Pushed together with the bundle below, so that the index pairs them when the references
        // are resolved. The early returns above happen before either push.
        bundleReferences.push_back(expander.GetAssetReferences());
        out.areaBundles.emplace_back(bundleName, std::move(bundle));
        return true;
    };
    // Groups pointers into content and copies no prefab. The map also gives the bundles a fixed
    // order, by area name.
    std::map<std::string, std::vector<const ContentPrefab*>> areas;
    for (const auto& [name, prefab] : content.prefabs)
        areas[prefab.area].push_back(&prefab);
    for (auto& [areaName, prefabs] : areas)
    {
        if (!buildBundle(areaName, prefabs, content.folder + "/Prefabs/" + areaName))
            return false;
    }
    for (const auto& [bundleName, prefabName] : content.prefabBundles)
    {
        // Such a bundle holds a second copy of a prefab that is also in its area's bundle and in
        // the shared file. It goes into the same list as the area bundles, so its named assets are
        // resolved with theirs.
        const auto found = content.prefabs.find(prefabName);
        const std::string listPath = content.folder + "/Bundles/prefabs.list";
        if (found == content.prefabs.end())
        {
            ErrorString("Content build: " + listPath + ": the bundle '" + bundleName + "' names no prefab '" + prefabName +
                        "' of Prefabs/");
            return false;
        }
        if (!buildBundle(bundleName, { &found->second }, listPath))
            return false;
    }

    // The prefab expander numbered its objects by itself, so counting goes on one above the
    // highest ID in use. Without prefabs it starts at 1, which leaves 0 free to mean "none" for
    // the shader variables below.
    int nextPathID = 1;
    for (const DescriptionObject& object : out.shared.objects)
        nextPathID = std::max(nextPathID, object.pathID + 1);

    // The shaders, by the names their texts declare.
    for (const std::string& file : content.shaders)
    {
        const std::string path = content.folder + "/Shaders/" + file + ".shader";
        std::string text;
        if (!ReadFileToBuffer(text, path))
        {
            ErrorString("Content build: cannot read the shader '" + path + "'");
            return false;
        }
        std::string name;
        if (!DeclaredShaderName(text, name))
        {
            ErrorString("Content build: " + path + ": the text does not begin with Shader \"<name>\"");
            return false;
        }
        // Materials, scripts and '+' lines refer to a shader by its declared name, so two files
        // with the same name would leave it open which one is meant, even though the files are
        // named differently.
        for (const auto& [known, id] : out.shaders)
        {
            if (known == name)
            {
                ErrorString("Content build: " + path + ": the shader name '" + name + "' is declared twice");
                return false;
            }
        }
        DataDescription shader;
        const int pathID = nextPathID++;
        if (!ParseDataDescription(DescribeShaderObject(pathID, name, text), path, shader))
            return false;
        out.shared.objects.push_back(shader.objects.front());
        out.shaders.emplace_back(name, pathID);
        assets.push_back({ { name }, "the shader '" + name + "'", ClassID::Shader, nullptr, pathID });
    }
    // The animation clips: each file describes one AnimationClip object in
    // the description form; the clip takes the file's name and a path ID of
    // the shared file.
    for (const std::string& name : content.clips)
    {
        const std::string path = content.folder + "/Clips/" + name + ".clip";
        std::string text;
        if (!ReadFileToBuffer(text, path))
        {
            ErrorString("Content build: cannot read the clip '" + path + "'");
            return false;
        }
        DataDescription clip, named;
        if (!ParseDataDescription(text, path, clip))
            return false;
        // Just the one object is carried into the shared file. A clip's externals would stay
        // behind, and references that use them would then point at whatever externals the shared
        // file has, so they are refused.
        if (clip.objects.size() != 1 || !clip.externals.empty() || clip.objects.front().className != "AnimationClip")
        {
            ErrorString("Content build: " + path + ": a clip file describes one AnimationClip object and nothing else");
            return false;
        }
        DescriptionObject& object = clip.objects.front();
        for (const DescriptionAssignment& field : object.fields)
        {
            if (field.pathText == "m_Name")
            {
                ErrorString("Content build: " + path + ": a clip is named by its file; leave m_Name out");
                return false;
            }
        }
        const int pathID = nextPathID++;
        // The name is made by parsing a small object with a single field, whose assignment is then
        // moved over. This gives the same form as a name written in a file, without building the
        // assignment by hand.
        if (!ParseDataDescription("object " + std::to_string(pathID) + " AnimationClip\n  m_Name = " + Quote(name) + "\n", path, named))
            return false;
        // Whatever number the clip file gave its object is replaced here, so clip files may all
        // use the same one. The name goes before the file's own fields, and as m_Name was refused
        // above, it is there once.
        object.pathID = pathID;
        object.fields.insert(object.fields.begin(), named.objects.front().fields.front());
        out.shared.objects.push_back(object);
        assets.push_back({ { name, "Clips/" + name }, "the clip 'Clips/" + name + "'", ClassID::AnimationClip, nullptr, pathID });
    }
    // Zero means that no file declares the shader, as path IDs start at 1.
    int sheetShader = 0;
    for (const auto& [name, id] : out.shaders)
    {
        if (name == kSheetShaderName)
            sheetShader = id;
    }
    // Content whose scripts have the toolkit's sheet class gets sheet
    // prefabs, drawn with the toolkit's shader; other content gets the
    // texture and a material of each sheet only.
    const ScriptClassInfo* sheetClass = catalog.Find(kSheetClass);
    // The shader is required just when there are sheets and the toolkit's sheet class. Without
    // that class the materials are still made, and m_Shader is left out of them when the shader is
    // missing.
    if (!content.sheets.empty() && sheetClass != nullptr && sheetShader == 0)
    {
        ErrorString(std::string("Content build: the sprite sheets draw with the shader '") + kSheetShaderName +
                    "', which no file of Shaders declares");
        return false;
    }

    // The sprite sheets: a texture, a material and a sheet component each.
    std::ostringstream sprites;
    for (const std::string& sheetName : content.sheets)
    {
        SheetDescription sheet;
        std::string error;
        // PackSpriteSheet hands back a live engine texture that this loop has to destroy. Every
        // way out after this point does so: when decoding fails, when the sprites fail, and at the
        // normal end.
        Texture2D* texture = nullptr;
        std::vector<PackedSprite> packed;
        if (!ReadSheetManifest(content.artFolder, sheetName, sheet, error) || !PackSpriteSheet(sheet, texture, packed, error))
        {
            ErrorString("Content build: " + error);
            return false;
        }
        // Nothing reads a sheet's pixels at run time: its copy in memory
        // goes once it is on the device.
        texture->SetIsReadable(false);
        DecodedObject decoded;
        const bool encoded = DecodeObject(*texture, decoded, error);
        if (!encoded)
        {
            DestroyLiveObject(texture);
            ErrorString("Content build: sheet '" + sheetName + "': " + error);
            return false;
        }
        LocateReferences(decoded.value, ReferenceLocator());
        DescriptionObject stored;
        // The texture takes its number before the sprites and the material, because both refer to
        // it. The number is copied out before the object is moved into the shared list.
        stored.pathID = nextPathID++;
        stored.className = std::to_string(ClassID::Texture2D);
        stored.raw = true;
        EncodeStoredValue(decoded.value, stored.rawBytes);
        const int texturePathID = stored.pathID;
        out.shared.objects.push_back(std::move(stored));

        // Content drawn by the canvas UI package names the sheet's sprites
        // as engine sprites: one each, cut from the sheet by its rectangle
        // and border, at the sheet's texture.
        if (catalog.Find(kCanvasSpriteClass) != nullptr &&
            !WriteEngineSprites(*texture, texturePathID, packed, out.shared, assets, nextPathID, error))
        {
            DestroyLiveObject(texture);
            ErrorString("Content build: sheet '" + sheetName + "': " + error);
            return false;
        }
        // The texture's own stored form is finished earlier, but the engine sprites are built on
        // the live object, so it can go no sooner than this.
        DestroyLiveObject(texture);

        DataDescription material;
        const int materialPathID = nextPathID++;
        // The material refers to shader and texture by bare numbers, as all three are in the
        // shared file. For sheet "common" with texture 40 and shader 7, the text sets m_Shader =
        // &7 and binds &40 to _MainTex at scale 1 and offset 0.
        const std::string materialText = "object " + std::to_string(materialPathID) + " Material\n  m_Name = " +
            Quote(sheetName) + (sheetShader != 0 ? "\n  m_Shader = &" + std::to_string(sheetShader) : std::string()) +
            "\n  m_SavedProperties.m_TexEnvs = [{first = {name = \"_MainTex\"}, second = {m_Texture = &" +
            std::to_string(texturePathID) + ", m_Scale = {1, 1}, m_Offset = {0, 0}}}]\n";
        if (!ParseDataDescription(materialText, content.folder + "/Atlases/" + sheetName + ".atlas", material))
            return false;
        out.shared.objects.push_back(material.objects.front());
        const std::vector<std::string> sheetNames = { sheetName, "Atlases/" + sheetName };
        // Texture and material answer to the same names. No clash follows, because a field's class
        // fits one or the other.
        assets.push_back({ sheetNames, "the sheet '" + sheetName + "'", ClassID::Texture2D, nullptr, texturePathID });
        assets.push_back({ sheetNames, "the sheet '" + sheetName + "'", ClassID::Material, nullptr, materialPathID });

        // The sheet component on an object of its own, the sheet's prefab.
        if (sheetClass != nullptr)
        {
            // This expander gets the next free number and gives back the first one it did not use,
            // after Expand. Nothing else may take a path ID in between, or two objects would share
            // it.
            ContentExpander sheetExpander(catalog, findPrefab, out.shared, nextPathID);
            // Marks where this sheet's objects begin, so that the loop which sets the material
            // leaves the components of other sheets and prefabs alone.
            const size_t firstObject = out.shared.objects.size();
            ContentFile sheetFile;
            if (!SheetPrefab(content.folder + "/Atlases/" + sheetName + ".atlas", sheetName, packed, sheetFile))
                return false;
            if (catalog.Find(kFontClass) != nullptr)
            {
                std::vector<ContentComponent> fonts;
                if (!SheetFonts(content.artFolder + "/" + sheetName + ".glyphs", packed, fonts, error))
                {
                    ErrorString("Content build: " + error);
                    return false;
                }
                // The fonts must be on the node before it is expanded, since the expander makes
                // one object for each component it finds there.
                for (ContentComponent& font : fonts)
                    sheetFile.roots.front().components.push_back(std::move(font));
            }
            std::vector<int> sheetRoots;
            if (!sheetExpander.Expand(sheetFile, sheetRoots))
                return false;
            nextPathID = sheetExpander.NextPathID();
            for (const ContentPlacedObject& placed : sheetExpander.GetPlacedObjects())
            {
                // An object on the root answers to the sheet's own names; one on a child answers
                // to its node path, bare or below "Atlases/". Several objects of a node share
                // these names and are told apart by the field's class.
                const std::vector<std::string> names = placed.nodePath == sheetName
                    ? sheetNames
                    : std::vector<std::string>{ placed.nodePath, "Atlases/" + placed.nodePath };
                assets.push_back({ names, "the sheet's object 'Atlases/" + placed.nodePath + "'", placed.classID,
                    placed.script, placed.pathID });
            }
            for (size_t i = firstObject; i < out.shared.objects.size(); ++i)
            {
                DescriptionObject& object = out.shared.objects[i];
                // A script object is recognised by its class's layout, compared by pointer.
                // Objects that are no scripts have none, and testing for null first keeps them
                // from matching a class that has no layout either.
                if (object.scriptLayout == nullptr || object.scriptLayout != sheetClass->layout)
                    continue;
                // The material is bound here and not in SheetPrefab, because a component's written
                // pairs are plain values, while this is a reference to an object numbered in this
                // loop.
                DescriptionAssignment assignment;
                assignment.path.push_back(FieldPathStep{ kSheetMaterialField, -1 });
                assignment.pathText = kSheetMaterialField;
                assignment.value.kind = DescriptionValue::kReference;
                assignment.value.pathID = materialPathID;
                object.fields.push_back(assignment);
            }
            out.resources.emplace_back("Atlases/" + sheetName, sheetRoots.front());
        }

        for (const PackedSprite& sprite : packed)
        {
            out.spriteNames.insert(sprite.name);
            out.sheetSprites[sheetName].insert(sprite.name);
            // Position and size are those of the packed image with its padding, y from the top,
            // with border and padding as left, bottom, right, top. The sheet component's records
            // differ: they hold the drawn part alone.
            sprites << sheetName << '\t' << sprite.name << '\t' << sprite.x << '\t' << sprite.y << '\t' << sprite.width << '\t'
                    << sprite.height << '\t' << sprite.border[0] << ' ' << sprite.border[1] << ' ' << sprite.border[2] << ' '
                    << sprite.border[3] << '\t' << sprite.padding[0] << ' ' << sprite.padding[1] << ' ' << sprite.padding[2]
                    << ' ' << sprite.padding[3] << '\n';
        }
    }
    // Content with the toolkit's sheet class keeps the records in its sheet
    // components; other content has them as a file of their own.
    if (sheetClass == nullptr)
        out.spriteRecords = sprites.str();

    // The pictures: one texture each, by name, loadable at "Textures/<name>".
    std::map<std::string, std::string> picturePngs;
    for (const std::string& group : content.pictureGroups)
    {
        SheetDescription pictures;
        std::string error;
        if (!ReadSheetManifest(content.artFolder, group, pictures, error))
        {
            ErrorString("Content build: " + error);
            return false;
        }
        for (const SheetSprite& picture : pictures.sprites)
        {
            DataDescription texture;
            const int pathID = nextPathID++;
            const std::string text = "object " + std::to_string(pathID) + " Texture2D\n  m_Name = " + Quote(picture.name) +
                "\n  png = " + Quote(picture.png) + "\n  format = \"RGBA32\"\n  m_IsReadable = 0\n  m_TextureSettings.m_FilterMode = 0\n";
            if (!ParseDataDescription(text, content.folder + "/Textures/" + group + ".textures", texture))
                return false;
            out.shared.objects.push_back(texture.objects.front());
            // Remembered for the picture bundles further down, which embed the same image again
            // under the name the bundle list gives.
            picturePngs[picture.name] = picture.png;
            out.resources.emplace_back("Textures/" + picture.name, pathID);
            assets.push_back({ { picture.name, "Textures/" + picture.name }, "the picture 'Textures/" + picture.name + "'",
                ClassID::Texture2D, nullptr, pathID });
        }
    }

    // The configuration tables as the table generator wrote them into the
    // data folder (Resources/config/<table>.txt), one text asset each in
    // the bundle the game's configuration class names (ConfigAssets'
    // BundleName), loadable by the table's name.
    const ScriptClassInfo* configClass = catalog.Find(kConfigTablesClass);
    const std::string tableFolder = dataFolder + "/Resources/config";
    std::string configBundle;
    // The bundle's name is read from the scripts' own constant, so the game and the build cannot
    // disagree about it. Without the class or the constant the name stays empty and no bundle is
    // made.
    if (configClass != nullptr)
    {
        for (const auto& [name, value] : configClass->stringConstants)
        {
            if (name == kConfigBundleConstant)
                configBundle = value;
        }
    }
    if (!configBundle.empty() && std::filesystem::is_directory(tableFolder))
    {
        std::error_code failed;
        std::vector<std::filesystem::path> tables;
        for (const auto& entry : std::filesystem::directory_iterator(tableFolder, failed))
            if (entry.path().extension() == ".txt")
                tables.push_back(entry.path());
        // The directory order is not fixed, while path IDs and preload places follow from the
        // order here, so the list is sorted first.
        std::sort(tables.begin(), tables.end());
        std::string preload, container, objects;
        // Number 1 is the bundle object. A table's place in the preload table is its path ID less
        // 2: the third table has ID 4 and the entry {2, 1, &4}, that is, one object starting at
        // place 2.
        int pathID = 2;
        for (const std::filesystem::path& table : tables)
        {
            const std::string name = table.stem().string();
            const std::string reference = "&" + std::to_string(pathID);
            preload += (preload.empty() ? "" : ", ") + reference;
            container += std::string(container.empty() ? "" : ", ") + "{" + Quote(Lower(name)) + ", {" + std::to_string(pathID - 2) +
                ", 1, " + reference + "}}";
            objects += "object " + std::to_string(pathID) + " TextAsset\n  m_Name = " + Quote(name) + "\n  m_Script = " +
                QuoteFileText(table) + "\n";
            ++pathID;
        }
        // An empty folder makes no bundle, because the main asset is the first table and &2 would
        // refer to nothing.
        if (!tables.empty())
        {
            DataDescription bundle;
            const std::string text = "object 1 AssetBundle\n  m_Name = " + Quote(Lower(configBundle)) + "\n  m_PreloadTable = [" +
                preload + "]\n  m_Container = [" + container + "]\n  m_MainAsset = {0, 1, &2}\n" + objects;
            if (!ParseDataDescription(text, tableFolder, bundle))
                return false;
            out.pictureBundles.emplace_back(configBundle, std::move(bundle));
        }
    }

    // The UI font: Liberation Sans (the build copied it from its package
    // into the data folder's Fonts) as a dynamic font, with WenQuanYi Micro
    // Hei for the Chinese faces. It is the main asset of the bundle the
    // controller names (FontBundle), loadable by that name, and in the
    // built-in resources at the controller's FontResource for local mode.
    // Only content that ships the game's bundles (Bundles/bundles.list)
    // carries it; the test contents built against the game's scripts do not.
    const ScriptClassInfo* controllerClass =
        std::filesystem::is_regular_file(content.folder + "/Bundles/bundles.list") ? catalog.Find(kControllerClass) : nullptr;
    std::string fontBundle, fontResource;
    // As with the tables, the names come from constants in the scripts. FontResource has an effect
    // just when FontBundle is set, since the whole step hangs on the bundle's name.
    if (controllerClass != nullptr)
    {
        for (const auto& [name, value] : controllerClass->stringConstants)
        {
            if (name == kFontBundleConstant)
                fontBundle = value;
            else if (name == kFontResourceConstant)
                fontResource = value;
        }
    }
    if (!fontBundle.empty())
    {
        const std::string fontFolder = dataFolder + "/Fonts";
        if (!std::filesystem::is_regular_file(fontFolder + "/" + kUiFontFile))
        {
            ErrorString("Content build: the UI font " + fontFolder + "/" + kUiFontFile +
                        " is missing (the build copies it from the fonts-liberation2 package)");
            return false;
        }
        DataDescription bundle;
        // The references &2 to &5 and the slice {0, 4} stand for the objects BuiltinFontObjects
        // adds right after: the font at 2, then the three it needs. The first number passed to it
        // and the four it insists on must match this text.
        const std::string text = "object 1 AssetBundle\n  m_Name = " + Quote(Lower(fontBundle)) +
            "\n  m_PreloadTable = [&2, &3, &4, &5]\n  m_Container = [{" + Quote(Lower(fontBundle)) +
            ", {0, 4, &2}}]\n  m_MainAsset = {0, 4, &2}\n";
        if (!ParseDataDescription(text, fontFolder + "/" + Lower(fontBundle) + ".bundle", bundle) ||
            !BuiltinFontObjects(fontFolder, fontBundle, 2, bundle.objects))
            return false;
        out.pictureBundles.emplace_back(fontBundle, std::move(bundle));
        if (!fontResource.empty())
        {
            // A second copy of the four font objects goes into the shared file. Their numbers are
            // set aside before the call, as BuiltinFontObjects numbers from first on and does not
            // touch the counter.
            const int first = nextPathID;
            nextPathID += 4;
            // The font is named by the last part of its path: "font/uifont" gives "uifont".
            // Without a slash rfind gives npos, which wraps to 0 when 1 is added, and the whole
            // name is used.
            const std::string name = fontResource.substr(fontResource.rfind('/') + 1);
            if (!BuiltinFontObjects(fontFolder, name, first, out.shared.objects))
                return false;
            out.resources.emplace_back(fontResource, first);

            // The toolkit's font over it, drawn with the toolkit's text
            // shader: the labels' dynamic UI font, a shared asset by the
            // font's name and a resource beside it.
            const ScriptClassInfo* fontClass = catalog.Find(kFontClass);
            // Zero means that no shader of that name was declared. The engine font and its
            // resource entry are already made by then and stay.
            int textShader = 0;
            for (const auto& [shaderName, id] : out.shaders)
            {
                if (shaderName == kTextShaderName)
                    textShader = id;
            }
            if (fontClass != nullptr && textShader != 0)
            {
                DataDescription material;
                const int materialPathID = nextPathID++;
                if (!ParseDataDescription("object " + std::to_string(materialPathID) + " Material\n  m_Name = " + Quote(name) +
                        "\n  m_Shader = &" + std::to_string(textShader) + "\n", fontFolder + "/" + name + ".resource", material))
                    return false;
                out.shared.objects.push_back(material.objects.front());
                ContentFile fontFile;
                ContentNode node;
                node.name = name;
                node.file = fontFolder + "/" + name + ".resource";
                node.line = 1;
                ContentComponent component;
                component.className = kFontClass;
                component.line = 1;
                component.pairs.push_back(ContentPair{ "mDynamicFontSize", "16", 1 });
                node.components.push_back(component);
                fontFile.fileName = node.file;
                fontFile.roots.push_back(node);
                ContentExpander fontExpander(catalog, findPrefab, out.shared, nextPathID);
                // Divides the list: objects from here on belong to the toolkit font about to be
                // expanded, those before it were made earlier. Both loops below rely on this
                // border.
                const size_t firstObject = out.shared.objects.size();
                std::vector<int> fontRoots;
                if (!fontExpander.Expand(fontFile, fontRoots))
                    return false;
                nextPathID = fontExpander.NextPathID();
                // Sets a field of an object to another object of the same file. It is used after
                // the expansion, because that is when the component has an object to add the field
                // to.
                auto bind = [](DescriptionObject& object, const char* field, int target) {
                    DescriptionAssignment assignment;
                    assignment.path.push_back(FieldPathStep{ field, -1 });
                    assignment.pathText = field;
                    assignment.value.kind = DescriptionValue::kReference;
                    assignment.value.pathID = target;
                    object.fields.push_back(assignment);
                };
                int toolkitFont = 0;
                for (size_t i = firstObject; i < out.shared.objects.size(); ++i)
                {
                    DescriptionObject& object = out.shared.objects[i];
                    if (object.scriptLayout == nullptr || object.scriptLayout != fontClass->layout)
                        continue;
                    bind(object, "mDynamicFont", first);
                    bind(object, "mMat", materialPathID);
                    // Kept for the forwarding loop below. It stays 0 if no component of the class
                    // was made, and the loop then does nothing.
                    toolkitFont = object.pathID;
                }
                // The sheets' bitmap fonts cover printable ASCII only; they
                // forward to the UI font, so every label drawn in a sheet's
                // font takes the dynamic font path and draws any script
                // the UI font's faces have.
                for (size_t i = 0; i < firstObject && toolkitFont != 0; ++i)
                {
                    // The loop ends before firstObject, so the toolkit font does not become its
                    // own replacement. It goes over all earlier objects, not just those of the
                    // sheets, so a font component that a prefab placed in the shared file is
                    // forwarded too.
                    DescriptionObject& object = out.shared.objects[i];
                    if (object.scriptLayout != nullptr && object.scriptLayout == fontClass->layout)
                        bind(object, "mReplacement", toolkitFont);
                }
                for (const ContentPlacedObject& placed : fontExpander.GetPlacedObjects())
                    assets.push_back({ { name }, "the UI font '" + name + "'", placed.classID, placed.script, placed.pathID });
                out.resources.emplace_back(fontResource + kToolkitFontSuffix, fontRoots.front());
            }
        }
    }

    // Pictures the game asks for as bundles of their own ("picture/2050"):
    // each bundle holds its picture as the main asset.
    for (const auto& [bundleName, pictureName] : content.pictureBundles)
    {
        // Found by the picture's bare name, so the picture must be in one of the groups read
        // above; this is why the picture bundles come after the pictures.
        const auto png = picturePngs.find(pictureName);
        const std::string listPath = content.folder + "/Bundles/pictures.list";
        if (png == picturePngs.end())
        {
            ErrorString("Content build: " + listPath + ": the bundle '" + bundleName + "' names no picture '" +
                        pictureName + "' of Textures/");
            return false;
        }
        DataDescription bundle;
        // For the bundle "picture/2050" the container key is "assets/bundles/picture/2050.png",
        // made from the bundle's name and not from the picture's. The texture at 2 is the one
        // object of the preload table and also the main asset.
        const std::string text = "object 1 AssetBundle\n  m_Name = " + Quote(Lower(bundleName)) +
            "\n  m_PreloadTable = [&2]\n  m_Container = [{" + Quote("assets/bundles/" + Lower(bundleName) + ".png") +
            ", {0, 1, &2}}]\n  m_MainAsset = {0, 1, &2}\nobject 2 Texture2D\n  m_Name = " + Quote(pictureName) +
            "\n  png = " + Quote(png->second) + "\n  format = \"RGBA32\"\n  m_IsReadable = 0\n  m_TextureSettings.m_FilterMode = 0\n";
        if (!ParseDataDescription(text, listPath, bundle))
            return false;
        out.pictureBundles.emplace_back(bundleName, std::move(bundle));
    }

    // The toolkit's language tables: each Texts/<name>.csv a text asset,
    // loadable at "<name>"; then those the table generator wrote beside the
    // configuration tables from the game's texts. A name is taken once.
    {
        std::vector<std::filesystem::path> tables;
        // The content's own folder comes first, so when a name occurs twice it is the generated
        // table that is reported. Each folder is sorted by itself, which keeps this order, and
        // either may be missing.
        for (const std::string& from : { content.folder + "/Texts", tableFolder })
        {
            std::error_code failed;
            std::vector<std::filesystem::path> found;
            for (const auto& entry : std::filesystem::directory_iterator(from, failed))
                if (entry.path().extension() == ".csv")
                    found.push_back(entry.path());
            std::sort(found.begin(), found.end());
            tables.insert(tables.end(), found.begin(), found.end());
        }
        std::set<std::string> tableNames;
        for (const std::filesystem::path& table : tables)
        {
            const std::string escaped = QuoteFileText(table);
            const std::string name = table.stem().string();
            // A table is loaded by its bare name whichever folder it came from, so a second one
            // would make the resource ambiguous.
            if (!tableNames.insert(name).second)
            {
                ErrorString("Content build: the text table '" + name + "' of " + table.string() +
                            " is also in the content's Texts");
                return false;
            }
            DataDescription asset;
            const int pathID = nextPathID++;
            const std::string text = "object " + std::to_string(pathID) + " TextAsset\n  m_Name = " + Quote(name) +
                "\n  m_Script = " + escaped + "\n";
            if (!ParseDataDescription(text, table.string(), asset))
                return false;
            out.shared.objects.push_back(asset.objects.front());
            out.resources.emplace_back(name, pathID);
            assets.push_back({ { name, "Texts/" + name }, "the text table '" + name + "'", ClassID::TextAsset, nullptr, pathID });
        }
    }

    // Now that the shared assets are made, the fields named after them.
    if (!ResolveAssetReferences(assets, sharedReferences, out.shared, true))
        return false;
    for (size_t i = 0; i < out.areaBundles.size(); ++i)
    {
        // The index pairs a bundle with the references its expander gathered. Here the assets are
        // in another file, so the bundle gets an external to the shared file, but just when it
        // names an asset.
        if (!ResolveAssetReferences(assets, bundleReferences[i], out.areaBundles[i].second, false))
            return false;
    }

    // Main data: the managers, one script asset per script component class
    // the content places (a class added at run time gets its asset then),
    // then level 0.
    std::set<std::string> placed;
    // Both prefabs and scenes count, the scenes that are loaded later included, because the script
    // assets are in main data while the components that use them are spread over all files.
    for (const auto& [name, prefab] : content.prefabs)
        CollectScriptClasses(prefab.file.roots, placed);
    for (const ContentFile& scene : content.scenes)
        CollectScriptClasses(scene.roots, placed);
    std::vector<const ScriptClassInfo*> scripts;
    // The catalog's order decides the numbers, not the order in which the content uses the
    // classes. The set holds engine classes as well; they drop out because the catalog does not
    // list them.
    for (const ScriptClassInfo* info : catalog.GetBehaviours())
    {
        if (placed.count(info->name) != 0)
            scripts.push_back(info);
    }
    if (!ParseDataDescription(ManagersDescription(content, scripts, catalog.GetScriptAssemblies(), out.resources, out.shaders),
            "mainData (generated)", out.mainData))
        return false;
    std::map<std::string, std::pair<int, int>> scriptAssets;
    for (size_t i = 0; i < scripts.size(); ++i)
    {
        // Follows the numbering that ManagersDescription used for its script list: the same list,
        // from 100 up. The map tells the scene's expander that these assets are in its own file,
        // hence file 0.
        ContentExpander::AddScriptAssetObject(*scripts[i], static_cast<int>(100 + i), out.mainData);
        scriptAssets[scripts[i]->name] = { 0, static_cast<int>(100 + i) };
    }
    // The managers were parsed under a generated name; from here on the description stands for the
    // first scene, so the scene's file name takes its place.
    out.mainData.fileName = content.scenes.front().fileName;
    {
        // The scene's objects are numbered after the script assets: with 12 scripts at 100 to 111
        // the scene starts at 112. The assets are handed over before Expand, which is when the
        // components that need them are made.
        ContentExpander expander(catalog, findPrefab, out.mainData, static_cast<int>(100 + scripts.size()));
        expander.UseScriptAssets(scriptAssets);
        std::vector<int> roots;
        if (!expander.Expand(content.scenes.front(), roots) ||
            !ResolveAssetReferences(assets, expander.GetAssetReferences(), out.mainData, false))
            return false;
        keep(expander, "scene " + content.sceneNames.front());
    }
    for (size_t level = 1; level < content.scenes.size(); ++level)
    {
        // Level n of the build is at n - 1 in this list, as level 0 is in main data. Growing the
        // list may move earlier levels, but each expander works on the last one and is gone before
        // the next is added.
        out.levels.emplace_back();
        out.levels.back().fileName = content.scenes[level].fileName;
        ContentExpander expander(catalog, findPrefab, out.levels.back());
        std::vector<int> roots;
        if (!expander.Expand(content.scenes[level], roots) ||
            !ResolveAssetReferences(assets, expander.GetAssetReferences(), out.levels.back(), false))
            return false;
        keep(expander, "scene " + content.sceneNames[level]);
    }
    return true;
}

bool BuildContent(const ContentSet& content, const ScriptClassCatalog& catalog, const std::string& dataFolder)
{
    // Everything is expanded and encoded in memory before the first file is written, so an error
    // in the content leaves the data folder as it was.
    ContentExpansion expansion;
    if (!ExpandContent(content, catalog, dataFolder, expansion))
        return false;
    std::vector<Output> outputs;
    if (!Encode(expansion.shared, kSharedFile, outputs) || !Encode(expansion.mainData, "mainData", outputs))
        return false;
    // Level N + 1 of the build is stored as "level<N>".
    for (size_t level = 0; level < expansion.levels.size(); ++level)
    {
        if (!Encode(expansion.levels[level], "level" + std::to_string(level), outputs))
            return false;
    }
    // Each bundle an uncompressed bundle file at Raw/<name>.nuvra3d.
    auto writeBundle = [&outputs](const std::string& name, const DataDescription& description) {
        // The file inside the bundle is named after it in lower case, with slashes turned into
        // dashes: "picture/2050" gives "CAB-picture-2050".
        std::string memberName = "CAB-" + Lower(name);
        std::replace(memberName.begin(), memberName.end(), '/', '-');
        // Encode adds to a list, so a list of its own catches the bundle's data file. In the main
        // list it would be written to disk as a separate file as well.
        std::vector<Output> member;
        if (!Encode(description, memberName, member))
            return false;
        WebStreamContainerOptions options = BundleFileContainerOptions();
        options.compressed = false;
        WebStreamContainer container;
        std::string error;
        if (!WriteWebStreamContainer({ { member.front().name, member.front().bytes } }, options, container, error))
        {
            ErrorString("Content build: the bundle '" + name + "': " + error);
            return false;
        }
        Output bundle;
        // The file on disk keeps the bundle name's letter case and its slashes, so "picture/2050"
        // lands in a folder below Raw; the names stored inside the bundle are lower case.
        bundle.name = "Raw/" + name + ".nuvra3d";
        bundle.bytes = std::move(container.bytes);
        outputs.push_back(std::move(bundle));
        return true;
    };
    for (const auto& [area, description] : expansion.areaBundles)
    {
        if (!writeBundle(area, description))
            return false;
    }
    for (const auto& [name, description] : expansion.pictureBundles)
    {
        if (!writeBundle(name, description))
            return false;
    }
    for (const auto& [name, text] : { std::make_pair("prefab-paths.rec", &expansion.boundPaths),
             std::make_pair("sprite-sheets.rec", &expansion.spriteRecords) })
    {
        // Just the sprite record may be left out, as it is empty when the sheet components hold
        // the records. The record of bound paths is written even when it has no lines.
        if (text->empty() && std::string(name) == "sprite-sheets.rec")
            continue;
        Output record;
        record.name = name;
        record.bytes.assign(text->begin(), text->end());
        outputs.push_back(std::move(record));
    }

    // All made: write them.
    CreateDirectory(dataFolder);
    CreateDirectory(dataFolder + "/Raw");
    for (const Output& output : outputs)
    {
        const std::string path = dataFolder + "/" + output.name;
        // Each file is written under a temporary name and then renamed, so a write that fails half
        // way does not leave a broken file under the real name. This holds for each file alone:
        // those renamed before a failure stay in place.
        const std::string temporary = path + ".writing";
        if (output.name.find('/') != std::string::npos)
        {
            std::error_code ec;
            // Makes the folders a bundle name with slashes needs. The error code is not looked at,
            // because a folder that could not be made shows itself in the write that follows.
            fs::create_directories(fs::path(path).parent_path(), ec);
        }
        if (!WriteBytesToFile(output.bytes.data(), output.bytes.size(), temporary) || !RenameFile(temporary, path))
        {
            DeleteFileOrDirectory(temporary);
            ErrorString("Content build: could not write '" + path + "'");
            return false;
        }
    }
    // A level's shared-assets file left by an older build would be read
    // whole at every level load, with the objects of that build.
    const std::string stale = dataFolder + "/sharedassets0.assets";
    // Reached after all files have been written, so a build that fails leaves the old file in
    // place beside the rest of the old data.
    if (FileExists(stale))
        DeleteFileOrDirectory(stale);
    return true;
}
