// A numbered table of images: the play scene's sprites are picked by number
// from one of these rather than by file name.
#pragma once

#include <string>
#include <vector>

struct CTextureBuf {
    int index;
    int handle;
    std::string name;
};

class ImageTable {
  public:
    ImageTable() = default;
    ~ImageTable() { Release(); }
    ImageTable(const ImageTable&) = delete;
    ImageTable& operator=(const ImageTable&) = delete;

    // Loads every file of `names` from `folder`, in order; failed loads keep the -1 handle.
    template <std::size_t N>
    void Fill(const char* folder, const char* const (&names)[N]) {
        Fill(folder, names, static_cast<int>(N));
    }
    void Fill(const char* folder, const char* const* names, int count);
    void Release();

    // The handle of entry n; -1 (draws nothing) for a number outside the table.
    int Get(int n) const;
    int Count() const { return static_cast<int>(entries.size()); }

  private:
    std::vector<CTextureBuf> entries;
};
