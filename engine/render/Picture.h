// Pictures by name: a frame of a loaded sprite sheet, or else a PNG asset. Asking for one reads
// only its size; its pixels reach the graphics card when it is first drawn.
#pragma once

#include <functional>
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

// Makes a sheet's frames known by their names.
void addSheet(const std::string& sheetName);

}  // namespace pictures
}  // namespace engine
