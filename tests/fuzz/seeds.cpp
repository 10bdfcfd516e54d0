// vpq_fuzz_seeds DIR: writes every stored block as the fuzz targets' first inputs:
// DIR/region_block/ the bytes each block hands on, DIR/shape_stores/ each whole
// record behind the byte that chooses it.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "balloon/balloon.h"
#include "shaping/shape_data.h"
#include "shaping/shaping_ops.h"

namespace {

// The selector byte, when asked for, goes in front of the data. Binary mode keeps every byte as it
// is, where text mode would rewrite newlines on some systems.
void Write(const std::filesystem::path& path, unsigned char nSelector, bool bWithSelector,
           const void* data, size_t nBytes) {
    std::ofstream out(path, std::ios::binary);
    if (bWithSelector)
        out.put(static_cast<char>(nSelector));
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(nBytes));
}

template <class Store>
void WriteStore(const std::filesystem::path& dir, const char* sName, const Store& store,
                unsigned nSelectorBase) {
    // The target reads a first byte below 128 as a shape record and the rest as balloon records,
    // so a store with base 0 must stay under 128 records.
    for (size_t k = 0; k < store.size(); ++k) {
        const std::string sFile = std::string(sName) + "_" + std::to_string(k);
        const auto nSelector = static_cast<unsigned char>(nSelectorBase + k);
        // Only the bytes in use go here, because the block reader refuses a byte count that
        // differs from the header's. The record below keeps its unused tail.
        Write(dir / "region_block" / sFile, nSelector, false, &store[k], store[k].BytesInUse());
        Write(dir / "shape_stores" / sFile, nSelector, true, &store[k], sizeof store[k]);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    // An ofstream creates no directories, so both must exist before the first write.
    std::filesystem::create_directories(dir / "region_block");
    std::filesystem::create_directories(dir / "shape_stores");
    LoadShapes();
    LoadPopShapes();
    WriteStore(dir, "shape", RgnData, 0);
    WriteStore(dir, "balloon", PopRgnData, 128);
    return 0;
}
