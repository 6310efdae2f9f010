// A contact sheet for a person to look over: pictures shrunk into a grid, each cell labelled with
// its name in a small block font, and the reading back of the PNGs that WritePng writes.
#pragma once
#include <string>
#include <vector>

#include "platform/files.h"

namespace sk_test {

// Reads a PNG as WritePng writes it (8-bit RGB, stored blocks, no row filters); false for
// anything else.
bool ReadPng(const std::string& path, Image* out);

struct SheetCell {
    std::string label;  // letters, digits, '_', '-' and '.' are drawn; anything else is a space
    Image picture;
};

// The cells in rows of `columns`, each picture shrunk (aspect kept) to `cellWidth` pixels wide
// with its label under it.
Image ContactSheet(const std::vector<SheetCell>& cells, int columns, int cellWidth);

}  // namespace sk_test
