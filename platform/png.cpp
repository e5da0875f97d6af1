// PNG files: signature, IHDR, one IDAT with a zlib stream of stored blocks, IEND.
#include "png.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace stonewit::platform {

namespace {

// Builds a complete PNG in memory and then writes it to disk with a single call. write_png_file
// turns the surface's pixels into rows, wraps them in a zlib stream that ends with the adler32 of
// those rows, and passes each part to chunk, which adds the length, the type and the crc32. The
// output file is opened only once all its bytes are ready.
std::uint32_t crc32(const std::uint8_t *data, std::size_t size, std::uint32_t crc = 0)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; n++) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; k++)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // Inverting on entry and on exit lets a caller pass an earlier result as crc to continue it;
    // the default 0 becomes the usual start value 0xffffffff.
    crc = ~crc;
    for (std::size_t k = 0; k < size; k++)
        crc = table[(crc ^ data[k]) & 0xff] ^ (crc >> 8);
    return ~crc;
}

std::uint32_t adler32(const std::vector<std::uint8_t> &data)
{
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void put32(std::vector<std::uint8_t> &out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(std::uint8_t(v >> shift));
}

void chunk(std::vector<std::uint8_t> &out, const char *type, const std::vector<std::uint8_t> &data)
{
    put32(out, std::uint32_t(data.size()));
    // Taken after the length is written, because the checksum covers the type and the data but not
    // the length.
    std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, crc32(out.data() + start, out.size() - start));
}

} // namespace

bool write_png_file(const std::string &path, const surface &pixels)
{
    std::vector<std::uint8_t> raw; // each row: filter byte 0, then R G B
    raw.reserve(std::size_t(pixels.height) * (std::size_t(pixels.width) * 3 + 1));
    for (int y = 0; y < pixels.height; y++) {
        raw.push_back(0);
        for (int x = 0; x < pixels.width; x++) {
            std::uint32_t p = pixels.pixels[std::size_t(y) * std::size_t(pixels.width) + x];
            raw.push_back(std::uint8_t(p >> 16));
            raw.push_back(std::uint8_t(p >> 8));
            raw.push_back(std::uint8_t(p));
        }
    }
    std::vector<std::uint8_t> z = {0x78, 0x01};
    std::size_t done = 0;
    // A stored block has a 16-bit length, so it holds at most 65535 bytes. A 240x320 picture has
    // 320 rows of 721 bytes, 230720 in all, giving three full blocks and a last one of 34115.
    // Testing at the end still writes a final block when there are no rows.
    do {
        std::size_t n = std::min<std::size_t>(raw.size() - done, 65535);
        bool last = done + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(std::uint8_t(n));
        z.push_back(std::uint8_t(n >> 8));
        z.push_back(std::uint8_t(~n));
        z.push_back(std::uint8_t(~n >> 8));
        z.insert(z.end(), raw.begin() + std::ptrdiff_t(done),
                 raw.begin() + std::ptrdiff_t(done + n));
        done += n;
    } while (done < raw.size());
    put32(z, adler32(raw));

    std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    put32(header, std::uint32_t(pixels.width));
    put32(header, std::uint32_t(pixels.height));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8 bits, RGB, deflate, no filter, no interlace
    chunk(file, "IHDR", header);
    chunk(file, "IDAT", z);
    chunk(file, "IEND", {});

    std::FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    // fclose comes first so that the file is closed even after a short write; its result counts
    // because buffered data may fail only here.
    return std::fclose(f) == 0 && ok;
}

} // namespace stonewit::platform
