// A temporary folder that is also where assets are looked for; it goes with all it holds.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/storage/Files.h"

class ScratchFolder {
public:
    ScratchFolder() { engine::files::setAssetFolders({mkdtemp(m_path.data())}); }
    ~ScratchFolder() { std::filesystem::remove_all(m_path); }

    std::string path(const std::string& name = "") const { return m_path + "/" + name; }
    void write(const std::string& name, std::string_view content) const {
        std::ofstream(path(name), std::ios::binary) << content;
    }

private:
    std::string m_path = std::filesystem::temp_directory_path() / "pebbly-XXXXXX";
};
