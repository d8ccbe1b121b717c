// Pictures by name: a frame of a loaded sprite sheet, or else a PNG asset. Asking for one reads
// only its size; its pixels reach the graphics card when it is first drawn.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

class Image;

struct Picture {
    Image* image = nullptr;
    Rect area;  // in the image's pixels, from its top left corner

    Size size() const { return area.size; }
};

namespace pictures {

// Null, and a report, when it is missing. A picture stays good for the whole process.
const Picture* get(const std::string& name);

// Decodes on another thread; `arrived` runs on the main thread in a later frame, also on failure.
void loadInBackground(const std::string& name, std::function<void(const Picture*)> arrived);

// Only a game with a window decodes ahead; for any other a picture arrives in the next frame.
void setDecodingAhead(bool decodes);

// Makes a sheet's frames known by their names.
void addSheet(const std::string& sheetName);
// The frames alone, for a sheet whose names are its own; nothing, and a report, on failure.
using Sheet = std::map<std::string, Picture>;
std::optional<Sheet> loadSheet(const std::string& sheetName);

// An area as a picture of its own, which its neighbours cannot bleed into at any scale.
const Picture& cutOut(const Picture& whole, Rect area);

// The name of the asset that another one refers to by a relative path.
std::string beside(const std::string& assetName, const std::string& relativePath);

}  // namespace pictures
}  // namespace engine
