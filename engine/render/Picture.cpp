/*
 * Finds pictures by name and keeps what it found, or that it found nothing. Opening an image reads
 * only its size; the pixels are decoded when the image is asked for them, or ahead of time on
 * another thread. Sheets add names for parts of a shared image, and tiles cut from a picture get
 * small images of their own.
 */
#include "engine/render/Picture.h"

#include <filesystem>
#include <unordered_map>

#include "engine/core/Scheduler.h"
#include "engine/render/Image.h"
#include "engine/storage/JsonAsset.h"

namespace engine::pictures {
namespace {

struct Cut {
    // The picture points at the image beside it, so a Cut must stay where it was built; the map
    // constructs it in place and does not move it.
    Cut(Size size, std::function<Bitmap()> source)
        : image(size, std::move(source)), picture{&image, {{0, 0}, size}} {}

    Image image;
    Picture picture;
};

// An image that tiles are cut from keeps its pixels, since every tile needs them again.
struct Cuts {
    std::optional<Bitmap> pixels;
    std::map<std::array<float, 4>, Cut> byArea;
};

// Entries are added or overwritten but not erased, and these maps do not move their elements, so
// pointers handed out stay good.
struct Library {
    std::unordered_map<std::string, std::unique_ptr<Image>> images;
    std::unordered_map<std::string, Picture> pictures;  // without an image when missing
    std::unordered_map<Image*, Cuts> cuts;
    bool decodesAhead = false;
};

Library& library() {
    static Library instance;
    return instance;
}

std::unique_ptr<Image> openImage(const std::string& name) {
    const auto path = files::findAsset(name);
    const auto size = path ? Bitmap::measure(*path) : std::nullopt;
    if (!size) {
        reportMissing(name, path ? "not a PNG picture" : "not found");
        return nullptr;
    }
    // Runs later, perhaps on another thread. A file that fails to decode gives one transparent
    // pixel, while the image keeps its measured size.
    return std::make_unique<Image>(*size, [name, path] {
        if (auto bitmap = Bitmap::decode(*path)) return std::move(*bitmap);
        reportMissing(name, "damaged");
        return Bitmap(1, 1);
    });
}

Image* imageNamed(const std::string& name) {
    const auto [entry, isNew] = library().images.try_emplace(name);
    if (isNew) entry->second = openImage(name);
    return entry->second.get();
}

Sheet readSheet(const Json& json, const std::string& sheetName) {
    Image* image = imageNamed(beside(sheetName, json.at("image")));
    if (!image) throw std::runtime_error("its image is missing");
    Sheet sheet;
    for (const auto& [name, frame] : json.at("frames").items()) {
        const Rect area{readVec2(frame), {frame.at(2), frame.at(3)}};
        const Rect whole{{0, 0}, image->size()};
        if (!whole.contains(area.origin) || !whole.contains(area.origin + area.size.at(1, 1))) {
            throw std::runtime_error("frame " + name + " lies outside the image");
        }
        sheet[name] = {image, area};
    }
    return sheet;
}

class Arrival : public Task {
public:
    Arrival(const Picture* picture, std::function<void(const Picture*)> arrived)
        : m_picture(picture), m_arrived(std::move(arrived)) {}

    void advance(float) override {
        // Asks again every frame. A picture that is missing or not being prepared does not wait
        // and arrives on the task's first advance.
        if (m_picture && m_picture->image->isPreparing()) return;
        end();
        if (m_arrived) m_arrived(m_picture);
    }

private:
    const Picture* m_picture;
    std::function<void(const Picture*)> m_arrived;
};

}  // namespace

const Picture* get(const std::string& name) {
    const auto [entry, isNew] = library().pictures.try_emplace(name);
    Picture& picture = entry->second;
    // Only the first request looks for the file; after that a missing name gives null at once,
    // unless a sheet has supplied it.
    if (Image* image = isNew ? imageNamed(name) : nullptr) {
        picture = {image, {{0, 0}, image->size()}};
    }
    return picture.image ? &picture : nullptr;
}

void loadInBackground(const std::string& name, std::function<void(const Picture*)> arrived) {
    const Picture* picture = get(name);
    if (picture && library().decodesAhead) picture->image->prepare();
    scheduler().add(std::make_shared<Arrival>(picture, std::move(arrived)));
}

void setDecodingAhead(bool decodes) {
    library().decodesAhead = decodes;
}

std::optional<Sheet> loadSheet(const std::string& sheetName) {
    return readJsonAsset(sheetName, [&](const Json& json) { return readSheet(json, sheetName); });
}

void addSheet(const std::string& sheetName) {
    for (const auto& [name, frame] : loadSheet(sheetName).value_or(Sheet())) {
        // Replaces the picture in place, so pointers from an earlier get now show the sheet's
        // frame.
        library().pictures[name] = frame;
    }
}

const Picture& cutOut(const Picture& whole, Rect area) {
    // Counted from the image's corner: a tile at (10, 5) of a frame at (100, 40) is cut at (110,
    // 45).
    const Vec2 corner = whole.area.origin + area.origin;
    const Size size = area.size;
    Cuts& cuts = library().cuts[whole.image];
    // The first tile whose pixels are needed decodes the whole image, and the rest are cut from
    // the same copy.
    const auto source = [&cuts, image = whole.image, corner, size] {
        if (!cuts.pixels) cuts.pixels = image->pixels();
        return cuts.pixels->region(corner.x, corner.y, size.width, size.height);
    };
    const std::array key{corner.x, corner.y, size.width, size.height};
    return cuts.byArea.try_emplace(key, size, source).first->second.picture;
}

// The path counts from the asset's folder: "../img/b.png" beside "maps/a.json" is "img/b.png".
std::string beside(const std::string& assetName, const std::string& relativePath) {
    return (std::filesystem::path(assetName).parent_path() / relativePath).lexically_normal();
}

}  // namespace engine::pictures
