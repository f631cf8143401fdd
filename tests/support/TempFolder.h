#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "league/FileSystem.h"

namespace mur::test {

// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Names are UTF-8, as everywhere in MUR-GM.
    std::filesystem::path operator/(const std::string& name) const;

    void write(const std::string& name, const Bytes& data) const;
    void write(const std::string& name, const std::string& text) const;
    Bytes read(const std::string& name) const;
    // The names of everything in the folder, as UTF-8, in byte order.
    std::vector<std::string> names() const;
    // The names here of temporary copies that a save of `name` makes (temporaryNameBeside).
    std::vector<std::string> temporaryCopiesOf(const std::string& name) const;
    // Whether two names that differ in case alone are two files here; not on Windows.
    bool tellsCaseApart() const;
    // Every file in the folder with its bytes; a folder inside is listed with no bytes.
    std::map<std::string, Bytes> contents() const;

private:
    std::filesystem::path path_;
};

}  // namespace mur::test
